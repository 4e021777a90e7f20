// Database: opening, statements, result sets, transactions and links; the
// maintenance of whole files (repair, compaction, copies, restoring content);
// the database password setting.
#include "platform/db/database.h"

#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/recordsetdata.h"
#include "platform/db/sqltext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <system_error>

#include <sqlite3.h>

#include <new>

namespace plat::db {

Database::Database() = default;
Database::~Database() = default;
Database::Database(const Database &) = default;
Database &Database::operator=(const Database &) = default;
Database::Database(Database &&) noexcept = default;
Database &Database::operator=(Database &&) noexcept = default;
Database::Database(std::shared_ptr<Connection> conn) : conn_(std::move(conn)) {}

namespace {

Connection &open(const std::shared_ptr<Connection> &c)
{
    if (!c)
        throw VbError(err::ObjectInvalid);
    c->ensureOpen();
    return *c;
}

} // namespace

Database Database::open(const QString &path, const QString &connect)
try {
    return Database(Connection::open(path, connect, false));
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

Database Database::create(const QString &path, const QString &connect)
try {
    return Database(Connection::open(path, connect, true));
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

bool Database::isOpen() const
{
    return conn_ && conn_->isOpen();
}

void Database::close()
{
    if (conn_)
        conn_->close();
}

QString Database::name() const
{
    return conn_ ? conn_->path() : QString();
}

long long Database::execute(const QString &sql, const QVariantList &params)
try {
    Connection &c = plat::db::open(conn_);
    detail::Statement &st = c.prepare(sql, Connection::Execute);
    c.recordsAffected = c.run(st, params);
    return c.recordsAffected;
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

long long Database::recordsAffected() const
{
    return conn_ ? conn_->recordsAffected : 0;
}

QString Database::changeStamp() const
{
    if (!conn_ || !conn_->isOpen() || conn_->transactionDepth > 0 || !sqlite3_get_autocommit(conn_->handle()))
        return QString();
    QStringList teile{QString::number(conn_->serial),
                      QString::number(sqlite3_total_changes64(conn_->handle()))};
    for (const QVariantList &schema : conn_->rows(QStringLiteral("PRAGMA database_list"))) {
        const QString name = schema.value(1).toString();
        teile << name
              << conn_->scalar(QStringLiteral("PRAGMA %1.data_version").arg(detail::quoteName(name))).toString();
    }
    return teile.join(QLatin1Char('|'));
}

namespace {

// A result set on a SELECT statement or on all rows of the table or link
// named by `source`.
std::unique_ptr<RecordsetData> resultSet(Connection &c, const QString &source, const QVariantList &params,
                                         Connection::Purpose purpose)
{
    QString sql = source;
    const QList<detail::SqlToken> tokens = detail::tokenize(source);
    if (tokens.size() == 1 && (tokens[0].kind == detail::SqlToken::QuotedName ||
                               (tokens[0].kind == detail::SqlToken::Word &&
                                tokens[0].text.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0)))
        sql = QStringLiteral("SELECT * FROM ") + detail::quoteName(tokens[0].text);
    return c.query(sql, params, purpose);
}

} // namespace

Recordset Database::openRecordset(const QString &source, const QVariantList &params)
try {
    return Recordset(resultSet(plat::db::open(conn_), source, params, Connection::ForRecordset));
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

Recordset Database::openSnapshot(const QString &source, const QVariantList &params)
try {
    return Recordset(resultSet(plat::db::open(conn_), source, params, Connection::ForReading));
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Database::beginTrans()
try {
    plat::db::open(conn_).beginTrans();
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Database::commitTrans()
try {
    plat::db::open(conn_).commitTrans();
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Database::rollback()
try {
    plat::db::open(conn_).rollback();
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

bool Database::inTransaction() const
{
    return isOpen() && conn_->transactionDepth > 0;
}

// --- Links ---------------------------------------------------------------------------

void Database::createLink(const QString &name, const QString &connect, const QString &sourceTable)
try {
    Connection &c = plat::db::open(conn_);
    if (name.trimmed().isEmpty() || sourceTable.trimmed().isEmpty())
        throw VbError(err::InvalidProcedureCall);
    if (tableExists(name))
        throw VbError(err::ObjectExists);
    // The file of a new link is attached, which SQLite allows only outside a transaction.
    if (c.transactionDepth > 0)
        throw VbError(err::InvalidOperation);
    c.atomically([&] {
        c.ensureSystemTables();
        c.exec(QStringLiteral("INSERT INTO main.MSysLinks (Name, Connect, SourceTable) VALUES (?, ?, ?)"),
               {name, storedLinkConnect(connect), sourceTable});
    });
    c.loadLinks();
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Database::refreshLink(const QString &name, const QString &connect)
try {
    Connection &c = plat::db::open(conn_);
    const detail::Link *link = c.findLinkExact(name);
    if (!link)
        throw VbError(err::ItemNotFound);
    if (c.transactionDepth > 0)
        throw VbError(err::InvalidOperation);
    const int error = c.checkFile(c.resolveLinkFile(connect), link->source);
    if (error)
        throw VbError(error);
    c.exec(QStringLiteral("UPDATE main.MSysLinks SET Connect = ? WHERE Name = ?"), {storedLinkConnect(connect), name});
    c.loadLinks();
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

QString Database::linkConnect(const QString &name) const
try {
    Connection &c = plat::db::open(conn_);
    if (const detail::Link *l = c.findLink(name))
        return l->connect;
    if (tableExists(name))
        return QString();
    throw VbError(err::ItemNotFound);
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

QString Database::linkFile(const QString &name) const
try {
    Connection &c = plat::db::open(conn_);
    if (const detail::Link *l = c.findLink(name))
        return l->file;
    throw VbError(err::ItemNotFound);
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

// --- Maintenance -------------------------------------------------------------------------

namespace {

// Copies the whole content of src into dest with the online backup API,
// waiting while another connection holds a lock (beyond SQLite's own wait,
// twice the busy timeout).
void backup(sqlite3 *dest, sqlite3 *src, int busyTimeoutMs)
{
    sqlite3_backup *b = sqlite3_backup_init(dest, "main", src, "main");
    if (!b)
        throw Connection::errorFor(sqlite3_extended_errcode(dest), QString::fromUtf8(sqlite3_errmsg(dest)));
    int rc;
    int waited = 0;
    while ((rc = sqlite3_backup_step(b, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        if (waited >= 2 * busyTimeoutMs)
            break;
        sqlite3_sleep(50);
        waited += 50;
    }
    const int finish = sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE)
        throw Connection::errorFor(rc, QString::fromUtf8(sqlite3_errstr(rc)));
    if (finish != SQLITE_OK)
        throw Connection::errorFor(finish, QString::fromUtf8(sqlite3_errmsg(dest)));
}

std::shared_ptr<Connection> openForMaintenance(const QString &path, const QString &connect)
{
    return Connection::open(path, connect, false);
}

} // namespace

void Database::repair(const QString &path, const QString &connect)
try {
    std::shared_ptr<Connection> c;
    try {
        c = openForMaintenance(path, connect);
    } catch (const VbError &e) {
        if (e.number() == err::CannotOpen)
            throw VbError(err::DatabaseDamaged);
        throw;
    }
    try {
        c->exec(QStringLiteral("REINDEX"));
        const QVariant result = c->scalar(QStringLiteral("PRAGMA main.integrity_check"));
        if (result.toString() != QLatin1String("ok"))
            throw VbError(err::DatabaseDamaged);
    } catch (const VbError &e) {
        if (e.number() == err::RecordLocked)
            throw;
        throw VbError(err::DatabaseDamaged);
    }
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Database::compact(const QString &source, const QString &target, const QString &connect)
try {
    std::shared_ptr<Connection> c = openForMaintenance(source, connect);
    if (QFileInfo::exists(target))
        throw VbError(err::DatabaseExists);
    if (!QFileInfo(target).absoluteDir().exists())
        throw VbError(err::InvalidPath);
    c->exec(QStringLiteral("VACUUM main INTO ?"), {QFileInfo(target).absoluteFilePath()});
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Database::copy(const QString &source, const QString &target, const QString &connect, bool failIfExists)
try {
    std::shared_ptr<Connection> src = openForMaintenance(source, connect);
    if (failIfExists && QFileInfo::exists(target))
        throw VbError(err::FileAlreadyExists);
    const QFileInfo targetInfo(target);
    if (!targetInfo.absoluteDir().exists())
        throw VbError(err::PathNotFound);
    // Written beside the target under a name of its own and moved into
    // place, so that a failed copy leaves no half file under the target's
    // name and two copies to one target never share their file.
    const QString temp = plat::files::createTemporaryFile(targetInfo.absoluteFilePath(), QStringLiteral("vel-copy"));
    if (temp.isEmpty())
        throw VbError(err::PathFileAccess);
    sqlite3 *dest = nullptr;
    const QByteArray name = QFile::encodeName(temp);
    const int opened = sqlite3_open_v2(name.constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        sqlite3_close_v2(dest);
        QFile::remove(temp);
        throw VbError((opened & 0xff) == SQLITE_NOMEM ? err::OutOfMemory : err::PathFileAccess);
    }
    try {
        backup(dest, src->handle(), src->busyTimeoutMs());
    } catch (...) {
        sqlite3_close_v2(dest);
        QFile::remove(temp);
        throw;
    }
    sqlite3_close_v2(dest);
    plat::files::applyCreationMode(temp);
    if (!failIfExists) {
        // Renamed over the target: it is the old file or the whole copy.
        if (plat::files::renameOver(temp, target)) {
            QFile::remove(temp);
            throw VbError(err::PermissionDenied);
        }
        return;
    }
    if (!QFile::rename(temp, target)) {
        QFile::remove(temp);
        throw VbError(QFileInfo::exists(target) ? err::FileAlreadyExists : err::PathFileAccess);
    }
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Database::replaceContent(const QString &target, const QString &source, const QString &connect)
try {
    std::shared_ptr<Connection> src = openForMaintenance(source, connect);
    std::shared_ptr<Connection> dest = openForMaintenance(target, connect);
    backup(dest->handle(), src->handle(), dest->busyTimeoutMs());
    // A backup from an older engine brings its older triggers along.
    dest->upgradeRules(QStringLiteral("main"));
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

// --- The password setting -----------------------------------------------------------------

QString databasePassword()
{
    // A plain reading of the INI file: QSettings would take a comma in the
    // value for a list separator.
    QFile file(QDir(plat::programFolder()).filePath(QStringLiteral("Velmora.ini")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    bool inSection = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inSection = line.compare(QLatin1String("[Datenbank]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (eq < 0 || line.left(eq).trimmed().compare(QLatin1String("Passwort"), Qt::CaseInsensitive) != 0)
            continue;
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return QString();
}

QString passwordConnect()
{
    return QStringLiteral(";PWD=") + databasePassword();
}

} // namespace plat::db
