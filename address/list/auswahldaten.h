// The saved selections in the database, without the window: a named, dated
// row of tbErgebnisse with one row of tbAdress_zu_Ergebnis per member. Each
// store is one write transaction, so that a failure stores nothing and two
// workstations storing at once never mix their rows; no question waits
// while one holds the lock. Names are compared as the engine compares texts
// ("sommer" equals "Sommer").
#pragma once

#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace vovizu {

// Whether a selection of this name exists.
bool AuswahlNameVorhanden(plat::db::Database &db, const QString &name);

// The shown name of a selection: the day as "yyyy-mm-dd", `abstand` and the
// name.
QString AuswahlAnzeigename(const QDate &datum, const QString &name, const QString &abstand = QStringLiteral(" "));

// Creates the selection `name` of the day `datum` with the addresses
// `mitglieder` (an address named twice becomes one member), after checking
// the name inside the same transaction. Its ID; nothing when the name
// exists, and then nothing is stored. Throws the engine's errors (nothing
// stored either).
std::optional<qint32> AuswahlAnlegen(plat::db::Database &db, const QString &name, const QDate &datum,
                                     const QList<qint32> &mitglieder);
// The same with the addresses linked to the categories `kategorien`, each
// address once.
std::optional<qint32> AuswahlAusKategorienAnlegen(plat::db::Database &db, const QString &name, const QDate &datum,
                                                  const QList<qint32> &kategorien);

// Stores the marks of a list into the selection `id`: the marked addresses
// become members, the members among the shown addresses that are not marked
// stop being members, and the members the list does not show stay. With
// every member shown the selection is exactly the marked addresses.
void AuswahlMitgliederSpeichern(plat::db::Database &db, qint32 id, const QList<qint32> &gezeigt,
                                const QList<qint32> &markiert);

// Deletes the selection with its members.
void AuswahlLöschen(plat::db::Database &db, qint32 id);

// One saved selection as the selections window lists it: the text is the day
// as "yyyy-mm-dd", two blanks and the name.
struct AuswahlEintrag {
    qint32 id = 0;
    QString text;
};
// Every saved selection, the newest day first and by name within a day.
QList<AuswahlEintrag> GespeicherteAuswahlen(plat::db::Database &db);

} // namespace vovizu
