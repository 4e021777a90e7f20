// Stand-in for the guest address object's export, until the guests module
// has it: the address of `id` written as the two-line file "adresse.doc"
// (header "Name;Vorname;Telefon;Fax;Strasse;PLZ;Ort;Land;Bemerkungen;Email;
// Anrede;Firma" and the values, Windows-1252, CR LF) into the folder of
// `pfad` (the text up to its last separator, which replaces `pfad`).
// Returns that folder with its separator, or "" when the ID is 0 or names no
// address (then nothing is written). Errors reach the caller.
#pragma once

#include <QString>
#include <QtGlobal>

namespace stavenor {

QString Adress_Export(qint32 id, QString &pfad);

} // namespace stavenor
