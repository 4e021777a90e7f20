// The access rules of the settings store that every settings reader follows:
// a group is the first row of tblParameter whose Satz equals its key (compared
// without regard to case); its values are texts in F1 to F28, turned into
// values by four rules (text, number, strict number, yes/no). A reader that
// cannot use a field falls back to the value it gives a missing row.
#pragma once

#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

namespace stavenor {

// The rows of tblParameter in `db` whose Satz equals `satz` (without regard to
// case), as an updatable result set. Throws the engine's errors.
plat::db::Recordset parameterZeile(plat::db::Database &db, const QString &satz);

// Appends the row `satz` with the given fields (name, text) and every other
// field empty. Throws the engine's errors (3022 when the row exists).
void parameterZeileAnlegen(plat::db::Database &db, const QString &satz,
                           const QList<std::pair<QString, QString>> &felder);

// The text rule: the field's text unchanged. Throws VbError 94 for Null.
QString alsText(const QVariant &feld);

// The yes/no rule: true exactly when the field's text equals `wort` (case
// counting); Null counts as no.
bool alsJaNein(const QVariant &feld, const QString &wort = QStringLiteral("Ja"));

// VB's conversion of a text to a Boolean: "true"/"false" and "Wahr"/"Falsch"
// in any case, or a number in the German form (0 false, any other true); a
// Boolean or number as it is. Throws VbError 94 for Null, 13 for any other
// text.
bool alsBoolean(const QVariant &feld);

// Whether a field is empty (database Null).
inline bool istLeer(const QVariant &feld) { return feld.isNull(); }

// The errors that make a field unusable for its rule: 94 (Null where a value
// is needed), 13 (a strict text that is not a number), 6 (overflow).
inline bool istFeldfehler(const plat::VbError &e)
{
    return e.number() == plat::err::InvalidUseOfNull || e.number() == plat::err::TypeMismatch ||
           e.number() == plat::err::Overflow;
}

// The value `lesen` gives, or `vorgabe` when the field is unusable for its
// rule (see istFeldfehler); other errors pass.
template <typename T, typename F> T oderVorgabe(F &&lesen, T vorgabe)
{
    try {
        return lesen();
    } catch (const plat::VbError &e) {
        if (!istFeldfehler(e))
            throw;
        return vorgabe;
    }
}

// The value `lesen` gives, or nothing when the field is unusable.
template <typename T, typename F> std::optional<T> wennLesbar(F &&lesen)
{
    try {
        return T(lesen());
    } catch (const plat::VbError &e) {
        if (!istFeldfehler(e))
            throw;
        return std::nullopt;
    }
}

} // namespace stavenor
