// The reservation context menu of the plan and the routines behind it that
// other parts of the plan use too: opening a reservation from a day box,
// opening the invoice window, the offer test and the check-in state.
#pragma once

#include "main/plan/planzellen.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace stavenor {

// What the menu's routines need of the plan window.
struct PlanKontext {
    PlanAnsicht *ansicht = nullptr;            // state fields and box records
    std::function<void()> neuZeichnen;         // subZeigeDatum(AnzeigeStart, AnzahlTage)
    QWidget *fenster = nullptr;                // owner of the pop-up
    QPoint kürzelLage;                         // top left of lblKürzel, window pixels
};

// True when reservation `id` lies in the waiting position or its booking
// type is named "Angebot" (any case, nothing added). Reads Hauptdatenbank.
bool AngebotOderWarteposition(qint32 id);

// Writes the check-in state of one reservation.
void CheckedSetzen(bool flag, qint32 id);

// ReservierungÖffnen: opens the reservation of txtIDBelegung in the
// reservation dialog (with the box's ID list and date as waiting position
// when the box lies in the lowest row shown), then redraws the plan and sets
// the normal pointer. Traps nothing: errors reach the caller.
void ReservierungÖffnen(PlanKontext &k, int index);

// RechnungenÖffnen: the invoice window for reservation `id` (nothing for 0),
// in offer mode for an offer or a parked reservation. Traps nothing.
void RechnungenÖffnen(qint32 id);

// Builds the context menu mnuKontRes with its entries (control names as
// object names) for the box in txtAktIndex; the entries run their actions
// and trap their errors (the description, information icon, FensterTitel).
QMenu *KontextmenüErzeugen(PlanKontext &k, QWidget *eltern);

// How the pop-up is shown: by default QMenu::exec at the position; tests
// choose an entry instead (return the action to run, or nullptr).
using KontextmenüAnzeige = std::function<QAction *(QMenu &menü, const QPoint &lage)>;
KontextmenüAnzeige &KontextmenüAnzeigen();

// KontextReservierungZeigen: the right-button routine. Nothing while the
// reservation dialog is open; with RechteMaustaste "true"/"wahr" the
// reservation opens at once; otherwise the menu is shown 300 twips right of
// the short-info label. ReservierungOffen is false afterwards.
void KontextReservierungZeigen(PlanKontext &k, int index);

} // namespace stavenor
