// What stands in for the list's filter routines and saved-selection routines
// until they are built: the typed filter row (characters append to the
// current column's filter cell, Backspace cuts it, Enter runs the current
// statement again) and the selection routines, which record their calls and
// keep no selection.
#pragma once

#include <QString>
#include <QStringList>

namespace vovizu {

class frmSuchen;

// A key typed while the grid has the focus: a character code, 8 Backspace,
// 9 Tab, 13 Enter, 27 Escape.
void FilterTaste(frmSuchen &f, int taste);
// Puts the filter texts typed last back into row 1 and "Filter" into its
// cell in column 0.
void FilterEinFügen(frmSuchen &f, int Spalte);
// The one entry point for re-querying the list: runs the current statement
// again with widths and marks, and shows the current address in `Spalte`.
void FilterVorbereiten(frmSuchen &f, int Spalte, bool ImmerAusfuehren, bool FlexGridAktualisieren, bool XAuswahl);

// The selection buttons' state after a mark change or a save.
void AuswahlKnöpfeEinstellen(frmSuchen &f, bool ZeileMarkiert, bool Gespeichert);
// Stores the marks as a new named selection; true when one was stored.
bool AuswahlSpeichern(frmSuchen &f);
// Stores the marks into the active selection.
void AuswahlZuordnungenSpeichern(frmSuchen &f);

// The calls made so far ("AuswahlKnöpfeEinstellen(1,0)", "AuswahlSpeichern",
// "FilterVorbereiten(6,1,1,0)" …), for the tests.
QStringList &ListenroutinenAufrufe();

} // namespace vovizu
