// The check that a window's texts show whole: cut captions are found and
// named, captions the built forms shrink or break into lines to fit are not,
// nor hidden controls; the pages of a tab widget are looked at too, those
// not shown for their controls placed in twips.
#include "platform/gui/textpruefung.h"

#include "platform/core/twips.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/formbuilder.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace plat;

namespace {

QStringList steuerelemente(const QList<CutText> &cuts)
{
    QStringList l;
    for (const CutText &c : cuts)
        l << c.control;
    return l;
}

} // namespace

TEST(Textpruefung, FindetAbgeschnitteneUndLaesstPassendeUndGeschrumpfte)
{
    QDialog fenster;
    fenster.setObjectName(QStringLiteral("frmProbe"));
    fenster.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    const QString lang = QStringLiteral("Summe der offenen Zahlungen:");
    buildForm(&fenster, {
                            {QStringLiteral("lblPasst"), ControlKind::Label, QStringLiteral("Zimmer"), {0, 0, 3000, 240}},
                            // A little too wide: drawn a little smaller.
                            {QStringLiteral("lblSchrumpft"), ControlKind::Label, lang, {0, 300, 2400, 240}},
                            // Far too wide even at two thirds.
                            {QStringLiteral("lblZuKurz"), ControlKind::Label, lang, {0, 600, 700, 240}},
                            // Breaks at its space onto two lines.
                            {QStringLiteral("cmdZweiZeilen"), ControlKind::CommandButton,
                             QStringLiteral("Block- buchungen"), {0, 900, 1000, 480}},
                            {QStringLiteral("cmdZuSchmal"), ControlKind::CommandButton,
                             QStringLiteral("Standardsteuersatz"), {0, 1500, 500, 300}},
                            {QStringLiteral("chkZuSchmal"), ControlKind::CheckBox, QStringLiteral("Reservierung"),
                             {0, 1900, 700, 240}},
                            {QStringLiteral("optPasst"), ControlKind::OptionButton, QStringLiteral("Ja"),
                             {0, 2200, 1500, 240}},
                            // Two lines high: breaks at its spaces.
                            {QStringLiteral("chZweiZeilen"), ControlKind::CheckBox,
                             QStringLiteral("An- und Rest- zahlung ausweisen"), {0, 2800, 1700, 435}},
                            {QStringLiteral("lblVersteckt"), ControlKind::Label, lang, {0, 2500, 300, 240}, -1,
                             {}, {}, -1, false},
                        });
    auto *g = new FlexGrid(&fenster);
    g->setObjectName(QStringLiteral("grdProbe"));
    g->setCols(3);
    g->setColWidth(0, 0);
    g->setTextMatrix(0, 0, QStringLiteral("unsichtbar"));
    g->setColWidth(1, 2000);
    g->setTextMatrix(0, 1, QStringLiteral("Datum"));
    g->setColWidth(2, 400);
    g->setTextMatrix(0, 2, QStringLiteral("Überschneidung"));

    const QList<CutText> cuts = cutTexts(&fenster);
    EXPECT_EQ(steuerelemente(cuts),
              (QStringList{"lblZuKurz", "cmdZuSchmal", "chkZuSchmal", "grdProbe[2]"}));
    ASSERT_FALSE(cuts.isEmpty());
    EXPECT_TRUE(describe(cuts.first()).startsWith(
        QStringLiteral("frmProbe / lblZuKurz: \"Summe der offenen Zahlungen:\" (")));
    EXPECT_GT(cuts.first().needed, cuts.first().available);
}

TEST(Textpruefung, AlleSeitenEinesRegisters)
{
    QDialog fenster;
    fenster.setObjectName(QStringLiteral("frmRegister"));
    auto *tabs = new QTabWidget(&fenster);
    for (const char *seite : {"eins", "zwei"}) {
        auto *s = new QWidget;
        auto *l = new QLabel(QStringLiteral("Ein viel zu langer Text für ein schmales Feld"), s);
        l->setObjectName(QStringLiteral("lbl_%1").arg(QString::fromLatin1(seite)));
        // Placed in twips, as a built form places it.
        setTwipsRect(l, {0, 0, 450, 240});
        tabs->addTab(s, QString::fromLatin1(seite));
    }
    QStringList gefunden = steuerelemente(cutTexts(&fenster));
    gefunden.sort();
    EXPECT_EQ(gefunden, (QStringList{"lbl_eins", "lbl_zwei"}));
}

// The access-key button a picture button lies over shows nothing, whether
// the window is looked at shown or after it was hidden.
TEST(Textpruefung, EinVerdeckterKnopfZeigtNichts)
{
    QDialog fenster;
    fenster.setObjectName(QStringLiteral("frmVerdeckt"));
    fenster.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    buildForm(&fenster, {
                            {QStringLiteral("cmdGross"), ControlKind::CommandButton, QStringLiteral("&grösser machen"),
                             {0, 0, 375, 1215}, -1, {}, {}, 1},
                            {QStringLiteral("cmdGross"), ControlKind::PictureButton, QStringLiteral("Vergrößern"),
                             {0, 15, 375, 1215}, -1, {}, {}, 0},
                            {QStringLiteral("cmdFrei"), ControlKind::CommandButton, QStringLiteral("Standardsteuersatz"),
                             {600, 0, 375, 1215}},
                        });
    EXPECT_EQ(steuerelemente(cutTexts(&fenster)), (QStringList{"cmdFrei"}));
    fenster.show();
    EXPECT_EQ(steuerelemente(cutTexts(&fenster)), (QStringList{"cmdFrei"}));
    fenster.hide();
    EXPECT_EQ(steuerelemente(cutTexts(&fenster)), (QStringList{"cmdFrei"}));
}

// A grid's data cells: a text of the program's own that its column is too
// narrow for is cut, once per column and text, as soon as the grid names it
// as such; data longer than its column is not (the user widens the column).
// A row in view lower than the font's line cuts what it shows; an empty one
// shows nothing.
TEST(Textpruefung, GitterzeilenUndDieEigenenTexteDesProgramms)
{
    QDialog fenster;
    fenster.setObjectName(QStringLiteral("frmGitter"));
    fenster.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    auto *g = new FlexGrid(&fenster);
    g->setObjectName(QStringLiteral("grdBand"));
    setTwipsRect(g, {0, 0, 6000, 2000});
    g->setFormatString(QStringLiteral("<ID|<Datum|<Adresse"));
    g->setColWidth(0, 0);
    g->setColWidth(1, 700);
    g->setColWidth(2, 3000);
    g->setRows(1);
    const QString lang = QStringLiteral("Hauptstraße 123, Musterstadt-Nord am großen See");
    for (const char *zeile : {"7\t01.03.2027\t", "7\tSumme Zahlungen:\t", "7\tnoch zu zahlen:\t", "8\tSumme Zahlungen:\t"})
        g->AddItem(QString::fromUtf8(zeile) + lang);
    g->AddItem(QStringLiteral("9\tEin langer Datentext\t"));
    EXPECT_TRUE(steuerelemente(cutTexts(&fenster)).isEmpty());

    markProgramTexts(g, {QStringLiteral("Summe Zahlungen:"), QStringLiteral("noch zu zahlen:")});
    const QList<CutText> cuts = cutTexts(&fenster);
    EXPECT_EQ(steuerelemente(cuts), (QStringList{"grdBand[2,1]", "grdBand[3,1]"}));
    ASSERT_EQ(cuts.size(), 2);
    EXPECT_EQ(cuts[0].text, QStringLiteral("Summe Zahlungen:"));
    EXPECT_GT(cuts[0].needed, cuts[0].available);

    g->setColWidth(1, 3000);
    EXPECT_TRUE(steuerelemente(cutTexts(&fenster)).isEmpty());

    // A fixed row below the heading: the filter row's caption of its own
    // counts, the filter text the user typed does not.
    g->setFixedRows(2);
    g->setColWidth(1, 700);
    g->setTextMatrix(1, 1, QStringLiteral("Filter-Zeile"));
    g->setTextMatrix(1, 2, lang);
    markProgramTexts(g, {QStringLiteral("Filter-Zeile")});
    EXPECT_EQ(steuerelemente(cutTexts(&fenster)), (QStringList{"grdBand[1,1]"}));
    g->setColWidth(1, 3000);

    auto *niedrig = new FlexGrid(&fenster);
    niedrig->setObjectName(QStringLiteral("grdNiedrig"));
    setTwipsRect(niedrig, {0, 2100, 6000, 1500});
    niedrig->setRows(4);
    niedrig->setTextMatrix(0, 1, QStringLiteral("Summe"));
    niedrig->setRowHeight(1, 120);
    niedrig->setRowHeight(2, 120);
    niedrig->setTextMatrix(2, 1, QStringLiteral("Zahlungen"));
    niedrig->setRowHeight(3, 120);
    niedrig->setTextMatrix(3, 1, QStringLiteral("Summe Zahlungen:"));
    const QList<CutText> niedrige = cutTexts(&fenster);
    EXPECT_EQ(steuerelemente(niedrige), (QStringList{"grdNiedrig[Zeile 2] (Höhe)"}));
    ASSERT_EQ(niedrige.size(), 1);
    EXPECT_EQ(niedrige[0].text, QStringLiteral("Zahlungen"));
    EXPECT_EQ(niedrige[0].available, twipsToPixels(120));
}

// A text box or editable combo box without the focus shows a text wider
// than itself from its start; one that the writing left showing the end
// (the cursor after the last letter) is found, named as the control.
TEST(Textpruefung, EinTextfeldDasSeinenTextVomEndeHerZeigt)
{
    QDialog fenster;
    fenster.setObjectName(QStringLiteral("frmFelder"));
    fenster.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    const QString zimmer = QStringLiteral("Doppelzimmer mit Seeblick (Nichtraucher)");
    struct Fall {
        const char *name;
        bool kombi;
        QString text;
        bool vomAnfang;
    };
    int oben = 0;
    for (const Fall &f : {Fall{"txtVomEnde", false, zimmer, false}, Fall{"txtVomAnfang", false, zimmer, true},
                          Fall{"txtKurz", false, QStringLiteral("101"), false},
                          Fall{"cboVomEnde", true, zimmer, false}, Fall{"cboVomAnfang", true, zimmer, true}}) {
        QLineEdit *feld = nullptr;
        QWidget *steuer = nullptr;
        if (f.kombi) {
            auto *k = new QComboBox(&fenster);
            k->setEditable(true);
            k->setEditText(f.text);
            feld = k->lineEdit();
            steuer = k;
        } else {
            feld = new QLineEdit(f.text, &fenster);
            steuer = feld;
        }
        steuer->setObjectName(QString::fromUtf8(f.name));
        setTwipsRect(steuer, {0, oben, 1590, 315});
        oben += 400;
        if (f.vomAnfang)
            feld->setCursorPosition(0);
    }
    EXPECT_EQ(steuerelemente(cutTexts(&fenster)), (QStringList{"txtVomEnde (vom Ende)", "cboVomEnde (vom Ende)"}));
}
