// The extra-items window.
#include "main/invoicing/rechnungsposten.h"

#include "common/clsmwst.h"
#include "common/transaktion.h"
#include "main/invoicing/betraege.h"
#include "main/startup/beschriftunglesen.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/textpruefung.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include <optional>

namespace stavenor {

namespace {

// One of the five items: its two boxes, its two program-wide values and the
// text it gets when the settings row is created.
struct Posten {
    const char *Text;
    const char *Betrag;
    QString *TextWert;
    QString *BetragWert;
    const char *Vorgabe;
};

const Posten kPosten[] = {
    {"txtTelefon", "txtTelefonBetrag", &ZusatzTelefonText, &ZusatzTelefonBetrag, "Telefon"},
    {"txtMiniBar", "txtMiniBarBetrag", &ZusatzMiniBarText, &ZusatzMiniBarBetrag, "Mini-Bar"},
    {"txtGEtränke", "txtGetränkeBetrag", &ZusatzGetränkeText, &ZusatzGetränkeBetrag, "Getränke"},
    {"txtRestaurant", "txtRestaurantBetrag", &ZusatzRestaurantText, &ZusatzRestaurantBetrag, "Restaurant"},
    {"txtSonstiges", "txtSonstigesBetrag", &ZusatzSonstigesText, &ZusatzSonstigesBetrag, "Sonstiges"},
};

const QString kSatz = QStringLiteral("Rechnungsposten");
const QString kFelder = QStringLiteral("Satz, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10");
const QString kBetragsformat = QStringLiteral("###,##0.00");
// The DM to Euro factor of the second sum.
constexpr double kEuroFaktor = 0.51129;

QString n(const char *text)
{
    return QString::fromUtf8(text);
}

void EingabeFalsch()
{
    plat::msgBox(QStringLiteral("Bitte überprüfen Sie die Eingabe."), plat::vbOKOnly, FensterTitel);
}

// The amount a box holds, as a German number text; nothing for text that is
// no number (or too large).
std::optional<double> Betrag(const QString &text)
{
    if (!plat::isNumericText(text))
        return std::nullopt;
    try {
        return plat::parseGermanNumber(text);
    } catch (const plat::VbError &) {
        return std::nullopt;
    }
}

plat::db::Recordset Zeile()
{
    return Hauptdatenbank.openRecordset(QStringLiteral("SELECT %1 FROM tblParameter WHERE Satz = ?").arg(kFelder),
                                        {kSatz});
}

QList<plat::ControlSpec> steuerelemente()
{
    using K = plat::ControlKind;
    QList<plat::ControlSpec> s = {
        {QStringLiteral("lbTitel"), K::Label, QStringLiteral("Rechnungsposten für"), {120, 150, 1860, 255}},
        {QStringLiteral("lbName"), K::Label, QString(), {1980, 150, 3120, 255}},
    };
    int zeile = 0;
    for (const Posten &p : kPosten) {
        const qint32 oben = 570 + zeile * 420;
        s.append({n(p.Text), K::TextBox, QString(), {120, oben, 3000, 315}, 2 * zeile});
        s.append({n(p.Betrag), K::TextBox, QString(), {3240, oben, 1860, 315}, 2 * zeile + 1});
        ++zeile;
    }
    s.append({QStringLiteral("Label2"), K::Label, QStringLiteral("Anzahl der Ausdrucke"), {120, 2730, 3000, 255}});
    s.append({QStringLiteral("txtAnzahlAusdruck"), K::TextBox, QString(), {3240, 2700, 1860, 315}, 10});
    s.append({QStringLiteral("cmdOK"), K::CommandButton, QStringLiteral("&OK"), {120, 3240, 1215, 375}, 11});
    s.append({QStringLiteral("cmdWeiter"), K::CommandButton, QStringLiteral("weiter ohne Zusatzdaten"),
              {1455, 3240, 2250, 375}, 12});
    s.append({QStringLiteral("cmdAbbrechen"), K::CommandButton, QStringLiteral("&Abbrechen"), {3825, 3240, 1275, 375},
              13});
    s.append({QStringLiteral("cmdVorgabeSpeichern"), K::CommandButton, QStringLiteral("&Vorgabe speichern"),
              {120, 3735, 2250, 375}, 14});
    return s;
}

} // namespace

std::function<void(Rechnungsposten &)> &Rechnungsposten::BeimZeigen()
{
    static std::function<void(Rechnungsposten &)> f;
    return f;
}

Rechnungsposten::Rechnungsposten(const ReservierungsZugriff &reservierung, QWidget *parent)
    : QDialog(parent), reservierung_(reservierung)
{
    setObjectName(QStringLiteral("Rechnungsposten"));
    setWindowTitle(QStringLiteral("Weitere Posten für die Rechnung"));
    setModal(true);
    form_ = plat::buildForm(this, steuerelemente());
    plat::setTwipsRect(this, plat::TwipsRect{0, 0, 5220, 4260});
    QFont fett = form_.get<QLabel>(QStringLiteral("lbName"))->font();
    fett.setBold(true);
    form_.get<QLabel>(QStringLiteral("lbName"))->setFont(fett);

    for (const char *name : {"cmdOK", "cmdWeiter", "cmdAbbrechen", "cmdVorgabeSpeichern"}) {
        Knopf(n(name))->setAutoDefault(false);
        Knopf(n(name))->setDefault(false);
    }
    Knopf(QStringLiteral("cmdVorgabeSpeichern"))
        ->setToolTip(QStringLiteral("Speichert die aktuellen Daten als Vorgabewerte"));
    // Leaving the amounts for these buttons checks nothing: they drop them.
    plat::setCausesValidation(Knopf(QStringLiteral("cmdWeiter")), false);
    plat::setCausesValidation(Knopf(QStringLiteral("cmdAbbrechen")), false);
    plat::onClick(Knopf(QStringLiteral("cmdOK")), [this] { cmdOK_Click(); });
    plat::onClick(Knopf(QStringLiteral("cmdWeiter")), [this] { cmdWeiter_Click(); });
    plat::onClick(Knopf(QStringLiteral("cmdAbbrechen")), [this] { cmdAbbrechen_Click(); });
    plat::onClick(Knopf(QStringLiteral("cmdVorgabeSpeichern")), [this] { cmdVorgabeSpeichern_Click(); });

    QLineEdit *anzahl = Feld(QStringLiteral("txtAnzahlAusdruck"));
    plat::onGotFocus(anzahl, [anzahl] { anzahl->selectAll(); });
    for (const Posten &p : kPosten) {
        QLineEdit *text = Feld(n(p.Text));
        plat::onGotFocus(text, [text] { text->selectAll(); });
        plat::onKeyPress(text, [](int &taste) {
            if (taste == ';' || taste == '~')
                taste = 0;
        });
        QLineEdit *betrag = Feld(n(p.Betrag));
        plat::onGotFocus(betrag, [betrag] { betrag->selectAll(); });
        plat::onKeyPress(betrag, [betrag](int &taste) {
            if ((taste >= '0' && taste <= '9') || taste == 8 || taste == '-')
                return;
            if (taste == ',' && !KommaVorhanden(betrag->text()))
                return;
            taste = 0;
        });
        plat::onValidate(betrag, [betrag](bool &abbrechen) {
            if (betrag->text().isEmpty())
                return;
            const std::optional<double> wert = Betrag(betrag->text());
            if (!wert) {
                EingabeFalsch();
                abbrechen = true;
                return;
            }
            plat::setText(betrag, plat::Format(*wert, QStringLiteral("0.00")));
        });
    }

    // Loading.
    const QString name = reservierung_.Vorname() + QLatin1Char(' ') + reservierung_.Gast();
    plat::setText(form_.control(QStringLiteral("lbName")), name);
    if (name != ZusatzpostenName || DokumentIstBestätigung != ZusatzpostenDokumentart) {
        VorgabenLaden();
        plat::setText(anzahl, QString::number(DruckAnzahlVorgabe));
    } else {
        for (const Posten &p : kPosten) {
            plat::setText(Feld(n(p.Text)), *p.TextWert);
            plat::setText(Feld(n(p.Betrag)), *p.BetragWert);
        }
        plat::setText(anzahl, QString::number(AnzahlAusdrucke));
    }
    if (DokumentIstBestätigung)
        plat::setText(form_.control(QStringLiteral("lbTitel")), QStringLiteral("Posten für"));
}

Rechnungsposten::~Rechnungsposten() = default;

QLineEdit *Rechnungsposten::Feld(const QString &name) const
{
    return form_.get<QLineEdit>(name);
}

QPushButton *Rechnungsposten::Knopf(const QString &name) const
{
    return form_.get<QPushButton>(name);
}

void Rechnungsposten::ZeigenModal()
{
    // As wide as its title needs in the frame's title bar ("Weitere Posten
    // für die Reservierung"), which the desktop would cut otherwise.
    resize(std::max(width(), plat::captionRoom(windowTitle())), height());
    if (BeimZeigen()) {
        QTimer::singleShot(0, this, [this] {
            BeimZeigen()(*this);
            if (isVisible())
                close();
        });
    }
    exec();
}

void Rechnungsposten::VorgabenLaden()
{
    MitFehlerfalle([this] {
        plat::db::Recordset rs = Zeile();
        if (rs.eof()) {
            rs.close();
            // Tested again under the write lock, so that two workstations
            // opening the window at once create one row.
            InEinerTransaktion(Hauptdatenbank, [] {
                if (!Zeile().eof())
                    return;
                QVariantList werte{kSatz};
                for (const Posten &p : kPosten)
                    werte << n(p.Vorgabe) << QStringLiteral("0,00");
                Hauptdatenbank.execute(
                    QStringLiteral("INSERT INTO tblParameter (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(kFelder),
                    werte);
            });
            rs = Zeile();
        }
        int feld = 1;
        for (const Posten &p : kPosten) {
            for (const char *box : {p.Text, p.Betrag}) {
                const QVariant wert = rs.value(QStringLiteral("F%1").arg(feld++));
                if (wert.isNull())
                    throw plat::VbError(plat::err::InvalidUseOfNull);
                plat::setText(Feld(n(box)), wert.toString());
            }
        }
    });
}

void Rechnungsposten::VorgabenSpeichern()
{
    MitFehlerfalle([this] {
        plat::db::Recordset rs = Zeile();
        if (rs.eof())
            return;
        rs.edit();
        int feld = 1;
        for (const Posten &p : kPosten)
            for (const char *box : {p.Text, p.Betrag})
                rs.setValue(QStringLiteral("F%1").arg(feld++), Feld(n(box))->text());
        rs.update();
    });
}

void Rechnungsposten::cmdVorgabeSpeichern_Click()
{
    VorgabenSpeichern();
}

void Rechnungsposten::cmdOK_Click()
{
    // An amount still being edited (OK pressed by its access key) is checked
    // as on leaving it.
    for (const Posten &p : kPosten) {
        QLineEdit *b = Feld(n(p.Betrag));
        if (b->hasFocus() && !plat::validateControl(b))
            return;
    }
    QLineEdit *anzahl = Feld(QStringLiteral("txtAnzahlAusdruck"));
    const auto falsch = [](QLineEdit *box) {
        EingabeFalsch();
        box->setFocus();
    };
    double summe = 0;
    QList<double> beträge;
    int ausdrucke = 1;
    try {
        if (plat::Val(anzahl->text()) == 0)
            plat::setText(anzahl, QStringLiteral("1"));
        ausdrucke = plat::numberToInteger(anzahl->text());
    } catch (const plat::VbError &) {
        falsch(anzahl);
        return;
    }
    for (const Posten &p : kPosten) {
        QLineEdit *b = Feld(n(p.Betrag));
        if (b->text().isEmpty())
            plat::setText(b, QStringLiteral("0"));
        const std::optional<double> wert = Betrag(b->text());
        if (!wert) {
            falsch(b);
            return;
        }
        // Each amount counts as it is shown, to the cent.
        beträge << Gerundet(*wert);
        summe = Gerundet(summe + beträge.last());
    }
    // An unreadable reservation price counts 0.
    if (!NurZusatzposten)
        summe = Gerundet(summe + Gerundet(Betrag(reservierung_.Preis()).value_or(0)));

    const double r = AktuellerMwStSatz;
    const double summe2 = summe * kEuroFaktor;
    ZusatzpostenName = plat::text(form_.control(QStringLiteral("lbName")));
    for (qsizetype i = 0; i < beträge.size(); ++i) {
        const Posten &p = kPosten[i];
        *p.BetragWert = plat::Format(beträge[i], kBetragsformat);
        *p.TextWert = Feld(n(p.Text))->text();
        if (beträge[i] == 0) {
            p.BetragWert->clear();
            if (!DokumentIstBestätigung)
                p.TextWert->clear();
        }
    }
    AnzahlAusdrucke = ausdrucke;
    ZusatzSumme = plat::Format(summe, kBetragsformat);
    ZusatzSumme2 = plat::Format(summe2, kBetragsformat);
    ZusatzSumme3 = plat::Format(summe / (r + 100) * r, kBetragsformat);
    ZusatzSumme4 = plat::Format(summe2 / (r + 100) * r, kBetragsformat);
    ZusatzpostenDokumentart = DokumentIstBestätigung;
    done(QDialog::Accepted);
}

void Rechnungsposten::cmdWeiter_Click()
{
    for (const Posten &p : kPosten) {
        plat::setText(Feld(n(p.Betrag)), QStringLiteral("0,00"));
        if (DokumentIstBestätigung)
            plat::setText(Feld(n(p.Text)), QString());
    }
    cmdOK_Click();
}

void Rechnungsposten::cmdAbbrechen_Click()
{
    ZusatzpostenAbgebrochen = true;
    done(QDialog::Rejected);
}

void Rechnungsposten::reject()
{
    cmdAbbrechen_Click();
}

} // namespace stavenor
