// The folder settings dialog of the address program: the folder of the Word
// documents and the folder of the exported data sources, stored in the
// settings ("Velmora" / "Adresse") for the next start.
#pragma once

#include "platform/gui/formbuilder.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace vovizu {

class frmDatenbank : public QDialog {
    Q_OBJECT
public:
    // Builds and loads the dialog "Datenbankpfade einstellen": txtWord and
    // txtDaten show the stored values ("" when missing; no default shown).
    explicit frmDatenbank(QWidget *parent = nullptr);

    // The "..." buttons: the file dialog as a folder chooser; the chosen
    // path without its last part replaces the field's text. Cancel changes
    // nothing.
    void cmdÄndernWord_Click();
    void cmdÄndernQuelle_Click();
    // "&Speichern": stores both fields as they stand; the dialog stays open.
    void cmdSchliessen_Click();
    // "&Abbrechen": closes without storing.
    void cmdAbbrechen_Click();

    QWidget *control(const QString &name) const { return form_.control(name); }

private:
    void Ordnerwählen(QLineEdit *feld);

    plat::Form form_;
    QLineEdit *txtWord_;
    QLineEdit *txtDaten_;
};

} // namespace vovizu
