// The clipboard as the programs use it: a text handed from one program to
// another (Vovizu leaves the current address ID there when it closes, and
// Stavenor reads it once Vovizu's window has gone). The system clipboard of a
// desktop session forgets a text when the program that set it ends, so the
// text also goes into a per-user hand-back file of the runtime folder, which
// readers prefer.
#pragma once

#include <QString>

namespace plat::ipc {

// Puts `text` on the clipboard: writes the hand-back file (replaced
// atomically, complete before the call returns) and, when the process has a
// GUI application, the system clipboard. Never throws.
void setClipboardText(const QString &text);

// The clipboard text: the hand-back file's text when the file exists, else
// the system clipboard's text (only with a GUI application), else "".
QString clipboardText();

// Empties the clipboard: deletes the hand-back file and clears the system
// clipboard. Never throws.
void clearClipboard();

// The path of the hand-back file (in the runtime folder).
QString clipboardFile();

} // namespace plat::ipc
