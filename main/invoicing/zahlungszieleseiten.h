// The payment terms, the deposit setting and the night words on the
// settings window of documents (frmRenummer):
//
// - the tab "Zahlungsziele": seven number boxes (days and deposit
//   percentages before the arrival and after the invoice date, the days of
//   the cash discount) saved by cmdZahlspeichern into the settings row
//   "Zahlungsziele" (F2 to F8; F1, the basis, is never written) and the
//   payment-term values of objRechnung. The boxes take digits only (typed or
//   pasted); an empty box shows "0" when it is left; a number of days above
//   32767 is refused on leaving, and by a save while its box is being edited
//   ("Bitte überprüfen Sie die Eingabe."), and the focus stays;
// - the box chZahlungsziele (frame "Zahlungsziele" on the invoice
//   print-option tab): every change of its tick, the load's included, writes
//   the row "RechnungAnzahlung" and strRechnungAnzahlung at once;
// - the tab "allgemeine Vorgaben": the words for one and for several nights,
//   saved by Command3 into "TextÜbernachtung" and "TextÜbernachtungMZ" and
//   strTextÜbernachtung, strTextÜbernachtungMZ; a box left empty saves
//   nothing and shows the standard word again when it is left.
//
// Every handler traps its run-time errors (description, information icon,
// FensterTitel).
#pragma once

namespace stavenor {

class frmRenummer;

// Builds the controls of the two tabs and the deposit frame, attaches their
// handlers and sets the window's cmdZahlspeichern and Command3.
void ZahlungszieleSeitenAufbauen(frmRenummer &fenster);

// Fills the number boxes from objRechnung and the word boxes from the
// night words (load step 5).
void ZahlungszieleSeitenLaden(frmRenummer &fenster);

// Ticks the deposit box from strRechnungAnzahlung (load step 7); a tick
// writes the row.
void AnzahlungskästchenLaden(frmRenummer &fenster);

} // namespace stavenor
