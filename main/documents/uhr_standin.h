// Today's date for the documents, settable by tests. Stands in for the one
// clock of the program; every reader calls Heute(), so replacing it means
// replacing this file.
#pragma once

#include <QDate>

namespace stavenor {

// A fixed "today"; an invalid date (the default) means the system clock.
inline QDate HeuteVorgabe;

inline QDate Heute()
{
    return HeuteVorgabe.isValid() ? HeuteVorgabe : QDate::currentDate();
}

} // namespace stavenor
