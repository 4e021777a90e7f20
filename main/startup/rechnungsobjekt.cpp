// The shared invoice object.
#include "main/startup/rechnungskern_standin.h"

namespace stavenor {

clsRechnung &objRechnung()
{
    static clsRechnung rechnung;
    return rechnung;
}

} // namespace stavenor
