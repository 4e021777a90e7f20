// Marking old reservations and their items billed.
#include "updater/reservierungen.h"
#include "tests/updater/updater_support.h"

using namespace updatertest;
using plat::db::Database;

namespace {

const QDate kHeute(2011, 3, 15); // 30 days earlier: 13.02.2011

class AlteReservierungen : public ::testing::Test {
protected:
    AlteReservierungen()
        : pfad(env.file(QStringLiteral("Lokal.mdb"))),
          db(dateiMitTabellen(pfad, {QStringLiteral("tblBelegung"), QStringLiteral("tbRePosten")}))
    {
    }

    void reservierung(int id, const QDate &von, const QDate &bis, int posten = 0)
    {
        db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Von, Bis, Abgerechnet) VALUES (?, ?, ?, 0)"),
                   {id, von, bis});
        for (int i = 0; i < posten; ++i)
            db.execute(QStringLiteral("INSERT INTO tbRePosten (IDBelegung, AbgerechnetPo) VALUES (?, 'Nein')"), {id});
    }
    QStringList stand()
    {
        return zeilen(db, QStringLiteral("SELECT ID, Abgerechnet FROM tblBelegung ORDER BY ID")) +
               zeilen(db, QStringLiteral("SELECT IDBelegung, AbgerechnetPo FROM tbRePosten ORDER BY IDRePosten"));
    }
    // Runs the operation with the answers to its two questions.
    void ausfuehren(int frage, const std::optional<QString> &tage)
    {
        antworten.answer(frage);
        if (frage == plat::vbOK) {
            if (tage)
                antworten.answerInput(*tage);
            else
                antworten.cancelInput();
            if (tage && !tage->isEmpty())
                antworten.answer(plat::vbOK); // the report
        }
        feltrix::ReservierungenAbrechnen(pfad, kHeute);
    }

    testsupport::TestEnvironment env;
    QString pfad;
    Database db;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
};

TEST_F(AlteReservierungen, AbreiseVorDemStichtagUndPostenVonAnreisenDavor)
{
    reservierung(1, QDate(2011, 2, 1), QDate(2011, 2, 12), 1);  // departed before the cut-off
    reservierung(2, QDate(2011, 2, 1), QDate(2011, 2, 13));     // departs on the cut-off day
    reservierung(3, QDate(2011, 2, 10), QDate(2011, 2, 20), 2); // arrived before, departs after
    reservierung(4, QDate(2011, 2, 14), QDate(2011, 2, 16), 1); // arrives after
    const QStringList erwartet{"1|1", "2|0", "3|0", "4|0", "1|Ja", "3|Ja", "3|Ja", "4|Nein"};

    ausfuehren(plat::vbOK, QStringLiteral("30"));
    EXPECT_EQ(stand(), erwartet);
    ASSERT_EQ(antworten.messages().size(), 2);
    const plat::DialogRecord frage = antworten.messages()[0];
    EXPECT_EQ(frage.title, QStringLiteral("Datenpflege"));
    EXPECT_EQ(frage.buttons, plat::Buttons::OKCancel);
    EXPECT_TRUE(frage.text.contains(QStringLiteral("funktionieren. \rMöchten Sie die alten Reservierungen jetzt "
                                                   "auf 'abgerechnet' setzen?")));
    const plat::DialogRecord eingabe = antworten.records()[1];
    EXPECT_EQ(eingabe.text, QStringLiteral("Vorgang fortsetzen für Reservierungen, die älter sind als (Angabe in "
                                           "Tagen):"));
    EXPECT_EQ(eingabe.proposed, QStringLiteral("30"));
    const plat::DialogRecord bericht = antworten.messages()[1];
    EXPECT_EQ(bericht.text, QStringLiteral(" Es wurden 1 Reservierungen und 3 Zusatzposten geändert."));
    EXPECT_EQ(bericht.icon, plat::Icon::Information);

    // Already billed rows are set and counted again.
    antworten.clear();
    ausfuehren(plat::vbOK, QStringLiteral("30"));
    EXPECT_EQ(stand(), erwartet);
    EXPECT_EQ(antworten.messageTexts().value(1), QStringLiteral(" Es wurden 1 Reservierungen und 3 Zusatzposten geändert."));
}

TEST_F(AlteReservierungen, BerichtJeNachDenGeaendertenZeilen)
{
    struct Fall {
        const char *name;
        QDate von, bis;
        int posten;
        QString tage;
        QString bericht;
    };
    const QList<Fall> faelle{
        {"nichts davor", QDate(2011, 3, 1), QDate(2011, 3, 5), 1, QStringLiteral("30"),
         QStringLiteral("Vor dem angegbenen Datum gab es keine nicht abgerechneten Daten.")},
        {"nur Reservierungen", QDate(2011, 1, 1), QDate(2011, 1, 5), 0, QStringLiteral("30"),
         QStringLiteral(" Es wurden 1 Reservierungen geändert.")},
        {"nur Posten", QDate(2011, 2, 1), QDate(2011, 3, 1), 2, QStringLiteral("30"),
         QStringLiteral(" Es wurden 2 Zusatzposten geändert.")},
        {"keine Zahl: heute ist der Stichtag", QDate(2011, 3, 1), QDate(2011, 3, 14), 0, QStringLiteral("viele"),
         QStringLiteral(" Es wurden 1 Reservierungen geändert.")},
        // 2.6 days are 3: the cut-off is 12.03., not 13.03.
        {"Bruchteil wird gerundet", QDate(2011, 3, 1), QDate(2011, 3, 12), 0, QStringLiteral("2.6"),
         QStringLiteral("Vor dem angegbenen Datum gab es keine nicht abgerechneten Daten.")},
        {"negativ: Stichtag in der Zukunft", QDate(2011, 3, 20), QDate(2011, 3, 25), 1, QStringLiteral("-20"),
         QStringLiteral(" Es wurden 1 Reservierungen und 1 Zusatzposten geändert.")},
    };
    int id = 0;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        db.execute(QStringLiteral("DELETE FROM tbRePosten"));
        db.execute(QStringLiteral("DELETE FROM tblBelegung"));
        reservierung(++id, f.von, f.bis, f.posten);
        antworten.clear();
        ausfuehren(plat::vbOK, f.tage);
        EXPECT_EQ(antworten.messageTexts().value(1), f.bericht);
    }
}

TEST_F(AlteReservierungen, AbbrechenOderLeereEingabeAendertNichts)
{
    reservierung(1, QDate(2011, 1, 1), QDate(2011, 1, 5), 1);
    const QStringList vorher = stand();
    ausfuehren(plat::vbCancel, std::nullopt);
    ausfuehren(plat::vbOK, std::nullopt);
    ausfuehren(plat::vbOK, QString());
    EXPECT_EQ(stand(), vorher);
    EXPECT_EQ(antworten.messages().size(), 3) << "the question only";
}

TEST_F(AlteReservierungen, MehrAls32767ZeilenWerdenGezaehlt)
{
    db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Von, Bis) "
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                              "SELECT i, '2010-01-01 00:00:00', '2010-01-02 00:00:00' FROM n"));
    ausfuehren(plat::vbOK, QStringLiteral("30"));
    EXPECT_EQ(antworten.messageTexts().value(1), QStringLiteral(" Es wurden 40000 Reservierungen geändert."));
}

TEST_F(AlteReservierungen, FehlendesFrontendWirdGemeldet)
{
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    feltrix::ReservierungenAbrechnen(env.file(QStringLiteral("Fehlt.mdb")), kHeute);
    ASSERT_EQ(antworten.messages().size(), 2);
    EXPECT_TRUE(antworten.messages()[1].text.endsWith(QStringLiteral(", 3024"))) << antworten.messages()[1].text.toStdString();
}

} // namespace
