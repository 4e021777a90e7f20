// The address program's path object: the front end of the installation that
// started the program and its one open connection, through which every read
// and write of the program goes.
#pragma once

#include "common/installationsvariable.h"
#include "platform/db/database.h"

#include <QString>

namespace vovizu {

// The inherited environment variable by which a starting Stavenor names its
// installation (0, 1 or 2); without it the program works on installation 0.
using ::kInstallationsVariable;

// The settings value ("Velmora" / "Startup") that names the front end of
// installation n: "LokalDB" for 0, "lokalD1" and "lokalD2" for the others.
// An unset, unreadable or other number counts as installation 0.
QString LokalDBSchluessel();

class clsPfade {
public:
    // Reads LokalPfad from the settings (the sample file instead, when the
    // starting Stavenor shows the sample data) and opens that file with the
    // database password as DBLokal. Throws the engine's errors (3024 for an
    // empty or missing path, 3031 for a wrong password).
    clsPfade();

    QString LokalPfad;
    plat::db::Database DBLokal;
};

} // namespace vovizu
