// The field evaluator. A paragraph's runs are read as a sequence of field
// markers (begin, separate, end), instruction text and content; fields are
// parsed into a tree (IF fields nest MERGEFIELDs), evaluated into formatted
// pieces of text, and each merged field is replaced by plain runs, as a word
// processor's merge leaves its result.
#include "platform/word/fieldmerge.h"

#include "platform/word/datasource.h"

#include <QString>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace plat::word {

namespace {

bool named(pugi::xml_node n, const char *name)
{
    return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0;
}

QString textOf(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Where a field name finds its value: the first source in the chain that has
// a column of that name.
class Lookup {
public:
    void add(const DataSource *source, int record)
    {
        if (source)
            steps_.push_back({source, record});
    }
    QString value(const QString &name) const
    {
        for (const Step &s : steps_) {
            const int column = s.source->column(name);
            if (column >= 0)
                return s.source->value(s.record, column);
        }
        return QString();
    }

private:
    struct Step {
        const DataSource *source;
        int record;
    };
    std::vector<Step> steps_;
};

// Formatted text: runs of characters sharing one run property element.
struct Piece {
    QString text;
    pugi::xml_node rPr;
};
using Pieces = std::vector<Piece>;

void append(Pieces &pieces, const QString &text, pugi::xml_node rPr)
{
    if (!pieces.empty() && pieces.back().rPr == rPr)
        pieces.back().text += text;
    else
        pieces.push_back({text, rPr});
}

void append(Pieces &pieces, QChar c, pugi::xml_node rPr)
{
    if (!pieces.empty() && pieces.back().rPr == rPr)
        pieces.back().text += c;
    else
        pieces.push_back({QString(c), rPr});
}

QString joined(const Pieces &pieces)
{
    QString text;
    for (const Piece &p : pieces)
        text += p.text;
    return text;
}

// ---- the sequence of a paragraph ------------------------------------------

enum class Kind { Begin, Separate, End, Instr, Simple, Content };

struct Item {
    Kind kind;
    pugi::xml_node node;
};

pugi::xml_node firstContent(pugi::xml_node run)
{
    for (pugi::xml_node c = run.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && !named(c, "w:rPr"))
            return c;
    return pugi::xml_node();
}

bool isFieldContent(pugi::xml_node c)
{
    return named(c, "w:fldChar") || named(c, "w:instrText");
}

// Splits runs that hold a field marker or instruction text together with
// other content into one run per content element, so that each marker is a
// run of its own.
void normalizeRuns(pugi::xml_node container)
{
    for (pugi::xml_node run = container.first_child(); run;) {
        pugi::xml_node next = run.next_sibling();
        if (named(run, "w:r")) {
            int contents = 0;
            bool field = false;
            for (pugi::xml_node c = run.first_child(); c; c = c.next_sibling()) {
                if (c.type() != pugi::node_element || named(c, "w:rPr"))
                    continue;
                ++contents;
                field = field || isFieldContent(c);
            }
            if (field && contents > 1) {
                const pugi::xml_node rPr = run.child("w:rPr");
                for (pugi::xml_node c = run.first_child(); c; c = c.next_sibling()) {
                    if (c.type() != pugi::node_element || named(c, "w:rPr"))
                        continue;
                    pugi::xml_node single = container.insert_child_before("w:r", run);
                    if (rPr)
                        single.append_copy(rPr);
                    single.append_copy(c);
                }
                container.remove_child(run);
            }
        }
        run = next;
    }
}

std::vector<Item> classify(pugi::xml_node container)
{
    std::vector<Item> items;
    for (pugi::xml_node c = container.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        Kind kind = Kind::Content;
        if (named(c, "w:fldSimple")) {
            kind = Kind::Simple;
        } else if (named(c, "w:r")) {
            const pugi::xml_node content = firstContent(c);
            if (named(content, "w:fldChar")) {
                const char *type = content.attribute("w:fldCharType").value();
                kind = std::strcmp(type, "begin") == 0      ? Kind::Begin
                       : std::strcmp(type, "separate") == 0 ? Kind::Separate
                       : std::strcmp(type, "end") == 0      ? Kind::End
                                                            : Kind::Content;
            } else if (named(content, "w:instrText")) {
                kind = Kind::Instr;
            }
        }
        items.push_back({kind, c});
    }
    return items;
}

// ---- fields -----------------------------------------------------------------

struct Field;

// A piece of a field's code: a run of instruction text, or a nested field.
struct CodePart {
    QString text;
    pugi::xml_node rPr;
    std::unique_ptr<Field> nested;
};

struct Field {
    pugi::xml_node first, last; // the begin and end runs, or the w:fldSimple twice
    pugi::xml_node codeRPr;     // formatting of a simple field's code
    std::vector<CodePart> code;
    std::vector<pugi::xml_node> result; // runs of the displayed result
};

// Parses the complex field that begins at items[i]; answers the index after
// its end, or -1 when the field does not end in this sequence.
qsizetype parseComplex(const std::vector<Item> &items, qsizetype i, Field &field);

std::unique_ptr<Field> parseSimple(pugi::xml_node node)
{
    auto field = std::make_unique<Field>();
    field->first = field->last = node;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (named(c, "w:r"))
            field->result.push_back(c);
    if (!field->result.empty())
        field->codeRPr = field->result.front().child("w:rPr");
    field->code.push_back({textOf(node.attribute("w:instr").value()), field->codeRPr, nullptr});
    return field;
}

qsizetype parseComplex(const std::vector<Item> &items, qsizetype i, Field &field)
{
    field.first = items[size_t(i)].node;
    bool inCode = true;
    ++i;
    while (i < qsizetype(items.size())) {
        const Item &item = items[size_t(i)];
        switch (item.kind) {
        case Kind::Begin: {
            auto nested = std::make_unique<Field>();
            i = parseComplex(items, i, *nested);
            if (i < 0)
                return -1;
            if (inCode)
                field.code.push_back({QString(), pugi::xml_node(), std::move(nested)});
            continue;
        }
        case Kind::Simple:
            if (inCode)
                field.code.push_back({QString(), pugi::xml_node(), parseSimple(item.node)});
            break;
        case Kind::Instr:
            if (inCode) {
                const pugi::xml_node text = firstContent(item.node);
                field.code.push_back({textOf(text.child_value()), item.node.child("w:rPr"), nullptr});
            }
            break;
        case Kind::Separate:
            inCode = false;
            break;
        case Kind::End:
            field.last = item.node;
            return i + 1;
        case Kind::Content:
            if (!inCode && named(item.node, "w:r"))
                field.result.push_back(item.node);
            break;
        }
        ++i;
    }
    return -1;
}

// The field's type: the first word of its code, upper-cased.
QString fieldType(const Field &field)
{
    QString text;
    for (const CodePart &part : field.code) {
        if (part.nested)
            break;
        text += part.text;
    }
    text = text.trimmed();
    const qsizetype end = std::find_if(text.begin(), text.end(), [](QChar c) { return c.isSpace(); }) - text.begin();
    return text.left(end).toUpper();
}

bool isMergeField(const Field &field)
{
    const QString type = fieldType(field);
    return type == QLatin1String("MERGEFIELD") || type == QLatin1String("IF");
}

// The displayed result of a field, as it stands.
Pieces resultPieces(const Field &field)
{
    Pieces pieces;
    for (pugi::xml_node run : field.result) {
        const pugi::xml_node rPr = run.child("w:rPr");
        for (pugi::xml_node c = run.first_child(); c; c = c.next_sibling()) {
            if (named(c, "w:t"))
                append(pieces, textOf(c.child_value()), rPr);
            else if (named(c, "w:br") || named(c, "w:cr"))
                append(pieces, QStringLiteral("\n"), rPr);
            else if (named(c, "w:tab"))
                append(pieces, QStringLiteral("\t"), rPr);
        }
    }
    return pieces;
}

// ---- tokens of a field code -------------------------------------------------

struct Token {
    Pieces pieces;
    bool quoted = false;
    QString text() const { return joined(pieces); }
};

// A stretch of code text; `atom` >= 0 marks the result of a nested field,
// which is always one operand as a whole.
struct Segment {
    QString text;
    pugi::xml_node rPr;
    int atom = -1;
};

std::vector<Token> tokenize(const std::vector<Segment> &segments)
{
    enum class State { Between, Bare, Quoted } state = State::Between;
    std::vector<Token> tokens;
    for (const Segment &s : segments) {
        if (s.atom >= 0) {
            if (state == State::Between) {
                tokens.emplace_back();
                state = State::Bare;
            }
            if (!s.text.isEmpty())
                append(tokens.back().pieces, s.text, s.rPr);
            continue;
        }
        for (QChar c : s.text) {
            switch (state) {
            case State::Between:
                if (c.isSpace())
                    break;
                tokens.emplace_back();
                if (c == QLatin1Char('"')) {
                    tokens.back().quoted = true;
                    state = State::Quoted;
                } else {
                    state = State::Bare;
                    append(tokens.back().pieces, c, s.rPr);
                }
                break;
            case State::Bare:
                if (c.isSpace())
                    state = State::Between;
                else
                    append(tokens.back().pieces, c, s.rPr);
                break;
            case State::Quoted:
                if (c == QLatin1Char('"'))
                    state = State::Between;
                else
                    append(tokens.back().pieces, c, s.rPr);
                break;
            }
        }
    }
    return tokens;
}

Pieces evaluate(const Field &field, const Lookup &lookup);

std::vector<Token> codeTokens(const Field &field, const Lookup &lookup)
{
    std::vector<Segment> segments;
    int atoms = 0;
    for (const CodePart &part : field.code) {
        if (!part.nested) {
            segments.push_back({part.text, part.rPr, -1});
            continue;
        }
        const int atom = atoms++;
        const Pieces pieces = evaluate(*part.nested, lookup);
        if (pieces.empty())
            segments.push_back({QString(), pugi::xml_node(), atom});
        for (const Piece &p : pieces)
            segments.push_back({p.text, p.rPr, atom});
    }
    return tokenize(segments);
}

// The formatting a merged value takes: that of the displayed result, else of
// the field code.
pugi::xml_node valueFormat(const Field &field)
{
    if (!field.result.empty())
        return field.result.front().child("w:rPr");
    if (named(field.first, "w:r"))
        return field.first.child("w:rPr");
    for (const CodePart &part : field.code)
        if (!part.nested)
            return part.rPr;
    return field.codeRPr;
}

QString applyCase(const QString &value, const QString &format)
{
    const QString f = format.toLower();
    if (f == QLatin1String("upper"))
        return value.toUpper();
    if (f == QLatin1String("lower"))
        return value.toLower();
    QString out = value;
    if (f == QLatin1String("firstcap")) {
        for (QChar &c : out)
            if (c.isLetter()) {
                c = c.toUpper();
                break;
            }
    } else if (f == QLatin1String("caps")) {
        bool start = true;
        for (QChar &c : out) {
            if (start && c.isLetter())
                c = c.toUpper();
            start = c.isSpace();
        }
    }
    return out;
}

bool isSwitch(const Token &t, const char *name)
{
    return !t.quoted && t.text().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

Pieces mergeField(const Field &field, const std::vector<Token> &tokens, const Lookup &lookup)
{
    if (tokens.size() < 2)
        return {};
    QString value = lookup.value(tokens[1].text());
    QString before, after, format;
    for (size_t i = 2; i < tokens.size(); ++i) {
        const bool hasArgument = i + 1 < tokens.size();
        if (isSwitch(tokens[i], "\\*") && hasArgument) {
            const QString argument = tokens[++i].text();
            if (argument.compare(QLatin1String("MERGEFORMAT"), Qt::CaseInsensitive) != 0
                && argument.compare(QLatin1String("CHARFORMAT"), Qt::CaseInsensitive) != 0)
                format = argument; // \* Upper \* MERGEFORMAT keeps Upper
        }
        else if (isSwitch(tokens[i], "\\b") && hasArgument)
            before = tokens[++i].text();
        else if (isSwitch(tokens[i], "\\f") && hasArgument)
            after = tokens[++i].text();
        else if ((isSwitch(tokens[i], "\\@") || isSwitch(tokens[i], "\\#")) && hasArgument)
            ++i; // the values come formatted from the data files
    }
    if (value.isEmpty())
        return {};
    value = applyCase(value, format);
    return {Piece{before + value + after, valueFormat(field)}};
}

Pieces ifField(const std::vector<Token> &tokens)
{
    size_t count = tokens.size();
    for (size_t i = 1; i < tokens.size(); ++i)
        if (!tokens[i].quoted && tokens[i].text().startsWith(QLatin1Char('\\'))) {
            count = i;
            break;
        }
    if (count < 4)
        return {};
    const QString op = tokens[2].text();
    bool holds;
    if (op == QLatin1String("="))
        holds = tokens[1].text() == tokens[3].text();
    else if (op == QLatin1String("<>"))
        holds = tokens[1].text() != tokens[3].text();
    else
        return {Piece{QStringLiteral("Fehler! Unbekannter Operator."), pugi::xml_node()}};
    const size_t chosen = holds ? 4 : 5;
    return chosen < count ? tokens[chosen].pieces : Pieces{};
}

Pieces evaluate(const Field &field, const Lookup &lookup)
{
    const QString type = fieldType(field);
    if (type == QLatin1String("MERGEFIELD"))
        return mergeField(field, codeTokens(field, lookup), lookup);
    if (type == QLatin1String("IF"))
        return ifField(codeTokens(field, lookup));
    return resultPieces(field);
}

// ---- writing the result -----------------------------------------------------

void appendRunContent(pugi::xml_node run, const QString &text)
{
    QString chunk;
    const auto flush = [&] {
        if (chunk.isEmpty())
            return;
        pugi::xml_node t = run.append_child("w:t");
        t.append_attribute("xml:space") = "preserve";
        t.text().set(chunk.toUtf8().constData());
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n') {
            if (u == u'\r' && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            flush();
            run.append_child("w:br");
        } else if (u == u'\t') {
            flush();
            run.append_child("w:tab");
        } else if (c.isHighSurrogate()) {
            if (i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                chunk += c;
                chunk += text[++i];
            }
        } else if (u >= 0x20 && !c.isLowSurrogate() && u != 0xFFFE && u != 0xFFFF) {
            chunk += c;
        }
    }
    flush();
}

void replaceField(pugi::xml_node container, const Field &field, const Pieces &pieces)
{
    for (const Piece &p : pieces) {
        if (p.text.isEmpty())
            continue;
        pugi::xml_node run = container.insert_child_before("w:r", field.first);
        if (p.rPr)
            run.append_copy(p.rPr);
        appendRunContent(run, p.text);
    }
    for (pugi::xml_node n = field.first; n;) {
        const pugi::xml_node next = n.next_sibling();
        const bool lastOne = n == field.last;
        container.remove_child(n);
        if (lastOne)
            break;
        n = next;
    }
}

void mergeSequence(pugi::xml_node container, const Lookup &lookup)
{
    // Runs inside hyperlinks, insertions, content controls … form sequences
    // of their own.
    for (pugi::xml_node c = container.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && !named(c, "w:r") && !named(c, "w:pPr") && !named(c, "w:fldSimple"))
            mergeSequence(c, lookup);

    normalizeRuns(container);
    const std::vector<Item> items = classify(container);
    for (qsizetype i = 0; i < qsizetype(items.size());) {
        const Item &item = items[size_t(i)];
        if (item.kind == Kind::Begin) {
            Field field;
            const qsizetype next = parseComplex(items, i, field);
            if (next < 0)
                break; // the field goes on in another paragraph: left as it is
            if (isMergeField(field))
                replaceField(container, field, evaluate(field, lookup));
            i = next;
        } else if (item.kind == Kind::Simple) {
            const std::unique_ptr<Field> field = parseSimple(item.node);
            if (isMergeField(*field))
                replaceField(container, *field, evaluate(*field, lookup));
            ++i;
        } else {
            ++i;
        }
    }
}

// ---- paragraphs and repeating rows ------------------------------------------

void collectParagraphs(pugi::xml_node node, std::vector<pugi::xml_node> &out)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (named(c, "w:p"))
            out.push_back(c);
        collectParagraphs(c, out);
    }
}

bool isMarker(pugi::xml_node bookmark)
{
    return textOf(bookmark.attribute("w:name").value()).startsWith(QLatin1String("Wiederholen"), Qt::CaseInsensitive);
}

bool contains(const std::vector<pugi::xml_node> &nodes, pugi::xml_node n)
{
    return std::find(nodes.begin(), nodes.end(), n) != nodes.end();
}

// The rows marked as repeating, outermost only, in document order.
std::vector<pugi::xml_node> markedRows(pugi::xml_node root)
{
    std::vector<pugi::xml_node> rows;
    const pugi::xpath_node_set starts = root.select_nodes(".//w:bookmarkStart");
    for (const pugi::xpath_node &s : starts) {
        const pugi::xml_node start = s.node();
        if (!isMarker(start))
            continue;
        pugi::xml_node row;
        for (pugi::xml_node a = start.parent(); a && !row; a = a.parent())
            if (named(a, "w:tr"))
                row = a;
        if (!row && named(start.parent(), "w:tbl")) {
            // a bookmark Word placed between the rows marks the row after it
            for (pugi::xml_node n = start.next_sibling(); n && !row; n = n.next_sibling())
                if (named(n, "w:tr"))
                    row = n;
                else if (n.type() == pugi::node_element && !named(n, "w:bookmarkStart") && !named(n, "w:bookmarkEnd"))
                    break;
        }
        if (row && !contains(rows, row))
            rows.push_back(row);
    }
    std::vector<pugi::xml_node> outermost;
    for (pugi::xml_node row : rows) {
        bool inner = false;
        for (pugi::xml_node a = row.parent(); a && !inner; a = a.parent())
            inner = contains(rows, a);
        if (!inner)
            outermost.push_back(row);
    }
    return outermost;
}

// Removes the marker bookmarks of `row` (those before it in the table too)
// and every bookmark inside it, whose names would repeat in the copies.
void removeBookmarks(pugi::xml_node root, pugi::xml_node row)
{
    std::vector<std::string> ids;
    std::vector<pugi::xml_node> doomed;
    for (const pugi::xpath_node &n : row.select_nodes(".//w:bookmarkStart | .//w:bookmarkEnd"))
        doomed.push_back(n.node());
    for (pugi::xml_node n = row.previous_sibling(); n; n = n.previous_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        if (!named(n, "w:bookmarkStart") && !named(n, "w:bookmarkEnd"))
            break;
        if (named(n, "w:bookmarkStart") && isMarker(n))
            doomed.push_back(n);
    }
    for (pugi::xml_node n : doomed)
        if (named(n, "w:bookmarkStart"))
            ids.emplace_back(n.attribute("w:id").value());
    for (const pugi::xpath_node &n : root.select_nodes(".//w:bookmarkEnd")) {
        const std::string id = n.node().attribute("w:id").value();
        if (std::find(ids.begin(), ids.end(), id) != ids.end() && !contains(doomed, n.node()))
            doomed.push_back(n.node());
    }
    for (pugi::xml_node n : doomed)
        n.parent().remove_child(n);
}

void mergeParagraphs(pugi::xml_node node, const Lookup &lookup)
{
    std::vector<pugi::xml_node> paragraphs;
    collectParagraphs(node, paragraphs);
    // Inner paragraphs (text boxes) first, while their outer runs still exist.
    for (auto it = paragraphs.rbegin(); it != paragraphs.rend(); ++it)
        mergeSequence(*it, lookup);
}

} // namespace

void mergePart(pugi::xml_node root, const MergeInput &input)
{
    const std::vector<pugi::xml_node> rows = markedRows(root);
    std::vector<pugi::xml_node> tables;
    for (pugi::xml_node row : rows)
        if (!contains(tables, row.parent()))
            tables.push_back(row.parent());

    Lookup outside; // fields outside tables with repeating rows
    outside.add(input.record, 0);
    outside.add(input.rows, 0);
    Lookup inTable; // the other rows of such tables: the caption record first
    inTable.add(input.rows, 0);
    inTable.add(input.record, 0);

    std::vector<pugi::xml_node> paragraphs;
    collectParagraphs(root, paragraphs);
    for (auto it = paragraphs.rbegin(); it != paragraphs.rend(); ++it) {
        bool inRow = false, inMarkedTable = false;
        for (pugi::xml_node a = it->parent(); a; a = a.parent()) {
            inRow = inRow || contains(rows, a);
            inMarkedTable = inMarkedTable || contains(tables, a);
        }
        if (!inRow)
            mergeSequence(*it, inMarkedTable ? inTable : outside);
    }

    for (pugi::xml_node row : rows) {
        removeBookmarks(root, row);
        if (!input.rows) {
            mergeParagraphs(row, outside);
            continue;
        }
        pugi::xml_node table = row.parent();
        for (int r = 1; r < input.rows->recordCount(); ++r) {
            pugi::xml_node copy = table.insert_copy_before(row, row);
            Lookup lookup;
            lookup.add(input.rows, r);
            lookup.add(input.record, 0);
            mergeParagraphs(copy, lookup);
        }
        table.remove_child(row);
        if (!table.child("w:tr"))
            table.parent().remove_child(table); // a table without rows is no table
    }
}

} // namespace plat::word
