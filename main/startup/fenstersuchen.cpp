// Window search over the window registry.
#include "main/startup/fenstersuchen.h"

#include "platform/ipc/windowregistry.h"

namespace stavenor {

bool FensterSuchen(bool nurMelden, const QString &text, QWidget *)
{
    // An empty text would be contained in every title; with the close option
    // that would close every window of the system, Stavenor's own included.
    if (text.isEmpty())
        return false;
    const QString gesucht = text.toLower();
    bool gefunden = false;
    for (const plat::ipc::AnnouncedWindow &window : plat::ipc::announcedWindows()) {
        if (!window.title.toLower().contains(gesucht))
            continue;
        gefunden = true;
        if (!nurMelden)
            plat::ipc::requestClose(window);
    }
    return gefunden;
}

} // namespace stavenor
