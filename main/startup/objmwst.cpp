// Stavenor's shared VAT object.
#include "main/startup/objmwst.h"

#include "main/startup/programmwerte.h"

#include <memory>

namespace stavenor {

namespace {
std::unique_ptr<clsMWST> &instanz()
{
    static std::unique_ptr<clsMWST> objekt;
    return objekt;
}
} // namespace

clsMWST &objMwSt()
{
    if (!instanz())
        instanz() = std::make_unique<clsMWST>(Hauptdatenbank);
    return *instanz();
}

void objMwStFreigeben()
{
    instanz().reset();
}

} // namespace stavenor
