// The fixture of the front desk's day: one program folder for the whole day,
// made once for the test program from the shipped files and brought to the
// current schema by the real updater ("Feltrix Install"). The steps of the
// day are tests that run in their order on it; what a step stores, the next
// one finds. Helpers read the data files with the data layer.
#pragma once

#include "platform/core/dialogs.h"
#include "platform/db/database.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace frontdesk {

// The day's program folder with its settings and runtime folders; made by
// the first call.
testsupport::TestEnvironment &tag();

// The file the day's stays, addresses and documents are stored in: the
// sample data the first start chose.
inline const QString kBeispieldaten = QStringLiteral("Beispiel.mdb");

// A path in the day's program folder.
QString datei(const QString &name);

// Whether the day's files were made (copied and updated); the steps skip
// when not.
bool bereit();

// The first value of a query on a data file of the program folder, opened on
// its own with the password; Null when no row.
QVariant wert(const QString &dateiname, const QString &sql, const QVariantList &werte = {});

// The values of the first column of a query, as text.
QStringList spalte(const QString &dateiname, const QString &sql, const QVariantList &werte = {});

// Stavenor started in this process as its entry starts it: the real windows
// put in place, the program start run on the day's files, the sample-data
// question answered `beispieldaten` and further messages from `antworten`.
// True when the plan window is loaded.
bool stavenorStarten(plat::ScriptedAnswerer &antworten, plat::MsgBoxResult beispieldaten = plat::vbYes);
// Stavenor in this process for the day: started at the first call (the
// sample-data question answered `beispieldaten`, on `antworten`), loaded
// afterwards.
bool stavenorLäuft(plat::ScriptedAnswerer &antworten, plat::MsgBoxResult beispieldaten = plat::vbYes);

// What one step of the day leaves for the next.
struct TagWerte {
    qint32 ersteBuchung = 0;  // the new guest's stay
    qint32 zweiteBuchung = 0; // the second guest's stay in the same room
    qint32 rechnung = 0;      // the invoice of the first stay
    double rechnungsbetrag = 0;
};
TagWerte &tagWerte();

// Closes every window of the in-process start without its questions and
// releases the database.
void stavenorBeenden();

} // namespace frontdesk

namespace frontdesk {

// Runs the entry named `eintrag` of the plan's context menu for the stay
// `id`, as a right click on the stay does.
void kontextmenüAusführen(qint32 id, const char *eintrag);

} // namespace frontdesk
