// What the plan window's load checks in the program folder: the five folders
// for finished documents and backups, and the optional programs whose menu
// entries it hides when they are not installed; and the folders of finished
// documents as the Word backup and its restore copy them.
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

// The folders of the stored documents: Systemordner() without "Sicherungen".
// They are part of the Word backup, each under its own name in the backup
// folder.
QStringList Dokumentordner();

// Copies the files of every document folder under `von` into the folder of
// the same name under `nach`, made when missing, replacing files of the same
// name and leaving every other file there; a folder without files is passed
// over. True when a file was copied. Throws VbError 75 when a folder cannot
// be made, and the copy's cause (61 disk full, 70, 75) when a file cannot be
// copied.
bool DokumentordnerKopieren(const QString &von, const QString &nach);

// Hides the menu entry of every optional program missing from the program
// folder: Torvisk.exe → mnuDatenimport, Grumlak.exe → mnuDatenexport,
// Quorrel.exe → mnuAuswert. Never shows anything; a failing test is skipped.
void ZusatzprogrammePrüfen(Hauptfenster &fenster);

} // namespace stavenor
