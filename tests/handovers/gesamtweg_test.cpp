// The whole road with the real block-booking program: the dialog in this
// process hands a reservation over, the program started detached shows its
// window, another workstation changes the rows, the program is closed, and
// the dialog's ticks show the new values and end the watch.
#include "tests/handovers/uebergabe_support.h"

#include "platform/core/settingsstore.h"
#include "platform/ipc/windowregistry.h"

#include <QTemporaryDir>

#include <csignal>

using namespace stavenor;

namespace uebergabetest {
namespace {

class Gesamtweg : public UebergabeTest {
protected:
    QTemporaryDir ordner;

    void SetUp() override
    {
        UebergabeTest::SetUp();
        // Programs really start here.
        plat::ipc::setStarter(nullptr);
        QFile::link(testsupport::builtProgramFolder() + QStringLiteral("/Talverin"), env.file(QStringLiteral("Talverin")));
        plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("LokalDB"),
                          env.file(data::kLokal));
        QFile(ordner.filePath(QStringLiteral("antworten.txt"))).open(QIODevice::WriteOnly);
        QFile(ordner.filePath(QStringLiteral("protokoll.txt"))).open(QIODevice::WriteOnly);
        qputenv("VELMORA_ANTWORTEN", ordner.filePath(QStringLiteral("antworten.txt")).toLocal8Bit());
        qputenv("VELMORA_PROTOKOLL", ordner.filePath(QStringLiteral("protokoll.txt")).toLocal8Bit());
        blockAnlegen();
    }
    void TearDown() override
    {
        // A program left by a failed test does not outlive it.
        for (const plat::ipc::AnnouncedWindow &w : plat::ipc::announcedWindows())
            if (w.title.contains(QStringLiteral("Blockbuchung")) && w.pid != QCoreApplication::applicationPid())
                ::kill(pid_t(w.pid), SIGKILL);
        qunsetenv("VELMORA_ANTWORTEN");
        qunsetenv("VELMORA_PROTOKOLL");
        UebergabeTest::TearDown();
    }
};

TEST_F(Gesamtweg, TheDialogFollowsTheRealBlockBookingProgram)
{
    ReservierungsFenster::Speichern() = [](ReservierungsFenster &) { return true; };
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBlockbuchung")));
    EXPECT_TRUE(antworten.records().isEmpty());
    ASSERT_TRUE(warten([] { return FensterSuchen(true, QStringLiteral("blockbuchung")); }));
    f->Block().timeBlock_Timer();
    EXPECT_TRUE(f->Block().timeBlock.isActive());

    // Another workstation changes the members.
    sql("UPDATE tblBelegung SET PreisProNacht = 60, Preis = 120, Fix = -1, Checked = -1 WHERE ID IN (1, 2, 3)");
    f->Block().timeBlock_Timer();
    EXPECT_EQ(text(f, "cboTarif"), "60,00");
    EXPECT_EQ(text(f, "fldPreis"), "120,00");
    EXPECT_EQ(text(f, "lbChecked"), "&Checked in");

    // The program is closed; the watch ends and the final refresh follows.
    FensterSuchen(false, QStringLiteral("Blockbuchung"));
    ASSERT_TRUE(warten([] { return !FensterSuchen(true, QStringLiteral("blockbuchung")); }));
    f->Block().timeBlock_Timer();
    EXPECT_FALSE(f->Block().timeBlock.isActive());
    EXPECT_TRUE(f->Block().timerKontrolle.isActive());
    f->Block().timerKontrolle_Timer();
    EXPECT_FALSE(f->Block().timerKontrolle.isActive());
    // The program showed its window and no message.
    const QList<plat::DialogRecord> protokoll = plat::readRecordFile(ordner.filePath(QStringLiteral("protokoll.txt")));
    bool fenster = false;
    for (const plat::DialogRecord &r : protokoll) {
        EXPECT_NE(r.kind, plat::DialogRecord::Kind::Message) << r.text.toStdString();
        fenster = fenster || (r.kind == plat::DialogRecord::Kind::Window && r.title == "Blockbuchungen Version 4.05");
    }
    EXPECT_TRUE(fenster);
}

} // namespace
} // namespace uebergabetest
