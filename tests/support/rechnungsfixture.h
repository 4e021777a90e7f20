// The fixture of the invoicing core's tests: a partial installation (front
// end with links, shared-data and source-data files) holding the tables of
// documents, lines, items, payments, reservations, block bookings, VAT
// rates, text blocks, countries and card types, opened as Stavenor's
// Hauptdatenbank, with builders for the rows the
// tests need. Rows are inserted with bound values; a field not given stays
// Null (or takes its default).
#pragma once

#include "tests/support/testenv.h"

#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace testsupport {

// The tables of the fixture.
const QStringList &rechnungsTabellen();

class Rechnungsfixture {
public:
    // Copies the partial installation into env's program folder and opens its
    // front end as stavenor::Hauptdatenbank (title "Pension Seeblick").
    // Check ok() afterwards.
    explicit Rechnungsfixture(const TestEnvironment &env);
    // Closes Hauptdatenbank.
    ~Rechnungsfixture();
    Rechnungsfixture(const Rechnungsfixture &) = delete;
    Rechnungsfixture &operator=(const Rechnungsfixture &) = delete;

    bool ok() const { return ok_; }
    plat::db::Database &db();

    // A VAT rate with its key; dates and successor may be Null.
    void mwst(qint32 id, double satz, const QVariant &seit, const QVariant &bis, const QVariant &nachfolger = QVariant(),
              bool standard = false, const QVariant &standardBis = QVariant());
    // The rates the invoicing core's tests share (key: rate, valid from-to,
    // successor, standard until): 10: 16, 01.04.1998-31.12.2006, ->11, until
    // 01.01.2007; 11: 19, 01.01.2007-30.06.2020, ->12, until 01.07.2020;
    // 12: 16, 01.07.2020-31.12.2020, ->13, until 01.01.2021; 13: 19, from
    // 01.01.2021, standard; 20: 7, until 30.06.2020, ->21; 21: 5,
    // 01.07.2020-31.12.2020, ->22; 22: 7, from 01.01.2021.
    void mwstSätze();

    // A reservation with the given ID and fields (room 1, 01.03.2026 to
    // 04.03.2026 and a short info of its own unless given); returns the ID.
    qint32 belegung(qint32 id, const QVariantMap &felder = {});
    // An item of reservation `belegung` with the given fields; returns its
    // IDRePosten.
    qint32 posten(qint32 belegung, const QVariantMap &felder = {});
    // A document header with key `nummer` and the given fields.
    void dokument(qint32 nummer, const QVariantMap &felder = {});
    // A line of document `nummer` (a reservation line with IDPosten 0, an
    // item line with IDBelegung 0), its Reihenfolge after the highest of the
    // table.
    void zeile(qint32 nummer, qint32 IDBelegung, qint32 IDPosten);
    // A payment; a Null document or reservation leaves that link empty.
    // Returns its IDZahlung.
    qint32 zahlung(double betrag, const QDate &datum, const QVariant &idRechnung, const QVariant &idBelegung,
                   const QString &zahlart = QStringLiteral("Bar"), const QVariantMap &felder = {});
    // A member of block booking `block` (master: its base reservation).
    void block(qint32 block, qint32 IDBelegung, bool master);

    // The first value of a query; Null when it gives no row.
    QVariant wert(const QString &abfrage, const QVariantList &werte = {});
    // The number of rows of a table.
    int anzahl(const QString &tabelle);
    // Inserts a row into `tabelle` from field names and values.
    void einfügen(const QString &tabelle, const QVariantMap &felder);

private:
    bool ok_ = false;
};

} // namespace testsupport
