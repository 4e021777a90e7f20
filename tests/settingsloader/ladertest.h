// Shared fixture of the settings-loader tests: a program folder holding the
// database files of a new installation (the shipped files brought to the
// current schema), a scripted answerer for every box, and the recording
// stand-in of the windows the loader drives.
#pragma once

#include "tests/support/aufzeichnendeladefenster.h"
#include "main/startup/parametereinlesen.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/testenv.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

#include <gtest/gtest.h>

// Texts in assertion messages read as text.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '[';
    for (int i = 0; i < list.size(); ++i)
        *os << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
    *os << ']';
}

inline void PrintTo(const QDateTime &d, std::ostream *os) { *os << d.toString(Qt::ISODate).toStdString(); }

namespace ladertest {

// The folder with the files of a new installation, made once per test run.
QString neueInstallation();

// Settings rows of `db`: a field of the first row with that Satz (Null when
// the row is missing), setting a field (the row created when missing),
// deleting the row; and the first value of a query (a count).
QVariant feld(plat::db::Database db, const QString &satz, const QString &name);
void setzen(plat::db::Database db, const QString &satz, const QString &name, const QVariant &wert);
void loeschen(plat::db::Database db, const QString &satz);
int anzahl(plat::db::Database db, const QString &sql, const QVariantList &params = {});

class LaderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The files of the program folder, opened with the database password.
    plat::db::Database lokal() const;
    plat::db::Database beispiel() const;
    plat::db::Database quelldaten() const;

    // Runs the loader with the stand-ins.
    bool laden() { return stavenor::ParameterEinlesen(fenster); }
    // The state of a new program start: program-wide values back at their
    // start values, fresh window stand-ins, no boxes recorded.
    void neuerStart();
    // A first start answered No, then a new start: every row a first start
    // leaves exists.
    void einrichten();
    // The files of a new installation again, and a new start.
    void neueDateien();

    // The message boxes shown, as "title: text".
    QStringList meldungen() const;

    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv{antworten};
    stavenor::RecordingLoaderWindows fenster;
};

} // namespace ladertest
