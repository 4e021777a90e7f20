// The date fields of the address program's windows: which typed keys reach
// them, and the check when the focus leaves one.
#pragma once

class QWidget;

namespace vovizu {

// Whether a typed character reaches a date field: the digits, "." and
// Backspace.
bool DatumszeichenErlaubt(int zeichen);

// The Validate of a date field: an empty text passes; any other must pass
// IstDatum, else "Bitte überprüfen Sie das Datum." (OK, "Adressverwaltung")
// is shown and `cancel` keeps the focus in the field. With `umformen` an
// accepted text is written back as "dd.mm.yyyy".
void DatumsfeldPrüfen(QWidget *feld, bool &cancel, bool umformen);

} // namespace vovizu
