// Number conversions of the VB run time under German rules.
#include "platform/core/vbnumber.h"

#include "platform/core/error.h"
#include "platform/core/vbdate.h"

#include <QDateTime>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace plat {

namespace {

bool isValBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int hexDigit(QChar c)
{
    if (isAsciiDigit(c))
        return c.unicode() - '0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - 'A' + 10;
    return -1;
}

// A hexadecimal or octal literal after its "&H" / "&O": VB types it as an
// Integer when it fits 16 bits and as a Long otherwise, so &HFFFF is -1.
// `pos` points after the prefix and is moved past the digits (and a type
// suffix "&"). `skip` says whether blanks between digits are ignored.
double radixLiteral(const QString &s, qsizetype &pos, int radix, bool skipBlanks)
{
    quint64 value = 0;
    bool any = false;
    for (; pos < s.size(); ++pos) {
        const QChar c = s.at(pos);
        if (skipBlanks && isValBlank(c))
            continue;
        const int d = hexDigit(c);
        if (d < 0 || d >= radix)
            break;
        value = value * radix + d;
        any = true;
        if (value > 0xFFFFFFFFull)
            throw VbError(err::Overflow);
    }
    bool forceLong = false;
    if (any && pos < s.size() && s.at(pos) == u'&') {
        forceLong = true;
        ++pos;
    }
    if (!any)
        return 0;
    if (!forceLong && value <= 0xFFFF)
        return double(qint16(quint16(value)));
    return double(qint32(quint32(value)));
}

// The value of an ASCII number text "[-+]digits[.digits][e[-+]digits]",
// read without regard to the C locale (which QCoreApplication sets from the
// environment, and which could make the decimal sign a comma). A number too
// small for a Double gives 0.
// Throws VbError 6 when it is too large for a Double.
double asciiToDouble(const std::string &text)
{
    const char *begin = text.data();
    const char *end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    double v = 0;
    const auto r = std::from_chars(begin, end, v);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small: compare the decimal exponent with 0.
        const std::string::size_type e = text.find_first_of("eE");
        long exp = 0;
        if (e != std::string::npos)
            std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exp);
        const std::string mant = text.substr(0, e);
        const std::string::size_type first = mant.find_first_of("123456789");
        const std::string::size_type point = mant.find('.');
        const long pointAt = long(point == std::string::npos ? mant.size() : point);
        const long magnitude = pointAt - long(first) + exp;
        if (magnitude > 0)
            throw VbError(err::Overflow);
        return 0;
    }
    if (r.ec != std::errc() || !std::isfinite(v))
        throw VbError(err::Overflow);
    return v;
}

// Halves to the even neighbour, as VB's CInt and CLng round.
double roundHalfEven(double v)
{
    const double r = std::round(v); // halves away from zero
    if (std::fabs(v - std::trunc(v)) == 0.5)
        return 2.0 * std::round(v / 2.0);
    return r;
}

double variantToDouble(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        throw VbError(err::InvalidUseOfNull);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? -1.0 : 0.0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString:
        return parseGermanNumber(value.toString());
    case QMetaType::QDateTime:
        return dateToSerial(value.toDateTime());
    case QMetaType::QDate:
        return dateToSerial(value.toDate().startOfDay());
    default:
        throw VbError(err::TypeMismatch);
    }
}

// Parses a German number text; returns false when the text is no number.
bool parseGerman(const QString &text, double &out)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    qsizetype pos = 0;
    if (s.size() >= 2 && s.at(0) == u'&') {
        const QChar p = s.at(1).toUpper();
        if (p == u'H' || p == u'O') {
            pos = 2;
            const qsizetype start = pos;
            out = radixLiteral(s, pos, p == u'H' ? 16 : 8, false);
            return pos > start && pos == s.size();
        }
    }
    std::string ascii;
    if (s.at(pos) == u'+' || s.at(pos) == u'-') {
        ascii += char(s.at(pos).unicode());
        ++pos;
    }
    bool intDigits = false;
    for (; pos < s.size(); ++pos) {
        const QChar c = s.at(pos);
        if (isAsciiDigit(c)) {
            ascii += char(c.unicode());
            intDigits = true;
        } else if (c == u'.' && intDigits) {
            // thousands point: VB accepts it anywhere after the first digit
        } else {
            break;
        }
    }
    bool fracDigits = false;
    if (pos < s.size() && s.at(pos) == u',') {
        ascii += '.';
        ++pos;
        for (; pos < s.size() && isAsciiDigit(s.at(pos)); ++pos) {
            ascii += char(s.at(pos).unicode());
            fracDigits = true;
        }
    }
    if (!intDigits && !fracDigits)
        return false;
    if (pos < s.size() && (s.at(pos) == u'E' || s.at(pos) == u'e')) {
        std::string exp = "e";
        qsizetype p = pos + 1;
        if (p < s.size() && (s.at(p) == u'+' || s.at(p) == u'-'))
            exp += char(s.at(p++).unicode());
        bool expDigits = false;
        for (; p < s.size() && isAsciiDigit(s.at(p)); ++p) {
            exp += char(s.at(p).unicode());
            expDigits = true;
        }
        if (!expDigits)
            return false;
        ascii += exp;
        pos = p;
    }
    if (pos != s.size())
        return false;
    out = asciiToDouble(ascii);
    return true;
}

} // namespace

double Val(const QString &text)
{
    qsizetype pos = 0;
    auto skip = [&] {
        while (pos < text.size() && isValBlank(text.at(pos)))
            ++pos;
    };
    skip();
    if (pos + 1 < text.size() && text.at(pos) == u'&') {
        qsizetype p = pos + 1;
        while (p < text.size() && isValBlank(text.at(p)))
            ++p;
        if (p < text.size()) {
            const QChar prefix = text.at(p).toUpper();
            if (prefix == u'H' || prefix == u'O') {
                pos = p + 1;
                return radixLiteral(text, pos, prefix == u'H' ? 16 : 8, true);
            }
        }
        return 0;
    }

    std::string ascii;
    if (pos < text.size() && (text.at(pos) == u'+' || text.at(pos) == u'-')) {
        ascii += char(text.at(pos).unicode());
        ++pos;
    }
    bool digits = false;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const QChar c = text.at(pos);
        if (isValBlank(c))
            continue;
        if (isAsciiDigit(c)) {
            ascii += char(c.unicode());
            digits = true;
        } else if (c == u'.' && !point) {
            ascii += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    skip();
    if (pos < text.size()) {
        const QChar e = text.at(pos).toUpper();
        if (e == u'E' || e == u'D') {
            qsizetype p = pos + 1;
            std::string exp = "e";
            while (p < text.size() && isValBlank(text.at(p)))
                ++p;
            if (p < text.size() && (text.at(p) == u'+' || text.at(p) == u'-'))
                exp += char(text.at(p++).unicode());
            bool expDigits = false;
            for (; p < text.size(); ++p) {
                const QChar c = text.at(p);
                if (isValBlank(c))
                    continue;
                if (!isAsciiDigit(c))
                    break;
                exp += char(c.unicode());
                expDigits = true;
            }
            if (expDigits)
                ascii += exp;
        }
    }
    return asciiToDouble(ascii);
}

int CInt(double value)
{
    if (std::isnan(value))
        throw VbError(err::Overflow);
    const double r = roundHalfEven(value);
    if (r < -32768.0 || r > 32767.0)
        throw VbError(err::Overflow);
    return int(r);
}

qint32 CLng(double value)
{
    if (std::isnan(value))
        throw VbError(err::Overflow);
    const double r = roundHalfEven(value);
    if (r < -2147483648.0 || r > 2147483647.0)
        throw VbError(err::Overflow);
    return qint32(r);
}

int CInt(const QVariant &value)
{
    return CInt(variantToDouble(value));
}

qint32 CLng(const QVariant &value)
{
    return CLng(variantToDouble(value));
}

double CDbl(const QVariant &value)
{
    return variantToDouble(value);
}

bool isNumericText(const QString &text)
{
    double v = 0;
    try {
        return parseGerman(text, v);
    } catch (const VbError &) {
        return true; // a number, only too large
    }
}

double parseGermanNumber(const QString &text)
{
    double v = 0;
    if (!parseGerman(text, v))
        throw VbError(err::TypeMismatch);
    return v;
}

int numberToInteger(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        throw VbError(err::InvalidUseOfNull);
    return CInt(Val(value.toString()));
}

qint32 numberToLong(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        throw VbError(err::InvalidUseOfNull);
    return CLng(Val(value.toString()));
}

int printCount(const QString &text)
{
    const double v = Val(text);
    if (v == 0)
        return 1;
    if (v > 10)
        return 2;
    return CInt(v);
}

QString CStr(double value)
{
    if (value == 0 || std::isnan(value))
        return QStringLiteral("0");
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString s = QString::fromLatin1(buf, r.ptr - buf);
    s.replace(u'.', u',');
    s.replace(u'e', u'E');
    return s;
}

QString CStr(int value)
{
    return QString::number(value);
}

QString CStr(qint64 value)
{
    return QString::number(value);
}

QString CStr(bool value)
{
    return value ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
}

} // namespace plat
