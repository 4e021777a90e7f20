// The quick address search without its window: the statement that finds
// addresses by the first letters of the chosen fields, with the typed text
// bound, and the reservations of an address near today.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtGlobal>

namespace stavenor {

// The fields searched.
struct Suchfelder {
    bool Nachname = false;
    bool Vorname = false;
    bool Strasse = false;
    bool Ort = false;
};

// The statement and its bound values.
struct Suchabfrage {
    QString sql;
    QVariantList werte;
};

// The pattern of a search text: the text as typed, untrimmed, followed by
// "*". Its "*", "?", "#" and "[...]" keep their meaning as wildcards; "%" and
// "_", which the database also takes as wildcards, and the escape character
// "\" stand for themselves.
QString Suchmuster(const QString &suchwort);

// The search for the addresses (ID, LastName, FirstName, Address, City)
// whose ticked fields begin with the search text, sorted by last name; no
// field ticked finds nothing. The pattern is bound.
Suchabfrage AdressSuchabfrage(const QString &suchwort, const Suchfelder &felder);

// The reservations (IDs, in the database's order) whose guest or invoice
// address is `adresse` and whose arrival lies at most 31 calendar days
// before or after `heute`; reservations in the waiting position count.
// Throws the engine's errors.
QList<qint32> ReservierungenUmHeute(qint32 adresse, const QDate &heute);

// True when any reservation has `adresse` as guest or invoice address.
// Throws the engine's errors.
bool ReservierungenVorhanden(qint32 adresse);

} // namespace stavenor
