// The programs' application object. A run-time error that no handler traps
// ends the program as the VB run time ended it: a message box "Laufzeitfehler
// '<number>':" with the error's description, then the program stops at once.
// Without this, an exception reaching Qt's event loop would end the program
// without a word. Database files stay consistent: a transaction that was
// open is rolled back by the next program that opens the file.
#pragma once

#include <QApplication>

#include <exception>

namespace plat {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);

    // Delivers the event; an exception out of its handler is reported with
    // reportUntrappedError and ends the program.
    bool notify(QObject *receiver, QEvent *event) override;
};

// The text of the run-time error message for an exception: "Laufzeitfehler
// '<number>':" + CR LF CR LF + description; memory exhaustion is error 7
// "Nicht genügend Speicher", another exception error 5 with its text.
QString untrappedErrorText(const std::exception &e);

// Shows the run-time error message (OK only, critical icon, the program's
// title) and ends the program with exit code 1, without running any further
// handler.
[[noreturn]] void reportUntrappedError(const std::exception &e);

// The window a new window or dialog belongs to: the active window while it is
// shown. A window that has just closed itself stays the active one until the
// pending events run; a new window made its child would be deleted with it,
// so then there is none.
QWidget *ownerWindow();

} // namespace plat
