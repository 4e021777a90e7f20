// Program-wide values of Stavenor: the open databases, the program title,
// and the database file names and settings value names of the installation.
// The names start with installation 0's forms; the program start replaces
// them with the variant forms when the program runs as installation 1 or 2.
#pragma once

#include "platform/db/database.h"

#include <QString>

namespace stavenor {

// Where the per-user settings of the system live: application and section of
// the settings store (getSetting / saveSetting).
inline const QString Anwendung = QStringLiteral("Velmora");
inline const QString AbschnittStartup = QStringLiteral("Startup");

// The program title: the title of the error messages and of most other
// message boxes. Empty until the settings loader has read it.
inline QString FensterTitel;

// The open main database: the front end, or the sample database while the
// sample data are shown. Released by the backup run; its callers reopen it.
inline plat::db::Database Hauptdatenbank;
// The path of the file open as Hauptdatenbank.
inline QString PfadHauptdatenbank;
// The per-workstation settings database (the sample database of the program
// folder), kept open by the program.
inline plat::db::Database DBBeispiel;
// The sample database as the document code opens it on demand.
inline plat::db::Database DBBeispielDokumente;
// Program folder + DateiBeispiel.
inline QString PfadBeispiel;

// The sample-data switch (the check box "Beispieldaten anzeigen" of the
// database-paths dialog holds it for the run): true while the plan shows the
// sample database instead of the real data.
inline bool Beispieldaten = false;

// Settings value names of the installation (section "Startup").
inline QString SchlüsselZentral = QStringLiteral("Zentral");
inline QString SchlüsselPfad = QStringLiteral("Pfad");
inline QString SchlüsselBeispielPfad = QStringLiteral("BeispielPfad");
inline QString SchlüsselLokalDB = QStringLiteral("LokalDB");
inline QString SchlüsselSicherung = QStringLiteral("Excel");

// Database file names of the installation.
inline QString DateiZentral = QStringLiteral("Zentral.mdb");
inline QString DateiQuelldaten = QStringLiteral("Stavenor.mdb");
inline QString DateiBeispiel = QStringLiteral("Beispiel.mdb");
inline QString DateiLokal = QStringLiteral("Lokal.mdb");
inline QString DateiBlockbuchung = QStringLiteral("Talverin.exe");

} // namespace stavenor
