// The booking types and the plan's colours as the colours page reads and
// writes them without a window: the settings rows "Farben" (F1 to F9 the
// colours of entries 0 to 8, F10 and F11 the two weekend night columns) and
// "Belegungsarten" (F1 to F9 the names of entries 0 to 8, padded with blanks
// to 15 characters), the standard rows OK creates, the table tbBelegArten
// that the other windows and Talverin read, and the colour adjustment of the
// save that keeps every colour of the plan apart. Every value goes into its
// statement as a bound parameter.
//
// Errors of the engine and of the conversions are thrown as plat::VbError;
// the page's procedures show them.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace stavenor {

// The nine entries (0 the plan's weekday background, 1 to 8 the types) and
// the eleven colour boxes (also 9 and 10, the nights from Friday to Saturday
// and from Saturday to Sunday).
inline constexpr int kFarbeinträge = 9;
inline constexpr int kFarbfelder = 11;

// What the load reads of the row "Farben": the colours F1 to F9 (nothing for
// a Null field) and the two weekend colours. Nothing when the row is missing.
struct FarbenZeile {
    std::array<std::optional<qint32>, kFarbeinträge> farben{};
    qint32 Freitag = 0; // F10
    qint32 Samstag = 0; // F11
};
// Reads the row; a Null F10 or F11 is computed from F1 (FarbeVerschieben by
// 60 and 30) and written back at once.
std::optional<FarbenZeile> FarbenZeileLesen(plat::db::Database &haupt);

// The names F1 to F9 of the row "Belegungsarten" (nothing for a Null field);
// nothing when the row is missing.
using BelegungsartenZeile = std::array<std::optional<QString>, kFarbeinträge>;
std::optional<BelegungsartenZeile> BelegungsartenZeileLesen(plat::db::Database &haupt);

// Whether the row "Belegungsarten" exists.
bool BelegungsartenVorhanden(plat::db::Database &haupt);
// OK's standard rows: "Belegungsarten" with "Nicht belegt", "Einzel" and
// "Doppel"; "Farben", when missing, with 8388613, 16742405 and 16762112.
void BelegungsartenStandardAnlegen(plat::db::Database &haupt);

// A rename, written at once: F(eintrag + 1) of the row "Belegungsarten".
// Throws VbError 3021 when the row is missing; nothing is written then.
void BelegungsartUmbenennen(plat::db::Database &haupt, int eintrag, const QString &name);

// The save's adjustment: for each shown entry in order, then for the boxes 9
// and 10, every other box of the same colour becomes one lower (a box of
// colour 0 becomes 1, since -1 is no colour).
void FarbenAngleichen(std::array<qint32, kFarbfelder> &felder, const std::array<bool, kFarbeinträge> &gezeigt);

// The page's save of both rows (each created when missing): the colours of
// the shown entries and of the boxes 9 and 10 into "Farben" (a hidden
// entry's field stays), and the shown entries' names padded to 15 characters
// into "Belegungsarten" ("" for a hidden entry). The colours are those after
// FarbenAngleichen.
void FarbseiteSchreiben(plat::db::Database &haupt, const std::array<qint32, kFarbfelder> &felder,
                        const std::array<bool, kFarbeinträge> &gezeigt,
                        const std::array<QString, kFarbeinträge> &namen);

// The rebuild of tbBelegArten from the row "Belegungsarten" in one write
// transaction: the rows 0 to 8 get the trimmed names F1 to F9 by their
// BelegungsID (Null for a Null field), a missing row is added. Without the
// row the table is left as it is.
void BelegArtenNeuAufbauen(plat::db::Database &haupt);

} // namespace stavenor
