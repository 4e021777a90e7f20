// The program's identity: the name it was started under, its command line
// and its program folder.
#include "platform/core/programidentity.h"
#include "tests/support/testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Records a made-up argv for the duration of a test; afterwards the
// application's own arguments count again.
class Argv {
public:
    explicit Argv(std::vector<std::string> args) : args_(std::move(args))
    {
        for (auto &a : args_)
            ptrs_.push_back(a.data());
        plat::initProgramIdentity(int(ptrs_.size()), ptrs_.data());
    }
    ~Argv() { plat::initProgramIdentity(0, nullptr); }

private:
    std::vector<std::string> args_;
    std::vector<char *> ptrs_;
};

} // namespace

TEST(Programmidentitaet, NameOhneOrdnerUndEndung)
{
    const struct {
        const char *argv0;
        const char *name;
    } cases[] = {
        {"/opt/stavenor/1Stavenor", "1Stavenor"}, // the installation link, not the resolved binary
        {"./2Stavenor", "2Stavenor"},
        {"Stavenor", "Stavenor"},
        {"Feltrix.exe", "Feltrix"},
        {"C:\\Programme\\Stavenor\\adress.exe", "adress"},
        {"/pfad/mit.punkt/Talverin", "Talverin"},
    };
    for (const auto &c : cases) {
        Argv argv({c.argv0});
        EXPECT_EQ(plat::programName(), QString::fromUtf8(c.name)) << c.argv0;
    }
}

TEST(Programmidentitaet, KommandozeileAlsEinText)
{
    {
        Argv argv({"/x/Feltrix", "1"});
        EXPECT_EQ(plat::commandLine(), QStringLiteral("1"));
    }
    {
        // Arguments are joined again with one blank, as Command$ gives them.
        Argv argv({"/x/adress", "4711", "alle", "Grüße"});
        EXPECT_EQ(plat::commandLine(), QStringLiteral("4711 alle Grüße"));
    }
    {
        Argv argv({"/x/Talverin"});
        EXPECT_EQ(plat::commandLine(), QString());
    }
}

TEST(Programmidentitaet, ProgrammordnerAusUmgebungGehtVor)
{
    testsupport::TestEnvironment env;
    EXPECT_EQ(plat::programFolder(), QDir::cleanPath(env.programFolder()));

    qputenv("STAVENOR_PROGRAMMORDNER", QFile::encodeName(env.programFolder() + "/unter/../"));
    EXPECT_EQ(plat::programFolder(), QDir::cleanPath(env.programFolder()));
}

TEST(Programmidentitaet, OhneUmgebungDerOrdnerDesProgramms)
{
    const QByteArray old = qgetenv("STAVENOR_PROGRAMMORDNER");
    const bool had = qEnvironmentVariableIsSet("STAVENOR_PROGRAMMORDNER");
    qunsetenv("STAVENOR_PROGRAMMORDNER");
    EXPECT_EQ(plat::programFolder(), QDir::cleanPath(QCoreApplication::applicationDirPath()));
    if (had)
        qputenv("STAVENOR_PROGRAMMORDNER", old);
}
