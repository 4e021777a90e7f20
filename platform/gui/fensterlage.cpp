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
#include <QTimer>
#include <QWidget>
#include <QMargins>
#include <QWindow>

#include <optional>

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

// The frame the desktop put around the last window it framed: the frame a
// window it has not framed yet will get.
QMargins letzterRahmen;

bool gerahmt(const QWidget *w)
{
    return w->frameGeometry() != w->geometry();
}

void rahmenMerken(const QWidget *w)
{
    letzterRahmen = QMargins(w->geometry().left() - w->frameGeometry().left(),
                             w->geometry().top() - w->frameGeometry().top(), 0, 0);
}

// Puts the top left of `w`'s frame at `ort`. A window whose native window
// exists but which the desktop has not framed yet knows no frame, and a
// plain move() would put its inner top left there, the frame's title bar
// above it: it is placed by the frame the desktop's last window got.
void rahmenNach(QWidget *w, const QPoint ort)
{
    if (!gerahmt(w) && w->testAttribute(Qt::WA_WState_Created) && w->windowHandle()
        && !w->windowHandle()->isVisible())
        w->move(ort + QPoint(letzterRahmen.left(), letzterRahmen.top()));
    else
        w->move(ort);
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
        rahmenNach(w, QPoint(x, y));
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
        if (e->type() == QEvent::Move && e->spontaneous() && offen_.contains(w)) {
            nachDemRahmen(w, false);
            return false;
        }
        if ((e->type() != QEvent::Show && e->type() != QEvent::Hide) || e->spontaneous() || !beachtet(w))
            return false;
        const QString name = w->objectName();
        if (e->type() == QEvent::Show) {
            Offen offen;
            if (auto it = gemerkt_.constFind(name); it != gemerkt_.constEnd()) {
                w->resize(it->size());
                offen.ort = it->topLeft();
                rahmenNach(w, it->topLeft());
            }
            aufDenBildschirm(w);
            offen_.insert(w, offen);
            // The frame's size is known once the desktop has framed the
            // window, which it tells the program a moment later without
            // moving the window: look again then. A dialog the load did not
            // place is centred by Qt after this event.
            QPointer<QWidget> später(w);
            for (const int ms : {0, 250, 1000}) {
                QTimer::singleShot(ms, this, [this, später, ms] {
                    if (später && später->isVisible())
                        nachDemRahmen(später, ms == 1000);
                });
            }
        } else if (const Offen offen = offen_.take(w); offen.erfasst) {
            if (const QRect jetzt = lage(w); geöffnet_.value(name) != jetzt || gemerkt_.contains(name))
                gemerkt_[name] = jetzt;
        }
        return false;
    }

private:
    struct Offen {
        std::optional<QPoint> ort; // where the frame goes, if the user left the window there
        bool gerahmt = false;      // the desktop's frame is known
        bool erfasst = false;      // where it opened is recorded
    };

    // Once the desktop has framed `w`: where the frame came elsewhere than
    // the place the user left the window at, the window goes there; then it
    // is pulled onto the screen, and where it opened is recorded, to tell a
    // move of the user's at its hiding. A window the desktop leaves without
    // a frame is recorded at the last look.
    void nachDemRahmen(QWidget *w, bool letzterBlick)
    {
        auto it = offen_.find(w);
        if (it == offen_.end())
            return;
        if (!it->gerahmt && gerahmt(w)) {
            it->gerahmt = true;
            rahmenMerken(w);
            if (it->ort && w->frameGeometry().topLeft() != *it->ort)
                rahmenNach(w, *it->ort);
        }
        aufDenBildschirm(w);
        if (!it->erfasst && (it->gerahmt || letzterBlick)) {
            it->erfasst = true;
            geöffnet_[w->objectName()] = lage(w);
        }
    }

    // The frame's top left and the window's inner size.
    static QRect lage(const QWidget *w) { return QRect(w->frameGeometry().topLeft(), w->size()); }

    QHash<QString, QRect> geöffnet_, gemerkt_;
    QHash<const QWidget *, Offen> offen_;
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
