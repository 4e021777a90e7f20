// Val, the Integer and Long conversions, the German number texts and the
// print count of the documents.
#include "tests/vb/vbtest.h"

#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>
#include <string>

using namespace plat;

TEST(Val, liestDieFuehrendeZahlNachVbRegeln)
{
    const struct {
        const char16_t *text;
        double expected;
    } cases[] = {
        {u"45abc", 45},       {u" 1 2", 12},       {u"1\t2", 12},     {u"1\n2", 12},
        {u"1\r2", 1},         // a carriage return is not skipped
        {u"", 0},             {u"abc", 0},         {u"-1", -1},       {u" - 3", -3},
        {u"+7", 7},           {u"2.5", 2.5},       {u"2,5", 2},       {u"1.2.3", 1.2},
        {u".5", 0.5},         {u"5.", 5},          {u"1e3", 1000},    {u"1.5E-2", 0.015},
        {u"1D2", 100},        {u"1e", 1},          {u"1e+", 1},       {u"1 e 2", 100},
        {u"--5", 0},          {u"\u00a05", 0},     // no-break space is no blank here
        {u"&H10", 16},        {u"&hff", 255},      {u"&HFFFF", -1},   {u"&H8000", -32768},
        {u"&HFFFF&", 65535},  {u"&H10000", 65536}, {u"&HFFFFFFFF", -1},
        {u"&H8000000F", -2147483633.0},            {u"&O17", 15},     {u"&O177777", -1},
        {u"&Hxyz", 0},        {u"&", 0},           {u"1e-400", 0},    {u"0.5e-400", 0},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(Val(text), c.expected) << text.toStdString();
    }
}

TEST(Val, zuGrosseZahlIstUeberlauf)
{
    EXPECT_EQ(errorNumberOf([] { Val("1e400"); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { Val("&H100000000"); }), err::Overflow);
}

TEST(CIntCLng, rundenHalbeZurGeradenNachbarzahl)
{
    const struct {
        double value;
        int expected;
    } cases[] = {
        {2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0},         {1.5, 2},
        {2.4, 2},   {2.6, 3},   {-2.6, -3}, {0, 0},     {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CInt(c.value), c.expected) << c.value;
        EXPECT_EQ(CLng(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(-2147483648.5), std::numeric_limits<qint32>::min());
}

TEST(CIntCLng, ausserhalbDesBereichsIstUeberlauf)
{
    for (double v : {32767.5, 32768.0, -32768.6, -40000.0,
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(errorNumberOf([v] { CInt(v); }), err::Overflow) << v;
    for (double v : {2147483647.5, -2147483649.0, 1e12})
        EXPECT_EQ(errorNumberOf([v] { CLng(v); }), err::Overflow) << v;
}

TEST(StrengeUmwandlung, liestDeutscheZahlentexte)
{
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"12,5", 12.5},   {"1.234,50", 1234.5}, {" 7 ", 7},      {"-3,25", -3.25},
        {"+2", 2},        {"0,5", 0.5},         {",5", 0.5},     {"1.234.567", 1234567},
        {"1,5E3", 1500},  {"2e-1", 0.2},        {"&HFF", 255},   {"&HFFFF", -1},
        {"1.5", 15}, // the point is a thousands point under German rules
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(CDbl(QString::fromUtf8(c.text)), c.expected) << c.text;
        EXPECT_TRUE(isNumericText(QString::fromUtf8(c.text))) << c.text;
    }
}

TEST(StrengeUmwandlung, keineZahlIstTypUnvertraeglich)
{
    for (const char *text : {"x", "", "   ", "12,5x", ",", "1,2,3", ".5", "1 2", "12 €",
                             "1,5E", "-", "&H", "&HFG"}) {
        EXPECT_EQ(errorNumberOf([&] { CDbl(QString::fromUtf8(text)); }), err::TypeMismatch) << text;
        EXPECT_EQ(errorNumberOf([&] { CInt(QString::fromUtf8(text)); }), err::TypeMismatch) << text;
        EXPECT_FALSE(isNumericText(QString::fromUtf8(text))) << text;
    }
}

TEST(StrengeUmwandlung, NullUndAndereTypen)
{
    EXPECT_EQ(errorNumberOf([] { CDbl(QVariant()); }), err::InvalidUseOfNull);
    EXPECT_EQ(errorNumberOf([] { CInt(QVariant()); }), err::InvalidUseOfNull);
    EXPECT_EQ(errorNumberOf([] { CLng(QVariant()); }), err::InvalidUseOfNull);
    EXPECT_EQ(errorNumberOf([] { CInt(QVariant(QStringList{"1"})); }), err::TypeMismatch);
    EXPECT_EQ(CInt(QVariant(true)), -1);
    EXPECT_EQ(CInt(QVariant(false)), 0);
    EXPECT_EQ(CLng(QVariant(3.5)), 4);
    EXPECT_EQ(CLng(QVariant(qint64(70000))), 70000);
    EXPECT_DOUBLE_EQ(CDbl(QVariant(QDateTime(QDate(2010, 5, 3), QTime(12, 0)))), 40301.5);
}

TEST(StrengeUmwandlung, GanzzahlenRundenUndLaufenUeber)
{
    EXPECT_EQ(CInt(QString("2,5")), 2);
    EXPECT_EQ(CInt(QString("3,5")), 4);
    EXPECT_EQ(CInt(QString("-1")), -1);
    EXPECT_EQ(CLng(QString("40000")), 40000);
    EXPECT_EQ(CLng(QString("11.394.815")), 11394815);
    EXPECT_EQ(errorNumberOf([] { CInt(QString("40000")); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { CLng(QString("3000000000")); }), err::Overflow);
}

TEST(Zahlregel, fuehrendeZahlGerundetInDenZieltyp)
{
    EXPECT_EQ(numberToInteger(QString("12abc")), 12);
    EXPECT_EQ(numberToInteger(QString("abc")), 0);
    EXPECT_EQ(numberToInteger(QString("2.5")), 2);
    EXPECT_EQ(numberToInteger(QString("3.5")), 4);
    EXPECT_EQ(numberToInteger(QString("1,5")), 1);
    EXPECT_EQ(numberToInteger(QString(" 3 20")), 320);
    EXPECT_EQ(numberToInteger(QString("&HFFFF")), -1);
    EXPECT_EQ(numberToInteger(QString("")), 0);
    EXPECT_EQ(numberToLong(QString("40000")), 40000);
    EXPECT_EQ(numberToLong(QString("11394815")), 11394815);
    EXPECT_EQ(numberToLong(QString("-2147483633")), -2147483633);
    EXPECT_EQ(errorNumberOf([] { numberToInteger(QString("40000")); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { numberToLong(QString("3e9")); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { numberToInteger(QVariant()); }), err::InvalidUseOfNull);
    EXPECT_EQ(errorNumberOf([] { numberToLong(QVariant()); }), err::InvalidUseOfNull);
}

TEST(Druckanzahl, ausDemTextDesTextbausteins)
{
    const struct {
        const char *text;
        int expected;
    } cases[] = {
        {"", 1},    {"0", 1},   {"3", 3},     {"2.5", 2},    {"3.5", 4},   {"12", 2},
        {"10", 10}, {"2,5", 2}, {"1 0", 10},  {"-1", -1},    {"abc", 1},   {"10.4", 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(printCount(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(CStr, ZahlenInDeutscherForm)
{
    const struct {
        double value;
        const char *expected;
    } cases[] = {
        {1.5, "1,5"},
        {-2, "-2"},
        {0, "0"},
        {-0.0, "0"},
        {1234567.25, "1234567,25"},
        {0.1 + 0.2, "0,3"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e15, "1,5E+15"},
        {0.0001, "0,0001"},
        {0.00001, "1E-05"},
        {-1.25e-7, "-1,25E-07"},
        {19, "19"},
        {7.5, "7,5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CStr(c.value), QString::fromUtf8(c.expected)) << c.value;
    EXPECT_EQ(CStr(42), "42");
    EXPECT_EQ(CStr(qint64(-5000000000)), "-5000000000");
}

TEST(CStr, WahrheitswerteAufDeutsch)
{
    EXPECT_EQ(CStr(true), "Wahr");
    EXPECT_EQ(CStr(false), "Falsch");
}

namespace {

// Switches LC_NUMERIC to a German locale for the lifetime of the object,
// compiled into a temporary folder when the system has none installed.
class GermanCLocale {
public:
    GermanCLocale()
    {
        old_ = std::setlocale(LC_NUMERIC, nullptr);
        oldLocpath_ = qgetenv("LOCPATH");
        hadLocpath_ = qEnvironmentVariableIsSet("LOCPATH");
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            return;
        if (!dir_.isValid() || QStandardPaths::findExecutable("localedef").isEmpty())
            return;
        QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", dir_.filePath("de_DE.UTF-8")});
        qputenv("LOCPATH", QFile::encodeName(dir_.path()));
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    }
    ~GermanCLocale()
    {
        std::setlocale(LC_NUMERIC, old_.c_str());
        if (hadLocpath_)
            qputenv("LOCPATH", oldLocpath_);
        else
            qunsetenv("LOCPATH");
    }
    bool active() const
    {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 1.5);
        return buf[1] == ',';
    }

private:
    std::string old_;
    QByteArray oldLocpath_;
    bool hadLocpath_ = false;
    QTemporaryDir dir_;
};

} // namespace

TEST(DeutscheRegeln, unabhaengigVomCLocaleDerMaschine)
{
    GermanCLocale german;
    if (!german.active())
        GTEST_SKIP() << "no German C locale available";
    EXPECT_DOUBLE_EQ(Val("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(CDbl(QString("1.234,50")), 1234.5);
    EXPECT_EQ(CStr(1.5), "1,5");
    EXPECT_EQ(printCount("2.5"), 2);
    EXPECT_EQ(Format(1234.5, "#,##0.00"), "1.234,50");
    EXPECT_EQ(Format(1.005, "0.00"), "1,01");
}
