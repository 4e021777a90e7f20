// The maintenance windows of the six lookup lists, one class for all:
// frmKlasse, frmBewertung, frmStatus, frmAnrede, frmLand and frmKreditkarte.
// Each shows its list in a grid (ctrflexKlasse …; column 0 the hidden key,
// column 1 the text, column 2 the second field; row 0 the heading row under
// the sort buttons), loads the selected entry into txtName and txtBemerkung,
// saves a changed or a new entry, deletes an entry nothing uses, and leaves
// the entry selected last as the window's picked value. When it closes while
// the address window is loaded, that window's boxes of the list are resolved
// anew. The salutation window also carries the clean-up of duplicate
// salutations, the country window proposes the key of a new country. The
// categories window (frmkategorie.h) is this class with its criteria added:
// it replaces what loading, saving, deleting and closing do.
//
// Every handler traps its run-time errors: the description is shown (OK, no
// icon, "Adressverwaltung") and the handler ends.
#pragma once

#include "address/lookups/nachschlaglisten.h"
#include "platform/gui/formbuilder.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace plat {
class FlexGrid;
}

namespace vovizu {

class frmNachschlagliste : public QDialog {
    Q_OBJECT
public:
    // The window of list `l`, not loaded yet.
    explicit frmNachschlagliste(const Nachschlagliste &l, QWidget *parent = nullptr);
    ~frmNachschlagliste() override;

    // The lookup window that exists (the one shown last), nullptr when none does.
    static frmNachschlagliste *Offen();

    // Loading: sort code "1", the first entry selected and loaded, picked
    // value its key (0 for an empty list), change flag "0".
    void Form_Load();
    // Loads entry i into the input fields (change flag "0"); nothing changes
    // when there is no such entry.
    virtual void Datenübergabe(qint32 i);
    // Refills the grid in the current sort order and selects the row of ID
    // (ZeileAuswählen).
    virtual void FlexgridFüllen(qint32 ID);
    // Selects the row of ID across all columns (row 1 for 0; the last row when
    // no row has it), scrolling a grid of more than 12 rows so that the row
    // above is the top row; the picked value becomes ID, also when no row had it.
    void ZeileAuswählen(qint32 ID);
    // The close question and the refresh of the address window; false when
    // the window stays open.
    bool SchliessenPrüfen();

    // --- the handlers ---------------------------------------------------
    void cmdAbkürzungSort_Click();
    void cmdRegionSort_Click();
    void CmdNeueDaten_Click();
    virtual void cmdSpeichern_Click();
    virtual void cmdLöschen_Click();
    void cmdKeinePuplikate_Click();
    void txtName_LostFocus();
    void Gitter_SelChange();
    void Gitter_Click();

    // --- state ----------------------------------------------------------
    const Nachschlagliste &Liste() const { return l_; }
    QString txtID() const { return txtID_; }
    QString txtSortMerken() const { return txtSortMerken_; }
    QString txtSchliessenMeldung() const { return txtSchliessenMeldung_; }
    // The picked value (also the credit-card window's, which writes no
    // program-wide value).
    qint32 Gewählt() const { return gewählt_; }
    plat::FlexGrid *Gitter() const { return gitter_; }
    QLineEdit *txtName() const { return txtName_; }
    // nullptr in the windows without a second field.
    QLineEdit *txtBemerkung() const { return txtBemerkung_; }
    QWidget *control(const QString &name) const;
    // The window's controls by name and array index (the grid not among them).
    const plat::Form &form() const { return form_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

    // Runs f; a run-time error is shown and ends f. False when f failed.
    static bool Falle(const std::function<void()> &f);
    // Saves the shown entry (written back or inserted); false when the save
    // was refused or failed (its message shown).
    bool Speichern();
    virtual bool DatensatzÄndern();
    virtual bool DatensatzNeu();
    // The input fields' texts and their messages when a required one is empty.
    bool EingabenVollständig(const QString &leerText);
    // Empties the ID, the name and the second field (the new-entry button).
    virtual void FelderLeeren();
    void Zuordnen(qint32 id);
    // What closing does to the loaded address window.
    virtual void Auffrischen();
    // Builds further controls of the window into its form (a window with
    // more input fields than the lookup lists have).
    void SteuerelementeErgänzen(const QList<plat::ControlSpec> &specs);

    QString txtID_;
    QString txtSchliessenMeldung_ = QStringLiteral("0");

private:
    void Sortieren(const QString &code);

    const Nachschlagliste l_;
    plat::Form form_;
    plat::FlexGrid *gitter_ = nullptr;
    QLineEdit *txtName_ = nullptr;
    QLineEdit *txtBemerkung_ = nullptr;
    QLabel *lbHilfe_ = nullptr;
    QString txtSortMerken_ = QStringLiteral("1");
    qint32 gewählt_ = 0;
    bool füllt_ = false;
    int auswahlen_ = 0;
};

// The caption of a maintenance window ("frmAnrede" … "frmKreditkarte",
// "frmKategorie"); "" for another name.
QString LookupFensterTitel(const QString &name);

// Shows the window `name` modally over parent and returns when it has
// closed: one of the six lookup windows, or the categories window.
void LookupFensterZeigen(const QString &name, QWidget *parent);

// Runs while a window shown by LookupFensterZeigen is open, with its name
// (tests: what the user does there; the lookup window is Offen()). The window
// is then closed as its close button does; one that stays open after that is
// closed without its unload.
std::function<void(const QString &name)> &LookupFensterWährendOffen();

} // namespace vovizu
