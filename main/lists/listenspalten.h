// The headings and widths of the reservation list's 28 columns, stored for
// every workstation in the settings rows "SpaltenBeschriftung" and
// "Spaltenbreiten" of tblParameter (F1 … F28), and the default period
// "AnzeigeSuchen".
#pragma once

#include <QString>
#include <QStringList>
#include <QList>

namespace stavenor {

inline constexpr int ListenSpalten = 28;
inline constexpr int StandardSpaltenbreite = 1200;

// The default headings; F6 and F17 are the plan's room heading and the
// caption of its booking-type frame.
QStringList StandardÜberschriften(const QString &zimmerÜberschrift, const QString &belegungsartRahmen);

// The 28 headings of the row "SpaltenBeschriftung". A row of an older
// column order (F5 or F6 containing "name" in any case, or the 23-field
// order: F23 "ID" with F24 to F28 empty) is deleted, once; the widths row
// written with a 23-field row is reset to the defaults with it, so that its
// hidden column 23 does not hide a list column. A missing row is written with
// the defaults (the plan's captions read now). Errors reach the caller.
QStringList SpaltenBeschriftung();

// The 28 widths of the row "Spaltenbreiten" (written with 1200 each when
// missing; an empty field counts as 1200). Throws VbError 6 at a value that
// is no number up to 32767, or 13 at one that is no number.
QList<int> Spaltenbreiten();
// The same, field by field into `breiten`: at a value that is no width the
// error is thrown with the fields before it in place and the later ones as
// they were.
void SpaltenbreitenLesen(QList<int> &breiten);

// Writes heading `spalte` (1 to 28) into the row "SpaltenBeschriftung".
// Throws VbError 3265 for a column outside 1 to 28 (no such field).
void ÜberschriftSpeichern(int spalte, const QString &text);

// Writes the 28 widths into the row "Spaltenbreiten". Throws VbError 3021
// when the row is missing (nothing is written).
void SpaltenbreitenSchreiben(const QList<int> &breiten);

// Writes the list index of the default period into F1 of "AnzeigeSuchen"
// (creating the row) and into AnzeigeSuchenVorgabe.
void AnzeigeVorgabeSpeichern(int index);

} // namespace stavenor
