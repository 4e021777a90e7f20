// Comma lists of keys ("5,6,7") as the callers hand them over, parsed into
// numbers and bound into an "In (…)" condition.
#pragma once

#include <QString>
#include <QVariantList>

namespace stavenor {

struct IdListe {
    // "?, ?, ?": the placeholders, one per key; "NULL" for an empty list,
    // which matches nothing.
    QString platzhalter;
    QVariantList werte;
};

// The keys of the list; blanks around a key and empty entries are skipped.
// A key that is no whole number throws Jet's syntax error (3075), as the
// statement with the text spliced in would have.
IdListe IdListeLesen(const QString &liste);

} // namespace stavenor
