// The temporary ID set of the connection.
#include "address/list/idmenge.h"

#include <QStringList>

#include <algorithm>

namespace vovizu {

namespace {

void Anlegen(plat::db::Database &db, const QString &tabelle)
{
    db.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (ID INTEGER PRIMARY KEY)").arg(tabelle));
}

// IDs per insert: well below SQLite's limit of bound values in one statement.
constexpr int kJeAnweisung = 500;

} // namespace

void IDMengeFüllen(plat::db::Database &db, const QList<qint32> &ungeordnet, const QString &tabelle)
{
    IDMengeLeeren(db, tabelle);
    // In ascending order each insert goes to the end of the table's tree.
    QList<qint32> ids = ungeordnet;
    std::sort(ids.begin(), ids.end());
    for (qsizetype i = 0; i < ids.size(); i += kJeAnweisung) {
        const qsizetype n = std::min<qsizetype>(kJeAnweisung, ids.size() - i);
        QStringList platz(n, QStringLiteral("(?)"));
        QVariantList werte;
        werte.reserve(n);
        for (qsizetype k = 0; k < n; ++k)
            werte << ids[i + k];
        db.execute(QStringLiteral("INSERT OR IGNORE INTO %1 (ID) VALUES %2").arg(tabelle, platz.join(',')),
                   werte);
    }
}

void IDMengeLeeren(plat::db::Database &db, const QString &tabelle)
{
    Anlegen(db, tabelle);
    db.execute(QStringLiteral("DELETE FROM %1").arg(tabelle));
}

QString IDMengeBedingung(const QString &feld, const QString &tabelle)
{
    return QStringLiteral(" AND (%1 IN (SELECT ID FROM %2))").arg(feld, tabelle);
}

} // namespace vovizu
