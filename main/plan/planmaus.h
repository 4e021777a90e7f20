// The mouse over the plan's day boxes, on the plan model: the room and date
// under the pointer, the arrival taken at the press, the boxes marked while
// the left button drags along a row, and the release that opens the
// reservation dialog on a new reservation, refuses an occupied box or the
// waiting row, or hands another button to the reservation's context action.
// The widget turns its pixels into box indexes and twips and shows the
// fields this fills.
#pragma once

#include "main/plan/planzellen.h"

#include <QString>
#include <QtGlobal>

#include <functional>

namespace stavenor {

// The window's fields the mouse over the boxes fills, as text.
struct PlanMausFelder {
    QString fldDatum;           // the date under the pointer, "dd.mm.yy"
    QString fldWochentag;       // its weekday, "Ddd"
    QString txtFeiertag;        // its holiday name, "" on other days
    QString fldZimmer;          // the room number of the row
    QString txtZimmerKontrolle; // the room's designation
    QString cmdBezahlt;         // the payment indicator's caption
    qint32 cmdBezahltFarbe = 0; // and its background
    // The help line's new text, when HilfeÄndern is set.
    bool HilfeÄndern = false;
    QString Hilfe;
    // The short-info label of the reservation under the pointer: caption,
    // place in window twips (height KästchenHöhe) and whether it shows;
    // txtPosition its Top as text.
    QString lblKürzel;
    Rechteck KürzelLage;
    bool KürzelSichtbar = false;
    QString txtPosition;
};

// What the mouse needs of the window.
struct PlanMausDienste {
    std::function<void()> neuZeichnen;             // subZeigeDatum(AnzeigeStart, AnzahlTage)
    std::function<void(int index)> kontextAktion;  // a reservation's context action
    std::function<bool()> scrollSichtbar;          // VScroll1 is visible
};

// The payment indicator's backgrounds: not paid (also while dragging),
// paid, and switched off (the system's grey-text colour).
inline constexpr qint32 kZiehenBezahltFarbe = 0xA4BBFF;
inline constexpr qint32 kBezahltFarbe = 0xADFF95;
inline constexpr qint32 kInaktivFarbe = qint32(0x80000011u);

// The waiting-row message of a release in the waiting row.
extern const QString kWartezeileMeldung;

// A move over box `index`, `xTwips` right of its left edge. Without the left
// button: the room of the box's row, the press date (the box's date from 125
// twips on, the day before in the first 125 twips) and the box's IDs in the
// state fields. With it (the pressed box keeps the moves): the box the drag
// lies over, kept within the pressed row, gets its date and IDs in the
// fields and is filled with MarkierFarbe; the indicator shows "Offen". A
// room place outside the list or a box outside the grid does nothing.
void PlanMausBewegen(PlanAnsicht &a, PlanMausFelder &f, const PlanMausDienste &d, int index, qint32 xTwips,
                     bool linkeTaste);

// A press on a box (any button): VorgabeVon := the date in fldDatum. A
// field that holds no date leaves VorgabeVon as it is.
void PlanMausDrücken(const PlanMausFelder &f);

// The release over the pressed box `index`. Left button: an occupied box in
// txtAktIndex shows "Hier besteht bereits eine Reservierung."; the waiting
// row shows kWartezeileMeldung; otherwise the reservation dialog opens on a
// new reservation from VorgabeVon to that box's date in the room of
// txtIDZimmer (MarkierungAktiv cleared); the plan is redrawn in every case.
// Another button: nothing over a free box, the waiting-row message in the
// waiting row, else the context action. Errors are shown (description,
// FensterTitel) and the pointer set back to normal; never throws.
void PlanMausLoslassen(PlanAnsicht &a, const PlanMausDienste &d, int index, bool linkeTaste);

} // namespace stavenor
