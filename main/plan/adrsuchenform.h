// The quick address search as the plan opens it: the form object with its
// public strSuchwort, which the opener sets before the modal showing and the
// window empties when it unloads. The window itself lives in main/guests
// (frmadrsuchen.h); the form object hands it the showing of the
// reservation dialog, which lies between the two.
#pragma once

#include "main/guests/frmadrsuchen.h"

#include <QString>

namespace stavenor {

// frmAdrSuchen: the quick address search.
struct frmAdrSuchen {
    static frmAdrSuchen &Instanz();
    QString strSuchwort;
    // Loads the window with strSuchwort as its search text and shows it
    // modally; strSuchwort is empty afterwards.
    void ZeigenModal();
};

} // namespace stavenor
