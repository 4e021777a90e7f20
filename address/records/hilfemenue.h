// The help menu of the address program's windows: the manual and the info
// window.
#pragma once

class QWidget;

namespace vovizu {

// Opens the manual, program folder + "/Adr_HaBu.pdf", with the desktop's
// application for it; when that fails: "Datei nicht gefunden." titled
// "Adressverwaltung". A run-time failure is shown titled "Adressverwaltung".
void HandbuchÖffnen();

// Shows the info window modally over parent: caption "'Adressverwaltung'
// Info", the program line "Adressverwaltung zum Programm Stavenor Version
// 4.0" and the program folder. A run-time failure is shown with the
// program's application title.
void InfoZeigen(QWidget *parent);

} // namespace vovizu
