// Who the running program is: its program folder, the name it was started
// under and its command line as one text.
#pragma once

#include <QString>

namespace plat {

// Records argv; called first thing in main() (before QApplication may alter argv).
void initProgramIdentity(int argc, char **argv);

// The program folder: STAVENOR_PROGRAMMORDNER when set, else the folder of the
// running binary. No trailing separator.
QString programFolder();

// The file name the program was started under, from argv[0], without folder and
// without extension ("1Stavenor" for the installation link, not the resolved binary).
QString programName();

// Everything after the program name as one text, as VB's Command$ gives it
// (arguments joined by one blank, not split at blanks); "" when there are none.
QString commandLine();

} // namespace plat
