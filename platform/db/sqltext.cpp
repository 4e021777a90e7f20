// Scanning SQL texts for table positions and the shape of a SELECT.
#include "platform/db/sqltext.h"

#include <QSet>

#include <algorithm>

namespace plat::db::detail {

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_') || c.unicode() >= 0x80;
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c.unicode() >= 0x80;
}

const QSet<QString> &reservedAfterTable()
{
    // Words that may follow a table name and are no alias.
    static const QSet<QString> words = {
        QStringLiteral("JOIN"),     QStringLiteral("INNER"),     QStringLiteral("LEFT"),   QStringLiteral("RIGHT"),
        QStringLiteral("FULL"),     QStringLiteral("OUTER"),     QStringLiteral("CROSS"),  QStringLiteral("NATURAL"),
        QStringLiteral("ON"),       QStringLiteral("USING"),     QStringLiteral("WHERE"),  QStringLiteral("GROUP"),
        QStringLiteral("ORDER"),    QStringLiteral("HAVING"),    QStringLiteral("LIMIT"),  QStringLiteral("UNION"),
        QStringLiteral("EXCEPT"),   QStringLiteral("INTERSECT"), QStringLiteral("WINDOW"), QStringLiteral("SET"),
        QStringLiteral("INDEXED"),  QStringLiteral("NOT"),       QStringLiteral("VALUES"), QStringLiteral("RETURNING"),
        QStringLiteral("DEFAULT"),  QStringLiteral("SELECT"),    QStringLiteral("AS"),     QStringLiteral("FROM"),
        QStringLiteral("OFFSET"),   QStringLiteral("ORDER"),     QStringLiteral("DO"),     QStringLiteral("WITH"),
    };
    return words;
}

const QSet<QString> &aggregateFunctions()
{
    static const QSet<QString> words = {
        QStringLiteral("COUNT"), QStringLiteral("SUM"),   QStringLiteral("MIN"),          QStringLiteral("MAX"),
        QStringLiteral("AVG"),   QStringLiteral("TOTAL"), QStringLiteral("GROUP_CONCAT"), QStringLiteral("STRING_AGG"),
    };
    return words;
}

bool isNameToken(const SqlToken &t)
{
    return t.kind == SqlToken::Word || t.kind == SqlToken::QuotedName;
}

bool isPunct(const QList<SqlToken> &tokens, int i, char c)
{
    return i >= 0 && i < tokens.size() && tokens[i].kind == SqlToken::Punct && tokens[i].text.at(0) == QLatin1Char(c);
}

QString upperWord(const QList<SqlToken> &tokens, int i)
{
    if (i < 0 || i >= tokens.size() || tokens[i].kind != SqlToken::Word)
        return QString();
    return tokens[i].text.toUpper();
}

SelectItem classify(const QList<SqlToken> &tokens, int from, int to)
{
    // to is exclusive. Strip a trailing alias: [AS] name.
    SelectItem item;
    int end = to;
    if (end - from >= 2 && isNameToken(tokens[end - 1]) && upperWord(tokens, end - 2) == QLatin1String("AS"))
        end -= 2;
    else if (end - from >= 2 && isNameToken(tokens[end - 1]) &&
             (isNameToken(tokens[end - 2]) || isPunct(tokens, end - 2, ')')) &&
             !isPunct(tokens, end - 2, '.'))
        end -= 1; // "expr alias"
    const int n = end - from;
    if (n == 1 && isPunct(tokens, from, '*')) {
        item.kind = SelectItem::Star;
    } else if (n == 1 && isNameToken(tokens[from])) {
        item.kind = SelectItem::Column;
        item.column = tokens[from].text;
    } else if (n == 3 && isNameToken(tokens[from]) && isPunct(tokens, from + 1, '.')) {
        if (isPunct(tokens, from + 2, '*')) {
            item.kind = SelectItem::TableStar;
            item.qualifier = tokens[from].text;
        } else if (isNameToken(tokens[from + 2])) {
            item.kind = SelectItem::Column;
            item.qualifier = tokens[from].text;
            item.column = tokens[from + 2].text;
        }
    } else if (n == 5 && isNameToken(tokens[from]) && isPunct(tokens, from + 1, '.') && isNameToken(tokens[from + 2]) &&
               isPunct(tokens, from + 3, '.') && isNameToken(tokens[from + 4])) {
        item.kind = SelectItem::Column; // schema.table.column
        item.qualifier = tokens[from + 2].text;
        item.column = tokens[from + 4].text;
    }
    return item;
}

} // namespace

QString quoteName(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QList<SqlToken> tokenize(const QString &sql)
{
    QList<SqlToken> tokens;
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int e = int(sql.indexOf(QLatin1String("*/"), i + 2));
            i = e < 0 ? n : e + 2;
            continue;
        }
        SqlToken t{SqlToken::Other, i, i + 1, QString()};
        if (c == QLatin1Char('\'')) {
            int j = i + 1;
            while (j < n) {
                if (sql.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < n && sql.at(j + 1) == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            t.kind = SqlToken::String;
            t.end = std::min(j + 1, n);
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            QString name;
            int j = i + 1;
            while (j < n) {
                if (sql.at(j) == close) {
                    if (close != QLatin1Char(']') && j + 1 < n && sql.at(j + 1) == close) {
                        name += close;
                        j += 2;
                        continue;
                    }
                    break;
                }
                name += sql.at(j);
                ++j;
            }
            t.kind = SqlToken::QuotedName;
            t.end = std::min(j + 1, n);
            t.text = name;
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && sql.at(i + 1).isDigit())) {
            int j = i;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('.') ||
                             ((sql.at(j) == QLatin1Char('+') || sql.at(j) == QLatin1Char('-')) && j > i &&
                              (sql.at(j - 1) == QLatin1Char('e') || sql.at(j - 1) == QLatin1Char('E')))))
                ++j;
            t.kind = SqlToken::Number;
            t.end = j;
        } else if (isNameStart(c)) {
            int j = i;
            while (j < n && isNamePart(sql.at(j)))
                ++j;
            t.kind = SqlToken::Word;
            t.end = j;
            t.text = sql.mid(i, j - i);
        } else if (c == QLatin1Char('?') || c == QLatin1Char(':') || c == QLatin1Char('@') || c == QLatin1Char('$')) {
            int j = i + 1;
            while (j < n && isNamePart(sql.at(j)))
                ++j;
            t.kind = SqlToken::Param;
            t.end = j;
        } else if (QStringLiteral("(),.;*").contains(c)) {
            t.kind = SqlToken::Punct;
            t.text = QString(c);
        } else {
            t.kind = SqlToken::Other;
            t.text = QString(c);
        }
        tokens.push_back(t);
        i = t.end;
    }
    return tokens;
}

StatementShape analyse(const QString &sql)
{
    StatementShape shape;
    shape.tokens = tokenize(sql);
    const QList<SqlToken> &tk = shape.tokens;

    struct Level {
        int selectId = 0;
        bool inFrom = false;
        bool expectTable = false; // the next name is a table
        bool onExpr = false;      // inside ON/USING of a join
        bool fromGroup = false;   // parentheses around joins in a FROM list
        bool fromSubquery = false;
        int firstToken = 0;
    };
    QList<Level> stack;
    stack.push_back(Level{});
    int nextSelectId = 1;
    bool sawTopSelect = false, compound = false, distinct = false, grouped = false, withClause = false;
    int topSelectListStart = -1, topFromToken = -1;
    // Pending alias of a sub-select FROM item: applied after its ")".
    int pendingSubqueryItem = -1;

    auto readAlias = [&](int &i) -> QString {
        // i is the last token of the table; returns the alias and advances past it.
        if (upperWord(tk, i + 1) == QLatin1String("AS") && i + 2 < tk.size() && isNameToken(tk[i + 2])) {
            i += 2;
            return tk[i].text;
        }
        if (i + 1 < tk.size() && (tk[i + 1].kind == SqlToken::QuotedName ||
                                  (tk[i + 1].kind == SqlToken::Word &&
                                   !reservedAfterTable().contains(tk[i + 1].text.toUpper())))) {
            ++i;
            return tk[i].text;
        }
        return QString();
    };

    for (int i = 0; i < tk.size(); ++i) {
        Level &lv = stack.last();
        const SqlToken &t = tk[i];
        if (isNameToken(t) && lv.expectTable) {
            const QString up = t.kind == SqlToken::Word ? t.text.toUpper() : QString();
            if (up == QLatin1String("SELECT") || up == QLatin1String("VALUES")) {
                // fall through to the keyword handling below
            } else if (up == QLatin1String("OR") && i + 1 < tk.size() && !lv.inFrom) {
                ++i; // UPDATE OR REPLACE ...: skip the conflict word
                continue;
            } else {
                TableRef ref;
                ref.firstToken = i;
                if (isPunct(tk, i + 1, '.') && i + 2 < tk.size() && isNameToken(tk[i + 2])) {
                    ref.schema = t.text;
                    i += 2;
                }
                ref.lastToken = i;
                ref.name = tk[i].text;
                ref.selectId = lv.selectId;
                ref.inFrom = lv.inFrom;
                if (lv.inFrom && isPunct(tk, i + 1, '(')) {
                    // a table-valued function: not a table (after INTO the
                    // parenthesis holds the column list)
                    lv.expectTable = false;
                    continue;
                }
                if (lv.inFrom)
                    ref.alias = readAlias(i);
                lv.expectTable = false;
                shape.tableRefs.push_back(ref);
                if (ref.inFrom && ref.selectId == 0) {
                    FromItem item;
                    item.schema = ref.schema;
                    item.name = ref.name;
                    item.alias = ref.alias;
                    shape.fromItems.push_back(item);
                }
                continue;
            }
        }
        if (t.kind == SqlToken::Word) {
            const QString up = t.text.toUpper();
            if (up == QLatin1String("SELECT")) {
                const bool firstInParens = stack.size() > 1 && i == lv.firstToken;
                if (firstInParens) {
                    lv.selectId = nextSelectId++;
                    if (lv.fromGroup) {
                        lv.fromGroup = false;
                        lv.fromSubquery = true;
                    }
                } else if (stack.size() == 1) {
                    if (sawTopSelect)
                        compound = true;
                    sawTopSelect = true;
                    if (topSelectListStart < 0) {
                        topSelectListStart = i + 1;
                        if (upperWord(tk, i + 1) == QLatin1String("DISTINCT")) {
                            distinct = true;
                            topSelectListStart = i + 2;
                        } else if (upperWord(tk, i + 1) == QLatin1String("ALL")) {
                            topSelectListStart = i + 2;
                        }
                    }
                }
                lv.inFrom = false;
                lv.expectTable = false;
                lv.onExpr = false;
            } else if (up == QLatin1String("FROM")) {
                lv.inFrom = true;
                lv.expectTable = true;
                lv.onExpr = false;
                if (stack.size() == 1 && topFromToken < 0 && sawTopSelect)
                    topFromToken = i;
            } else if (up == QLatin1String("JOIN")) {
                if (lv.inFrom) {
                    lv.expectTable = true;
                    lv.onExpr = false;
                }
            } else if (up == QLatin1String("ON") || up == QLatin1String("USING")) {
                if (lv.inFrom) {
                    lv.onExpr = true;
                    lv.expectTable = false;
                }
            } else if (up == QLatin1String("WHERE") || up == QLatin1String("GROUP") || up == QLatin1String("ORDER") ||
                       up == QLatin1String("HAVING") || up == QLatin1String("LIMIT") ||
                       up == QLatin1String("WINDOW") || up == QLatin1String("RETURNING") ||
                       up == QLatin1String("SET") || up == QLatin1String("VALUES") ||
                       up == QLatin1String("UNION") || up == QLatin1String("EXCEPT") ||
                       up == QLatin1String("INTERSECT")) {
                lv.inFrom = false;
                lv.expectTable = false;
                lv.onExpr = false;
                if (stack.size() == 1) {
                    if (up == QLatin1String("GROUP") || up == QLatin1String("HAVING"))
                        grouped = true;
                    if (up == QLatin1String("UNION") || up == QLatin1String("EXCEPT") ||
                        up == QLatin1String("INTERSECT"))
                        compound = true;
                }
            } else if (up == QLatin1String("INTO")) {
                lv.expectTable = true;
                lv.inFrom = false;
            } else if (up == QLatin1String("UPDATE")) {
                // UPDATE at the start of a statement (not "ON CONFLICT DO UPDATE")
                if (i == 0 || isPunct(tk, i - 1, ';') || upperWord(tk, i - 1) != QLatin1String("DO")) {
                    lv.expectTable = true;
                    lv.inFrom = false;
                }
            } else if (up == QLatin1String("WITH") && i == 0) {
                withClause = true;
            }
            continue;
        }
        if (t.kind == SqlToken::Punct) {
            const QChar c = t.text.at(0);
            if (c == QLatin1Char('(')) {
                Level next;
                next.selectId = lv.selectId;
                next.firstToken = i + 1;
                if (lv.expectTable && lv.inFrom) {
                    // joins in parentheses, or a sub-select as a FROM item
                    next.inFrom = true;
                    next.expectTable = true;
                    next.fromGroup = true;
                    if (upperWord(tk, i + 1) == QLatin1String("SELECT") && lv.selectId == 0 && stack.size() == 1) {
                        FromItem item;
                        item.isTable = false;
                        shape.fromItems.push_back(item);
                        pendingSubqueryItem = int(shape.fromItems.size()) - 1;
                    }
                }
                stack.push_back(next);
            } else if (c == QLatin1Char(')')) {
                if (stack.size() > 1) {
                    const Level closed = stack.takeLast();
                    Level &outer = stack.last();
                    if ((closed.fromGroup || closed.fromSubquery) && outer.inFrom) {
                        outer.expectTable = false;
                        if (closed.fromSubquery) {
                            QString alias = readAlias(i);
                            if (pendingSubqueryItem >= 0 && stack.size() == 1) {
                                shape.fromItems[pendingSubqueryItem].alias = alias;
                                pendingSubqueryItem = -1;
                            }
                        }
                    }
                }
            } else if (c == QLatin1Char(',')) {
                if (lv.inFrom) {
                    lv.expectTable = true;
                    lv.onExpr = false;
                }
            } else if (c == QLatin1Char(';')) {
                stack.clear();
                stack.push_back(Level{});
            }
        }
    }

    shape.isSelect = !tk.isEmpty() && (upperWord(tk, 0) == QLatin1String("SELECT") || withClause);
    if (topFromToken >= 0)
        shape.fromOffset = tk[topFromToken].begin;

    // The result columns of the outermost SELECT.
    bool aggregate = false;
    if (topSelectListStart >= 0) {
        const int end = topFromToken >= 0 ? topFromToken : int(tk.size());
        int depth = 0, itemStart = topSelectListStart;
        for (int i = topSelectListStart; i <= end; ++i) {
            if (i < end) {
                if (isPunct(tk, i, '('))
                    ++depth;
                else if (isPunct(tk, i, ')'))
                    --depth;
                else if (tk[i].kind == SqlToken::Word && aggregateFunctions().contains(tk[i].text.toUpper()) &&
                         isPunct(tk, i + 1, '('))
                    aggregate = true;
            }
            if (i == end || (depth == 0 && isPunct(tk, i, ','))) {
                if (i > itemStart)
                    shape.selectItems.push_back(classify(tk, itemStart, i));
                itemStart = i + 1;
            }
        }
    }
    shape.plainSelect = shape.isSelect && !withClause && !compound && !distinct && !grouped && !aggregate &&
                        topFromToken >= 0 && !shape.fromItems.isEmpty();
    return shape;
}

QString rewrite(const QString &sql, const StatementShape &shape,
                const std::function<QString(const QString &name)> &replacement, const QString &rowidColumns)
{
    struct Edit {
        int begin, end;
        QString text;
    };
    QList<Edit> edits;
    for (const TableRef &ref : shape.tableRefs) {
        if (!ref.schema.isEmpty())
            continue;
        const QString target = replacement(ref.name);
        if (target.isEmpty())
            continue;
        const SqlToken &nameToken = shape.tokens[ref.lastToken];
        QString text = target;
        if (ref.inFrom && ref.alias.isEmpty())
            text += QStringLiteral(" AS ") + quoteName(ref.name);
        edits.push_back({nameToken.begin, nameToken.end, text});
    }
    if (!rowidColumns.isEmpty() && shape.fromOffset >= 0)
        edits.push_back({shape.fromOffset, shape.fromOffset, rowidColumns + QLatin1Char(' ')});
    if (edits.isEmpty())
        return sql;
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.begin > b.begin; });
    QString out = sql;
    for (const Edit &e : edits)
        out.replace(e.begin, e.end - e.begin, e.text);
    return out;
}

} // namespace plat::db::detail
