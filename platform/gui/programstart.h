// What every program of the system does first: set up the dialog provider
// (Qt dialogs, or a scripted answerer when a test named an answer file) and
// announce its windows in the window registry.
#pragma once

class QApplication;
class QString;

namespace plat {

// Prepares the running program; called once right after the QApplication is
// created. programTitle is the application title message boxes fall back to.
void programStart(QApplication &app, const QString &programTitle);

} // namespace plat
