// The design of the invoice window: its controls in twips, as rows of a
// table (see platform/gui/formbuilder.h), and its menus.
#pragma once

#include "platform/gui/formbuilder.h"

#include <QList>

class QMenuBar;

namespace stavenor {

// The client area of the window in twips.
inline constexpr qint32 kRechnungsfensterBreite = 12090;
inline constexpr qint32 kRechnungsfensterHöhe = 7530;

// Every control of the window but the grid and the tab control, which the
// window places itself: the frames and what stands in them, the help line,
// the button row and the hidden state fields of Frame3. The two tab pages'
// frames (frRechnung, frAdressse) are placed relative to their page.
QList<plat::ControlSpec> RechnungsfensterSteuerelemente();

// The menus of the menu bar (mnuFile, mnuEdit, mnuReserv, mnuAuswertung)
// with their entries, and the context menu mnuKontext, which is not shown in
// the bar and is returned (a child of bar).
QMenu *RechnungsfensterMenüs(QMenuBar *bar);

} // namespace stavenor
