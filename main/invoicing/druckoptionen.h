// The print options of the document being produced: twelve program-wide
// copies ("Ja"/"Nein") that the invoice window fills from the options of one
// document kind (offer "A", confirmation "B", invoice "R"; the settings rows
// "<option><kind>" and their in-memory values in main/startup/programmwerte.h)
// before it produces a document, and that the document body reads.
//
// Most options count as on only when their copy is "Ja"; "Zwischen",
// "TextZimmerNummer" and the room remark of reservation lines count as on
// unless their copy is "Nein" (OptionAn, OptionNichtAus).
#pragma once

#include <QString>

namespace stavenor {

inline QString strAktMitGästezahl;
inline QString strAktGastname;
inline QString strAktZimmerbemerkung;
inline QString strAktZwischen;
inline QString strAktTextZimmerNummer;
inline QString strAktBlockbez;
inline QString strAktTextMitFrühstück;
inline QString strAktSaisonaufteilung;
inline QString strAktArtikel_Bemerkung;
inline QString strAktDatumZusatzposten;
inline QString strAktKeine_MWST;
inline QString strAktZahlung;

// Fills the twelve copies from the options of the kind: "A" the offer's,
// with the block name and the payments "Nein" (offers have no such rows);
// "B" the confirmation's; any other text (compared exactly, "R" for
// invoices) the invoice's, with strAktKeine_MWST empty (invoices have no such
// row). With VerpflegungUnterdrücken (the invoice window's box "Text für die
// Verpflegung unterdrücken") the meal text is "Nein" whatever the kind says.
void DruckoptionenÜbernehmen(const QString &Art, bool VerpflegungUnterdrücken);

// An option copy is on: exactly "Ja".
bool OptionAn(const QString &wert);
// An option copy is not switched off: anything but "Nein".
bool OptionNichtAus(const QString &wert);

} // namespace stavenor
