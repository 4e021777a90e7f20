// Test helper: converts the invoice payments of the front end in the program
// folder (STAVENOR_PROGRAMMORDNER). It opens the front end, prints "bereit",
// waits for one line on its standard input, converts, prints the number of
// payment rows it wrote and ends with 0; a failure prints the error and ends
// with 1.
#include "main/startup/zahlungenumstellen.h"

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/db/database.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    plat::initProgramIdentity(argc, argv);
    QCoreApplication app(argc, argv);
    try {
        plat::db::Database lokal = plat::db::Database::open(
            plat::files::joinPath(plat::programFolder(), QStringLiteral("Lokal.mdb")), plat::db::passwordConnect());
        std::printf("bereit\n");
        std::fflush(stdout);
        std::string zeile;
        std::getline(std::cin, zeile);
        const int n = stavenor::AlteZahlungenUmstellen(lokal);
        std::printf("%d\n", n);
        std::fflush(stdout);
        return 0;
    } catch (const plat::VbError &e) {
        std::printf("Fehler %d: %s\n", e.number(), qPrintable(e.description()));
        std::fflush(stdout);
        return 1;
    }
}
