// Shared helpers of the updater's tests: database files holding tables of
// the current schema, a program folder with the shipped files, and short
// ways to write and read rows.
#pragma once

#include "data/clstabfelder.h"
#include "data/databasefiles.h"
#include "data/katalog.h"
#include "platform/core/dialogs.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/shippedfolder.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace updatertest {

inline plat::db::Database oeffnen(const QString &pfad)
{
    return plat::db::Database::open(pfad, plat::db::passwordConnect());
}

// The current form of a table of the live data files.
inline plat::db::TableDef sollTabelle(const QString &name)
{
    for (data::Datei datei : {data::Datei::Zentral, data::Datei::Quelldaten})
        for (const plat::db::TableDef &t : data::sollSchema(datei))
            if (t.name.compare(name, Qt::CaseInsensitive) == 0)
                return t;
    ADD_FAILURE() << "no such table in the catalogue: " << name.toStdString();
    return {};
}

// Creates a password-protected file holding these tables as they are
// described (fields, defaults, indexes).
inline void dateiAusSchema(const QString &pfad, const QList<plat::db::TableDef> &tabellen)
{
    plat::db::Database db = plat::db::Database::create(pfad, plat::db::passwordConnect());
    for (const plat::db::TableDef &t : tabellen) {
        db.createTable(t.name, t.fields.first());
        for (qsizetype i = 1; i < t.fields.size(); ++i)
            db.appendField(t.name, t.fields[i]);
        for (const plat::db::IndexDef &index : t.indexes)
            db.createIndex(t.name, index);
    }
}

// Creates a password-protected file holding the named tables in their
// current form (fields, defaults and indexes) and returns it open.
inline plat::db::Database dateiMitTabellen(const QString &pfad, const QStringList &tabellen)
{
    QList<plat::db::TableDef> defs;
    for (const QString &name : tabellen)
        defs << sollTabelle(name);
    dateiAusSchema(pfad, defs);
    return oeffnen(pfad);
}

// The rows of a query, each as its values joined by "|" (Null as "-").
inline QStringList zeilen(plat::db::Database &db, const QString &sql, const QVariantList &werte = {})
{
    QStringList ergebnis;
    plat::db::Recordset rs = db.openRecordset(sql, werte);
    while (!rs.eof()) {
        QStringList felder;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const QVariant v = rs.value(i);
            felder << (v.isNull() ? QStringLiteral("-") : v.toString());
        }
        ergebnis << felder.join(QLatin1Char('|'));
        rs.moveNext();
    }
    return ergebnis;
}

// The number of rows of a table.
inline int anzahl(plat::db::Database &db, const QString &tabelle)
{
    return db.openRecordset(QStringLiteral("SELECT count(*) FROM ") + tabelle).value(0).toInt();
}

using testsupport::ShippedFolder;

// Everything a file holds: each table (links excluded) with its fields,
// indexes and rows, tables sorted by name, rows sorted; to show that a run
// changed nothing.
inline QStringList inhalt(const QString &pfad)
{
    plat::db::Database db = oeffnen(pfad);
    QList<plat::db::TableDef> tabellen = db.tableDefs();
    std::sort(tabellen.begin(), tabellen.end(),
              [](const plat::db::TableDef &a, const plat::db::TableDef &b) { return a.name < b.name; });
    QStringList text;
    for (const plat::db::TableDef &t : tabellen) {
        if (t.system)
            continue;
        text << QStringLiteral("table ") + t.name + QStringLiteral(" ") + t.connect;
        if (t.isLinked())
            continue;
        for (const plat::db::FieldDef &f : t.fields)
            text << QStringLiteral("  field %1 %2 %3 %4 %5")
                        .arg(f.name)
                        .arg(int(f.type))
                        .arg(f.reportedSize())
                        .arg(f.allowZeroLength)
                        .arg(f.defaultValue);
        for (const plat::db::IndexDef &i : t.indexes)
            text << QStringLiteral("  index %1 %2 %3 %4").arg(i.name, i.fields.join(QLatin1Char(',')))
                        .arg(i.primary)
                        .arg(i.unique);
        QStringList reihen = zeilen(db, QStringLiteral("SELECT * FROM [") + t.name + QLatin1Char(']'));
        reihen.sort();
        for (const QString &r : reihen)
            text << QStringLiteral("  row ") + r;
    }
    return text;
}


} // namespace updatertest
