// What stands in for the reservation dialog frmReservierung until it exists:
// the program-wide hand-over values the plan sets before it opens the dialog
// and reads afterwards, and a dialog object with the dialog's public
// properties whose modal showing records what it was handed and then does
// what the dialog's unload does. It shows nothing.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace stavenor {

// --- Program-wide hand-over values ------------------------------------------------

// The dialog starts a new reservation (room, arrival VorgabeVon, departure
// VorgabeBis, booking type MarkierBelegungsart) instead of opening one.
inline bool NeueReservierung = false;
inline QDateTime VorgabeVon;
inline QDateTime VorgabeBis;
// The room of a reservation being created with the mouse.
inline int VorgabeZimmernummer = 0;
// The dialog is loaded; the reservation it showed last.
inline bool ReservierungOffen = false;
inline qint32 LetzteReservierung = 0;
// The user cancelled the conflict dialog while a reservation was saved.
inline bool KollisionAbgebrochen = false;

// What one showing of the dialog was handed.
struct ReservierungAufruf {
    qint32 IDAdresseVorgabe = 0;
    qint32 lnIdBelegung = 0;
    qint32 lnIDzimmer = 0;
    QString sUeberhang;
    bool NeueReservierung = false;
    QDateTime VorgabeVon;
    QDateTime VorgabeBis;
    int MarkierBelegungsart = 0; // the booking type a new reservation starts with
};

class frmReservierung {
public:
    // The dialog's one instance, as the plan's handlers reach it.
    static frmReservierung &Instanz();

    // Preset guest address, reservation to open, preset room (0 = none) and
    // the reservation IDs of a waiting position ("" = none).
    qint32 IDAdresseVorgabe = 0;
    qint32 lnIdBelegung = 0;
    qint32 lnIDzimmer = 0;
    QString sUeberhang;

    // Shows the dialog modally: keeps ReservierungOffen true while it is
    // "open", records the hand-over in Aufrufe(), runs WährendOffen when set,
    // and then unloads as the dialog does: NeueReservierung false,
    // LetzteReservierung the reservation it showed, ReservierungOffen false.
    // A new reservation sets VorgabeBis to the following day first when it
    // equals VorgabeVon, as the dialog does at its loading.
    void ZeigenModal();

    // Every showing so far, in order.
    static QList<ReservierungAufruf> &Aufrufe();
    // Runs while the dialog is open (tests: what the dialog would do).
    static std::function<void(frmReservierung &)> &WährendOffen();
};

} // namespace stavenor
