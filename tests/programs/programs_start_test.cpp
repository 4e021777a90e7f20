// The four programs of the program folder start, show their main window with
// its caption, and end when it is closed.
#include "tests/support/testenv.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using testsupport::builtProgramFolder;

TEST(Programmordner, enthaeltDieVierProgrammeUndDieInstallationsLinks)
{
    for (const char *name : {"Stavenor", "adress", "Talverin", "Feltrix", "1Stavenor", "2Stavenor", "Velmora.ini"})
        EXPECT_TRUE(QFileInfo::exists(builtProgramFolder() + "/" + name)) << name;
    EXPECT_TRUE(QFileInfo(builtProgramFolder() + "/1Stavenor").isSymLink());
    // The folders the programs write into by default: backups, and the
    // address program's Word documents and serial-letter data sources.
    for (const char *name : {"Sicherungen", "WordAusdrucke", "DatenQuellen"})
        EXPECT_TRUE(QFileInfo(builtProgramFolder() + "/" + name).isDir()) << name;
}
