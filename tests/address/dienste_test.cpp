// Contact persons, the test whether an address may be deleted and its
// deletion, category links, countries, the look-up by text and the date
// check of the address program.
#include "tests/address/adresstest.h"

#include "address/lookups/clslaenderdaten.h"
#include "address/records/clsdatum.h"

using namespace adresstest;

namespace {

class Dienste : public AdressTest {};

// --- Contact persons ---------------------------------------------------------------

TEST_F(Dienste, AnsprechpartnerSpeichernLadenLeeren)
{
    const int id = adresse();
    daten->FelderFüllen(*fenster, id);
    daten->FelderLeerenAnsprech(*fenster);
    fenster->TextSetzen("txtName2Ansprech", "O'Neill");
    fenster->TextSetzen("txtName1Ansprech", "Sean");
    fenster->TextSetzen("txtEMailAnsprech", "s@o.ie");
    fenster->TextSetzen("cboAnredeAnsprech", "Herr");
    fenster->WertSetzen("chBerücksichtigenAnsprech", 1);
    const qint32 person = daten->Ansprechspeichern(0, *fenster);
    ASSERT_GT(person, 0);
    EXPECT_EQ(wert("SELECT IDAdresse FROM tbAnsprechpartner WHERE IDAnsprechpartner = ?", {person}), id);
    EXPECT_EQ(wert("SELECT Nachname FROM tbAnsprechpartner WHERE IDAnsprechpartner = ?", {person}),
              QStringLiteral("O'Neill"));
    EXPECT_EQ(wert("SELECT Berücksichtigen FROM tbAnsprechpartner WHERE IDAnsprechpartner = ?", {person}), true);
    EXPECT_EQ(wert("SELECT IDLand FROM tbAnsprechpartner WHERE IDAnsprechpartner = ?", {person}),
              idVon("tbLänder", "Länder", "ID", "Deutschland"));

    // A second save updates the same row.
    fenster->TextSetzen("txtOrtAnsprech", "Cork");
    EXPECT_EQ(daten->Ansprechspeichern(person, *fenster), person);
    EXPECT_EQ(anzahl("tbAnsprechpartner"), 1);
    EXPECT_EQ(wert("SELECT Ort FROM tbAnsprechpartner"), QStringLiteral("Cork"));

    // Clearing leaves the address fields, txtIDAnsprech and the grid alone.
    fenster->TextSetzen("txtIDAnsprech", QString::number(person));
    fenster->aufrufe.clear();
    vovizu::AnsprechpartnerGeändert = true;
    daten->FelderLeerenAnsprech(*fenster);
    EXPECT_EQ(fenster->Text("txtName2"), QStringLiteral("Huber"));
    EXPECT_EQ(fenster->Text("txtIDAnsprech"), QString::number(person));
    EXPECT_EQ(fenster->Text("txtName2Ansprech"), QString());
    EXPECT_EQ(fenster->Wert("chBerücksichtigenAnsprech"), 0);
    EXPECT_EQ(fenster->Text("cboLandAnsprech"), QStringLiteral("Deutschland"));
    EXPECT_EQ(fenster->Text("cboAnredeAnsprech"), QString());
    EXPECT_TRUE(fenster->aufrufe.isEmpty());
    EXPECT_FALSE(vovizu::AnsprechpartnerGeändert);

    // Loading shows it again; a Null mark loads unticked; ID 0 only clears.
    daten->FelderFüllenAnsprech(*fenster, person);
    EXPECT_EQ(fenster->Text("txtName2Ansprech"), QStringLiteral("O'Neill"));
    EXPECT_EQ(fenster->Text("cboAnredeAnsprech"), QStringLiteral("Herr"));
    EXPECT_EQ(fenster->Wert("chBerücksichtigenAnsprech"), 1);
    sql("UPDATE tbAnsprechpartner SET Berücksichtigen = 0");
    daten->FelderFüllenAnsprech(*fenster, person);
    EXPECT_EQ(fenster->Wert("chBerücksichtigenAnsprech"), 0);
    daten->FelderFüllenAnsprech(*fenster, 0);
    EXPECT_EQ(fenster->Text("txtName2Ansprech"), QString());
    EXPECT_THROW(daten->FelderFüllenAnsprech(*fenster, person + 1), plat::VbError);
}

// --- Use test and deletion -----------------------------------------------------------

TEST_F(Dienste, VerwendungstestUndLoeschen)
{
    struct Fall {
        const char *name;
        const char *sql; // one "?" for the address
        bool frei;
    };
    const Fall faelle[] = {
        {"nur Gast einer Reservierung", "INSERT INTO tblBelegung (GastID, Kürzel) VALUES (?, 'a')", false},
        {"nur Rechnungsadresse", "INSERT INTO tblBelegung (IDAdressRechnung, Kürzel) VALUES (?, 'b')", false},
        {"Empfänger eines Dokuments", "INSERT INTO tbRechnungen (ReNummer, IDAdresseRe) VALUES (1, ?)", false},
        {"übergeordnete Adresse", "INSERT INTO tbAdress_zu_Adress (IDAdresseOber) VALUES (?)", false},
        {"untergeordnete Adresse", "INSERT INTO tbAdress_zu_Adress (idAdresseUnter) VALUES (?)", false},
        {"Adresse eines Postens",
         "INSERT INTO tbRePosten (IDAdressePo, AbgerechnetPo, IST_Belegung) VALUES (?, 'Nein', 'N')", false},
        {"weiterer Gast", "INSERT INTO WeitereGäste (ID_Adresse) VALUES (?)", false},
        {"nur Ansprechpartner", "INSERT INTO tbAnsprechpartner (IDAdresse, Nachname) VALUES (?, 'B')", true},
        {"nur Kategorie", "INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (?, 4)", true},
        {"nur Auswahl", "INSERT INTO tbAdress_zu_Ergebnis (IDErgebnis, IDAdresse) VALUES (9, ?)", true},
        {"nur Benutzt-Marken", "UPDATE Address SET BenutztVon1 = 'Pension', BenutztVon2 = 'Blockbuchung' WHERE ID = ?",
         true},
    };
    const int andere = adresse();
    sql("INSERT INTO tbAnsprechpartner (IDAdresse, Nachname) VALUES (?, 'bleibt')", {andere});
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        for (const char *t : {"tblBelegung", "tbRechnungen", "tbAdress_zu_Adress", "tbRePosten", "WeitereGäste"})
            sql(QStringLiteral("DELETE FROM ") + QString::fromUtf8(t));
        const int id = adresse();
        EXPECT_TRUE(daten->AdressenLöschMoeglich(id));
        sql(QString::fromUtf8(f.sql), {id});
        EXPECT_EQ(daten->AdressenLöschMoeglich(id), f.frei);
        EXPECT_EQ(daten->AdresseLöschen(id), f.frei);
        EXPECT_EQ(daten->AdressVorhanden(id), !f.frei);
        if (f.frei) {
            EXPECT_EQ(wert("SELECT count(*) FROM tbAnsprechpartner WHERE IDAdresse = ?", {id}), 0);
            EXPECT_EQ(wert("SELECT count(*) FROM tbAdress_zu_Adresskategorie WHERE IDAdresse = ?", {id}), 0);
            EXPECT_EQ(wert("SELECT count(*) FROM tbAdress_zu_Ergebnis WHERE IDAdresse = ?", {id}), 0);
        }
    }
    EXPECT_TRUE(daten->AdressVorhanden(andere));
    EXPECT_EQ(anzahl("tbAnsprechpartner"), 1);
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Dienste, FehlgeschlagenerVerwendungstestGibtFalsch)
{
    const int id = adresse();
    // The item table behind its link is gone.
    plat::db::Database::open(env.file(data::kZentral), plat::db::passwordConnect())
        .execute("DROP TABLE tbRePosten");
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    EXPECT_FALSE(daten->AdressenLöschMoeglich(id));
    EXPECT_FALSE(daten->AdresseLöschen(id));
    ASSERT_EQ(antworten.messages().size(), 2);
    for (const plat::DialogRecord &m : antworten.messages()) {
        EXPECT_EQ(m.title, QStringLiteral("Adressverwaltung"));
        EXPECT_EQ(m.icon, plat::Icon::None);
    }
    EXPECT_TRUE(daten->AdressVorhanden(id));
}

// --- Category links -----------------------------------------------------------------

TEST_F(Dienste, KategorieverknuepfungenLesenUndErsetzen)
{
    const int id = adresse();
    const int andere = adresse();
    sql("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (?, 8)", {andere});
    daten->ListeMarkieren(id);
    EXPECT_EQ(vovizu::KategorieListe, QList<qint32>{0});

    vovizu::KategorieListe = {3, 5, 7};
    daten->KatSpeichern(id);
    daten->KatSpeichern(id);
    vovizu::KategorieListe = {};
    daten->ListeMarkieren(id);
    EXPECT_EQ(vovizu::KategorieListe, (QList<qint32>{3, 5, 7}));
    EXPECT_EQ(wert("SELECT count(*) FROM tbAdress_zu_Adresskategorie WHERE IDAdresse = ?", {id}), 3);

    // Each category once, even when the list names it twice.
    vovizu::KategorieListe = {5, 5, 9};
    daten->KatSpeichern(id);
    EXPECT_EQ(wert("SELECT count(*) FROM tbAdress_zu_Adresskategorie WHERE IDAdresse = ?", {id}), 2);

    // A store that fails after its deletion keeps the old links.
    einfuegenSperren("tbAdress_zu_Adresskategorie", "IDAdressKategorie", 999);
    vovizu::KategorieListe = {1, 999};
    EXPECT_THROW(daten->KatSpeichern(id), plat::VbError);
    daten->ListeMarkieren(id);
    EXPECT_EQ(vovizu::KategorieListe, (QList<qint32>{5, 9}));

    // The single 0 removes all.
    vovizu::KategorieListe = {0};
    daten->KatSpeichern(id);
    EXPECT_EQ(wert("SELECT count(*) FROM tbAdress_zu_Adresskategorie WHERE IDAdresse = ?", {id}), 0);
    EXPECT_EQ(wert("SELECT count(*) FROM tbAdress_zu_Adresskategorie WHERE IDAdresse = ?", {andere}), 1);
}

// --- Countries -----------------------------------------------------------------------

TEST_F(Dienste, LaenderAktualisierenUndSuchen)
{
    const int oesterreich = idVon("tbLänder", "Länder", "ID", "Österreich");
    const int schweiz = idVon("tbLänder", "Länder", "ID", "Schweiz");
    const int bekannt = adresse({{"LastName", "A"}, {"Country", "ÖSTERREICH"}});
    const int leer = adresse({{"LastName", "B"}, {"Country", ""}});
    const int unbekannt = adresse({{"LastName", "C"}, {"Country", "Atlantis"}});
    const int gesetzt = adresse({{"LastName", "D"}, {"Country", "Österreich"}, {"IDLand", schweiz}});
    daten->LänderAktualisieren();
    EXPECT_EQ(spalte(bekannt, "IDLand"), oesterreich);
    EXPECT_TRUE(spalte(leer, "IDLand").isNull());
    EXPECT_TRUE(spalte(unbekannt, "IDLand").isNull());
    EXPECT_EQ(spalte(gesetzt, "IDLand"), schweiz);
    EXPECT_EQ(anzahl("tbLänder"), 3);

    EXPECT_EQ(daten->IDLandSuchen("deutschland"), idVon("tbLänder", "Länder", "ID", "Deutschland"));
    EXPECT_EQ(daten->IDLandSuchen("Atlantis"), 0);
}

TEST_F(Dienste, NaechsterLaenderschluessel)
{
    struct Fall {
        QStringList schluessel;
        short naechster;
    };
    const Fall faelle[] = {
        {{}, 1},
        {{"", ""}, 1},
        {{"2", "9", "10"}, 11},
        {{"13"}, 14},
        // A key typed by hand that is no whole number is passed over.
        {{"2", "DE", "10"}, 11},
        {{"DE", "2.5", " 7 "}, 8},
        {{"X"}, 1},
    };
    for (const Fall &f : faelle) {
        sql("DELETE FROM tbLänder");
        for (const QString &k : f.schluessel)
            sql("INSERT INTO tbLänder (Länder, LänderSchlüssel) VALUES ('L', ?)", {k.isEmpty() ? QVariant() : k});
        EXPECT_EQ(vovizu::clsLänderdaten(db).NächsterSchlüssel(), f.naechster) << f.schluessel.join(',').toStdString();
    }
    // The highest key 32767, or a key beyond the range: the overflow reaches
    // the caller.
    for (const char *k : {"32767", "40000"}) {
        sql("DELETE FROM tbLänder");
        sql("INSERT INTO tbLänder (Länder, LänderSchlüssel) VALUES ('L', ?)", {QString::fromUtf8(k)});
        try {
            vovizu::clsLänderdaten(db).NächsterSchlüssel();
            ADD_FAILURE() << k;
        } catch (const plat::VbError &e) {
            EXPECT_EQ(e.number(), 6) << k;
        }
    }
}

// --- Look-up by text -----------------------------------------------------------------

TEST_F(Dienste, BoundTextSuchen)
{
    vovizu::clsDBCboEinstellen &suche = vovizu::DBCboEinstellen(db);
    EXPECT_EQ(&suche, vovizu::objDBCboEinstellen.get());
    const int frau = idVon("tbAnreden", "Anrede", "IDAnrede", "Frau");
    sql("INSERT INTO tbAnreden (Anrede) VALUES ('Mrs O''Hara'), ('FRAU'), ('%')");
    EXPECT_EQ(suche.BoundTextSuchen("tbAnreden", "Anrede", "IDAnrede", "Frau"), frau);
    EXPECT_EQ(suche.BoundTextSuchen("tbAnreden", "Anrede", "IDAnrede", "frau"), frau);
    EXPECT_EQ(suche.BoundTextSuchen("tbAnreden", "Anrede", "IDAnrede", "Baronin"), 0);
    EXPECT_EQ(suche.BoundTextSuchen("tbAnreden", "Anrede", "IDAnrede", "Mrs O'Hara"),
              idVon("tbAnreden", "Anrede", "IDAnrede", "Mrs O'Hara"));
    EXPECT_EQ(suche.BoundTextSuchen("tbAnreden", "Anrede", "IDAnrede", "%"), idVon("tbAnreden", "Anrede", "IDAnrede", "%"));
    EXPECT_EQ(suche.BoundTextSuchen("tbAnreden", "Anrede", "IDAnrede", "H%"), 0);
    EXPECT_THROW(suche.BoundTextSuchen("tbGibtsNicht", "Anrede", "IDAnrede", "Frau"), plat::VbError);
    vovizu::GemeinsameObjekteFreigeben();
    EXPECT_EQ(vovizu::objDBCboEinstellen, nullptr);
}

// --- Date check ------------------------------------------------------------------------

TEST_F(Dienste, IstDatumMitHeuteIn2010)
{
    HeuteSetzen(QDate(2010, 6, 1));
    struct Fall {
        const char *text;
        bool gueltig;
    };
    const Fall faelle[] = {
        {"1.1.2010", true},    {"01.01.10", true},    {"29.02.2008", true},   {"29.02.2000", true},
        {"1.1.1890", true},    {"31.12.2130", true},  {"01.01.30", true},     {"01.01.31", true},
        {"29.02.2009", false}, {"31.04.2010", false}, {"30.02.2012", false},  {"1.1.210", false},
        {"001.1.2010", false}, {"1.1", false},        {"1.1.2010.", false},   {"0.1.2010", false},
        {"1.13.2010", false},  {"1-1-2010", false},   {"29.02.2100", false},  {"31.12.1889", false},
        {"1.1.2131", false},   {"", false},
    };
    vovizu::clsDatum &datum = vovizu::Datum();
    for (const Fall &f : faelle) {
        QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(datum.IstDatum(text), f.gueltig) << '"' << f.text << '"';
    }
    EXPECT_EQ(datum.Anfangsjahr, 1890);
    EXPECT_EQ(datum.EndJahr, 2130);

    // The caller's text is trimmed; bounds set beforehand count for nothing.
    QString mitRand = QStringLiteral(" 1.1.2010 ");
    datum.Anfangsjahr = 2011;
    EXPECT_TRUE(datum.IstDatum(mitRand));
    EXPECT_EQ(mitRand, QStringLiteral("1.1.2010"));
    // Two-digit years: 30 is 2030, 31 is 1931 (outside bounds starting 1932).
    HeuteSetzen(QDate(2052, 1, 1));
    QString einunddreissig = QStringLiteral("1.1.31"), dreissig = QStringLiteral("1.1.30");
    EXPECT_FALSE(datum.IstDatum(einunddreissig));
    EXPECT_TRUE(datum.IstDatum(dreissig));
    EXPECT_TRUE(meldungen().isEmpty());
}

} // namespace
