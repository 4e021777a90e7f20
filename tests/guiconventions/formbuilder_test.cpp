// The form builder: a table of controls becomes widgets with their names,
// captions, twips rectangles, tags, frames, arrays and tab order.
#include "platform/core/twips.h"
#include "platform/gui/datacombo.h"
#include "platform/gui/formbuilder.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

using namespace plat;

namespace {

QList<ControlSpec> beispielFormular()
{
    using K = ControlKind;
    return {
        {"fraPreis", K::Frame, "Preis", {120, 240, 3000, 1500}, -1, "gross"},
        {"txtPreis", K::TextBox, "0,00", {100, 300, 1200, 285}, 2, "", "fraPreis"},
        {"lbPreis", K::Label, "Preis pro Nacht", {100, 700, 1200, 255}, -1, "", "fraPreis"},
        {"txtName", K::TextBox, "", {3300, 240, 2000, 285}, 0},
        {"cboLand", K::DataCombo, "", {3300, 600, 2000, 315}, 1, "gross"},
        {"cmdAbbrechen", K::CommandButton, "Abbrechen", {3300, 1000, 1000, 375}, 4, "", "", 0},
        {"cmdAbbrechen", K::CommandButton, "Abbrechen", {4400, 1000, 1000, 375}, 3, "", "", 1},
        {"cmdSuchen", K::PictureButton, "Suchen", {5400, 240, 315, 315}, -1},
        {"fldID", K::TextBox, "0", {0, 0, 100, 100}, -1, "", "", -1, false},
        {"cboArt", K::ListCombo, "", {3300, 1500, 2000, 315}, 5},
    };
}

} // namespace

TEST(Formbauer, SteuerelementeMitNamenBeschriftungTwipsRahmenUndFeldern)
{
    QWidget fenster;
    const Form form = buildForm(&fenster, beispielFormular());

    ASSERT_EQ(form.controls().size(), 10);
    auto *preis = form.get<QLineEdit>("txtPreis");
    ASSERT_NE(preis, nullptr);
    EXPECT_EQ(preis->objectName(), "txtPreis");
    EXPECT_EQ(preis->text(), "0,00");
    // Inside its frame, relative to it.
    EXPECT_EQ(preis->parentWidget(), form.control("fraPreis"));
    EXPECT_EQ(twipsRect(preis), (TwipsRect{100, 300, 1200, 285}));
    EXPECT_EQ(preis->geometry().topLeft(), QPoint(twipsToPixels(100), twipsToPixels(300)));
    EXPECT_EQ(form.get<QLabel>("lbPreis")->text(), "Preis pro Nacht");
    EXPECT_EQ(form.get<QGroupBox>("fraPreis")->title(), "Preis");

    // Control arrays by index; the name alone finds no element.
    ASSERT_NE(form.get<QPushButton>("cmdAbbrechen", 0), nullptr);
    ASSERT_NE(form.get<QPushButton>("cmdAbbrechen", 1), nullptr);
    EXPECT_NE(form.control("cmdAbbrechen", 0), form.control("cmdAbbrechen", 1));
    EXPECT_EQ(form.control("cmdAbbrechen"), nullptr);
    EXPECT_EQ(form.control("cmdAbbrechen", 1)->property("Index").toInt(), 1);

    // Kinds.
    EXPECT_NE(form.get<DataCombo>("cboLand"), nullptr);
    EXPECT_NE(form.get<QToolButton>("cmdSuchen"), nullptr);
    EXPECT_FALSE(form.get<QComboBox>("cboArt")->isEditable());
    EXPECT_EQ(form.get<QPushButton>("txtName"), nullptr);
    EXPECT_EQ(form.control("gibtEsNicht"), nullptr);

    // Tags.
    EXPECT_EQ(tag(form.control("cboLand")), "gross");
    EXPECT_EQ(form.withTag("gross"), (QList<QWidget *>{form.control("fraPreis"), form.control("cboLand")}));

    // A hidden control stays hidden when the window shows.
    fenster.show();
    EXPECT_FALSE(form.control("fldID")->isVisible());
    EXPECT_TRUE(preis->isVisible());
}

TEST(Formbauer, TabReihenfolgeNachTabIndex)
{
    QWidget fenster;
    const Form form = buildForm(&fenster, beispielFormular());
    // 0 txtName, 1 cboLand, 2 txtPreis, 3 cmdAbbrechen(1), 4 cmdAbbrechen(0), 5 cboArt.
    QWidget *next = form.control("txtName");
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        order << next->objectName() + (next->property("Index").isValid() ? next->property("Index").toString() : "");
        do
            next = next->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus) || next->focusProxy());
    }
    EXPECT_EQ(order, (QStringList{"txtName", "cboLand", "txtPreis", "cmdAbbrechen1", "cmdAbbrechen0", "cboArt"}));
    EXPECT_FALSE(form.control("cmdSuchen")->focusPolicy() & Qt::TabFocus);
}

// Moving a control in the tab order shifts the controls between its old and
// its new place by one, as VB's TabIndex does; beyond the end means last.
TEST(Formbauer, TabIndexSetzenVerschiebtDieAnderen)
{
    const struct {
        int index;
        QStringList order;
    } fälle[] = {
        {0, {"cboArt", "txtName", "cboLand", "txtPreis", "cmdAbbrechen1", "cmdAbbrechen0"}},
        {2, {"txtName", "cboLand", "cboArt", "txtPreis", "cmdAbbrechen1", "cmdAbbrechen0"}},
        {99, {"txtName", "cboLand", "txtPreis", "cmdAbbrechen1", "cmdAbbrechen0", "cboArt"}},
    };
    for (const auto &fall : fälle) {
        QWidget fenster;
        const Form form = buildForm(&fenster, beispielFormular());
        setTabIndex(form.control("cboArt"), fall.index);
        QWidget *next = form.control(fall.order.first());
        QStringList order;
        for (int i = 0; i < 6; ++i) {
            order << next->objectName() +
                         (next->property("Index").isValid() ? next->property("Index").toString() : "");
            EXPECT_EQ(tabIndex(next), i) << next->objectName().toStdString();
            do
                next = next->nextInFocusChain();
            while (!(next->focusPolicy() & Qt::TabFocus) || next->focusProxy());
        }
        EXPECT_EQ(order, fall.order) << fall.index;
    }
    QWidget fenster;
    const Form form = buildForm(&fenster, beispielFormular());
    EXPECT_EQ(tabIndex(form.control("cmdSuchen")), -1);
}

TEST(Formbauer, TwipsBleibenGenauUndAndereGroessenWerdenNeuGelesen)
{
    QWidget fenster;
    const Form form = buildForm(&fenster, beispielFormular());
    QWidget *name = form.control("txtName");
    // 11655 twips are no whole number of pixels at 96 dpi: read back exactly.
    setTwipsWidth(name, 11655);
    EXPECT_EQ(twipsRect(name), (TwipsRect{3300, 240, 11655, 285}));
    setTwipsLeft(name, 8);
    EXPECT_EQ(twipsRect(name).Left, 8);
    EXPECT_EQ(twipsRect(name).Width, 11655);
    // A size changed by other means is read from the pixels.
    name->resize(100, name->height());
    EXPECT_EQ(twipsRect(name).Width, pixelsToTwips(100));
    EXPECT_EQ(twipsRect(name).Height, 285);

    QWidget ohne;
    ohne.setGeometry(10, 20, 30, 40);
    EXPECT_EQ(twipsRect(&ohne).Width, pixelsToTwips(30));

    // A window keeps its own twips.
    setTwipsRect(&fenster, TwipsRect{0, 0, 8280, 9135});
    EXPECT_EQ(twipsRect(&fenster).Width, 8280);
    EXPECT_EQ(twipsRect(&fenster).Height, 9135);
}

TEST(Formbauer, UnbekannterRahmenIstEinFehlerDerFormularbeschreibung)
{
    QWidget fenster;
    EXPECT_THROW(buildForm(&fenster, {{"txt", ControlKind::TextBox, "", {}, 0, "", "fraFehlt"}}),
                 std::invalid_argument);
}

TEST(Formbauer, MenueeintraegeMitNamenUndFeldindex)
{
    QWidget fenster;
    QMenuBar bar(&fenster);
    QMenu *datei = addMenu(&bar, "mnuDatei", "&Datei");
    addMenuEntry(datei, "mnuGroesse", "&Formulargröße als Vorgabe speichern");
    QMenu *dok = addMenu(&bar, "mnuWeitere", "&Weitere Dokumente");
    for (int i = 6; i <= 10; ++i)
        addMenuEntry(dok, "mnuDok", QString("Dokument %1").arg(i - 5), i);

    ASSERT_NE(findMenuEntry(&bar, "mnuGroesse"), nullptr);
    EXPECT_EQ(findMenuEntry(&bar, "mnuGroesse")->text(), "&Formulargröße als Vorgabe speichern");
    ASSERT_NE(findMenuEntry(&bar, "mnuDok", 8), nullptr);
    EXPECT_EQ(findMenuEntry(&bar, "mnuDok", 8)->text(), "Dokument 3");
    EXPECT_EQ(findMenuEntry(&bar, "mnuDok"), nullptr);
    EXPECT_EQ(findMenuEntry(&bar, "mnuDok", 11), nullptr);
    EXPECT_EQ(datei->title(), "&Datei");
}

namespace {

// The columns of a label's image that hold ink of its caption: pixels much
// darker than the label's background.
QList<int> tintenspalten(QLabel *l)
{
    const QImage bild = l->grab().toImage();
    const int grund = qGray(bild.pixel(0, 0));
    QList<int> spalten;
    for (int x = 0; x < bild.width(); ++x)
        for (int y = 0; y < bild.height(); ++y)
            if (grund - qGray(bild.pixel(x, y)) > 80) {
                spalten << x;
                break;
            }
    return spalten;
}

} // namespace

// A one-line label narrower than its caption in this system's font shows the
// caption whole in a smaller size; a label its caption fits, and a label of
// several lines, draw as a plain label does.
TEST(Formbauer, EineZuSchmaleBeschriftungZeigtIhrenTextGanz)
{
    QWidget fenster;
    fenster.resize(800, 200);
    const QString text = QStringLiteral("Geändert_von_Fremden");
    const QFontMetrics maß(fenster.font());
    const int breite = maß.horizontalAdvance(text);
    const qint32 twips = plat::pixelsToTwips(breite * 4 / 5);
    const Form form = buildForm(&fenster, {{"lbSchmal", ControlKind::Label, text, {0, 0, twips, 255}},
                                           {"lbBreit", ControlKind::Label, text, {0, 400, twips * 2, 255}},
                                           {"lbHoch", ControlKind::Label, text, {0, 800, twips, 1000}}});
    fenster.show();
    auto *schmal = form.get<QLabel>("lbSchmal");
    ASSERT_NE(schmal, nullptr);
    ASSERT_LT(schmal->width(), breite);
    const QList<int> tinte = tintenspalten(schmal);
    ASSERT_FALSE(tinte.isEmpty());
    EXPECT_LT(tinte.last(), schmal->width() - 2) << "the caption runs into the label's right edge";
    EXPECT_GT(tinte.last(), schmal->width() * 3 / 4) << "the caption is drawn too small";

    // The others as a plain label draws them.
    for (const char *name : {"lbBreit", "lbHoch"}) {
        auto *l = form.get<QLabel>(name);
        QLabel schlicht(text, &fenster);
        schlicht.setGeometry(l->geometry());
        schlicht.setBuddy(&schlicht);
        EXPECT_EQ(l->grab().toImage(), schlicht.grab().toImage()) << name;
    }
}

// A command button narrower than its caption breaks it into lines at its
// spaces, all of it inside the button; a caption that fits draws as on a
// plain button, a word divided for the break whole.
TEST(Formbauer, EinZuSchmalerKnopfBrichtSeineBeschriftungUm)
{
    QWidget fenster;
    fenster.resize(800, 200);
    const QString text = QStringLiteral("für alle Block- buchungen");
    const int breite = QFontMetrics(fenster.font()).horizontalAdvance(text);
    const qint32 twips = plat::pixelsToTwips(breite * 3 / 5);
    const Form form = buildForm(&fenster, {{"cmdSchmal", ControlKind::CommandButton, text, {0, 0, twips, 690}},
                                           {"cmdBreit", ControlKind::CommandButton, text, {0, 900, twips * 3, 690}}});
    fenster.show();
    auto *schmal = form.get<QPushButton>("cmdSchmal");
    ASSERT_NE(schmal, nullptr);
    const QImage bild = schmal->grab().toImage();
    // The caption's ink inside the button's frame lies in two lines, the
    // second starting below the first.
    const int grund = qGray(bild.pixel(bild.width() / 2, 3));
    QList<bool> zeilen;
    for (int y = 3; y < bild.height() - 3; ++y) {
        bool tinte = false;
        for (int x = 3; x < bild.width() - 3 && !tinte; ++x)
            tinte = grund - qGray(bild.pixel(x, y)) > 80;
        zeilen << tinte;
    }
    int bänder = 0;
    for (int i = 0; i < zeilen.size(); ++i)
        bänder += zeilen[i] && (i == 0 || !zeilen[i - 1]);
    EXPECT_EQ(bänder, 2);

    // Wide enough for one line: as a plain button, the divided word whole.
    auto *breit = form.get<QPushButton>("cmdBreit");
    QPushButton schlicht(QStringLiteral("für alle Blockbuchungen"), &fenster);
    schlicht.setGeometry(breit->geometry());
    EXPECT_EQ(breit->grab().toImage(), schlicht.grab().toImage());
}

// A word the design divided for a line break shows whole on a button wide
// enough for one line; a hyphen for a left-out word part stays.
TEST(Formbauer, EinGeteiltesWortStehtAufEinerZeileGanz)
{
    QWidget fenster;
    fenster.resize(800, 200);
    for (const auto &[beschriftung, gezeigt] :
         {std::pair{QStringLiteral("A&ktua- lisieren"), QStringLiteral("A&ktualisieren")},
          std::pair{QStringLiteral("&Ein- und Auschecken"), QStringLiteral("&Ein- und Auschecken")}}) {
        const Form form = buildForm(&fenster, {{"cmdBreit", ControlKind::CommandButton, beschriftung, {0, 0, 3000, 440}}});
        fenster.show();
        auto *knopf = form.get<QPushButton>("cmdBreit");
        ASSERT_NE(knopf, nullptr);
        QPushButton schlicht(gezeigt, &fenster);
        schlicht.setGeometry(knopf->geometry());
        EXPECT_EQ(knopf->grab().toImage(), schlicht.grab().toImage()) << beschriftung.toStdString();
        delete knopf;
    }
}

// A text box or editable combo box shows a text written into it while it
// lacks the focus from its start, however it was written (the combo's list
// chosen included); the box the user types in keeps its cursor at the end
// of what was written.
TEST(Formbauer, EinFeldOhneFokusZeigtEinenLangenTextVomAnfang)
{
    QWidget fenster;
    const QString zimmer = QStringLiteral("Doppelzimmer mit Seeblick (Nichtraucher)");
    Form form = buildForm(&fenster, {{"fldZimmer", ControlKind::ComboBox, "", {0, 0, 1590, 315}, 0},
                                     {"txtZimmer", ControlKind::TextBox, zimmer, {0, 400, 1590, 285}, 1},
                                     {"txtFokus", ControlKind::TextBox, "", {0, 800, 1590, 285}, 2}});
    auto *kombi = form.get<QComboBox>("fldZimmer");
    auto *feld = form.get<QLineEdit>("txtZimmer");
    EXPECT_EQ(feld->cursorPosition(), 0) << "the design's text";
    struct Schreiben {
        const char *wie;
        std::function<void()> tun;
        QLineEdit *box;
    };
    for (const Schreiben &s : {Schreiben{"setEditText", [&] { kombi->setEditText(zimmer); }, kombi->lineEdit()},
                               Schreiben{"list entry", [&] {
                                             kombi->addItem(QStringLiteral("101"));
                                             kombi->addItem(QStringLiteral("Appartement mit Küche (Raucher)"));
                                             kombi->setCurrentIndex(1);
                                         }, kombi->lineEdit()},
                               Schreiben{"setText", [&] { feld->setText(zimmer + QStringLiteral(" 2")); }, feld}}) {
        s.tun();
        EXPECT_FALSE(s.box->text().isEmpty()) << s.wie;
        EXPECT_EQ(s.box->cursorPosition(), 0) << s.wie;
    }

    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    auto *fokus = form.get<QLineEdit>("txtFokus");
    fokus->setFocus();
    ASSERT_TRUE(fokus->hasFocus());
    fokus->setText(zimmer);
    EXPECT_EQ(fokus->cursorPosition(), zimmer.size());

    // Chosen with the keys in the combo that has the focus: from its start,
    // marked whole.
    kombi->setFocus();
    ASSERT_TRUE(kombi->hasFocus());
    QTest::keyClick(kombi, Qt::Key_Up);
    QTest::keyClick(kombi, Qt::Key_Down);
    EXPECT_EQ(kombi->currentText(), QStringLiteral("Appartement mit Küche (Raucher)"));
    EXPECT_EQ(kombi->lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(kombi->lineEdit()->selectedText(), kombi->currentText());
}
