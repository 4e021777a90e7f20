// The season price of a stay, priced through the front end as at run time:
// the rooms in the source-data file, the season periods in the shared-data
// file.
#include "common/clssaisonpreis.h"
#include "data/databasefiles.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/db/database.h"
#include "tests/support/teilinstallation.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QVariant>

#include <optional>

using stavenor::Hauptdatenbank;

namespace {

// An element of SaisonAnteile as the test expects it.
struct Anteil {
    int naechte;
    const char *saison;
    double preis;
    double betrag;
};

// The content the elements hold before a calculation, to see which ones it
// leaves as they were.
const Anteil kAlt{99, "alt", 1, 2};
const QString kStavenor = QStringLiteral("Stavenor");
const QString kNichtGenug = QStringLiteral(
    "Für die Berechnung der Saisonpreise liegen nicht genug Stammdaten vor.  Kontrollieren Sie in den "
    "Einstellungen die Preise für die Zimmer und legen Sie Saisonzeiten fest.");
const QString kKopf = QStringLiteral("Folgende Saisonzeiten und Preise wurden gefunden:");
const QChar CR(13);

class SaisonpreisTest : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};

    void SetUp() override
    {
        ASSERT_TRUE(testsupport::teilinstallationKopieren(
            env, {QStringLiteral("tbZimmernummern"), QStringLiteral("tbSaisonzeiten")}));
        Hauptdatenbank = plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
        stavenor::FensterTitel = QStringLiteral("Pension Seeblick");
        plat::setApplicationTitle(kStavenor);
        const char *perioden[][3] = {
            {"Nebensaison", "01.05.2026", "01.06.2026"},  {"Hauptsaison", "01.06.2026", "01.09.2026"},
            {"Zwischensaison", "01.09.2026", "01.10.2026"}, {"Nebensaison", "10.12.2026", "23.12.2026"},
            {"Sondersaison", "23.12.2026", "27.12.2026"}, {"Hauptsaison", "27.12.2026", "03.01.2027"},
            {"hauptsaison", "01.03.2026", "08.03.2026"},
        };
        for (const auto &p : perioden)
            periode(QString::fromUtf8(p[0]), p[1], p[2]);
        const QVariant null;
        zimmer(1, 55, 50, null, 80, 120);
        zimmer(2, 60, null, null, null, null);
        zimmer(3, 50, 45, null, 0, null);
        zimmer(4, null, null, null, 90, null);
        zimmer(5, 10, null, null, 10.125, null);
    }

    void TearDown() override
    {
        Hauptdatenbank.close();
        stavenor::FensterTitel.clear();
        plat::setApplicationTitle(QString());
    }

    void sql(const QString &anweisung, const QVariantList &werte = {}) { Hauptdatenbank.execute(anweisung, werte); }

    void periode(const QVariant &bezeichnung, const char *von, const char *bis, const QVariant &id = QVariant())
    {
        const QDate start = QDate::fromString(QString::fromUtf8(von), QStringLiteral("dd.MM.yyyy"));
        const QDate ende = QDate::fromString(QString::fromUtf8(bis), QStringLiteral("dd.MM.yyyy"));
        sql(id.isNull() ? QStringLiteral("INSERT INTO tbSaisonzeiten (Saisonbezeichnung, Start, Ende) VALUES (?, ?, ?)")
                        : QStringLiteral("INSERT INTO tbSaisonzeiten (Saisonbezeichnung, Start, Ende, IDSaisonzeiten) "
                                         "VALUES (?, ?, ?, ?)"),
            id.isNull() ? QVariantList{bezeichnung, start, ende} : QVariantList{bezeichnung, start, ende, id});
    }

    void zimmer(int nummer, const QVariant &standard, const QVariant &neben, const QVariant &zwischen,
                const QVariant &haupt, const QVariant &sonder)
    {
        sql(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, PreisDefault, PreisNebensaison, "
                           "PreisZwischensaison, PreisHauptsaison, PreisSondersaison) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {nummer, QString::number(100 + nummer), standard, neben, zwischen, haupt, sonder});
    }

    static void altesSetzen()
    {
        for (SaisonAnteil &a : SaisonAnteile)
            a = SaisonAnteil{short(kAlt.naechte), QString::fromUtf8(kAlt.saison), kAlt.preis, kAlt.betrag};
    }

    static void anteileVergleichen(const std::optional<Anteil> (&erwartet)[5], const std::string &fall)
    {
        static const char *texte[] = {"Hauptsaison", "Zwischensaison", "Nebensaison", "Sondersaison", "Ohne Saison"};
        for (int i = 0; i < 5; ++i) {
            const Anteil e = erwartet[i].value_or(Anteil{0, texte[i], 0, 0});
            const SaisonAnteil &a = SaisonAnteile[size_t(i)];
            EXPECT_EQ(a.Nächte, e.naechte) << fall << ", element " << i;
            EXPECT_EQ(a.Saison, QString::fromUtf8(e.saison)) << fall << ", element " << i;
            EXPECT_EQ(a.PreisProNacht, e.preis) << fall << ", element " << i;
            EXPECT_EQ(a.Betrag, e.betrag) << fall << ", element " << i;
        }
    }
};

// An element rewritten with no nights and its own text.
constexpr std::nullopt_t leer = std::nullopt;

TEST_F(SaisonpreisTest, AufenthalteNachSaisonzeitenUndZimmerpreisen)
{
    struct Fall {
        int zimmer;
        const char *von;
        const char *bis;
        double ergebnis;
        short nurOhneSaison;
        std::optional<Anteil> anteile[5];
        bool nachErsterZeile = false; // run after the first row instead of the old content
    };
    const Fall faelle[] = {
        {1, "01.06.2026", "04.06.2026", 240, 1, {Anteil{3, "Hauptsaison", 80, 240}, leer, leer, leer, leer}},
        {1, "30.05.2026", "02.06.2026", 180, 2,
         {Anteil{1, "Hauptsaison", 80, 80}, leer, Anteil{2, "Nebensaison", 50, 100}, leer, leer}},
        // The end day belongs to the next period; a Null season price falls back to the default.
        {1, "31.08.2026", "02.09.2026", 135, 2,
         {Anteil{1, "Hauptsaison", 80, 80}, Anteil{1, "Zwischensaison", 55, 55}, leer, leer, leer}},
        // A night that begins on a period's end is outside it: no season night.
        {1, "01.10.2026", "03.10.2026", 0, 0, {leer, leer, leer, leer, Anteil{2, "Ohne Saison", 55, 110}}},
        {1, "28.04.2026", "02.05.2026", 215, 2,
         {leer, leer, Anteil{1, "Nebensaison", 50, 50}, leer, Anteil{3, "Ohne Saison", 55, 165}}},
        {1, "20.12.2026", "03.01.2027", 1190, 3,
         {Anteil{7, "Hauptsaison", 80, 560}, leer, Anteil{3, "Nebensaison", 50, 150},
          Anteil{4, "Sondersaison", 120, 480}, leer}},
        {1, "31.12.2026", "04.01.2027", 295, 2,
         {Anteil{3, "Hauptsaison", 80, 240}, leer, leer, leer, Anteil{1, "Ohne Saison", 55, 55}}},
        // "hauptsaison" is no season.
        {1, "02.03.2026", "05.03.2026", 0, 0, {leer, leer, leer, leer, Anteil{3, "Ohne Saison", 55, 165}}},
        {1, "01.06.2026", "01.06.2026", 0, 0, {leer, leer, leer, leer, leer}},
        // A departure before the arrival ends like a stay without nights.
        {1, "04.06.2026", "01.06.2026", 0, 0, {leer, leer, leer, leer, leer}},
        // All four season prices Null: fails before the walk and leaves every element.
        {2, "01.06.2026", "04.06.2026", 0, 0, {kAlt, kAlt, kAlt, kAlt, kAlt}},
        {2, "01.06.2026", "04.06.2026", 0, 0,
         {Anteil{3, "Hauptsaison", 80, 240}, leer, leer, leer, leer}, true},
        // A season price of 0 fails the stay and keeps that group's element.
        {3, "30.05.2026", "02.06.2026", 0, 2, {kAlt, leer, Anteil{2, "Nebensaison", 45, 90}, leer, leer}},
        {3, "30.05.2026", "02.06.2026", 0, 2,
         {Anteil{3, "Hauptsaison", 80, 240}, leer, Anteil{2, "Nebensaison", 45, 90}, leer, leer}, true},
        // The nights outside the periods get the empty default price.
        {4, "01.01.2027", "05.01.2027", 0, 2, {Anteil{2, "Hauptsaison", 90, 180}, leer, leer, leer, kAlt}},
        // No room row: passes the room check, fails on the price.
        {9, "01.06.2026", "03.06.2026", 0, 1, {kAlt, leer, leer, leer, leer}},
        // A price per night of 10,125 counts as shown, 10,13, and the total
        // is the nights times it.
        {5, "01.06.2026", "04.06.2026", 30.39, 1, {Anteil{3, "Hauptsaison", 10.13, 30.39}, leer, leer, leer, leer}},
    };
    for (const Fall &f : faelle) {
        const std::string fall = std::to_string(f.zimmer) + " " + f.von + " - " + f.bis;
        clsSaisonpreis preis(Hauptdatenbank);
        if (f.nachErsterZeile)
            preis.Saisonpreis_Ausrechnen(1, QStringLiteral("01.06.2026"), QStringLiteral("04.06.2026"), false);
        else
            altesSetzen();
        preis.NurOhneSaison = 7;
        EXPECT_EQ(preis.Saisonpreis_Ausrechnen(f.zimmer, QString::fromUtf8(f.von), QString::fromUtf8(f.bis), false),
                  f.ergebnis)
            << fall;
        EXPECT_EQ(preis.NurOhneSaison, f.nurOhneSaison) << fall;
        anteileVergleichen(f.anteile, fall);
    }
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(SaisonpreisTest, MeldungenMitOKOhneSymbolUnterDemProgrammnamen)
{
    struct Fall {
        int zimmer;
        const char *von;
        const char *bis;
        QString text;
    };
    const QString ohneSaison55 = QStringLiteral(" Nacht ohne Saison, Standardpreis: 55,00 pro Nacht");
    const Fall faelle[] = {
        {1, "30.05.2026", "02.06.2026",
         kKopf + CR + QStringLiteral("1 Nacht Hauptsaison, Preis: 80,00 pro Nacht") + CR +
             QStringLiteral("2 Nächte Nebensaison, Preis: 50,00 pro Nacht")},
        {1, "31.12.2026", "04.01.2027",
         kKopf + CR + QStringLiteral("3 Nächte Hauptsaison, Preis: 80,00 pro Nacht") + CR + QStringLiteral("1") +
             ohneSaison55},
        // No main-season line: an empty line under the heading.
        {1, "28.04.2026", "02.05.2026",
         kKopf + CR + CR + QStringLiteral("1 Nacht Nebensaison, Preis: 50,00 pro Nacht") + CR +
             QStringLiteral("3 Nächte ohne Saison, Standardpreis: 55,00 pro Nacht")},
        // A season priced with the default still names the season.
        {1, "31.08.2026", "02.09.2026",
         kKopf + CR + QStringLiteral("1 Nacht Hauptsaison, Preis: 80,00 pro Nacht") + CR +
             QStringLiteral("1 Nacht Zwischensaison, Preis: 55,00 pro Nacht")},
        {2, "01.06.2026", "04.06.2026", kNichtGenug},
        {1, "01.10.2026", "03.10.2026", kNichtGenug},
        {1, "04.06.2026", "01.06.2026", kNichtGenug},
        {3, "30.05.2026", "02.06.2026", kNichtGenug},
    };
    for (const Fall &f : faelle) {
        antworten.clear();
        antworten.answer(plat::vbOK);
        clsSaisonpreis preis(Hauptdatenbank);
        preis.Saisonpreis_Ausrechnen(f.zimmer, QString::fromUtf8(f.von), QString::fromUtf8(f.bis), true);
        ASSERT_EQ(antworten.records().size(), 1) << f.von;
        const plat::DialogRecord &box = antworten.records()[0];
        EXPECT_EQ(box.kind, plat::DialogRecord::Kind::Message);
        EXPECT_EQ(box.text, f.text) << f.von;
        EXPECT_EQ(box.title, kStavenor);
        EXPECT_EQ(box.buttons, plat::Buttons::OK);
        EXPECT_EQ(box.icon, plat::Icon::None);
    }
}

TEST_F(SaisonpreisTest, FehlerGehenOhneMeldungAnDenAufrufer)
{
    periode(QVariant(), "01.02.2027", "05.02.2027");
    struct Fall {
        const char *von;
        const char *bis;
        int fehler;
    };
    const Fall faelle[] = {
        {"01.06.2026", "abc", plat::err::TypeMismatch},
        {"31.02.2026", "04.06.2026", plat::err::TypeMismatch},
        {"31.01.2027", "03.02.2027", plat::err::InvalidUseOfNull}, // a period without a season text
        {"01.01.1900", "01.01.2000", plat::err::Overflow},         // more nights outside than a group holds
    };
    for (const Fall &f : faelle) {
        clsSaisonpreis preis(Hauptdatenbank);
        preis.NurOhneSaison = 4;
        try {
            preis.Saisonpreis_Ausrechnen(1, QString::fromUtf8(f.von), QString::fromUtf8(f.bis), true);
            ADD_FAILURE() << f.von << " - " << f.bis << ": no error";
        } catch (const plat::VbError &e) {
            EXPECT_EQ(e.number(), f.fehler) << f.von << " - " << f.bis;
        }
        EXPECT_EQ(preis.NurOhneSaison, 0);
    }
    EXPECT_TRUE(antworten.records().isEmpty());
    // A stay beside the period without a text is priced as before.
    clsSaisonpreis preis(Hauptdatenbank);
    EXPECT_EQ(preis.Saisonpreis_Ausrechnen(1, QStringLiteral("02.01.2027"), QStringLiteral("03.01.2027"), false), 80);
}

TEST_F(SaisonpreisTest, UeberlappendeZeitenEntscheidetDieKleinsteNummer)
{
    periode(QStringLiteral("Hauptsaison"), "01.02.2027", "08.02.2027", 900);
    periode(QStringLiteral("Sondersaison"), "01.02.2027", "08.02.2027", 800);
    clsSaisonpreis preis(Hauptdatenbank);
    EXPECT_EQ(preis.Saisonpreis_Ausrechnen(1, QStringLiteral("02.02.2027"), QStringLiteral("04.02.2027"), false), 240);
    EXPECT_EQ(SaisonAnteile[3].Nächte, 2);

    // A period changed at another workstation counts at the next calculation.
    plat::db::Database zentral = plat::db::Database::open(env.file(data::kZentral), plat::db::passwordConnect());
    zentral.execute(QStringLiteral("UPDATE tbSaisonzeiten SET Saisonbezeichnung = 'Nebensaison' "
                                   "WHERE IDSaisonzeiten = 800"));
    zentral.close();
    EXPECT_EQ(preis.Saisonpreis_Ausrechnen(1, QStringLiteral("02.02.2027"), QStringLiteral("04.02.2027"), false), 100);
    EXPECT_EQ(SaisonAnteile[2].Nächte, 2);
    EXPECT_EQ(SaisonAnteile[3].Nächte, 0);
}

} // namespace
