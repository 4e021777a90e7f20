// What the plan window's load checks besides the schema: the document
// folders, the optional programs behind three menu entries, and past offers.
#include "tests/programstart/startumgebung.h"

#include "main/startup/angebotebereinigen.h"
#include "main/startup/dokumentordner.h"
#include "main/startup/installation.h"
#include "platform/core/dialogs.h"
#include "platform/core/vbformat.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace stavenor;
using starttest::Startordner;

TEST(PlanLaden, DieFuenfDokumentordnerEntstehenEineDateiGleichenNamensZaehltAlsVorhanden)
{
    Startordner ordner;
    FensterTitel = QStringLiteral("Stavenor");
    {
        QFile datei(ordner.datei(QStringLiteral("Rechnungen")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    for (const QString &name : Systemordner())
        SystemordnerAnlegen(name);
    EXPECT_TRUE(antworten.records().isEmpty());

    EXPECT_TRUE(QFileInfo(ordner.datei(QStringLiteral("Rechnungen"))).isFile());
    for (const char *name : {"Anmeldungen", "Bestätigungen", "Angebote", "Sicherungen"})
        EXPECT_TRUE(QFileInfo(ordner.datei(QString::fromUtf8(name))).isDir()) << name;

    // Everything present: nothing happens.
    for (const QString &name : Systemordner())
        SystemordnerAnlegen(name);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST(PlanLaden, OrdnerInAndererSchreibweiseGiltAlsFehlendUndDasAnlegenScheitert)
{
    Startordner ordner;
    FensterTitel = QStringLiteral("Stavenor");
    QDir().mkpath(ordner.datei(QStringLiteral("angebote")));
    plat::ScriptedAnswerer antworten;
    antworten.answer(plat::vbOK);
    plat::ScopedDialogs aktiv(antworten);
    SystemordnerAnlegen(QStringLiteral("Angebote"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Stavenor"));
}

TEST(PlanLaden, FehlendeZusatzprogrammeBlendenIhreMenueeintraegeAus)
{
    Startordner ordner;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    starttest::TestHauptfenster fenster;
    ZusatzprogrammePrüfen(fenster);
    EXPECT_EQ(fenster.ausgeblendet,
              QStringList({QStringLiteral("mnuDatenimport"), QStringLiteral("mnuDatenexport"), QStringLiteral("mnuAuswert")}));

    // Present programs keep their entries; the import entry goes by Torvisk.
    for (const char *programm : {"Grumlak", "Pelvad"}) {
        QFile datei(ordner.datei(QString::fromUtf8(programm)));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    starttest::TestHauptfenster zweites;
    ZusatzprogrammePrüfen(zweites);
    EXPECT_EQ(zweites.ausgeblendet, QStringList({QStringLiteral("mnuDatenimport"), QStringLiteral("mnuAuswert")}));
    EXPECT_TRUE(antworten.records().isEmpty());
}

namespace {

// The plan's reservations through the shipped front end brought to the
// current schema, opened as the main database: offers (booking type
// "angebot", compared without regard to case) and a reservation type, some
// in block bookings.
struct Angebote {
    Startordner ordner;
    QDate heute = QDate::currentDate();

    Angebote()
    {
        ordner.ausgelieferteDateien();
        starttest::aufAktuellesSchema(ordner.datei(QStringLiteral("Lokal.mdb")), ordner.datei(QStringLiteral("Zentral.mdb")),
                           ordner.datei(QStringLiteral("Stavenor.mdb")), ordner.datei(QStringLiteral("Beispiel.mdb")));
        Hauptdatenbank = plat::db::Database::open(ordner.datei(QStringLiteral("Lokal.mdb")), plat::db::passwordConnect());
        FensterTitel = QStringLiteral("Stavenor");
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (1, 'Reservierung'), (2, 'angebot')"));
    }
    void belegung(int id, int tage, int art, bool geparkt = false, bool block = false)
    {
        Hauptdatenbank.execute(
            QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, Belegungsart, Gelöscht) VALUES (?, 1, ?, ?, ?, ?)"),
            {id, heute.addDays(tage), heute.addDays(tage + 2), art, geparkt});
        if (block)
            Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung, Master) VALUES (?, ?, ?)"),
                                   {id, id, false});
    }
    // The reservations left, each as "ID" or "ID geparkt".
    QStringList stand()
    {
        QStringList out;
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT ID, Gelöscht FROM tblBelegung ORDER BY ID"));
        while (!rs.eof()) {
            out << QString::number(rs.value(0).toInt()) + (rs.value(1).toBool() ? QStringLiteral(" geparkt") : QString());
            rs.moveNext();
        }
        return out;
    }
    void alle()
    {
        belegung(1, 0, 2);               // offer today
        belegung(2, 1, 2);               // offer tomorrow
        belegung(3, -5, 2, true);        // offer parked already
        belegung(4, -400, 1);            // an old reservation
        belegung(5, -1, 2, false, true); // offers of a block booking
        belegung(6, 0, 2, false, true);
    }
    QString datum() const { return plat::Format(heute, QStringLiteral("dd.mm.yyyy")); }
    QString morgen() const { return plat::Format(heute.addDays(1), QStringLiteral("dd.mm.yyyy")); }
};

} // namespace

TEST(PlanLaden, AngebotAbHeuteWirdNachJaGeparkt)
{
    Angebote a;
    a.alle();
    plat::ScriptedAnswerer antworten;
    antworten.answer(plat::vbYes).answer(plat::vbNo);
    plat::ScopedDialogs aktiv(antworten);
    starttest::TestHauptfenster fenster;

    EXPECT_TRUE(AngeboteBereinigen(a.datum(), &fenster)) << "No to the block question";
    EXPECT_EQ(a.stand(), QStringList({"1 geparkt", "2", "3 geparkt", "4", "5", "6"}));
    EXPECT_EQ(fenster.aktualisiert, 1);

    const QList<plat::DialogRecord> m = antworten.messages();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].title, QStringLiteral("Angebotskonflikte"));
    EXPECT_EQ(m[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(m[0].icon, plat::Icon::None);
    EXPECT_EQ(m[0].text, QStringLiteral("Es gibt noch Angebote, deren Anfangsdatum vor dem ") + a.morgen() +
                             QStringLiteral(" beginnen. Wählen Sie 'Ja', wenn diese Angebote in die Warteposition "
                                            "geschoben werden sollen, wählen Sie 'Nein', wenn die Angebote per Hand "
                                            "bearbeitet werden sollen."));
    EXPECT_EQ(m[1].icon, plat::Icon::Critical);
    EXPECT_EQ(m[1].text, QStringLiteral("Es gibt noch Angebote, deren Anfangsdatum vor dem ") + a.morgen() +
                             QStringLiteral(" beginnen und zu einer Blockbuchung gehören. Wählen Sie 'Ja', wenn diese "
                                            "Angebote endgültig gelöscht werden sollen, wählen Sie 'Nein', wenn die "
                                            "Angebote per Hand bearbeitet werden sollen."));
}

TEST(PlanLaden, AngeboteEinerBlockbuchungWerdenNachJaUndOkGeloescht)
{
    Angebote a;
    a.alle();
    plat::ScriptedAnswerer antworten;
    antworten.answer(plat::vbNo).answer(plat::vbYes).answer(plat::vbOK);
    plat::ScopedDialogs aktiv(antworten);
    starttest::TestHauptfenster fenster;

    EXPECT_TRUE(AngeboteBereinigen(a.datum(), &fenster)) << "No to the first question";
    EXPECT_EQ(a.stand(), QStringList({"1", "2", "3 geparkt", "4"}));
    EXPECT_EQ(fenster.aktualisiert, 1);
    const QList<plat::DialogRecord> m = antworten.messages();
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[2].text, QStringLiteral("Achtung. Dieser Vorgang löscht 2 Angebote, die zu einer Blockbuchung gehören. "
                                        "Möchten Sie fortfahren?"));
    EXPECT_EQ(m[2].buttons, plat::Buttons::OKCancel);
    EXPECT_EQ(m[2].icon, plat::Icon::Critical);
    EXPECT_EQ(m[2].title, QStringLiteral("Angebotskonflikte"));
}

// An offer of a block booking with a payment booked on it is not deleted:
// it stays to be handled by hand.
TEST(PlanLaden, EinAngebotMitZahlungBleibt)
{
    Angebote a;
    a.alle();
    Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbZahlung (IDZahlung, IdBelegung, Betrag, Zahlart) VALUES "
                                          "(1, 6, 50, 'Bar')"));
    plat::ScriptedAnswerer antworten;
    antworten.answer(plat::vbNo).answer(plat::vbYes).answer(plat::vbOK);
    plat::ScopedDialogs aktiv(antworten);
    starttest::TestHauptfenster fenster;

    EXPECT_TRUE(AngeboteBereinigen(a.datum(), &fenster));
    EXPECT_EQ(a.stand(), QStringList({"1", "2", "3 geparkt", "4", "6"}));
    const QList<plat::DialogRecord> m = antworten.messages();
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[2].text, QStringLiteral("Achtung. Dieser Vorgang löscht 1 Angebote, die zu einer Blockbuchung gehören. "
                                        "Möchten Sie fortfahren?"));
}

TEST(PlanLaden, AbbrechenDerWarnungAendertNichts)
{
    Angebote a;
    a.belegung(5, -1, 2, false, true);
    plat::ScriptedAnswerer antworten;
    antworten.answer(plat::vbYes).answer(plat::vbCancel);
    plat::ScopedDialogs aktiv(antworten);
    starttest::TestHauptfenster fenster;
    EXPECT_FALSE(AngeboteBereinigen(a.datum(), &fenster));
    EXPECT_EQ(a.stand(), QStringList({"5"}));
    EXPECT_EQ(fenster.aktualisiert, 0);
}

TEST(PlanLaden, OhneVergangeneAngeboteWirdNichtsGefragt)
{
    Angebote a;
    a.belegung(2, 1, 2);
    a.belegung(3, -5, 2, true);
    a.belegung(4, -400, 1);
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    starttest::TestHauptfenster fenster;
    EXPECT_FALSE(AngeboteBereinigen(a.datum(), &fenster));
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(a.stand(), QStringList({"2", "3 geparkt", "4"}));
}
