// Stand-in for the article object of the master data (clsArtikel), until
// that subsystem brings its own: one article preset of tbArtKategorie in
// memory, loaded by its name.
#pragma once

#include <QString>
#include <QtGlobal>

namespace stavenor {

class clsArtikel {
public:
    double dblPreis = 0;      // price of one unit
    QString Art_Bem;          // remark
    QString Art_Bez;          // name
    short MWST_SL = 0;        // key of the VAT rate
    bool Kein_Datum = false;  // the item's date is left off the documents
    bool IstVerpflegung = false; // a meal article
    qint32 idArtikel = 0;     // IDArtKategorie

    // Loads the article named sBez (compared without regard to case) from
    // Hauptdatenbank: empty fields give 0, "" or false; no such article gives
    // 0, "", false everywhere. Art_Bez becomes sBez in both cases. Throws
    // VbError 94 when the row's IDArtKategorie is empty (Art_Bez then keeps
    // its old value), the engine's errors otherwise.
    void Preis_Bemerkung_emitteln(const QString &sBez);
};

} // namespace stavenor
