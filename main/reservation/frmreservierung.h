// The reservation dialog frmReservierung as its openers see it: the
// program-wide hand-over values, and the form object with its public
// variables, shown modally by ZeigenModal. The object outlives its window:
// every showing builds the window afresh (Form_Load), and closing it
// (Form_Unload) releases it again. Besides the program's one instance,
// Instanz(), an opener may create a second object and show it while the
// first is open; each keeps its own reservation and markers.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace stavenor {

class ReservierungsFenster;

// --- Program-wide hand-over values ------------------------------------------------

// The dialog starts a new reservation (room lnIDzimmer, arrival VorgabeVon,
// departure VorgabeBis, booking type MarkierBelegungsart) instead of loading
// one. The window takes it over at its load and keeps its own from then on;
// Form_Unload sets it false.
inline bool NeueReservierung = false;
// Proposed arrival and departure day; for a waiting list the day itself.
inline QDateTime VorgabeVon;
inline QDateTime VorgabeBis;
// The room under the mouse in the plan; the dialog does not read it.
inline int VorgabeZimmernummer = 0;
// The reservation list suppresses, once, the message about a short info
// another reservation carries.
inline bool KürzelPrüfungAus = false;
// The default instance's window is loaded (or a second instance's while the
// default one is not); only the window that set it clears it.
inline bool ReservierungOffen = false;
// The reservation shown when the dialog last closed.
inline qint32 LetzteReservierung = 0;
// Results of the conflict dialog.
inline bool InWarteposition = false;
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
    // The program's instance, as the plan and the other openers reach it.
    static frmReservierung &Instanz();

    // Preset guest address, reservation to load, preset room (0 = none) and
    // the reservation IDs of a waiting-row day ("" = none).
    qint32 IDAdresseVorgabe = 0;
    qint32 lnIdBelegung = 0;
    qint32 lnIDzimmer = 0;
    QString sUeberhang;
    // The user discarded the reservation in the conflict dialog.
    bool ResVerwerfen = false;

    // Loads the window (Form_Load), shows it modally and returns once it has
    // closed (Form_Unload). When the reservations to load no longer exist,
    // the window closes before it is shown. Errors of the load are shown by
    // the window itself; an error of the unload likewise. Never throws a
    // trapped error.
    void ZeigenModal();

    // Loads the window and shows it without waiting (tests, and the modal
    // showing itself). Returns the window, or nullptr when it closed at once
    // (nothing to load). Call Schließen to close it.
    ReservierungsFenster *Öffnen();
    // Closes the open window as its close box does (Form_Unload).
    void Schließen();
    // The open window, nullptr while none is open.
    ReservierungsFenster *Fenster() const { return fenster_; }

    // Test seam for the openers' tests. Every showing is recorded in
    // Aufrufe(). While WährendOffen() is set, ZeigenModal builds no window:
    // it runs the function as "what the dialog would do" and then unloads
    // as the window does (NeueReservierung false, LetzteReservierung the
    // reservation handed over, ReservierungOffen false); a new reservation
    // moves VorgabeBis to the following day first when it equals VorgabeVon.
    static QList<ReservierungAufruf> &Aufrufe();
    static std::function<void(frmReservierung &)> &WährendOffen();
    // Runs inside the modal showing of a real window once it is shown; the
    // window is closed afterwards when the function left it open.
    static std::function<void(ReservierungsFenster &)> &BeimZeigen();

private:
    friend class ReservierungsFenster;
    // Builds and loads the window without showing it.
    ReservierungsFenster *laden();
    ReservierungsFenster *fenster_ = nullptr;
};

} // namespace stavenor
