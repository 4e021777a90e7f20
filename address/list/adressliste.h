// What the address list keeps in the database, apart from its window: the
// list statement with its 26 columns, the stored column widths of the grid
// "Adressen" and the list's own marks store.
//
// The marks store is a temporary table of the program's one connection, with
// the columns of the shared marks table; each running list therefore sees
// only its own marks, and one workstation's filter run never empties
// another's. The shared table tbErgebnisMarker stays untouched.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>

namespace vovizu {

// The shared tables the list reads and writes beside the record logic's.
inline const QStringList kListenTabellen = {QStringLiteral("tbSpalten"), QStringLiteral("tbErgebnisMarker")};

// The name of the list's marks store (columns IDErgebnisMarker, IDAdresse,
// Auswahl), which the list's statements join where they join marks.
inline const QString kMarkenTabelle = QStringLiteral("tbListenMarker");

// The grid name of the address list in tbSpalten.
inline const QString kLayoutName = QStringLiteral("Adressen");

// The number of the grid's data columns (1 to 26; column 26 the ID).
inline constexpr int kListenSpalten = 26;
inline constexpr int kIDSpalte = 26;

// A statement with the values it binds, in order.
struct Abfrage {
    QString sql;
    QVariantList werte;
    bool leer() const { return sql.isEmpty(); }
};

// The 26 columns of the list under their headings: column 1 `auswahl` as
// "Auswahl", column 7 headed `firma` ("Name 2" or "Firma"), the creation and
// change stamps as "dd.mm.yyyy" (`datumFormatiert`) or as stored.
QString ListenSpalten(const QString &auswahl, const QString &firma, bool datumFormatiert);
// The five lookups joined on the left of Address, and with `marken` the
// list's marks store too.
QString ListenTabellen(bool marken);

// The list statement: the 26 columns under their headings, the five lookups
// joined on the left, and with `bedingung` the last names beginning with
// "a" (any case). The values to bind are appended to `werte`.
QString ListenAbfrage(bool bedingung, QVariantList &werte);

// Creates the marks store on the connection when it does not exist yet.
void MarkenTabelleAnlegen(plat::db::Database &db);
// Adds one mark to the store.
void MarkeEintragen(plat::db::Database &db, const QString &idAdresse, const QString &auswahl);

// The width array of the list window (elements 1 to 100, twips).
using Breitenfeld = std::array<int, 101>;

// Reads the stored widths of the grid "Adressen" into `breiten`: when no row
// is stored, 26 rows of 1200 twips are created first (checked again and
// created in one transaction, so that two workstations never both create
// them; a stored layout is read without one). The rows go by SpaltenNummer into elements 1, 2, 3 … in order;
// elements beyond the last row keep their values. Throws VbError 9 for more
// than 100 rows and 6 for a width outside the Integer range.
void GespeicherteBreitenLesen(plat::db::Database &db, Breitenfeld &breiten);

// Replaces the stored widths of "Adressen" by `breiten` (columns 1 to 25,
// SpaltenNummer 1, 2 …), the delete and the inserts in one transaction:
// a reader finds either the old layout or the new one, never none.
void BreitenSpeichern(plat::db::Database &db, const QList<int> &breiten);

} // namespace vovizu
