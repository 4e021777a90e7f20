// The invoice window's Qt window.
#include "main/invoicewindow/rechnungsdialog.h"

#include "main/invoicewindow/frmrechnungpo.h"

#include "platform/gui/controlevents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

namespace stavenor {

namespace {

// Whether the window that had the focus last, other than the invoice
// window, was one of the program's message or input boxes.
bool &zuletztMeldung()
{
    static bool meldung = false;
    return meldung;
}

void fensterwechselVerfolgen()
{
    static bool verbunden = false;
    if (verbunden || !qApp)
        return;
    verbunden = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow *fenster) {
        if (!fenster)
            return;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->windowHandle() != fenster)
                continue;
            if (!dynamic_cast<RechnungsDialog *>(w))
                zuletztMeldung() = qobject_cast<QMessageBox *>(w) || qobject_cast<QInputDialog *>(w);
            return;
        }
    });
}

} // namespace

RechnungsDialog::RechnungsDialog(Rechnungsfenster &fenster) : fenster_(fenster)
{
    fensterwechselVerfolgen();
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

bool RechnungsDialog::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !entladen_) {
        const bool meldung = zuletztMeldung();
        zuletztMeldung() = false;
        if (!meldung)
            fenster_.Form_Activate();
    }
    return QDialog::event(event);
}

} // namespace stavenor
