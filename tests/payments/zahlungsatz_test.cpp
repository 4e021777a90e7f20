// The payment record: the amount rule, writing, deleting and numbering
// payments, and what of reservations is still unbilled.
#include "tests/invoicing/rechnungstest.h"

#include "main/payments/zahlungsatz.h"
#include "main/startup/programmwerte.h"
#include "platform/core/error.h"
#include "platform/db/recordset.h"

#include <QDate>
#include <QDateTime>

using namespace stavenor;

namespace {

class ZahlungsatzTest : public RechnungsTest {
protected:
    Zahlungsdaten neu(const QString &betrag = QStringLiteral("40,00"))
    {
        Zahlungsdaten d;
        d.IdBelegung = 5;
        d.Zuordnung = Rechnungszuordnung::Ohne;
        d.Betrag = betrag;
        d.ZahlDatum = QStringLiteral("02.03.26");
        d.Zahlart = QStringLiteral("Bar");
        return d;
    }
    QVariant feld(qint32 id, const char *name)
    {
        return fx.wert(QStringLiteral("SELECT %1 FROM tbZahlung WHERE IDZahlung = ?").arg(QString::fromUtf8(name)), {id});
    }
    static std::function<bool()> nieFragen()
    {
        return [] {
            ADD_FAILURE() << "unexpected amount question";
            return true;
        };
    }
};

} // namespace

TEST(BetragFehlt, ZeroIsTestedAsANumber)
{
    struct Fall {
        const char *text;
        bool fehlt;
    };
    for (const Fall &f : {Fall{"", true}, Fall{"   ", true}, Fall{"0", true}, Fall{"0,00", true}, Fall{" 0 ", true},
                          Fall{"0,0", true}, Fall{"-0", true}, Fall{"-5", false}, Fall{"0,01", false},
                          Fall{"12a", false}, Fall{"1.234,50", false}})
        EXPECT_EQ(BetragFehlt(QString::fromUtf8(f.text)), f.fehlt) << f.text;
}

TEST_F(ZahlungsatzTest, ANewPaymentIsStoredAndItsOwnNumberReadBack)
{
    fx.belegung(5);
    fx.zahlung(10.0, QDate(2026, 1, 1), QVariant(), 6);
    Zahlungsdaten d = neu(QStringLiteral("-5"));
    const qint32 id = ZahlungSchreiben(Hauptdatenbank, d, nieFragen());
    ASSERT_NE(id, 0);
    EXPECT_EQ(feld(id, "Betrag").toDouble(), -5.0);
    EXPECT_EQ(feld(id, "IdBelegung").toInt(), 5);
    EXPECT_TRUE(feld(id, "IdRechnung").isNull());
    EXPECT_TRUE(feld(id, "WasBezahlt").isNull());
    EXPECT_EQ(feld(id, "Zahlung_Bem").toString(), QString());
    EXPECT_FALSE(feld(id, "Zahlung_Bem").isNull());
    EXPECT_EQ(feld(id, "Zahlart").toString(), QStringLiteral("Bar"));
    EXPECT_EQ(feld(id, "ZahlDatum").toDateTime().date(), QDate(2026, 3, 2));
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 2);

    d.Betrag = QStringLiteral("1.234,5");
    d.WasBezahlt = QStringLiteral("Anzahlung");
    d.Bemerkung = QStringLiteral("Vorab");
    const qint32 zweite = ZahlungSchreiben(Hauptdatenbank, d, nieFragen());
    EXPECT_NE(zweite, id);
    EXPECT_EQ(feld(zweite, "Betrag").toDouble(), 1234.5);
    EXPECT_EQ(feld(zweite, "WasBezahlt").toString(), QStringLiteral("Anzahlung"));
    EXPECT_EQ(feld(zweite, "Zahlung_Bem").toString(), QStringLiteral("Vorab"));
}

TEST_F(ZahlungsatzTest, TheInvoiceComesFromTheChoiceOrTheReservation)
{
    fx.belegung(5);
    fx.belegung(6);
    fx.dokument(1, felder({{"IST_Rechnung", QStringLiteral("R")}, {"BetragBrutto", 100.0}}));
    fx.zeile(1, 5, 0);

    Zahlungsdaten d = neu();
    d.Zuordnung = Rechnungszuordnung::Gewählt;
    d.IdRechnung = 7;
    EXPECT_EQ(feld(ZahlungSchreiben(Hauptdatenbank, d, nieFragen()), "IdRechnung").toInt(), 7);

    d.Zuordnung = Rechnungszuordnung::Suchen;
    EXPECT_EQ(feld(ZahlungSchreiben(Hauptdatenbank, d, nieFragen()), "IdRechnung").toInt(), 1);

    // No invoice of the reservation: Null in a new row, the former one kept in
    // a stored row.
    d.IdBelegung = 6;
    EXPECT_TRUE(feld(ZahlungSchreiben(Hauptdatenbank, d, nieFragen()), "IdRechnung").isNull());
    d.IDZahlung = fx.zahlung(40.0, QDate(2026, 3, 1), 3, 6);
    EXPECT_EQ(ZahlungSchreiben(Hauptdatenbank, d, nieFragen()), d.IDZahlung);
    EXPECT_EQ(feld(d.IDZahlung, "IdRechnung").toInt(), 3);
}

TEST_F(ZahlungsatzTest, AChangedAmountOfAStoredPaymentIsAskedFor)
{
    fx.belegung(5);
    Zahlungsdaten d = neu();
    d.IDZahlung = fx.zahlung(40.0, QDate(2026, 3, 1), QVariant(), 5);
    d.Bemerkung = QStringLiteral("geändert");
    // The same amount asks nothing.
    EXPECT_EQ(ZahlungSchreiben(Hauptdatenbank, d, nieFragen()), d.IDZahlung);
    EXPECT_EQ(feld(d.IDZahlung, "Zahlung_Bem").toString(), QStringLiteral("geändert"));

    int fragen = 0;
    d.Betrag = QStringLiteral("45");
    d.Bemerkung = QStringLiteral("abgelehnt");
    EXPECT_EQ(ZahlungSchreiben(Hauptdatenbank, d, [&] { return ++fragen, false; }), 0);
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(feld(d.IDZahlung, "Betrag").toDouble(), 40.0);
    EXPECT_EQ(feld(d.IDZahlung, "Zahlung_Bem").toString(), QStringLiteral("geändert"));

    EXPECT_EQ(ZahlungSchreiben(Hauptdatenbank, d, [&] { return ++fragen, true; }), d.IDZahlung);
    EXPECT_EQ(feld(d.IDZahlung, "Betrag").toDouble(), 45.0);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 1);

}

// A row or a reservation another workstation deleted meanwhile: nothing is
// written, neither a new row for the deleted payment nor a payment on the
// deleted reservation.
TEST_F(ZahlungsatzTest, WhatAnotherWorkstationDeletedIsNotWritten)
{
    fx.belegung(5);
    Zahlungsdaten d = neu();
    d.IDZahlung = fx.zahlung(40.0, QDate(2026, 3, 1), QVariant(), 5);
    ZahlungEntfernen(Hauptdatenbank, d.IDZahlung);
    d.Bemerkung = QStringLiteral("geändert");
    for (const bool andererBetrag : {false, true}) {
        d.Betrag = andererBetrag ? QStringLiteral("45") : QStringLiteral("40");
        try {
            ZahlungSchreiben(Hauptdatenbank, d, nieFragen());
            ADD_FAILURE() << "written";
        } catch (AnderswoGelöscht gelöscht) {
            EXPECT_EQ(gelöscht, AnderswoGelöscht::Zahlung);
        }
    }
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 0);

    Hauptdatenbank.execute(QStringLiteral("DELETE FROM tblBelegung WHERE ID = 5"));
    d = neu();
    try {
        ZahlungSchreiben(Hauptdatenbank, d, nieFragen());
        ADD_FAILURE() << "written";
    } catch (AnderswoGelöscht gelöscht) {
        EXPECT_EQ(gelöscht, AnderswoGelöscht::Reservierung);
    }
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 0);
}

TEST_F(ZahlungsatzTest, WrongInputWritesNothing)
{
    fx.belegung(5);
    struct Fall {
        const char *betrag, *datum;
        int bemerkungslänge;
        int fehler;
    };
    for (const Fall &f : {Fall{"12a", "02.03.26", 0, 13}, Fall{"40", "31.02.2026", 0, 13},
                          Fall{"40", "02.03.26", 256, 3163}}) {
        Zahlungsdaten d = neu(QString::fromUtf8(f.betrag));
        d.ZahlDatum = QString::fromUtf8(f.datum);
        d.Bemerkung = QString(f.bemerkungslänge, QLatin1Char('x'));
        try {
            ZahlungSchreiben(Hauptdatenbank, d, nieFragen());
            ADD_FAILURE() << "no error for " << f.betrag << " " << f.datum;
        } catch (const plat::VbError &e) {
            EXPECT_EQ(e.number(), f.fehler) << f.betrag << " " << f.datum;
        }
        EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 0);
    }
    // 255 characters are stored.
    Zahlungsdaten d = neu();
    d.Bemerkung = QString(255, QLatin1Char('x'));
    EXPECT_NE(ZahlungSchreiben(Hauptdatenbank, d, nieFragen()), 0);
}

TEST_F(ZahlungsatzTest, PaymentsWithoutNumberGetTheLowestFreeOnes)
{
    // An older table without primary index, which may hold rows without number.
    auto zentral = plat::db::Database::open(Hauptdatenbank.linkFile(QStringLiteral("tbZahlung")), plat::db::passwordConnect());
    zentral.execute(QStringLiteral("DROP TABLE tbZahlung"));
    zentral.execute(QStringLiteral("CREATE TABLE tbZahlung (IDZahlung LONG, IdRechnung LONG, Zahlung_Bem TEXT(255), "
                                          "ZahlDatum DATETIME, Betrag DOUBLE, Zahlart TEXT(255), WasBezahlt TEXT(255), "
                                          "IdBelegung LONG)"));
    for (const auto &[id, betrag] : {std::pair{QVariant(1), 10}, {QVariant(), 30}, {QVariant(3), 20}, {QVariant(), 40}})
        zentral.execute(QStringLiteral("INSERT INTO tbZahlung (IDZahlung, Betrag, IdBelegung) VALUES (?, ?, 5)"),
                               {id, betrag});
    ASSERT_EQ(fx.wert(QStringLiteral("SELECT Count(*) FROM tbZahlung WHERE IDZahlung Is Null")).toInt(), 2);

    EXPECT_EQ(ZahlungdatenErgaenzen(Hauptdatenbank), 2);
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT IDZahlung FROM tbZahlung WHERE Betrag = 30")).toInt(), 2);
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT IDZahlung FROM tbZahlung WHERE Betrag = 40")).toInt(), 4);
    EXPECT_EQ(ZahlungdatenErgaenzen(Hauptdatenbank), 0);
}

TEST_F(ZahlungsatzTest, WhatIsStillUnbilled)
{
    fx.belegung(5);
    EXPECT_EQ(OffeneAbrechnungErmitteln(QStringLiteral("5")), QStringLiteral("Reservierung"));
    fx.dokument(1, felder({{"IST_Rechnung", QStringLiteral("R")}}));
    fx.zeile(1, 5, 0);
    EXPECT_EQ(OffeneAbrechnungErmitteln(QStringLiteral("5")), QString());
    fx.posten(5);
    EXPECT_EQ(OffeneAbrechnungErmitteln(QStringLiteral("5")), QStringLiteral("Zusatzposten"));
}

TEST_F(ZahlungsatzTest, PaymentMethodsAreComparedAsValues)
{
    auto namen = [&] {
        QStringList n;
        for (auto rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT Zahlarten FROM tbZahlart ORDER BY Zahlarten"));
             !rs.eof(); rs.moveNext())
            n << rs.value(0).toString();
        return n;
    };
    Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbZahlart"));
    EXPECT_TRUE(ZahlartHinzufügen(Hauptdatenbank, QStringLiteral("Bar")));
    EXPECT_TRUE(ZahlartHinzufügen(Hauptdatenbank, QStringLiteral(" Karte ")));
    EXPECT_FALSE(ZahlartHinzufügen(Hauptdatenbank, QStringLiteral("Karte")));
    EXPECT_FALSE(ZahlartHinzufügen(Hauptdatenbank, QStringLiteral("bar")));
    EXPECT_FALSE(ZahlartHinzufügen(Hauptdatenbank, QStringLiteral("   ")));
    EXPECT_TRUE(ZahlartHinzufügen(Hauptdatenbank, QStringLiteral("B*")));
    try {
        ZahlartHinzufügen(Hauptdatenbank, QString(51, QLatin1Char('x')));
        ADD_FAILURE() << "a name beyond 50 characters was taken";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), 3163);
    }
    EXPECT_EQ(namen(), (QStringList{QStringLiteral("B*"), QStringLiteral("Bar"), QStringLiteral("Karte")}));

    EXPECT_TRUE(ZahlartEntfernen(Hauptdatenbank, QStringLiteral("B*")));
    EXPECT_FALSE(ZahlartEntfernen(Hauptdatenbank, QStringLiteral("Scheck")));
    EXPECT_EQ(namen(), (QStringList{QStringLiteral("Bar"), QStringLiteral("Karte")}));
}

TEST_F(ZahlungsatzTest, TheRoomTextNamesTheRoomsOrTheOneStay)
{
    fx.einfügen(QStringLiteral("Address"), felder({{"ID", 1}, {"FirstName", QStringLiteral("Anna")}, {"LastName", QStringLiteral("Wagner")}}));
    fx.einfügen(QStringLiteral("Address"), felder({{"ID", 2}, {"LastName", QStringLiteral("Wagner")}}));
    int zimmer = 20;
    for (const auto &[id, nummer] : {std::pair{5, "12"}, {6, "14"}, {7, "15"}, {9, "16"}}) {
        fx.einfügen(QStringLiteral("tbZimmernummern"), felder({{"Zimmernummer", zimmer}, {"NeueNummer", QString::fromUtf8(nummer)}}));
        fx.belegung(id, felder({{"Zimmernummer", zimmer++}, {"GastID", id == 9 ? 1 : 2}, {"Von", QDate(2026, 3, 2)},
                                {"Bis", QDate(2026, 3, 5)}}));
    }
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET BelegNummer_eigen = '7' WHERE ID = 5"));
    EXPECT_EQ(ZimmertextErmitteln(QStringLiteral("7,5,6")), QStringLiteral("12 (7), 14, 15"));
    EXPECT_EQ(ZimmertextErmitteln(QStringLiteral("9")), QStringLiteral("16,  vom 02.03.26 bis 05.03.26, Anna Wagner"));
    EXPECT_EQ(ZimmertextErmitteln(QStringLiteral("6")), QStringLiteral("14,  vom 02.03.26 bis 05.03.26, Wagner"));
    EXPECT_EQ(ZimmertextErmitteln(QStringLiteral("99")), QString());
}
