// The main window on the sample data as the user sees it: the menu, the
// plan area and the help area laid out one below the other, nothing cut off.
// With VELMORA_HAUPTFENSTER_BILD naming a file, the test also saves a picture
// of the window there, for a look by eye.
#include "tests/mainwindow/hauptfenster_support.h"

#include "main/startup/frmdatenbank.h"
#include "main/startup/programmwerte.h"

#include <QAction>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

using namespace hauptfenstertest;

TEST_F(HauptfensterTest, AufDenBeispieldatenZeigtDasFensterMenuePlanUndHilfebereich)
{
    lade.übersprungen << QStringLiteral("AngeboteBereinigen");
    stavenor::frmDatenbank::BeispieldatenSetzen(1);
    stavenor::frmMain *f = starten();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(antworten.records().isEmpty());

    QStringList menüs;
    for (QAction *a : f->menuBar()->actions())
        if (a->isVisible())
            menüs << a->text();
    EXPECT_EQ(menüs, QStringList({QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"),
                                  QStringLiteral("Inter&net "), QStringLiteral("E&xtras"),
                                  QStringLiteral("Datenübersicht"), QStringLiteral("&Info")}));

    QWidget *fläche = f->centralWidget();
    auto rechteck = [&](const char *name) {
        QWidget *w = fläche->findChild<QWidget *>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        EXPECT_TRUE(w && w->isVisible()) << name;
        return w ? w->geometry() : QRect();
    };
    const QRect plan = rechteck("Plan");
    const QRect hilfe = rechteck("lblHilfe");
    const QRect warnung = rechteck("lbWarnung");
    const QRect datum = rechteck("sspAktDatum");
    const QRect belegung = rechteck("fraBelegungsart");
    const QRect schliessen = rechteck("cmdSchliessen");
    const QRect neu = rechteck("cmdReservierung");

    EXPECT_GT(plan.height(), 100);
    EXPECT_GE(plan.top(), datum.bottom()) << "the plan lies below the date frame";
    EXPECT_GT(hilfe.top(), plan.bottom()) << "the help area lies below the plan";
    EXPECT_TRUE(hilfe.contains(warnung)) << "the warning sits in the help area";
    EXPECT_EQ(warnung.bottomRight(), hilfe.bottomRight());
    EXPECT_GT(belegung.left(), datum.right()) << "the booking-type frame stands right of the date frame";
    EXPECT_GT(neu.left(), hilfe.right()) << "the command buttons stand beside the help area";
    EXPECT_TRUE(fläche->rect().contains(schliessen)) << "nothing is cut off";
    EXPECT_TRUE(fläche->rect().contains(hilfe));
    EXPECT_TRUE(fläche->rect().contains(plan));

    const QByteArray ziel = qgetenv("VELMORA_HAUPTFENSTER_BILD");
    if (!ziel.isEmpty()) {
        EXPECT_TRUE(f->grab().save(QString::fromLocal8Bit(ziel)));
    }
}

// The date and weekday fields keep their design widths, which were made for a
// narrower face than this system's; each still shows its widest text whole
// (a line edit scrolls a text that does not fit, cutting off its start).
TEST_F(HauptfensterTest, DatumUndWochentagStehenGanzInIhrenFeldern)
{
    lade.übersprungen << QStringLiteral("AngeboteBereinigen");
    stavenor::frmMain *f = starten();
    ASSERT_NE(f, nullptr);

    struct Feld {
        const char *name;
        QStringList texte;
    };
    const Feld felder[] = {
        {"fldDatum", {QStringLiteral("00.00.00"), QStringLiteral("28.08.28"), QStringLiteral("26.12.26")}},
        {"fldWochentag",
         {QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"), QStringLiteral("Do"), QStringLiteral("Fr"),
          QStringLiteral("Sa"), QStringLiteral("So")}},
    };
    for (const Feld &feld : felder) {
        SCOPED_TRACE(feld.name);
        auto *e = f->findChild<QLineEdit *>(QString::fromUtf8(feld.name));
        ASSERT_NE(e, nullptr);
        QStyleOptionFrame option;
        option.initFrom(e);
        option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
        const QRect innen = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e)
                                .marginsRemoved(e->textMargins());
        // A line edit keeps two pixels free at either side of its text.
        const int platz = innen.width() - 4;
        const QFontMetrics maße(e->font());
        for (const QString &text : feld.texte)
            EXPECT_LE(maße.horizontalAdvance(text), platz) << text.toStdString();
    }
}
