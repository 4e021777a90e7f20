// The invoice window's Qt window.
#include "main/invoicewindow/rechnungsdialog.h"

#include "main/invoicewindow/frmrechnungpo.h"

#include "platform/gui/aktivierung.h"
#include "platform/gui/controlevents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>

namespace stavenor {

RechnungsDialog::RechnungsDialog(Rechnungsfenster &fenster) : fenster_(fenster)
{
    plat::onActivate(this, [this] {
        if (!entladen_)
            fenster_.Form_Activate();
    });
}

void RechnungsDialog::entladen()
{
    entladen_ = true;
    if (isVisible())
        done(QDialog::Rejected);
    hide();
}

void RechnungsDialog::reject()
{
    if (entladen_) {
        QDialog::reject();
        return;
    }
    // Esc presses the close button.
    if (auto *knopf = fenster_.form().get<QAbstractButton>(QStringLiteral("cmdSchliessen")))
        plat::press(knopf);
}

void RechnungsDialog::closeEvent(QCloseEvent *event)
{
    if (entladen_) {
        QDialog::closeEvent(event);
        return;
    }
    // The close box runs the checks of the unload; the unload closes the
    // window itself when they let it.
    event->ignore();
    fenster_.Entladen();
}

} // namespace stavenor
