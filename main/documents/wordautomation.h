// The Word run of the reservation documents over the document engine: open
// the main document of the kind, bind it to its merge-data file when the
// text block 'WordProgramm' asks for it, merge, store the result under the
// reservation's short info in the folder of the kind and show it in the
// desktop's word processor.
//
// The kind is given by the template name the caller passes (`Vorlage`),
// compared exactly: "\Angebot.doc" is the offer, "\Anmeldung.doc" the
// registration form, any other name the confirmation. Every failure is shown
// to the user; nothing here throws.
#pragma once

#include "platform/word/document.h"

#include <QString>

#include <optional>

namespace stavenor {

class DokumentDialog;

enum class DokumentArt { Angebot, Anmeldung, Bestätigung };

// The files of a kind: the merge-data file (a working file of this
// workstation, plat::ipc::workingFolder), the main document (as the code
// names it, found without regard to case) and the folder of the stored
// documents, both relative to the program folder.
struct DokumentDateien {
    QString Datendatei;   // "angeb.doc", "Best.doc"
    QString Hauptdokument; // "angebot.doc", "Anmeldung.doc", "resbestätigung.doc"
    QString Ordner;       // "Angebote", "Anmeldungen", "Bestätigungen"
};

DokumentArt DokumentArtVonVorlage(const QString &Vorlage);
DokumentDateien DateienDerArt(DokumentArt art);

// Whether documents can be made: always true (the engine needs no program).
bool WordVerfügbar();

// Shows the hourglass and opens the main document of the kind from the
// program folder. A failure (missing template, no zip file) shows its
// description (information icon, FensterTitel) and gives nothing.
std::optional<plat::word::Document> WordVorlageÖffnen(DokumentDialog &dialog, const QString &Vorlage);

// Saves the merge result in the folder of the kind under DokumentDaten's
// short info (made safe as a file name, ".docx"), shows it and sets
// LetzterDokumentname to the short info. A document that cannot be written
// gives "Das Dokument wird gerade gedruckt oder ist bereits geöffnet."
// (exclamation icon, title "Drucken"), any other failure its description and
// "(<number>/6)"; LetzterDokumentname then stays as it was. `Vorschau` is
// the preview flag, true in every run: the document is always shown.
void WordDokumentSpeichern(const QString &Vorlage, bool Vorschau, plat::word::Document &ergebnis);

// The whole run: hourglass; open the main document (on failure, after its
// description, "Das Programm 'Word' konnte nicht geöffnet werden."); disable
// cmdBestVorschau and cmdRechnung; when WordProgrammAktiv, bind the main
// document to the kind's merge-data file; merge it with the data file it is
// bound to (found by name in the working folder, Document::dataSourcePath); save the main document when it was
// bound anew; store and show the result (WordDokumentSpeichern). A failure
// of binding, merging or saving shows its description and "(<number>/4)"
// (no icon, the program's name as title). On every way out the normal
// pointer comes back and both buttons are enabled again.
void WordDokumentErstellen(DokumentDialog &dialog, bool Vorschau, const QString &Vorlage);

} // namespace stavenor
