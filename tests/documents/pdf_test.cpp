// The three reservation documents of the fixture opened by a real word
// processor: LibreOffice converts each to PDF, and the PDF's text holds the
// merged values and no field. Skipped where LibreOffice or pdftotext is not
// installed.
#include "tests/documents/dokument_support.h"

#include "main/documents/reservierungsdaten.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

using namespace dokumenttest;

namespace {

class Druckbild : public DokumentTest {
protected:
    QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QTemporaryDir arbeit; // its own LibreOffice profile, so parallel runs do not collide

    // The text of the document as LibreOffice prints it.
    QString text(const QString &docx)
    {
        QByteArray log;
        EXPECT_TRUE(testsupport::runProgram(soffice,
                              {QStringLiteral("-env:UserInstallation=")
                                   + QUrl::fromLocalFile(arbeit.filePath(QStringLiteral("profil"))).toString(),
                               QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                               QStringLiteral("--outdir"), arbeit.path(), docx},
                              &log))
            << log.constData();
        const QString pdf = arbeit.filePath(QFileInfo(docx).completeBaseName() + QStringLiteral(".pdf"));
        QByteArray ausgabe;
        EXPECT_TRUE(testsupport::runProgram(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-layout"), pdf,
                                          QStringLiteral("-")},
                              &ausgabe))
            << log.constData();
        QFile::remove(pdf);
        return QString::fromUtf8(ausgabe);
    }
};

TEST_F(Druckbild, dieDreiDokumenteZeigenDieGemischtenWerte)
{
    if (soffice.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) oder pdftotext ist nicht installiert";
    ASSERT_TRUE(arbeit.isValid());
    struct Art {
        bool angebot, anmeldung;
        const char *ordner;
    };
    for (const Art art : {Art{false, false, "Bestätigungen"}, Art{false, true, "Anmeldungen"}, Art{true, false, "Angebote"}}) {
        SCOPED_TRACE(art.ordner);
        for (const char *f1 : {"0", "1"}) {
            mitAdresse(QString::fromLatin1(f1));
            gezeigt.clear();
            stavenor::DruckenReservierung(dialog, art.angebot, art.anmeldung);
            ASSERT_EQ(gezeigt.size(), 1) << antworten.messageTexts().join(QLatin1Char('|')).toStdString();
            const QString inhalt = text(gezeigt[0]);
            for (const char *wert : {"Anna Wagner", "02.03.2026", "05.03.2026"})
                EXPECT_TRUE(inhalt.contains(QString::fromUtf8(wert))) << wert << "\n" << inhalt.toStdString();
            EXPECT_TRUE(inhalt.contains(art.anmeldung ? QStringLiteral("Halbpension") : QStringLiteral("mit Halbpension")));
            if (!art.anmeldung) {
                for (const char *wert : {"238,50", "Telefon", "01.03.2026", "100,00", "03.03.2026", "70,00"})
                    EXPECT_TRUE(inhalt.contains(QString::fromUtf8(wert))) << wert << "\n" << inhalt.toStdString();
            }
            EXPECT_EQ(inhalt.contains(QStringLiteral("Pension Seeblick")), QByteArray(f1) == "0") << f1 << "\n" << inhalt.toStdString();
            EXPECT_FALSE(inhalt.contains(QStringLiteral("MERGEFIELD")));
            EXPECT_FALSE(inhalt.contains(QStringLiteral("«")) || inhalt.contains(QStringLiteral("»")));
        }
    }
}

} // namespace
