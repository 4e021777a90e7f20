// The windows the menus reach beyond the day's road, each opened once from
// the plan's main menu and closed again as soon as it shows, so that the
// day's last step looks at their texts too: the settings pages, the season
// times, the holidays, the articles, the lists, the quick search, the
// database paths, the backup and the about box.
#include "tests/frontdesk/tag_fenster.h"
#include "tests/frontdesk/tag_support.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace frontdesk {
namespace {

// Closes every window that shows while it exists, once the window's show
// has run (its load and the look at its texts included).
class Schliesser : public QObject {
public:
    Schliesser() { qApp->installEventFilter(this); }
    ~Schliesser() override { qApp->removeEventFilter(this); }
    QStringList gezeigt;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            if (w->isWindow() && qobject_cast<QDialog *>(w) && !qobject_cast<QMessageBox *>(w)) {
                gezeigt << w->objectName();
                QTimer::singleShot(0, w, [fenster = QPointer<QWidget>(w)] {
                    if (fenster)
                        fenster->close();
                });
            }
        }
        return false;
    }
};

TEST(Tagesende, Y_JedesFensterDerMenuesOeffnetSich)
{
    ASSERT_TRUE(bereit());
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    ASSERT_TRUE(stavenorLäuft(antworten));
    for (const char *eintrag : {"mnuDateiParameter", "mnuSaisonzeiten", "mnuFeiertage", "mnuArtikel", "mnuSuchen",
                                "mnuSchnellsuche", "mnuDatenbank", "mnuSicherPfad", "mnuStavenor"}) {
        Schliesser schliesser;
        antworten.clear();
        if (eintrag == std::string_view("mnuDateiParameter"))
            antworten.answer(plat::vbOK); // the note that the other workstations start anew
        menüeintrag(eintrag);
        EXPECT_FALSE(schliesser.gezeigt.isEmpty()) << eintrag;
        EXPECT_FALSE(antworten.unexpected()) << eintrag;
    }
}

} // namespace
} // namespace frontdesk
