// Which of up to three installations on the computer this Stavenor is, and
// the names that follow from it (the values themselves are program-wide
// values, programmwerte.h): the database files of the installation and the
// per-user settings values (section "Startup" of "Velmora") that hold their
// paths. The start sets them once, before any window exists.
#pragma once

#include "main/startup/programmwerte.h"

#include <QString>

namespace stavenor {

// The settings application and section of every path value.
inline const QString kAnwendung = QStringLiteral("Velmora");
inline const QString kAbschnitt = QStringLiteral("Startup");

// The number with which a program file name begins: its leading digits as a
// whole number, 0 when it begins with none. Throws VbError 6 (overflow) when
// the number does not fit a 16-bit integer.
short InstallationsnummerAusName(const QString &programmname);

// Sets Installationsnummer and the installation's names for installation n
// (0, 1 or 2): the forms of installation 0 ("Zentral", "Pfad",
// "BeispielPfad", "LokalDB", "Excel"; "Zentral.mdb", "Stavenor.mdb",
// "Beispiel.mdb", "Lokal.mdb"), or for 1 and 2 each base name with its last
// letter replaced by the digit ("Zentra1", "lokalD2", "Loka1.mdb"); the
// block-booking program keeps its name "Talverin.exe". The environment
// variable STAVENOR_INSTALLATION receives n, so that the address and
// block-booking programs started from here open this installation's front
// end. Leaves AdressenAusHauptinstanz alone.
void InstallationsnamenSetzen(short n);

// Tells the address and block-booking programs started from now on which
// file to work on: the sample file while the sample data are shown (its IDs
// are the ones handed to them and back), else none, and they open the
// front end. Their answers are read back for the same installation and data
// (the clipboard hand-back's scope).
void BeispieldateiWeitergeben();

// A file of the program folder: program folder + separator + name.
QString ImProgrammordner(const QString &name);

// The front end's full path: program folder + DateiLokal.
QString PfadLokal();

} // namespace stavenor
