// File names of templates and stored documents.
#include "platform/word/names.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace word = plat::word;

namespace {
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
} // namespace

TEST(Dokumentnamen, kurzinfoWirdAufEineArtZumDateinamen)
{
    const struct {
        QString shortInfo, fileName;
    } cases[] = {
        {"Wagner12_03-15_03/1", "Wagner12_03-15_03_1"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {"Zeile\neins\tzwei", "Zeile_eins_zwei"},
        {"Müller 2024", "Müller 2024"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(word::safeFileName(c.shortInfo), c.fileName) << c.shortInfo.toStdString();
}

TEST(Dokumentnamen, vorlagenNamenMeinenDieDocxDatei)
{
    testsupport::TestEnvironment env;
    QDir(env.programFolder()).mkdir(QStringLiteral("Angebote"));
    touch(env.file(QStringLiteral("ResBestätigung.docx")));
    touch(env.file(QStringLiteral("Angebote/Meier1.docx")));
    touch(env.file(QStringLiteral("alt.doc"))); // an old binary document beside its .docx
    touch(env.file(QStringLiteral("alt.docx")));

    EXPECT_EQ(word::documentPath(env.file(QStringLiteral("resbestätigung.doc"))), env.file(QStringLiteral("ResBestätigung.docx")));
    EXPECT_EQ(word::documentPath(env.programFolder() + QStringLiteral("\\angebote\\MEIER1")),
              env.file(QStringLiteral("Angebote/Meier1.docx")));
    EXPECT_EQ(word::documentPath(env.file(QStringLiteral("alt.doc"))), env.file(QStringLiteral("alt.docx")));
    EXPECT_EQ(word::documentPath(env.file(QStringLiteral("ALT.DOCX"))), env.file(QStringLiteral("alt.docx")));
    EXPECT_EQ(word::documentPath(env.file(QStringLiteral("Neu.doc"))), env.file(QStringLiteral("Neu.docx")));

    EXPECT_EQ(word::storedDocumentPath(env.file(QStringLiteral("angebote")), QStringLiteral("MEIER1")),
              env.file(QStringLiteral("Angebote/Meier1.docx")));
    EXPECT_EQ(word::storedDocumentPath(env.file(QStringLiteral("Angebote")), QStringLiteral("a/b")),
              env.file(QStringLiteral("Angebote/a_b.docx")));
}
