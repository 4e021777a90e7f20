// The room rows and the room count.
#include "main/settings/zimmerzeilen.h"

#include "common/gebuchtezahlungen.h"
#include "common/transaktion.h"
#include "main/settings/anzeigezeilen.h"
#include "main/settings/zimmersaetze.h"
#include "main/startup/feldwerte.h"
#include "platform/db/recordset.h"

#include <QSet>

namespace stavenor {

namespace {

bool etwasAufParkposition(plat::db::Database &db)
{
    for (const char *tabelle : {"tbZimmernummern", "tblBelegung"}) {
        plat::db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Zimmernummer = ?").arg(QString::fromUtf8(tabelle)),
            {kParkposition});
        if (alsLong(rs.value(0)) > 0)
            return true;
    }
    return false;
}

} // namespace

QString WartepositionName(plat::db::Database db)
{
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT NeueNummer FROM tbZimmernummern ORDER BY Zimmernummer DESC LIMIT 1"));
    return rs.eof() ? QStringLiteral("Vorläufig") : alsTextOderLeer(rs.value(0));
}

namespace {

// The designations the rooms carry now, as the unique index compares them.
QSet<QString> vergebeneBezeichnungen(plat::db::Database &db)
{
    QSet<QString> namen;
    plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT NeueNummer FROM tbZimmernummern"));
    for (; !rs.eof(); rs.moveNext())
        namen.insert(alsTextOderLeer(rs.value(0)).toLower());
    return namen;
}

// The designation of a new room at `position`: its position when no room
// carries it, else the next number above it that none carries. Taken into
// `vergeben`.
QString freieBezeichnung(int position, QSet<QString> &vergeben)
{
    int nummer = position;
    while (vergeben.contains(QString::number(nummer)))
        ++nummer;
    vergeben.insert(QString::number(nummer));
    return QString::number(nummer);
}

} // namespace

void ZimmerzeilenAnpassen(plat::db::Database db, int n)
{
    InEinerTransaktion(db, [&] {
        // Gaps in the positions are closed first, the reservations along, so
        // that the rows count as they stand.
        PositionenNeuOrdnen(db, n);
        const QString warteName = WartepositionName(db);
        const QList<int> alt = ZimmerPositionen(db);
        const int c = int(alt.size());
        if (c > n + 1) {
            for (int k = c - 1; k >= n + 1; --k)
                db.execute(QStringLiteral("DELETE FROM tbZimmernummern WHERE Zimmernummer = ?"), {alt[k]});
            db.execute(QStringLiteral("UPDATE tbZimmernummern SET NeueNummer = ? WHERE Zimmernummer = "
                                      "(SELECT MAX(Zimmernummer) FROM tbZimmernummern)"),
                       {warteName});
            return;
        }
        // With the rows as they were, the waiting row keeps its name.
        if (c == n + 1)
            return;
        // The former waiting row becomes a room named by its count, the new
        // rows rooms named by their positions, each the next free number
        // where a room carries that one already; the new last row takes the
        // waiting row's designation.
        QSet<QString> vergeben = vergebeneBezeichnungen(db);
        vergeben.remove(warteName.toLower());
        if (c > 0)
            db.execute(QStringLiteral("UPDATE tbZimmernummern SET NeueNummer = ? WHERE NeueNummer = ?"),
                       {freieBezeichnung(c, vergeben), warteName});
        for (int position = 1; position <= n + 1; ++position) {
            if (alt.contains(position))
                continue;
            db.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer) VALUES (?, ?)"),
                       {position, position == n + 1 ? warteName : freieBezeichnung(position, vergeben)});
        }
    });
}

void ÜberzähligeReservierungenLöschen(plat::db::Database db, int n)
{
    db.execute(QStringLiteral("DELETE FROM tblBelegung WHERE Zimmernummer > ? AND Gelöscht = ?"), {n, false});
}

Zimmerstand ZimmerstandPrüfen(plat::db::Database db, int anzahlZimmer)
{
    if (const std::optional<int> gespeichert = GespeicherteZimmerzahl(db); gespeichert && *gespeichert != anzahlZimmer)
        return Zimmerstand::Geändert;
    return etwasAufParkposition(db) ? Zimmerstand::Parkplatz : Zimmerstand::Unverändert;
}

Zimmerstand ZimmerzahlÄndern(plat::db::Database db, int anzahlZimmer, int neu,
                             const std::function<void()> &zeilenSchreiben)
{
    return InEinerTransaktion(db, [&] {
        const Zimmerstand stand = ZimmerstandPrüfen(db, anzahlZimmer);
        if (stand != Zimmerstand::Unverändert)
            return stand;
        if (neu < anzahlZimmer) {
            if (!db.openRecordset(QStringLiteral("SELECT 1 FROM tblBelegung WHERE Zimmernummer > ? AND Gelöscht = ? "
                                                 "AND ") +
                                      ZahlungGebuchtBedingung(QStringLiteral("tblBelegung.ID")) +
                                      QStringLiteral(" LIMIT 1"),
                                  {neu, false})
                     .eof())
                return Zimmerstand::Zahlungen;
            ÜberzähligeReservierungenLöschen(db, neu);
        }
        zeilenSchreiben();
        ZimmerzeilenAnpassen(db, neu);
        return Zimmerstand::Unverändert;
    });
}

std::function<void(int)> &ZimmerVerschiebenHaken()
{
    static std::function<void(int)> haken;
    return haken;
}

Zimmerstand ZimmerVerschieben(plat::db::Database db, int n, int p, int q, const QString &bezeichnungP)
{
    return InEinerTransaktion(db, [&] {
        const Zimmerstand stand = ZimmerstandPrüfen(db, n);
        if (stand != Zimmerstand::Unverändert)
            return stand;
        const QList<int> positionen = ZimmerPositionen(db);
        bool lückenlos = positionen.size() == n + 1;
        for (int k = 0; lückenlos && k < positionen.size(); ++k)
            lückenlos = positionen[k] == k + 1;
        if (!lückenlos)
            return Zimmerstand::Geändert;
        {
            plat::db::Recordset rs = db.openRecordset(
                QStringLiteral("SELECT NeueNummer FROM tbZimmernummern WHERE Zimmernummer = ?"), {p});
            if (rs.eof() || alsTextOderLeer(rs.value(0)) != bezeichnungP)
                return Zimmerstand::Geändert;
        }
        const auto zimmer = [&db](const QString &sql, const QVariantList &werte = {}) {
            db.execute(QStringLiteral("UPDATE tbZimmernummern SET ") + sql, werte);
        };
        const auto belegungen = [&db](int von, int nach) {
            db.execute(QStringLiteral("UPDATE tblBelegung SET Zimmernummer = ? WHERE Zimmernummer = ?"), {nach, von});
        };
        zimmer(QStringLiteral("Reihenfolge_Hilf = Zimmernummer"));
        zimmer(QStringLiteral("Reihenfolge_Hilf = ? WHERE Zimmernummer = ?"), {q, p});
        zimmer(QStringLiteral("Zimmernummer = ? WHERE Zimmernummer = ?"), {kParkposition, p});
        if (q > p)
            zimmer(QStringLiteral("Reihenfolge_Hilf = Zimmernummer - 1 WHERE Zimmernummer > ? AND Zimmernummer <= ?"),
                   {p, q});
        else
            zimmer(QStringLiteral("Reihenfolge_Hilf = Zimmernummer + 1 WHERE Zimmernummer >= ? AND Zimmernummer < ?"),
                   {q, p});
        zimmer(QStringLiteral("Reihenfolge_Hilf = ? WHERE Zimmernummer = ?"), {n + 1, n + 1});
        belegungen(p, kParkposition);
        // Each room of the range goes to the position its neighbour has just
        // left: upwards in ascending order, downwards in descending order.
        plat::db::Recordset bereich = db.openRecordset(
            QStringLiteral("SELECT Zimmernummer, Reihenfolge_Hilf FROM tbZimmernummern WHERE Zimmernummer BETWEEN ? "
                           "AND ? ORDER BY Zimmernummer %1")
                .arg(q > p ? QStringLiteral("ASC") : QStringLiteral("DESC")),
            {qMin(p, q), qMax(p, q)});
        int bewegt = 0;
        for (; !bereich.eof(); bereich.moveNext()) {
            const int z = alsLong(bereich.value(0));
            const int t = alsLong(bereich.value(1));
            belegungen(z, t);
            zimmer(QStringLiteral("Zimmernummer = ? WHERE Zimmernummer = ?"), {t, z});
            if (ZimmerVerschiebenHaken())
                ZimmerVerschiebenHaken()(++bewegt);
        }
        belegungen(kParkposition, q);
        zimmer(QStringLiteral("Zimmernummer = ? WHERE Zimmernummer = ?"), {q, kParkposition});
        return Zimmerstand::Unverändert;
    });
}

} // namespace stavenor
