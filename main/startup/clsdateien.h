// The layout of Stavenor's backups: under one backup root, a folder per
// backup run, named by its kind ("DB" databases, "WO" Word documents; "DW"
// and names that are only a time stamp are read as well) and the moment it
// was made ("DB2010_10_29_13_49_40"). clsDateien creates such folders, reads
// them into SicherungsListe with a display text and a completeness mark,
// deletes the oldest database backups beyond the number to keep, deletes
// single folders and removes folders that were left empty.
//
// A backup root always ends with a separator, and every path below it is the
// root followed by a folder name. A folder is a complete database backup when
// its name is one a backup gives (kind "DB", "WO" or "DW" and the time stamp)
// and it holds the installation's source-data and shared-data files (the
// sample database is not required). File names are compared without regard
// to case.
//
// The program folder, its document folders, the folders of the live
// database files and every folder above them are never deleted or emptied,
// whatever their names. Only entries with a backup's name that are real
// folders of the root (no symbolic link, real path inside the root) are
// counted, listed, restored from and deleted (IstSicherungsordner); a
// deletion works on the folder's own entries and removes a link inside it
// as a link, never what it leads to. The pruning deletes only the files a
// backup writes.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace stavenor {

// One backup folder as read by VerzeichnisseEinlesen.
struct SicherungEintrag {
    QString Name;       // the folder's name
    QString DatumText;  // "29.10.2010 13:49:40"; empty for a name without time stamp
    QString Anzeige;    // the text of the backup window's list
    int Nummer = 0;     // ordinal among the complete database backups read, from 1; else 0
    bool Vollständig = false; // a complete database backup
};

// The folders of the last reading, in reading order (ascending by name
// without regard to case), from index 0; after reading an empty root it holds
// one empty entry.
inline QList<SicherungEintrag> SicherungsListe{SicherungEintrag{}};
// The last index used while the list was filled.
inline int SicherungsIndex = 0;
// The number of complete database backups found by the last reading.
inline int AnzahlDBSicherungen = 0;
// The number of complete database backups to keep; the backup window sets it
// when it loads.
inline int AnzahlBehalten = 0;

// The backup root that a stored backup location names: an empty value gives
// the program folder + "Sicherungen" + separator; otherwise characters are cut
// from the end until the last one is a separator ("\" or "/"), so that a
// folder path with a separator at its end stays and a file path gives the
// folder it lies in. A value without any separator gives "".
QString SicherungsWurzel(const QString &wert);

// The moment that names a new backup folder: the current local time, unless a
// test has set a clock of its own (an empty function goes back to the real
// one).
QDateTime SicherungsZeit();
void setSicherungsUhr(std::function<QDateTime()> uhr);

// Whether a folder name is one that a backup gives: "DB", "WO" or "DW"
// followed by a time stamp "yyyy_mm_dd_hh_mm_ss" of digits.
bool IstSicherungsname(const QString &name);

// Whether a folder name is one the backup window reads: a backup's name, or
// a time stamp alone.
bool IstGelesenerSicherungsname(const QString &name);

// Whether `ordner` is an entry of its backup root that a backup made: a
// folder with a name the backup window reads, itself no symbolic link and
// lying in the real folder of its root, and no protected folder. Only such
// entries are counted, listed, restored from and deleted.
bool IstSicherungsordner(const QString &ordner);

// Whether the folder is the program folder, one of its document folders
// (Dokumentordner), the folder of a live database file (the source-data,
// shared-data and sample files the settings name) or a folder above one of
// them.
bool GeschuetzterOrdner(const QString &ordner);

// Whether a backup root holds the program folder or the folder of a live
// database file below it. The program folder itself is no such root: the
// backup run puts its backups into the "Sicherungen" folder instead.
bool SicherungsortEnthaeltDaten(const QString &wurzel);

// The message for such a root.
extern const QString kSicherungsortEnthaeltDaten;

class clsDateien {
public:
    // Removes every sub-folder of the root with a backup's name that holds
    // neither a Word document ("*.doc") nor a database file ("*.mdb") and is
    // empty; other folders stay. The start's clean-up. Returns true; false after a failure, which
    // is not shown.
    bool LeereOrdnerLoeschen(const QString &SicherungsOrdner);

    // Deletes the complete database backups that SicherungsListe names, the
    // oldest first, reading the root again after each, until no more than
    // AnzahlBehalten remain; then returns true. Of each it deletes only the
    // files a backup writes (the three database files, the Word documents and
    // the document folders), then the folder. A folder that cannot be
    // deleted shows "Der Ordner <root><name> konnte nicht gelöscht werden."
    // and gives false. Errors of the file system reach the caller.
    bool DS_Loeschen(const QString &SicherungsOrdner);

    // Deletes every file of the folder, and the document folders of a Word
    // backup with their files, then the folder (a folder that holds another
    // sub-folder stays). Appends a separator to the caller's text when it
    // has none. Returns true; a failure (also: no file in the folder, or an
    // empty path, which never reaches the file system) shows the error's
    // description (information icon, title FensterTitel) and gives false.
    // A protected folder (GeschuetzterOrdner) is refused with "Der Ordner
    // <path> enthält das Programm oder die aktuellen Datenbanken und wird
    // nicht gelöscht.", any other folder that is no backup
    // (IstSicherungsordner) with "Der Ordner <path> ist keine Datensicherung
    // und wird nicht gelöscht.", before anything is deleted.
    bool OrdnerLoeschen(QString &SOrdner);

    // Creates the new backup folder root + kind + time stamp and returns its
    // path with a separator at the end. When it cannot be created, the error's
    // description (or "Fehler beim Anlegen des Systemordners ...") is shown
    // and "" returned; two backups of a kind within one second get the same
    // name, so the second fails.
    QString Ordner(const QString &PfadZielDS, const QString &WordODerDB);

    // Creates the folder sPfadUndOrdner (whose last component is SOrdner)
    // when it is missing. Returns true when it exists afterwards; otherwise
    // "Fehler beim Anlegen des Systemordners <path>. Bitte wenden Sie sich an
    // den Hersteller der Software." (title FensterTitel) and false.
    bool OrdnerAnlegen(const QString &sPfadUndOrdner, const QString &SOrdner);

    // Reads the backup folders of a root (IstSicherungsordner, holding a
    // "*.doc" or "*.mdb" file) into SicherungsListe, SicherungsIndex and
    // AnzahlDBSicherungen. Returns true, also for a root that does not exist
    // (empty list); a failure shows its description (information icon, title
    // FensterTitel) and gives false.
    bool VerzeichnisseEinlesen(const QString &sDatenSichPfad);

    // True when the name of a file that the pattern sDatenPfad lists, in lower
    // case, contains sDateiName. A failure is shown as above and gives false.
    bool DateiVorhanden(const QString &sDatenPfad, const QString &sDateiName);

    // The file test on sDatenPfad joined with sDateiName (a name or a pattern
    // such as "*.doc").
    bool DateiVorhandenApi(const QString &sDatenPfad, const QString &sDateiName);

    // Whether the folder is a complete database backup.
    bool ALleDBsVorhanden(const QString &sPfad);

    // Removes the sub-folders of the backup root (from the stored backup
    // location) with a backup's name that are no complete database backup,
    // hold no Word document and are empty. The end-of-program clean-up; returns false. Errors of the
    // file system reach the caller.
    bool LeereSichOrdnerLoeschen();

    // Removes a backup folder that a failed run made: the files a backup
    // writes and its document folders, then the folder; nothing is shown.
    void NeuenOrdnerEntfernen(const QString &ordner);

private:
    // Deletes the files a backup writes from one backup folder, then the
    // folder; as OrdnerLoeschen for failures.
    bool SicherungLoeschen(const QString &ordner);

    // Removes one folder when it is empty; true when it went.
    bool VerzeichnisEntfernen(const QString &ordner);
};

// The program's one instance, created on first use.
clsDateien &objDateien();

// The clean-up at program start: when a backup location is stored, removes
// the empty backup folders below the folder it names (LeereOrdnerLoeschen);
// without a stored location nothing happens.
void SicherungsordnerBeimStartBereinigen();

} // namespace stavenor
