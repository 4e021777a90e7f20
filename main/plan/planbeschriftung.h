// The row heads and captions of the plan: the room labels with the boxes of
// the two extra columns (built once per loading of the window), their tool
// tips and help lines, the click on a room label that opens the room's
// current reservation, and the two captions the user names himself (the
// booking-type frame and the heading of the room column), stored in the
// settings row "Beschriftungen" and carried over to the column headings of
// the reservation list.
#pragma once

#include "main/plan/planzellen.h"
#include "main/startup/zimmerliste.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace stavenor {

// SUBSetLabels: builds the room rows for `intAnz` rooms from ZimmerListe:
// one label per room and one for the waiting row (row intAnz + 1), and for
// each extra column in use (`zusatzspalten` as ZusatzspaltenBelegt gives
// it) one box per room with the colour, short text and meaning of the
// room's entry; stacked at the pitch KästchenHöhe from the templates in `g`,
// rows beyond ZimmerSichtbar hidden, the waiting row's boxes always hidden.
// Sets AnzahlZimmer, moves the templates in `g` as the rows do
// (ZimmerzeilenPlatzieren) and returns the length of the day lines. A
// failure shows its description (information icon, FensterTitel) and
// returns 0.
qint32 SUBSetLabels(PlanAnsicht &a, int intAnz, short zusatzspalten, HauptfensterGeometrie &g);

// The tool tip of a room label: the remark, followed by " (" + smoker text
// + ")" when the room has one.
QString ZimmerTooltip(const ZimmerEintrag &zimmer);

// BemerkungZuNeueNummer: the remark of the first room with that
// designation (compared without regard to case), "" when there is none or it
// is empty. A failure shows its description (information icon,
// FensterTitel) and gives "".
QString BemerkungZuNeueNummer(const QString &bezeichnung);

// The help line of room label `zeile` (1 ... AnzahlZimmer + 1): for the
// waiting row its explanation; for a room its remark, default number of
// guests and smoker text, and on a second line (CR LF) the click hint.
QString ZimmerHilfetext(int zeile);

// The help line over the booking-type frame with the caption `beschriftung`.
QString BelegungsartHilfetext(const QString &beschriftung);

// The tool tip of the two captions.
inline const QString kBeschriftungTooltip = QStringLiteral("Bezeichnung ändern mit der rechten Maustaste");

// Renames a caption: "F1" the booking-type frame, "F2" the room heading.
// Asks for the new name until it holds neither ";" nor "~" (each refused
// with its message); an empty answer (blanks only, or Cancel) changes
// nothing. Stores the answer as typed in that field of the settings row
// "Beschriftungen" (created when missing) and in "F17" / "F6" of the row
// "Spaltenbeschriftung" (SpaltenbeschriftungSetzen). Returns the new caption,
// or nothing when the caption keeps its text (no answer, or a failure before
// the first row was saved, shown with the information icon and
// FensterTitel).
std::optional<QString> BeschriftungÄndern(const QString &feld);

// SpaltenbeschriftungSetzen: writes `text` into field `feldName` of the
// settings row "Spaltenbeschriftung" when the text is not empty and the row
// exists; creates no row. A failure is shown with the information icon and
// FensterTitel.
void SpaltenbeschriftungSetzen(const QString &text, const QString &feldName);

// The current reservation of room row `zeile` at `jetzt`: of the room's
// reservations arriving or departing within two days of today or spanning
// `jetzt`, in arrival order, before noon the first that does not depart
// before today, from noon the first that departs after today (else the
// last). 0 when there is none: the message naming the two days and the
// room's designation is shown then. Throws the engine's errors.
qint32 AktuelleReservierung(int zeile, const QDateTime &jetzt);

// The click on room label `zeile`: opens the current reservation of the
// room (AktuelleReservierung) in the reservation dialog, modally, with its
// ID also in txtIDBelegung. Throws the engine's errors.
void ZimmerKlick(PlanAnsicht &a, int zeile, const QDateTime &jetzt = QDateTime::currentDateTime());

} // namespace stavenor
