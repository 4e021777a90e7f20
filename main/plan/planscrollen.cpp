// The room scroll bar's handling and the two row moves.
#include "main/plan/planscrollen.h"

#include "main/plan/plandarstellung.h"
#include "main/plan/planwerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/vbrt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace stavenor {

namespace {

constexpr qint32 kTeilungsfarbe = 0x404040;

int ganzzahl(const QString &text)
{
    return int(plat::Val(text));
}

void zählerÄndern(QString &feld, int um)
{
    feld = QString::number(ganzzahl(feld) + um);
}

PlanLinie &teilungslinie(PlanAnsicht &a, int j)
{
    if (int(a.linTeilung.size()) <= j) {
        const Linie vorlage{a.Vorlagen.lblZimmerNr.Left, 0, a.Vorlagen.Line1.X2, 0};
        a.linTeilung.resize(size_t(j) + 1, PlanLinie{vorlage, kTeilungsfarbe, false});
    }
    return a.linTeilung[size_t(j)];
}

// Moves the rows by `versatz` twips and shows what lies in the visible band.
// `teilungImmer`: dividers show also with fewer than six visible rows.
void zeilenSchieben(PlanAnsicht &a, qint32 versatz, bool teilungImmer)
{
    for (size_t j = 1; j < a.linTeilung.size(); ++j)
        a.linTeilung[j].Sichtbar = false;
    const int N = AnzahlZimmer;
    const int ZS = ZimmerSichtbar;
    const qint32 KH = KästchenHöhe;
    const int c = a.Zusatzspalten;
    const bool spalte1 = c == 1 || c == 3;
    const bool spalte2 = c == 2 || c == 3;
    if (a.lblZimmerNr.size() < 2)
        return;
    const int letzte = std::min(N + 1, int(a.lblZimmerNr.size()) - 1);
    // The band begins below the scroll bar's top by the first label's
    // height; with boxes higher than 390 twips that would lie below the top
    // of the first shown row's label, which then went hidden: the band
    // begins there at the latest.
    const float oben = float(std::min(a.Vorlagen.VScroll1.Top + a.lblZimmerNr[1].Lage.Height,
                                      a.Vorlagen.lblZimmerNr.Top));
    const qint32 zelle1 = a.Zellen.size() > 1 ? a.Zellen[1].Lage.Top : a.Vorlagen.Tag1.Top;
    int j = 1;
    for (int k = letzte; k >= 1; --k) {
        const bool zimmer = k <= N;
        PlanBeschriftung &label = a.lblZimmerNr[size_t(k)];
        label.Lage.Top += versatz;
        PlanKasten *k1 = spalte1 && size_t(k) < a.txtSpalte1.size() ? &a.txtSpalte1[size_t(k)] : nullptr;
        PlanKasten *k2 = spalte2 && size_t(k) < a.txtSpalte2.size() ? &a.txtSpalte2[size_t(k)] : nullptr;
        if (zimmer) {
            if (k1)
                k1->Lage.Top += versatz;
            if (k2)
                k2->Lage.Top += versatz;
        } else {
            if (k1)
                k1->Sichtbar = false;
            if (k2)
                k2->Sichtbar = false;
        }
        const double h = zimmer ? KH + 1 : KH;
        const float unten = float(zelle1 + ZS * (1.0 - 10.0 / 420.0) * h);
        const float top = float(label.Lage.Top);
        const bool imBand = oben <= top && top <= unten;
        label.Sichtbar = imBand;
        if (zimmer) {
            if (k1)
                k1->Sichtbar = imBand;
            if (k2)
                k2->Sichtbar = imBand;
            if (imBand && k % 5 == 0) {
                PlanLinie &linie = teilungslinie(a, j);
                const qint32 y = label.Lage.Top + KH - 60;
                linie.Lage.Y1 = linie.Lage.Y2 = y;
                linie.Sichtbar = teilungImmer || ZS >= 6;
                ++j;
            }
        }
    }
}

} // namespace

void PlanGeometrieÜbernehmen(PlanAnsicht &a, const HauptfensterGeometrie &g)
{
    a.Vorlagen.VScroll1 = g.VScroll1;
    a.Vorlagen.ScrollSichtbar = g.ScrollSichtbar;
    a.Vorlagen.Line1 = g.Line1;
    a.Vorlagen.Line2 = g.Line2;
    a.Vorlagen.Line3 = g.Line3;
    if (ganzzahl(a.Felder.txtZählerScrollBar) != 0)
        return;
    a.AnzahlTrennlinien = g.AnzahlTeilungslinien;
    a.linTeilung.assign(1, PlanLinie{});
    for (const Linie &l : g.Teilungslinien)
        a.linTeilung.push_back(PlanLinie{l, kTeilungsfarbe, true});
    a.linTeilung.push_back(PlanLinie{Linie{g.lblZimmerNr.Left, 0, g.Line1.X2, 0}, kTeilungsfarbe, false});
}

void ZeilenHochSchieben(PlanAnsicht &a, int n)
{
    zeilenSchieben(a, -n * KästchenHöhe, false);
    zählerÄndern(a.Felder.txtZimmer1, n);
    zählerÄndern(a.Felder.txtLetztesZimmer, n);
}

void ZeilenRunterSchieben(PlanAnsicht &a, int n)
{
    if (AnzahlZimmer + 1 <= ZimmerSichtbar || ganzzahl(a.Felder.txtZimmer1) == 1)
        return;
    zeilenSchieben(a, n * KästchenHöhe, true);
    zählerÄndern(a.Felder.txtZimmer1, -n);
    zählerÄndern(a.Felder.txtLetztesZimmer, -n);
}

bool VScrollÄndern(PlanAnsicht &a, int wert)
{
    if (wert == ganzzahl(a.Felder.txtValueMerken))
        return false;
    const int zählerAlt = ganzzahl(a.Felder.txtZählerScrollBar);
    const int wertAlt = ganzzahl(a.Felder.txtValueMerken);
    a.Felder.txtValueMerken = QString::number(wert);

    const int zeilen = std::max(1, AnzahlZimmer - ZimmerSichtbar + 1);
    int zählerNeu = 0;
    if (wert <= 0) {
        zählerNeu = 0;
    } else if (wert >= ScrollMaximum) {
        zählerNeu = zeilen;
    } else {
        const qint32 schritt = plat::CLng(double(ScrollMaximum) / double(zeilen));
        // A value beyond the last step (possible through the rounding of the
        // step) counts as the last row count.
        zählerNeu = schritt > 0 ? std::min<qint64>((qint64(wert) + schritt - 1) / schritt, zeilen) : zeilen;
    }
    a.Felder.txtZählerScrollBar = QString::number(zählerNeu);

    const int n = std::abs(zählerAlt - zählerNeu);
    if (n == 0)
        return false;
    if (wert > wertAlt)
        ZeilenHochSchieben(a, n);
    else
        ZeilenRunterSchieben(a, n);
    subZeigeDatum(a, AnzeigeStart, AnzahlTage);
    return true;
}

} // namespace stavenor
