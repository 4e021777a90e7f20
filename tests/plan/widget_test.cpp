// The plan widget inside a stand-in for the window's controls: what it
// draws, and how the scroll bar, the captions, the help area and the room
// labels reach the plan. With VELMORA_PLAN_BILD set, the picture of the
// first test is written to that file.
#include "tests/plan/plan_support.h"

#include "main/plan/planwidget.h"
#include "main/startup/datumpruefen.h"
#include "platform/core/twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace stavenor;
using namespace plantest;

namespace {

class WidgetTest : public PlanTest {
protected:
    std::unique_ptr<QWidget> fläche;
    PlanWidget *plan = nullptr;
    QScrollBar *scroll = nullptr;
    QToolButton *erster = nullptr;
    QToolButton *letzter = nullptr;
    QPlainTextEdit *hilfe = nullptr;
    QGroupBox *rahmen = nullptr;
    QLabel *überschrift = nullptr;
    QLineEdit *letztesZimmer = nullptr;

    void SetUp() override
    {
        PlanTest::SetUp();
        fläche = std::make_unique<QWidget>();
        plan = new PlanWidget(fläche.get());
        scroll = new QScrollBar(Qt::Vertical, fläche.get());
        scroll->setObjectName(QStringLiteral("VScroll1"));
        erster = new QToolButton(fläche.get());
        erster->setObjectName(QStringLiteral("cmdErster"));
        letzter = new QToolButton(fläche.get());
        letzter->setObjectName(QStringLiteral("cmdLetzter"));
        hilfe = new QPlainTextEdit(fläche.get());
        hilfe->setObjectName(QStringLiteral("lblHilfe"));
        rahmen = new QGroupBox(QStringLiteral("Belegungsart"), fläche.get());
        rahmen->setObjectName(QStringLiteral("fraBelegungsart"));
        überschrift = new QLabel(QStringLiteral("Einheiten"), fläche.get());
        überschrift->setObjectName(QStringLiteral("lbZimmerÜberschrift"));
        auto *verborgen = new QFrame(fläche.get());
        verborgen->hide();
        letztesZimmer = new QLineEdit(verborgen);
        letztesZimmer->setObjectName(QStringLiteral("txtLetztesZimmer"));
    }

    void TearDown() override
    {
        fläche.reset();
        PlanTest::TearDown();
    }

    // The window's load, through the widget.
    void fensterAufbauen(int n)
    {
        const qint32 K = KästchenHöhe;
        AnzahlTage = 28;
        ZimmerTabelleLaden();
        g = HauptfensterGeometrie{};
        LayoutVorlagenhöhen(g, K);
        LayoutVorlagenzeilen(g);
        LayoutZusatzspalten(g, ZusatzspaltenBelegt(), K);
        plan->GeometrieÜbernehmen(g);
        const qint32 länge = plan->SUBSetLabels(n, g);
        AnzeigeStart = QDateTime(kS, QTime(0, 0));
        PlanRechterRand = plan->subGenTage(n, 28, länge, g);
        plan->subZeigeDatum(AnzeigeStart, 28);
        if (AnzahlZimmer < ZimmerSichtbar)
            ZimmerSichtbar = AnzahlZimmer;
        letztesZimmer->setText(QString::number(AnzahlZimmer > ZimmerSichtbar ? ZimmerSichtbar : ZimmerSichtbar + 1));
        LayoutScrollbalken(g, AnzahlZimmer, ZimmerSichtbar, K, PlanRechterRand);
        if (g.ScrollSichtbar)
            ScrollMaximum = g.ScrollMaximum;
        LayoutTeilungslinien(g, ZimmerSichtbar, K);
        scroll->setRange(0, g.ScrollMaximum);
        scroll->setSingleStep(g.ScrollKlein);
        scroll->setPageStep(g.ScrollGross);
        const Rechteck r = Planrechteck(g);
        plan->setGeometry(plat::twipsToPixels(r.Left), plat::twipsToPixels(r.Top), plat::twipsToPixels(r.Width),
                          plat::twipsToPixels(r.Height));
        plan->GeometrieÜbernehmen(g);
    }

    QPoint mitte(const Rechteck &r) const { return plan->Pixel(r.Left + r.Width / 2, r.Top + r.Height / 2); }

    // The look of the widget's box in grid row `zeile` and column `spalte`.
    const PlanZellbild &box(int zeile, int spalte) const
    {
        return plan->Ansicht().Zellen.at(size_t(ZellenIndex(plan->Ansicht(), zeile, spalte + 1)));
    }

    static void klicken(QWidget *w, const QPoint &p, Qt::MouseButton knopf = Qt::LeftButton)
    {
        QMouseEvent drücken(QEvent::MouseButtonPress, p, w->mapToGlobal(p), knopf, knopf, Qt::NoModifier);
        QApplication::sendEvent(w, &drücken);
        QMouseEvent loslassen(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), knopf, Qt::NoButton,
                              Qt::NoModifier);
        QApplication::sendEvent(w, &loslassen);
    }
};

TEST_F(WidgetTest, DasBildZeigtZellenZusatzspalteUndGepunkteteRänder)
{
    sql(QStringLiteral("INSERT INTO tbZusätze (ZusatzFeld, Beschriftung, Bedeutung, Farbe) VALUES "
                       "(5, 'B', 'Balkon', 255)"));
    for (int i = 1; i <= 12; ++i)
        zimmer(i, QString::number(100 + i), QVariant(), QVariant(), 2, i == 1 ? QVariant(5) : QVariant());
    zimmer(13, QStringLiteral("Warteliste"));
    belegung({.zimmer = 1, .von = 2, .bis = 6, .art = 1});
    belegung({.zimmer = 3, .von = -2, .bis = 9, .art = 3, .checked = true});
    belegung({.zimmer = 4, .von = 8, .bis = 12, .art = 2});
    belegung({.zimmer = QVariant(), .von = 4, .bis = 7, .geloescht = true});
    fensterAufbauen(12);
    fläche->resize(plan->geometry().right() + 40, plan->geometry().bottom() + 20);
    const QImage bild = plan->grab().toImage();
    if (const QByteArray pfad = qgetenv("VELMORA_PLAN_BILD"); !pfad.isEmpty())
        bild.save(QString::fromLocal8Bit(pfad));

    auto farbeBei = [&](const QPoint &p) { return bild.pixelColor(p * bild.devicePixelRatio()); };
    const PlanAnsicht &p = plan->Ansicht();
    auto zelle = [&](int zeile, int spalte) { return mitte(box(zeile, spalte).Lage); };
    EXPECT_EQ(farbeBei(zelle(1, 3)), plat::colorFromVb(FarbeVerschieben(kBelegt, 60)));
    EXPECT_EQ(farbeBei(zelle(1, 4)), plat::colorFromVb(kBelegt));
    EXPECT_EQ(farbeBei(zelle(2, 5)), plat::colorFromVb(kSamstag));
    EXPECT_EQ(farbeBei(zelle(2, 6)), plat::colorFromVb(kSonntag));
    EXPECT_EQ(farbeBei(zelle(2, 7)), plat::colorFromVb(kHintergrund));
    EXPECT_EQ(farbeBei(mitte(p.txtSpalte1[1].Lage)), plat::colorFromVb(255));
    EXPECT_EQ(farbeBei(mitte(p.txtSpalte1[2].Lage)), plat::colorFromVb(plat::vbcolor::MenuBar))
        << "a room without entry shows the menu colour";
    // Row 11 is hidden: nothing of a box is drawn where it would lie.
    const QPoint verborgen = plan->Pixel(box(11, 4).Lage.Left + 130, fktTop(p, 11) + 130);
    EXPECT_NE(farbeBei(verborgen), plat::colorFromVb(kHintergrund));
    EXPECT_EQ(plan->ZelleBeiPixel(verborgen), -1);
    EXPECT_EQ(plan->ZelleBeiPixel(zelle(2, 7)), ZellenIndex(p, 2, 8));

    // The top border of a box: solid in the background colour, dotted
    // (background and fill alternating) for a checked-in stay.
    auto randfarben = [&](int zeile, int spalte) {
        const Rechteck &lage = box(zeile, spalte).Lage;
        const QRect r(plan->Pixel(lage.Left, lage.Top), plan->Pixel(lage.Rechts(), lage.Unten()));
        QSet<QRgb> farben;
        for (int x = r.left() + 2; x < r.right() - 2; ++x)
            farben.insert(farbeBei(QPoint(x, r.top())).rgb());
        return farben;
    };
    EXPECT_EQ(randfarben(1, 4), QSet<QRgb>{plat::colorFromVb(kHintergrund).rgb()});
    EXPECT_EQ(randfarben(3, 4),
              (QSet<QRgb>{plat::colorFromVb(kHintergrund).rgb(), plat::colorFromVb(kReserviert).rgb()}));
}

TEST_F(WidgetTest, DieTageskästchenSindGemaltWieMitDemStiftKästchenFürKästchen)
{
    // Checked-in stays (dotted borders) beside plain ones in both orders, at
    // the period's first and last day, and two checked-in ones side by side.
    sql(QStringLiteral("INSERT INTO tbZusätze (ZusatzFeld, Beschriftung, Bedeutung, Farbe) VALUES "
                       "(5, 'B', 'Balkon', 255)"));
    for (int i = 1; i <= 12; ++i)
        zimmer(i, QString::number(100 + i));
    zimmer(13, QStringLiteral("Warteliste"));
    belegung({.zimmer = 1, .von = 2, .bis = 5, .art = 1, .checked = true});
    belegung({.zimmer = 1, .von = 5, .bis = 9, .art = 2});
    belegung({.zimmer = 2, .von = 3, .bis = 6, .art = 3});
    belegung({.zimmer = 2, .von = 6, .bis = 8, .art = 1, .checked = true});
    belegung({.zimmer = 2, .von = 8, .bis = 10, .art = 2});
    belegung({.zimmer = 3, .von = -4, .bis = 3, .art = 2, .checked = true});
    belegung({.zimmer = 3, .von = 3, .bis = 6, .art = 3, .checked = true});
    belegung({.zimmer = 4, .von = 24, .bis = 40, .art = 1, .checked = true});
    belegung({.zimmer = 12, .von = 1, .bis = 4, .art = 1, .checked = true}); // a hidden row

    // Without and with an extra room column: the day columns lie a third of
    // a pixel apart, and only in the second layout do neighbouring boxes
    // share a pixel column.
    int gemeinsameSpalten = 0;
    for (const bool zusatzspalte : {false, true}) {
        SCOPED_TRACE(zusatzspalte ? "mit Zusatzspalte" : "ohne Zusatzspalte");
        if (zusatzspalte) {
            sql(QStringLiteral("UPDATE tbZimmernummern SET Zusatz1 = 5 WHERE Zimmernummer = 1"));
            delete plan;
            plan = new PlanWidget(fläche.get());
        }
        fensterAufbauen(12);
        fläche->resize(plan->geometry().right() + 40, plan->geometry().bottom() + 20);
        const QImage bild = plan->grab().toImage();

        // Painted once more over the picture, box by box in the order of
        // their index, with the pen: where the plan painted the same,
        // nothing changes.
        QImage nachgemalt = bild.copy();
        QPainter maler(&nachgemalt);
        QRect links;
        for (const PlanZellbild &b : plan->Ansicht().Zellen) {
            if (!b.Sichtbar)
                continue;
            const QPoint lo = plan->Pixel(b.Lage.Left, b.Lage.Top);
            const QPoint ru = plan->Pixel(b.Lage.Rechts(), b.Lage.Unten());
            const QRect r(lo, QSize(std::max(0, ru.x() - lo.x()), std::max(0, ru.y() - lo.y())));
            if (r.intersects(links))
                ++gemeinsameSpalten;
            links = r;
            if (b.Gepunktet) {
                maler.fillRect(r, plat::colorFromVb(b.Füllfarbe));
                maler.setPen(QPen(plat::colorFromVb(b.Randfarbe), 1, Qt::DotLine));
                maler.drawRect(r.adjusted(0, 0, -1, -1));
            } else {
                maler.fillRect(r, plat::colorFromVb(b.Randfarbe));
                maler.fillRect(r.adjusted(1, 1, -1, -1), plat::colorFromVb(b.Füllfarbe));
            }
        }
        maler.end();
        // The boxes of the extra column are painted after the day boxes and
        // cover the edge of the first one.
        QRegion zusatz;
        for (const PlanKasten &k : plan->Ansicht().txtSpalte1)
            if (k.Sichtbar)
                zusatz += QRect(plan->Pixel(k.Lage.Left, k.Lage.Top), plan->Pixel(k.Lage.Rechts(), k.Lage.Unten()));
        int abweichend = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixel(x, y) != nachgemalt.pixel(x, y) && !zusatz.contains(QPoint(x, y)) &&
                    ++abweichend <= 3)
                    ADD_FAILURE() << "Pixel " << x << "," << y;
        EXPECT_EQ(abweichend, 0);
    }
    EXPECT_GT(gemeinsameSpalten, 0);
}

TEST(Planlinien, GeradeLinienSindDieRechteckeIhrerPixel)
{
    const QList<QPair<QPoint, QPoint>> linien = {
        {{5, 3}, {5, 40}},   // upright
        {{5, 40}, {5, 3}},   // the other way
        {{2, 7}, {30, 7}},   // level
        {{30, 7}, {2, 7}},
        {{9, 9}, {9, 9}},    // a single point
        {{0, 0}, {47, 0}},   // along the edge
    };
    for (const auto &[a, b] : linien) {
        SCOPED_TRACE(testing::Message() << a.x() << "," << a.y() << " - " << b.x() << "," << b.y());
        QImage stift(48, 48, QImage::Format_ARGB32_Premultiplied);
        stift.fill(Qt::white);
        QImage gefüllt = stift.copy();
        QPainter s(&stift);
        s.setPen(QPen(QColor(Qt::red), 1));
        s.drawLine(a, b);
        s.end();
        QPainter f(&gefüllt);
        f.fillRect(GeradeLinienpixel(a, b), QColor(Qt::red));
        f.end();
        EXPECT_TRUE(stift == gefüllt);
    }
    EXPECT_TRUE(GeradeLinienpixel({1, 1}, {20, 30}).isEmpty()) << "a slanting line keeps the pen";
}

TEST_F(WidgetTest, DieBildlaufleisteUndIhreKnöpfeVerschiebenDieZeilen)
{
    zimmerAnlegen(20);
    fensterAufbauen(20);
    EXPECT_EQ(erster->toolTip(), QStringLiteral("Die Bildlaufleiste erhält mit 'Alt'  S den Fokus."));
    EXPECT_EQ(letzter->toolTip(), erster->toolTip());
    EXPECT_FALSE(scroll->hasTracking());

    scroll->setValue(668);
    EXPECT_EQ(plan->Ansicht().Felder.txtZimmer1, QStringLiteral("2"));
    EXPECT_EQ(letztesZimmer->text(), QStringLiteral("11"));
    letzter->click();
    EXPECT_EQ(scroll->value(), 7350);
    EXPECT_EQ(plan->Ansicht().Felder.txtZimmer1, QStringLiteral("12"));
    EXPECT_EQ(letztesZimmer->text(), QStringLiteral("21"));
    erster->click();
    EXPECT_EQ(plan->Ansicht().Felder.txtZimmer1, QStringLiteral("1"));
    EXPECT_EQ(letztesZimmer->text(), QStringLiteral("10"));
}

TEST_F(WidgetTest, DieRechteMaustasteBenenntRahmenUndÜberschriftUm)
{
    zimmerAnlegen(3);
    fensterAufbauen(3);
    EXPECT_EQ(rahmen->toolTip(), QStringLiteral("Bezeichnung ändern mit der rechten Maustaste"));
    EXPECT_EQ(überschrift->toolTip(), rahmen->toolTip());

    antworten.answerInput(QStringLiteral("Reserviert als:")).answerInput(QStringLiteral("Räume"));
    klicken(rahmen, QPoint(5, 5), Qt::RightButton);
    klicken(überschrift, QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(rahmen->title(), QStringLiteral("Reserviert als:"));
    EXPECT_EQ(überschrift->text(), QStringLiteral("Räume"));

    // The left button renames nothing.
    klicken(überschrift, QPoint(5, 5));
    EXPECT_EQ(antworten.remaining(), 0);
    EXPECT_EQ(antworten.records().size(), 2);
}

TEST_F(WidgetTest, ÜberEinemZimmerStehtSeineHilfeUndDerKlickÖffnetSeineReservierung)
{
    zimmer(1, QStringLiteral("101"), QStringLiteral("Seeseite"));
    for (int i = 2; i <= 14; ++i)
        zimmer(i, QString::number(100 + i));
    zimmer(15, QStringLiteral("Warteliste"));
    const QDate heute = QDate::currentDate();
    sql(QStringLiteral("INSERT INTO tblBelegung (Zimmernummer, Von, Bis, Kürzel) VALUES (1, ?, ?, 'H')"),
        {QDateTime(heute.addDays(-1), QTime(0, 0)), QDateTime(heute.addDays(3), QTime(0, 0))});
    const int id = wert(QStringLiteral("SELECT max(ID) FROM tblBelegung")).toInt();
    fensterAufbauen(14);

    const QPoint über = mitte(plan->Ansicht().lblZimmerNr[1].Lage);
    QMouseEvent bewegung(QEvent::MouseMove, über, plan->mapToGlobal(über), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QApplication::sendEvent(plan, &bewegung);
    EXPECT_EQ(hilfe->toPlainText(),
              QStringLiteral("Seeseite (2)\nDie können per Mausklick die aktuelle Reservierung öffnen."));

    klicken(plan, mitte(plan->Ansicht().lblZimmerNr[1].Lage));
    ASSERT_EQ(frmReservierung::Aufrufe().size(), 1);
    EXPECT_EQ(frmReservierung::Aufrufe()[0].lnIdBelegung, id);

    // A hidden room label takes no click.
    EXPECT_EQ(plan->ZimmerzeileBei(mitte(plan->Ansicht().lblZimmerNr[12].Lage)), 0);
    klicken(plan, mitte(plan->Ansicht().lblZimmerNr[12].Lage));
    EXPECT_EQ(frmReservierung::Aufrufe().size(), 1);
}

} // namespace

// A month name is not drawn over the day marks of its band nor over a week
// marker's line: its box shows the plan's background around the letters.
// February 2026 begins on a Sunday, so the marker of Monday the 2nd runs
// through the name.
TEST_F(WidgetTest, EinMonatsnameStehtNichtÜberDenTagesmarkenSeinesBandes)
{
    zimmerAnlegen(4);
    fensterAufbauen(4);
    fläche->resize(plan->geometry().right() + 40, plan->geometry().bottom() + 20);
    AnzeigeStart = QDateTime(QDate(2026, 1, 26), QTime(0, 0));
    plan->subZeigeDatum(AnzeigeStart, 28);
    const PlanAnsicht &p = plan->Ansicht();
    ASSERT_EQ(p.lbMonat.size(), 2u);
    const PlanBeschriftung &februar = p.lbMonat[1];
    ASSERT_TRUE(februar.Sichtbar);
    ASSERT_EQ(februar.Text, QStringLiteral("Februar"));
    const PlanLinie &marke = p.linMonday[2];
    ASSERT_TRUE(marke.Sichtbar);
    ASSERT_GT(marke.Lage.X1, februar.Lage.Left);
    ASSERT_LT(marke.Lage.X1, februar.Lage.Rechts());

    const QImage bild = plan->grab().toImage();
    const QRect name(plan->Pixel(februar.Lage.Left, februar.Lage.Top),
                     plan->Pixel(februar.Lage.Rechts(), februar.Lage.Unten()));
    const QColor band = plat::colorFromVb(Monatsfarbe(2));
    ASSERT_EQ(plat::colorFromVb(p.shMonate[8].Farbe), band);
    int bandpunkte = 0;
    int schrift = 0;
    for (int y = name.top(); y < name.bottom(); ++y) {
        for (int x = name.left(); x < name.right(); ++x) {
            const QColor c = bild.pixelColor(QPoint(x, y) * bild.devicePixelRatio());
            bandpunkte += c == band;
            schrift += c.lightness() < 128;
        }
    }
    EXPECT_EQ(bandpunkte, 0);
    EXPECT_GT(schrift, 0) << "the name is drawn";
    // Right of the name the band goes on.
    EXPECT_EQ(bild.pixelColor(plan->Pixel(p.shMonate[12].Lage.Left + 100, p.shMonate[12].Lage.Top + 100) *
                              bild.devicePixelRatio()),
              band);
}
