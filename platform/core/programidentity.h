// Who the running program is: its program folder, the name it was started
// under and its command line as one text.
#pragma once

#include <QString>

namespace plat {

// Records argv; called first thing in main(), before QApplication takes its
// own options out of argv. Calling it again replaces the recorded values.
void initProgramIdentity(int argc, char **argv);

// The program folder: STAVENOR_PROGRAMMORDNER when set (made absolute), else
// the folder of the running binary. No trailing separator.
QString programFolder();

// The file name the program was started under, from argv[0], without folder
// ("/" or "\") and without its last extension ("1Stavenor" for the
// installation link, not the resolved binary; "Feltrix.exe" gives "Feltrix").
// Without a recorded argv the application's arguments are used; "" when
// neither exists.
QString programName();

// Everything after the program name as one text, as VB's Command$ gives it
// (arguments joined by one blank, not split at blanks); "" when there are none.
QString commandLine();

} // namespace plat
