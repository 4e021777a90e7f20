// What the plan window's load checks in the program folder: the five folders
// for finished documents and backups, and the optional programs whose menu
// entries it hides when they are not installed.
#pragma once

#include <QString>
#include <QStringList>

namespace stavenor {

class Hauptfenster;

// The document folders in the order they are created: "Rechnungen",
// "Anmeldungen", "Bestätigungen", "Angebote", "Sicherungen".
QStringList Systemordner();

// Makes sure that the folder `name` exists directly under the program folder.
// An entry whose name equals `name` exactly (a folder, or a plain file of
// that name) counts as present. Otherwise the folder is created; when it
// still cannot be found, "Fehler beim Anlegen des Systemordners <program
// folder>/<name>. Bitte wenden Sie sich an den Hersteller der Software." is
// shown (title FensterTitel). An error of the creation (no write permission,
// a folder of that name in other letter case) shows its description
// (information icon, FensterTitel).
void SystemordnerAnlegen(const QString &name);

// Hides the menu entry of every optional program missing from the program
// folder: Torvisk.exe → mnuDatenimport, Grumlak.exe → mnuDatenexport,
// Quorrel.exe → mnuAuswert. Never shows anything; a failing test is skipped.
void ZusatzprogrammePrüfen(Hauptfenster &fenster);

} // namespace stavenor
