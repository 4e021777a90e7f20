// What of a reservation or of its guest is still unbilled or unpaid, the
// billing marks, the split mark and the open items and payments.
#include "tests/invoicing/rechnungstest.h"

#include <functional>

using namespace stavenor;

namespace {

constexpr qint32 kAngebot = 8;

class ZahlstandTest : public RechnungsTest {
protected:
    void SetUp() override
    {
        RechnungsTest::SetUp();
        objRechnung().AngebotsID = kAngebot;
    }
    // Reservation 5 of guest 70: billed, its invoice 9 of 238,50 paid in full.
    void bezahlteBelegung()
    {
        fx.belegung(5, felder({{"GastID", 70}, {"Abgerechnet", 1}, {"Belegungsart", 1}}));
        fx.dokument(9, felder({{"BetragBrutto", 238.5}, {"IST_Rechnung", QStringLiteral("R")}, {"IDAdresseRe", 70}}));
        fx.zeile(9, 5, 0);
        fx.zahlung(238.5, QDate(2026, 3, 6), 9, 5);
    }
    void ausführen(const QString &sql) { fx.db().execute(sql); }
};

} // namespace

TEST_F(ZahlstandTest, WhatKeepsAReservationUnpaid)
{
    struct Fall {
        const char *name;
        std::function<void(testsupport::Rechnungsfixture &)> ändern;
        bool offen;
    };
    const Fall fälle[] = {
        {"bezahlt", [](testsupport::Rechnungsfixture &) {}, false},
        {"Posten Nein", [](testsupport::Rechnungsfixture &t) { t.posten(5, felder({{"AbgerechnetPo", QStringLiteral("Nein")}, {"IDAdressePo", 70}})); }, true},
        {"Posten Warten", [](testsupport::Rechnungsfixture &t) { t.posten(5, felder({{"AbgerechnetPo", QStringLiteral("Warten")}, {"IDAdressePo", 70}})); }, true},
        {"Posten ohne Stand", [](testsupport::Rechnungsfixture &t) { t.posten(5, felder({{"AbgerechnetPo", QVariant()}, {"IDAdressePo", 70}})); }, false},
        {"Abgerechnet 0", [](testsupport::Rechnungsfixture &t) { t.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 0")); }, true},
        {"Abgerechnet 2", [](testsupport::Rechnungsfixture &t) { t.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 2")); }, true},
        {"Angebot mit Abgerechnet 0",
         [](testsupport::Rechnungsfixture &t) {
             t.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 0, Belegungsart = 8"));
         },
         false},
        {"Rechnung nur teilweise bezahlt",
         [](testsupport::Rechnungsfixture &t) { t.db().execute(QStringLiteral("UPDATE tbZahlung SET Betrag = 200")); }, true},
        {"Aufenthaltsteil in zwei Raten bezahlt",
         [](testsupport::Rechnungsfixture &t) {
             const qint32 teil = t.posten(5, felder({{"AbgerechnetPo", QStringLiteral("Ja")}, {"IST_Belegung", QStringLiteral("Y")}}));
             t.dokument(10, felder({{"BetragBrutto", 120.0}, {"IST_Rechnung", QStringLiteral("R")}}));
             t.zeile(10, 0, teil);
             t.zahlung(70.0, QDate(2026, 3, 7), 10, 5);
             t.zahlung(50.0, QDate(2026, 3, 8), 10, 5);
         },
         false},
        {"Aufenthaltsteil ohne Rechnung",
         [](testsupport::Rechnungsfixture &t) {
             t.posten(5, felder({{"AbgerechnetPo", QStringLiteral("Ja")}, {"IST_Belegung", QStringLiteral("Y")}}));
         },
         true},
        {"Posten auf unbezahlter Rechnung",
         [](testsupport::Rechnungsfixture &t) {
             const qint32 p = t.posten(5, felder({{"AbgerechnetPo", QStringLiteral("Ja")}}));
             t.dokument(11, felder({{"BetragBrutto", 12.0}, {"IST_Rechnung", QStringLiteral("R")}, {"IDAdresseRe", 70}}));
             t.zeile(11, 0, p);
         },
         true},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        for (const QString &t : testsupport::rechnungsTabellen())
            if (t != QStringLiteral("tbSteuerschluessel") && t != QStringLiteral("tblParameter"))
                ausführen(QStringLiteral("DELETE FROM ") + t);
        bezahlteBelegung();
        f.ändern(fx);
        EXPECT_EQ(objRechnung().NochNichtBezEinzReservierung(5), f.offen);
        EXPECT_EQ(objRechnung().NochNichtBezahlt(5), f.offen);
    }
    EXPECT_TRUE(objRechnung().NochNichtBezEinzReservierung(0));
    EXPECT_TRUE(objRechnung().NochNichtBezahlt(0));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(ZahlstandTest, TheGuestsAccountCountsEverythingAddressedToIt)
{
    struct Fall {
        const char *name;
        std::function<void(testsupport::Rechnungsfixture &)> ändern;
        bool offen;
    };
    const Fall fälle[] = {
        {"andere offene Reservierung",
         [](testsupport::Rechnungsfixture &t) { t.belegung(6, felder({{"GastID", 70}, {"Abgerechnet", 0}, {"Belegungsart", 1}})); }, true},
        {"andere Reservierung mit Rechnung an den Gast",
         [](testsupport::Rechnungsfixture &t) {
             t.belegung(6, felder({{"GastID", 71}, {"IDAdressRechnung", 70}, {"Abgerechnet", 2}, {"Belegungsart", 1}}));
         },
         true},
        {"offenes Angebot als Reservierung",
         [](testsupport::Rechnungsfixture &t) { t.belegung(6, felder({{"GastID", 70}, {"Abgerechnet", 0}, {"Belegungsart", kAngebot}})); },
         false},
        {"Posten des Gastes wartet",
         [](testsupport::Rechnungsfixture &t) { t.posten(0, felder({{"IDAdressePo", 70}, {"AbgerechnetPo", QStringLiteral("Warten")}})); }, true},
        {"Posten des Gastes ohne Stand",
         [](testsupport::Rechnungsfixture &t) { t.posten(0, felder({{"IDAdressePo", 70}, {"AbgerechnetPo", QVariant()}})); }, false},
        {"Angebot an den Gast ohne Zahlung",
         [](testsupport::Rechnungsfixture &t) {
             t.dokument(12, felder({{"BetragBrutto", 300.0}, {"IST_Rechnung", QStringLiteral("A")}, {"IDAdresseRe", 70}}));
             t.belegung(6, felder({{"GastID", 71}, {"Abgerechnet", 1}}));
             t.zeile(12, 6, 0);
         },
         true},
        {"bezahlte Rechnung eines anderen Gastes",
         [](testsupport::Rechnungsfixture &t) {
             t.dokument(12, felder({{"BetragBrutto", 300.0}, {"IST_Rechnung", QStringLiteral("R")}, {"IDAdresseRe", 71}}));
             t.belegung(6, felder({{"GastID", 71}, {"Abgerechnet", 0}}));
             t.zeile(12, 6, 0);
         },
         false},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        for (const QString &t : testsupport::rechnungsTabellen())
            if (t != QStringLiteral("tbSteuerschluessel") && t != QStringLiteral("tblParameter"))
                ausführen(QStringLiteral("DELETE FROM ") + t);
        bezahlteBelegung();
        f.ändern(fx);
        EXPECT_EQ(objRechnung().NochNichtBezahlt(5), f.offen);
        EXPECT_FALSE(objRechnung().NochNichtBezEinzReservierung(5));
    }
}

TEST_F(ZahlstandTest, BothChecksDeleteDocumentsWithoutLinesAndReportErrorsAsPaid)
{
    bezahlteBelegung();
    fx.dokument(30, felder({{"BetragBrutto", 50.0}, {"IDAdresseRe", 70}}));
    EXPECT_FALSE(objRechnung().NochNichtBezahlt(5));
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen")), 1);
    fx.dokument(30, felder({{"BetragBrutto", 50.0}}));
    EXPECT_FALSE(objRechnung().NochNichtBezEinzReservierung(5));
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen")), 1);

    ausführen(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 0"));
    ausführen(QStringLiteral("DROP TABLE tbRePosten"));
    for (const auto &prüfung : {std::function<bool()>([] { return objRechnung().NochNichtBezEinzReservierung(5); }),
                                std::function<bool()>([] { return objRechnung().NochNichtBezahlt(5); })}) {
        antworten.clear();
        antworten.answer(plat::vbOK);
        EXPECT_FALSE(prüfung());
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
        EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Pension Seeblick"));
        EXPECT_FALSE(antworten.unexpected());
    }
}

TEST_F(ZahlstandTest, BillingMarksAndTheSplitMark)
{
    fx.belegung(5, felder({{"Abgerechnet", 1}}));
    fx.belegung(6, felder({{"IST_Geteilt", QStringLiteral("Y")}}));
    const qint32 posten = fx.posten(5);
    clsRechnung &r = objRechnung();
    const struct {
        const char *wort;
        int stand;
    } reservierung[] = {{"Warten", 2}, {"Nein", 0}, {"Ja", 2}};
    for (const auto &f : reservierung) {
        SCOPED_TRACE(f.wort);
        r.WartenNeinSetzen(5, posten, QString::fromLatin1(f.wort));
        EXPECT_EQ(fx.wert(QStringLiteral("SELECT Abgerechnet FROM tblBelegung WHERE ID = 5")).toInt(), f.stand);
        EXPECT_EQ(fx.wert(QStringLiteral("SELECT AbgerechnetPo FROM tbRePosten")).toString(), QStringLiteral("Nein"));
    }
    for (const char *wort : {"Warten", "Nein"}) {
        r.WartenNeinSetzen(0, posten, QString::fromLatin1(wort));
        EXPECT_EQ(fx.wert(QStringLiteral("SELECT AbgerechnetPo FROM tbRePosten")).toString(), QString::fromLatin1(wort));
    }

    EXPECT_EQ(r.IstGeteilt(5), QStringLiteral("N"));
    EXPECT_EQ(r.IstGeteilt(QStringLiteral("6")), QStringLiteral("Y"));
    EXPECT_EQ(r.IstGeteilt(7), QString());
}

TEST_F(ZahlstandTest, OpenItemsOfAReservation)
{
    fx.belegung(5, felder({{"Abgerechnet", 0}}));
    clsRechnung &r = objRechnung();
    // Without items: the reservation itself decides unless it is the one billed.
    EXPECT_TRUE(r.offenePosten(5, 0, true));
    EXPECT_FALSE(r.offenePosten(5, 5, false));
    EXPECT_FALSE(r.offenePosten(5, 0, false));
    EXPECT_TRUE(r.offenePosten(5, 6, false));
    ausführen(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1"));
    EXPECT_FALSE(r.offenePosten(5, 0, true));
    // An empty Abgerechnet is not "other than 1".
    ausführen(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = NULL"));
    EXPECT_FALSE(r.offenePosten(5, 0, true));

    const struct {
        QVariant stand;
        bool offen;
    } posten[] = {{QStringLiteral("Ja"), false}, {QVariant(), true}, {QStringLiteral("Nein"), true}, {QStringLiteral("Warten"), true}};
    for (const auto &p : posten) {
        SCOPED_TRACE(p.stand.toString().toStdString());
        ausführen(QStringLiteral("DELETE FROM tbRePosten"));
        fx.posten(5, felder({{"AbgerechnetPo", p.stand}}));
        EXPECT_EQ(r.offenePosten(5, 5, false), p.offen);
    }
}

TEST_F(ZahlstandTest, ReservationsBilledOnInvoicesOnly)
{
    fx.belegung(1);
    fx.belegung(2);
    fx.belegung(3);
    fx.belegung(4, felder({{"IST_Geteilt", QStringLiteral("Y")}}));
    fx.belegung(5, felder({{"IST_Geteilt", QStringLiteral("Y")}}));
    fx.dokument(20, felder({{"IST_Rechnung", QStringLiteral("R")}}));
    fx.dokument(21, felder({{"IST_Rechnung", QStringLiteral("A")}}));
    fx.zeile(20, 2, 0);
    fx.zeile(21, 3, 0);
    clsRechnung &r = objRechnung();
    const struct {
        const char *liste;
        bool abgerechnet;
    } fälle[] = {{"1", false}, {"2", true}, {"3", false}, {"0", false}, {"", false}, {"4,5", true}, {"2,4", true}, {"2,3", false}};
    for (const auto &f : fälle) {
        SCOPED_TRACE(f.liste);
        EXPECT_EQ(r.BelegungAbgerechnet(QString::fromLatin1(f.liste)), f.abgerechnet);
    }
}

TEST_F(ZahlstandTest, ItemsAndPaymentsNotYetOnAnInvoice)
{
    fx.belegung(5);
    fx.belegung(6);
    const qint32 a = fx.posten(5);
    const qint32 b = fx.posten(5);
    fx.dokument(20, felder({{"IST_Rechnung", QStringLiteral("R")}}));
    fx.dokument(21, felder({{"IST_Rechnung", QStringLiteral("A")}}));
    fx.dokument(22, felder({{"IST_Rechnung", QStringLiteral("R")}}));
    fx.zeile(20, 0, a);
    fx.zeile(21, 0, b);
    clsRechnung &r = objRechnung();
    EXPECT_TRUE(r.ZusatzpostenOffen(QStringLiteral("5")));
    EXPECT_TRUE(r.ZusatzpostenOffen(QStringLiteral("6,5")));
    ausführen(QStringLiteral("UPDATE tbRechnungen_zu_Posten SET IDRechnung = 22 WHERE IDRechnung = 21"));
    EXPECT_FALSE(r.ZusatzpostenOffen(QStringLiteral("5")));
    EXPECT_FALSE(r.ZusatzpostenOffen(QStringLiteral("6")));

    EXPECT_TRUE(r.WeitereRechnungen(5, 20));
    EXPECT_FALSE(r.WeitereRechnungen(6, 20));
    EXPECT_TRUE(r.WeitereRechnungenFuerReservierung(5));
    EXPECT_FALSE(r.WeitereRechnungenFuerReservierung(6));

    fx.zahlung(10.0, QDate(2026, 3, 1), 20, 6);
    EXPECT_FALSE(r.NochNichtZugeordneteZahlungen(QStringLiteral("5,6")));
    fx.zahlung(10.0, QDate(2026, 3, 1), QVariant(), 6);
    EXPECT_TRUE(r.NochNichtZugeordneteZahlungen(QStringLiteral("5,6")));
    EXPECT_FALSE(r.NochNichtZugeordneteZahlungen(QStringLiteral("5")));
    EXPECT_THROW(r.NochNichtZugeordneteZahlungen(QStringLiteral("5,x")), plat::VbError);
}
