// The clean-up of past offers: offers (booking type "Angebot") that begin on
// or before a given day are parked in the plan's waiting position or, when
// they belong to a block booking, deleted, as the user decides.
#pragma once

#include <QString>

namespace stavenor {

class Hauptfenster;

// Looks in Hauptdatenbank for offers with Von on or before `datum` (a date
// text, "dd.mm.yyyy") that are not in the waiting position. For those of no
// block booking it asks (Yes/No, title "Angebotskonflikte") whether to park
// them: Yes sets Gelöscht on each and presses the plan's refresh button. For
// those of a block booking it asks (Yes/No, critical icon) whether to delete
// them, and after Yes warns with their count (OK/Cancel, critical icon); OK
// deletes them and presses the refresh button (their tbBlockbuchung rows stay
// for the reorganisation). The messages name the day after `datum`.
// Returns true when the user answered No to either question (the offers are
// to be handled by hand), else false. A failure shows its description
// (information icon, FensterTitel) and returns the result as it stood; the
// rows changed before it stay changed. `fenster` may be null (no refresh).
bool AngeboteBereinigen(const QString &datum, Hauptfenster *fenster);

} // namespace stavenor
