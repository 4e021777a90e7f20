// The payments of the day's invoice: from the plan's context menu the real
// payment window, a part payment and then the rest; both are stored against
// the invoice, nothing is left open, and the stay counts as paid.
#include "tests/frontdesk/tag_support.h"

#include "main/payments/frmzahlung.h"
#include "main/plan/plankontextmenue.h"
#include "main/plan/planzellen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "platform/core/vbformat.h"
#include "platform/gui/controlevents.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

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
    void TearDown() override { ZahlungsFenster::BeimZeigen() = nullptr; }
};

TEST_F(Zahlen, F_TeilzahlungUndRestLassenNichtsOffen)
{
    const qint32 id = tagWerte().ersteBuchung;
    const qint32 nummer = tagWerte().rechnung;
    const double betrag = tagWerte().rechnungsbetrag;
    const double teil = std::floor(betrag / 2);
    EXPECT_TRUE(objRechnung().NochNichtBezEinzReservierung(id));

    QStringList rechnungGewählt;
    ZahlungsFenster::BeimZeigen() = [&](ZahlungsFenster &z) {
        for (double summe : {teil, betrag - teil}) {
            rechnungGewählt << plat::text(z.box(QStringLiteral("cboRechnung")));
            plat::setText(z.feld(QStringLiteral("txtPreis")), plat::Format(summe, QStringLiteral("0.00")));
            plat::press(z.knopf(QStringLiteral("cmdSpeichern")));
        }
        z.close();
    };
    PlanAnsicht ansicht;
    ansicht.Felder.txtIDBelegung = QString::number(id);
    PlanKontext kontext;
    kontext.ansicht = &ansicht;
    kontext.neuZeichnen = [] {};
    std::unique_ptr<QMenu> m(KontextmenüErzeugen(kontext, nullptr));
    QAction *a = m->findChild<QAction *>(QStringLiteral("mnuKontZahlungen"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(rechnungGewählt.size(), 2);

    // Both payments are stored against the invoice, the whole amount paid.
    EXPECT_EQ(spalte(kBeispieldaten, QStringLiteral("SELECT Betrag FROM tbZahlung WHERE IdRechnung = ? ORDER BY IDZahlung"), {nummer}),
              (QStringList{QString::number(teil), QString::number(betrag - teil)}));
    EXPECT_NEAR(wert(kBeispieldaten, QStringLiteral("SELECT SUM(Betrag) FROM tbZahlung WHERE IdRechnung = ?"), {nummer}).toDouble(),
                betrag, 0.005);
    EXPECT_FALSE(objRechnung().NochNichtBezEinzReservierung(id));
}

} // namespace
} // namespace frontdesk
