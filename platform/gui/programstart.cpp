// Start-up shared by the four programs.
#include "platform/gui/programstart.h"

#include "platform/core/dialogs.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/qtdialogs.h"
#include "platform/gui/windowregistry_hook.h"

#include <QApplication>
#include <QEvent>
#include <QFileSystemWatcher>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

namespace plat {

namespace {

// Qt's own texts (inside the file, colour and print dialogs) in German,
// where the translations are installed.
void germanQtTexts(QApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    else
        delete translator;
}

// Appends the caption of every top-level window to the record file when the
// window is shown and when its title changes while it is visible.
class CaptionRecorder : public QObject {
public:
    CaptionRecorder(FileAnswerer &answerer, QObject *parent) : QObject(parent), answerer_(answerer) {}

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange) && object->isWidgetType()) {
            auto *w = static_cast<QWidget *>(object);
            const Qt::WindowType type = w->windowType();
            if (w->isWindow() && w->isVisible() && type != Qt::Popup && type != Qt::ToolTip) {
                DialogRecord r;
                r.kind = DialogRecord::Kind::Window;
                r.title = w->windowTitle();
                r.objectName = w->objectName();
                answerer_.write(r);
            }
        }
        return false;
    }

private:
    FileAnswerer &answerer_;
};

// Carries out a "Schließen" of the answer file: when the file changes, at the
// start, and after each dialog (the command may wait behind an answer).
void closeOnCommand(QApplication &app, FileAnswerer &answerer)
{
    const QString file = answerer.answerFile();
    auto check = [&answerer] {
        if (answerer.takeCloseCommand())
            QTimer::singleShot(0, qApp, [] { QApplication::closeAllWindows(); });
    };
    auto *watcher = new QFileSystemWatcher(QStringList{file}, &app);
    QObject::connect(watcher, &QFileSystemWatcher::fileChanged, &app, [watcher, file, check] {
        check();
        if (!watcher->files().contains(file)) // replaced rather than appended to
            watcher->addPath(file);
    });
    answerer.setAfterDialog([check] { QTimer::singleShot(0, qApp, check); });
    QTimer::singleShot(0, &app, check);
}

// The dialog provider of the program: the file-driven answerer when a test
// named an answer or record file, else the Qt dialogs. Returns the answerer,
// or nullptr for the Qt dialogs.
FileAnswerer *installDialogs()
{
    const QString answers = qEnvironmentVariable("VELMORA_ANTWORTEN");
    const QString records = qEnvironmentVariable("VELMORA_PROTOKOLL");
    if (answers.isEmpty() && records.isEmpty()) {
        static QtDialogs qtDialogs;
        setDialogs(&qtDialogs);
        return nullptr;
    }
    static FileAnswerer fileAnswerer(answers, records);
    setDialogs(&fileAnswerer);
    return &fileAnswerer;
}

} // namespace

void programStart(QApplication &app, const QString &programTitle)
{
    app.setApplicationName(QStringLiteral("Velmora"));
    setApplicationTitle(programTitle);
    germanQtTexts(app);
    guardListEscape();
    installWindowRegistryHook(app);
    if (FileAnswerer *answerer = installDialogs()) {
        app.installEventFilter(new CaptionRecorder(*answerer, &app));
        if (!answerer->answerFile().isEmpty())
            closeOnCommand(app, *answerer);
    }
}

} // namespace plat
