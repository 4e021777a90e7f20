// The one field helper of the settings dialog's pages: each kind of field
// gets its key filter, its selection on entry and its change handler, which
// runs whether the user typed or the program wrote the value.
//
// - Text fields follow the text-box rules (refused characters "'", "~", ";",
//   odd double quotes closed on leaving, whole text selected on entry).
// - Digit fields keep digits only, however the text arrives: typed keys other
//   than digits and Backspace are dropped, and text pasted or written with
//   other characters loses them before the change handler sees it.
// - Amount fields take digits, Backspace and one decimal comma.
#pragma once

#include <memory>

#include "platform/gui/controlevents.h"

#include <QString>

class QWidget;
class clsDoppAnf;

namespace stavenor {

// The text with every character that is not a digit 0 to 9 removed.
QString NurZiffern(const QString &text);

void TextfeldEinrichten(QWidget *feld, std::shared_ptr<const clsDoppAnf> quotes, plat::Handler beiÄnderung);
void ZiffernfeldEinrichten(QWidget *feld, plat::Handler beiÄnderung);
void BetragsfeldEinrichten(QWidget *feld, plat::Handler beiÄnderung);

} // namespace stavenor
