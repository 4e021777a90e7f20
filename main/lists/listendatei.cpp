// The list data file and its header kinds.
#include "main/lists/listendatei.h"

#include "main/startup/einstellungswerte.h"
#include "main/startup/feldwerte.h"
#include "main/startup/hauptfenster.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/core/textfile.h"
#include "platform/word/datasource.h"

#include <QStringList>

#include <algorithm>

namespace stavenor {

namespace {

const QChar kZeilenende = QLatin1Char('~');

// The captions of the plan window: over the room column and of the
// booking-type frame.
struct Beschriftungen {
    QString Zimmer;
    QString Belegung;
};

Beschriftungen planBeschriftungen()
{
    const Hauptfenster *plan = GeladenesHauptfenster();
    if (!plan)
        return {};
    return {plan->ZimmerÜberschriftText(), plan->BelegungsartRahmenText()};
}

const QString kFelderA = QStringLiteral(
    "ZimBemerkung;Check;Abgerechnet;Gästezahl;Frühstück;Zimmer;Vorname;Nachname;Firma;Strasse;PLZ;Ort;Land;EMail;"
    "Telefon;Fax;BelegArt;Von;Bis;Z1;Z2;AdressBemerkung;ResBemerkung;Kürzel;Einzelpreis;Gesamtpreis;TageAnzahl;"
    "Vorläufig;Zahlart;ID;WasDrucken;VonWann;BisWann;Anz_Kinder");

// The captions after the occupant caption, up to the three list texts, as
// kinds A to D share them (with or without the room caption after Bis).
const QString kBisZ2 = QStringLiteral(";Von;Bis;");
const QString kNachZ2 = QStringLiteral(
    "Z1;Z2;Adressbemerkung;Reservierungsbem.;Kurzinfo;Einzelpreis;Gesamtpreis;Tage;Vorläufig;Zahlart;ID;");

QString texte(const QString &Titel, const QString &Zeitraum, const QString &Zusatz)
{
    return Titel + QLatin1Char(';') + Zeitraum + QLatin1Char(';') + Zusatz;
}

} // namespace

QString ListenDateiPfad()
{
    return plat::ipc::workingFile(QStringLiteral("allgdat.doc"));
}

void ListenDateiSchreiben(const QString &gesammelt)
{
    const QStringList zeilen = gesammelt.split(kZeilenende);
    QString inhalt = zeilen.value(0) + QStringLiteral("\r\n");
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const QString &zeile = zeilen[i];
        if (std::all_of(zeile.cbegin(), zeile.cend(), [](QChar c) { return c == QLatin1Char(' '); }))
            continue;
        inhalt += zeile + QStringLiteral("\r\n");
    }
    plat::replaceTextFile(ListenDateiPfad(), inhalt);
}

QString ListenZeile(const plat::db::Recordset &rs, std::initializer_list<int> inAnführungszeichen, int spalten)
{
    QString zeile;
    const int anzahl = spalten < 0 ? rs.fieldCount() : spalten;
    for (int i = 0; i < anzahl; ++i) {
        if (i > 0)
            zeile += QLatin1Char(';');
        const QString wert = alsTextOderLeer(rs.value(i));
        if (std::find(inAnführungszeichen.begin(), inAnführungszeichen.end(), i) != inAnführungszeichen.end())
            zeile += plat::word::quotedDataFieldText(wert);
        else
            zeile += plat::word::dataFieldText(wert);
    }
    return zeile + kZeilenende;
}

QString ListenKopfzeilen(const QString &Titel, const QString &Zeitraum, const QString &Zusatz)
{
    const Beschriftungen b = planBeschriftungen();
    const QString adresse = QStringLiteral(";Vorname;Nachname;%1;Straße;PLZ;Ort;Land;e-Mail;Telefon;Fax;");
    QString felder;
    QString beschriftung;
    if (Titel == QStringLiteral("Frühstücksliste")) {
        felder = kFelderA;
        beschriftung = QStringLiteral("Zimmerbemerkung;Status;Abgerechnet;G;Frühstück;") + b.Zimmer
                       + adresse.arg(QStringLiteral("Name 2")) + b.Belegung + kBisZ2 + kNachZ2
                       + texte(Titel, Zeitraum, Zusatz) + QStringLiteral(";K");
    } else if (Titel == QStringLiteral("Tagesliste")) {
        felder = kFelderA + QStringLiteral(";Mittag;Abendessen");
        beschriftung = QStringLiteral("Zimmerbemerkung;Status;Abgerechnet;G;F;") + b.Zimmer
                       + adresse.arg(QStringLiteral("Name 2")) + b.Belegung + kBisZ2 + kNachZ2
                       + texte(Titel, Zeitraum, Zusatz) + QStringLiteral(";K;M;A");
    } else if (Titel == QStringLiteral("Abendessen") || Titel == QStringLiteral("Mittagessen")) {
        felder = QStringLiteral(
            "ZimBemerkung;Check;Abgerechnet;Gästezahl;Frühstück;Vorname;Nachname;Firma;Strasse;PLZ;Ort;Land;EMail;"
            "Telefon;Fax;BelegArt;Von;Bis;Zimmer;Z1;Z2;AdressBemerkung;ResBemerkung;Kürzel;Einzelpreis;Gesamtpreis;"
            "TageAnzahl;Vorläufig;Zahlart;ID;WasDrucken;VonWann;BisWann;Anz_Kinder");
        beschriftung = QStringLiteral("Reservierungsnummer;Status;Abgerechnet;G;Frühstück")
                       + adresse.arg(QStringLiteral("Rechnungsanschrift")) + b.Belegung + kBisZ2 + b.Zimmer
                       + QLatin1Char(';') + kNachZ2 + texte(Titel, Zeitraum, Zusatz) + QStringLiteral(";K");
    } else {
        felder = kFelderA;
        beschriftung = QStringLiteral("Reservierungsnummer;Status;Abgerechnet;G;Frühstück;") + b.Zimmer
                       + adresse.arg(QStringLiteral("Rechnungsanschrift")) + b.Belegung + kBisZ2 + kNachZ2
                       + texte(Titel, Zeitraum, Zusatz) + QStringLiteral(";K");
    }
    return felder + kZeilenende + beschriftung + kZeilenende;
}

QString WäscheKopfzeilen(const QString &Titel, const QString &Zeitraum, const QString &Zusatz)
{
    const Beschriftungen b = planBeschriftungen();
    const QString felder = QStringLiteral(
        "ZimBemerkung;Check;Vorname;Nachname;Firma;Strasse;Ort;Land;EMail;Telefon;Fax;BelegArt;Von;Bis;Zimmer;Z1;Z2;"
        "ResBemerkung;Kürzel;Einzelpreis;Gesamtpreis;TageAnzahl;Vorläufig;ID;Adressbemerkung;Gästezahl;WasDrucken;"
        "VonWann;BisWann;Wäsche1;Wäsche2;Frühstück");
    const QString beschriftung =
        QStringLiteral("Zimmerbemerkung;Status;Vorname;Nachname;Name 2;Straße;Ort;Land;e-Mail;Telefon;Fax;") + b.Belegung
        + kBisZ2 + b.Zimmer
        + QStringLiteral(";Z1;Z2;Reservierungsbem.;Kurzinfo;Einzelpreis;Gesamtpreis;Tage;Vorläufig;ID;"
                         "Adressbemerkung;G;")
        + texte(Titel, Zeitraum, Zusatz) + QLatin1Char(';') + WäscheText1 + QLatin1Char(';') + WäscheText2
        + QStringLiteral(";F");
    return felder + kZeilenende + beschriftung + kZeilenende;
}

} // namespace stavenor
