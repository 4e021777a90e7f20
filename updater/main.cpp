// Feltrix, the database updater: started with an installation number (from
// the main program's menu), "KeinWord" (after a restore) or "Install" (by an
// installer).
#include "data/dateirollen.h"
#include "platform/gui/application.h"
#include "platform/core/dialogs.h"
#include "platform/core/programidentity.h"
#include "platform/gui/programstart.h"
#include "updater/frmhaupt.h"
#include "updater/installation.h"
#include "updater/installdialoge.h"
#include "platform/core/error.h"
#include "platform/core/settingsstore.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

int main(int argc, char *argv[])
{
    plat::initProgramIdentity(argc, argv);
    const QString argument = plat::commandLine();
    if (argument.isEmpty())
        return 0;

    plat::Application app(argc, argv);
    plat::programStart(app, plat::programName());
    data::dateiRollenRegistrieren();

    const std::optional<int> installation = feltrix::installationsNummer(argument);
    if (!installation) {
        plat::msgBox(QStringLiteral("Unzulässiger Dateiname"), plat::vbOKOnly, plat::programName());
        return 0;
    }

    // An installer runs "Install" before the first start: on a fresh
    // installation the paths nobody has stored yet point at the program
    // folder's files from now on. Settings that cannot be written end the
    // installer's run with a message on standard error that names their file.
    if (argument == QStringLiteral("Install")) {
        try {
            feltrix::leerePfadeSpeichern(*installation);
        } catch (const plat::VbError &e) {
            feltrix::aufStandardfehler(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: ") +
                                       QDir::toNativeSeparators(plat::settingsFile(QStringLiteral("Velmora"))) +
                                       QStringLiteral(" (") + e.description() + QStringLiteral(")\n"));
            return 1;
        }
    }

    app.setQuitOnLastWindowClosed(false);
    feltrix::frmHaupt fenster(argument, feltrix::pfadeLesen(*installation));
    QObject::connect(&fenster, &feltrix::frmHaupt::programmEnde, &app, &QCoreApplication::exit,
                     Qt::QueuedConnection);
    fenster.show();
    QTimer::singleShot(0, &fenster, &feltrix::frmHaupt::Form_Load);
    return app.exec();
}
