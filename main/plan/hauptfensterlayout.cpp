// The plan window's layout arithmetic.
#include "main/plan/hauptfensterlayout.h"

#include <algorithm>
#include <cmath>

namespace stavenor {

namespace {

// A position: within the widget limits on either side.
qint32 lage(qint64 wert)
{
    return qint32(std::clamp<qint64>(wert, -kTwipsGrenze, kTwipsGrenze));
}

// A size, a range or a step: never below 0.
qint32 maß(qint64 wert)
{
    return qint32(std::clamp<qint64>(wert, 0, kTwipsGrenze));
}

// The warning sits in the lower right corner of the help area.
void warnungPlatzieren(HauptfensterGeometrie &g)
{
    g.lbWarnung.Top = lage(qint64(g.lblHilfe.Top) + g.lblHilfe.Height - g.lbWarnung.Height);
    g.lbWarnung.Left = lage(qint64(g.lblHilfe.Left) + g.lblHilfe.Width - g.lbWarnung.Width);
}

// The command buttons stand beside the help area, from its top down; the
// close button's bottom is in line with the paid indicator's.
void knöpfeNebenHilfeSetzen(HauptfensterGeometrie &g)
{
    g.cmdAktualisieren.Top = g.lblHilfe.Top;
    g.cmdReservierung.Top = lage(qint64(g.lblHilfe.Top) + 350);
    g.cmdBezahlt.Top = lage(qint64(g.lblHilfe.Top) + 700);
    g.cmdSchliessen.Top = lage(qint64(g.cmdBezahlt.Top) + g.cmdBezahlt.Height - g.cmdSchliessen.Height);
}

} // namespace

void LayoutFensterrahmen(HauptfensterGeometrie &g, qint32 bildschirmHöhe)
{
    g.Fenster.Height = maß(bildschirmHöhe);
    g.Fenster.Top = 0;
    g.Fenster.Left = 0;
}

void LayoutVorlagenhöhen(HauptfensterGeometrie &g, qint32 kästchenHöhe)
{
    const qint32 h = maß(qint64(kästchenHöhe) - 60);
    g.Tag1.Height = h;
    g.txtSpalte1.Height = h;
    g.txtSpalte2.Height = h;
}

void LayoutVorlagenzeilen(HauptfensterGeometrie &g)
{
    g.Tag1.Top = 2200;
    g.lbMonat.Top = 2200;
    g.Line1.Y1 = g.Tag1.Top - 340;
    g.Line1.Y2 = g.Tag1.Top - 340;
    g.linTag.Y1 = g.Line1.Y1;
    g.txtSpalte1.Top = g.Tag1.Top;
    g.txtSpalte2.Top = g.Tag1.Top;
    g.lblZimmerNr.Top = g.Tag1.Top + 30;
    g.lblTagOben.Top = g.Tag1.Top - 280;
}

void LayoutZusatzspalten(HauptfensterGeometrie &g, int zusatzspalten, qint32 kästchenHöhe)
{
    qint64 d = 0;
    if (zusatzspalten == 3)
        d = 900;
    else if (zusatzspalten == 1 || zusatzspalten == 2)
        d = qint64(kästchenHöhe) + 30;
    if (d != 0) {
        auto schieben = [d](qint32 &x) { x = lage(x + d); };
        schieben(g.Line1.X1);
        schieben(g.Tag1.Left);
        schieben(g.linTag.X1);
        schieben(g.linTag.X2);
        schieben(g.lblTagOben.Left);
        schieben(g.lblTagUnten.Left);
        schieben(g.linMonday.X1);
        schieben(g.Line3.X1);
        schieben(g.Line2.X1);
        schieben(g.fraBelegungsart.Left);
        for (Rechteck &knopf : g.Navigation)
            schieben(knopf.Left);
    }
    if (zusatzspalten == 2)
        g.txtSpalte2.Left = g.txtSpalte1.Left;
    g.shMonate.Left = g.Tag1.Left;
}

void LayoutScrollbalken(HauptfensterGeometrie &g, int anzahlZimmer, int zimmerSichtbar, qint32 kästchenHöhe,
                        qint32 planRechterRand)
{
    if (anzahlZimmer <= zimmerSichtbar) {
        g.ScrollSichtbar = false;
        return;
    }
    g.ScrollSichtbar = true;
    g.VScroll1.Height = maß(qint64(g.linTag.Y2) - g.linTag.Y1 - 288);
    g.cmdErster.Top = lage(qint64(g.Line1.Y1) - 288);
    g.VScroll1.Top = lage(qint64(g.cmdErster.Top) + 288);
    g.VScroll1.Left = lage(qint64(planRechterRand) + 30);
    g.cmdErster.Left = g.VScroll1.Left;
    g.cmdLetzter.Top = lage(qint64(g.VScroll1.Top) + g.VScroll1.Height);
    g.cmdLetzter.Left = g.VScroll1.Left;

    g.ScrollMaximum = maß((qint64(anzahlZimmer) + 1) * (qint64(kästchenHöhe) + 30));
    // Rounded half to even, as the step per room row always was.
    const double schritt =
        std::nearbyint(double(g.ScrollMaximum) / double(qint64(anzahlZimmer) - zimmerSichtbar + 1));
    g.ScrollKlein = maß(qint64(schritt));
    g.ScrollGross = maß(5 * qint64(g.ScrollKlein));
}

void LayoutTeilungslinien(HauptfensterGeometrie &g, int zimmerSichtbar, qint32 kästchenHöhe)
{
    g.AnzahlTeilungslinien = std::max(0, zimmerSichtbar / 5);
    g.Teilungslinien.clear();
    for (int i = 1; i <= g.AnzahlTeilungslinien; ++i) {
        const qint32 y = lage(qint64(ZimmerzeileTop(g, 5 * i, kästchenHöhe)) - 60 + kästchenHöhe);
        g.Teilungslinien.append(Linie{g.lblZimmerNr.Left, y, g.Line1.X2, y});
    }
}

void LayoutBelegungsartRahmen(HauptfensterGeometrie &g)
{
    for (size_t i = 5; i <= 8; ++i) {
        if (!g.optBelArtSichtbar[i]) {
            g.fraBelegungsart.Width = maß(qint64(g.optBelArt[i].Left) + 100);
            return;
        }
    }
}

void LayoutHilfebereich(HauptfensterGeometrie &g)
{
    g.lblHilfe.Width = maß(qint64(g.Line1.X2) -
                           (qint64(g.cmdAktualisieren.Width) + g.cmdSchliessen.Width + 400) - g.lblHilfe.Left);
    g.fraBelegungsart.Left = lage(qint64(g.sspAktDatum.Left) + g.sspAktDatum.Width + 100);
    g.lblHilfe.Top = lage(qint64(g.lblTagUnten.Top) + g.lblTagUnten.Height + 180);
    warnungPlatzieren(g);
    knöpfeNebenHilfeSetzen(g);
    const qint32 links = lage(qint64(g.lblHilfe.Left) + g.lblHilfe.Width + 200);
    g.cmdReservierung.Left = links;
    g.cmdAktualisieren.Left = links;
    g.cmdBezahlt.Left = links;
    g.cmdSchliessen.Left = lage(qint64(g.cmdAktualisieren.Left) + g.cmdAktualisieren.Width + 200);
}

void LayoutFenstergröße(HauptfensterGeometrie &g, qint32 bildschirmHöhe)
{
    g.Fenster.Height = maß(qint64(g.lblTagUnten.Top) + 2400);
    if (g.Fenster.Height > bildschirmHöhe) {
        g.Fenster.Height = maß(qint64(bildschirmHöhe) - 300);
        g.lblHilfe.Top = lage(qint64(g.Fenster.Height) - g.lblHilfe.Height - 680);
        warnungPlatzieren(g);
        // The buttons beside the help area go with it, so that they stay on
        // the shortened window.
        knöpfeNebenHilfeSetzen(g);
    }

    qint32 r = g.fraBelegungsart.Rechts();
    if (g.ScrollSichtbar && g.VScroll1.Rechts() > r)
        r = g.VScroll1.Rechts();
    if (!g.ScrollSichtbar && g.Line1.X2 > r)
        r = g.Line1.X2;
    r = std::max(r, g.cmdSchliessen.Rechts());
    r = std::max(r, g.Navigation[cmdNext3Months].Rechts());
    g.Fenster.Width = maß(qint64(r) + 300);
}

qint32 ZimmerzeileTop(const HauptfensterGeometrie &g, int zeile, qint32 kästchenHöhe)
{
    return lage(qint64(g.lblZimmerNr.Top) + (qint64(zeile) - 1) * kästchenHöhe);
}

qint32 ZimmerzeilenPlatzieren(HauptfensterGeometrie &g, int anzahlZimmer, int zimmerSichtbar,
                              qint32 kästchenHöhe)
{
    g.lblZimmerNr.Height = maß(qint64(kästchenHöhe) - 20);
    const bool alleSichtbar = anzahlZimmer <= zimmerSichtbar;
    const qint32 wartezeile = ZimmerzeileTop(g, anzahlZimmer + 1, kästchenHöhe);
    g.linTag.Y2 = lage(qint64(wartezeile) + kästchenHöhe + 240);
    if (alleSichtbar) {
        g.lblTagUnten.Top = lage(qint64(wartezeile) + kästchenHöhe);
        g.Line3.Y1 = g.Line3.Y2 = g.linTag.Y2;
        return g.linTag.Y2;
    }
    const qint32 länge = lage(qint64(ZimmerzeileTop(g, zimmerSichtbar, kästchenHöhe)) + kästchenHöhe + 240);
    g.lblTagUnten.Top = lage(qint64(länge) - 220);
    g.Line3.Y1 = g.Line3.Y2 = länge;
    return länge;
}

qint32 TagesspaltenPlatzieren(HauptfensterGeometrie &g, int anzahlZimmer, int zimmerSichtbar, int anzahlTage,
                              qint32 linienlänge)
{
    if (anzahlZimmer > zimmerSichtbar)
        g.linTag.Y2 = linienlänge;
    const qint32 rechts = lage(qint64(g.linTag.X1) + 270 * qint64(anzahlTage));
    g.Line1.X2 = g.Line2.X2 = g.Line3.X2 = rechts;
    return rechts;
}

HauptfensterGeometrie HauptfensterLayout(const LayoutEingaben &e)
{
    HauptfensterGeometrie g;
    LayoutFensterrahmen(g, e.Bildschirmhöhe);
    LayoutVorlagenhöhen(g, e.KästchenHöhe);
    if (!e.Abbrechen) {
        LayoutVorlagenzeilen(g);
        LayoutZusatzspalten(g, e.Zusatzspalten, e.KästchenHöhe);
    }
    const qint32 länge = ZimmerzeilenPlatzieren(g, e.AnzahlZimmer, e.ZimmerSichtbar, e.KästchenHöhe);
    const qint32 rechterRand = TagesspaltenPlatzieren(g, e.AnzahlZimmer, e.ZimmerSichtbar, e.AnzahlTage, länge);
    const int sichtbar = std::min(e.ZimmerSichtbar, e.AnzahlZimmer);
    LayoutScrollbalken(g, e.AnzahlZimmer, sichtbar, e.KästchenHöhe, rechterRand);
    LayoutTeilungslinien(g, sichtbar, e.KästchenHöhe);
    g.optBelArtSichtbar = e.BelegungsartSichtbar;
    LayoutBelegungsartRahmen(g);
    LayoutHilfebereich(g);
    LayoutFenstergröße(g, e.Bildschirmhöhe);
    return g;
}

Rechteck Planrechteck(const HauptfensterGeometrie &g)
{
    const qint32 oben = std::min(g.Line2.Y1, g.Line1.Y1);
    const qint32 rechts = std::max({g.Line1.X2, g.Line2.X2, g.Line3.X2}) + 30;
    const qint32 unten = std::max({g.Line3.Y1, g.linTag.Y2, g.lblTagUnten.Unten()});
    return Rechteck{0, oben, maß(rechts), maß(qint64(unten) - oben)};
}

} // namespace stavenor
