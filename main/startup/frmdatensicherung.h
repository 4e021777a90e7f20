// The backup window: where the user sets the backup root and the number of
// database backups to keep, makes database, Word or complete backups, looks
// into the existing backups, deletes one, and restores the databases or the
// Word documents from one. The main menu shows it modally and rebuilds the
// main window afterwards when ProgNeuStarten is set.
//
// The controls carry the object names the handlers are known by
// (txtExcelSicherung, cmdDBSicherung, List1, lstFile, opDB_0 "Datenbanken",
// opDB_1 "Word-Dokumenten" ...). Every handler traps the run-time errors it
// meets and shows their description (information icon, title FensterTitel).
#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace stavenor {

class frmDatensicherung : public QDialog {
    Q_OBJECT
public:
    // Builds the window and loads it: reads the number to keep from the
    // settings row "AnzSicherung" of Hauptdatenbank (created with "10" when
    // missing) into txtAnzDS and AnzahlBehalten, shows the backup root of the
    // stored backup location (storing the default root when none is stored)
    // and fills the backup list for it.
    explicit frmDatensicherung(QWidget *parent = nullptr);
    ~frmDatensicherung() override;

    // Set after a successful database restore: the main window must be built
    // anew.
    bool ProgNeuStarten = false;

    // Fills List1 with the backups under `Sicherpfad`, newest first whatever
    // their kind (names without a time stamp last), without choosing one, shows
    // the number of complete database backups and points lstFile at the first
    // backup (at the root when there is none). A root that does not exist
    // shows "Der Pfad für die Datensicherung ist nicht korrekt oder steht zur
    // Zeit nicht zur Verfügung. Korrigieren Sie die Eingaben.".
    void VerzeichnisEinFuellen(const QString &Sicherpfad);

    // Runs a backup before a restore: "True" after success (with its message),
    // "False" after a failure (with its message only when not OhneMeldung),
    // "Zugriff" when access to the database files was refused.
    QString SicherungAusfuehren(const QString &Art, bool OhneMeldung);

    // --- handlers ------------------------------------------------------------
    // Chooses the backup root in a save dialog; shown and listed, not stored.
    void cmdÄndernExcel_Click();
    // Stores the path text as the backup location.
    void cmdSchliessen_Click();
    // Stores the number to keep in the settings row (the retention keeps the
    // number read at load until the window is opened again).
    void cmdAnzSpeichern_Click();
    // Database backup, then, only after a complete one, the retention on the
    // listed root.
    void cmdDBSicherung_Click();
    // Word backup.
    void cmdWordSicherung_Click();
    // Word and database backup.
    void cmdKomplett_Click();
    // Shows the chosen backup in lstFile, txtAuswahl and txtDatum.
    void List1_Click();
    // Deletes the folder shown in txtAuswahl after asking.
    void cmdLoeschen_Click();
    // Restores the whole chosen backup: the databases or the Word documents,
    // as opDB says, after backing up the current ones. A database restore
    // first makes sure that no other program of the system runs on this
    // computer and reminds the user of the other workstations; afterwards it
    // starts Feltrix with "KeinWord".
    void cmdRueckSichern_Click();
    // Restores the Word documents selected in lstFile.
    void cmdEinzWord_Click();
    // Closes the window (asking to store a changed path or number).
    void cmdAbbrechen_Click();
    // Leaving txtAnzDS: an empty number asks for one; "0" becomes "10".
    void txtAnzDS_LostFocus();

    // Whether the path or the number was changed since loaded or stored.
    bool pfadGeaendert() const { return PfadGeändert; }
    bool anzahlGeaendert() const { return AnzahlGeändert; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void laden();
    bool geaendertenPfadSpeichern();
    // Stores the shown backup location; a location that holds the program or
    // the data folder is refused with its message and gives false.
    bool pfadSpeichern();
    void anzahlSpeichern();
    void dateiListeSetzen(const QString &pfad);
    void dateiListeAuffrischen();
    void mauszeiger(bool sanduhr);
    void zeigeFehler(const QString &beschreibung);
    void hilfe(QWidget *w, const QString &text);
    void datenbankenWiederherstellen(const QString &ordner);
    void wordWiederherstellen(const QString &ordner);

    bool PfadGeändert = false;
    bool AnzahlGeändert = false;
    bool sanduhr_ = false;
    QString dateiListePfad_;
    QHash<QObject *, QString> hilfeTexte_;

    QLabel *lbHilfe_;
    QLineEdit *txtExcelSicherung_;
    QPushButton *cmdAendernExcel_;
    QPushButton *cmdAbbrechen_;
    QTabWidget *SSTab1_;
    QLineEdit *txtAnzDSVorhanden_;
    QLineEdit *txtAnzDS_;
    QPushButton *cmdAnzSpeichern_;
    QPushButton *cmdSchliessen_;
    QPushButton *cmdDBSicherung_;
    QPushButton *cmdWordSicherung_;
    QPushButton *cmdKomplett_;
    QListWidget *List1_;
    QListWidget *lstFile_;
    QLineEdit *txtAuswahl_;
    QLineEdit *txtDatum_;
    QPushButton *cmdLoeschen_;
    QRadioButton *opDB0_;
    QRadioButton *opDB1_;
    QPushButton *cmdRueckSichern_;
    QPushButton *cmdEinzWord_;
};

} // namespace stavenor
