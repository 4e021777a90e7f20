// The address categories without a window: a category's row of
// tbAdresskategorie as the categories window's boxes show it, reading,
// writing, inserting and deleting it (with its links), the names of the
// public holidays, and the automatic assignment of the addresses of the
// reservations that arrive in a category's windows of days. Every value of
// a statement is bound.
#pragma once

#include "address/lookups/nachschlaglisten.h"
#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <optional>

namespace vovizu {

// One category as the window's boxes hold it; "" stands for an empty box
// and a Null field.
struct Kategoriedaten {
    QString Name;
    QString Bemerkung;
    // The option "Feiertagsbezogen" (else "beliebiger Zeitraum").
    bool Feiertagsmodus = true;
    QString Feiertag;
    QString NichtÄlter;
    QString TageVorher;
    QString TageNachher;
    QString ZeitraumVon; // a date text ("dd.mm.yyyy" when read)
    QString ZeitraumBis;
};

// The categories window's list for the lookup windows' grid and fields:
// tbAdresskategorie by AdressKatName and AdressKatBemerkung, picked into
// ZuordnenKategorieID.
const Nachschlagliste &Kategorienliste();

// FeiertagsBezogen as a save writes it: "0" when holiday, days before and
// days after are all empty, else "Y" in the holiday mode and "N" in the
// period mode.
QString FeiertagsBezogenWert(const Kategoriedaten &k);
// The mode a stored FeiertagsBezogen chooses: Null and anything but "N" and
// "0" the holiday mode.
bool FeiertagsmodusVon(const QVariant &feiertagsBezogen);

// The category `id`, nothing when there is none.
std::optional<Kategoriedaten> KategorieLesen(plat::db::Database db, qint32 id);
// Writes k into the category `id`; false when it no longer exists. Empty
// criteria are written as Null; a days box is read as a whole number and a
// period box by the German date rule (13 for a text that is neither;
// nothing is stored then). Throws the engine's errors.
bool KategorieSchreiben(plat::db::Database db, qint32 id, const Kategoriedaten &k);
// Adds k as a new category and returns the key the database gave it.
// Throws as KategorieSchreiben.
qint32 KategorieEinfügen(plat::db::Database db, const Kategoriedaten &k);
// Whether no existing address is linked to the category (links whose
// address is gone do not count).
bool KategorieFrei(plat::db::Database db, qint32 id);
// Deletes every link of the category and the category, in one write
// transaction: after a failure both are still there.
void KategorieLöschen(plat::db::Database db, qint32 id);
// The distinct holiday names of tbFeiertage, in their order.
QStringList Feiertagsnamen(plat::db::Database db);

// A window of arrival days, both days included.
struct Zeitfenster {
    QDate Von;
    QDate Bis;
    friend bool operator==(const Zeitfenster &, const Zeitfenster &) = default;
};

// The windows of a holiday category: for every date on or after stichtag,
// from `vorher` days before it to `nachher` days after it (calendar days),
// in the order of the dates given.
QList<Zeitfenster> Feiertagsfenster(const QList<QDate> &daten, const QDate &stichtag, int vorher, int nachher);

// The automatic assignment: links the category `id` to every address that
// is the guest or the invoice address of a reservation arriving in one of
// the windows and is not yet linked to it, in one write transaction, and
// returns the number of links inserted. A failure inserts nothing.
qint32 KategorieZuordnen(plat::db::Database db, qint32 id, const QList<Zeitfenster> &fenster);

} // namespace vovizu
