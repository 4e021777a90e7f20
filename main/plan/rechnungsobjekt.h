// The shared invoice object objRechnung (main/startup/rechnungsobjekt.h)
// and the address data preparation the menu starts, which stands in until the
// guests module provides it: it counts its runs.
#pragma once

#include "main/startup/rechnungsobjekt.h"

namespace stavenor {

// The address data preparation clsDatenaufbereitung: DatenNeu repairs the
// address data. Stand-in: counts its runs.
class clsDatenaufbereitung {
public:
    void DatenNeu();
    static int &Läufe();
};

} // namespace stavenor
