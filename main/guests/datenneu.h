// The data-repair pass of the plan menu's "Daten aufbereiten": every text of
// the open main database (the front end's own tables and the tables of its
// links, in the order of the table definitions) loses the separators of the
// address file: ";" and "~" become ",", and a text with an odd number of
// double quotes loses its first one. Tables whose name holds "msys" in any
// case (the engine's own tables, the link table among them) are left alone,
// so the links survive. Only text and memo columns are read; a row is
// written once, with all its changed values, and only when one changed.
// There is no transaction: what is stored before an error stays.
#pragma once

namespace stavenor {

// Runs the pass on Hauptdatenbank and ends with "Die Daten wurden überprüft
// und Fehler wurden behoben." (title FensterTitel), also when nothing
// changed. The first error ends the pass with its description (information
// icon, FensterTitel); the closing message is not shown then.
void DatenNeu();

} // namespace stavenor
