// The standard error trap of Stavenor's procedures: a trapped run-time error
// is shown with its description, the information icon and the program title.
#pragma once

#include "platform/core/error.h"

#include <functional>

namespace stavenor {

// Shows e's description in a message box with the information icon and the
// title FensterTitel (OK button).
void FehlerMelden(const plat::VbError &e);

// The same in a plain box: OK button, no icon, title FensterTitel.
void FehlerMeldenOhneSymbol(const plat::VbError &e);

// Runs f; a run-time error is shown by FehlerMelden and ends f. False when f
// failed.
bool MitFehlerfalle(const std::function<void()> &f);

// Whether e is the database's refusal of a value that a unique index or key
// already holds (a name or number given twice), which a window tells the
// user in its own words instead of the engine's.
bool IstDoppelterWert(const plat::VbError &e);

} // namespace stavenor
