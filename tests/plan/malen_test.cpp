// Painting the reservations of a period into the day boxes, read back from
// the cell model.
#include "tests/plan/plan_support.h"

#include "main/startup/datumpruefen.h"

using namespace stavenor;
using namespace plantest;

namespace {

class MalenTest : public PlanTest {
protected:
    void SetUp() override
    {
        PlanTest::SetUp();
        zimmerAnlegen(8);
    }
};

TEST_F(MalenTest, EinAufenthaltFülltDieNächteBisZurAbreiseInnerhalbDesZeitraums)
{
    const int T = 28;
    QList<int> alle;
    for (int s = 0; s < T; ++s)
        alle << s;
    struct Fall {
        const char *name;
        int von;
        int bis;
        QList<int> spalten;
        bool getönt; // the first filled box in the first-night colour
    };
    const QList<Fall> fälle = {
        {"S+2 bis S+5", 2, 5, {3, 4, 5}, true},
        {"S-1 bis S+2", -1, 2, {0, 1, 2}, false},
        {"über den Zeitraum hinaus", -10, T + 10, alle, false},
        {"S+T-2 bis S+T+3", T - 2, T + 3, {T - 1}, true},
        {"Anreise am letzten Tag", T - 1, T + 2, {}, false},
        {"Abreise vor dem Zeitraum", -5, -1, {}, false},
        {"keine Nacht", 3, 3, {}, false},
        {"Anreise am ersten Tag", 0, 1, {1}, true},
    };
    QList<int> ids;
    for (int i = 0; i < fälle.size(); ++i)
        ids << belegung({.zimmer = i + 1, .von = fälle[i].von, .bis = fälle[i].bis});
    aufbauen(8, T);

    const qint32 getönt = FarbeVerschieben(kBelegt, 60);
    for (int i = 0; i < fälle.size(); ++i) {
        SCOPED_TRACE(fälle[i].name);
        const int zeile = i + 1;
        const QList<int> &erwartet = fälle[i].spalten;
        EXPECT_EQ(spaltenMit(zeile, ids[i]), erwartet);
        for (int j = 0; j < erwartet.size(); ++j) {
            const bool ersteNacht = j == 0 && fälle[i].getönt;
            EXPECT_EQ(bild(zeile, erwartet[j]).Füllfarbe, ersteNacht ? getönt : kBelegt) << erwartet[j];
        }
    }
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(MalenTest, DerSatzEinerBelegtenZelleBeschreibtDieReservierung)
{
    const int id = belegung({.zimmer = 2, .von = 1, .bis = 3, .art = 2, .gaeste = 3, .kuerzel = QStringLiteral("Adl"),
                             .rechnung = 7});
    aufbauen(8);

    const PlanZelle &z = satz(2, 2);
    EXPECT_EQ(z.ResID, id);
    EXPECT_EQ(z.GastVorname, QStringLiteral("Anna"));
    EXPECT_EQ(z.GastNachname, QStringLiteral("Adler"));
    EXPECT_EQ(z.GastAdresse, 1);
    EXPECT_EQ(z.RechnungAdresse, 7);
    EXPECT_EQ(z.AnreiseText, QStringLiteral("02.03.2027"));
    EXPECT_EQ(z.AbreiseText, QStringLiteral("04.03.2027"));
    EXPECT_EQ(z.KürzelText, QStringLiteral("Adl"));
    EXPECT_EQ(z.GästeZahl, 3);
    EXPECT_TRUE(z.IstAngebot) << "booking type named Angebot";
    EXPECT_FALSE(z.IstGeparkt);
    EXPECT_FALSE(z.IstEingecheckt);
    EXPECT_EQ(z.ZeilenNr, 2);
    EXPECT_EQ(z.TagText, QStringLiteral("03.03.2027"));
    EXPECT_EQ(z.ResIDListe, QString());
    EXPECT_EQ(bild(2, 2).Füllfarbe, FarbeVerschieben(kAngebot, 60));
    EXPECT_EQ(bild(2, 3).Füllfarbe, kAngebot);

    // A free box of the same row.
    const PlanZelle &frei = satz(2, 10);
    EXPECT_EQ(frei.ResID, 0);
    EXPECT_EQ(frei.GastNachname, QString());
    EXPECT_EQ(frei.TagText, QStringLiteral("11.03.2027"));
    EXPECT_EQ(frei.ZeilenNr, 2);
}

TEST_F(MalenTest, ÜberlappendeAufenthalteZeigenDenSpäterenUndSammelnDieIDsInIDReihenfolge)
{
    const int eins = belegung({.zimmer = 3, .von = 2, .bis = 6, .art = 1});
    const int zwei = belegung({.zimmer = 3, .von = 4, .bis = 8, .art = 3});
    const int drei = belegung({.zimmer = 3, .von = 5, .bis = 6, .art = 1});
    aufbauen(8);

    EXPECT_EQ(satz(3, 3).ResID, eins);
    EXPECT_EQ(satz(3, 3).ResIDListe, QString());
    EXPECT_EQ(satz(3, 5).ResID, zwei);
    EXPECT_EQ(satz(3, 5).ResIDListe, QStringLiteral("%1,%2").arg(eins).arg(zwei));
    EXPECT_EQ(bild(3, 5).Füllfarbe, FarbeVerschieben(kReserviert, 60)) << "the second stay's first night";
    EXPECT_EQ(satz(3, 6).ResID, drei);
    EXPECT_EQ(satz(3, 6).ResIDListe, QStringLiteral("%1,%2,%3").arg(eins).arg(zwei).arg(drei));
    EXPECT_EQ(satz(3, 7).ResIDListe, QString()) << "only the second stay is left there";
    EXPECT_EQ(satz(3, 7).ResID, zwei);
    EXPECT_EQ(bild(3, 7).Füllfarbe, kReserviert);
}

TEST_F(MalenTest, GeparkteReservierungenStehenInDerWartezeileWelchesZimmerSieAuchHaben)
{
    const int mitZimmer = belegung({.zimmer = 2, .von = 1, .bis = 3, .geloescht = true});
    const int ohneZimmer = belegung({.zimmer = QVariant(), .von = 2, .bis = 4, .geloescht = true});
    const int fremdesZimmer = belegung({.zimmer = 40, .von = 10, .bis = 11, .geloescht = true});
    aufbauen(8);
    const int warte = 9;

    EXPECT_EQ(spaltenMit(2, mitZimmer), QList<int>{});
    EXPECT_EQ(satz(warte, 2).ResIDListe, QString::number(mitZimmer));
    EXPECT_EQ(satz(warte, 3).ResIDListe, QStringLiteral("%1,%2").arg(mitZimmer).arg(ohneZimmer));
    EXPECT_EQ(satz(warte, 3).ResID, ohneZimmer);
    EXPECT_EQ(satz(warte, 4).ResIDListe, QString::number(ohneZimmer));
    EXPECT_EQ(spaltenMit(warte, fremdesZimmer), QList<int>{11});
    for (int spalte : {2, 3, 4, 11}) {
        EXPECT_TRUE(satz(warte, spalte).IstGeparkt) << spalte;
        EXPECT_TRUE(satz(warte, spalte).IstAngebot) << spalte;
    }
}

TEST_F(MalenTest, EineEingecheckteReservierungHatEinenGepunktetenRand)
{
    const int drin = belegung({.zimmer = 1, .von = 1, .bis = 4, .checked = true});
    belegung({.zimmer = 2, .von = 1, .bis = 4});
    aufbauen(8);

    for (int zeile = 1; zeile <= 9; ++zeile)
        for (int spalte = 0; spalte < a.Tage; ++spalte)
            EXPECT_EQ(bild(zeile, spalte).Gepunktet, satz(zeile, spalte).ResID == drin) << zeile << "/" << spalte;
    EXPECT_TRUE(satz(1, 2).IstEingecheckt);
    EXPECT_EQ(bild(1, 2).Randfarbe, kHintergrund) << "the border keeps the background colour";
}

TEST_F(MalenTest, ReservierungenOhneGastadresseOderMitUnbekannterBelegungsartWerdenGemalt)
{
    sql(QStringLiteral("DELETE FROM tbBelegArten WHERE BelegungsID = 3"));
    struct Fall {
        const char *name;
        Res res;
        qint32 farbe;
    };
    const QList<Fall> fälle = {
        {"Gast ohne Adresse", {.zimmer = 1, .von = 1, .bis = 3, .gast = 999}, kBelegt},
        {"kein Gast", {.zimmer = 2, .von = 1, .bis = 3, .gast = QVariant()}, kBelegt},
        {"Art fehlt in tbBelegArten", {.zimmer = 3, .von = 1, .bis = 3, .art = 3}, UnbekannteBelegungsartFarbe()},
        {"Art außerhalb 1 bis 8", {.zimmer = 4, .von = 1, .bis = 3, .art = 12}, UnbekannteBelegungsartFarbe()},
        {"Art 0 (der Hintergrund)", {.zimmer = 5, .von = 1, .bis = 3, .art = 0}, UnbekannteBelegungsartFarbe()},
        {"keine Art", {.zimmer = 6, .von = 1, .bis = 3, .art = QVariant()}, UnbekannteBelegungsartFarbe()},
        {"leere Kennzeichen", {.zimmer = 7, .von = 1, .bis = 3, .geloescht = QVariant(), .checked = QVariant(),
                               .gaeste = QVariant(), .kuerzel = QVariant()}, kBelegt},
    };
    QList<int> ids;
    for (const Fall &f : fälle)
        ids << belegung(f.res);
    aufbauen(8);

    for (int i = 0; i < fälle.size(); ++i) {
        SCOPED_TRACE(fälle[i].name);
        const int zeile = i + 1;
        EXPECT_EQ(spaltenMit(zeile, ids[i]), (QList<int>{2, 3}));
        EXPECT_EQ(bild(zeile, 3).Füllfarbe, fälle[i].farbe);
        EXPECT_FALSE(satz(zeile, 3).IstGeparkt);
        EXPECT_FALSE(bild(zeile, 3).Gepunktet);
    }
    EXPECT_EQ(satz(1, 3).GastNachname, QString());
    EXPECT_EQ(satz(7, 3).KürzelText, QString());
    EXPECT_EQ(satz(7, 3).GästeZahl, 0);
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(MalenTest, DieFarbeUnbekannterArtenIstWederHintergrundNochWochenende)
{
    struct Fall {
        qint32 hintergrund, samstag, sonntag;
    };
    for (const Fall &f : {Fall{kHintergrund, kSamstag, kSonntag}, Fall{0x808080, 0x404040, 0xC0C0C0},
                          Fall{0x808080, 0x808080, 0x404040}}) {
        BelegungsartFarben[0] = f.hintergrund;
        WochenendFarbe = f.samstag;
        WochenendFarbe2 = f.sonntag;
        const qint32 farbe = UnbekannteBelegungsartFarbe();
        EXPECT_NE(farbe, f.hintergrund);
        EXPECT_NE(farbe, f.samstag);
        EXPECT_NE(farbe, f.sonntag);
    }
}

TEST_F(MalenTest, EinZimmerJenseitsDerZimmerzahlBleibtUngemalt)
{
    belegung({.zimmer = 9, .von = 1, .bis = 3});  // the waiting row's position, not parked
    belegung({.zimmer = 20, .von = 1, .bis = 3}); // a room removed from the plan
    aufbauen(8);

    for (int zeile = 1; zeile <= 9; ++zeile)
        for (int spalte = 0; spalte < a.Tage; ++spalte)
            EXPECT_EQ(satz(zeile, spalte).ResID, 0) << zeile << "/" << spalte;
}

TEST_F(MalenTest, WenigerGästeAlsDieVorgabeZeigenDieTeilbelegtFarbe)
{
    // Rooms have a default of 2 guests.
    const int weniger = belegung({.zimmer = 1, .von = 1, .bis = 3, .art = 3, .gaeste = 1});
    const int genau = belegung({.zimmer = 2, .von = 1, .bis = 3, .art = 3, .gaeste = 2});
    const int mehr = belegung({.zimmer = 3, .von = 1, .bis = 3, .art = 3, .gaeste = 4});
    TeilbelegtVorhanden = true;
    aufbauen(8);

    EXPECT_EQ(satz(1, 3).ResID, weniger);
    EXPECT_EQ(bild(1, 3).Füllfarbe, kTeilbelegt);
    EXPECT_EQ(bild(1, 2).Füllfarbe, FarbeVerschieben(kTeilbelegt, 60));
    EXPECT_EQ(satz(2, 3).ResID, genau);
    EXPECT_EQ(bild(2, 3).Füllfarbe, kReserviert);
    EXPECT_EQ(satz(3, 3).ResID, mehr);
    EXPECT_EQ(bild(3, 3).Füllfarbe, kReserviert);

    TeilbelegtVorhanden = false;
    zeigen();
    EXPECT_EQ(bild(1, 3).Füllfarbe, kReserviert);
}

TEST_F(MalenTest, WochenendenFärbenJedeZeileVorDenReservierungen)
{
    // kS is a Monday: columns 5, 12, ... are Saturdays, 6, 13, ... Sundays.
    belegung({.zimmer = 1, .von = 4, .bis = 6});
    aufbauen(8);

    for (int zeile = 1; zeile <= 9; ++zeile) {
        EXPECT_EQ(bild(zeile, 4).Füllfarbe, kHintergrund) << zeile;
        EXPECT_EQ(bild(zeile, 5).Füllfarbe, zeile == 1 ? FarbeVerschieben(kBelegt, 60) : kSamstag) << zeile;
        EXPECT_EQ(bild(zeile, 6).Füllfarbe, zeile == 1 ? kBelegt : kSonntag) << zeile;
        EXPECT_EQ(bild(zeile, 12).Füllfarbe, kSamstag) << zeile;
        EXPECT_EQ(bild(zeile, 13).Füllfarbe, kSonntag) << zeile;
    }
}

TEST_F(MalenTest, EinNeuerZeitraumLöschtDieReservierungenDesAlten)
{
    const int id = belegung({.zimmer = 1, .von = 1, .bis = 4});
    aufbauen(8);
    ASSERT_EQ(spaltenMit(1, id), (QList<int>{2, 3, 4}));

    zeigen(kS.addDays(10));
    EXPECT_EQ(spaltenMit(1, id), QList<int>{});
    EXPECT_EQ(satz(1, 0).TagText, QStringLiteral("11.03.2027"));
    EXPECT_FALSE(bild(1, 2).Gepunktet);

    zeigen(kS.addDays(-2));
    EXPECT_EQ(spaltenMit(1, id), (QList<int>{4, 5, 6}));
}

TEST_F(MalenTest, DieVorläufigeMarkierungErscheintNachDemNeuzeichnenOhneSätzeZuÄndern)
{
    const int id = belegung({.zimmer = 4, .von = 6, .bis = 8});
    aufbauen(8);
    MarkierungAktiv = true;
    VorgabeZimmernummer = 4;
    VorgabeVon = tag(3);
    MarkierBelegungsart = 2;
    zeigen();

    EXPECT_EQ(bild(4, 3).Füllfarbe, kHintergrund) << "the arrival's own box is the night before";
    EXPECT_EQ(bild(4, 4).Füllfarbe, kAngebot);
    EXPECT_EQ(bild(4, 27).Füllfarbe, kAngebot);
    EXPECT_EQ(bild(4, 8).Füllfarbe, kBelegt) << "a painted reservation keeps its colour";
    EXPECT_EQ(satz(4, 4).ResID, 0);
    EXPECT_EQ(satz(4, 8).ResID, id);

    KollisionAbgebrochen = true;
    zeigen();
    EXPECT_EQ(bild(4, 4).Füllfarbe, kHintergrund);
}

TEST_F(MalenTest, EinGescheiterterAbrufLässtDasBildStehenUndMeldetSich)
{
    const int id = belegung({.zimmer = 1, .von = 1, .bis = 4});
    aufbauen(8);
    ASSERT_EQ(spaltenMit(1, id), (QList<int>{2, 3, 4}));
    sql(QStringLiteral("DELETE FROM tblBelegung"));
    Hauptdatenbank.close();
    antworten.answer(plat::vbOK);

    zeigen(kS.addDays(1));
    EXPECT_EQ(spaltenMit(1, id), (QList<int>{2, 3, 4})) << "the boxes keep their last picture";
    const QList<plat::DialogRecord> boxen = antworten.messages();
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_EQ(boxen[0].icon, plat::Icon::Information);
    EXPECT_EQ(boxen[0].title, kTitel);
    antworten.clear();
}

} // namespace
