// What stands in for the list's saved-selection routines until they are
// built: they record their calls and keep no selection.
#pragma once

#include <QString>
#include <QStringList>

namespace vovizu {

class frmSuchen;

// The selection buttons' state after a mark change or a save.
void AuswahlKnöpfeEinstellen(frmSuchen &f, bool ZeileMarkiert, bool Gespeichert);
// Stores the marks as a new named selection; true when one was stored.
bool AuswahlSpeichern(frmSuchen &f);
// Stores the marks into the active selection.
void AuswahlZuordnungenSpeichern(frmSuchen &f);

// The calls made so far ("AuswahlKnöpfeEinstellen(1,0)", "AuswahlSpeichern"
// …), for the tests.
QStringList &ListenroutinenAufrufe();

} // namespace vovizu
