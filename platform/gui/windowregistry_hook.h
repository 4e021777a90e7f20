// The widget side of the window registry (platform/ipc/windowregistry.h):
// every top-level window of the program, dialogs and message boxes included,
// is announced with its current title while it is shown, and a close request
// from another program closes it as a click on its close box would.
#pragma once

class QApplication;

namespace plat {

// Installs the application-wide hook; further calls do nothing. From then on:
// - a top-level window (not a menu, popup or tooltip) is announced when it is
//   shown, and its entry follows every change of its title;
// - its entry is withdrawn only after it has closed: once its close handlers
//   (closeEvent and what runs right after the hide, such as a dialog's
//   finished signal) are through, or when it is destroyed; a close refused by
//   its handler leaves it announced;
// - a close request calls the window's close(), so its close handlers run and
//   may refuse.
// Windows already shown when the hook is installed are announced at once.
void installWindowRegistryHook(QApplication &app);

} // namespace plat
