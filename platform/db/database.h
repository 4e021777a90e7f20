// An open database file: SQL statements, result sets, transactions, the
// schema (tables, fields, indexes), the links of a front end, and the
// maintenance of whole files (repair, compaction, copies, restoring content).
// This is what the programs had from Jet through DAO; the files are SQLite
// databases (see types.h for the field types and values).
//
// Every function reports failure by throwing plat::VbError with Jet's error
// number and German description (numbers in plat::err, platform/core/error.h).
// Running out of memory, in SQLite or in the layer, is err::OutOfMemory
// (-2147024882, "Nicht genügend Arbeitsspeicher.") from any function.
//
// Connect texts have Jet's form: ";PWD=<password>" for a file, and for a link
// ";DATABASE=<path>" (a bare file name is resolved against the folder of the
// front end). Keys are compared without regard to case. A link stores only
// ";DATABASE=<path>"; any ";PWD=" given for a link is dropped, and the layer
// opens a linked file with the password the front end was opened with.
//
// Text comparison: text fields compare and sort without regard to case in
// German order (Ä with A), for =, <, ORDER BY, GROUP BY and unique indexes;
// LIKE ignores case and knows both wildcard sets: "*" and "%" for any run of
// characters, "?" and "_" for one character, "#" for one digit, and
// "[abc]", "[a-z]", "[!a-z]" for one character of (not of) a set.
// Table, field and index names are looked up without regard to case (umlauts
// included); enumeration returns each name exactly as it was created.
//
// SQL functions available in every statement (Jet's, as the programs use them):
//   format(value, pattern)   VB's Format under German rules (platform/core/
//                            vbformat.h): "dd.mm.yyyy", "dd\.mm\.yy", "0.00",
//                            "#,##0.00", "<" / ">" for lower / upper case ...;
//                            a stored date is formatted as a date; Null gives Null
//   datediff(interval, a, b) VB's DateDiff (platform/core/vbdate.h): "d" days,
//                            "m" calendar months, "ww", "yyyy"; a and b are
//                            stored dates, German date texts or day numbers;
//                            Null gives Null
//   now()                    the current local date and time as a stored date
// Their errors carry the VB numbers (5 for an unknown interval, 13 for a text
// that is no date).
//
// Several workstations: the files use a rollback journal (never WAL) and a
// busy timeout, so a second process waits for a writer instead of failing;
// results are read into memory at once, so no cursor holds a lock. The busy
// timeout is 10 seconds; the environment variable VELMORA_BUSY_TIMEOUT_MS
// (milliseconds, read when a connection is opened) replaces it, for tests;
// the programs never set it.
//
// The write rules of a file (text sizes, "" refused, keys, Yes/No values)
// live in the file as triggers, so that they hold for every statement and
// process. Opening a file whose triggers are of an older form of the engine
// writes them anew once (and stores False in its Yes/No fields that hold
// Null); a file that is current is only read. A file that is read-only or
// that another process holds a write lock of at that moment stays as it is
// until a later open (opening does not wait for that lock).
#pragma once

#include "platform/db/types.h"

#include <QString>
#include <QVariantList>
#include <memory>

namespace plat::db {

class Recordset;
class Connection;

// A handle to an open database. Copies share the same connection (like DAO
// object references); the connection closes when close() is called on any copy
// or the last copy goes away. A default-constructed handle is closed.
class Database {
public:
    Database();
    ~Database();
    Database(const Database &);
    Database &operator=(const Database &);
    Database(Database &&) noexcept;
    Database &operator=(Database &&) noexcept;

    // Opens an existing file, shared and writable (OpenDatabase(path, False,
    // False, connect)). connect is ";PWD=<password>" or empty. Never creates a
    // file. Throws 3024 when the file does not exist (nothing is created), 3031
    // when the file has a password and connect gives none or another one, 3049
    // when the file is not a database, 3356 when another process keeps it locked
    // beyond the busy timeout. Opening a front end also makes its linked tables
    // reachable; a link whose file is missing or unreachable does not fail the
    // open, only the statements that use that link fail (3024 / 3078; 3356
    // when another process keeps the linked file locked beyond the busy
    // timeout, 3343 / 3049 for a damaged one, 3031 for another password).
    // Each linked file is checked once per loading of the links, however
    // many links lead into it, so a locked file costs one busy timeout.
    static Database open(const QString &path, const QString &connect = QString());

    // Creates a new, empty database file (CreateDatabase). A password in connect
    // is kept as a salted hash, never in the clear; without one the file has no
    // password. Throws 3204 when the file already exists, 3044 when the folder
    // does not exist or cannot be written.
    static Database create(const QString &path, const QString &connect = QString());

    bool isOpen() const;
    // Closes the connection (all copies of this handle). A transaction still
    // open is rolled back. Closing a closed handle does nothing.
    void close();
    // The full path of the file, as given to open or create.
    QString name() const;

    // --- SQL -------------------------------------------------------------

    // Runs one SQLite statement (Execute) with params bound to its "?" in
    // order, and returns the number of rows it inserted, changed or deleted
    // (also kept as recordsAffected()). Throws the mapped Jet error: 3022 for a
    // duplicate in a unique index, 3058 for Null in a primary-index field, 3163
    // for a text longer than its field, 3315 for "" in a field that refuses it,
    // 3078 for an unknown table, 3075 for a syntax error, 3218 when the file
    // stays locked by another process beyond the busy timeout.
    long long execute(const QString &sql, const QVariantList &params = QVariantList());

    // The rows changed by the last execute() on this connection.
    long long recordsAffected() const;

    // A stamp of what the connection can see: it changes whenever this
    // connection has changed rows (in any file it reaches) or another
    // connection, of this process or another, has committed to the file or to
    // a file attached for its links; two equal stamps mean nothing was
    // written in between. Empty while a transaction is open (its writes may
    // still be rolled back) and for a closed handle.
    QString changeStamp() const;

    // Opens a result set (OpenRecordset) on a SELECT statement or, when source
    // is the name of a table or link, on all rows of that table. The rows are
    // read at once and the statement finished; see recordset.h. Throws as
    // execute().
    Recordset openRecordset(const QString &source, const QVariantList &params = QVariantList());
    // The same rows and values as a result set that is only read (a
    // snapshot), as a grid shows them: without the row identities that
    // editing needs, so that it reads faster. addNew and edit raise 3027.
    Recordset openSnapshot(const QString &source, const QVariantList &params = QVariantList());

    // --- Transactions ------------------------------------------------------

    // Begins a transaction over the file and every file reached through its
    // links (BeginTrans); it takes the write lock of these files at once, so
    // that two workstations never wait for each other. A transaction begun
    // inside another one can be committed or rolled back on its own; only the
    // outermost commit writes. The transaction belongs to this connection
    // (and its copies), not to other Database objects of the program.
    // Throws 3218 when the files stay locked beyond the busy timeout.
    void beginTrans();
    // Commits the transaction (CommitTrans). Throws 3034 when none is open.
    void commitTrans();
    // Rolls the transaction back, in every file it touched (Rollback). Throws
    // 3034 when none is open.
    void rollback();
    bool inTransaction() const;

    // --- Schema --------------------------------------------------------------

    // All table definitions in creation order: the file's own tables, then its
    // links, then the engine's system tables (TableDefs). Fields and indexes are
    // filled in; a link reports the fields of its source table.
    QList<TableDef> tableDefs() const;
    // The names of tableDefs(), exactly as created.
    QStringList tableNames() const;
    // The table definition of that name (compared without regard to case).
    // Throws 3265 when there is none.
    TableDef tableDef(const QString &name) const;
    // Whether a table, link or system table of that name exists, compared
    // without regard to case.
    bool tableExists(const QString &name) const;

    // Creates a table with its first field (TableDefs.Append). Throws 3012 when
    // a table or link of that name exists (compared without regard to case).
    void createTable(const QString &table, const FieldDef &firstField);
    // Appends a field to a table of this file (Fields.Append); existing rows
    // hold Null in it (False in a Yes/No field), or its default when it has a
    // constant one. Throws 3265
    // for an unknown table, 3012 when a field of that name exists (without
    // regard to case).
    void appendField(const QString &table, const FieldDef &field);
    // Gives a field another name (Field.Name = to). Throws 3265 when table or
    // field is unknown, 3012 when a field named `to` exists.
    void renameField(const QString &table, const QString &from, const QString &to);
    // Changes a field's type and size, keeping its data (Integer to Long, Text
    // 50 to 255, Text to Memo ...). Throws 3265 when table or field is unknown,
    // 3421 when a stored value does not fit the new type, 3163 when a stored
    // text is longer than the new size; the table is unchanged after a failure.
    void changeFieldType(const QString &table, const QString &field, FieldType type, int size);
    // Sets whether a Text or Memo field accepts "" (AllowZeroLength). Takes
    // effect for later writes; stored values stay. Throws 3265 when table or
    // field is unknown.
    void setAllowZeroLength(const QString &table, const QString &field, bool allow);
    // Sets a field's default value (DefaultValue) to an expression text: a
    // number, a quoted text, or the key default "GenUniqueID()" / "GenUniqueID( )"
    // (case and blanks inside the parentheses do not matter), which gives every
    // new row whose field is Null a number larger than all numbers the field held
    // so far, so that keys grow in creation order. "" removes the default.
    // Existing rows are not changed. Throws 3265 when table or field is unknown.
    void setDefaultValue(const QString &table, const QString &field, const QString &expression);
    // Creates an index (Indexes.Append), also on a table that holds data.
    // Throws 3265 when table or a field is unknown, 3284 when an index of that
    // name exists on the table, 3283 when a primary index is asked for and the
    // table has one, 3022 when the stored rows hold duplicate values for a
    // unique or primary index, or Null in a field of a primary index. Nothing
    // is changed after a failure.
    void createIndex(const QString &table, const IndexDef &index);

    // --- Links (front end) --------------------------------------------------

    // Creates a link `name` to the table `sourceTable` of the file named in
    // connect (";DATABASE=<path>", a ";PWD=" part is dropped). Throws 3012 when a
    // table or link of that name exists (without regard to case), 3219 inside a
    // transaction. The target is not checked until the link is used or
    // refreshed.
    void createLink(const QString &name, const QString &connect, const QString &sourceTable);
    // Points the link `name` (its exact name, case counts) at the file named in
    // connect and checks that the file holds the source table (Connect =
    // connect, RefreshLink). Throws 3265 when there is no such link, 3024 when
    // the file does not exist, 3031 for a wrong password, 3011 when the file
    // lacks the table, 3219 inside a transaction; after a failure the link
    // keeps its previous target.
    void refreshLink(const QString &name, const QString &connect);
    // The stored connect text of the link `name` (";DATABASE=<path>"), "" for a
    // table of this file. Throws 3265 when there is no table of that name.
    QString linkConnect(const QString &name) const;
    // The file a link refers to, resolved against the front end's folder.
    // Throws 3265 when there is no link of that name.
    QString linkFile(const QString &name) const;

    // --- Maintenance of whole files -------------------------------------------

    // Repairs a database file (RepairDatabase): checks its integrity and
    // rebuilds its indexes. Throws 3024 when it does not exist, 3031 for a wrong
    // password, 3343 when the file is damaged beyond what the rebuild mends.
    static void repair(const QString &path, const QString &connect = QString());
    // Writes a compacted copy of `source` to `target` (CompactDatabase); the copy
    // keeps the source's password. Throws 3024 when source is missing, 3204 when
    // target exists, 3031 for a wrong password.
    static void compact(const QString &source, const QString &target, const QString &connect = QString());
    // Copies a database file consistently while other connections may have it
    // open and be writing (a backup copy), under a temporary name of its own
    // beside the target that then takes the target's name. With failIfExists
    // an existing target throws 58 and is left as it was; otherwise it is
    // replaced whole (70 when it cannot be, the old file then stays). Throws
    // 3024 when source is missing, 3031 for a wrong password.
    static void copy(const QString &source, const QString &target, const QString &connect = QString(),
                     bool failIfExists = true);
    // Replaces the whole content of the live database `target` with that of
    // `source` (the restore), in place: connections that other parts of the
    // program or other processes hold open on target stay valid and read the
    // new content afterwards. The target keeps the source's password. Throws
    // 3024 when either file is missing, 3031 for a wrong password, 3218 when
    // another process keeps target locked beyond the busy timeout.
    static void replaceContent(const QString &target, const QString &source, const QString &connect = QString());

    // The connection behind the handle (layer-internal use).
    Connection *connection() const { return conn_.get(); }

private:
    explicit Database(std::shared_ptr<Connection> conn);
    std::shared_ptr<Connection> conn_;
    friend class Recordset;
};

// The database password: the value "Passwort" of the section "[Datenbank]" of
// the configuration file "Velmora.ini" in the program folder. Empty when the
// file or value is missing. Never logged or shown.
QString databasePassword();
// The connect text for the database password: ";PWD=" + databasePassword().
QString passwordConnect();

} // namespace plat::db
