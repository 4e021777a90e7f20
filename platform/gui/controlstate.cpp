// Locked, TabStop and the beep.
#include "platform/gui/controlstate.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace plat {

namespace {

// Keeps a locked combo's list shut: no mouse press on the arrow, no keys
// that choose another row, no wheel.
class ComboLock : public QObject {
public:
    explicit ComboLock(QComboBox *combo) : QObject(combo)
    {
        setObjectName(QStringLiteral("plat_combolock"));
        combo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *combo = qobject_cast<QComboBox *>(watched);
        if (!combo || !combo->property("Locked").toBool())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // The edit field itself still takes the caret.
            if (combo->lineEdit() && combo->lineEdit()->geometry().contains(
                                         static_cast<QMouseEvent *>(event)->position().toPoint()))
                return false;
            return true;
        }
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                   key == Qt::Key_F4 || key == Qt::Key_Home || key == Qt::Key_End;
        }
        default:
            return false;
        }
    }
};

int beeps = 0;

} // namespace

void setLocked(QWidget *control, bool locked)
{
    control->setProperty("Locked", locked);
    if (auto *line = qobject_cast<QLineEdit *>(control)) {
        line->setReadOnly(locked);
    } else if (auto *area = qobject_cast<QPlainTextEdit *>(control)) {
        area->setReadOnly(locked);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (combo->lineEdit())
            combo->lineEdit()->setReadOnly(locked);
        if (!combo->findChild<ComboLock *>(QStringLiteral("plat_combolock"), Qt::FindDirectChildrenOnly))
            new ComboLock(combo);
    }
}

bool isLocked(const QWidget *control)
{
    return control->property("Locked").toBool();
}

void setTabStop(QWidget *control, bool tabStop)
{
    control->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool tabStop(const QWidget *control)
{
    return (control->focusPolicy() & Qt::TabFocus) != 0;
}

void beep()
{
    ++beeps;
    QApplication::beep();
}

int beepCount()
{
    return beeps;
}

void setMaxChars(QWidget *control, int chars)
{
    const int grenze = chars > 0 ? chars : 32767;
    if (auto *zeile = qobject_cast<QLineEdit *>(control)) {
        zeile->setMaxLength(grenze);
    } else if (auto *box = qobject_cast<QComboBox *>(control)) {
        if (box->lineEdit())
            box->lineEdit()->setMaxLength(grenze);
    } else if (auto *bereich = qobject_cast<QPlainTextEdit *>(control)) {
        // A text area has no limit of its own: what goes beyond is cut.
        const char *eigenschaft = "plat_maxChars";
        const bool verbunden = bereich->property(eigenschaft).isValid();
        bereich->setProperty(eigenschaft, chars);
        if (!verbunden)
            QObject::connect(bereich, &QPlainTextEdit::textChanged, bereich, [bereich, eigenschaft] {
                const int n = bereich->property(eigenschaft).toInt();
                const QString text = bereich->toPlainText();
                if (n > 0 && text.size() > n) {
                    bereich->setPlainText(text.left(n));
                    bereich->moveCursor(QTextCursor::End);
                }
            });
        if (chars > 0 && bereich->toPlainText().size() > chars)
            bereich->setPlainText(bereich->toPlainText().left(chars));
    }
}

} // namespace plat
