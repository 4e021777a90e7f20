// The document runs end to end: the packed test templates merged with data
// files written by the system's text file writer, the results read back.
#include "platform/core/error.h"
#include "platform/core/textfile.h"
#include "platform/ipc/programstarter.h"
#include "platform/word/document.h"
#include "platform/word/engine.h"
#include "platform/word/errors.h"
#include "tests/support/testenv.h"
#include "tests/word/docxtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace word = plat::word;

namespace {

const QString header = QStringLiteral(
    "Anrede;VorName;Nachname;Strasse;PLZ;Ort;Bemerkungen;MitAbsender;Frühstück;Zimmerbemerkung;Telefon;FAX;"
    "AnzahlGäste;Kuerzel;GesamtDM");

void writeLines(const QString &path, const QStringList &lines)
{
    plat::TextFile file(path, plat::TextFile::Mode::Output);
    for (const QString &line : lines)
        file.printLine(line);
    file.close();
}

class Dokumentlauf : public ::testing::Test {
protected:
    void SetUp() override
    {
        word::setShowFunction([this](const QString &path) { shown << path; });
        // Stored in another letter case than the callers name it.
        ASSERT_TRUE(QFile::copy(wordtest::testTemplate(QStringLiteral("testvorlage")), env.file(QStringLiteral("TestVorlage.docx"))));
        ASSERT_TRUE(QFile::copy(wordtest::testTemplate(QStringLiteral("testliste")), env.file(QStringLiteral("testliste.docx"))));
        QDir(env.programFolder()).mkdir(QStringLiteral("Bestätigungen"));
        writeRecord(QStringLiteral("Wahr"), QStringLiteral("Falsch"), QStringLiteral("\"\""));
        writeLines(env.file(QStringLiteral("testdetail.doc")),
                   {QStringLiteral("Datum/BelegtVon;Artikel;\"Menge\";Einzelpreis;Gesamtpreis"),
                    QStringLiteral("Datum (von);Artikel/Leistung;\"Menge/\nNächte\";Preis;Gesamt;"),
                    QStringLiteral("01.03.2024;Übernachtung Doppelzimmer;2;80,00;160,00"), QStringLiteral(";;;;"),
                    QStringLiteral("02.03.2024;Frühstück;4;12,50;50,00")});
    }
    void TearDown() override { word::setShowFunction(nullptr); }

    // The one-record data file: a value with "ü", a quoted value with a line
    // break, a ";" and an undoubled inner double quote.
    void writeRecord(const QString &mitAbsender, const QString &fruehstueck, const QString &zimmerbemerkung)
    {
        writeLines(env.file(QStringLiteral("testdat.doc")),
                   {header, QStringLiteral("Herr;Jürgen;Müller;Hauptstraße 5;50667;Köln;"
                                           "\"Zimmer zum Garten; ruhig\r\nGast bringt \"Bello\" mit\";%1;%2;%3;"
                                           "0221 123456;;2;Wagner12_03-15_03/1;1.234,50")
                                .arg(mitAbsender, fruehstueck, zimmerbemerkung)});
    }

    QString folder() const { return env.file(QStringLiteral("Bestätigungen")); }

    testsupport::TestEnvironment env;
    QStringList shown;
};

const QStringList expectedLetter = {
    "Reservierungsbestätigung",
    "Anrede: Herr",
    "Einfach: Müller",
    "Geteilt: Müller",
    "Vorname: Jürgen",
    "Ort: 50667 Köln",
    "Bemerkungen: Zimmer zum Garten; ruhig\nGast bringt \"Bello\" mit",
    "Absender: mit Absender",
    "Frühstück: ohne Frühstück",
    "Zimmer: keine Bemerkung",
    "Groß: KÖLN",
    "Kontakt: Tel. 0221 123456 (privat)",
    "Gäste: 2",
    "Gesamtpreis: 1.234,50 EUR",
};

const QList<QStringList> expectedTable = {
    {"Datum (von)", "Artikel/Leistung", "Menge/\nNächte", "Preis", "Gesamt"},
    {"01.03.2024", "Übernachtung Doppelzimmer", "2", "80,00", "160,00"},
    {"", "", "", "", ""},
    {"02.03.2024", "Frühstück", "4", "12,50", "50,00"},
    {"Summe", "", "", "", "1.234,50"},
};

} // namespace

TEST_F(Dokumentlauf, rechnungMitDetaildateiSetztJedenWertAnSeinenPlatz)
{
    const QString result = word::mergeAndShow(env.file(QStringLiteral("testvorlage.doc")), env.file(QStringLiteral("testdat.doc")),
                                              env.file(QStringLiteral("testdetail.doc")), QStringLiteral("recherg"));
    EXPECT_EQ(result, env.workingFile(QStringLiteral("recherg.docx")));
    EXPECT_EQ(shown, QStringList{result});

    const QByteArray body = wordtest::partOf(result, QStringLiteral("word/document.xml"));
    const QStringList paragraphs = wordtest::paragraphs(body);
    ASSERT_GE(paragraphs.size(), expectedLetter.size());
    EXPECT_EQ(paragraphs.mid(0, expectedLetter.size()), expectedLetter);
    EXPECT_EQ(paragraphs.last(), QStringLiteral("Ende der Testvorlage"));
    EXPECT_EQ(wordtest::tableRows(body), expectedTable);
    EXPECT_FALSE(body.contains("MERGEFIELD"));
    EXPECT_FALSE(body.contains("«"));

    EXPECT_EQ(wordtest::paragraphs(wordtest::partOf(result, QStringLiteral("word/header1.xml"))),
              QStringList{"Kurzinfo Wagner12_03-15_03/1"});
    const QByteArray footer = wordtest::partOf(result, QStringLiteral("word/footer1.xml"));
    EXPECT_EQ(wordtest::paragraphs(footer), QStringList{"Haus in Köln · Seite 1"});
    EXPECT_TRUE(footer.contains(" PAGE ")); // still a page number field

    // The result is a plain document.
    EXPECT_TRUE(word::Document::open(result).dataSourceName().isEmpty());
}

TEST_F(Dokumentlauf, ifFelderWaehlenNachWahrFalschUndLeer)
{
    struct Case {
        QString mitAbsender, fruehstueck, zimmer;
        QString absenderText, fruehstueckText, zimmerText;
    };
    const Case cases[] = {
        {"Wahr", "Falsch", "\"\"", "Absender: mit Absender", "Frühstück: ohne Frühstück", "Zimmer: keine Bemerkung"},
        {"Falsch", "Wahr", "\"Balkon\"", "Absender: ohne Absender", "Frühstück: mit Frühstück", "Zimmer: Bemerkung: Balkon"},
        {"", "", "", "Absender: ohne Absender", "Frühstück: ohne Frühstück", "Zimmer: keine Bemerkung"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mitAbsender.toStdString() + "/" + c.zimmer.toStdString());
        writeRecord(c.mitAbsender, c.fruehstueck, c.zimmer);
        const QString result = word::mergeAndShow(env.file(QStringLiteral("testvorlage.doc")),
                                                  env.file(QStringLiteral("testdat.doc")), QString(), QStringLiteral("recherg"));
        const QStringList paragraphs = wordtest::paragraphs(wordtest::partOf(result, QStringLiteral("word/document.xml")));
        EXPECT_TRUE(paragraphs.contains(c.absenderText));
        EXPECT_TRUE(paragraphs.contains(c.fruehstueckText));
        EXPECT_TRUE(paragraphs.contains(c.zimmerText));
    }
}

TEST_F(Dokumentlauf, datensatzMitWenigerFeldernMischtDieFehlendenLeer)
{
    writeLines(env.file(QStringLiteral("testdat.doc")), {header, QStringLiteral("Frau;Anna;Schmidt")});
    const QString result = word::mergeAndShow(env.file(QStringLiteral("testvorlage.doc")), env.file(QStringLiteral("testdat.doc")),
                                              QString(), QStringLiteral("recherg"));
    const QByteArray body = wordtest::partOf(result, QStringLiteral("word/document.xml"));
    const QStringList paragraphs = wordtest::paragraphs(body);
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("Anrede: Frau")));
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("Ort:  ")));
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("Bemerkungen: ")));
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("Kontakt:")));
    EXPECT_FALSE(body.contains("«"));
}

TEST_F(Dokumentlauf, ergebnisErsetztDasVorherige)
{
    QFile stale(env.workingFile(QStringLiteral("RechErg.docx")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("alt");
    stale.close();
    const QString result = word::mergeAndShow(env.file(QStringLiteral("testvorlage.doc")), env.file(QStringLiteral("testdat.doc")),
                                              QString(), QStringLiteral("recherg"));
    EXPECT_EQ(result, env.workingFile(QStringLiteral("RechErg.docx")));
    EXPECT_EQ(QFileInfo(result).dir().entryList({QStringLiteral("*.docx")}, QDir::Files), QStringList{"RechErg.docx"});
    EXPECT_TRUE(wordtest::paragraphs(wordtest::partOf(result, QStringLiteral("word/document.xml"))).contains("Anrede: Herr"));
}

TEST_F(Dokumentlauf, listeAusEigenerDatendateiMitUeberschriftsdatensatz)
{
    writeLines(env.file(QStringLiteral("allgdat.doc")),
               {QStringLiteral("ZimBemerkung;Zimmer;Nachname;Von;Bis;WasDrucken;VonWann;BisWann"),
                QStringLiteral("Zimmerbemerkung;Zimmer;Nachname;Von;Bis;Gäste im Haus;01.03.24;07.03.24"),
                QStringLiteral("\"\";101;Müller;01.03.24;03.03.24;;;"),
                QStringLiteral("\"Blick; See\";102;Schmidt;02.03.24;05.03.24;;;"),
                QStringLiteral("\"\";201;Özdemir;01.03.24;07.03.24;;;")});
    const QString result = word::mergeAndShow(env.file(QStringLiteral("testliste.doc")), QString(),
                                              env.file(QStringLiteral("allgdat.doc")), QStringLiteral("AusdruckErg"));
    EXPECT_EQ(shown, QStringList{env.workingFile(QStringLiteral("AusdruckErg.docx"))});
    const QByteArray body = wordtest::partOf(result, QStringLiteral("word/document.xml"));
    const QStringList paragraphs = wordtest::paragraphs(body);
    ASSERT_GE(paragraphs.size(), 2);
    EXPECT_EQ(paragraphs[0], QStringLiteral("Gäste im Haus"));
    EXPECT_EQ(paragraphs[1], QStringLiteral("Zeitraum: 01.03.24 bis 07.03.24"));
    const QList<QStringList> expected = {
        {"Zimmer", "Nachname", "Von", "Bis"},
        {"101", "Müller", "01.03.24", "03.03.24"},
        {"102", "Schmidt", "02.03.24", "05.03.24"},
        {"201", "Özdemir", "01.03.24", "07.03.24"},
    };
    EXPECT_EQ(wordtest::tableRows(body), expected);
}

TEST_F(Dokumentlauf, reservierungsdokumentBindetSpeichertUnterDerKurzinfoUndZeigtEs)
{
    const QString result = word::createDocument(env.file(QStringLiteral("testvorlage.doc")), env.file(QStringLiteral("testdat.doc")),
                                                folder(), QStringLiteral("Wagner12_03-15_03/1"));
    EXPECT_EQ(result, QDir(folder()).filePath(QStringLiteral("Wagner12_03-15_03_1.docx")));
    EXPECT_EQ(shown, QStringList{result});
    // One file inside the folder, no subfolder from the "/".
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Wagner12_03-15_03_1.docx"});
    EXPECT_EQ(word::storedDocumentPath(folder(), QStringLiteral("Wagner12_03-15_03/1")), result);
    EXPECT_TRUE(QFile::exists(word::storedDocumentPath(folder(), QStringLiteral("Wagner12_03-15_03/1"))));

    const QStringList paragraphs = wordtest::paragraphs(wordtest::partOf(result, QStringLiteral("word/document.xml")));
    EXPECT_EQ(paragraphs.mid(0, expectedLetter.size()), expectedLetter);
    // The template keeps the binding to the data file it was merged with.
    EXPECT_EQ(word::Document::open(env.file(QStringLiteral("TestVorlage.docx"))).dataSourceName(), QStringLiteral("testdat.doc"));
}

TEST_F(Dokumentlauf, ohneDatendateiGiltDieBindungDerVorlage)
{
    // The template is bound to "C:\Programme\Stavenor\testdat.doc": only the
    // name counts, found in the program folder in any letter case.
    ASSERT_TRUE(QFile::rename(env.file(QStringLiteral("testdat.doc")), env.file(QStringLiteral("TESTDAT.DOC"))));
    const QString result = word::createDocument(env.file(QStringLiteral("testvorlage.doc")), QString(), folder(),
                                                QStringLiteral("Wagner12"));
    EXPECT_EQ(shown, QStringList{result});
    EXPECT_TRUE(wordtest::paragraphs(wordtest::partOf(result, QStringLiteral("word/document.xml"))).contains("Anrede: Herr"));
}

TEST_F(Dokumentlauf, ohneDatendateiUndOhneBindungMeldetFehler)
{
    ASSERT_TRUE(word::makePlainDocument(env.file(QStringLiteral("testvorlage.doc"))));
    try {
        word::createDocument(env.file(QStringLiteral("testvorlage.doc")), QString(), folder(), QStringLiteral("Wagner12"));
        FAIL() << "kein Fehler";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), word::err::NoDataSource);
        EXPECT_EQ(e.description(), QStringLiteral("Die Vorlage TestVorlage.docx ist mit keiner Datenquelle verbunden."));
    }
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(Dokumentlauf, schlichtesDokumentMischtWieDasGebundene)
{
    const QString before = word::mergeAndShow(env.file(QStringLiteral("testvorlage.doc")), env.file(QStringLiteral("testdat.doc")),
                                              env.file(QStringLiteral("testdetail.doc")), QStringLiteral("vorher"));
    ASSERT_TRUE(word::makePlainDocument(env.file(QStringLiteral("testvorlage.doc"))));
    const QString after = word::mergeAndShow(env.file(QStringLiteral("testvorlage.doc")), env.file(QStringLiteral("testdat.doc")),
                                             env.file(QStringLiteral("testdetail.doc")), QStringLiteral("nachher"));
    const word::Package a = word::Package::read(before);
    const word::Package b = word::Package::read(after);
    ASSERT_EQ(a.partNames(), b.partNames());
    for (const QString &part : a.partNames())
        EXPECT_EQ(a.part(part), b.part(part)) << part.toStdString();
}

TEST_F(Dokumentlauf, fehlendeDatendateiMeldetFehlerUndZeigtNichts)
{
    EXPECT_THROW(word::mergeAndShow(env.file(QStringLiteral("testvorlage.doc")), env.file(QStringLiteral("Rechn.doc")), QString(),
                                    QStringLiteral("recherg")),
                 plat::VbError);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(QFile::exists(env.workingFile(QStringLiteral("recherg.docx"))));
}

TEST_F(Dokumentlauf, beschaedigteVorlageGibtKlareMeldung)
{
    struct Case {
        const char *what;
        QString name;
        int number;
        QString message;
    };
    const word::Package good = word::Package::read(env.file(QStringLiteral("TestVorlage.docx")));
    word::Package withoutBody = good;
    withoutBody.removePart(QStringLiteral("word/document.xml"));
    word::Package brokenXml = good;
    brokenXml.setPart(QStringLiteral("word/document.xml"), "<w:document><w:body>");
    withoutBody.write(env.file(QStringLiteral("ohne.docx")));
    brokenXml.write(env.file(QStringLiteral("kaputt.docx")));
    QFile text(env.file(QStringLiteral("text.docx")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Dies ist keine Word-Datei.\r\n");
    text.close();
    QFile empty(env.file(QStringLiteral("leer.docx")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // Small packed, but far too large unpacked; and a file far too large.
    word::Package bombe = good;
    const QByteArray nullen(50 * 1024 * 1024, '\0');
    for (const char *teil : {"word/media/a.bin", "word/media/b.bin", "word/media/c.bin"})
        bombe.setPart(QString::fromLatin1(teil), nullen);
    bombe.write(env.file(QStringLiteral("bombe.docx")));
    ASSERT_LT(QFileInfo(env.file(QStringLiteral("bombe.docx"))).size(), 10 * 1024 * 1024);
    QFile riesig(env.file(QStringLiteral("riesig.docx")));
    ASSERT_TRUE(riesig.open(QIODevice::WriteOnly) && riesig.resize(200LL * 1024 * 1024));
    riesig.close();

    const Case cases[] = {
        {"entpackt zu groß", "bombe.doc", word::err::DocumentDamaged, "Die Vorlage bombe.docx ist beschädigt oder keine Word-Datei."},
        {"Datei zu groß", "riesig.doc", word::err::DocumentDamaged, "Die Vorlage riesig.docx ist beschädigt oder keine Word-Datei."},
        {"keine Zip-Datei", "text.doc", word::err::DocumentDamaged, "Die Vorlage text.docx ist beschädigt oder keine Word-Datei."},
        {"leere Datei", "leer.doc", word::err::DocumentDamaged, "Die Vorlage leer.docx ist beschädigt oder keine Word-Datei."},
        {"Zip ohne Dokumentteil", "ohne.doc", word::err::DocumentDamaged, "Die Vorlage ohne.docx ist beschädigt oder keine Word-Datei."},
        {"Dokumentteil kein XML", "kaputt.doc", word::err::DocumentDamaged, "Die Vorlage kaputt.docx ist beschädigt oder keine Word-Datei."},
        {"Vorlage fehlt", "fehlt.doc", word::err::DocumentNotFound, "Die Datei fehlt.docx wurde nicht gefunden."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            word::mergeAndShow(env.file(c.name), env.file(QStringLiteral("testdat.doc")), QString(), QStringLiteral("recherg"));
            ADD_FAILURE() << "kein Fehler";
        } catch (const plat::VbError &e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.description(), c.message);
        }
    }
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(Dokumentlauf, zeigenOeffnetDasErgebnisUeberDieShell)
{
    plat::ipc::StartRecorder recorder;
    word::setShowFunction(nullptr);
    const QString result = word::mergeAndShow(env.file(QStringLiteral("testvorlage.doc")), env.file(QStringLiteral("testdat.doc")),
                                              QString(), QStringLiteral("recherg"));
    ASSERT_EQ(recorder.calls.size(), 1);
    EXPECT_FALSE(recorder.calls[0].program);
    // A copy of the result beside it, byte for byte.
    const QString gezeigt = recorder.calls[0].url.toLocalFile();
    EXPECT_NE(gezeigt, result);
    QFile a(gezeigt), b(result);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST_F(Dokumentlauf, nichtSpeicherbaresErgebnisMeldetFehlerUndZeigtNichts)
{
    try {
        word::createDocument(env.file(QStringLiteral("testvorlage.doc")), env.file(QStringLiteral("testdat.doc")),
                             env.file(QStringLiteral("Angebote")), QStringLiteral("Wagner12"));
        FAIL() << "kein Fehler";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), word::err::DocumentNotSaved);
        EXPECT_TRUE(e.description().contains(QStringLiteral("Wagner12.docx")));
    }
    EXPECT_TRUE(shown.isEmpty());
}

// Shown on the desktop, every run's result opens from a file of its own, so
// a word processor that still has the previous result open cannot show that
// one instead; earlier copies go once nothing holds them open.
TEST_F(Dokumentlauf, jedesGezeigteErgebnisIstEineEigeneDatei)
{
    word::setShowFunction(nullptr);
    plat::ipc::StartRecorder starts;
    const auto lauf = [&](const QString &ort) {
        writeLines(env.file(QStringLiteral("testdat.doc")),
                   {header, QStringLiteral("Herr;Jürgen;Müller;Weg 1;50667;%1;;Wahr;Falsch;;;;2;K;1,00").arg(ort)});
        return word::mergeAndShow(env.file(QStringLiteral("testvorlage.doc")), env.file(QStringLiteral("testdat.doc")),
                                  QString(), QStringLiteral("recherg"));
    };
    const QString ergebnis = lauf(QStringLiteral("Köln"));
    ASSERT_EQ(starts.calls.size(), 1);
    const QString erste = starts.calls[0].url.toLocalFile();
    EXPECT_NE(erste, ergebnis);
    EXPECT_EQ(QFileInfo(erste).path(), QFileInfo(ergebnis).path());
    EXPECT_TRUE(wordtest::paragraphs(wordtest::partOf(erste, QStringLiteral("word/document.xml"))).contains(QStringLiteral("Ort: 50667 Köln")));

    // The first is still open in the word processor: it stays.
    const QString sperre = QFileInfo(erste).path() + QStringLiteral("/.~lock.") + QFileInfo(erste).fileName() + QLatin1Char('#');
    QFile(sperre).open(QIODevice::WriteOnly);
    lauf(QStringLiteral("Bonn"));
    ASSERT_EQ(starts.calls.size(), 2);
    const QString zweite = starts.calls[1].url.toLocalFile();
    EXPECT_NE(zweite, erste);
    EXPECT_TRUE(wordtest::paragraphs(wordtest::partOf(zweite, QStringLiteral("word/document.xml"))).contains(QStringLiteral("Ort: 50667 Bonn")));
    EXPECT_TRUE(QFileInfo::exists(erste));

    // Closed: the next run removes both earlier copies.
    QFile::remove(sperre);
    lauf(QStringLiteral("Trier"));
    ASSERT_EQ(starts.calls.size(), 3);
    EXPECT_FALSE(QFileInfo::exists(erste));
    EXPECT_FALSE(QFileInfo::exists(zweite));
    EXPECT_TRUE(QFileInfo::exists(starts.calls[2].url.toLocalFile()));
    EXPECT_TRUE(QFileInfo::exists(ergebnis)) << "the result keeps its own name";

    // A stored document in a folder the workstations share opens from a copy
    // in this workstation's working folder; the shared folder holds only the
    // document.
    const QString gespeichert = word::createDocument(env.file(QStringLiteral("testvorlage.doc")),
                                                     env.file(QStringLiteral("testdat.doc")), folder(),
                                                     QStringLiteral("Wagner12_03-15_03"));
    ASSERT_EQ(starts.calls.size(), 4);
    const QString kopie = starts.calls[3].url.toLocalFile();
    EXPECT_EQ(QFileInfo(kopie).path(), QFileInfo(ergebnis).path());
    EXPECT_TRUE(QFileInfo(kopie).fileName().startsWith(QStringLiteral("Wagner12_03-15_03 ")));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{QFileInfo(gespeichert).fileName()});
}
