// The text blocks of the printed documents as the texts page reads and writes
// them without a window: the named rows of tblTexte in Hauptdatenbank (found
// by their exact name, letter case included), the print count, the switch
// "WordProgramm" and the workstation's choice 'mitAdresse' ("0" prints the
// sender, "1" does not). The page creates no row but "Steuernummer" (at its
// save, as the last row) and "WordProgramm" (WordSetzen), so that the sender
// block still finds every block at its position. Every value goes into its
// statement as a bound parameter.
//
// Errors of the engine and of the conversions are thrown as plat::VbError;
// the page's procedures show them.
#pragma once

#include "platform/db/database.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace stavenor {

// The thirteen names the page edits, in the order of its fields.
const QStringList &SeitenTextbausteine();

// The texts of the rows whose name is one of the thirteen exactly (a Null
// text as ""); a name that appears twice gives the text of its last row in
// ID order.
QHash<QString, QString> TextbausteineLesen(plat::db::Database &haupt);

// The print count of the field's text: an empty text becomes "2" (also in
// `text`); anything but a whole number from 0 to 32767 throws the conversion's
// error (13 for a text that is no number, 6 for one out of range).
int DruckAnzahlUmwandeln(QString &text);

// The save, in one write transaction: the standard blocks the table lacks
// filled in (StandardtexteErgänzen), "Steuernummer" appended with its text
// when no row of that name exists (compared as the database compares), then
// every row whose name is one of the thirteen exactly gets its text from
// `texte`. A failure writes nothing.
void TextbausteineSchreiben(plat::db::Database &haupt, const QHash<QString, QString> &texte);

// The row "WordProgramm" ("Ja" when `aktiv`, else "Nein"), created when
// missing.
void WordProgrammSetzen(plat::db::Database &haupt, bool aktiv);

// The workstation's 'mitAdresse' in its own file (DateiBeispiel in the
// program folder): F1 "0" with the sender, "1" without; created when missing.
void MitAdresseSchreiben(bool mitAbsender);

} // namespace stavenor
