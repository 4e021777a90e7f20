// The per-user runtime folder of the system: where the programs announce their
// windows, listen for close requests and leave the clipboard hand-back, and
// where each workstation keeps its working files.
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

// The path of the runtime folder when runtimeFolder() refuses it (a link,
// another owner, access for others, not creatable); "" when it is usable.
QString refusedRuntimeFolder();

// When the runtime folder is refused, shows once per process "Der Ordner
// <path> ist kein Ordner nur für Sie. Ob andere Programme des Systems laufen
// und welche Adresse das Adressprogramm zurückgibt, kann deshalb nicht
// erkannt werden." (exclamation icon, `title`), for the callers that would
// otherwise silently find no other program and no hand-back. Returns
// whether the folder is usable.
bool warnIfRuntimeFolderRefused(const QString &title);

// The folder of this workstation's and user's working files: the files a
// program writes and reads back within one run (the documents' merge data,
// the printed lists' data file, the detail files, merge results and the
// copies documents are shown from). Two workstations running from one
// program folder on a share, or two users of one machine, never see each
// other's. It is "Arbeitsdateien" in the runtime folder, which lies on this
// machine and belongs to the user alone, created when missing with the
// program's creation mode. Without a usable runtime folder it is a folder of
// this process's own in the system's temporary folder (owner-only, removed
// when the program ends).
// Throws VbError 76 when no folder can be had.
QString workingFolder();

// The path of the working file `name` ("Rechn.doc") in workingFolder(),
// found without regard to case (files::resolveForWrite).
// Throws as workingFolder().
QString workingFile(const QString &name);

} // namespace plat::ipc
