// The main menu's searches, settings entry and last reservation, driven
// through a window with the menu's entries.
#include "main/lists/frmsuchen.h"
#include "main/plan/adrsuchenform.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "main/reservation/frmreservierung.h"
#include "main/plan/planmenue.h"
#include "main/settings/einstellungsstatus.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/planinteraction/zeigerantworten.h"
#include "tests/support/rechnungsfensterhaken.h"
#include "tests/support/rechnungstabellen.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCursor>
#include <QDate>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>

using namespace stavenor;
using namespace planinteraktionstest;

namespace {

// A loaded plan window that counts its refreshes.
struct ZählendesHauptfenster : Hauptfenster {
    int aktualisiert = 0;
    void Laden() override {}
    void Entladen() override {}
    void MenüeintragAusblenden(const QString &) override {}
    void Aktualisieren() override { ++aktualisiert; }
};

class PlanMenü : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    ZeigerAntworten antworten;
    plat::ScopedDialogs dialoge{antworten};
    QMainWindow fenster;
    PlanAnsicht ansicht;
    PlanKontext k;
    PlanMenüDienste d;
    int erster = 0, aufgebaut = 0, gezeichnet = 0;
    bool sanduhrBeimAufbau = false;

    void SetUp() override
    {
        FensterTitel = QStringLiteral("Pension Seeblick");
        // Invoice 3 with the running number 1234 bills reservation 7 (after
        // an item line of an item without reservation); invoice 4 with the
        // running number 5 bills it too.
        Hauptdatenbank = plat::db::Database::create(env.file(QStringLiteral("Lokal.mdb")));
        Hauptdatenbank.execute(QStringLiteral("CREATE TABLE tblBelegung (ID INTEGER PRIMARY KEY, Gelöscht BOOLEAN, Belegungsart INTEGER)"));
        Hauptdatenbank.execute(QStringLiteral("CREATE TABLE tbBelegArten (BelegungsID INTEGER, BelegungsArt TEXT)"));
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbBelegArten VALUES (1, 'Gebucht')"));
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblBelegung VALUES (7, 0, 1)"));
        testsupport::RechnungstabellenAnlegen(Hauptdatenbank);
        testsupport::EchtesRechnungsfensterEinsetzen(Hauptdatenbank);
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, ReZaehler, IST_Rechnung) VALUES (3, 1234, 'R'), (4, 5, 'R')"));
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbRePosten (IDRePosten, IDBelegung) VALUES (1, NULL)"));
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten VALUES (3, 1, 1, 0), (3, 2, 0, 7), (4, 3, 0, 7)"));
        QMenu *m = fenster.menuBar()->addMenu(QStringLiteral("x"));
        for (const char *n :
             {"mnuDateiParameter", "mnuAbreiseSuche", "mnurechnungsNummern", "mnuLetzte", "mnuAufbereiten", "mnuSuchen"})
            m->addAction(QString::fromLatin1(n))->setObjectName(QString::fromLatin1(n));
        ansicht.PlanZellen.resize(4);
        k.ansicht = &ansicht;
        k.neuZeichnen = [this] { ++gezeichnet; };
        d.kontext = &k;
        d.ersterPressen = [this] { ++erster; };
        d.neuAufbauen = [this] {
            ++aufgebaut;
            sanduhrBeimAufbau = sanduhr();
        };
        PlanMenüVerbinden(fenster, d);
        FensterAufrufe().clear();
        frmReservierung::Aufrufe().clear();
        frmSuchen::Aufrufe().clear();
        frmSuchen::WährendOffen() = [](frmSuchen &) {};
    }
    void TearDown() override
    {
        testsupport::EchtesRechnungsfensterEntfernen();
        FensterWährendOffen() = nullptr;
        frmReservierung::WährendOffen() = [](frmReservierung &) {};
        frmSuchen::WährendOffen() = nullptr;
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        Hauptdatenbank.close();
    }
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
    int gezeigt = 0;
    std::function<void()> imDialog;
    d.einstellungenZeigen = [&] {
        ++gezeigt;
        if (imDialog)
            imDialog();
    };
    antworten.answer(plat::vbCancel);
    wählen("mnuDateiParameter");
    EXPECT_EQ(erster, 0);
    EXPECT_EQ(gezeigt, 0);

    imDialog = [] { EinstellungenStatus = 1; };
    antworten.answer(plat::vbOK);
    wählen("mnuDateiParameter");
    EXPECT_EQ(erster, 1);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(aufgebaut, 0);
    EXPECT_EQ(EinstellungenStatus, 0);

    // A dialog that leaves the hourglass behind: the rebuild starts with the
    // normal pointer.
    imDialog = [] {
        EinstellungenStatus = 2;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    };
    antworten.answer(plat::vbOK);
    wählen("mnuDateiParameter");
    EXPECT_EQ(aufgebaut, 1);
    EXPECT_FALSE(sanduhrBeimAufbau);
    EXPECT_EQ(gezeigt, 2);
    EXPECT_TRUE(antworten.messages()[0].text.contains(QStringLiteral("das Programm Pension Seeblick auf allen")));
}

TEST_F(PlanMenü, AbreisesucheFragtBeiUngültigemDatumNeu)
{
    antworten.answerInput(QStringLiteral("31.02.2024")).answer(plat::vbOK).answerInput(QStringLiteral("1.3.2024"));
    wählen("mnuAbreiseSuche");
    EXPECT_EQ(frmSuchen::Aufrufe(), (QStringList{QStringLiteral("1.3.2024")}));
    antworten.answerInput(QStringLiteral("x")).answer(plat::vbCancel);
    wählen("mnuAbreiseSuche");
    EXPECT_EQ(frmSuchen::Aufrufe().size(), 1);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(PlanMenü, RechnungsnummernsucheUndLetzteReservierung)
{
    // No invoice has the running number 17.
    antworten.answerInput(QStringLiteral("12a")).answer(plat::vbYes).answerInput(QStringLiteral("17")).answer(plat::vbOK);
    wählen("mnurechnungsNummern");
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{QStringLiteral("Bitte geben Sie nur Ziffern ein. Möchten Sie die Eingabe wiederholen?"),
                           QStringLiteral("Diese Rechnungsnummer existiert nicht.")}));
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

    // The repair pass runs on the main database, without a question.
    Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbBelegArten VALUES (2, 'Ab;ge~sagt')"));
    antworten.answer(plat::vbOK);
    wählen("mnuAufbereiten");
    EXPECT_EQ(antworten.messageTexts().last(), QStringLiteral("Die Daten wurden überprüft und Fehler wurden behoben."));
    EXPECT_EQ(Hauptdatenbank.openRecordset(QStringLiteral("SELECT BelegungsArt FROM tbBelegArten WHERE BelegungsID = 2"))
                  .value(0)
                  .toString(),
              QStringLiteral("Ab,ge,sagt"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(PlanMenü, EineBekannteRechnungsnummerÖffnetDieRechnungIhrerReservierung)
{
    bool sanduhrImFenster = true;
    FensterWährendOffen() = [&](const QString &) { sanduhrImFenster = sanduhr(); };

    // The number is the whole text, thousands point included.
    antworten.answerInput(QStringLiteral("1.234"));
    wählen("mnurechnungsNummern");

    ASSERT_EQ(FensterAufrufe().size(), 1);
    EXPECT_EQ(FensterAufrufe()[0].Fenster, QStringLiteral("frmRechnungPo"));
    EXPECT_EQ(FensterAufrufe()[0].Werte,
              (QStringList{QStringLiteral("IDBelegung=7"), QStringLiteral("Ist_Angebot=False"),
                           QStringLiteral("txtIDBelegung=7")}));
    // The question under the hourglass, the invoice window with the arrow.
    EXPECT_EQ(antworten.sanduhren, QList<bool>{true});
    EXPECT_FALSE(sanduhrImFenster);
    EXPECT_FALSE(sanduhr());
    EXPECT_TRUE(antworten.messages().isEmpty());
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(PlanMenü, Fehler364GehtNurBeiEinstellungenUndAbreisesucheStillDurch)
{
    const auto wirft364 = [] { throw plat::VbError(plat::err::ObjectUnloaded); };
    struct Fall {
        const char *eintrag;
        std::function<void()> vorbereiten;
        bool gemeldet;
    };
    const Fall fälle[] = {
        {"mnuDateiParameter",
         [&] {
             antworten.answer(plat::vbOK);
             d.einstellungenZeigen = wirft364;
         },
         false},
        {"mnuAbreiseSuche",
         [&] {
             antworten.answerInput(QStringLiteral("1.3.2024"));
             frmSuchen::WährendOffen() = [&](frmSuchen &) { wirft364(); };
         },
         false},
        {"mnuSuchen", [&] { frmSuchen::WährendOffen() = [&](frmSuchen &) { wirft364(); }; }, true},
        {"mnurechnungsNummern",
         [&] {
             antworten.answerInput(QStringLiteral("5"));
             FensterWährendOffen() = [&](const QString &) { wirft364(); };
         },
         true},
        {"mnuLetzte",
         [&] {
             LetzteReservierung = 42;
             frmReservierung::WährendOffen() = [&](frmReservierung &) { wirft364(); };
         },
         true},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.eintrag);
        antworten.clear();
        fall.vorbereiten();
        if (fall.gemeldet)
            antworten.answer(plat::vbOK);
        wählen(fall.eintrag);
        QList<plat::DialogRecord> meldungen;
        for (const plat::DialogRecord &r : antworten.messages())
            if (r.text == plat::VbError::standardDescription(plat::err::ObjectUnloaded))
                meldungen << r;
        ASSERT_EQ(meldungen.size(), fall.gemeldet ? 1 : 0);
        if (fall.gemeldet) {
            EXPECT_EQ(meldungen[0].icon, plat::Icon::Information);
            EXPECT_EQ(meldungen[0].title, FensterTitel);
        }
        EXPECT_FALSE(sanduhr());
        EXPECT_FALSE(antworten.unexpected());
        FensterWährendOffen() = nullptr;
        frmReservierung::WährendOffen() = [](frmReservierung &) {};
        frmSuchen::WährendOffen() = [](frmSuchen &) {};
        // The stand-ins' unload did not run.
        ReservierungOffen = false;
        frmSuchen::Instanz().AbreisedatumMerken.clear();
    }
    EXPECT_EQ(aufgebaut, 0);
}

TEST_F(PlanMenü, DieReservierungslisteZeichnetDenPlanBeimSchliessenNeu)
{
    ZählendesHauptfenster plan;
    const HauptfensterFabrik alt = HauptfensterFabrikSetzen([&]() -> Hauptfenster * { return &plan; });
    struct Zurück {
        HauptfensterFabrik alt;
        ~Zurück()
        {
            HauptfensterEntladen();
            HauptfensterFabrikSetzen(alt);
        }
    } zurück{alt};
    HauptfensterLaden();

    bool sanduhrImFenster = false;
    int aktualisiertImFenster = -1;
    frmSuchen::WährendOffen() = [&](frmSuchen &) {
        sanduhrImFenster = sanduhr();
        aktualisiertImFenster = plan.aktualisiert;
    };
    wählen("mnuSuchen");
    EXPECT_EQ(frmSuchen::Aufrufe(), QStringList{QString()});
    EXPECT_TRUE(sanduhrImFenster);
    EXPECT_EQ(aktualisiertImFenster, 0);
    EXPECT_EQ(plan.aktualisiert, 1);
    EXPECT_FALSE(sanduhr());

    // The departures list closes the same way.
    antworten.answerInput(plat::CStr(QDate::currentDate()));
    wählen("mnuAbreiseSuche");
    EXPECT_EQ(frmSuchen::Aufrufe(), (QStringList{QString(), plat::CStr(QDate::currentDate())}));
    EXPECT_TRUE(frmSuchen::Instanz().AbreisedatumMerken.isEmpty());
    EXPECT_EQ(plan.aktualisiert, 2);
    EXPECT_FALSE(antworten.unexpected());
}
