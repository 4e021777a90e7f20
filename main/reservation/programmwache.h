// The watch over a program the reservation dialog started (the block-booking
// program, the address program): whether it is still there. A started
// program's window is announced some time after the start, so the program
// counts as present from its start until its process has shown a window with
// the title word and closed it again, or has ended; any other window with the
// word in its title (an instance started earlier or elsewhere) counts too.
#pragma once

#include <QString>
#include <QtGlobal>

namespace stavenor {

class ProgrammWache {
public:
    explicit ProgrammWache(QString titelwort) : wort_(std::move(titelwort)) {}

    // A new start: its process (0 when unknown) is followed from now on.
    void gestartet(qint64 prozess);
    // True while a window whose title contains the word exists (FensterSuchen,
    // report only), or while the started process runs and has not shown
    // such a window yet.
    bool vorhanden();

private:
    QString wort_;
    qint64 prozess_ = 0;
    bool fensterGesehen_ = false;
};

} // namespace stavenor
