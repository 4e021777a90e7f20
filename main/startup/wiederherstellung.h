// Restoring a backup: the databases of a backup folder are repaired,
// compacted into a folder of their own beside the shared-data file and written
// into the live files; the Word documents of a backup are copied back into
// the program folder.
#pragma once

#include <QString>

#include <functional>

namespace stavenor {

enum class Wiederherstellungsergebnis {
    Erfolgreich,
    // Failed before any live file was replaced, or the replaced files could
    // not all be put back.
    Fehlgeschlagen,
    // Failed after live files had been replaced; they were put back from the
    // safety copies, so the data are as they were before.
    Zurueckgesetzt,
};

// Whether `ordner` is a backup folder a restore may read (IstSicherungsordner);
// otherwise shows "Der Ordner <path> ist keine Datensicherung. Aus ihm wird
// nichts wiederhergestellt." (information icon, FensterTitel) and gives false.
bool SicherungsordnerPruefen(const QString &ordner);

// Restores the databases of the backup folder `ordner` (refused as
// SicherungsordnerPruefen says when it is none): repairs its
// shared-data, source-data and (when present) sample files, compacts them
// into a newly made folder with a unique name ("Wiederherstellung_" and six
// characters) beside the live shared-data file, keeps a safety copy of each
// live file there (a damaged live file is kept, and later replaced, as a
// plain file), closes this program's connections to the
// files it replaces (Hauptdatenbank, DBBeispiel, DBBeispielDokumente), and
// writes the compacted copies into the live files through the data layer:
// the sample file of the program folder (only when the backup holds one),
// the shared-data file, the source-data file (the files the settings values
// of the installation name). DBBeispiel is opened again when it was open;
// the main database is left to the caller. From the first replacement to
// the last a marker in the folder names the live files and their safety
// copies (UnterbrocheneWiederherstellungBeenden). Afterwards the files it wrote
// there and the folder are removed (the safety copies stay when a replaced
// file could not be put back). An error is shown with its description (information icon,
// title FensterTitel); when it came after a live file was replaced, every
// replaced file is put back from its safety copy.
Wiederherstellungsergebnis DatenWiederherstellen(const QString &ordner);

// Copies every "*.doc" file of the backup folder (refused as
// SicherungsordnerPruefen says when it is none) into the program folder,
// and the files of its document folders into the program's document folders
// (DokumentordnerKopieren), replacing files of the same name; documents
// written since the backup stay. Returns false after a failure, which is
// shown with its description (information icon, title FensterTitel).
bool WordDateienWiederherstellen(const QString &ordner);

// True when a live data file (shared data, source data) is damaged: the data
// layer finds no database or a damaged one in it (3049, 3343).
bool LiveDateiBeschaedigt();

// True when another program of the system (Vovizu, Talverin, Feltrix, another
// Stavenor) shows a window on this computer. When the runtime folder is
// refused, none can be seen: that is said once (warnIfRuntimeFolderRefused).
bool AndereProgrammeLaufen();

// For tests: called with the live file's path after each live file was
// replaced; an exception it throws counts as a failure of the restore. An
// empty function removes it.
void setNachDateiErsetzt(std::function<void(const QString &livePfad)> pruefung);

// The start's check, before any data file is opened: a restore that ended
// between the replacement of its first and its last file (the marker in
// its folder beside the shared-data file names them) is taken back: every
// replaced file gets its safety copy again, and the user is told. True when
// such a restore was found.
bool UnterbrocheneWiederherstellungBeenden();

// The start's removal, after that check, of what killed copies and restores
// left, by their own names only and only when last written more than an
// hour ago: the temporary files of copies ("*.kopie…", "*.vel-copy…" and
// their "-journal") in the program folder, its document folders, the
// folders of the live data files, the backup root and its backups; and a
// restore folder without marker that holds only the restore's own files.
void UeberresteEntfernen();

} // namespace stavenor
