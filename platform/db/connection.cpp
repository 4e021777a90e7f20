// The SQLite connection behind a Database: opening with Jet's connect texts
// and the password check, the statement cache, waiting for other processes,
// transactions over the attached files, the links of a front end, and the
// mapping of SQLite's errors to Jet's numbers.
#include "platform/db/connection.h"

#include "platform/core/files.h"
#include "platform/db/recordsetdata.h"
#include "platform/db/sqlfunctions.h"
#include "platform/db/values.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <sqlite3.h>

#include <chrono>
#include <new>

namespace plat::db {

namespace {

// How long SQLite waits for another process's lock before a statement fails;
// VELMORA_BUSY_TIMEOUT_MS replaces it (see database.h).
constexpr int kBusyTimeoutMs = 10000;
// A statement outside a transaction that SQLite refused because of a lock
// before its wait ran out is tried again this often.
constexpr int kBusyRetries = 3;
constexpr size_t kStatementCacheSize = 128;
constexpr int kPasswordIterations = 10000;
// Page cache per file (negative: KiB). SQLite's default of 2 MB does not hold
// the reservation table's indexes, and re-reading them costs more than the
// query itself.
constexpr int kCacheSizeKiB = -16384;

bool isSqliteFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(16);
    return head == QByteArray("SQLite format 3\0", 16);
}

QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int iterations)
{
    // PBKDF2-HMAC-SHA256, one 32-byte block.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    mac.addData(QByteArray("\0\0\0\1", 4));
    QByteArray u = mac.result();
    QByteArray t = u;
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int k = 0; k < t.size(); ++k)
            t[k] = char(t[k] ^ u[k]);
    }
    return t;
}

bool constantTimeEqual(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char d = 0;
    for (int i = 0; i < a.size(); ++i)
        d |= static_cast<unsigned char>(a[i] ^ b[i]);
    return d == 0;
}

QString sqliteMessage(sqlite3 *db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
}

bool isOutOfMemory(int rc)
{
    return (rc & 0xff) == SQLITE_NOMEM || rc == SQLITE_IOERR_NOMEM;
}

int busyTimeoutFromEnvironment()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VELMORA_BUSY_TIMEOUT_MS", &ok);
    return ok && ms >= 0 ? ms : kBusyTimeoutMs;
}

} // namespace

void detail::outOfMemory()
{
    throw VbError(err::OutOfMemory);
}

// --- Names and connect texts ---------------------------------------------------

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString foldedName(const QString &name)
{
    return name.toCaseFolded();
}

QHash<QString, QString> parseConnect(const QString &connect)
{
    // A semicolon separates the parts only where a known key follows it; any
    // other belongs to the value before it, so that a folder name with a
    // semicolon stays whole.
    static const QStringList keys = {QStringLiteral("DATABASE"), QStringLiteral("PWD"), QStringLiteral("UID"),
                                     QStringLiteral("DSN")};
    QHash<QString, QString> parts;
    QString current;
    for (const QString &piece : connect.split(QLatin1Char(';'))) {
        const int eq = int(piece.indexOf(QLatin1Char('=')));
        const QString key = eq > 0 ? piece.left(eq).trimmed().toUpper() : QString();
        if (keys.contains(key)) {
            current = key;
            parts.insert(key, piece.mid(eq + 1));
        } else if (!current.isEmpty()) {
            parts[current] += QLatin1Char(';') + piece;
        }
    }
    return parts;
}

QString storedLinkConnect(const QString &connect)
{
    return QStringLiteral(";DATABASE=") + parseConnect(connect).value(QStringLiteral("DATABASE"));
}

PasswordHash hashPassword(const QString &password)
{
    PasswordHash h;
    h.salt.resize(16);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(h.salt.data()),
                                         reinterpret_cast<quint32 *>(h.salt.data() + h.salt.size()));
    h.iterations = kPasswordIterations;
    h.hash = pbkdf2(password.toUtf8(), h.salt, h.iterations);
    return h;
}

bool verifyPasswordHash(const QString &password, const PasswordHash &stored)
{
    // The derivation is slow on purpose; a process opens the same files many
    // times, so a verified combination is remembered (in memory only).
    static QMutex lock;
    static QHash<QByteArray, bool> verified;
    const QMutexLocker locker(&lock);
    const QByteArray key = stored.salt + stored.hash +
                           QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256) +
                           QByteArray::number(stored.iterations);
    auto it = verified.constFind(key);
    if (it != verified.constEnd())
        return *it;
    if (stored.iterations <= 0 || stored.iterations > 10000000)
        return false;
    const bool ok = constantTimeEqual(pbkdf2(password.toUtf8(), stored.salt, stored.iterations), stored.hash);
    verified.insert(key, ok);
    return ok;
}

// --- Opening and closing ---------------------------------------------------------

std::shared_ptr<Connection> Connection::open(const QString &path, const QString &connect, bool create)
{
    const QHash<QString, QString> parts = parseConnect(connect);
    const QFileInfo info(path);
    if (path.isEmpty())
        throw VbError(create ? err::InvalidPath : err::DbFileNotFound);
    if (create) {
        if (info.exists())
            throw VbError(err::DatabaseExists);
        if (!info.absoluteDir().exists())
            throw VbError(err::InvalidPath);
    } else {
        if (!info.exists() || info.isDir())
            throw VbError(err::DbFileNotFound);
        if (!isSqliteFile(path))
            throw VbError(err::CannotOpen);
    }

    std::shared_ptr<Connection> c(new Connection());
    static quint64 verbindungen = 0;
    c->serial = ++verbindungen;
    c->path_ = path;
    c->password_ = parts.value(QStringLiteral("PWD"));
    c->busyTimeoutMs_ = busyTimeoutFromEnvironment();
    const QByteArray file = QFile::encodeName(path);
    // A connection belongs to the thread that opened it; SQLite's per-call
    // locking is not needed.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE : 0);
    const int rc = sqlite3_open_v2(file.constData(), &c->db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = sqliteMessage(c->db_);
        sqlite3_close_v2(c->db_);
        c->db_ = nullptr;
        if (create && !isOutOfMemory(rc))
            throw VbError(err::InvalidPath);
        throw errorFor(rc, msg);
    }
    if (create)
        plat::files::applyCreationMode(path);
    auto discard = [&] {
        c->close();
        if (create)
            QFile::remove(path);
    };
    try {
        c->configure();
        if (create) {
            c->configureJournal();
            c->ensureSystemTables();
            if (!c->password_.isEmpty()) {
                const PasswordHash h = hashPassword(c->password_);
                c->exec(QStringLiteral("INSERT INTO main.MSysPassword (Salt, Iterations, Hash) VALUES (?, ?, ?)"),
                        {h.salt, h.iterations, h.hash});
            }
        } else {
            // The first read: a file locked by another process fails here,
            // after one busy timeout.
            c->verifyPassword();
            c->configureJournal();
            c->upgradeRules(QStringLiteral("main"));
            c->loadLinks();
        }
    } catch (const std::bad_alloc &) {
        discard();
        throw VbError(err::OutOfMemory);
    } catch (const VbError &e) {
        const int n = e.number();
        discard();
        // A file SQLite cannot read is no database the engine knows.
        if (n == err::DatabaseDamaged || n == err::ReservedError)
            throw VbError(err::CannotOpen);
        if (n == err::RecordLocked)
            throw VbError(err::ExclusiveByOtherUser);
        throw;
    }
    return c;
}

void Connection::configure()
{
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
    sqlite3_extended_result_codes(db_, 1);
    const int rc = registerSqlFunctions(db_);
    if (rc != SQLITE_OK)
        fail(rc);
    exec(QStringLiteral("PRAGMA main.cache_size = %1").arg(kCacheSizeKiB));
}

void Connection::configureJournal()
{
    // The rollback journal keeps transactions over attached files atomic and
    // works on network shares; WAL does neither.
    try {
        exec(QStringLiteral("PRAGMA main.journal_mode = DELETE"));
    } catch (const VbError &) {
        // another connection holds the file in another mode; it stays as it is
    }
}

void Connection::verifyPassword()
{
    if (!hasTable(QStringLiteral("main"), QStringLiteral("MSysPassword")))
        return;
    const QList<QVariantList> r = rows(QStringLiteral("SELECT Salt, Iterations, Hash FROM main.MSysPassword"));
    if (r.isEmpty())
        return;
    PasswordHash h{r[0][0].toByteArray(), r[0][1].toInt(), r[0][2].toByteArray()};
    if (password_.isEmpty() || !verifyPasswordHash(password_, h))
        throw VbError(err::InvalidPassword);
}

Connection::~Connection()
{
    close();
}

void Connection::close()
{
    if (!db_)
        return;
    clearStatements();
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    transactionDepth = 0;
    sqlite3_close_v2(db_);
    db_ = nullptr;
    password_.fill(QLatin1Char('\0'));
    password_.clear();
    catalogues_.clear();
    attached_.clear();
    links.clear();
    linkTargets_.clear();
}

void Connection::ensureOpen() const
{
    if (!db_)
        throw VbError(err::ObjectInvalid);
}

// --- Errors ------------------------------------------------------------------------

VbError Connection::errorFor(int rc, const QString &message)
{
    static const QRegularExpression velCode(QStringLiteral("vel:(\\d+)"));
    const QRegularExpressionMatch m = velCode.match(message);
    if (m.hasMatch())
        return VbError(m.captured(1).toInt());
    auto withDetail = [&](int number) {
        return VbError(number, VbError::standardDescription(number) + QStringLiteral(" (") + message + QLatin1Char(')'));
    };
    switch (rc) {
    case SQLITE_IOERR_NOMEM:
        return VbError(err::OutOfMemory);
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return VbError(err::DuplicateKey);
    case SQLITE_CONSTRAINT_NOTNULL:
        return VbError(err::NullInKey);
    }
    switch (rc & 0xff) {
    case SQLITE_NOMEM:
        return VbError(err::OutOfMemory);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return VbError(err::RecordLocked);
    case SQLITE_CORRUPT:
        return VbError(err::DatabaseDamaged);
    case SQLITE_NOTADB:
        return VbError(err::CannotOpen);
    case SQLITE_READONLY:
        return VbError(err::NotUpdatable);
    case SQLITE_FULL:
        return VbError(err::DiskFull);
    case SQLITE_CANTOPEN:
        return VbError(err::DbFileNotFound);
    case SQLITE_MISMATCH:
        return VbError(err::TypeConversion);
    case SQLITE_CONSTRAINT:
        return VbError(err::DuplicateKey);
    case SQLITE_RANGE:
        return withDetail(err::TooFewParameters);
    case SQLITE_ERROR: {
        static const QRegularExpression missing(QStringLiteral("no such table: vel_missing_(\\d+)\\."));
        const QRegularExpressionMatch mm = missing.match(message);
        if (mm.hasMatch())
            return VbError(mm.captured(1).toInt());
        if (message.startsWith(QLatin1String("no such table"))) {
            // The table's name in German words, as the user reads it.
            QString name = message.section(QLatin1Char(':'), 1).trimmed();
            if (const int punkt = int(name.indexOf(QLatin1Char('.'))); punkt >= 0)
                name = name.mid(punkt + 1);
            return VbError(err::TableNotFound,
                           QStringLiteral("Das Datenbankmodul kann die Eingabetabelle oder Abfrage '%1' nicht finden.")
                               .arg(name));
        }
        if (message.startsWith(QLatin1String("no such column")))
            return withDetail(err::TooFewParameters);
        if (message.startsWith(QLatin1String("ambiguous column")))
            return withDetail(err::AmbiguousField);
        if (message.contains(QLatin1String("already exists")))
            return VbError(err::ObjectExists);
        if (message.contains(QLatin1String("syntax error")) || message.startsWith(QLatin1String("near")) ||
            message.contains(QLatin1String("incomplete input")) || message.startsWith(QLatin1String("no such function")) ||
            message.startsWith(QLatin1String("wrong number of arguments")))
            return withDetail(err::SqlSyntax);
        return withDetail(err::ReservedError);
    }
    }
    return withDetail(err::ReservedError);
}

void Connection::fail(int rc) const
{
    throw errorFor(rc, sqliteMessage(db_));
}

// --- Statements ------------------------------------------------------------------------

void Connection::clearStatements()
{
    for (detail::Statement &st : statements_)
        sqlite3_finalize(st.stmt);
    statements_.clear();
    for (auto &index : statementIndex_)
        index.clear();
}

QString Connection::qualifiedLinkName(const QString &name) const
{
    return linkTargets_.value(foldedName(name));
}

int Connection::compile(const QString &sql, sqlite3_stmt **stmt)
{
    const QByteArray utf8 = sql.toUtf8();
    const char *tail = nullptr;
    *stmt = nullptr;
    int rc = sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, stmt, &tail);
    if (rc == SQLITE_OK && !*stmt) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
        throw VbError(err::SqlSyntax); // only blanks or a comment
    }
    if (rc == SQLITE_OK) {
        // One statement per call, as in Jet: text after it is an error, not
        // something to drop silently.
        const QString rest = QString::fromUtf8(tail, int(utf8.constData() + utf8.size() - tail));
        for (const detail::SqlToken &t : detail::tokenize(rest))
            if (!(t.kind == detail::SqlToken::Punct && t.text == QLatin1String(";"))) {
                sqlite3_finalize(*stmt);
                *stmt = nullptr;
                throw VbError(err::TextAfterStatement);
            }
    } else {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    return rc;
}

detail::Statement &Connection::prepare(const QString &sql, Purpose purpose)
{
    ensureOpen();
    auto &index = statementIndex_[purpose];
    auto found = index.constFind(sql);
    if (found != index.constEnd()) {
        auto it = *found;
        if (it != statements_.begin())
            statements_.splice(statements_.begin(), statements_, it);
        detail::Statement &st = *it;
        if (st.forRecordset && sqlite3_stmt_status(st.stmt, SQLITE_STMTSTATUS_REPREPARE, 0) != st.reprepareCount) {
            if (purpose == ForReading)
                describeSnapshot(st);
            else
                computeColumns(st);
        }
        return st;
    }

    detail::Statement st;
    st.key = sql;
    st.forRecordset = purpose == ForRecordset || purpose == ForReading;
    QString rowids;
    if (purpose == Internal) {
        st.sql = sql;
    } else {
        const detail::StatementShape shape = detail::analyse(sql);
        if (purpose == ForRecordset && shape.plainSelect) {
            int k = 0;
            for (const detail::FromItem &item : shape.fromItems)
                if (item.isTable)
                    rowids += QStringLiteral(", %1.rowid AS \"vel_rowid_%2\"").arg(detail::quoteName(item.reference())).arg(k++);
            st.items.resize(size_t(k));
        }
        auto replace = [this](const QString &name) { return qualifiedLinkName(name); };
        st.sql = detail::rewrite(sql, shape, replace, rowids);
        if (!rowids.isEmpty() && compile(st.sql, &st.stmt) != SQLITE_OK) {
            // Not a shape the rowids fit (a view, a table-valued source ...):
            // the result is read-only.
            rowids.clear();
            st.items.clear();
            st.sql = detail::rewrite(sql, shape, replace);
        }
    }
    st.editable = !rowids.isEmpty();
    if (!st.stmt) {
        const int rc = compile(st.sql, &st.stmt);
        if (rc != SQLITE_OK)
            throw errorFor(rc, sqliteMessage(db_));
    }

    statements_.push_front(std::move(st));
    detail::Statement &stored = statements_.front();
    index.insert(sql, statements_.begin());
    if (purpose == ForReading)
        describeSnapshot(stored);
    else if (purpose == ForRecordset)
        computeColumns(stored);
    while (statements_.size() > kStatementCacheSize) {
        detail::Statement &old = statements_.back();
        for (auto &idx : statementIndex_) {
            auto it = idx.find(old.key);
            if (it != idx.end() && &*it.value() == &old)
                idx.erase(it);
        }
        sqlite3_finalize(old.stmt);
        statements_.pop_back();
    }
    return stored;
}

void Connection::computeColumns(detail::Statement &st)
{
    describeColumns(st);
    auto result = std::make_shared<detail::ResultShape>();
    result->columns = st.columns;
    result->items = st.items;
    result->buildNameIndex();
    st.result = std::move(result);
}

void Connection::describeSnapshot(detail::Statement &st)
{
    // The same fields under the same names (a join's same-named fields after
    // their tables), without the rowid columns that only editing reads.
    const detail::Statement &änderbar = prepare(st.key, ForRecordset);
    st.reprepareCount = sqlite3_stmt_status(st.stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (sqlite3_column_count(st.stmt) != änderbar.visibleColumns) {
        computeColumns(st);
        return;
    }
    st.visibleColumns = änderbar.visibleColumns;
    st.columns = änderbar.columns;
    st.result = änderbar.result;
}

void Connection::describeColumns(detail::Statement &st)
{
    st.reprepareCount = sqlite3_stmt_status(st.stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    const int total = sqlite3_column_count(st.stmt);
    const int itemCount = int(st.items.size());
    st.visibleColumns = std::max(0, total - itemCount);
    st.columns.assign(size_t(st.visibleColumns), detail::ColumnInfo{});

    auto text = [](const char *p) { return p ? QString::fromUtf8(p) : QString(); };
    for (int c = 0; c < st.visibleColumns; ++c) {
        detail::ColumnInfo &ci = st.columns[size_t(c)];
        ci.name = text(sqlite3_column_name(st.stmt, c));
        ci.originTable = text(sqlite3_column_table_name(st.stmt, c));
        ci.originColumn = text(sqlite3_column_origin_name(st.stmt, c));
        ci.originSchema = text(sqlite3_column_database_name(st.stmt, c));
        ci.jetType = detail::typeFromDeclared(sqlite3_column_decltype(st.stmt, c));
    }
    if (!st.editable)
        return;

    const detail::StatementShape shape = detail::analyse(st.key);
    QList<detail::FromItem> tableItems;
    for (const detail::FromItem &item : shape.fromItems)
        if (item.isTable)
            tableItems.push_back(item);
    for (int k = 0; k < itemCount; ++k) {
        detail::ItemInfo &ii = st.items[size_t(k)];
        ii.rowidColumn = st.visibleColumns + k;
        ii.schema = text(sqlite3_column_database_name(st.stmt, ii.rowidColumn));
        ii.table = text(sqlite3_column_table_name(st.stmt, ii.rowidColumn));
        ii.reference = k < tableItems.size() ? tableItems[k].reference() : ii.table;
    }

    // Which select item produced each column: stars expand to the columns of
    // their tables.
    std::vector<int> itemOfColumn(size_t(st.visibleColumns), -1);
    {
        int starItems = 0;
        for (const detail::SelectItem &si : shape.selectItems)
            if (si.kind == detail::SelectItem::Star || si.kind == detail::SelectItem::TableStar)
                ++starItems;
        auto tableWidth = [&](int k) -> int {
            const detail::SchemaCatalogue &cat = catalogue(st.items[size_t(k)].schema);
            const detail::TableInfo *t = cat.find(st.items[size_t(k)].table);
            return t ? int(t->def.fields.size()) : -1;
        };
        int c = 0;
        bool ok = true;
        for (int s = 0; s < shape.selectItems.size() && ok; ++s) {
            const detail::SelectItem &si = shape.selectItems[s];
            int width = 1;
            if (si.kind == detail::SelectItem::Star || si.kind == detail::SelectItem::TableStar) {
                if (starItems == 1) {
                    width = st.visibleColumns - (int(shape.selectItems.size()) - 1);
                } else if (si.kind == detail::SelectItem::Star) {
                    width = 0;
                    for (int k = 0; k < itemCount; ++k) {
                        const int w = tableWidth(k);
                        if (w < 0)
                            ok = false;
                        width += w;
                    }
                    if (itemCount != tableItems.size())
                        ok = false;
                } else {
                    width = -1;
                    for (int k = 0; k < tableItems.size(); ++k)
                        if (sameName(tableItems[k].reference(), si.qualifier))
                            width = tableWidth(k);
                    if (width < 0)
                        ok = false;
                }
            }
            for (int w = 0; w < width && ok && c < st.visibleColumns; ++w)
                itemOfColumn[size_t(c++)] = s;
        }
        if (!ok || c != st.visibleColumns)
            std::fill(itemOfColumn.begin(), itemOfColumn.end(), -1);
    }

    for (int c = 0; c < st.visibleColumns; ++c) {
        detail::ColumnInfo &ci = st.columns[size_t(c)];
        if (ci.originTable.isEmpty())
            continue;
        QList<int> candidates;
        for (int k = 0; k < itemCount; ++k)
            if (sameName(st.items[size_t(k)].table, ci.originTable) && sameName(st.items[size_t(k)].schema, ci.originSchema))
                candidates.push_back(k);
        const int s = itemOfColumn[size_t(c)];
        QString qualifier;
        if (s >= 0) {
            const detail::SelectItem &si = shape.selectItems[s];
            if (si.kind == detail::SelectItem::Column || si.kind == detail::SelectItem::TableStar)
                qualifier = si.qualifier;
        }
        if (!qualifier.isEmpty()) {
            for (int k : candidates)
                if (sameName(tableItems[k].reference(), qualifier))
                    ci.item = k;
        } else if (candidates.size() == 1) {
            ci.item = candidates.front();
        }
    }
}

void Connection::bind(detail::Statement &st, const QVariantList &params)
{
    sqlite3_reset(st.stmt);
    sqlite3_clear_bindings(st.stmt);
    const int expected = sqlite3_bind_parameter_count(st.stmt);
    if (expected != params.size())
        throw VbError(err::TooFewParameters,
                      VbError::standardDescription(err::TooFewParameters) +
                          QStringLiteral(" %1 erwartet.").arg(expected));
    for (int i = 0; i < params.size(); ++i) {
        const int rc = detail::bindValue(st.stmt, i + 1, params[i]);
        if (rc != SQLITE_OK)
            fail(rc);
    }
}

long long Connection::run(detail::Statement &st, const QVariantList &params)
{
    bind(st, params);
    QElapsedTimer uhr;
    uhr.start();
    for (int attempt = 0;; ++attempt) {
        int rc;
        while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
        }
        if (rc == SQLITE_DONE) {
            const long long changed = sqlite3_stmt_readonly(st.stmt) ? 0 : sqlite3_changes64(db_);
            sqlite3_reset(st.stmt);
            return changed;
        }
        const QString msg = sqliteMessage(db_);
        sqlite3_reset(st.stmt);
        if (retryAfterBusy(rc, attempt, uhr.elapsed())) {
            sqlite3_sleep(50);
            continue;
        }
        throw errorFor(rc, msg);
    }
}

bool detail::busyRetry(int rc, bool autocommit, int attempt, qint64 elapsedMs, int busyTimeoutMs)
{
    const int primary = rc & 0xff;
    return (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) && autocommit && attempt < kBusyRetries &&
           elapsedMs < busyTimeoutMs;
}

bool Connection::retryAfterBusy(int rc, int attempt, qint64 elapsedMs) const
{
    return detail::busyRetry(rc, sqlite3_get_autocommit(db_) != 0, attempt, elapsedMs, busyTimeoutMs_);
}

long long Connection::exec(const QString &sql, const QVariantList &params)
{
    return run(prepare(sql, Internal), params);
}

QVariant Connection::scalar(const QString &sql, const QVariantList &params)
{
    const QList<QVariantList> r = rows(sql, params);
    return r.isEmpty() || r.front().isEmpty() ? QVariant() : r.front().front();
}

QList<QVariantList> Connection::rows(const QString &sql, const QVariantList &params)
{
    detail::Statement &st = prepare(sql, Internal);
    bind(st, params);
    QElapsedTimer uhr;
    uhr.start();
    for (int attempt = 0;; ++attempt) {
        QList<QVariantList> out;
        int rc;
        const int n = sqlite3_column_count(st.stmt);
        while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
            QVariantList row;
            row.reserve(n);
            for (int c = 0; c < n; ++c)
                row.push_back(detail::columnValue(st.stmt, c, 0));
            out.push_back(row);
        }
        if (rc == SQLITE_DONE) {
            sqlite3_reset(st.stmt);
            return out;
        }
        const QString msg = sqliteMessage(db_);
        sqlite3_reset(st.stmt);
        if (retryAfterBusy(rc, attempt, uhr.elapsed())) {
            sqlite3_sleep(50);
            continue;
        }
        throw errorFor(rc, msg);
    }
}

bool Connection::hasTable(const QString &schema, const QString &table)
{
    return !rows(QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE BINARY")
                     .arg(detail::quoteName(schema)),
                 {table})
                .isEmpty();
}

std::unique_ptr<RecordsetData> Connection::query(const QString &sql, const QVariantList &params, Purpose purpose)
{
    detail::Statement &st = prepare(sql, purpose);
    bind(st, params);
    auto data = std::make_unique<RecordsetData>();
    data->conn = shared_from_this();
    data->sql = sql;
    data->params = params;
    fillRows(*data, st);
    return data;
}

void Connection::fillRows(RecordsetData &data, detail::Statement &st)
{
    bool described = false;
    QElapsedTimer uhr;
    uhr.start();
    for (int attempt = 0;; ++attempt) {
        data.editable = st.editable;
        data.shape = st.result;
        const int cols = st.visibleColumns;
        const int items = int(st.items.size());
        data.cells.clear();
        data.rowids.clear();
        data.text.clear();
        // The last run's size is a good guess and saves growing the rows.
        data.cells.reserve(size_t(st.lastRows) * size_t(cols));
        data.rowids.reserve(size_t(st.lastRows) * size_t(items));
        data.text.reserve(st.lastText);
        int rows = 0;
        int rc = sqlite3_step(st.stmt);
        if (!described && (rc == SQLITE_ROW || rc == SQLITE_DONE) &&
            sqlite3_stmt_status(st.stmt, SQLITE_STMTSTATUS_REPREPARE, 0) != st.reprepareCount) {
            // Another connection changed the schema and SQLite compiled the
            // statement anew: its columns may differ now.
            described = true;
            sqlite3_reset(st.stmt);
            computeColumns(st);
            --attempt;
            continue;
        }
        for (; rc == SQLITE_ROW; rc = sqlite3_step(st.stmt)) {
            data.cells.resize(data.cells.size() + size_t(cols));
            data.storeRow(st.stmt, 0, cols, data.cells.data() + data.cells.size() - size_t(cols));
            for (int k = 0; k < items; ++k) {
                const int rowidColumn = st.items[size_t(k)].rowidColumn;
                data.rowids.push_back(sqlite3_column_type(st.stmt, rowidColumn) == SQLITE_NULL
                                          ? RecordsetData::kNoRow
                                          : sqlite3_column_int64(st.stmt, rowidColumn));
            }
            ++rows;
        }
        if (rc == SQLITE_DONE) {
            sqlite3_reset(st.stmt);
            st.lastRows = rows;
            st.lastText = data.text.size();
            data.rows = rows;
            data.pos = 0; // on the first row; an empty result is at bof and eof
            return;
        }
        const QString msg = sqliteMessage(db_);
        sqlite3_reset(st.stmt);
        if (retryAfterBusy(rc, attempt, uhr.elapsed())) {
            sqlite3_sleep(50);
            continue;
        }
        throw errorFor(rc, msg);
    }
}

// --- Transactions ---------------------------------------------------------------------

void Connection::beginTrans()
{
    ensureOpen();
    if (transactionDepth > 0 && sqlite3_get_autocommit(db_))
        transactionDepth = 0; // SQLite ended it after a fatal error
    if (transactionDepth == 0)
        exec(QStringLiteral("BEGIN IMMEDIATE"));
    else
        exec(QStringLiteral("SAVEPOINT vel_%1").arg(transactionDepth));
    ++transactionDepth;
}

void Connection::commitTrans()
{
    ensureOpen();
    if (transactionDepth == 0)
        throw VbError(err::NoTransaction);
    if (sqlite3_get_autocommit(db_)) {
        transactionDepth = 0;
        throw VbError(err::NoTransaction);
    }
    if (transactionDepth == 1)
        exec(QStringLiteral("COMMIT"));
    else
        exec(QStringLiteral("RELEASE vel_%1").arg(transactionDepth - 1));
    --transactionDepth;
}

void Connection::rollback()
{
    ensureOpen();
    if (transactionDepth == 0)
        throw VbError(err::NoTransaction);
    if (sqlite3_get_autocommit(db_)) {
        transactionDepth = 0;
        return;
    }
    if (transactionDepth == 1) {
        exec(QStringLiteral("ROLLBACK"));
    } else {
        exec(QStringLiteral("ROLLBACK TO vel_%1").arg(transactionDepth - 1));
        exec(QStringLiteral("RELEASE vel_%1").arg(transactionDepth - 1));
    }
    --transactionDepth;
    // A rolled-back schema change must not leave its catalogue in memory.
    invalidateCatalogue();
}

// --- Links -----------------------------------------------------------------------------

QString Connection::resolveLinkFile(const QString &connect) const
{
    const QString file = parseConnect(connect).value(QStringLiteral("DATABASE"));
    if (file.isEmpty())
        return QString();
    QString native = file;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo fi(native);
    if (fi.isAbsolute())
        return QDir::cleanPath(native);
    return QDir::cleanPath(QFileInfo(path_).absoluteDir().filePath(native));
}

int Connection::checkFile(const QString &file, const QString &table, QString *actualName) const
{
    if (file.isEmpty())
        return err::InvalidPath;
    const QFileInfo fi(file);
    if (!fi.exists() || fi.isDir())
        return err::DbFileNotFound;
    if (!isSqliteFile(file))
        return err::CannotOpen;
    sqlite3 *db = nullptr;
    const QByteArray name = QFile::encodeName(file);
    const int opened = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (opened != SQLITE_OK) {
        sqlite3_close_v2(db);
        return isOutOfMemory(opened) ? err::OutOfMemory : err::CannotOpen;
    }
    sqlite3_busy_timeout(db, busyTimeoutMs_);
    int result = 0;
    QStringList tables;
    sqlite3_stmt *stmt = nullptr;
    // The cause of a failed read as the engine names it: a lock held by
    // another process beyond the busy timeout, a damaged file, no database.
    auto cause = [](int code) {
        switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return err::ExclusiveByOtherUser;
        case SQLITE_CORRUPT:
            return err::DatabaseDamaged;
        default:
            return isOutOfMemory(code) ? err::OutOfMemory : err::CannotOpen;
        }
    };
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type IN ('table', 'view')", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            tables.push_back(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))));
        if (rc != SQLITE_DONE)
            result = cause(rc);
    } else {
        result = cause(rc);
    }
    sqlite3_finalize(stmt);
    if (!result && tables.contains(QStringLiteral("MSysPassword"))) {
        stmt = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT Salt, Iterations, Hash FROM MSysPassword", -1, &stmt, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            result = cause(rc);
        if (rc == SQLITE_ROW) {
            PasswordHash h;
            h.salt = QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, 0)), sqlite3_column_bytes(stmt, 0));
            h.iterations = sqlite3_column_int(stmt, 1);
            h.hash = QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, 2)), sqlite3_column_bytes(stmt, 2));
            if (password_.isEmpty() || !verifyPasswordHash(password_, h))
                result = err::InvalidPassword;
        }
        sqlite3_finalize(stmt);
    }
    if (!result && !table.isEmpty()) {
        result = err::LinkTargetMissing;
        for (const QString &t : tables)
            if (sameName(t, table)) {
                result = 0;
                if (actualName)
                    *actualName = t;
                break;
            }
    }
    sqlite3_close_v2(db);
    return result;
}

QString Connection::attachFile(const QString &file, int &error)
{
    const QString canonical = QFileInfo(file).canonicalFilePath();
    auto it = attached_.constFind(canonical);
    if (it != attached_.constEnd())
        return *it;
    if (const auto failed = attachFailed_.constFind(canonical); failed != attachFailed_.constEnd()) {
        error = *failed;
        return QString();
    }
    error = checkFile(file);
    if (error) {
        attachFailed_.insert(canonical, error);
        return QString();
    }
    const QString schema = QStringLiteral("l%1").arg(++attachCounter_);
    QString uri = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString(QUrl::FullyEncoded);
    uri += QStringLiteral("?mode=rw");
    try {
        exec(QStringLiteral("ATTACH DATABASE ? AS %1").arg(detail::quoteName(schema)), {uri});
        exec(QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(detail::quoteName(schema)));
        exec(QStringLiteral("PRAGMA %1.cache_size = %2").arg(detail::quoteName(schema)).arg(kCacheSizeKiB));
    } catch (const VbError &e) {
        if (e.number() == err::OutOfMemory)
            throw;
        error = e.number() == err::DbFileNotFound ? err::DbFileNotFound
            : e.number() == err::RecordLocked     ? err::ExclusiveByOtherUser
                                                  : err::CannotOpen;
        attachFailed_.insert(canonical, error);
        return QString();
    }
    attached_.insert(canonical, schema);
    // The linked file keeps its rules in its own triggers; a file of an older
    // form gets them brought up to date as when it is opened itself.
    upgradeRules(schema);
    return schema;
}

void Connection::loadLinks()
{
    links.clear();
    linkTargets_.clear();
    attachFailed_.clear();
    if (!hasTable(QStringLiteral("main"), QStringLiteral("MSysLinks"))) {
        clearStatements();
        return;
    }
    const QString mainFile = QFileInfo(path_).canonicalFilePath();
    const QList<QVariantList> stored =
        rows(QStringLiteral("SELECT Name, Connect, SourceTable FROM main.MSysLinks ORDER BY rowid"));
    QHash<QString, QStringList> tablesOfSchema;
    QSet<QString> used;
    for (const QVariantList &r : stored) {
        detail::Link l;
        l.name = r[0].toString();
        l.connect = r[1].toString();
        l.source = r[2].toString();
        l.file = resolveLinkFile(l.connect);
        const QString canonical = QFileInfo(l.file).canonicalFilePath();
        if (l.file.isEmpty()) {
            l.error = err::InvalidPath;
        } else if (canonical.isEmpty()) {
            l.error = err::DbFileNotFound;
        } else if (canonical == mainFile) {
            l.schema = QStringLiteral("main");
        } else {
            l.schema = attachFile(l.file, l.error);
        }
        QString target;
        if (!l.error) {
            used.insert(l.schema);
            if (!tablesOfSchema.contains(l.schema)) {
                QStringList names;
                for (const QVariantList &t :
                     rows(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type IN ('table', 'view')")
                              .arg(detail::quoteName(l.schema))))
                    names.push_back(t[0].toString());
                tablesOfSchema.insert(l.schema, names);
            }
            QString actual = l.source;
            for (const QString &t : tablesOfSchema.value(l.schema))
                if (sameName(t, l.source)) {
                    actual = t;
                    break;
                }
            target = detail::quoteName(l.schema) + QLatin1Char('.') + detail::quoteName(actual);
        } else {
            target = detail::quoteName(QStringLiteral("vel_missing_%1").arg(l.error)) + QLatin1Char('.') +
                     detail::quoteName(l.name);
        }
        linkTargets_.insert(foldedName(l.name), target);
        links.push_back(l);
    }
    clearStatements();
    // Files no link refers to any more are let go.
    if (sqlite3_get_autocommit(db_)) {
        for (auto it = attached_.begin(); it != attached_.end();) {
            if (!used.contains(it.value())) {
                try {
                    exec(QStringLiteral("DETACH DATABASE %1").arg(detail::quoteName(it.value())));
                } catch (const VbError &) {
                }
                catalogues_.remove(it.value());
                it = attached_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

const detail::Link *Connection::findLink(const QString &name) const
{
    for (const detail::Link &l : links)
        if (sameName(l.name, name))
            return &l;
    return nullptr;
}

const detail::Link *Connection::findLinkExact(const QString &name) const
{
    for (const detail::Link &l : links)
        if (l.name == name)
            return &l;
    return nullptr;
}

} // namespace plat::db
