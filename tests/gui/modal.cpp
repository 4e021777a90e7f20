// Driving modal dialogs in tests.
#include "tests/gui/modal.h"

#include "platform/core/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace testgui {

namespace {

// Every dialog of this test program that no test expected is a test failure.
const bool reportUnexpectedDialogs = [] {
    plat::ScriptedAnswerer::setDefaultFailureHandler([](const QString &m) { ADD_FAILURE() << m.toStdString(); });
    return true;
}();

// The dialog may not be shown yet when the event loop first runs; it is looked
// for again on later turns of the loop, a bounded number of times.
void attempt(std::function<void(QWidget *)> act, int turnsLeft)
{
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog) {
        if (turnsLeft > 0)
            QTimer::singleShot(0, qApp, [act, turnsLeft] { attempt(act, turnsLeft - 1); });
        else
            ADD_FAILURE() << "no modal dialog appeared";
        return;
    }
    act(dialog);
    if (dialog->isVisible())
        if (auto *d = qobject_cast<QDialog *>(dialog); d && QApplication::activeModalWidget() == d)
            QTimer::singleShot(0, d, [d] {
                if (d->isVisible())
                    d->reject();
            });
}

} // namespace

void onNextModal(std::function<void(QWidget *)> act)
{
    QTimer::singleShot(0, qApp, [act] { attempt(act, 100); });
}

void clickButton(QWidget *dialog, const QString &text)
{
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
        if (b->isVisible() && QString(b->text()).remove(QLatin1Char('&')) == text) {
            b->click();
            return;
        }
    }
    ADD_FAILURE() << "no button \"" << text.toStdString() << "\"";
}

} // namespace testgui
