// Date conversions and calendar arithmetic of the VB run time under German rules.
#include "platform/core/vbdate.h"

#include "platform/core/error.h"

#include <QRegularExpression>
#include <QTime>

#include <cmath>

namespace plat {

namespace {

const QDate &zeroDay()
{
    static const QDate d(1899, 12, 30);
    return d;
}

// Serial numbers of 01.01.0100 and 31.12.9999, the range of a VB date.
constexpr double MinSerial = -657434.0;
constexpr double MaxSerial = 2958465.0 + 86399.0 / 86400.0;

bool inVbRange(const QDate &d)
{
    return d.isValid() && d.year() >= 100 && d.year() <= 9999;
}

qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Number of the week (Sunday to Saturday) a day lies in, counted from an
// arbitrary Sunday: equal for days of one week, one more for the next week.
qint64 sundayWeekIndex(const QDate &d)
{
    static const qint64 anchor = QDate(1899, 12, 31).toJulianDay(); // a Sunday
    return floorDiv(d.toJulianDay() - anchor, 7);
}

enum class Interval { Day, Week, Month, Year };

Interval parseInterval(const QString &interval)
{
    const QString i = interval.toLower();
    if (i == u"d")
        return Interval::Day;
    if (i == u"ww")
        return Interval::Week;
    if (i == u"m")
        return Interval::Month;
    if (i == u"yyyy")
        return Interval::Year;
    throw VbError(err::InvalidProcedureCall);
}

QString trimBlanks(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && (s.at(b) == u' ' || s.at(b) == u'\t'))
        ++b;
    while (e > b && (s.at(e - 1) == u' ' || s.at(e - 1) == u'\t'))
        --e;
    return s.mid(b, e - b);
}

bool parseDate(const QString &text, QDateTime &out)
{
    static const QRegularExpression re(QStringLiteral(
        "^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,4})(?:[ ]+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?$"));
    const QRegularExpressionMatch m = re.match(trimBlanks(text));
    if (!m.hasMatch())
        return false;
    const int day = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    const QString yearText = m.captured(3);
    int year = yearText.toInt();
    if (yearText.size() <= 2)
        year += year <= 30 ? 2000 : 1900;
    const QDate date(year, month, day);
    if (!inVbRange(date))
        return false;
    QTime time(0, 0, 0);
    if (m.lastCapturedIndex() >= 4 && !m.captured(4).isEmpty()) {
        const int h = m.captured(4).toInt();
        const int min = m.captured(5).toInt();
        const int sec = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
        if (h > 23 || min > 59 || sec > 59)
            return false;
        time = QTime(h, min, sec);
    }
    out = QDateTime(date, time);
    return true;
}

} // namespace

QDateTime zeroDate()
{
    return QDateTime(zeroDay(), QTime(0, 0, 0));
}

double dateToSerial(const QDateTime &date)
{
    if (!date.isValid())
        return 0;
    const qint64 days = zeroDay().daysTo(date.date());
    const double frac = date.time().msecsSinceStartOfDay() / 86400000.0;
    return days < 0 ? double(days) - frac : double(days) + frac;
}

QDateTime serialToDate(double serial)
{
    if (!(serial >= MinSerial - 1 && serial <= MaxSerial + 1))
        throw VbError(err::Overflow);
    qint64 days = qint64(std::trunc(serial));
    qint64 secs = qint64(std::llround(std::fabs(serial - std::trunc(serial)) * 86400.0));
    if (secs >= 86400) {
        secs -= 86400;
        days += serial < 0 ? -1 : 1;
    }
    const QDate d = zeroDay().addDays(days);
    if (!inVbRange(d))
        throw VbError(err::Overflow);
    return QDateTime(d, QTime(0, 0, 0).addSecs(int(secs)));
}

bool IsDate(const QString &text)
{
    QDateTime d;
    return parseDate(text, d);
}

QDateTime CDate(const QString &text)
{
    QDateTime d;
    if (!parseDate(text, d))
        throw VbError(err::TypeMismatch);
    return d;
}

QDateTime CDate(double serial)
{
    return serialToDate(serial);
}

namespace {

// "dd.mm.yyyy", "hh:mm:ss" or both, written digit by digit: lists show
// thousands of dates, and the formats of QDate and QTime cost microseconds
// each.
QString dateTimeText(const QDate &day, const QTime &time)
{
    const bool withDay = day != zeroDay();
    const bool withTime = !withDay || time != QTime(0, 0, 0);
    const int year = day.year();
    if (withDay && (year < 0 || year > 9999)) {
        const QString d = day.toString(QStringLiteral("dd.MM.yyyy"));
        return withTime ? d + u' ' + time.toString(QStringLiteral("HH:mm:ss")) : d;
    }
    char16_t text[19];
    int n = 0;
    const auto two = [&](int v) {
        text[n++] = char16_t(u'0' + v / 10);
        text[n++] = char16_t(u'0' + v % 10);
    };
    if (withDay) {
        two(day.day());
        text[n++] = u'.';
        two(day.month());
        text[n++] = u'.';
        two(year / 100);
        two(year % 100);
    }
    if (withTime) {
        if (withDay)
            text[n++] = u' ';
        two(time.hour());
        text[n++] = u':';
        two(time.minute());
        text[n++] = u':';
        two(time.second());
    }
    return QString(reinterpret_cast<const QChar *>(text), n);
}

} // namespace

QString CStr(const QDateTime &date)
{
    return date.isValid() ? dateTimeText(date.date(), date.time()) : QString();
}

QString CStr(const QDate &date)
{
    return date.isValid() ? dateTimeText(date, QTime(0, 0, 0)) : QString();
}

int Weekday(const QDate &date)
{
    return date.dayOfWeek() % 7 + 1;
}

QDate DateAdd(const QString &interval, int number, const QDate &date)
{
    QDate r;
    switch (parseInterval(interval)) {
    case Interval::Day:
        r = date.addDays(number);
        break;
    case Interval::Week:
        r = date.addDays(qint64(number) * 7);
        break;
    case Interval::Month:
        r = date.addMonths(number);
        break;
    case Interval::Year:
        r = date.addYears(number);
        break;
    }
    if (!inVbRange(r))
        throw VbError(err::InvalidProcedureCall);
    return r;
}

QDateTime DateAdd(const QString &interval, int number, const QDateTime &date)
{
    return QDateTime(DateAdd(interval, number, date.date()), date.time());
}

qint64 DateDiff(const QString &interval, const QDate &date1, const QDate &date2)
{
    switch (parseInterval(interval)) {
    case Interval::Day:
        return date1.daysTo(date2);
    case Interval::Week:
        return sundayWeekIndex(date2) - sundayWeekIndex(date1);
    case Interval::Month:
        return qint64(date2.year() - date1.year()) * 12 + (date2.month() - date1.month());
    case Interval::Year:
        return date2.year() - date1.year();
    }
    return 0;
}

qint64 DateDiff(const QString &interval, const QDateTime &date1, const QDateTime &date2)
{
    return DateDiff(interval, date1.date(), date2.date());
}

} // namespace plat
