// VB's Format for numbers, dates and texts under German rules.
#include "platform/core/vbformat.h"

#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"

#include <QList>
#include <QTime>

#include <charconv>
#include <cmath>
#include <string>

namespace plat {

namespace {

const char16_t *const DayNames[] = {u"Sonntag", u"Montag", u"Dienstag", u"Mittwoch",
                                    u"Donnerstag", u"Freitag", u"Samstag"};
const char16_t *const DayAbbrevs[] = {u"So", u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa"};
const char16_t *const MonthNames[] = {u"Januar", u"Februar", u"März", u"April",
                                      u"Mai", u"Juni", u"Juli", u"August",
                                      u"September", u"Oktober", u"November", u"Dezember"};
const char16_t *const MonthAbbrevs[] = {u"Jan", u"Feb", u"Mär", u"Apr", u"Mai", u"Jun",
                                        u"Jul", u"Aug", u"Sep", u"Okt", u"Nov", u"Dez"};

enum class PatternKind { Number, Date, Text, Literal };

// Walks a pattern and hands every character that is not escaped ("\x") or
// quoted ("...") to `plain`, every escaped or quoted character to `literal`.
template <typename Plain, typename Lit>
void walkPattern(const QString &p, Plain plain, Lit literal)
{
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p.at(i);
        if (c == u'\\') {
            if (i + 1 < p.size())
                literal(p.at(++i));
        } else if (c == u'"') {
            for (++i; i < p.size() && p.at(i) != u'"'; ++i)
                literal(p.at(i));
        } else {
            plain(i, c);
        }
    }
}

PatternKind classify(const QString &pattern)
{
    bool number = false, date = false, text = false;
    walkPattern(
        pattern,
        [&](qsizetype, QChar c) {
            const QChar l = c.toLower();
            if (c == u'0' || c == u'#')
                number = true;
            else if (l == u'd' || l == u'm' || l == u'y' || l == u'h' || l == u'n' || l == u's'
                     || l == u'w' || l == u'q')
                date = true;
            else if (c == u'<' || c == u'>' || c == u'@' || c == u'&' || c == u'!')
                text = true;
        },
        [](QChar) {});
    if (number)
        return PatternKind::Number;
    if (date)
        return PatternKind::Date;
    if (text)
        return PatternKind::Text;
    return PatternKind::Literal;
}

// Splits at the ";" that are neither escaped nor quoted.
QStringList sections(const QString &pattern)
{
    QList<qsizetype> cuts;
    walkPattern(
        pattern, [&](qsizetype i, QChar c) { if (c == u';') cuts.append(i); }, [](QChar) {});
    QStringList out;
    qsizetype start = 0;
    for (qsizetype cut : cuts) {
        out.append(pattern.mid(start, cut - start));
        start = cut + 1;
    }
    out.append(pattern.mid(start));
    return out;
}

// ---- numbers --------------------------------------------------------------

// The digits of a >= 0 rounded half away from zero to `decimals` places, taken
// from its 15-significant-digit decimal form: `intPart` without leading zeros
// ("" for 0), `fracPart` exactly `decimals` digits.
void roundedDigits(double a, int decimals, std::string &intPart, std::string &fracPart)
{
    intPart.clear();
    fracPart.assign(size_t(decimals), '0');
    if (a == 0 || !std::isfinite(a))
        return;
    // d.dddddddddddddde+XX, written without regard to the C locale
    char buf[48];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    const std::string sci(buf, r.ptr);
    std::string mant = sci.substr(0, 1) + sci.substr(2, 14);
    const std::string::size_type e = sci.find('e');
    int exp10 = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exp10);
    int pointPos = exp10 + 1;
    const int keep = pointPos + decimals;
    if (keep < 0)
        return;
    if (keep < int(mant.size())) {
        const bool up = mant[size_t(keep)] >= '5';
        mant.resize(size_t(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && mant[size_t(i)] == '9')
                mant[size_t(i--)] = '0';
            if (i < 0) {
                mant = "1" + mant;
                ++pointPos;
            } else {
                ++mant[size_t(i)];
            }
        }
    }
    if (pointPos < 0) {
        mant.insert(0, size_t(-pointPos), '0');
        pointPos = 0;
    }
    const size_t total = size_t(pointPos + decimals);
    if (mant.size() < total)
        mant.append(total - mant.size(), '0');
    mant.resize(total);
    intPart = mant.substr(0, size_t(pointPos));
    const size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
    fracPart = mant.substr(size_t(pointPos));
}

struct NumToken {
    enum Kind { Zero, Hash, Point, Percent, Literal } kind;
    QChar ch;
};

QString formatNumberSection(double a, const QString &section, bool minus)
{
    QList<NumToken> tokens;
    bool seenPoint = false, seenDigit = false, grouping = false, percent = false;
    walkPattern(
        section,
        [&](qsizetype, QChar c) {
            if (c == u'0' || c == u'#') {
                tokens.append({c == u'0' ? NumToken::Zero : NumToken::Hash, c});
                seenDigit = true;
            } else if (c == u'.' && !seenPoint) {
                tokens.append({NumToken::Point, c});
                seenPoint = true;
            } else if (c == u',') {
                if (seenDigit && !seenPoint)
                    grouping = true;
            } else if (c == u'%') {
                tokens.append({NumToken::Percent, c});
                percent = true;
            } else {
                tokens.append({NumToken::Literal, c});
            }
        },
        [&](QChar c) { tokens.append({NumToken::Literal, c}); });

    int intPlaces = 0, minInt = 0, decimals = 0;
    bool afterPoint = false, zeroSeen = false;
    QList<bool> fracIsZero; // per decimal place: "0" (true) or "#"
    for (const NumToken &t : tokens) {
        if (t.kind == NumToken::Point) {
            afterPoint = true;
        } else if (t.kind == NumToken::Zero || t.kind == NumToken::Hash) {
            if (afterPoint) {
                ++decimals;
                fracIsZero.append(t.kind == NumToken::Zero);
            } else {
                ++intPlaces;
                if (t.kind == NumToken::Zero)
                    zeroSeen = true;
                if (zeroSeen)
                    ++minInt;
            }
        }
    }

    std::string intDigits, fracDigits;
    roundedDigits(percent ? a * 100 : a, decimals, intDigits, fracDigits);
    const bool isZero = intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos;
    if (int(intDigits.size()) < minInt)
        intDigits.insert(0, size_t(minInt - int(intDigits.size())), '0');

    // Decimal places shown: trailing "#" places holding 0 are left out.
    int shownDecimals = decimals;
    while (shownDecimals > 0 && !fracIsZero[shownDecimals - 1]
           && fracDigits[size_t(shownDecimals - 1)] == '0')
        --shownDecimals;

    const int len = int(intDigits.size());
    QString out;
    if (minus && !isZero)
        out += u'-';
    auto emitDigit = [&](int j) {
        out += QChar(intDigits[size_t(j)]);
        const int fromRight = len - 1 - j;
        if (grouping && fromRight > 0 && fromRight % 3 == 0)
            out += u'.';
    };
    int intIndex = 0, fracIndex = 0;
    afterPoint = false;
    for (const NumToken &t : tokens) {
        switch (t.kind) {
        case NumToken::Zero:
        case NumToken::Hash:
            if (afterPoint) {
                if (fracIndex < shownDecimals)
                    out += QChar(fracDigits[size_t(fracIndex)]);
                ++fracIndex;
            } else {
                const int j = len - intPlaces + intIndex;
                if (intIndex == 0) {
                    for (int k = 0; k <= j; ++k)
                        emitDigit(k);
                } else if (j >= 0) {
                    emitDigit(j);
                }
                ++intIndex;
            }
            break;
        case NumToken::Point:
            if (intPlaces == 0)
                for (int k = 0; k < len; ++k)
                    emitDigit(k);
            out += u',';
            afterPoint = true;
            break;
        case NumToken::Percent:
            out += u'%';
            break;
        case NumToken::Literal:
            out += t.ch;
            break;
        }
    }
    return out;
}

QString formatNumber(double v, const QString &pattern)
{
    const QStringList secs = sections(pattern);
    if (v < 0 && secs.size() >= 2 && !secs.at(1).isEmpty())
        return formatNumberSection(-v, secs.at(1), false);
    if (v == 0 && secs.size() >= 3 && !secs.at(2).isEmpty())
        return formatNumberSection(0, secs.at(2), false);
    return formatNumberSection(std::fabs(v), secs.at(0), v < 0);
}

// ---- dates ----------------------------------------------------------------

struct DateToken {
    enum Kind {
        Day, Day2, DayAbbrev, DayName, ShortDate, LongDate, WeekdayNo, WeekOfYear,
        Month, Month2, MonthAbbrev, MonthName, Quarter, DayOfYear, Year2, Year4,
        Hour, Hour2, Minute, Minute2, Second, Second2, Literal
    } kind;
    QChar ch;
};

bool isHour(DateToken::Kind k) { return k == DateToken::Hour || k == DateToken::Hour2; }
bool isSecond(DateToken::Kind k) { return k == DateToken::Second || k == DateToken::Second2; }

QList<DateToken> dateTokens(const QString &pattern)
{
    QList<DateToken> tokens;
    QString plainRun; // unquoted characters, collected to see runs of letters
    auto flush = [&](const QString &run) {
        qsizetype i = 0;
        while (i < run.size()) {
            const QChar l = run.at(i).toLower();
            qsizetype n = 1;
            while (i + n < run.size() && run.at(i + n).toLower() == l)
                ++n;
            auto take = [&](qsizetype max) { return n < max ? n : max; };
            qsizetype used = 1;
            if (l == u'd') {
                used = take(6);
                static const DateToken::Kind k[] = {DateToken::Day, DateToken::Day2,
                                                    DateToken::DayAbbrev, DateToken::DayName,
                                                    DateToken::ShortDate, DateToken::LongDate};
                tokens.append({k[used - 1], QChar()});
            } else if (l == u'm') {
                used = take(4);
                static const DateToken::Kind k[] = {DateToken::Month, DateToken::Month2,
                                                    DateToken::MonthAbbrev, DateToken::MonthName};
                tokens.append({k[used - 1], QChar()});
            } else if (l == u'y') {
                used = n >= 4 ? 4 : n >= 2 ? 2 : 1;
                tokens.append({used == 4 ? DateToken::Year4
                               : used == 2 ? DateToken::Year2 : DateToken::DayOfYear, QChar()});
            } else if (l == u'w') {
                used = take(2);
                tokens.append({used == 2 ? DateToken::WeekOfYear : DateToken::WeekdayNo, QChar()});
            } else if (l == u'h') {
                used = take(2);
                tokens.append({used == 2 ? DateToken::Hour2 : DateToken::Hour, QChar()});
            } else if (l == u'n') {
                used = take(2);
                tokens.append({used == 2 ? DateToken::Minute2 : DateToken::Minute, QChar()});
            } else if (l == u's') {
                used = take(2);
                tokens.append({used == 2 ? DateToken::Second2 : DateToken::Second, QChar()});
            } else if (l == u'q') {
                tokens.append({DateToken::Quarter, QChar()});
            } else {
                const QChar c = run.at(i);
                tokens.append({DateToken::Literal, c == u'/' ? QChar(u'.') : c});
            }
            i += used;
        }
    };
    walkPattern(
        pattern,
        [&](qsizetype, QChar c) { plainRun += c; },
        [&](QChar c) {
            flush(plainRun);
            plainRun.clear();
            tokens.append({DateToken::Literal, c});
        });
    flush(plainRun);

    // "m" and "mm" next to hours or seconds are minutes.
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        DateToken &t = tokens[i];
        if (t.kind != DateToken::Month && t.kind != DateToken::Month2)
            continue;
        bool minute = false;
        for (qsizetype j = i - 1; j >= 0; --j) {
            if (tokens.at(j).kind != DateToken::Literal) {
                minute = isHour(tokens.at(j).kind);
                break;
            }
        }
        for (qsizetype j = i + 1; !minute && j < tokens.size(); ++j) {
            if (tokens.at(j).kind != DateToken::Literal) {
                minute = isSecond(tokens.at(j).kind);
                break;
            }
        }
        if (minute)
            t.kind = t.kind == DateToken::Month ? DateToken::Minute : DateToken::Minute2;
    }
    return tokens;
}

QString two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

int weekOfYear(const QDate &d)
{
    const int jan1 = Weekday(QDate(d.year(), 1, 1)) - 1; // 0 = Sunday
    return (d.dayOfYear() - 1 + jan1) / 7 + 1;
}

QString formatDate(const QDate &d, const QTime &t, const QString &pattern)
{
    QString out;
    for (const DateToken &tok : dateTokens(pattern)) {
        switch (tok.kind) {
        case DateToken::Day: out += QString::number(d.day()); break;
        case DateToken::Day2: out += two(d.day()); break;
        case DateToken::DayAbbrev: out += QString::fromUtf16(DayAbbrevs[Weekday(d) - 1]); break;
        case DateToken::DayName: out += QString::fromUtf16(DayNames[Weekday(d) - 1]); break;
        case DateToken::ShortDate: out += two(d.day()) + u'.' + two(d.month()) + u'.'
                                          + QString::number(d.year()).rightJustified(4, u'0');
            break;
        case DateToken::LongDate:
            out += QString::fromUtf16(DayNames[Weekday(d) - 1]) + QStringLiteral(", ")
                   + QString::number(d.day()) + QStringLiteral(". ")
                   + QString::fromUtf16(MonthNames[d.month() - 1]) + u' '
                   + QString::number(d.year());
            break;
        case DateToken::WeekdayNo: out += QString::number(Weekday(d)); break;
        case DateToken::WeekOfYear: out += QString::number(weekOfYear(d)); break;
        case DateToken::Month: out += QString::number(d.month()); break;
        case DateToken::Month2: out += two(d.month()); break;
        case DateToken::MonthAbbrev: out += QString::fromUtf16(MonthAbbrevs[d.month() - 1]); break;
        case DateToken::MonthName: out += QString::fromUtf16(MonthNames[d.month() - 1]); break;
        case DateToken::Quarter: out += QString::number((d.month() - 1) / 3 + 1); break;
        case DateToken::DayOfYear: out += QString::number(d.dayOfYear()); break;
        case DateToken::Year2: out += two(d.year() % 100); break;
        case DateToken::Year4: out += QString::number(d.year()).rightJustified(4, u'0'); break;
        case DateToken::Hour: out += QString::number(t.hour()); break;
        case DateToken::Hour2: out += two(t.hour()); break;
        case DateToken::Minute: out += QString::number(t.minute()); break;
        case DateToken::Minute2: out += two(t.minute()); break;
        case DateToken::Second: out += QString::number(t.second()); break;
        case DateToken::Second2: out += two(t.second()); break;
        case DateToken::Literal: out += tok.ch; break;
        }
    }
    return out;
}

QString formatDate(const QDateTime &dt, const QString &pattern)
{
    return formatDate(dt.date(), dt.time(), pattern);
}

// ---- texts ----------------------------------------------------------------

QString formatText(const QString &text, const QString &pattern)
{
    bool lower = false, upper = false;
    walkPattern(
        pattern,
        [&](qsizetype, QChar c) {
            if (c == u'<')
                lower = true;
            else if (c == u'>')
                upper = true;
        },
        [](QChar) {});
    if (lower)
        return text.toLower();
    if (upper)
        return text.toUpper();
    return text;
}

} // namespace

QString Format(double value, const QString &pattern)
{
    if (pattern.isEmpty())
        return CStr(value);
    switch (classify(pattern)) {
    case PatternKind::Date:
        return formatDate(serialToDate(value), pattern);
    case PatternKind::Text:
        return formatText(CStr(value), pattern);
    case PatternKind::Number:
    case PatternKind::Literal:
        break;
    }
    return formatNumber(value, pattern);
}

QString Format(const QDateTime &value, const QString &pattern)
{
    if (!value.isValid())
        return QString();
    if (pattern.isEmpty())
        return CStr(value);
    switch (classify(pattern)) {
    case PatternKind::Number:
        return formatNumber(dateToSerial(value), pattern);
    case PatternKind::Text:
        return formatText(CStr(value), pattern);
    case PatternKind::Date:
    case PatternKind::Literal:
        break;
    }
    return formatDate(value, pattern);
}

QString Format(const QDate &value, const QString &pattern)
{
    if (!value.isValid())
        return QString();
    // A date pattern takes the day at midnight as it is, without the clock
    // time of the local zone worked out for it.
    if (!pattern.isEmpty()) {
        const PatternKind art = classify(pattern);
        if (art == PatternKind::Date || art == PatternKind::Literal)
            return formatDate(value, QTime(0, 0, 0), pattern);
    }
    return Format(QDateTime(value, QTime(0, 0, 0)), pattern);
}

QString Format(const QString &value, const QString &pattern)
{
    if (value.isEmpty() || pattern.isEmpty())
        return value;
    switch (classify(pattern)) {
    case PatternKind::Text:
        return formatText(value, pattern);
    case PatternKind::Date:
        if (IsDate(value))
            return formatDate(CDate(value), pattern);
        if (isNumericText(value))
            return formatDate(serialToDate(parseGermanNumber(value)), pattern);
        return value;
    case PatternKind::Number:
    case PatternKind::Literal:
        if (isNumericText(value))
            return formatNumber(parseGermanNumber(value), pattern);
        if (IsDate(value))
            return formatNumber(dateToSerial(CDate(value)), pattern);
        return value;
    }
    return value;
}

} // namespace plat
