// The article record: one article preset of tbArtKategorie in memory (name,
// price, remark, VAT key, the no-date and meal flags, its key), loaded by its
// name. ArtikelListe holds one per article; the invoice window and the
// reservation dialog read and write its values directly. A new object holds
// 0, "" and false everywhere.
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
    // Hauptdatenbank: empty fields give 0, "" or false; Kein_Datum is true
    // for any non-zero KeinDatum, IstVerpflegung for a board type above 0.
    // No such article gives 0, "", false everywhere. Art_Bez becomes sBez in
    // both cases. The name is a bound value, so a name holding an apostrophe
    // loads like any other. Throws VbError 94 when the row's IDArtKategorie
    // is empty (the other values are then set, Art_Bez keeps its old value),
    // the engine's errors otherwise.
    void Preis_Bemerkung_emitteln(const QString &sBez);
};

} // namespace stavenor
