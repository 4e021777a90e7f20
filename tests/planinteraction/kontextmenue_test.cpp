// The reservation context menu: what it enables, what its entries write and
// what they hand to the windows they open.
#include "main/payments/frmzahlung.h"
#include "main/plan/adrsuchenform.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "main/reservation/frmreservierung.h"
#include "main/plan/plankontextmenue.h"
#include "main/plan/rechnungsobjekt.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/db/recordset.h"
#include "tests/planinteraction/zeigerantworten.h"
#include "tests/support/rechnungsfensterhaken.h"
#include "tests/support/rechnungstabellen.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>

#include <functional>

using namespace stavenor;
using namespace planinteraktionstest;

namespace {

class Kontextmenü : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    ZeigerAntworten antworten;
    plat::ScopedDialogs dialoge{antworten};
    PlanAnsicht ansicht;
    PlanKontext k;
    int gezeichnet = 0;
    QString wahl;                 // entry the pop-up chooses
    QMap<QString, bool> aktiv;    // enabled state of the entries at the pop-up
    QMap<QString, QString> texte;
    QMap<QString, bool> sichtbar;

    void SetUp() override
    {
        FensterTitel = QStringLiteral("Pension Seeblick");
        RechteMaustaste = QStringLiteral("false");
        ZahlstatusAnzeigen = false;
        ReservierungOffen = false;
        Hauptdatenbank = plat::db::Database::create(env.file(QStringLiteral("Lokal.mdb")));
        for (const char *sql : {
                 "CREATE TABLE tblBelegung (ID INTEGER PRIMARY KEY, Checked BOOLEAN, Gelöscht BOOLEAN, Belegungsart INTEGER, "
                 "GastID INTEGER, IDAdressRechnung INTEGER, Abgerechnet INTEGER)",
                 "CREATE TABLE tbBelegArten (BelegungsID INTEGER, BelegungsArt TEXT)",
                 "CREATE TABLE tbBlockbuchung (IDBlockbuchung INTEGER, IDBelegung INTEGER, WannAngelegt DATETIME)",
                 "INSERT INTO tbBelegArten VALUES (1, 'Gebucht'), (2, 'ANGEBOT'), (3, 'Angebot alt')",
                 "INSERT INTO tblBelegung (ID, Checked, Gelöscht, Belegungsart) "
                 "VALUES (1, 0, 0, 1), (2, 0, 0, 2), (3, 0, 0, 3), (4, 0, 1, 1), (5, 0, 0, 1), (6, 0, 0, 1)",
                 "INSERT INTO tbBlockbuchung VALUES (8, 5, NULL), (8, 6, NULL), (8, 1, NULL)",
             })
            Hauptdatenbank.execute(QString::fromUtf8(sql));
        testsupport::RechnungstabellenAnlegen(Hauptdatenbank);
        testsupport::EchtesRechnungsfensterEinsetzen(Hauptdatenbank);
        // What the payment window reads besides (the invoice window's
        // tables may hold some of it already).
        for (const char *sql : {
                 "ALTER TABLE tblBelegung ADD COLUMN Zimmernummer INTEGER",
                 "ALTER TABLE tblBelegung ADD COLUMN BelegNummer_eigen TEXT",
                 "ALTER TABLE tblBelegung ADD COLUMN Von DATETIME",
                 "ALTER TABLE tblBelegung ADD COLUMN Bis DATETIME",
                 "ALTER TABLE tblBelegung ADD COLUMN IST_Geteilt TEXT",
                 "ALTER TABLE tbZahlung ADD COLUMN Zahlung_Bem TEXT",
                 "CREATE TABLE IF NOT EXISTS tbZimmernummern (Zimmernummer INTEGER, NeueNummer TEXT)",
                 "CREATE TABLE IF NOT EXISTS Address (ID INTEGER, FirstName TEXT, LastName TEXT, City TEXT)",
                 "ALTER TABLE Address ADD COLUMN FirstName TEXT",
                 "ALTER TABLE Address ADD COLUMN City TEXT",
                 "CREATE TABLE IF NOT EXISTS tbZahlart (Zahlarten TEXT)",
             }) {
            try {
                Hauptdatenbank.execute(QString::fromUtf8(sql));
            } catch (const plat::VbError &) {
                // The column is there already.
            }
        }
        testsupport::SpaltenbreitenAnlegen(env.file(QStringLiteral("Beispiel.mdb")));
        ZahlungsfensterEinrichten();
        ansicht.PlanZellen.resize(10);
        k.ansicht = &ansicht;
        k.neuZeichnen = [this] { ++gezeichnet; };
        FensterAufrufe().clear();
        frmReservierung::Aufrufe().clear();
        KontextmenüAnzeigen() = [this](QMenu &m, const QPoint &) -> QAction * {
            QAction *gewählt = nullptr;
            for (QAction *a : m.actions()) {
                aktiv[a->objectName()] = a->isEnabled();
                texte[a->objectName()] = a->text();
                sichtbar[a->objectName()] = a->isVisible();
                if (a->objectName() == wahl)
                    gewählt = a;
            }
            return gewählt;
        };
    }
    void TearDown() override
    {
        testsupport::EchtesRechnungsfensterEntfernen();
        KontextmenüAnzeigen() = nullptr;
        FensterWährendOffen() = nullptr;
        ZahlungsFenster::BeimZeigen() = nullptr;
        frmZahlung::Anzeige() = nullptr;
        frmReservierung::WährendOffen() = [](frmReservierung &) {};
        ReservierungOffen = false;
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        Hauptdatenbank.close();
        PfadBeispiel.clear();
    }
    void über(qint32 id, int index = 3, bool angebot = false, qint32 rechnungsadresse = 0)
    {
        ansicht.Felder.txtIDBelegung = QString::number(id);
        ansicht.Felder.txtAktIndex = QString::number(index);
        ansicht.Felder.txtIDAdrReservierung = QStringLiteral("70");
        ansicht.Felder.txtIdAdrRechnung = QString::number(rechnungsadresse);
        ansicht.Felder.txtIDZimmer = QStringLiteral("2");
        ansicht.Felder.txtLetztesZimmer = QStringLiteral("5");
        ansicht.PlanZellen[size_t(index)].IstAngebot = angebot;
    }
    void wählen(const QString &eintrag)
    {
        wahl = eintrag;
        KontextReservierungZeigen(k, 3);
    }
    bool eingecheckt(int id)
    {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT Checked FROM tblBelegung WHERE ID = ?"), {id});
        return rs.value(0).toBool();
    }
};

} // namespace

TEST_F(Kontextmenü, CheckInUndCheckOutMitRechnungsfrage)
{
    über(1);
    wählen(QStringLiteral("mnuKontCheckIn"));
    EXPECT_TRUE(eingecheckt(1));
    EXPECT_EQ(gezeichnet, 1);

    antworten.answer(plat::vbYes);
    wählen(QStringLiteral("mnuKontCheck_aus"));
    EXPECT_FALSE(eingecheckt(1));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Rechnung schreiben?"));
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNo);
    ASSERT_EQ(FensterAufrufe().size(), 1);
    EXPECT_EQ(FensterAufrufe()[0].Fenster, QStringLiteral("frmRechnungPo"));
    EXPECT_TRUE(FensterAufrufe()[0].Werte.contains(QStringLiteral("IDBelegung=1")));
    EXPECT_TRUE(FensterAufrufe()[0].Werte.contains(QStringLiteral("Ist_Angebot=False")));
    EXPECT_TRUE(FensterAufrufe()[0].Werte.contains(QStringLiteral("txtIDBelegung=1")));
    EXPECT_EQ(gezeichnet, 2);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Kontextmenü, AngeboteUndGeparkteKönnenNichtEinchecken)
{
    über(2, 3, true);
    wählen(QString());
    EXPECT_FALSE(aktiv[QStringLiteral("mnuKontZahlungen")]);
    EXPECT_FALSE(aktiv[QStringLiteral("mnuKontCheckIn")]);
    EXPECT_FALSE(aktiv[QStringLiteral("mnuKontCheck_aus")]);
    EXPECT_EQ(texte[QStringLiteral("mnuKontRechnung")], QStringLiteral("A&ngebot"));
    EXPECT_FALSE(aktiv[QStringLiteral("mnuKontAdrRechnung")]);

    wählen(QStringLiteral("mnuKontRechnung"));
    ASSERT_EQ(FensterAufrufe().size(), 1);
    EXPECT_TRUE(FensterAufrufe()[0].Werte.contains(QStringLiteral("Ist_Angebot=True")));

    // The offer test itself: the type name in any case, nothing added; parked ones.
    EXPECT_TRUE(AngebotOderWarteposition(2));
    EXPECT_FALSE(AngebotOderWarteposition(3));
    EXPECT_TRUE(AngebotOderWarteposition(4));
    EXPECT_FALSE(AngebotOderWarteposition(1));

    über(1, 4, false, 71);
    wählen(QString());
    EXPECT_TRUE(aktiv[QStringLiteral("mnuKontCheckIn")]);
    EXPECT_TRUE(aktiv[QStringLiteral("mnuKontAdrRechnung")]);
    EXPECT_EQ(texte[QStringLiteral("mnuKontRechnung")], QStringLiteral("R&echnungen"));
    EXPECT_TRUE(sichtbar[QStringLiteral("mnuKontStatus")]);
    ZahlstatusAnzeigen = true;
    wählen(QString());
    EXPECT_FALSE(sichtbar[QStringLiteral("mnuKontStatus")]);
}

TEST_F(Kontextmenü, ZahlungenBekommenDenGanzenBlock)
{
    über(6);
    bool sanduhrImFenster = true;
    QList<QStringList> übergaben;
    ZahlungsFenster::BeimZeigen() = [&](ZahlungsFenster &f) {
        sanduhrImFenster = sanduhr();
        übergaben << f.Übergabe();
    };
    wählen(QStringLiteral("mnuKontZahlungen"));
    // The payment window is worked in with the normal pointer.
    EXPECT_FALSE(sanduhrImFenster);
    EXPECT_FALSE(sanduhr());
    ASSERT_EQ(übergaben.size(), 1);
    EXPECT_EQ(übergaben[0],
              (QStringList{QStringLiteral("ZahlungIDListe=1,5,6"), QStringLiteral("ZahlungModus=IDBelegung"),
                           QStringLiteral("ZahlungMerker2=True"), QStringLiteral("ZahlungMerker1=0"),
                           QStringLiteral("IDBelegungbeiTeilzahlung=6"), QStringLiteral("Zahlart=")}));
}

TEST_F(Kontextmenü, KontenStatusUndRechteMaustaste)
{
    // The account window's showing, as the window receives it.
    QList<std::pair<qint32, qint32>> konten;
    frmZahlungAdr::Anzeige() = [&](frmZahlungAdr &f) { konten.append({f.IDBelegung, f.IDAdresse}); };
    über(1, 3, false, 71);
    wählen(QStringLiteral("mnuKontAdrRechnung"));
    wählen(QStringLiteral("mnuKontResAdresse"));
    TestKontofensterEinsetzen();
    EXPECT_EQ(konten, (QList<std::pair<qint32, qint32>>{{1, 71}, {1, 70}}));
    EXPECT_EQ(gezeichnet, 0);

    // Reservation 1 is not billed yet; billed, with its guest's invoice paid,
    // the account is settled.
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET GastID = 70, IDAdressRechnung = 71, Abgerechnet = 0"));
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    wählen(QStringLiteral("mnuKontStatus"));
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1"));
    Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, IDAdresseRe, BetragBrutto, IST_Rechnung) "
                                          "VALUES (9, 71, 80, 'R')"));
    Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten VALUES (9, 1, 0, 1)"));
    Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbZahlung (IdRechnung, Betrag, IdBelegung) VALUES (9, 80, 1)"));
    wählen(QStringLiteral("mnuKontStatus"));
    EXPECT_EQ(antworten.messageTexts(), (QStringList{QStringLiteral("Status: Offen"), QStringLiteral("Status: Bezahlt")}));
    // The answer is shown under the hourglass, the arrow comes back after it.
    EXPECT_EQ(antworten.sanduhren, (QList<bool>{true, true}));
    EXPECT_FALSE(sanduhr());

    // A failing look-up is reported by the payment state itself, which then
    // counts the account as paid.
    Hauptdatenbank.execute(QStringLiteral("DROP TABLE tbRePosten"));
    antworten.clear();
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    wählen(QStringLiteral("mnuKontStatus"));
    ASSERT_EQ(antworten.messages().size(), 2);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Pension Seeblick"));
    EXPECT_EQ(antworten.messageTexts()[1], QStringLiteral("Status: Bezahlt"));
    EXPECT_FALSE(sanduhr());

    // The right button opens the reservation at once with "true"/"wahr".
    for (const char *w : {"TRUE", "Wahr"}) {
        RechteMaustaste = QString::fromLatin1(w);
        texte.clear();
        wählen(QString());
        EXPECT_TRUE(texte.isEmpty());
    }
    ASSERT_EQ(frmReservierung::Aufrufe().size(), 2);
    EXPECT_EQ(frmReservierung::Aufrufe()[0].lnIdBelegung, 1);
    EXPECT_FALSE(frmReservierung::Aufrufe()[0].NeueReservierung);
    EXPECT_FALSE(ReservierungOffen);

    // With the dialog open nothing happens.
    ReservierungOffen = true;
    wählen(QString());
    EXPECT_EQ(frmReservierung::Aufrufe().size(), 2);
    ReservierungOffen = false;
}

TEST_F(Kontextmenü, ÖffnenInDerUnterstenZeileGibtDieWarteposition)
{
    über(4);
    ansicht.Felder.txtIDZimmer = QStringLiteral("5");
    ansicht.PlanZellen[3].ResIDListe = QStringLiteral("4,9");
    ansicht.PlanZellen[3].TagText = QStringLiteral("12.03.24");
    MarkierungAktiv = true;
    // A dialog that leaves the hourglass behind: the arrow comes back.
    frmReservierung::WährendOffen() = [](frmReservierung &) { sanduhrSetzen(); };
    wählen(QStringLiteral("mnKontuRes_Oeffnen"));
    EXPECT_FALSE(sanduhr());
    ASSERT_EQ(frmReservierung::Aufrufe().size(), 1);
    EXPECT_EQ(frmReservierung::Aufrufe()[0].sUeberhang, QStringLiteral("4,9"));
    EXPECT_EQ(frmReservierung::Aufrufe()[0].VorgabeBis.date(), QDate(2024, 3, 12));
    EXPECT_FALSE(MarkierungAktiv);
    EXPECT_EQ(gezeichnet, 1);
}

TEST_F(Kontextmenü, FehlerDerEinträgeWerdenGemeldetUndLassenKeineSanduhrZurück)
{
    const plat::VbError fehler(3021, QStringLiteral("Kein aktueller Datensatz."));
    struct Fall {
        const char *eintrag;
        std::function<void()> vorbereiten;
        bool zeigerNormal; // the trap sets the normal pointer
    };
    const Fall fälle[] = {
        {"mnuKontCheckIn",
         [&] {
             k.neuZeichnen = [&] {
                 sanduhrSetzen();
                 throw fehler;
             };
         },
         true},
        {"mnuKontCheck_aus",
         [&] {
             antworten.answer(plat::vbNo);
             k.neuZeichnen = [&] {
                 sanduhrSetzen();
                 throw fehler;
             };
         },
         true},
        {"mnuKontZahlungen",
         [&] {
             ZahlungsFenster::BeimZeigen() = [&](ZahlungsFenster &) {
                 sanduhrSetzen();
                 throw fehler;
             };
         },
         true},
        {"mnuKontRechnung", [&] { FensterWährendOffen() = [&](const QString &) { throw fehler; }; }, false},
        {"mnuKontResAdresse", [&] { FensterWährendOffen() = [&](const QString &) { throw fehler; }; }, false},
        // Opening the reservation runs in the pop-up's event loop too.
        {"mnKontuRes_Oeffnen", [&] { frmReservierung::WährendOffen() = [&](frmReservierung &) { throw fehler; }; }, false},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.eintrag);
        über(1);
        antworten.clear();
        fall.vorbereiten();
        antworten.answer(plat::vbOK);
        EXPECT_NO_THROW(wählen(QString::fromLatin1(fall.eintrag)));
        const QList<plat::DialogRecord> m = antworten.messages();
        ASSERT_FALSE(m.isEmpty());
        EXPECT_EQ(m.last().text, QStringLiteral("Kein aktueller Datensatz."));
        EXPECT_EQ(m.last().icon, plat::Icon::Information);
        EXPECT_EQ(m.last().title, QStringLiteral("Pension Seeblick"));
        if (fall.zeigerNormal) {
            EXPECT_FALSE(sanduhr());
        }
        EXPECT_FALSE(antworten.unexpected());
        EXPECT_FALSE(ReservierungOffen);

        k.neuZeichnen = [this] { ++gezeichnet; };
        FensterWährendOffen() = nullptr;
        ZahlungsFenster::BeimZeigen() = nullptr;
        frmReservierung::WährendOffen() = [](frmReservierung &) {};
        ReservierungOffen = false;
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
}
