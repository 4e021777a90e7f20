// Stavenor's start: which installation this is, whether both data files open
// and the front end reaches them, re-pointing the links when only they are
// broken, and otherwise repairing the database files and leading the user
// into the database-paths dialog. When everything works the start window is
// loaded, which loads the plan window.
#pragma once

#include <QString>

#include <functional>

namespace stavenor {

// The question of a second or third installation whether it shares the
// first installation's addresses ("AdrAusBel") or keeps its own
// ("AdrEinzeln"; "" when the user closed the window without a choice). The
// program puts the window in place at start; without it nothing is asked.
std::function<QString()> &AdressbenutzungWahl();

// On the first start of installation `n` (1 or 2) without the value
// "Instanz" + n, asks AdressbenutzungWahl once and stores a choice made;
// installation 0 is never asked. A choice also sets AdressenAusHauptinstanz
// and, when the front end's links already work, re-points its link Address
// by the link rule. A frame-closed window stores nothing: the installation
// keeps its own addresses for this start and is asked again at the next.
void AdressbenutzungKlären(short n);

// How the start shows the backup window when it offers the restore of a
// damaged data file: modally, by default; tests put their own in place.
std::function<void()> &SicherungsfensterBeimStart();

// The database-paths dialog is loaded (set by its load, cleared by its unload).
extern bool DatenbankFensterGeladen;

// Set once the program is to end (VB's End): the start and the dialogs stop
// what they were doing, and main() returns instead of running the event loop.
extern bool EndeAngefordert;

// Ends the program at once, without any window's unload questions: sets
// EndeAngefordert, hides every window (a modal dialog returns) and, once the
// program's event loop runs, leaves it.
void ProgrammEnde();

// Tells ProgrammEnde that the program's event loop runs (main() calls it
// right before it enters the loop; before that, main() itself ends the
// program when Main returns false).
void EreignisschleifeLäuft();

// The program's entry, run once before the event loop: sets the
// installation's names from the name the program was started under, takes
// back a restore that was cut off and removes what killed copies left
// (UnterbrocheneWiederherstellungBeenden, UeberresteEntfernen), tests
// the data files and the links and loads the start window, or ends in the
// repair path. A data file or the front end that fails for a known cause
// is named with it instead of the repair question: locked by another
// workstation ("Die Datei <path> ist zur Zeit von einem anderen
// Arbeitsplatz gesperrt ... Bitte versuchen Sie es später noch einmal.")
// and a wrong database password end the start; a damaged data file (3049,
// 3343) offers the restore of a backup in the backup window, after which the
// files are tested again (a damaged front end, which no backup holds, takes
// the repair path). Returns false when the program is to end now (a refused file
// name, Cancel in the repair question, the paths dialog's End, an error
// before any window was loaded). Never throws: an error shows its
// description (information icon, FensterTitel).
bool Main();

// True when the file opens with the database password and its table
// tblBelegung opens (the shared-data file's test). Any failure, an empty
// path among them, gives false without a message.
bool BelegungDBTesten(const QString &pfad);

// The same with the table tblTarife (the source-data file's test).
bool TarifDBTesten(const QString &pfad);

// Re-points the links when only they are broken: false when the link test
// passes now or either data file fails its test; otherwise every link of the
// front end is re-pointed to the two files, the source-data path, the
// default backup location (program folder + "\Sicherungen\" +
// DateiQuelldaten) and the shared-data path are stored, and the result is
// true.
bool PfadeTesten(const QString &pfadQuelldaten, const QString &pfadZentral);

// Repairs, in this order, the source-data file, the shared-data file, the
// sample file and the front end beside it. Every failure is passed over.
void DatenbankenReparieren();

// Deletes the installation's data-file and backup paths from the settings
// (SchlüsselZentral, SchlüsselPfad, SchlüsselSicherung) and writes the
// sample file's path again; every other value stays (the other
// installations', "Instanz" + n, the further-documents paths, "Internet").
void PfadeZurücksetzen();

// Shows "Bitte geben Sie zunächst die Pfade für die Datenbanken ein." and then
// the database-paths dialog modally.
void PfadeEinrichten();

// Loads the start window (which loads the plan window); errors are ignored.
void MaskeLaden();

} // namespace stavenor
