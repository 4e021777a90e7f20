// The display page's arithmetic: the largest day count, the day list, the
// bound on visible room rows and the plan's scrolling after an apply.
#include "main/settings/anzeigerechnung.h"
#include "main/settings/feldregeln.h"

#include <gtest/gtest.h>

using namespace stavenor;

TEST(Anzeigerechnung, GrößteTagzahlNachBildschirmbreiteUndZusatzspalten)
{
    struct Fall {
        qint32 breite;
        int zusatzspalten;
        int tageMax;
    };
    const Fall fälle[] = {
        {15360, 0, 50}, {15360, 1, 49}, {15360, 2, 49}, {15360, 3, 46},
        {15395, 0, 50}, // 50.5 rounds to the even 50
        {15665, 0, 52}, // 51.5 rounds to the even 52
        {9000, 0, 27},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(testing::Message() << f.breite << " / " << f.zusatzspalten);
        EXPECT_EQ(AnzahlTageMaxBerechnen(f.breite, f.zusatzspalten), f.tageMax);
    }
    const QStringList liste = TageListe(50);
    ASSERT_EQ(liste.size(), 22);
    EXPECT_EQ(liste.first(), QStringLiteral("28"));
    EXPECT_EQ(liste.last(), QStringLiteral("49"));
    EXPECT_EQ(TageListe(49).last(), QStringLiteral("48"));
    EXPECT_TRUE(TageListe(28).isEmpty());
    EXPECT_TRUE(TageListe(27).isEmpty());
}

TEST(Anzeigerechnung, SichtbareZeilenPassenAufDenBildschirm)
{
    // 11520 - 2500 - 600 - 1000 = 7420 twips for rows of 350.
    EXPECT_EQ(SichtbareZeilenGrenze(11520, 2500, 600, 320, false), 21);
    // One box less when every room is to be visible: 7100 / 350.
    EXPECT_EQ(SichtbareZeilenGrenze(11520, 2500, 600, 320, true), 20);
    // 7420 / 450 = 16.5, halves to even.
    EXPECT_EQ(SichtbareZeilenGrenze(11520, 2500, 600, 420, false), 16);
}

TEST(Anzeigerechnung, ScrollbereichUndSchritteNachDemÜbernehmen)
{
    struct Fall {
        int zimmer;
        int höhe;
        Scrollwerte erwartet;
    };
    const Fall fälle[] = {
        {10, 320, {false, 0, 0, 0}},
        {11, 320, {true, 4200, 2100, 10500}},
        {13, 301, {true, 4634, 1158, 5790}}, // 1158.5 halves to even
        {70, 420, {true, 31950, 524, 2620}},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.zimmer);
        const Scrollwerte s = ScrollwerteBerechnen(f.zimmer, f.zimmer, f.höhe);
        EXPECT_EQ(s.Aktiv, f.erwartet.Aktiv);
        EXPECT_EQ(s.Bereich, f.erwartet.Bereich);
        EXPECT_EQ(s.KleinerSchritt, f.erwartet.KleinerSchritt);
        EXPECT_EQ(s.GroßerSchritt, f.erwartet.GroßerSchritt);
    }
}

TEST(Feldregeln, ZiffernfelderBehaltenNurZiffern)
{
    EXPECT_EQ(NurZiffern(QStringLiteral("12a")), QStringLiteral("12"));
    EXPECT_EQ(NurZiffern(QStringLiteral(" 3,5x")), QStringLiteral("35"));
    EXPECT_EQ(NurZiffern(QString()), QString());
}
