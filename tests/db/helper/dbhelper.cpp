// The second workstation of the database tests: a separate process that
// opens a data file through the engine and writes, holds a transaction, or
// reads while the test changes the file.
//
//   dbhelper write <file> <connect> <count> <tag>
//       inserts <count> rows (Tag, Nr) into tblTest, one statement each;
//       prints "done" or "error <number> <description>".
//   dbhelper hold <file> <connect> <count>
//       begins a transaction, inserts <count> rows, prints "ready" and waits
//       (the test kills it).
//   dbhelper exclusive <file> <connect>
//       takes the exclusive lock of the file (no other process can even read
//       it), prints "ready", waits for a line on standard input, lets go and
//       prints "released".
//   dbhelper watch <file> <connect>
//       prints the rows of tblTest ("row <Name>"), "ready", waits for a line
//       on standard input, prints the rows again, then "check <integrity>".
#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

using namespace plat::db;

namespace {

QTextStream out(stdout);

void printRows(Database &db)
{
    Recordset rs = db.openRecordset(QStringLiteral("SELECT Name FROM tblTest ORDER BY Name"));
    while (!rs.eof()) {
        out << "row " << rs.value(0).toString() << "\n";
        rs.moveNext();
    }
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        out << "usage\n";
        return 2;
    }
    const QString mode = args[1], file = args[2], connect = args[3];
    try {
        Database db = Database::open(file, connect);
        if (mode == QLatin1String("write")) {
            const int count = args.value(4).toInt();
            const QString tag = args.value(5);
            for (int i = 0; i < count; ++i)
                db.execute(QStringLiteral("INSERT INTO tblTest (Tag, Nr) VALUES (?, ?)"), {tag, i});
            out << "done\n";
        } else if (mode == QLatin1String("hold")) {
            const int count = args.value(4).toInt();
            db.beginTrans();
            for (int i = 0; i < count; ++i)
                db.execute(QStringLiteral("INSERT INTO tblTest (Tag, Nr) VALUES ('halb', ?)"), {i});
            out << "ready\n";
            out.flush();
            std::string line;
            std::getline(std::cin, line);
            return 3; // killed before this, normally
        } else if (mode == QLatin1String("exclusive")) {
            db.execute(QStringLiteral("BEGIN EXCLUSIVE"));
            out << "ready\n";
            out.flush();
            std::string line;
            std::getline(std::cin, line);
            db.execute(QStringLiteral("ROLLBACK"));
            out << "released\n";
        } else if (mode == QLatin1String("watch")) {
            printRows(db);
            out << "ready\n";
            out.flush();
            std::string line;
            std::getline(std::cin, line);
            printRows(db);
            Recordset check = db.openRecordset(QStringLiteral("PRAGMA integrity_check"));
            out << "check " << check.value(0).toString() << "\n";
        } else {
            out << "usage\n";
            return 2;
        }
    } catch (const plat::VbError &e) {
        out << "error " << e.number() << " " << e.description() << "\n";
        return 1;
    }
    out.flush();
    return 0;
}
