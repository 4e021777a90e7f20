// The small window "Zimmerauswahl": the room-list option of the reservation
// dialog whose menu opened it, offered again with a close button. Choosing
// an option selects the same option in that dialog, which rebuilds its list.
#pragma once

#include "platform/gui/formbuilder.h"

#include <QDialog>

#include <functional>

namespace stavenor {

class ReservierungsFenster;

class frmZimmerauswahl : public QDialog {
public:
    explicit frmZimmerauswahl(ReservierungsFenster &reservierung, QWidget *parent = nullptr);

    // Selects the option of the dialog's selected one and shows the window
    // modally.
    void ZeigenModal();

    QWidget *Steuerelement(const QString &name, int index = -1) const;

    // Test seam: when set, ZeigenModal runs it in place of the modal loop.
    static std::function<void(frmZimmerauswahl &)> &BeimZeigen();

private:
    ReservierungsFenster &reservierung_;
    plat::Form form_;
};

} // namespace stavenor
