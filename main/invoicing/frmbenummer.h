// The settings window "Einstellungen" of reservation numbers (frmBeNummer),
// one tab "Reservierungsnummern": prefix, date part and whether numbers left
// free are given again, in row "BeNummer" (F1 to F4) and in BeNummerPräfix,
// BeNummerDatumsformat and BeNummerModus, which the reservation dialog's
// numbering reads. The close button asks "Änderungen speichern?"
// (Yes/No/Cancel) after a change; closing by the window frame discards
// unsaved changes without asking.
#pragma once

#include "main/invoicing/nummernfenster.h"

namespace stavenor {

class frmBeNummer : public NummernFenster {
    Q_OBJECT
public:
    // Builds the window and loads it.
    explicit frmBeNummer(QWidget *parent = nullptr);
    ~frmBeNummer() override;

    bool EinstellungGeändert() const { return Geändert(); }
    void cmdSchliessen_Click();

protected:
    void Übernehmen(const QString &F1, const QString &F2, const QString &F4, const QString &F5) override;
};

// Shows the window modally (the reservation dialog's "&Nummernvergabe").
void frmBeNummerZeigen();

} // namespace stavenor
