// The address look-ups of the main program around the shared table Address:
// the search of an address by the beginning of its last name, the test that
// an address ID exists, the recipient data of a document (address and
// document header as texts for the Word documents), the export of one
// address into the address file beside a document, and the bulk correction
// that marks the older reservations and items of an address as billed.
// Every caller creates its own instance; the object keeps nothing between
// calls but its text properties. All queries run on Hauptdatenbank with
// every value bound.
#pragma once

#include <QString>
#include <QtGlobal>

namespace stavenor {

class clsADresse {
public:
    // Filled by Adressdaten (a Null column gives ""), Suchname by AdrSuchen.
    QString Anrede;
    QString Vorname;
    QString Nachname;
    QString Name2;
    QString Strasse;
    QString PLZ;
    QString Ort;
    QString Land;           // the country list's name of IDLand, else Country
    QString EMAIL;
    QString Kreditkarte;
    QString KKNummer;
    QString GültigBIS;
    QString Bemerkungen;    // BemerkAdr in double quotes; "" for Null
    QString PLZPostfach;
    QString Postfach;
    QString AdressNummer;   // AdressNummer, else the address's ID
    QString FAX;
    QString RechnungsNummer;
    QString Renummer_eigen;
    QString RE_TEXT1;       // in double quotes; "" for Null
    QString BezahltAm;
    QString Suchname;
    QString RechnungsDatum;
    QString Zahlart;

    // Asks for a number of days n and marks every reservation of the guest
    // IDAdresse that arrives before today - n days as billed, and every item
    // of that address on such a reservation "Ja", both in one write
    // transaction; reports the counts. ID 0 gets "Wählen Sie zunächst eine
    // Adresse aus."; an answer that is no number "Geben Sie eine Anzahl Tage
    // ein.", an empty one nothing. Errors are shown (nothing is changed then).
    void AlteReservierungenAendern(qint32 IDAdresse);

    // The ID of the first address, in last-name order, whose last name
    // begins with sName (a literal prefix, case does not count), and its last
    // name into Suchname; 0 (Suchname kept) when none does or sName is blank.
    // Throws the engine's errors.
    qint32 AdrSuchen(const QString &sName);

    // Whether an address with that ID exists. Throws the engine's errors.
    bool AdrSuchenID(qint32 IDAdresse);

    // The recipient data of the document with the number idRechnung
    // (tbRechnungen.ReNummer) and its address IDAdresseRe; every property
    // but Suchname becomes "" when there is no such document or address.
    // Throws the engine's errors (the properties keep their earlier values).
    void Adressdaten(qint32 idRechnung);

    // Writes the address IDAdress in the two-line form into "adresse.doc" in
    // the folder of the document path sPfad (up to its last separator) and
    // sets sPfad to that file. Returns the folder with its trailing
    // separator; "" when IDAdress is 0 or names no address (nothing is
    // written) or on an error, which is shown.
    QString Adress_Export(qint32 IDAdress, QString &sPfad);
};

} // namespace stavenor
