// The small fields' rules without the window: key filters, the number check,
// the short info's proposal, its test and its numbered suffixes.
#include "tests/reservation/reservierung_support.h"

#include "main/reservation/reservierungsregeln.h"

using namespace stavenor;
using namespace restest;

TEST(Tastenfilter, JedesFeldVerwirftSeineZeichen)
{
    const struct {
        const char *fall;
        int (*filter)(int);
        QString erlaubt;
        QString verworfen;
    } fälle[] = {
        {"Ziffern", ZifferntasteFiltern, "0123456789\b", "a,.- '"},
        {"Erstellt von", TexttasteFiltern, "aZ ü-\"", "~;'"},
        {"Geändert von", TexttasteMitApostrophFiltern, "aZ ü-'\"", "~;"},
    };
    for (const auto &f : fälle) {
        for (QChar z : f.erlaubt)
            EXPECT_EQ(f.filter(z.unicode()), z.unicode()) << f.fall << " " << int(z.unicode());
        for (QChar z : f.verworfen)
            EXPECT_EQ(f.filter(z.unicode()), 0) << f.fall << " " << int(z.unicode());
    }
    EXPECT_EQ(BemerkungstasteFiltern('a', 254), 'a');
    EXPECT_EQ(BemerkungstasteFiltern('a', 255), 0);
    EXPECT_EQ(BemerkungstasteFiltern(8, 255), 0);
    EXPECT_EQ(BemerkungstasteFiltern('"', 3), 0);
    EXPECT_EQ(KürzeltasteFiltern(' ', "  "), 0);
    EXPECT_EQ(KürzeltasteFiltern(' ', "ab"), ' ');
    EXPECT_EQ(KürzeltasteFiltern(22, "ab"), 0);
    EXPECT_EQ(KürzeltasteFiltern('-', ""), '-');
    EXPECT_EQ(KürzeltasteFiltern('_', ""), '_');
    EXPECT_EQ(KürzeltasteFiltern(0xFC, ""), 0xFC);
}

TEST(Zahlfeld, LeerOderNullIstUngueltig)
{
    for (const char *t : {"", "0", "00", " 0", "abc"})
        EXPECT_FALSE(ZahlfeldGültig(t)) << t;
    for (const char *t : {"1", "01", "12", "3x"})
        EXPECT_TRUE(ZahlfeldGültig(t)) << t;
}

TEST(Kurzinfo, VorschlagAusNameUndZeitraum)
{
    QString ohne;
    KommasEntfernen("Müller, Hans, 1,2", ohne);
    EXPECT_EQ(ohne, "Müller Hans 12");
    EXPECT_EQ(KürzelAusGastUndZeitraum("Wagner, Anna, 12345 Berlin", "12.03.2010", "15.03.2010"),
              "Wagner12_03-15_03");
    EXPECT_EQ(KürzelAusGastUndZeitraum("Li, Wu", "01.12.2010", "03.01.2011"), "Li Wu01_12-03_01");
    EXPECT_EQ(KürzelAusGastUndZeitraum("", "12.03.2010", "15.03.2010"), "");
    EXPECT_EQ(KürzelAusGastUndZeitraum("Wagner", "12.03.2010", "32.03.2010"), "");
    EXPECT_EQ(KürzelAusGastUndZeitraum("Wagner", "", "15.03.2010"), "");
}

class KurzinfoPruefen : public ReservierungTest {};

TEST_F(KurzinfoPruefen, GebundenOhneRuecksichtAufSchreibweise)
{
    Zeile z;
    z.id = 3;
    z.kürzel = QStringLiteral("O'Hara01_02-03_02");
    speichern(z);
    EXPECT_FALSE(KürzelPrüfen("o'hara01_02-03_02", 4));
    EXPECT_TRUE(KürzelPrüfen("O'HARA01_02-03_02", 3));
    EXPECT_TRUE(KürzelPrüfen("x' OR '1'='1", 4));
    EXPECT_FALSE(KürzelPrüfen("abc", 0));
    EXPECT_FALSE(KürzelPrüfen("    ", 0));

    // A name with an apostrophe still gets its numbered proposal.
    bool frei = false;
    EXPECT_EQ(KürzelEindeutigMachen("O'Hara01_02-03_02", 0, frei), "O'Hara01_02-03_02/1");
    EXPECT_TRUE(frei);

    // When the test cannot run, the proposal ends, not free.
    Hauptdatenbank.close();
    EXPECT_EQ(KürzelEindeutigMachen("Neu12_03-15_03", 0, frei), "Neu12_03-15_03");
    EXPECT_FALSE(frei);
    Hauptdatenbank = plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
}
