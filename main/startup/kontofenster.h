// The address account window frmZahlungAdr as its openers reach it: the
// program's one form object with its public variables, and the modal
// showing. The openers (plan, reservation list, quick address search, invoice
// window, reservation dialog) set IDAdresse and IDBelegung, then call
// ZeigenModal. The window itself lives above the openers' libraries in
// main/accounts, which puts its showing in place at start (Anzeige), so that
// the libraries that open one another stay free of cycles.
#pragma once

#include <QtGlobal>

#include <functional>

namespace stavenor {

struct frmZahlungAdr {
    // The program's instance. Its public variables keep the last opener's
    // values until the program ends.
    static frmZahlungAdr &Instanz();

    // The reservation to select first on the reservations tab; 0: the first
    // row.
    qint32 IDBelegung = 0;
    // The address whose account is shown.
    qint32 IDAdresse = 0;

    // Builds the window afresh, shows it modally and returns once it has
    // closed. Throws VbError 91 while no showing is in place.
    void ZeigenModal();

    // The showing the account window puts in place at start.
    static std::function<void(frmZahlungAdr &)> &Anzeige();
};

} // namespace stavenor
