// The plan's drag offset, date steps, start-date prompt and refresh timer.
#include "main/plan/planziehen.h"
#include "main/plan/zeitnavigation.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace stavenor;

TEST(Ziehversatz, RundetAufHundertstelUndSchneidetDannAb)
{
    struct Fall {
        qint32 x;
        int versatz;
    };
    const Fall fälle[] = {{0, 0},      {124, 0},   {268, 0},   {269, 1},   {270, 1},  {538, 1},
                          {539, 2},    {540, 2},   {-100, 0},  {-268, 0},  {-269, -1}, {-538, -1},
                          {-539, -2},  {27000, 100}};
    for (const Fall &f : fälle)
        EXPECT_EQ(Ziehversatz(f.x), f.versatz) << "X = " << f.x;
}

TEST(Ziehversatz, GezogeneZelleBleibtInDerGedrücktenZeile)
{
    // 31 days per row; box 40 is day 10 of the second row (31 ... 61).
    EXPECT_EQ(GezogeneZelle(40, 3 * 270, 31), 43);
    EXPECT_EQ(GezogeneZelle(40, -9 * 270, 31), 31);
    EXPECT_EQ(GezogeneZelle(40, -20 * 270, 31), 31);  // not the last box of the first row
    EXPECT_EQ(GezogeneZelle(40, 40 * 270, 31), 61);   // not the first box of the third row
}

TEST(Aktualisierungstakt, LädtBeimSechstenElftenUndSechzehntenTakt)
{
    AktualisierenZähler = 0;
    int geladen = 0;
    QList<int> takte;
    for (int takt = 1; takt <= 17; ++takt)
        if (AktualisierenTick([&] { ++geladen; }))
            takte << takt;
    EXPECT_EQ(takte, (QList<int>{6, 11, 16}));
    EXPECT_EQ(geladen, 3);
}

TEST(Aktualisierungstakt, FehlerBeimLadenHältDenTaktNichtAn)
{
    AktualisierenZähler = 5;
    EXPECT_NO_THROW(AktualisierenTick([] { throw std::runtime_error("kaputt"); }));
    EXPECT_EQ(AktualisierenZähler, 1);
    int geladen = 0;
    for (int i = 0; i < 5; ++i)
        AktualisierenTick([&] { ++geladen; });
    EXPECT_EQ(geladen, 1);
}

TEST(Zeitschritte, MonatsschritteFallenAufDenLetztenTagZurück)
{
    const QDateTime jetzt(QDate(2024, 5, 15), QTime(10, 30));
    struct Fall {
        Zeitschritt schritt;
        QDate von;
        QDate nach;
    };
    const Fall fälle[] = {
        {Zeitschritt::Plus1Monat, {2024, 1, 31}, {2024, 2, 29}},
        {Zeitschritt::Plus1Monat, {2023, 1, 31}, {2023, 2, 28}},
        {Zeitschritt::Minus1Monat, {2024, 3, 31}, {2024, 2, 29}},
        {Zeitschritt::Plus3Monate, {2023, 11, 30}, {2024, 2, 29}},
        {Zeitschritt::Minus3Monate, {2024, 5, 31}, {2024, 2, 29}},
        {Zeitschritt::Plus1Woche, {2024, 12, 28}, {2025, 1, 4}},
        {Zeitschritt::Minus1Woche, {2024, 3, 4}, {2024, 2, 26}},
        {Zeitschritt::Plus1Tag, {2024, 2, 28}, {2024, 2, 29}},
        {Zeitschritt::Minus1Tag, {2024, 3, 1}, {2024, 2, 29}},
        {Zeitschritt::Heute, {2020, 1, 1}, {2024, 5, 13}},
    };
    for (const Fall &f : fälle)
        EXPECT_EQ(ZeitschrittAnfang(f.schritt, QDateTime(f.von, QTime()), jetzt).date(), f.nach)
            << ZeitschrittKnopf(f.schritt).toStdString();
}

class Startdatumsfrage : public ::testing::Test {
protected:
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    QList<QDateTime> gezeigt;
    void fragen()
    {
        ZeitleisteVerschieben([this](const QDateTime &d) { gezeigt << d; });
    }
};

TEST_F(Startdatumsfrage, GültigesDatumZeigtDenZeitraum)
{
    antworten.answerInput(QStringLiteral(" 1.3.24 "));
    fragen();
    ASSERT_EQ(gezeigt.size(), 1);
    EXPECT_EQ(gezeigt[0].date(), QDate(2024, 3, 1));
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].title, QStringLiteral("Zeitleiste verschieben"));
    EXPECT_EQ(antworten.records()[0].text, QStringLiteral("Geben Sie das Anfangsdatum der Darstellung ein:"));
}

TEST_F(Startdatumsfrage, AbbruchOderLeereEingabeÄndertNichts)
{
    antworten.cancelInput();
    fragen();
    antworten.answerInput(QStringLiteral("   "));
    fragen();
    EXPECT_TRUE(gezeigt.isEmpty());
    EXPECT_TRUE(antworten.messages().isEmpty());
}

TEST_F(Startdatumsfrage, UngültigesDatumFragtNeuOKWiederholtAbbrechenGibtAuf)
{
    FensterTitel = QStringLiteral("Pension Seeblick");
    antworten.answerInput(QStringLiteral("31.02.2024")).answer(plat::vbOK).answerInput(QStringLiteral("29.02.2024"));
    fragen();
    ASSERT_EQ(gezeigt.size(), 1);
    EXPECT_EQ(gezeigt[0].date(), QDate(2024, 2, 29));
    ASSERT_EQ(antworten.messages().size(), 1);
    const plat::DialogRecord m = antworten.messages()[0];
    EXPECT_EQ(m.text, QStringLiteral("Bitte wiederholen Sie die Eingabe."));
    EXPECT_EQ(m.icon, plat::Icon::Exclamation);
    EXPECT_EQ(m.buttons, plat::Buttons::OKCancel);
    EXPECT_EQ(m.title, QStringLiteral("Pension Seeblick"));

    antworten.clear();
    antworten.answerInput(QStringLiteral("kein Datum")).answer(plat::vbCancel);
    fragen();
    EXPECT_EQ(gezeigt.size(), 1);
    EXPECT_EQ(antworten.records().size(), 2);
}
