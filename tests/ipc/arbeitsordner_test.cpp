// The working folder of a workstation: where it lies, its mode, and where it
// goes when the runtime folder cannot be used.
#include "platform/ipc/runtimefolder.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// In the user's runtime folder, made with the programs' creation mode; a
// second workstation (another runtime folder) has a folder of its own.
TEST(Arbeitsordner, liegtImLaufzeitordnerUndGehoertJedemArbeitsplatzAllein)
{
    testsupport::TestEnvironment env;
    const mode_t vorher = ::umask(007);
    const QString erster = plat::ipc::workingFolder();
    ::umask(vorher);
    EXPECT_EQ(erster, plat::ipc::runtimeFolder() + QStringLiteral("/Arbeitsdateien"));
    EXPECT_TRUE(erster.startsWith(env.runtimeFolder() + QLatin1Char('/')));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(erster).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0770u);
    EXPECT_EQ(plat::ipc::workingFile(QStringLiteral("Rechn.doc")), erster + QStringLiteral("/Rechn.doc"));

    testsupport::Workstation zweiter;
    testsupport::Workstation::Current am(zweiter);
    const QString zweiterOrdner = plat::ipc::workingFolder();
    EXPECT_NE(zweiterOrdner, erster);
    EXPECT_TRUE(zweiterOrdner.startsWith(zweiter.runtimeFolder() + QLatin1Char('/')));
}

// A runtime folder the programs may not use (open to others): the working
// files go to a folder of this process's own that no one else may enter,
// never into the refused folder.
TEST(Arbeitsordner, ohneNutzbarenLaufzeitordnerEinEigenerOrdnerDesProzesses)
{
    testsupport::TestEnvironment env;
    const QString velmora = env.runtimeFolder() + QStringLiteral("/velmora");
    ASSERT_TRUE(QDir().mkpath(velmora));
    QFile::setPermissions(velmora, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                       | QFileDevice::ReadOther | QFileDevice::ExeOther);
    const QString ordner = plat::ipc::workingFolder();
    EXPECT_FALSE(ordner.startsWith(env.runtimeFolder())) << ordner.toStdString();
    EXPECT_EQ(plat::ipc::workingFolder(), ordner) << "the same for the whole run";
    const QFileInfo info(ordner);
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.ownerId(), ::getuid());
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                    | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(QDir(velmora).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
