// The watch over a started program.
#include "main/reservation/programmwache.h"

#include "main/startup/fenstersuchen.h"
#include "platform/ipc/windowregistry.h"

namespace stavenor {

void ProgrammWache::gestartet(qint64 prozess)
{
    prozess_ = prozess;
    fensterGesehen_ = false;
}

bool ProgrammWache::vorhanden()
{
    if (FensterSuchen(true, wort_)) {
        if (prozess_ > 0 && !fensterGesehen_) {
            const QString gesucht = wort_.toLower();
            for (const plat::ipc::AnnouncedWindow &w : plat::ipc::announcedWindows())
                if (w.pid == prozess_ && w.title.toLower().contains(gesucht))
                    fensterGesehen_ = true;
        }
        return true;
    }
    return prozess_ > 0 && !fensterGesehen_ && plat::ipc::processRunning(prozess_);
}

} // namespace stavenor
