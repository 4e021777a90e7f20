// The text-box rules of the settings dialog's text fields: the whole text
// selected when the field gets the focus, the characters "'", "~" and ";"
// dropped as they are typed (common/textzeichen.h), and an odd number of
// double quotes closed by appending one when the field is left (DoppZeichen).
#pragma once

#include <memory>

class QWidget;
class clsDoppAnf;

namespace stavenor {

// Selects the whole text of a text box, text area or editable combo box
// whenever it gets the focus (its GotFocus handler).
void TextAuswählenBeimEintritt(QWidget *feld);

// Gives a text box (QLineEdit), a text area or the text of an editable combo
// box the three rules above; `quotes` checks the double quotes (the window's
// one checker, kept alive by the field's handler).
// Installs the field's GotFocus, KeyPress and LostFocus handlers.
void TextfeldRegelnAnwenden(QWidget *feld, std::shared_ptr<const clsDoppAnf> quotes);

} // namespace stavenor
