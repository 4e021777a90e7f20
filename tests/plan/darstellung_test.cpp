// Showing a period: day numbers, month bands and names, week markers, the
// colours of the day lines and the holidays of the period.
#include "tests/plan/plan_support.h"

using namespace stavenor;
using namespace plantest;

namespace {

class DarstellungTest : public PlanTest {
protected:
    void SetUp() override
    {
        PlanTest::SetUp();
        zimmerAnlegen(3);
    }

    void feiertag(const QDate &datum, const QString &name)
    {
        sql(QStringLiteral("INSERT INTO tbFeiertage (FTBezeichnung, FTDatum) VALUES (?, ?)"),
            {name, QDateTime(datum, QTime(0, 0))});
    }

    // The day lines of each colour other than black.
    QMap<qint32, QList<int>> linienfarben() const
    {
        QMap<qint32, QList<int>> farben;
        for (int i = 0; i < int(a.linTag.size()); ++i)
            if (a.linTag[size_t(i)].Farbe != kLinieNormal)
                farben[a.linTag[size_t(i)].Farbe] << i;
        return farben;
    }

    // The shown month names: their text and left edge.
    QList<QPair<QString, qint32>> monatsnamen() const
    {
        QList<QPair<QString, qint32>> namen;
        for (const PlanBeschriftung &b : a.lbMonat)
            if (b.Sichtbar)
                namen << qMakePair(b.Text, b.Lage.Left);
        return namen;
    }
};

TEST_F(DarstellungTest, SonntageFeiertageUndHeuteFärbenDieTageslinien)
{
    const QDate sonntag(2027, 2, 28);
    feiertag(sonntag.addDays(10), QStringLiteral("Testfeiertag"));
    feiertag(sonntag.addDays(40), QStringLiteral("Später"));
    struct Fall {
        const char *name;
        QDate start;
        QDate heute;
        QList<int> gelb, rot, weiß;
    };
    const QList<Fall> fälle = {
        {"Beginn an einem Sonntag", sonntag, kFernesHeute, {0, 1, 7, 8, 14, 15, 21, 22, 28}, {10, 11}, {}},
        {"Beginn an einem Montag", sonntag.addDays(1), kFernesHeute, {0, 6, 7, 13, 14, 20, 21, 27, 28}, {9, 10}, {}},
        {"heute an einem Sonntag", sonntag, sonntag.addDays(7), {0, 1, 14, 15, 21, 22, 28}, {10, 11}, {7, 8}},
        {"heute am Feiertag", sonntag, sonntag.addDays(10), {0, 1, 7, 8, 14, 15, 21, 22, 28}, {}, {10, 11}},
        {"heute der Tag vor dem Beginn", sonntag, sonntag.addDays(-1), {1, 7, 8, 14, 15, 21, 22, 28}, {10, 11}, {0}},
        {"heute der Tag nach dem letzten", sonntag, sonntag.addDays(28), {0, 1, 7, 8, 14, 15, 21, 22}, {10, 11}, {28}},
    };
    aufbauen(3, 28, sonntag);
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        zeigen(f.start, f.heute);
        const QMap<qint32, QList<int>> farben = linienfarben();
        EXPECT_EQ(farben.value(kLinieSonntag), f.gelb);
        EXPECT_EQ(farben.value(kLinieFeiertag), f.rot);
        EXPECT_EQ(farben.value(kLinieHeute), f.weiß);
    }
}

TEST_F(DarstellungTest, DieFeiertagslisteBeschreibtDenZuletztGezeigtenZeitraum)
{
    EXPECT_EQ(FeiertagAmTag(a, kS), QString()) << "before any period was read";
    feiertag(kS.addDays(3), QStringLiteral("Erster"));
    feiertag(kS.addDays(28), QStringLiteral("Am Ende"));
    feiertag(kS.addDays(29), QStringLiteral("Dahinter"));
    aufbauen(3);

    ASSERT_EQ(a.FeiertagListe.size(), 2u);
    EXPECT_EQ(FeiertagAmTag(a, kS.addDays(3)), QStringLiteral("Erster"));
    EXPECT_EQ(FeiertagAmTag(a, kS.addDays(28)), QStringLiteral("Am Ende"));
    EXPECT_EQ(FeiertagAmTag(a, kS.addDays(29)), QString());
    EXPECT_EQ(a.FeiertagListe[0].FDatum, QStringLiteral("04.03.2027"));
    EXPECT_EQ(a.FeiertagListe[0].FSpalte, 3);
    EXPECT_EQ(linienfarben().value(kLinieFeiertag), (QList<int>{3, 4, 28}));

    zeigen(kS.addDays(60));
    EXPECT_TRUE(a.FeiertagListe.empty());
    EXPECT_EQ(FeiertagAmTag(a, kS.addDays(3)), QString());
    EXPECT_EQ(linienfarben().value(kLinieFeiertag), QList<int>{});
}

TEST_F(DarstellungTest, TageszahlenStehenÜberUndUnterJederSpalteDieLetzteVerborgen)
{
    aufbauen(3);
    for (int i = 0; i <= 28; ++i) {
        const QString text = kS.addDays(i).toString(QStringLiteral("dd"));
        EXPECT_EQ(a.lblTagOben[size_t(i)].Text, text) << i;
        EXPECT_EQ(a.lblTagUnten[size_t(i)].Text, text) << i;
        EXPECT_EQ(a.lblTagOben[size_t(i)].Sichtbar, i < 28) << i;
        EXPECT_EQ(a.lblTagUnten[size_t(i)].Sichtbar, i < 28) << i;
        EXPECT_EQ(a.shMonate[size_t(i)].Sichtbar, i < 28) << i;
    }
    EXPECT_EQ(a.lblTagOben[5].Lage.Left, a.linTag[5].Lage.X1 + 30);
}

TEST_F(DarstellungTest, MonatsbänderÜberDenJahreswechsel)
{
    const QDate start(2026, 12, 20);
    aufbauen(3, 28, start);

    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(a.shMonate[size_t(i)].Farbe, i < 12 ? 0xFF00FF : 0xC0C0FF) << i;
    // The first show names the first month over the band's design place,
    // later shows over the band itself.
    EXPECT_EQ(monatsnamen(), (QList<QPair<QString, qint32>>{{QStringLiteral("Dezember"), g.Tag1.Left},
                                                             {QStringLiteral("Januar"), a.shMonate[12].Lage.Left}}));
    zeigen(start);
    EXPECT_EQ(monatsnamen().first(), qMakePair(QStringLiteral("Dezember"), a.shMonate[0].Lage.Left));
}

TEST_F(DarstellungTest, AbDem24NenntErstDerNächsteMonatSeinenNamen)
{
    struct Fall {
        QDate start;
        QStringList namen;
    };
    aufbauen(3);
    for (const Fall &f : {Fall{QDate(2027, 1, 23), {QStringLiteral("Januar"), QStringLiteral("Februar")}},
                          Fall{QDate(2027, 1, 24), {QStringLiteral("Februar")}},
                          Fall{QDate(2027, 1, 31), {QStringLiteral("Februar")}}}) {
        zeigen(f.start);
        QStringList namen;
        for (const auto &[text, links] : monatsnamen())
            namen << text;
        EXPECT_EQ(namen, f.namen) << f.start.toString().toStdString();
    }
    zeigen(QDate(2027, 1, 24));
    EXPECT_EQ(monatsnamen().first().second, a.shMonate[8].Lage.Left) << "at the first of February";
}

// The first shown month's name, when the period starts late in it, lies
// only in front of its own band: where it would reach into the next
// month's band, only the next name shows.
TEST_F(DarstellungTest, DerErsteMonatsnameReichtNichtInDasBandDesNächsten)
{
    aufbauen(3);
    // From 23 February 2027 March begins in column 6.
    const QDate start(2027, 2, 23);
    zeigen(start);
    const qint32 platz = a.shMonate[6].Lage.Left - a.shMonate[0].Lage.Left;
    for (const auto &[breite, sichtbar] : {std::pair{platz, true}, std::pair{platz + 1, false}}) {
        a.Monatsnamenbreite = [b = breite](const QString &) { return b; };
        zeigen(start);
        ASSERT_EQ(a.lbMonat.size(), 2u);
        EXPECT_EQ(a.lbMonat[0].Text, QStringLiteral("Februar"));
        EXPECT_EQ(a.lbMonat[0].Sichtbar, sichtbar) << breite;
        EXPECT_TRUE(a.lbMonat[1].Sichtbar) << breite;
        EXPECT_EQ(a.lbMonat[1].Lage.Left, a.shMonate[6].Lage.Left);
    }
}

TEST_F(DarstellungTest, EinMonatsnameErscheintNurWennErLinksVomPlanendeEndet)
{
    aufbauen(3);
    // April begins in the last shown column (27) when the period starts on
    // 5 March, and in the hidden column 28 when it starts on 4 March.
    const qint32 planEnde = g.Line1.X2;
    const qint32 links = a.shMonate[27].Lage.Left;
    struct Fall {
        QDate start;
        qint32 breite;
        bool sichtbar;
    };
    for (const Fall &f : {Fall{QDate(2027, 3, 5), planEnde - links, false},
                          Fall{QDate(2027, 3, 5), planEnde - links - 1, true},
                          Fall{QDate(2027, 3, 4), 10, false}}) {
        a.Monatsnamenbreite = [&f](const QString &) { return f.breite; };
        zeigen(f.start);
        ASSERT_EQ(a.lbMonat.size(), 2u);
        EXPECT_EQ(a.lbMonat[1].Text, QStringLiteral("April"));
        EXPECT_EQ(a.lbMonat[1].Sichtbar, f.sichtbar) << f.start.toString().toStdString() << " " << f.breite;
    }
}

TEST_F(DarstellungTest, WochenmarkenAmMarkiertenWochentag)
{
    a.Markenbreite = [](const QString &) { return 150; };
    aufbauen(3); // kS is a Monday, the marked weekday 2

    const qint32 x0 = a.linTag[0].Lage.X1;
    QStringList texte;
    for (size_t w = 1; w < a.lblMonday.size(); ++w)
        texte << a.lblMonday[w].Text;
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Mo, 01.Mär.2027"), QStringLiteral("Mo, 08.Mär.27"),
                                  QStringLiteral("Mo, 15.Mär.27"), QStringLiteral("Mo, 22.Mär.27"),
                                  QStringLiteral("Mo, 29.Mär.27")}));
    EXPECT_EQ(a.linMonday[1].Lage.X1, x0);
    EXPECT_EQ(a.linMonday[2].Lage.X1, x0 + 7 * 270);
    EXPECT_EQ(a.linMonday[2].Lage.Y1, g.linMonday.Y1);
    EXPECT_EQ(a.linMonday[2].Lage.Y2, g.linMonday.Y2);
    EXPECT_EQ(a.lblMonday[2].Lage.Left, x0 + 7 * 270 + 120);
    EXPECT_EQ(a.lblMonday[2].Lage.Top, g.linMonday.Y1 + 60);
    // The day after the last shown day: the line on the plan's right edge,
    // its label hidden.
    EXPECT_EQ(a.linMonday[5].Lage.X1, PlanRechterRand);
    EXPECT_TRUE(a.linMonday[5].Sichtbar);
    EXPECT_FALSE(a.lblMonday[5].Sichtbar);

    // A period from a Tuesday has four markers; the fifth is cleared.
    zeigen(kS.addDays(1));
    EXPECT_EQ(a.lblMonday[1].Text, QStringLiteral("Mo, 08.Mär.27"));
    EXPECT_EQ(a.linMonday[1].Lage.X1, x0 + 6 * 270);
    EXPECT_EQ(a.lblMonday[5].Text, QString());
    EXPECT_FALSE(a.linMonday[5].Sichtbar);

    MarkierterWochentag = 1;
    zeigen(kS.addDays(-1));
    EXPECT_EQ(a.lblMonday[1].Text, QStringLiteral("So, 28.Feb.2027"));
}

TEST_F(DarstellungTest, EineWochenmarkeDieGenauAmRechtenRandEndetWirdGezeigt)
{
    aufbauen(3);
    // The marked Monday in the last shown column when the period starts on
    // a Tuesday: its label begins 120 right of that column's day line.
    const qint32 links = a.linTag[27].Lage.X1 + 120;
    for (const auto &[breite, sichtbar] : {std::pair{PlanRechterRand - links, true},
                                          std::pair{PlanRechterRand - links + 1, false}}) {
        a.Markenbreite = [b = breite](const QString &) { return b; };
        zeigen(kS.addDays(1));
        ASSERT_GE(a.lblMonday.size(), 5u);
        EXPECT_EQ(a.lblMonday[4].Lage.Left, links);
        EXPECT_EQ(a.lblMonday[4].Sichtbar, sichtbar) << breite;
    }
}

TEST_F(DarstellungTest, EinStartMitUhrzeitGibtDieTexteDesTagesUndBleibtStehen)
{
    const int id = belegung({.zimmer = 1, .von = 0, .bis = 2});
    aufbauen(3);
    const QDateTime mitZeit(kS, QTime(10, 30));
    subZeigeDatum(a, mitZeit, 28, kFernesHeute);

    EXPECT_EQ(AnzeigeStart, mitZeit);
    EXPECT_EQ(a.lblTagOben[0].Text, QStringLiteral("01"));
    EXPECT_EQ(a.lblMonday[1].Text, QStringLiteral("Mo, 01.Mär.2027"));
    EXPECT_EQ(satz(1, 0).TagText, QStringLiteral("01.03.2027"));
    EXPECT_EQ(spaltenMit(1, id), (QList<int>{1, 2}));
    EXPECT_NE(bild(1, 1).Füllfarbe, kBelegt) << "an arrival on the first shown day keeps its first-night colour";
}

} // namespace
