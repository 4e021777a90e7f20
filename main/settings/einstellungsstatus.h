// The settings dialog's program-wide values: its result for the opener, the
// mark that a page was saved, and the largest day count the plan can show.
// The page the dialog opens on, EinstellungenSeite, is the settings loader's
// (main/startup/einstellungswerte.h).
#pragma once

namespace stavenor {

// The dialog's result: 1 cancelled, 2 the day count of the time line was
// changed (also while the page is filled at the load), otherwise unchanged.
// The openers that rebuild the plan set it back to 0.
inline int EinstellungenStatus = 0;

// A page was saved since the cancel button last cleared it; it outlives a
// dialog closed with OK.
inline bool EinstellungenGespeichert = false;

// The largest number of days the plan can show at the screen's width,
// recomputed at the load, by every apply and at the unload.
inline int AnzahlTageMax = 0;

} // namespace stavenor
