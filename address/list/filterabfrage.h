// The statements of the address list's filters, without the window: the
// condition that a typed filter text adds for its grid column (every typed
// text a bound value), the three forms of the list statement, the export
// statement of the filtered addresses with their contact persons, the
// contact-person condition and the birthday anniversaries of a period.
#pragma once

#include "address/list/adressliste.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

namespace vovizu {

// The typed filter texts by grid column: element c the text of column c
// (1 to 25); elements 0 and 26 stay empty.
using Filtertexte = std::array<QString, kListenSpalten + 1>;

// How a column's filter text becomes a condition.
enum class Filterregel {
    Keine,  // no condition (the marks column, the ID)
    Text,   // the field's text begins with the typed text (LIKE text + "%")
    JaNein, // "n" in the text: OwnerID 1; else "j": 0; else 2
    Datum,  // "<" / ">" with a date: strictly before / after that day's midnight;
            // otherwise the text begins the date's German text
};

struct Filterspalte {
    const char *feld; // the field (an expression of the list's tables)
    Filterregel regel;
};

// The filter columns of the grid by column number (0 to 26).
const std::array<Filterspalte, kListenSpalten + 1> &Filterspalten();

// The condition (" AND (…)", with its values) that `text` adds in grid
// column `spalte`; empty for an empty text and for the columns without a
// rule. Date texts are read by the shared date check.
Abfrage SpaltenBedingung(int spalte, const QString &text);
// The conditions of every filled column, in column order.
Abfrage FilterBedingung(const Filtertexte &texte);

// The German text of a stored date field as SQL: "dd.mm.yyyy", followed by
// " hh:mm:ss" when a time other than midnight is stored; Null for Null.
QString DatumAlsText(const QString &feld);

// The condition that restricts a statement to the marked addresses.
QString MarkenBedingung();

// The forms of the list statement.
enum class Listenform {
    Gefiltert,     // marks joined, column 7 "Firma", condition and extra condition
    AlleMitMarken, // as filtered, without the extra condition
    Alle,          // every address, no marks, column 7 "Name 2"
};
// The list statement of `form` with the column conditions `c` and the
// extra condition `zusatz`, ordered by last and first name.
Abfrage FilterListenAbfrage(Listenform form, const Abfrage &c, const Abfrage &zusatz);

// The 54 columns of an address export (the mark, the address with its
// lookups and credit card, the stamps, the ID, and one contact person with
// its salutation), and the tables they come from. In the filter's form the
// mark comes from the list's marks store (joined) and the stamps are
// "dd.mm.yyyy"; in the writer's form the mark is empty and the stamps are
// as stored.
QString ExportSpalten(bool ausFilter = true);
QString ExportTabellen(bool ausFilter = true);
// The export statement of the marked addresses that pass `c` and `zusatz`:
// one row per address and contact person, ordered by last and first name.
Abfrage FilterExportAbfrage(const Abfrage &c, const Abfrage &zusatz);
// The export writer's own statement of the addresses that `bedingung`
// (" AND (…)" with its values) names: the same columns in the writer's form,
// joins, removal of identical rows and order.
Abfrage SchreiberExportAbfrage(const Abfrage &bedingung);

// The addresses with a contact person whose last name contains `text`
// (as typed, blanks included).
Abfrage AnsprechpartnerBedingung(const QString &text);

// The IDs of the addresses with a birthday whose day and month lie from
// `von` to `bis`, both included, in whatever years the period covers (so
// also over the turn of the year; 29 February counts as 28 February in a
// common year), in the order the database delivers them.
QList<qint32> GeburtstageImZeitraum(plat::db::Database &db, const QDateTime &von, const QDateTime &bis);

} // namespace vovizu
