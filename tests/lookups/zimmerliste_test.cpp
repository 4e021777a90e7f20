// The room list and the room look-ups on a fixture database.
#include "tests/lookups/lookups_support.h"

#include "main/startup/nachschlagen.h"
#include "main/startup/zimmerliste.h"
#include "main/startup/zimmervorgaben.h"

using namespace stavenor;

namespace {

class ZimmerTest : public lookuptest::LookupTest {
protected:
    void SetUp() override
    {
        LookupTest::SetUp();
        ZimmerListe.leeren();
        ZimmerVorgaben.neuAnlegen(0);
    }
};

TEST_F(ZimmerTest, ZimmerlisteFolgtDerPositionUndMarkiertNurDieWartezeile)
{
    sql(QStringLiteral("INSERT INTO tbZusätze (ZusatzFeld, Beschriftung, Bedeutung, Farbe) VALUES "
                       "(7, 'B', 'Balkon', 255)"));
    zimmer(3, QStringLiteral("Warteliste"));
    zimmer(1, QStringLiteral("12"), 1, 2, 7, QVariant(), QStringLiteral("Seeseite"));
    zimmer(2, QStringLiteral("14"), 2, QVariant(), 99, 7);

    ZimmerTabelleLaden();

    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_EQ(ZimmerListe[1].Zimmernummer, 1);
    EXPECT_EQ(ZimmerListe[2].Zimmernummer, 2);
    EXPECT_EQ(ZimmerListe[3].Zimmernummer, 3);
    EXPECT_EQ(ZimmerListe[1].Neuenummer, QStringLiteral("12"));
    EXPECT_EQ(ZimmerListe[3].Neuenummer, QStringLiteral("Warteliste"));
    EXPECT_FALSE(ZimmerListe[1].IstWartezeile);
    EXPECT_FALSE(ZimmerListe[2].IstWartezeile);
    EXPECT_TRUE(ZimmerListe[3].IstWartezeile);
    EXPECT_FALSE(ZimmerListe[4].IstWartezeile);

    // Room 1 has the entry 7 in column 1, room 2 an unknown key there and 7 in column 2.
    EXPECT_EQ(ZimmerListe[1].Z1Farbe, 255);
    EXPECT_EQ(ZimmerListe[1].Z1Beschriftung, QStringLiteral("B"));
    EXPECT_EQ(ZimmerListe[1].Z1Bedeutung, QStringLiteral("Balkon"));
    EXPECT_EQ(ZimmerListe[1].Z2Farbe, kKeinZusatzFarbe);
    EXPECT_EQ(ZimmerListe[1].Z2Beschriftung, QString());
    EXPECT_EQ(ZimmerListe[2].Z1Farbe, kKeinZusatzFarbe);
    EXPECT_EQ(ZimmerListe[2].Z1Bedeutung, QString());
    EXPECT_EQ(ZimmerListe[2].Z2Farbe, 255);
    EXPECT_EQ(ZimmerListe[2].Z2Bedeutung, QStringLiteral("Balkon"));

    EXPECT_EQ(ZimmerListe[1].Bemerkungen, QStringLiteral("Seeseite"));
    EXPECT_EQ(ZimmerListe[2].Bemerkungen, QString());
    EXPECT_EQ(ZimmerListe[1].AnzahlGästeDefault, 2);
    EXPECT_EQ(ZimmerListe[2].AnzahlGästeDefault, 0);
}

TEST_F(ZimmerTest, RaucherTextDerListeUndDerNachschlageFunktion)
{
    struct Fall {
        int nummer;
        QVariant raucher;
        const char *listentext;
        const char *nachschlagetext;
    };
    const Fall faelle[] = {
        {1, 1, "Raucher", " (Raucher)"},
        {2, 2, "Nichtraucher", " (Nichtraucher)"},
        {3, 0, "Nichtraucher", " (Nichtraucher)"},
        {4, QVariant(), "", ""},
    };
    for (const Fall &f : faelle)
        zimmer(f.nummer, QString::number(10 + f.nummer), f.raucher);

    ZimmerTabelleLaden();

    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.nummer);
        EXPECT_EQ(ZimmerListe[f.nummer].Raucher, QString::fromUtf8(f.listentext));
        EXPECT_EQ(RaucherText(f.nummer), QString::fromUtf8(f.nachschlagetext));
    }
    EXPECT_EQ(RaucherText(99), QString());
}

TEST_F(ZimmerTest, LeereZimmertabelleLaesstDieListeUnveraendert)
{
    ZimmerListe[1].Neuenummer = QStringLiteral("alt");
    ZimmerListe[1].IstWartezeile = true;
    ZimmerTabelleLaden();
    EXPECT_EQ(ZimmerListe[1].Neuenummer, QStringLiteral("alt"));
    EXPECT_TRUE(ZimmerListe[1].IstWartezeile);
}

TEST_F(ZimmerTest, NachWenigerZimmernBehaltenDiePlaetzeDahinterDenAltenStand)
{
    for (int i = 1; i <= 4; ++i)
        zimmer(i, QString::number(i));
    ZimmerTabelleLaden();
    sql(QStringLiteral("DELETE FROM tbZimmernummern WHERE Zimmernummer > 2"));
    ZimmerTabelleLaden();

    EXPECT_TRUE(ZimmerListe[2].IstWartezeile);
    EXPECT_EQ(ZimmerListe[3].Neuenummer, QStringLiteral("3"));
    EXPECT_TRUE(ZimmerListe[4].IstWartezeile);
}

TEST_F(ZimmerTest, ZimmerOhneBezeichnungBeendetDasLadenMitMeldung)
{
    zimmer(1, QStringLiteral("1"));
    zimmer(2, QVariant());
    zimmer(3, QStringLiteral("3"));
    antworten.answer(plat::vbOK);

    ZimmerTabelleLaden();

    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].title, lookuptest::kTitel);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(ZimmerListe[1].Neuenummer, QStringLiteral("1"));
    EXPECT_EQ(ZimmerListe[2].Zimmernummer, 2);
    EXPECT_EQ(ZimmerListe[3].Zimmernummer, 0);
}

TEST_F(ZimmerTest, MehrAlsZweihundertZimmerFuellenZweihundertPlaetzeOhneWartezeile)
{
    db().beginTrans();
    for (int i = 1; i <= 201; ++i)
        zimmer(i, QString::number(i));
    db().commitTrans();
    antworten.answer(plat::vbOK);

    ZimmerTabelleLaden();

    EXPECT_EQ(meldungen(), QStringList{plat::VbError::standardDescription(plat::err::SubscriptOutOfRange)});
    EXPECT_EQ(ZimmerListe[200].Zimmernummer, 200);
    EXPECT_FALSE(ZimmerListe[200].IstWartezeile);
}

TEST_F(ZimmerTest, ZimmertextWirdZurPosition)
{
    zimmer(1, QStringLiteral("11"));
    zimmer(2, QStringLiteral("12"));
    zimmer(3, QStringLiteral("O'Brien-Suite"));
    zimmer(4, QStringLiteral("Turm"));
    struct Fall {
        const char *text;
        int nummer;
    };
    const Fall faelle[] = {
        {"12 (Raucher)", 2},
        {"12 (Nichtraucher)", 2},
        {"12", 2},
        {"12(Raucher)", 0},       // without the blank the text is looked up whole
        {"12 (raucher)", 0},      // the suffix compares exactly
        {"TURM", 4},              // designations compare without regard to case
        {"O'Brien-Suite (Raucher)", 3},
        {"99", 0},
        {"", 0},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(ZimmerTextZuNummer(QString::fromUtf8(f.text)), f.nummer) << f.text;
}

TEST_F(ZimmerTest, GaestevorgabeNachBezeichnung)
{
    zimmer(1, QStringLiteral("11"), QVariant(), 3);
    zimmer(2, QStringLiteral("12"));
    zimmer(3, QStringLiteral("Gartenhaus 'Eiche'"), QVariant(), 5);
    EXPECT_EQ(AnzahlGästeVorgabe(QStringLiteral("11")), 3);
    EXPECT_EQ(AnzahlGästeVorgabe(QStringLiteral("12")), 1);
    EXPECT_EQ(AnzahlGästeVorgabe(QStringLiteral("99")), 0);
    EXPECT_EQ(AnzahlGästeVorgabe(QStringLiteral("11 (Raucher)")), 0);
    EXPECT_EQ(AnzahlGästeVorgabe(QStringLiteral("Gartenhaus 'Eiche'")), 5);
}

TEST_F(ZimmerTest, ZusatzeintragFarbeUndBeschriftung)
{
    sql(QStringLiteral("INSERT INTO tbZusätze (ZusatzFeld, Beschriftung, Farbe) VALUES (4, 'Bad', 65280)"));
    sql(QStringLiteral("INSERT INTO tbZusätze (ZusatzFeld, Beschriftung, Farbe) VALUES (5, NULL, NULL)"));
    EXPECT_EQ(ZusatzFarbe(4), 65280);
    EXPECT_EQ(ZusatzBeschriftung(4), QStringLiteral("Bad"));
    EXPECT_EQ(ZusatzFarbe(9), 0xFFFFFF);
    EXPECT_EQ(ZusatzBeschriftung(9), QString());
    // An entry without colour or caption goes to the caller's trap.
    EXPECT_THROW(ZusatzFarbe(5), plat::VbError);
    EXPECT_THROW(ZusatzBeschriftung(5), plat::VbError);
}

TEST_F(ZimmerTest, BelegteZusatzspalten)
{
    struct Fall {
        QVariant zusatz1, zusatz2;
        short ergebnis;
    };
    const Fall faelle[] = {
        {QVariant(), QVariant(), 0},
        {1, QVariant(), 1},
        {QVariant(), 1, 2},
        {1, 2, 3},
    };
    for (const Fall &f : faelle) {
        sql(QStringLiteral("DELETE FROM tbZimmernummern"));
        zimmer(1, QStringLiteral("1"));
        zimmer(2, QStringLiteral("2"), QVariant(), QVariant(), f.zusatz1);
        zimmer(3, QStringLiteral("3"), QVariant(), QVariant(), QVariant(), f.zusatz2);
        EXPECT_EQ(ZusatzspaltenBelegt(), f.ergebnis);
    }
}

TEST(GroessererWert, GibtDenErstenNurWennErGroesserIst)
{
    const QVariant null;
    struct Fall {
        QVariant a, b, ergebnis;
    };
    const Fall faelle[] = {
        {5, 3, 5},
        {3, 5, 5},
        {2.5, 2, 2.5},
        {null, 4, 4},
        {4, null, null},
        {QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")},
        {QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("a")}, // texts compare by character code
        {QDate(2010, 5, 2), QDate(2010, 5, 1), QDate(2010, 5, 2)},
        {7, QStringLiteral("1"), QStringLiteral("1")}, // a number is less than a text
    };
    for (const Fall &f : faelle) {
        const QVariant r = GrößererWert(f.a, f.b);
        EXPECT_EQ(r, f.ergebnis) << f.a.toString().toStdString() << " / " << f.b.toString().toStdString();
    }
    // Of two equal values the second is returned.
    const QVariant erster = 3, zweiter = 3.0;
    EXPECT_EQ(GrößererWert(erster, zweiter).typeId(), QMetaType::Double);
}

TEST_F(ZimmerTest, ZimmervorgabenJePosition)
{
    zimmer(3, QStringLiteral("W"), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 40.5);
    zimmer(1, QStringLiteral("A"), QVariant(), 2, QVariant(), QVariant(), QVariant(), 55.0);
    zimmer(2, QStringLiteral("B"));

    VorgabeZimmerEinlesen();

    ASSERT_EQ(ZimmerVorgaben.anzahl(), 3);
    EXPECT_DOUBLE_EQ(ZimmerVorgaben[1].PreisDefault, 55.0);
    EXPECT_EQ(ZimmerVorgaben[1].AnzahlGästeDefault, 2);
    EXPECT_DOUBLE_EQ(ZimmerVorgaben[2].PreisDefault, 0.0);
    EXPECT_EQ(ZimmerVorgaben[2].AnzahlGästeDefault, 1);
    EXPECT_DOUBLE_EQ(ZimmerVorgaben[3].PreisDefault, 40.5);

    // An empty room table keeps the list.
    sql(QStringLiteral("DELETE FROM tbZimmernummern"));
    VorgabeZimmerEinlesen();
    EXPECT_EQ(ZimmerVorgaben.anzahl(), 3);
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(ZimmerTest, ZimmerbemerkungNachBezeichnung)
{
    zimmer(1, QStringLiteral("Zimmer 'Alm'"), QVariant(), QVariant(), QVariant(), QVariant(), QStringLiteral("Blick"));
    zimmer(2, QStringLiteral("2"));
    EXPECT_EQ(ZimmerBemerkungLesen(QStringLiteral("zimmer 'alm'")), QStringLiteral("Blick"));
    EXPECT_EQ(ZimmerBemerkungLesen(QStringLiteral("2")), QString());
    EXPECT_EQ(ZimmerBemerkungLesen(QStringLiteral("9")), QString());
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(ZimmerTest, ZimVonBisWirdAngelegtWennErFehlt)
{
    EXPECT_TRUE(ZimVonBisFehlt());
    ZimVonBisSpeichern(1, 12);
    EXPECT_FALSE(ZimVonBisFehlt());
    EXPECT_EQ(wert(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = 'ZimVonBis'")), QStringLiteral("1"));
    EXPECT_EQ(wert(QStringLiteral("SELECT F2 FROM tblParameter WHERE Satz = 'ZimVonBis'")), QStringLiteral("12"));

    sql(QStringLiteral("UPDATE tblParameter SET F3 = 'x' WHERE Satz = 'ZimVonBis'"));
    ZimVonBisSpeichern(2, 8);
    EXPECT_EQ(anzahl(QStringLiteral("tblParameter")), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT F1 || '-' || F2 || '-' || F3 FROM tblParameter")), QStringLiteral("2-8-x"));
}

TEST_F(ZimmerTest, ZimVonBisFindetDieZeileOhneRuecksichtAufGrossschreibung)
{
    parameter(QStringLiteral("ZIMVONBIS"), QStringLiteral("1"));
    EXPECT_FALSE(ZimVonBisFehlt());
}

} // namespace
