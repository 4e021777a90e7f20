// The address look-ups, tested directly: the name search and the ID test,
// the recipient data of a document, the export beside a document and the
// bulk correction of old billed states.
#include "main/guests/clsadresse.h"
#include "tests/guests/gaeste_support.h"

#include <QDir>

using namespace stavenor;
using namespace gasttest;

namespace {

class Adresse : public GastTest {
protected:
    void SetUp() override
    {
        GastTest::SetUp();
        uhr = std::make_unique<plat::FesteUhr>(QDate(2024, 5, 17));
        sql("INSERT INTO tbKreditkarte (IDKreditkarte, Kreditkarte) VALUES (3, 'Visa')");
        sql("UPDATE Address SET IDLand = 2, Country = 'Italien', IDKreditkarte = 3, KKNummer = '4111', "
            "KKGültigBis = ?, PLZPostfach = '80001', Postfach = '12 34', AdressNummer = 4711 WHERE ID = 10",
            {QDateTime(QDate(2026, 12, 31), QTime(0, 0))});
        sql("INSERT INTO tbRechnungen (ReNummer, ReNummer_eigen, IDAdresseRe, DatumRe, BezahltDatumRe, Zahlart, "
            "Re_TEXT1) VALUES (501, 'R-2024-7', 10, ?, ?, 'Bar', 'Vielen Dank'), (502, NULL, 12, NULL, NULL, NULL, "
            "NULL), (503, 'X', 99, NULL, NULL, NULL, NULL)",
            {QDateTime(QDate(2024, 5, 2), QTime(0, 0)), QDateTime(QDate(2024, 5, 9), QTime(0, 0))});
    }
    void TearDown() override
    {
        uhr.reset();
        GastTest::TearDown();
    }
    std::unique_ptr<plat::FesteUhr> uhr;
    clsADresse a;
};

} // namespace

TEST_F(Adresse, AdrSuchenFindetDenNachnamenAnfangWoertlich)
{
    sql("INSERT INTO Address (ID, LastName) VALUES (20, 'O''Brien'), (21, '100%'), (22, '1000'), (23, 'a_b'), "
        "(24, 'axb'), (25, 'Müll')");
    a.Suchname = QStringLiteral("vorher");
    EXPECT_EQ(a.AdrSuchen(QStringLiteral("   ")), 0);
    EXPECT_EQ(a.Suchname, "vorher");
    EXPECT_EQ(a.AdrSuchen(QStringLiteral("xyz")), 0);
    EXPECT_EQ(a.Suchname, "vorher");
    struct Fall {
        const char *suche;
        qint32 id;
        const char *name;
    } fälle[] = {{"mü", 25, "Müll"}, {"MÜLLE", 12, "Müller"}, {"o'b", 20, "O'Brien"}, {"100%", 21, "100%"},
                 {"a_", 23, "a_b"},  {"ma", 10, "Maier"}};
    for (const Fall &f : fälle) {
        EXPECT_EQ(a.AdrSuchen(QString::fromUtf8(f.suche)), f.id) << f.suche;
        EXPECT_EQ(a.Suchname, QString::fromUtf8(f.name)) << f.suche;
    }
    EXPECT_EQ(a.AdrSuchen(QStringLiteral("%")), 0);
    EXPECT_EQ(a.AdrSuchen(QStringLiteral("_")), 0);
}

TEST_F(Adresse, AdrSuchenIDGeloeschteAdresse)
{
    EXPECT_TRUE(a.AdrSuchenID(11));
    sql("DELETE FROM Address WHERE ID = 11");
    EXPECT_FALSE(a.AdrSuchenID(11));
    EXPECT_FALSE(a.AdrSuchenID(0));
}

TEST_F(Adresse, AdressdatenEinesDokuments)
{
    a.Adressdaten(501);
    const std::pair<const QString *, const char *> erwartet[] = {
        {&a.Anrede, "Herr"},         {&a.Vorname, "Max"},           {&a.Nachname, "Maier"},
        {&a.Name2, "Maier & Co"},    {&a.Strasse, "Hauptstr. 1"},   {&a.PLZ, "80331"},
        {&a.Ort, "München"},         {&a.Land, "Schweiz"},          {&a.EMAIL, "max@maier.example"},
        {&a.Kreditkarte, "Visa"},    {&a.KKNummer, "4111"},         {&a.GültigBIS, "31.12.2026"},
        {&a.Bemerkungen, "\"Stammgast\""}, {&a.PLZPostfach, "80001"}, {&a.Postfach, "12 34"},
        {&a.AdressNummer, "4711"},   {&a.FAX, "089 2"},             {&a.RechnungsNummer, "501"},
        {&a.Renummer_eigen, "R-2024-7"}, {&a.RE_TEXT1, "\"Vielen Dank\""}, {&a.BezahltAm, "09.05.2024"},
        {&a.RechnungsDatum, "02.05.2024"}, {&a.Zahlart, "Bar"}};
    for (const auto &[wert, text] : erwartet)
        EXPECT_EQ(*wert, QString::fromUtf8(text)) << text;

    // A document that does not exist, or whose address is gone, empties
    // every property but Suchname.
    a.Suchname = QStringLiteral("Maier");
    for (qint32 nummer : {999, 503}) {
        a.Adressdaten(501);
        a.Adressdaten(nummer);
        for (const auto &[wert, text] : erwartet)
            EXPECT_EQ(*wert, QString()) << nummer << " " << text;
        EXPECT_EQ(a.Suchname, "Maier");
    }
}

TEST_F(Adresse, AdressdatenErsatzwerteUndNull)
{
    // Müller: no address number, no country key, the country as text.
    sql("UPDATE Address SET BemerkAdr = '' WHERE ID = 12");
    a.Adressdaten(501);
    a.Adressdaten(502);
    EXPECT_EQ(a.AdressNummer, "12");
    EXPECT_EQ(a.Land, "Deutschland");
    EXPECT_EQ(a.Bemerkungen, "\"\"");
    EXPECT_EQ(a.Renummer_eigen, "");
    EXPECT_EQ(a.RechnungsDatum, "");
    EXPECT_EQ(a.RE_TEXT1, "");
    EXPECT_EQ(a.Kreditkarte, "");

    // Nulls where the recipient block had no test: empty texts, no error.
    sql("UPDATE Address SET BemerkAdr = NULL, LastName = NULL, Country = NULL WHERE ID = 12");
    a.Adressdaten(502);
    EXPECT_EQ(a.Bemerkungen, "");
    EXPECT_EQ(a.Nachname, "");
    EXPECT_EQ(a.Land, "");
    EXPECT_EQ(a.Vorname, "Udo");
}

TEST_F(Adresse, AdressExportNebenDemDokument)
{
    const QString ordner = env.file(QStringLiteral("Briefe"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QByteArray erwartet = "Name;Vorname;Telefon;Fax;Strasse;PLZ;Ort;Land;Bemerkungen;Email;Anrede;Firma\r\n"
                                "Maier;Max;089 1;089 2;Hauptstr. 1;80331;M\xFCnchen;Italien;\"Stammgast\";"
                                "max@maier.example;Herr;Maier & Co\r\n";
    for (const QString &pfad : {ordner + QStringLiteral("/Brief.doc"), ordner + QLatin1Char('/')}) {
        QFile::remove(ordner + QStringLiteral("/adresse.doc"));
        QString dokument = pfad;
        EXPECT_EQ(a.Adress_Export(10, dokument), ordner + QLatin1Char('/'));
        EXPECT_EQ(dokument, ordner + QStringLiteral("/adresse.doc"));
        EXPECT_EQ(lesen(dokument), erwartet);
    }

    // ID 0 and an address that does not exist write nothing.
    QFile::remove(ordner + QStringLiteral("/adresse.doc"));
    for (qint32 id : {0, 99}) {
        QString dokument = ordner + QStringLiteral("/Brief.doc");
        EXPECT_EQ(a.Adress_Export(id, dokument), QString());
        EXPECT_FALSE(QFile::exists(ordner + QStringLiteral("/adresse.doc")));
    }
    EXPECT_TRUE(antworten.records().isEmpty());

    // A folder that does not exist: the error is shown, nothing returned.
    antworten.answer(plat::vbOK);
    QString dokument = env.file(QStringLiteral("fehlt/Brief.doc"));
    EXPECT_EQ(a.Adress_Export(10, dokument), QString());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, restest::kTitel);
}

// --- The bulk correction -----------------------------------------------------------

namespace {

class AlteReservierungen : public Adresse {
protected:
    void SetUp() override
    {
        Adresse::SetUp();
        // Cutoff for 30 days: 17.04.2024. Reservations 1 and 2 of Maier arrive
        // before it, 3 on it, 4 after it; 5 is Mayer's.
        const struct {
            qint32 id;
            QDate von;
            qint32 gast;
        } zeilen[] = {{1, {2024, 3, 1}, 10}, {2, {2024, 4, 16}, 10}, {3, {2024, 4, 17}, 10}, {4, {2024, 5, 1}, 10},
                      {5, {2024, 3, 1}, 11}};
        for (const auto &z : zeilen) {
            restest::Zeile r;
            r.id = z.id;
            r.von = z.von;
            r.bis = z.von.addDays(2);
            r.gast = z.gast;
            r.kürzel = QStringLiteral("K%1").arg(z.id);
            speichern(r);
        }
        sql("INSERT INTO tbRePosten (IDRePosten, IDBelegung, IDAdressePo, AbgerechnetPo) VALUES "
            "(1, 1, 10, 'Nein'), (2, 1, 10, 'Nein'), (3, 2, 10, 'Nein'), (4, 3, 10, 'Nein'), (5, 1, 11, 'Nein')");
    }
    static qint64 abgerechnet() { return zählen("SELECT COUNT(*) FROM tblBelegung WHERE Abgerechnet = 1"); }
    static QString posten() 
    {
        QStringList l;
        for (plat::db::Recordset rs = Hauptdatenbank.openRecordset(
                 QStringLiteral("SELECT AbgerechnetPo FROM tbRePosten ORDER BY IDRePosten"));
             !rs.eof(); rs.moveNext())
            l << rs.value(0).toString();
        return l.join(QLatin1Char(','));
    }
};

} // namespace

TEST_F(AlteReservierungen, DreissigTageMarkierenReservierungenUndPosten)
{
    antworten.answerInput(QStringLiteral("30")).answer(plat::vbOK);
    a.AlteReservierungenAendern(10);
    ASSERT_EQ(antworten.records().size(), 2);
    const plat::DialogRecord &frage = antworten.records()[0];
    EXPECT_EQ(frage.kind, plat::DialogRecord::Kind::Input);
    EXPECT_EQ(frage.title, "Korrektur vorhandener Reservierungsdaten");
    EXPECT_EQ(frage.proposed, "30");
    EXPECT_TRUE(frage.text.contains(QStringLiteral("anzupassen.\r\rSollen alle Reservierungen")));
    EXPECT_EQ(antworten.records()[1].text, " Es wurden 2 Reservierungen und 3 Zusatzposten geändert.");
    EXPECT_EQ(antworten.records()[1].icon, plat::Icon::Information);
    EXPECT_EQ(zählen("SELECT COUNT(*) FROM tblBelegung WHERE Abgerechnet = 1 AND ID IN (1, 2)"), 2);
    EXPECT_EQ(abgerechnet(), 2);
    EXPECT_EQ(posten(), "Ja,Ja,Ja,Nein,Nein");
}

TEST_F(AlteReservierungen, MeldungenUndEingaben)
{
    struct Fall {
        qint32 id;
        const char *eingabe; // nullptr: the input box is cancelled
        const char *meldung; // nullptr: none
    } fälle[] = {
        {0, "", "Wählen Sie zunächst eine Adresse aus."},
        {10, "abc", "Geben Sie eine Anzahl Tage ein."},
        {10, nullptr, nullptr},
        {12, "30", "Vor dem angegbenen Datum gab es keine nicht abgerechneten Daten."},
        {11, "30", " Es wurden 1 Reservierungen und 1 Zusatzposten geändert."},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.id);
        antworten.clear();
        if (f.id != 0) {
            if (f.eingabe)
                antworten.answerInput(QString::fromUtf8(f.eingabe));
            else
                antworten.cancelInput();
        }
        if (f.meldung)
            antworten.answer(plat::vbOK);
        a.AlteReservierungenAendern(f.id);
        EXPECT_EQ(antworten.messageTexts(), f.meldung ? QStringList{QString::fromUtf8(f.meldung)} : QStringList{});
        EXPECT_FALSE(antworten.unexpected());
    }
    // 0 days: today is the cutoff; a negative number puts it in the future.
    antworten.clear();
    antworten.answerInput(QStringLiteral("0")).answer(plat::vbOK);
    a.AlteReservierungenAendern(10);
    EXPECT_EQ(antworten.messageTexts().last(), " Es wurden 4 Reservierungen und 4 Zusatzposten geändert.");
    antworten.answerInput(QStringLiteral("-30")).answer(plat::vbOK);
    a.AlteReservierungenAendern(10);
    EXPECT_EQ(antworten.messageTexts().last(), " Es wurden 4 Reservierungen und 4 Zusatzposten geändert.");
}

TEST_F(AlteReservierungen, FehlerImZweitenSchrittAendertNichts)
{
    sql("DROP TABLE tbRePosten");
    antworten.answerInput(QStringLiteral("30")).answer(plat::vbOK);
    a.AlteReservierungenAendern(10);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, restest::kTitel);
    EXPECT_EQ(abgerechnet(), 0);
}

TEST_F(AlteReservierungen, MehrAls32767ZeilenWerdenGezaehlt)
{
    sql("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 32867) "
        "INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, Wäsche1, Wäsche2, "
        "Abgerechnet) SELECT i, 1, ?, ?, 12, 1, 'M' || i, 7, 3, 0 FROM n",
        {QDateTime(QDate(2020, 1, 1), QTime(0, 0)), QDateTime(QDate(2020, 1, 3), QTime(0, 0))});
    antworten.answerInput(QStringLiteral("30")).answer(plat::vbOK);
    a.AlteReservierungenAendern(12);
    EXPECT_EQ(antworten.messageTexts(), QStringList{" Es wurden 32768 Reservierungen geändert."});
}
