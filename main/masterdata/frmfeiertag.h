// The holidays window "Feiertage": the public holidays of tbFeiertage, a name
// and a date each, maintained in the master-data frame (stammdatenfenster.h),
// with the import of the nationwide holidays of the shipped Feiertag.mdb. The
// main menu's entry "Feiertage" shows it modally; its unload presses the
// plan's refresh button, so that the plan shows changed holidays.
//
// The list's column widths are kept per workstation under the window name
// "frmFeiertag" and the grid name "ctrflexzustand". A new holiday gets the
// highest key + 1, read and written in one write transaction, so that two
// workstations cannot give two holidays one key; the window keeps one holiday
// per date when it creates rows. The date is read with the German date rule
// and bound, never put into the statement's text.
#pragma once

#include "main/masterdata/stammdatenfenster.h"

#include <QDateTime>

#include <functional>

class QPushButton;

namespace stavenor {

class frmFeiertag : public StammdatenFenster {
    Q_OBJECT
public:
    // Builds the window and loads it (Form_Load).
    explicit frmFeiertag(QWidget *parent = nullptr);
    ~frmFeiertag() override;

    // The frame's public procedures under this window's names.
    void DatenübergabeZustand(qint32 i) { Datenübergabe(i); }
    void FlexgridFüllenZustand(qint32 ID) { FlexgridFüllen(ID); }

    // The import of the holidays of Feiertag.mdb (both import commands).
    void cmdImport_Click();
    void mnuImport_Click();

    // Runs while the window is shown by frmFeiertagZeigen (tests: what the
    // user does); the window is closed afterwards when still open.
    static std::function<void(frmFeiertag &)> &WährendOffen();

protected:
    QString ListenAbfrage() const override;
    QString Sortierung(int spalte) const override;
    void VorDemFüllen() override;
    void SpaltenEinrichten() override;
    bool ZeileInFelder(qint32 i) override;
    bool Speichern() override;
    QLineEdit *Hauptfeld() const override { return txtName_; }
    bool SchliessfrageNötig() const override;
    bool SchliessfrageMitFensterTitel() const override { return true; }
    void VorDerSchliessfrage() override;
    void NachDemEntladen() override;
    void VorGitterFokus() override;

private:
    bool FeiertagSpeichern();
    qint32 NeueFeiertagID();
    bool DatumVorhanden(const QDateTime &Datum);
    void FeiertageImportieren();
    void SpaltenbreitenSichern();
    void importieren(bool flagSetzen);

    QLineEdit *txtName_;
    QLineEdit *txtKurzbezeichnung_;
    QPushButton *cmdImport_;
};

// Shows the holidays window modally (the main menu's entry).
void frmFeiertagZeigen();

} // namespace stavenor
