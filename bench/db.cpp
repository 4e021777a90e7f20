// How much the database engine adds to SQLite: the occupancy query of a
// 60-day window, a reservation insert with read-back of its key, an edit of
// one row through a result set, and an address search by name prefix, each
// through a front end with links (the layer) and as the same statement on a
// bare SQLite connection with the same collation and LIKE registered and the
// data files attached (raw). Data: 100,000 reservations over 70 rooms and
// five years, 50,000 addresses.
//
// Prints "bench <name> layer_ms=<x> raw_ms=<y> ratio=<r> spread=<lo>..<hi>"
// per figure: the time of one operation, the median of many runs, the two
// sides run in turn; r the median of the pairs' ratios (support/paare.h).
#include "bench/benchdaten.h"
#include "bench/support/benchlauf.h"
#include "bench/support/paare.h"
#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/sqlfunctions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace plat::db;

namespace {

const int kReservations = benchlauf::umfang(100000, 5000);
constexpr int kRooms = 70;
const int kAddresses = benchlauf::umfang(50000, 2000);
const QDate kStart(2020, 1, 1);
const QString kConnect = QStringLiteral(";PWD=bench");

FieldDef field(const QString &name, FieldType type, int size = 0)
{
    FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.allowZeroLength = true;
    return f;
}

IndexDef index(const QString &name, QStringList fields, bool primary = false)
{
    IndexDef i;
    i.name = name;
    i.fields = std::move(fields);
    i.primary = primary;
    i.unique = primary;
    return i;
}

const QStringList kLastNames = {"Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker",
                                "Schulz", "Hoffmann", "Schäfer", "Koch", "Bauer", "Richter", "Klein", "Wolf",
                                "Schröder", "Neumann", "Schwarz", "Zimmermann", "Braun", "Krüger", "Hofmann", "Hartmann",
                                "Lange", "Schmitt", "Werner", "Schmitz", "Krause", "Meier", "Lehmann", "Schmid",
                                "Ärmel", "Özkan", "Übel", "Adler", "Ziegler", "Vogel", "Jäger", "Busch"};

void buildFiles(const QString &folder)
{
    QRandomGenerator gen(20240501);
    {
        Database s = Database::create(folder + QStringLiteral("/Stavenor.mdb"), kConnect);
        s.createTable(QStringLiteral("tbZimmernummern"), field(QStringLiteral("Zimmernummer"), dbLong));
        s.appendField(QStringLiteral("tbZimmernummern"), field(QStringLiteral("NeueNummer"), dbText, 10));
        s.appendField(QStringLiteral("tbZimmernummern"), field(QStringLiteral("Bemerkungen"), dbMemo));
        s.appendField(QStringLiteral("tbZimmernummern"), field(QStringLiteral("AnzahlGästeDefault"), dbInteger));
        s.createIndex(QStringLiteral("tbZimmernummern"), index(QStringLiteral("PrimaryKey"), {QStringLiteral("Zimmernummer")}, true));
        s.createTable(QStringLiteral("tbBelegArten"), field(QStringLiteral("BelegungsID"), dbLong));
        s.appendField(QStringLiteral("tbBelegArten"), field(QStringLiteral("BelegungsArt"), dbText, 50));
        s.appendField(QStringLiteral("tbBelegArten"), field(QStringLiteral("Farbe"), dbLong));
        s.createIndex(QStringLiteral("tbBelegArten"), index(QStringLiteral("PrimaryKey"), {QStringLiteral("BelegungsID")}, true));
        s.beginTrans();
        for (int r = 1; r <= kRooms; ++r)
            s.execute(QStringLiteral("INSERT INTO tbZimmernummern VALUES (?, ?, ?, ?)"),
                      {r, QStringLiteral("Z%1").arg(100 + r), QStringLiteral("Zimmer mit Blick"), 2});
        for (int b = 1; b <= 8; ++b)
            s.execute(QStringLiteral("INSERT INTO tbBelegArten VALUES (?, ?, ?)"),
                      {b, QStringLiteral("Art %1").arg(b), 0x101010 * b});
        s.commitTrans();
    }
    {
        Database z = Database::create(folder + QStringLiteral("/Zentral.mdb"), kConnect);
        const QString t = QStringLiteral("tblBelegung");
        z.createTable(t, field(QStringLiteral("ID"), dbLong));
        z.setDefaultValue(t, QStringLiteral("ID"), QStringLiteral("GenUniqueID( )"));
        z.appendField(t, field(QStringLiteral("Zimmernummer"), dbLong));
        z.appendField(t, field(QStringLiteral("Von"), dbDate));
        z.appendField(t, field(QStringLiteral("Bis"), dbDate));
        z.appendField(t, field(QStringLiteral("Belegungsart"), dbLong));
        z.appendField(t, field(QStringLiteral("GastID"), dbLong));
        z.appendField(t, field(QStringLiteral("Kürzel"), dbText, 50));
        z.appendField(t, field(QStringLiteral("Info"), dbMemo));
        z.appendField(t, field(QStringLiteral("Gelöscht"), dbBoolean));
        z.appendField(t, field(QStringLiteral("Preis"), dbDouble));
        // the further fields the plan reads
        for (const char *f : {"PreisProNacht"})
            z.appendField(t, field(QString::fromUtf8(f), dbDouble));
        for (const char *f : {"AnzahlÜbernachtungen", "AnzahlGäste", "Anz_Kinder", "Abgerechnet", "IDAdressRechnung",
                              "Zahlart", "BelegNummer"})
            z.appendField(t, field(QString::fromUtf8(f), dbLong));
        for (const char *f : {"Checked", "Wäsche1", "Wäsche2", "Frühstück", "Mittag", "Abendessen"})
            z.appendField(t, field(QString::fromUtf8(f), dbBoolean));
        for (const char *f : {"WerErstellt", "WerGeändert", "Alter_Kinder", "BelegNummer_eigen"})
            z.appendField(t, field(QString::fromUtf8(f), dbText, 50));
        for (const char *f : {"WannErstellt", "WannGeändert"})
            z.appendField(t, field(QString::fromUtf8(f), dbDate));
        z.createIndex(t, index(QStringLiteral("PrimaryKey"), {QStringLiteral("ID")}, true));
        z.createIndex(t, index(QStringLiteral("BisVon"), {QStringLiteral("Bis"), QStringLiteral("Von")}));
        z.createIndex(t, index(QStringLiteral("Zimmer"), {QStringLiteral("Zimmernummer")}));

        z.createTable(QStringLiteral("Address"), field(QStringLiteral("ID"), dbLong));
        z.setDefaultValue(QStringLiteral("Address"), QStringLiteral("ID"), QStringLiteral("GenUniqueID( )"));
        z.appendField(QStringLiteral("Address"), field(QStringLiteral("LastName"), dbText, 50));
        z.appendField(QStringLiteral("Address"), field(QStringLiteral("FirstName"), dbText, 50));
        z.appendField(QStringLiteral("Address"), field(QStringLiteral("City"), dbText, 50));
        z.createIndex(QStringLiteral("Address"), index(QStringLiteral("PrimaryKey"), {QStringLiteral("ID")}, true));
        z.createIndex(QStringLiteral("Address"), index(QStringLiteral("LastName"), {QStringLiteral("LastName")}));

        z.beginTrans();
        for (int i = 0; i < kAddresses; ++i)
            z.execute(QStringLiteral("INSERT INTO Address (LastName, FirstName, City) VALUES (?, ?, ?)"),
                      {kLastNames[int(gen.bounded(kLastNames.size()))] + QString::number(gen.bounded(1000)),
                       QStringLiteral("Vorname"), QStringLiteral("Köln")});
        // Stays of one or two nights, back to back per room: five years.
        const int perRoom = kReservations / kRooms;
        for (int r = 1; r <= kRooms; ++r) {
            int day = int(gen.bounded(3));
            for (int k = 0; k < perRoom + (r <= kReservations % kRooms ? 1 : 0); ++k) {
                const int length = gen.bounded(4) == 0 ? 2 : 1;
                const QDate von = kStart.addDays(day), bis = von.addDays(length);
                z.execute(QStringLiteral("INSERT INTO tblBelegung (Zimmernummer, Von, Bis, Belegungsart, GastID, Kürzel, "
                                         "Info, Gelöscht, Preis, PreisProNacht, AnzahlÜbernachtungen, AnzahlGäste, "
                                         "Anz_Kinder, Abgerechnet, Checked, Frühstück, WerErstellt, WannErstellt, "
                                         "BelegNummer, BelegNummer_eigen) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {r, von, bis, 1 + int(gen.bounded(8)), 1 + int(gen.bounded(kAddresses)),
                           QStringLiteral("Gast %1").arg(k), QString(), false, 55.5 * length, 55.5, length, 2, 0, 0,
                           false, true, QStringLiteral("Rezeption"), von.addDays(-30), r * 10000 + k,
                           QStringLiteral("R-%1-%2").arg(r).arg(k)});
                day += length;
            }
        }
        z.commitTrans();
        z.execute(QStringLiteral("ANALYZE"));
    }
    {
        Database l = Database::create(folder + QStringLiteral("/Lokal.mdb"), kConnect);
        for (const char *t : {"tblBelegung", "Address"})
            l.createLink(QString::fromLatin1(t), QStringLiteral(";DATABASE=Zentral.mdb"), QString::fromLatin1(t));
        for (const char *t : {"tbZimmernummern", "tbBelegArten"})
            l.createLink(QString::fromLatin1(t), QStringLiteral(";DATABASE=Stavenor.mdb"), QString::fromLatin1(t));
    }
}

// The layer and the raw side of one operation in turn, `runs` pairs after
// a warm-up pair (support/paare.h).
benchlauf::Paarfigur measure(const std::function<void()> &layer, const std::function<void()> &raw, int runs)
{
    return benchlauf::paarweise(runs, {layer}, {raw});
}

void report(const char *name, const benchlauf::Paarfigur &t)
{
    std::printf("bench %s layer_ms=%.3f raw_ms=%.3f %s\n", name, t.ms, t.rohMs, t.text().constData());
    std::fflush(stdout);
}

// A bare SQLite connection on the front end with the data files attached.
struct Raw {
    sqlite3 *db = nullptr;
    explicit Raw(const QString &folder)
    {
        sqlite3_open_v2(QFile::encodeName(folder + QStringLiteral("/Lokal.mdb")).constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr);
        registerSqlFunctions(db);
        sqlite3_busy_timeout(db, 10000);
        exec(("ATTACH '" + QFile::encodeName(folder + QStringLiteral("/Zentral.mdb")) + "' AS z").constData());
        exec(("ATTACH '" + QFile::encodeName(folder + QStringLiteral("/Stavenor.mdb")) + "' AS s").constData());
    }
    ~Raw()
    {
        for (sqlite3_stmt *s : cache)
            sqlite3_finalize(s);
        sqlite3_close_v2(db);
    }
    void exec(const char *sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    std::vector<sqlite3_stmt *> cache;
    sqlite3_stmt *prepare(const char *sql)
    {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "raw prepare: %s\n", sqlite3_errmsg(db));
        cache.push_back(s);
        return s;
    }
    // Steps through all rows, reading the given columns as their types.
    static long long readColumns(sqlite3_stmt *s, const std::vector<int> &columns)
    {
        long long sum = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c : columns) {
                switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER: sum += sqlite3_column_int64(s, c); break;
                case SQLITE_FLOAT: sum += (long long)sqlite3_column_double(s, c); break;
                case SQLITE_TEXT: sum += sqlite3_column_bytes(s, c) + (sqlite3_column_text(s, c)[0] != 0); break;
                default: break;
                }
            }
        }
        sqlite3_reset(s);
        return sum;
    }
    // Steps through all rows, reading every column as its type.
    static long long readAll(sqlite3_stmt *s)
    {
        long long sum = 0;
        const int n = sqlite3_column_count(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < n; ++c) {
                switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER: sum += sqlite3_column_int64(s, c); break;
                case SQLITE_FLOAT: sum += (long long)sqlite3_column_double(s, c); break;
                case SQLITE_TEXT: sum += sqlite3_column_bytes(s, c) + (sqlite3_column_text(s, c)[0] != 0); break;
                default: break;
                }
            }
        }
        sqlite3_reset(s);
        return sum;
    }
};

// Reads every field of every row, as a caller of the layer does.
long long readAll(Recordset &rs)
{
    long long sum = 0;
    const int n = rs.fieldCount();
    while (!rs.eof()) {
        for (int c = 0; c < n; ++c) {
            const QVariant v = rs.value(c);
            sum += v.isNull() ? 0 : 1;
        }
        rs.moveNext();
    }
    return sum;
}

QByteArray dateText(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toLatin1();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // BENCH_DB_FOLDER keeps the generated files between runs.
    QTemporaryDir temp;
    const QString folder = qEnvironmentVariableIsSet("BENCH_DB_FOLDER") ? qEnvironmentVariable("BENCH_DB_FOLDER")
                                                                         : temp.path();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return 1;
    try {
        if (!QFile::exists(folder + QStringLiteral("/Lokal.mdb")))
            benchdaten::eigeneInstallation(QStringLiteral("db"), folder, [&folder] { buildFiles(folder); });
        Database lokal = Database::open(folder + QStringLiteral("/Lokal.mdb"), kConnect);
        Raw raw(folder);

        // 1. The occupancy of a 60-day window, as the plan reads it: every
        // reservation that arrives before the window's end and leaves after
        // five days before its start, with room, guest and booking type; the
        // plan takes 16 of its fields by name. The window as the plan shows it
        // near the end of the five years (every room booked, little after
        // it), and a window in the middle of the history.
        const QString columns = QStringLiteral(
            "SELECT tbBelegArten.BelegungsID, tbBelegArten.BelegungsArt, tblBelegung.ID, tblBelegung.Zimmernummer, "
            "tblBelegung.Von, tblBelegung.Bis, tblBelegung.GastID, tblBelegung.Info, tblBelegung.Kürzel, tblBelegung.Preis, "
            "tblBelegung.PreisProNacht, tblBelegung.AnzahlÜbernachtungen, tblBelegung.AnzahlGäste, tblBelegung.Anz_Kinder, "
            "tblBelegung.Gelöscht, tblBelegung.Checked, tblBelegung.WerErstellt, tblBelegung.WannErstellt, "
            "tblBelegung.WerGeändert, tblBelegung.WannGeändert, tblBelegung.Abgerechnet, tblBelegung.IDAdressRechnung, "
            "tblBelegung.Wäsche1, tblBelegung.Wäsche2, tblBelegung.Frühstück, tblBelegung.Zahlart, tblBelegung.Mittag, "
            "tblBelegung.Abendessen, tblBelegung.Alter_Kinder, tblBelegung.BelegNummer, tblBelegung.BelegNummer_eigen, "
            "tbZimmernummern.NeueNummer, Address.FirstName, Address.LastName, "
            "tbZimmernummern.AnzahlGästeDefault - tblBelegung.AnzahlGäste AS Diff ");
        const QString occupancy = columns + QStringLiteral(
            "FROM ((tblBelegung INNER JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer) "
            "INNER JOIN Address ON tblBelegung.GastID = Address.ID) "
            "INNER JOIN tbBelegArten ON tblBelegung.Belegungsart = tbBelegArten.BelegungsID "
            "WHERE tblBelegung.Von <= ? AND tblBelegung.Bis >= ?");
        const QByteArray rawOccupancy = (columns + QStringLiteral(
            "FROM ((z.tblBelegung INNER JOIN s.tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer) "
            "INNER JOIN z.Address ON tblBelegung.GastID = Address.ID) "
            "INNER JOIN s.tbBelegArten ON tblBelegung.Belegungsart = tbBelegArten.BelegungsID "
            "WHERE tblBelegung.Von <= ? AND tblBelegung.Bis >= ?")).toUtf8();
        sqlite3_stmt *occ = raw.prepare(rawOccupancy.constData());
        const QStringList planFields = {"Von", "Bis", "Zimmernummer", "BelegungsID", "Gelöscht", "Checked", "Diff",
                                        "FirstName", "LastName", "NeueNummer", "GastID", "ID", "IDAdressRechnung",
                                        "AnzahlGäste", "Kürzel", "BelegungsArt"};
        std::vector<int> planColumns;
        for (const QString &f : planFields)
            for (int c = 0; c < sqlite3_column_count(occ); ++c)
                if (f == QString::fromUtf8(sqlite3_column_name(occ, c)))
                    planColumns.push_back(c);
        const struct {
            const char *name;
            QDate start;
        } windows[] = {
            {"db_occupancy_60_days", kStart.addDays(benchlauf::umfang(1700, 40))},
            {"db_occupancy_60_days_in_the_past", kStart.addDays(benchlauf::umfang(900, 20))},
        };
        for (const auto &w : windows) {
            const QDate end = w.start.addDays(60), begin = w.start.addDays(-5);
            int rows = 0;
            const auto layerOcc = [&] {
                Recordset rs = lokal.openRecordset(occupancy, {end, begin});
                rows = rs.recordCount();
                long long sum = 0;
                for (; !rs.eof(); rs.moveNext())
                    for (const QString &f : planFields)
                        sum += rs.value(f).isNull() ? 0 : 1;
            };
            const QByteArray endText = dateText(end), beginText = dateText(begin);
            const auto rawOcc = [&] {
                sqlite3_bind_text(occ, 1, endText.constData(), -1, SQLITE_STATIC);
                sqlite3_bind_text(occ, 2, beginText.constData(), -1, SQLITE_STATIC);
                Raw::readColumns(occ, planColumns);
            };
            const benchlauf::Paarfigur t = measure(layerOcc, rawOcc, 50);
            if (rows == 0)
                benchlauf::fehlschlag(QStringLiteral("%1: no rows").arg(QString::fromUtf8(w.name)));
            if (qEnvironmentVariableIsSet("BENCH_DB_PLAN")) {
                Recordset plan = lokal.openRecordset(QStringLiteral("EXPLAIN QUERY PLAN ") + occupancy, {end, begin});
                for (; !plan.eof(); plan.moveNext())
                    std::fprintf(stderr, "layer plan: %s\n", qPrintable(plan.value(3).toString()));
            }
            report(w.name, t);
        }

        // 2. A new reservation, its key read back.
        int day = 0;
        const auto layerInsert = [&] {
                Recordset rs = lokal.openRecordset(QStringLiteral("SELECT * FROM tblBelegung WHERE ID = 0"));
                rs.addNew();
                rs.setValue(QStringLiteral("Zimmernummer"), 1 + day % kRooms);
                rs.setValue(QStringLiteral("Von"), kStart.addYears(6).addDays(day));
                rs.setValue(QStringLiteral("Bis"), kStart.addYears(6).addDays(day + 2));
                rs.setValue(QStringLiteral("Belegungsart"), 1);
                rs.setValue(QStringLiteral("GastID"), 17);
                rs.setValue(QStringLiteral("Kürzel"), QStringLiteral("Neu"));
                rs.setValue(QStringLiteral("Gelöscht"), false);
                rs.update();
                rs.moveToLastModified();
                if (rs.value(QStringLiteral("ID")).toInt() <= 0)
                    std::fprintf(stderr, "no key\n");
                ++day;
            };
        sqlite3_stmt *ins = raw.prepare("INSERT INTO z.tblBelegung (Zimmernummer, Von, Bis, Belegungsart, GastID, Kürzel, "
                                        "Gelöscht) VALUES (?, ?, ?, ?, ?, ?, ?)");
        sqlite3_stmt *key = raw.prepare("SELECT * FROM z.tblBelegung WHERE rowid = ?");
        const auto rawInsert = [&] {
                const QByteArray von = dateText(kStart.addYears(7).addDays(day)),
                                 bis = dateText(kStart.addYears(7).addDays(day + 2));
                sqlite3_bind_int(ins, 1, 1 + day % kRooms);
                sqlite3_bind_text(ins, 2, von.constData(), -1, SQLITE_STATIC);
                sqlite3_bind_text(ins, 3, bis.constData(), -1, SQLITE_STATIC);
                sqlite3_bind_int(ins, 4, 1);
                sqlite3_bind_int(ins, 5, 17);
                sqlite3_bind_text(ins, 6, "Neu", -1, SQLITE_STATIC);
                sqlite3_bind_int(ins, 7, 0);
                if (sqlite3_step(ins) != SQLITE_DONE)
                    std::fprintf(stderr, "raw insert: %s\n", sqlite3_errmsg(raw.db));
                sqlite3_reset(ins);
                sqlite3_bind_int64(key, 1, sqlite3_last_insert_rowid(raw.db));
                Raw::readAll(key);
                ++day;
            };
        report("db_insert_read_back_key", measure(layerInsert, rawInsert, 200));

        // 3. One reservation changed through a result set.
        int id = 1000;
        const auto layerEdit = [&] {
                Recordset rs = lokal.openRecordset(QStringLiteral("SELECT * FROM tblBelegung WHERE ID = ?"), {id});
                rs.edit();
                rs.setValue(QStringLiteral("Info"), QStringLiteral("geändert %1").arg(QDateTime::currentMSecsSinceEpoch()));
                rs.update();
                id += 7;
            };
        sqlite3_stmt *sel = raw.prepare("SELECT rowid, * FROM z.tblBelegung WHERE ID = ?");
        sqlite3_stmt *upd = raw.prepare("UPDATE z.tblBelegung SET Info = ? WHERE rowid = ?");
        const auto rawEdit = [&] {
                sqlite3_bind_int(sel, 1, id);
                sqlite3_int64 rowid = 0;
                if (sqlite3_step(sel) == SQLITE_ROW)
                    rowid = sqlite3_column_int64(sel, 0);
                Raw::readAll(sel);
                const QByteArray info =
                    QStringLiteral("geändert %1").arg(QDateTime::currentMSecsSinceEpoch()).toUtf8();
                sqlite3_bind_text(upd, 1, info.constData(), -1, SQLITE_STATIC);
                sqlite3_bind_int64(upd, 2, rowid);
                if (sqlite3_step(upd) != SQLITE_DONE)
                    std::fprintf(stderr, "raw update: %s\n", sqlite3_errmsg(raw.db));
                sqlite3_reset(upd);
                id += 7;
            };
        report("db_edit_one_row", measure(layerEdit, rawEdit, 200));

        // 4. Addresses whose last name begins with a prefix, in any case.
        const QString search = QStringLiteral("SELECT ID, LastName, FirstName, City FROM Address WHERE LastName LIKE ? "
                                              "ORDER BY LastName");
        int found = 0;
        const auto layerSearch = [&] {
                Recordset rs = lokal.openRecordset(search, {QStringLiteral("schä%")});
                found = rs.recordCount();
                readAll(rs);
            };
        sqlite3_stmt *adr = raw.prepare(
            "SELECT ID, LastName, FirstName, City FROM z.Address WHERE LastName LIKE ? ORDER BY LastName");
        const auto rawSearch = [&] {
                sqlite3_bind_text(adr, 1, "schä%", -1, SQLITE_STATIC);
                Raw::readAll(adr);
            };
        const benchlauf::Paarfigur searchTime = measure(layerSearch, rawSearch, 50);
        if (found == 0)
            benchlauf::fehlschlag(QStringLiteral("db_address_prefix_search: no rows"));
        report("db_address_prefix_search", searchTime);
    } catch (const plat::VbError &e) {
        std::fprintf(stderr, "bench_db: %s\n", e.what());
        return 1;
    }
    return 0;
}
