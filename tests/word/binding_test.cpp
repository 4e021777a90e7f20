// The data-source binding of mail-merge main documents: resolving it, binding
// another data file, turning the template into a plain document.
#include "platform/word/document.h"
#include "platform/word/engine.h"
#include "tests/support/testenv.h"
#include "tests/word/docxtext.h"

#include <QFile>
#include <gtest/gtest.h>

namespace word = plat::word;

namespace {

const QString settings = QStringLiteral("word/settings.xml");
const QString settingsRels = QStringLiteral("word/_rels/settings.xml.rels");

class Bindung : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = env.file(QStringLiteral("Rechnung.docx"));
        ASSERT_TRUE(QFile::copy(wordtest::testTemplate(QStringLiteral("testvorlage")), path));
    }
    testsupport::TestEnvironment env;
    QString path;
};

} // namespace

TEST_F(Bindung, schlichtesDokumentVerliertNurDieBindung)
{
    const word::Package before = word::Package::read(path);
    ASSERT_TRUE(before.part(settings).contains("w:mailMerge"));

    ASSERT_TRUE(word::makePlainDocument(env.file(QStringLiteral("rechnung.doc"))));
    const word::Package after = word::Package::read(path);
    EXPECT_EQ(after.partNames(), before.partNames());
    for (const QString &part : before.partNames()) {
        if (part != settings && part != settingsRels) {
            EXPECT_EQ(after.part(part), before.part(part)) << part.toStdString();
        }
    }

    const QByteArray newSettings = after.part(settings);
    EXPECT_FALSE(newSettings.contains("mailMerge"));
    EXPECT_FALSE(newSettings.contains("testdat.doc"));
    for (const char *kept : {"w:zoom", "w:proofState", "w:defaultTabStop", "w:compat", "w:decimalSymbol"})
        EXPECT_TRUE(newSettings.contains(kept)) << kept;
    EXPECT_FALSE(after.part(settingsRels).contains("mailMergeSource"));
    EXPECT_TRUE(word::Document::open(path).dataSourceName().isEmpty());

    // Again: succeeds and changes nothing.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    EXPECT_TRUE(word::makePlainDocument(env.file(QStringLiteral("RECHNUNG.doc"))));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

TEST_F(Bindung, fehlendeVorlageWirdNichtUmgestellt)
{
    EXPECT_FALSE(word::makePlainDocument(env.file(QStringLiteral("VarAngebot.doc"))));
    EXPECT_FALSE(QFile::exists(env.file(QStringLiteral("VarAngebot.docx"))));
}

TEST_F(Bindung, wirdNachDemNamenImProgrammordnerAufgeloest)
{
    const word::Document doc = word::Document::open(path);
    EXPECT_EQ(doc.dataSourceName(), QStringLiteral("testdat.doc"));
    EXPECT_EQ(doc.dataSourcePath(), env.file(QStringLiteral("testdat.doc")));
    QFile data(env.file(QStringLiteral("TestDat.DOC")));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.close();
    EXPECT_EQ(doc.dataSourcePath(), env.file(QStringLiteral("TestDat.DOC")));
}

// The data files the runs write lie in the workstation's working folder and
// are found there first; a name the working folder does not hold (a data
// file of the user's own) is found in the program folder, as before.
TEST_F(Bindung, einArbeitsdateiNameWirdImArbeitsordnerGefunden)
{
    const word::Document doc = word::Document::open(path);
    QFile eigene(env.file(QStringLiteral("testdat.doc")));
    ASSERT_TRUE(eigene.open(QIODevice::WriteOnly));
    eigene.close();
    EXPECT_EQ(doc.dataSourcePath(), env.file(QStringLiteral("testdat.doc")));
    QFile arbeit(env.workingFile(QStringLiteral("TESTDAT.doc")));
    ASSERT_TRUE(arbeit.open(QIODevice::WriteOnly));
    arbeit.close();
    EXPECT_EQ(doc.dataSourcePath(), env.workingFile(QStringLiteral("TESTDAT.doc")));
}

TEST_F(Bindung, bindetEineAndereDatendatei)
{
    word::Document doc = word::Document::open(path);
    ASSERT_TRUE(doc.makePlain());
    doc.bindDataSource(QStringLiteral("/irgendwo/anders/angeb.doc"));
    doc.bindDataSource(QStringLiteral("C:\\Stavenor\\Best.doc")); // replaces the first
    doc.save();

    const word::Document reread = word::Document::open(path);
    EXPECT_EQ(reread.dataSourceName(), QStringLiteral("Best.doc"));
    const QByteArray xml = reread.package().part(settings);
    EXPECT_EQ(xml.count("<w:mailMerge>"), 1);
    EXPECT_TRUE(xml.contains(R"(<w:query w:val="SELECT * FROM Best.doc"/>)"));
    // In the schema's place: after w:proofState, before w:defaultTabStop.
    EXPECT_LT(xml.indexOf("w:proofState"), xml.indexOf("w:mailMerge"));
    EXPECT_LT(xml.indexOf("w:mailMerge"), xml.indexOf("w:defaultTabStop"));
    const QByteArray rels = reread.package().part(settingsRels);
    EXPECT_EQ(rels.count("mailMergeSource"), 1);
    EXPECT_TRUE(rels.contains(R"(Target="Best.doc")"));
}

TEST_F(Bindung, bindetAuchEineVorlageOhneBeziehungsteil)
{
    // The list template has settings without relationships and namespace r.
    const QString list = env.file(QStringLiteral("allgdru.docx"));
    ASSERT_TRUE(QFile::copy(wordtest::testTemplate(QStringLiteral("testliste")), list));
    word::Document doc = word::Document::open(list);
    ASSERT_FALSE(doc.package().hasPart(settingsRels));
    doc.bindDataSource(QStringLiteral("allgdat.doc"));
    doc.save();
    const word::Document reread = word::Document::open(list);
    EXPECT_EQ(reread.dataSourceName(), QStringLiteral("allgdat.doc"));
    EXPECT_TRUE(reread.package().part(settings).contains("xmlns:r="));
    EXPECT_EQ(reread.dataSourcePath(), env.file(QStringLiteral("allgdat.doc")));
}
