// The look at a program's windows as the user sees them: while a Textschau
// lives, the application draws in the programs' interface font, and every
// window that shows or goes is looked at with the text-fit check
// (plat::cutTexts, and plat::cutCaption for its title); a window can also be looked at by hand, after the test
// changed what it shows. The findings are kept once each, by window, control
// and text.
#pragma once

#include "platform/gui/oberflaechenschrift.h"
#include "platform/gui/textpruefung.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QMouseEvent>
#include <QSet>
#include <QStringList>
#include <QWidget>

namespace testsupport {

class Textschau : public QObject {
public:
    // The font the process had comes back at the end.
    Textschau() : vorher_(QApplication::font())
    {
        plat::useInterfaceFont();
        qApp->installEventFilter(this);
    }
    ~Textschau() override
    {
        qApp->removeEventFilter(this);
        QApplication::setFont(vorher_);
    }

    void ansehen(const QWidget *fenster)
    {
        const QString name = fenster->objectName().isEmpty() ? fenster->windowTitle() : fenster->objectName();
        if (!fenster_.contains(name))
            fenster_ << name;
        QList<plat::CutText> schnitte = plat::cutTexts(fenster);
        if (const std::optional<plat::CutText> titel = plat::cutCaption(fenster))
            schnitte.prepend(*titel);
        for (const plat::CutText &c : schnitte) {
            const QString zeile = plat::describe(c);
            if (!gesehen_.contains(zeile)) {
                gesehen_.insert(zeile);
                zeilen_ << zeile;
            }
        }
    }

    // The mouse moved over each shown control of `fenster` in turn, so that
    // each writes its text into the window's help line, and the window
    // looked at after each.
    void hilfezeilenAnsehen(QWidget *fenster)
    {
        for (QWidget *w : fenster->findChildren<QWidget *>()) {
            if (w->isWindow() || !w->isVisibleTo(fenster))
                continue;
            QMouseEvent bewegt(QEvent::MouseMove, QPointF(w->width() / 2.0, w->height() / 2.0),
                               w->mapToGlobal(QPointF(w->width() / 2.0, w->height() / 2.0)), Qt::NoButton,
                               Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &bewegt);
            ansehen(fenster);
        }
    }

    // The windows looked at, in order.
    const QStringList &fenster() const { return fenster_; }
    // The findings, leaving out those named in `gewollt` (as the check
    // names them, without the pixels).
    QStringList befunde(const QStringList &gewollt = {}) const
    {
        QStringList aus;
        for (const QString &zeile : zeilen_)
            if (!gewollt.contains(zeile.left(zeile.lastIndexOf(QStringLiteral(" (")))))
                aus << zeile;
        return aus;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && o->isWidgetType()) {
            const auto *w = static_cast<const QWidget *>(o);
            if (w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
                ansehen(w);
        }
        return false;
    }

private:
    QFont vorher_;
    QSet<QString> gesehen_;
    QStringList zeilen_;
    QStringList fenster_;
};

} // namespace testsupport
