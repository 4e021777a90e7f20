// Where the print lays the short-info labels over the plan.
#include "main/plan/plandruck.h"
#include "main/startup/einstellungswerte.h"

#include <gtest/gtest.h>

using namespace stavenor;

namespace {

// Three rows of four days from 8 January 2024 (two rooms and the waiting
// row), boxes 270 wide and 320 apart; row 3 is hidden (below the shown rows).
PlanAnsicht plan()
{
    PlanAnsicht a;
    a.Zimmer = 2;
    a.Tage = 4;
    a.Zellen.resize(16);
    for (int i = 0; i < 16; ++i) {
        PlanZellbild &b = a.Zellen[size_t(i)];
        b.Lage = Rechteck{1000 + (i % 4) * 270, 500 + (i / 4) * 320, 270, 300};
        b.Sichtbar = i / 4 < 2;
    }
    return a;
}

} // namespace

TEST(PlanDruck, BeschriftungenLiegenAufDemGezeigtenKaestchenIhrerZeile)
{
    KästchenHöhe = 320;
    const QDate start(2024, 1, 8);
    struct Fall {
        const char *name;
        int zimmer;
        QDate von;
        QString zimmer1; // first shown room
        bool beschriftet;
        qint32 left, top;
        bool geparkt = false;
    };
    const Fall fälle[] = {
        {"am zweiten Tag", 1, QDate(2024, 1, 9), QStringLiteral("1"), true, 1270, 547},
        {"vor dem Zeitraum", 2, QDate(2023, 12, 1), QStringLiteral("1"), true, 1000, 867},
        {"am Tag nach dem Zeitraum", 1, QDate(2024, 1, 12), QStringLiteral("1"), true, 1810, 547},
        {"gescrollt", 5, QDate(2024, 1, 8), QStringLiteral("4"), true, 1000, 867},
        {"oberhalb der gezeigten Zeilen", 2, QDate(2024, 1, 8), QStringLiteral("4"), false, 0, 0},
        {"in einer verborgenen Zeile", 3, QDate(2024, 1, 8), QStringLiteral("1"), false, 0, 0},
        {"ohne Zimmer", 0, QDate(2024, 1, 8), QStringLiteral("1"), false, 0, 0},
        // A parked reservation is shown in the waiting row, whatever room it
        // names, and is labelled there.
        {"geparkt", 1, QDate(2024, 1, 10), QStringLiteral("2"), true, 1540, 867, true},
        {"geparkt ohne Zimmer", 0, QDate(2024, 1, 8), QStringLiteral("2"), true, 1000, 867, true},
        {"geparkt, Warteposition verborgen", 1, QDate(2024, 1, 8), QStringLiteral("1"), false, 0, 0, true},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.name);
        PlanAnsicht a = plan();
        a.Felder.txtZimmer1 = fall.zimmer1;
        const auto b =
            DruckbeschriftungenLegen(a, {{QStringLiteral("MÜ"), fall.zimmer, fall.von, fall.geparkt}}, start);
        ASSERT_EQ(b.size(), fall.beschriftet ? 1u : 0u);
        if (fall.beschriftet) {
            EXPECT_EQ(b[0].Text, QStringLiteral("MÜ"));
            EXPECT_EQ(b[0].Left, fall.left);
            EXPECT_EQ(b[0].Top, fall.top);
        }
    }
}

TEST(PlanDruck, HoechstensEinundvierzigBeschriftungen)
{
    const PlanAnsicht a = plan();
    std::vector<DruckReservierung> liste(50, DruckReservierung{QStringLiteral("X"), 1, QDate(2024, 1, 8)});
    liste.insert(liste.begin(), DruckReservierung{QStringLiteral("weg"), 3, QDate(2024, 1, 8)});
    const auto b = DruckbeschriftungenLegen(a, liste, QDate(2024, 1, 8));
    EXPECT_EQ(b.size(), size_t(kDruckbeschriftungen));
    EXPECT_EQ(b.front().Text, QStringLiteral("X"));
}
