// Program entry: the block-booking program on the base reservation's ID.
#include "blockbooking/talverinfenster.h"
#include "platform/core/programidentity.h"
#include "platform/gui/application.h"
#include "platform/gui/programstart.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    plat::initProgramIdentity(argc, argv);
    plat::Application app(argc, argv);
    plat::programStart(app, QStringLiteral("Blockbuchungen"));
    const QStringList argumente = QApplication::arguments();
    const std::unique_ptr<talverin::TalverinFenster> fenster =
        talverin::ProgrammStarten(argumente.size() > 1 ? argumente.at(1) : QString());
    if (!fenster)
        return 0;
    return app.exec();
}
