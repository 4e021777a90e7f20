// The per-user runtime folder of the system: where the programs announce their
// windows, listen for close requests and leave the clipboard hand-back.
#pragma once

#include <QString>

namespace plat::ipc {

// $XDG_RUNTIME_DIR/velmora, or Qt's runtime location + "/velmora" when the
// variable is unset or empty. Read anew at every call (tests move it); created
// with owner-only access (0700) when missing. An existing entry of that name
// is used only when it is a folder (no link) of this user without access for
// group and others; otherwise, and when it cannot be created, the result is
// "" and the operations that need the folder do nothing. Never throws.
QString runtimeFolder();

} // namespace plat::ipc
