// The standard data set of a new installation (nine sample rooms with the
// waiting row, eighteen text blocks, nine booking types and the standard
// settings rows), and the start's step that fills in what of it is missing
// without touching what the user has.
#pragma once

#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

namespace stavenor {

// The standard room count, and the display values of the standard
// "ZeitDarstellung" row.
inline constexpr int kStandardZimmerzahl = 9;
inline constexpr int kStandardAnzahlTage = 35;
inline constexpr int kStandardMarkierterWochentag = 2;

struct StandardZimmer {
    int Zimmernummer;
    QString NeueNummer;
    QString Bemerkungen;
    int AnzahlGästeDefault;
};
// Positions 1 to 9 and the waiting row 10.
const QList<StandardZimmer> &standardZimmer();

struct StandardText {
    QString Textbaustein;
    QString Inhalt;
};
// The eighteen text blocks in the order the sender block reads them by
// position: "DruckAnzahl" is the 17th, "WordProgramm" the 18th.
const QList<StandardText> &standardTextbausteine();

// The booking types 0 to 8 (BelegungsID, name; Null for the unnamed ones).
const QList<std::pair<int, QVariant>> &standardBelegarten();

struct StandardZeile {
    QString Satz;
    QList<std::pair<QString, QString>> felder; // field name, text
};
// The standard settings rows, in the order they are written; "Räumlichkeiten"
// gets F1 = raeumlichkeitenF1.
QList<StandardZeile> standardParameterZeilen(const QString &raeumlichkeitenF1);

// The colours F1 to F5 of the standard "Farben" row: the plan's background
// and the booking types 1 to 4.
QList<qint32> standardFarben();

// The writers of the standard set, which the start's fill step and the
// settings dialog's reset share: the ten rooms, the eighteen text blocks in
// their order (DruckAnzahl with `druckAnzahl` when given), the nine booking
// types. Each only inserts; throws the engine's errors.
void StandardzimmerSchreiben(plat::db::Database &db);
void StandardtexteSchreiben(plat::db::Database &db, const std::optional<QVariant> &druckAnzahl = std::nullopt);
void StandardbelegartenSchreiben(plat::db::Database &db);

// Fills in what a database lacks of the standard data set, in one
// transaction, and changes nothing the user has:
// - the standard rooms only into an empty tbZimmernummern, the standard
//   booking types only into an empty tbBelegArten;
// - the standard text blocks that tblTexte lacks (StandardtexteErgänzen);
// - every missing standard settings row (by Satz), with "Räumlichkeiten" F1 =
//   9 where the standard rooms were written, else the room table's row count
//   minus 1 (its last row is the waiting row), and "Belegungsarten" from the
//   kept booking types when tbBelegArten was not empty; an existing
//   "Räumlichkeiten" row whose F1 is empty or too large for a room count gets
//   that F1 too.
// Throws the engine's errors; nothing is written then.
void FehlendeStandardwerteAnlegen(plat::db::Database &db);

// Gives tblTexte every one of the eighteen standard text blocks, found by
// name without regard to case. When one is missing, the table is written
// anew: the eighteen in their standard order (the sender block reads them by
// position), each keeping the content it had, the missing ones with their
// standard content, then every other block (such as "Steuernummer") in its
// former order. A table that has them all is left as it is, whatever its
// order. Opens no transaction of its own; throws the engine's errors.
void StandardtexteErgänzen(plat::db::Database &db);

} // namespace stavenor
