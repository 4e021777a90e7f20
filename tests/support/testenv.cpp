// Test environment folders.
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdlib>

namespace testsupport {

namespace {
void save(const char *name, QByteArray &old, bool &had)
{
    had = qEnvironmentVariableIsSet(name);
    old = qgetenv(name);
}
void restore(const char *name, const QByteArray &old, bool had)
{
    if (had)
        qputenv(name, old);
    else
        qunsetenv(name);
}
} // namespace

TestEnvironment::TestEnvironment()
{
    save("STAVENOR_PROGRAMMORDNER", oldProgram_, hadProgram_);
    save("XDG_CONFIG_HOME", oldConfig_, hadConfig_);
    save("XDG_RUNTIME_DIR", oldRuntime_, hadRuntime_);
    qputenv("STAVENOR_PROGRAMMORDNER", QFile::encodeName(program_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    QFile::setPermissions(runtime_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Nothing a test prints reaches a real printer.
    save("VELMORA_DRUCK_PDF", oldPrint_, hadPrint_);
    qputenv("VELMORA_DRUCK_PDF", QFile::encodeName(file(QStringLiteral("druck.pdf"))));
    QFile::copy(shippedFolder() + QStringLiteral("/Velmora.ini"), file(QStringLiteral("Velmora.ini")));
}

TestEnvironment::~TestEnvironment()
{
    restore("STAVENOR_PROGRAMMORDNER", oldProgram_, hadProgram_);
    restore("XDG_CONFIG_HOME", oldConfig_, hadConfig_);
    restore("XDG_RUNTIME_DIR", oldRuntime_, hadRuntime_);
    restore("VELMORA_DRUCK_PDF", oldPrint_, hadPrint_);
}

QString TestEnvironment::file(const QString &name) const
{
    return QDir(program_.path()).filePath(name);
}

Workstation::Workstation()
{
    QFile::setPermissions(runtime_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

Workstation::Current::Current(const Workstation &workstation) : old_(qgetenv("XDG_RUNTIME_DIR"))
{
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(workstation.runtimeFolder()));
}

Workstation::Current::~Current()
{
    qputenv("XDG_RUNTIME_DIR", old_);
}

QString builtProgramFolder() { return QStringLiteral(VELMORA_PROGRAMM_DIR); }
QString shippedFolder() { return QStringLiteral(VELMORA_AUSGELIEFERT_DIR); }
QString testBinFolder() { return QStringLiteral(VELMORA_TEST_BIN_DIR); }
QString sourceFolder() { return QStringLiteral(VELMORA_SOURCE_DIR); }

bool runProgram(const QString &program, const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1))
        return false;
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace testsupport
