// The day's plan window: its period and its day boxes.
#include "tests/frontdesk/tag_plan.h"

#include "main/plan/frmmain.h"
#include "main/plan/planwerte.h"
#include "main/plan/planwidget.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/hauptfenster.h"
#include "tests/frontdesk/tag_support.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTest>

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

FreieReihe freieReihe(PlanWidget *plan, const QDate &von, const QDate &bis, const QString &dateiname)
{
    const PlanAnsicht &a = plan->Ansicht();
    const int nächte = int(von.daysTo(bis));
    for (int zeile = 1; zeile <= a.Zimmer; ++zeile) {
        const int k = kästchen(a, zeile, von), l = kästchen(a, zeile, bis);
        if (k < 0 || l < 0)
            continue;
        QTest::mouseMove(plan, mitte(plan, k));
        const int nummer = a.Felder.txtIDZimmer.toInt();
        bool leer = true;
        for (int n = 0; n <= nächte; ++n)
            leer = leer && a.PlanZellen[size_t(kästchen(a, zeile, von.addDays(n)))].ResID == 0;
        if (leer && nummer > 0 &&
            wert(dateiname,
                 QStringLiteral("SELECT COUNT(*) FROM tblBelegung WHERE Zimmernummer = ? AND Von < ? AND Bis > ? "
                                "AND (Gelöscht = 0 OR Gelöscht IS NULL)"),
                 {nummer, QDateTime(bis, QTime(0, 0)), QDateTime(von, QTime(0, 0))})
                    .toInt() == 0 &&
            !plan->Mausfelder().txtZimmerKontrolle.startsWith(QStringLiteral("Warte")))
            return {zeile, k, l, nummer, plan->Mausfelder().txtZimmerKontrolle};
    }
    return {};
}

void ziehen(PlanWidget *plan, const FreieReihe &r, const QDate &von, const QDate &bis)
{
    const PlanAnsicht &a = plan->Ansicht();
    QTest::mouseMove(plan, mitte(plan, r.von));
    QTest::mousePress(plan, Qt::LeftButton, {}, mitte(plan, r.von));
    for (int n = 1; n <= von.daysTo(bis); ++n)
        QTest::mouseMove(plan, mitte(plan, kästchen(a, r.reihe, von.addDays(n))));
    QTest::mouseRelease(plan, Qt::LeftButton, {}, mitte(plan, r.bis));
}

} // namespace frontdesk
