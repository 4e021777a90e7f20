// The invoice documents as LibreOffice prints them: the body's fixture with
// its two payments merged through the three templates. Skipped where
// LibreOffice or pdftotext is not installed. With VELMORA_DRUCKBILD naming a
// folder, the PDFs are kept there for a look at the pages.
#include "tests/documents/rechnungstest.h"

#include "tests/documents/druckbild.h"

using namespace rechnungstest;

namespace {

class Rechnungsdruck : public RechnungsdokumentTest {
protected:
    druckbild::Drucker drucker;

    // A line of the printed text that holds all the parts.
    static bool zeileMit(const QString &text, const QStringList &teile)
    {
        for (const QString &zeile : text.split(QLatin1Char('\n'))) {
            bool alle = true;
            for (const QString &teil : teile)
                alle = alle && zeile.contains(teil);
            if (alle)
                return true;
        }
        return false;
    }

    QString gedruckt(const QString &vorlage)
    {
        gezeigt.clear();
        RechnungsvorlageZeigen(vorlage);
        EXPECT_EQ(gezeigt.size(), 1);
        if (gezeigt.isEmpty())
            return QString();
        const QString ablage = qEnvironmentVariable("VELMORA_DRUCKBILD");
        if (!ablage.isEmpty()) {
            const QString pdf = drucker.pdf(gezeigt[0]);
            const QString ziel = ablage + QLatin1Char('/') + QString(vorlage).remove(QLatin1Char('\\')) +
                                 QStringLiteral(".pdf");
            QFile::remove(ziel);
            QFile::copy(pdf, ziel);
        }
        return drucker.text(gezeigt[0]);
    }
};

TEST_F(Rechnungsdruck, TheInvoiceConfirmationAndOfferOfTheFixture)
{
    if (!drucker.vorhanden())
        GTEST_SKIP() << "LibreOffice (soffice) oder pdftotext ist nicht installiert";
    fx.zahlung(150, QDate(2026, 3, 3), 9, 5, QStringLiteral("Bar"));
    fx.zahlung(100, QDate(2026, 3, 5), 9, 6, QStringLiteral("EC-Karte"));
    fx.db().execute(QStringLiteral("UPDATE Address SET Postfach = '12 34', PLZPostfach = '53001' WHERE ID = 70"));
    ASSERT_TRUE(drucken()) << antworten.messageTexts().join(LF).toStdString();

    const QString rechnung = gedruckt(QStringLiteral("\\rechnung.doc"));
    const auto erwarte = [](const QString &text, const QStringList &teile) {
        EXPECT_TRUE(zeileMit(text, teile)) << teile.join(QLatin1Char('|')).toStdString() << "\n" << text.toStdString();
    };
    erwarte(rechnung, {"Gesamtbetrag:", "539,50"});
    erwarte(rechnung, {"19% MwSt", "68,89"});
    erwarte(rechnung, {"Zimmer 12 (Seeblick)"});
    erwarte(rechnung, {"Übernachtungen mit Halbpension"});
    erwarte(rechnung, {"Zimmer: 12 (Bar)", "€ 150,00 am 03.03.2026"});
    erwarte(rechnung, {"noch zu zahlen:", "€ 289,50"});
    erwarte(rechnung, {"Pension Seeblick"});
    erwarte(rechnung, {"Anna Wagner"});
    erwarte(rechnung, {"Postfach 12 34 · 53001 Bonn"});
    erwarte(rechnung, {"R Üb 0015 2026"});
    erwarte(rechnung, {"Zahlungsziel: 14 Tage ohne Abzug"});
    erwarte(rechnung, {"Rechnung"});
    for (const QString &text : {rechnung, gedruckt(QStringLiteral("\\Bestät.doc")), gedruckt(QStringLiteral("\\VarAngebot.doc"))}) {
        EXPECT_FALSE(text.contains(QStringLiteral("MERGEFIELD")));
        EXPECT_FALSE(text.contains(QStringLiteral("«")) || text.contains(QStringLiteral("»")));
        EXPECT_FALSE(text.contains(QStringLiteral("0123"))) << "the card number is not printed";
        erwarte(text, {"Gesamtbetrag:", "539,50"});
        erwarte(text, {"Zimmer 12 (Seeblick)"});
    }
    const QString bestätigung = gedruckt(QStringLiteral("\\Bestät.doc"));
    erwarte(bestätigung, {"Buchungsbestätigung"});
    EXPECT_FALSE(bestätigung.contains(QStringLiteral("Zahlungsziel")));
    erwarte(gedruckt(QStringLiteral("\\VarAngebot.doc")), {"Angebot"});
}

} // namespace
