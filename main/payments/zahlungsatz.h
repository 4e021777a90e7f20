// The payment record below the payment window: the amount rule, writing one
// payment of tbZahlung (read by its number, added or edited, read back),
// deleting it, the repair of payments without a number, and which parts of
// reservations are still unbilled. Everything works on the database it is
// given and binds every value, so that a second workstation's test program
// drives it without a window.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QtGlobal>

#include <functional>

namespace stavenor {

// Whether the amount field holds no amount to save: it is empty or blank, or
// it is a number whose value is 0 ("0", "0,00", " 0 " and "0,0" alike). A text
// that is no number is not "missing": its conversion fails on writing.
bool BetragFehlt(const QString &betrag);

// How the payment is assigned to an invoice.
enum class Rechnungszuordnung {
    Gewählt, // the invoice IdRechnung chosen in the window
    Ohne,    // stored without invoice (IdRechnung Null)
    Suchen,  // the invoice of the reservation (RechnungFindenBelegung); none
             // found leaves the field as it is
};

// The values of one payment as the window's fields hold them.
struct Zahlungsdaten {
    qint32 IDZahlung = 0; // 0: a new payment
    qint32 IdBelegung = 0;
    Rechnungszuordnung Zuordnung = Rechnungszuordnung::Suchen;
    qint32 IdRechnung = 0; // with Gewählt
    QString Betrag;        // German number text
    QString ZahlDatum;     // German date text, two-digit years included
    QString Bemerkung;
    QString Zahlart;
    QString WasBezahlt; // "" is stored as Null
};

// What a payment's save finds deleted at another workstation meanwhile.
enum class AnderswoGelöscht {
    Reservierung, // the reservation the payment is booked on
    Zahlung,      // the stored payment being changed
};

// Writes the payment to tbZahlung of `db`: the row with IDZahlung = d.IDZahlung
// is edited, or a new row added when d.IDZahlung is 0. When a stored amount
// differs from the new one (a stored Null counts as equal), `betragÄndern` is
// asked first; False writes nothing. The write is one write transaction that
// reads the payment's row and its reservation again: when either is gone
// (deleted at another workstation), nothing is written and AnderswoGelöscht
// is thrown, so that a deleted payment never comes back under a new key and
// no payment is booked on a reservation that no longer exists. The invoice of Suchen is looked up in
// Hauptdatenbank through the invoice object. Returns the IDZahlung of the row
// written, read back from this connection's own insert or edit; 0 when
// nothing was written. Throws plat::VbError: 13 for an amount or date that is
// no number or date, 3163 for a text longer than its field, and the engine's
// errors; nothing is written then.
qint32 ZahlungSchreiben(plat::db::Database db, const Zahlungsdaten &d, const std::function<bool()> &betragÄndern);

// Deletes payment `idZahlung` from tbZahlung of `db`.
void ZahlungEntfernen(plat::db::Database db, qint32 idZahlung);

// Gives every row of tbZahlung whose IDZahlung is Null the lowest free number
// in turn, in one write transaction (a second workstation repairing at the
// same time waits and then finds nothing left to number). Returns how many
// rows were numbered.
int ZahlungdatenErgaenzen(plat::db::Database db);

// Adds the payment method `name` without surrounding blanks to tbZahlart of
// `db`, unless it is empty or already there (names compared as equal texts
// without regard to letter case, never as a pattern). Returns whether a row
// was added; the added name is the trimmed one. Throws plat::VbError 3163 for
// a name longer than the field's 50 characters; nothing is added then.
bool ZahlartHinzufügen(plat::db::Database db, const QString &name);

// Deletes the one row of tbZahlart whose name equals `name` (without regard to
// letter case). Returns whether a row was deleted.
bool ZahlartEntfernen(plat::db::Database db, const QString &name);

// The reservation's own number (BelegNummer_eigen); "" without row or number.
QString BelegnummerLesen(qint32 IDBelegung);

// The rooms the payment window is for, from Hauptdatenbank: for one
// reservation "12 (7),  vom 02.03.26 bis 05.03.26, Anna Wagner" (its own
// number in brackets when it has one, the first name only when there is
// one), for several their rooms joined by ", " in reservation order; "" when
// none of them is found.
QString ZimmertextErmitteln(const QString &IDs);

// Which parts of the reservations of the comma list are not billed yet: ""
// when everything is, "Zusatzposten" when an extra item is on no invoice,
// "Reservierung" when a reservation is not billed completely, and
// "ReservierungZusatzposten" for both. Reads Hauptdatenbank through the
// invoice object.
QString OffeneAbrechnungErmitteln(const QString &IDs);

} // namespace stavenor
