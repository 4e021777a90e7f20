// Lists whose places are numbered as the main program numbers them (from 1,
// or from 0), with VB's index error for a place outside the list.
#pragma once

#include "platform/core/error.h"

#include <array>
#include <vector>

namespace stavenor {

// A fixed list of the places Erster to Letzter.
template <typename T, int Erster, int Letzter>
class FesteListe {
public:
    static constexpr int erster() { return Erster; }
    static constexpr int letzter() { return Letzter; }

    // Place k. Throws VbError 9 when k lies outside Erster..Letzter.
    T &operator[](int k)
    {
        pruefen(k);
        return plaetze_[size_t(k - Erster)];
    }
    const T &operator[](int k) const
    {
        pruefen(k);
        return plaetze_[size_t(k - Erster)];
    }
    // Every place back to a new T.
    void leeren() { plaetze_.fill(T{}); }

private:
    static void pruefen(int k)
    {
        if (k < Erster || k > Letzter)
            throw plat::VbError(plat::err::SubscriptOutOfRange);
    }
    std::array<T, size_t(Letzter - Erster + 1)> plaetze_{};
};

// A growable list with places from 1 to anzahl().
template <typename T>
class ListeAbEins {
public:
    int anzahl() const { return int(plaetze_.size()); }
    // Place k. Throws VbError 9 when k lies outside 1..anzahl().
    T &operator[](int k)
    {
        pruefen(k);
        return plaetze_[size_t(k - 1)];
    }
    const T &operator[](int k) const
    {
        pruefen(k);
        return plaetze_[size_t(k - 1)];
    }
    // Re-creates the list with n new places (previous entries dropped).
    void neuAnlegen(int n) { plaetze_.assign(size_t(n > 0 ? n : 0), T{}); }

private:
    void pruefen(int k) const
    {
        if (k < 1 || k > anzahl())
            throw plat::VbError(plat::err::SubscriptOutOfRange);
    }
    std::vector<T> plaetze_;
};

} // namespace stavenor
