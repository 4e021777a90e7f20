// The address program's wait cursor for a command that works for a while:
// the hourglass while the object lives, the normal pointer back on every way
// out. It is the program's one pointer: a window opened meanwhile that shows
// the normal pointer (the salutation picker) clears it for everyone.
#pragma once

#include "platform/gui/mauszeiger.h"

namespace vovizu {

class Sanduhr {
public:
    Sanduhr() { plat::sanduhr(); }
    ~Sanduhr() { plat::normalerZeiger(); }
    Sanduhr(const Sanduhr &) = delete;
    Sanduhr &operator=(const Sanduhr &) = delete;
};

} // namespace vovizu
