// The end of the address program's windows in a test process: every detail
// and list window deleted, and the program-wide window and change marks and
// the path object reset, so that the next test starts the program afresh.
#pragma once

#include "address/list/frmsuchen.h"
#include "address/records/frmadressdetail.h"
#include "address/records/programmwerte.h"

#include <QApplication>
#include <QList>
#include <QPointer>

namespace adresstest {

inline void AdressfensterAufräumen()
{
    QList<QPointer<QWidget>> fenster;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<vovizu::frmAdressDetail *>(w) || qobject_cast<vovizu::frmSuchen *>(w))
            fenster << w;
    for (const QPointer<QWidget> &w : fenster)
        delete w.data();
    QApplication::processEvents();
    vovizu::DetailfensterGeladen = vovizu::ÜbersichtGeladen = false;
    vovizu::AdresseGeändert = vovizu::AnsprechpartnerGeändert = vovizu::ZuordnungGeändert = false;
    vovizu::objPfade.reset();
}

} // namespace adresstest
