// Twips and pixels, Windows colour numbers and QColor.
#include "tests/vb/vbtest.h"

#include "platform/core/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using namespace plat;

TEST(Twips, 1440ProZollDerBildschirmaufloesung)
{
    EXPECT_DOUBLE_EQ(twipsToPixels(1440.0, 96.0), 96.0);
    EXPECT_DOUBLE_EQ(twipsToPixels(15.0, 96.0), 1.0);
    EXPECT_DOUBLE_EQ(twipsToPixels(1440.0, 120.0), 120.0);
    EXPECT_DOUBLE_EQ(pixelsToTwips(1.0, 96.0), 15.0);
    EXPECT_DOUBLE_EQ(pixelsToTwips(1.0, 120.0), 12.0);
    EXPECT_DOUBLE_EQ(twipsToPixels(270.0, 96.0), 18.0); // a day column of the plan
}

TEST(Twips, nimmtDieLogischeAufloesungDesBildschirms)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    EXPECT_DOUBLE_EQ(logicalDpi(), dpi);
    EXPECT_DOUBLE_EQ(twipsPerPixel(), 1440.0 / dpi);
    EXPECT_EQ(twipsToPixels(1440), qRound(dpi));
    EXPECT_EQ(pixelsToTwips(qRound(dpi)), qRound(qRound(dpi) * 1440.0 / dpi));
    EXPECT_EQ(twipsToPixels(0), 0);
    EXPECT_EQ(twipsToPixels(-1440), -qRound(dpi));
}

TEST(Farbnummer, RgbZahlenUndQColor)
{
    EXPECT_EQ(RGB(255, 0, 0), 255);
    EXPECT_EQ(RGB(0, 255, 0), 65280);
    EXPECT_EQ(RGB(0, 0, 255), 16711680);
    EXPECT_EQ(RGB(0x95, 0xFF, 0xAD), 0xADFF95);
    EXPECT_EQ(RGB(300, 0, 256), 255 + 65536 * 255);
    EXPECT_EQ(errorNumberOf([] { RGB(-1, 0, 0); }), err::InvalidProcedureCall);

    EXPECT_EQ(colorFromVb(0xADFF95), QColor(0x95, 0xFF, 0xAD));
    EXPECT_EQ(colorFromVb(255), QColor(255, 0, 0));
    EXPECT_EQ(colorFromVb(0), QColor(0, 0, 0));
    EXPECT_EQ(colorFromVb(0xFFFFFF), QColor(255, 255, 255));
    EXPECT_EQ(vbColorFromQColor(QColor(0x95, 0xFF, 0xAD)), 0xADFF95);
    EXPECT_EQ(vbColorFromQColor(QColor(0x95, 0xFF, 0xAD, 10)), 0xADFF95);
    EXPECT_EQ(vbColorFromQColor(QColor()), 0);
    for (qint32 v : {0, 1, 0x3C3C3C, 0x102030, 0xFFFFFF, 11394815})
        EXPECT_EQ(vbColorFromQColor(colorFromVb(v)), v);
}

TEST(Farbnummer, Systemfarben)
{
    EXPECT_TRUE(isSystemColor(vbcolor::ButtonFace));
    EXPECT_TRUE(isSystemColor(0x8000000F));
    EXPECT_FALSE(isSystemColor(0xADFF95));
    EXPECT_EQ(vbcolor::ButtonFace, -2147483633);
    // the Long and the unsigned form name the same colour
    EXPECT_EQ(colorFromVb(-2147483633), colorFromVb(0x8000000F));

    const struct {
        qint64 vb;
        QColor expected;
    } cases[] = {
        {0x80000004, QColor(0xF0, 0xF0, 0xF0)}, // menu bar
        {0x80000005, QColor(0xFF, 0xFF, 0xFF)}, // window background
        {0x80000008, QColor(0, 0, 0)},          // window text
        {0x8000000A, QColor(0xB4, 0xB4, 0xB4)}, // active border
        {0x8000000C, QColor(0xAB, 0xAB, 0xAB)}, // application workspace
        {0x8000000D, QColor(0x33, 0x99, 0xFF)}, // highlight
        {0x8000000E, QColor(0xFF, 0xFF, 0xFF)}, // highlight text
        {0x8000000F, QColor(0xF0, 0xF0, 0xF0)}, // button face
        {0x80000011, QColor(0x6D, 0x6D, 0x6D)}, // grey text
        {0x80000012, QColor(0, 0, 0)},          // button text
        {0x80000018, QColor(0xFF, 0xFF, 0xE1)}, // info background
    };
    for (const auto &c : cases)
        EXPECT_EQ(colorFromVb(c.vb), c.expected) << std::hex << c.vb;
    EXPECT_FALSE(colorFromVb(0x80000019).isValid());
    EXPECT_FALSE(colorFromVb(0x800000FF).isValid());
}
