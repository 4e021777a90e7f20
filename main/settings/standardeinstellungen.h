// The standard settings of the settings dialog's reset: the extra-column
// entries, the rooms, the text blocks, the booking types and every settings
// row of Hauptdatenbank replaced by the standard set (main/startup/
// standardwerte.h), in one write transaction. Reservations and every other
// table stay; reservations keep their positions, which afterwards denote the
// standard rooms.
#pragma once

namespace stavenor {

// Writes the standard set; 'Räumlichkeiten' F1 is the stored room count when
// ZimmerzahlBehalten (9 when it is 0 or no number, or the row is missing),
// else "9". Afterwards DruckAnzahlVorgabe is 2 and AnzahlZimmer 9. A failure
// rolls everything back and shows its description (information icon,
// FensterTitel); the values in memory then stay as they were.
void StandardwerteAnlegen(const bool &ZimmerzahlBehalten);

} // namespace stavenor
