// The address data preparation that the updater, the main program and the
// address program share: it moves the old single parent reference of an
// address into the address-to-address links, turns the old usage marks into
// address categories and links the addresses to them, turns the old free
// salutation texts into rows of the salutation list (keeping each text beside
// its key), and deletes category
// links, selection entries and contact persons whose address is gone.
//
// Every operation works on the database the object was given (the front end,
// or the sample file) and may run any number of times: on prepared data it
// finds nothing to do. No operation traps anything; a failure reaches the
// caller as plat::VbError and leaves what the operation had written so far.
// Texts from the data (marks, category names, salutations) are bound as
// parameters and compared by equality under the engine's case-insensitive
// text comparison, so "herr" finds "Herr" and a text holding a quote or a
// pattern character ("*", "%", "?", "#", "[", "_") matches only itself.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QStringList>

// The salutations the reservation dialog offers while the salutation list
// is empty: "Familie", "Firma", "Frau", "Herr".
const QStringList &StandardAnreden();

class clsDatenaufbereitung {
public:
    // Works on `db` (a handle sharing the caller's open connection).
    explicit clsDatenaufbereitung(plat::db::Database db);

    // Clears every parent reference (Address.IDÜberAdresse) that names an ID
    // no address has.
    void ÜberAdresseLöschen();

    // Writes one tbAdress_zu_Adress pair (parent, subordinate) for every
    // address whose parent reference names another address and whose pair is
    // not there yet, then clears the parent reference of every address (also
    // one that named the address itself). Run ÜberAdresseLöschen first: this
    // operation does not test whether the parent exists.
    void AdressZuAdressFüllen();

    // Creates a category (remark "importiert") for every distinct text of the
    // usage marks BenutztVon1 … BenutztVon5 that no category has as its name.
    // Links no address. A text the table refuses (an empty one) fails.
    void VorhandeneKategorienEinrichten();

    // Links category SIDKAt to every address that carries sKat in one of its
    // ten marks (BenutztVon1 … 5, Herkunft1 … 5) and is linked to no category
    // of that name yet; each such address once.
    void VerknüpfungenAnpassen(const QString &sKat, qint32 SIDKAt);
    // The same as VerknüpfungenAnpassen.
    void VerknüpfungenAnpassen_neu(const QString &sKat, qint32 SIDKAt);

    // VerknüpfungenAnpassen for every category, in the order the table returns
    // them, with the hourglass pointer shown meanwhile (left set after a
    // failure).
    void UpdateKategorien();

    // Delete the category links, the selection entries and the contact
    // persons whose IDAdresse names no existing address (an empty IDAdresse
    // included).
    void NichtVorhandeneKategorienZuordnungLöschen();
    void NichtVorhandeneAuswahlZuordnungLöschen();
    void NichtVorhandeneAnsprechpartnerZuordnungLöschen();

    // Creates a salutation for every distinct salutation text of the
    // addresses (neither empty nor Null) that the list does not hold yet, then
    // runs UpdateAnreden. An empty list first gets StandardAnreden(), the
    // entries the reservation dialog offers while the list is empty, so that
    // filling the list drops none of them.
    void VorhandeneAnredenEinrichten();

    // Points every address without IDAnrede whose salutation text equals a
    // salutation of the list at that salutation (the first one the list
    // returns); the text stays, since documents and lists greet with it.
    // Every address whose IDAnrede names a salutation but whose text is empty
    // or Null gets that salutation's text, so that key and text stay a pair as
    // every address writer keeps them. With an empty list nothing changes.
    void UpdateAnreden();

private:
    plat::db::Database db_;
};
