// Format with the number, date and text patterns the programs use.
#include "tests/vb/vbtest.h"

#include "platform/core/vbformat.h"

#include <gtest/gtest.h>

using namespace plat;

TEST(FormatZahl, BetraegeUndFesteStellen)
{
    const struct {
        double value;
        const char *pattern;
        const char *expected;
    } cases[] = {
        {1234.5, "#,##0.00", "1.234,50"},
        {0, "###,##0.00", "0,00"},
        {123, "0000", "0123"},
        {12345, "0000", "12345"},
        {1, "0000", "0001"},
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {1234567.891, "###,##0.00", "1.234.567,89"},
        {55, "##,##0.00", "55,00"},
        {100, "####,##0.00", "100,00"},
        {0.5, "#,##0.00", "0,50"},
        {1234.5, "0.00", "1234,50"},
        {19, "0.00", "19,00"},
        {2, "#,##0.0", "2,0"},
        {1e6, "0", "1000000"},
        {123456789, "#,##0", "123.456.789"},
        {999, "#,##0", "999"},
        {1000, "#,##0", "1.000"},
        {0.256, "0%", "26%"},
        {5, "0.00 \"Stk.\"", "5,00 Stk."},
        {5, "\\#0", "#5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), QString::fromUtf8(c.expected))
            << c.value << " " << c.pattern;
}

TEST(FormatZahl, RundetHalbeAufwaertsAufDer15StelligenDezimalform)
{
    const struct {
        double value;
        const char *pattern;
        const char *expected;
    } cases[] = {
        {1.005, "0.00", "1,01"},     {2.675, "0.00", "2,68"},     {0.125, "0.00", "0,13"},
        {1.004, "0.00", "1,00"},     {2.5, "0", "3"},             {3.5, "0", "4"},
        {0.5, "0", "1"},             {0.4999, "0", "0"},          {999.995, "#,##0.00", "1.000,00"},
        {9.995, "0.00", "10,00"},    {0.005, "0.00", "0,01"},     {0.0049, "0.00", "0,00"},
        {12.3456, "#,##0.0", "12,3"}, {0.1 + 0.2, "0.00", "0,30"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), QString::fromUtf8(c.expected))
            << c.value << " " << c.pattern;
}

TEST(FormatZahl, NegativeZahlen)
{
    EXPECT_EQ(Format(-1234.5, "#,##0.00"), "-1.234,50");
    EXPECT_EQ(Format(-0.5, "0.00"), "-0,50");
    EXPECT_EQ(Format(-2.5, "0"), "-3");
    EXPECT_EQ(Format(-1.005, "0.00"), "-1,01");
    EXPECT_EQ(Format(-12, "0000"), "-0012");
    // rounds to zero: no sign
    EXPECT_EQ(Format(-0.001, "0.00"), "0,00");
    EXPECT_EQ(Format(-0.004, "###,##0.00"), "0,00");
}

TEST(FormatZahl, AbschnitteFuerNegativUndNull)
{
    EXPECT_EQ(Format(5, "0.00;(0.00)"), "5,00");
    EXPECT_EQ(Format(-5, "0.00;(0.00)"), "(5,00)");
    EXPECT_EQ(Format(0, "0.00;(0.00);\"nichts\""), "nichts");
    EXPECT_EQ(Format(-5, "0.00;;\"nichts\""), "-5,00");
}

TEST(FormatZahl, LeeresMusterGibtCStr)
{
    EXPECT_EQ(Format(1.5, ""), "1,5");
    EXPECT_EQ(Format(1234567, ""), "1234567");
}

TEST(FormatDatum, MusterDerProgramme)
{
    const QDateTime d(QDate(2010, 10, 29), QTime(13, 49, 40)); // a Friday
    const struct {
        const char *pattern;
        const char *expected;
    } cases[] = {
        {"yyyy_mm_dd_hh_mm_ss", "2010_10_29_13_49_40"},
        {"dd.mm.yyyy", "29.10.2010"},
        {"dd.mm.yy", "29.10.10"},
        {"dd\\.mm\\.yy", "29.10.10"},
        {"yyyy-mm-dd", "2010-10-29"},
        {"yyyymmdd", "20101029"},
        {"mm-dd-yyyy", "10-29-2010"},
        {"d", "29"},
        {"dd", "29"},
        {"Ddd", "Fr"},
        {"ddd", "Fr"},
        {"dddd", "Freitag"},
        {"mm", "10"},
        {"mmm", "Okt"},
        {"mmmm", "Oktober"},
        {"yy", "10"},
        {"yyyy", "2010"},
        {"mmm yy", "Okt 10"},
        {"mmm yyyy", "Okt 2010"},
        {"mm yyyy", "10 2010"},
        {"mm yy", "10 10"},
        {"dd mm yy", "29 10 10"},
        {"ww yy", "44 10"}, // the ISO week would be 43
        {"ww yyyy", "44 2010"},
        {"ddd, dd.mmm.yyyy", "Fr, 29.Okt.2010"},
        {"ddd, dd.mmm.yy", "Fr, 29.Okt.10"},
        {"hh:mm", "13:49"},
        {"hh:mm:ss", "13:49:40"},
        {"hh:nn", "13:49"},
        {"h:m:s", "13:49:40"},
        {"dd/mm/yyyy", "29.10.2010"},
        {"ddddd", "29.10.2010"},
        {"dddddd", "Freitag, 29. Oktober 2010"},
        {"w", "6"},
        {"q", "4"},
        {"y", "302"},
        {"DD.MM.YYYY", "29.10.2010"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(d, c.pattern), QString::fromUtf8(c.expected)) << c.pattern;
    EXPECT_EQ(Format(QDate(2010, 5, 3), "d"), "3");
    EXPECT_EQ(Format(QDate(2010, 5, 3), "m"), "5");
    EXPECT_EQ(Format(QDate(2010, 5, 3), "dd.mm.yy hh:nn:ss"), "03.05.10 00:00:00");
    EXPECT_EQ(Format(QDateTime(QDate(2010, 5, 3), QTime(7, 5, 9)), "yyyy_mm_dd_hh_mm_ss"),
              "2010_05_03_07_05_09");
}

TEST(FormatDatum, DeutscheNamenDerWochentageUndMonate)
{
    const char *days[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    const char *longDays[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch",
                              "Donnerstag", "Freitag", "Samstag"};
    for (int i = 0; i < 7; ++i) {
        const QDate d = QDate(2010, 5, 2).addDays(i); // from a Sunday on
        EXPECT_EQ(Format(d, "Ddd"), QString::fromUtf8(days[i]));
        EXPECT_EQ(Format(d, "dddd"), QString::fromUtf8(longDays[i]));
    }
    const char *months[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                            "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    const char *longMonths[] = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli",
                                "August", "September", "Oktober", "November", "Dezember"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(Format(QDate(2010, m, 1), "mmm"), QString::fromUtf8(months[m - 1]));
        EXPECT_EQ(Format(QDate(2010, m, 1), "mmmm"), QString::fromUtf8(longMonths[m - 1]));
    }
}

TEST(FormatDatum, KalenderwocheBeginntAmSonntag)
{
    const struct {
        QDate date;
        const char *expected;
    } cases[] = {
        {QDate(2010, 1, 1), "1"},   // Friday
        {QDate(2010, 1, 2), "1"},   // Saturday
        {QDate(2010, 1, 3), "2"},   // Sunday starts week 2
        {QDate(2011, 1, 1), "1"},   // Saturday: a week of one day
        {QDate(2011, 1, 2), "2"},
        {QDate(2000, 12, 31), "54"}, // leap year beginning on a Saturday
        {QDate(2012, 12, 31), "53"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.date, "ww"), c.expected) << c.date.toString().toStdString();
}

TEST(FormatDatum, ZahlMitDatumsmusterIstTageszahlUndUmgekehrt)
{
    EXPECT_EQ(Format(40301.0, "dd.mm.yyyy"), "03.05.2010");
    EXPECT_EQ(Format(QDate(2010, 5, 3), "0"), "40301");
    EXPECT_EQ(Format(QDate(), "dd.mm.yyyy"), "");
    EXPECT_EQ(Format(QDateTime(QDate(2010, 5, 3), QTime(13, 49, 40)), ""), "03.05.2010 13:49:40");
    EXPECT_EQ(errorNumberOf([] { Format(1e12, "dd.mm.yyyy"); }), err::Overflow);
}

TEST(FormatText, ZahlentextWirdFormatiertAndererBleibt)
{
    const struct {
        const char *text;
        const char *pattern;
        const char *expected;
    } cases[] = {
        {"AB12", "0000", "AB12"},
        {"€ 150,00 am 03.05.2010", "dd.mm.yyyy", "€ 150,00 am 03.05.2010"},
        {"12", "0000", "0012"},
        {"", "0000", ""},
        {"", "dd.mm.yyyy", ""},
        {"1.234,5", "#,##0.00", "1.234,50"},
        {"1234,5", "###,##0.00", "1.234,50"},
        {"12,5", "0.00", "12,50"},
        {"0,50", "###,##0.00", "0,50"},
        {"x 5", "0.00", "x 5"},
        {"55", "##,##0.00", "55,00"},
        {"03.05.2010", "dd.mm.yy", "03.05.10"},
        {"3.5.10", "dd.mm.yyyy", "03.05.2010"},
        {"29.10.2010 13:49:40", "yyyy_mm_dd_hh_mm_ss", "2010_10_29_13_49_40"},
        {"03.05.2010", "Ddd", "Mo"},
        {"abc", "", "abc"},
        {"Angebot", "<", "angebot"},
        {"ÄRGER", "<", "ärger"},
        {"warte", ">", "WARTE"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)),
                  QString::fromUtf8(c.expected))
            << c.text << " " << c.pattern;
}
