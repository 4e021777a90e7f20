// The main menu's searches, settings entry and last reservation, driven
// through a window with the menu's entries.
#include "main/plan/fensterstandins.h"
#include "main/plan/frmreservierung_standin.h"
#include "main/plan/planmenue.h"
#include "main/plan/rechnungsobjekt.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>

using namespace stavenor;

namespace {

class PlanMenü : public ::testing::Test {
protected:
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    QMainWindow fenster;
    PlanAnsicht ansicht;
    PlanKontext k;
    PlanMenüDienste d;
    int erster = 0, aufgebaut = 0, gezeichnet = 0;

    void SetUp() override
    {
        FensterTitel = QStringLiteral("Pension Seeblick");
        QMenu *m = fenster.menuBar()->addMenu(QStringLiteral("x"));
        for (const char *n : {"mnuDateiParameter", "mnuAbreiseSuche", "mnurechnungsNummern", "mnuLetzte", "mnuAufbereiten"})
            m->addAction(QString::fromLatin1(n))->setObjectName(QString::fromLatin1(n));
        ansicht.PlanZellen.resize(4);
        k.ansicht = &ansicht;
        k.neuZeichnen = [this] { ++gezeichnet; };
        d.kontext = &k;
        d.ersterPressen = [this] { ++erster; };
        d.neuAufbauen = [this] { ++aufgebaut; };
        PlanMenüVerbinden(fenster, d);
        FensterAufrufe().clear();
        frmReservierung::Aufrufe().clear();
    }
    void TearDown() override { FensterWährendOffen() = nullptr; }
    void wählen(const char *name)
    {
        for (QAction *a : fenster.menuBar()->findChildren<QAction *>())
            if (a->objectName() == QString::fromLatin1(name))
                a->trigger();
    }
};

} // namespace

TEST_F(PlanMenü, EinstellungenBauenDasFensterNurOhneAbbruchNeu)
{
    antworten.answer(plat::vbCancel);
    wählen("mnuDateiParameter");
    EXPECT_EQ(erster, 0);
    EXPECT_TRUE(FensterAufrufe().isEmpty());

    FensterWährendOffen() = [](const QString &) { EinstellungenStatus = 1; };
    antworten.answer(plat::vbOK);
    wählen("mnuDateiParameter");
    EXPECT_EQ(erster, 1);
    EXPECT_EQ(aufgebaut, 0);
    EXPECT_EQ(EinstellungenStatus, 0);

    FensterWährendOffen() = [](const QString &) { EinstellungenStatus = 2; };
    antworten.answer(plat::vbOK);
    wählen("mnuDateiParameter");
    EXPECT_EQ(aufgebaut, 1);
    EXPECT_EQ(FensterAufrufe().size(), 2);
    EXPECT_EQ(FensterAufrufe()[0].Titel, QStringLiteral("Einstellungen"));
    EXPECT_TRUE(antworten.messages()[0].text.contains(QStringLiteral("das Programm Pension Seeblick auf allen")));
}

TEST_F(PlanMenü, AbreisesucheFragtBeiUngültigemDatumNeu)
{
    antworten.answerInput(QStringLiteral("31.02.2024")).answer(plat::vbOK).answerInput(QStringLiteral("1.3.2024"));
    wählen("mnuAbreiseSuche");
    ASSERT_EQ(FensterAufrufe().size(), 1);
    EXPECT_EQ(FensterAufrufe()[0].Werte, (QStringList{QStringLiteral("AbreisedatumMerken=1.3.2024")}));
    antworten.answerInput(QStringLiteral("x")).answer(plat::vbCancel);
    wählen("mnuAbreiseSuche");
    EXPECT_EQ(FensterAufrufe().size(), 1);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(PlanMenü, RechnungsnummernsucheUndLetzteReservierung)
{
    objRechnung().IDBelegungErgebnis = [](qint32 n) { return n == 17 ? 0 : 0; };
    antworten.answerInput(QStringLiteral("12a")).answer(plat::vbYes).answerInput(QStringLiteral("17")).answer(plat::vbOK);
    wählen("mnurechnungsNummern");
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{QStringLiteral("Bitte geben Sie nur Ziffern ein. Möchten Sie die Eingabe wiederholen?"),
                           QStringLiteral("Diese Rechnungsnummer existiert nicht.")}));
    objRechnung().IDBelegungErgebnis = nullptr;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    LetzteReservierung = 0;
    antworten.answer(plat::vbOK);
    wählen("mnuLetzte");
    EXPECT_EQ(antworten.messageTexts().last(), QStringLiteral("Es wurde noch keine Reservierung geöffnet."));
    LetzteReservierung = 42;
    wählen("mnuLetzte");
    ASSERT_EQ(frmReservierung::Aufrufe().size(), 1);
    EXPECT_EQ(frmReservierung::Aufrufe()[0].lnIdBelegung, 42);
    EXPECT_EQ(gezeichnet, 1);

    const int vorher = clsDatenaufbereitung::Läufe();
    wählen("mnuAufbereiten");
    EXPECT_EQ(clsDatenaufbereitung::Läufe(), vorher + 1);
    EXPECT_FALSE(antworten.unexpected());
}
