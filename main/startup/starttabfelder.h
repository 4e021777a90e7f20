// The tables and fields that databases of older versions lack and that
// Stavenor adds itself while its plan window loads: a small schema class
// (one field or one table per call) and the addition procedures built on it.
// Every addition is repeatable: what exists is left as it is, so they run at
// every start. Messages are titled FensterTitel; a failed addition asks
// "Das Anfügen von Tabellenfeldern ist fehlgeschlagen." (Retry/Cancel, title
// "neue Tabellenfelder anlegen") until it succeeds or the user cancels.
//
// Each procedure takes `Beispiel`: true works on the sample file (settings
// value SchlüsselBeispielPfad), false on the real data file of its table
// (SchlüsselPfad for the source-data file, SchlüsselZentral for the
// shared-data file). A table it creates is linked into the front end when the
// front end has no table of exactly that name, to the file it worked on.
#pragma once

#include <QString>

namespace stavenor {

// One schema operation on one database file; the caller sets the members and
// then calls Anfügen or NeueTabelle. Names in the file are compared without
// regard to case.
class clsTabFelder {
public:
    QString strDB;         // full path of the file to change
    QString strWelcheTab;  // table
    QString strPasswort;   // the database password
    QString strNeuername;  // field to add; for a new table its first field
    int intTyp = 0;        // 1 Boolean, 3 Integer, 4 Long, 8 Date, 10 Text
    int intFeldgrösse = 0; // size of a new text field
    bool boolLeereZeichen = false; // a new text field allows ""

    // Adds the field strNeuername to strWelcheTab unless the table has a field
    // of that name. True when it ends without error (also when nothing had to
    // be added); an error (file missing or locked, wrong password, no such
    // table, the file not writable) shows its description (information icon,
    // FensterTitel) and gives false.
    bool Anfügen();

    // Creates the table strWelcheTab with one field unless a table of that
    // name exists. For Integer and Long the field is named "ID" + the table
    // name without its first two characters ("tbBlockbuchung" gives
    // "IDBlockbuchung"), and strNeuername is set to that name; for the other
    // types it is strNeuername; a text field is Text 50 and allows "" as
    // boolLeereZeichen says. No key or index is made. Result and errors as
    // Anfügen.
    bool NeueTabelle();
};

// tbZimmernummern.katBlockBuchung (Text 50; added once, its result not
// looked at), then tbBlockbuchung with IDBlockbuchung (Integer), IDBelegung
// (Integer), WannAngelegt (Date), BlVorname and BlNachname (Text 50), Master
// (Boolean); source-data file. Linked into the front end.
void BlockbuchungFelderAnlegen(bool Beispiel);

// tblBelegung.Zahlart (Text 50) in the shared-data file; a failure shows only
// the engine's description, without the question.
void ZahlartFeldAnlegen(bool Beispiel);

// tblParameter.F24 to F28 (Text 50), source-data file.
void ParameterFelderAnlegen(bool Beispiel);

// tbKategorie with its field blKategorie (Text 50), source-data file, linked;
// then BeispielBlockSicherung (skipped when the user cancelled).
void KategorieFeldAnlegen(bool Beispiel);

// tbZahlart with its field Zahlarten (Text 50), source-data file, linked.
void ZahlartTabelleAnlegen(bool Beispiel);

// tbFeiertage with IDFeiertage (Long), FTBezeichnung (Text 50), FTDatum
// (Date), source-data file, linked. When the table cannot be created,
// "Die Tabelle 'tbFeiertage' konnte nicht angelegt werden." is shown and the
// fields are still tried. True when the table is there afterwards, false
// when the user cancelled (or an error outside the schema class was shown).
bool FeiertageTabelleAnlegen(bool Beispiel);

// The plan window's additions to the sample file (settings value
// SchlüsselBeispielPfad), with names compared exactly (letter case counts):
// Address.BemerkAdr (Text 255, "" allowed) when missing; any error shows its
// description (information icon, FensterTitel).
void BemerkAdrAnlegen();

// tbKategorie.blKategorie (Text 50, "" allowed) in the sample file when
// missing; a sample file without tbKategorie gives no message, any other
// error shows its description.
void BeispielBlockSicherung();

} // namespace stavenor
