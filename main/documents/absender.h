// The sender switch of the Word documents: the workstation's setting
// 'mitAdresse' (a row of tblParameter in the per-workstation database),
// "0" for "mit Absender", "1" for "ohne Absender".
#pragma once

namespace stavenor {

// Opens the per-workstation database (DateiBeispiel in the program folder,
// with the database password) anew into DBBeispielDokumente, where it stays
// open, and sets AbsenderDrucken from its row 'mitAdresse': true exactly
// when F1 is 0, read as VB's Val reads it (a text that is no number, and an
// empty F1, count as 0). A missing row is created with F1 "0" (true).
// Returns AbsenderDrucken. Throws VbError of the database; AbsenderDrucken
// is then unchanged.
bool AbsenderDruckenLesen();

} // namespace stavenor
