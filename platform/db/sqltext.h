// What the engine needs to know of an SQL text before SQLite sees it
// (layer-internal): where table names stand, so that a front end's linked
// tables are qualified with the file that holds them, and the shape of a
// SELECT (its FROM items and result columns), so that a result set can carry
// the rowid of every source table.
//
// This is a scanner, not a full parser: it follows parentheses, FROM/JOIN
// lists, sub-selects and the clauses that end them, which is all that table
// positions depend on. Anything it does not understand makes a result set
// read-only, never a wrong edit.
#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace plat::db::detail {

struct SqlToken {
    enum Kind { Word, QuotedName, String, Number, Param, Punct, Other };
    Kind kind;
    int begin; // offset in the text
    int end;
    QString text; // Word: as written; QuotedName: the name without quotes; Punct: the character
};

QList<SqlToken> tokenize(const QString &sql);

// A place where a table name stands (FROM item, JOIN, INTO, UPDATE).
struct TableRef {
    int firstToken;  // the schema token when qualified, else the name token
    int lastToken;   // the name token
    QString schema;  // "" when not qualified
    QString name;
    QString alias;   // "" when none
    int selectId;    // 0: the statement's outermost SELECT; other ids for sub-selects
    bool inFrom;     // in a FROM/JOIN list (false: INTO, UPDATE targets)
};

// An item of the outermost SELECT's FROM list: a table or a sub-select.
struct FromItem {
    bool isTable = true;
    QString schema;
    QString name;  // table name ("" for a sub-select)
    QString alias;
    // The name by which the item's columns are qualified.
    QString reference() const { return alias.isEmpty() ? name : alias; }
};

// A result column expression of the outermost SELECT.
struct SelectItem {
    enum Kind { Column, Star, TableStar, Expression } kind = Expression;
    QString qualifier; // Column / TableStar: the table or alias named; "" when none
    QString column;    // Column: the field name
};

struct StatementShape {
    QList<SqlToken> tokens;
    QList<TableRef> tableRefs; // every table position, all sub-selects included
    bool isSelect = false;     // the statement is a SELECT
    // Whether the outermost SELECT is a plain one whose rows map to rows of
    // its tables: no DISTINCT, no compound, no GROUP BY or aggregate, no WITH.
    bool plainSelect = false;
    QList<FromItem> fromItems;
    QList<SelectItem> selectItems;
    int fromOffset = -1; // text offset of the outermost FROM keyword
};

StatementShape analyse(const QString &sql);

// The SQL text with table names replaced: for every table position whose
// unqualified name `replacement` maps to a non-empty text, that text stands
// in place of the name (for a FROM item without an alias, the replaced name
// becomes its alias when the replacement names another table). When
// rowidColumns is not empty, it is inserted before the outermost FROM.
QString rewrite(const QString &sql, const StatementShape &shape,
                const std::function<QString(const QString &name)> &replacement,
                const QString &rowidColumns = QString());

// A name quoted for SQLite: "na""me".
QString quoteName(const QString &name);

} // namespace plat::db::detail
