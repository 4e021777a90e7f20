// What stands in for the reservation-number pattern window frmBeNummer until
// it is built: a plain window titled like it, shown modally by
// StandinFensterZeigen (main/startup/fensterstandins.h), in whose
// FensterWährendOffen tests set BeNummerPräfix, BeNummerDatumsformat and
// BeNummerModus as the window would. It records the pattern it opened with.
#pragma once

namespace stavenor {

void frmBeNummerZeigen();

} // namespace stavenor
