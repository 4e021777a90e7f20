// The merge-data files of the document runs (angeb.doc, Best.doc, Rechn.doc):
// written anew under a temporary name that then replaces the file, so that a
// failure leaves the previous file, and the trap the runs share.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace stavenor {

// Writes `inhalt` followed by CR LF in Windows-1252 under a temporary name of
// its own beside `pfad` and renames it over `pfad` (plat::replaceTextFile). Throws VbError 70 (permission denied) or 75 (path/file
// access) when the file cannot be replaced; the temporary file is removed.
void DatendateiSchreiben(const QString &pfad, const QString &inhalt);

// The run of a merge-data file: `bauen` gives its content (nothing: the run
// ends quietly, the one who said no has told the user), which is then
// written to `pfad`. A failure of `bauen` shows 53 with its description
// (information icon, FensterTitel), any other with its description and
// "(<number>/2)" (no icon, FensterTitel); no file is written then. When
// writing fails with 70 or 75 it is tried once more, and a second failure is
// thrown to the caller as VbError. True when the file was written.
bool DatendateiErstellen(const QString &pfad, const std::function<std::optional<QString>()> &bauen);

} // namespace stavenor
