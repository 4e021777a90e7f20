// The invoice window's document header: the header of the current row's
// document (or a new document's defaults) shown when the document number
// changes, the enabled and shown state of the document buttons, header
// fields and split menus, the own number's uniqueness test and proposal,
// and the footer text's key filter.
#include "main/invoicewindow/frmrechnungpo.h"

#include "common/datumstext.h"

#include "main/invoicewindow/fensterfalle.h"
#include "main/invoicewindow/rechnungsdialog.h"

#include "main/invoicing/dokumentnummern.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/heute.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace stavenor {

namespace {

constexpr qint32 kGrün = plat::statecolor::Green;
constexpr qint32 kLachs = plat::statecolor::Salmon;

QString betrag(double wert)
{
    return plat::Format(wert, QStringLiteral("0.00"));
}

// What a step of the refresh does to a control.
enum class Zustand {
    Bleibt,   // not set: keeps its state
    An,       // enabled (or shown)
    Aus,      // disabled (or hidden)
    Anzahlung // enabled exactly while the deposit box is ticked
};

// The columns of the state table: "BG", then "Z"/"G" and "B", each with its
// three cases (a document on an open row, a document, no document).
enum Spalte { BG, ZG1, ZG2, ZG3, B1, B2, B3 };

struct Tabellenzeile {
    std::initializer_list<const char *> steuerelemente;
    std::array<Zustand, 7> zustände;
};

} // namespace

// --- Header load ---------------------------------------------------------------------------

void Rechnungsfenster::txtRenummer_Change()
{
    if (NichtFüllen || !dialog_)
        return;
    mitFalle([this] { KopfLaden(); });
}

void Rechnungsfenster::KopfLaden()
{
    const clsRechnung &re = objRechnung();
    const QString anzahlung = QStringLiteral("chAnzahlung");
    if (re.RechDatum == plat::zeroDate()) {
        TextSetzen(QStringLiteral("txtDatumRechnung"), Datumsfeldtext(plat::Heute()));
        MWSTFüllen();
        TextSetzen(QStringLiteral("cboZahlart"), QStringLiteral("Bar"));
        for (const char *summe : {"txtBrutto", "txtMWST", "txtNetto"})
            TextSetzen(QString::fromUtf8(summe), QString());
        TextSetzen(QStringLiteral("txtReNummer_Eigen"), QStringLiteral("0"));
        Steuerelement(QStringLiteral("txtReNummer_Eigen"))->setEnabled(true);
        Steuerelement(anzahlung)->setEnabled(true);
        const bool an = chAnzahlung();
        for (int i = 0; i < 3; ++i)
            Steuerelement(QStringLiteral("opBerechnung"), i)->setEnabled(an);
        TextSetzen(QStringLiteral("cboRabatt"), QStringLiteral("Betrag"));
        TextSetzen(QStringLiteral("cboRabattText"), QStringLiteral("Rabatt"));
        TextSetzen(QStringLiteral("cboRabatt_betrag"), QString());
        TextSetzen(QStringLiteral("txtReText"), QString());
        // Setting the box runs its click reaction when the value changes.
        plat::setCheckValue(Steuerelement(anzahlung), strRechnungAnzahlung == QStringLiteral("Ja") ? 1 : 0);
    } else {
        TextSetzen(QStringLiteral("txtDatumRechnung"), plat::CStr(re.RechDatum.date()));
        MWSTFüllen();
        TextSetzen(QStringLiteral("txtReNummer_Eigen"), re.Renummer_eigen);
        const int wahl = re.BezugZahlungsziel == QStringLiteral("Reiseantritt")     ? 1
                         : re.BezugZahlungsziel == QStringLiteral("Rechnungsdatum") ? 0
                                                                                    : 2;
        optionSetzen(QStringLiteral("opBerechnung"), wahl);
        TextSetzen(QStringLiteral("cboZahlart"), re.RechZahlart);
        plat::setCheckValue(Steuerelement(anzahlung), re.RechAnzahlung == QStringLiteral("Y") ? 1 : 0);
        TextSetzen(QStringLiteral("txtBrutto"), betrag(re.RechBrutto));
        TextSetzen(QStringLiteral("txtMWST"), betrag(re.RechMWST));
        TextSetzen(QStringLiteral("txtNetto"), betrag(re.RechBrutto - re.RechMWST));
        TextSetzen(QStringLiteral("cboRabatt"), re.Rabatt);
        TextSetzen(QStringLiteral("txtReText"), re.RE_TEXT);
        TextSetzen(QStringLiteral("cboRabatt_betrag"), betrag(re.Rabatt_betrag));
        TextSetzen(QStringLiteral("cboRabattText"), re.Rabatt_Text);
    }
    TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
}

// --- Control states ----------------------------------------------------------------------------

void Rechnungsfenster::BezahlenKnopf(bool bezahlt, bool aktiv)
{
    QPushButton *knopfBezahlen = knopf(QStringLiteral("cmdBezahlen"));
    plat::setBackColor(knopfBezahlen, bezahlt ? kGrün : kLachs);
    knopfBezahlen->setText(bezahlt ? QStringLiteral("Beza&hlt") : QStringLiteral("Beza&hlen"));
    knopfBezahlen->setEnabled(aktiv);
}

void Rechnungsfenster::SteuerelementeAktualisieren()
{
    if (!RechnungsfensterGeladen || !dialog_ || !grid_)
        return;
    mitFalle([this] { ZuständeSetzen(); });
}

void Rechnungsfenster::ZuständeSetzen()
{
    clsRechnung &re = objRechnung();
    const int r = grid_->Row();
    const qint32 nummer = qint32(plat::Val(Text(QStringLiteral("txtRenummer"))));
    re.RechnungsdatumZahlartFinden(nummer > 0 ? nummer : 0);

    const QString abgerechnet = zelle(r, 5);
    const auto aktiv = [this](const char *name, bool an, int index = -1) {
        Steuerelement(QString::fromUtf8(name), index)->setEnabled(an);
    };
    const auto sichtbar = [this](const char *name, bool an, int index = -1) {
        Steuerelement(QString::fromUtf8(name), index)->setVisible(an);
    };
    const auto menü = [this](bool an) {
        for (const char *name : {"mnuTeilen", "mnuKeineTeilung"})
            plat::findMenuEntry(dialog_, QString::fromUtf8(name))->setEnabled(an);
    };
    const auto rahmen = [this](const char *adresse, const char *rechnung) {
        qobject_cast<QGroupBox *>(Steuerelement(QStringLiteral("frAdressse")))->setTitle(QString::fromUtf8(adresse));
        qobject_cast<QGroupBox *>(Steuerelement(QStringLiteral("frRechnung")))->setTitle(QString::fromUtf8(rechnung));
    };

    if (abgerechnet == QStringLiteral("Ja")) {
        aktiv("cmdLöschen", false);
        aktiv("cmdSpeichern", zelle(r, 1) == QStringLiteral("B"));
    } else {
        aktiv("cmdLöschen", true);
        aktiv("cmdSpeichern", true);
        aktiv("cmdEinzelRechnung", true, 1);
        aktiv("cmdEinzelRechnung", true, 2);
    }

    const QString status = Text(QStringLiteral("txtStatus"));
    if (status.isEmpty())
        return;

    if (Ist_Angebot) {
        sichtbar("cmdEinzelRechnung", false, 2);
        aktiv("cmdEinzelRechnung", false, 0);
        BezahlenKnopf(false, false);
        aktiv("cmdDrucken", false);
        menü(false);
        aktiv("cmdEinzelRechnung", nummer > 0, 1);
        sichtbar("cmdAngebot", abgerechnet != QStringLiteral("Warten") && status != QStringLiteral("BG"));
        rahmen("Adresse für das Angebot", "Angebot");
    } else {
        rahmen("Adresse für die Bestätigung oder Rechnung", "Bestätigung/Rechnung");
        if (nummer != 0 && Text(QStringLiteral("txtReNummer_Eigen")).startsWith(QLatin1Char('B')))
            aktiv("cmdEinzelRechnung", true, 2);
        sichtbar("cmdAngebot", false);
        StatusTabelle(status, nummer, abgerechnet);
    }

    if (abgerechnet == QStringLiteral("Warten")) {
        aktiv("cmdEinzelRechnung", false, 0);
        sichtbar("cmdEinzelRechnung", false, 2);
        aktiv("cmdDrucken", false);
        sichtbar("cmdAngebot", false);
        BezahlenKnopf(false, false);
    }
}

void Rechnungsfenster::StatusTabelle(const QString &status, qint32 nummer, const QString &abgerechnet)
{
    using Z = Zustand;
    constexpr Z an = Z::An, aus = Z::Aus, __ = Z::Bleibt, anz = Z::Anzahlung;
    const bool posten = status == QStringLiteral("Z") || status == QStringLiteral("G");
    if (status != QStringLiteral("BG") && !posten && status != QStringLiteral("B"))
        return;
    const int fall = nummer > 0 && abgerechnet == QStringLiteral("Nein") ? 0 : nummer > 0 ? 1 : 2;
    const Spalte spalte = status == QStringLiteral("BG") ? BG : Spalte((posten ? ZG1 : B1) + fall);

    // Columns: BG, Z/G case 1, 2, 3, B case 1, 2, 3.
    static const Tabellenzeile tabelle[] = {
        {{"cboZahlart", "txtDatumRechnung"}, {aus, an, aus, an, an, aus, an}},
        {{"cboRabatt", "cboRabatt_betrag", "cboRabattText", "txtReText", "txtReNummer_Eigen", "chAnzahlung"},
         {__, an, aus, an, an, aus, an}},
        {{"opBerechnung"}, {__, anz, aus, anz, anz, aus, anz}},
        {{"cboGastNeu"}, {__, an, aus, an, an, aus, an}},
        {{"cmdDrucken"}, {aus, an, an, an, an, an, an}},
        {{"cmdEinzelRechnung0"}, {aus, an, aus, an, an, aus, an}},
        {{"cmdEinzelRechnung1"}, {aus, an, an, aus, an, an, aus}},
    };
    const bool angehakt = chAnzahlung();
    for (const Tabellenzeile &zeile : tabelle) {
        const Z z = zeile.zustände[spalte];
        if (z == Z::Bleibt)
            continue;
        const bool aktiv = z == Z::An || (z == Z::Anzahlung && angehakt);
        for (const char *name : zeile.steuerelemente) {
            const QString n = QString::fromUtf8(name);
            if (n == QStringLiteral("opBerechnung"))
                for (int i = 0; i < 3; ++i)
                    Steuerelement(n, i)->setEnabled(aktiv);
            else if (n.startsWith(QStringLiteral("cmdEinzelRechnung")))
                Steuerelement(QStringLiteral("cmdEinzelRechnung"), n.right(1).toInt())->setEnabled(aktiv);
            else
                Steuerelement(n)->setEnabled(aktiv);
        }
    }
    if (spalte == BG)
        Steuerelement(QStringLiteral("cboGastNeu"))->setEnabled(abgerechnet != QStringLiteral("Ja"));
    if (spalte == ZG1)
        Steuerelement(QStringLiteral("cmdEinzelRechnung"), 2)->setEnabled(true);
    Steuerelement(QStringLiteral("cmdEinzelRechnung"), 2)
        ->setVisible(spalte == ZG1 || spalte == ZG3 || spalte == B1 || spalte == B3);

    const clsRechnung &re = objRechnung();
    if (posten) {
        // An invoice shows whether it is paid; another document cannot be paid.
        if (re.Ist_Rechnung && re.ReIstVollstBezahlt)
            BezahlenKnopf(true, false);
        else
            BezahlenKnopf(false, re.Ist_Rechnung);
    } else if (spalte == B2) {
        BezahlenKnopf(re.ReIstVollstBezahlt, !re.ReIstVollstBezahlt);
    } else {
        BezahlenKnopf(false, false);
    }
    for (const char *name : {"mnuTeilen", "mnuKeineTeilung"})
        plat::findMenuEntry(dialog_, QString::fromUtf8(name))->setEnabled(spalte == BG || spalte == B1 || spalte == B3);
}

// --- Own number -----------------------------------------------------------------------------------

bool Rechnungsfenster::EigeneNummerVergeben(const QString &eigen, qint32 nummer)
{
    return GedruckteNummerVergeben(eigen, nummer);
}

void Rechnungsfenster::EigeneNummerPrüfen()
{
    mitFalle([this] {
        const QString eigen = Text(QStringLiteral("txtReNummer_Eigen"));
        const qint32 nummer = qint32(plat::Val(Text(QStringLiteral("txtRenummer"))));
        plat::setBackColor(Steuerelement(QStringLiteral("txtReNummer_Eigen")),
                           EigeneNummerVergeben(eigen, nummer) ? kLachs : kGrün);
    });
}

qint64 Rechnungsfenster::NummerVorschlag(qint32 nummer)
{
    if (nummer > 0)
        return nummer;
    // With "Alle" the lowest number that fell free, otherwise (and without a
    // gap) the number after the highest; 1 when there is no document.
    if (objRechnung().FreieFüllen == QStringLiteral("Alle")) {
        const auto zahl = [](const char *abfrage) {
            return Hauptdatenbank.openRecordset(QString::fromUtf8(abfrage)).value(0);
        };
        const QVariant kleinste = zahl("SELECT min(ReNummer) FROM tbRechnungen");
        if (kleinste.isNull())
            return 1;
        // The numbers 1 to n without a gap (the numbers are keys): the one
        // after the highest, without walking the documents.
        if (kleinste.toLongLong() == 1) {
            const qint64 höchste = zahl("SELECT max(ReNummer) FROM tbRechnungen").toLongLong();
            if (höchste == zahl("SELECT count(*) FROM tbRechnungen").toLongLong())
                return höchste + 1;
        }
        // Otherwise the lowest number whose successor is missing, in one
        // query, as the walk over the numbers in order finds it.
        const QVariant lücke = zahl("SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM tbRechnungen WHERE ReNummer = 1) "
                                    "THEN 1 ELSE (SELECT a.ReNummer + 1 FROM tbRechnungen a WHERE a.ReNummer >= 1 "
                                    "AND NOT EXISTS (SELECT 1 FROM tbRechnungen b WHERE b.ReNummer = a.ReNummer + 1) "
                                    "ORDER BY a.ReNummer LIMIT 1) END");
        if (!lücke.isNull())
            return lücke.toLongLong();
    }
    const QVariant höchste =
        Hauptdatenbank.openRecordset(QStringLiteral("SELECT max(ReNummer) FROM tbRechnungen")).value(0);
    return höchste.isNull() ? 1 : höchste.toLongLong() + 1;
}

void Rechnungsfenster::txtReNummer_Eigen_DblClick()
{
    mitFalle([this] {
        const qint32 nummer = qint32(plat::Val(Text(QStringLiteral("txtRenummer"))));
        TextSetzen(QStringLiteral("txtReNummer_Eigen"), QString::number(NummerVorschlag(nummer)));
    });
}

void Rechnungsfenster::txtReNummer_Eigen_LostFocus()
{
    QWidget *feld = Steuerelement(QStringLiteral("txtReNummer_Eigen"));
    if (feld && plat::backColor(feld) == kLachs)
        TextSetzen(QStringLiteral("txtReNummer_Eigen"), QString());
}

void Rechnungsfenster::kopfVerbinden()
{
    QWidget *eigen = form_.control(QStringLiteral("txtReNummer_Eigen"));
    plat::onChange(eigen, [this] { EigeneNummerPrüfen(); });
    plat::onDblClick(eigen, [this] { txtReNummer_Eigen_DblClick(); });
    plat::onLostFocus(eigen, [this] { txtReNummer_Eigen_LostFocus(); });
    plat::onKeyPress(form_.control(QStringLiteral("txtReText")), [](int &taste) {
        if (taste == 39 || taste == 126 || taste == 59)
            taste = 0;
    });
}

} // namespace stavenor
