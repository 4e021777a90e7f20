// The next free country key of tbLänder.LänderSchlüssel, for a country that
// is added to the list: one more than the highest key in use.
#pragma once

#include "platform/db/database.h"

namespace vovizu {

class clsLänderdaten {
public:
    // Works on `db` (the open front end).
    explicit clsLänderdaten(plat::db::Database db);

    // The highest country key (compared as numbers: of "2", "9" and "10" the
    // 10) plus 1, or 1 when no country has a key. Throws 13 when a key is no
    // whole number, 6 when the result exceeds 32767, the engine's errors.
    short NächsterSchlüssel() const;

private:
    mutable plat::db::Database db_;
};

} // namespace vovizu
