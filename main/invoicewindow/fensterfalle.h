// The invoice window's common error trap: a handler's run-time error is
// shown (information icon, the program title) and the handler is left.
#pragma once

#include "main/startup/fehlerfalle.h"

#include "platform/core/error.h"

#include <functional>

namespace stavenor {

inline void mitFalle(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace stavenor
