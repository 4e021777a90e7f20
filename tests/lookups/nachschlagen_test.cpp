// The small look-ups of reservations, countries, look-up boxes, articles and
// postcodes.
#include "tests/lookups/lookups_support.h"

#include "common/plzsuchen.h"
#include "data/grunddateien.h"
#include "main/startup/artikelliste.h"
#include "main/startup/nachschlagen.h"

#include <QFile>

using namespace stavenor;

namespace {

using NachschlagenTest = lookuptest::LookupTest;

TEST_F(NachschlagenTest, BelegnummerZaehltNurAndereReservierungen)
{
    const int eigene = belegung(1, QDate(2010, 1, 1), QDate(2010, 1, 2));
    const int geparkt = belegung(QVariant(), QDate(2010, 1, 1), QDate(2010, 1, 2), true);
    sql(QStringLiteral("UPDATE tblBelegung SET BelegNummer = 17, BelegNummer_eigen = 'R-17' WHERE ID = ?"),
        {eigene});
    sql(QStringLiteral("UPDATE tblBelegung SET BelegNummer = 23, BelegNummer_eigen = 'O''Neil 23' WHERE ID = ?"),
        {geparkt});

    EXPECT_FALSE(BelegNummerVorhanden(17, eigene));
    EXPECT_TRUE(BelegNummerVorhanden(17, 0));
    EXPECT_TRUE(BelegNummerVorhanden(17, geparkt));
    EXPECT_TRUE(BelegNummerVorhanden(23, eigene)); // a parked reservation blocks its number
    EXPECT_FALSE(BelegNummerVorhanden(99, 0));

    EXPECT_FALSE(BelegNummerEigenVorhanden(QStringLiteral("R-17"), eigene));
    EXPECT_TRUE(BelegNummerEigenVorhanden(QStringLiteral("r-17"), 0));
    EXPECT_TRUE(BelegNummerEigenVorhanden(QStringLiteral("O'Neil 23"), eigene));
    EXPECT_FALSE(BelegNummerEigenVorhanden(QStringLiteral("R-1%"), 0));
}

TEST_F(NachschlagenTest, LandNachNamen)
{
    sql(QStringLiteral("INSERT INTO tbLänder (ID, Länder) VALUES (4, 'Côte d''Ivoire'), (5, 'Österreich')"));
    EXPECT_EQ(IDLandVonName(QStringLiteral("Côte d'Ivoire")), 4);
    EXPECT_EQ(IDLandVonName(QStringLiteral("ÖSTERREICH")), 5);
    EXPECT_EQ(IDLandVonName(QStringLiteral("Atlantis")), 0);
}

TEST_F(NachschlagenTest, StandardlandWirdEinmalAngelegt)
{
    StandardLandAnlegen();
    StandardLandAnlegen();
    EXPECT_EQ(anzahl(QStringLiteral("tbLänder")), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT LänderSchlüssel FROM tbLänder WHERE Länder = 'Deutschland'")),
              QStringLiteral("13"));
    EXPECT_FALSE(wert(QStringLiteral("SELECT ID FROM tbLänder")).isNull());
}

TEST_F(NachschlagenTest, FeldNachschlagenUeberSchluesselOderAnzeigetext)
{
    sql(QStringLiteral("INSERT INTO tbLänder (ID, Länder) VALUES (3, 'Italien'), (8, 'Kap''Verde')"));
    const QString t = QStringLiteral("tbLänder"), a = QStringLiteral("Länder"), s = QStringLiteral("ID");
    EXPECT_EQ(FeldNachschlagen(t, a, s, QStringLiteral("egal"), 3, false), QStringLiteral("3"));
    EXPECT_EQ(FeldNachschlagen(t, a, s, QStringLiteral("italien"), QVariant(), false), QStringLiteral("3"));
    EXPECT_EQ(FeldNachschlagen(t, a, s, QStringLiteral("Italien"), QString(), false), QStringLiteral("3"));
    EXPECT_EQ(FeldNachschlagen(t, a, s, QStringLiteral("Kap'Verde"), 99, false), QStringLiteral("8"));
    EXPECT_EQ(FeldNachschlagen(t, a, s, QStringLiteral("Atlantis"), QVariant(), false), QString());
}

TEST_F(NachschlagenTest, FeldNachschlagenNumerischNachDemSteuersatz)
{
    sql(QStringLiteral("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz) VALUES "
                       "(1, 7.5), (2, 19), (3, 0.5)"));
    const QString t = QStringLiteral("tbSteuerschluessel"), a = QStringLiteral("Steuersatz"),
                  s = QStringLiteral("IDSteuerschluessel");
    struct Fall {
        const char *text;
        const char *schluessel;
    };
    const Fall faelle[] = {
        {"7,5", "1"}, {"7.5", "1"}, {"19", "2"}, {",5", "3"}, {"abc", ""}, {"", ""}, {"8", ""},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(FeldNachschlagen(t, a, s, QString::fromUtf8(f.text), 2, true), QString::fromUtf8(f.schluessel))
            << f.text; // the key value counts only outside numeric mode
}

TEST_F(NachschlagenTest, GastUndBlockbuchungEinerReservierung)
{
    const int mitGast = belegung(1, QDate(2010, 1, 1), QDate(2010, 1, 2), false, 42);
    const int ohneGast = belegung(1, QDate(2010, 2, 1), QDate(2010, 2, 2));
    sql(QStringLiteral("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung) VALUES (5, ?)"), {mitGast});
    EXPECT_EQ(GastIDVonBelegung(mitGast), 42);
    EXPECT_EQ(GastIDVonBelegung(ohneGast), 0);
    EXPECT_EQ(GastIDVonBelegung(9999), 0);
    EXPECT_EQ(BlockbuchungVonBelegung(mitGast), 5);
    EXPECT_EQ(BlockbuchungVonBelegung(ohneGast), 0);
}

TEST_F(NachschlagenTest, BelegungsartTextAusDerEinstellungszeile)
{
    EXPECT_EQ(BelegungsartText(1), QString());
    parameter(QStringLiteral("Belegungsarten"), QStringLiteral("Nicht belegt"),
              {QStringLiteral("Belegt"), QVariant(), QStringLiteral("Angebot")});
    EXPECT_EQ(BelegungsartText(0), QStringLiteral("Nicht belegt"));
    EXPECT_EQ(BelegungsartText(1), QStringLiteral("Belegt"));
    EXPECT_EQ(BelegungsartText(2), QString());
    EXPECT_EQ(BelegungsartText(3), QStringLiteral("Angebot"));
    EXPECT_THROW(BelegungsartText(13), plat::VbError);
}

TEST_F(NachschlagenTest, LetzteRechnungsadresseVergangenerAufenthalte)
{
    const QDate heute = QDate::currentDate();
    belegung(1, heute.addDays(-30), heute.addDays(-20), false, 7, 70);
    belegung(1, heute.addDays(-10), heute.addDays(-5), true, 7, 71); // parked ones count
    belegung(1, heute.addDays(-4), heute.addDays(-2), false, 7, 7);  // billed to the guest
    belegung(1, heute.addDays(-2), heute, false, 7, 72);              // ends today
    belegung(1, heute.addDays(1), heute.addDays(3), false, 7, 73);
    belegung(1, heute.addDays(-3), heute.addDays(-1), false, 8, 80);
    EXPECT_EQ(LetzteRechnungsadresse(7), 71);
    EXPECT_EQ(LetzteRechnungsadresse(8), 80);
    EXPECT_EQ(LetzteRechnungsadresse(9), 0);
}

TEST_F(NachschlagenTest, ArtikellisteNachNamen)
{
    sql(QStringLiteral("INSERT INTO tbArtKategorie (ArtKategorie, IDArtKategorie, Preis, Bem_ArtKategorie, "
                       "MWST_SL, KeinDatum, istVerpflegung) VALUES "
                       "('Halbpension', 11, 18.5, 'pro Person', 2, -1, 2), "
                       "('Fahrrad', 12, NULL, NULL, NULL, NULL, NULL), "
                       "('Kinder''bett', 13, 5, 'klein', 1, 0, 0)"));
    ArtikelListeEinlesen();
    EXPECT_TRUE(meldungen().isEmpty());
    ASSERT_EQ(ArtikelListe.size(), 3);
    EXPECT_EQ(ArtikelListe[0].Art_Bez, QStringLiteral("Fahrrad"));
    EXPECT_EQ(ArtikelListe[0].dblPreis, 0.0);
    EXPECT_EQ(ArtikelListe[0].Art_Bem, QString());
    EXPECT_FALSE(ArtikelListe[0].IstVerpflegung);
    EXPECT_EQ(ArtikelListe[0].idArtikel, 12);
    EXPECT_EQ(ArtikelListe[1].Art_Bez, QStringLiteral("Halbpension"));
    EXPECT_DOUBLE_EQ(ArtikelListe[1].dblPreis, 18.5);
    EXPECT_EQ(ArtikelListe[1].Art_Bem, QStringLiteral("pro Person"));
    EXPECT_EQ(ArtikelListe[1].MWST_SL, 2);
    EXPECT_TRUE(ArtikelListe[1].Kein_Datum);
    EXPECT_TRUE(ArtikelListe[1].IstVerpflegung);
    EXPECT_EQ(ArtikelListe[2].Art_Bez, QStringLiteral("Kinder'bett"));
    EXPECT_EQ(ArtikelListe[2].idArtikel, 13);

    sql(QStringLiteral("DELETE FROM tbArtKategorie"));
    ArtikelListeEinlesen();
    ASSERT_EQ(ArtikelListe.size(), 1);
    EXPECT_EQ(ArtikelListe[0].Art_Bez, QString());
}

class PLZTest : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    void SetUp() override
    {
        data::feiertagsdateiAnlegen(env.file(data::kFeiertag),
                                    QStringLiteral("PLZ;Ort\n80331;München\n83022;Rosenheim\n80335;Au\n"
                                                   "10115;Berlin\n8%01;Sonderort\n"),
                                    QStringLiteral("Datum;Feiertag\n01.01.2010;Neujahr\n"));
    }
    QStringList suchen(const QString &eingabe)
    {
        QStringList ergebnis;
        for (const PLZEintrag &e : PLZSuchen(env.programFolder(), eingabe))
            ergebnis << e.Ort + QLatin1Char(' ') + e.PLZ;
        return ergebnis;
    }
};

TEST_F(PLZTest, OrteDerPostleitzahlenMitDemGetipptenAnfang)
{
    const QStringList leer{QStringLiteral(" ")};
    EXPECT_EQ(suchen(QStringLiteral("8")), (QStringList{"Au 80335", "München 80331", "Rosenheim 83022",
                                                        "Sonderort 8%01"}));
    EXPECT_EQ(suchen(QStringLiteral("803")), (QStringList{"Au 80335", "München 80331"}));
    EXPECT_EQ(suchen(QString()).size(), 5);
    EXPECT_EQ(suchen(QString()).first(), QStringLiteral("Au 80335"));
    EXPECT_EQ(suchen(QStringLiteral("9")), leer);
    // Pattern characters and quotes are typed characters like any other.
    EXPECT_EQ(suchen(QStringLiteral("8'")), leer);
    EXPECT_EQ(suchen(QStringLiteral("8%")), QStringList{"Sonderort 8%01"});
    for (const char *muster : {"*", "?", "_", "#", "[8]", "8*", "8?", "%"})
        EXPECT_EQ(suchen(QString::fromUtf8(muster)), leer) << muster;
}

TEST_F(PLZTest, FehlendeQuelleGehtAnDenAufrufer)
{
    QFile::remove(env.file(data::kFeiertag));
    try {
        PLZSuchen(env.programFolder(), QStringLiteral("8"));
        FAIL() << "no error";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), plat::err::DbFileNotFound);
    }
}

} // namespace
