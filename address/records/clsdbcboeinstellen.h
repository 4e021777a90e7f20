// The look-up search of the address program's lookup boxes: the key of a
// lookup-table entry found by its text, so that a box can choose an entry
// by its name.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QtGlobal>

namespace vovizu {

class clsDBCboEinstellen {
public:
    // Works on `db` (the open front end).
    explicit clsDBCboEinstellen(plat::db::Database db);

    // The value of column IDFeld in the row of table Tabelle whose column
    // BezFeld equals Suchwort (without regard to case; the text is bound, so
    // "O'Hara" or "%" match only themselves); of several such rows the one
    // with the lowest key; 0 when there is none. Throws the engine's errors
    // (an unknown table or column).
    qint32 BoundTextSuchen(const QString &Tabelle, const QString &BezFeld, const QString &IDFeld,
                           const QString &Suchwort) const;

    // The database the search runs on from now on.
    void DatenbankSetzen(plat::db::Database db);

private:
    plat::db::Database db_;
};

} // namespace vovizu
