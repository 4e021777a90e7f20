// Program entry.
#include "address/records/programmstart.h"
#include "platform/core/programidentity.h"
#include "platform/gui/application.h"
#include "platform/gui/programstart.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    plat::initProgramIdentity(argc, argv);
    plat::Application app(argc, argv);
    plat::programStart(app, QStringLiteral("Adressverwaltung"));
    app.setQuitOnLastWindowClosed(false);
    vovizu::ProgrammStart();
    if (vovizu::ProgrammBeendet())
        return 0;
    // No window opened (the command line "alle"): the program ends here.
    bool offen = false;
    for (QWidget *w : QApplication::topLevelWidgets())
        offen = offen || w->isVisible();
    if (!offen)
        return 0;
    return app.exec();
}
