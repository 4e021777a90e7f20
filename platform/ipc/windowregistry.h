// The window registry: in place of walking the desktop's top-level windows,
// every program of the system announces its own windows, with their current
// titles, in one file per process under the runtime folder, and listens on a
// local socket for requests to close one of them. Any program can then list
// the windows of all running programs of the system and ask one to close.
//
// The widget side (which windows are announced, when an entry goes, how a
// close request is carried out) is platform/gui/windowregistry_hook.h; this
// part knows no widgets.
#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace plat::ipc {

// One announced window of a running program.
struct AnnouncedWindow {
    qint64 pid = 0;        // process of the program that shows it
    quint64 windowId = 0;  // the program's own number for the window
    QString title;         // its current title
};

// --- the announcing side (the running program's own windows) ---------------

// Announces a window of this process under its id, or updates the title of a
// window announced already. The process's entry file is rewritten before the
// call returns, and the close-request socket is listening from the first
// announcement on (it needs the application's event loop to answer).
void announceWindow(quint64 windowId, const QString &title);

// Removes a window of this process from the registry; nothing happens when it
// is not announced. The entry file is rewritten (removed when no window is
// left) before the call returns.
void withdrawWindow(quint64 windowId);

// Removes every window of this process from the registry (at the program's
// end).
void withdrawAllWindows();

// What this process does with a close request for one of its windows; called
// from the event loop, never from inside another process's call. Without a
// handler a request is ignored.
void setCloseRequestHandler(std::function<void(quint64 windowId)> handler);

// --- the searching side (every program's windows) ----------------------------

// The announced windows of every running program of the system, this one's
// included: per process in the order of announcement, processes by their id.
// Entries of processes that have ended (or whose process id now belongs to
// another process) are left out, and their files are deleted. Never throws.
QList<AnnouncedWindow> announcedWindows();

// Whether the process with this ID still runs (false for 0 or less).
bool processRunning(qint64 pid);

// Asks the program that shows `window` to close it, as a click on its close
// box would, and returns at once without waiting for the outcome (the window
// may refuse, as its close handlers decide). A request for a window of this
// process is queued to this process's own event loop. Returns false when the
// request could not be delivered (the program has ended meanwhile).
bool requestClose(const AnnouncedWindow &window);

} // namespace plat::ipc
