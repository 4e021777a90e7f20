// The schema of a database file: the catalogue of what SQLite cannot express
// (Jet type, text size, zero-length permission, key default, primary index),
// the triggers that enforce it on every write, and the schema operations of
// Database (tables, fields, indexes), including those SQLite's ALTER TABLE
// cannot do, which re-create the table inside a transaction.
//
// The rules a write must follow live in the file itself, as triggers, so that
// they hold for every statement and every process:
//   - a text longer than its field's size:         3163
//   - "" in a field that does not allow it:        3315
//   - Null in a field of the primary index:        3058
//   - Yes/No: any non-zero value is stored as -1, Null as 0: the field is
//     never Null, as in Jet
//   - a key default ("GenUniqueID()"): a Null key gets the next number of the
//     field's sequence, which stays above every number the field has held.
// The form of these triggers has a version, kept in the file (MSysVersion);
// opening a file of an older form writes its triggers anew.
#include "platform/db/database.h"

#include "platform/db/connection.h"
#include "platform/db/values.h"

#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <new>

namespace plat::db {

using detail::quoteName;
using detail::SchemaCatalogue;
using detail::TableInfo;

namespace {

// The form of the triggers the engine writes: 1 (files without MSysVersion)
// kept Null in Yes/No fields; 2 stores it as 0.
constexpr int kRulesVersion = 2;

const QStringList &systemTableNames()
{
    static const QStringList names = {QStringLiteral("MSysFields"), QStringLiteral("MSysIndexes"),
                                      QStringLiteral("MSysLinks"), QStringLiteral("MSysPassword"),
                                      QStringLiteral("MSysSequences"), QStringLiteral("MSysVersion")};
    return names;
}

QString literal(const QString &text)
{
    QString q = text;
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

bool isKeyDefault(const QString &expression)
{
    static const QRegularExpression re(QStringLiteral("^\\s*genuniqueid\\s*\\(\\s*\\)\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(expression).hasMatch();
}

// The SQL default of a constant default expression; "" when the expression
// is none or not constant.
QString constantDefault(const QString &expression, FieldType type)
{
    const QString e = expression.trimmed();
    if (e.isEmpty() || isKeyDefault(e))
        return QString();
    if ((e.startsWith(QLatin1Char('"')) && e.endsWith(QLatin1Char('"')) && e.size() >= 2) ||
        (e.startsWith(QLatin1Char('\'')) && e.endsWith(QLatin1Char('\'')) && e.size() >= 2))
        return literal(e.mid(1, e.size() - 2));
    const QString lower = e.toLower();
    if (lower == QLatin1String("true") || lower == QLatin1String("yes") || lower == QLatin1String("wahr") ||
        lower == QLatin1String("ja"))
        return QStringLiteral("-1");
    if (lower == QLatin1String("false") || lower == QLatin1String("no") || lower == QLatin1String("falsch") ||
        lower == QLatin1String("nein"))
        return QStringLiteral("0");
    bool ok = false;
    e.toDouble(&ok);
    if (ok)
        return e;
    if (type == dbText || type == dbMemo)
        return literal(e);
    return QString();
}

bool isText(FieldType t)
{
    return t == dbText || t == dbMemo;
}

QString columnDefinition(const FieldDef &f)
{
    QString def = quoteName(f.name) + QLatin1Char(' ') + detail::declaredType(f.type);
    if (isText(f.type))
        def += QStringLiteral(" COLLATE NOCASE");
    QString dflt = constantDefault(f.defaultValue, f.type);
    // A Yes/No field is never Null; the default spares new rows the trigger
    // and gives the rows already there False when the field is appended.
    if (dflt.isEmpty() && f.type == dbBoolean)
        dflt = QStringLiteral("0");
    if (!dflt.isEmpty())
        def += QStringLiteral(" DEFAULT ") + dflt;
    return def;
}

int validTextSize(FieldType type, int size)
{
    if (type != dbText)
        return 0;
    if (size <= 0)
        return 50; // the engine's default size of a text field
    if (size > 255)
        throw VbError(err::InvalidProcedureCall);
    return size;
}

bool validType(int type)
{
    switch (type) {
    case dbBoolean:
    case dbInteger:
    case dbLong:
    case dbDouble:
    case dbDate:
    case dbText:
    case dbMemo:
        return true;
    }
    return false;
}

void checkFieldName(const QString &name)
{
    if (name.trimmed().isEmpty() || name.contains(QLatin1Char('.')) || name.contains(QLatin1Char('[')) ||
        name.contains(QLatin1Char(']')) || name.contains(QLatin1Char('!')) || name.contains(QLatin1Char('`')))
        throw VbError(err::InvalidProcedureCall,
                      QStringLiteral("'%1' ist kein zulässiger Name.").arg(name));
}

} // namespace

// --- Catalogue ----------------------------------------------------------------------

const TableInfo *SchemaCatalogue::find(const QString &name) const
{
    for (const TableInfo &t : tables)
        if (sameName(t.def.name, name))
            return &t;
    return nullptr;
}

void Connection::invalidateCatalogue()
{
    catalogues_.clear();
}

void Connection::ensureSystemTables()
{
    const bool catalogued = hasTable(QStringLiteral("main"), QStringLiteral("MSysFields"));
    if (catalogued && hasTable(QStringLiteral("main"), QStringLiteral("MSysSequences")))
        return;
    if (!catalogued) {
        // No table of this file has triggers yet: the ones to come are of
        // the current form. A file that has them gets its marker from
        // upgradeRules.
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS main.MSysVersion (Rules INTEGER NOT NULL)"));
        exec(QStringLiteral("INSERT INTO main.MSysVersion (Rules) VALUES (?)"), {kRulesVersion});
    }
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS main.MSysFields (TableName TEXT NOT NULL, FieldName TEXT NOT NULL, "
                        "Type INTEGER NOT NULL, Size INTEGER NOT NULL, AllowZeroLength INTEGER NOT NULL, "
                        "Required INTEGER NOT NULL, DefaultValue TEXT)"));
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS main.MSysIndexes (TableName TEXT NOT NULL, IndexName TEXT NOT NULL, "
                        "SqlName TEXT NOT NULL, IsPrimary INTEGER NOT NULL, IsUnique INTEGER NOT NULL, Fields TEXT NOT NULL)"));
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS main.MSysLinks (Name TEXT NOT NULL, Connect TEXT NOT NULL, "
                        "SourceTable TEXT NOT NULL)"));
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS main.MSysPassword (Salt BLOB NOT NULL, Iterations INTEGER NOT NULL, "
                        "Hash BLOB NOT NULL)"));
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS main.MSysSequences (TableName TEXT NOT NULL, FieldName TEXT NOT NULL, "
                        "NextValue INTEGER NOT NULL)"));
    invalidateCatalogue();
}

const SchemaCatalogue &Connection::catalogue(const QString &schema)
{
    ensureOpen();
    const int version = scalar(QStringLiteral("PRAGMA %1.schema_version").arg(quoteName(schema))).toInt();
    auto it = catalogues_.find(schema);
    if (it != catalogues_.end() && it->schemaVersion == version)
        return *it;

    SchemaCatalogue cat;
    cat.schemaVersion = version;
    const QString q = quoteName(schema);
    const QList<QVariantList> masters =
        rows(QStringLiteral("SELECT name, rowid FROM %1.sqlite_master WHERE type = 'table' ORDER BY rowid").arg(q));
    QSet<QString> present;
    for (const QVariantList &m : masters)
        present.insert(m[0].toString());
    cat.hasCatalogue = present.contains(QStringLiteral("MSysFields"));

    struct FieldRow {
        qint64 rowid;
        FieldDef def;
    };
    QHash<QString, QList<FieldRow>> fieldRows; // folded table name
    QHash<QString, QList<QVariantList>> indexRows;
    if (cat.hasCatalogue) {
        for (const QVariantList &r :
             rows(QStringLiteral("SELECT rowid, TableName, FieldName, Type, Size, AllowZeroLength, Required, DefaultValue "
                                 "FROM %1.MSysFields ORDER BY rowid")
                      .arg(q))) {
            FieldRow fr;
            fr.rowid = r[0].toLongLong();
            fr.def.name = r[2].toString();
            fr.def.type = FieldType(r[3].toInt());
            fr.def.size = r[4].toInt();
            fr.def.allowZeroLength = r[5].toInt() != 0;
            fr.def.required = r[6].toInt() != 0;
            fr.def.defaultValue = r[7].toString();
            fieldRows[foldedName(r[1].toString())].push_back(fr);
        }
        if (present.contains(QStringLiteral("MSysIndexes")))
            for (const QVariantList &r :
                 rows(QStringLiteral("SELECT TableName, IndexName, SqlName, IsPrimary, IsUnique, Fields FROM %1.MSysIndexes "
                                     "ORDER BY rowid")
                          .arg(q)))
                indexRows[foldedName(r[0].toString())].push_back(r);
    }

    struct Ordered {
        qint64 key;
        TableInfo info;
    };
    QList<Ordered> ordered;
    for (const QVariantList &m : masters) {
        const QString name = m[0].toString();
        if (name.startsWith(QLatin1String("sqlite_")) || name.startsWith(QLatin1String("vel_rebuild_")))
            continue;
        if (systemTableNames().contains(name)) {
            cat.systemTables.push_back(name);
            continue;
        }
        Ordered o;
        o.key = (qint64(1) << 40) + m[1].toLongLong();
        o.info.def.name = name;
        const QList<FieldRow> known = fieldRows.value(foldedName(name));
        if (!known.isEmpty())
            o.key = known.front().rowid;
        for (const QVariantList &c :
             rows(QStringLiteral("SELECT name, type, dflt_value FROM pragma_table_info(?, ?) ORDER BY cid"), {name, schema})) {
            FieldDef f;
            f.name = c[0].toString();
            bool found = false;
            for (const FieldRow &fr : known)
                if (sameName(fr.def.name, f.name)) {
                    f = fr.def;
                    f.name = c[0].toString();
                    found = true;
                    break;
                }
            if (!found) {
                const QByteArray decl = c[1].toString().toUtf8();
                const int t = detail::typeFromDeclared(decl.constData());
                f.type = t ? FieldType(t) : dbText;
                f.size = f.type == dbText ? 255 : 0;
                f.allowZeroLength = true;
                f.defaultValue = c[2].toString();
            }
            o.info.def.fields.push_back(f);
        }
        QSet<QString> catalogued;
        for (const QVariantList &r : indexRows.value(foldedName(name))) {
            IndexDef idx;
            idx.name = r[1].toString();
            idx.primary = r[3].toInt() != 0;
            idx.unique = r[4].toInt() != 0 || idx.primary;
            idx.fields = r[5].toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
            o.info.def.indexes.push_back(idx);
            o.info.sqlIndexNames.push_back(r[2].toString());
            catalogued.insert(r[2].toString());
        }
        for (const QVariantList &r :
             rows(QStringLiteral("SELECT name, \"unique\", origin FROM pragma_index_list(?, ?)"), {name, schema})) {
            const QString sqlName = r[0].toString();
            if (catalogued.contains(sqlName))
                continue;
            IndexDef idx;
            idx.name = sqlName;
            idx.unique = r[1].toInt() != 0;
            idx.primary = r[2].toString() == QLatin1String("pk");
            for (const QVariantList &ic : rows(QStringLiteral("SELECT name FROM pragma_index_info(?, ?) ORDER BY seqno"),
                                               {sqlName, schema}))
                idx.fields.push_back(ic[0].toString());
            o.info.def.indexes.push_back(idx);
            o.info.sqlIndexNames.push_back(sqlName);
        }
        ordered.push_back(o);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const Ordered &a, const Ordered &b) { return a.key < b.key; });
    for (const Ordered &o : ordered)
        cat.tables.push_back(o.info);
    return *catalogues_.insert(schema, cat);
}

namespace {

// Drops the engine's triggers of a table.
void dropTriggers(Connection &c, const QString &schema, const QString &table)
{
    const QString q = quoteName(schema);
    for (const QVariantList &r :
         c.rows(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'trigger' AND tbl_name = ? "
                               "AND substr(name, 1, 4) = 'vel_'")
                    .arg(q),
                {table}))
        c.exec(QStringLiteral("DROP TRIGGER %1.%2").arg(q, quoteName(r[0].toString())));
}

// The triggers of a table, re-created from its catalogue entry. Their bodies
// name tables without a schema: SQLite resolves them in the trigger's file.
void writeTriggers(Connection &c, const QString &schema, const TableInfo &t)
{
    const QString table = t.def.name;
    const QString qs = quoteName(schema);
    dropTriggers(c, schema, table);

    QSet<QString> primaryFields;
    for (const IndexDef &idx : t.def.indexes)
        if (idx.primary)
            for (const QString &f : idx.fields)
                primaryFields.insert(foldedName(f));

    QStringList tooLong, zeroLength, nullOnInsert, nullOnUpdate, booleans;
    QList<const FieldDef *> keyDefaults;
    for (const FieldDef &f : t.def.fields) {
        const QString n = QStringLiteral("NEW.") + quoteName(f.name);
        if (f.type == dbText && f.size > 0)
            tooLong << QStringLiteral("length(%1) > %2").arg(n).arg(f.size);
        if (isText(f.type) && !f.allowZeroLength)
            zeroLength << QStringLiteral("length(%1) = 0").arg(n);
        const bool key = isKeyDefault(f.defaultValue);
        if (primaryFields.contains(foldedName(f.name))) {
            if (!key)
                nullOnInsert << QStringLiteral("%1 IS NULL").arg(n);
            nullOnUpdate << QStringLiteral("%1 IS NULL").arg(n);
        }
        if (f.type == dbBoolean)
            booleans << f.name;
        if (key)
            keyDefaults.push_back(&f);
    }

    const QString qt = quoteName(table);
    auto name = [&](const QString &kind) {
        return qs + QLatin1Char('.') + quoteName(QStringLiteral("vel_%1_%2").arg(table, kind));
    };
    auto checks = [&](const QStringList &nulls) {
        QStringList when, body;
        auto add = [&](const QStringList &conds, int number) {
            if (conds.isEmpty())
                return;
            const QString any = conds.join(QStringLiteral(" OR "));
            when << QLatin1Char('(') + any + QLatin1Char(')');
            body << QStringLiteral("SELECT RAISE(ABORT, 'vel:%1') WHERE %2;").arg(number).arg(any);
        };
        add(tooLong, err::FieldTooSmall);
        add(zeroLength, err::ZeroLengthNotAllowed);
        add(nulls, err::NullInKey);
        return std::make_pair(when.join(QStringLiteral(" OR ")), body.join(QLatin1Char(' ')));
    };
    const auto ins = checks(nullOnInsert);
    if (!ins.first.isEmpty())
        c.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 WHEN %3 BEGIN %4 END")
                   .arg(name(QStringLiteral("check_insert")), qt, ins.first, ins.second));
    const auto upd = checks(nullOnUpdate);
    if (!upd.first.isEmpty())
        c.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE ON %2 WHEN %3 BEGIN %4 END")
                   .arg(name(QStringLiteral("check_update")), qt, upd.first, upd.second));

    if (!booleans.isEmpty()) {
        QStringList when, sets, cols;
        for (const QString &b : booleans) {
            const QString qb = quoteName(b);
            when << QStringLiteral("NEW.%1 IS NULL OR NEW.%1 NOT IN (0, -1)").arg(qb);
            sets << QStringLiteral("%1 = CASE WHEN %1 IS NULL OR %1 = 0 THEN 0 ELSE -1 END").arg(qb);
            cols << qb;
        }
        const QString body = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = NEW.rowid;").arg(qt, sets.join(QStringLiteral(", ")));
        c.exec(QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 WHEN %3 BEGIN %4 END")
                   .arg(name(QStringLiteral("yesno_insert")), qt, when.join(QStringLiteral(" OR ")), body));
        c.exec(QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 WHEN %4 BEGIN %5 END")
                   .arg(name(QStringLiteral("yesno_update")), cols.join(QStringLiteral(", ")), qt,
                        when.join(QStringLiteral(" OR ")), body));
    }

    int k = 0;
    for (const FieldDef *f : keyDefaults) {
        const QString qf = quoteName(f->name);
        const QString where = QStringLiteral("TableName = %1 AND FieldName = %2").arg(literal(table), literal(f->name));
        c.exec(QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 WHEN NEW.%3 IS NULL BEGIN "
                              "UPDATE MSysSequences SET NextValue = NextValue + 1 WHERE %4; "
                              "UPDATE %2 SET %3 = (SELECT NextValue FROM MSysSequences WHERE %4) WHERE rowid = NEW.rowid; END")
                   .arg(name(QStringLiteral("key%1_fill").arg(k)), qt, qf, where));
        const QString follow = QStringLiteral("UPDATE MSysSequences SET NextValue = NEW.%1 WHERE %2 AND NextValue < NEW.%1;")
                                   .arg(qf, where);
        c.exec(QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 WHEN typeof(NEW.%3) = 'integer' BEGIN %4 END")
                   .arg(name(QStringLiteral("key%1_insert").arg(k)), qt, qf, follow));
        c.exec(QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %3 ON %2 WHEN typeof(NEW.%3) = 'integer' BEGIN %4 END")
                   .arg(name(QStringLiteral("key%1_update").arg(k)), qt, qf, follow));
        ++k;
    }
}

// Starts (or raises) the sequence of a key default above the field's numbers.
void startSequence(Connection &c, const QString &table, const QString &field)
{
    const qint64 highest = c.scalar(QStringLiteral("SELECT coalesce(max(%1), 0) FROM main.%2 WHERE typeof(%1) = 'integer'")
                                        .arg(quoteName(field), quoteName(table)))
                               .toLongLong();
    const QVariant current = c.scalar(
        QStringLiteral("SELECT NextValue FROM main.MSysSequences WHERE TableName = ? AND FieldName = ?"), {table, field});
    if (current.isNull())
        c.exec(QStringLiteral("INSERT INTO main.MSysSequences (TableName, FieldName, NextValue) VALUES (?, ?, ?)"),
               {table, field, highest});
    else if (current.toLongLong() < highest)
        c.exec(QStringLiteral("UPDATE main.MSysSequences SET NextValue = ? WHERE TableName = ? AND FieldName = ?"),
               {highest, table, field});
}

// Writes the catalogue rows of a table anew from its definition.
void writeCatalogue(Connection &c, const TableInfo &t)
{
    c.ensureSystemTables();
    c.exec(QStringLiteral("DELETE FROM main.MSysFields WHERE TableName = ?"), {t.def.name});
    for (const FieldDef &f : t.def.fields)
        c.exec(QStringLiteral("INSERT INTO main.MSysFields (TableName, FieldName, Type, Size, AllowZeroLength, Required, "
                              "DefaultValue) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {t.def.name, f.name, int(f.type), f.type == dbText ? f.size : 0, f.allowZeroLength ? 1 : 0,
                f.required ? 1 : 0, f.defaultValue});
    c.exec(QStringLiteral("DELETE FROM main.MSysIndexes WHERE TableName = ?"), {t.def.name});
    for (int i = 0; i < t.def.indexes.size(); ++i) {
        const IndexDef &idx = t.def.indexes[i];
        c.exec(QStringLiteral("INSERT INTO main.MSysIndexes (TableName, IndexName, SqlName, IsPrimary, IsUnique, Fields) "
                              "VALUES (?, ?, ?, ?, ?, ?)"),
               {t.def.name, idx.name, t.sqlIndexNames.value(i), idx.primary ? 1 : 0, idx.unique ? 1 : 0,
                idx.fields.join(QLatin1Char(';'))});
    }
}

// Re-creates a table with new field definitions (same number and order of
// fields), keeping rowids, rows, indexes and triggers.
void rebuildTable(Connection &c, const TableInfo &old, const QList<FieldDef> &fields)
{
    const QString table = old.def.name;
    const QString tmp = QStringLiteral("vel_rebuild_") + table;
    QStringList defs, oldCols, newCols;
    for (int i = 0; i < fields.size(); ++i) {
        defs << columnDefinition(fields[i]);
        oldCols << quoteName(old.def.fields[i].name);
        newCols << quoteName(fields[i].name);
    }
    const QList<QVariantList> indexSql = c.rows(
        QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL"),
        {table});
    c.exec(QStringLiteral("CREATE TABLE main.%1 (%2)").arg(quoteName(tmp), defs.join(QStringLiteral(", "))));
    c.exec(QStringLiteral("INSERT INTO main.%1 (rowid, %2) SELECT rowid, %3 FROM main.%4")
               .arg(quoteName(tmp), newCols.join(QStringLiteral(", ")), oldCols.join(QStringLiteral(", ")),
                    quoteName(table)));
    c.exec(QStringLiteral("DROP TABLE main.%1").arg(quoteName(table)));
    c.exec(QStringLiteral("ALTER TABLE main.%1 RENAME TO %2").arg(quoteName(tmp), quoteName(table)));
    for (const QVariantList &r : indexSql)
        c.exec(r[0].toString());
}

Connection &connectionOf(const Database &db)
{
    Connection *c = db.connection();
    if (!c)
        throw VbError(err::ObjectInvalid);
    c->ensureOpen();
    return *c;
}

TableInfo ownTable(Connection &c, const QString &table)
{
    const SchemaCatalogue &cat = c.catalogue(QStringLiteral("main"));
    if (const TableInfo *t = cat.find(table))
        return *t;
    if (c.findLink(table))
        throw VbError(err::InvalidOperation);
    throw VbError(err::ItemNotFound);
}

int fieldIndex(const TableInfo &t, const QString &field)
{
    for (int i = 0; i < t.def.fields.size(); ++i)
        if (sameName(t.def.fields[i].name, field))
            return i;
    return -1;
}

void finishSchemaChange(Connection &c, const TableInfo &t)
{
    writeCatalogue(c, t);
    writeTriggers(c, QStringLiteral("main"), t);
    c.invalidateCatalogue();
}

// The trigger form a file records; 1 for files from before the record.
int rulesVersion(Connection &c, const QString &schema)
{
    if (!c.hasTable(schema, QStringLiteral("MSysVersion")))
        return 1;
    return c.scalar(QStringLiteral("SELECT coalesce(max(Rules), 1) FROM %1.MSysVersion").arg(quoteName(schema))).toInt();
}

} // namespace

// --- Bringing older files up to date ---------------------------------------------------

void Connection::upgradeRules(const QString &schema)
{
    // A file that is current costs two reads of its schema table.
    if (!hasTable(schema, QStringLiteral("MSysFields")) || rulesVersion(*this, schema) >= kRulesVersion)
        return;
    if (sqlite3_db_readonly(handle(), schema.toUtf8().constData()) == 1)
        return;
    // Locked by another workstation or not writable here: a later open does
    // it. The file works meanwhile, under its old triggers.
    auto leftForLater = [](const VbError &e) {
        const int n = e.number();
        return n == err::RecordLocked || n == err::NotUpdatable || n == err::DiskFull || n == err::DbFileNotFound;
    };
    // The write lock is taken only when it is free: opening a file never
    // waits for another workstation because of this.
    sqlite3_busy_timeout(handle(), 0);
    try {
        beginTrans();
    } catch (const VbError &e) {
        sqlite3_busy_timeout(handle(), busyTimeoutMs_);
        if (leftForLater(e))
            return;
        throw;
    }
    sqlite3_busy_timeout(handle(), busyTimeoutMs_);
    const QString q = quoteName(schema);
    try {
        if (rulesVersion(*this, schema) < kRulesVersion) { // another workstation may have been quicker
            QSet<QString> catalogued;
            for (const QVariantList &r : rows(QStringLiteral("SELECT DISTINCT TableName FROM %1.MSysFields").arg(q)))
                catalogued.insert(foldedName(r[0].toString()));
            const SchemaCatalogue cat = catalogue(schema);
            for (const TableInfo &t : cat.tables) {
                if (!catalogued.contains(foldedName(t.def.name)))
                    continue; // a table the engine did not make has no triggers
                // Values first, with no trigger in the way: a row that breaks
                // a rule of another field must not stop the change.
                dropTriggers(*this, schema, t.def.name);
                for (const FieldDef &f : t.def.fields)
                    if (f.type == dbBoolean)
                        exec(QStringLiteral("UPDATE %1.%2 SET %3 = 0 WHERE %3 IS NULL")
                                 .arg(q, quoteName(t.def.name), quoteName(f.name)));
                writeTriggers(*this, schema, t);
            }
            exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.MSysVersion (Rules INTEGER NOT NULL)").arg(q));
            exec(QStringLiteral("DELETE FROM %1.MSysVersion").arg(q));
            exec(QStringLiteral("INSERT INTO %1.MSysVersion (Rules) VALUES (?)").arg(q), {kRulesVersion});
        }
        commitTrans();
    } catch (const VbError &e) {
        try {
            rollback();
        } catch (const VbError &) {
        }
        if (!leftForLater(e))
            throw;
    } catch (...) {
        try {
            rollback();
        } catch (const VbError &) {
        }
        throw;
    }
    invalidateCatalogue();
}

// --- Enumeration -------------------------------------------------------------------------

QList<TableDef> Database::tableDefs() const
try {
    Connection &c = connectionOf(*this);
    QList<TableDef> out;
    const SchemaCatalogue cat = c.catalogue(QStringLiteral("main"));
    for (const TableInfo &t : cat.tables)
        out.push_back(t.def);
    for (const detail::Link &l : c.links) {
        TableDef def;
        def.name = l.name;
        def.connect = l.connect;
        def.sourceTableName = l.source;
        if (!l.error) {
            const SchemaCatalogue &lc = c.catalogue(l.schema);
            if (const TableInfo *t = lc.find(l.source)) {
                def.fields = t->def.fields;
                def.indexes = t->def.indexes;
            }
        }
        out.push_back(def);
    }
    for (const QString &s : cat.systemTables) {
        TableDef def;
        def.name = s;
        def.system = true;
        out.push_back(def);
    }
    return out;
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

QStringList Database::tableNames() const
try {
    QStringList names;
    for (const TableDef &t : tableDefs())
        names.push_back(t.name);
    return names;
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

TableDef Database::tableDef(const QString &name) const
try {
    for (const TableDef &t : tableDefs())
        if (sameName(t.name, name))
            return t;
    throw VbError(err::ItemNotFound);
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

bool Database::tableExists(const QString &name) const
try {
    Connection &c = connectionOf(*this);
    if (c.findLink(name))
        return true;
    const SchemaCatalogue &cat = c.catalogue(QStringLiteral("main"));
    if (cat.find(name))
        return true;
    for (const QString &s : cat.systemTables)
        if (sameName(s, name))
            return true;
    return !c.rows(QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE type IN ('table', 'view') AND name = ? "
                                  "COLLATE NOCASE"),
                   {name})
                .isEmpty();
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

// --- Tables and fields -------------------------------------------------------------------

void Database::createTable(const QString &table, const FieldDef &firstField)
try {
    Connection &c = connectionOf(*this);
    checkFieldName(table);
    checkFieldName(firstField.name);
    if (!validType(firstField.type))
        throw VbError(err::InvalidProcedureCall);
    if (tableExists(table) || table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
        throw VbError(err::ObjectExists);
    FieldDef f = firstField;
    f.size = validTextSize(f.type, f.size);
    TableInfo t;
    t.def.name = table;
    t.def.fields.push_back(f);
    c.atomically([&] {
        c.ensureSystemTables();
        c.exec(QStringLiteral("CREATE TABLE main.%1 (%2)").arg(quoteName(table), columnDefinition(f)));
        if (isKeyDefault(f.defaultValue))
            startSequence(c, table, f.name);
        finishSchemaChange(c, t);
    });
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Database::appendField(const QString &table, const FieldDef &field)
try {
    Connection &c = connectionOf(*this);
    TableInfo t = ownTable(c, table);
    checkFieldName(field.name);
    if (!validType(field.type))
        throw VbError(err::InvalidProcedureCall);
    if (fieldIndex(t, field.name) >= 0)
        throw VbError(err::ObjectExists);
    FieldDef f = field;
    f.size = validTextSize(f.type, f.size);
    t.def.fields.push_back(f);
    c.atomically([&] {
        c.ensureSystemTables();
        c.exec(QStringLiteral("ALTER TABLE main.%1 ADD COLUMN %2").arg(quoteName(t.def.name), columnDefinition(f)));
        if (isKeyDefault(f.defaultValue))
            startSequence(c, t.def.name, f.name);
        finishSchemaChange(c, t);
    });
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Database::renameField(const QString &table, const QString &from, const QString &to)
try {
    Connection &c = connectionOf(*this);
    TableInfo t = ownTable(c, table);
    const int i = fieldIndex(t, from);
    if (i < 0)
        throw VbError(err::ItemNotFound);
    checkFieldName(to);
    const int j = fieldIndex(t, to);
    if (j >= 0 && j != i)
        throw VbError(err::ObjectExists);
    const QString oldName = t.def.fields[i].name;
    if (oldName == to)
        return;
    t.def.fields[i].name = to;
    for (IndexDef &idx : t.def.indexes)
        for (QString &f : idx.fields)
            if (sameName(f, oldName))
                f = to;
    c.atomically([&] {
        c.ensureSystemTables();
        // Our triggers name the field; they are written anew below.
        dropTriggers(c, QStringLiteral("main"), t.def.name);
        if (sameName(oldName, to)) {
            // SQLite sees the same column when only the ASCII case differs: go
            // over a temporary name.
            const QString tmp = QStringLiteral("vel_rename_") + oldName;
            c.exec(QStringLiteral("ALTER TABLE main.%1 RENAME COLUMN %2 TO %3")
                       .arg(quoteName(t.def.name), quoteName(oldName), quoteName(tmp)));
            c.exec(QStringLiteral("ALTER TABLE main.%1 RENAME COLUMN %2 TO %3")
                       .arg(quoteName(t.def.name), quoteName(tmp), quoteName(to)));
        } else {
            c.exec(QStringLiteral("ALTER TABLE main.%1 RENAME COLUMN %2 TO %3")
                       .arg(quoteName(t.def.name), quoteName(oldName), quoteName(to)));
        }
        c.exec(QStringLiteral("UPDATE main.MSysSequences SET FieldName = ? WHERE TableName = ? AND FieldName = ?"),
               {to, t.def.name, oldName});
        finishSchemaChange(c, t);
    });
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Database::changeFieldType(const QString &table, const QString &field, FieldType type, int size)
try {
    Connection &c = connectionOf(*this);
    TableInfo t = ownTable(c, table);
    const int i = fieldIndex(t, field);
    if (i < 0)
        throw VbError(err::ItemNotFound);
    if (!validType(type))
        throw VbError(err::InvalidProcedureCall);
    const FieldDef old = t.def.fields[i];
    FieldDef f = old;
    f.type = type;
    f.size = validTextSize(type, size);
    const QString qt = quoteName(t.def.name), qf = quoteName(old.name);

    // Every stored value must fit the new type and size before anything changes.
    QList<QPair<qint64, QVariant>> converted;
    if (old.type != type) {
        for (const QVariantList &r :
             c.rows(QStringLiteral("SELECT rowid, %1 FROM main.%2 WHERE %1 IS NOT NULL").arg(qf, qt))) {
            QVariant v = r[1];
            if (old.type == dbBoolean)
                v = QVariant(v.toLongLong() != 0);
            else if (old.type == dbDate)
                v = detail::parseDateText(v.toString().toUtf8()).isValid()
                        ? QVariant(detail::parseDateText(v.toString().toUtf8()))
                        : v;
            converted.push_back({r[0].toLongLong(), detail::toFieldValue(v, type)});
        }
    }
    if (type == dbText) {
        const qint64 longest =
            c.scalar(QStringLiteral("SELECT coalesce(max(length(%1)), 0) FROM main.%2").arg(qf, qt)).toLongLong();
        qint64 longestConverted = 0;
        for (const auto &p : converted)
            longestConverted = std::max<qint64>(longestConverted, p.second.toString().size());
        if ((old.type == type ? longest : longestConverted) > f.size)
            throw VbError(err::FieldTooSmall);
    }
    t.def.fields[i] = f;
    c.atomically([&] {
        if (old.type != type) {
            const TableInfo before = ownTable(c, table);
            rebuildTable(c, before, t.def.fields);
            detail::Statement &st =
                c.prepare(QStringLiteral("UPDATE main.%1 SET %2 = ? WHERE rowid = ?").arg(qt, quoteName(f.name)),
                          Connection::Internal);
            for (const auto &p : converted)
                c.run(st, {p.second, p.first});
            // The rebuilt table has no triggers yet: a Yes/No field is never Null.
            if (type == dbBoolean)
                c.exec(QStringLiteral("UPDATE main.%1 SET %2 = 0 WHERE %2 IS NULL").arg(qt, quoteName(f.name)));
        }
        finishSchemaChange(c, t);
    });
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Database::setAllowZeroLength(const QString &table, const QString &field, bool allow)
try {
    Connection &c = connectionOf(*this);
    TableInfo t = ownTable(c, table);
    const int i = fieldIndex(t, field);
    if (i < 0)
        throw VbError(err::ItemNotFound);
    t.def.fields[i].allowZeroLength = allow;
    c.atomically([&] { finishSchemaChange(c, t); });
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Database::setDefaultValue(const QString &table, const QString &field, const QString &expression)
try {
    Connection &c = connectionOf(*this);
    TableInfo t = ownTable(c, table);
    const int i = fieldIndex(t, field);
    if (i < 0)
        throw VbError(err::ItemNotFound);
    const FieldDef old = t.def.fields[i];
    t.def.fields[i].defaultValue = expression;
    const bool ddlChanges = constantDefault(old.defaultValue, old.type) != constantDefault(expression, old.type);
    c.atomically([&] {
        if (ddlChanges)
            rebuildTable(c, ownTable(c, table), t.def.fields);
        if (isKeyDefault(expression))
            startSequence(c, t.def.name, t.def.fields[i].name);
        finishSchemaChange(c, t);
    });
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Database::createIndex(const QString &table, const IndexDef &index)
try {
    Connection &c = connectionOf(*this);
    TableInfo t = ownTable(c, table);
    if (index.fields.isEmpty() || index.name.trimmed().isEmpty())
        throw VbError(err::InvalidProcedureCall);
    IndexDef idx = index;
    QStringList cols;
    for (QString &f : idx.fields) {
        const int i = fieldIndex(t, f);
        if (i < 0)
            throw VbError(err::ItemNotFound);
        f = t.def.fields[i].name;
        cols << quoteName(f);
    }
    for (const IndexDef &existing : t.def.indexes)
        if (sameName(existing.name, idx.name))
            throw VbError(err::IndexExists);
    if (idx.primary) {
        for (const IndexDef &existing : t.def.indexes)
            if (existing.primary)
                throw VbError(err::PrimaryKeyExists);
        idx.unique = true;
        // Rows that already hold Null in a key field count like duplicates.
        QStringList nulls;
        for (const QString &col : cols)
            nulls << col + QStringLiteral(" IS NULL");
        if (!c.rows(QStringLiteral("SELECT 1 FROM main.%1 WHERE %2 LIMIT 1")
                        .arg(quoteName(t.def.name), nulls.join(QStringLiteral(" OR "))))
                 .isEmpty())
            throw VbError(err::DuplicateKey);
    }
    QString sqlName = t.def.name + QLatin1Char('.') + idx.name;
    for (int n = 2; c.scalar(QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE name = ? COLLATE NOCASE"),
                             {sqlName})
                        .toInt() > 0;
         ++n)
        sqlName = t.def.name + QLatin1Char('.') + idx.name + QLatin1Char('#') + QString::number(n);
    t.def.indexes.push_back(idx);
    t.sqlIndexNames.push_back(sqlName);
    c.atomically([&] {
        c.ensureSystemTables();
        c.exec(QStringLiteral("CREATE %1INDEX main.%2 ON %3 (%4)")
                   .arg(idx.unique ? QStringLiteral("UNIQUE ") : QString(), quoteName(sqlName), quoteName(t.def.name),
                        cols.join(QStringLiteral(", "))));
        finishSchemaChange(c, t);
    });
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

} // namespace plat::db
