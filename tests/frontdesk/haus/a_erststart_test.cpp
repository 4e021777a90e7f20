// The first steps of a new house: the program folder made from the shipped
// files by "Feltrix Install", the built Stavenor started and its sample-data
// question answered "Ja", closed, started again and answered "Nein": from
// then on it runs on the house's own data, which carry every standard text
// block and the VAT rates a German lodging needs. Then the same program in
// this process on those files loads the real plan window.
#include "tests/frontdesk/haus/haus_support.h"

#include "main/startup/programmwerte.h"
#include "main/startup/standardwerte.h"
#include "tests/frontdesk/tag_start.h"

namespace frontdesk {
namespace {

const QString kFrage = QStringLiteral("Möchten Sie die Anwendung: 'Stavenor' zunächst mit Beispieldaten ansehen?");

QStringList standardnamen()
{
    QStringList namen;
    for (const stavenor::StandardText &t : stavenor::standardTextbausteine())
        namen << t.Textbaustein;
    return namen;
}

TEST(Haus, A_ErstJaDannNeinUndDieEigenenDatenSindEingerichtet)
{
    ASSERT_TRUE(bereit());
    {
        SCOPED_TRACE("Ja");
        const GebauterStart start = gebautenStavenorStarten("Meldung: Ja\n");
        ASSERT_TRUE(start.planGezeigt) << start.meldungen.join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(start.beendet);
        EXPECT_EQ(start.exitCode, 0);
        ASSERT_FALSE(start.meldungen.isEmpty());
        EXPECT_TRUE(start.meldungen[0].endsWith(kFrage)) << start.meldungen[0].toStdString();
    }
    {
        SCOPED_TRACE("Nein");
        const GebauterStart start = gebautenStavenorStarten("Meldung: Nein\n");
        ASSERT_TRUE(start.planGezeigt) << start.meldungen.join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(start.beendet);
        EXPECT_EQ(start.exitCode, 0);
        // Asked for the sample data and for the end; nothing went wrong.
        EXPECT_EQ(start.meldungen.size(), 2) << start.meldungen.join(QLatin1Char('\n')).toStdString();
    }

    // The house's file holds every standard text block, the print count of
    // the first start among them, and the rates of a German lodging.
    QStringList bausteine = spalte(kHausdaten, QStringLiteral("SELECT Textbaustein FROM tblTexte ORDER BY ID"));
    EXPECT_EQ(bausteine.mid(0, standardnamen().size()), standardnamen());
    EXPECT_EQ(spalte(kHausdaten, QStringLiteral("SELECT Steuersatz FROM tbSteuerschluessel ORDER BY Steuersatz")),
              (QStringList{QStringLiteral("7"), QStringLiteral("19")}));
    // The house has no stay and no invoice yet.
    EXPECT_EQ(wert(kHausdaten, QStringLiteral("SELECT COUNT(*) FROM tblBelegung")).toInt(), 0);
    EXPECT_EQ(wert(kHausdaten, QStringLiteral("SELECT COUNT(*) FROM tbRechnungen")).toInt(), 0);
}

TEST(Haus, B_StavenorImTestprozessLaedtDenPlanDerEigenenDaten)
{
    ASSERT_TRUE(bereit());
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    const bool geladen = stavenorStarten(antworten, plat::vbNo);
    ASSERT_TRUE(geladen) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    // Declined once, the sample data are not offered again.
    EXPECT_TRUE(antworten.messageTexts().isEmpty()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    antworten.clear();
    EXPECT_FALSE(stavenor::Beispieldaten);
    EXPECT_EQ(stavenor::PfadHauptdatenbank, datei(kHausdaten));
    EXPECT_GT(stavenor::AnzahlZimmer, 0);
}

} // namespace
} // namespace frontdesk
