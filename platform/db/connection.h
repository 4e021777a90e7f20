// One open SQLite connection with everything the engine keeps for it
// (layer-internal): the prepared statements, the files attached for the links
// of a front end, the schema catalogue of each file, the transaction depth, and
// the translation of SQLite's errors into Jet's.
#pragma once

#include "platform/core/error.h"
#include "platform/db/sqltext.h"
#include "platform/db/types.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace plat::db {

struct RecordsetData;

namespace detail {

// Whether a statement that failed with SQLite result `rc` on attempt
// `attempt` (from 0), `elapsedMs` after its first attempt, is tried again:
// only a lock (busy or locked) outside a transaction (`autocommit`) that
// SQLite reported before its wait of `busyTimeoutMs` ran out (a lock it could
// not wait for), at most three times, so that one statement never waits
// much longer than the busy timeout in all.
bool busyRetry(int rc, bool autocommit, int attempt, qint64 elapsedMs, int busyTimeoutMs);

// Where a result column comes from and how its values are read.
struct ColumnInfo {
    QString name;       // as the result names it
    QString originTable; // "" for an expression
    QString originColumn;
    QString originSchema;
    int jetType = 0;    // 0: read by what the column holds
    int item = -1;      // FROM item whose row the column belongs to; -1: read-only
};

// A FROM item of a result set that carries a rowid column.
struct ItemInfo {
    QString schema;
    QString table;
    QString reference; // the alias or table name the statement uses for it
    int rowidColumn = -1; // index of its rowid among the statement's columns
};

// The columns of a result-set statement, shared by every result set it gives.
struct ResultShape {
    std::vector<ColumnInfo> columns; // the visible columns
    std::vector<ItemInfo> items;     // FROM items carrying a rowid
    // Column look-up by folded name and by folded "table.field".
    QHash<QString, int> byName;
    QHash<QString, int> byExactName;
    QHash<QString, int> byQualifiedName;
    // Names duplicate columns after their table, as Jet does, and builds the look-ups.
    void buildNameIndex();
};

struct Statement {
    QString key;      // the SQL text as the caller gave it
    QString sql;      // what SQLite was given
    sqlite3_stmt *stmt = nullptr;
    bool forRecordset = false;
    // Recordset statements:
    bool editable = false;
    int visibleColumns = 0;
    std::vector<ColumnInfo> columns;
    std::vector<ItemInfo> items;
    int reprepareCount = -1;
    int lastRows = 0; // rows of the last run, to size the next one
    size_t lastText = 0;
    std::shared_ptr<const ResultShape> result;
};

// A table's catalogue entry as the engine keeps it in memory.
struct TableInfo {
    TableDef def;           // fields and indexes
    QStringList sqlIndexNames; // SQLite names of def.indexes, same order
};

struct SchemaCatalogue {
    int schemaVersion = -1;
    bool hasCatalogue = false; // the file holds the engine's system tables
    QList<TableInfo> tables;   // the file's own tables, creation order
    QStringList systemTables;
    const TableInfo *find(const QString &name) const;
};

struct Link {
    QString name;
    QString connect;  // as stored: ";DATABASE=<path>"
    QString source;
    QString file;     // resolved path
    QString schema;   // attached schema ("main" when the front end itself)
    int error = 0;    // non-zero: the link cannot be reached (3024, 3031, 3049)
};

// Throws the engine's out-of-memory error; the functions of Database and
// Recordset turn std::bad_alloc into it.
[[noreturn]] void outOfMemory();

} // namespace detail

class Connection : public std::enable_shared_from_this<Connection> {
public:
    // Opens (create == false) or creates a file; throws VbError as
    // Database::open / Database::create document.
    static std::shared_ptr<Connection> open(const QString &path, const QString &connect, bool create);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const { return db_ != nullptr; }
    void close();
    sqlite3 *handle() const { return db_; }
    const QString &path() const { return path_; }
    // Throws 3420 (object invalid) when the connection was closed.
    void ensureOpen() const;

    // --- Statements -----------------------------------------------------------
    // The cached statement for an SQL text, reset and with its bindings
    // cleared; link names are qualified, and for result sets that may be
    // edited the rowid columns are added. Throws the mapped error when SQLite
    // refuses the text.
    enum Purpose { Internal, Execute, ForRecordset, ForReading };
    detail::Statement &prepare(const QString &sql, Purpose purpose);
    // Binds params; throws 3075 when their number does not match.
    void bind(detail::Statement &st, const QVariantList &params);
    // Steps a statement that returns no rows (or whose rows are not wanted),
    // waiting and retrying while another process holds the file locked.
    // Returns the rows changed.
    long long run(detail::Statement &st, const QVariantList &params);
    // Runs an internal statement (no link qualification); cached like the others.
    long long exec(const QString &sql, const QVariantList &params = QVariantList());
    // Reads all rows of a result-set statement (ForRecordset or ForReading).
    std::unique_ptr<RecordsetData> query(const QString &sql, const QVariantList &params,
                                         Purpose purpose = ForRecordset);
    void fillRows(RecordsetData &data, detail::Statement &st);
    // Drops every cached statement (after schema or link changes).
    void clearStatements();

    long long recordsAffected = 0;
    // The connection's number in the process (1 for the first opened), so
    // that a later connection to the same file is told apart.
    quint64 serial = 0;

    // --- Errors -----------------------------------------------------------------
    // Throws the Jet error for an SQLite result code and the connection's
    // current message.
    [[noreturn]] void fail(int rc) const;
    static VbError errorFor(int rc, const QString &message);
    // The first column of the first row of an internal statement (Null when none).
    QVariant scalar(const QString &sql, const QVariantList &params = QVariantList());
    // All rows of an internal statement.
    QList<QVariantList> rows(const QString &sql, const QVariantList &params = QVariantList());
    // Whether a table of that name exists in the schema (SQLite's name rules).
    bool hasTable(const QString &schema, const QString &table);

    // --- Transactions -------------------------------------------------------------
    int transactionDepth = 0;
    void beginTrans();
    void commitTrans();
    void rollback();
    // Runs f inside a transaction of its own (a savepoint inside an open one).
    template <typename F> void atomically(F &&f);

    // --- Catalogue ------------------------------------------------------------------
    // The catalogue of a schema ("main" or an attached one), re-read when the
    // file's schema changed.
    const detail::SchemaCatalogue &catalogue(const QString &schema);
    // Creates the engine's system tables in main when the file lacks them.
    void ensureSystemTables();
    // Brings the triggers of an engine-made file (main or an attached one) to
    // the current form of the write rules and its stored values in line with
    // them, and records that in the file; a file already current is only read.
    // Left for a later open when the file is read-only or another process
    // holds its write lock (without waiting for it).
    void upgradeRules(const QString &schema);
    void invalidateCatalogue();

    // --- Links --------------------------------------------------------------------------
    std::vector<detail::Link> links;
    const detail::Link *findLink(const QString &name) const; // without regard to case
    const detail::Link *findLinkExact(const QString &name) const;
    // Re-reads the link table, attaches the files it names and rebuilds the
    // name resolution.
    void loadLinks();
    // The file a connect text names, resolved against the front end's folder.
    QString resolveLinkFile(const QString &connect) const;
    // Checks that the file exists, is a database and takes the password;
    // returns 0 or the error number.
    // With table given, also that the file holds it; actualName receives the
    // table's name as the file spells it.
    int checkFile(const QString &file, const QString &table = QString(), QString *actualName = nullptr) const;

    const QString &password() const { return password_; }
    // How long a statement waits for another process's lock (milliseconds).
    int busyTimeoutMs() const { return busyTimeoutMs_; }

private:
    Connection() = default;
    void configure();
    // Puts the file into rollback-journal mode (after the first read).
    void configureJournal();
    // Compiles one statement; throws 3075 for an empty text and 3142 for text
    // after the statement; returns SQLite's result code otherwise.
    int compile(const QString &sql, sqlite3_stmt **stmt);
    void verifyPassword();
    QString attachFile(const QString &file, int &error);
    void computeColumns(detail::Statement &st);
    // A statement read as a snapshot takes its fields as the result set that
    // may be edited describes them.
    void describeSnapshot(detail::Statement &st);
    bool retryAfterBusy(int rc, int attempt, qint64 elapsedMs) const;
    void describeColumns(detail::Statement &st);
    QString qualifiedLinkName(const QString &name) const;

    sqlite3 *db_ = nullptr;
    QString path_;
    QString password_;
    int busyTimeoutMs_ = 0;
    int attachCounter_ = 0;
    QHash<QString, QString> attached_; // canonical file -> schema
    // Linked files whose check failed while the links were loaded, with the
    // error: each file is checked once per loading, not once per link.
    QHash<QString, int> attachFailed_;
    QHash<QString, QString> linkTargets_; // folded link name -> replacement text

    // Statement cache with least-recently-used eviction.
    std::list<detail::Statement> statements_;
    QHash<QString, std::list<detail::Statement>::iterator> statementIndex_[4];
    QHash<QString, detail::SchemaCatalogue> catalogues_;
};

template <typename F> void Connection::atomically(F &&f)
{
    beginTrans();
    try {
        f();
    } catch (...) {
        try {
            rollback();
        } catch (...) {
        }
        throw;
    }
    commitTrans();
}

// Name comparison of the engine: without regard to case, umlauts included.
bool sameName(const QString &a, const QString &b);
QString foldedName(const QString &name);

// The parts of a Jet connect text ("PWD", "DATABASE"); keys upper-cased.
QHash<QString, QString> parseConnect(const QString &connect);
// The connect text of a link as it is stored: ";DATABASE=<path>" only.
QString storedLinkConnect(const QString &connect);

// The password hash kept in a file.
struct PasswordHash {
    QByteArray salt;
    int iterations = 0;
    QByteArray hash;
};
PasswordHash hashPassword(const QString &password);
bool verifyPasswordHash(const QString &password, const PasswordHash &stored);

} // namespace plat::db
