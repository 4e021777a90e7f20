// The settings window "Einstellungen" of documents (frmRenummer), opened
// modally by the invoice window's menu entry "Ein&stellungen". Its first tab
// "Nummernvergabe" edits how document numbers are composed (row "ReNummer":
// prefix F1, date format F2, its list position F3, the rules for freed
// counters F4 and for freed document numbers F5) together with VorNummer,
// NachNummer, FreieFüllen and FreieFüllenAngebot of objRechnung. The tabs
// "Zahlungsziele", "allgemeine Vorgaben" and the three print-option tabs are
// filled by their own modules through Seite().
//
// Leaving the first tab or the payment-term or text tab with unsaved
// changes asks "Änderungen speichern?" (Yes/No); closing with any of them
// asks it with Yes/No/Cancel, and Cancel keeps the window open.
#pragma once

#include "main/invoicing/nummernfenster.h"

#include <functional>

namespace stavenor {

class frmRenummer : public NummernFenster {
    Q_OBJECT
public:
    // Builds the window and loads it.
    explicit frmRenummer(QWidget *parent = nullptr);
    ~frmRenummer() override;

    // The page of tab `index` (0 "Nummernvergabe" … 5 "Druckoptionen
    // Rechnung").
    QWidget *Seite(int index) const;

    // The change flags of the three tabs that save by a button.
    bool NummernGeändert() const { return Geändert(); }
    bool ZahlungszieleGeändert = false;
    bool TexteGeändert = false;
    // The saves of the second and third tab (cmdZahlspeichern, Command3),
    // set by the modules that fill them.
    std::function<void()> cmdZahlspeichern;
    std::function<void()> Command3;

protected:
    void Übernehmen(const QString &F1, const QString &F2, const QString &F4, const QString &F5) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void TabVerlassen(int verlassen);
    int aktuellerTab_ = 0;
};

// Shows the settings window modally.
void frmRenummerZeigen();

} // namespace stavenor
