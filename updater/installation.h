// Which installation the updater works for, and where that installation's
// four database files are: the installation number from the command line,
// the names of the settings values under which the main program stores the
// paths (application "Velmora", section "Startup"), and the paths themselves.
#pragma once

#include "data/clstabfelder.h"

#include <QString>

#include <optional>

namespace feltrix {

// The installation number of a command line: the number it begins with (VB's
// Val, 0 when it begins with none, so "KeinWord" and "Install" are 0),
// rounded to the nearest whole number, halves to the even neighbour ("2.4"
// gives 2). Nothing for 3 or more, and for a number too large to read.
std::optional<int> installationsNummer(const QString &befehlszeile);

// One name per database file role.
struct Namen {
    QString zentral;    // shared-data file
    QString quelldaten; // source-data file
    QString beispiel;   // sample file
    QString lokal;      // front end
};

// The settings value names of installation n: "Zentral", "Pfad",
// "BeispielPfad", "LokalDB" for 0; for any other n the stems "Zentra", "Pfa",
// "BeispielPfa", "lokalD" followed by the decimal text of n.
Namen wertNamen(int n);

// The file names the main program gives installation n's files: "Zentral.mdb",
// "Stavenor.mdb", "Beispiel.mdb", "Lokal.mdb" for 0; for any other n the stems
// "Zentra", "Staveno", "Beispie", "Loka" followed by n and ".mdb".
Namen dateiNamen(int n);

// The four paths of installation n from the settings store. A value that is
// empty or missing gives the file of that role in the program folder only on
// a fresh installation: one whose front end (the stored one, else the program
// folder's) links every table to the program folder's own data files. On any
// other installation an empty value stays empty (its steps then fail and
// report it), so that no step works on, and no link is made to, a file the
// other workstations do not use. Never throws.
data::UpdatePfade pfadeLesen(int n);

// What an installer sets up before the first start: stores, for each of the
// four values of installation n that is still empty, the path pfadeLesen gives
// for it (on a fresh installation the file of that role in the program
// folder), so that the main program finds its files at once. Values already
// stored stay, and so do empty ones pfadeLesen leaves empty. Throws VbError
// 75 when the settings cannot be written.
void leerePfadeSpeichern(int n);

} // namespace feltrix
