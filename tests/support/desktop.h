// What a desktop sends a program when the user leaves it for another program
// and comes back, for the window tests that run without one.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QApplicationStateChangeEvent>
#include <QWidget>

namespace testsupport {

// Waits until `fenster` is the program's active window and its activation
// events have been delivered (a platform without a desktop reports the
// window active before the program's widgets hear of it).
inline bool bisAktiv(QWidget *fenster)
{
    fenster->activateWindow();
    for (int i = 0; i < 1000 && QApplication::activeWindow() != fenster; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return QApplication::activeWindow() == fenster;
}

// The user goes from `fenster` to another program and comes back to it: the
// window loses its activation, the program is inactive for a moment, then
// both are active again.
inline void zurückAusAnderemProgramm(QWidget *fenster)
{
    QEvent weg(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(fenster, &weg);
    QApplicationStateChangeEvent inaktiv(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(qApp, &inaktiv);
    QApplicationStateChangeEvent aktiv(Qt::ApplicationActive);
    QCoreApplication::sendEvent(qApp, &aktiv);
    QEvent zurück(QEvent::WindowActivate);
    QCoreApplication::sendEvent(fenster, &zurück);
}

} // namespace testsupport
