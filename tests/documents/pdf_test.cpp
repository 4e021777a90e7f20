// The three reservation documents of the fixture opened by a real word
// processor: LibreOffice converts each to PDF, and the PDF's text holds the
// merged values and no field. Skipped where LibreOffice or pdftotext is not
// installed.
#include "tests/documents/dokument_support.h"

#include "tests/documents/druckbild.h"

#include "main/documents/reservierungsdaten.h"

using namespace dokumenttest;

namespace {

class Druckbild : public DokumentTest {
protected:
    druckbild::Drucker drucker;
    QString text(const QString &docx) { return drucker.text(docx); }
};

TEST_F(Druckbild, dieDreiDokumenteZeigenDieGemischtenWerte)
{
    if (!drucker.vorhanden())
        GTEST_SKIP() << "LibreOffice (soffice) oder pdftotext ist nicht installiert";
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
