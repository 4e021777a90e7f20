// The meal postings of a reservation: the posting created from dates, guests,
// ticks and article with the VAT key of the arrival day; updates, the
// replacement question and its transaction, the delete question, the first
// posting that decides, and billed postings that stay as billed.
#include "tests/invoicing/rechnungstest.h"

#include "common/verpflegung.h"
#include "data/databasefiles.h"
#include "platform/db/recordset.h"

using namespace stavenor;

namespace {

QDate d(int tag, int monat, int jahr)
{
    return QDate(jahr, monat, tag);
}

const QString kSteuer = QStringLiteral(
    "Der aktuelle Steuersatz konnte nicht ermittelt werden. Die Verpflegungsdaten können nicht angelegt werden.");
const QString kLöschen =
    QStringLiteral("Für diese Reservierung existieren noch Verpflegungsdaten. Möchten Sie diese jetzt löschen?");

constexpr qint32 kFrühstück = 1, kHalbpension = 2, kVollpension = 3;

class Verpflegung : public RechnungsTest {
protected:
    void SetUp() override
    {
        RechnungsTest::SetUp();
        fx.mwstSätze();
        artikel(kFrühstück, "Frühstück", 12.5, 1, 20);
        artikel(kHalbpension, "Halbpension", 18.0, 2, 20);
        artikel(kVollpension, "Vollpension", 25.0, 3, 20);
    }
    void artikel(qint32 id, const char *name, double preis, int art, int mwst)
    {
        fx.einfügen(QStringLiteral("tbArtKategorie"), felder({{"IDArtKategorie", id},
                                                              {"ArtKategorie", QString::fromUtf8(name)},
                                                              {"Preis", preis},
                                                              {"istVerpflegung", art},
                                                              {"MWST_SL", mwst},
                                                              {"KeinDatum", false}}));
    }
    // Reservation 5 of guest 50, invoice address 70 unless `rechnung` is Null;
    // ticks as "FMA" letters.
    void reservierung(const QDate &von, const QDate &bis, int gäste, const QString &haken,
                      const QVariant &rechnung = 70)
    {
        fx.db().execute(QStringLiteral("DELETE FROM tblBelegung WHERE ID = 5"));
        fx.belegung(5, felder({{"Von", von},
                               {"Bis", bis},
                               {"AnzahlGäste", gäste},
                               {"GastID", 50},
                               {"IDAdressRechnung", rechnung},
                               {"Frühstück", haken.contains('F')},
                               {"Mittag", haken.contains('M')},
                               {"Abendessen", haken.contains('A')},
                               {"Abgerechnet", 0}}));
    }
    void anlegen(qint32 artikelId, bool löschen = false)
    {
        VerpflegungAnlegen(fx.db(), FensterTitel, 5, artikelId, löschen);
    }
    // The postings of reservation 5 in IDRePosten order, as
    // "kind/quantity/price/name/key/from/to/state/address/article".
    QStringList posten()
    {
        QStringList zeilen;
        plat::db::Recordset rs = fx.db().openRecordset(
            QStringLiteral("SELECT IstVerpflegung, MengePo, PreisPo, ArtikelPo, IDSteuerschlüssel, DatumPo, "
                           "DatumPoBis, AbgerechnetPo, IDAdressePo, IDArtikel FROM tbRePosten WHERE IDBelegung = 5 "
                           "ORDER BY IDRePosten"));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList f;
            for (int i = 0; i < 10; ++i) {
                const QVariant v = rs.value(i);
                f << (i == 5 || i == 6 ? v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy")) : v.toString());
            }
            zeilen << f.join('/');
        }
        return zeilen;
    }
    qint32 mahlzeit(int art, const QVariantMap &mehr = {})
    {
        QVariantMap f = felder({{"IstVerpflegung", art},
                                {"MengePo", 6},
                                {"PreisPo", 12.5},
                                {"ArtikelPo", QStringLiteral("Frühstück")},
                                {"IDSteuerschlüssel", 22},
                                {"DatumPo", d(2, 3, 2026)},
                                {"DatumPoBis", d(5, 3, 2026)},
                                {"IDAdressePo", 70},
                                {"IDArtikel", art}});
        f.insert(mehr);
        return fx.posten(5, f);
    }
};

} // namespace

TEST_F(Verpflegung, CreatesOnePostingFromDatesGuestsTicksAndArticle)
{
    struct Fall {
        QDate von, bis;
        int gäste;
        const char *haken;
        qint32 artikel;
        const char *erwartet;
    };
    const Fall fälle[] = {
        {d(2, 3, 2026), d(5, 3, 2026), 2, "F", kFrühstück, "1/6/12.5/Frühstück/22/02.03.2026/05.03.2026/Nein/70/1"},
        {d(28, 2, 2026), d(2, 3, 2026), 3, "FA", kHalbpension,
         "2/6/18/Halbpension/22/28.02.2026/02.03.2026/Nein/70/2"},
        {d(28, 2, 2028), d(2, 3, 2028), 3, "FMA", kVollpension,
         "3/9/25/Vollpension/22/28.02.2028/02.03.2028/Nein/70/3"},
        {d(30, 12, 2025), d(2, 1, 2026), 1, "FM", kFrühstück, "1/3/12.5/Frühstück/22/30.12.2025/02.01.2026/Nein/70/1"},
        {d(15, 9, 2020), d(18, 9, 2020), 2, "F", kFrühstück, "1/6/12.5/Frühstück/21/15.09.2020/18.09.2020/Nein/70/1"},
        {d(15, 3, 2019), d(18, 3, 2019), 2, "F", kFrühstück, "1/6/12.5/Frühstück/20/15.03.2019/18.03.2019/Nein/70/1"},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.erwartet);
        fx.db().execute(QStringLiteral("DELETE FROM tbRePosten"));
        reservierung(f.von, f.bis, f.gäste, QString::fromUtf8(f.haken));
        anlegen(f.artikel);
        EXPECT_EQ(posten(), QStringList{QString::fromUtf8(f.erwartet)});
        EXPECT_TRUE(antworten.messageTexts().isEmpty());
    }
    // Without an invoice address the guest is billed; no date flag comes
    // from the article.
    fx.db().execute(QStringLiteral("DELETE FROM tbRePosten"));
    fx.db().execute(QStringLiteral("UPDATE tbArtKategorie SET KeinDatum = ? WHERE IDArtKategorie = 1"), {true});
    reservierung(d(2, 3, 2026), d(5, 3, 2026), 2, QStringLiteral("F"), QVariant());
    anlegen(kFrühstück);
    EXPECT_EQ(posten(), QStringList{QStringLiteral("1/6/12.5/Frühstück/22/02.03.2026/05.03.2026/Nein/50/1")});
    EXPECT_TRUE(fx.wert(QStringLiteral("SELECT KeinDatum FROM tbRePosten")).toBool());
}

TEST_F(Verpflegung, LunchOrDinnerAloneTakesTheArticlesKindWithoutAName)
{
    reservierung(d(2, 3, 2026), d(5, 3, 2026), 2, QStringLiteral("M"));
    anlegen(kVollpension);
    EXPECT_EQ(posten(), QStringList{QStringLiteral("3/6/25/Vollpension/22/02.03.2026/05.03.2026/Nein/70/3")});

    // Against a breakfast posting the question names no meal kind.
    fx.db().execute(QStringLiteral("DELETE FROM tbRePosten"));
    mahlzeit(1);
    antworten.answer(plat::vbNo);
    anlegen(kVollpension);
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{QStringLiteral(
                  "Die Verpflegung wurde auf  geändert. Möchten Sie die Verpflegungsdaten anpassen?")});
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_NE(antworten.messages()[0].title, FensterTitel);
    EXPECT_EQ(posten(), QStringList{QStringLiteral("1/6/25/Vollpension/22/02.03.2026/05.03.2026/Nein/70/3")});
}

TEST_F(Verpflegung, TheSameKindFollowsDatesGuestsAndArticleWithoutAQuestion)
{
    reservierung(d(2, 3, 2026), d(5, 3, 2026), 2, QStringLiteral("F"));
    anlegen(kFrühstück);
    reservierung(d(2, 3, 2026), d(5, 3, 2026), 3, QStringLiteral("F"), QVariant());
    anlegen(kFrühstück);
    EXPECT_EQ(posten(), QStringList{QStringLiteral("1/9/12.5/Frühstück/22/02.03.2026/05.03.2026/Nein/50/1")});
    // A waiting posting is updated too, and keeps its state.
    fx.db().execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Warten'"));
    reservierung(d(1, 3, 2020), d(4, 3, 2020), 3, QStringLiteral("FM"));
    anlegen(kFrühstück);
    EXPECT_EQ(posten(), QStringList{QStringLiteral("1/9/12.5/Frühstück/20/01.03.2020/04.03.2020/Warten/70/1")});
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}

TEST_F(Verpflegung, AnotherKindAsksWhetherToReplaceThePosting)
{
    const QString frage =
        QStringLiteral("Die Verpflegung wurde auf Halbpension geändert. Möchten Sie die Verpflegungsdaten anpassen?");
    reservierung(d(2, 3, 2026), d(6, 3, 2026), 2, QStringLiteral("FA"));

    mahlzeit(1);
    antworten.answer(plat::vbNo);
    anlegen(kHalbpension);
    EXPECT_EQ(antworten.messageTexts(), QStringList{frage});
    EXPECT_EQ(posten(), QStringList{QStringLiteral("1/8/18/Halbpension/22/02.03.2026/06.03.2026/Nein/70/2")});

    antworten.clear();
    fx.db().execute(QStringLiteral("DELETE FROM tbRePosten"));
    mahlzeit(1);
    mahlzeit(1, felder({{"ArtikelPo", QStringLiteral("zweite")}}));
    antworten.answer(plat::vbYes);
    anlegen(kHalbpension);
    EXPECT_EQ(antworten.messageTexts(), QStringList{frage});
    EXPECT_EQ(posten(), QStringList{QStringLiteral("2/8/18/Halbpension/22/02.03.2026/06.03.2026/Nein/70/2")});
}

TEST_F(Verpflegung, AFailedReplacementKeepsTheOldPosting)
{
    reservierung(d(2, 3, 2026), d(6, 3, 2026), 2, QStringLiteral("FA"));
    mahlzeit(1);
    const QStringList vorher = posten();
    {
        plat::db::Database zentral =
            plat::db::Database::open(env.file(data::kZentral), plat::db::passwordConnect());
        zentral.execute(QStringLiteral("CREATE TRIGGER posten_sperre BEFORE INSERT ON tbRePosten "
                                       "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    }
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    anlegen(kHalbpension);
    EXPECT_EQ(antworten.messageTexts().value(1), QStringLiteral("Die Verpflegung konnte nicht gespeichert werden."));
    EXPECT_EQ(posten(), vorher);
    EXPECT_FALSE(fx.db().inTransaction());

    // Without a posting the failed create shows the same message.
    fx.db().execute(QStringLiteral("DELETE FROM tbRePosten"));
    antworten.clear();
    antworten.answer(plat::vbOK);
    anlegen(kHalbpension);
    EXPECT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Die Verpflegung konnte nicht gespeichert werden.")});
    EXPECT_TRUE(posten().isEmpty());
}

TEST_F(Verpflegung, NoTickAsksBeforeTheUnbilledPostingsGo)
{
    reservierung(d(2, 3, 2026), d(5, 3, 2026), 2, QString());
    mahlzeit(1);
    mahlzeit(2, felder({{"AbgerechnetPo", QStringLiteral("Ja")}}));
    const QStringList alle = posten();
    antworten.answer(plat::vbNo);
    anlegen(kFrühstück);
    EXPECT_EQ(antworten.messageTexts(), QStringList{kLöschen});
    EXPECT_EQ(posten(), alle);

    antworten.clear();
    antworten.answer(plat::vbYes);
    anlegen(kFrühstück);
    EXPECT_EQ(posten(), QStringList{alle[1]});
    // Only a billed posting left: nothing to ask.
    antworten.clear();
    anlegen(kFrühstück);
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
    EXPECT_EQ(posten(), QStringList{alle[1]});
}

TEST_F(Verpflegung, DeleteRemovesOnlyWhatNoStoredDocumentShows)
{
    reservierung(d(2, 3, 2026), d(5, 3, 2026), 2, QStringLiteral("F"));
    mahlzeit(1);
    const qint32 bezahlt = mahlzeit(1, felder({{"AbgerechnetPo", QStringLiteral("Ja")}}));
    const qint32 aufDokument = mahlzeit(2);
    fx.dokument(9, felder({{"IST_Rechnung", QStringLiteral("B")}}));
    fx.zeile(9, 0, aufDokument);
    mahlzeit(3, felder({{"AbgerechnetPo", QStringLiteral("Warten")}}));
    mahlzeit(0, felder({{"ArtikelPo", QStringLiteral("Sauna")}, {"IDArtikel", 9}}));
    anlegen(0, true);
    const QVariant übrig =
        fx.wert(QStringLiteral("SELECT group_concat(IDRePosten) FROM (SELECT IDRePosten FROM tbRePosten "
                               "ORDER BY IDRePosten)"));
    EXPECT_EQ(übrig.toString(), QStringLiteral("%1,%2,%3").arg(bezahlt).arg(aufDokument).arg(aufDokument + 2));
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}

TEST_F(Verpflegung, TheFirstExaminedPostingDecides)
{
    reservierung(d(2, 3, 2026), d(5, 3, 2026), 3, QStringLiteral("FA"));
    // An ordinary article item first: nothing changes, not even the meal
    // posting behind it.
    fx.posten(5, felder({{"IstVerpflegung", 0}, {"IDArtikel", 9}, {"ArtikelPo", QStringLiteral("Sauna")}}));
    mahlzeit(1);
    const QStringList vorher = posten();
    anlegen(kHalbpension);
    EXPECT_EQ(posten(), vorher);

    // A billed posting first: neither updated nor replaced.
    fx.db().execute(QStringLiteral("DELETE FROM tbRePosten"));
    mahlzeit(1, felder({{"AbgerechnetPo", QStringLiteral("Ja")}}));
    const QStringList abgerechnet = posten();
    anlegen(kFrühstück);
    anlegen(kHalbpension);
    EXPECT_EQ(posten(), abgerechnet);
    // The same for one a stored document names, whatever its state says.
    fx.db().execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Nein'"));
    fx.dokument(9, felder({{"IST_Rechnung", QStringLiteral("R")}}));
    fx.zeile(9, 0, fx.wert(QStringLiteral("SELECT IDRePosten FROM tbRePosten")).toInt());
    anlegen(kFrühstück);
    EXPECT_EQ(posten().value(0).section('/', 1, 1), QStringLiteral("6"));
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}

TEST_F(Verpflegung, NoValidRateOrNoArticleWritesNothing)
{
    artikel(4, "Frühstück alt", 9.0, 1, 30);
    fx.mwst(30, 7, QVariant(), d(31, 12, 2010));
    reservierung(d(2, 3, 2026), d(5, 3, 2026), 2, QStringLiteral("F"));
    for (qint32 art : {4, 0, 99}) {
        SCOPED_TRACE(art);
        antworten.clear();
        antworten.answer(plat::vbOK);
        anlegen(art);
        EXPECT_EQ(antworten.messageTexts(), QStringList{kSteuer});
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
        EXPECT_TRUE(posten().isEmpty());
    }
}

TEST_F(Verpflegung, MoreGuestNightsThanSixteenBitsEndBeforeAnythingIsWritten)
{
    reservierung(d(1, 1, 2026), d(1, 1, 2027), 90, QStringLiteral("F"));
    antworten.answer(plat::vbOK);
    anlegen(kFrühstück);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, plat::VbError(plat::err::Overflow).description());
    EXPECT_EQ(antworten.messages()[0].title, FensterTitel);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_TRUE(posten().isEmpty());

    // 32767 guest nights still fit.
    antworten.clear();
    reservierung(d(1, 1, 2026), d(1, 1, 2027), 89, QStringLiteral("F"));
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Bis = ?, AnzahlGäste = 1"), {QDate(2026, 1, 1).addDays(32767)});
    anlegen(kFrühstück);
    EXPECT_EQ(posten().value(0).section('/', 1, 1), QStringLiteral("32767"));
}

TEST_F(Verpflegung, AMissingReservationGetsNoPosting)
{
    anlegen(kFrühstück);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRePosten")), 0);
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}
