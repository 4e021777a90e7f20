// Payments linked to reservations.
#include "updater/clszahlung.h"
#include "tests/updater/updater_support.h"

using namespace updatertest;
using plat::db::Database;

namespace {

class Zahlungen : public ::testing::Test {
protected:
    Zahlungen()
        : pfad(env.file(QStringLiteral("Zentral.mdb"))),
          db(dateiMitTabellen(pfad, {QStringLiteral("tbZahlung"), QStringLiteral("tbRechnungen"),
                                     QStringLiteral("tbRechnungen_zu_Posten"), QStringLiteral("tbRePosten"),
                                     QStringLiteral("tbBlockbuchung")})),
          tf(protokoll, {}), zahlung(tf)
    {
    }

    void zahlungAnlegen(int id, const QVariant &rechnung, const QVariant &belegung)
    {
        db.execute(QStringLiteral("INSERT INTO tbZahlung (IDZahlung, IdRechnung, IdBelegung) VALUES (?, ?, ?)"),
                   {id, rechnung, belegung});
    }
    // An allocation row of an invoice; with a reservation item when `posten`.
    void zuordnung(int rechnung, const QVariant &reihenfolge, int posten, const QVariant &postenBelegung,
                   int zeilenBelegung = 0)
    {
        db.execute(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, IDPostenRe, "
                                  "IDBelegung) VALUES (?, ?, ?, ?)"),
                   {rechnung, reihenfolge, posten, zeilenBelegung});
        if (posten != 0)
            db.execute(QStringLiteral("INSERT INTO tbRePosten (IDRePosten, IDBelegung, IST_Belegung) "
                                      "VALUES (?, ?, 'N')"),
                       {posten, postenBelegung});
    }
    QStringList zahlungen()
    {
        return zeilen(db, QStringLiteral("SELECT IDZahlung, IdBelegung FROM tbZahlung ORDER BY IDZahlung"));
    }

    testsupport::TestEnvironment env;
    QString pfad;
    Database db;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    data::TextProtokoll protokoll;
    data::clsTabFelder tf;
    feltrix::clsZahlung zahlung;
};

const QVariant kNull;

TEST_F(Zahlungen, JedeZahlungOhneReservierungErhaeltDieErsteReservierungIhrerRechnung)
{
    // Invoice 100: the first item (order 1) has no reservation; of the two in
    // order 2 the lower item number comes first.
    zuordnung(100, 1, 12, kNull);
    zuordnung(100, 2, 14, 18);
    zuordnung(100, 2, 11, 17);
    zuordnung(100, 3, 10, 20);
    // Invoice 200: a reservation line only, no item.
    zuordnung(200, 1, 0, kNull, 30);
    // Invoice 300: an item of reservation 0.
    zuordnung(300, 1, 15, 0);
    zahlungAnlegen(1, 100, 0);
    zahlungAnlegen(2, 100, 5); // names a reservation already
    zahlungAnlegen(3, 100, kNull);
    zahlungAnlegen(4, 200, kNull);
    zahlungAnlegen(5, 200, 0);
    zahlungAnlegen(6, kNull, kNull); // no invoice
    zahlungAnlegen(7, 300, 0);
    const QStringList erwartet{"1|17", "2|5", "3|17", "4|-", "5|0", "6|-", "7|0"};

    zahlung.ZahlungenBelegungErgaenzen(pfad);
    EXPECT_EQ(zahlungen(), erwartet);
    zahlung.ZahlungenBelegungErgaenzen(pfad);
    EXPECT_EQ(zahlungen(), erwartet);

    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(protokoll.text(), QString());
    EXPECT_FALSE(tf.ErfolgLos);
}

TEST_F(Zahlungen, AlleIDBelegungenEinerRechnung_ErstOhneBlockDannDerMasterDannDerRest)
{
    db.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer) VALUES (7)"));
    db.execute(QStringLiteral("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung, Master) VALUES (1, 9, ?), "
                              "(1, 8, ?)"),
               {false, true});
    zuordnung(7, 1, 0, kNull, 9);
    zuordnung(7, 2, 0, kNull, 8);
    zuordnung(7, 3, 0, kNull, 5);
    db.execute(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, IDPostenRe, IDBelegung) "
                              "VALUES (7, 40, 0)"));
    db.execute(QStringLiteral("INSERT INTO tbRePosten (IDRePosten, IDBelegung, IST_Belegung) VALUES (40, 5, 'Y')"));

    EXPECT_EQ(zahlung.AlleIDBelegungenEinerRechnung(7, db), QStringLiteral("5,8,9,5"));
    EXPECT_EQ(zahlung.MasterID, 5);

    EXPECT_EQ(zahlung.AlleIDBelegungenEinerRechnung(8, db), QString());
    EXPECT_EQ(zahlung.MasterID, 0);
}

TEST_F(Zahlungen, FehlerWirdGemeldetProtokolliertUndGezaehlt)
{
    const QString ohneZahlungen = env.file(QStringLiteral("Leer.mdb"));
    dateiMitTabellen(ohneZahlungen, {QStringLiteral("tbRechnungen")});
    antworten.answer(plat::vbOK);

    zahlung.ZahlungenBelegungErgaenzen(ohneZahlungen);

    ASSERT_EQ(antworten.messages().size(), 1);
    const plat::DialogRecord &m = antworten.messages()[0];
    EXPECT_TRUE(m.text.endsWith(QStringLiteral(", 3078"))) << m.text.toStdString();
    EXPECT_EQ(m.title, QStringLiteral("Zahlungen ergänzen"));
    EXPECT_EQ(m.icon, plat::Icon::Information);
    EXPECT_EQ(protokoll.text(), QStringLiteral("\r\n    Fehler .......................\r\n    Die Zahlungen konnten "
                                               "nicht den Reservierungen zugeordnet werden.\r\n") +
                                    ohneZahlungen);
    EXPECT_TRUE(tf.ErfolgLos);
    EXPECT_EQ(tf.fehlernummerSpeicher(), 0);
}

} // namespace
