// A bare SQLite connection on a benchmark installation, for the figures that
// set the program's statements beside the same statements without the data
// layer: the front end opened read-write with the two data files attached,
// the data layer's collation and functions registered and its cache size on
// every file, values bound as the data layer binds them. Anything that goes
// wrong ends the benchmark (benchlauf::fehlschlag), so that no raw figure is
// taken over an error.
#pragma once

#include "bench/support/benchlauf.h"
#include "data/databasefiles.h"
#include "platform/db/sqlfunctions.h"
#include "platform/db/values.h"

#include <QFile>
#include <QString>
#include <QVariantList>

#include <sqlite3.h>

#include <utility>

namespace benchlauf {

class RohVerbindung {
public:
    explicit RohVerbindung(const QString &ordner)
    {
        if (sqlite3_open_v2(QFile::encodeName(ordner + QStringLiteral("/") + data::kLokal).constData(), &db_,
                            SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            fehler(QStringLiteral("open"));
        plat::db::registerSqlFunctions(db_);
        sqlite3_busy_timeout(db_, 10000);
        ausführen(QStringLiteral("PRAGMA main.cache_size = -16384"));
        for (const auto &[datei, name] : {std::pair{data::kZentral, "z"}, std::pair{data::kStavenor, "s"}}) {
            ausführen(QStringLiteral("ATTACH ? AS %1").arg(QLatin1String(name)), {ordner + QStringLiteral("/") + datei});
            ausführen(QStringLiteral("PRAGMA %1.cache_size = -16384").arg(QLatin1String(name)));
        }
    }
    ~RohVerbindung() { sqlite3_close_v2(db_); }
    RohVerbindung(const RohVerbindung &) = delete;
    RohVerbindung &operator=(const RohVerbindung &) = delete;

    sqlite3 *handle() const { return db_; }

    // Runs `sql` with `werte` bound to its parameters; the rows it changed.
    long long ausführen(const QString &sql, const QVariantList &werte = {})
    {
        sqlite3_stmt *s = vorbereiten(sql, werte);
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        }
        sqlite3_finalize(s);
        if (rc != SQLITE_DONE)
            fehler(sql);
        return sqlite3_changes64(db_);
    }

    // The statement `sql` prepared with `werte` bound; the caller finalizes it.
    sqlite3_stmt *vorbereiten(const QString &sql, const QVariantList &werte = {})
    {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v3(db_, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
            fehler(sql);
        for (int i = 0; i < werte.size(); ++i)
            if (plat::db::detail::bindValue(s, i + 1, werte[i]) != SQLITE_OK)
                fehler(sql);
        return s;
    }

private:
    [[noreturn]] void fehler(const QString &was)
    {
        fehlschlag(QStringLiteral("bare SQLite: %1: %2").arg(was, QString::fromUtf8(sqlite3_errmsg(db_))));
    }

    sqlite3 *db_ = nullptr;
};

} // namespace benchlauf
