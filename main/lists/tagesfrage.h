// The question for a day of the departure and arrival views (and of the
// plan's departure search): an input box proposing today, asked again after
// "Bitte wiederholen Sie die Eingabe." until a day that DatumPrüfen accepts.
#pragma once

#include <QString>

#include <functional>

namespace stavenor {

// Asks `frage` under `titel`; `vorJederFrage` runs before each asking. True
// with the day in `tag` (as DatumPrüfen left it); false on an empty answer or
// Cancel, or Cancel on the repeat message.
bool TagErfragen(const QString &frage, const QString &titel, QString &tag,
                 const std::function<void()> &vorJederFrage = {});

} // namespace stavenor
