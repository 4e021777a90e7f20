// The text the traps of the document runs show for a failure: its
// description, then "(<number>/<place>)", the place telling the step.
#pragma once

#include "platform/core/error.h"

#include <QString>

namespace stavenor {

inline QString MitStelle(const plat::VbError &e, int stelle)
{
    return e.description() + QStringLiteral("(%1/%2)").arg(e.number()).arg(stelle);
}

} // namespace stavenor
