// Program identity (first cut: the program folder; completed with the settings store work).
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
} // namespace

void initProgramIdentity(int argc, char **argv)
{
    arguments().clear();
    for (int i = 0; i < argc; ++i)
        arguments() << QString::fromLocal8Bit(argv[i]);
}

QString programFolder()
{
    const QByteArray env = qgetenv("STAVENOR_PROGRAMMORDNER");
    if (!env.isEmpty())
        return QDir::cleanPath(QString::fromLocal8Bit(env));
    if (QCoreApplication::instance())
        return QDir::cleanPath(QCoreApplication::applicationDirPath());
    if (!arguments().isEmpty())
        return QFileInfo(arguments().first()).absolutePath();
    return QDir::currentPath();
}

QString programName()
{
    if (arguments().isEmpty())
        return QString();
    return QFileInfo(arguments().first()).completeBaseName();
}

QString commandLine()
{
    return arguments().mid(1).join(QLatin1Char(' '));
}

} // namespace plat
