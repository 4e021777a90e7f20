// The saved selections on the address list window: the active selection
// (txtAktiveAuswahl, "0" for none, its shown name in txtAuswahlName), the
// enabled state of cmdErgebnisÄnderung as the one sign of unsaved mark
// changes, the four selection buttons that follow them, storing the marks as
// a new selection or into the active one, discarding, deactivating,
// restricting the list to the active selection and starting a new one with
// the wizard.
//
// The marked rows are read as every collector of the list reads them: the
// grid sorted on column 1 descending, rows from 2 on until the first row
// without a capital "X" in column 1; the sort stays, so the marked rows then
// stand on top.
#pragma once

#include <QList>
#include <QtGlobal>

namespace vovizu {

class frmSuchen;

// Sets the enabled state of cmdErgebnisÄnderung, cmdVErwerfen,
// cmdAuswahlHoch and cmdAuswahlerg after a mark change (ZeileMarkiert: a
// mark was set) or a store (Gespeichert).
void AuswahlKnöpfeEinstellen(frmSuchen &f, bool ZeileMarkiert, bool Gespeichert);
// Asks for a name and stores the marked rows as a new selection, which
// becomes the active one; the list keeps its rows. False when no name was
// given (nothing changes then). A name that exists is refused with a
// message and asked again. Throws the engine's errors (nothing stored).
bool AuswahlSpeichern(frmSuchen &f);
// Stores the marks into the active selection (the members the list does not
// show stay members) and disables cmdErgebnisÄnderung. Throws the engine's
// errors (nothing stored).
void AuswahlZuordnungenSpeichern(frmSuchen &f);
// Makes no selection active and lists the addresses again without marks,
// with the typed filters, sorted on the last name. Failures are shown.
void AuswahlDeaktivieren(frmSuchen &f);
// "Neue Au&swahl": offers to keep pending changes, clears the marks and
// shows the wizard. Failures are shown.
void NeueAuswahlFestlegen(frmSuchen &f);
// The save button: a new selection, or the active one's changes.
void AuswahlÄnderungSpeichern(frmSuchen &f);
// "Änderungen &verwerfen": with an active selection the current statement
// again with the marks of the last filter run, else every mark removed.
void AuswahlVerwerfen(frmSuchen &f);
// "&gespeicherte Auswahl filtern": only the active selection's members.
void GespeicherteAuswahlFiltern(frmSuchen &f);

// The address IDs of the marked rows (each as often as its rows), and of
// every address row.
QList<qint32> MarkierteZeilenIDs(frmSuchen &f);
QList<qint32> GezeigteZeilenIDs(const frmSuchen &f);

// Connects the selection controls and menu entries of a built list window
// with their handlers and help texts.
void AuswahlVerbinden(frmSuchen &f);

} // namespace vovizu
