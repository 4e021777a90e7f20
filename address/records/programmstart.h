// The address program's start and end: the entry routine that opens the
// front end, reads the user and the two document folders and opens the
// window the command line asks for, and the exit routine that hands the
// current address ID back on the clipboard and ends the program once its
// last main window has closed.
#pragma once

#include <functional>

namespace vovizu {

// The entry routine. The command line (compared with case): "" opens the
// address list, "alle" opens nothing, any other text is read as a number
// (Val, then CLng) and opens the detail window on that address (0: a new
// one). A failure (the front end cannot be opened, a number beyond 32 bits)
// is shown titled "Adressverwaltung" and ends in ProgrammEnde.
void ProgrammStart();

// The exit routine: clears the clipboard, lets pending events run, hands
// AktuelleAdressID back as decimal text and, when neither main window is
// loaded, releases the path object and the shared objects and ends the
// program (ProgrammBeenden).
void ProgrammEnde();

// Ends the program at once (the exit routine's last step and the detail
// window's "&Beenden"): by default it leaves every event loop and marks the
// program as ended. Tests replace it to watch the end.
std::function<void()> &ProgrammBeenden();
// Whether the default end step ran (main() then starts no event loop).
bool ProgrammBeendet();

} // namespace vovizu
