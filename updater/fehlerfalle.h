// What the updater's error traps make of a failure: the error number and
// description that VB's Err object held. An allocation failure of the
// program (std::bad_alloc) counts as the system's out-of-memory error
// -2147024882, the number under which the database engine reports its own
// out-of-memory result; the traps record that error for the run's restart
// hint.
#pragma once

#include <QString>

#include <exception>

namespace feltrix {

struct Fehler {
    int nummer = 0;
    QString beschreibung;

    // Whether this is the system's out-of-memory error.
    bool speicherFehler() const;
};

// The failure held by `e` (VbError, std::bad_alloc, any other exception as
// error 3000 with its text). Call inside a catch block with
// std::current_exception(). Never throws.
Fehler fehlerAus(const std::exception_ptr &e);

// Runs body and returns true; a failure in it goes to trap(Fehler) and gives
// false.
template <class Body, class Trap>
bool mitFalle(Body &&body, Trap &&trap)
{
    try {
        body();
        return true;
    } catch (...) {
        trap(fehlerAus(std::current_exception()));
        return false;
    }
}

} // namespace feltrix
