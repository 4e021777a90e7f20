// A temporary program folder with the configuration file, and small helpers
// to make database files in it, for the engine's tests.
#pragma once

#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QVariant>
#include <functional>
#include <ostream>

// Readable failure output for Qt values.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QVariant &v, std::ostream *os)
{
    *os << v.typeName() << '(' << v.toString().toStdString() << ')';
}
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace dbtest {

class DbTest : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;

    DbTest()
    {
        // The configuration file with the password, also before the program
        // folder has been built.
        if (!QFile::exists(env.file(QStringLiteral("Velmora.ini"))))
            QFile::copy(testsupport::sourceFolder() + QStringLiteral("/programm/Velmora.ini"),
                        env.file(QStringLiteral("Velmora.ini")));
    }

    QString path(const QString &name) const { return env.file(name); }
    // A new file with the database password.
    plat::db::Database create(const QString &name)
    {
        return plat::db::Database::create(path(name), plat::db::passwordConnect());
    }
    plat::db::Database open(const QString &name)
    {
        return plat::db::Database::open(path(name), plat::db::passwordConnect());
    }
};

// Sets an environment variable for the life of the object (the busy timeout
// of the connections opened meanwhile, for instance).
class Umgebung {
public:
    Umgebung(const char *name, const QByteArray &value) : name_(name), had_(qEnvironmentVariableIsSet(name))
    {
        old_ = qgetenv(name);
        qputenv(name, value);
    }
    ~Umgebung()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    Umgebung(const Umgebung &) = delete;
    Umgebung &operator=(const Umgebung &) = delete;

private:
    const char *name_;
    bool had_;
    QByteArray old_;
};

// The Jet error number f throws, 0 when it throws none.
inline int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const plat::VbError &e) {
        return e.number();
    }
    return 0;
}

inline plat::db::FieldDef field(const QString &name, plat::db::FieldType type, int size = 0,
                                bool allowZeroLength = true)
{
    plat::db::FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.allowZeroLength = allowZeroLength;
    return f;
}

// All values of one column of a query, as texts, in result order.
inline QStringList column(plat::db::Database &db, const QString &sql, const QVariantList &params = {})
{
    QStringList out;
    plat::db::Recordset rs = db.openRecordset(sql, params);
    while (!rs.eof()) {
        const QVariant v = rs.value(0);
        out << (v.isNull() ? QStringLiteral("<Null>") : v.toString());
        rs.moveNext();
    }
    return out;
}

} // namespace dbtest
