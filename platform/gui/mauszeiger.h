// The program's one mouse pointer over all its windows, as VB's
// Screen.MousePointer was: the hourglass set once stays however often it is
// set again, and the normal pointer is back with one reset, whoever set the
// hourglass. A window that shows the normal pointer when it opens (a list
// opened under the opener's hourglass) thus leaves no wait cursor behind.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace plat {

// The hourglass over every window of the program.
inline void sanduhr()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && !QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

// The normal pointer again, however often the hourglass was set.
inline void normalerZeiger()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// Whether the hourglass is shown.
inline bool sanduhrAn()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && QGuiApplication::overrideCursor();
}

} // namespace plat
