// The free rooms of a period.
#include "tests/lookups/lookups_support.h"

#include "main/startup/nachschlagen.h"
#include "main/startup/zimmerliste.h"

using namespace stavenor;

namespace {

class FreieZimmerTest : public lookuptest::LookupTest {
protected:
    void SetUp() override
    {
        LookupTest::SetUp();
        zimmer(1, QStringLiteral("101"));
        zimmer(2, QStringLiteral("102"));
        zimmer(3, QStringLiteral("103"));
        zimmer(4, QStringLiteral("Warteliste"));
        AnzahlZimmer = 3;
        ZimmerListe.leeren();
        ZimmerTabelleLaden();
    }

    // The places of FreieZimmerListe up to the first empty one; checks that
    // every place behind it is empty as well.
    QStringList freie(const QString &von, const QString &bis)
    {
        FreieZimmer(von, bis);
        QStringList liste;
        int k = 1;
        for (; k <= 100 && !FreieZimmerListe[k].isEmpty(); ++k)
            liste << FreieZimmerListe[k];
        for (; k <= 100; ++k)
            EXPECT_TRUE(FreieZimmerListe[k].isEmpty()) << "place " << k;
        return liste;
    }
};

TEST_F(FreieZimmerTest, AufenthaltVomZehntenBisZwoelftenBlockiertNurUeberschneidendeZeitraeume)
{
    belegung(2, QDate(2010, 5, 10), QDate(2010, 5, 12));
    const QStringList alle{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")};
    const QStringList ohne102{QStringLiteral("101"), QStringLiteral("103")};
    struct Fall {
        const char *von, *bis;
        bool frei;
    };
    const Fall faelle[] = {
        {"12.05.2010", "14.05.2010", true},
        {"08.05.2010", "10.05.2010", true},
        {"11.05.2010", "13.05.2010", false},
        {"09.05.2010", "11.05.2010", false},
        {"09.05.2010", "13.05.2010", false},
        {"10.05.2010", "12.05.2010", false},
        {"10.05.2010", "11.05.2010", false},
        {"11.05.2010", "12.05.2010", false},
        {"01.05.2010", "05.05.2010", true},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(freie(QString::fromUtf8(f.von), QString::fromUtf8(f.bis)), f.frei ? alle : ohne102)
            << f.von << " - " << f.bis;
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(FreieZimmerTest, GeparkteReservierungBlockiertNichts)
{
    belegung(1, QDate(2010, 5, 10), QDate(2010, 5, 12), true);
    EXPECT_EQ(freie(QStringLiteral("10.05.2010"), QStringLiteral("12.05.2010")),
              (QStringList{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")}));
}

TEST_F(FreieZimmerTest, ReservierungOhneZimmerLaesstDieFreienZimmerUnveraendert)
{
    belegung(QVariant(), QDate(2010, 5, 10), QDate(2010, 5, 12));
    belegung(3, QDate(2010, 5, 11), QDate(2010, 5, 15));
    EXPECT_EQ(freie(QStringLiteral("10.05.2010"), QStringLiteral("12.05.2010")),
              (QStringList{QStringLiteral("101"), QStringLiteral("102")}));
}

TEST_F(FreieZimmerTest, OhneFreiesZimmerIstDieListeLeerUndAlteEintraegeSindWeg)
{
    freie(QStringLiteral("01.05.2010"), QStringLiteral("02.05.2010"));
    for (int z = 1; z <= 3; ++z)
        belegung(z, QDate(2010, 5, 1), QDate(2010, 5, 20));
    EXPECT_EQ(freie(QStringLiteral("05.05.2010"), QStringLiteral("06.05.2010")), QStringList());
}

TEST_F(FreieZimmerTest, ZimmerOhneBezeichnungUndDieWartezeileFehlen)
{
    // The waiting row is free by the table, and never listed.
    sql(QStringLiteral("UPDATE tbZimmernummern SET NeueNummer = NULL WHERE Zimmernummer = 2"));
    EXPECT_EQ(freie(QStringLiteral("05.05.2010"), QStringLiteral("06.05.2010")),
              (QStringList{QStringLiteral("101"), QStringLiteral("103")}));
}

TEST_F(FreieZimmerTest, KeinDatumWirdGemeldet)
{
    antworten.answer(plat::vbOK);
    EXPECT_EQ(freie(QStringLiteral("kein Datum"), QStringLiteral("06.05.2010")), QStringList());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].title, lookuptest::kTitel);
}

} // namespace
