// Shared helpers of the data-model tests: a program folder with the shipped
// database files, the schema of a file as the engine reports it, and a
// readable comparison with the catalogue.
#pragma once

#include "data/clstabfelder.h"
#include "data/databasefiles.h"
#include "data/katalog.h"
#include "platform/db/database.h"
#include "tests/support/shippedfolder.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

namespace datamodeltest {

using testsupport::ShippedFolder;

inline plat::db::Database oeffnen(const QString &pfad)
{
    return plat::db::Database::open(pfad, plat::db::passwordConnect());
}

// The tables of a file itself (no links, no system tables).
inline QList<plat::db::TableDef> eigeneTabellen(const QString &pfad)
{
    QList<plat::db::TableDef> tabellen;
    for (const plat::db::TableDef &t : oeffnen(pfad).tableDefs())
        if (!t.system && !t.isLinked())
            tabellen << t;
    return tabellen;
}

inline QString beschreibe(const plat::db::FieldDef &f)
{
    QString text = QStringLiteral("%1 type %2 size %3").arg(f.name).arg(int(f.type)).arg(f.reportedSize());
    if (f.type == plat::db::dbText || f.type == plat::db::dbMemo)
        text += f.allowZeroLength ? QStringLiteral(" zero length allowed") : QStringLiteral(" no zero length");
    if (!f.defaultValue.isEmpty())
        text += QStringLiteral(" default ") + f.defaultValue;
    return text;
}

inline QString beschreibe(const plat::db::IndexDef &i)
{
    return QStringLiteral("%1 on (%2)%3%4")
        .arg(i.name, i.fields.join(QStringLiteral(", ")), i.primary ? QStringLiteral(" primary") : QString(),
             (i.unique || i.primary) ? QStringLiteral(" unique") : QString());
}

// Every difference between the tables as they are and as they should be, one
// line each ("table: ..."); empty when they match. Names are compared exactly.
inline QStringList unterschiede(const QList<plat::db::TableDef> &ist, const QList<plat::db::TableDef> &soll)
{
    QStringList liste;
    auto finde = [](const QList<plat::db::TableDef> &in, const QString &name) -> const plat::db::TableDef * {
        for (const plat::db::TableDef &t : in)
            if (t.name == name)
                return &t;
        return nullptr;
    };
    for (const plat::db::TableDef &s : soll)
        if (!finde(ist, s.name))
            liste << s.name + QStringLiteral(": missing");
    for (const plat::db::TableDef &i : ist) {
        const plat::db::TableDef *s = finde(soll, i.name);
        if (!s) {
            liste << i.name + QStringLiteral(": not in the catalogue");
            continue;
        }
        QStringList istFelder, sollFelder, istIndizes, sollIndizes;
        for (const plat::db::FieldDef &f : i.fields)
            istFelder << beschreibe(f);
        for (const plat::db::FieldDef &f : s->fields)
            sollFelder << beschreibe(f);
        for (const plat::db::IndexDef &x : i.indexes)
            istIndizes << beschreibe(x);
        for (const plat::db::IndexDef &x : s->indexes)
            sollIndizes << beschreibe(x);
        for (QStringList *l : {&istFelder, &sollFelder, &istIndizes, &sollIndizes})
            l->sort();
        for (const QString &f : sollFelder)
            if (!istFelder.contains(f))
                liste << i.name + QStringLiteral(": field expected: ") + f;
        for (const QString &f : istFelder)
            if (!sollFelder.contains(f))
                liste << i.name + QStringLiteral(": field found: ") + f;
        for (const QString &x : sollIndizes)
            if (!istIndizes.contains(x))
                liste << i.name + QStringLiteral(": index expected: ") + x;
        for (const QString &x : istIndizes)
            if (!sollIndizes.contains(x))
                liste << i.name + QStringLiteral(": index found: ") + x;
    }
    return liste;
}

// The whole schema of a file as text (tables, fields, indexes, links), to
// show that a run changed nothing.
// Tables are sorted by name (rebuilding a table may move it in the engine's
// list); fields keep their order.
inline QStringList schemaText(const QString &pfad)
{
    QStringList zeilen;
    QList<plat::db::TableDef> tabellen = oeffnen(pfad).tableDefs();
    std::sort(tabellen.begin(), tabellen.end(),
              [](const plat::db::TableDef &a, const plat::db::TableDef &b) { return a.name < b.name; });
    for (const plat::db::TableDef &t : tabellen) {
        if (t.system)
            continue;
        zeilen << t.name + QStringLiteral(" ") + t.connect;
        for (const plat::db::FieldDef &f : t.fields)
            zeilen << t.name + QStringLiteral(": ") + beschreibe(f);
        for (const plat::db::IndexDef &i : t.indexes)
            zeilen << t.name + QStringLiteral(": index ") + beschreibe(i);
    }
    return zeilen;
}

// The lines of `a` missing from `b` and those of `b` missing from `a`.
inline QString zeilenUnterschied(const QStringList &a, const QStringList &b)
{
    QStringList text;
    for (const QString &z : a)
        if (!b.contains(z))
            text << QStringLiteral("- ") + z;
    for (const QString &z : b)
        if (!a.contains(z))
            text << QStringLiteral("+ ") + z;
    if (text.isEmpty() && a != b)
        text << QStringLiteral("(same lines, other order)");
    return text.join(QLatin1Char('\n'));
}

// Creates a password-protected file holding these tables (fields and indexes).
inline void dateiMitTabellen(const QString &pfad, const QList<plat::db::TableDef> &tabellen)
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

// The shipped form of a data file without the named tables.
inline QList<plat::db::TableDef> basisOhne(data::Datei datei, const QStringList &ohne)
{
    QList<plat::db::TableDef> tabellen;
    for (const plat::db::TableDef &t : data::basisSchema(datei))
        if (!ohne.contains(t.name))
            tabellen << t;
    return tabellen;
}

// Compares a progress log, line by line, with a reviewed fixture of
// tests/datamodel/fixtures (lines separated by "\n" there). `ersetzungen`
// turn the paths of the test's files into the fixture's place holders.
inline void mitVorlageVergleichen(QString log, const QString &vorlage,
                                  const QList<std::pair<QString, QString>> &ersetzungen)
{
    for (const auto &[von, nach] : ersetzungen)
        log.replace(von, nach);
    ASSERT_FALSE(log.contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n"))))
        << "every line of the log ends in carriage return and line feed";
    const QStringList ist = log.split(QStringLiteral("\r\n"));

    QFile datei(testsupport::sourceFolder() + QStringLiteral("/tests/datamodel/fixtures/") + vorlage);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << vorlage.toStdString();
    QStringList soll = QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'));
    if (!soll.isEmpty() && soll.last().isEmpty())
        soll.removeLast();

    int fehler = 0;
    for (qsizetype i = 0; i < std::max(ist.size(), soll.size()) && fehler < 10; ++i) {
        const QString a = ist.value(i, QStringLiteral("<no line>"));
        const QString b = soll.value(i, QStringLiteral("<no line>"));
        if (a != b) {
            ++fehler;
            ADD_FAILURE() << vorlage.toStdString() << " line " << (i + 1) << "\n  log:     [" << a.toStdString()
                          << "]\n  fixture: [" << b.toStdString() << "]";
        }
    }
    EXPECT_EQ(ist.size(), soll.size());
}

} // namespace datamodeltest
