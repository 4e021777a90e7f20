// The shared invoice object objRechnung (main/startup/rechnungskern_standin.h)
// and the address data preparation the menu starts, which stands in until the
// guests module provides it: it counts its runs.
#pragma once

#include "main/startup/rechnungskern_standin.h"

namespace stavenor {

// The address data preparation clsDatenaufbereitung: DatenNeu repairs the
// address data. Stand-in: counts its runs.
class clsDatenaufbereitung {
public:
    void DatenNeu();
    static int &Läufe();
};

} // namespace stavenor
