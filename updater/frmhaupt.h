// The updater's window: the progress log, the choice whether the Word
// templates are converted, and the buttons that run the update, print the log
// and close the program; its menu offers the care of old reservations.
//
// The update run converts the templates when ticked, runs the schema steps on
// the live files and the sample file (with the data migrations), links
// payments to reservations on the front end and the sample file, creates the
// two output folders, prepares the address data on the front end and ends
// with a summary: the restart hint after an out-of-memory error, the failure
// message when a step failed (ErfolgLos), else "Alle Tabellen und Felder
// wurden angelegt.".
//
// Started with "Install" (by an installer) the window shows no message box
// (messages and the log go to standard error, see installdialoge.h), runs at
// once and ends the program right after the schema steps, with exit code 0
// after a clean run and 1 when a step failed or a failure ended the steps.
#pragma once

#include "data/clstabfelder.h"
#include "platform/core/dialogs.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace feltrix {

class clsDaten;
class clsZahlung;
class InstallDialoge;

class frmHaupt : public QMainWindow, public data::SchemaProtokoll {
    Q_OBJECT

public:
    // `argument` is the program's command line ("Install", "KeinWord", an
    // installation number …), `pfade` the installation's four paths.
    frmHaupt(const QString &argument, const data::UpdatePfade &pfade, QWidget *parent = nullptr);
    ~frmHaupt() override;

    // What the window does once loaded: with "Install" show itself and run;
    // with "KeinWord" untick the template choice, show itself, run and stay
    // open; with anything else wait for the user.
    void Form_Load();

    // The update run; repeatable, each run starts with an empty log.
    void cmdStart_Click();
    // Prints the log 1000 twips from the top left corner of the page.
    void cmdPrint_Click();
    // Closes the window, which ends the program.
    void cmdSchliessen_Click();
    // The care of old reservations on the front end (see reservierungen.h).
    void mnuReservierungen_Click();

    // The log as the run wrote it, every entry preceded by "\r\n".
    const QString &protokoll() const { return protokoll_; }
    const data::UpdatePfade &pfade() const { return pfade_; }
    // The schema class the runs share (created on first use).
    data::clsTabFelder &tabFelder();

    // 0, or -2147024882 once an out-of-memory error met one of the traps;
    // never reset: every later run ends with the restart hint.
    long FehlernummerSpeicher = 0;

    void anhaengen(const QString &text) override;
    void ereignisseVerarbeiten() override;

signals:
    // The program is to end with this exit code: 0 when the window closes, the
    // installer mode's code after the schema steps.
    void programmEnde(int exitCode);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool installModus() const;
    void lauf();
    void Beenden(int exitCode);
    void laufFehlgeschlagen(int nummer, const QString &beschreibung, bool speicherFehler);
    // The restart hint with its print offer; `kurz`: lines 1 to 4 only.
    void neustartHinweis(bool kurz);
    // One print job with `text` 1000 twips in from the top left corner.
    void drucken(const QString &text);

    QString argument_;
    data::UpdatePfade pfade_;
    QString protokoll_;
    bool beendet_ = false;

    QPlainTextEdit *txtFortschritt;
    QCheckBox *chWord;
    QPushButton *cmdStart;
    QPushButton *cmdPrint;
    QPushButton *cmdSchliessen;
    QAction *mnuReservierungen;
    QAction *mnuEnde;

    std::unique_ptr<InstallDialoge> installDialoge_;
    std::unique_ptr<plat::ScopedDialogs> installDialogeAktiv_;
    std::unique_ptr<data::clsTabFelder> tabFelder_;
    std::unique_ptr<clsDaten> daten_;
    std::unique_ptr<clsZahlung> zahlung_;
};

} // namespace feltrix
