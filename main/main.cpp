// Program entry.
#include "platform/core/programidentity.h"
#include "platform/gui/programstart.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    plat::initProgramIdentity(argc, argv);
    QApplication app(argc, argv);
    plat::programStart(app, QStringLiteral("Stavenor"));
    QMainWindow window;
    window.setObjectName(QStringLiteral("frmMain"));
    window.setWindowTitle(QStringLiteral("Stavenor"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
