// A small program started like the system's programs: it shows a window
// "Erster Titel", renames it "Zweiter Titel", asks a Yes/No question without
// a title and an input box, shows the answers in its caption, and asks
// "Wirklich beenden?" before it closes (No keeps it open). Started with
// "Fehler", it throws a run-time error from a window event that nothing
// traps instead.
#include "platform/gui/application.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/programidentity.h"
#include "platform/gui/programstart.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>

namespace {
class ProbeWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (plat::msgBox(QStringLiteral("Wirklich beenden?"), plat::vbYesNo + plat::vbQuestion) != plat::vbYes)
            event->ignore();
    }
};
} // namespace

int main(int argc, char *argv[])
{
    plat::initProgramIdentity(argc, argv);
    plat::Application app(argc, argv);
    plat::programStart(app, QStringLiteral("Probe"));
    ProbeWindow window;
    window.setObjectName(QStringLiteral("frmProbe"));
    window.setWindowTitle(QStringLiteral("Erster Titel"));
    window.show();
    if (app.arguments().contains(QStringLiteral("Fehler"))) {
        QTimer::singleShot(0, &window, [] { throw plat::VbError(plat::err::TypeMismatch); });
        return app.exec();
    }
    QTimer::singleShot(0, &window, [&window] {
        window.setWindowTitle(QStringLiteral("Zweiter Titel"));
        const int answer = plat::msgBox(QStringLiteral("Weiter?"), plat::vbYesNo + plat::vbQuestion);
        const QString text = plat::inputBox(QStringLiteral("Wert?"), QString(), QStringLiteral("5"));
        window.setWindowTitle(QStringLiteral("Antwort %1 %2").arg(answer).arg(text));
    });
    return app.exec();
}
