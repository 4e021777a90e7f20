// German date texts, day numbers, weekdays and the calendar arithmetic of
// DateAdd and DateDiff.
#include "tests/vb/vbtest.h"

#include "platform/core/vbdate.h"

#include <gtest/gtest.h>

using namespace plat;

namespace {

QDateTime dt(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

} // namespace

TEST(CDate, liestDeutscheDatumstexte)
{
    const struct {
        const char *text;
        QDateTime expected;
    } cases[] = {
        {"03.05.2010", dt(2010, 5, 3)},
        {"3.5.10", dt(2010, 5, 3)},
        {"1.1.10", dt(2010, 1, 1)},
        {"01.01.30", dt(2030, 1, 1)},
        {"01.01.31", dt(1931, 1, 1)},
        {"31.12.99", dt(1999, 12, 31)},
        {"1.1.00", dt(2000, 1, 1)},
        {"1.1.5", dt(2005, 1, 1)},
        {"29.02.2012", dt(2012, 2, 29)},
        {" 01.01.2010 ", dt(2010, 1, 1)},
        {"29.10.2010 13:49:40", dt(2010, 10, 29, 13, 49, 40)},
        {"29.10.2010 13:49", dt(2010, 10, 29, 13, 49)},
        {"31.12.2500", dt(2500, 12, 31)},
        {"30.12.1899", dt(1899, 12, 30)},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(IsDate(c.text)) << c.text;
        EXPECT_EQ(CDate(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
}

TEST(CDate, keinDatumIstTypUnvertraeglich)
{
    for (const char *text : {"29.02.2011", "29.02.2100", "30.02.2012", "31.04.2010", "31.11.2010",
                             "1.13.2010", "0.1.2010", "01/01/2010", "1.1", "1.1.2010.",
                             "001.1.2010", "", "abc", "01.01.2010 24:00", "01.01.2010 12:60",
                             "01.01.2010x", "€ 150,00 am 03.05.2010", "1.1.99999"}) {
        EXPECT_FALSE(IsDate(QString::fromUtf8(text))) << text;
        EXPECT_EQ(errorNumberOf([&] { CDate(QString::fromUtf8(text)); }), err::TypeMismatch) << text;
    }
}

TEST(CStrDatum, DatumUndZeitNurWennSieNichtNullIst)
{
    EXPECT_EQ(CStr(dt(2010, 5, 3)), "03.05.2010");
    EXPECT_EQ(CStr(dt(2010, 5, 3, 13, 49, 40)), "03.05.2010 13:49:40");
    EXPECT_EQ(CStr(dt(2010, 5, 3, 0, 0, 1)), "03.05.2010 00:00:01");
    EXPECT_EQ(CStr(QDate(2031, 1, 1)), "01.01.2031");
    EXPECT_EQ(CStr(dt(100, 1, 2, 23, 59, 59)), "02.01.0100 23:59:59");
    EXPECT_EQ(CStr(QDate(1899, 12, 30)), "00:00:00");
    EXPECT_EQ(CStr(zeroDate()), "00:00:00");
    EXPECT_EQ(CStr(dt(1899, 12, 30, 6, 0)), "06:00:00");
    EXPECT_EQ(CStr(QDateTime()), "");
}

TEST(Tageszahl, NullIstDer30Dezember1899)
{
    EXPECT_EQ(zeroDate(), dt(1899, 12, 30));
    const struct {
        QDateTime date;
        double serial;
    } cases[] = {
        {dt(1899, 12, 30), 0},          {dt(1899, 12, 31), 1},
        {dt(1900, 1, 1), 2},            {dt(2010, 5, 3), 40301},
        {dt(2010, 5, 3, 12, 0), 40301.5}, {dt(1899, 12, 29, 6, 0), -1.25},
        {dt(1899, 12, 30, 18, 0), 0.75},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(dateToSerial(c.date), c.serial) << c.serial;
        EXPECT_EQ(serialToDate(c.serial), c.date) << c.serial;
        EXPECT_EQ(CDate(c.serial), c.date) << c.serial;
    }
    // rounded to the second, also across midnight
    EXPECT_EQ(serialToDate(40301.0 + 86399.6 / 86400), dt(2010, 5, 4));
    EXPECT_EQ(errorNumberOf([] { serialToDate(1e9); }), err::Overflow);
}

TEST(Weekday, SonntagIstEins)
{
    EXPECT_EQ(Weekday(QDate(2010, 5, 2)), 1); // Sunday
    EXPECT_EQ(Weekday(QDate(2010, 5, 3)), 2);
    EXPECT_EQ(Weekday(QDate(2010, 5, 8)), 7); // Saturday
}

TEST(DateAdd, KalenderregelnFuerTageWochenMonateJahre)
{
    const struct {
        const char *interval;
        int number;
        QDate from, expected;
    } cases[] = {
        {"d", 1, QDate(2009, 12, 31), QDate(2010, 1, 1)},
        {"d", -1, QDate(2010, 3, 1), QDate(2010, 2, 28)},
        {"ww", 1, QDate(2010, 5, 3), QDate(2010, 5, 10)},
        {"ww", -1, QDate(2010, 1, 3), QDate(2009, 12, 27)},
        {"m", 1, QDate(2010, 1, 31), QDate(2010, 2, 28)},
        {"m", 1, QDate(2012, 1, 31), QDate(2012, 2, 29)},
        {"m", -1, QDate(2012, 3, 31), QDate(2012, 2, 29)},
        {"m", -1, QDate(2011, 3, 31), QDate(2011, 2, 28)},
        {"m", 3, QDate(2010, 11, 30), QDate(2011, 2, 28)},
        {"m", -3, QDate(2010, 1, 15), QDate(2009, 10, 15)},
        {"M", 1, QDate(2010, 12, 15), QDate(2011, 1, 15)},
        {"yyyy", 1, QDate(2012, 2, 29), QDate(2013, 2, 28)},
        {"yyyy", 4, QDate(2012, 2, 29), QDate(2016, 2, 29)},
        {"yyyy", -1, QDate(2010, 5, 3), QDate(2009, 5, 3)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DateAdd(c.interval, c.number, c.from), c.expected)
            << c.interval << " " << c.number << " " << c.from.toString().toStdString();
    EXPECT_EQ(DateAdd("m", 1, dt(2010, 1, 31, 13, 49, 40)), dt(2010, 2, 28, 13, 49, 40));
}

TEST(DateAdd, unbekannterIntervallOderBereichUeberschritten)
{
    EXPECT_EQ(errorNumberOf([] { DateAdd("x", 1, QDate(2010, 1, 1)); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([] { DateAdd("yyyy", 9000, QDate(2010, 1, 1)); }),
              err::InvalidProcedureCall);
}

TEST(DateDiff, zaehltUeberschritteneKalendergrenzen)
{
    const struct {
        const char *interval;
        QDateTime from, to;
        qint64 expected;
    } cases[] = {
        {"d", dt(2010, 1, 1, 23, 0), dt(2010, 1, 2, 1, 0), 1},
        {"d", dt(2010, 1, 2, 1, 0), dt(2010, 1, 1, 23, 0), -1},
        {"d", dt(2010, 1, 1), dt(2010, 1, 1, 23, 59), 0},
        {"d", dt(2012, 2, 1), dt(2012, 3, 1), 29},
        // weeks: Sundays crossed; 02.05.2010 and 09.05.2010 are Sundays
        {"ww", dt(2010, 5, 1), dt(2010, 5, 2), 1},
        {"ww", dt(2010, 5, 2), dt(2010, 5, 8), 0},
        {"ww", dt(2010, 5, 2), dt(2010, 5, 9), 1},
        {"ww", dt(2010, 5, 3), dt(2010, 5, 17), 2},
        {"ww", dt(2010, 5, 9), dt(2010, 5, 1), -2},
        {"m", dt(2010, 1, 31), dt(2010, 2, 1), 1},
        {"m", dt(2010, 1, 1), dt(2010, 12, 31), 11},
        {"m", dt(2010, 3, 15), dt(2009, 12, 1), -3},
        {"yyyy", dt(2009, 12, 31), dt(2010, 1, 1), 1},
        {"yyyy", dt(2010, 1, 1), dt(2010, 12, 31), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DateDiff(c.interval, c.from, c.to), c.expected)
            << c.interval << " " << CStr(c.from).toStdString() << " " << CStr(c.to).toStdString();
    EXPECT_EQ(DateDiff("d", QDate(2010, 5, 3), QDate(2010, 5, 1)), -2);
    EXPECT_EQ(errorNumberOf([] { DateDiff("q", QDate(2010, 1, 1), QDate(2010, 5, 1)); }),
              err::InvalidProcedureCall);
}
