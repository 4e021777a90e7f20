// Test helper: one workstation creating a sender block on its own front end
// in the program folder (STAVENOR_PROGRAMMORDNER).
//
//   absender_anlegen <front end file name>
//
// It opens the front end, prints "bereit" and waits for one line on its
// standard input, so that several start together. Then it creates the
// sender block, prints "fertig" and ends with 0. A failure prints the error
// and ends with 1.
#include "main/documents/clsabsender.h"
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
    try {
        stavenor::Hauptdatenbank = plat::db::Database::open(plat::files::joinPath(plat::programFolder(), args.at(1)),
                                                            plat::db::passwordConnect());
        std::printf("bereit\n");
        std::fflush(stdout);
        std::string zeile;
        std::getline(std::cin, zeile);
        const stavenor::clsAbsender absender;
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
