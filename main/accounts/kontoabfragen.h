// The account window's statements, without the window: the address for the
// caption, the address's invoices, the default for further persons, and the
// reservations that concern an address with their sort order and marks.
// Every value is bound; the address appears as one parameter in each place
// it is tested.
#pragma once

#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtGlobal>

namespace stavenor {

// A statement with its bound values.
struct Abfrage {
    QString sql;
    QVariantList werte;
};

// The address as "Vorname Nachname, Ort": the last name alone without a first
// name, no ", Ort" without a town; "" when the address does not exist.
QString AdressBezeichnung(qint32 IDAdresse);

// The numbers of the invoices whose billing address is IDAdresse, joined by
// ", " in the order read; "" when there are none.
QString RechnungenDerAdresse(qint32 IDAdresse);

// 1 when the row 'Vorgabe_Weitere' of tblParameter holds "Ja", else 0. A
// missing row is added with "Nein" in one write transaction that looks again
// inside it, so that two workstations opening at once add it once.
int VorgabeWeitereLesen();
// Stores "Ja" (ticked) or "Nein" in the row, adding it when missing.
void VorgabeWeitereSpeichern(bool weitere);

// The sort clause of the reservations list for the sort column k (a grid
// column; 0 the standard order, latest arrival first) and the direction.
QString BelegungsSortierung(int k, bool absteigend);

// The reservations that concern IDAdresse: as guest or billing address (split
// ones not), through an extra item billed to it (split ones too), and with
// `weitere` as a further person; one row each, in the grid's 17 columns,
// followed by the sort clause.
Abfrage BelegungsAbfrage(qint32 IDAdresse, bool weitere, const QString &sortierung);

// Of the listed reservations, those shown as offers: booking type "Angebot"
// or parked in the waiting position.
QSet<qint32> AngeboteUnter(const QList<qint32> &IDs);

// The open items of IDAdresse: its unbilled reservations as guest or billing
// address (no offers, none parked, none split) and the extra items on no
// document line, of its reservations as guest or billed to it (no offers,
// none parked); in the grid's 17 columns, followed by the sort clause for
// the sort column k (the dates sort by 16 and 17; 0 the standard order,
// latest date first).
QString OffeneSortierung(int k, bool absteigend);
Abfrage OffeneAbfrage(qint32 IDAdresse, const QString &sortierung);

// The payments on the invoices of the list `IDRechnungen` ("21, 22"; none
// for an empty one) whose reservation and room exist, and those without
// invoice of the reservations billed to IDAdresse or of its own without
// billing address; each followed by its sort clause for the sort column k
// (0 the standard order, newest payment first).
QString ZahlungMitSortierung(int k, bool absteigend);
QString ZahlungOhneSortierung(int k, bool absteigend);
Abfrage ZahlungMitAbfrage(const QString &IDRechnungen, const QString &sortierung);
Abfrage ZahlungOhneAbfrage(qint32 IDAdresse, const QString &sortierung);

} // namespace stavenor
