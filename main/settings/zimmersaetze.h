// The room rows of the settings dialog's rooms page (tbZimmernummern, read
// and written through the database given, the main database in the program):
// one row by its position, the positions in plan order, the save of the shown
// row, and the renumbering that closes the gaps in the positions.
//
// A room is addressed by its position. Reservations refer to their room by
// position only, so the renumbering takes every moved room's reservations
// (waiting ones included) to its new position in the same transaction.
#pragma once

#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace stavenor {

// A room row as the page shows it; empty optionals and texts for Null.
struct ZimmerSatz {
    QString NeueNummer;
    std::optional<short> AnzahlGästeDefault;
    std::optional<double> PreisDefault;
    std::optional<int> Raucher;
    QString Bemerkungen;
    QString KatBlockbuchung;
    std::optional<qint32> Zusatz1;
    std::optional<qint32> Zusatz2;
};

// The row at `position`, nothing when there is none. Throws the engine's
// errors (VbError 13 or 6 for a stored value that does not fit its field).
std::optional<ZimmerSatz> ZimmerSatzLesen(plat::db::Database db, int position);

// The positions of all rows, ascending.
QList<int> ZimmerPositionen(plat::db::Database db);

// What the page saves of a room (its season prices are the season-price
// window's and are left alone).
struct ZimmerSpeicherung {
    QString NeueNummer;
    short AnzahlGästeDefault = 1;
    double PreisDefault = 0;
    int Raucher = 2;
    QString Bemerkungen;
    QString KatBlockbuchung;
    std::optional<qint32> Zusatz1; // nothing: Null
    std::optional<qint32> Zusatz2;
};

enum class ZimmerGeschrieben {
    Ja,       // the row was written
    KeinSatz, // no row at that position
    Geändert, // the row at that position no longer carries the designation shown
};

// Writes the row at `position`, in one write transaction and only when that
// row still carries `gezeigteBezeichnung` (exactly, "" for Null): another
// workstation may have moved or renamed the rooms meanwhile. Throws VbError
// 3022 when another room has the designation (compared without regard to
// case); nothing is written then.
ZimmerGeschrieben ZimmerSatzSchreiben(plat::db::Database db, int position, const QString &gezeigteBezeichnung,
                                      const ZimmerSpeicherung &werte);

// When the rows exist and the last one is not the waiting row of
// `anzahlZimmer` rooms (position anzahlZimmer + 1), gives the rows the
// positions 1, 2, 3 ... in their present order, and the reservations of each
// moved room the room's new position; one write transaction, each step
// keeping every position unique. Throws the engine's errors; nothing is
// changed then.
void PositionenNeuOrdnen(plat::db::Database db, int anzahlZimmer);

} // namespace stavenor
