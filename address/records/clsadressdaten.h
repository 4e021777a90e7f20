// The address record logic of the address program: saving, loading and
// clearing one address and one contact person through the detail window
// (AdressFenster), the test whether an address may be deleted and its
// deletion, the category links of an address, and the countries of older
// addresses. Every operation works on the database the object was given (the
// open front end) and keeps nothing between calls; what it shares with the
// windows lives in the program-wide values (programmwerte.h). Every value
// reaches the database bound: IDs as numbers, texts as texts, date texts as
// dates read by the German date rule.
#pragma once

#include "address/records/adressfenster.h"
#include "common/spaltenabgleich.h"
#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vovizu {

// The tables the record logic reads and writes, with the tables whose rows
// refer to an address and the holidays of the category assignment.
inline const QStringList kAdressTabellen = {
    QStringLiteral("Address"),           QStringLiteral("tbAnreden"),
    QStringLiteral("tbLänder"),          QStringLiteral("tbKlasse"),
    QStringLiteral("tbBewertung"),       QStringLiteral("tbStatus"),
    QStringLiteral("tbKreditkarte"),     QStringLiteral("tbAnsprechpartner"),
    QStringLiteral("tbAdresskategorie"), QStringLiteral("tbAdress_zu_Adresskategorie"),
    QStringLiteral("tbErgebnisse"),      QStringLiteral("tbAdress_zu_Ergebnis"),
    QStringLiteral("tbAdress_zu_Adress"), QStringLiteral("tblBelegung"),
    QStringLiteral("tbRechnungen"),      QStringLiteral("tbRePosten"),
    QStringLiteral("WeitereGäste"),      QStringLiteral("tbFeiertage"),
};

class clsAdressDaten {
public:
    explicit clsAdressDaten(plat::db::Database db);

    // --- One address --------------------------------------------------------

    // Stores the address shown in FRM and returns its ID; IDAdress 0 adds a
    // new row. A new row gets Herkunft5 "Adressverwaltung", today and
    // BenutzerName as created-on / created-by when their boxes are empty
    // (the boxes then show them), its changed-on / changed-by from their
    // boxes (Null when empty), and, when txtAdressnummer is empty, its ID as
    // AdressNr (shown in the box), all in one transaction. An existing row
    // gets only the columns whose value in the window differs from the
    // window's values after its last load or save (AdressStand); when any
    // column is written, WannGeändert becomes today and WerGeändert the text
    // of txtGeändertVon when the user changed it, else BenutzerName (both
    // shown in their boxes); with no difference nothing is written. An empty
    // txtAdressnummer first receives the ID. Sets ÜbersichtAktualisieren and
    // takes the window's values as AdressStand. Throws the engine's errors
    // (3021 "Kein aktueller Datensatz." for a row that no longer exists, 13
    // for a date box that holds no date); nothing is stored then.
    qint32 AdressSpeichern(qint32 IDAdress, AdressFenster &FRM);

    // Empties every "txt…" and "cbo…" control but txtIDAdresse and unticks
    // every "ch…" control (prefixes compared with case), disables
    // txtGeändertVon, enables txtangelegtVon and chooses the country
    // "Deutschland" in cboLand (none when it does not exist). Throws the
    // engine's errors.
    void FelderLeeren(AdressFenster &FRM);

    // Shows the address IDAdr in FRM: reads the row first (a failure there
    // leaves the window as it was and reaches the caller), then clears the
    // window and fills it. An old salutation or country text without its key
    // chooses the entry of that text, adding it (a new country with the next
    // country key) and storing its key in the row while the row has none
    // yet; a failing conversion is shown titled "Adressverwaltung" and leaves
    // that box without choice. Then, each step on its own and failures
    // ignored: the contact-person grid, option "Alle", the category links
    // (ListeMarkieren, LstMarkieren) and the sub-addresses. Clears the three
    // change marks and takes the window's values as AdressStand. For an ID
    // without a row the window stays cleared and txtIDAdresse as it was.
    void FelderFüllen(AdressFenster &FRM, qint32 IDAdr);

    // Whether Address has a row with this ID. Throws the engine's errors.
    bool AdressVorhanden(qint32 IDAdresse) const;

    // --- One contact person ---------------------------------------------------

    // Stores the contact person shown in FRM for the address in txtIDAdresse
    // (IDAnsprech 0 adds a new one) with every column, and returns its
    // IDAnsprechpartner. Throws the engine's errors (3021 for a row that no
    // longer exists, 13 for an address ID that is no number).
    qint32 Ansprechspeichern(qint32 IDAnsprech, AdressFenster &FRM);
    // Clears the contact-person fields, then, unless IDAnspr is 0, shows that
    // contact person. Throws the engine's errors (3021 for a missing row).
    void FelderFüllenAnsprech(AdressFenster &FRM, qint32 IDAnspr);
    // Empties the "txt…" and "cbo…" controls whose names contain "Ansprech"
    // (but txtIDAnsprech), unticks such "ch…" controls, chooses "Deutschland"
    // in cboLandAnsprech and clears AnsprechpartnerGeändert. Throws the
    // engine's errors.
    void FelderLeerenAnsprech(AdressFenster &FRM);

    // --- Use test and deletion --------------------------------------------------

    // True when no other record refers to the address (common/
    // adressverweise.h). A failure is shown titled "Adressverwaltung" and
    // gives false.
    bool AdressenLöschMoeglich(qint32 Adressnummer) const;
    // The detail window's deletion: in one write transaction the test of
    // AdressenLöschMoeglich and, when it allows it, the deletion of the
    // address with its contact persons, category links and selection
    // entries. True when deleted; false when the address is in use or after
    // a failure, which is shown titled "Adressverwaltung" (nothing is deleted
    // then).
    bool AdresseLöschen(qint32 Adressnummer) const;
    // The same deletion, telling an address in use apart from a failure
    // (which is shown as above).
    enum class Löschergebnis { Gelöscht, Benutzt, Fehler };
    Löschergebnis AdresseLöschenMitErgebnis(qint32 Adressnummer) const;
    // The address's usage marks BenutztVon1 … BenutztVon5 that are not empty,
    // in that order (the programs that use it). Throws the engine's errors.
    QStringList BenutztVon(qint32 Adressnummer) const;

    // --- Categories and countries ------------------------------------------------

    // KategorieListe = the category IDs linked to the address, from index 0;
    // the single 0 when it has none. Throws the engine's errors.
    void ListeMarkieren(qint32 IDAdresse) const;
    // Replaces the address's category links by KategorieListe (the single 0
    // or an empty list: none), each category once, in one transaction: after
    // a failure the old links stay. Throws the engine's errors.
    void KatSpeichern(qint32 IDAdresse) const;
    // Gives every address without IDLand whose Country names a country of
    // tbLänder (without regard to case) that country's ID; other rows stay.
    // Adds no countries. Throws the engine's errors.
    void LänderAktualisieren() const;
    // The ID of the country named strLand (without regard to case), 0 when
    // none is. Throws the engine's errors.
    qint32 IDLandSuchen(const QString &strLand) const;

    // --- The automatic category assignment ---------------------------------------

    // Links the category IDKat to every existing address that is the guest
    // or the invoice address of a reservation (whatever its state) arriving
    // from VonTag to BisTag, both included, and that is not linked to it
    // yet, each address once, in one statement; returns the number of links
    // inserted. The whole run of a category goes into one transaction of the
    // caller (KategorieZuordnen, address/lookups/kategorien.h). Throws the
    // engine's errors.
    qint32 AdressZuKategorie(const QDate &VonTag, const QDate &BisTag, qint32 IDKat) const;
    // The dates stored for the holiday Feiertag (the name compared as the
    // engine compares texts), in no particular order; empty when it has none.
    // Throws the engine's errors.
    QList<QDate> FeiertageFinden(const QString &Feiertag) const;

    // --- Saved selections ----------------------------------------------------------

    // Appends a selection named strName of the day dDatum (no time) to
    // tbErgebnisse and returns its IDErgebnis; the name is not checked.
    // Throws the engine's errors.
    qint32 NeueAuswahlSpeichern(const QString &strName, const QDate &dDatum) const;
    // Makes every existing address linked to the category IDKategorie a
    // member of the selection IDAuswahl, each once, leaving members it has
    // already. Throws the engine's errors.
    void EinzelneZuOrdnungen(qint32 IDKategorie, qint32 IDAuswahl) const;

private:
    mutable plat::db::Database db_;
};

// The values of the address columns that a save writes, as the window shows
// them (without the changed-on column): the salutation's key with its text
// and the country's key with its text each count as one. Throws 13 for a
// date box that holds no date.
Spaltenstand AdressSpaltenAusFenster(const AdressFenster &FRM);

// The characters the column holds that the text box `steuerelement` is saved
// into (an address or a contact person's column); 0 for a box that is saved
// into no text column.
int SpeicherFeldgröße(const QString &steuerelement);

} // namespace vovizu
