// The end of Stavenor from its plan window: the questions when the window is
// closed (a backup of the databases first?), the backup, and the exit
// routine that tidies the address data, closes the main database and ends
// the program. A rebuild of the window asks nothing and ends nothing.
#pragma once

#include <QString>

namespace stavenor {

// What the exit uses outside itself; the own implementations are the
// program's, a test derives from it to choose the backup's outcome and to
// watch the end.
class Endedienste {
public:
    virtual ~Endedienste() = default;
    // DatenSichern: the backup folder, "Zugriff" when access to the files
    // was refused, "" on any other failure. Releases Hauptdatenbank.
    virtual QString DatenSichern(const QString &art, bool ohneZugriffsMeldung);
    // Opens Hauptdatenbank again (the front end, or the sample file while
    // the sample data are shown). Throws VbError when it cannot be opened.
    virtual void HauptdatenbankÖffnen();
    // Ends the program at once (ProgrammEnde).
    virtual void ProgrammEnde();
};

// The program's instance.
Endedienste &ProgrammEndedienste();

// The plan window's unload (Form_Unload). Sets HauptfensterGeladen false;
// while HauptfensterNeuLaden is set it asks nothing and returns true.
// Otherwise it asks "Möchten Sie die Datenbanken jetzt sichern?" (Yes, No,
// Cancel; title FensterTitel):
//  - Yes runs the backup; a folder is reported ("Die Daten wurden in
//    folgendes Verzeichnis gesichert: " + folder) and the program ends; a
//    failure asks "Die automatische Datensicherung konnte nicht durchgeführt
//    werden. Möchten Sie das Programm trotzdem schließen?" (Yes/No, No
//    preselected, title "Datensicherung"): Yes ends the program, No keeps
//    the window.
//  - No ends the program without a backup.
//  - Cancel keeps the window.
// The program ends through ProgrammBeenden, after the main database that
// the backup released has been opened again, so that its clean-ups reach the
// data. Returns false when the window is to stay (HauptfensterGeladen true
// again, the main database open), true when it goes. Any error is shown
// (description, information icon, FensterTitel); the window then goes and,
// unless it is being rebuilt, the program ends without the clean-ups.
bool HauptfensterSchließen(Endedienste &dienste = ProgrammEndedienste());

// The exit routine: removes the empty backup folders, runs the address
// clean-ups on Hauptdatenbank (marks turned into category links, then the
// category links, selection entries and contact persons of missing
// addresses deleted), closes Hauptdatenbank and ends the program. Reports
// nothing: a failing step is skipped.
void ProgrammBeenden(Endedienste &dienste = ProgrammEndedienste());

} // namespace stavenor
