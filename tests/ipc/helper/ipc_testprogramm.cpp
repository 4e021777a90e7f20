// A small program of the system for the tests of the window registry, the
// clipboard and program starts. Started as
//   ipc_testprogramm fenster <title> [--schliessen-wartet] [--schliessen-schreibt <text>]
//       shows a main window with that title and takes commands, one a line, on
//       standard input: "titel <text>" retitles the window, "meldung <title>"
//       shows a message box with that title, "weiter" lets a waiting close
//       handler go on. With --schliessen-wartet the close handler prints
//       "schliesst" and waits for "weiter"; with --schliessen-schreibt it then
//       puts the text on the clipboard. End of input ends the program.
//   ipc_testprogramm ablage-setzen <text> | ablage-lesen | ablage-leeren
//       sets, prints or clears the clipboard and ends.
// Started under another name (a link "adress" or "Sabrunt" in a program
// folder) it writes its arguments and its command-line text as JSON into
// "<program folder>/<name>.args" and ends.
#include "platform/core/programidentity.h"
#include "platform/gui/programstart.h"
#include "platform/ipc/clipboard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

// One line of standard input without its line end; nothing at end of input.
// Read byte by byte so that nothing is buffered past the line.
std::optional<QByteArray> readInputLine()
{
    QByteArray line;
    char c = 0;
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n <= 0)
            return line.isEmpty() ? std::nullopt : std::optional<QByteArray>(line);
        if (c == '\n')
            return line;
        line.append(c);
    }
}

void say(const char *text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class TestFenster : public QWidget {
public:
    bool wartet = false;
    std::optional<QString> schreibt;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (wartet) {
            say("schliesst");
            while (auto line = readInputLine()) {
                if (*line == "weiter")
                    break;
            }
        }
        if (schreibt)
            plat::ipc::setClipboardText(*schreibt);
        event->accept();
    }
};

int recordArguments(int argc, char **argv)
{
    QJsonArray args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const QJsonObject record{{QStringLiteral("argv"), args}, {QStringLiteral("command"), plat::commandLine()}};
    QSaveFile file(plat::programFolder() + QLatin1Char('/') + plat::programName() + QStringLiteral(".args"));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QJsonDocument(record).toJson());
    return file.commit() ? 0 : 1;
}

int showWindow(QApplication &app, const QStringList &args)
{
    TestFenster fenster;
    fenster.setWindowTitle(args.value(2));
    for (int i = 3; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--schliessen-wartet"))
            fenster.wartet = true;
        else if (args[i] == QLatin1String("--schliessen-schreibt"))
            fenster.schreibt = args.value(++i);
    }
    fenster.resize(300, 200);
    fenster.show();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        const auto line = readInputLine();
        if (!line) {
            input.setEnabled(false);
            QApplication::quit();
            return;
        }
        const QString command = QString::fromUtf8(*line);
        if (command.startsWith(QLatin1String("titel ")))
            fenster.setWindowTitle(command.mid(6));
        else if (command.startsWith(QLatin1String("meldung "))) {
            auto *box = new QMessageBox(QMessageBox::Information, command.mid(8), QStringLiteral("Meldung"),
                                        QMessageBox::Ok, &fenster);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setModal(false);
            box->show();
        }
    });
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    plat::initProgramIdentity(argc, argv);
    if (plat::programName() != QLatin1String("ipc_testprogramm"))
        return recordArguments(argc, argv);

    QApplication app(argc, argv);
    plat::programStart(app, QStringLiteral("Testprogramm"));
    const QStringList args = QCoreApplication::arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("fenster"))
        return showWindow(app, args);
    if (mode == QLatin1String("ablage-setzen")) {
        plat::ipc::setClipboardText(args.value(2));
        return 0;
    }
    if (mode == QLatin1String("ablage-lesen")) {
        say(plat::ipc::clipboardText().toUtf8().constData());
        return 0;
    }
    if (mode == QLatin1String("ablage-leeren")) {
        plat::ipc::clearClipboard();
        return 0;
    }
    return 2;
}
