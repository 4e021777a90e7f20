// The stand-in of the address data preparation the menu starts.
#include "main/plan/rechnungsobjekt.h"

namespace stavenor {

void clsDatenaufbereitung::DatenNeu()
{
    ++Läufe();
}

int &clsDatenaufbereitung::Läufe()
{
    static int n = 0;
    return n;
}

} // namespace stavenor
