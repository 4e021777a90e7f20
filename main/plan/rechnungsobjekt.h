// The shared invoice object objRechnung (main/startup/rechnungsobjekt.h), as
// the plan's menus and context menus reach it.
#pragma once

#include "main/startup/rechnungsobjekt.h"
