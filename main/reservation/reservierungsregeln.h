// The rules of the reservation dialog's small fields, free of widgets so that
// they can be checked on their own: which typed characters each field
// accepts, the short info's proposal and its uniqueness test, the tests of a
// number field and of the creation date when they are left, and the stored
// default form of the dialog on this workstation.
#pragma once

#include <QString>
#include <QtGlobal>

namespace stavenor {

// --- Key filters: the typed character code as KeyPress sees it, 0 when the
// field discards it. ------------------------------------------------------------

// Number fields (guests, children, laundry intervals): digits and Backspace.
int ZifferntasteFiltern(int keyAscii);
// Who created the reservation, and other text fields: all but "~", ";", "'".
int TexttasteFiltern(int keyAscii);
// Who changed it last: all but "~" and ";" (the apostrophe is accepted).
int TexttasteMitApostrophFiltern(int keyAscii);
// The remark: all but "~", ";", "'" and the double quote; every key,
// Backspace included, once the text holds more than 254 characters.
int BemerkungstasteFiltern(int keyAscii, qsizetype textLänge);
// The short info: a blank into an empty text (blanks only count as empty),
// and the characters ' : $ ; @ > < ( ) } { [ ] ^ = * / ! \ % ~ ? , " . and
// Ctrl+V (22) are discarded.
int KürzeltasteFiltern(int keyAscii, const QString &text);

// The longest remark that is kept, and the length beyond which typing stops.
inline constexpr int kBemerkungHöchstens = 250;
inline constexpr int kBemerkungTastenstopp = 254;

// --- Leaving a field --------------------------------------------------------

// Whether a number field may be left: its number value (Val) is not 0. An
// empty text counts as 0.
bool ZahlfeldGültig(const QString &text);

// --- The short info -----------------------------------------------------------

// The text without its commas.
void KommasEntfernen(const QString &text, QString &ergebnis);

// The proposal from the guest text and the two date texts: the first six
// characters of the guest text without commas, day and month of arrival,
// day and month of departure ("Wagner12_03-15_03"). "" when the guest text
// is empty or a date is not accepted by DatumPrüfen.
QString KürzelAusGastUndZeitraum(const QString &gast, QString von, QString bis);

// Whether the short info may be used by the reservation with that ID: not
// blank, at least four characters, and carried by no other reservation of
// tblBelegung on Hauptdatenbank (compared as the engine compares text,
// without regard to case or umlauts). The text is bound, never part of the
// SQL. Throws the engine's errors (the caller decides what a failed test
// means).
bool KürzelPrüfen(const QString &kürzel, qint32 reservierungId);

// The proposal made unique: with a free base text that text; otherwise "/1"
// appended, then "/2" to that, and so on until KürzelPrüfen accepts it.
// `frei` reports whether a free text was found; when the test cannot run (it
// throws) the text tried last is returned with `frei` false.
QString KürzelEindeutigMachen(const QString &vorschlag, qint32 reservierungId, bool &frei);

// --- The dialog's two forms ---------------------------------------------------

// The width in twips at which a stored form counts as small (inclusive).
inline constexpr qint32 kKleinBisBreite = 10000;

// Stores the form of a dialog that is `breite` twips wide as this
// workstation's default: the row "Res_Groesse" of tblParameter in the sample
// file at `pfadBeispiel`, opened through a connection of its own with the
// database password, gets F1 "klein" (width up to 10000) or "gross"; the row
// is created when it is missing. ResGroesse changes before the row is saved.
// Throws the engine's errors.
void FormulargrößeSpeichern(const QString &pfadBeispiel, qint32 breite);

} // namespace stavenor
