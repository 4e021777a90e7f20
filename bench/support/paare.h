// The figures that set the program's side beside the same work on a bare
// SQLite connection: both sides run in turn, pair by pair in one process,
// so that a machine busy for a while slows both alike, and the ratio printed
// is the median of the pairs' ratios with the lowest and highest beside it.
//
// A warm-up pair goes first, untimed (statement caches, pages, the first
// fill of the grid). Then each pair runs both sides once, the program's side
// first in the even pairs and the bare side first in the odd ones, so that
// neither always finds the other's leftovers. In the quick pass and the
// first pass one pair runs, without the warm-up.
#pragma once

#include "bench/support/benchlauf.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace benchlauf {

// One side of a paired figure: `lauf` is timed; `vorher` and `danach` run
// before and after each run of it (the warm-up's too), outside the time.
struct Seite {
    std::function<void()> lauf;
    std::function<void()> vorher = {};
    std::function<void()> danach = {};
};

// The median of `werte` (of the two middle ones when their number is even).
inline double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const size_t n = werte.size();
    return n == 0 ? 0.0 : (werte[(n - 1) / 2] + werte[n / 2]) / 2;
}

struct Paarfigur {
    // The median milliseconds of each side's runs.
    double ms = 0, rohMs = 0;
    // The median of the pairs' ratios (program / bare), the lowest and the
    // highest of them.
    double verhältnis = 0, niedrigst = 0, höchst = 0;
    int paare = 0;

    // "ratio=<median> spread=<lowest>..<highest>", as the lines print it.
    QByteArray text() const
    {
        return QByteArray("ratio=") + QByteArray::number(verhältnis, 'f', 2) + " spread=" +
               QByteArray::number(niedrigst, 'f', 2) + ".." + QByteArray::number(höchst, 'f', 2);
    }
};

// Runs `produkt` and `roh` in `paare` pairs (see laeufe) after a warm-up
// pair.
inline Paarfigur paarweise(int paare, const Seite &produkt, const Seite &roh)
{
    const auto einmal = [](const Seite &s) {
        if (s.vorher)
            s.vorher();
        QElapsedTimer uhr;
        uhr.start();
        s.lauf();
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        if (s.danach)
            s.danach();
        return ms;
    };
    if (!schnell() && !vorbau()) {
        einmal(produkt);
        einmal(roh);
    }
    paare = laeufe(paare);
    std::vector<double> a, b, verhältnisse;
    for (int i = 0; i < paare; ++i) {
        double x, y;
        if (i % 2 == 0) {
            x = einmal(produkt);
            y = einmal(roh);
        } else {
            y = einmal(roh);
            x = einmal(produkt);
        }
        a.push_back(x);
        b.push_back(y);
        verhältnisse.push_back(y > 0 ? x / y : 0.0);
    }
    Paarfigur f;
    f.ms = median(a);
    f.rohMs = median(b);
    f.verhältnis = median(verhältnisse);
    f.niedrigst = *std::min_element(verhältnisse.begin(), verhältnisse.end());
    f.höchst = *std::max_element(verhältnisse.begin(), verhältnisse.end());
    f.paare = paare;
    return f;
}

} // namespace benchlauf
