// The window-less rules of the price, meal and number frames: the leading
// number, the amount key filter, the cent comparison, the board type, the
// tariffs found by value, the two article reads and the own number.
#include "common/artkategorie.h"
#include "main/reservation/preisregeln.h"
#include "tests/reservation/reservierung_support.h"

using namespace stavenor;
using namespace restest;

TEST(Preisregeln, FuehrendeZahlLiestNurZiffernUndEinenPunkt)
{
    const struct {
        const char *text;
        double wert;
    } fälle[] = {{"45,00", 45},    {"1.234,00", 1.234}, {"0,50", 0},  {"", 0},       {"   12", 12},
                 {"1.2.3", 1.2},   {"120", 120},        {"-5", 0},    {"7 8", 7},    {"abc", 0},
                 {" 0.75x", 0.75}, {"1e3", 1},          {"\t5", 0},   {".5", 0.5}};
    for (const auto &fall : fälle)
        EXPECT_DOUBLE_EQ(FührendeZahl(QString::fromUtf8(fall.text)), fall.wert) << fall.text;
}

TEST(Preisregeln, BetragstastenNehmenZiffernRuecktasteUndEinKomma)
{
    EXPECT_EQ(BetragstasteFiltern('5', "12"), '5');
    EXPECT_EQ(BetragstasteFiltern(8, "12"), 8);
    EXPECT_EQ(BetragstasteFiltern(',', "12"), ',');
    EXPECT_EQ(BetragstasteFiltern(',', "12,5"), 0);
    for (int k : {int('.'), int('a'), int('-'), int(' '), 13})
        EXPECT_EQ(BetragstasteFiltern(k, "12"), 0) << k;
}

TEST(Preisregeln, BetraegeGleichAufDenCent)
{
    const double dreiNächte = 3 * 19.9; // 59.699999999999996: the reason for the rule
    EXPECT_NE(dreiNächte, 59.7);
    EXPECT_TRUE(GleicherBetrag(dreiNächte, 59.7));
    EXPECT_TRUE(GleicherBetrag(3 * 45.1, 135.3));
    EXPECT_TRUE(GleicherBetrag(240, 240.004));
    EXPECT_FALSE(GleicherBetrag(240, 240.01));
    // Half away from zero on the decimal value.
    EXPECT_TRUE(GleicherBetrag(1.005, 1.01));
}

TEST(Preisregeln, VerpflegungsartNachDenDreiBoxen)
{
    const struct {
        bool f, m, a;
        int nachFrühstück, sonst;
    } fälle[] = {
        {true, false, false, 1, 1},
        {true, false, true, 2, 2},
        {true, true, false, 2, 1},
        {true, true, true, 3, 3},
        {false, false, false, kArtikellisteLeeren, kArtikellisteLeeren},
        {false, true, false, kArtikellisteLassen, kArtikellisteLassen},
        {false, false, true, kArtikellisteLassen, kArtikellisteLassen},
        {false, true, true, kArtikellisteLassen, kArtikellisteLassen},
    };
    for (const auto &fall : fälle) {
        EXPECT_EQ(Verpflegungsart(fall.f, fall.m, fall.a, true), fall.nachFrühstück) << fall.f << fall.m << fall.a;
        EXPECT_EQ(Verpflegungsart(fall.f, fall.m, fall.a, false), fall.sonst) << fall.f << fall.m << fall.a;
    }
}

TEST(Preisregeln, BelegnummerTextNachMuster)
{
    const QDateTime tag(QDate(2010, 5, 3), QTime(0, 0));
    const struct {
        qint32 nummer;
        const char *präfix;
        const char *format;
        const char *text;
    } fälle[] = {
        {1, "Üb", "yy", "Üb 0001 10"},
        {1, "Üb", "", "Üb 0001 "},
        {12, "", "yyyy", " 0012 2010"},
        {12345, "R", "mmm yy", "R 12345 Mai 10"},
        {3, "R", "mm yyyy", "R 0003 05 2010"},
        {3, "R", "dd mm yy", "R 0003 03 05 10"},
        {3, "R", "ww yy", "R 0003 19 10"},
    };
    for (const auto &fall : fälle)
        EXPECT_EQ(BelegNummerText(fall.nummer, QString::fromUtf8(fall.präfix), QString::fromUtf8(fall.format), tag),
                  QString::fromUtf8(fall.text))
            << fall.format;
}

namespace {

class Preisdaten : public ReservierungTest {
protected:
    qint32 id = 100;
    void nummern(const QList<qint32> &vergeben)
    {
        for (qint32 n : vergeben) {
            Zeile z;
            z.id = ++id;
            z.kürzel = QStringLiteral("Nummer%1").arg(id);
            speichern(z);
            sql("UPDATE tblBelegung SET BelegNummer = ?, BelegNummer_eigen = ? WHERE ID = ?",
                {n, QStringLiteral("R %1").arg(n), id});
        }
    }
};

} // namespace

TEST_F(Preisdaten, NaechsteBelegnummerNachModus)
{
    EXPECT_EQ(NächsteBelegNummer(QStringLiteral("Alle")), 1);
    EXPECT_EQ(NächsteBelegNummer(QStringLiteral("Freilassen")), 1);
    nummern({1, 2, 4});
    EXPECT_EQ(NächsteBelegNummer(QStringLiteral("Alle")), 3);
    EXPECT_EQ(NächsteBelegNummer(QStringLiteral("Freilassen")), 5);
    EXPECT_EQ(NächsteBelegNummer(QString()), 5);
    nummern({3});
    EXPECT_EQ(NächsteBelegNummer(QStringLiteral("Alle")), 5);
    // Every number up to the highest taken, one of them twice.
    nummern({4});
    EXPECT_EQ(NächsteBelegNummer(QStringLiteral("Alle")), 5);
    // One number carried twice, with two texts, is one number.
    nummern({2, 7});
    EXPECT_EQ(NächsteBelegNummer(QStringLiteral("Alle")), 5);
    EXPECT_EQ(NächsteBelegNummer(QStringLiteral("Freilassen")), 8);
}

TEST_F(Preisdaten, TarifeWerdenNachIhremWertGefunden)
{
    sql("INSERT INTO tblTarife (Tarif) VALUES ('55'), ('1.234,50'), ('keine Zahl'), ('55,00')");
    EXPECT_TRUE(TarifGespeichert(55));
    EXPECT_TRUE(TarifGespeichert(1234.5));
    EXPECT_FALSE(TarifGespeichert(1234));
    EXPECT_FALSE(TarifGespeichert(5.5));
    TarifSpeichern(0.5);
    EXPECT_TRUE(TarifGespeichert(0.5));
    // Only the first matching row goes.
    EXPECT_TRUE(TarifEntfernen(55));
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT Tarif FROM tblTarife"));
    QStringList übrig;
    for (; !rs.eof(); rs.moveNext())
        übrig << rs.value(0).toString();
    EXPECT_EQ(übrig, (QStringList{"1.234,50", "keine Zahl", "55,00", "0,50"}));
    EXPECT_FALSE(TarifEntfernen(77));
}

TEST_F(Preisdaten, ArtikelLesenUndArtikelDerVerpflegungsposten)
{
    double preis = 5;
    QString name = QStringLiteral("x");
    qint32 mwst = 3;
    bool keinDatum = false;
    EXPECT_EQ(ArtKategorieLesen(Hauptdatenbank, 4711, preis, name, mwst, keinDatum), 0);
    EXPECT_EQ(preis, 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(mwst, -1);
    EXPECT_TRUE(keinDatum);

    sql("UPDATE tbArtKategorie SET KeinDatum = 0 WHERE IDArtKategorie = 902");
    EXPECT_EQ(ArtKategorieLesen(Hauptdatenbank, 902, preis, name, mwst, keinDatum), 2);
    EXPECT_EQ(preis, 19);
    EXPECT_EQ(name, "Halbpension");
    EXPECT_EQ(mwst, 1);
    EXPECT_FALSE(keinDatum);

    EXPECT_EQ(VerpflegungArtikelFinden(Hauptdatenbank, 1), 0);
    // The first meal item in the order of creation decides; other items and
    // items without an article do not count.
    sql("INSERT INTO tbRePosten (IDRePosten, IDBelegung, IstVerpflegung, IDArtikel) VALUES "
        "(5, 1, 0, 77), (9, 1, 1, 901), (7, 1, 2, 902), (8, 2, 2, NULL)");
    EXPECT_EQ(VerpflegungArtikelFinden(Hauptdatenbank, 1), 902);
    EXPECT_EQ(VerpflegungArtikelFinden(Hauptdatenbank, 2), 0);
    EXPECT_TRUE(antworten.records().isEmpty());

    // A failing read is reported in a box with the program's title and finds
    // no article.
    sql("DROP TABLE tbRePosten");
    antworten.answer(plat::vbOK);
    EXPECT_EQ(VerpflegungArtikelFinden(Hauptdatenbank, 1), 0);
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_FALSE(antworten.records()[0].title.isEmpty());
}
