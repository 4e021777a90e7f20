// The step lists, in the order in which an old database grows into the
// current one: a table before its fields, a field before the index or
// migration that needs it.
#include "data/schemaschritte.h"

#include "data/katalog.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/db/recordset.h"

#include <new>
#include <stdexcept>

namespace data {

using plat::db::Database;

namespace {

// The steps on one file, with the forms the catalogue gives that file.
class Schritte {
public:
    Schritte(clsTabFelder &tf, QString pfad, Datei datei, QString passwort)
        : tf_(tf), pfad_(std::move(pfad)), datei_(datei), pw_(std::move(passwort))
    {
    }

    const QString &pfad() const { return pfad_; }
    const QString &pw() const { return pw_; }

    // A table with its first field; Autowert where the catalogue gives that
    // field the key default.
    void neueTabelle(const QString &tabelle, const QString &feld)
    {
        const KatalogFeld &f = feldAusKatalog(tabelle, feld);
        tf_.NeueTabelle(pfad_, tabelle, pw_, f.ziel.type, feld,
                        f.ziel.defaultValue == QLatin1String("GenUniqueID( )"));
        takt();
    }

    // Adds the fields, each with its type, size and zero-length rule.
    void anfuegen(const QString &tabelle, std::initializer_list<QString> felder)
    {
        for (const QString &feld : felder) {
            const KatalogFeld &f = feldAusKatalog(tabelle, feld);
            tf_.Anfügen(pfad_, tabelle, feld, f.ziel.type, f.ziel.size, f.ziel.allowZeroLength, pw_);
            takt();
        }
    }

    // Adds a field in a form it has only on its way (the remark columns are
    // first created as Text 255 and then renamed).
    void anfuegenAls(const QString &tabelle, const QString &feld, plat::db::FieldType typ, int groesse, bool leer)
    {
        tf_.Anfügen(pfad_, tabelle, feld, typ, groesse, leer, pw_);
        takt();
    }

    void index(const QString &tabelle, const QString &name)
    {
        const KatalogIndex *i = katalogIndex(datei_, tabelle, name);
        if (!i)
            throw std::logic_error("index outside the catalogue");
        tf_.CreateIndexX(pfad_, tabelle, name, i->def.fields.value(0), i->def.fields.value(1), pw_, i->def.primary,
                         i->def.unique);
        takt();
    }

    void takt() { tf_.protokoll().ereignisseVerarbeiten(); }

private:
    const KatalogFeld &feldAusKatalog(const QString &tabelle, const QString &feld) const
    {
        const KatalogFeld *f = katalogFeld(datei_, tabelle, feld);
        if (!f)
            throw std::logic_error("field outside the catalogue");
        return *f;
    }

    clsTabFelder &tf_;
    QString pfad_;
    Datei datei_;
    QString pw_;
};

// The default-value steps: set without a test first and without a log line.
void vorgabeSetzen(const QString &pfad, const QString &tabelle, const QString &feld, const QString &wert)
{
    Database db = Database::open(pfad, plat::db::passwordConnect());
    db.setDefaultValue(tabelle, feld, wert);
    db.close();
}

// The VAT rates of a new house, into a rates table without rows: 7 percent,
// the rate of the stays, as the standard rate, and 19 percent; a table that
// holds rates keeps them as they are.
void steuersätzeAnlegen(const QString &pfad)
{
    Database db = Database::open(pfad, plat::db::passwordConnect());
    db.beginTrans();
    if (db.openRecordset(QStringLiteral("SELECT count(*) FROM tbSteuerschluessel")).value(0).toLongLong() == 0)
        for (const auto &[satz, standard] : {std::pair{7.0, true}, std::pair{19.0, false}})
            db.execute(QStringLiteral("INSERT INTO tbSteuerschluessel (Steuersatz, Standard) VALUES (?, ?)"),
                       {satz, standard});
    db.commitTrans();
    db.close();
}

// The sample file's remark copies, without a trap of their own.
void beispielKopieren(const QString &pfad, const QString &sql)
{
    Database db = Database::open(pfad, plat::db::passwordConnect());
    db.execute(sql);
    db.close();
}

// The indexes of the invoicing core's look-ups: a document's lines, the lines
// and items of a reservation, the payments of a document and of a
// reservation, the items and documents of an address, whether a reservation
// has an item not yet billed, and the reservations
// in which an address is a further person; and of the numbers a new document
// or reservation draws: the last line position, the last invoice counter and
// the running reservation numbers; and of the rows that hang on an address:
// its contact persons, its linked addresses from either side and its
// selection memberships.
void dokumentIndizes(Schritte &s)
{
    s.index(QStringLiteral("tbRechnungen_zu_Posten"), QStringLiteral("IDRechnung"));
    s.index(QStringLiteral("tbRechnungen_zu_Posten"), QStringLiteral("IDBelegung"));
    s.index(QStringLiteral("tbZahlung"), QStringLiteral("IdRechnung"));
    s.index(QStringLiteral("tbZahlung"), QStringLiteral("IdBelegung"));
    s.index(QStringLiteral("tbRePosten"), QStringLiteral("IDBelegung"));
    s.index(QStringLiteral("tbRePosten"), QStringLiteral("IDAdressePo"));
    s.index(QStringLiteral("tbRePosten"), QStringLiteral("IDBelegung_AbgerechnetPo"));
    s.index(QStringLiteral("tbRechnungen"), QStringLiteral("IDAdresseRe"));
    s.index(QStringLiteral("WeitereGäste"), QStringLiteral("ID_Adresse"));
    s.index(QStringLiteral("tbRechnungen_zu_Posten"), QStringLiteral("Reihenfolge"));
    s.index(QStringLiteral("tbRechnungen"), QStringLiteral("ReZaehler"));
    s.index(QStringLiteral("tblBelegung"), QStringLiteral("BelegNummer"));
    s.index(QStringLiteral("tbAnsprechpartner"), QStringLiteral("IDAdresse"));
    s.index(QStringLiteral("tbAdress_zu_Adress"), QStringLiteral("IDAdresseOber"));
    s.index(QStringLiteral("tbAdress_zu_Adress"), QStringLiteral("idAdresseUnter"));
    s.index(QStringLiteral("tbAdress_zu_Ergebnis"), QStringLiteral("IDAdresse"));
}

void liveSchritte(clsTabFelder &tf, SchemaMigrationen &mig)
{
    const UpdatePfade &p = tf.pfade();
    const QString pw = plat::db::databasePassword();
    Schritte z(tf, p.zentral, Datei::Zentral, pw);
    Schritte q(tf, p.quelldaten, Datei::Quelldaten, pw);

    // 1
    z.neueTabelle(QStringLiteral("tbAdresskategorie"), QStringLiteral("IDAdresskategorie"));
    z.anfuegen(QStringLiteral("tbAdresskategorie"),
               {QStringLiteral("AdressKatName"), QStringLiteral("AdressKatBemerkung"), QStringLiteral("FeiertagsBezogen"),
                QStringLiteral("NichtÄlter"), QStringLiteral("TageVorher"), QStringLiteral("TageNachher"),
                QStringLiteral("ZeitraumVon"), QStringLiteral("ZeitraumBis"), QStringLiteral("Feiertag")});
    z.index(QStringLiteral("tbAdresskategorie"), QStringLiteral("primary_Key"));
    // 2
    z.neueTabelle(QStringLiteral("tbSaisonzeiten"), QStringLiteral("IDSaisonzeiten"));
    z.anfuegen(QStringLiteral("tbSaisonzeiten"),
               {QStringLiteral("Start"), QStringLiteral("Ende"), QStringLiteral("Saisonbezeichnung")});
    z.index(QStringLiteral("tbSaisonzeiten"), QStringLiteral("Saisonzeiten"));
    // 3
    z.neueTabelle(QStringLiteral("tbAdress_zu_Adresskategorie"), QStringLiteral("IDAdresse"));
    z.anfuegen(QStringLiteral("tbAdress_zu_Adresskategorie"), {QStringLiteral("IDAdressKategorie")});
    // 4
    z.neueTabelle(QStringLiteral("tbAdress_zu_Adress"), QStringLiteral("IDAdresseOber"));
    z.anfuegen(QStringLiteral("tbAdress_zu_Adress"), {QStringLiteral("idAdresseUnter")});
    // 5
    z.index(QStringLiteral("tbAdress_zu_Adresskategorie"), QStringLiteral("Adress_Kategorie"));
    // 6
    q.neueTabelle(QStringLiteral("tbFeiertage"), QStringLiteral("IDFeiertage"));
    q.anfuegen(QStringLiteral("tbFeiertage"), {QStringLiteral("FTBezeichnung"), QStringLiteral("FTDatum")});
    q.index(QStringLiteral("tbFeiertage"), QStringLiteral("fDatum"));
    // 7
    z.anfuegen(QStringLiteral("Address"),
               {QStringLiteral("Handy"), QStringLiteral("Geburtstag"), QStringLiteral("TelGeschäft"),
                QStringLiteral("Beruf"), QStringLiteral("KKNummer"), QStringLiteral("KKGültigBis"),
                QStringLiteral("IDStatus"), QStringLiteral("IDBewertung"), QStringLiteral("IDStatus"),
                QStringLiteral("PLZPostfach"), QStringLiteral("IDAnrede"), QStringLiteral("Postfach"),
                QStringLiteral("IDKreditkarte"), QStringLiteral("Internet"), QStringLiteral("IDKlasse"),
                QStringLiteral("IDLand"), QStringLiteral("IDKategorie"), QStringLiteral("IDÜberAdresse"),
                QStringLiteral("Inaktiv"), QStringLiteral("AdressNummer"), QStringLiteral("Matchcode")});
    for (const char16_t *name : {u"AdressNummer", u"Matchcode", u"IDKategorie", u"IDLand", u"IDÜberAdresse", u"Country"})
        z.index(QStringLiteral("Address"), QString::fromUtf16(name));
    z.anfuegen(QStringLiteral("Address"),
               {QStringLiteral("Branche"), QStringLiteral("Hilfsfeld"), QStringLiteral("NeuAngelegt"),
                QStringLiteral("GelöschtAdr"), QStringLiteral("WannErstellt"), QStringLiteral("WerErstellt"),
                QStringLiteral("AdressNr"), QStringLiteral("EMailGeschäft"), QStringLiteral("FaxGeschäft"),
                QStringLiteral("HandyGeschäft")});
    // 8
    z.neueTabelle(QStringLiteral("tbAnsprechpartner"), QStringLiteral("IDAnsprechpartner"));
    z.anfuegen(QStringLiteral("tbAnsprechpartner"),
               {QStringLiteral("IDAdresse"), QStringLiteral("IDAnrede"), QStringLiteral("Vorname"),
                QStringLiteral("Nachname"), QStringLiteral("Position"), QStringLiteral("Strasse"), QStringLiteral("PLZ"),
                QStringLiteral("Ort"), QStringLiteral("Telefon1"), QStringLiteral("Telefon2"), QStringLiteral("Fax"),
                QStringLiteral("EMail"), QStringLiteral("Berücksichtigen"), QStringLiteral("IDLand"),
                QStringLiteral("BemerkungAnspr")});
    z.index(QStringLiteral("tbAnsprechpartner"), QStringLiteral("primary key"));
    // 9
    z.anfuegen(QStringLiteral("tblBelegung"),
               {QStringLiteral("Wäsche1"), QStringLiteral("Wäsche2"), QStringLiteral("Frühstück"),
                QStringLiteral("Abg_Temp"), QStringLiteral("IST_Geteilt"), QStringLiteral("IDAdressRechnung"),
                QStringLiteral("Re_text"), QStringLiteral("Anz_Kinder"), QStringLiteral("Mittag"),
                QStringLiteral("Abendessen"), QStringLiteral("Haustier"), QStringLiteral("Alter_Kinder"),
                QStringLiteral("BelegNummer"), QStringLiteral("BelegNummer_eigen"), QStringLiteral("FIX")});
    z.index(QStringLiteral("tblBelegung"), QStringLiteral("GastID"));
    z.index(QStringLiteral("tblBelegung"), QStringLiteral("Belegungsart"));
    z.index(QStringLiteral("tblBelegung"), QStringLiteral("IDAdressRechnung"));
    // 10
    z.neueTabelle(QStringLiteral("tbAnreden"), QStringLiteral("IDAnrede"));
    z.anfuegen(QStringLiteral("tbAnreden"), {QStringLiteral("Anrede"), QStringLiteral("Anredetext")});
    z.index(QStringLiteral("tbAnreden"), QStringLiteral("Primary key"));
    // 11
    z.neueTabelle(QStringLiteral("tbBewertung"), QStringLiteral("IDBewertung"));
    z.anfuegen(QStringLiteral("tbBewertung"), {QStringLiteral("Bewertung"), QStringLiteral("BewerBemerkung")});
    z.index(QStringLiteral("tbBewertung"), QStringLiteral("Primary key"));
    // 12
    z.neueTabelle(QStringLiteral("tbStatus"), QStringLiteral("IDStatus"));
    z.anfuegen(QStringLiteral("tbStatus"), {QStringLiteral("Status"), QStringLiteral("StatusBemerkung")});
    z.index(QStringLiteral("tbStatus"), QStringLiteral("Primary key"));
    // 13
    z.neueTabelle(QStringLiteral("tbZahlung"), QStringLiteral("IDZahlung"));
    z.anfuegen(QStringLiteral("tbZahlung"),
               {QStringLiteral("IdRechnung"), QStringLiteral("Zahlung_Bem"), QStringLiteral("ZahlDatum"),
                QStringLiteral("Betrag"), QStringLiteral("Zahlart"), QStringLiteral("WasBezahlt"),
                QStringLiteral("IdBelegung")});
    z.index(QStringLiteral("tbZahlung"), QStringLiteral("Primary key"));
    // 14
    z.neueTabelle(QStringLiteral("tbKreditkarte"), QStringLiteral("IDKreditkarte"));
    z.anfuegen(QStringLiteral("tbKreditkarte"), {QStringLiteral("Kreditkarte")});
    z.index(QStringLiteral("tbKreditkarte"), QStringLiteral("Primary key"));
    // 15
    z.neueTabelle(QStringLiteral("tbKlasse"), QStringLiteral("IDKlasse"));
    z.anfuegen(QStringLiteral("tbKlasse"), {QStringLiteral("Klasse"), QStringLiteral("KlasseBemerkung")});
    // 16
    z.neueTabelle(QStringLiteral("tbErgebnisse"), QStringLiteral("IDErgebnis"));
    z.anfuegen(QStringLiteral("tbErgebnisse"), {QStringLiteral("ErgebDatum"), QStringLiteral("ErgebBezeichnung")});
    z.index(QStringLiteral("tbErgebnisse"), QStringLiteral("Primary key"));
    // 17
    z.neueTabelle(QStringLiteral("tbAdress_zu_Ergebnis"), QStringLiteral("IDErgebnis"));
    z.anfuegen(QStringLiteral("tbAdress_zu_Ergebnis"), {QStringLiteral("IDAdresse")});
    // 18
    z.neueTabelle(QStringLiteral("tbErgebnisMarker"), QStringLiteral("IDErgebnisMarker"));
    z.anfuegen(QStringLiteral("tbErgebnisMarker"), {QStringLiteral("IDAdresse"), QStringLiteral("Auswahl")});
    // 19, with the remark conversion
    z.neueTabelle(QStringLiteral("tbRePosten"), QStringLiteral("IDRePosten"));
    z.anfuegen(QStringLiteral("tbRePosten"),
               {QStringLiteral("IDBelegung"), QStringLiteral("ArtikelPo"), QStringLiteral("MengePo"),
                QStringLiteral("PreisPo"), QStringLiteral("IDSteuerschlüssel")});
    z.anfuegenAls(QStringLiteral("tbRePosten"), QStringLiteral("BemerkungPo"), plat::db::dbText, 255, true);
    z.anfuegen(QStringLiteral("tbRePosten"),
               {QStringLiteral("DatumPo"), QStringLiteral("AbgerechnetPo"), QStringLiteral("IDAdressePo"),
                QStringLiteral("IST_Belegung"), QStringLiteral("DatumPoBis"), QStringLiteral("AnzGästepo"),
                QStringLiteral("KeinDatum")});
    if (tf.FeldNameAendern(p.zentral, QStringLiteral("tbRePosten"), QStringLiteral("BemerkungPo"),
                           QStringLiteral("BemerkungPo1"), pw)) {
        z.anfuegen(QStringLiteral("tbRePosten"), {QStringLiteral("BemerkungPo")});
        tf.DatenKopieren();
    }
    z.index(QStringLiteral("tbRePosten"), QStringLiteral("primary key"));
    // 20, with the remark conversion and the article numbers
    z.neueTabelle(QStringLiteral("tbArtKategorie"), QStringLiteral("ArtKategorie"));
    z.anfuegen(QStringLiteral("tbArtKategorie"), {QStringLiteral("IDArtKategorie")});
    z.anfuegenAls(QStringLiteral("tbArtKategorie"), QStringLiteral("Bem_ArtKategorie"), plat::db::dbText, 255, true);
    z.anfuegen(QStringLiteral("tbArtKategorie"), {QStringLiteral("Preis"), QStringLiteral("MWST_SL")});
    tf.GetUniqueAendern(p.zentral, QStringLiteral("tbArtKategorie"), QStringLiteral("IDArtKategorie"), pw);
    z.takt();
    z.anfuegen(QStringLiteral("tbArtKategorie"), {QStringLiteral("KeinDatum")});
    if (tf.FeldNameAendern(p.zentral, QStringLiteral("tbArtKategorie"), QStringLiteral("Bem_ArtKategorie"),
                           QStringLiteral("Bem_ArtKategorie1"), pw)) {
        z.anfuegen(QStringLiteral("tbArtKategorie"), {QStringLiteral("Bem_ArtKategorie")});
        tf.DatenKopieren1();
    }
    z.index(QStringLiteral("tbArtKategorie"), QStringLiteral("ArtKategorie"));
    // 21
    z.neueTabelle(QStringLiteral("tbRechnungen"), QStringLiteral("ReNummer"));
    z.anfuegen(QStringLiteral("tbRechnungen"),
               {QStringLiteral("ReNummer_eigen"), QStringLiteral("IDAdresseRe"), QStringLiteral("DatumRe"),
                QStringLiteral("BezahltDatumRe"), QStringLiteral("BetragMWST"), QStringLiteral("BetragBrutto"),
                QStringLiteral("BetragNetto"), QStringLiteral("Skonto_Proz"), QStringLiteral("Rabatt_Proz"),
                QStringLiteral("Rabatt_Betrag"), QStringLiteral("Zahlart"), QStringLiteral("Rabatt_Bezeichnung"),
                QStringLiteral("Anzahlung"), QStringLiteral("IST_Rechnung"), QStringLiteral("Re_TEXT1"),
                QStringLiteral("Re_TEXT2"), QStringLiteral("ReZaehler"), QStringLiteral("BesZaehler"),
                QStringLiteral("Anz_Vor_Reise"), QStringLiteral("Gesamtzahlung_Temp")});
    z.index(QStringLiteral("tbRechnungen"), QStringLiteral("primary key"));
    // 22
    z.neueTabelle(QStringLiteral("tbRechnungen_zu_Posten"), QStringLiteral("IDRechnung"));
    z.anfuegen(QStringLiteral("tbRechnungen_zu_Posten"),
               {QStringLiteral("Reihenfolge"), QStringLiteral("IDPostenRe"), QStringLiteral("IDBelegung")});
    z.index(QStringLiteral("tbRechnungen_zu_Posten"), QStringLiteral("IDPOSTEN_Belegung"));
    // 23
    q.anfuegen(QStringLiteral("tbLänder"), {QStringLiteral("Abkürzung"), QStringLiteral("LänderSchlüssel")});
    // 24
    q.anfuegen(QStringLiteral("tbZimmernummern"),
               {QStringLiteral("AnzahlGästeDefault"), QStringLiteral("PreisDefault"), QStringLiteral("PreisNebensaison"),
                QStringLiteral("PreisZwischensaison"), QStringLiteral("PreisHauptsaison"),
                QStringLiteral("PreisSondersaison"), QStringLiteral("Raucher")});
    // 25
    z.neueTabelle(QStringLiteral("tbRabatt_text"), QStringLiteral("IDRabatt_text"));
    z.anfuegen(QStringLiteral("tbRabatt_text"), {QStringLiteral("Rabatt_Text")});
    // 26
    z.neueTabelle(QStringLiteral("tbRabatt_Betrag"), QStringLiteral("IDRabatt_Betrag"));
    z.anfuegen(QStringLiteral("tbRabatt_Betrag"), {QStringLiteral("Rabatt_Betrag")});
    // 27
    z.neueTabelle(QStringLiteral("WeitereGäste"), QStringLiteral("ID_Gast"));
    z.anfuegen(QStringLiteral("WeitereGäste"),
               {QStringLiteral("ID_Belegung"), QStringLiteral("Name"), QStringLiteral("Vorname"),
                QStringLiteral("Strasse"), QStringLiteral("PLZ"), QStringLiteral("Ort"), QStringLiteral("Anrede"),
                QStringLiteral("Land"), QStringLiteral("ID_Adresse")});
    // 28
    z.neueTabelle(QStringLiteral("tbSpalten"), QStringLiteral("SpaltenNummer"));
    z.anfuegen(QStringLiteral("tbSpalten"), {QStringLiteral("SpaltenName"), QStringLiteral("FlexGrid")});
    // 29
    q.anfuegen(QStringLiteral("tbZimmernummern"), {QStringLiteral("Reihenfolge_Hilf")});
    // 30
    z.anfuegen(QStringLiteral("tbSpalten"), {QStringLiteral("Breite")});
    // 31
    z.index(QStringLiteral("tbArtKategorie"), QStringLiteral("ArtKategorie"));
    // 32
    vorgabeSetzen(p.zentral, QStringLiteral("Address"), QStringLiteral("OwnerID"), QStringLiteral("1"));
    z.takt();
    // 33
    tf.FeldGroesseAendern(p.zentral, QStringLiteral("tblBelegung"), QStringLiteral("Kürzel"), 50, 255, pw,
                          QStringLiteral("Kuerzel_alt"), plat::db::dbText);
    z.index(QStringLiteral("tblBelegung"), QStringLiteral("KUERZEL"));
    // 34
    tf.FeldGroesseAendern(p.quelldaten, QStringLiteral("tbBlockbuchung"), QStringLiteral("IDBlockbuchung"), 2, 4, pw,
                          QStringLiteral("IDBlockbuchung_alt"), plat::db::dbLong);
    tf.FeldGroesseAendern(p.quelldaten, QStringLiteral("tbBlockbuchung"), QStringLiteral("IDBelegung"), 2, 4, pw,
                          QStringLiteral("IDBelegung_alt"), plat::db::dbLong);
    q.takt();
    // 35
    tf.BestaetigungsNummernErgaenzen(p.zentral);
    z.takt();
    // 36
    z.anfuegen(QStringLiteral("tbSteuerschluessel"),
               {QStringLiteral("GUeltigBis"), QStringLiteral("GUeltigseit"), QStringLiteral("IDNachfolger"),
                QStringLiteral("Standard")});
    // 37
    mig.StandardMwstSetzen(p.lokal);
    z.takt();
    // 38
    z.anfuegen(QStringLiteral("tbSteuerschluessel"), {QStringLiteral("StandardGueltigBis")});
    // A new house's empty rates table gets the rates a German lodging needs.
    steuersätzeAnlegen(p.zentral);
    // 39
    z.anfuegen(QStringLiteral("tbArtKategorie"), {QStringLiteral("istVerpflegung"), QStringLiteral("IstStandard")});
    z.anfuegen(QStringLiteral("tbRePosten"), {QStringLiteral("IstVerpflegung"), QStringLiteral("IDArtikel")});
    z.anfuegen(QStringLiteral("tblBelegung"), {QStringLiteral("VerpflegungAusweisen")});
    // 40
    mig.VerpflegungSetzen();
    z.takt();
    // The plan's period query looks reservations up by arrival and departure.
    z.index(QStringLiteral("tblBelegung"), QStringLiteral("Von"));
    z.index(QStringLiteral("tblBelegung"), QStringLiteral("Bis"));
    // The overlap test looks a room's reservations up by their departure.
    z.index(QStringLiteral("tblBelegung"), QStringLiteral("Zimmer_Bis"));
    // The guests in the house are looked up by their check-in mark.
    z.index(QStringLiteral("tblBelegung"), QStringLiteral("Checked"));
    dokumentIndizes(z);
    // 41
    z.anfuegen(QStringLiteral("tbRechnungen"), {QStringLiteral("MWStRed"), QStringLiteral("MWStVoll")});
    // 42
    z.anfuegen(QStringLiteral("Address"), {QStringLiteral("Raucher")});
    // 43
    BeispielDatenbankErweitern(tf, mig);
    // 44
    mig.Raucher0Setzen();
    // 45
    vorgabeSetzen(p.zentral, QStringLiteral("Address"), QStringLiteral("Raucher"), QStringLiteral("0"));
    vorgabeSetzen(p.beispiel, QStringLiteral("Address"), QStringLiteral("Raucher"), QStringLiteral("0"));
}

} // namespace

bool DatenbankenAktualisieren(clsTabFelder &tf, SchemaMigrationen &migrationen)
{
    auto abbrechen = [&tf](int nummer, const QString &beschreibung) {
        plat::msgBox(beschreibung + QStringLiteral(", ") + QString::number(nummer), plat::vbOKOnly,
                     QStringLiteral("Datenbank-Update"));
        tf.speicherFehlerMerken(nummer);
        // The steps that did not run leave the schema incomplete: the run
        // must not end with the message that everything was created.
        tf.ErfolgLos = true;
        return false;
    };
    try {
        liveSchritte(tf, migrationen);
    } catch (const plat::VbError &e) {
        return abbrechen(e.number(), e.description());
    } catch (const std::bad_alloc &) {
        return abbrechen(int(kFehlerSpeicher), plat::VbError::standardDescription(7));
    }
    return true;
}

void BeispielDatenbankErweitern(clsTabFelder &tf, SchemaMigrationen &migrationen)
{
    const QString pfad = tf.pfade().beispiel;
    const QString pw = plat::db::databasePassword();
    Schritte b(tf, pfad, Datei::Beispiel, pw);

    tf.protokoll().anhaengen(QStringLiteral("\r\n    Neue Felder für die Beipieldatenbank:\r\n"));

    // 1
    b.neueTabelle(QStringLiteral("tbAdresskategorie"), QStringLiteral("IDAdresskategorie"));
    b.anfuegen(QStringLiteral("tbAdresskategorie"),
               {QStringLiteral("AdressKatName"), QStringLiteral("AdressKatBemerkung"), QStringLiteral("FeiertagsBezogen"),
                QStringLiteral("NichtÄlter"), QStringLiteral("TageVorher"), QStringLiteral("TageNachher"),
                QStringLiteral("ZeitraumVon"), QStringLiteral("ZeitraumBis"), QStringLiteral("Feiertag")});
    b.index(QStringLiteral("tbAdresskategorie"), QStringLiteral("primary_Key"));
    // 2
    b.neueTabelle(QStringLiteral("tbFeiertage"), QStringLiteral("IDFeiertage"));
    b.anfuegen(QStringLiteral("tbFeiertage"), {QStringLiteral("FTBezeichnung"), QStringLiteral("FTDatum")});
    // 3
    b.neueTabelle(QStringLiteral("tbAdress_zu_Adresskategorie"), QStringLiteral("IDAdresse"));
    b.anfuegen(QStringLiteral("tbAdress_zu_Adresskategorie"), {QStringLiteral("IDAdressKategorie")});
    // 4
    b.neueTabelle(QStringLiteral("tbAdress_zu_Adress"), QStringLiteral("IDAdresseOber"));
    b.anfuegen(QStringLiteral("tbAdress_zu_Adress"), {QStringLiteral("idAdresseUnter")});
    // 5
    b.neueTabelle(QStringLiteral("tbSaisonzeiten"), QStringLiteral("IDSaisonzeiten"));
    b.anfuegen(QStringLiteral("tbSaisonzeiten"),
               {QStringLiteral("Start"), QStringLiteral("Ende"), QStringLiteral("Saisonbezeichnung")});
    // 6
    b.anfuegen(QStringLiteral("Address"),
               {QStringLiteral("Handy"), QStringLiteral("Geburtstag"), QStringLiteral("TelGeschäft"),
                QStringLiteral("Beruf"), QStringLiteral("KKNummer"), QStringLiteral("KKGültigBis"),
                QStringLiteral("IDStatus"), QStringLiteral("IDBewertung"), QStringLiteral("IDStatus"),
                QStringLiteral("PLZPostfach"), QStringLiteral("IDAnrede"), QStringLiteral("Postfach"),
                QStringLiteral("IDKreditkarte"), QStringLiteral("Internet"), QStringLiteral("IDKlasse"),
                QStringLiteral("IDLand"), QStringLiteral("AdressNr"), QStringLiteral("EMailGeschäft"),
                QStringLiteral("FaxGeschäft"), QStringLiteral("HandyGeschäft"), QStringLiteral("WerGeändert"),
                QStringLiteral("WannGeändert"), QStringLiteral("AdressNummer"), QStringLiteral("Matchcode"),
                QStringLiteral("Branche"), QStringLiteral("Hilfsfeld"), QStringLiteral("NeuAngelegt"),
                QStringLiteral("GelöschtAdr"), QStringLiteral("WannErstellt"), QStringLiteral("WerErstellt"),
                QStringLiteral("IDKategorie"), QStringLiteral("IDÜberAdresse")});
    b.index(QStringLiteral("Address"), QStringLiteral("IDLand"));
    b.index(QStringLiteral("Address"), QStringLiteral("IDÜberAdresse"));
    b.index(QStringLiteral("Address"), QStringLiteral("Country"));
    // 7
    b.neueTabelle(QStringLiteral("tbAnsprechpartner"), QStringLiteral("IDAnsprechpartner"));
    b.anfuegen(QStringLiteral("tbAnsprechpartner"),
               {QStringLiteral("IDAdresse"), QStringLiteral("IDAnrede"), QStringLiteral("Vorname"),
                QStringLiteral("Nachname"), QStringLiteral("Position"), QStringLiteral("Strasse"), QStringLiteral("PLZ"),
                QStringLiteral("Ort"), QStringLiteral("Telefon1"), QStringLiteral("Telefon2"), QStringLiteral("Fax"),
                QStringLiteral("EMail"), QStringLiteral("Berücksichtigen"), QStringLiteral("IDLand"),
                QStringLiteral("BemerkungAnspr")});
    b.index(QStringLiteral("tbAnsprechpartner"), QStringLiteral("primary key"));
    // 8
    b.anfuegen(QStringLiteral("tbZimmernummern"),
               {QStringLiteral("AnzahlGästeDefault"), QStringLiteral("PreisDefault"), QStringLiteral("PreisNebensaison"),
                QStringLiteral("PreisZwischensaison"), QStringLiteral("PreisHauptsaison"),
                QStringLiteral("PreisSondersaison")});
    // 9
    b.neueTabelle(QStringLiteral("tbZahlung"), QStringLiteral("IDZahlung"));
    b.anfuegen(QStringLiteral("tbZahlung"),
               {QStringLiteral("IdRechnung"), QStringLiteral("Zahlung_Bem"), QStringLiteral("ZahlDatum"),
                QStringLiteral("Betrag"), QStringLiteral("Zahlart"), QStringLiteral("WasBezahlt"),
                QStringLiteral("IdBelegung")});
    // 10
    b.anfuegen(QStringLiteral("tblBelegung"),
               {QStringLiteral("Wäsche1"), QStringLiteral("Wäsche2"), QStringLiteral("Frühstück"),
                QStringLiteral("Abg_Temp"), QStringLiteral("FIX"), QStringLiteral("IST_Geteilt"),
                QStringLiteral("IDAdressRechnung"), QStringLiteral("Re_text"), QStringLiteral("Anz_Kinder"),
                QStringLiteral("Mittag"), QStringLiteral("Abendessen"), QStringLiteral("Haustier"),
                QStringLiteral("Alter_Kinder"), QStringLiteral("BelegNummer"), QStringLiteral("BelegNummer_eigen"),
                QStringLiteral("IDWieBezahlen")});
    // 11
    b.neueTabelle(QStringLiteral("tbAnreden"), QStringLiteral("IDAnrede"));
    b.anfuegen(QStringLiteral("tbAnreden"), {QStringLiteral("Anrede"), QStringLiteral("Anredetext")});
    // 12
    b.neueTabelle(QStringLiteral("tbBewertung"), QStringLiteral("IDBewertung"));
    b.anfuegen(QStringLiteral("tbBewertung"), {QStringLiteral("Bewertung"), QStringLiteral("BewerBemerkung")});
    // 13
    b.neueTabelle(QStringLiteral("tbStatus"), QStringLiteral("IDStatus"));
    b.anfuegen(QStringLiteral("tbStatus"), {QStringLiteral("Status"), QStringLiteral("StatusBemerkung")});
    // 14
    b.neueTabelle(QStringLiteral("tbKreditkarte"), QStringLiteral("IDKreditkarte"));
    b.anfuegen(QStringLiteral("tbKreditkarte"), {QStringLiteral("Kreditkarte")});
    // 15
    b.neueTabelle(QStringLiteral("tbKlasse"), QStringLiteral("IDKlasse"));
    b.anfuegen(QStringLiteral("tbKlasse"), {QStringLiteral("Klasse"), QStringLiteral("KlasseBemerkung")});
    // 16
    b.neueTabelle(QStringLiteral("tbErgebnisse"), QStringLiteral("IDErgebnis"));
    b.anfuegen(QStringLiteral("tbErgebnisse"), {QStringLiteral("ErgebDatum"), QStringLiteral("ErgebBezeichnung")});
    // 17
    b.neueTabelle(QStringLiteral("tbAdress_zu_Ergebnis"), QStringLiteral("IDErgebnis"));
    b.anfuegen(QStringLiteral("tbAdress_zu_Ergebnis"), {QStringLiteral("IDAdresse")});
    // 18, with the remark conversion
    b.neueTabelle(QStringLiteral("tbRePosten"), QStringLiteral("IDRePosten"));
    b.anfuegen(QStringLiteral("tbRePosten"),
               {QStringLiteral("IDBelegung"), QStringLiteral("ArtikelPo"), QStringLiteral("MengePo"),
                QStringLiteral("PreisPo"), QStringLiteral("IDSteuerschlüssel")});
    b.anfuegenAls(QStringLiteral("tbRePosten"), QStringLiteral("BemerkungPo"), plat::db::dbText, 255, true);
    b.anfuegen(QStringLiteral("tbRePosten"),
               {QStringLiteral("DatumPo"), QStringLiteral("AbgerechnetPo"), QStringLiteral("IDAdressePo"),
                QStringLiteral("IST_Belegung"), QStringLiteral("DatumPoBis"), QStringLiteral("AnzGästepo"),
                QStringLiteral("KeinDatum")});
    if (tf.FeldNameAendern(pfad, QStringLiteral("tbRePosten"), QStringLiteral("BemerkungPo"),
                           QStringLiteral("BemerkungPo1"), pw)) {
        b.anfuegen(QStringLiteral("tbRePosten"), {QStringLiteral("BemerkungPo")});
        beispielKopieren(pfad, QStringLiteral("UPDATE tbRePosten SET BemerkungPo = BemerkungPo1"));
    }
    b.index(QStringLiteral("tbRePosten"), QStringLiteral("primary key"));
    // 19, with the remark conversion
    b.neueTabelle(QStringLiteral("tbArtKategorie"), QStringLiteral("ArtKategorie"));
    b.anfuegen(QStringLiteral("tbArtKategorie"), {QStringLiteral("IDArtKategorie")});
    b.anfuegenAls(QStringLiteral("tbArtKategorie"), QStringLiteral("Bem_ArtKategorie"), plat::db::dbText, 255, true);
    b.anfuegen(QStringLiteral("tbArtKategorie"), {QStringLiteral("Preis"), QStringLiteral("MWST_SL")});
    tf.GetUniqueAendern(pfad, QStringLiteral("tbArtKategorie"), QStringLiteral("IDArtKategorie"), pw);
    b.takt();
    b.anfuegen(QStringLiteral("tbArtKategorie"), {QStringLiteral("KeinDatum")});
    if (tf.FeldNameAendern(pfad, QStringLiteral("tbArtKategorie"), QStringLiteral("Bem_ArtKategorie"),
                           QStringLiteral("Bem_ArtKategorie1"), pw)) {
        b.anfuegen(QStringLiteral("tbArtKategorie"), {QStringLiteral("Bem_ArtKategorie")});
        beispielKopieren(pfad, QStringLiteral("UPDATE tbArtKategorie SET Bem_ArtKategorie = Bem_ArtKategorie1"));
    }
    // 20
    b.neueTabelle(QStringLiteral("tbRechnungen"), QStringLiteral("ReNummer"));
    b.anfuegen(QStringLiteral("tbRechnungen"),
               {QStringLiteral("ReNummer_eigen"), QStringLiteral("IDAdresseRe"), QStringLiteral("DatumRe"),
                QStringLiteral("BezahltDatumRe"), QStringLiteral("BetragMWST"), QStringLiteral("BetragBrutto"),
                QStringLiteral("Skonto_Proz"), QStringLiteral("Rabatt_Proz"), QStringLiteral("Rabatt_Betrag"),
                QStringLiteral("Zahlart"), QStringLiteral("Rabatt_Bezeichnung"), QStringLiteral("Anzahlung"),
                QStringLiteral("IST_Rechnung"), QStringLiteral("ReZaehler"), QStringLiteral("BesZaehler"),
                QStringLiteral("Anz_Vor_Reise"), QStringLiteral("BetragNetto"), QStringLiteral("Gesamtzahlung_Temp")});
    // 21
    b.neueTabelle(QStringLiteral("tbErgebnisMarker"), QStringLiteral("IDErgebnisMarker"));
    b.anfuegen(QStringLiteral("tbErgebnisMarker"), {QStringLiteral("IDAdresse"), QStringLiteral("Auswahl")});
    // 22
    b.index(QStringLiteral("tbRechnungen"), QStringLiteral("primary key"));
    b.anfuegen(QStringLiteral("tbRechnungen"), {QStringLiteral("Re_TEXT1"), QStringLiteral("Re_TEXT2")});
    // 23
    b.neueTabelle(QStringLiteral("tbRechnungen_zu_Posten"), QStringLiteral("IDRechnung"));
    b.anfuegen(QStringLiteral("tbRechnungen_zu_Posten"),
               {QStringLiteral("Reihenfolge"), QStringLiteral("IDPostenRe"), QStringLiteral("IDBelegung")});
    // 24
    b.anfuegen(QStringLiteral("tbRechnungen"), {QStringLiteral("Anz_Vor_Reise")});
    // 25
    b.anfuegen(QStringLiteral("tbLänder"), {QStringLiteral("Abkürzung")});
    // 26
    b.neueTabelle(QStringLiteral("tbRabatt_text"), QStringLiteral("IDRabatt_text"));
    b.anfuegen(QStringLiteral("tbRabatt_text"), {QStringLiteral("Rabatt_Text")});
    // 27
    b.neueTabelle(QStringLiteral("tbRabatt_Betrag"), QStringLiteral("IDRabatt_Betrag"));
    b.anfuegen(QStringLiteral("tbRabatt_Betrag"), {QStringLiteral("Rabatt_Betrag")});
    // 28
    b.neueTabelle(QStringLiteral("WeitereGäste"), QStringLiteral("ID_Gast"));
    b.anfuegen(QStringLiteral("WeitereGäste"),
               {QStringLiteral("ID_Belegung"), QStringLiteral("Name"), QStringLiteral("Vorname"),
                QStringLiteral("Strasse"), QStringLiteral("PLZ"), QStringLiteral("Ort"), QStringLiteral("ID_Adresse"),
                QStringLiteral("Anrede"), QStringLiteral("Land")});
    // 29
    b.neueTabelle(QStringLiteral("tbSpalten"), QStringLiteral("SpaltenNummer"));
    b.anfuegen(QStringLiteral("tbSpalten"),
               {QStringLiteral("SpaltenName"), QStringLiteral("FlexGrid"), QStringLiteral("Breite")});
    // 30
    b.anfuegen(QStringLiteral("tbLänder"), {QStringLiteral("LänderSchlüssel")});
    // 31
    b.neueTabelle(QStringLiteral("tbSaisonzeiten"), QStringLiteral("IDSaisonzeiten"));
    b.anfuegen(QStringLiteral("tbSaisonzeiten"),
               {QStringLiteral("Start"), QStringLiteral("Ende"), QStringLiteral("Saisonbezeichnung")});
    b.index(QStringLiteral("tbSaisonzeiten"), QStringLiteral("Saisonzeiten"));
    // 32
    b.neueTabelle(QStringLiteral("tbZahlung"), QStringLiteral("IDZahlung"));
    b.anfuegen(QStringLiteral("tbZahlung"),
               {QStringLiteral("IdRechnung"), QStringLiteral("Zahlung_Bem"), QStringLiteral("ZahlDatum"),
                QStringLiteral("Betrag"), QStringLiteral("Zahlart"), QStringLiteral("WasBezahlt"),
                QStringLiteral("IdBelegung")});
    b.index(QStringLiteral("tbZahlung"), QStringLiteral("Primary key"));
    // 33
    b.anfuegen(QStringLiteral("tbZimmernummern"), {QStringLiteral("Reihenfolge_hilf")});
    // 34
    b.neueTabelle(QStringLiteral("tbSpaltenbreiten"), QStringLiteral("IDSpaltenbreiten"));
    b.anfuegen(QStringLiteral("tbSpaltenbreiten"),
               {QStringLiteral("Formular"), QStringLiteral("Steuerelement"), QStringLiteral("AnzSpalten"),
                QStringLiteral("Breiten")});
    b.index(QStringLiteral("tbSpaltenbreiten"), QStringLiteral("Formular"));
    // 35
    b.anfuegen(QStringLiteral("tbZimmernummern"),
               {QStringLiteral("PreisNebensaison"), QStringLiteral("PreisZwischensaison"),
                QStringLiteral("PreisHauptsaison"), QStringLiteral("PreisSondersaison")});
    // 36
    b.neueTabelle(QStringLiteral("tbSteuerschluessel"), QStringLiteral("IDSteuerschluessel"));
    b.anfuegen(QStringLiteral("tbSteuerschluessel"),
               {QStringLiteral("Steuersatz"), QStringLiteral("GUeltigBis"), QStringLiteral("GUeltigseit"),
                QStringLiteral("IDNachfolger"), QStringLiteral("Standard")});
    // 37
    tf.FeldGroesseAendern(pfad, QStringLiteral("tblBelegung"), QStringLiteral("Kürzel"), 50, 255, pw,
                          QStringLiteral("Kürzel_alt"), plat::db::dbText);
    b.takt();
    // 38
    tf.BestaetigungsNummernErgaenzen(pfad);
    b.takt();
    // 39
    migrationen.StandardMwstSetzen(pfad);
    b.takt();
    // 40
    b.anfuegen(QStringLiteral("tbSteuerschluessel"),
               {QStringLiteral("StandardGueltigBis"), QStringLiteral("Standard"), QStringLiteral("StandardGueltigBis")});
    // 41
    b.anfuegen(QStringLiteral("tbArtKategorie"), {QStringLiteral("istVerpflegung"), QStringLiteral("IstStandard")});
    b.anfuegen(QStringLiteral("tblBelegung"), {QStringLiteral("VerpflegungAusweisen")});
    b.anfuegen(QStringLiteral("tbRePosten"), {QStringLiteral("IstVerpflegung"), QStringLiteral("IDArtikel")});
    b.anfuegen(QStringLiteral("tbRechnungen"), {QStringLiteral("MWStRed"), QStringLiteral("MWStVoll")});
    b.anfuegen(QStringLiteral("Address"), {QStringLiteral("Raucher")});
    // The plan's period query looks reservations up by arrival and departure.
    b.index(QStringLiteral("tblBelegung"), QStringLiteral("Von"));
    b.index(QStringLiteral("tblBelegung"), QStringLiteral("Bis"));
    // The overlap test looks a room's reservations up by their departure.
    b.index(QStringLiteral("tblBelegung"), QStringLiteral("Zimmer_Bis"));
    // The guests in the house are looked up by their check-in mark.
    b.index(QStringLiteral("tblBelegung"), QStringLiteral("Checked"));
    dokumentIndizes(b);
}

} // namespace data
