// The updater's schema operations: each one makes one small, repeatable change
// to one database file (add a field, create a table with its key field and
// link it into the front end, create an index, rename or widen a field, give a
// key field its generated default) after testing whether the change is there
// already, and writes what it found or did into the progress log. Failures
// are reported in a message box and in the log and raise ErfolgLos, which the
// update run reads at its end.
//
// Names of tables, fields and indexes are compared without regard to case.
// Every file is opened with ";PWD=" + the password the caller passes (all
// callers pass the database password); the few operations without a password
// parameter use the database password of the program folder's configuration.
#pragma once

#include "platform/db/database.h"

#include <QString>

#include <functional>

namespace data {

// Where the schema operations write their progress log: the updater window's
// log box, or any text sink.
class SchemaProtokoll {
public:
    virtual ~SchemaProtokoll() = default;
    // Appends text to the end of the log as it stands (the operations put the
    // line break "\r\n" in front of each entry themselves).
    virtual void anhaengen(const QString &text) = 0;
    // Lets pending window events run, so that the log repaints; called between
    // the steps of longer work. Nothing by default.
    virtual void ereignisseVerarbeiten() {}
};

// A log that keeps the text in memory.
class TextProtokoll : public SchemaProtokoll {
public:
    void anhaengen(const QString &text) override { text_ += text; }
    const QString &text() const { return text_; }
    void leeren() { text_.clear(); }

private:
    QString text_;
};

// The four database paths the updater read at its start.
struct UpdatePfade {
    QString zentral;    // shared-data file
    QString quelldaten; // source-data file
    QString beispiel;   // sample file
    QString lokal;      // front end
};

// The error number of the system's out-of-memory error, which the error traps
// record for the run's restart hint.
constexpr long kFehlerSpeicher = -2147024882L;

class clsTabFelder {
public:
    // `protokoll` must outlive the object. `fehlernummerSpeicher`, when given,
    // is the updater-wide out-of-memory marker that the traps set; otherwise
    // the object keeps its own (see fehlernummerSpeicher()).
    clsTabFelder(SchemaProtokoll &protokoll, UpdatePfade pfade, long *fehlernummerSpeicher = nullptr);

    // True once an operation failed; never reset by the class.
    bool ErfolgLos = false;

    // Called inside the transaction of FeldGroesseAendern after each of its
    // three parts (1 rename, 2 new field, 3 copy). A hook that throws cuts the
    // widening short there, as a crash would. None by default.
    std::function<void(int teil)> nachTeilschritt;

    const UpdatePfade &pfade() const { return pfade_; }
    SchemaProtokoll &protokoll() const { return protokoll_; }
    // The out-of-memory marker: 0, or kFehlerSpeicher once a trap met that error.
    long fehlernummerSpeicher() const { return *fehlernummerSpeicher_; }

    // Adds the field when the table has none of that name: Text (10) and Memo
    // (12) with the size and zero-length rule given, any other type plain.
    // Logs "war schon vorhanden." or "wurde neu angelegt. " with the path.
    // A failure (no such file or table, the engine refuses) is reported and
    // raises ErfolgLos. Returns true.
    bool Anfügen(const QString &strdb, const QString &strWelcheTab, const QString &strFeldName, int intTyp,
                 int intFeldgrösse, bool BoolLeereZeichenf, const QString &strPasswort);

    // Gives an existing field the key default "GenUniqueID()"; a missing field
    // is only logged ("konnte nicht geändert werden.", no failure). Returns
    // false after a failure (reported, ErfolgLos raised), else true.
    bool GetUniqueAendern(const QString &strdb, const QString &strWelcheTab, const QString &strFeldName,
                          const QString &strPasswort);

    // Renames a field once: returns true only when the field got its new name;
    // false when the target name exists or the source is missing ("wurde
    // bereits geändert.") and after a reported failure.
    bool FeldNameAendern(const QString &strdb, const QString &strWelcheTab, const QString &strFeldNameQuelle,
                         const QString &strFeldNameZiel, const QString &strPasswort);

    // Re-creates a field with another size or type while its reported size
    // differs from Groesse_Neu: moves the old field aside under
    // strFeldName_Temp, adds the field anew (zero length not allowed) and
    // copies the old values into it. The three happen in one transaction, and
    // values are copied only into a field this call has just created, so a
    // repeated run never overwrites newer values and an interrupted run leaves
    // the table as it was. The temporary field stays. Failures are reported
    // and raise ErfolgLos. Groesse_Alt is not used. Returns false.
    bool FeldGroesseAendern(const QString &strdb, const QString &strWelcheTab, const QString &strFeldName,
                            long Groesse_Alt, int Groesse_Neu, const QString &strPasswort,
                            const QString &strFeldName_Temp, int Feldtyp);

    // Gives every document that is not an invoice (IST_Rechnung neither "Y"
    // nor "R", or Null) its document number as confirmation counter, where the
    // counter is still Null or 0; counters assigned since stay. No log line.
    // Throws VbError on failure (no trap of its own).
    void BestaetigungsNummernErgaenzen(const QString &strdb);

    // Creates the table with its first field (no size, zero length not
    // allowed, the key default "GenUniqueID( )" when Autowert) unless a table
    // of that name exists, logs either case, and then links the table into the
    // front end (ConnectX) unless strdb is the sample file. Throws VbError on
    // failure (no trap of its own). Returns true.
    bool NeueTabelle(const QString &strdb, const QString &strWelcheTab, const QString &strPasswort, int intTyp,
                     const QString &strFeldName, bool Autowert);

    // Links Tabname into the front end (UpdatePfade::lokal), pointing to the
    // data file strZentPfad: with Neu a new link ("wurde neu verknüpft.",
    // logged also when a link or a local table of that name exists, which is
    // never replaced or re-pointed, wherever it leads). With Neu false the
    // links of that exact name are re-pointed ("Die Verknüpfung für die
    // Tabelle … wurde aktualisiert."). An empty strZentPfad does nothing. Throws VbError
    // when the front end cannot be opened or a link cannot be re-pointed.
    void ConnectX(const QString &Tabname, bool Neu, const QString &strZentPfad);

    // Appends a link strTable to the table strSourceTable of the file named in
    // strConnect (";DATABASE=<path>"). An object of that name in the front end
    // (3012) leaves it unchanged without a report; any other failure is
    // reported ("konnte nicht verknüpft werden.") and raises ErfolgLos.
    // Never throws.
    void ConnectOutput(plat::db::Database &dbsTemp, const QString &strTable, const QString &strConnect,
                       const QString &strSourceTable);

    // Points every link whose name equals strSourceTable exactly (case
    // counting) at the file named in strConnect and refreshes it. strTable is
    // not used. Throws VbError when a link cannot be re-pointed.
    void VerknüpfAktualisieren(plat::db::Database &dbsTemp, const QString &strTable, const QString &strConnect,
                               const QString &strSourceTable);

    // Creates the index unless one of that name exists, the table has a
    // primary index already and a primary one is asked for, or the stored rows
    // refuse it (duplicates, Null in a key field): those cases are logged as
    // present and are no failure. Other failures are reported and raise
    // ErfolgLos.
    void CreateIndexX(const QString &strdb, const QString &Tabname, const QString &Indexname,
                      const QString &Indexfeld1, const QString &Indexfeld2, const QString &strPasswort,
                      bool BPrimary, bool BUniQUE);

    // Copies the item remarks of the shared-data file from BemerkungPo1 into
    // the Memo BemerkungPo. A failure is shown, not logged, not flagged.
    void DatenKopieren();

    // Copies the article remarks of the shared-data file into the Memo
    // Bem_ArtKategorie and gives every article without IDArtKategorie the
    // lowest number not yet used, counting from 1. A failure is shown, not
    // logged, not flagged.
    void DatenKopieren1();

    // The size the engine reports for the field (Text: its length, Integer 2,
    // Long 4 ...), 0 when the table has no such field. Throws VbError when the
    // file or the table cannot be opened.
    long FeldGroeeseErmitteln(const QString &sTabelle, const QString &strNeuerName, const QString &strdb,
                              const QString &strPasswort);

    // Whether strdb is the sample file: the path the updater holds for it, or
    // a path holding "beispiel.mdb" (any case) after its first character.
    bool istBeispieldatei(const QString &strdb) const;

    // One log entry: "\r\n" + text.
    void eintrag(const QString &text);

    // Records the out-of-memory marker when nummer is that error's number.
    void speicherFehlerMerken(int nummer);

private:
    void eintragMitPfad(const QString &text, const QString &strdb);
    void fehlerMelden(int nummer, const QString &beschreibung, const QString &titel = QString());

    // The work of Anfügen and FeldNameAendern on an open database, without
    // their traps: Anfügen's returns whether it created the field.
    bool feldAnfuegen(plat::db::Database &db, const QString &strdb, const QString &tabelle, const QString &feld,
                      int typ, int groesse, bool leer);
    bool feldUmbenennen(plat::db::Database &db, const QString &strdb, const QString &tabelle,
                        const QString &quelle, const QString &ziel);

    SchemaProtokoll &protokoll_;
    UpdatePfade pfade_;
    long eigenerSpeicherFehler_ = 0;
    long *fehlernummerSpeicher_;
};

// Whether two paths name the same file: compared after resolving each against
// the file system (names found without regard to case, symbolic links
// followed, "." and ".." removed). Empty paths name no file.
bool gleicheDatei(const QString &a, const QString &b);

} // namespace data
