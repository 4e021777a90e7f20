// The statements of the reservation list "Daten suchen": the unfiltered list
// of a display period, the filtered list of the 28 filter texts with the list
// mode and the period, the emptiness test and the recomputation of the
// billing state Abg_Temp. Every value is bound; the statements run on
// Hauptdatenbank.
//
// Both statements select 31 expressions; the n-th one is grid column n
// (column 0 is the list's fixed column): 1 to 28 the list columns, 29 the
// reservation's ID, 30 and 31 arrival and departure as sortable text. A
// number in ORDER BY is a position of that select list. The LIKE filters on
// number and date columns compare the German text of the value ("55,5",
// "01.05.2010"), which format(value, '') gives.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace stavenor {

// A statement with its bound values.
struct ListenAnweisung {
    QString sql;
    QVariantList werte;
};

// The 27 entries of the display period ("Alle", "1 Woche" … "10 Jahre") and
// the length each stands for (weeks below index 5, months from 5).
QStringList AnzeigeEinträge();
int AnzeigeLänge(int index);

// The lowest departure day the period of list index `index` shows, counted
// back from `heute`; none for index 0 ("Alle") or an index outside the list.
std::optional<QDate> AnzeigeGrenze(int index, const QDate &heute);

// The unfiltered list of the period `index`, ordered by arrival.
ListenAnweisung UngefilterteListe(int index, const QDate &heute);

// What the filtered list is built from.
struct ListenFilter {
    QStringList texte;       // the filter texts of list columns 1 to 28 (missing ones empty)
    int spalte = 0;          // the current grid column: the sort position; 0 sorts by arrival
    QString modus;           // the list mode ("Alle", "AlleMitChecked", "Anreise", "Abreise", "Kundennummer", "Offene")
    QString datumMerken;     // the day of "Anreise"/"Abreise", the customer-number pattern of "Kundennummer"
    QString anzeigeText;     // the period box's text: "Alle" sets no limit
    int anzeigeIndex = 0;    // the period box's list index
    QDate heute;
};

// The filtered list. Throws VbError 13 when a mode's day is no date.
ListenAnweisung GefilterteListe(const ListenFilter &filter);

// Whether the statement yields no row (errors reach the caller).
bool KeineDaten(const ListenAnweisung &anweisung);

// Recomputes tblBelegung.Abg_Temp of every reservation in one write
// transaction: "Nein" when the reservation has a booking type row and is
// open (Abgerechnet 0), not parked and no offer ("Angebot" in any case), or
// has an item in tbRePosten whose AbgerechnetPo holds a value other than
// "Ja"; "Ja" otherwise. Only the rows whose value changes are written.
// Nothing is read or written when nothing was written to the files since the
// last recompute, by this connection or any other (Database::changeStamp).
// Errors reach the caller (the transaction is rolled back).
void AbrechnungsstatusAktualisieren();

// The statement of that recompute.
QString AbrechnungsstatusAnweisung();

} // namespace stavenor
