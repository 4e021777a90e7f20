// Error numbers of the document engine. They are thrown as plat::VbError with
// a German description naming the file, and the callers' error traps show
// the description with the number, as they did for the word processor's
// automation errors.
#pragma once

namespace plat::word::err {

// A template or document file does not exist.
constexpr int DocumentNotFound = 5174;
// A template is no zip file or has no main document part.
constexpr int DocumentDamaged = 5151;
// A document could not be written (the callers tell the user that it is
// being printed or is open elsewhere).
constexpr int DocumentNotSaved = 4198;
// A merge that relies on the template's own data-source binding found none.
constexpr int NoDataSource = 4605;

} // namespace plat::word::err
