// A small program started like the system's programs: it shows a window
// "Erster Titel", renames it "Zweiter Titel", asks a Yes/No question without
// a title and an input box, shows the answers in its caption, and asks
// "Wirklich beenden?" before it closes (No keeps it open). Started with
// "Fehler", it throws a run-time error from a window event that nothing
// traps instead. Started with "Sprache", it writes what Qt's own widgets and
// dialogs read about the language, a line each, and ends: February's name and
// 1.5 in the default locale, December's short name and the decimal point of
// the system locale (the file dialog's dates), the file dialog's "Look in"
// label, and the environment's LC_ALL.
#include "platform/gui/application.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/programidentity.h"
#include "platform/gui/programstart.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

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
    if (app.arguments().contains(QStringLiteral("Sprache"))) {
        QFileDialog datei;
        datei.setOption(QFileDialog::DontUseNativeDialog);
        const auto *suchenIn = datei.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        const QStringList zeilen{QLocale().monthName(2), QLocale().toString(1.5),
                                 QLocale::system().monthName(12, QLocale::ShortFormat),
                                 QString(QLocale::system().decimalPoint()), suchenIn ? suchenIn->text() : QString(),
                                 qEnvironmentVariable("LC_ALL")};
        std::printf("%s\n", zeilen.join(QLatin1Char('\n')).toUtf8().constData());
        return 0;
    }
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
