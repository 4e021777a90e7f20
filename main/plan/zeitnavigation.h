// Moving the plan's period through time: the steps of the nine date buttons,
// the start-date prompt, and the refresh timer's tick, which reloads the plan
// six minutes after the window was loaded and every five minutes after that.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace stavenor {

// The tick counter of the refresh timer, program-wide (it keeps counting
// across a rebuild of the plan window); 0 at program start.
inline int AktualisierenZähler = 0;

// One tick of the refresh timer (every 60 seconds): below 5 the counter
// grows by one; at 5 `aktualisieren` runs (the refresh button pressed) and
// the counter becomes 1. Returns true when it reloaded. Errors thrown by
// `aktualisieren` are swallowed: the timer keeps running.
bool AktualisierenTick(const std::function<void()> &aktualisieren);

// The nine date buttons, in their order on the toolbar.
enum class Zeitschritt { Minus3Monate, Minus1Monat, Minus1Woche, Minus1Tag, Heute, Plus1Tag, Plus1Woche, Plus1Monat, Plus3Monate };

// The control name of a date button ("cmdPrev3Months" ... "cmdNext3Months").
QString ZeitschrittKnopf(Zeitschritt schritt);

// The help text a date button writes into the help line.
QString ZeitschrittHilfe(Zeitschritt schritt);

// The new start of the period for a click on a date button: `anfang` moved
// by the button's calendar interval (a month step falls back to the last day
// of a shorter month); for "Heute" `jetzt` less two days.
QDateTime ZeitschrittAnfang(Zeitschritt schritt, const QDateTime &anfang, const QDateTime &jetzt);

// ZeitleisteVerschieben: asks for the start date ("Zeitleiste verschieben");
// a date that passes the date check goes to `zeigen`; an empty answer or
// Cancel changes nothing; anything else gives "Bitte wiederholen Sie die
// Eingabe." (OK: ask again, Cancel: give up).
void ZeitleisteVerschieben(const std::function<void(const QDateTime &)> &zeigen);

} // namespace stavenor
