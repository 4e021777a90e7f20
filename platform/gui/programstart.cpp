// Start-up shared by the four programs.
#include "platform/gui/programstart.h"
#include "platform/gui/windowregistry_hook.h"

#include <QApplication>
#include <QString>

namespace plat {

void programStart(QApplication &app, const QString &programTitle)
{
    app.setApplicationName(QStringLiteral("Velmora"));
    app.setApplicationDisplayName(programTitle);
    installWindowRegistryHook(app);
}

} // namespace plat
