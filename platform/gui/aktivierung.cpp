// One watcher on the application follows which top-level window of the
// program was active last; a window's activation counts only when that was
// another window. Leaving the program for another one and coming back brings
// the same window back: the watcher still holds it, so nothing runs, whether
// the desktop passed through a moment without an active window or not.
#include "platform/gui/aktivierung.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

namespace plat {

namespace {

// Boxes and passing windows that are not windows of the program's own: their
// coming and going leaves the last window as it was.
bool zählt(const QWidget *w)
{
    if (!w || !w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
        return false;
    default:
        break;
    }
    return !(qobject_cast<const QMessageBox *>(w) || qobject_cast<const QInputDialog *>(w) ||
             qobject_cast<const QFileDialog *>(w) || qobject_cast<const QColorDialog *>(w) ||
             qobject_cast<const QFontDialog *>(w) || qobject_cast<const QProgressDialog *>(w));
}

class Beobachter : public QObject {
public:
    static Beobachter &instanz()
    {
        static Beobachter *b = [] {
            auto *n = new Beobachter(qApp);
            qApp->installEventFilter(n);
            return n;
        }();
        return *b;
    }

    // Whether the activation of w now comes from another window of the
    // program; remembers w as the last one either way.
    bool wechsel(QWidget *w)
    {
        const bool anderes = letztes_ != w;
        letztes_ = w;
        return anderes;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // A window's own activation is seen in its event handler, which runs
        // after this filter; the last window is taken there for those.
        if (e->type() == QEvent::WindowActivate && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            if (zählt(w) && !w->property(beobachtet).toBool())
                letztes_ = w;
        }
        return false;
    }

public:
    static constexpr const char *beobachtet = "plat_aktivierung";

private:
    using QObject::QObject;
    QPointer<QWidget> letztes_;
};

class Aktivierung : public QObject {
public:
    Aktivierung(QWidget *fenster, std::function<void()> handler) : QObject(fenster), handler_(std::move(handler))
    {
        fenster->setProperty(Beobachter::beobachtet, true);
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::WindowActivate && o == parent()) {
            if (Beobachter::instanz().wechsel(static_cast<QWidget *>(o)) && handler_)
                handler_();
        }
        return false;
    }

private:
    std::function<void()> handler_;
};

} // namespace

void onActivate(QWidget *window, std::function<void()> handler)
{
    if (!window || !qApp)
        return;
    Beobachter::instanz();
    new Aktivierung(window, std::move(handler));
}

} // namespace plat
