// The payment window frmZahlung as its openers reach it: the program's one
// form object with its public variables, and the modal showing. The openers
// (plan, reservation dialog, settle dialog, invoice window, account window)
// set the hand-over values of programmwerte.h and the public variables, then
// call ZeigenModal. The window itself lives below the openers' libraries in
// main/payments, which puts its showing in place at start (Anzeige), so that
// the libraries that open one another stay free of cycles.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace stavenor {

class frmZahlung {
public:
    // The program's instance. Its public variables keep the last opener's
    // values until the program ends.
    static frmZahlung &Instanz();

    // The reservation whose room is chosen for a new payment.
    qint32 IDBelegungbeiTeilzahlung = 0;
    // The payment method proposed for a new payment; "" for none.
    QString Zahlart;

    // Loads the window, shows it modally and returns once it has closed.
    // Without a showing in place (Anzeige empty) nothing is shown.
    void ZeigenModal();

    // The showing the payment window puts in place at start.
    static std::function<void(frmZahlung &)> &Anzeige();
};

} // namespace stavenor
