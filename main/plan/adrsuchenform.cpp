// The quick address search's form object.
#include "main/plan/adrsuchenform.h"

#include "main/reservation/frmreservierung.h"

namespace stavenor {

frmAdrSuchen &frmAdrSuchen::Instanz()
{
    static frmAdrSuchen f;
    return f;
}

void frmAdrSuchen::ZeigenModal()
{
    AdrSuchenFenster fenster(strSuchwort, [](const ReservierungsVorgabe &v) {
        if (v.NeueReservierung) {
            VorgabeZimmernummer = v.VorgabeZimmernummer;
            VorgabeVon = v.VorgabeVon;
            VorgabeBis = v.VorgabeBis;
        }
        NeueReservierung = v.NeueReservierung;
        frmReservierung &dialog = frmReservierung::Instanz();
        dialog.IDAdresseVorgabe = v.IDAdresseVorgabe;
        dialog.lnIdBelegung = v.lnIdBelegung;
        dialog.ZeigenModal();
    });
    fenster.ZeigenModal();
    strSuchwort.clear();
}

} // namespace stavenor
