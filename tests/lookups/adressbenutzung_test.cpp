// Address usage marks and the references that keep an address from being
// deleted.
#include "tests/lookups/lookups_support.h"

#include "main/startup/adressbenutzung.h"

using namespace stavenor;

namespace {

class AdressTest : public lookuptest::LookupTest {
protected:
    int adresse(const QString &name = QStringLiteral("Huber"))
    {
        sql(QStringLiteral("INSERT INTO Address (LastName) VALUES (?)"), {name});
        return wert(QStringLiteral("SELECT max(ID) FROM Address")).toInt();
    }

    // BenutztVon1..5 and Herkunft1..5 of an address, "-" for an empty mark.
    QStringList marken(int id)
    {
        QStringList m;
        plat::db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM Address WHERE ID = ?"), {id});
        for (const char *art : {"BenutztVon", "Herkunft"})
            for (int i = 1; i <= 5; ++i) {
                const QVariant v = rs.value(QString::fromUtf8(art) + QString::number(i));
                m << (v.isNull() ? QStringLiteral("-") : v.toString());
            }
        return m;
    }
};

TEST_F(AdressTest, MarkenLandenImPlatzDerInstallation)
{
    struct Fall {
        short installation;
        int platz; // 1, 3 or 4
    };
    for (const Fall f : {Fall{0, 1}, Fall{1, 3}, Fall{2, 4}}) {
        SCOPED_TRACE(f.installation);
        InstallationsnamenSetzen(f.installation);
        const int id = adresse();
        AdresseBenutztVon(id, true);
        QStringList erwartet(10, QStringLiteral("-"));
        erwartet[f.platz - 1] = lookuptest::kTitel;
        erwartet[5 + f.platz - 1] = lookuptest::kTitel;
        EXPECT_EQ(marken(id), erwartet);
    }
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(AdressTest, VorhandeneHerkunftBleibt)
{
    InstallationsnamenSetzen(1);
    const int id = adresse();
    sql(QStringLiteral("UPDATE Address SET Herkunft3 = 'Gasthof Alt', BenutztVon2 = 'Blockbuchung', "
                       "BenutztVon5 = 'Adressverwaltung' WHERE ID = ?"),
        {id});
    AdresseBenutztVon(id, true);
    EXPECT_EQ(marken(id), (QStringList{"-", "Blockbuchung", lookuptest::kTitel, "-", "Adressverwaltung", "-", "-",
                                       "Gasthof Alt", "-", "-"}));
}

TEST_F(AdressTest, NutzungEndetMitDerLetztenReservierungDesGastes)
{
    const int id = adresse();
    const int erste = belegung(1, QDate(2010, 1, 1), QDate(2010, 1, 3), false, id);
    const int zweite = belegung(1, QDate(2010, 2, 1), QDate(2010, 2, 3), true, id);
    AdresseBenutztVon(id, true);

    sql(QStringLiteral("DELETE FROM tblBelegung WHERE ID = ?"), {erste});
    AdresseBenutztVon(id, false); // the parked reservation still names the guest
    EXPECT_EQ(marken(id)[0], lookuptest::kTitel);

    sql(QStringLiteral("DELETE FROM tblBelegung WHERE ID = ?"), {zweite});
    AdresseBenutztVon(id, false);
    EXPECT_EQ(marken(id)[0], QStringLiteral("-"));
    EXPECT_EQ(marken(id)[5], lookuptest::kTitel);
}

TEST_F(AdressTest, UnbekannteAdresseWirdGemeldetUndNichtsGeschrieben)
{
    antworten.answer(plat::vbOK);
    AdresseBenutztVon(4711, true);
    EXPECT_EQ(meldungen(), QStringList{plat::VbError::standardDescription(plat::err::NoCurrentRecord)});
    EXPECT_EQ(anzahl(QStringLiteral("Address")), 0);
}

TEST_F(AdressTest, AdressenOhneBelegungVerlierenNurDieNutzungsmarkeDerInstallation)
{
    InstallationsnamenSetzen(2);
    const int gast = adresse(QStringLiteral("Gast"));
    const int nurRechnung = adresse(QStringLiteral("Firma"));
    const int frei = adresse(QStringLiteral("Frei"));
    belegung(1, QDate(2010, 1, 1), QDate(2010, 1, 3), false, gast, nurRechnung);
    sql(QStringLiteral("UPDATE Address SET BenutztVon1 = 'A', BenutztVon2 = 'B', BenutztVon3 = 'C', "
                       "BenutztVon4 = 'D', BenutztVon5 = 'E', Herkunft4 = 'H'"));

    AdressenOhneBelegung();

    const QStringList behalten{"A", "B", "C", "D", "E", "-", "-", "-", "H", "-"};
    const QStringList geleert{"A", "B", "C", "-", "E", "-", "-", "-", "H", "-"};
    EXPECT_EQ(marken(gast), behalten);
    EXPECT_EQ(marken(nurRechnung), geleert);
    EXPECT_EQ(marken(frei), geleert);
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(AdressTest, GastHatBelegungenZaehltJedeReservierungAlsGast)
{
    const int gast = adresse();
    const int firma = adresse();
    EXPECT_FALSE(GastHatBelegungen(gast));
    belegung(QVariant(), QDate(2010, 1, 1), QDate(2010, 1, 3), true, gast, firma);
    EXPECT_TRUE(GastHatBelegungen(gast));
    EXPECT_FALSE(GastHatBelegungen(firma));
}

TEST_F(AdressTest, AdresseFreiNurOhneJedenVerweis)
{
    struct Verweis {
        const char *name;
        const char *sql;
    };
    const Verweis verweise[] = {
        {"Gast", "INSERT INTO tblBelegung (GastID, Kürzel) VALUES (?, 'a')"},
        {"Rechnungsadresse", "INSERT INTO tblBelegung (IDAdressRechnung, Kürzel) VALUES (?, 'b')"},
        {"Empfänger eines Dokuments", "INSERT INTO tbRechnungen (ReNummer, IDAdresseRe) VALUES (1, ?)"},
        {"übergeordnete Adresse", "INSERT INTO tbAdress_zu_Adress (IDAdresseOber) VALUES (?)"},
        {"untergeordnete Adresse", "INSERT INTO tbAdress_zu_Adress (idAdresseUnter) VALUES (?)"},
        {"Adresse eines Postens", "INSERT INTO tbRePosten (IDAdressePo, AbgerechnetPo, IST_Belegung) VALUES (?, 'Nein', 'N')"},
        {"weiterer Gast", "INSERT INTO WeitereGäste (ID_Adresse) VALUES (?)"},
    };
    const int andere = adresse();
    for (const Verweis &v : verweise) {
        SCOPED_TRACE(v.name);
        for (const QString &t : {QStringLiteral("tblBelegung"), QStringLiteral("tbRechnungen"),
                                 QStringLiteral("tbAdress_zu_Adress"), QStringLiteral("tbRePosten"),
                                 QStringLiteral("WeitereGäste")})
            sql(QStringLiteral("DELETE FROM ") + t);
        const int id = adresse();
        EXPECT_TRUE(AdresseFrei(id));
        sql(QString::fromUtf8(v.sql), {id});
        EXPECT_FALSE(AdresseFrei(id));
        EXPECT_TRUE(AdresseFrei(andere));
    }
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(AdressTest, AdresseLoeschenNurWennNichtsAufSieVerweist)
{
    const int gast = adresse();
    const int frei = adresse();
    sql(QStringLiteral("INSERT INTO WeitereGäste (ID_Adresse) VALUES (?)"), {gast});
    EXPECT_FALSE(AdresseLöschen(gast));
    EXPECT_TRUE(AdresseLöschen(frei));
    EXPECT_EQ(wert(QStringLiteral("SELECT count(*) FROM Address WHERE ID = ?"), {gast}), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT count(*) FROM Address WHERE ID = ?"), {frei}), 0);
    EXPECT_TRUE(meldungen().isEmpty());

    stavenor::Hauptdatenbank.close();
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(AdresseLöschen(gast));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].title, lookuptest::kTitel);
}

TEST_F(AdressTest, AdresseFreiIstNachEinemFehlerFalsch)
{
    stavenor::Hauptdatenbank.close();
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(AdresseFrei(1));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_EQ(antworten.messages()[0].title, lookuptest::kTitel);
}

} // namespace
