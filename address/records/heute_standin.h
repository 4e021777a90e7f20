// Today's date for the address program's records (created-on, changed-on,
// the year bounds of the date check), with a setting for tests: a clock of
// the program's own until the system's settable clock takes its place.
#pragma once

#include <QDate>

namespace vovizu {

// Today: the day set with HeuteSetzen, else the system's date.
QDate Heute();

// Sets the day Heute() gives; an invalid date returns to the system's date.
void HeuteSetzen(const QDate &tag);

} // namespace vovizu
