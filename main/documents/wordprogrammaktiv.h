// The text block 'WordProgramm': whether a document run binds its main
// document to the merge-data file anew before it merges. Asked by the Word
// runs and by the settings page of the printed texts.
#pragma once

namespace stavenor {

// True when tblTexte of Hauptdatenbank has no row 'WordProgramm', otherwise
// true exactly when its Inhalt is "Ja" (letter case counting; a missing text
// is not "Ja"). A database failure shows its description (information icon,
// FensterTitel) and gives false.
bool WordProgrammAktiv();

} // namespace stavenor
