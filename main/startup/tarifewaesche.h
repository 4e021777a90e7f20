// Three readers of the settings loader that other windows call again: the
// tariff list of the reservation dialog, the size of that dialog, and the
// laundry and meal settings of the settings row "Wäsche".
#pragma once

namespace stavenor {

// Fills TarifListe from tblTarife of Hauptdatenbank: the tariffs (texts such
// as "1.234,50", read by the German number rule) in ascending order, each
// formatted "###,##0.00", then one empty place for each tariff that is 0,
// empty or no number; an empty table leaves one empty place. Throws the
// engine's errors (TarifListe then holds one empty place).
void TarifeEinlesen();

// Sets ResGroesse from F1 of the row "Res_Groesse" of the sample file at
// PfadBeispiel, "gross" without the row (which is not created). An error (an
// empty F1, a file that cannot be opened) is shown with the information icon
// and the title FensterTitel and leaves ResGroesse as it was.
void ResGroesseEinlesen();

// Reads the row "Wäsche" of Hauptdatenbank field by field into the laundry
// and meal values; creates it ("Handtücher", "7", "Bettwäsche", "3", "1",
// F6 to F10 empty) when it is missing. Empty F6, F7 give 0, an empty F8
// "false", an empty F9 True, an empty F10 False. An error (an empty field
// among F1 to F5, a text that does not convert) is shown with the
// information icon and the title FensterTitel and ends the reading at that
// field: the values before it are set, the others keep theirs.
void WäscheParameterEinlesen();

} // namespace stavenor
