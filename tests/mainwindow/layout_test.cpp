// The window's layout arithmetic for rooms, visible rows, day-box heights,
// extra columns and booking types.
#include "main/plan/hauptfensterlayout.h"

#include <gtest/gtest.h>

using namespace stavenor;

namespace {

// A screen tall enough for every plan of these tests.
constexpr qint32 kHoherBildschirm = 100000;

LayoutEingaben eingaben(int zimmer, int sichtbar, qint32 kästchen)
{
    LayoutEingaben e;
    e.Bildschirmhöhe = kHoherBildschirm;
    e.AnzahlZimmer = zimmer;
    e.ZimmerSichtbar = sichtbar;
    e.KästchenHöhe = kästchen;
    return e;
}

} // namespace

TEST(Hauptfensterlayout, ScrollbalkenBereichUndSchritte)
{
    const struct {
        int zimmer, sichtbar;
        qint32 kästchen;
        bool sichtbarerBalken;
        qint32 maximum, klein, gross;
    } fälle[] = {
        {30, 10, 320, true, 10850, 517, 2585},        // 10850 / 21 = 516.67
        {40, 39, 320, true, 14350, 7175, 35875},     // beyond the old 16-bit step
        {70, 10, 500, true, 37630, 617, 3085},       // 71 * 530; 37630 / 61 = 616.89
        {11, 10, 320, true, 4200, 2100, 10500},      // 4200 / 2, exact
        {13, 10, 320, true, 4900, 1225, 6125},       // 4900 / 4
        {10, 10, 320, false, 0, 0, 0},               // as many rooms as rows
        {4, 10, 320, false, 0, 0, 0},                // fewer rooms than rows
    };
    for (const auto &f : fälle) {
        const HauptfensterGeometrie g = HauptfensterLayout(eingaben(f.zimmer, f.sichtbar, f.kästchen));
        SCOPED_TRACE(testing::Message() << f.zimmer << " Zimmer, " << f.sichtbar << " sichtbar, " << f.kästchen);
        EXPECT_EQ(g.ScrollSichtbar, f.sichtbarerBalken);
        if (!f.sichtbarerBalken)
            continue;
        EXPECT_EQ(g.ScrollMaximum, f.maximum);
        EXPECT_EQ(g.ScrollKlein, f.klein);
        EXPECT_EQ(g.ScrollGross, f.gross);
    }
}

TEST(Hauptfensterlayout, SchrittWirdZurGeradenNachbarzahlGerundet)
{
    // 12 rooms, 11 visible: the range 13 * (K + 30) is shared by two steps.
    EXPECT_EQ(HauptfensterLayout(eingaben(12, 11, 321)).ScrollKlein, 2282); // 4563 / 2 = 2281.5
    EXPECT_EQ(HauptfensterLayout(eingaben(12, 11, 323)).ScrollKlein, 2294); // 4589 / 2 = 2294.5
}

TEST(Hauptfensterlayout, ScrollbalkenStehtRechtsVomPlanZwischenSeinenSprungknoepfen)
{
    const HauptfensterGeometrie g = HauptfensterLayout(eingaben(30, 10, 320));
    // The plan's last day line: 1320 + 270 * 35.
    EXPECT_EQ(g.Line1.X2, 10770);
    EXPECT_EQ(g.VScroll1.Left, 10800);
    EXPECT_EQ(g.cmdErster.Left, 10800);
    EXPECT_EQ(g.cmdLetzter.Left, 10800);
    // Line1 at 1860; the bar from 1860 down to the day lines' end less the
    // buttons: row 10's label at 2230 + 9 * 320 = 5110, lines end at 5670.
    EXPECT_EQ(g.cmdErster.Top, 1572);
    EXPECT_EQ(g.VScroll1.Top, 1860);
    EXPECT_EQ(g.linTag.Y2, 5670);
    EXPECT_EQ(g.VScroll1.Height, 5670 - 1860 - 288);
    EXPECT_EQ(g.cmdLetzter.Top, g.VScroll1.Top + g.VScroll1.Height);
    EXPECT_EQ(g.Fenster.Width, g.VScroll1.Rechts() + 300);
}

TEST(Hauptfensterlayout, ZahlDerTeilungslinienIstDerGanzzahligeTeilVonSichtbarDurchFuenf)
{
    const struct {
        int sichtbar;
        int linien;
    } fälle[] = {{4, 0}, {5, 1}, {9, 1}, {10, 2}, {12, 2}, {13, 2}, {14, 2}, {15, 3}, {18, 3}};
    for (const auto &f : fälle) {
        const HauptfensterGeometrie g = HauptfensterLayout(eingaben(30, f.sichtbar, 320));
        EXPECT_EQ(g.AnzahlTeilungslinien, f.linien) << f.sichtbar << " sichtbar";
        EXPECT_EQ(g.Teilungslinien.size(), f.linien) << f.sichtbar << " sichtbar";
    }
}

TEST(Hauptfensterlayout, TeilungslinienLiegenInDerLueckeNachJederFuenftenZeile)
{
    const HauptfensterGeometrie g = HauptfensterLayout(eingaben(30, 15, 320));
    ASSERT_EQ(g.Teilungslinien.size(), 3);
    // Row 5's label at 2230 + 4 * 320 = 3510, its cells end at 3480 + 260;
    // the line lies between them and row 6's cells at 3800.
    EXPECT_EQ(g.Teilungslinien[0], (Linie{15, 3770, g.Line1.X2, 3770}));
    EXPECT_EQ(g.Teilungslinien[1].Y1, 3770 + 5 * 320);
    EXPECT_EQ(g.Teilungslinien[2].Y1, 3770 + 10 * 320);
}

TEST(Hauptfensterlayout, SichtbareZeilenWerdenAufDieZimmerzahlGesenkt)
{
    // 7 rooms with 12 rows set: one separator line, no scroll bar; the plan
    // ends below the waiting row (row 8 at 2230 + 7 * 320 = 4470).
    const HauptfensterGeometrie g = HauptfensterLayout(eingaben(7, 12, 320));
    EXPECT_EQ(g.AnzahlTeilungslinien, 1);
    EXPECT_FALSE(g.ScrollSichtbar);
    EXPECT_EQ(g.lblTagUnten.Top, 4790);
    EXPECT_EQ(g.Line3.Y1, 5030);
    // Without a scroll bar the window's width takes the plan's line.
    EXPECT_EQ(g.Fenster.Width, g.Line1.X2 + 300);
}

TEST(Hauptfensterlayout, ZusatzspaltenVerschiebenDiePlanvorlagen)
{
    const struct {
        int spalten;
        qint32 kästchen;
        qint32 verschiebung;
        qint32 spalte2Links;
    } fälle[] = {
        {0, 320, 0, 1610},
        {1, 320, 350, 1610},
        {2, 320, 350, 1130}, // the second column takes the first one's place
        {2, 400, 430, 1130},
        {3, 320, 900, 1610},
        {3, 500, 900, 1610}, // both: 900 whatever the box height
    };
    for (const auto &f : fälle) {
        LayoutEingaben e = eingaben(10, 10, f.kästchen);
        e.Zusatzspalten = f.spalten;
        const HauptfensterGeometrie g = HauptfensterLayout(e);
        SCOPED_TRACE(testing::Message() << f.spalten << " / " << f.kästchen);
        EXPECT_EQ(g.Tag1.Left, 1200 + f.verschiebung);
        EXPECT_EQ(g.linTag.X1, 1320 + f.verschiebung);
        EXPECT_EQ(g.linTag.X2, 1320 + f.verschiebung);
        EXPECT_EQ(g.lblTagOben.Left, 1380 + f.verschiebung);
        EXPECT_EQ(g.lblTagUnten.Left, 1380 + f.verschiebung);
        EXPECT_EQ(g.Line1.X1, 1215 + f.verschiebung);
        EXPECT_EQ(g.Line2.X1, 1200 + f.verschiebung);
        EXPECT_EQ(g.Line3.X1, 1200 + f.verschiebung);
        EXPECT_EQ(g.linMonday.X1, 1320 + f.verschiebung);
        EXPECT_EQ(g.linMonday.X2, 1350);
        EXPECT_EQ(g.Navigation[cmdPrev3Months].Left, 1200 + f.verschiebung);
        EXPECT_EQ(g.Navigation[cmdNext3Months].Left, 8640 + f.verschiebung);
        EXPECT_EQ(g.shMonate.Left, g.Tag1.Left);
        EXPECT_EQ(g.txtSpalte1.Left, 1130);
        EXPECT_EQ(g.txtSpalte2.Left, f.spalte2Links);
        // The day columns start from the shifted first day line.
        EXPECT_EQ(g.Line1.X2, 1320 + f.verschiebung + 270 * 35);
        // The frame is placed anew beside the date frame.
        EXPECT_EQ(g.fraBelegungsart.Left, 2435);
    }
}

TEST(Hauptfensterlayout, VorlagenUndZeilenhoehen)
{
    const HauptfensterGeometrie g = HauptfensterLayout(eingaben(10, 10, 400));
    EXPECT_EQ(g.Tag1, (Rechteck{1200, 2200, 276, 340}));
    EXPECT_EQ(g.txtSpalte1.Height, 340);
    EXPECT_EQ(g.txtSpalte2.Top, 2200);
    EXPECT_EQ(g.lblZimmerNr, (Rechteck{15, 2230, 1080, 380}));
    EXPECT_EQ(g.lblTagOben.Top, 1920);
    EXPECT_EQ(g.lbMonat.Top, 2200);
    EXPECT_EQ(g.Line1.Y1, 1860);
    EXPECT_EQ(g.linTag.Y1, 1860);
}

TEST(Hauptfensterlayout, AbbruchDesLadersLaesstDieVorlagenAufIhrenEntwurfsplaetzen)
{
    LayoutEingaben e = eingaben(10, 10, 320);
    e.Zusatzspalten = 3;
    e.Abbrechen = true;
    const HauptfensterGeometrie g = HauptfensterLayout(e);
    EXPECT_EQ(g.Tag1.Top, 1800);
    EXPECT_EQ(g.Tag1.Left, 1200);
    EXPECT_EQ(g.Tag1.Height, 260);
    EXPECT_EQ(g.Line1.Y1, 1560);
}

TEST(Hauptfensterlayout, RahmenDerBelegungsartenEndetNachDerErstenVerborgenenAbFuenf)
{
    const struct {
        std::array<bool, 9> sichtbar;
        qint32 breite;
    } fälle[] = {
        {{false, true, true, true, true, false, false, false, false}, 5020},
        {{false, true, true, false, false, false, false, false, false}, 5020},
        {{false, true, true, true, true, true, false, false, false}, 6220},
        {{false, true, true, true, true, true, true, true, false}, 8620},
        {{false, true, true, true, true, true, true, true, true}, 9795}, // all shown: design width
        {{false, true, true, true, true, true, false, true, true}, 6220},
    };
    for (const auto &f : fälle) {
        LayoutEingaben e = eingaben(10, 10, 320);
        e.BelegungsartSichtbar = f.sichtbar;
        EXPECT_EQ(HauptfensterLayout(e).fraBelegungsart.Width, f.breite);
    }
}

TEST(Hauptfensterlayout, HilfebereichUndBefehlsknoepfeUnterDemPlan)
{
    // 30 rooms, 10 visible: the bottom day numbers at 5670 - 220 = 5450.
    const HauptfensterGeometrie g = HauptfensterLayout(eingaben(30, 10, 320));
    EXPECT_EQ(g.lblTagUnten.Top, 5450);
    EXPECT_EQ(g.lblHilfe, (Rechteck{100, 5450 + 192 + 180, 10770 - (1500 + 760 + 400) - 100, 1005}));
    EXPECT_EQ(g.lbWarnung.Rechts(), g.lblHilfe.Rechts());
    EXPECT_EQ(g.lbWarnung.Unten(), g.lblHilfe.Unten());
    EXPECT_EQ(g.cmdAktualisieren.Top, g.lblHilfe.Top);
    EXPECT_EQ(g.cmdReservierung.Top, g.lblHilfe.Top + 350);
    EXPECT_EQ(g.cmdBezahlt.Top, g.lblHilfe.Top + 700);
    for (const Rechteck &r : {g.cmdAktualisieren, g.cmdReservierung, g.cmdBezahlt})
        EXPECT_EQ(r.Left, g.lblHilfe.Rechts() + 200);
    EXPECT_EQ(g.cmdSchliessen.Left, g.cmdAktualisieren.Rechts() + 200);
    EXPECT_EQ(g.cmdSchliessen.Unten(), g.cmdBezahlt.Unten());
    EXPECT_EQ(g.Fenster.Height, 5450 + 2400);
    EXPECT_EQ(g.Fenster.Left, 0);
    EXPECT_EQ(g.Fenster.Top, 0);
}

TEST(Hauptfensterlayout, EinPlanHoeherAlsDerBildschirmKuerztDasFensterUndNimmtDieKnoepfeMit)
{
    LayoutEingaben e = eingaben(30, 30, 320);
    e.Bildschirmhöhe = 9000;
    const HauptfensterGeometrie g = HauptfensterLayout(e);
    EXPECT_EQ(g.Fenster.Height, 8700);
    EXPECT_EQ(g.lblHilfe.Top, 8700 - 1005 - 680);
    EXPECT_EQ(g.lbWarnung.Unten(), g.lblHilfe.Unten());
    EXPECT_EQ(g.cmdAktualisieren.Top, g.lblHilfe.Top);
    EXPECT_EQ(g.cmdBezahlt.Top, g.lblHilfe.Top + 700);
    EXPECT_EQ(g.cmdSchliessen.Unten(), g.cmdBezahlt.Unten());
    EXPECT_LE(g.cmdSchliessen.Unten(), g.Fenster.Height);
}

TEST(Hauptfensterlayout, SiebzigZimmerMitHohenKaestchenBleibenInDenGrenzen)
{
    const HauptfensterGeometrie g = HauptfensterLayout(eingaben(70, 70, 500));
    // Row 71 (the waiting row) at 2230 + 70 * 500: beyond 32767.
    EXPECT_EQ(g.linTag.Y2, 2230 + 70 * 500 + 500 + 240);
    EXPECT_EQ(g.Fenster.Height, 2230 + 70 * 500 + 500 + 2400);
    EXPECT_EQ(g.AnzahlTeilungslinien, 14);

    // Settings far beyond any screen are clamped, not wrapped.
    const HauptfensterGeometrie riesig = HauptfensterLayout(eingaben(200, 10, 2000000000));
    EXPECT_EQ(riesig.ScrollMaximum, kTwipsGrenze);
    EXPECT_GE(riesig.ScrollKlein, 0);
    EXPECT_LE(riesig.ScrollGross, kTwipsGrenze);
    EXPECT_LE(riesig.Fenster.Height, kTwipsGrenze);
    EXPECT_GE(riesig.VScroll1.Height, 0);
    EXPECT_GE(riesig.lblHilfe.Top, 0);
}

TEST(Hauptfensterlayout, PlanrechteckUmfasstLinienUndUntereTageszahlen)
{
    const HauptfensterGeometrie g = HauptfensterLayout(eingaben(30, 10, 320));
    const Rechteck plan = Planrechteck(g);
    EXPECT_EQ(plan.Left, 0);
    EXPECT_EQ(plan.Top, 1260);
    EXPECT_GE(plan.Rechts(), g.Line1.X2);
    EXPECT_LT(plan.Rechts(), g.VScroll1.Left + 1);
    EXPECT_GE(plan.Unten(), g.lblTagUnten.Unten());
    EXPECT_LE(plan.Unten(), g.lblHilfe.Top);
}
