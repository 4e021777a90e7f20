// The next free country key of tbLänder.LänderSchlüssel, for a country that
// is added to the list: one more than the highest key in use. The country
// window proposes it for a new country, the address window and the address
// record give it to a country they add.
#pragma once

#include "platform/db/database.h"

namespace vovizu {

class clsLänderdaten {
public:
    // Works on `db` (the open front end).
    explicit clsLänderdaten(plat::db::Database db);

    // The highest country key plus 1, or 1 when no country has a key. Keys
    // compare as numbers (of "2", "9" and "10" the 10); a key that is no
    // whole number ("DE", "", "2.5") is passed over, so that one key typed
    // by hand does not stop every later proposal. Throws 6 (overflow) when a
    // key or the result lies outside -32768 … 32767, and the engine's errors.
    short NächsterSchlüssel() const;

private:
    mutable plat::db::Database db_;
};

} // namespace vovizu
