// The per-user runtime folder of the system: where the programs announce their
// windows, listen for close requests and leave the clipboard hand-back.
#pragma once

#include <QString>

namespace plat::ipc {

// $XDG_RUNTIME_DIR/velmora, or Qt's runtime location + "/velmora" when the
// variable is unset or empty. Read anew at every call (tests move it); created
// with owner-only access when missing. Never throws; a folder that cannot be
// created is still returned, and the operations on it then fail.
QString runtimeFolder();

} // namespace plat::ipc
