// Program entry.
#include "platform/gui/application.h"
#include "platform/core/programidentity.h"
#include "platform/gui/programstart.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    plat::initProgramIdentity(argc, argv);
    plat::Application app(argc, argv);
    plat::programStart(app, QStringLiteral("Blockbuchungen"));
    QMainWindow window;
    window.setObjectName(QStringLiteral("frmMain"));
    window.setWindowTitle(QStringLiteral("Blockbuchungen Version 4.05"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
