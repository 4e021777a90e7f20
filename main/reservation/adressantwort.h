// The answer the address program leaves on the clipboard when it closes, as
// the windows that started it take it over: the reservation dialog for its
// guest and invoice-address boxes, the invoice window for its billing-address
// box. What differs between them (which boxes, what blocks the question, how
// a box is refreshed without one) stays with the window.
#pragma once

#include <QtGlobal>

#include <functional>

class QWidget;

namespace plat {
class DataCombo;
}

namespace stavenor {

// The data-bound combo box that holds the window's own last focused control
// (its edit field included); nullptr when that is no such box. The address
// program's window had the system's focus meanwhile, so the window's own
// focus is what counts.
plat::DataCombo *ZuletztFokussierteAdressbox(QWidget *fenster);

// Offers the address ID on the clipboard to `box`. Nothing happens when the
// clipboard holds no number or 0. When the ID is the box's current address
// (`aktuell`, 0 when none) or `gesperrt` is true, `ohneFrage` runs with the
// current address. Otherwise "Adresse übernehmen?" (Yes/No, question icon,
// "Adresse übernehmen"): Yes re-reads the box's list and chooses the answer,
// No re-reads it and chooses the current address again (nothing when it was
// 0). The clipboard is left as it is.
void AdressantwortAnbieten(plat::DataCombo &box, bool gesperrt, const std::function<void(qint32 aktuell)> &ohneFrage);

} // namespace stavenor
