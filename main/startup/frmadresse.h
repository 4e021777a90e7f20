// Stavenor's info window: the programs' info window with the program title
// as its caption and no program line.
#pragma once

#include "platform/gui/infofenster.h"

namespace stavenor {

class frmAdresse : public plat::InfoFenster {
public:
    // fensterTitel is the program title (FensterTitel).
    explicit frmAdresse(const QString &fensterTitel, QWidget *parent = nullptr)
        : plat::InfoFenster(fensterTitel, QString(), parent)
    {
    }
};

} // namespace stavenor
