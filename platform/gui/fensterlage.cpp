// One watcher on the application sees every top-level window show and hide.
// At the show it puts back the place and size the window had when it was
// last hidden, if that differed from where its load had put it (the user
// moved or resized it), and then pulls the window, frame included, into the
// screen's available area. Message boxes, menus and tooltips are left to Qt.
#include "platform/gui/fensterlage.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace plat {

namespace {

bool beachtet(const QWidget *w)
{
    if (!w->isWindow() || w->objectName().isEmpty() || qobject_cast<const QMessageBox *>(w))
        return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

// Moves `w` so that its frame lies within the available area of its screen,
// and makes it smaller where it is larger than that area.
void aufDenBildschirm(QWidget *w)
{
    const QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect frei = s->availableGeometry();
    const QRect rahmen = w->frameGeometry();
    const QRect innen = w->geometry();
    const int rahmenBreite = rahmen.width() - innen.width(), rahmenHöhe = rahmen.height() - innen.height();
    if (rahmen.width() > frei.width() || rahmen.height() > frei.height())
        w->resize(std::min(innen.width(), frei.width() - rahmenBreite),
                  std::min(innen.height(), frei.height() - rahmenHöhe));
    const QRect r = w->frameGeometry();
    const int x = std::clamp(r.left(), frei.left(), std::max(frei.left(), frei.right() + 1 - r.width()));
    const int y = std::clamp(r.top(), frei.top(), std::max(frei.top(), frei.bottom() + 1 - r.height()));
    if (x != r.left() || y != r.top())
        w->move(x, y);
}

class Fensterlagen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        // The desktop frames a new window after it was shown and may move
        // it then: until the frame is known, each such move is checked.
        if (e->type() == QEvent::Move && e->spontaneous() && ungerahmt_.contains(w)) {
            aufDenBildschirm(w);
            if (w->frameGeometry() != w->geometry())
                ungerahmt_.remove(w);
            return false;
        }
        if (e->type() == QEvent::Hide)
            ungerahmt_.remove(w);
        if ((e->type() != QEvent::Show && e->type() != QEvent::Hide) || e->spontaneous() || !beachtet(w))
            return false;
        const QString name = w->objectName();
        if (e->type() == QEvent::Show) {
            geöffnet_[name] = lage(w);
            if (auto it = gemerkt_.constFind(name); it != gemerkt_.constEnd()) {
                w->resize(it->size());
                w->move(it->topLeft());
            }
            aufDenBildschirm(w);
            ungerahmt_.insert(w);
            // The frame's size is known once the desktop has framed the
            // window, which it tells the program a moment later without
            // moving the window: look again then.
            QPointer<QWidget> später(w);
            for (const int ms : {0, 250, 1000}) {
                QTimer::singleShot(ms, this, [später] {
                    if (später && später->isVisible())
                        aufDenBildschirm(später);
                });
            }
        } else if (const QRect jetzt = lage(w); geöffnet_.value(name) != jetzt || gemerkt_.contains(name)) {
            gemerkt_[name] = jetzt;
        }
        return false;
    }

private:
    // The frame's top left and the window's inner size.
    static QRect lage(const QWidget *w) { return QRect(w->frameGeometry().topLeft(), w->size()); }

    QHash<QString, QRect> geöffnet_, gemerkt_;
    QSet<const QWidget *> ungerahmt_;
};

} // namespace

void keepWindowPlaces()
{
    static Fensterlagen *lagen = nullptr;
    if (lagen || !qApp)
        return;
    lagen = new Fensterlagen(qApp);
    qApp->installEventFilter(lagen);
}

} // namespace plat
