// VB's event model on Qt widgets: one event filter per control holds its
// handlers and turns Qt's events and signals into them; one application-wide
// guard swallows the mouse click that a cancelled Validate refused, another
// keeps an Escape meant for an open combo list from closing its window.
#include "platform/gui/controlevents.h"

#include "platform/core/twips.h"
#include "platform/gui/datacombo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>

namespace plat {

namespace {

int shiftOf(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier)
        s |= vbShiftMask;
    if (m & Qt::ControlModifier)
        s |= vbCtrlMask;
    if (m & Qt::AltModifier)
        s |= vbAltMask;
    return s;
}

int buttonOf(Qt::MouseButtons b)
{
    int r = 0;
    if (b & Qt::LeftButton)
        r |= vbLeftButton;
    if (b & Qt::RightButton)
        r |= vbRightButton;
    if (b & Qt::MiddleButton)
        r |= vbMiddleButton;
    return r;
}

// The key code a KeyDown handler sees: VB's code, or for a key VB has no
// name for, Qt's key number cut to 16 bits.
int vbKeyCode(int key)
{
    const int code = plat::vbKeyCodeOf(key);
    return code ? code : key & 0xFFFF;
}

// The handlers of one control. An editable combo's line edit and a text
// area's viewport are watched too and speak for their control.
class ValidationGuard : public QObject {
public:
    static ValidationGuard &instance()
    {
        static ValidationGuard *guard = [] {
            auto *g = new ValidationGuard;
            qApp->installEventFilter(g);
            return g;
        }();
        return *guard;
    }
    // The widget whose next press and release are swallowed.
    QPointer<QWidget> refused;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // A press on the refused control's viewport or line edit is the
        // control's press.
        auto *w = qobject_cast<QWidget *>(o);
        if (!refused || !w || (w != refused.data() && !refused->isAncestorOf(w)))
            return false;
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            return true;
        if (e->type() == QEvent::MouseButtonRelease) {
            refused = nullptr;
            return true;
        }
        return false;
    }
};

// Escape while a combo box's list is open closes the list and nothing else,
// wherever the key arrives: at the list itself (Qt closes it), at the combo
// or its line edit, or at another control of the combo's window. Without
// the guard the key goes on from the combo to the window, whose cancel
// button closes it with the list still open.
class ListEscapeGuard : public QObject {
public:
    static void install()
    {
        static ListEscapeGuard *guard = [] {
            auto *g = new ListEscapeGuard;
            qApp->installEventFilter(g);
            return g;
        }();
        Q_UNUSED(guard);
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() != Qt::Key_Escape || !o->isWidgetType())
            return false;
        QComboBox *open = openList(static_cast<QWidget *>(o));
        if (!open)
            return false;
        // The override keeps a window shortcut from taking the key; the
        // press that follows closes the list.
        if (e->type() == QEvent::KeyPress)
            open->hidePopup();
        k->accept();
        return true;
    }

private:
    // The combo of w's window whose list is shown; none for a key inside
    // the list's own popup.
    static QComboBox *openList(QWidget *w)
    {
        QWidget *window = w->window();
        if (!window || window->windowType() == Qt::Popup)
            return nullptr;
        for (QWidget *p = w; p && p != window; p = p->parentWidget()) {
            if (auto *combo = qobject_cast<QComboBox *>(p))
                if (combo->view() && combo->view()->isVisible())
                    return combo;
        }
        if (QWidget *popup = QApplication::activePopupWidget())
            if (auto *combo = qobject_cast<QComboBox *>(popup->parentWidget()))
                if (combo->window() == window && combo->view() && combo->view()->isVisible())
                    return combo;
        return nullptr;
    }
};

class Events : public QObject {
public:
    explicit Events(QWidget *control) : QObject(control), control_(control)
    {
        setObjectName(QStringLiteral("plat_events"));
        ListEscapeGuard::install();
        control->installEventFilter(this);
        if (auto *data = qobject_cast<DataCombo *>(control)) {
            connect(data, &DataCombo::rowChosen, this, [this] { run(click); });
            connect(data, &QComboBox::editTextChanged, this, [this] { run(change); });
            if (data->lineEdit())
                data->lineEdit()->installEventFilter(this);
        } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
            connect(combo, &QComboBox::currentIndexChanged, this, [this] { run(click); });
            connect(combo, &QComboBox::editTextChanged, this, [this] { run(change); });
            if (combo->lineEdit())
                combo->lineEdit()->installEventFilter(this);
        } else if (auto *line = qobject_cast<QLineEdit *>(control)) {
            connect(line, &QLineEdit::textChanged, this, [this] { run(change); });
        } else if (auto *area = qobject_cast<QPlainTextEdit *>(control)) {
            connect(area, &QPlainTextEdit::textChanged, this, [this] { run(change); });
            area->viewport()->installEventFilter(this);
        } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
            connect(check, &QCheckBox::stateChanged, this, [this] { run(click); });
        } else if (auto *option = qobject_cast<QRadioButton *>(control)) {
            connect(option, &QRadioButton::toggled, this, [this](bool on) {
                if (on)
                    run(click);
            });
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            connect(button, &QAbstractButton::clicked, this, [this] { run(click); });
        }
    }

    static Events *of(QWidget *control)
    {
        if (auto *e = control->findChild<Events *>(QStringLiteral("plat_events"), Qt::FindDirectChildrenOnly))
            return e;
        return new Events(control);
    }

    QWidget *control() const { return control_; }

    Handler change, click, dblClick, gotFocus, lostFocus;
    KeyPressHandler keyPress;
    KeyHandler keyDown, keyUp;
    MouseHandler mouseDown, mouseMove, mouseUp;
    ValidateHandler validate;
    QPointer<QWidget> helpLine;
    QString helpText;
    bool hasHelp = false;
    bool surface = false;
    bool focused = false;

    bool runValidate()
    {
        if (!validate)
            return true;
        bool cancel = false;
        validate(cancel);
        return !cancel;
    }

    void runLostFocus()
    {
        if (!focused)
            return;
        focused = false;
        run(lostFocus);
    }

    // LostFocus for a save that the control's check let through: the control
    // keeps the focus and stays focused.
    void runLostFocusStaying() { run(lostFocus); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressEvent(static_cast<QKeyEvent *>(event), watched);
        case QEvent::KeyRelease: {
            if (!keyUp)
                return false;
            auto *k = static_cast<QKeyEvent *>(event);
            int code = vbKeyCode(k->key());
            keyUp(code, shiftOf(k->modifiers()));
            return code == 0;
        }
        case QEvent::FocusIn: {
            auto *f = static_cast<QFocusEvent *>(event);
            if (f->reason() == Qt::ActiveWindowFocusReason || f->reason() == Qt::PopupFocusReason || focused)
                return false;
            focused = true;
            run(gotFocus);
            return false;
        }
        case QEvent::FocusOut:
            return focusOutEvent(static_cast<QFocusEvent *>(event));
        case QEvent::MouseMove: {
            // A disabled control receives no moves; its container does.
            if (!control_->isEnabled())
                return false;
            auto *m = static_cast<QMouseEvent *>(event);
            // A move that a control inside this one passed on is that
            // control's, as in VB, where the surface of a window or frame
            // sees only the moves over itself.
            // A window being dragged follows the mouse over its controls too.
            if (!(surface && dragging_) && overInnerControl(m->globalPosition()))
                return false;
            if (hasHelp && helpLine)
                setText(helpLine, helpText);
            if (surface && (m->buttons() & Qt::LeftButton) && dragging_) {
                QWidget *window = control_->window();
                window->move(m->globalPosition().toPoint() - dragOffset_);
            }
            if (mouseMove) {
                const QPointF p = control_->mapFromGlobal(m->globalPosition());
                mouseMove(buttonOf(m->buttons()), shiftOf(m->modifiers()), pixelsToTwips(p.x(), logicalDpi()),
                          pixelsToTwips(p.y(), logicalDpi()));
            }
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            auto *m = static_cast<QMouseEvent *>(event);
            const bool press = event->type() == QEvent::MouseButtonPress;
            if (overInnerControl(m->globalPosition()))
                return false;
            if (surface && press && m->button() == Qt::LeftButton) {
                dragging_ = true;
                dragOffset_ = m->globalPosition().toPoint() - control_->window()->pos();
            }
            if (!press)
                dragging_ = false;
            const QPointF p = control_->mapFromGlobal(m->globalPosition());
            const MouseHandler &h = press ? mouseDown : mouseUp;
            if (h)
                h(buttonOf(m->button()), shiftOf(m->modifiers()), pixelsToTwips(p.x(), logicalDpi()),
                  pixelsToTwips(p.y(), logicalDpi()));
            // Labels and frames have no click signal: their click is the
            // release of the left button over them.
            if (!press && m->button() == Qt::LeftButton && clickByRelease() && control_->rect().contains(p.toPoint()))
                run(click);
            return false;
        }
        case QEvent::MouseButtonDblClick:
            if (dblClick) {
                run(dblClick);
                return false;
            }
            return false;
        default:
            return false;
        }
    }

private:
    // Whether the point lies on another control inside this one (a widget
    // of a built form or one with handlers of its own), not on this
    // control's own parts (a combo's edit field, a text area's viewport).
    bool overInnerControl(const QPointF &global) const
    {
        QWidget *w = control_->childAt(control_->mapFromGlobal(global).toPoint());
        for (; w && w != control_; w = w->parentWidget())
            if (w->isEnabled() && (w->property("Tag").isValid() ||
                                   w->findChild<Events *>(QStringLiteral("plat_events"), Qt::FindDirectChildrenOnly)))
                return true;
        return false;
    }

    bool clickByRelease() const
    {
        return qobject_cast<QLabel *>(control_) || qobject_cast<QGroupBox *>(control_) ||
               (!qobject_cast<QAbstractButton *>(control_) && !qobject_cast<QComboBox *>(control_) &&
                !qobject_cast<QLineEdit *>(control_) && !qobject_cast<QPlainTextEdit *>(control_) &&
                control_->isWindow());
    }

    void run(const Handler &h)
    {
        if (h)
            h();
    }

    bool keyPressEvent(QKeyEvent *k, QObject *watched)
    {
        if (replaying_)
            return false;
        if (keyDown) {
            int code = vbKeyCode(k->key());
            keyDown(code, shiftOf(k->modifiers()));
            if (code == 0)
                return true;
        }
        if (!keyPress)
            return false;
        // Keys that type nothing (arrows, function keys, Ctrl+C) reach no
        // KeyPress, as in VB.
        int ascii = keyAsciiOf(k->key(), k->text());
        if (ascii == 0 || ((k->modifiers() & Qt::ControlModifier) && ascii >= 32))
            return false;
        const int typed = ascii;
        keyPress(ascii);
        if (ascii == 0)
            return true;
        if (ascii == typed)
            return false;
        // Another character replaces the typed one.
        QKeyEvent replaced(QEvent::KeyPress, ascii == 8 ? int(Qt::Key_Backspace) : 0, k->modifiers(),
                           ascii == 8 ? QString() : QString(QChar(ascii)));
        replaying_ = true;
        QCoreApplication::sendEvent(watched, &replaced);
        replaying_ = false;
        return true;
    }

    bool focusOutEvent(QFocusEvent *f)
    {
        const Qt::FocusReason reason = f->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            reason == Qt::MenuBarFocusReason)
            return false;
        QWidget *next = QApplication::focusWidget();
        // Still inside the control (a combo's own line edit) or the focus
        // was handed back to it by a cancelled validation.
        if (next && (next == control_ || control_->isAncestorOf(next)))
            return false;
        if (validate && next && next->window() == control_->window() && causesValidation(next)) {
            if (!runValidate()) {
                ValidationGuard::instance().refused = next;
                // Qt delivers no focus-in to `next` once the focus has moved
                // again; the focus-out it receives finds it not focused.
                control_->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
        runLostFocus();
        return false;
    }

    static bool causesValidation(QWidget *w)
    {
        for (QWidget *p = w; p; p = p->parentWidget()) {
            const QVariant v = p->property("CausesValidation");
            if (v.isValid())
                return v.toBool();
            if (qobject_cast<QComboBox *>(p) || p->isWindow())
                break;
        }
        return true;
    }

    QWidget *control_;
    bool replaying_ = false;
    bool dragging_ = false;
    QPoint dragOffset_;
};

} // namespace

void onChange(QWidget *c, Handler h) { Events::of(c)->change = std::move(h); }
void onClick(QWidget *c, Handler h) { Events::of(c)->click = std::move(h); }
void onDblClick(QWidget *c, Handler h) { Events::of(c)->dblClick = std::move(h); }
void onGotFocus(QWidget *c, Handler h) { Events::of(c)->gotFocus = std::move(h); }
void onLostFocus(QWidget *c, Handler h) { Events::of(c)->lostFocus = std::move(h); }
void onKeyPress(QWidget *c, KeyPressHandler h) { Events::of(c)->keyPress = std::move(h); }
void onKeyDown(QWidget *c, KeyHandler h) { Events::of(c)->keyDown = std::move(h); }
void onKeyUp(QWidget *c, KeyHandler h) { Events::of(c)->keyUp = std::move(h); }
void onValidate(QWidget *c, ValidateHandler h)
{
    ValidationGuard::instance();
    Events::of(c)->validate = std::move(h);
}

void onMouseDown(QWidget *c, MouseHandler h)
{
    c->setMouseTracking(true);
    Events::of(c)->mouseDown = std::move(h);
}

void onMouseMove(QWidget *c, MouseHandler h)
{
    c->setMouseTracking(true);
    Events::of(c)->mouseMove = std::move(h);
}

void onMouseUp(QWidget *c, MouseHandler h) { Events::of(c)->mouseUp = std::move(h); }

void guardListEscape() { ListEscapeGuard::install(); }

void setCausesValidation(QWidget *c, bool causes) { c->setProperty("CausesValidation", causes); }

int keyAsciiOf(int qtKey, const QString &text)
{
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 0;
    default: break;
    }
    if (text.isEmpty())
        return 0;
    const QChar c = text.at(0);
    // Control characters other than the ones above type nothing.
    if (c.unicode() < 32 && c.unicode() != 8 && c.unicode() != 13 && c.unicode() != 27)
        return 0;
    return c.unicode();
}

namespace {

// What a label written with carriage returns was given, where it shows
// them as line breaks.
const char *const kWrittenCaption = "plat_written_caption";

QString shownLines(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

QString text(const QWidget *c)
{
    if (auto *line = qobject_cast<const QLineEdit *>(c))
        return line->text();
    if (auto *combo = qobject_cast<const QComboBox *>(c))
        return combo->isEditable() ? combo->currentText() : combo->currentText();
    if (auto *area = qobject_cast<const QPlainTextEdit *>(c))
        return area->toPlainText();
    if (auto *label = qobject_cast<const QLabel *>(c)) {
        const QVariant written = label->property(kWrittenCaption);
        if (written.isValid() && label->text() == shownLines(written.toString()))
            return written.toString();
        return label->text();
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(c))
        return button->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(c))
        return frame->title();
    return QString();
}

void setText(QWidget *c, const QString &t)
{
    if (auto *line = qobject_cast<QLineEdit *>(c)) {
        line->setText(t);
        // As in VB the text shows from its start; the box the user types in
        // keeps its cursor.
        if (!line->hasFocus())
            line->setCursorPosition(0);
    } else if (auto *combo = qobject_cast<QComboBox *>(c)) {
        if (combo->isEditable()) {
            if (combo->currentText() != t)
                combo->setEditText(t);
        } else {
            // A list combo takes a text only when it is one of its entries.
            const int i = combo->findText(t, Qt::MatchFixedString);
            if (i >= 0)
                combo->setCurrentIndex(i);
        }
    } else if (auto *area = qobject_cast<QPlainTextEdit *>(c)) {
        if (area->toPlainText() != t)
            area->setPlainText(t);
    } else if (auto *label = qobject_cast<QLabel *>(c)) {
        // A carriage return breaks the line, as the texts are written
        // ("… drücken.\rIn Spalten …"); reading gives back what was written.
        const QString shown = shownLines(t);
        label->setProperty(kWrittenCaption, shown == t ? QVariant() : QVariant(t));
        label->setText(shown);
    } else if (auto *button = qobject_cast<QAbstractButton *>(c)) {
        button->setText(t);
    } else if (auto *frame = qobject_cast<QGroupBox *>(c)) {
        frame->setTitle(t);
    }
}

int checkValue(const QWidget *c)
{
    if (auto *check = qobject_cast<const QCheckBox *>(c))
        return check->checkState() == Qt::Checked ? 1 : check->checkState() == Qt::PartiallyChecked ? 2 : 0;
    if (auto *button = qobject_cast<const QAbstractButton *>(c))
        return button->isChecked() ? 1 : 0;
    return 0;
}

void setCheckValue(QWidget *c, int value)
{
    if (auto *check = qobject_cast<QCheckBox *>(c)) {
        if (value == 2)
            check->setTristate(true);
        check->setCheckState(value == 0 ? Qt::Unchecked : value == 2 ? Qt::PartiallyChecked : Qt::Checked);
    } else if (auto *option = qobject_cast<QRadioButton *>(c)) {
        if (value != 0 && option->isChecked()) {
            // VB runs an option's Click again when it is set while selected.
            if (Events *e = c->findChild<Events *>(QStringLiteral("plat_events"), Qt::FindDirectChildrenOnly);
                e && e->click)
                e->click();
            return;
        }
        option->setChecked(value != 0);
    }
}

void setListIndex(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
}

void press(QAbstractButton *button)
{
    if (!button->isEnabled())
        return;
    // click() works on hidden buttons too and runs the clicked signal.
    button->click();
}

bool validateControl(QWidget *c)
{
    Events *e = c->findChild<Events *>(QStringLiteral("plat_events"), Qt::FindDirectChildrenOnly);
    if (!e)
        return true;
    if (!e->runValidate())
        return false;
    return true;
}

bool checkFocusedControl(QWidget *c)
{
    QWidget *window = c->window();
    for (QWidget *w = window->focusWidget(); w && w != window; w = w->parentWidget()) {
        Events *e = w->findChild<Events *>(QStringLiteral("plat_events"), Qt::FindDirectChildrenOnly);
        if (!e || (!e->validate && !e->lostFocus))
            continue;
        if (!e->runValidate()) {
            w->setFocus(Qt::OtherFocusReason);
            return false;
        }
        e->runLostFocusStaying();
        return true;
    }
    return true;
}

void setHelpLine(QWidget *c, QWidget *helpLine, const QString &t)
{
    c->setMouseTracking(true);
    if (auto *area = qobject_cast<QPlainTextEdit *>(c))
        area->viewport()->setMouseTracking(true);
    Events *e = Events::of(c);
    e->helpLine = helpLine;
    e->helpText = t;
    e->hasHelp = true;
}

void setWindowSurface(QWidget *surface, QWidget *helpLine)
{
    surface->setMouseTracking(true);
    Events *e = Events::of(surface);
    e->helpLine = helpLine;
    e->helpText.clear();
    e->hasHelp = true;
    e->surface = true;
}

namespace {

QPalette::ColorRole backRole(const QWidget *c)
{
    if (qobject_cast<const QLineEdit *>(c) || qobject_cast<const QPlainTextEdit *>(c) ||
        qobject_cast<const QComboBox *>(c))
        return QPalette::Base;
    if (qobject_cast<const QAbstractButton *>(c) && !qobject_cast<const QCheckBox *>(c) &&
        !qobject_cast<const QRadioButton *>(c))
        return QPalette::Button;
    return QPalette::Window;
}

} // namespace

void setBackColor(QWidget *c, qint32 vbColor)
{
    c->setProperty("BackColor", vbColor);
    QPalette p = c->palette();
    const QColor colour = colorFromVb(vbColor);
    const QPalette::ColorRole role = backRole(c);
    p.setColor(role, colour);
    if (role == QPalette::Button)
        p.setColor(QPalette::Window, colour);
    if (auto *combo = qobject_cast<QComboBox *>(c)) {
        p.setColor(QPalette::Button, colour);
        if (combo->lineEdit()) {
            QPalette lp = combo->lineEdit()->palette();
            lp.setColor(QPalette::Base, colour);
            combo->lineEdit()->setPalette(lp);
        }
    }
    c->setPalette(p);
    if (role == QPalette::Window)
        c->setAutoFillBackground(true);
    c->update();
}

qint32 backColor(const QWidget *c)
{
    const QVariant v = c->property("BackColor");
    if (v.isValid())
        return v.toInt();
    return backRole(c) == QPalette::Base ? vbcolor::WindowBackground : vbcolor::ButtonFace;
}

void setForeColor(QWidget *c, qint32 vbColor)
{
    c->setProperty("ForeColor", vbColor);
    QPalette p = c->palette();
    const QColor colour = colorFromVb(vbColor);
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    c->setPalette(p);
}

qint32 foreColor(const QWidget *c)
{
    const QVariant v = c->property("ForeColor");
    return v.isValid() ? v.toInt() : vbcolor::WindowText;
}


int vbKeyCodeOf(int key)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}
} // namespace plat
