// The installation a program of the system works on: a starting Stavenor
// names its installation (0, 1 or 2) in an inherited environment variable,
// and the address and block-booking programs open that installation's front
// end.
#pragma once

#include <QString>

// The environment variable by which a starting Stavenor names its
// installation; without it a program works on installation 0.
inline constexpr const char *kInstallationsVariable = "STAVENOR_INSTALLATION";

// The settings value ("Velmora" / "Startup") that names the front end of the
// installation the variable gives: "LokalDB" for 0, "lokalD1" and "lokalD2"
// for the others. An unset, unreadable or other number counts as 0.
QString LokalDBSchluesselAusUmgebung();

// The environment variable by which a Stavenor that shows the sample data
// names the sample file for the address program it starts, which then works
// on that file as Stavenor does, and not on the installation's front end,
// whose addresses have other IDs.
inline constexpr const char *kBeispieldatenVariable = "STAVENOR_BEISPIELDATEN";
// The sample file the inherited variable names; empty when it is unset.
QString BeispieldateiAusUmgebung();
