// What the block-booking program reads and writes: the base reservation it was
// started with, the block it belongs to (the tbBlockbuchung rows sharing its
// block number) and the VAT rate of the settings row "MWST"; and the few
// changes the program makes, each in one write transaction at once, because
// the reservation dialog that started it re-reads these rows every 300 ms:
// creating the block for a base reservation in none, a common price per night
// for the members, checking members in and out, and deleting the base
// reservation.
#pragma once

#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace talverin {

// The base reservation's ID from the command line's argument text: a whole
// number of 1 or more; 0 (the program ends) for none, 0 or any other text.
qint32 BasisAusBefehlszeile(const QString &argument);

// The VAT percentage of the settings row "MWST" (F1 read as a German number);
// Null when the row is missing or F1 is no number.
QVariant MwStSatz(plat::db::Database &db);

// One reservation as the program shows it.
struct Reservierung {
    qint32 ID = 0;
    QString Kürzel;
    QString Zimmer; // the room's designation
    QDate Von, Bis;
    QVariant PreisProNacht, Preis;
    bool Fix = false;
    bool Checked = false;
    qint64 Nächte() const;
};

class Block {
public:
    Block(plat::db::Database db, qint32 basisId);

    // Reads the base reservation, its block and the VAT rate; false when the
    // base reservation does not exist.
    bool Laden();

    Reservierung Basis;
    qint32 IDBlockbuchung = 0;         // 0 while the base is in no block
    QList<Reservierung> Mitglieder;    // the block's reservations, by ID
    QVariant MwSt;

    // The block for a base reservation in none: one row with the next block
    // number, the base as its master, created now, with the guest's names.
    // Nothing happens when the base belongs to a block already.
    void BlockAnlegen();
    // The common price per night for every member: PreisProNacht, Preis as
    // that price times the member's nights, and Fix.
    void GemeinsamerPreis(double preisProNacht);
    // Checks every member in (true) or out, in one transaction.
    void CheckedSetzen(bool checked);
    // Whether every member is checked in (false for a block of none).
    bool AlleEingecheckt() const;
    // Whether a payment is booked on the base reservation.
    bool BasisHatZahlungen();
    // Deletes the base reservation and its block row together; while a
    // payment is booked on it (read inside the transaction) nothing is
    // deleted and false is returned.
    bool BasisLöschen();

private:
    QList<Reservierung> lesen(const QString &bedingung, const QVariantList &werte);

    plat::db::Database db_;
    qint32 basisId_;
};

} // namespace talverin
