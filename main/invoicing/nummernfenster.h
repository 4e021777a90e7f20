// What the two number-format windows share: the settings window of document
// numbers (frmRenummer, row "ReNummer") and that of reservation numbers
// (frmBeNummer, row "BeNummer"). Each has a tab where the user types a
// prefix, chooses one of the nine date parts (the same list for both) and
// whether numbers left free are given again, sees an example of a number
// built from them and today's date, and saves the settings row and the
// in-memory copies the numbering reads.
//
// The window loads in its constructor: it creates a missing settings row,
// fills the controls from it (a stored date-part position that is no
// position from -1 to 8 selects the entry whose format is the stored one,
// or none) and clears the change flag. Every handler traps its run-time
// errors: the description is shown (information icon, FensterTitel) and the
// handler ends.
#pragma once

#include "platform/gui/formbuilder.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QComboBox;
class QLabel;
class QTabWidget;

namespace stavenor {

// One date part of a composed number: its list text and its format.
struct Datumsteil {
    QString Text;
    QString Format;
};

// The nine date parts in list order ("Jahr zweistellig (02)" "yy" …
// "Kalenderwoche + Jahr (34 2002)" "ww yyyy"); entry n carries n + 1 as item
// data.
const QList<Datumsteil> &Datumsteile();

// The list position a settings row selects: F3 when it is a whole number
// from -1 to 8, otherwise the entry whose format equals F2, otherwise -1.
int DatumsteilPosition(const QVariant &F3, const QVariant &F2);

class NummernFenster : public QDialog {
    Q_OBJECT
public:
    ~NummernFenster() override;

    // A control of the window by its name (and array index).
    QWidget *control(const QString &name, int index = -1) const { return form_.control(name, index); }
    QTabWidget *SSTab1() const { return SSTab1_; }
    QLabel *lbHilfe() const { return lbHilfe_; }

    // True while the load fills the controls.
    bool WirdGeladen() const { return WirdGeladen_; }
    // The settings of the number tab changed since loading or saving.
    bool Geändert() const { return Geändert_; }

    // Builds the example from the prefix, the sample number and today's date.
    void BeispielZeigen();
    // Saves the number tab: the settings row and the in-memory copies.
    void cmdSpeichern_Click();

protected:
    struct Werte {
        QString Fenster;          // object name
        QString Satz;             // the settings row
        QString Tab;              // caption of the number tab
        QString Musterfeld;       // the sample number's control
        QString Muster;           // its preset
        QString Beispielfeld;     // the example's control
        QString Beispielbeschriftung;
        QString Frame1;           // caption of the frame of the free numbers
        bool MitAngebot;          // a second frame for F5 (offers and confirmations)
        bool MitBuchstabe;        // the example starts with "R " and shows the sample number formatted "0000"
    };
    explicit NummernFenster(const Werte &werte, QWidget *parent = nullptr);

    // Runs f; a run-time error is shown and ends f. False when f failed.
    static bool Falle(const std::function<void()> &f);
    // Gives a control its help text.
    void Hilfe(QWidget *w, const QString &text);
    // Loads the number tab from the row (creating it when missing) and clears
    // the change flag; WirdGeladen is set while it runs.
    void NummernLaden();
    void setGeändert(bool an) { Geändert_ = an; }
    void setWirdGeladen(bool an) { WirdGeladen_ = an; }

    // The in-memory copies after a save: prefix, date format, F4 and (with
    // MitAngebot) F5.
    virtual void Übernehmen(const QString &F1, const QString &F2, const QString &F4, const QString &F5) = 0;

    // Escape closes the window as its frame does; closing by the frame
    // closes without a question unless a window asks one.
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

    const Werte w_;
    plat::Form form_;
    QTabWidget *SSTab1_;
    QLabel *lbHilfe_;
    QWidget *cmdSchliessen_;

private:
    QComboBox *cboDatum() const;
    bool WirdGeladen_ = false;
    bool Geändert_ = false;
};

} // namespace stavenor
