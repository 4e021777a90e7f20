// Two services of the update run: turning the Word templates, which were
// saved as mail-merge main documents, back into plain documents, and creating
// the folders "WordAusdrucke" and "DatenQuellen" beside the front end. Both
// work in the folder of the front end's path.
#pragma once

#include <QString>
#include <QStringList>

namespace feltrix {

// The eight templates, in the order the run converts them, under the names
// the log gives them ("Waschdru.doc" … "tages.doc"); the files are the
// ".docx" packages of these names.
const QStringList &vorlagenNamen();

// The folder of a file path, without a separator at its end ("\" and "/"
// both separate).
QString ordnerVon(const QString &pfad);

// Turns the template `name` of the front end's folder into a plain document
// and saves it. Returns false when the folder holds no file of that name
// (with ".docx", found without regard to case), without a message. A file
// that cannot be converted (damaged, not writable) shows "<description>
// (<number>/4)", records the out-of-memory marker in fehlernummerSpeicher
// and gives false. Shows the hourglass pointer (left set on success).
bool WordDokumentUmstellen(const QString &name, const QString &pfadLokal, long &fehlernummerSpeicher);

// Creates the folder "WordAusdrucke" (resp. "DatenQuellen") in the front
// end's folder unless an entry of exactly that name (letter case counting)
// is there. When it is still missing afterwards the message "Fehler beim
// Anlegen des Systemordners <folder>. Bitte wenden Sie sich an den Hersteller
// der Software." is shown; a failure to create it (a folder of that name in
// another letter case, an unusable path) shows the error's description.
// Never throws.
void OrdnerWordAusdruckeAnlegen(const QString &pfadLokal);
void OrdnerDatenQuellenAnlegen(const QString &pfadLokal);

} // namespace feltrix
