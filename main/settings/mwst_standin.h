// What the display page uses of the VAT object and of the VAT rates window
// until they are built: the standard rate valid today, as the settings
// loader last determined it, determining it anew, and opening the VAT rates
// window. The invoicing core's VAT object and the master data's opening
// procedure of frmMwSt replace these.
#pragma once

#include <functional>

namespace stavenor {

// The standard rate valid on the day of the last VAT look-up
// (AktuellerMwStSatz; the settings loader looks up today's at every load).
double MwStSatzAktuell();

// Looks up the rates valid today (AktuelleMwStErmitteln, which shows its
// own errors) and returns the standard rate then current.
double MwStSatzHeuteErmitteln();

// Shows the VAT rates window frmMwSt modally. The stand-in shows a plain
// window titled "Mehrwertsteuer" and runs MwStFensterWährendOffen (tests:
// what the user would do there) before it closes.
void frmMwStZeigen();
std::function<void()> &MwStFensterWährendOffen();

} // namespace stavenor
