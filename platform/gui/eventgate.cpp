// The gate between a window's timers and its long procedures.
#include "platform/gui/eventgate.h"

#include <QTimer>

#include <algorithm>
#include <exception>

namespace plat {

EventGate::Hold::Hold(EventGate &gate) : gate_(gate)
{
    ++gate_.depth_;
}

EventGate::Hold::~Hold() noexcept(false)
{
    if (--gate_.depth_ > 0)
        return;
    // A destructor must not throw while an error unwinds the holder; the
    // deferred ticks then run at the next tick of their timers instead.
    if (std::uncaught_exceptions() > 0) {
        gate_.pending_.clear();
        return;
    }
    gate_.release();
}

void EventGate::run(const void *key, std::function<void()> f)
{
    if (depth_ == 0) {
        f();
        return;
    }
    const bool waiting = std::any_of(pending_.begin(), pending_.end(),
                                     [key](const Pending &p) { return key && p.key == key; });
    if (!waiting)
        pending_.append(Pending{key, std::move(f)});
}

void EventGate::connectTimer(QTimer *timer, std::function<void()> handler)
{
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer, handler] { run(timer, handler); });
}

void EventGate::release()
{
    while (!pending_.isEmpty() && depth_ == 0) {
        Pending p = pending_.takeFirst();
        p.f();
    }
}

} // namespace plat
