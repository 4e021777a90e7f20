// The address program's wait cursor for a command that works for a while:
// shown while the object lives, the normal pointer back on every way out.
#pragma once

#include <QCoreApplication>
#include <QGuiApplication>

namespace vovizu {

class Sanduhr {
public:
    Sanduhr() : an_(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (an_)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Sanduhr()
    {
        if (an_)
            QGuiApplication::restoreOverrideCursor();
    }
    Sanduhr(const Sanduhr &) = delete;
    Sanduhr &operator=(const Sanduhr &) = delete;

private:
    bool an_ = false;
};

} // namespace vovizu
