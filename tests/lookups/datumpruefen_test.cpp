// The date check, the colour shift and the tab stops of tabbed windows.
#include "tests/lookups/lookups_support.h"

#include "main/startup/datumpruefen.h"
#include "main/startup/tabstopnachtag.h"
#include "platform/core/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

using namespace stavenor;

namespace {

TEST(DatumPruefen, AngenommeneUndAbgelehnteTexte)
{
    struct Fall {
        const char *text;
        bool gueltig;
    };
    const Fall faelle[] = {
        {"1.1.10", true},
        {"01.01.2010", true},
        {" 01.01.2010 ", true},
        {"29.02.2012", true},
        {"29.02.2011", false},
        {"29.02.2100", false}, // divisible by 4, but no leap year
        {"29.02.2000", true},
        {"30.02.2012", false},
        {"31.04.2010", false},
        {"31.11.2010", false},
        {"31.12.2010", true},
        {"01.01.30", true},  // 2030
        {"01.01.31", true},  // 1931
        {"31.12.1930", false},
        {"01.01.2501", false},
        {"31.12.2500", true},
        {"1.1.201", false},
        {"1.1", false},
        {"1.1.2010.", false},
        {"01/01/2010", false},
        {"001.1.2010", false},
        {"0.1.2010", false},
        {"1.13.2010", false},
        {"1.0.2010", false},
        {"", false},
        {"   ", false},
        {"..2010", false},
        {"1. 1.2010", false},
        {"1.1.2010 12:00", false},
        {"a.1.2010", false},
    };
    for (const Fall &f : faelle) {
        QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(DatumPrüfen(text), f.gueltig) << '"' << f.text << '"';
    }
}

TEST(DatumPruefen, EntferntLeerzeichenImTextDesAufrufers)
{
    QString text = QStringLiteral("  1.1.10 ");
    EXPECT_TRUE(DatumPrüfen(text));
    EXPECT_EQ(text, QStringLiteral("1.1.10")); // the two-digit year stays as typed

    QString abgelehnt = QStringLiteral(" 31.04.2010 ");
    EXPECT_FALSE(DatumPrüfen(abgelehnt));
    EXPECT_EQ(abgelehnt, QStringLiteral("31.04.2010"));
}

TEST(DatumPruefen, SteuerzeichenBestehenNurDieZeichenpruefung)
{
    for (const QChar c : {QChar(8), QChar(160)}) {
        QString text = QStringLiteral("01.01.20") + c + QLatin1Char('1');
        EXPECT_FALSE(DatumPrüfen(text));
        QString tag = QStringLiteral("1") + c + QStringLiteral(".1.2010");
        EXPECT_FALSE(DatumPrüfen(tag));
    }
}

TEST(FarbeVerschieben, HelltJedenFarbanteilAufUndBegrenztAuf255)
{
    struct Fall {
        qint32 farbe;
        short verschiebung;
        qint32 ergebnis;
    };
    const Fall faelle[] = {
        {0xFFFFFF, 60, 0xFFFFFF},
        {0x000000, 60, 0x3C3C3C},
        {0x102030, 16, 0x203040},
        {0x10F020, 30, 0x2EFF3E},
        {0x102030, 0, 0x102030},
        {0x102030, -32, 0x000010}, // parts below 0 count as 0
    };
    for (const Fall &f : faelle) {
        const qint32 farbe = f.farbe;
        EXPECT_EQ(FarbeVerschieben(farbe, f.verschiebung), f.ergebnis) << std::hex << f.farbe;
        EXPECT_EQ(farbe, f.farbe);
    }
}

TEST(FarbeVerschieben, SystemfarbeWirdAusIhrerStandardfarbeVerschoben)
{
    // &H8000000F is the light grey of buttons (&HF0F0F0 as plat::colorFromVb gives it).
    const qint32 grau = plat::vbColorFromQColor(plat::colorFromVb(plat::vbcolor::ButtonFace));
    const qint32 hell = FarbeVerschieben(plat::vbcolor::ButtonFace, 10);
    EXPECT_FALSE(plat::isSystemColor(hell));
    EXPECT_EQ(hell, FarbeVerschieben(grau, 10));
}

TEST(TabStopNachTag, NurDieSteuerelementeDerGezeigtenSeiteBekommenDenTabulator)
{
    QWidget fenster;
    auto *seite0 = new QLineEdit(&fenster);
    auto *seite1 = new QLineEdit(&fenster);
    auto *seite1b = new QCheckBox(&fenster);
    auto *ohneTag = new QLineEdit(&fenster);
    auto *ohneTagOhneTab = new QLineEdit(&fenster);
    setTag(seite0, QStringLiteral("0"));
    setTag(seite1, QStringLiteral("1"));
    setTag(seite1b, QStringLiteral("1"));
    ohneTagOhneTab->setFocusPolicy(Qt::ClickFocus);
    seite1->setFocusPolicy(Qt::ClickFocus);

    TabStopNachTag(QStringLiteral("1"), fenster);

    const auto tab = [](QWidget *w) { return (w->focusPolicy() & Qt::TabFocus) != 0; };
    EXPECT_FALSE(tab(seite0));
    EXPECT_TRUE(tab(seite1));
    EXPECT_TRUE(tab(seite1b));
    EXPECT_TRUE(tab(ohneTag));
    EXPECT_FALSE(tab(ohneTagOhneTab));
    // Without its tab stop a control is still reached by a click.
    EXPECT_TRUE(seite0->focusPolicy() & Qt::ClickFocus);

    // Back to page 0, and once more: the controls of page 1 lose the tab stop, and regain it.
    TabStopNachTag(QStringLiteral("0"), fenster);
    EXPECT_TRUE(tab(seite0));
    EXPECT_FALSE(tab(seite1));
    TabStopNachTag(QStringLiteral("1"), fenster);
    EXPECT_TRUE(tab(seite1));
}

TEST(TabStopNachTag, MarkiertesSteuerelementOhneTabulatorGehtAnDenAufrufer)
{
    QWidget fenster;
    auto *beschriftung = new QLabel(&fenster);
    setTag(beschriftung, QStringLiteral("0"));
    try {
        TabStopNachTag(QStringLiteral("1"), fenster);
        FAIL() << "no error";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), 438);
    }
}

} // namespace
