// What the print of the plan reads and where it lays the short-info labels
// over the plan.
#include "main/plan/plandruck.h"
#include "main/startup/einstellungswerte.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QMap>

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
    // A stay fills the boxes from the day after its arrival: the label lies
    // on its first night's box.
    const Fall fälle[] = {
        {"Anreise am zweiten Tag", 1, QDate(2024, 1, 9), QStringLiteral("1"), true, 1540, 547},
        {"Anreise am ersten Tag", 1, QDate(2024, 1, 8), QStringLiteral("1"), true, 1270, 547},
        {"Anreise am Tag davor", 2, QDate(2024, 1, 7), QStringLiteral("1"), true, 1000, 867},
        {"vor dem Zeitraum", 2, QDate(2023, 12, 1), QStringLiteral("1"), true, 1000, 867},
        {"Anreise am letzten Tag", 1, QDate(2024, 1, 11), QStringLiteral("1"), true, 1810, 547},
        {"am Tag nach dem Zeitraum", 1, QDate(2024, 1, 12), QStringLiteral("1"), true, 1810, 547},
        {"gescrollt", 5, QDate(2024, 1, 8), QStringLiteral("4"), true, 1270, 867},
        {"oberhalb der gezeigten Zeilen", 2, QDate(2024, 1, 8), QStringLiteral("4"), false, 0, 0},
        {"in einer verborgenen Zeile", 3, QDate(2024, 1, 8), QStringLiteral("1"), false, 0, 0},
        {"ohne Zimmer", 0, QDate(2024, 1, 8), QStringLiteral("1"), false, 0, 0},
        // A parked reservation is shown in the waiting row, whatever room it
        // names, and is labelled there.
        {"geparkt", 1, QDate(2024, 1, 9), QStringLiteral("2"), true, 1540, 867, true},
        {"geparkt ohne Zimmer", 0, QDate(2024, 1, 8), QStringLiteral("2"), true, 1270, 867, true},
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

TEST(PlanDruck, GelesenWirdWasImZeitraumOderAmTagDanachAnreistOderAbreist)
{
    testsupport::TestEnvironment env;
    plat::db::Database db = plat::db::Database::create(env.file(QStringLiteral("Lokal.mdb")));
    db.execute(QStringLiteral("CREATE TABLE tblBelegung (ID INTEGER PRIMARY KEY, Kürzel TEXT, Zimmernummer INTEGER, "
                              "Von DATETIME, Bis DATETIME, Gelöscht BOOLEAN)"));
    const auto tag = [](int m, int d) { return QDateTime(QDate(2024, m, d), QTime(0, 0)); };
    struct Zeile {
        const char *kürzel;
        QDateTime von, bis;
        bool geparkt;
    };
    // The period: 8 January and the three days after it.
    const Zeile zeilen[] = {
        {"AM_ERSTEN", tag(1, 8), tag(1, 9), false},
        {"TAG_DANACH", tag(1, 12), tag(1, 14), false},
        {"ABREISE_DRIN", tag(1, 2), tag(1, 10), false},
        {"ABREISE_AM_ERSTEN", tag(1, 1), tag(1, 8), false},
        {"GEPARKT", tag(1, 9), tag(1, 11), true},
        {"UEBER_DEN_ZEITRAUM", tag(1, 1), tag(1, 20), false},
        {"DAVOR", tag(1, 1), tag(1, 7), false},
        {"ZU_SPAET", tag(1, 13), tag(1, 15), false},
    };
    for (const Zeile &z : zeilen)
        db.execute(QStringLiteral("INSERT INTO tblBelegung (Kürzel, Zimmernummer, Von, Bis, Gelöscht) VALUES (?, 2, ?, ?, ?)"),
                   {QString::fromUtf8(z.kürzel), z.von, z.bis, z.geparkt});

    QMap<QString, DruckReservierung> gelesen;
    for (const DruckReservierung &r : DruckReservierungenLesen(db, QDate(2024, 1, 8), 4))
        gelesen.insert(r.Kürzel, r);
    EXPECT_EQ(gelesen.keys(), (QStringList{QStringLiteral("ABREISE_AM_ERSTEN"), QStringLiteral("ABREISE_DRIN"),
                                           QStringLiteral("AM_ERSTEN"), QStringLiteral("GEPARKT"),
                                           QStringLiteral("TAG_DANACH")}));
    EXPECT_EQ(gelesen.value(QStringLiteral("TAG_DANACH")).Von, QDate(2024, 1, 12));
    EXPECT_EQ(gelesen.value(QStringLiteral("AM_ERSTEN")).Zimmernummer, 2);
    EXPECT_TRUE(gelesen.value(QStringLiteral("GEPARKT")).Geparkt);
    EXPECT_FALSE(gelesen.value(QStringLiteral("AM_ERSTEN")).Geparkt);
}
