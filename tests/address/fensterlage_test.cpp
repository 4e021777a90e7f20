// Where the address program's windows open on a screen smaller than their
// design, under a window manager that frames them after they were shown:
// wholly on the screen's available area, frame included.
#include "tests/address/listentest.h"

#include "platform/gui/fensterlage.h"
#include "tests/support/fensterverwalter.h"

#include <QGuiApplication>
#include <QScreen>

namespace adresstest {
namespace {

using vovizu::frmAdressDetail;
using vovizu::frmSuchen;

// The design's list window (14500 × 9000 twips) and the detail window are
// higher than this screen.
TEST(AdressFensterlage, AufEinemKleinenBildschirmGanzZuSehen)
{
    if (!testsupport::fensterverwalterDa())
        GTEST_SKIP() << "Xvfb und openbox fehlen";
    testsupport::aufFensterverwalterLaufen(QStringLiteral("test_address"),
                                           QStringLiteral("AdressfensterAufDemFensterverwalter.*"), QSize(1024, 600));
}

class AdressfensterAufDemFensterverwalter : public ListenTest {
protected:
    void SetUp() override
    {
        if (!testsupport::aufDemFensterverwalter())
            GTEST_SKIP() << "nur im Kindprozess des Tests darüber";
        ListenTest::SetUp();
        // As the programs' application object does.
        plat::keepWindowPlaces();
    }

    static QRect frei() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Shown and framed, and then wholly on the screen.
    static void ganzZuSehen(QWidget *w)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        (void)QTest::qWaitFor([w] { return w->frameGeometry() != w->geometry(); }, 5000);
        EXPECT_NE(w->frameGeometry(), w->geometry()) << "kein Rahmen";
        (void)QTest::qWaitFor([w] { return frei().contains(w->frameGeometry()); }, 5000);
        const QRect r = w->frameGeometry();
        EXPECT_TRUE(frei().contains(r)) << w->objectName().toStdString() << ": " << r.x() << "," << r.y() << " "
                                        << r.width() << "x" << r.height() << " auf " << frei().width() << "x"
                                        << frei().height();
    }
};

TEST_F(AdressfensterAufDemFensterverwalter, DieListeDasDetailfensterUndDieKategorien)
{
    adresseMit(QStringLiteral("Adler"));
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    ganzZuSehen(l);
    l->close();
    QApplication::processEvents();
    frmAdressDetail *f = öffnen(adresseMit(QStringLiteral("Berger")));
    ASSERT_NE(f, nullptr);
    ganzZuSehen(f);
    // The highest of the dialogs it opens.
    int gezeigt = 0;
    vovizu::LookupFensterWährendOffen() = [&](const QString &) {
        ++gezeigt;
        ganzZuSehen(QApplication::activeModalWidget());
    };
    drücken(f, "cmdKategorien");
    EXPECT_EQ(gezeigt, 1);
}

} // namespace
} // namespace adresstest
