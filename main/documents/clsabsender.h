// The sender block: the house's own data for one document, loaded at once
// from the text blocks of tblTexte (Hauptdatenbank) by their position in
// ascending ID order, not by their names. The standard settings create the
// rows in the order Absender1, Absender2, Absender3, Absender4, Absender5,
// Grußformel, Brieftext, Betreff, Adresse, Anrede, PLZ, EMAIL, FAX,
// Internet, Telefon, Bank, DruckAnzahl, WordProgramm, and Steuernummer is
// added when missing; positions 4, 9, 10 and 18 are not read.
//
// Every user creates its own block for one document; nothing is cached.
#pragma once

#include <QString>

namespace stavenor {

class clsAbsender {
public:
    // Loads the block. Creating it writes twice, in one write transaction:
    // every Null Inhalt becomes "", and a row 'Steuernummer' with an empty
    // text is added when none exists (looked for again under the write lock,
    // so two workstations add one row, not two). Throws VbError 3021 when
    // fewer than 17 rows remain after that, and the database's errors; no
    // block results then.
    clsAbsender();

    QString Anrede;         // row 1 (the first sender line)
    QString Name;           // row 2
    QString Strasse;        // row 3
    QString PLZ;            // row 11
    QString Ort;            // row 5
    QString Telefon;        // row 15
    QString FAX;            // row 13
    QString EMAIL;          // row 12
    QString Internet;       // row 14
    QString Brieftext;      // row 7, in double quotes
    QString Grußformael;    // row 6
    QString Betreff;        // row 8
    QString Bankverbindung; // row 16
    QString StNummer;       // row 19 with "Steuernummer: " in front; "" when empty or missing
    int Druckanzahl = 0;    // row 17 through plat::printCount
};

} // namespace stavenor
