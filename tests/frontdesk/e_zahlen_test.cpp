// The payments of the day's invoice: from the plan's context menu the real
// payment window, a part payment and then the rest; both are stored against
// the invoice, nothing is left open, and the stay counts as paid: the plan's
// indicator under the pointer turns from "Offen" to "Bezahlt", and the
// guest's account window shows the invoice paid and no open item; the paid
// invoice opened again shows what it stores.
#include "tests/frontdesk/tag_plan.h"
#include "tests/frontdesk/tag_support.h"
#include "tests/frontdesk/tag_zahlung.h"

#include "main/accounts/frmzahlungadr.h"
#include "main/invoicewindow/frmrechnungpo.h"

#include "main/payments/frmzahlung.h"
#include "main/plan/frmmain.h"
#include "main/plan/plankontextmenue.h"
#include "main/plan/planmaus.h"
#include "main/plan/planwidget.h"
#include "main/plan/planzellen.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "platform/core/vbformat.h"
#include "platform/gui/controlevents.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace stavenor;

namespace frontdesk {
namespace {

class Zahlen : public ::testing::Test {
protected:
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};

    void SetUp() override
    {
        ASSERT_TRUE(bereit());
        ASSERT_TRUE(stavenorLäuft(antworten));
        ASSERT_GT(tagWerte().rechnung, 0) << "the invoice step did not run";
    }
    void TearDown() override
    {
        ZahlungsFenster::BeimZeigen() = nullptr;
        Kontofenster::BeimZeigen() = nullptr;
        frmReservierung::Instanz().Schließen();
    }

    // Runs the entry of the plan's context menu for the day's first stay.
    void menü(const char *eintrag) { kontextmenüAusführen(tagWerte().ersteBuchung, eintrag); }

    // The plan's payment indicator with the pointer resting on the first
    // stay, after the plan's refresh: its caption and background.
    std::pair<QString, qint32> zahlstatusImPlan()
    {
        const qint32 id = tagWerte().ersteBuchung;
        const QDate von = wert(kBeispieldaten, QStringLiteral("SELECT Von FROM tblBelegung WHERE ID = ?"), {id}).toDateTime().date();
        PlanWidget *plan = planAuf(von, von.addDays(3));
        if (!plan)
            return {};
        dynamic_cast<frmMain *>(GeladenesHauptfenster())->Aktualisieren();
        const int k = kästchenMit(plan->Ansicht(), id);
        EXPECT_GE(k, 0) << "the plan does not show the stay";
        if (k < 0)
            return {};
        // From beside the box onto it: a move to where the pointer already is
        // is no move.
        QTest::mouseMove(plan, QPoint(1, 1));
        QTest::mouseMove(plan, mitte(plan, k));
        auto *anzeige = plan->window()->findChild<QLabel *>(QStringLiteral("cmdBezahlt"));
        EXPECT_NE(anzeige, nullptr);
        if (anzeige) {
            EXPECT_EQ(anzeige->text(), plan->Mausfelder().cmdBezahlt);
        }
        return {plan->Mausfelder().cmdBezahlt, plan->Mausfelder().cmdBezahltFarbe};
    }
};

TEST_F(Zahlen, F_TeilzahlungUndRestLassenNichtsOffen)
{
    const qint32 id = tagWerte().ersteBuchung;
    const qint32 nummer = tagWerte().rechnung;
    const double betrag = tagWerte().rechnungsbetrag;
    const double teil = std::floor(betrag / 2);
    EXPECT_TRUE(objRechnung().NochNichtBezEinzReservierung(id));
    EXPECT_EQ(zahlstatusImPlan(), std::make_pair(QStringLiteral("Offen"), kZiehenBezahltFarbe));

    const QStringList rechnungGewählt = inZweiTeilenZahlen(id, betrag);
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(rechnungGewählt.size(), 2);

    // Both payments are stored against the invoice, the whole amount paid.
    EXPECT_EQ(spalte(kBeispieldaten, QStringLiteral("SELECT Betrag FROM tbZahlung WHERE IdRechnung = ? ORDER BY IDZahlung"), {nummer}),
              (QStringList{QString::number(teil), QString::number(betrag - teil)}));
    EXPECT_NEAR(wert(kBeispieldaten, QStringLiteral("SELECT SUM(Betrag) FROM tbZahlung WHERE IdRechnung = ?"), {nummer}).toDouble(),
                betrag, 0.005);
    EXPECT_FALSE(objRechnung().NochNichtBezEinzReservierung(id));
    EXPECT_EQ(zahlstatusImPlan(), std::make_pair(QStringLiteral("Bezahlt"), kBezahltFarbe));
}

// The reservation dialog's "Übersicht für die &Reservierungsadresse": the
// guest's account window lists the paid invoice with nothing left to pay,
// and no open item.
TEST_F(Zahlen, F_DasKontoDesGastesZeigtDieRechnungBezahltUndNichtsOffen)
{
    const qint32 nummer = tagWerte().rechnung;
    const QString eigen = wert(kBeispieldaten, QStringLiteral("SELECT Renummer_eigen FROM tbRechnungen WHERE ReNummer = ?"), {nummer}).toString();
    const Kontostand konto = kontoDesGastes(tagWerte().ersteBuchung, nummer);
    const QString &titel = konto.titel, &summe = konto.summe, &gezahlt = konto.gezahlt, &differenz = konto.differenz;
    const QStringList &rechnung = konto.rechnung, &offen = konto.offen;
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(titel.contains(QStringLiteral("Tiedemann"))) << titel.toStdString();
    const QString betrag = plat::Format(tagWerte().rechnungsbetrag, QStringLiteral("#,##0.00"));
    const QString datum = plat::Format(
        wert(kBeispieldaten, QStringLiteral("SELECT DatumRe FROM tbRechnungen WHERE ReNummer = ?"), {nummer}).toDateTime().date(),
        QStringLiteral("dd.mm.yy"));
    EXPECT_EQ(rechnung, (QStringList{eigen + QLatin1Char('|') + datum + QLatin1Char('|') + betrag,
                                     QStringLiteral("|Summe Zahlungen:|") + betrag, QStringLiteral("|noch zu zahlen:|0,00")}));
    EXPECT_EQ(summe, betrag);
    EXPECT_EQ(gezahlt, betrag);
    EXPECT_EQ(differenz, "0,00");
    EXPECT_TRUE(offen.isEmpty()) << offen.join(QStringLiteral(", ")).toStdString();
}

// The paid invoice opened again from the plan's menu shows what it stores:
// its number, its total and no discount.
TEST_F(Zahlen, F_DieBezahlteRechnungZeigtWiederIhrenKopf)
{
    const qint32 nummer = tagWerte().rechnung;
    QStringList kopf;
    Rechnungsfenster::BeimZeigen() = [&](Rechnungsfenster &r) {
        for (const char *name : {"txtRenummer", "txtBrutto", "cboRabatt", "cboRabatt_betrag"})
            kopf << r.Text(QString::fromUtf8(name));
    };
    menü("mnuKontRechnung");
    Rechnungsfenster::BeimZeigen() = nullptr;
    EXPECT_EQ(kopf, (QStringList{QString::number(nummer), plat::Format(tagWerte().rechnungsbetrag, QStringLiteral("#,##0.00")),
                                 QStringLiteral("Betrag"), QStringLiteral("0,00")}));
}

} // namespace
} // namespace frontdesk
