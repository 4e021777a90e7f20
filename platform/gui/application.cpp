// The application object with the run-time error message for errors no
// handler trapped.
#include "platform/gui/application.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/gui/fensterlage.h"
#include "platform/gui/oberflaechenschrift.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <QByteArray>
#include <QLocale>
#include <QWidget>

namespace plat {

namespace {

// The session's language settings, as the environment had them.
struct Sitzungssprache {
    const char *name;
    QByteArray wert;
    bool gesetzt;
};

constexpr const char *kSprachvariablen[] = {"LC_ALL", "LANGUAGE"};
Sitzungssprache gesichert[std::size(kSprachvariablen)];

// Qt's widgets and dialogs (the file dialog's dates, the numbers and month
// names of its boxes) read the session's language from the environment when
// the application object is made: for that moment the environment says
// German. Returns `argc` for the application object's constructor.
int &deutschFürQt(int &argc)
{
    for (std::size_t i = 0; i < std::size(kSprachvariablen); ++i) {
        const char *name = kSprachvariablen[i];
        gesichert[i] = {name, qgetenv(name), qEnvironmentVariableIsSet(name)};
    }
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("LANGUAGE", "de_DE:de");
    return argc;
}

// Gives the environment back its session language, for the C library and
// the programs this one starts.
void sitzungsspracheZurück()
{
    for (const Sitzungssprache &v : gesichert) {
        if (v.gesetzt)
            qputenv(v.name, v.wert);
        else
            qunsetenv(v.name);
    }
    std::setlocale(LC_ALL, "");
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(deutschFürQt(argc), argv)
{
    sitzungsspracheZurück();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Guest data and the password file are for the front desk's group only.
    files::restrictCreationModes();
    useInterfaceFont();
    keepWindowPlaces();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        reportUntrappedError(e);
    }
}

QString untrappedErrorText(const std::exception &e)
{
    if (const auto *vb = dynamic_cast<const VbError *>(&e))
        return vb->numberText();
    if (dynamic_cast<const std::bad_alloc *>(&e))
        return VbError(7, QStringLiteral("Nicht genügend Speicher")).numberText();
    return VbError(err::InvalidProcedureCall, QString::fromUtf8(e.what())).numberText();
}

void reportUntrappedError(const std::exception &e)
{
    const QString text = untrappedErrorText(e);
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    try {
        msgBox(text, vbOKOnly + vbCritical);
    } catch (...) {
        // The program ends all the same.
    }
    std::fflush(nullptr);
    std::_Exit(1);
}

QWidget *ownerWindow()
{
    QWidget *aktiv = QApplication::activeWindow();
    return aktiv && aktiv->isVisible() ? aktiv : nullptr;
}

} // namespace plat
