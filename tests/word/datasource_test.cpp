// Reading the system's text data files as merge data sources.
#include "platform/core/error.h"
#include "platform/core/textfile.h"
#include "platform/word/datasource.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>

using plat::word::DataSource;

namespace {

// All records of a source as lists of values, each as long as the names.
QList<QStringList> records(const DataSource &source)
{
    QList<QStringList> out;
    for (int r = 0; r < source.recordCount(); ++r) {
        QStringList values;
        for (int c = 0; c < source.fieldNames().size(); ++c)
            values << source.value(r, c);
        out << values;
    }
    return out;
}

struct ParseCase {
    const char *what;
    QByteArray bytes;
    QStringList names;
    QList<QStringList> records;
};

} // namespace

TEST(Datenquelle, liestDieRegelnDerDatendateien)
{
    const ParseCase cases[] = {
        {"einfache Felder, Datensatz mit CR LF beendet", "A;B;C\r\n1;2;3\r\n", {"A", "B", "C"}, {{"1", "2", "3"}}},
        {"letzter Datensatz ohne Zeilenende", "A;B\r\n1;2", {"A", "B"}, {{"1", "2"}}},
        {"Namen in Anführungszeichen verlieren sie", "Steuersatz;\"AnzahlGaeste\";\"Kuerzel\"\r\nT;2;K\r\n",
         {"Steuersatz", "AnzahlGaeste", "Kuerzel"}, {{"T", "2", "K"}}},
        {"Semikolon im Feld in Anführungszeichen", "A;B\r\n\"x;y\";z\r\n", {"A", "B"}, {{"x;y", "z"}}},
        {"inneres Anführungszeichen bleibt Text", "A;B\r\n\"er sagte \"ja\" dazu\";2\r\n", {"A", "B"},
         {{"er sagte \"ja\" dazu", "2"}}},
        {"Zeilenumbrüche CR LF und LF im Feld in Anführungszeichen", "A;B\r\n\"eins\r\nzwei\ndrei\";2\r\n",
         {"A", "B"}, {{"eins\r\nzwei\ndrei", "2"}}},
        {"Feld in Anführungszeichen am Dateiende", "A\r\n\"x\"", {"A"}, {{"x"}}},
        {"Feld in Anführungszeichen am Datensatzende", "A;B\r\n1;\"x\"\r\n2;3\r\n", {"A", "B"},
         {{"1", "x"}, {"2", "3"}}},
        {"leeres Feld in Anführungszeichen", "A;B\r\n\"\";2\r\n", {"A", "B"}, {{"", "2"}}},
        {"Anführungszeichen mitten im Feld machen es nicht zum Feld in Anführungszeichen",
         "A;B\r\nab\"c;d\"e\r\n", {"A", "B"}, {{"ab\"c", "d\"e"}}},
        {"Anführungszeichen ohne Ende gilt als Text", "A;B\r\n\"offen;2\r\n", {"A", "B"}, {{"\"offen", "2"}}},
        {"lone LF außerhalb von Anführungszeichen beendet keinen Datensatz", "A;B\r\nx\ny;2\r\n", {"A", "B"},
         {{"x\ny", "2"}}},
        {"Datensätze nur aus Trennzeichen bleiben leere Datensätze", "A;B;C\r\n1;2;3\r\n;;\r\n4;5;6\r\n",
         {"A", "B", "C"}, {{"1", "2", "3"}, {"", "", ""}, {"4", "5", "6"}}},
        {"fehlende Felder sind leer, überzählige fallen weg", "A;B;C\r\n1\r\n1;2;3;4\r\n", {"A", "B", "C"},
         {{"1", "", ""}, {"1", "2", "3"}}},
        {"Windows-1252", "Stra\xdf" "e;Gr\xfc\xdf" "e\r\nK\xf6ln;\x80 5\r\n", {"Straße", "Grüße"}, {{"Köln", "€ 5"}}},
        {"nur die Namenszeile", "A;B\r\n", {"A", "B"}, {}},
        {"leere Datei", "", {}, {}},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.what);
        const DataSource source = DataSource::parse(c.bytes);
        EXPECT_EQ(source.fieldNames(), c.names);
        EXPECT_EQ(records(source), c.records);
    }
}

TEST(Datenquelle, findetNamenOhneRuecksichtAufGrossKleinschreibung)
{
    const DataSource source = DataSource::parse("Name;AnzahlG\xe4" "ste;name\r\nerster;3;zweiter\r\n");
    EXPECT_EQ(source.value(0, source.column(QStringLiteral("NAME"))), QStringLiteral("erster"));
    EXPECT_EQ(source.value(0, source.column(QStringLiteral("anzahlGÄSTE"))), QStringLiteral("3"));
    EXPECT_EQ(source.column(QStringLiteral("Fehlt")), -1);
    EXPECT_EQ(source.value(0, -1), QString());
    EXPECT_EQ(source.value(5, 0), QString());
}

TEST(Datenquelle, liestDieDateiDesTextdateiSchreibers)
{
    testsupport::TestEnvironment env;
    const QString path = env.file(QStringLiteral("ReDetail.rtf"));
    {
        plat::TextFile file(path, plat::TextFile::Mode::Output);
        file.printLine(QStringLiteral("Steuersatz;Artikel;Menge"));
        file.printLine(QStringLiteral("T;\"Artikel/\nÜbernachtungen\";\"Menge/\nNächte\""));
        file.printLine(QStringLiteral("U;Übernachtung \"Seeblick\";2"));
        file.close();
    }
    const DataSource source = DataSource::read(path);
    ASSERT_EQ(source.recordCount(), 2);
    EXPECT_EQ(source.value(0, 1), QStringLiteral("Artikel/\nÜbernachtungen"));
    EXPECT_EQ(source.value(1, 1), QStringLiteral("Übernachtung \"Seeblick\""));
}

// A data or text file far larger than any the programs write is reported as
// unreadable, before it is read into memory.
TEST(Datenquelle, eineZuGrosseDateiGiltAlsNichtLesbar)
{
    testsupport::TestEnvironment env;
    const QString pfad = env.file(QStringLiteral("allgdat.doc"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly) && datei.resize(plat::maxTextFileSize + 1));
    datei.close();
    const auto fehler = [](const std::function<void()> &f) {
        try {
            f();
        } catch (const plat::VbError &e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(fehler([&] { DataSource::read(pfad); }), 75);
    EXPECT_EQ(fehler([&] { plat::readTextFile(pfad); }), 75);
    EXPECT_EQ(fehler([&] { plat::TextFile(pfad, plat::TextFile::Mode::Input); }), 75);
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite) && datei.resize(10));
    datei.close();
    EXPECT_EQ(fehler([&] { DataSource::read(pfad); }), 0);
}

TEST(Datenquelle, fehlendeDateiMeldetFehler53MitDemPfad)
{
    testsupport::TestEnvironment env;
    try {
        DataSource::read(env.file(QStringLiteral("allgdat.doc")));
        FAIL() << "kein Fehler";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), 53);
        EXPECT_TRUE(e.description().contains(QStringLiteral("allgdat.doc")));
    }
}

// Every value a writer puts into a data file is read back exactly, also
// beside a field that is always quoted and in a second record.
TEST(Datenfeld, jederWertKommtUnveraendertZurueck)
{
    const QStringList werte = {
        QStringLiteral("\"Zur Linde\" GmbH"), QStringLiteral("\"Zur Linde\""), QStringLiteral("Hotel \"Post\""),
        QStringLiteral("er sagte \"ja\"; dann"), QStringLiteral("Müller; Söhne"), QStringLiteral("erste\r\nzweite"),
        QStringLiteral("nur\nLF"), QStringLiteral("\""), QStringLiteral("\"\""), QStringLiteral("a\";b"),
        QStringLiteral("endet mit \""), QStringLiteral("schlicht"), QString(),
    };
    struct Schreiber {
        const char *name;
        QString (*feld)(const QString &);
    } schreiber[] = {{"dataFieldText", plat::word::dataFieldText},
                     {"quotedDataFieldText", plat::word::quotedDataFieldText}};
    for (const Schreiber &s : schreiber) {
        SCOPED_TRACE(s.name);
        QStringList namen, satz;
        for (int i = 0; i < werte.size(); ++i) {
            namen << QStringLiteral("F%1").arg(i);
            satz << s.feld(werte[i]);
        }
        namen << QStringLiteral("Info");
        satz << plat::word::quotedDataFieldText(QStringLiteral("Bemerkung"));
        const QString zeile = satz.join(QLatin1Char(';'));
        const plat::word::DataSource quelle = plat::word::DataSource::parse(
            plat::toWindows1252(namen.join(QLatin1Char(';')) + QStringLiteral("\r\n") + zeile + QStringLiteral("\r\n")
                                + zeile + QStringLiteral("\r\n")));
        ASSERT_EQ(quelle.recordCount(), 2);
        for (int r = 0; r < 2; ++r) {
            for (int i = 0; i < werte.size(); ++i)
                EXPECT_EQ(quelle.value(r, i), werte[i]) << r << '/' << i;
            EXPECT_EQ(quelle.value(r, int(werte.size())), QStringLiteral("Bemerkung")) << r;
        }
    }
    // Plain values stay as they are; a value its source quoted keeps its quotes.
    EXPECT_EQ(plat::word::dataFieldText(QStringLiteral("schlicht")), QStringLiteral("schlicht"));
    EXPECT_EQ(plat::word::dataFieldText(QStringLiteral("Hotel \"Post\"")), QStringLiteral("\"Hotel \"\"Post\"\"\""));
    EXPECT_EQ(plat::word::dataFieldTextOfQuoted(QStringLiteral("\"x;\"y\"\"")), QStringLiteral("\"x;\"\"y\"\"\""));
    EXPECT_EQ(plat::word::dataFieldTextOfQuoted(QStringLiteral("ohne")), QStringLiteral("ohne"));
}
