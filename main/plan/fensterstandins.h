// What stands in for the windows of later modules that the plan opens: the
// quick address search and the address account. Each holds the public
// properties and program-wide values the plan hands over; its modal showing opens a plain window titled
// like the real one, records what it was handed, runs WährendOffen (tests:
// what the window would do) and closes again. They are replaced when their
// modules are built. Their helpers and the stand-ins of the invoice window,
// the payment window and the address account live below the plan
// (main/startup/fensterstandins.h), where the invoicing core reaches them.
#pragma once

#include "main/startup/fensterstandins.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace stavenor {


// frmAdrSuchen: the quick address search. strSuchwort is emptied when it
// closes.
struct frmAdrSuchen {
    static frmAdrSuchen &Instanz();
    QString strSuchwort;
    void ZeigenModal();
};


} // namespace stavenor
