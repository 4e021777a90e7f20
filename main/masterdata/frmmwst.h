// The VAT rates window "Mehrwertsteuersätze": the rates of
// tbSteuerschluessel with percentage, end date, successor and standard flag,
// maintained in the master-data frame (stammdatenfenster.h). The settings
// dialog opens it with frmMwStZeigen.
//
// The list is always ordered by percentage, lowest first; a heading click
// orders nothing. The percentage of a stored rate cannot be typed over (F3 in
// the successor box changes it), and the successor box is open only for a
// rate with a successor or once an end date has been accepted. A save writes
// the rate and hands its standard flag and the day after its end date to its
// successor, the three writes in one transaction: a failure stores none of
// them. A successor box naming no rate is refused, and so is a successor that
// no longer exists when the transaction writes. Every attempt to close empties the start date of every rate that is
// nobody's successor. Opening on a list whose first rate has no key gives
// the rates without key the lowest free keys from 1.
#pragma once

#include "main/masterdata/stammdatenfenster.h"

#include <functional>

class QCheckBox;

namespace stavenor {

class MwStListenfeld;

class frmMwSt : public StammdatenFenster {
    Q_OBJECT
public:
    explicit frmMwSt(QWidget *parent = nullptr);
    ~frmMwSt() override;

    void DatenübergabeMwSt(qint32 i) { Datenübergabe(i); }
    void FlexgridFüllenMwSt(qint32 ID) { FlexgridFüllen(ID); }
    // Gives every rate without key the lowest free key from 1; false when it
    // failed (its error has been shown).
    bool MwStdatenErgaenzen();

    // Runs while the window is shown by frmMwStZeigen (tests: what the
    // user does); the window is closed afterwards when still open.
    static std::function<void(frmMwSt &)> &WährendOffen();

protected:
    QString ListenAbfrage() const override;
    QString Sortierung(int spalte) const override;
    void SpaltenEinrichten() override;
    bool ZeileInFelder(qint32 i) override;
    bool Speichern() override;
    void DatensatzLöschen() override;
    QLineEdit *Hauptfeld() const override { return txtName_; }
    bool SchliessfrageNötig() const override;
    void VorDerSchliessfrage() override;
    void NachMausAuf() override {}
    void GitterKlick() override;
    void GitterFokusZeile() override;
    void EingabefelderLeeren() override;

private:
    bool MwStSpeichern();
    void sperren(QWidget *feld, bool gesperrt);

    QLineEdit *txtName_;
    QCheckBox *chStandard_;
    QLineEdit *txtStandardGueltigBis_;
    QLineEdit *txtGueltigBis_;
    MwStListenfeld *cboMwStNachfolger_;
};

// Shows the VAT rates window modally: the settings dialog's button "Ändern".
void frmMwStZeigen();

} // namespace stavenor
