// The house's first payment: the invoice paid in two parts in the real
// payment window.
// Both parts stand against the invoice, the stay counts as paid, and the
// guest's account window shows the invoice paid and only the guest's later
// stay open.
#include "tests/frontdesk/haus/haus_support.h"
#include "tests/frontdesk/tag_zahlung.h"

#include "main/reservation/frmreservierung.h"
#include "main/startup/rechnungsobjekt.h"
#include "platform/core/vbformat.h"

#include <cmath>

using namespace stavenor;

namespace frontdesk {
namespace {

class Zahlen : public HausSchritt {
protected:

    void SetUp() override
    {
        HausSchritt::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_GT(tagWerte().rechnung, 0) << "the invoice step did not run";
    }
    void TearDown() override { frmReservierung::Instanz().Schließen(); }
    QString meldungen() const { return antworten.messageTexts().join(QStringLiteral(" | ")); }
};

TEST_F(Zahlen, F_ZweiTeilzahlungenUndDasKontoZeigtDieRechnungBezahlt)
{
    const qint32 id = tagWerte().ersteBuchung;
    const qint32 nummer = tagWerte().rechnung;
    const double betrag = tagWerte().rechnungsbetrag;
    const double teil = std::floor(betrag / 2);
    EXPECT_TRUE(objRechnung().NochNichtBezEinzReservierung(id));

    EXPECT_EQ(inZweiTeilenZahlen(id, betrag).size(), 2);
    EXPECT_TRUE(antworten.records().isEmpty()) << meldungen().toStdString();
    EXPECT_EQ(spalte(kHausdaten, QStringLiteral("SELECT Betrag FROM tbZahlung WHERE IdRechnung = ? ORDER BY IDZahlung"),
                     {nummer}),
              (QStringList{QString::number(teil), QString::number(betrag - teil)}));
    EXPECT_EQ(wert(kHausdaten, QStringLiteral("SELECT COUNT(*) FROM tbZahlung")).toInt(), 2);
    EXPECT_FALSE(objRechnung().NochNichtBezEinzReservierung(id));

    const Kontostand konto = kontoDesGastes(id, nummer);
    EXPECT_TRUE(antworten.records().isEmpty()) << meldungen().toStdString();
    EXPECT_TRUE(konto.titel.contains(QStringLiteral("Tiedemann"))) << konto.titel.toStdString();
    const QString summe = plat::Format(betrag, QStringLiteral("#,##0.00"));
    EXPECT_EQ(konto.summe, summe);
    EXPECT_EQ(konto.gezahlt, summe);
    EXPECT_EQ(konto.differenz, "0,00");
    ASSERT_EQ(konto.rechnung.size(), 3);
    EXPECT_TRUE(konto.rechnung[0].endsWith(QLatin1Char('|') + summe)) << konto.rechnung[0].toStdString();
    EXPECT_EQ(konto.rechnung[2], QStringLiteral("|noch zu zahlen:|0,00"));
    // Open is only the guest's later stay, not billed yet.
    EXPECT_EQ(konto.offen, QStringList{QString::number(tagWerte().zweiteBuchung)});
}

} // namespace
} // namespace frontdesk
