// The arithmetic of the display page and of the apply step, as pure
// functions: the largest day count, the day list, the bound on visible room
// rows and the plan's scroll range and steps. Every division is rounded as
// CInt rounds (halves to the even neighbour).
#pragma once

#include <QStringList>
#include <QtGlobal>

namespace stavenor {

// The largest number of days the plan can show on a screen `breiteTwips`
// wide with the extra columns `zusatzspalten` in use (ZusatzspaltenBelegt: 0
// none, 1 only the left, 2 only the right, 3 both): the day columns of 270
// twips after the room column and the extra columns.
int AnzahlTageMaxBerechnen(qint32 breiteTwips, int zusatzspalten);

// The entries of the day list: "28", "29", ... up to tageMax - 1; none when
// tageMax is 28 or less.
QStringList TageListe(int tageMax);

// The most room rows that fit on a screen `höheTwips` high with day boxes
// `kästchenHöhe` high, when the plan's header takes `kopfHöhe` and its help
// field `hilfeHöhe`; one box less when every room is to be visible
// (`alleZimmer`: the visible rows equal the room count).
int SichtbareZeilenGrenze(qint32 höheTwips, qint32 kopfHöhe, qint32 hilfeHöhe, qint32 kästchenHöhe,
                          bool alleZimmer);

// The plan's vertical scrolling after an apply.
struct Scrollwerte {
    bool Aktiv = false;       // more than 10 rooms: bar enabled, buttons shown
    qint32 Bereich = 0;       // ScrollBereich, the bar's maximum
    qint32 KleinerSchritt = 0;
    qint32 GroßerSchritt = 0;
};
// For the typed room count `zimmerImFeld` (which decides whether the plan
// scrolls at all) and the stored count and box height, which give the
// range (K + 30) * (n + 1), the small step range / (n - 9) and the large
// step five small ones.
Scrollwerte ScrollwerteBerechnen(int zimmerImFeld, int anzahlZimmer, int kästchenHöhe);

} // namespace stavenor
