// What the Word runs of the reservation documents need of the reservation
// dialog, as a small typed interface the dialog implements: the ID of the
// reservation shown, its confirmation-preview and invoice buttons, which are
// disabled while a document is made, and the mouse pointer. The reservation
// dialog's window implements it; tests of the runs alone implement it with
// plain values.
#pragma once

#include <QString>

namespace stavenor {

class DokumentDialog {
public:
    virtual ~DokumentDialog() = default;

    // The text of the hidden box fldID: the ID of the saved reservation
    // (empty or "0" before the first save).
    virtual QString fldID() const = 0;
    // Enables or disables the buttons cmdBestVorschau and cmdRechnung.
    virtual void cmdBestVorschauAktivieren(bool aktiv) = 0;
    virtual void cmdRechnungAktivieren(bool aktiv) = 0;
    // Shows the hourglass (true) or the normal mouse pointer (false).
    virtual void Sanduhr(bool an) = 0;
};

} // namespace stavenor
