// The first step of the day: the built Stavenor started on the fresh files as
// a new user starts it, the sample-data question answered "Ja"; the plan is up
// and the sample reservations lie around today. Then the same program
// started in this process on those files loads the real plan window.
#include "tests/frontdesk/tag_support.h"

#include "main/startup/programmwerte.h"
#include "tests/gui/runningprogram.h"

namespace frontdesk {
namespace {

TEST(Tag, A_ErsterStartZeigtDenPlanAufDenBeispieldaten)
{
    ASSERT_TRUE(bereit());
    testgui::RunningProgram p(testsupport::builtProgramFolder() + QStringLiteral("/Stavenor"), {}, "Meldung: Ja\n");
    ASSERT_TRUE(p.waitFor([](const QList<plat::DialogRecord> &r) {
        for (const plat::DialogRecord &d : r)
            if (d.kind == plat::DialogRecord::Kind::Window && d.objectName == QLatin1String("frmMain"))
                return true;
        return false;
    })) << "the plan window was not shown";
    p.answer("Schließen\nMeldung: Nein\n");
    ASSERT_TRUE(p.waitForEnd());
    EXPECT_EQ(p.process().exitCode(), 0);
    QStringList gezeigt;
    for (const plat::DialogRecord &d : p.records())
        gezeigt << d.title + QStringLiteral(": ") + d.text;
    // Asked once for the sample data, once for the end; nothing else.
    int meldungen = 0;
    for (const plat::DialogRecord &d : p.records())
        meldungen += d.kind == plat::DialogRecord::Kind::Message;
    EXPECT_EQ(meldungen, 2) << gezeigt.join(QLatin1Char('\n')).toStdString();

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
