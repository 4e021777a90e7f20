// The seasons window "Saisonzeiten": the season periods of tbSaisonzeiten, a
// season name, a first day and an end day each, maintained in the
// master-data frame (stammdatenfenster.h). The main menu's entry
// "Saisonzeiten festlegen" shows it modally.
//
// Where it departs from the frame: only a press in the heading row counts as
// a press of the list (MausGedrückt), and releasing the button loads nothing;
// rows load when the selection changes, by mouse or by keyboard, unless the
// last mouse move over the list was in its heading row; the closing question
// comes whenever the dirty flag is set, with an empty title. The list has
// fixed widths and keeps none per workstation.
//
// The dates are shown and proposed as "dd.mm.yyyy", read with the German date
// rule and stored as dates. A period may touch another but not share a night
// with it; the overlap test and the write run in one write transaction
// (saisonzeiten.h). The save stores only a name of the four seasons, which
// the season price compares exactly.
#pragma once

#include "main/masterdata/stammdatenfenster.h"

#include <QDate>

#include <functional>

class QComboBox;

namespace stavenor {

class frmSaison : public StammdatenFenster {
    Q_OBJECT
public:
    // Builds the window and loads it (Form_Load).
    explicit frmSaison(QWidget *parent = nullptr);
    ~frmSaison() override;

    // The frame's public procedures under this window's names.
    void DatenübergabeZustand(qint32 i) { Datenübergabe(i); }
    void FlexgridFüllenZustand(qint32 ID) { FlexgridFüllen(ID); }

    bool ZeileWirdGeladen() const { return zeileWirdGeladen_; }
    int LetzteMausY() const { return letzteMausY_; }

    // Runs while the window is shown by frmSaisonZeigen (tests: what the user
    // does); the window is closed afterwards when still open.
    static std::function<void(frmSaison &)> &WährendOffen();

protected:
    QString ListenAbfrage() const override;
    QString Sortierung(int spalte) const override;
    void SpaltenEinrichten() override;
    bool ZeileInFelder(qint32 i) override;
    bool Speichern() override { return SaisonSpeichern(); }
    QLineEdit *Hauptfeld() const override;
    bool DatenDruckMerken() const override { return false; }
    void NachMausAuf() override {}
    void GitterAuswahl() override { AuswahlGeändert(); }
    void GitterFokusZeile() override { AuswahlGeändert(); }
    void NeuVorschlagen() override;

private:
    bool SaisonSpeichern();
    // A name that is none of the four seasons: the list's message, the focus
    // in the name.
    void SaisonnameAbweisen();
    // The date checks of a period before the overlap test: equal days, and an
    // end that is not after the start, each with its message.
    bool SaisonzeitenPruefen(const QDate &von, const QDate &bis);
    // The selection change of the list: loads the current row.
    void AuswahlGeändert();

    QComboBox *txtName_;
    QLineEdit *txtVon_;
    QLineEdit *txtBis_;
    bool zeileWirdGeladen_ = false;
    int letzteMausY_ = 500;
};

// Shows the seasons window modally (the main menu's entry).
void frmSaisonZeigen();

} // namespace stavenor
