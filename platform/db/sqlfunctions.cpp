// The collation and SQL functions of every connection. Jet compares text
// without regard to case in the order of the German alphabet; SQLite's NOCASE
// knows only ASCII, so each connection replaces it. Text columns are declared
// COLLATE NOCASE, which makes =, ORDER BY, GROUP BY and unique indexes follow
// the German order.
//
// The collation must be one fixed total order, or indexes go wrong: the
// shortcut for ASCII texts uses ranks taken from the collator itself, and a
// test checks that both agree.
#include "platform/db/sqlfunctions.h"

#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/db/values.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>

#include <sqlite3.h>

#include <string_view>

#include <algorithm>
#include <array>
#include <new>
#include <vector>

namespace plat::db {

namespace {

QCollator &collator()
{
    thread_local QCollator c = [] {
        QCollator col(QLocale(QLocale::German, QLocale::Germany));
        col.setCaseSensitivity(Qt::CaseInsensitive);
        col.setNumericMode(false);
        col.setIgnorePunctuation(false);
        return col;
    }();
    return c;
}

// Rank of each ASCII character in the collator's order: equal ranks for
// characters the collator treats as equal (a and A), 0 for characters it
// ignores altogether (most control characters).
struct AsciiRanks {
    std::array<unsigned char, 128> rank{};
    AsciiRanks()
    {
        QCollator &c = collator();
        std::vector<int> chars;
        for (int ch = 1; ch < 128; ++ch) {
            const QString probe = QStringLiteral("a") + QChar(ch) + QStringLiteral("b");
            if (c.compare(probe, QStringLiteral("ab")) == 0)
                rank[ch] = 0;
            else
                chars.push_back(ch);
        }
        std::stable_sort(chars.begin(), chars.end(), [&c](int x, int y) {
            return c.compare(QString(QChar(x)), QString(QChar(y))) < 0;
        });
        int r = 0;
        for (size_t i = 0; i < chars.size(); ++i) {
            if (i == 0 || c.compare(QString(QChar(chars[i - 1])), QString(QChar(chars[i]))) != 0)
                ++r;
            rank[chars[i]] = static_cast<unsigned char>(r);
        }
    }
};

const AsciiRanks &asciiRanks()
{
    thread_local AsciiRanks ranks;
    return ranks;
}

int collate(void *, int la, const void *pa, int lb, const void *pb)
{
    return compareText(static_cast<const char *>(pa), la, static_cast<const char *>(pb), lb);
}

// --- LIKE --------------------------------------------------------------------

struct PatternItem {
    enum Kind { Literal, AnyRun, AnyOne, Digit, Set } kind = Literal;
    char32_t ch = 0;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges; // Set: folded ranges
};
using Pattern = std::vector<PatternItem>;

inline char32_t fold(char32_t c)
{
    if (c < 128)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

// Decodes UTF-8 to folded code points.
template <typename Out>
void decodeFolded(const unsigned char *p, int n, Out &out)
{
    int i = 0;
    while (i < n) {
        unsigned char b = p[i];
        char32_t c;
        int len;
        if (b < 0x80) {
            out.push_back(fold(b));
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            len = 4;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        if (i + len > n) {
            out.push_back(0xFFFD);
            break;
        }
        for (int k = 1; k < len; ++k)
            c = (c << 6) | (p[i + k] & 0x3F);
        out.push_back(fold(c));
        i += len;
    }
}

Pattern compilePattern(const std::vector<char32_t> &pc, char32_t escape)
{
    Pattern pattern;
    for (size_t i = 0; i < pc.size(); ++i) {
        const char32_t c = pc[i];
        PatternItem item;
        if (escape && c == escape && i + 1 < pc.size()) {
            item.ch = pc[++i];
        } else if (c == '*' || c == '%') {
            if (!pattern.empty() && pattern.back().kind == PatternItem::AnyRun)
                continue;
            item.kind = PatternItem::AnyRun;
        } else if (c == '?' || c == '_') {
            item.kind = PatternItem::AnyOne;
        } else if (c == '#') {
            item.kind = PatternItem::Digit;
        } else if (c == '[') {
            // A character set; without its closing bracket "[" stands for itself.
            size_t j = i + 1;
            PatternItem set;
            set.kind = PatternItem::Set;
            if (j < pc.size() && pc[j] == '!') {
                set.negated = true;
                ++j;
            }
            bool closed = false;
            bool first = true;
            for (; j < pc.size(); ++j) {
                if (pc[j] == ']' && !first) {
                    closed = true;
                    break;
                }
                first = false;
                char32_t lo = pc[j], hi = pc[j];
                if (j + 2 < pc.size() && pc[j + 1] == '-' && pc[j + 2] != ']') {
                    hi = pc[j + 2];
                    j += 2;
                }
                if (hi < lo)
                    std::swap(lo, hi);
                set.ranges.emplace_back(lo, hi);
            }
            if (closed) {
                pattern.push_back(std::move(set));
                i = j;
                continue;
            }
            item.ch = c;
        } else {
            item.ch = c;
        }
        pattern.push_back(std::move(item));
    }
    return pattern;
}

inline bool matchesOne(const PatternItem &item, char32_t c)
{
    switch (item.kind) {
    case PatternItem::Literal: return item.ch == c;
    case PatternItem::AnyOne: return true;
    case PatternItem::Digit: return c >= '0' && c <= '9';
    case PatternItem::Set: {
        bool in = false;
        for (const auto &r : item.ranges)
            if (c >= r.first && c <= r.second) {
                in = true;
                break;
            }
        return in != item.negated;
    }
    case PatternItem::AnyRun: return true;
    }
    return false;
}

// The next code point of a UTF-8 text at byte offset i, folded; advances i.
inline char32_t nextFolded(const unsigned char *p, int n, int &i)
{
    const unsigned char b = p[i];
    if (b < 0x80) {
        ++i;
        return fold(b);
    }
    char32_t c;
    int len;
    if ((b & 0xE0) == 0xC0) {
        c = b & 0x1F;
        len = 2;
    } else if ((b & 0xF0) == 0xE0) {
        c = b & 0x0F;
        len = 3;
    } else if ((b & 0xF8) == 0xF0) {
        c = b & 0x07;
        len = 4;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + len > n) {
        i = n;
        return 0xFFFD;
    }
    for (int k = 1; k < len; ++k)
        c = (c << 6) | (p[i + k] & 0x3F);
    i += len;
    return fold(c);
}

// Wildcard matching on the UTF-8 text itself, with backtracking to the last
// run wildcard: linear in practice, never exponential, and no copy of the text.
bool matchPattern(const Pattern &p, const unsigned char *t, int tn)
{
    size_t pi = 0;
    int ti = 0;
    size_t starP = SIZE_MAX;
    int starT = 0;
    while (ti < tn) {
        if (pi < p.size() && p[pi].kind == PatternItem::AnyRun) {
            if (pi + 1 == p.size())
                return true; // a trailing run takes the rest
            starP = pi++;
            starT = ti;
            continue;
        }
        int next = ti;
        const char32_t c = nextFolded(t, tn, next);
        if (pi < p.size() && matchesOne(p[pi], c)) {
            ++pi;
            ti = next;
        } else if (starP != SIZE_MAX) {
            pi = starP + 1;
            nextFolded(t, tn, starT);
            ti = starT;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi].kind == PatternItem::AnyRun)
        ++pi;
    return pi == p.size();
}

void deletePattern(void *p)
{
    delete static_cast<Pattern *>(p);
}

void likeMatchFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // like(pattern, text [, escape]) as SQLite calls it for "text LIKE pattern".
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return; // Null
    if (sqlite3_value_type(argv[1]) == SQLITE_BLOB) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    char32_t escape = 0;
    if (argc == 3) {
        std::vector<char32_t> e;
        const unsigned char *ep = sqlite3_value_text(argv[2]);
        decodeFolded(ep, sqlite3_value_bytes(argv[2]), e);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
    }
    const unsigned char *text = sqlite3_value_text(argv[1]);
    const int textLength = sqlite3_value_bytes(argv[1]);
    // The compiled pattern stays with the statement while the pattern is the same.
    auto *pattern = static_cast<Pattern *>(sqlite3_get_auxdata(ctx, 0));
    if (!pattern) {
        std::vector<char32_t> pc;
        decodeFolded(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]), pc);
        auto *compiled = new Pattern(compilePattern(pc, escape));
        const bool match = matchPattern(*compiled, text, textLength);
        sqlite3_set_auxdata(ctx, 0, compiled, deletePattern);
        sqlite3_result_int(ctx, match ? 1 : 0);
        return;
    }
    sqlite3_result_int(ctx, matchPattern(*pattern, text, textLength) ? 1 : 0);
}

void likeFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // No exception may cross SQLite's C frames.
    try {
        likeMatchFunction(ctx, argc, argv);
    } catch (const std::bad_alloc &) {
        sqlite3_result_error_nomem(ctx);
    }
}

// --- Jet functions -----------------------------------------------------------

void resultText(sqlite3_context *ctx, const QString &text)
{
    const QByteArray u = text.toUtf8();
    sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

void resultError(sqlite3_context *ctx, const VbError &e)
{
    const QByteArray u = QStringLiteral("vel:%1").arg(e.number()).toUtf8();
    sqlite3_result_error(ctx, u.constData(), int(u.size()));
}

// A date argument: the stored date text, a German date text, or a day number.
bool dateArgument(sqlite3_value *v, QDateTime &out)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_TEXT: {
        const char *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
        const int n = sqlite3_value_bytes(v);
        out = detail::parseDateText(p, n);
        if (out.isValid())
            return true;
        out = plat::CDate(QString::fromUtf8(p, n)); // throws 13
        return true;
    }
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        out = plat::serialToDate(sqlite3_value_double(v));
        return true;
    }
    return false;
}

// The date patterns of the list statements, written straight from a stored
// date "yyyy-mm-dd[ hh:nn:ss]" (already found valid): "dd.mm.yy",
// "yyyymmdd", "dd.mm.yyyy", and the empty pattern for a day without time
// ("dd.mm.yyyy", as CStr writes it). False for any other pattern or form.
bool formatStoredDate(sqlite3_context *ctx, const char *p, int n, const char *pattern, int length)
{
    const std::string_view muster(pattern, size_t(length));
    char out[10];
    int k = 0;
    auto put = [&](const char *from, int count) {
        for (int i = 0; i < count; ++i)
            out[k++] = from[i];
    };
    const bool mitternacht = n == 10 || std::string_view(p + 10, 9) == " 00:00:00";
    if (muster == "dd.mm.yy") {
        put(p + 8, 2), put(".", 1), put(p + 5, 2), put(".", 1), put(p + 2, 2);
    } else if (muster == "yyyymmdd") {
        put(p, 4), put(p + 5, 2), put(p + 8, 2);
    } else if (muster == "dd.mm.yyyy" || (muster.empty() && mitternacht)) {
        put(p + 8, 2), put(".", 1), put(p + 5, 2), put(".", 1), put(p, 4);
    } else {
        return false;
    }
    sqlite3_result_text(ctx, out, k, SQLITE_TRANSIENT);
    return true;
}

void formatFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    try {
        if (sqlite3_value_type(argv[0]) == SQLITE_TEXT && sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
            const char *p = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
            const int n = sqlite3_value_bytes(argv[0]);
            if ((n == 10 || n == 19) && detail::parseDateText(p, n).isValid() &&
                formatStoredDate(ctx, p, n, reinterpret_cast<const char *>(sqlite3_value_text(argv[1])),
                                 sqlite3_value_bytes(argv[1])))
                return;
        }
        const QString pattern = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[1])),
                                                  sqlite3_value_bytes(argv[1]));
        switch (sqlite3_value_type(argv[0])) {
        case SQLITE_NULL:
            return;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            resultText(ctx, plat::Format(sqlite3_value_double(argv[0]), pattern));
            return;
        default: {
            const char *p = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
            const int n = sqlite3_value_bytes(argv[0]);
            const QDateTime d = detail::parseDateText(p, n);
            if (d.isValid())
                resultText(ctx, plat::Format(d, pattern));
            else
                resultText(ctx, plat::Format(QString::fromUtf8(p, n), pattern));
        }
        }
    } catch (const VbError &e) {
        resultError(ctx, e);
    } catch (const std::bad_alloc &) {
        sqlite3_result_error_nomem(ctx);
    }
}

void datediffFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    try {
        QDateTime a, b;
        if (!dateArgument(argv[1], a) || !dateArgument(argv[2], b))
            return; // Null
        const QString interval = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[0])),
                                                   sqlite3_value_bytes(argv[0]));
        sqlite3_result_int64(ctx, plat::DateDiff(interval, a, b));
    } catch (const VbError &e) {
        resultError(ctx, e);
    } catch (const std::bad_alloc &) {
        sqlite3_result_error_nomem(ctx);
    }
}

void nowFunction(sqlite3_context *ctx, int, sqlite3_value **)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray t = detail::dateTextUtf8(QDateTime(now.date(), now.time()));
    sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

} // namespace

int compareTextFull(const QString &a, const QString &b)
{
    return collator().compare(a, b);
}

int compareText(const char *a, int la, const char *b, int lb)
{
    // The collator puts the empty text before every other one, even before
    // texts of ignorable characters only.
    if (la == 0 || lb == 0)
        return (la > 0) - (lb > 0);
    const AsciiRanks &ranks = asciiRanks();
    const auto *pa = reinterpret_cast<const unsigned char *>(a);
    const auto *pb = reinterpret_cast<const unsigned char *>(b);
    int i = 0, j = 0;
    for (;;) {
        unsigned char ra = 0, rb = 0;
        while (i < la) {
            if (pa[i] >= 0x80)
                goto full;
            ra = ranks.rank[pa[i]];
            if (ra)
                break;
            ++i;
        }
        while (j < lb) {
            if (pb[j] >= 0x80)
                goto full;
            rb = ranks.rank[pb[j]];
            if (rb)
                break;
            ++j;
        }
        const bool endA = i >= la, endB = j >= lb;
        if (endA || endB) {
            // The shorter text sorts first - unless the longer one goes on
            // with characters the ASCII shortcut cannot judge.
            for (int k = i; k < la; ++k)
                if (pa[k] >= 0x80)
                    goto full;
            for (int k = j; k < lb; ++k)
                if (pb[k] >= 0x80)
                    goto full;
            return endA && endB ? 0 : (endA ? -1 : 1);
        }
        if (ra != rb) {
            // A difference among ASCII characters decides, unless a
            // non-ASCII character follows that could combine with them.
            const bool nextA = i + 1 < la && pa[i + 1] >= 0x80;
            const bool nextB = j + 1 < lb && pb[j + 1] >= 0x80;
            if (nextA || nextB)
                goto full;
            return ra < rb ? -1 : 1;
        }
        ++i;
        ++j;
    }
full:
    return collator().compare(QString::fromUtf8(a, la), QString::fromUtf8(b, lb));
}

bool likeMatch(const QString &pattern, const QString &text, char32_t escape)
{
    std::vector<char32_t> pc;
    const QByteArray up = pattern.toUtf8(), ut = text.toUtf8();
    decodeFolded(reinterpret_cast<const unsigned char *>(up.constData()), int(up.size()), pc);
    return matchPattern(compilePattern(pc, escape ? fold(escape) : 0),
                        reinterpret_cast<const unsigned char *>(ut.constData()), int(ut.size()));
}

int registerSqlFunctions(sqlite3 *db)
{
    int rc = sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, collate, nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "format", 2, flags, nullptr, formatFunction, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "datediff", 3, flags, nullptr, datediffFunction, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "now", 0, SQLITE_UTF8, nullptr, nowFunction, nullptr, nullptr, nullptr);
    return rc;
}

} // namespace plat::db
