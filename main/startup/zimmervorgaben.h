// The per-room defaults for new reservations (price per night, number of
// guests), a room's remark by its designation, and the settings row
// "ZimVonBis" with the displayed room range, which the start creates when it
// is missing. All of them work on Hauptdatenbank.
#pragma once

#include "main/startup/plaetze.h"

#include <QString>

namespace stavenor {

// One room's defaults.
struct ZimmerVorgabe {
    double PreisDefault = 0;
    short AnzahlGästeDefault = 0;
};

// Places 1 to the number of rooms read; place i belongs to the room with
// Zimmernummer i (positions run from 1 without gaps).
inline ListeAbEins<ZimmerVorgabe> ZimmerVorgaben;

// Rebuilds ZimmerVorgaben from tbZimmernummern in ascending Zimmernummer:
// price 0 when PreisDefault is empty, 1 guest when AnzahlGästeDefault is.
// An empty room table leaves the list as it was. A failure is shown with the
// standard error message; the entries after the failing room keep price 0
// and 0 guests.
void VorgabeZimmerEinlesen();

// The remark of the room with designation `bezeichnung` (compared as a value
// without regard to case), "" when there is none or it is empty. A failure is
// shown with the standard error message and gives "".
QString ZimmerBemerkungLesen(const QString &bezeichnung);

// True when tblParameter has no row "ZimVonBis" (key without regard to
// case). A failure is shown with the standard error message and gives false.
bool ZimVonBisFehlt();

// Writes the first and the last room of the displayed range as decimal text
// into F1 and F2 of the row "ZimVonBis", creating the row when it is missing;
// F3 is not touched. A failure is shown with the standard error message.
void ZimVonBisSpeichern(short ersterRaum, short letzterRaum);

} // namespace stavenor
