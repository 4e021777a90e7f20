// The day's plan window: its period and its day boxes.
#include "tests/frontdesk/tag_plan.h"

#include "main/plan/frmmain.h"
#include "main/plan/planwerte.h"
#include "main/plan/planwidget.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/hauptfenster.h"

#include <gtest/gtest.h>

using namespace stavenor;

namespace frontdesk {

PlanWidget *planAuf(const QDate &von, const QDate &bis)
{
    auto *haupt = dynamic_cast<frmMain *>(GeladenesHauptfenster());
    EXPECT_NE(haupt, nullptr);
    if (!haupt)
        return nullptr;
    auto *plan = haupt->findChild<PlanWidget *>();
    EXPECT_NE(plan, nullptr);
    for (int i = 0; plan && i < 12 && AnzeigeStart.date().addDays(AnzahlTage - 1) < bis; ++i)
        haupt->ZeitschrittAusführen(Zeitschritt::Plus1Woche);
    EXPECT_LE(AnzeigeStart.date(), von);
    return plan;
}

int kästchen(const PlanAnsicht &a, int zeile, const QDate &tag)
{
    const QString text = tag.toString(QStringLiteral("dd.MM.yyyy"));
    for (size_t i = 0; i < a.PlanZellen.size(); ++i)
        if (a.PlanZellen[i].ZeilenNr == zeile && a.PlanZellen[i].TagText == text && a.Zellen[i].Sichtbar)
            return int(i);
    return -1;
}

int kästchenMit(const PlanAnsicht &a, qint32 id)
{
    for (size_t i = 0; i < a.PlanZellen.size(); ++i)
        if (a.PlanZellen[i].ResID == id && a.Zellen[i].Sichtbar)
            return int(i);
    return -1;
}

QPoint mitte(const PlanWidget *plan, int index)
{
    const Rechteck &r = plan->Ansicht().Zellen[size_t(index)].Lage;
    return plan->Pixel(r.Left + r.Width / 2, r.Top + r.Height / 2);
}

} // namespace frontdesk
