// Shared helper of the run-time tests: the VB error number a call raises.
#pragma once

#include "platform/core/error.h"

// The number of the VbError that f() throws, or 0 when it throws none.
template <typename F>
int errorNumberOf(F f)
{
    try {
        f();
    } catch (const plat::VbError &e) {
        return e.number();
    }
    return 0;
}
