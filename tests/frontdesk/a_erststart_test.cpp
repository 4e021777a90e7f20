// The first step of the day: the built Stavenor started on the fresh files as
// a new user starts it, the sample-data question answered "Ja"; the plan is up
// and the sample reservations lie around today. Then the same program
// started in this process on those files loads the real plan window.
#include "tests/frontdesk/tag_support.h"

#include "main/startup/programmwerte.h"
#include "tests/frontdesk/tag_start.h"

namespace frontdesk {
namespace {

TEST(Tag, A_ErsterStartZeigtDenPlanAufDenBeispieldaten)
{
    ASSERT_TRUE(bereit());
    const GebauterStart start = gebautenStavenorStarten("Meldung: Ja\n");
    ASSERT_TRUE(start.planGezeigt) << "the plan window was not shown";
    ASSERT_TRUE(start.beendet);
    EXPECT_EQ(start.exitCode, 0);
    // Asked once for the sample data, once for the end; nothing else.
    EXPECT_EQ(start.meldungen.size(), 2) << start.meldungen.join(QLatin1Char('\n')).toStdString();

    // The sample reservations were moved to lie around today.
    const QDate heute = QDate::currentDate();
    const int umHeute = wert(QStringLiteral("Beispiel.mdb"),
                             QStringLiteral("SELECT COUNT(*) FROM tblBelegung WHERE Bis >= ? AND Von <= ?"),
                             {QDateTime(heute.addDays(-7), QTime(0, 0)), QDateTime(heute.addDays(14), QTime(0, 0))})
                            .toInt();
    EXPECT_GT(umHeute, 3);
}

TEST(Tag, B_StavenorImTestprozessLaedtDenEchtenPlan)
{
    ASSERT_TRUE(bereit());
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    // The sample data stays until the user turns it off: asked again, and
    // the plan stays loaded for the day's further steps.
    const bool geladen = stavenorStarten(antworten);
    ASSERT_TRUE(geladen) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{QStringLiteral("Möchten Sie die Anwendung: 'Stavenor' zunächst mit Beispieldaten ansehen?")});
    EXPECT_TRUE(stavenor::Beispieldaten);
}

} // namespace
} // namespace frontdesk
