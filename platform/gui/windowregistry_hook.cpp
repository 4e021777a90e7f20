// The window registry's hook into the application's windows. Withdrawing a
// window is deferred to the event loop after it has been hidden: the hide of a
// close comes after its closeEvent, and the loop runs again only after what
// the closing code does synchronously (a dialog's finished signal, a program's
// end routine writing its hand-back), so that a program watching for the
// window to go finds the window's hand-back already in place.
#include "platform/gui/windowregistry_hook.h"

#include "platform/ipc/windowregistry.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace plat {

namespace {

class WindowRegistryHook : public QObject {
public:
    explicit WindowRegistryHook(QApplication &app) : QObject(&app)
    {
        ipc::setCloseRequestHandler([this](quint64 id) { closeRequested(id); });
        app.installEventFilter(this);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && announceable(w))
                announce(w);
        }
    }

    ~WindowRegistryHook() override { ipc::setCloseRequestHandler(nullptr); }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowTitleChange:
        case QEvent::ModifiedChange:
        case QEvent::Hide:
            break;
        default:
            return false;
        }
        if (!object->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(object);
        if (!announceable(w))
            return false;
        if (event->type() == QEvent::Show)
            announce(w);
        else if (event->type() == QEvent::Hide)
            withdrawLater(w);
        else if (announced_.contains(w) && w->isVisible())
            announce(w);
        return false;
    }

private:
    static bool announceable(const QWidget *w)
    {
        if (!w->isWindow())
            return false;
        switch (w->windowType()) {
        case Qt::Popup:
        case Qt::ToolTip:
        case Qt::Desktop:
            return false;
        default:
            return true;
        }
    }

    // The title as the window shows it: the modified marker "[*]" becomes "*"
    // while the window is modified and disappears otherwise.
    static QString shownTitle(const QWidget *w)
    {
        QString title = w->windowTitle();
        title.replace(QStringLiteral("[*]"), w->isWindowModified() ? QStringLiteral("*") : QString());
        return title;
    }

    quint64 idFor(QWidget *w)
    {
        auto it = ids_.constFind(w);
        if (it != ids_.constEnd())
            return *it;
        const quint64 id = ++lastId_;
        ids_.insert(w, id);
        widgets_.insert(id, w);
        connect(w, &QObject::destroyed, this, [this, w, id] {
            ids_.remove(w);
            widgets_.remove(id);
            announced_.remove(w);
            ipc::withdrawWindow(id);
        });
        return id;
    }

    void announce(QWidget *w)
    {
        announced_.insert(w);
        ipc::announceWindow(idFor(w), shownTitle(w));
    }

    void withdrawLater(QWidget *w)
    {
        if (!announced_.contains(w))
            return;
        const quint64 id = idFor(w);
        QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(w), id] {
            // Shown again meanwhile, or destroyed (withdrawn then): nothing to do.
            if (!window || !window->isHidden())
                return;
            announced_.remove(window.data());
            ipc::withdrawWindow(id);
        });
    }

    void closeRequested(quint64 id)
    {
        QPointer<QWidget> w = widgets_.value(id);
        if (!w)
            return;
        QMetaObject::invokeMethod(w, [w] {
            if (w)
                w->close();
        }, Qt::QueuedConnection);
    }

    QHash<QWidget *, quint64> ids_;
    QHash<quint64, QPointer<QWidget>> widgets_;
    QSet<QWidget *> announced_;
    quint64 lastId_ = 0;
};

} // namespace

void installWindowRegistryHook(QApplication &app)
{
    static QPointer<WindowRegistryHook> hook;
    if (!hook)
        hook = new WindowRegistryHook(app);
}

} // namespace plat
