// The house's plan printed from its button "Stavenor drucken": the printer
// dialog answered with a PDF file the user names, which then holds the plan.
#include "tests/frontdesk/haus/haus_support.h"
#include "tests/frontdesk/tag_fenster.h"

#include "main/plan/frmmain.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace frontdesk {
namespace {

TEST(Plandruck, H_DerPlanGehtInDieGenanntePdfDatei)
{
    ASSERT_TRUE(bereit());
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    ASSERT_TRUE(stavenorLäuft(antworten, plat::vbNo));
    antworten.clear();
    ASSERT_NE(planfenster(), nullptr);
    auto *drucken = planfenster()->findChild<QPushButton *>(QStringLiteral("cmdDrucken"));
    ASSERT_NE(drucken, nullptr);
    EXPECT_EQ(drucken->text(), QStringLiteral("Stavenor dr&ucken"));

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("Belegungsplan.pdf"));
    antworten.answerPrinterPdf(pdf);
    drücken(drucken);
    EXPECT_TRUE(antworten.messages().isEmpty()) << antworten.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(antworten.remaining(), 0) << "the printer dialog was not shown";
    QFile datei(pdf);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << "no PDF file written";
    EXPECT_TRUE(datei.read(5).startsWith("%PDF"));
    EXPECT_GT(datei.size(), 1000);
}

} // namespace
} // namespace frontdesk
