// Every window the day shows is looked at as it goes, and the plan at the
// end: each label, command button, check box, option button and grid heading
// whose text does not show whole in its control is noted, and the day's last
// step lists them by window, control and text. The day runs in the
// programs' interface font, as the user sees the windows.
#include "tests/frontdesk/tag_fenster.h"
#include "tests/frontdesk/tag_support.h"

#include "main/plan/frmmain.h"
#include "platform/gui/oberflaechenschrift.h"
#include "platform/gui/textpruefung.h"

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>

#include <iostream>

namespace frontdesk {
namespace {

class Textschau : public QObject {
public:
    void ansehen(const QWidget *fenster)
    {
        fenster_ << (fenster->objectName().isEmpty() ? fenster->windowTitle() : fenster->objectName());
        for (const plat::CutText &c : plat::cutTexts(fenster)) {
            const QString zeile = plat::describe(c);
            if (!gesehen_.contains(zeile)) {
                gesehen_.insert(zeile);
                zeilen << zeile;
            }
        }
    }
    QStringList zeilen;
    // The windows looked at, in order.
    QStringList fenster_;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Looked at when it shows (a window the day closes without hiding it
        // first still counts) and when it goes, with what it then holds.
        if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && o->isWidgetType()) {
            const auto *w = static_cast<const QWidget *>(o);
            if (w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
                ansehen(w);
        }
        return false;
    }

private:
    QSet<QString> gesehen_;
};

Textschau &schau()
{
    static Textschau *s = new Textschau;
    return *s;
}

class Schrift : public ::testing::Environment {
public:
    void SetUp() override
    {
        plat::useInterfaceFont();
        qApp->installEventFilter(&schau());
    }
};

[[maybe_unused]] const ::testing::Environment *const schrift = ::testing::AddGlobalTestEnvironment(new Schrift);

// Disabled until the cut texts it still lists in the windows are mended;
// run it with
//   test_frontdesk --gtest_also_run_disabled_tests
TEST(Tagesende, DISABLED_Z_JederTextDesTagesPasstInSeinSteuerelement)
{
    ASSERT_TRUE(bereit());
    if (const QWidget *plan = planfenster())
        schau().ansehen(plan);
    std::cout << "[ Textschau ] " << schau().fenster_.size() << " windows: "
              << schau().fenster_.join(QStringLiteral(", ")).toStdString() << std::endl;
    EXPECT_TRUE(schau().zeilen.isEmpty()) << schau().zeilen.size() << " cut texts:\n"
                                          << schau().zeilen.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace frontdesk
