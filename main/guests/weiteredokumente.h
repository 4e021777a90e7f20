// The further-documents entries of the reservation list and the reservation
// dialog: opening an entry's file with the desktop's default program, after
// exporting the guest's address beside it for a serial letter when the
// entry says so, and defining an entry (its name, its file, the export
// question). Each window asks for its own entry number and keeps its path
// object; what follows is the same for both.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace stavenor {

class clsPfade;

// With `exportieren` the address `adresse()` is written into "adresse.doc"
// in the folder of `pfad` (Adress_Export), and "Adressdaten wurden
// exportiert nach <file>." or "Datenexport gescheitert" is shown (no title of
// its own); then pending window events run and `pfad` is opened. When the
// desktop cannot open it, "Die gewünschte Datei konnte nicht geöffnet
// werden. Bitte richten Sie den Pfad neu ein." (exclamation, FensterTitel)
// follows; the export is not undone. Throws what `adresse` throws, before
// anything is written or opened.
void WeiteresDokumentÖffnen(const QString &pfad, bool exportieren, const std::function<qint32()> &adresse);

// Defines entry k of `pfade`: the name ("Menüeintrag Namen vergeben"; an
// empty one stops), the note "Datei festlegen", the file from the file
// dialog starting in the program folder (Cancel throws VbError 32755) and the
// export question "Seriendruck vorbereiten"; then Pfadsetzen. True when it
// was stored.
bool WeiteresDokumentFestlegen(clsPfade &pfade, int k);

} // namespace stavenor
