// The yes/no settings rows of the documents and of the quick address search:
// reading the document options and the search fields into their program-wide
// values (programmwerte.h), and writing one yes/no row. All three work on
// tblParameter of Hauptdatenbank (one row per setting, keyed by Satz, value
// in F1).
#pragma once

#include <QString>

namespace stavenor {

// Reads every document option row ("MitGästezahlA" ... "DatumZusatzpostenR",
// "TextÜbernachtung", "TextÜbernachtungMZ") into its text str<Satz>: the
// row's F1 when the row exists, else the option's default ("Ja"; "Nein" for
// the two Blockbez rows; "Übernachtung" and "Übernachtungen" for the night
// words); no row is created. strRechnungAnzahlung becomes "Ja" when its row
// holds exactly "Ja", "Nein" when the row holds anything else, and keeps its
// value when the row is missing. Throws VbError 94 for an option row whose
// F1 is empty (the options read before it keep their new values), the
// engine's errors otherwise.
void DokumentOptionenEinlesen();

// Reads the four search fields: SucheNachname, SucheVorname, SucheStrasse,
// SucheOrt from "Such_Nachname", "Such_Vorname", "Such_Strasse", "Such_Ort",
// each 1 when the row is missing or its F1 is exactly "Ja", else 0. No row is
// created. Throws the engine's errors.
void SuchfelderEinlesen();

// Writes "Ja" (wert 1) or "Nein" (any other value: 0 clear, 2 greyed) into F1
// of the row `satz`, creating the row when it is missing. The program-wide
// copies are not touched. A failure is shown with the standard error message;
// the row is not saved then.
void ParameterJaNeinSpeichern(const QString &satz, short wert);

} // namespace stavenor
