// The reservation dialog's stand-in: it records its hand-over and unloads.
#include "main/plan/frmreservierung_standin.h"

#include "main/startup/einstellungswerte.h"
#include "platform/core/vbdate.h"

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

void frmReservierung::ZeigenModal()
{
    ReservierungOffen = true;
    if (NeueReservierung && VorgabeBis == VorgabeVon)
        VorgabeBis = plat::DateAdd(QStringLiteral("d"), 1, VorgabeVon);
    Aufrufe().append(ReservierungAufruf{IDAdresseVorgabe, lnIdBelegung, lnIDzimmer, sUeberhang, NeueReservierung,
                                        VorgabeVon, VorgabeBis, MarkierBelegungsart});
    if (WährendOffen())
        WährendOffen()(*this);
    NeueReservierung = false;
    LetzteReservierung = lnIdBelegung;
    ReservierungOffen = false;
}

} // namespace stavenor
