// Stavenor's shared VAT object objMwSt on Hauptdatenbank: created on first
// use; the document body releases it after every run, so that the next use
// creates a fresh one.
#pragma once

#include "common/clsmwst.h"

namespace stavenor {

// The shared VAT object, created on first use.
clsMWST &objMwSt();

// Releases the shared VAT object; the next objMwSt() creates a new one.
void objMwStFreigeben();

} // namespace stavenor
