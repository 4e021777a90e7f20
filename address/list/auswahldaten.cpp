// The saved selections in the database.
#include "address/list/auswahldaten.h"

#include "address/list/idmenge.h"
#include "address/records/clsadressdaten.h"
#include "common/transaktion.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <QDateTime>

namespace vovizu {

namespace {

// The address sets of a store, apart from the list's own ID set, whose
// condition a list statement may still hold.
const QString kMarkierteIDs = QStringLiteral("tbAuswahlMarkiert");
const QString kGezeigteIDs = QStringLiteral("tbAuswahlGezeigt");

// Inserts the addresses of the set `tabelle` that are not members yet.
void MitgliederEinfügen(plat::db::Database &db, qint32 id, const QString &tabelle)
{
    db.execute(QStringLiteral("INSERT INTO tbAdress_zu_Ergebnis (IDErgebnis, IDAdresse) SELECT ?, ID FROM %1 "
                              "WHERE ID NOT IN (SELECT IDAdresse FROM tbAdress_zu_Ergebnis WHERE IDErgebnis = ?)")
                   .arg(tabelle),
               {id, id});
}

// Creates the selection after the name check; `füllen` adds its members.
template <typename F>
std::optional<qint32> Anlegen(plat::db::Database &db, const QString &name, const QDate &datum, F füllen)
{
    return InEinerTransaktion(db, [&]() -> std::optional<qint32> {
        if (AuswahlNameVorhanden(db, name))
            return std::nullopt;
        const qint32 id = clsAdressDaten(db).NeueAuswahlSpeichern(name, datum);
        füllen(id);
        return id;
    });
}

} // namespace

bool AuswahlNameVorhanden(plat::db::Database &db, const QString &name)
{
    return !db.openRecordset(QStringLiteral("SELECT IDErgebnis FROM tbErgebnisse WHERE ErgebBezeichnung = ?"), {name})
                .eof();
}

QString AuswahlAnzeigename(const QDate &datum, const QString &name, const QString &abstand)
{
    return datum.toString(QStringLiteral("yyyy-MM-dd")) + abstand + name;
}

std::optional<qint32> AuswahlAnlegen(plat::db::Database &db, const QString &name, const QDate &datum,
                                     const QList<qint32> &mitglieder)
{
    IDMengeFüllen(db, mitglieder, kMarkierteIDs);
    return Anlegen(db, name, datum, [&](qint32 id) { MitgliederEinfügen(db, id, kMarkierteIDs); });
}

std::optional<qint32> AuswahlAusKategorienAnlegen(plat::db::Database &db, const QString &name, const QDate &datum,
                                                  const QList<qint32> &kategorien)
{
    return Anlegen(db, name, datum, [&](qint32 id) {
        const clsAdressDaten daten(db);
        for (const qint32 kategorie : kategorien)
            daten.EinzelneZuOrdnungen(kategorie, id);
    });
}

void AuswahlMitgliederSpeichern(plat::db::Database &db, qint32 id, const QList<qint32> &gezeigt,
                                const QList<qint32> &markiert)
{
    IDMengeFüllen(db, markiert, kMarkierteIDs);
    IDMengeFüllen(db, gezeigt, kGezeigteIDs);
    InEinerTransaktion(db, [&] {
        db.execute(QStringLiteral("DELETE FROM tbAdress_zu_Ergebnis WHERE IDErgebnis = ? "
                                  "AND IDAdresse IN (SELECT ID FROM %1) AND IDAdresse NOT IN (SELECT ID FROM %2)")
                       .arg(kGezeigteIDs, kMarkierteIDs),
                   {id});
        MitgliederEinfügen(db, id, kMarkierteIDs);
    });
}

void AuswahlLöschen(plat::db::Database &db, qint32 id)
{
    InEinerTransaktion(db, [&] {
        db.execute(QStringLiteral("DELETE FROM tbErgebnisse WHERE IDErgebnis = ?"), {id});
        db.execute(QStringLiteral("DELETE FROM tbAdress_zu_Ergebnis WHERE IDErgebnis = ?"), {id});
    });
}

QList<AuswahlEintrag> GespeicherteAuswahlen(plat::db::Database &db)
{
    QList<AuswahlEintrag> liste;
    for (plat::db::Recordset rs = db.openRecordset(QStringLiteral(
             "SELECT IDErgebnis, ErgebDatum, ErgebBezeichnung FROM tbErgebnisse "
             "ORDER BY ErgebDatum DESC, ErgebBezeichnung"));
         !rs.eof(); rs.moveNext())
        liste.append({plat::CLng(rs.value(0)), AuswahlAnzeigename(rs.value(1).toDateTime().date(),
                                                                 rs.value(2).toString(), QStringLiteral("  "))});
    return liste;
}

} // namespace vovizu
