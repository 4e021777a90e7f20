// Where windows open: wholly on the screen, and where the user last left a
// window of the same name during the run.
#include "platform/gui/fensterlage.h"

#include "tests/support/fensterverwalter.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QRect frei()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

void zeigen(QDialog &d)
{
    d.show();
    QCoreApplication::processEvents();
}

} // namespace

TEST(Fensterlage, OeffnetGanzAufDemBildschirm)
{
    plat::keepWindowPlaces();
    for (const QPoint ort : {QPoint(-200, -40), QPoint(frei().right() - 50, frei().bottom() - 20)}) {
        QDialog d;
        d.setObjectName(QStringLiteral("frmDraussen"));
        d.resize(300, 200);
        d.move(ort);
        zeigen(d);
        EXPECT_TRUE(frei().contains(d.frameGeometry())) << ort.x() << "," << ort.y();
    }
    // Larger than the screen: as large as the screen.
    QDialog gross;
    gross.setObjectName(QStringLiteral("frmGross"));
    gross.resize(frei().width() + 300, frei().height() + 300);
    zeigen(gross);
    EXPECT_TRUE(frei().contains(gross.frameGeometry()));
}

TEST(Fensterlage, VerschobenUndVergroessertBleibtEsFuerDenLauf)
{
    plat::keepWindowPlaces();
    const QRect geladen(40, 40, 300, 200);
    const auto öffnen = [&](QDialog &d) {
        d.setObjectName(QStringLiteral("frmVerschoben"));
        // The load places it where the design says.
        d.setGeometry(geladen);
        zeigen(d);
    };
    QRect gelassen;
    {
        QDialog erstes;
        öffnen(erstes);
        // The user moves and enlarges it.
        erstes.setGeometry(120, 90, 360, 240);
        QCoreApplication::processEvents();
        gelassen = QRect(erstes.frameGeometry().topLeft(), erstes.size());
        erstes.hide();
    }
    QDialog zweites;
    öffnen(zweites);
    EXPECT_EQ(QRect(zweites.frameGeometry().topLeft(), zweites.size()), gelassen);

    // A window nobody moved opens where its load puts it.
    QDialog anderes;
    anderes.setObjectName(QStringLiteral("frmUnbewegt"));
    anderes.setGeometry(geladen);
    zeigen(anderes);
    anderes.hide();
    QDialog wieder;
    wieder.setObjectName(QStringLiteral("frmUnbewegt"));
    wieder.setGeometry(QRect(60, 50, 300, 200));
    zeigen(wieder);
    EXPECT_EQ(wieder.geometry(), QRect(60, 50, 300, 200));
}

// Under a real window manager a dialog that Qt centres (the backup window,
// the lists) has its native window before it is placed, and the frame comes
// a moment after it was shown: it opens at the same place every time. The
// test starts a virtual screen with a window manager and runs the part
// below in a child process on it.
TEST(Fensterlage, UnterEinemFensterverwalterBleibtEinFensterWoEsAufging)
{
    if (!testsupport::fensterverwalterDa())
        GTEST_SKIP() << "Xvfb und openbox fehlen";
    testsupport::aufFensterverwalterLaufen(QStringLiteral("test_gui"), QStringLiteral("Fensterlage.AufDemFensterverwalter"));
}

TEST(Fensterlage, AufDemFensterverwalter)
{
    if (!testsupport::aufDemFensterverwalter())
        GTEST_SKIP() << "nur im Kindprozess des Tests darüber";
    plat::keepWindowPlaces();
    // Shown, then framed. What Qt learns of the frame is now and then lost
    // while the manager frames the window; nothing moves the window then.
    const auto gerahmt = [](QWidget &w) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        (void)QTest::qWaitFor([&w] { return w.frameGeometry() != w.geometry(); }, 5000);
    };
    QWidget haupt;
    haupt.setObjectName(QStringLiteral("frmHaupt"));
    haupt.setGeometry(100, 100, 800, 600);
    haupt.show();
    gerahmt(haupt);
    // Qt centres the first opening by the frame it guesses; from the second
    // opening on, the window opens where it was.
    QList<QPoint> orte;
    for (int i = 0; i < 5; ++i) {
        QDialog d(&haupt);
        d.setObjectName(QStringLiteral("frmDatensicherung"));
        d.resize(400, 300);
        d.show();
        gerahmt(d);
        if (orte.size() > 1) // a window put back where it was may move once more when framed
            (void)QTest::qWaitFor([&] { return d.geometry().topLeft() == orte[1]; }, 3000);
        // The inside's place, which the frame follows (what Qt knows of the
        // frame comes and goes while the manager frames the window).
        orte.append(d.geometry().topLeft());
        d.hide();
    }
    EXPECT_EQ(orte.mid(1), QList<QPoint>(4, orte[1]));
}
