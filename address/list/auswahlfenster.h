// The two small windows of the saved selections, both shown modally by the
// address list: the wizard frmNeueAuswahl1 ("Neue Auswahl ") that creates a
// named selection in three pages and can fill it with the addresses of
// chosen categories, and the selections window frmAuswahl ("Auswahl
// aktivieren") that lists the saved selections, newest first, and activates
// or deletes one. Both remove the category links and selection members of
// deleted addresses at every load, and write the list's active selection.
#pragma once

#include "platform/gui/formbuilder.h"

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace vovizu {

class frmSuchen;

class frmNeueAuswahl1 : public QDialog {
    Q_OBJECT
public:
    explicit frmNeueAuswahl1(frmSuchen &liste);

    // The two clean-ups, page 0, the categories; a failure is shown.
    void Form_Load();
    // "&Weiter", "&Zurück" and "&Speichern" (failures shown).
    void cmdWeiter_Click();
    void cmdZurück_Click();
    void cmdSpeichern_Click();

    // The current page, 0 to 2.
    int Schritt = 0;

    QWidget *control(const QString &name, int index = -1) const { return form_.control(name, index); }

private:
    void KategorienLaden();
    // The page `neu` shown instead of the current one.
    void SeiteZeigen(int neu);
    void Speichern();

    frmSuchen &liste_;
    plat::Form form_;
};

class frmAuswahl : public QDialog {
    Q_OBJECT
public:
    explicit frmAuswahl(frmSuchen &liste);

    // The two clean-ups and the list; a failure is shown.
    void Form_Load();
    // "An&zeigen" and "&Löschen" (failures shown).
    void cmdAnzeigen_Click();
    void cmdLöschen_Click();

    QWidget *control(const QString &name, int index = -1) const { return form_.control(name, index); }

private:
    void AuswahlListeFüllen();

    frmSuchen &liste_;
    plat::Form form_;
};

// Shows the wizard, or the selections window, modally over the list.
void NeueAuswahlZeigen(frmSuchen &liste);
void AuswahlFensterZeigen(frmSuchen &liste);

// Test seam: when set, a window is shown as an application-modal window and
// this runs in place of its event loop, then the window is closed.
std::function<void(QDialog &)> &AuswahlfensterWährendOffen();

} // namespace vovizu
