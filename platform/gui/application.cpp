// The application object with the run-time error message for errors no
// handler trapped.
#include "platform/gui/application.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/gui/fensterlage.h"
#include "platform/gui/oberflaechenschrift.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include <QWidget>

namespace plat {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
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
