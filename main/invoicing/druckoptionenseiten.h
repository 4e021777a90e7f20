// The three print-option tabs of the settings window of documents
// (frmRenummer): "Druckoptionen Angebot", "Druckoptionen Bestätigung" and
// "Druckoptionen Rechnung", with 32 check boxes in their frames, one per
// settings row "<option><kind>" (the row "TextZimmerNummerA" has none).
//
// A box is ticked when its in-memory value (main/startup/programmwerte.h) is
// exactly "Ja". A click writes its row at once ("Ja" ticked, "Nein" not;
// ParameterJaNeinSpeichern creates a missing row) and sets the in-memory
// value, so that the next document produced on this workstation prints with
// it; nothing is stored while the window is being loaded. The tabs have no
// save button and no change flag.
#pragma once

namespace stavenor {

class frmRenummer;

// Builds the boxes on the window's tabs 3 to 5 and attaches their clicks.
// The invoice tab leaves the lower right free for its frame "Zahlungsziele".
void DruckoptionenSeitenAufbauen(frmRenummer &fenster);

// Ticks the boxes from the in-memory values; call while WirdGeladen is set.
void DruckoptionenSeitenLaden(frmRenummer &fenster);

} // namespace stavenor
