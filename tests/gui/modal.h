// Driving modal dialogs in tests: an action runs on the next modal dialog once
// its event loop has started; a dialog the action left open is rejected, so
// that no test waits on a dialog.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace testgui {

// Runs `act` on the next modal dialog (found when the event loop next runs).
void onNextModal(std::function<void(QWidget *dialog)> act);

// Clicks the visible button of `dialog` whose text (without "&") is `text`;
// a test failure when there is none.
void clickButton(QWidget *dialog, const QString &text);

} // namespace testgui
