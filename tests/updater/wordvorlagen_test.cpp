// Turning the Word templates into plain documents, and the two output
// folders beside the front end.
#include "updater/wordvorlagen.h"
#include "platform/word/document.h"
#include "tests/updater/updater_support.h"

#include <QDir>
#include <QFileInfo>

namespace {

class Vorlagen : public ::testing::Test {
protected:
    // A template bound to a data file, as the main program's documents are.
    QString gebundeneVorlage(const QString &dateiname)
    {
        plat::word::Document doc =
            plat::word::Document::open(QStringLiteral(VELMORA_TESTVORLAGEN_DIR) + QStringLiteral("/testvorlage.docx"));
        doc.bindDataSource(QStringLiteral("angeb.doc"));
        const QString pfad = env.file(dateiname);
        doc.saveAs(pfad);
        return pfad;
    }
    static bool gebunden(const QString &pfad)
    {
        return !plat::word::Document::open(pfad).dataSourceName().isEmpty();
    }

    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    QString lokal = env.file(QStringLiteral("Lokal.mdb"));
    long speicher = 0;
};

TEST_F(Vorlagen, VorlageWirdOhneRuecksichtAufGrossschreibungGefundenUndUmgestellt)
{
    const QString pfad = gebundeneVorlage(QStringLiteral("RECHNUNG.DOCX"));
    ASSERT_TRUE(gebunden(pfad));

    EXPECT_TRUE(feltrix::WordDokumentUmstellen(QStringLiteral("Rechnung.doc"), lokal, speicher));
    EXPECT_FALSE(gebunden(pfad));
    EXPECT_TRUE(feltrix::WordDokumentUmstellen(QStringLiteral("Rechnung.doc"), lokal, speicher))
        << "a converted template converts again";
    EXPECT_FALSE(feltrix::WordDokumentUmstellen(QStringLiteral("Bestät.doc"), lokal, speicher));
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(speicher, 0);
}

// A template whose name is a symbolic link to a file elsewhere: the
// converted template takes the link's place; the link's target stays.
TEST_F(Vorlagen, EinLinkAlsVorlageWirdErsetztNieBeschrieben)
{
    QDir(env.file(QString())).mkdir(QStringLiteral("anderswo"));
    const QString fremd = gebundeneVorlage(QStringLiteral("anderswo/rechnung.docx"));
    QFile f(fremd);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray vorher = f.readAll();
    f.close();
    const QString vorlage = env.file(QStringLiteral("rechnung.docx"));
    ASSERT_TRUE(QFile::link(fremd, vorlage));

    EXPECT_TRUE(feltrix::WordDokumentUmstellen(QStringLiteral("rechnung.doc"), lokal, speicher));
    EXPECT_FALSE(QFileInfo(vorlage).isSymLink());
    EXPECT_FALSE(gebunden(vorlage));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
    EXPECT_TRUE(gebunden(fremd));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Vorlagen, BeschaedigteVorlageWirdGemeldet)
{
    QFile kaputt(env.file(QStringLiteral("tages.docx")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Zip");
    kaputt.close();
    antworten.answer(plat::vbOK);

    EXPECT_FALSE(feltrix::WordDokumentUmstellen(QStringLiteral("tages.doc"), lokal, speicher));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_TRUE(antworten.messages()[0].text.endsWith(QStringLiteral("(5151/4)")))
        << antworten.messages()[0].text.toStdString();
}

TEST_F(Vorlagen, AusgabeordnerNebenDemFrontend)
{
    feltrix::OrdnerWordAusdruckeAnlegen(lokal);
    feltrix::OrdnerDatenQuellenAnlegen(lokal);
    EXPECT_TRUE(QFileInfo(env.file(QStringLiteral("WordAusdrucke"))).isDir());
    EXPECT_TRUE(QFileInfo(env.file(QStringLiteral("DatenQuellen"))).isDir());

    // Present ones are left alone: again, and a file of that name.
    QFile datei(env.file(QStringLiteral("WordAusdrucke/bleibt.txt")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    feltrix::OrdnerWordAusdruckeAnlegen(lokal);
    EXPECT_TRUE(datei.exists());
    const QString anderer = env.file(QStringLiteral("anders/Lokal.mdb"));
    QDir().mkpath(env.file(QStringLiteral("anders")));
    QFile alsDatei(env.file(QStringLiteral("anders/DatenQuellen")));
    ASSERT_TRUE(alsDatei.open(QIODevice::WriteOnly));
    alsDatei.close();
    feltrix::OrdnerDatenQuellenAnlegen(anderer);
    EXPECT_TRUE(QFileInfo(alsDatei.fileName()).isFile());
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Vorlagen, OrdnerInAndererSchreibweiseOderUnbrauchbarerPfadWirdGemeldet)
{
    QDir().mkpath(env.file(QStringLiteral("wordausdrucke")));
    antworten.answer(plat::vbOK).answer(plat::vbOK);

    feltrix::OrdnerWordAusdruckeAnlegen(lokal);
    feltrix::OrdnerDatenQuellenAnlegen(env.file(QStringLiteral("fehlt/Lokal.mdb")));

    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{"Fehler beim Zugriff auf Pfad/Datei", "Pfad nicht gefunden"}));
    EXPECT_FALSE(QFileInfo::exists(env.file(QStringLiteral("WordAusdrucke"))));
}

} // namespace
