// The reservation dialog's hand-over to the block-booking program: the block
// button (save, the settings rows "BlockBuchung" and "MWST", closing a running
// block-booking program, the start), the watch that keeps the shown
// reservation in step with what that program writes (timeBlock every 300 ms
// while it runs, timerKontrolle once a second after), and the copy of the
// remark to every member of the block. The timers tick through the dialog's
// gate, so that a tick never cuts into a load or a save.
#pragma once

#include "main/reservation/programmwache.h"

#include <QString>
#include <QTimer>

class QWidget;

namespace stavenor {

class ReservierungsFenster;

class Blockuebergabe {
public:
    explicit Blockuebergabe(ReservierungsFenster &fenster);

    // The block button's click: the hand-over. Errors are shown; an error
    // after the button was disabled leaves it disabled.
    void cmdBlockbuchung_Click();
    // Writes the settings row "BlockBuchung" (created when missing) with the
    // shown reservation's ID.
    void BlockbuchungMerken();
    // Refreshes block state, check-in state, tariff, total and fixed price
    // from the stored row; closes the dialog when the row is gone. With
    // Endgültig false it also looks for the block-booking program and ends
    // the watch once it has gone. The change marker keeps what the user's
    // other edits set. Errors are shown.
    void BlockbuchungKontrolle(bool Endgültig);
    // The remark of the shown reservation for every member of its block, in
    // one statement; an empty remark writes Null. Errors are shown.
    void cmdBemBlock_Click();

    // The timer handlers (tests call them directly).
    void timeBlock_Timer();
    void timerKontrolle_Timer();

    QTimer timeBlock;
    QTimer timerKontrolle;

private:
    QWidget *c(const char *name) const;
    QString text(const char *name) const;
    void setzeText(const char *name, const QString &wert);

    ReservierungsFenster &f_;
    ProgrammWache wache_{QStringLiteral("Blockbuchung")};
};

} // namespace stavenor
