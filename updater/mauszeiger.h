// VB's Screen.MousePointer for the updater: the hourglass while it works,
// the normal pointer when it is done. Setting the hourglass twice needs one
// reset, as in VB.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace feltrix {

inline void sanduhr()
{
    if (!QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

inline void normalerZeiger()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace feltrix
