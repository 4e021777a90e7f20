// A window's activation: from another window of the program and after a
// modal window opened from it closes, never when the user comes back from
// another program or closes a message box over it. The desktop's events are
// sent as a desktop sends them.
#include "platform/gui/aktivierung.h"

#include "tests/support/desktop.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void senden(QObject *an, QEvent::Type typ)
{
    QEvent e(typ);
    QCoreApplication::sendEvent(an, &e);
}

using testsupport::zurückAusAnderemProgramm;

struct Fenster {
    QDialog plan;
    QDialog fenster{&plan};
    int aktivierungen = 0;

    Fenster()
    {
        plan.setObjectName(QStringLiteral("plan"));
        plat::onActivate(&fenster, [this] { ++aktivierungen; });
        plan.show();
        EXPECT_TRUE(testsupport::bisAktiv(&plan));
        fenster.show();
        EXPECT_TRUE(testsupport::bisAktiv(&fenster));
    }
};

} // namespace

TEST(Aktivierung, ErstesZeigenUndRueckkehrAusAnderemFensterDesProgramms)
{
    Fenster f;
    EXPECT_EQ(f.aktivierungen, 1);

    // The plan next to it is another window of the program.
    senden(&f.fenster, QEvent::WindowDeactivate);
    senden(&f.plan, QEvent::WindowActivate);
    senden(&f.plan, QEvent::WindowDeactivate);
    senden(&f.fenster, QEvent::WindowActivate);
    EXPECT_EQ(f.aktivierungen, 2);
}

TEST(Aktivierung, NichtBeiRueckkehrAusEinemAnderenProgramm)
{
    Fenster f;
    const int vorher = f.aktivierungen;
    zurückAusAnderemProgramm(&f.fenster);
    zurückAusAnderemProgramm(&f.fenster);
    // The desktop may also activate it again without a gap.
    senden(&f.fenster, QEvent::WindowActivate);
    EXPECT_EQ(f.aktivierungen, vorher);
}

TEST(Aktivierung, NachDemSchliessenEinesModalenFenstersDaraus)
{
    Fenster f;
    const int vorher = f.aktivierungen;
    QDialog modal(&f.fenster);
    QTimer::singleShot(0, &modal, [&] {
        // The user visits another program while the modal window is open.
        EXPECT_TRUE(testsupport::bisAktiv(&modal));
        zurückAusAnderemProgramm(&modal);
        modal.accept();
    });
    modal.exec();
    EXPECT_TRUE(testsupport::bisAktiv(&f.fenster));
    EXPECT_EQ(f.aktivierungen, vorher + 1);
}

TEST(Aktivierung, NichtNachEinerMeldungDarueber)
{
    Fenster f;
    const int vorher = f.aktivierungen;
    QMessageBox box(QMessageBox::Information, QStringLiteral("T"), QStringLiteral("Meldung"), QMessageBox::Ok,
                    &f.fenster);
    QTimer::singleShot(0, &box, [&] {
        EXPECT_TRUE(testsupport::bisAktiv(&box));
        box.accept();
    });
    box.exec();
    EXPECT_TRUE(testsupport::bisAktiv(&f.fenster));
    EXPECT_EQ(f.aktivierungen, vorher);
}
