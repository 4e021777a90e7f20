// The real address program: started on an address, found by its caption,
// closed by request, with the address handed back before its window is
// reported gone.
#include "tests/address/detailtest.h"

#include "main/startup/fenstersuchen.h"
#include "tests/gui/runningprogram.h"

namespace adresstest {
namespace {

class Programm : public DetailTest {
protected:
    static QString adress() { return testsupport::builtProgramFolder() + QStringLiteral("/adress"); }
};

TEST_F(Programm, AufEinerAdresseGestartetUndPerAnforderungGeschlossen)
{
    for (int i = 0; i < 17; ++i)
        adresseMit(QStringLiteral("Gast %1").arg(i));
    testgui::RunningProgram p(adress(), {QStringLiteral("17")});
    ASSERT_TRUE(p.waitForCaption(QStringLiteral("Adressverwaltung - Detail   Version 4.01")));
    // The caption is recorded as the window shows; its announcement follows.
    ASSERT_TRUE(QTest::qWaitFor([] { return stavenor::FensterSuchen(true, QStringLiteral("adressverwaltung")); },
                                30000));
    EXPECT_TRUE(stavenor::FensterSuchen(false, QStringLiteral("adressverwaltung")));
    // The window goes only after the hand-back is written.
    QString beimVerschwinden = QStringLiteral("(nie)");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            if (stavenor::FensterSuchen(true, QStringLiteral("adressverwaltung")))
                return false;
            beimVerschwinden = plat::ipc::clipboardText();
            return true;
        },
        30000));
    EXPECT_EQ(beimVerschwinden, "17");
    ASSERT_TRUE(p.waitForEnd());
    EXPECT_EQ(p.process().exitCode(), 0);
    EXPECT_EQ(plat::ipc::clipboardText(), "17");
}

TEST_F(Programm, AlleEndetSofortUndÜberlaufMitNull)
{
    plat::ipc::setClipboardText(QStringLiteral("4711"));
    {
        testgui::RunningProgram p(adress(), {QStringLiteral("alle")});
        ASSERT_TRUE(p.waitForEnd());
        EXPECT_EQ(plat::ipc::clipboardText(), "4711");
    }
    testgui::RunningProgram p(adress(), {QStringLiteral("2147483648")}, "Meldung: OK\n");
    ASSERT_TRUE(p.waitForEnd());
    const QList<plat::DialogRecord> r = p.records();
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.first().text, "Überlauf");
    EXPECT_EQ(r.first().title, "Adressverwaltung");
    EXPECT_EQ(plat::ipc::clipboardText(), "0");
}

} // namespace
} // namespace adresstest
