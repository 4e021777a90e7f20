// The reservation dialog's form object: showing its window modally, and the
// seam through which the openers' tests record the hand-over.
#include "main/reservation/frmreservierung.h"

#include "main/reservation/reservierungsfenster.h"
#include "main/startup/einstellungswerte.h"
#include "platform/core/vbdate.h"
#include "platform/gui/application.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace stavenor {

frmReservierung &frmReservierung::Instanz()
{
    static frmReservierung dialog;
    return dialog;
}

QList<ReservierungAufruf> &frmReservierung::Aufrufe()
{
    static QList<ReservierungAufruf> aufrufe;
    return aufrufe;
}

std::function<void(frmReservierung &)> &frmReservierung::WährendOffen()
{
    static std::function<void(frmReservierung &)> f;
    return f;
}

std::function<void(ReservierungsFenster &)> &frmReservierung::BeimZeigen()
{
    static std::function<void(ReservierungsFenster &)> f;
    return f;
}

ReservierungsFenster *frmReservierung::laden()
{
    if (fenster_)
        return fenster_;
    auto fenster = std::make_unique<ReservierungsFenster>(*this, plat::ownerWindow());
    fenster_ = fenster.get();
    if (!fenster->Form_Load()) {
        // Nothing to load: the window unloads before it is shown.
        fenster->Form_Unload();
        fenster_ = nullptr;
        return nullptr;
    }
    return fenster.release();
}

ReservierungsFenster *frmReservierung::Öffnen()
{
    ReservierungsFenster *fenster = laden();
    if (fenster)
        fenster->show();
    return fenster;
}

void frmReservierung::Schließen()
{
    if (!fenster_)
        return;
    ReservierungsFenster *fenster = fenster_;
    fenster->OhneFragenSchließen();
    fenster_ = nullptr;
    delete fenster;
}

void frmReservierung::ZeigenModal()
{
    Aufrufe().append(ReservierungAufruf{IDAdresseVorgabe, lnIdBelegung, lnIDzimmer, sUeberhang, NeueReservierung,
                                        VorgabeVon, VorgabeBis, MarkierBelegungsart});
    if (WährendOffen()) {
        // Test seam: what the dialog would do, then its unload.
        const bool meldetOffen = this == &Instanz() || !ReservierungOffen;
        ReservierungOffen = true;
        if (NeueReservierung && VorgabeBis == VorgabeVon) {
            VorgabeBis = plat::DateAdd(QStringLiteral("d"), 1, VorgabeVon);
            Aufrufe().last().VorgabeBis = VorgabeBis;
        }
        WährendOffen()(*this);
        NeueReservierung = false;
        LetzteReservierung = lnIdBelegung;
        if (meldetOffen)
            ReservierungOffen = false;
        return;
    }
    ReservierungsFenster *fenster = laden();
    if (!fenster)
        return;
    fenster->setModal(true);
    if (BeimZeigen()) {
        QPointer<ReservierungsFenster> offen(fenster);
        QTimer::singleShot(0, fenster, [offen] {
            if (offen && BeimZeigen())
                BeimZeigen()(*offen);
            if (offen && offen->isVisible())
                offen->OhneFragenSchließen();
        });
    }
    fenster->exec();
    // exec returns once the window was closed (its close ran Form_Unload).
    Schließen();
}

} // namespace stavenor
