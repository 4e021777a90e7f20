// The program-wide values of the plan window that its load sets and the
// plan's procedures read: the first moment shown, the plan's right edge and
// the range of the room scroll bar.
#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace stavenor {

// The first day shown: the load sets it to today less two days before the
// plan is built; showing a period stores its own start moment here.
inline QDateTime AnzeigeStart;

// The x (twips) of the day line after the last day column, as the build of
// the day columns returns it.
inline qint32 PlanRechterRand = 0;

// The range of the room scroll bar, set by the load when there are more
// rooms than visible rows.
inline qint32 ScrollMaximum = 0;

} // namespace stavenor
