// Keeps a window's timers out of its long procedures. A load or a save that
// lets pending events run (VB's DoEvents) holds the gate; a tick of one of the
// window's own timers that arrives meanwhile is not run in the middle of it
// but once, right after the outermost holder has ended. Several ticks of one
// timer while the gate is held run its handler once.
#pragma once

#include <QList>

#include <functional>

class QTimer;

namespace plat {

class EventGate {
public:
    // Holds the gate while it lives; nested holders count.
    class Hold {
    public:
        explicit Hold(EventGate &gate);
        ~Hold() noexcept(false);
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        EventGate &gate_;
    };

    // Whether a holder lives.
    bool held() const { return depth_ > 0; }

    // Runs f now when the gate is free, else once when it becomes free. A
    // second deferral with the same key (a timer) while held is dropped.
    // Errors of a deferred f reach the code that ended the last holder.
    void run(const void *key, std::function<void()> f);

    // Connects a timer's timeout to handler through the gate.
    void connectTimer(QTimer *timer, std::function<void()> handler);

private:
    void release();

    int depth_ = 0;
    struct Pending {
        const void *key;
        std::function<void()> f;
    };
    QList<Pending> pending_;
};

} // namespace plat
