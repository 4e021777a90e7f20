// The backup run: one backup of the three database files or of the Word
// documents of the program folder into a new time-stamped folder under the
// backup root, or, when the outside backup program Sabrunt lies in the
// program folder, the hand-over of the database backup to it.
#pragma once

#include <QString>

namespace stavenor {

// Makes one backup. `Art` is "Datenbank" (the source-data, shared-data and
// sample files, under the installation's names) or "Word" (every "*.doc" file
// of the program folder, and the files of the document folders, each folder
// under its name: a backup that leaves out the stored invoices and
// confirmations could not bring them back).
//
// First releases Hauptdatenbank and DBBeispielDokumente (they stay released)
// and repairs the two live data files (errors ignored). Database files are
// written with the data layer's consistent copy, never as raw copies of open
// files. Backups never go straight into the program folder: a root equal to
// it becomes its "Sicherungen" folder. A root that holds the program folder
// or a live database file's folder is refused: kSicherungsortEnthaeltDaten
// (OK, exclamation icon) and "".
//
// Returns the new folder's path: for the databases with a separator at the
// end, for the Word documents without it once a file was copied. Returns ""
// on failure and "Zugriff" when access to a database file was refused
// (permission denied, a file locked by another workstation beyond the busy
// timeout, a file that cannot be read); unless OhneZugriffsMeldung, that case
// shows "Der Zugriff auf die Datenbanken wurde verweigert. ...". A full disk
// (a database file or a Word document that does not fit) shows "Es ist
// nicht genügend Speicher auf dem Laufwerk.". Other failures show their
// messages (a backup root that does not exist: "Der Pfad für die
// Datensicherung ist nicht korrekt. ..."); a failed database copy of another
// cause ends the run without a message. After every failure the run's own
// new folder is removed again, so that no partial folder counts as a backup.
QString DatenSichern(const QString &Art, bool OhneZugriffsMeldung);

// Opens the main database again after a backup or restore: the front end of
// the program folder, or PfadBeispiel while the sample data are shown, shared
// and writable with the database password; it becomes Hauptdatenbank, and
// with `pfadMerken` its path becomes PfadHauptdatenbank. Throws the data
// layer's VbError when the file cannot be opened.
void HauptdatenbankOeffnen(bool pfadMerken);

} // namespace stavenor
