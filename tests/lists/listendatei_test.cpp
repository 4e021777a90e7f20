// The header kinds of the list data file, its writing rules, the two
// look-ups of the filtered list and the data-source reader on the caption
// record with a lone carriage return.
#include "main/lists/listenabfragen.h"

#include "tests/lists/listen_support.h"

#include "platform/word/datasource.h"

using namespace stavenor;
using namespace listentest;

namespace {

using ListenDatei = ListenTest;

struct Kopf {
    QString titel;
    QString erwartet;
};

TEST_F(ListenDatei, DieKopfzeilenDerFünfArten)
{
    const QString a1 = QStringLiteral(
        "ZimBemerkung;Check;Abgerechnet;Gästezahl;Frühstück;Zimmer;Vorname;Nachname;Firma;Strasse;PLZ;Ort;Land;EMail;"
        "Telefon;Fax;BelegArt;Von;Bis;Z1;Z2;AdressBemerkung;ResBemerkung;Kürzel;Einzelpreis;Gesamtpreis;TageAnzahl;"
        "Vorläufig;Zahlart;ID;WasDrucken;VonWann;BisWann;Anz_Kinder");
    const QString b1 = a1 + QStringLiteral(";Mittag;Abendessen");
    const QString c1 = QStringLiteral(
        "ZimBemerkung;Check;Abgerechnet;Gästezahl;Frühstück;Vorname;Nachname;Firma;Strasse;PLZ;Ort;Land;EMail;"
        "Telefon;Fax;BelegArt;Von;Bis;Zimmer;Z1;Z2;AdressBemerkung;ResBemerkung;Kürzel;Einzelpreis;Gesamtpreis;"
        "TageAnzahl;Vorläufig;Zahlart;ID;WasDrucken;VonWann;BisWann;Anz_Kinder");
    const QString ende = QStringLiteral(
        ";Von;Bis;Z1;Z2;Adressbemerkung;Reservierungsbem.;Kurzinfo;Einzelpreis;Gesamtpreis;Tage;Vorläufig;Zahlart;ID;");
    const QString texte = QStringLiteral("T;für den 10.05.2026;Zusatz");
    const auto mit = [&](QString kopf, const QString &titel) {
        return kopf.replace(QStringLiteral("T;für"), titel + QStringLiteral(";für"));
    };
    const QList<Kopf> fälle = {
        {QStringLiteral("Frühstücksliste"),
         a1 + QStringLiteral("~Zimmerbemerkung;Status;Abgerechnet;G;Frühstück;Zimmer;Vorname;Nachname;Name 2;Straße;"
                             "PLZ;Ort;Land;e-Mail;Telefon;Fax;Reserviert von:")
             + ende + mit(texte, QStringLiteral("Frühstücksliste")) + QStringLiteral(";K~")},
        {QStringLiteral("Tagesliste"),
         b1 + QStringLiteral("~Zimmerbemerkung;Status;Abgerechnet;G;F;Zimmer;Vorname;Nachname;Name 2;Straße;PLZ;Ort;"
                             "Land;e-Mail;Telefon;Fax;Reserviert von:")
             + ende + mit(texte, QStringLiteral("Tagesliste")) + QStringLiteral(";K;M;A~")},
        {QStringLiteral("Mittagessen"),
         c1 + QStringLiteral("~Reservierungsnummer;Status;Abgerechnet;G;Frühstück;Vorname;Nachname;"
                             "Rechnungsanschrift;Straße;PLZ;Ort;Land;e-Mail;Telefon;Fax;Reserviert von:;Von;Bis;"
                             "Zimmer;Z1;Z2;Adressbemerkung;Reservierungsbem.;Kurzinfo;Einzelpreis;Gesamtpreis;Tage;"
                             "Vorläufig;Zahlart;ID;")
             + mit(texte, QStringLiteral("Mittagessen")) + QStringLiteral(";K~")},
        {QStringLiteral("Abendessen"),
         c1 + QStringLiteral("~Reservierungsnummer;Status;Abgerechnet;G;Frühstück;Vorname;Nachname;"
                             "Rechnungsanschrift;Straße;PLZ;Ort;Land;e-Mail;Telefon;Fax;Reserviert von:;Von;Bis;"
                             "Zimmer;Z1;Z2;Adressbemerkung;Reservierungsbem.;Kurzinfo;Einzelpreis;Gesamtpreis;Tage;"
                             "Vorläufig;Zahlart;ID;")
             + mit(texte, QStringLiteral("Abendessen")) + QStringLiteral(";K~")},
        {QStringLiteral("Belegungsdaten"),
         a1 + QStringLiteral("~Reservierungsnummer;Status;Abgerechnet;G;Frühstück;Zimmer;Vorname;Nachname;"
                             "Rechnungsanschrift;Straße;PLZ;Ort;Land;e-Mail;Telefon;Fax;Reserviert von:")
             + ende + mit(texte, QStringLiteral("Belegungsdaten")) + QStringLiteral(";K~")},
    };
    for (const Kopf &f : fälle) {
        EXPECT_EQ(ListenKopfzeilen(f.titel, QStringLiteral("für den 10.05.2026"), QStringLiteral("Zusatz")), f.erwartet)
            << f.titel.toStdString();
        const QStringList zeilen = f.erwartet.split(QLatin1Char('~'));
        EXPECT_EQ(zeilen[0].split(QLatin1Char(';')).size(), f.titel == QStringLiteral("Tagesliste") ? 36 : 34);
        EXPECT_EQ(zeilen[1].split(QLatin1Char(';')).size(), zeilen[0].split(QLatin1Char(';')).size());
    }

    const QString e = QStringLiteral(
        "ZimBemerkung;Check;Vorname;Nachname;Firma;Strasse;Ort;Land;EMail;Telefon;Fax;BelegArt;Von;Bis;Zimmer;Z1;Z2;"
        "ResBemerkung;Kürzel;Einzelpreis;Gesamtpreis;TageAnzahl;Vorläufig;ID;Adressbemerkung;Gästezahl;WasDrucken;"
        "VonWann;BisWann;Wäsche1;Wäsche2;Frühstück~Zimmerbemerkung;Status;Vorname;Nachname;Name 2;Straße;Ort;Land;"
        "e-Mail;Telefon;Fax;Reserviert von:;Von;Bis;Zimmer;Z1;Z2;Reservierungsbem.;Kurzinfo;Einzelpreis;Gesamtpreis;"
        "Tage;Vorläufig;ID;Adressbemerkung;G;Wäscheliste;vom 10.05.2026;;Handtücher;Bettwäsche;F~");
    EXPECT_EQ(WäscheKopfzeilen(QStringLiteral("Wäscheliste"), QStringLiteral("vom 10.05.2026"), QString()), e);
    EXPECT_EQ(e.split(QLatin1Char('~'))[0].split(QLatin1Char(';')).size(), 32);
}

TEST_F(ListenDatei, SchreibenSchneidetAnJederTildeUndLässtLeereZeilenAus)
{
    ListenDateiSchreiben(QStringLiteral("A;B~~   ~x;\"y\";é€~ ~Ω;z~"));
    EXPECT_EQ(dateiBytes(), QByteArray("A;B\r\nx;\"y\";\xe9\x80\r\n?;z\r\n"));
    // Even an empty field-name line is written; it replaces the old file.
    ListenDateiSchreiben(QStringLiteral("~"));
    EXPECT_EQ(dateiBytes(), QByteArray("\r\n"));
}

// A ";", a double quote or a line break in a name, company, street or short
// info stays in its own column of the written file.
TEST_F(ListenDatei, JedesFeldBleibtInSeinerSpalte)
{
    const QStringList werte = {QStringLiteral("Zimmer \"Blau\""), QStringLiteral("Müller; Söhne"),
                               QStringLiteral("\"Zur Linde\" GmbH"), QStringLiteral("Weg 1\r\nHinterhaus"),
                               QStringLiteral("12345"), QStringLiteral("kurz;info")};
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT ? AS ZimBemerkung, ? AS Nachname, ? AS Firma, ? AS Strasse, ? AS PLZ, ? AS Kuerzel"),
        {werte[0], werte[1], werte[2], werte[3], werte[4], werte[5]});
    const QString zeile = ListenZeile(rs, {0});
    ListenDateiSchreiben(QStringLiteral("ZimBemerkung;Nachname;Firma;Strasse;PLZ;Kuerzel~") + zeile + zeile);
    const plat::word::DataSource quelle = plat::word::DataSource::parse(dateiBytes());
    ASSERT_EQ(quelle.recordCount(), 2);
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < werte.size(); ++i)
            EXPECT_EQ(quelle.value(r, i), werte[i]) << r << '/' << i;
    EXPECT_TRUE(zeile.startsWith(QStringLiteral("\"Zimmer \"\"Blau\"\"\";\"Müller; Söhne\";")));
    EXPECT_EQ(QFileInfo(ListenDateiPfad()).dir().entryList({QStringLiteral("allgdat.doc.*")}), QStringList());
}

TEST_F(ListenDatei, KinderUndRechnungsnameMitGebundenerID)
{
    zimmer(1, QStringLiteral("101"));
    adresse(1, QStringLiteral("Gast"), QStringLiteral("Gastmann"));
    adresse(2, QStringLiteral("Rechnung"), QStringLiteral("Zahlmann"));
    Reservierung r;
    r.von = QDate(2026, 5, 1);
    r.bis = QDate(2026, 5, 3);
    r.kinder = 3;
    r.rechnung = 2;
    const int mit = belegung(r);
    r.kinder = QVariant();
    r.rechnung = 9;
    const int ohne = belegung(r);

    EXPECT_EQ(KinderAnzahl(mit), 3);
    EXPECT_EQ(KinderAnzahl(ohne), 0);
    EXPECT_EQ(KinderAnzahl(4711), 0);
    EXPECT_EQ(RechnungsNachname(mit), QStringLiteral("Zahlmann"));
    EXPECT_EQ(RechnungsNachname(ohne), QString()) << "the invoice address does not exist";
    EXPECT_EQ(RechnungsNachname(4711), QString());
}

TEST(Datenquelle, EinEinzelnesCrBleibtImBeschriftungssatz)
{
    const QByteArray bytes = "WasDrucken;BisWann;Nachname\r\nFr\xfc" "hst\xfc" "cksliste;Zeile 1\rZeile 2;N\r\n;;J\xe4" "ger\r\n";
    const plat::word::DataSource quelle = plat::word::DataSource::parse(bytes);
    ASSERT_EQ(quelle.recordCount(), 2);
    EXPECT_EQ(quelle.value(0, quelle.column(QStringLiteral("BisWann"))), QStringLiteral("Zeile 1\rZeile 2"));
    EXPECT_EQ(quelle.value(0, quelle.column(QStringLiteral("Nachname"))), QStringLiteral("N"));
    EXPECT_EQ(quelle.value(1, quelle.column(QStringLiteral("WasDrucken"))), QString());
}

} // namespace
