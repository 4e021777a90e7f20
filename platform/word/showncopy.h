// The file a written result is shown from. A word processor that has a file
// of that name open already only brings its old window to the front, so a
// result written under a fixed name ("recherg.docx", the stored document of
// a short info) is shown from a copy of its own, named after the run, in
// this workstation's working folder: no copy lies in a folder other
// workstations share, and a clean-up never removes another's.
#pragma once

#include <QString>

namespace plat::word {

// Copies the written result `path` into the working folder
// (plat::ipc::workingFolder) as "<name> <time stamp>.docx" (a further "-<n>"
// when that exists) and returns the copy's path. The earlier copies of a
// result of that name that no word processor holds open (no lock file
// ".~lock.<file>#" or "~$<file>" beside them) are removed first. When the
// copy cannot be written, returns `path` itself.
QString shownCopy(const QString &path);

} // namespace plat::word
