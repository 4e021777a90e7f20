// The mouse over the plan's day boxes, on the plan model: the room and date
// under the pointer, the arrival taken at the press, the boxes marked while
// the left button drags along a row, and the release that opens the
// reservation dialog on a new reservation, refuses an occupied box or the
// waiting row, or hands another button to the reservation's context action.
// The widget turns its pixels into box indexes and twips and shows the
// fields this fills.
#pragma once

#include "main/plan/planzellen.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace stavenor {

// The window's fields the mouse over the boxes fills, as text.
struct PlanMausFelder {
    QString fldDatum;           // the date under the pointer as shown, "dd.mm.yy"
    QDate Datum;                // that date, which a press reads back
    QString fldWochentag;       // its weekday, "Ddd"
    QString txtFeiertag;        // its holiday name, "" on other days
    QString fldTag;             // the day column under the pointer on the background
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

// The buttons held during a move: none, the left one alone (a drag), or any
// other combination.
enum class MausTaste { Keine, Links, Andere };

// A move over box `index`, `xTwips` right of its left edge; while a button
// is held `index` is the pressed box, which keeps the moves. Whatever the
// buttons, the room of the box's row goes into the room fields (a room place
// outside the list ends the move there). Without a button: the press date
// (the box's date from 125 twips on, the day before in the first 125 twips),
// the box's IDs in the state fields and the hover details. With the left
// button alone: the box the drag lies over, kept within the pressed row,
// gets its date and IDs in the fields and is filled with MarkierFarbe; the
// indicator shows "Offen". With other buttons nothing more. A box outside
// the grid does nothing. An error while the payment state is asked ends the
// move quietly.
void PlanMausBewegen(PlanAnsicht &a, PlanMausFelder &f, const PlanMausDienste &d, int index, qint32 xTwips,
                     MausTaste taste);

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

// A move over the plan's background (the gaps between and around the day
// boxes) at window twips `x`: fldTag := the number of the day column under
// the pointer, counted from the first day line (which lies inside the first
// box); fldDatum and fldWochentag its date. Nothing is checked.
void PlanHintergrundBewegen(const PlanAnsicht &a, PlanMausFelder &f, qint32 x);

// A press on the background at window twips (x, y), after the move to it.
// Outside the plan, with another button than the left one, in a row that is
// no shown room row, or when the box is not shown: nothing. The box is that
// of the first night of a stay arriving on the date in fldDatum, in the row
// of room fldZimmer (the row the pointer last passed): index fldTag of the
// row, as the plan paints a stay from the box after its arrival's. A box
// painted in another colour than the background and the two weekend shades
// shows "Hier besteht bereits eine Reservierung."; a free one is marked:
// MarkierungAktiv, VorgabeZimmernummer := that room, the box filled with
// MarkierFarbe, VorgabeVon := the date in fldDatum, so that a reload paints
// the marking from the same box. Returns true when a box was marked. Never
// throws.
bool PlanHintergrundDrücken(PlanAnsicht &a, const PlanMausFelder &f, qint32 x, qint32 y, bool linkeTaste);

// The extra-column box at window twips (x, y): its element index (the room
// place 1 ... n), with `spalte` 1 or 2; 0 when the point lies on none.
int ZusatzspalteBei(const PlanAnsicht &a, qint32 x, qint32 y, int &spalte);

// The help line over element `index` of extra column `spalte`: the meaning
// of that room's entry (Z1Bedeutung or Z2Bedeutung).
QString ZusatzspalteHilfetext(int spalte, int index);

} // namespace stavenor
