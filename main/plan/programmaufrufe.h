// The programs and documents the plan's menu starts: the database updater
// (which ends Stavenor), the address program, the plan printing, statistics,
// export and import programs, the online presence loader with its search for
// the loader's file, the user manual and the help page. Programs and
// documents are looked for in the program folder; a program gets the
// installation number where its command line carries one.
#pragma once

#include <QString>

#include <functional>

namespace stavenor {

class Hauptfenster;

// A file of the program folder: folder + "\" + `datei`.
QString ProgrammDatei(const QString &datei);

// The command line of a program of the program folder as the settings store
// it: ProgrammDatei(`datei`) in double quotes, followed by a blank and
// `argumente` when they are not empty.
QString ProgrammBefehl(const QString &datei, const QString &argumente = QString());

// "Datenbank &Update": asks whether Stavenor may close; OK starts
// "Feltrix.exe <n>" and runs `schliessen` (the closing routine that ends the
// program without questions); Cancel does nothing. A failed start shows its
// description (information icon, FensterTitel).
void DatenbankUpdateStarten(const std::function<void()> &schliessen);

// "&Adressverwaltung": opens "adress.exe" of the program folder, or shows
// "Die Adressverwaltung ist als Zusatzmodul erhältlich." when it is missing.
void AdressverwaltungStarten();

// "&Statistik": runs the past-offers clean-up for today (with `fenster` for
// its refresh); unless it asks to stop, starts "Quorrel.exe Instanz:<n>". A
// missing program gives "Die Auswertung für das statistische Landesamt ist
// als Zusatzmodul erhältlich." (exclamation icon, "Zusatzmodule").
void StatistikStarten(Hauptfenster *fenster);

// "Internet - &Auftritt": starts the command line stored in "Internet"
// (stored with the default "Wendrip.exe <n>" when empty); on a missing file
// shows the error number and offers the search for the loader's file, then
// starts the chosen file.
void InternetAuftrittStarten();

// LoaderDateiSuchen: asks whether to look for "Wendrip.exe"; Yes opens the
// file dialog and stores the chosen file in double quotes as the loader's
// command line; No and Cancel leave it empty. Returns the command line to start ("" for none).
QString LoaderDateiSuchen(const QString &bisher);

// "Stavenor &drucken", "&Datenexport", "Da&tenimport": start their programs.
void PlanDruckprogrammStarten();
void DatenexportStarten();
void DatenimportStarten();

// "H&andbuch": opens "StavenorHandbuch.pdf"; when the shell fails, the
// Acrobat Reader message (exclamation icon).
void HandbuchÖffnen();
// "Erste &Schritte für den Internet - Auftritt": opens "index.html"; the
// result is not looked at.
void InternetHilfeÖffnen();

} // namespace stavenor
