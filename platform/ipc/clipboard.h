// The clipboard as the programs use it: a text handed from one program to
// another (Vovizu leaves the current address ID there when it closes, and
// Stavenor reads it once Vovizu's window has gone). The hand-back goes
// through a file of the runtime folder that belongs to one installation and
// data file: its name is keyed by the program folder and the scope (the
// installation and the sample file; Stavenor sets its own and hands it to the
// programs it starts in STAVENOR_INSTALLATION and STAVENOR_BEISPIELDATEN), so
// that a hand-back of another installation or of the sample data is never
// offered. The system clipboard is set for the user's
// own pasting but never read in its place.
#pragma once

#include <QString>

namespace plat::ipc {

// Puts `text` on the clipboard: writes the hand-back file (replaced
// atomically, complete before the call returns) and, when the process has a
// GUI application, the system clipboard. Never throws.
void setClipboardText(const QString &text);

// The hand-back file's text; "" when there is none.
QString clipboardText();

// Empties the clipboard: deletes the hand-back file and clears the system
// clipboard. Never throws.
void clearClipboard();

// What a hand-back belongs to besides the program folder: an installation
// number and the sample file shown ("" for the live data).
QString handBackScopeFor(const QString &installation, const QString &sampleFile);

// The scope of this process's hand-back: the one set last, else the
// installation and sample file that STAVENOR_INSTALLATION and
// STAVENOR_BEISPIELDATEN name (the programs Stavenor starts).
void setHandBackScope(const QString &scope);
QString handBackScope();

// The path of the hand-back file (in the runtime folder); "" when the runtime
// folder is refused.
QString clipboardFile();

} // namespace plat::ipc
