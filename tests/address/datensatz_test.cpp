// Saving, loading and clearing one address through the detail window: the
// stamps of who created and changed it, its number, the columns that become
// Null, the inverted regular-customer mark, dates, and the old salutation and
// country texts that a load turns into list entries.
#include "tests/address/adresstest.h"

using namespace adresstest;
using vovizu::clsAdressDaten;

namespace {

class Datensatz : public AdressTest {};

TEST_F(Datensatz, NeueAdresseBekommtNummerStempelUndHerkunft)
{
    neueAdresseTippen();
    fenster->TextSetzen(QStringLiteral("txtBranche"), QString());
    const qint32 id = speichern();
    ASSERT_GT(id, 0);
    EXPECT_EQ(spalte(id, "AdressNr"), QString::number(id));
    EXPECT_EQ(fenster->Text("txtAdressnummer"), QString::number(id));
    EXPECT_EQ(spalte(id, "WannErstellt"), tag(2026, 3, 15));
    EXPECT_EQ(spalte(id, "WerErstellt"), kBenutzer);
    EXPECT_EQ(fenster->Text("txtAngelegtAm"), QStringLiteral("15.03.2026"));
    EXPECT_EQ(fenster->Text("txtangelegtVon"), kBenutzer);
    EXPECT_TRUE(spalte(id, "WannGeändert").isNull());
    EXPECT_TRUE(spalte(id, "WerGeändert").isNull());
    EXPECT_EQ(spalte(id, "Herkunft5"), QStringLiteral("Adressverwaltung"));
    for (const char *leer : {"Herkunft1", "Herkunft2", "Herkunft3", "Herkunft4", "BenutztVon1", "BenutztVon2",
                             "BenutztVon3", "BenutztVon4", "BenutztVon5"})
        EXPECT_TRUE(spalte(id, leer).isNull()) << leer;
    // Only the listed columns become Null when empty; other boxes store "".
    for (const char *null : {"IDAnrede", "IDStatus", "IDKlasse", "IDBewertung", "IDKreditkarte", "Geburtstag",
                             "KKGültigBis"})
        EXPECT_TRUE(spalte(id, null).isNull()) << null;
    EXPECT_EQ(spalte(id, "Branche"), QString());
    EXPECT_FALSE(spalte(id, "Branche").isNull());
    EXPECT_EQ(spalte(id, "Country"), QStringLiteral("Deutschland"));
    EXPECT_EQ(spalte(id, "IDLand"), idVon("tbLänder", "Länder", "ID", "Deutschland"));
    EXPECT_EQ(spalte(id, "OwnerID"), 1);
    EXPECT_EQ(spalte(id, "Raucher"), 0);
    EXPECT_TRUE(vovizu::ÜbersichtAktualisieren);
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Datensatz, GetippteNummerUndDatumBleiben)
{
    neueAdresseTippen();
    fenster->TextSetzen("txtAdressnummer", "K-17");
    fenster->TextSetzen("txtKreditkarteBis", "1.12.13");
    fenster->TextSetzen("txtGeburtsdatum", "29.02.1960");
    const qint32 id = speichern();
    EXPECT_EQ(spalte(id, "AdressNr"), QStringLiteral("K-17"));
    EXPECT_EQ(spalte(id, "KKGültigBis"), tag(2013, 12, 1));
    EXPECT_EQ(spalte(id, "Geburtstag"), tag(1960, 2, 29));

    daten->FelderFüllen(*fenster, id);
    EXPECT_EQ(fenster->Text("txtKreditkarteBis"), QStringLiteral("01.12.2013"));
    EXPECT_EQ(fenster->Text("txtGeburtsdatum"), QStringLiteral("29.02.1960"));
    EXPECT_EQ(fenster->Text("txtAdressnummer"), QStringLiteral("K-17"));
}

TEST_F(Datensatz, AenderungStempeltTagUndBenutzer)
{
    neueAdresseTippen();
    const qint32 id = speichern();

    // Saved again the same day: the change is stamped, the boxes show it.
    fenster->TextSetzen("txtOrt", "Ulm");
    speichern();
    EXPECT_EQ(spalte(id, "City"), QStringLiteral("Ulm"));
    EXPECT_EQ(spalte(id, "WannGeändert"), tag(2026, 3, 15));
    EXPECT_EQ(spalte(id, "WerGeändert"), kBenutzer);
    EXPECT_EQ(fenster->Text("txtgeändertAm"), QStringLiteral("15.03.2026"));
    EXPECT_EQ(fenster->Text("txtGeändertVon"), kBenutzer);

    // A day later another user changes it: that day and that name, although
    // the boxes showed the first change.
    HeuteSetzen(QDate(2026, 3, 16));
    vovizu::BenutzerName = QStringLiteral("kschulz");
    daten->FelderFüllen(*fenster, id);
    fenster->TextSetzen("txtOrt", "Neu-Ulm");
    speichern();
    EXPECT_EQ(spalte(id, "WannGeändert"), tag(2026, 3, 16));
    EXPECT_EQ(spalte(id, "WerGeändert"), QStringLiteral("kschulz"));
    EXPECT_EQ(fenster->Text("txtGeändertVon"), QStringLiteral("kschulz"));

    // A name typed into the box is stored instead, also as the only change.
    fenster->TextSetzen("txtGeändertVon", "Chefin");
    speichern();
    EXPECT_EQ(spalte(id, "WerGeändert"), QStringLiteral("Chefin"));
    EXPECT_EQ(spalte(id, "WerErstellt"), kBenutzer);
    EXPECT_EQ(spalte(id, "WannErstellt"), tag(2026, 3, 15));
}

TEST_F(Datensatz, OhneAenderungWirdNichtsGeschrieben)
{
    const int id = adresse({{"LastName", "Huber"}, {"AdressNr", "7"}, {"Country", "Deutschland"},
                            {"IDLand", idVon("tbLänder", "Länder", "ID", "Deutschland")}});
    daten->FelderFüllen(*fenster, id);
    // A change behind the window's back shows whether the row is written.
    sql("UPDATE Address SET City = 'Ulm' WHERE ID = ?", {id});
    EXPECT_EQ(speichern(), id);
    EXPECT_EQ(spalte(id, "City"), QStringLiteral("Ulm"));
    EXPECT_TRUE(spalte(id, "WannGeändert").isNull());
    EXPECT_TRUE(spalte(id, "WerGeändert").isNull());
    EXPECT_TRUE(fenster->Text("txtgeändertAm").isEmpty());
}

TEST_F(Datensatz, BestehendeAdresseOhneAngelegtAmBleibtNull)
{
    const int id = adresse({{"LastName", "Huber"}, {"AdressNr", "7"}, {"Herkunft1", "Pension"},
                            {"BenutztVon3", "Hof"}});
    daten->FelderFüllen(*fenster, id);
    EXPECT_TRUE(fenster->Text("txtAngelegtAm").isEmpty());
    fenster->TextSetzen("txtName1", "Anna");
    speichern();
    EXPECT_EQ(spalte(id, "FirstName"), QStringLiteral("Anna"));
    EXPECT_TRUE(spalte(id, "WannErstellt").isNull());
    EXPECT_TRUE(spalte(id, "WerErstellt").isNull());
    EXPECT_EQ(spalte(id, "Herkunft1"), QStringLiteral("Pension"));
    EXPECT_EQ(spalte(id, "BenutztVon3"), QStringLiteral("Hof"));
    EXPECT_TRUE(spalte(id, "Herkunft5").isNull());
}

TEST_F(Datensatz, StammkundeWirdUmgekehrtGespeichert)
{
    struct Fall {
        const char *name;
        int gespeichert;
        int angezeigt;
        int getickt; // -1: box untouched
        int danach;
    };
    const Fall faelle[] = {
        {"2 bleibt unberührt 2", 2, 0, -1, 2},
        {"2 angekreuzt wird 0", 2, 0, 1, 0},
        {"Stammkunde abgewählt wird 1", 0, 1, 0, 1},
        {"1 angekreuzt wird 0", 1, 0, 1, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const int id = adresse({{"LastName", "Huber"}, {"AdressNr", "1"}, {"OwnerID", f.gespeichert}});
        daten->FelderFüllen(*fenster, id);
        EXPECT_EQ(fenster->Wert("chStammkunde"), f.angezeigt);
        if (f.getickt >= 0)
            fenster->WertSetzen("chStammkunde", f.getickt);
        fenster->TextSetzen("txtName1", "x");
        speichern();
        EXPECT_EQ(spalte(id, "OwnerID"), f.danach);
    }
}

TEST_F(Datensatz, AlteAnredeUndLandWerdenListeneintraege)
{
    const int frau = idVon("tbAnreden", "Anrede", "IDAnrede", "Frau");
    // Found in the list: chosen, the row stays as it is.
    const int a = adresse({{"LastName", "A"}, {"Anrede", "frau"}, {"Country", "Österreich"}});
    daten->FelderFüllen(*fenster, a);
    EXPECT_EQ(fenster->BoundText("cboAnrede"), QString::number(frau));
    EXPECT_EQ(fenster->Text("cboAnrede"), QStringLiteral("Frau"));
    EXPECT_EQ(fenster->Text("cboLand"), QStringLiteral("Österreich"));
    EXPECT_TRUE(spalte(a, "IDAnrede").isNull());
    EXPECT_TRUE(spalte(a, "IDLand").isNull());
    EXPECT_EQ(anzahl("tbAnreden"), 2);

    // Missing: added, the list refreshed and the key stored during the load.
    sql("INSERT INTO tbLänder (Länder, LänderSchlüssel) VALUES ('Chile', '12')");
    sql("UPDATE tbLänder SET LänderSchlüssel = '9' WHERE Länder = 'Deutschland'");
    sql("UPDATE tbLänder SET LänderSchlüssel = NULL WHERE Länder <> 'Deutschland' AND Länder <> 'Chile'");
    const int b = adresse({{"LastName", "B"}, {"Anrede", "Prof. Dr."}, {"Country", "Côte d'Ivoire"}});
    fenster->aufrufe.clear();
    daten->FelderFüllen(*fenster, b);
    const int prof = idVon("tbAnreden", "Anrede", "IDAnrede", "Prof. Dr.");
    const int cote = idVon("tbLänder", "Länder", "ID", "Côte d'Ivoire");
    ASSERT_GT(prof, 0);
    ASSERT_GT(cote, 0);
    EXPECT_EQ(spalte(b, "IDAnrede"), prof);
    EXPECT_EQ(spalte(b, "IDLand"), cote);
    EXPECT_EQ(wert("SELECT LänderSchlüssel FROM tbLänder WHERE ID = ?", {cote}), QStringLiteral("13"));
    EXPECT_EQ(fenster->Text("cboAnrede"), QStringLiteral("Prof. Dr."));
    EXPECT_EQ(fenster->BoundText("cboLand"), QString::number(cote));
    EXPECT_TRUE(fenster->aufrufe.contains("DatenAktualisieren dtaAnrede"));
    EXPECT_TRUE(fenster->aufrufe.contains("DatenAktualisieren dtaLand"));

    // A key of the row wins over its text; an empty country text chooses none,
    // not the "Deutschland" of the clearing.
    const int c = adresse({{"LastName", "C"}, {"IDAnrede", frau}, {"Anrede", "Herr"}, {"Country", ""}});
    daten->FelderFüllen(*fenster, c);
    EXPECT_EQ(fenster->Text("cboAnrede"), QStringLiteral("Frau"));
    EXPECT_EQ(fenster->BoundText("cboLand"), QString());
    EXPECT_EQ(fenster->Text("cboLand"), QString());
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Datensatz, FehlgeschlageneUmwandlungWirdGemeldetUndDerRestGeladen)
{
    einfuegenSperren("tbAnreden");
    const int id = adresse({{"LastName", "Huber"}, {"City", "Ulm"}, {"Anrede", "Dr."}, {"Country", "Schweiz"}});
    antworten.answer(plat::vbOK);
    daten->FelderFüllen(*fenster, id);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Adressverwaltung"));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_EQ(fenster->BoundText("cboAnrede"), QString());
    EXPECT_EQ(fenster->Text("cboAnrede"), QString());
    EXPECT_EQ(fenster->Text("cboLand"), QStringLiteral("Schweiz"));
    EXPECT_EQ(fenster->Text("txtOrt"), QStringLiteral("Ulm"));
    EXPECT_EQ(fenster->Text("txtIDAdresse"), QString::number(id));
    EXPECT_TRUE(spalte(id, "IDAnrede").isNull());
}

TEST_F(Datensatz, LesefehlerLaesstDieVorigeAdresseStehen)
{
    const int id = adresse({{"LastName", "Huber"}, {"City", "Ulm"}});
    daten->FelderFüllen(*fenster, id);
    vovizu::AdresseGeändert = true;
    fenster->TextSetzen("txtOrt", "Neu-Ulm");
    db.close();
    EXPECT_THROW(daten->FelderFüllen(*fenster, id + 1), plat::VbError);
    EXPECT_EQ(fenster->Text("txtIDAdresse"), QString::number(id));
    EXPECT_EQ(fenster->Text("txtName2"), QStringLiteral("Huber"));
    EXPECT_EQ(fenster->Text("txtOrt"), QStringLiteral("Neu-Ulm"));
    EXPECT_TRUE(vovizu::AdresseGeändert);
    db = plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
}

TEST_F(Datensatz, LeerenUndLadenOhneZeile)
{
    sql("INSERT INTO tbAdresskategorie (AdressKatName, FeiertagsBezogen) VALUES ('Presse', 'N')");
    fenster->TextSetzen("txtIDAdresse", "41");
    fenster->TextSetzen("txtOrt", "Ulm");
    fenster->TextSetzen("txtName2Ansprech", "Berg");
    fenster->WertSetzen("chRaucher", 1);
    daten->FelderLeeren(*fenster);
    EXPECT_EQ(fenster->Text("txtIDAdresse"), QStringLiteral("41"));
    EXPECT_EQ(fenster->Text("txtOrt"), QString());
    EXPECT_EQ(fenster->Text("txtName2Ansprech"), QString());
    EXPECT_EQ(fenster->Wert("chRaucher"), 0);
    EXPECT_EQ(fenster->Text("cboLand"), QStringLiteral("Deutschland"));
    EXPECT_FALSE(fenster->Aktiviert("txtGeändertVon"));
    EXPECT_TRUE(fenster->Aktiviert("txtangelegtVon"));

    // Without "Deutschland" no country is chosen.
    sql("DELETE FROM tbLänder WHERE Länder = 'Deutschland'");
    daten->FelderLeeren(*fenster);
    EXPECT_EQ(fenster->BoundText("cboLand"), QString());

    // An ID without a row: cleared, the ID box as it was, the closing steps
    // still run for it, the marks cleared.
    vovizu::AdresseGeändert = vovizu::ZuordnungGeändert = vovizu::AnsprechpartnerGeändert = true;
    fenster->aufrufe.clear();
    daten->FelderFüllen(*fenster, 41);
    EXPECT_EQ(fenster->Text("txtIDAdresse"), QStringLiteral("41"));
    EXPECT_EQ(fenster->aufrufe, (QStringList{"FlexFüllen 41", "OptionWählen opAlle(0)", "LstMarkieren"}));
    EXPECT_EQ(vovizu::KategorieListe, QList<qint32>{0});
    EXPECT_FALSE(vovizu::AdresseGeändert || vovizu::ZuordnungGeändert || vovizu::AnsprechpartnerGeändert);
    // Saving it fails: there is no current row, and nothing is stored.
    fenster->TextSetzen("txtName2", "Huber");
    try {
        daten->AdressSpeichern(41, *fenster);
        ADD_FAILURE() << "gespeichert";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.description(), QStringLiteral("Kein aktueller Datensatz."));
    }
    EXPECT_EQ(anzahl("Address"), 0);
}

TEST_F(Datensatz, LadenZeigtSpaltenUnteradressenUndKategorien)
{
    const int ober = adresse({{"LastName", "Firma"}, {"Raucher", QVariant()}, {"OwnerID", 0},
                              {"Geburtstag", QDate(1970, 5, 4)}, {"Tele-Fax", "0711 9"},
                              {"WerGeändert", "alt"}, {"WannGeändert", QDate(2020, 1, 2)}});
    const int unter = adresse({{"LastName", "Berg"}, {"FirstName", "Eva"}, {"City", "Ulm"}, {"AdressNr", "U1"}});
    sql("INSERT INTO tbAdress_zu_Adress (IDAdresseOber, idAdresseUnter) VALUES (?, ?)", {ober, unter});
    sql("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (?, 5), (?, 3)", {ober, ober});
    daten->FelderFüllen(*fenster, ober);
    EXPECT_EQ(fenster->Wert("chRaucher"), 0);
    EXPECT_EQ(fenster->Wert("chStammkunde"), 1);
    EXPECT_EQ(fenster->Text("txtGeburtsdatum"), QStringLiteral("04.05.1970"));
    EXPECT_EQ(fenster->Text("txtFAX"), QStringLiteral("0711 9"));
    EXPECT_EQ(fenster->Text("txtgeändertAm"), QStringLiteral("02.01.2020"));
    EXPECT_EQ(fenster->Text("txtGeändertVon"), QStringLiteral("alt"));
    EXPECT_TRUE(fenster->Aktiviert("txtGeändertVon"));
    EXPECT_FALSE(fenster->Aktiviert("txtangelegtVon"));
    EXPECT_EQ(vovizu::KategorieListe.size(), 2);
    ASSERT_EQ(fenster->unteradressen.size(), 1);
    const vovizu::Unteradresse &u = fenster->unteradressen[0];
    EXPECT_EQ(u.ID, unter);
    EXPECT_EQ(QStringList({u.Auswahl, u.Nummer, u.Nachname, u.Vorname, u.Ort}),
              QStringList({"X", "U1", "Berg", "Eva", "Ulm"}));
    EXPECT_EQ(fenster->spaltenbreiten, (QList<int>{0, 800, 1000, 2000, 2000, 2000}));
}

} // namespace
