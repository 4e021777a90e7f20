// The tables of the data model, table by table. Sizes of the base Text
// columns, the numeric width of base "whole number" columns and the key
// columns numbered by the database are this system's choices (no program
// fixes them); everything a schema step creates has the form the steps give it.
#include "data/katalog.h"

namespace data {

using plat::db::FieldDef;
using plat::db::FieldType;
using plat::db::IndexDef;

namespace {

// Who makes an item, mapped to the forms it exists in and the forms whose
// shipped files carry it.
enum class Von {
    Basis,         // shipped (also what the main program adds at start)
    Schritte,      // created by the live steps and the sample steps
    LiveSchritte,  // live steps only; absent from the sample file
    BeispielSchritte, // sample steps only; absent from the live files
    BeispielSchritteLiveBasis, // sample steps create it; the live files carry it shipped
    LiveSchritteBeispielBasis, // live steps create it; the sample file carries it shipped
    LiveBasis,     // shipped in the live files only
    BeispielBasis, // shipped in the sample file only
};

unsigned formenVon(Von von)
{
    switch (von) {
    case Von::LiveSchritte:
    case Von::LiveBasis:
        return LiveForm;
    case Von::BeispielSchritte:
    case Von::BeispielBasis:
        return BeispielForm;
    default:
        return BeideFormen;
    }
}

unsigned basisVon(Von von)
{
    switch (von) {
    case Von::Basis:
        return BeideFormen;
    case Von::BeispielSchritteLiveBasis:
    case Von::LiveBasis:
        return LiveForm;
    case Von::BeispielBasis:
    case Von::LiveSchritteBeispielBasis:
        return BeispielForm;
    default:
        return KeineForm;
    }
}

const QString kSchluessel = QStringLiteral("GenUniqueID( )");

struct Feld {
    KatalogFeld f;

    Feld(const QString &name, FieldType typ, int groesse, bool leer, Von von)
    {
        f.ziel.name = name;
        f.ziel.type = typ;
        f.ziel.size = typ == plat::db::dbText ? groesse : 0;
        f.ziel.allowZeroLength = (typ == plat::db::dbText || typ == plat::db::dbMemo) && leer;
        f.formen = formenVon(von);
        f.basisIn = basisVon(von);
        f.basis = f.ziel;
    }
    // A default value that the shipped file already carries.
    Feld &vorgabe(const QString &v)
    {
        f.ziel.defaultValue = v;
        f.basis.defaultValue = v;
        return *this;
    }
    // A default value that a step sets on a shipped field.
    Feld &vorgabeDurchSchritt(const QString &v)
    {
        f.ziel.defaultValue = v;
        return *this;
    }
    // The older type (and size) the shipped file carries, which a step converts.
    Feld &alt(FieldType typ, int groesse = 0)
    {
        f.basis.type = typ;
        f.basis.size = typ == plat::db::dbText ? groesse : 0;
        return *this;
    }
    operator KatalogFeld() const { return f; }
};

Feld text(const QString &n, int groesse, Von von = Von::Schritte) { return Feld(n, plat::db::dbText, groesse, true, von); }
Feld textOhneLeer(const QString &n, int groesse, Von von = Von::Schritte) { return Feld(n, plat::db::dbText, groesse, false, von); }
Feld memo(const QString &n, bool leer, Von von = Von::Schritte) { return Feld(n, plat::db::dbMemo, 0, leer, von); }
Feld lng(const QString &n, Von von = Von::Schritte) { return Feld(n, plat::db::dbLong, 0, false, von); }
Feld integer(const QString &n, Von von = Von::Schritte) { return Feld(n, plat::db::dbInteger, 0, false, von); }
Feld dbl(const QString &n, Von von = Von::Schritte) { return Feld(n, plat::db::dbDouble, 0, false, von); }
Feld datum(const QString &n, Von von = Von::Schritte) { return Feld(n, plat::db::dbDate, 0, false, von); }
Feld janein(const QString &n, Von von = Von::Schritte) { return Feld(n, plat::db::dbBoolean, 0, false, von); }
// A Long key whose numbers the database assigns on insert, growing in creation order.
Feld schluessel(const QString &n, Von von = Von::Schritte) { return lng(n, von).vorgabe(kSchluessel); }

KatalogIndex index(const QString &name, QStringList felder, bool primaer, bool eindeutig, Von von)
{
    KatalogIndex i;
    i.def.name = name;
    i.def.fields = std::move(felder);
    i.def.primary = primaer;
    i.def.unique = eindeutig || primaer;
    i.formen = formenVon(von);
    i.basisIn = basisVon(von);
    return i;
}
KatalogIndex primaer(const QString &name, const QString &feld, Von von = Von::Schritte)
{
    return index(name, {feld}, true, true, von);
}
KatalogIndex einfach(const QString &name, const QString &feld, Von von = Von::Schritte)
{
    return index(name, {feld}, false, false, von);
}

KatalogTabelle tabelle(const QString &name, Ablage ablage, QList<KatalogFeld> felder, QList<KatalogIndex> indizes = {})
{
    KatalogTabelle t;
    t.name = name;
    t.ablage = ablage;
    t.felder = std::move(felder);
    t.indizes = std::move(indizes);
    return t;
}

constexpr Von B = Von::Basis;

// --- Reservation, room and block tables ---------------------------------------

KatalogTabelle tblBelegung()
{
    return tabelle(QStringLiteral("tblBelegung"), Ablage::Zentral,
        {
            schluessel(QStringLiteral("ID"), B),
            lng(QStringLiteral("Zimmernummer"), B),
            datum(QStringLiteral("Von"), B),
            datum(QStringLiteral("Bis"), B),
            lng(QStringLiteral("GastID"), B),
            lng(QStringLiteral("Belegungsart"), B),
            textOhneLeer(QStringLiteral("Kürzel"), 255, B).alt(plat::db::dbText, 50),
            integer(QStringLiteral("AnzahlGäste"), B),
            integer(QStringLiteral("AnzahlÜbernachtungen"), B),
            dbl(QStringLiteral("Preis"), B),
            dbl(QStringLiteral("PreisProNacht"), B),
            text(QStringLiteral("Info"), 255, B),
            janein(QStringLiteral("Checked"), B),
            janein(QStringLiteral("Gelöscht"), B),
            integer(QStringLiteral("Abgerechnet"), B),
            datum(QStringLiteral("WannErstellt"), B),
            text(QStringLiteral("WerErstellt"), 50, B),
            datum(QStringLiteral("WannGeändert"), B),
            text(QStringLiteral("WerGeändert"), 50, B),
            integer(QStringLiteral("Wäsche1")),
            integer(QStringLiteral("Wäsche2")),
            janein(QStringLiteral("Frühstück")),
            text(QStringLiteral("Abg_Temp"), 10),
            text(QStringLiteral("IST_Geteilt"), 1),
            lng(QStringLiteral("IDAdressRechnung")),
            text(QStringLiteral("Re_text"), 255),
            lng(QStringLiteral("Anz_Kinder")),
            janein(QStringLiteral("Mittag")),
            janein(QStringLiteral("Abendessen")),
            text(QStringLiteral("Haustier"), 255),
            text(QStringLiteral("Alter_Kinder"), 255),
            lng(QStringLiteral("BelegNummer")),
            text(QStringLiteral("BelegNummer_eigen"), 255),
            janein(QStringLiteral("FIX")),
            lng(QStringLiteral("IDWieBezahlen"), Von::BeispielSchritte),
            integer(QStringLiteral("VerpflegungAusweisen")),
            text(QStringLiteral("Zahlart"), 50, B),
            // The former Kürzel after its widening keeps the old column's form.
            textOhneLeer(QStringLiteral("Kuerzel_alt"), 50, Von::LiveSchritte),
            textOhneLeer(QStringLiteral("Kürzel_alt"), 50, Von::BeispielSchritte),
        },
        {
            primaer(QStringLiteral("PrimaryKey"), QStringLiteral("ID"), B),
            einfach(QStringLiteral("GastID"), QStringLiteral("GastID"), Von::LiveSchritte),
            einfach(QStringLiteral("Belegungsart"), QStringLiteral("Belegungsart"), Von::LiveSchritte),
            einfach(QStringLiteral("IDAdressRechnung"), QStringLiteral("IDAdressRechnung"), Von::LiveSchritte),
            index(QStringLiteral("KUERZEL"), {QStringLiteral("Kürzel")}, false, true, Von::LiveSchritte),
            // The plan's period query.
            einfach(QStringLiteral("Von"), QStringLiteral("Von")),
            einfach(QStringLiteral("Bis"), QStringLiteral("Bis")),
            // The overlap test of a room's reservations.
            index(QStringLiteral("Zimmer_Bis"), {QStringLiteral("Zimmernummer"), QStringLiteral("Bis")}, false, false,
                  Von::Schritte),
            // The guests in the house: the checked-in reservations.
            einfach(QStringLiteral("Checked"), QStringLiteral("Checked"), Von::Schritte),
            // The running reservation number: the next one and the test
            // that no other reservation carries it.
            einfach(QStringLiteral("BelegNummer"), QStringLiteral("BelegNummer")),
        });
}

KatalogTabelle weitereGaeste()
{
    return tabelle(QStringLiteral("WeitereGäste"), Ablage::Zentral,
        {
            schluessel(QStringLiteral("ID_Gast")),
            lng(QStringLiteral("ID_Belegung")),
            text(QStringLiteral("Name"), 50),
            text(QStringLiteral("Vorname"), 50),
            text(QStringLiteral("Strasse"), 50),
            text(QStringLiteral("PLZ"), 50),
            text(QStringLiteral("Ort"), 50),
            text(QStringLiteral("Anrede"), 50),
            text(QStringLiteral("Land"), 50),
            lng(QStringLiteral("ID_Adresse")),
        },
        // The reservations in which an address is a further person (the
        // account window).
        {einfach(QStringLiteral("ID_Adresse"), QStringLiteral("ID_Adresse"))});
}

KatalogTabelle tbZimmernummern()
{
    return tabelle(QStringLiteral("tbZimmernummern"), Ablage::Quelldaten,
        {
            lng(QStringLiteral("Zimmernummer"), B),
            text(QStringLiteral("NeueNummer"), 50, B),
            text(QStringLiteral("Bemerkungen"), 255, B),
            lng(QStringLiteral("Zusatz1"), B),
            lng(QStringLiteral("Zusatz2"), B),
            integer(QStringLiteral("AnzahlGästeDefault")),
            dbl(QStringLiteral("PreisDefault")),
            dbl(QStringLiteral("PreisNebensaison")),
            dbl(QStringLiteral("PreisZwischensaison")),
            dbl(QStringLiteral("PreisHauptsaison")),
            dbl(QStringLiteral("PreisSondersaison")),
            // No sample step adds the smoker mark, but the room list reads it in
            // sample mode too: the shipped sample file carries it.
            integer(QStringLiteral("Raucher"), Von::LiveSchritteBeispielBasis),
            // The sample steps spell it with a small h (names compare without regard to case).
            lng(QStringLiteral("Reihenfolge_Hilf"), Von::LiveSchritte),
            lng(QStringLiteral("Reihenfolge_hilf"), Von::BeispielSchritte),
            text(QStringLiteral("katBlockBuchung"), 50, B),
        },
        {
            primaer(QStringLiteral("PrimaryKey"), QStringLiteral("Zimmernummer"), B),
            // A room designation is given once (the settings dialog relies on 3022).
            index(QStringLiteral("NeueNummer"), {QStringLiteral("NeueNummer")}, false, true, B),
        });
}

KatalogTabelle tbBelegArten()
{
    return tabelle(QStringLiteral("tbBelegArten"), Ablage::Quelldaten,
        {
            lng(QStringLiteral("BelegungsID"), B),
            text(QStringLiteral("BelegungsArt"), 50, B),
        },
        {primaer(QStringLiteral("PrimaryKey"), QStringLiteral("BelegungsID"), B)});
}

KatalogTabelle tbZusaetze()
{
    return tabelle(QStringLiteral("tbZusätze"), Ablage::Quelldaten,
        {
            schluessel(QStringLiteral("ZusatzFeld"), B),
            text(QStringLiteral("Beschriftung"), 50, B),
            text(QStringLiteral("Bedeutung"), 255, B),
            lng(QStringLiteral("Farbe"), B),
            text(QStringLiteral("Spalte"), 50, B),
        },
        {primaer(QStringLiteral("PrimaryKey"), QStringLiteral("ZusatzFeld"), B)});
}

KatalogTabelle tblTarife()
{
    return tabelle(QStringLiteral("tblTarife"), Ablage::Quelldaten, {text(QStringLiteral("Tarif"), 50, B)});
}

KatalogTabelle tbBlockbuchung()
{
    return tabelle(QStringLiteral("tbBlockbuchung"), Ablage::Quelldaten,
        {
            // The main program creates both as Integer; the live steps widen them.
            lng(QStringLiteral("IDBlockbuchung"), Von::LiveBasis).alt(plat::db::dbInteger),
            integer(QStringLiteral("IDBlockbuchung"), Von::BeispielBasis),
            lng(QStringLiteral("IDBelegung"), Von::LiveBasis).alt(plat::db::dbInteger),
            integer(QStringLiteral("IDBelegung"), Von::BeispielBasis),
            datum(QStringLiteral("WannAngelegt"), B),
            text(QStringLiteral("BlVorname"), 50, B),
            text(QStringLiteral("BlNachname"), 50, B),
            janein(QStringLiteral("Master"), B),
            integer(QStringLiteral("IDBlockbuchung_alt"), Von::LiveSchritte),
            integer(QStringLiteral("IDBelegung_alt"), Von::LiveSchritte),
        });
}

KatalogTabelle tbKategorie()
{
    return tabelle(QStringLiteral("tbKategorie"), Ablage::Quelldaten, {text(QStringLiteral("blKategorie"), 50, B)});
}

KatalogTabelle tbZahlart()
{
    return tabelle(QStringLiteral("tbZahlart"), Ablage::Quelldaten, {text(QStringLiteral("Zahlarten"), 50, B)});
}

KatalogTabelle tbFeiertage()
{
    return tabelle(QStringLiteral("tbFeiertage"), Ablage::Quelldaten,
        {
            lng(QStringLiteral("IDFeiertage")),
            textOhneLeer(QStringLiteral("FTBezeichnung"), 50),
            datum(QStringLiteral("FTDatum")),
        },
        {einfach(QStringLiteral("fDatum"), QStringLiteral("FTDatum"), Von::LiveSchritte)});
}

KatalogTabelle tbLaender()
{
    return tabelle(QStringLiteral("tbLänder"), Ablage::Quelldaten,
        {
            schluessel(QStringLiteral("ID"), B),
            text(QStringLiteral("Länder"), 50, B),
            text(QStringLiteral("Abkürzung"), 10),
            text(QStringLiteral("LänderSchlüssel"), 50),
        },
        {primaer(QStringLiteral("PrimaryKey"), QStringLiteral("ID"), B)});
}

// The holiday and postcode source: shipped data that the programs only read.
KatalogTabelle tbPLZ()
{
    return tabelle(QStringLiteral("tbPLZ"), Ablage::Feiertag,
        {
            text(QStringLiteral("PLZ"), 10, B),
            text(QStringLiteral("Ort"), 255, B),
        });
}

KatalogTabelle tbFeiertageQuelle()
{
    // The import copies the first three columns by position: ID, name, date.
    return tabelle(QStringLiteral("tbFeiertage"), Ablage::Feiertag,
        {
            lng(QStringLiteral("IDFeiertage"), B),
            text(QStringLiteral("FTBezeichnung"), 50, B),
            datum(QStringLiteral("FTDatum"), B),
        });
}

// --- Settings and text tables ---------------------------------------------------

KatalogTabelle tblParameter()
{
    QList<KatalogFeld> felder{textOhneLeer(QStringLiteral("Satz"), 50, B)};
    for (int i = 1; i <= 23; ++i)
        felder << text(QStringLiteral("F%1").arg(i), 255, B);
    for (int i = 24; i <= 28; ++i) // added by the main program at start
        felder << text(QStringLiteral("F%1").arg(i), 50, B);
    return tabelle(QStringLiteral("tblParameter"), Ablage::Quelldaten, felder,
                   {primaer(QStringLiteral("PrimaryKey"), QStringLiteral("Satz"), B)});
}

KatalogTabelle tblTexte()
{
    return tabelle(QStringLiteral("tblTexte"), Ablage::Quelldaten,
        {
            schluessel(QStringLiteral("ID"), B),
            text(QStringLiteral("Textbaustein"), 50, B),
            text(QStringLiteral("Inhalt"), 255, B),
        },
        {primaer(QStringLiteral("PrimaryKey"), QStringLiteral("ID"), B)});
}

KatalogTabelle tblHilfeDarstellung()
{
    return tabelle(QStringLiteral("TblHilfeDarstellung"), Ablage::Quelldaten,
        {
            janein(QStringLiteral("WahrNichtWahr"), B),
            text(QStringLiteral("Beschreibung"), 50, B),
        });
}

KatalogTabelle tbSpaltenbreiten()
{
    return tabelle(QStringLiteral("tbSpaltenbreiten"), Ablage::NurBeispiel,
        {
            schluessel(QStringLiteral("IDSpaltenbreiten")),
            textOhneLeer(QStringLiteral("Formular"), 255),
            textOhneLeer(QStringLiteral("Steuerelement"), 255),
            lng(QStringLiteral("AnzSpalten")),
            memo(QStringLiteral("Breiten"), false),
        },
        {index(QStringLiteral("Formular"), {QStringLiteral("Formular"), QStringLiteral("Steuerelement")}, true, true,
               Von::Schritte)});
}

// --- Address tables ---------------------------------------------------------------

KatalogTabelle address()
{
    QList<KatalogFeld> felder{
        schluessel(QStringLiteral("ID"), B),
        text(QStringLiteral("Anrede"), 50, B),
        text(QStringLiteral("FirstName"), 50, B),
        text(QStringLiteral("LastName"), 50, B),
        text(QStringLiteral("CompanyName"), 255, B),
        text(QStringLiteral("Address"), 255, B),
        text(QStringLiteral("City"), 50, B),
        text(QStringLiteral("Region"), 50, B),
        text(QStringLiteral("PostalCode"), 20, B),
        text(QStringLiteral("Country"), 50, B),
        text(QStringLiteral("Phone"), 50, B),
        text(QStringLiteral("Tele-Fax"), 50, B),
        text(QStringLiteral("EMAIL"), 255, B),
        text(QStringLiteral("Data"), 255, B),
        lng(QStringLiteral("OwnerID"), Von::LiveBasis).vorgabeDurchSchritt(QStringLiteral("1")),
        lng(QStringLiteral("OwnerID"), Von::BeispielBasis),
    };
    for (int i = 1; i <= 5; ++i)
        felder << text(QStringLiteral("BenutztVon%1").arg(i), 50, B);
    for (int i = 1; i <= 5; ++i)
        felder << text(QStringLiteral("Herkunft%1").arg(i), 50, B);
    felder << text(QStringLiteral("BemerkAdr"), 255, B) << text(QStringLiteral("Handy"), 50)
           << datum(QStringLiteral("Geburtstag")) << text(QStringLiteral("TelGeschäft"), 50)
           << text(QStringLiteral("Beruf"), 255) << text(QStringLiteral("KKNummer"), 250)
           << datum(QStringLiteral("KKGültigBis")) << lng(QStringLiteral("IDStatus"))
           << lng(QStringLiteral("IDBewertung")) << text(QStringLiteral("PLZPostfach"), 50)
           << lng(QStringLiteral("IDAnrede")) << text(QStringLiteral("Postfach"), 50)
           << lng(QStringLiteral("IDKreditkarte")) << text(QStringLiteral("Internet"), 255)
           << lng(QStringLiteral("IDKlasse")) << lng(QStringLiteral("IDLand")) << lng(QStringLiteral("IDKategorie"))
           << lng(QStringLiteral("IDÜberAdresse")) << integer(QStringLiteral("Inaktiv"), Von::LiveSchritte)
           << lng(QStringLiteral("AdressNummer")) << text(QStringLiteral("Matchcode"), 50)
           << text(QStringLiteral("Branche"), 50) << janein(QStringLiteral("Hilfsfeld"))
           << janein(QStringLiteral("NeuAngelegt")) << janein(QStringLiteral("GelöschtAdr"))
           << datum(QStringLiteral("WannErstellt")) << text(QStringLiteral("WerErstellt"), 50)
           << text(QStringLiteral("AdressNr"), 255) << text(QStringLiteral("EMailGeschäft"), 255)
           << text(QStringLiteral("FaxGeschäft"), 255) << text(QStringLiteral("HandyGeschäft"), 255)
           << text(QStringLiteral("WerGeändert"), 255, Von::BeispielSchritteLiveBasis)
           << datum(QStringLiteral("WannGeändert"), Von::BeispielSchritteLiveBasis)
           << integer(QStringLiteral("Raucher")).vorgabeDurchSchritt(QStringLiteral("0"));
    return tabelle(QStringLiteral("Address"), Ablage::Zentral, felder,
        {
            primaer(QStringLiteral("PrimaryKey"), QStringLiteral("ID"), B),
            index(QStringLiteral("AdressNummer"), {QStringLiteral("AdressNummer")}, false, true, Von::LiveSchritte),
            index(QStringLiteral("Matchcode"), {QStringLiteral("Matchcode")}, false, true, Von::LiveSchritte),
            einfach(QStringLiteral("IDKategorie"), QStringLiteral("IDKategorie"), Von::LiveSchritte),
            einfach(QStringLiteral("IDLand"), QStringLiteral("IDLand")),
            einfach(QStringLiteral("IDÜberAdresse"), QStringLiteral("IDÜberAdresse")),
            einfach(QStringLiteral("Country"), QStringLiteral("Country")),
        });
}

KatalogTabelle tbAnsprechpartner()
{
    return tabelle(QStringLiteral("tbAnsprechpartner"), Ablage::Zentral,
        {
            schluessel(QStringLiteral("IDAnsprechpartner")),
            lng(QStringLiteral("IDAdresse")),
            lng(QStringLiteral("IDAnrede")),
            text(QStringLiteral("Vorname"), 50),
            text(QStringLiteral("Nachname"), 50),
            text(QStringLiteral("Position"), 255),
            text(QStringLiteral("Strasse"), 250),
            text(QStringLiteral("PLZ"), 50),
            text(QStringLiteral("Ort"), 255),
            text(QStringLiteral("Telefon1"), 50),
            text(QStringLiteral("Telefon2"), 50),
            text(QStringLiteral("Fax"), 50),
            text(QStringLiteral("EMail"), 50),
            janein(QStringLiteral("Berücksichtigen")),
            lng(QStringLiteral("IDLand")),
            text(QStringLiteral("BemerkungAnspr"), 255),
        },
        {primaer(QStringLiteral("primary key"), QStringLiteral("IDAnsprechpartner")),
         // The contact persons of an address (its window, the merge and the
         // deletion).
         einfach(QStringLiteral("IDAdresse"), QStringLiteral("IDAdresse"))});
}

KatalogTabelle tbAdressZuAdress()
{
    return tabelle(QStringLiteral("tbAdress_zu_Adress"), Ablage::Zentral,
        {lng(QStringLiteral("IDAdresseOber")), lng(QStringLiteral("idAdresseUnter"))},
        // The linked addresses of an address, from either side (its window,
        // the in-use test, the merge).
        {einfach(QStringLiteral("IDAdresseOber"), QStringLiteral("IDAdresseOber")),
         einfach(QStringLiteral("idAdresseUnter"), QStringLiteral("idAdresseUnter"))});
}

KatalogTabelle tbAdresskategorie()
{
    return tabelle(QStringLiteral("tbAdresskategorie"), Ablage::Zentral,
        {
            schluessel(QStringLiteral("IDAdresskategorie")),
            textOhneLeer(QStringLiteral("AdressKatName"), 255),
            text(QStringLiteral("AdressKatBemerkung"), 255),
            textOhneLeer(QStringLiteral("FeiertagsBezogen"), 1),
            lng(QStringLiteral("NichtÄlter")),
            lng(QStringLiteral("TageVorher")),
            lng(QStringLiteral("TageNachher")),
            datum(QStringLiteral("ZeitraumVon")),
            datum(QStringLiteral("ZeitraumBis")),
            text(QStringLiteral("Feiertag"), 255),
        },
        {primaer(QStringLiteral("primary_Key"), QStringLiteral("IDAdresskategorie"))});
}

KatalogTabelle tbAdressZuAdresskategorie()
{
    return tabelle(QStringLiteral("tbAdress_zu_Adresskategorie"), Ablage::Zentral,
        {lng(QStringLiteral("IDAdresse")), lng(QStringLiteral("IDAdressKategorie"))},
        {index(QStringLiteral("Adress_Kategorie"), {QStringLiteral("IDAdresse"), QStringLiteral("IDAdressKategorie")},
               false, false, Von::LiveSchritte)});
}

// A look-up list of the address program: key, name, remark.
KatalogTabelle liste(const QString &name, const QString &id, QList<KatalogFeld> felder, bool mitIndex)
{
    felder.prepend(schluessel(id));
    QList<KatalogIndex> indizes;
    if (mitIndex)
        indizes << primaer(QStringLiteral("Primary key"), id, Von::LiveSchritte);
    return tabelle(name, Ablage::Zentral, felder, indizes);
}

KatalogTabelle tbAnreden()
{
    return liste(QStringLiteral("tbAnreden"), QStringLiteral("IDAnrede"),
                 {text(QStringLiteral("Anrede"), 50), text(QStringLiteral("Anredetext"), 255)}, true);
}
KatalogTabelle tbKlasse()
{
    return liste(QStringLiteral("tbKlasse"), QStringLiteral("IDKlasse"),
                 {text(QStringLiteral("Klasse"), 255), text(QStringLiteral("KlasseBemerkung"), 255)}, false);
}
KatalogTabelle tbBewertung()
{
    return liste(QStringLiteral("tbBewertung"), QStringLiteral("IDBewertung"),
                 {text(QStringLiteral("Bewertung"), 50), text(QStringLiteral("BewerBemerkung"), 255)}, true);
}
KatalogTabelle tbStatus()
{
    return liste(QStringLiteral("tbStatus"), QStringLiteral("IDStatus"),
                 {text(QStringLiteral("Status"), 50), text(QStringLiteral("StatusBemerkung"), 255)}, true);
}
KatalogTabelle tbKreditkarte()
{
    return liste(QStringLiteral("tbKreditkarte"), QStringLiteral("IDKreditkarte"),
                 {text(QStringLiteral("Kreditkarte"), 50)}, true);
}
KatalogTabelle tbErgebnisse()
{
    return liste(QStringLiteral("tbErgebnisse"), QStringLiteral("IDErgebnis"),
                 {datum(QStringLiteral("ErgebDatum")), text(QStringLiteral("ErgebBezeichnung"), 255)}, true);
}

KatalogTabelle tbAdressZuErgebnis()
{
    return tabelle(QStringLiteral("tbAdress_zu_Ergebnis"), Ablage::Zentral,
                   {schluessel(QStringLiteral("IDErgebnis")), lng(QStringLiteral("IDAdresse"))},
                   // The selections an address belongs to (the merge, the deletion).
                   {einfach(QStringLiteral("IDAdresse"), QStringLiteral("IDAdresse"))});
}

KatalogTabelle tbErgebnisMarker()
{
    return tabelle(QStringLiteral("tbErgebnisMarker"), Ablage::Zentral,
                   {schluessel(QStringLiteral("IDErgebnisMarker")), lng(QStringLiteral("IDAdresse")),
                    text(QStringLiteral("Auswahl"), 10)});
}

KatalogTabelle tbSpalten()
{
    return tabelle(QStringLiteral("tbSpalten"), Ablage::Zentral,
                   {schluessel(QStringLiteral("SpaltenNummer")), text(QStringLiteral("SpaltenName"), 255),
                    text(QStringLiteral("FlexGrid"), 255), lng(QStringLiteral("Breite"))});
}

// --- Document, item and payment tables --------------------------------------------

KatalogTabelle tbRechnungen()
{
    return tabelle(QStringLiteral("tbRechnungen"), Ablage::Zentral,
        {
            lng(QStringLiteral("ReNummer")),
            text(QStringLiteral("ReNummer_eigen"), 255),
            lng(QStringLiteral("IDAdresseRe")),
            datum(QStringLiteral("DatumRe")),
            datum(QStringLiteral("BezahltDatumRe")),
            dbl(QStringLiteral("BetragMWST")),
            dbl(QStringLiteral("BetragBrutto")),
            dbl(QStringLiteral("BetragNetto")),
            dbl(QStringLiteral("Skonto_Proz")),
            dbl(QStringLiteral("Rabatt_Proz")),
            dbl(QStringLiteral("Rabatt_Betrag")),
            text(QStringLiteral("Zahlart"), 255),
            text(QStringLiteral("Rabatt_Bezeichnung"), 255),
            text(QStringLiteral("Anzahlung"), 1),
            text(QStringLiteral("IST_Rechnung"), 1),
            text(QStringLiteral("Re_TEXT1"), 255),
            text(QStringLiteral("Re_TEXT2"), 255),
            lng(QStringLiteral("ReZaehler")),
            lng(QStringLiteral("BesZaehler")),
            text(QStringLiteral("Anz_Vor_Reise"), 1),
            dbl(QStringLiteral("Gesamtzahlung_Temp")),
            dbl(QStringLiteral("MWStRed")),
            dbl(QStringLiteral("MWStVoll")),
        },
        {primaer(QStringLiteral("primary key"), QStringLiteral("ReNummer")),
         // The documents of an address (the plan's payment state).
         einfach(QStringLiteral("IDAdresseRe"), QStringLiteral("IDAdresseRe")),
         // The next invoice counter.
         einfach(QStringLiteral("ReZaehler"), QStringLiteral("ReZaehler"))});
}

KatalogTabelle tbRechnungenZuPosten()
{
    return tabelle(QStringLiteral("tbRechnungen_zu_Posten"), Ablage::Zentral,
        {lng(QStringLiteral("IDRechnung")), lng(QStringLiteral("Reihenfolge")), lng(QStringLiteral("IDPostenRe")),
         lng(QStringLiteral("IDBelegung"))},
        {index(QStringLiteral("IDPOSTEN_Belegung"), {QStringLiteral("IDPostenRe"), QStringLiteral("IDBelegung")}, true,
               true, Von::LiveSchritte),
         // The look-ups of a document's lines and of a reservation's documents.
         einfach(QStringLiteral("IDRechnung"), QStringLiteral("IDRechnung")),
         einfach(QStringLiteral("IDBelegung"), QStringLiteral("IDBelegung")),
         // The position of a new document's first line.
         einfach(QStringLiteral("Reihenfolge"), QStringLiteral("Reihenfolge"))});
}

KatalogTabelle tbRePosten()
{
    return tabelle(QStringLiteral("tbRePosten"), Ablage::Zentral,
        {
            schluessel(QStringLiteral("IDRePosten")),
            lng(QStringLiteral("IDBelegung")),
            text(QStringLiteral("ArtikelPo"), 50),
            dbl(QStringLiteral("MengePo")),
            dbl(QStringLiteral("PreisPo")),
            lng(QStringLiteral("IDSteuerschlüssel")),
            // The remark as the steps first create it (Text 255), renamed.
            text(QStringLiteral("BemerkungPo1"), 255),
            datum(QStringLiteral("DatumPo")),
            textOhneLeer(QStringLiteral("AbgerechnetPo"), 50),
            lng(QStringLiteral("IDAdressePo")),
            textOhneLeer(QStringLiteral("IST_Belegung"), 1),
            datum(QStringLiteral("DatumPoBis")),
            integer(QStringLiteral("AnzGästepo")),
            janein(QStringLiteral("KeinDatum")),
            memo(QStringLiteral("BemerkungPo"), true),
            integer(QStringLiteral("IstVerpflegung")),
            lng(QStringLiteral("IDArtikel")),
        },
        {primaer(QStringLiteral("primary key"), QStringLiteral("IDRePosten")),
         // The items of a reservation and of an address (the plan's payment state).
         einfach(QStringLiteral("IDBelegung"), QStringLiteral("IDBelegung")),
         einfach(QStringLiteral("IDAdressePo"), QStringLiteral("IDAdressePo")),
         // Whether a reservation has an item not yet billed (the reservation
         // list's billing state of every reservation), read from the index.
         index(QStringLiteral("IDBelegung_AbgerechnetPo"), {QStringLiteral("IDBelegung"), QStringLiteral("AbgerechnetPo")},
               false, false, Von::Schritte)});
}

KatalogTabelle tbZahlung()
{
    return tabelle(QStringLiteral("tbZahlung"), Ablage::Zentral,
        {
            schluessel(QStringLiteral("IDZahlung")),
            lng(QStringLiteral("IdRechnung")),
            text(QStringLiteral("Zahlung_Bem"), 255),
            datum(QStringLiteral("ZahlDatum")),
            dbl(QStringLiteral("Betrag")),
            text(QStringLiteral("Zahlart"), 255),
            text(QStringLiteral("WasBezahlt"), 255),
            lng(QStringLiteral("IdBelegung")),
        },
        {primaer(QStringLiteral("Primary key"), QStringLiteral("IDZahlung")),
         // The payments of a document and of a reservation.
         einfach(QStringLiteral("IdRechnung"), QStringLiteral("IdRechnung")),
         einfach(QStringLiteral("IdBelegung"), QStringLiteral("IdBelegung"))});
}

KatalogTabelle tbRabattText()
{
    return tabelle(QStringLiteral("tbRabatt_text"), Ablage::Zentral,
                   {schluessel(QStringLiteral("IDRabatt_text")), text(QStringLiteral("Rabatt_Text"), 255)});
}

KatalogTabelle tbRabattBetrag()
{
    return tabelle(QStringLiteral("tbRabatt_Betrag"), Ablage::Zentral,
                   {schluessel(QStringLiteral("IDRabatt_Betrag")), dbl(QStringLiteral("Rabatt_Betrag"))});
}

// --- Article, VAT and season tables -------------------------------------------------

KatalogTabelle tbArtKategorie()
{
    return tabelle(QStringLiteral("tbArtKategorie"), Ablage::Zentral,
        {
            // Created as a Text column without a size: the engine's default of 50.
            textOhneLeer(QStringLiteral("ArtKategorie"), 50),
            lng(QStringLiteral("IDArtKategorie")).vorgabe(QStringLiteral("GenUniqueID()")),
            text(QStringLiteral("Bem_ArtKategorie1"), 255),
            dbl(QStringLiteral("Preis")),
            integer(QStringLiteral("MWST_SL")),
            janein(QStringLiteral("KeinDatum")),
            memo(QStringLiteral("Bem_ArtKategorie"), true),
            integer(QStringLiteral("istVerpflegung")),
            integer(QStringLiteral("IstStandard")),
        },
        {primaer(QStringLiteral("ArtKategorie"), QStringLiteral("ArtKategorie"), Von::LiveSchritte)});
}

KatalogTabelle tbSteuerschluessel()
{
    return tabelle(QStringLiteral("tbSteuerschluessel"), Ablage::Zentral,
        {
            schluessel(QStringLiteral("IDSteuerschluessel"), Von::BeispielSchritteLiveBasis),
            dbl(QStringLiteral("Steuersatz"), Von::BeispielSchritteLiveBasis),
            datum(QStringLiteral("GUeltigBis")),
            datum(QStringLiteral("GUeltigseit")),
            lng(QStringLiteral("IDNachfolger")),
            janein(QStringLiteral("Standard")),
            datum(QStringLiteral("StandardGueltigBis")),
        });
}

KatalogTabelle tbSaisonzeiten()
{
    return tabelle(QStringLiteral("tbSaisonzeiten"), Ablage::Zentral,
        {
            schluessel(QStringLiteral("IDSaisonzeiten")),
            datum(QStringLiteral("Start")),
            datum(QStringLiteral("Ende")),
            text(QStringLiteral("Saisonbezeichnung"), 255),
        },
        {primaer(QStringLiteral("Saisonzeiten"), QStringLiteral("IDSaisonzeiten"))});
}

QList<KatalogTabelle> aufbauen()
{
    return {
        // shared-data file
        tblBelegung(), weitereGaeste(), address(), tbAnsprechpartner(), tbAnreden(), tbBewertung(), tbStatus(),
        tbKreditkarte(), tbKlasse(), tbAdresskategorie(), tbAdressZuAdresskategorie(), tbAdressZuAdress(),
        tbErgebnisse(), tbAdressZuErgebnis(), tbErgebnisMarker(), tbSpalten(), tbRechnungen(),
        tbRechnungenZuPosten(), tbRePosten(), tbZahlung(), tbRabattText(), tbRabattBetrag(), tbArtKategorie(),
        tbSteuerschluessel(), tbSaisonzeiten(),
        // source-data file; the four tables whose file the programs never name
        // (tbBelegArten, tbZusätze, tblTexte, TblHilfeDarstellung) live here too,
        // so that backup and restore, which copy the data files, keep them
        tblParameter(), tblTarife(), tbZimmernummern(), tbLaender(), tbFeiertage(), tbBlockbuchung(),
        tbKategorie(), tbZahlart(), tbBelegArten(), tbZusaetze(), tblTexte(), tblHilfeDarstellung(),
        // sample file only
        tbSpaltenbreiten(),
        // holiday and postcode source
        tbPLZ(), tbFeiertageQuelle(),
    };
}

bool gleich(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace

unsigned formVon(Datei datei)
{
    switch (datei) {
    case Datei::Zentral:
    case Datei::Quelldaten:
        return LiveForm;
    case Datei::Beispiel:
        return BeispielForm;
    case Datei::Feiertag:
        break;
    }
    return BeideFormen;
}

bool KatalogTabelle::liegtIn(Datei datei) const
{
    switch (datei) {
    case Datei::Zentral:
        return ablage == Ablage::Zentral;
    case Datei::Quelldaten:
        return ablage == Ablage::Quelldaten;
    case Datei::Beispiel:
        return ablage == Ablage::Zentral || ablage == Ablage::Quelldaten || ablage == Ablage::NurBeispiel;
    case Datei::Feiertag:
        return ablage == Ablage::Feiertag;
    }
    return false;
}

const QList<KatalogTabelle> &katalog()
{
    static const QList<KatalogTabelle> tabellen = aufbauen();
    return tabellen;
}

const KatalogTabelle *katalogTabelle(Datei datei, const QString &name)
{
    for (const KatalogTabelle &t : katalog())
        if (t.liegtIn(datei) && gleich(t.name, name))
            return &t;
    return nullptr;
}

const KatalogFeld *katalogFeld(Datei datei, const QString &tabelle, const QString &feld)
{
    const KatalogTabelle *t = katalogTabelle(datei, tabelle);
    if (!t)
        return nullptr;
    for (const KatalogFeld &f : t->felder)
        if ((f.formen & formVon(datei)) && gleich(f.ziel.name, feld))
            return &f;
    return nullptr;
}

int Textlänge(const QString &tabelle, const QString &feld)
{
    for (const KatalogTabelle &t : katalog()) {
        if (!gleich(t.name, tabelle))
            continue;
        for (const KatalogFeld &f : t.felder)
            if (gleich(f.ziel.name, feld))
                return f.ziel.type == plat::db::dbText ? f.ziel.size : 0;
    }
    return 0;
}

const KatalogIndex *katalogIndex(Datei datei, const QString &tabelle, const QString &index)
{
    const KatalogTabelle *t = katalogTabelle(datei, tabelle);
    if (!t)
        return nullptr;
    for (const KatalogIndex &i : t->indizes)
        if ((i.formen & formVon(datei)) && gleich(i.def.name, index))
            return &i;
    return nullptr;
}

QList<plat::db::TableDef> sollSchema(Datei datei)
{
    const unsigned form = formVon(datei);
    QList<plat::db::TableDef> ergebnis;
    for (const KatalogTabelle &t : katalog()) {
        if (!t.liegtIn(datei))
            continue;
        plat::db::TableDef def;
        def.name = t.name;
        for (const KatalogFeld &f : t.felder)
            if (f.formen & form)
                def.fields << f.ziel;
        for (const KatalogIndex &i : t.indizes)
            if (i.formen & form)
                def.indexes << i.def;
        ergebnis << def;
    }
    return ergebnis;
}

QList<plat::db::TableDef> basisSchema(Datei datei)
{
    const unsigned form = formVon(datei);
    QList<plat::db::TableDef> ergebnis;
    for (const KatalogTabelle &t : katalog()) {
        if (!t.liegtIn(datei))
            continue;
        plat::db::TableDef def;
        def.name = t.name;
        for (const KatalogFeld &f : t.felder)
            if (f.basisIn & form)
                def.fields << f.basis;
        if (def.fields.isEmpty())
            continue; // a table that the steps create
        for (const KatalogIndex &i : t.indizes)
            if (i.basisIn & form)
                def.indexes << i.def;
        ergebnis << def;
    }
    return ergebnis;
}

QStringList ausgelieferteVerknuepfungen()
{
    QStringList namen;
    for (Datei datei : {Datei::Zentral, Datei::Quelldaten})
        for (const plat::db::TableDef &t : basisSchema(datei))
            namen << t.name;
    return namen;
}

QStringList verknuepfteTabellen()
{
    QStringList namen;
    for (const KatalogTabelle &t : katalog())
        if (t.ablage == Ablage::Zentral || t.ablage == Ablage::Quelldaten)
            namen << t.name;
    return namen;
}

} // namespace data
