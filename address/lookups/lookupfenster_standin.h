// What stands in for the maintenance window of the address categories until
// it is built: a plain modal window captioned like it. When it closes while
// the detail window is loaded, it does to the detail window what the real
// one does: it refills and marks the category list. The lookup windows and
// their opener LookupFensterZeigen are in nachschlagefenster.h.
#pragma once

#include "address/lookups/nachschlagefenster.h"

#include <QString>

class QWidget;

namespace vovizu {

// The categories window's caption.
inline const QString KategorienfensterTitel = QStringLiteral("Kategorien verwalten");

// Shows the categories window modally over parent (while
// LookupFensterWährendOffen is set, it runs and the window closes at once)
// and returns when it has closed, the detail window's list refilled.
void KategorienfensterZeigen(QWidget *parent);

} // namespace vovizu
