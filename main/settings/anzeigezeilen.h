// The settings rows of the display page, read and written without a window:
// the room, first-day and time-line rows (main database and workstation
// file), the laundry row "Wäsche" and the currency row "Währung". Every value
// goes into its statement as a bound parameter. Rows are found by Satz
// without regard to case; a missing row is created with its Satz.
//
// Errors of the engine and of the conversions (94 for a Null where a text is
// needed, 13, 6) are thrown as plat::VbError; the page's procedures show
// them.
#pragma once

#include "platform/db/database.h"

#include <QString>

#include <optional>

namespace stavenor {

// The per-workstation file (program folder + DateiBeispiel), opened with the
// database password of Velmora.ini; the main database's connection when that
// is the same file (the sample data). Throws the engine's errors.
plat::db::Database ArbeitsplatzdateiÖffnen();

// The room count of the main database's row "Räumlichkeiten" as last saved
// (F1's numeric prefix, rounded); nothing when the row is missing.
std::optional<int> GespeicherteZimmerzahl(plat::db::Database &haupt);

// What the page's load reads of the room, first-day and time-line rows.
struct AnzeigeZeilen {
    std::optional<int> AnzahlZimmer;        // main "Räumlichkeiten" F1, when the row exists
    QString ErsterTag = QStringLiteral("60"); // main "ErsterTag" F1 as a number, "60" when missing
    std::optional<int> AnzahlTage;          // workstation "ZeitDarstellung" F1, when the row exists
    std::optional<int> MarkierterWochentag; // its F2
    int ZimmerSichtbar = 10;                // workstation "Räumlichkeiten" F2 (10 when missing or Null)
    int KästchenHöhe = 320;                 // its F3 (320 likewise)
};
AnzeigeZeilen AnzeigeZeilenLesen(plat::db::Database &haupt, plat::db::Database &arbeitsplatz);

// What the page's save writes: every text already corrected.
struct AnzeigeSpeicherung {
    QString Zimmer;       // main "Räumlichkeiten" F1
    QString Darstellen;   // workstation "Räumlichkeiten" F2
    QString Höhe;         // its F3
    QString ErsterTag;    // main "ErsterTag" F1
    QString Tage;         // workstation "ZeitDarstellung" F1
    int Wochentag = 2;    // its F2: 1 Sunday ... 7 Saturday
};
// Writes the four rows; each database's rows in one transaction, the main
// database's committed only after the workstation file's writes succeeded.
void AnzeigeZeilenSchreiben(plat::db::Database &haupt, plat::db::Database &arbeitsplatz,
                            const AnzeigeSpeicherung &werte);

// The row "Wäsche": laundry items and intervals, the meal ticks of new
// reservations, the right mouse button, the payment display and the
// automatic meal calculation.
struct WäscheZeile {
    QString Bezeichnung1, Intervall1, Bezeichnung2, Intervall2; // F1 to F4
    int Frühstück = 0;                                        // F5
    std::optional<int> Mittag, Abend;                         // F6, F7 (Null: nothing)
    std::optional<bool> MausÖffnet;                           // F8 ("true"/"wahr" in any case)
    std::optional<bool> ZahlungImmer;                         // F9
    std::optional<int> Verpflegung;                           // F10
};
// The row as stored; nothing when it is missing, after creating it with
// "Handtücher" "3", "Bettwäsche" "5", 1, 0, 0 and "true".
std::optional<WäscheZeile> WäscheZeileLesen(plat::db::Database &haupt);

// What WäscheSpeichern writes: F8 and F9 as CStr gives a Boolean ("Wahr",
// "Falsch"), the check boxes as 0 or 1.
struct WäscheSpeicherung {
    QString Bezeichnung1, Intervall1, Bezeichnung2, Intervall2;
    int Frühstück = 0, Mittag = 0, Abend = 0;
    bool MausÖffnet = false, ZahlungImmer = false;
    int Verpflegung = 0;
};
// Writes the row, creating it when missing.
void WäscheZeileSchreiben(plat::db::Database &haupt, const WäscheSpeicherung &werte);

// Whether a text of F8 or F9 reads as true: "true" or "wahr" in any case.
bool WäscheWahr(const QString &text);

// The currency row: its F1, nothing when the row is missing; throws 94 for a
// Null F1.
std::optional<QString> WährungZeileLesen(plat::db::Database &haupt);
// Creates the row with F1 = text.
void WährungZeileAnlegen(plat::db::Database &haupt, const QString &text);
// Writes F1 when the row exists; returns whether it did.
bool WährungZeileSchreiben(plat::db::Database &haupt, const QString &text);

// Lowers the stored day count "ZeitDarstellung" F1 to `tageMax` when it is
// greater; nothing when the row is missing.
void TageBegrenzen(plat::db::Database &arbeitsplatz, int tageMax);

} // namespace stavenor
