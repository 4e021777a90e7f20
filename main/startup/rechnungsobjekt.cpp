// The shared invoice object.
#include "main/startup/rechnungsobjekt.h"

namespace stavenor {

clsRechnung &objRechnung()
{
    static clsRechnung rechnung;
    return rechnung;
}

} // namespace stavenor
