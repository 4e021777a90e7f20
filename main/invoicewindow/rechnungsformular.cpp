// The design of the invoice window.
#include "main/invoicewindow/rechnungsformular.h"

#include <QMenu>
#include <QMenuBar>

namespace stavenor {

QList<plat::ControlSpec> RechnungsfensterSteuerelemente()
{
    using K = plat::ControlKind;
    const QString f1 = QStringLiteral("Frame1");
    const QString f2 = QStringLiteral("Frame2");
    const QString f3 = QStringLiteral("Frame3");
    const QString re = QStringLiteral("frRechnung");
    const QString anz = QStringLiteral("frAnzahlung");
    const QString adr = QStringLiteral("frAdressse");
    const QString t0 = QStringLiteral("tab0");
    const QString t1 = QStringLiteral("tab1");
    auto s = [](const char *t) { return QString::fromUtf8(t); };
    return {
        // View frame.
        {s("Frame2"), K::Frame, s("Ansicht"), {135, 2655, 5415, 570}},
        {s("opAnzeige"), K::OptionButton, s("auch Blockbuchungen"), {120, 240, 2400, 255}, 1, {}, f2, 0},
        {s("opAnzeige"), K::OptionButton, s("nur Einzelreservierung"), {2760, 240, 2520, 255}, 2, {}, f2, 1},

        // Item frame.
        {s("Frame1"), K::Frame, s("Zusatzposten anlegen oder ändern"), {135, 3240, 5430, 3165}},
        {s("lbArtikel"), K::Label, s("Artikel* "), {120, 300, 1900, 255}, -1, {}, f1},
        {s("cboArtikel"), K::ComboBox, QString(), {2040, 270, 3270, 315}, 3, {}, f1},
        {s("Label1"), K::Label, s("Datum(von/bis)/Gäste "), {120, 700, 1900, 255}, -1, {}, f1, 0},
        {s("txtDatum"), K::TextBox, QString(), {2040, 670, 1050, 315}, 4, {}, f1},
        // The date-to and guests fields stand in borderless frames of their
        // own, which take the mouse over them while they are disabled.
        {s("frDatumBis"), K::Frame, QString(), {3150, 670, 1050, 315}, -1, {}, f1},
        {s("txtDatBis"), K::TextBox, QString(), {0, 0, 1050, 315}, 5, {}, s("frDatumBis")},
        {s("frAnzGaeste"), K::Frame, QString(), {4260, 670, 1050, 315}, -1, {}, f1},
        {s("txtGäste"), K::TextBox, QString(), {0, 0, 1050, 315}, 6, {}, s("frAnzGaeste")},
        {s("Label1"), K::Label, s("Menge/Einz-/Ges.-Preis "), {120, 1100, 1900, 255}, -1, {}, f1, 1},
        {s("txtMenge"), K::TextBox, QString(), {2040, 1070, 1050, 315}, 7, {}, f1},
        {s("txtPreis"), K::TextBox, QString(), {3150, 1070, 1050, 315}, 8, {}, f1},
        {s("txtPreisGesamt"), K::TextBox, QString(), {4260, 1070, 1050, 315}, 9, {}, f1},
        {s("Label2"), K::Label, s("MwSt %/Abgerechnet "), {120, 1500, 1900, 255}, -1, {}, f1, 4},
        {s("cboMwSt"), K::ComboBox, QString(), {2040, 1470, 1050, 315}, 10, {}, f1},
        {s("cboAbgerechnet"), K::ComboBox, QString(), {3150, 1470, 930, 315}, 11, {}, f1},
        {s("chVerpflegung"), K::CheckBox, s("Autom. Berechnung"), {4140, 1470, 1260, 390}, 12, t0, f1},
        {s("Label1"), K::Label, s("Bemerkung "), {120, 1900, 1900, 255}, -1, {}, f1, 2},
        {s("txtBemerkung"), K::MultiLineBox, QString(), {2040, 1870, 3270, 315}, 13, {}, f1},
        {s("chKeinDatum"), K::CheckBox, QString(), {3600, 2340, 255, 255}, 14, {}, f1},
        {s("txtZimmer"), K::TextBox, QString(), {2160, 2220, 600, 255}, -1, {}, f1, -1, false},
        {s("cmdSpeichern"), K::CommandButton, s("&Speichern"), {120, 2280, 1000, 375}, 15, {}, f1},
        {s("CmdNeueDaten"), K::CommandButton, s("&Neuer Eintrag"), {1180, 2280, 1250, 375}, 16, {}, f1},
        {s("cmdLöschen"), K::CommandButton, s("L&öschen"), {2490, 2280, 1000, 375}, 17, {}, f1},
        {s("cmdArtikelSpeichern"), K::CommandButton, s("Artikel als &Vorgabe speichern"), {120, 2700, 2600, 375}, 18,
         {}, f1},
        {s("cmdArtikel"), K::CommandButton, s("Artikelver&waltung"), {2780, 2700, 2530, 375}, 19, {}, f1},

        // Tab 0: the document header (placed in its page by the window).
        {s("frRechnung"), K::Frame, s("Rechnung/Bestätigung"), {60, 60, 5940, 3480}},
        {s("Label2"), K::Label, s("Datum/Zahlart/Nr. "), {120, 300, 1500, 255}, -1, {}, re, 0},
        {s("txtDatumRechnung"), K::TextBox, QString(), {1620, 270, 1000, 315}, 20, t0, re},
        {s("cboZahlart"), K::ComboBox, QString(), {2660, 270, 1500, 315}, 21, t0, re},
        {s("txtRenummer"), K::TextBox, QString(), {4200, 270, 700, 315}, -1, {}, re},
        {s("txtReNummer_Eigen"), K::TextBox, QString(), {4940, 270, 900, 315}, 22, t0, re},
        {s("Label2"), K::Label, s("Rabatt-Art/Betrag "), {120, 700, 1500, 255}, -1, {}, re, 1},
        {s("cboRabatt"), K::ComboBox, QString(), {1620, 670, 1000, 315}, 23, t0, re},
        {s("cboRabattText"), K::ComboBox, QString(), {2660, 670, 1500, 315}, 24, t0, re},
        {s("cboRabatt_betrag"), K::ComboBox, QString(), {4200, 670, 1640, 315}, 25, t0, re},
        {s("Label2"), K::Label, s("Netto/MwSt/Brutto "), {120, 1100, 1500, 255}, -1, {}, re, 2},
        {s("txtNetto"), K::TextBox, QString(), {1620, 1070, 1000, 315}, -1, {}, re},
        {s("txtMWST"), K::TextBox, QString(), {2660, 1070, 1000, 315}, -1, {}, re},
        {s("txtBrutto"), K::TextBox, QString(), {3700, 1070, 1000, 315}, -1, {}, re},
        {s("cmdMWstWeg"), K::CommandButton, s("Brutto"), {4740, 1050, 1100, 355}, -1, {}, re},
        {s("chAnzahlung"), K::CheckBox, s("An- und Rest- zahlung ausweisen"), {120, 1500, 2300, 435}, 26, t0, re},
        {s("frAnzahlung"), K::Frame, s("Berechnung der Zahlungsziele"), {2500, 1440, 3340, 780}, -1, {}, re},
        {s("opBerechnung"), K::OptionButton, s("nach Rechnungsdatum"), {60, 220, 2000, 255}, 27, t0, anz, 0, true,
         false},
        {s("opBerechnung"), K::OptionButton, s("vor Reiseantritt"), {60, 480, 1500, 255}, 28, t0, anz, 1, true, false},
        {s("opBerechnung"), K::OptionButton, s("geteilt"), {1600, 480, 900, 255}, 29, t0, anz, 2, true, false},
        {s("Label2"), K::Label, s("Zusatz Text "), {120, 2310, 1500, 255}, -1, {}, re, 3},
        {s("txtReText"), K::MultiLineBox, QString(), {1620, 2280, 4220, 690}, 30, t0, re},
        {s("chFruestueckUnterdruecken"), K::CheckBox, s("Text für die Verpflegung unterdrücken"),
         {1620, 3030, 4220, 255}, 31, t0, re},

        // Tab 1: the billing address.
        {s("frAdressse"), K::Frame, s("Rechnungsadresse für oben gewählte(n) Posten"), {60, 60, 5940, 3480}},
        {s("Label4"), K::Label, s("Name, Vorname "), {120, 300, 1500, 255}, -1, {}, adr, 0},
        {s("cboGastNeu"), K::DataCombo, QString(), {1620, 270, 2300, 315}, 32, t1, adr},
        {s("txtVorname"), K::TextBox, QString(), {3960, 270, 1880, 315}, 33, {}, adr},
        {s("Label4"), K::Label, s("Straße "), {120, 700, 1500, 255}, -1, {}, adr, 1},
        {s("fldStraße"), K::TextBox, QString(), {1620, 670, 4220, 315}, 34, {}, adr},
        {s("Label4"), K::Label, s("PLZ / Ort "), {120, 1100, 1500, 255}, -1, {}, adr, 2},
        {s("fldPLZ"), K::TextBox, QString(), {1620, 1070, 900, 315}, 35, {}, adr},
        {s("fldStadt"), K::TextBox, QString(), {2560, 1070, 3280, 315}, 36, {}, adr},
        {s("opRePosten"), K::OptionButton, s("Alle Posten"), {1620, 1500, 1260, 255}, 37, t1, adr, 0},
        {s("opRePosten"), K::OptionButton, s("Posten für diese Rechnungsadresse"), {2900, 1500, 2940, 255}, 38, t1,
         adr, 1},
        {s("cmdAdressZU"), K::CommandButton, s("Re&chnungsadresse zuordnen"), {120, 1980, 2800, 375}, 39, t1, adr},
        {s("cmdAktualisieren"), K::CommandButton, s("A&ktualisieren"), {3040, 1980, 2800, 375}, 40, t1, adr},
        {s("cmdÜebersicht"), K::CommandButton, s("Vovizu&übersicht"), {120, 2460, 2800, 375}, 41, t1, adr},
        {s("cmdADressverw"), K::CommandButton, s("Adressverwal&tung"), {3040, 2460, 2800, 375}, 42, t1, adr},

        // Help line and button row.
        {s("lbHilfe"), K::Label, QString(), {135, 6390, 5445, 975}},
        {s("cmdZahlDetails"), K::CommandButton, s("Übersicht &Zahlungen"), {5670, 6885, 1035, 495}, 43},
        {s("cmdEinzelRechnung"), K::CommandButton, s("St&orno"), {6750, 6885, 1035, 495}, 44, {}, {}, 1},
        {s("cmdEinzelRechnung"), K::CommandButton, s("Best&ä- tigung"), {7830, 6885, 1035, 495}, 45, {}, {}, 2},
        {s("cmdAngebot"), K::CommandButton, s("&Angebot"), {7830, 6885, 1035, 495}, 46},
        {s("cmdBezahlen"), K::CommandButton, s("Beza&hlen"), {7830, 6885, 1035, 495}, 47},
        {s("cmdEinzelRechnung"), K::CommandButton, s("Rechnung ohne Dr&uck"), {8910, 6885, 1215, 495}, 48, {}, {}, 0},
        {s("cmdDrucken"), K::CommandButton, s("&Rechnung"), {10170, 6885, 1035, 495}, 49},
        {s("cmdSchliessen"), K::PictureButton, QString(), {11250, 6885, 540, 495}, 50},

        // The hidden state fields.
        {s("Frame3"), K::Frame, QString(), {0, 0, 4000, 1200}, -1, {}, {}, -1, false},
        {s("txtStatus"), K::TextBox, QString(), {0, 0, 600, 285}, -1, {}, f3},
        {s("txtAlleBelegungen"), K::TextBox, QString(), {600, 0, 600, 285}, -1, {}, f3},
        {s("txtIDBelegung"), K::TextBox, QString(), {1200, 0, 600, 285}, -1, {}, f3},
        {s("txtID"), K::TextBox, QString(), {1800, 0, 600, 285}, -1, {}, f3},
        {s("txtSchliessenMeldung"), K::TextBox, QString(), {2400, 0, 600, 285}, -1, {}, f3},
        {s("txtIDadresse"), K::TextBox, QString(), {3000, 0, 600, 285}, -1, {}, f3},
        {s("txtAbgerechnet"), K::TextBox, QString(), {0, 300, 600, 285}, -1, {}, f3},
        {s("txtIDArtikel"), K::TextBox, QString(), {600, 300, 600, 285}, -1, {}, f3},
    };
}

QMenu *RechnungsfensterMenüs(QMenuBar *bar)
{
    QMenu *datei = plat::addMenu(bar, QStringLiteral("mnuFile"), QStringLiteral("&Datei"));
    plat::addMenuEntry(datei, QStringLiteral("mnuEinstellungen"), QStringLiteral("Ein&stellungen"));
    datei->addSeparator();
    plat::addMenuEntry(datei, QStringLiteral("mnuSchließen"), QStringLiteral("Schli&eßen"));

    QMenu *bearbeiten = plat::addMenu(bar, QStringLiteral("mnuEdit"), QStringLiteral("&Bearbeiten"));
    plat::addMenuEntry(bearbeiten, QStringLiteral("mnuSpalten"), QStringLiteral("S&paltenbreiten speichern"));
    bearbeiten->addSeparator();
    plat::addMenuEntry(bearbeiten, QStringLiteral("mnuStatus"), QStringLiteral("&Status kontrollieren"));

    QMenu *reserv = plat::addMenu(bar, QStringLiteral("mnuReserv"), QStringLiteral("R&eservierungen"));
    plat::addMenuEntry(reserv, QStringLiteral("mnuTeilen"), QStringLiteral("Reservierung &aufteilen"));
    plat::addMenuEntry(reserv, QStringLiteral("mnuKeineTeilung"), QStringLiteral("&Teilung aufheben"));

    QMenu *extras = plat::addMenu(bar, QStringLiteral("mnuAuswertung"), QStringLiteral("E&xtras"));
    plat::addMenuEntry(extras, QStringLiteral("mnuAdress"), QStringLiteral("&Adressverwaltung"));
    extras->addSeparator();
    plat::addMenuEntry(extras, QStringLiteral("mnuReStatistik"), QStringLiteral("&Rechnungsstatistik"));

    auto *kontext = new QMenu(QStringLiteral("Kontext"), bar);
    kontext->setObjectName(QStringLiteral("mnuKontext"));
    plat::addMenuEntry(kontext, QStringLiteral("mnuBezÄndern"), QStringLiteral("&Bezeichnung der Reservierung ändern"));
    return kontext;
}

} // namespace stavenor
