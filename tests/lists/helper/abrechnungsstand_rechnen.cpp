// Test helper: a workstation that changes the state of every item and then
// recomputes the billing state of all reservations, again and again, on the
// front end in the program folder (STAVENOR_PROGRAMMORDNER).
//
//   abrechnungsstand_rechnen <rounds>
//
// It opens the front end, prints "bereit" and waits for one line on its
// standard input. Round n sets every item's AbgerechnetPo to "Ja" (n odd) or
// "Warten" (n even) and recomputes. Then it prints "fertig" and ends with 0;
// an error prints "Fehler <number>: <text>" and ends with 1.
#include "main/lists/reservierungsabfrage.h"
#include "main/startup/programmwerte.h"

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    plat::initProgramIdentity(argc, argv);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    const int runden = args.at(1).toInt();
    try {
        stavenor::Hauptdatenbank = plat::db::Database::open(
            plat::files::joinPath(plat::programFolder(), QStringLiteral("Lokal.mdb")), plat::db::passwordConnect());
        std::printf("bereit\n");
        std::fflush(stdout);
        std::string zeile;
        std::getline(std::cin, zeile);
        for (int n = 1; n <= runden; ++n) {
            stavenor::Hauptdatenbank.execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = ?"),
                                             {n % 2 == 1 ? QStringLiteral("Ja") : QStringLiteral("Warten")});
            stavenor::AbrechnungsstatusAktualisieren();
        }
        std::printf("fertig\n");
        std::fflush(stdout);
        stavenor::Hauptdatenbank.close();
        return 0;
    } catch (const plat::VbError &e) {
        std::printf("Fehler %d: %s\n", e.number(), qPrintable(e.description()));
        std::fflush(stdout);
        return 1;
    }
}
