// The reservation dialog's price frame: tariff times nights, the flat price,
// the season price, the fixed price and the tariff list.
#include "common/betraege.h"
#include "main/reservation/preisregeln.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungsrahmen.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/nachschlagen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/tarifewaesche.h"
#include "main/startup/zimmerliste.h"
#include "main/startup/zimmervorgaben.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"

#include <QComboBox>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalBlocker>

namespace stavenor {

namespace {

using plat::statecolor::ButtonFace;
using plat::statecolor::Green;

const QString kFormatRechnung = QStringLiteral("#,##0.00");
const QString kFormatListe = QStringLiteral("###,##0.00");
const QString kFormatZimmer = QStringLiteral("##,##0.00");

constexpr int kTasteEnter = 13;
constexpr int kTasteF2 = 113;

} // namespace

Preisrahmen::Preisrahmen(ReservierungsFenster &fenster) : f_(fenster)
{
    QWidget *hilfe = c("sspHilfe");
    QComboBox *kombi = tarif();
    kombi->setToolTip(QStringLiteral("Hinzufügen von Listeneinträgen mit der Eingabetaste, Löschen mit F2."));
    plat::onChange(kombi, [this] { änderung(); });
    plat::onClick(kombi, [this] {
        if (FührendeZahl(text("cboTarif")) != 0)
            subSetPreis();
    });
    plat::onGotFocus(kombi, [kombi] {
        if (kombi->lineEdit())
            kombi->lineEdit()->selectAll();
    });
    plat::onKeyPress(kombi, [this](int &k) {
        k = plat::checkValue(c("chFix")) == 1 ? 0 : BetragstasteFiltern(k, text("cboTarif"));
    });
    plat::onKeyDown(kombi, [this](int &code, int) {
        if (code == kTasteEnter) {
            code = 0;
            tarifHinzufügen();
        } else if (code == kTasteF2) {
            // Taken here: the edit line would pass it on to the combo.
            code = 0;
            tarifLöschen();
        }
    });
    plat::onLostFocus(kombi, [this] {
        try {
            if (text("cboTarif").isEmpty()) {
                setzeText("cboTarif", QStringLiteral("0,00"));
                return;
            }
            subSetPreis();
            if (FührendeZahl(text("fldPreis")) != 0)
                SaisonfarbeSetzen();
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });
    plat::onValidate(kombi, [this](bool &) {
        try {
            if (!text("cboTarif").isEmpty())
                plat::CDbl(QVariant(text("cboTarif")));
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });

    QWidget *preis = c("fldPreis");
    plat::onChange(preis, [this] { änderung(); });
    plat::onGotFocus(preis, [preis] {
        if (auto *zeile = qobject_cast<QLineEdit *>(preis))
            zeile->selectAll();
    });
    plat::onKeyPress(preis, [this](int &k) {
        if (plat::checkValue(c("chFix")) == 1) {
            k = 0;
            return;
        }
        k = BetragstasteFiltern(k, text("fldPreis"));
        // Typing a total makes it a flat price.
        setzeText("cboTarif", QStringLiteral("0,00"));
    });
    plat::onLostFocus(preis, [this] {
        const QString wert = text("fldPreis");
        if (wert.isEmpty())
            setzeText("fldPreis", QStringLiteral("0,00"));
        else if (plat::isNumericText(wert))
            setzeText("fldPreis", plat::Format(plat::parseGermanNumber(wert), kFormatListe));
    });
    plat::onValidate(preis, [this](bool &) {
        try {
            if (FührendeZahl(text("fldPreis")) != 0)
                SaisonfarbeSetzen();
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });
    plat::setHelpLine(preis, hilfe,
                      QStringLiteral("Wenn Sie hier einen Preis eingeben, wird er als Pauschalpreis gespeichert.") +
                          QStringLiteral(" Wenn im Feld Einzelpreis ein Eintrag gemacht wird, wird der Gesamtpreis "
                                         "berechnet."));

    QWidget *saison = c("cmdSaisonpreis");
    saison->setToolTip(QStringLiteral("Bei grünem Hintergrund wird der Saisonpreis zurückgesetzt."));
    plat::onClick(saison, [this] { saisonpreisKlick(); });
    plat::setHelpLine(
        saison, hilfe,
        QStringLiteral("Berechnet den Preis mit Hilfe der hinterlegten Saisonzeiten (Reservierungsübersicht - "
                       "Saisonzeiten) und Saisonpreise (Reservierungsübersicht - Einstellungen - Zimmer).") +
            QChar(13) + QStringLiteral("Die Berechnung wird nur durchgeführt, wenn alle nötigen Angaben vorhanden sind.") +
            QChar(13) +
            QStringLiteral("Wenn die Schaltfläche grün ist, wird die Saisonpreisberechnung gelöscht und der "
                           "Vorgabewert für das Zimmer wird gesetzt."));

    QWidget *fix = c("chFix");
    plat::onClick(fix, [this] { fixieren(); });
    plat::setHelpLine(fix, hilfe,
                      QStringLiteral("Setzen Sie hier ein Häkchen, damit bei einer Änderung des Zimmers oder einer "
                                     "Änderung des Zimmerpreises in den Stammdaten die Daten in dieser Rubrik erhalten "
                                     "bleiben. Die Fixierung des Preises bezieht sich auch immer auf eventuell "
                                     "vorhandene Blockbuchungen"));
}

QWidget *RahmenSteuerelement(const ReservierungsFenster &fenster, const char *name)
{
    QWidget *w = fenster.Steuerelement(QString::fromUtf8(name));
    if (!w)
        throw plat::VbError(730, QStringLiteral("Steuerelement nicht gefunden: %1").arg(QString::fromUtf8(name)));
    return w;
}

QWidget *Preisrahmen::c(const char *name) const
{
    return RahmenSteuerelement(f_, name);
}

QComboBox *Preisrahmen::tarif() const
{
    return qobject_cast<QComboBox *>(c("cboTarif"));
}

QString Preisrahmen::text(const char *name) const
{
    return plat::text(c(name));
}

void Preisrahmen::setzeText(const char *name, const QString &wert)
{
    plat::setText(c(name), wert);
}

void Preisrahmen::änderung()
{
    f_.ÄnderungSetzen(QStringLiteral("Ja"));
}

void Preisrahmen::subSetPreis()
{
    try {
        const QString von = text("fldVon");
        const QString bis = text("fldBis");
        if (!von.isEmpty() && !bis.isEmpty() && !text("cboTarif").isEmpty()) {
            const qint64 nächte = plat::DateDiff(QStringLiteral("d"), plat::CDate(von), plat::CDate(bis));
            setzeText("fldResTage", QString::number(nächte));
            // The total is the nights times the tariff as shown, to the cent.
            const double wert = Gerundet(plat::CDbl(QVariant(text("cboTarif"))));
            setzeText("cboTarif", plat::Format(wert, kFormatRechnung));
            const double gesamt = Gerundet(wert * double(nächte));
            // A tariff whose leading number is 0 leaves the total: a flat
            // price, or a total entered with a tariff under 1,00. A departure
            // before the arrival gives no total either.
            if (FührendeZahl(text("cboTarif")) != 0 && nächte >= 0)
                setzeText("fldPreis", plat::Format(gesamt, kFormatRechnung));
        }
        if (text("cboTarif").isEmpty())
            setzeText("fldPreis", QStringLiteral("0,00"));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Preisrahmen::NächteSetzen()
{
    try {
        const QString von = text("fldVon");
        const QString bis = text("fldBis");
        if (!von.isEmpty() && !bis.isEmpty())
            setzeText("fldResTage",
                      QString::number(plat::DateDiff(QStringLiteral("d"), plat::CDate(von), plat::CDate(bis))));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

bool Preisrahmen::SaisonpreisPrüfen()
{
    try {
        const QString zimmer = text("fldZimmer").trimmed();
        const QString von = text("fldVon").trimmed();
        const QString bis = text("fldBis").trimmed();
        if (zimmer.isEmpty() || von.isEmpty() || bis.isEmpty())
            return false;
        const double preis = SaisonpreisBerechnen(ZimmerTextZuNummer(text("fldZimmer")), text("fldVon"),
                                                  text("fldBis"), false);
        if (preis == 0 || FührendeZahl(text("fldPreis")) == 0)
            return false;
        // Compared to the cent: a season price summed in doubles is a binary
        // fraction that the shown total never equals exactly.
        return GleicherBetrag(plat::CDbl(QVariant(text("fldPreis"))), preis);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

void Preisrahmen::SaisonfarbeSetzen()
{
    plat::setBackColor(c("cmdSaisonpreis"), SaisonpreisPrüfen() ? Green : ButtonFace);
}

void Preisrahmen::saisonpreisKlick()
{
    try {
        QWidget *knopf = c("cmdSaisonpreis");
        if (plat::backColor(knopf) == Green) {
            // The total is a season price: back to the room's default.
            const QString zimmer = text("fldZimmer");
            const qint32 position = zimmer.isEmpty() ? 0 : ZimmerTextZuNummer(zimmer);
            if (position != 0) {
                setzeText("cboTarif", plat::Format(ZimmerVorgaben[position].PreisDefault, kFormatZimmer));
                subSetPreis();
            } else {
                setzeText("cboTarif", QStringLiteral("0,00"));
                setzeText("fldPreis", QStringLiteral("0,00"));
            }
            plat::setBackColor(knopf, ButtonFace);
            return;
        }
        if (text("fldZimmer").trimmed().isEmpty() || text("fldVon").trimmed().isEmpty() ||
            text("fldBis").trimmed().isEmpty()) {
            plat::setBackColor(knopf, ButtonFace);
            return;
        }
        const qint32 position = ZimmerTextZuNummer(text("fldZimmer"));
        const double preis = SaisonpreisBerechnen(position, text("fldVon"), text("fldBis"), true);
        if (preis != 0) {
            setzeText("fldPreis", plat::Format(preis, kFormatRechnung));
            setzeText("cboTarif", QString());
            plat::setBackColor(knopf, Green);
        } else {
            plat::setBackColor(knopf, ButtonFace);
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Preisrahmen::tarifHinzufügen()
{
    try {
        QComboBox *kombi = tarif();
        const double wert = plat::CDbl(QVariant(text("cboTarif")));
        const QString formatiert = plat::Format(wert, kFormatListe);
        for (int i = 0; i < kombi->count(); ++i)
            if (kombi->itemText(i) == formatiert)
                return;
        // A tariff the table holds already (but the list misses) is not
        // added again.
        if (TarifGespeichert(wert))
            return;
        TarifSpeichern(wert);
        setzeText("cboTarif", formatiert);
        {
            // Appending chooses no entry, as the list's own AddItem does not.
            const QSignalBlocker stumm(kombi);
            const int gewählt = kombi->currentIndex();
            kombi->addItem(plat::Format(wert, QStringLiteral("####,##0.00")));
            kombi->setCurrentIndex(gewählt);
            kombi->setEditText(formatiert);
        }
        TarifeEinlesen();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Preisrahmen::tarifLöschen()
{
    try {
        if (FührendeZahl(text("cboTarif")) == 0)
            return;
        QComboBox *kombi = tarif();
        const double wert = plat::CDbl(QVariant(text("cboTarif")));
        const int stelle = kombi->findText(plat::Format(wert, kFormatListe), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (stelle < 0)
            return;
        if (plat::msgBox(QStringLiteral("Soll dieser Eintrag aus der Liste entfernt werden?"),
                         plat::vbYesNo + plat::vbQuestion, QStringLiteral("Listeneinträge löschen")) != plat::vbYes)
            return;
        if (!TarifEntfernen(wert))
            return;
        {
            // Removing the entry leaves the typed text, as the list's own
            // RemoveItem does.
            const QSignalBlocker stumm(kombi);
            const QString bisher = kombi->currentText();
            kombi->removeItem(stelle);
            kombi->setCurrentIndex(-1);
            kombi->setEditText(bisher);
        }
        TarifeEinlesen();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Preisrahmen::fixieren()
{
    änderung();
    const bool gesperrt = plat::checkValue(c("chFix")) == 1;
    if (auto *zeile = qobject_cast<QLineEdit *>(c("fldPreis")))
        zeile->setReadOnly(gesperrt);
    QComboBox *kombi = tarif();
    if (kombi->lineEdit())
        kombi->lineEdit()->setReadOnly(gesperrt);
    // A locked list offers no entry to choose either.
    kombi->view()->setEnabled(!gesperrt);
}

} // namespace stavenor
