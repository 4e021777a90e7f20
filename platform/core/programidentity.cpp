// Who the running program is. argv is kept as given, before QApplication takes
// its own options out of it, because the installation number lives in the
// name the program was started under, and a symbolic link such as 1Stavenor
// is visible only there (the resolved binary path says "Stavenor").
#include "platform/core/programidentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace plat {

namespace {
QStringList &arguments()
{
    static QStringList args;
    return args;
}

// argv as recorded, or, when main() did not record it, as the application has it.
QStringList currentArguments()
{
    if (!arguments().isEmpty())
        return arguments();
    if (QCoreApplication::instance())
        return QCoreApplication::arguments();
    return {};
}
} // namespace

void initProgramIdentity(int argc, char **argv)
{
    arguments().clear();
    for (int i = 0; i < argc; ++i)
        arguments() << QString::fromLocal8Bit(argv[i]);
}

QString programFolder()
{
    const QString env = qEnvironmentVariable("STAVENOR_PROGRAMMORDNER");
    if (!env.isEmpty())
        return QDir::cleanPath(QDir(env).absolutePath());
    if (QCoreApplication::instance())
        return QDir::cleanPath(QCoreApplication::applicationDirPath());
    const QStringList args = currentArguments();
    if (!args.isEmpty())
        return QFileInfo(args.first()).absolutePath();
    return QDir::currentPath();
}

QString programName()
{
    const QStringList args = currentArguments();
    if (args.isEmpty())
        return QString();
    QString name = args.first();
    // A name given with Windows separators ("C:\Programme\Feltrix.exe") has its
    // folder cut off just the same.
    name = name.mid(qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

QString commandLine()
{
    return currentArguments().mid(1).join(QLatin1Char(' '));
}

} // namespace plat
