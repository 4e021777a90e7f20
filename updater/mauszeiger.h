// VB's Screen.MousePointer for the updater: the hourglass while it works,
// the normal pointer when it is done (the program's one pointer of
// platform/gui).
#pragma once

#include "platform/gui/mauszeiger.h"

namespace feltrix {

using plat::normalerZeiger;
using plat::sanduhr;

} // namespace feltrix
