// A restore that a test ends from outside: a separate process of the test's
// installation that restores the databases of a backup folder and stops
// after a chosen live file was replaced, so that the test can kill it there.
//
//   wiederherstellungshelfer <backup folder> <file name> <sample file>
//       restores the backup folder's databases; once the live file named
//       <file name> has been replaced it prints "ersetzt" and waits for a
//       line on standard input (the test kills it meanwhile); otherwise it
//       prints "fertig" at the end.
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "main/startup/wiederherstellung.h"
#include "platform/core/dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    stavenor::InstallationsnamenSetzen(0);
    stavenor::FensterTitel = QStringLiteral("Stavenor Test");
    stavenor::PfadBeispiel = args.value(3);
    const QString halt = args.value(2);
    stavenor::setNachDateiErsetzt([&](const QString &live) {
        if (QFileInfo(live).fileName() != halt)
            return;
        out << "ersetzt\n";
        out.flush();
        std::string zeile;
        std::getline(std::cin, zeile);
    });
    stavenor::DatenWiederherstellen(args.value(1));
    out << "fertig\n";
    out.flush();
    return 0;
}
