// The filtered list: the reservations the reservation list last queried,
// every row from the first whatever is scrolled into view, written into the
// data file (header kind D) and printed through the template "allgdru.doc"
// (result "AusdruckErg.docx") or only exported. It serves "Belegungsdaten"
// and the lists of the guests in the house, the arrivals and the departures.
#pragma once

#include "main/lists/listenfenster.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace stavenor {

// The description of the set filters: "Gesetzte Filter: " + heading + ": " +
// filter text for every filled filter cell, in column order, joined by
// ", "; empty when no cell is filled.
QString FilterBeschreibung(const QStringList &überschriften, const QStringList &filter);

// The rows a list shows: their number, and the text of row `zeile` (from 0)
// at position `position` of the list's query (0 to 27 the list columns, 22
// the remark "Info", 28 the reservation's ID).
struct Listenzeilen {
    int anzahl = 0;
    std::function<QString(int zeile, int position)> wert;
};

// AllgemeineListeErstellen: the rows of `quelle` with their children and
// the invoice address's last name. No row: "Keine Daten"; more than 50 rows ask first
// (both titled "Daten drucken", in print and export runs alike). Errors are
// shown by the list's trap.
void AllgemeineListeErstellen(Listenfenster &fenster, const Listenzeilen &quelle, const QString &Titel,
                              const QString &Zeitraum, const QString &Filter, bool Drucken);

} // namespace stavenor
