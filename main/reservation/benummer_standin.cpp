// Stand-in of the reservation-number pattern window.
#include "main/reservation/benummer_standin.h"

#include "main/startup/einstellungswerte.h"
#include "main/startup/fensterstandins.h"

namespace stavenor {

void frmBeNummerZeigen()
{
    StandinFensterZeigen(QStringLiteral("frmBeNummer"), QStringLiteral("Nummernvergabe"),
                         {QStringLiteral("BeNummerPräfix=") + BeNummerPräfix,
                          QStringLiteral("BeNummerDatumsformat=") + BeNummerDatumsformat,
                          QStringLiteral("BeNummerModus=") + BeNummerModus});
}

} // namespace stavenor
