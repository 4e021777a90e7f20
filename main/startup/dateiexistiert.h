// The file test that Stavenor runs before it opens, copies or starts a file.
#pragma once

#include <QString>

namespace stavenor {

// True when at least one file or folder matches `path`: a full name (found
// without regard to case; "X.doc" also finds "X.docx", a program "X.exe" the
// binary "X") or a folder followed by a wildcard pattern ("…\*.mdb"). An
// empty text gives false. Never throws: an error of the file system shows its
// description followed by "(<number>/3)" in a message box and gives false.
bool DateiExistiert(const QString &path);

} // namespace stavenor
