// A window's activation as the programs' windows know it: the handler runs
// when the window becomes the program's active window coming from another
// window of the same program, which is also the case when a modal window
// opened from it closes, and when it is first shown. It does not run when
// the user comes back to the window from another program (the word
// processor a run opened, a mail, a calculator), nor when one of the
// program's message, input or file boxes over it closes: those are not
// windows of the program's own.
#pragma once

#include <functional>

class QWidget;

namespace plat {

// Runs handler on every activation of window (a top-level widget) as told
// above, for as long as the window lives. The handler's errors are its own:
// it is called straight from the window's event.
void onActivate(QWidget *window, std::function<void()> handler);

} // namespace plat
