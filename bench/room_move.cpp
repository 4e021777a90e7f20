// How long a room move holds the write lock of the data files: 70 rooms and
// the waiting row, 100,000 reservations over them (one in ten in the waiting
// position), the schema's indexes. The move 1 -> 70 rewrites every room row
// and nearly every reservation; timed from the transaction's begin to its
// commit, the mean of five runs alternating 1 -> 70 and 70 -> 1. Beside it the
// same statements on the same files through SQLite's C API.
//
// Prints "bench room_move_100k ms=<x>" and "bench room_move_100k_raw ms=<y>".
#include "bench/benchdaten.h"

#include "data/databasefiles.h"
#include "data/grunddateien.h"
#include "main/settings/zimmerzeilen.h"
#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/sqlfunctions.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int kZimmer = 70;
const int kReservierungen = benchlauf::umfang(100000, 5000);
constexpr int kLäufe = 5;

plat::db::Database dateienBauen(const QString &ordner)
{
    benchdaten::eigeneInstallation(QStringLiteral("room_move"), ordner, [&ordner] {
        benchdaten::installationAnlegen(ordner);
        plat::db::Database db = benchdaten::frontend(ordner);
        db.beginTrans();
        for (int i = 1; i <= kZimmer + 1; ++i)
            db.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer) VALUES (?, ?)"),
                       {i, i > kZimmer ? QStringLiteral("Vorläufig") : QStringLiteral("Z%1").arg(i)});
        for (int id = 1; id <= kReservierungen; ++id)
            db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Gelöscht, Abgerechnet) VALUES (?, ?, ?, 0)"),
                       {id, 1 + id % (kZimmer + 1), id % 10 == 0 ? -1 : 0});
        db.commitTrans();
    });
    return benchdaten::frontend(ordner);
}

// The move's statements on a bare connection with the data files attached.
struct Roh {
    sqlite3 *db = nullptr;
    explicit Roh(const QString &ordner)
    {
        sqlite3_open_v2(QFile::encodeName(ordner + QStringLiteral("/") + data::kLokal).constData(), &db,
                        SQLITE_OPEN_READWRITE, nullptr);
        plat::db::registerSqlFunctions(db);
        sqlite3_busy_timeout(db, 10000);
        for (const QString &datei : QDir(ordner).entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
            if (datei == data::kLokal)
                continue;
            const QByteArray sql = "ATTACH '" + QFile::encodeName(ordner + QStringLiteral("/") + datei) + "' AS a" +
                                   QByteArray::number(++angehängt);
            exec(sql.constData());
        }
        // The cache the data layer gives each file.
        exec("PRAGMA cache_size = -16384");
        for (int i = 1; i <= angehängt; ++i)
            exec(("PRAGMA a" + QByteArray::number(i) + ".cache_size = -16384").constData());
    }
    ~Roh() { sqlite3_close_v2(db); }
    int angehängt = 0;
    void exec(const char *sql)
    {
        char *fehler = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &fehler) != SQLITE_OK) {
            std::fprintf(stderr, "raw: %s: %s\n", sql, fehler ? fehler : "");
            sqlite3_free(fehler);
        }
    }
    void ausführen(const char *sql, std::initializer_list<int> werte)
    {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        int i = 0;
        for (int w : werte)
            sqlite3_bind_int(s, ++i, w);
        if (sqlite3_step(s) != SQLITE_DONE)
            std::fprintf(stderr, "raw: %s: %s\n", sql, sqlite3_errmsg(db));
        sqlite3_finalize(s);
    }
    void verschieben(int n, int p, int q)
    {
        exec("BEGIN IMMEDIATE");
        ausführen("UPDATE tbZimmernummern SET Reihenfolge_Hilf = Zimmernummer", {});
        ausführen("UPDATE tbZimmernummern SET Reihenfolge_Hilf = ? WHERE Zimmernummer = ?", {q, p});
        ausführen("UPDATE tbZimmernummern SET Zimmernummer = ? WHERE Zimmernummer = ?", {99, p});
        if (q > p)
            ausführen("UPDATE tbZimmernummern SET Reihenfolge_Hilf = Zimmernummer - 1 WHERE Zimmernummer > ? AND "
                      "Zimmernummer <= ?",
                      {p, q});
        else
            ausführen("UPDATE tbZimmernummern SET Reihenfolge_Hilf = Zimmernummer + 1 WHERE Zimmernummer >= ? AND "
                      "Zimmernummer < ?",
                      {q, p});
        ausführen("UPDATE tbZimmernummern SET Reihenfolge_Hilf = ? WHERE Zimmernummer = ?", {n + 1, n + 1});
        ausführen("UPDATE tblBelegung SET Zimmernummer = ? WHERE Zimmernummer = ?", {99, p});
        const int schritt = q > p ? 1 : -1;
        for (int z = p + schritt; z != q + schritt; z += schritt) {
            ausführen("UPDATE tblBelegung SET Zimmernummer = ? WHERE Zimmernummer = ?", {z - schritt, z});
            ausführen("UPDATE tbZimmernummern SET Zimmernummer = ? WHERE Zimmernummer = ?", {z - schritt, z});
        }
        ausführen("UPDATE tblBelegung SET Zimmernummer = ? WHERE Zimmernummer = ?", {q, 99});
        ausführen("UPDATE tbZimmernummern SET Zimmernummer = ? WHERE Zimmernummer = ?", {q, 99});
        exec("COMMIT");
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir ordner;
    try {
        plat::db::Database db = dateienBauen(ordner.path());
        // The stored count the move compares with.
        db.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES ('Räumlichkeiten', ?)"),
                   {QString::number(kZimmer)});
        QElapsedTimer uhr;
        qint64 ns = 0;
        for (int i = 0; i < kLäufe; ++i) {
            const int p = i % 2 == 0 ? 1 : kZimmer;
            const int q = i % 2 == 0 ? kZimmer : 1;
            plat::db::Recordset rs = db.openRecordset(
                QStringLiteral("SELECT NeueNummer FROM tbZimmernummern WHERE Zimmernummer = ?"), {p});
            const QString name = rs.value(0).toString();
            uhr.restart();
            if (stavenor::ZimmerVerschieben(db, kZimmer, p, q, name) != stavenor::Zimmerstand::Unverändert) {
                std::fprintf(stderr, "move refused\n");
                return 1;
            }
            ns += uhr.nsecsElapsed();
        }
        plat::db::Recordset z1 =
            db.openRecordset(QStringLiteral("SELECT NeueNummer FROM tbZimmernummern WHERE Zimmernummer = 70"));
        if (z1.value(0).toString() != QLatin1String("Z1")) {
            std::fprintf(stderr, "the room did not arrive\n");
            return 1;
        }
        std::printf("bench room_move_100k ms=%.3f\n", double(ns) / 1e6 / kLäufe);
        db.close();

        Roh roh(ordner.path());
        ns = 0;
        for (int i = 0; i < kLäufe; ++i) {
            uhr.restart();
            if (i % 2 == 0)
                roh.verschieben(kZimmer, kZimmer, 1);
            else
                roh.verschieben(kZimmer, 1, kZimmer);
            ns += uhr.nsecsElapsed();
        }
        std::printf("bench room_move_100k_raw ms=%.3f\n", double(ns) / 1e6 / kLäufe);
    } catch (const plat::VbError &e) {
        std::fprintf(stderr, "%s\n", e.description().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
