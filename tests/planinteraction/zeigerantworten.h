// The mouse pointer as the plan's handlers leave it: whether the hourglass
// is shown, and an answerer that notes it for every dialog.
#pragma once

#include "platform/core/dialogs.h"

#include <QCursor>
#include <QGuiApplication>
#include <QList>

namespace planinteraktionstest {

inline bool sanduhr()
{
    return QGuiApplication::overrideCursor() != nullptr;
}

inline void sanduhrSetzen()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

// Notes for every dialog whether the hourglass was shown with it.
class ZeigerAntworten : public plat::ScriptedAnswerer {
public:
    QList<bool> sanduhren;

protected:
    void recorded(const plat::DialogRecord &r) override
    {
        sanduhren << sanduhr();
        ScriptedAnswerer::recorded(r);
    }
};

} // namespace planinteraktionstest
