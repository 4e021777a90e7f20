// The ordered, repeatable schema steps that bring an installation's database
// files to the current schema: the steps on the live files (shared-data file,
// source-data file and, through the links the steps make, the front end) and,
// part-way through them, the steps on the sample file. Every step is one
// schema operation of clsTabFelder with the form the catalogue gives the field
// or index; a run on files that are up to date changes nothing and only logs.
#pragma once

#include "data/clstabfelder.h"

#include <QString>

namespace data {

// The data migrations that the steps call between them (each works on the
// files named in its comment). The base class does nothing: until the updater
// brings its migrations, each call is a silent no-op, as the migrations write
// no log line. A migration reports its own failures and returns.
class SchemaMigrationen {
public:
    virtual ~SchemaMigrationen() = default;
    // Marks the VAT rate of the settings row "MWST" of that file, and its
    // successors, as standard rates.
    virtual void StandardMwstSetzen(const QString &datenbank) { Q_UNUSED(datenbank); }
    // Empty meal marks of articles and reservations become 0 (front end).
    virtual void VerpflegungSetzen() {}
    // Empty smoker marks of addresses become 0 (front end, then sample file).
    virtual void Raucher0Setzen() {}
};

// Runs the steps on the live files named by tf.pfade() with the database
// password of the program folder, the sample steps among them. A failure that
// the operation itself traps is reported by it and the steps go on. Any other
// failure (a file or front end that cannot be opened, a table step, the
// confirmation numbers, a default value, the sample steps) ends the steps: it
// is shown as "<description>, <number>" titled "Datenbank-Update", the
// out-of-memory marker is recorded, and ErfolgLos is raised, so that the run
// counts as failed. Returns true when every step ran (the caller then
// releases its migrations and, in the installer's mode, ends the program),
// false when a failure ended them.
bool DatenbankenAktualisieren(clsTabFelder &tf, SchemaMigrationen &migrationen);

// Runs the steps on the sample file tf.pfade().beispiel, after the log line
// "    Neue Felder für die Beipieldatenbank:". Throws VbError (after the steps
// done so far) on a failure that has no trap of its own: a table step, the
// confirmation numbers, the remark copies.
void BeispielDatenbankErweitern(clsTabFelder &tf, SchemaMigrationen &migrationen);

} // namespace data
