// The window search by which Stavenor finds, closes and watches the windows of
// Vovizu and Talverin: a case-insensitive substring match on the titles of
// every announced window of every running program of the system.
#pragma once

#include <QString>

class QWidget;

namespace stavenor {

// True when the title of some window of a running program of the system,
// Stavenor's own included, contains `text` without regard to case. When
// `nurMelden` is false, every such window is also asked to close as if the
// user had clicked its close box; the call does not wait for the windows to
// go, and a window whose close handlers refuse stays open. Every window is
// considered (the search never stops at the first hit). An empty `text`
// matches no window. `fenster`, the calling window, is accepted but not
// used: every program's top-level windows are searched, whichever window
// asks.
bool FensterSuchen(bool nurMelden, const QString &text, QWidget *fenster = nullptr);

} // namespace stavenor
