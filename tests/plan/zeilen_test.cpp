// The room rows: their geometry and tool tips, and scrolling through them.
#include "tests/plan/plan_support.h"

#include "platform/core/twips.h"

#include <algorithm>

using namespace stavenor;
using namespace plantest;

namespace {

class ZeilenTest : public PlanTest {
protected:
    // The room rows whose label is shown, from the top.
    QList<int> gezeigteZeilen() const
    {
        QList<int> zeilen;
        for (size_t i = 1; i < a.lblZimmerNr.size(); ++i)
            if (a.lblZimmerNr[i].Sichtbar)
                zeilen << int(i);
        return zeilen;
    }

    // The heights of the shown divider lines.
    QList<qint32> gezeigteTeilungen() const
    {
        QList<qint32> y;
        for (size_t j = 1; j < a.linTeilung.size(); ++j)
            if (a.linTeilung[j].Sichtbar)
                y << a.linTeilung[j].Lage.Y1;
        std::sort(y.begin(), y.end());
        return y;
    }

    static qint32 labelTop(int zeile) { return 2230 + (zeile - 1) * 320; }
};

TEST_F(ZeilenTest, AchtZimmerGebenNeunZeilenMitDerWartezeileZuletzt)
{
    sql(QStringLiteral("INSERT INTO tbZusätze (ZusatzFeld, Beschriftung, Bedeutung, Farbe) VALUES "
                       "(5, 'B', 'Balkon', 255)"));
    for (int i = 1; i <= 8; ++i)
        zimmer(i, QString::number(100 + i), QVariant(), QVariant(), 2, i == 1 ? QVariant(5) : QVariant());
    zimmer(9, QStringLiteral("Warteliste"));
    aufbauen(8);

    ASSERT_EQ(a.lblZimmerNr.size(), 10u);
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        const PlanBeschriftung &label = a.lblZimmerNr[size_t(i)];
        EXPECT_TRUE(label.Sichtbar);
        EXPECT_EQ(label.Lage.Top, labelTop(i));
        EXPECT_EQ(label.Lage.Height, 300);
        EXPECT_EQ(label.Lage.Left, 15);
        EXPECT_EQ(bild(i, 0).Lage.Top, 2200 + (i - 1) * 320);
        EXPECT_EQ(bild(i, 0).Lage.Height, 260);
        EXPECT_TRUE(bild(i, 27).Sichtbar);
        if (i <= 8) {
            EXPECT_EQ(a.txtSpalte1[size_t(i)].Lage.Top, 2200 + (i - 1) * 320);
            EXPECT_TRUE(a.txtSpalte1[size_t(i)].Sichtbar);
        }
    }
    EXPECT_EQ(a.lblZimmerNr[9].Text, QStringLiteral("Warteliste"));
    EXPECT_EQ(a.lblZimmerNr[9].Lage.Top, 4790);
    EXPECT_EQ(g.lblTagUnten.Top, 5110);
    EXPECT_EQ(a.linTag[0].Lage.Y2, 5350);
    EXPECT_EQ(a.linTag[28].Lage.Y2, 5350);
    EXPECT_EQ(g.Line3.Y1, 5350);

    // The entry's colour for room 1, the menu colour for a room without
    // entry; the waiting row never shows a box.
    EXPECT_EQ(a.txtSpalte1[1].Farbe, 255);
    EXPECT_EQ(a.txtSpalte1[1].Text, QStringLiteral("B"));
    EXPECT_EQ(a.txtSpalte1[1].Tooltip, QStringLiteral("Balkon"));
    EXPECT_EQ(a.txtSpalte1[2].Farbe, plat::vbcolor::MenuBar);
    EXPECT_FALSE(a.txtSpalte1[9].Sichtbar);
    EXPECT_EQ(a.txtSpalte1[9].Lage.Top, a.txtSpalte1[1].Lage.Top);
    EXPECT_FALSE(a.txtSpalte2[1].Sichtbar) << "the second column is not in use";
    // One extra column moves the day boxes right by K + 30.
    EXPECT_EQ(bild(1, 0).Lage.Left, 1200 + 350);
}

TEST_F(ZeilenTest, MehrZimmerAlsSichtbareZeilenVerbergenDieÜbrigen)
{
    zimmerAnlegen(25);
    aufbauen(25);

    EXPECT_EQ(gezeigteZeilen(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(bild(10, 0).Sichtbar);
    for (int zeile = 11; zeile <= 26; ++zeile)
        EXPECT_FALSE(bild(zeile, 0).Sichtbar) << zeile;
    EXPECT_EQ(a.lblZimmerNr[26].Lage.Top, labelTop(26)) << "hidden rows keep their final places";
    EXPECT_EQ(g.Line3.Y1, 5670);
    EXPECT_EQ(g.lblTagUnten.Top, 5450);
    EXPECT_EQ(a.linTag[0].Lage.Y2, 5670);
    EXPECT_EQ(a.linTag[28].Lage.Y2, 5670);
}

TEST_F(ZeilenTest, SoVieleZimmerWieZeilenZeigenDieWartezeileDarunter)
{
    zimmerAnlegen(10);
    aufbauen(10);
    EXPECT_EQ(gezeigteZeilen().size(), 11);
    EXPECT_TRUE(bild(11, 0).Sichtbar);
    EXPECT_EQ(bild(11, 0).Lage.Top, 2200 + 10 * 320);
    EXPECT_FALSE(g.ScrollSichtbar);
}

TEST_F(ZeilenTest, TooltipsDerZimmer)
{
    zimmer(1, QStringLiteral("101"), QStringLiteral("Seeseite"), 2);
    zimmer(2, QStringLiteral("102"), QVariant(), 1);
    zimmer(3, QStringLiteral("103"));
    zimmer(4, QStringLiteral("Warteliste"), QStringLiteral("Noch offen"));
    aufbauen(3);

    EXPECT_EQ(a.lblZimmerNr[1].Tooltip, QStringLiteral("Seeseite (Nichtraucher)"));
    EXPECT_EQ(a.lblZimmerNr[2].Tooltip, QStringLiteral(" (Raucher)"));
    EXPECT_EQ(a.lblZimmerNr[3].Tooltip, QString());
    EXPECT_EQ(a.lblZimmerNr[4].Tooltip, QStringLiteral("Noch offen"));
}

class ScrollTest : public ZeilenTest {
protected:
    void SetUp() override
    {
        ZeilenTest::SetUp();
        zimmerAnlegen(20);
    }

    // `schritte` arrow steps down from the value last handled.
    void pfeilRunter(int schritte)
    {
        for (int i = 0; i < schritte; ++i) {
            const int wert = std::min(ScrollMaximum, a.Felder.txtValueMerken.toInt() + g.ScrollKlein);
            VScrollÄndern(a, wert);
        }
    }
};

TEST_F(ScrollTest, ElfPfeilschritteZeigenDieLetztenZimmerUndDieWartezeile)
{
    const int id = belegung({.zimmer = 15, .von = 2, .bis = 4});
    aufbauen(20);
    EXPECT_EQ(g.ScrollMaximum, 7350);
    EXPECT_EQ(g.ScrollKlein, 668);
    EXPECT_EQ(g.ScrollGross, 3340);
    a.Felder.txtValueMerken = QStringLiteral("0");

    pfeilRunter(11);
    EXPECT_EQ(a.Felder.txtZimmer1, QStringLiteral("12"));
    EXPECT_EQ(a.Felder.txtLetztesZimmer, QStringLiteral("21"));
    EXPECT_EQ(gezeigteZeilen(), (QList<int>{12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
    EXPECT_EQ(a.lblZimmerNr[12].Lage.Top, labelTop(1));
    EXPECT_EQ(a.lblZimmerNr[21].Lage.Top, labelTop(10));
    EXPECT_EQ(spaltenMit(4, id), (QList<int>{3, 4})) << "room 15 in screen row 4";
    EXPECT_EQ(satz(4, 3).ZeilenNr, 4);

    // The twelfth step reaches the maximum and moves nothing.
    EXPECT_FALSE(VScrollÄndern(a, 7350));
    EXPECT_EQ(a.Felder.txtZimmer1, QStringLiteral("12"));
    EXPECT_EQ(a.Felder.txtValueMerken, QStringLiteral("7350"));
}

TEST_F(ScrollTest, LetzteUndErsteZeileSpringenHinUndZurück)
{
    aufbauen(20);
    EXPECT_TRUE(VScrollÄndern(a, ScrollMaximum));
    EXPECT_EQ(a.Felder.txtZimmer1, QStringLiteral("12"));
    EXPECT_TRUE(VScrollÄndern(a, 0));
    EXPECT_EQ(a.Felder.txtZimmer1, QStringLiteral("1"));
    EXPECT_EQ(a.Felder.txtLetztesZimmer, QStringLiteral("10"));
    EXPECT_EQ(gezeigteZeilen(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(a.lblZimmerNr[1].Lage.Top, labelTop(1));
    EXPECT_EQ(a.lblZimmerNr[21].Lage.Top, labelTop(21));

    // Already at the top: moving down changes nothing.
    ZeilenRunterSchieben(a, 3);
    EXPECT_EQ(a.Felder.txtZimmer1, QStringLiteral("1"));
    EXPECT_EQ(a.lblZimmerNr[1].Lage.Top, labelTop(1));
}

TEST_F(ScrollTest, EinZugInnerhalbEinesSchrittsBewegtNichtsUndZeichnetNichtNeu)
{
    aufbauen(20);
    ASSERT_TRUE(VScrollÄndern(a, 700));
    ASSERT_EQ(a.Felder.txtZimmer1, QStringLiteral("3"));
    // A reservation written meanwhile shows only with the next redraw.
    const int id = belegung({.zimmer = 3, .von = 1, .bis = 2});
    EXPECT_FALSE(VScrollÄndern(a, 1000));
    EXPECT_EQ(a.Felder.txtZimmer1, QStringLiteral("3"));
    EXPECT_EQ(spaltenMit(1, id), QList<int>{});
    EXPECT_TRUE(VScrollÄndern(a, 1400));
    EXPECT_EQ(spaltenMit(1, id), QList<int>{}) << "room 3 left the top";
    EXPECT_TRUE(VScrollÄndern(a, 600));
    EXPECT_EQ(a.Felder.txtZimmer1, QStringLiteral("2"));
    EXPECT_EQ(spaltenMit(2, id), QList<int>{2});
}

TEST_F(ScrollTest, TeilungslinienFolgenDenFünftenZimmern)
{
    aufbauen(20);
    const qint32 K = 320;
    EXPECT_EQ(gezeigteTeilungen(), (QList<qint32>{labelTop(5) + K - 60, labelTop(10) + K - 60}));

    VScrollÄndern(a, 668); // rows 2 ... 11
    EXPECT_EQ(gezeigteTeilungen(), (QList<qint32>{labelTop(4) + K - 60, labelTop(9) + K - 60}));
    VScrollÄndern(a, 0);
    EXPECT_EQ(gezeigteTeilungen(), (QList<qint32>{labelTop(5) + K - 60, labelTop(10) + K - 60}));
}

TEST_F(ScrollTest, MitFünfSichtbarenZeilenZeigtNurDerWegNachObenDieTeilung)
{
    ZimmerSichtbar = 5;
    aufbauen(20);
    ASSERT_EQ(gezeigteTeilungen(), QList<qint32>{labelTop(5) + 320 - 60});

    VScrollÄndern(a, ScrollMaximum / 16 + 1); // one row down: rows 2 ... 6
    EXPECT_EQ(gezeigteTeilungen(), QList<qint32>{});
    VScrollÄndern(a, 0);
    EXPECT_EQ(gezeigteTeilungen(), QList<qint32>{labelTop(5) + 320 - 60});
}

// Every box height the settings offer: a step down and back up shows the
// labels of exactly the rows on the screen, the first one included.
TEST_F(ScrollTest, BeiJederKästchenhöheZeigtDasScrollenGenauDieGezeigtenZeilen)
{
    for (const qint32 höhe : {290, 300, 320, 340, 360, 380, 400, 420}) {
        SCOPED_TRACE(höhe);
        KästchenHöhe = höhe;
        ZimmerSichtbar = 10;
        aufbauen(20);
        ASSERT_EQ(gezeigteZeilen(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

        ASSERT_TRUE(VScrollÄndern(a, g.ScrollKlein)); // rows 2 ... 11
        EXPECT_EQ(gezeigteZeilen(), (QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        EXPECT_EQ(a.lblZimmerNr[2].Lage.Top, 2230);
        ASSERT_TRUE(VScrollÄndern(a, ScrollMaximum)); // rows 12 ... 21
        EXPECT_EQ(gezeigteZeilen(), (QList<int>{12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
        ASSERT_TRUE(VScrollÄndern(a, 0));
        EXPECT_EQ(gezeigteZeilen(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(a.lblZimmerNr[1].Lage.Top, 2230);
    }
}

TEST_F(ZeilenTest, DieWartezeileBekommtWederZusatzkästenNochTeilung)
{
    sql(QStringLiteral("INSERT INTO tbZusätze (ZusatzFeld, Beschriftung, Bedeutung, Farbe) VALUES "
                       "(5, 'B', 'Balkon', 255), (6, 'H', 'Hund', 65280)"));
    for (int i = 1; i <= 19; ++i)
        zimmer(i, QString::number(100 + i), QVariant(), QVariant(), 2, 5, 6);
    zimmer(20, QStringLiteral("Warteliste"), QVariant(), QVariant(), 2, 5, 6);
    aufbauen(19);

    ASSERT_TRUE(VScrollÄndern(a, ScrollMaximum)); // rows 11 ... 20, the waiting row 20 at the bottom
    EXPECT_EQ(gezeigteZeilen().last(), 20);
    EXPECT_FALSE(a.txtSpalte1[20].Sichtbar);
    EXPECT_FALSE(a.txtSpalte2[20].Sichtbar);
    EXPECT_TRUE(a.txtSpalte1[19].Sichtbar);
    EXPECT_TRUE(a.txtSpalte2[19].Sichtbar);
    EXPECT_EQ(a.txtSpalte2[19].Lage.Top, a.txtSpalte1[19].Lage.Top);
    EXPECT_EQ(gezeigteTeilungen(), QList<qint32>{a.lblZimmerNr[15].Lage.Top + 320 - 60});

    ASSERT_TRUE(VScrollÄndern(a, 0));
    EXPECT_FALSE(a.txtSpalte1[20].Sichtbar);
    EXPECT_FALSE(a.txtSpalte1[11].Sichtbar);
    EXPECT_TRUE(a.txtSpalte1[10].Sichtbar);
}

} // namespace
