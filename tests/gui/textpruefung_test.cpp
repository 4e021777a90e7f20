// The check that a window's texts show whole: cut captions are found and
// named, captions the built forms shrink or break into lines to fit are not,
// nor hidden controls; the pages of a tab widget are looked at too, those
// not shown for their controls placed in twips.
#include "platform/gui/textpruefung.h"

#include "platform/gui/flexgrid.h"
#include "platform/gui/formbuilder.h"

#include <QDialog>
#include <QLabel>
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
