// A merged document opened by a real word processor: LibreOffice converts it
// to PDF and the PDF's text holds the merged values. Skipped where
// LibreOffice or pdftotext is not installed.
#include "platform/core/textfile.h"
#include "platform/word/engine.h"
#include "tests/support/testenv.h"
#include "tests/word/docxtext.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using testsupport::runProgram;

TEST(Textverarbeitung, oeffnetDasGemischteDokumentUndDruecktEsAlsPdf)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (soffice.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) oder pdftotext ist nicht installiert";

    testsupport::TestEnvironment env;
    plat::word::setShowFunction([](const QString &) {});
    ASSERT_TRUE(QFile::copy(wordtest::testTemplate(QStringLiteral("testvorlage")), env.file(QStringLiteral("testvorlage.docx"))));
    {
        plat::TextFile file(env.file(QStringLiteral("Best.doc")), plat::TextFile::Mode::Output);
        file.printLine(QStringLiteral("Anrede;VorName;Nachname;Ort;PLZ;Bemerkungen;MitAbsender;Kuerzel;GesamtDM"));
        file.printLine(QStringLiteral("Frau;Jürgen;Großmann;Überlingen;88662;\"erste Zeile\r\nzweite Zeile\";Wahr;Kurz7;2.468,00"));
        file.close();
        plat::TextFile detail(env.file(QStringLiteral("ReDetail.doc")), plat::TextFile::Mode::Output);
        detail.printLine(QStringLiteral("Artikel;Menge"));
        detail.printLine(QStringLiteral("Leistung;Anzahl"));
        detail.printLine(QStringLiteral("Seeblickzimmer;3"));
        detail.close();
    }
    const QString result = plat::word::mergeAndShow(env.file(QStringLiteral("testvorlage.doc")), env.file(QStringLiteral("Best.doc")),
                                                    env.file(QStringLiteral("ReDetail.doc")), QStringLiteral("recherg"));
    plat::word::setShowFunction(nullptr);

    QTemporaryDir work; // its own LibreOffice profile, so parallel runs do not collide
    ASSERT_TRUE(work.isValid());
    QByteArray log;
    ASSERT_TRUE(runProgram(soffice,
                    {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(work.filePath(QStringLiteral("profil"))).toString(),
                     QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                     work.path(), result},
                    &log))
        << log.constData();
    const QString pdf = work.filePath(QStringLiteral("recherg.pdf"));
    ASSERT_TRUE(QFile::exists(pdf)) << log.constData();

    QByteArray text;
    ASSERT_TRUE(runProgram(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}, &text));
    const QString content = QString::fromUtf8(text);
    for (const char *value : {"Anrede: Frau", "Einfach: Großmann", "Geteilt: Großmann", "Vorname: Jürgen", "88662 Überlingen",
                              "erste Zeile", "zweite Zeile", "mit Absender", "ÜBERLINGEN", "Seeblickzimmer",
                              "Kurz7", "Haus in Überlingen", "2.468,00"})
        EXPECT_TRUE(content.contains(QString::fromUtf8(value))) << value << "\n" << text.constData();
    EXPECT_FALSE(content.contains(QStringLiteral("«")));
}
