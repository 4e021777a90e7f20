// The database-paths dialog "Pfade einstellen": where the source-data file and
// the shared-data file lie and where backups go, the installation's name, and
// the program-wide sample-data switch (its check box "Beispieldaten
// anzeigen"). Saving tests both data files, re-points every link of the front
// end, stores the paths and builds the plan window anew.
//
// The dialog exists at most once. Any access to it (Laden, the switch, the
// source-data field) loads it without showing it. The check box shows the
// program-wide value Beispieldaten, which keeps its value for the run: an
// unload (save, Cancel, the close box) leaves it as it is, and only the
// switch's setter (the plan's menu entry, the settings loader) changes it. A
// tick the user gives the box in the dialog switches nothing.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace stavenor {

class frmDatenbank : public QDialog {
    Q_OBJECT
public:
    // The loaded dialog; loads it (Form_Load) when it is not loaded.
    static frmDatenbank &Laden();
    // The loaded dialog, or nullptr.
    static frmDatenbank *Instanz();
    // Unloads the dialog (Form_Unload); nothing when it is not loaded.
    static void Entladen();

    // The sample-data switch: 1 while the sample data are shown, else 0.
    static int Beispieldaten();
    static void BeispieldatenSetzen(int wert);

    // Shows the loaded (or newly loaded) dialog: modally, returning when it is
    // hidden or unloaded, or without waiting.
    static void ZeigenModal();
    static void ZeigenNichtModal();

    // The three path fields.
    QString DatenbankAktuell() const;
    void DatenbankAktuellSetzen(const QString &pfad);
    QString Zentrale() const;
    void ZentraleSetzen(const QString &pfad);
    QString ExcelSicherung() const;
    void ExcelSicherungSetzen(const QString &pfad);

    // The buttons. Every one except cmdName, cmdAbbrechen and cmdEnde shows
    // its errors (description, information icon, FensterTitel); the file
    // dialogs' Cancel gives no message.
    // cmdÄndern: choose the source-data file; the front end itself or a file
    // that fails TarifDBTesten is refused with "Der Datenbankpfad ist nicht
    // korrekt. Bitte überprüfen Sie die Einstellungen." and empties the field.
    void cmdÄndern_Click();
    // cmdÄndernZentral: the same for the shared-data file (BelegungDBTesten).
    void cmdÄndernZentral_Click();
    // cmdÄndernExcel: choose the backup location, taken untested.
    void cmdÄndernExcel_Click();
    // cmdName: asks for the installation's name, makes it FensterTitel and
    // stores it in the settings row "titel" of the front end (an empty answer
    // gives "Stavenor " + the installation number). A failure to store it is
    // shown (description, information icon, FensterTitel).
    void cmdName_Click();
    // cmdSchliessen: tests both paths; when both pass re-points the links,
    // stores the paths and closes (from the start) or builds the plan window
    // anew (while the plan window is loaded, or when the dialog was shown
    // without waiting and no plan window is loaded: a rebuild whose link test
    // failed left none); else "Bitte überprüfen Sie die Datenbankpfade."
    // and both path fields emptied.
    void cmdSchliessen_Click();
    // cmdAbbrechen: closes when the links work; otherwise ends the program
    // unless the plan window is loaded.
    void cmdAbbrechen_Click();
    // cmdEnde: ends the program at once.
    void cmdEnde_Click();

    // Escape, like the close box, unloads the dialog.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmDatenbank();
    void Form_Load();
    void Form_Unload();
    // The file choice of a data file (the two cmdÄndern… buttons).
    void datendateiWählen(QLineEdit *feld, const QString &dateiname, bool (*test)(const QString &),
                          bool startordnerImmer);

    // Shown by ZeigenNichtModal: no caller waits for the dialog.
    bool ohneWartenGezeigt_ = false;
    QLabel *lblDatenbankpfad_;
    QLabel *lbQuelldaten_;
    QLineEdit *txtDatenbankAktuell_;
    QToolButton *cmdÄndern_;
    QLabel *lbZentral_;
    QLineEdit *txtZentrale_;
    QToolButton *cmdÄndernZentral_;
    QLabel *Label1_;
    QLineEdit *txtExcelSicherung_;
    QToolButton *cmdÄndernExcel_;
    QCheckBox *chBeispieldaten_;
    QPushButton *cmdName_;
    QPushButton *cmdSchliessen_;
    QPushButton *cmdEnde_;
    QToolButton *cmdAbbrechen_;
};

} // namespace stavenor
