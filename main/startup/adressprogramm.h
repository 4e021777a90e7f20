// The start of the address program Vovizu from Stavenor's windows.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace stavenor {

// Starts Vovizu on `argument` (an address ID text): the open address
// windows are asked to close first (unless `offeneSchliessen` is false, as
// from the invoice window), then `ereignisse` runs (the caller lets
// pending events run); "Die Adressverwaltung ist als Zusatzmodul
// erhältlich." when the program folder has no address program. While the
// sample data are shown, the program is told to work on the sample file.
// The started process's ID, or nothing when nothing was started. Throws the
// start's errors.
std::optional<qint64> AdressprogrammStarten(const QString &argument, const std::function<void()> &ereignisse,
                                            bool offeneSchliessen = true);

// Tells the address program started from now on which file to work on:
// the sample file while the sample data are shown (its IDs are the ones
// handed to it and back), else none, and it opens the front end.
void BeispieldateiWeitergeben();

} // namespace stavenor
