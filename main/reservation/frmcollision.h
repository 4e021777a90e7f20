// The conflict dialog "Korrektur von Überschneidungen": when the save of a
// reservation finds other reservations of the room overlapping it, each of
// them stands in a row with the rooms free during its own period and a box
// that sends it to the waiting position. The user moves them ("Änderungen
// ver&buchen"), parks the new reservation, goes back to change it, or
// discards it. The outcome goes into the program-wide flags (KollisionGelöst,
// KollisionÄndern, KollisionAbgebrochen, InWarteposition, KürzelPrüfungAus)
// and into the reservation dialog that opened it.
#pragma once

#include "platform/gui/formbuilder.h"

#include <QDialog>
#include <QtGlobal>

#include <functional>

class QScrollBar;

namespace stavenor {

class ReservierungsFenster;

class frmCollision : public QDialog {
public:
    // The dialog for the conflicts in Kollisionen, acting on `reservierung`.
    explicit frmCollision(ReservierungsFenster &reservierung, QWidget *parent = nullptr);
    ~frmCollision() override;

    // Loads the dialog and shows it modally. When a conflict that has no free
    // room belongs to a block booking, the block message is shown and the
    // dialog ends as "Neue Reservierung &ändern" without being shown.
    void ZeigenModal();

    // Whether a reservation with that short info belongs to a block booking
    // (compared exactly, bound). Errors are shown; false then.
    bool Blockbuchung(const QString &Kürzel);

    // The control of that name and array index (rows from 1).
    QWidget *Steuerelement(const QString &name, int index = -1) const;
    int Zeilenzahl() const { return n_; }

    // The four buttons.
    void cmdOK_Click();
    void cmdWarten_Click();
    void cmdÄndern_Click();
    void cmdAbbrechen_Click();

    // Test seam: when set, ZeigenModal runs it in place of the modal loop
    // once the dialog is loaded (and not ended by the block check); a dialog
    // it leaves open ends as "Neue Reservierung &ändern".
    static std::function<void(frmCollision &)> &BeimZeigen();

    // The row pitch in twips.
    static constexpr qint32 Zeilenabstand = 360;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void Form_Load();
    void subAktualisieren(int intValue);
    void zeileAnlegen(int i);
    void scrollen(int wert);
    void datumÜbernehmen(const char *feld, const char *ziel);
    void beenden();

    ReservierungsFenster &reservierung_;
    plat::Form form_;
    QWidget *fläche_ = nullptr;
    QScrollBar *scroll_ = nullptr;
    int n_ = 0;
    int LetzterScrollwert = 0;
    bool beendet_ = false;
};

} // namespace stavenor
