// The other side of the backup tests: a separate process that works on a
// data file or shows a window while the test backs up or restores.
//
//   sicherungshelfer sperren <file> <connect>
//       takes the exclusive lock of the file (a write that nobody else may
//       read past), prints "bereit" and holds it until a line arrives on
//       standard input; then gives it up and prints "ende".
//   sicherungshelfer exklusiv <file> <connect>
//       the same without the write, for a file of any tables.
//   sicherungshelfer schreiben <file> <connect>
//       inserts rows into tblBelegung, one statement each, printing "bereit"
//       after the first, until a line arrives on standard input; then prints
//       "fertig <rows>" or "fehler <number> <description>".
//   sicherungshelfer fenster <title>
//       announces a window with that title in the window registry, prints
//       "bereit" and waits for a line on standard input.
#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/ipc/windowregistry.h"

#include <QCoreApplication>
#include <QTextStream>

#include <atomic>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>

using namespace plat::db;

namespace {

QTextStream out(stdout);

void melden(const QString &zeile)
{
    out << zeile << "\n";
    out.flush();
}

void aufZeileWarten()
{
    std::string line;
    std::getline(std::cin, line);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString modus = args.value(1);
    try {
        if (modus == QLatin1String("fenster")) {
            plat::ipc::announceWindow(1, args.value(2));
            melden(QStringLiteral("bereit"));
            aufZeileWarten();
            plat::ipc::withdrawAllWindows();
            return 0;
        }
        Database db = Database::open(args.value(2), args.value(3));
        if (modus == QLatin1String("sperren") || modus == QLatin1String("exklusiv")) {
            db.execute(QStringLiteral("BEGIN EXCLUSIVE"));
            if (modus == QLatin1String("sperren"))
                db.execute(QStringLiteral("INSERT INTO tblBelegung (Name) VALUES ('gesperrt')"));
            melden(QStringLiteral("bereit"));
            aufZeileWarten();
            db.execute(QStringLiteral("ROLLBACK"));
            melden(QStringLiteral("ende"));
            return 0;
        }
        if (modus == QLatin1String("schreiben")) {
            static std::atomic<bool> aufhoeren{false};
            std::thread([] {
                aufZeileWarten();
                aufhoeren = true;
            }).detach();
            int n = 0;
            while (!aufhoeren) {
                db.execute(QStringLiteral("INSERT INTO tblBelegung (Name) VALUES (?)"),
                           {QStringLiteral("Schreiber %1").arg(n)});
                if (++n == 1)
                    melden(QStringLiteral("bereit"));
                // A workstation's writes come one after another, not
                // back to back: between two the file is free for a moment,
                // as the copy needs it on a loaded machine too.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            melden(QStringLiteral("fertig %1").arg(n));
            return 0;
        }
        melden(QStringLiteral("aufruf"));
        return 2;
    } catch (const plat::VbError &e) {
        melden(QStringLiteral("fehler %1 %2").arg(e.number()).arg(e.description()));
        return 1;
    }
}
