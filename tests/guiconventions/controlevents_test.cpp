// The window conventions: code writes run the handlers, key filters, the
// validation that keeps the focus, the help line, the window's surface and
// the state colours.
#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/formbuilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace plat;

namespace {

// A shown, active window with two text boxes, a button, a combo, a label
// and a help line.
struct Fenster {
    QWidget w;
    Form form;
    Fenster()
    {
        using K = ControlKind;
        form = buildForm(&w, {
                                 {"txtA", K::TextBox, "", {100, 100, 1500, 285}, 0},
                                 {"txtB", K::TextBox, "", {100, 500, 1500, 285}, 1},
                                 {"cmdOK", K::CommandButton, "OK", {100, 900, 1000, 375}, 2},
                                 {"cmdAbbrechen", K::CommandButton, "Abbrechen", {1200, 900, 1000, 375}, 3},
                                 {"cboArt", K::ListCombo, "", {100, 1400, 1500, 315}, 4},
                                 {"lbChecked", K::Label, "&Checked out", {100, 1800, 1500, 255}, -1},
                                 {"chkFix", K::CheckBox, "Fix", {100, 2200, 1500, 255}, 5},
                                 {"opt1", K::OptionButton, "Eins", {100, 2600, 1500, 255}, 6},
                                 {"sspHilfe", K::Label, "", {100, 3000, 3000, 255}, -1},
                             });
        setTwipsRect(&w, TwipsRect{600, 600, 4000, 3600});
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    QWidget *c(const char *name) const { return form.control(name); }
    QLineEdit *a() const { return form.get<QLineEdit>("txtA"); }
    QLineEdit *b() const { return form.get<QLineEdit>("txtB"); }
};

} // namespace

TEST(Fensterregeln, CodeSchreibenLoestDieHandlerAus)
{
    Fenster f;
    QStringList spur;
    onChange(f.a(), [&] { spur << "Change " + f.a()->text(); });
    onClick(f.c("chkFix"), [&] { spur << "Click chkFix " + QString::number(checkValue(f.c("chkFix"))); });
    onClick(f.c("opt1"), [&] { spur << "Click opt1"; });
    onClick(f.c("cboArt"), [&] { spur << "Click cboArt"; });
    onClick(f.c("cmdOK"), [&] { spur << "Click cmdOK"; });
    auto *art = f.form.get<QComboBox>("cboArt");
    art->addItems({"Gast", "Angebot"});
    setListIndex(art, -1);
    spur.clear();

    setText(f.a(), "Wagner");
    setText(f.a(), "Wagner"); // same text: no Change
    setCheckValue(f.c("chkFix"), 1);
    setCheckValue(f.c("chkFix"), 1); // unchanged: no Click
    setCheckValue(f.c("opt1"), 1);
    setCheckValue(f.c("opt1"), 1); // an option set again clicks again
    setListIndex(art, 1);
    setText(art, "Gast"); // a list combo takes one of its entries
    setText(art, "Unbekannt");
    f.c("cmdOK")->hide();
    press(qobject_cast<QPushButton *>(f.c("cmdOK")));
    f.c("cmdOK")->setEnabled(false);
    press(qobject_cast<QPushButton *>(f.c("cmdOK")));
    setText(f.c("lbChecked"), "&Checked in");

    EXPECT_EQ(spur, (QStringList{"Change Wagner", "Click chkFix 1", "Click opt1", "Click opt1", "Click cboArt",
                                 "Click cboArt", "Click cmdOK"}));
    EXPECT_EQ(art->currentText(), "Gast");
    EXPECT_EQ(text(f.c("lbChecked")), "&Checked in");
}

TEST(Fensterregeln, FehlerEinesHandlersErreichtDenCodeDerSchrieb)
{
    Fenster f;
    onChange(f.a(), [] { throw VbError(13, "Typen unverträglich"); });
    EXPECT_THROW(setText(f.a(), "x"), VbError);
}

TEST(Fensterregeln, BezeichnungsfeldWirdPerMausGeklickt)
{
    Fenster f;
    int klicks = 0;
    onClick(f.c("lbChecked"), [&] { ++klicks; });
    QTest::mouseClick(f.c("lbChecked"), Qt::LeftButton);
    QTest::mouseClick(f.c("lbChecked"), Qt::RightButton);
    EXPECT_EQ(klicks, 1);
}

TEST(Fensterregeln, TastenfilterVerwirftOderErsetztZeichen)
{
    Fenster f;
    f.a()->setFocus();
    // Digits and Backspace only; "a" becomes "A" to show a replaced key.
    QList<int> gesehen;
    onKeyPress(f.a(), [&](int &k) {
        gesehen << k;
        if (k == 'a')
            k = 'A';
        else if (!(k >= '0' && k <= '9') && k != 8)
            k = 0;
    });
    QTest::keyClicks(f.a(), "1x2");
    EXPECT_EQ(f.a()->text(), "12");
    QTest::keyClick(f.a(), Qt::Key_Backspace);
    EXPECT_EQ(f.a()->text(), "1");
    QTest::keyClicks(f.a(), "a");
    EXPECT_EQ(f.a()->text(), "1A");
    // Keys that type nothing reach no KeyPress.
    QTest::keyClick(f.a(), Qt::Key_Left);
    EXPECT_EQ(gesehen, (QList<int>{'1', 'x', '2', 8, 'a'}));

    // KeyDown sees key codes; a code set to 0 discards the key.
    QList<int> codes;
    onKeyDown(f.b(), [&](int &code, int shift) {
        codes << code << shift;
        if (code == 113)
            code = 0;
    });
    f.b()->setFocus();
    QTest::keyClick(f.b(), Qt::Key_F2);
    QTest::keyClick(f.b(), Qt::Key_Q, Qt::ShiftModifier);
    // The Shift key itself comes first, as in VB.
    EXPECT_EQ(codes, (QList<int>{113, 0, 16, vbShiftMask, 'Q', vbShiftMask}));
}

TEST(Fensterregeln, ValidateHaeltDenFokusBeiAbbruch)
{
    Fenster f;
    QStringList spur;
    onValidate(f.a(), [&](bool &cancel) {
        spur << "Validate " + f.a()->text();
        cancel = f.a()->text().isEmpty() || f.a()->text() == "0";
    });
    onLostFocus(f.a(), [&] { spur << "LostFocus A"; });
    onGotFocus(f.b(), [&] { spur << "GotFocus B"; });
    onLostFocus(f.b(), [&] { spur << "LostFocus B"; });
    onClick(f.c("cmdOK"), [&] { spur << "Click OK"; });
    onClick(f.c("cmdAbbrechen"), [&] { spur << "Click Abbrechen"; });
    setCausesValidation(f.c("cmdAbbrechen"), false);

    f.a()->setFocus();
    setText(f.a(), "0");
    QTest::keyClick(f.a(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.a());
    // A click on a button is refused with the focus.
    QTest::mouseClick(f.c("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), f.a());
    EXPECT_EQ(spur, (QStringList{"Validate 0", "Validate 0"}));

    // A control that causes no validation takes the focus unvalidated.
    spur.clear();
    QTest::mouseClick(f.c("cmdAbbrechen"), Qt::LeftButton);
    EXPECT_EQ(spur, (QStringList{"LostFocus A", "Click Abbrechen"}));

    spur.clear();
    f.a()->setFocus();
    setText(f.a(), "2");
    QTest::keyClick(f.a(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.b());
    EXPECT_EQ(spur, (QStringList{"Validate 2", "LostFocus A", "GotFocus B"}));

    // validateControl runs the handler without moving the focus.
    setText(f.a(), "");
    EXPECT_FALSE(validateControl(f.a()));
    EXPECT_TRUE(validateControl(f.b()));
}

TEST(Fensterregeln, VorDemSpeichernPrueftDasFeldImFokusWieBeimVerlassen)
{
    Fenster f;
    auto *name = new QComboBox(&f.w);
    name->setEditable(true);
    name->show();
    auto *liste = new QPlainTextEdit(&f.w);
    liste->setGeometry(200, 10, 80, 60);
    liste->show();
    QStringList spur;
    onValidate(f.a(), [&](bool &cancel) {
        spur << "Validate " + f.a()->text();
        cancel = f.a()->text() == "0";
    });
    onLostFocus(f.a(), [&] { spur << "LostFocus A"; });
    onGotFocus(f.b(), [&] { spur << "GotFocus B"; });
    onValidate(name, [&](bool &cancel) { cancel = name->currentText() != "Hauptsaison"; });
    onMouseDown(liste, [&](int, int, double, double) { spur << "MouseDown Liste"; });

    // Refused: the entry and the focus stay, and nothing else runs.
    f.a()->setFocus();
    setText(f.a(), "0");
    EXPECT_FALSE(checkFocusedControl(f.c("cmdOK")));
    EXPECT_EQ(QApplication::focusWidget(), f.a());
    EXPECT_EQ(f.a()->text(), "0");
    EXPECT_EQ(spur, QStringList{"Validate 0"});
    // Leaving for a control with a viewport is refused with its click.
    spur.clear();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(QApplication::focusWidget(), f.a());
    EXPECT_EQ(spur, QStringList{"Validate 0"});

    // Passed: Validate and LostFocus; the field keeps the focus and its
    // LostFocus runs again when it is left.
    spur.clear();
    setText(f.a(), "2");
    EXPECT_TRUE(checkFocusedControl(&f.w));
    EXPECT_EQ(QApplication::focusWidget(), f.a());
    QTest::keyClick(f.a(), Qt::Key_Tab);
    EXPECT_EQ(spur, (QStringList{"Validate 2", "LostFocus A", "Validate 2", "LostFocus A", "GotFocus B"}));

    // The line edit of an editable combo speaks for its combo.
    name->lineEdit()->setFocus();
    name->setEditText("hauptsaison");
    EXPECT_FALSE(checkFocusedControl(&f.w));
    name->setEditText("Hauptsaison");
    EXPECT_TRUE(checkFocusedControl(&f.w));
    // A focused control without a check passes.
    f.c("cmdOK")->setFocus();
    EXPECT_TRUE(checkFocusedControl(&f.w));
}

TEST(Fensterregeln, HilfezeileUndFensterflaeche)
{
    Fenster f;
    auto *hilfe = f.form.get<QLabel>("sspHilfe");
    setHelpLine(f.a(), hilfe, "Name des Gastes");
    setWindowSurface(&f.w, hilfe);
    int bewegt = 0;
    onMouseMove(f.a(), [&](int button, int, double x, double) {
        ++bewegt;
        EXPECT_EQ(button, 0);
        EXPECT_NEAR(x, pixelsToTwips(5), 1);
    });
    QTest::mouseMove(f.a(), QPoint(5, 5));
    EXPECT_EQ(hilfe->text(), "Name des Gastes");
    EXPECT_EQ(bewegt, 1);
    QTest::mouseMove(&f.w, QPoint(2, 2));
    EXPECT_EQ(hilfe->text(), "");
    // A move over a control reaches the surface's filter only when the
    // control passes it on (a button ignores it): it clears nothing.
    setHelpLine(f.c("cmdOK"), hilfe, "Speichert");
    QTest::mouseMove(f.c("cmdOK"), QPoint(3, 3));
    EXPECT_EQ(hilfe->text(), "Speichert");
    QTest::mouseMove(f.c("lbChecked"), QPoint(3, 3));
    EXPECT_EQ(hilfe->text(), "Speichert");
    // A carriage return in a help text breaks its line; reading the line
    // gives back what was written.
    for (const char *geschrieben : {"Suchbegriff eingeben.\rIn Spalten mit Datum", "Erste Zeile\r\nZweite Zeile"}) {
        setHelpLine(f.c("cmdOK"), hilfe, geschrieben);
        QTest::mouseMove(&f.w, QPoint(2, 2));
        QTest::mouseMove(f.c("cmdOK"), QPoint(4, 4));
        QString gezeigt = QString::fromUtf8(geschrieben);
        gezeigt.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        EXPECT_EQ(hilfe->text().toStdString(), gezeigt.toStdString());
        EXPECT_EQ(text(hilfe).toStdString(), geschrieben);
    }
    hilfe->setText("Direkt");
    EXPECT_EQ(text(hilfe), "Direkt");

    // The left button drags the window by its surface.
    const QPoint vorher = f.w.pos();
    QTest::mousePress(&f.w, Qt::LeftButton, {}, QPoint(2, 2));
    QMouseEvent zug(QEvent::MouseMove, QPointF(22, 12), f.w.mapToGlobal(QPointF(22, 12)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.w, &zug);
    QTest::mouseRelease(&f.w, Qt::LeftButton, {}, QPoint(22, 12));
    EXPECT_EQ(f.w.pos(), vorher + QPoint(20, 10));
}

// A frame does not take a mouse move, which then reaches the frames around
// it; the help line keeps the text of the innermost control that has one.
TEST(Fensterregeln, DieHilfezeileGehörtDemInnerstenSteuerelement)
{
    QWidget fenster;
    QLabel hilfe(&fenster);
    auto *außen = new QGroupBox(&fenster);
    auto *innen = new QGroupBox(außen);
    außen->setGeometry(0, 0, 200, 100);
    innen->setGeometry(10, 20, 100, 50);
    setHelpLine(&fenster, &hilfe, "Fenster");
    setHelpLine(außen, &hilfe, "");
    setHelpLine(innen, &hilfe, "Innen");
    fenster.show();
    quint64 zeit = 0;
    fenster.resize(300, 200);
    auto bewegen = [&](QWidget *w, QPointF p = QPointF(5, 5)) {
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        e.setTimestamp(++zeit);
        QApplication::sendEvent(w, &e);
        return hilfe.text();
    };
    EXPECT_EQ(bewegen(innen), "Innen");
    EXPECT_EQ(bewegen(außen), "");
    EXPECT_EQ(bewegen(innen), "Innen");
    // Over the window's own surface, outside the frames.
    EXPECT_EQ(bewegen(&fenster, QPointF(5, 150)), "Fenster");
}

TEST(Fensterregeln, ZustandsfarbenBleibenAlsVbFarbnummern)
{
    Fenster f;
    EXPECT_EQ(backColor(f.a()), vbcolor::WindowBackground);
    EXPECT_EQ(backColor(f.c("cmdOK")), statecolor::ButtonFace);
    EXPECT_EQ(backColor(f.c("lbChecked")), statecolor::ButtonFace);
    for (const qint32 farbe : {statecolor::Green, statecolor::Salmon, statecolor::LightYellow, statecolor::White,
                               statecolor::Red, statecolor::ButtonFace}) {
        setBackColor(f.a(), farbe);
        setBackColor(f.c("cmdOK"), farbe);
        setBackColor(f.c("lbChecked"), farbe);
        EXPECT_EQ(backColor(f.a()), farbe);
        EXPECT_EQ(backColor(f.c("cmdOK")), farbe);
        EXPECT_EQ(f.a()->palette().color(QPalette::Base), colorFromVb(farbe));
        EXPECT_EQ(f.c("cmdOK")->palette().color(QPalette::Button), colorFromVb(farbe));
        EXPECT_EQ(f.c("lbChecked")->palette().color(QPalette::Window), colorFromVb(farbe));
    }
    // &HADFF95 is blue AD, green FF, red 95.
    EXPECT_EQ(colorFromVb(statecolor::Green), QColor(0x95, 0xFF, 0xAD));
    setForeColor(f.a(), statecolor::Red);
    EXPECT_EQ(foreColor(f.a()), statecolor::Red);
    EXPECT_EQ(foreColor(f.b()), vbcolor::WindowText);
}

TEST(Fensterregeln, TastenzeichenWieVb)
{
    EXPECT_EQ(keyAsciiOf(Qt::Key_Backspace, "\b"), 8);
    EXPECT_EQ(keyAsciiOf(Qt::Key_Return, "\r"), 13);
    EXPECT_EQ(keyAsciiOf(Qt::Key_Escape, ""), 27);
    EXPECT_EQ(keyAsciiOf(Qt::Key_Tab, "\t"), 0);
    EXPECT_EQ(keyAsciiOf(Qt::Key_Left, ""), 0);
    EXPECT_EQ(keyAsciiOf(Qt::Key_Udiaeresis, "ü"), 0xFC);
    EXPECT_EQ(keyAsciiOf(Qt::Key_Apostrophe, "'"), '\'');
}

// A text the program writes into a text box that has not the focus shows
// from its start, also where the box is too narrow for all of it
// ("27.12.2026", not "7.12.2026"); in the box the user is typing in the
// cursor stays where the writing left it.
TEST(Fensterregeln, GeschriebenerTextZeigtSeinenAnfang)
{
    QWidget fenster;
    auto *schmal = new QLineEdit(&fenster);
    auto *getippt = new QLineEdit(&fenster);
    schmal->setGeometry(0, 0, 30, 22);
    getippt->setGeometry(0, 30, 30, 22);
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    getippt->setFocus();
    ASSERT_TRUE(getippt->hasFocus());
    setText(schmal, QStringLiteral("27.12.2026"));
    EXPECT_EQ(schmal->cursorPosition(), 0);
    setText(getippt, QStringLiteral("27.12.2026"));
    EXPECT_EQ(getippt->cursorPosition(), 10);
}

// Escape with a combo's list open closes the list only, wherever the key
// arrives; the next Escape reaches the window's cancel button.
TEST(Fensterregeln, EscapeSchliesstErstDieOffeneListe)
{
    enum class Ziel { Liste, Kombi, Zeile, AnderesFeld };
    for (const Ziel ziel : {Ziel::Liste, Ziel::Kombi, Ziel::Zeile, Ziel::AnderesFeld}) {
        SCOPED_TRACE(int(ziel));
        QDialog d;
        auto *kombi = new QComboBox(&d);
        kombi->setEditable(true);
        kombi->addItems({QStringLiteral("Bar"), QStringLiteral("Karte"), QStringLiteral("Überweisung")});
        auto *feld = new QLineEdit(&d);
        feld->move(0, 40);
        onChange(kombi, [] {});
        d.show();
        QApplication::setActiveWindow(&d);
        kombi->setFocus();
        kombi->showPopup();
        ASSERT_TRUE(kombi->view()->isVisible());
        QWidget *an = ziel == Ziel::Liste  ? static_cast<QWidget *>(kombi->view())
                      : ziel == Ziel::Kombi ? static_cast<QWidget *>(kombi)
                      : ziel == Ziel::Zeile ? static_cast<QWidget *>(kombi->lineEdit())
                                            : feld;
        QTest::keyClick(an, Qt::Key_Escape);
        EXPECT_FALSE(kombi->view()->isVisible());
        EXPECT_TRUE(d.isVisible());
        if (ziel == Ziel::Liste)
            an = kombi;
        QTest::keyClick(an, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
}
