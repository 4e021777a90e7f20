// Stavenor's program-wide values: the open main database, the program title
// and the settings that the settings loader reads once at start into memory,
// where every other part of the program reads them. The lists that come with
// a record type of their own (the room list, the free-room list, the article
// list, the room defaults, the path object) are declared with their types.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QtGlobal>

namespace stavenor {

// --- Hand-over values of the payment window ------------------------------------

// What every opener of the payment window sets before showing it: the comma
// list of the reservations, the mode ("IDBelegung"), the payment whose row is
// selected (0 for none) and whether a payment was saved through the save
// button since the window opened.
inline QString ZahlungIDListe;
inline QString ZahlungModus;
inline qint32 ZahlungMerker1 = 0;
inline bool ZahlungMerker2 = false;

// --- Databases and title ------------------------------------------------------

// The main database: the front end, or the sample file while the sample data
// are shown. Every shared look-up runs on it.
inline plat::db::Database Hauptdatenbank;

// The program title (settings row "titel"): caption of the plan window and
// title of most message boxes; empty until the settings loader has run.
inline QString FensterTitel;

// The path of the file open as Hauptdatenbank.
inline QString PfadHauptdatenbank;
// The per-workstation settings database (the sample file of the program
// folder), kept open by the program.
inline plat::db::Database DBBeispiel;
// The sample file as the document code opens it on demand.
inline plat::db::Database DBBeispielDokumente;
// Program folder + DateiBeispiel.
inline QString PfadBeispiel;

// The sample-data switch (the check box "Beispieldaten anzeigen" of the
// database-paths dialog holds it for the run): true while the plan shows the
// sample file instead of the real data.
inline bool Beispieldaten = false;

// --- Windows ----------------------------------------------------------------------

// The start window is loaded; the plan window is loaded; the plan window is
// being rebuilt (its closing then asks nothing and does not end the program).
inline bool MaskeGeladen = false;
inline bool HauptfensterGeladen = false;
inline bool HauptfensterNeuLaden = false;

// --- Rooms -----------------------------------------------------------------------

// Number of room rows of the plan (settings row "Räumlichkeiten" F1, 1 to 70);
// row AnzahlZimmer + 1 is the waiting row.
inline int AnzahlZimmer = 0;

// --- Document options (settings rows "<option><A|B|R>", "Ja"/"Nein") ------------

inline QString strMitGästezahlA, strMitGästezahlB, strMitGästezahlR;
inline QString strGastnameA, strGastnameB, strGastnameR;
inline QString strBlockbezB, strBlockbezR;
inline QString strZwischenA, strZwischenB, strZwischenR;
inline QString strZimmerbemerkungA, strZimmerbemerkungB, strZimmerbemerkungR;
inline QString strTextMitFrühstückA, strTextMitFrühstückB, strTextMitFrühstückR;
inline QString strSaisonaufteilungA, strSaisonaufteilungB, strSaisonaufteilungR;
inline QString strTextZimmerNummerA, strTextZimmerNummerB, strTextZimmerNummerR;
inline QString strArtikel_BemerkungA, strArtikel_BemerkungB, strArtikel_BemerkungR;
inline QString strKeine_MWSTA, strKeine_MWSTB;
// The words for one night and for several nights.
inline QString strTextÜbernachtung, strTextÜbernachtungMZ;
inline QString strZahlungB, strZahlungR;
inline QString strDatumZusatzpostenA, strDatumZusatzpostenB, strDatumZusatzpostenR;
// "Ja" or "Nein" once read; empty while the row has never been found.
inline QString strRechnungAnzahlung;

// --- Quick address search: fields searched (1 yes, 0 no) -------------------------

inline int SucheNachname = 0;
inline int SucheVorname = 0;
inline int SucheStrasse = 0;
inline int SucheOrt = 0;

// --- Start and rebuild of the plan window ---------------------------------------

// The build of the plan window in progress must stop (the window was unloaded
// or is being reloaded); the window's start-up tests and clears it.
inline bool HauptfensterAbbrechen = false;
// The user chose the main menu's sample-data entry during this run; while
// true the settings loader does not ask whether to look at the sample data.
inline bool BeispieldatenAktiv = false;

// --- The installation (set by the program start before any window loads) --------

// 0 for the first installation on the computer, 1 or 2 for further ones.
inline short Installationsnummer = 0;
// Names of the installation's settings values (section "Startup"); the forms
// of installation 0 until the start sets those of installation 1 or 2.
inline QString SchlüsselZentral = QStringLiteral("Zentral");
inline QString SchlüsselPfad = QStringLiteral("Pfad");
inline QString SchlüsselBeispielPfad = QStringLiteral("BeispielPfad");
inline QString SchlüsselLokalDB = QStringLiteral("LokalDB");
inline QString SchlüsselSicherung = QStringLiteral("Excel");
// File names of the installation's database files and of the block-booking
// program.
inline QString DateiZentral = QStringLiteral("Zentral.mdb");
inline QString DateiQuelldaten = QStringLiteral("Stavenor.mdb");
inline QString DateiBeispiel = QStringLiteral("Beispiel.mdb");
inline QString DateiLokal = QStringLiteral("Lokal.mdb");
inline QString DateiBlockbuchung = QStringLiteral("Talverin.exe");
// An installation 1 or 2 keeps its addresses in installation 0's shared-data
// file (settings value "Instanz" + n holds "AdrAusBel").
inline bool AdressenAusHauptinstanz = false;

} // namespace stavenor

// The settings read by the settings loader.
#include "main/startup/einstellungswerte.h"
