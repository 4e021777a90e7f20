// The payments of the document body and its payment plan.
#include "tests/invoicing/detailtest.h"

namespace {

class ZahlungenTest : public DetailTest {
protected:
    void SetUp() override
    {
        DetailTest::SetUp();
        strAktKeine_MWST.clear();
    }
    // The rows of kind "A" from the first one on, as "Artikel|BelegtVon",
    // an empty row as "".
    QStringList zahlungsteil() const
    {
        QStringList teil;
        bool drin = false;
        for (const DetailZeile &z : detail.DetailZeilen) {
            drin = drin || z.Zeilenart == QLatin1String("A");
            if (drin)
                teil << (z.Zeilenart.isEmpty() && z.Artikel.isEmpty() && z.BelegtVon.isEmpty()
                             ? QString()
                             : z.Artikel + QLatin1Char('|') + z.BelegtVon);
        }
        return teil;
    }
    int ersteZahlungszeile() const
    {
        for (int i = 0; i < detail.DetailZeilen.size(); ++i)
            if (detail.DetailZeilen[i].Zeilenart == QLatin1String("A"))
                return i;
        return -1;
    }
};

} // namespace

TEST_F(ZahlungenTest, PaymentsOfADocumentWithTwoReservations)
{
    fx.zahlung(150, QDate(2026, 3, 3), 1, 5, QStringLiteral("Bar"));
    fx.zahlung(100, QDate(2026, 3, 5), 1, 6, QStringLiteral("EC-Karte"));
    bauen();
    // After the total (row 14) one empty row.
    EXPECT_EQ(ersteZahlungszeile(), 16);
    EXPECT_TRUE(zeile(15).Zeilenart.isEmpty() && zeile(15).Artikel.isEmpty());
    EXPECT_EQ(zahlungsteil(), (QStringList{"Zahlungen:|", "Zimmer: 12 (Bar)|€ 150,00 am 03.03.2026",
                                           "Zimmer: 14 (EC-Karte)|€ 100,00 am 05.03.2026", "Summe Zahlungen:|€ 250,00",
                                           "noch zu zahlen:|€ 289,50"}));
    EXPECT_DOUBLE_EQ(detail.Lauf.Zahlungssumme, 250);

    fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET Rabatt_Proz = 10 WHERE ReNummer = 1"));
    bauen();
    EXPECT_EQ(zahlungsteil().last(), QStringLiteral("noch zu zahlen:|€ 235,55"));

    // Overpaid by a payment booked against the document alone, which shows
    // its type without room.
    fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET Rabatt_Proz = NULL WHERE ReNummer = 1"));
    fx.zahlung(350, QDate(2026, 3, 6), 1, QVariant(), QStringLiteral("Überweisung"));
    bauen();
    EXPECT_EQ(zahlungsteil(),
              (QStringList{"Zahlungen:|", "Überweisung|€ 350,00 am 06.03.2026", "Zimmer: 12 (Bar)|€ 150,00 am 03.03.2026",
                           "Zimmer: 14 (EC-Karte)|€ 100,00 am 05.03.2026", "Summe Zahlungen:|€ 600,00",
                           "noch zu zahlen:|€ -60,50"}));

    // The option off: no payment rows.
    strAktZahlung = QStringLiteral("Nein");
    bauen();
    EXPECT_EQ(ersteZahlungszeile(), -1);
    EXPECT_EQ(detail.DetailZeilen.size(), 15);
}

TEST_F(ZahlungenTest, OneReservationAndRemaindersInCents)
{
    fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten"));
    fx.zeile(1, 5, 0);
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Preis = 400 WHERE ID = 5"));
    fx.zahlung(150, QDate(2026, 3, 3), 1, 5, QStringLiteral("Bar"));
    bauen();
    EXPECT_EQ(zahlungsteil(), (QStringList{"Zahlungen:|", "Bar|€ 150,00 am 03.03.2026", "noch zu zahlen:|€ 250,00"}));

    // Fully paid: nothing still open, and no plan with a deposit arrangement.
    fx.zahlung(250, QDate(2026, 3, 4), 1, 5, QStringLiteral("Bar"));
    for (const char *anzahlung : {"N", "Y"}) {
        fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET Anzahlung = ? WHERE ReNummer = 1"),
                        {QString::fromUtf8(anzahlung)});
        bauen();
        EXPECT_EQ(zahlungsteil(), (QStringList{"Zahlungen:|", "Bar|€ 150,00 am 03.03.2026",
                                               "Bar|€ 250,00 am 04.03.2026", "Summe Zahlungen:|€ 400,00"}))
            << anzahlung;
    }

    // 0,30 paid as 0,10 + 0,20 is paid; 1,3 × 2,99 is paid by 3,89.
    fx.db().execute(QStringLiteral("DELETE FROM tbZahlung"));
    fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET Anzahlung = 'Y' WHERE ReNummer = 1"));
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Preis = 0.3 WHERE ID = 5"));
    fx.zahlung(0.1, QDate(2026, 3, 3), 1, 5, QStringLiteral("Bar"));
    fx.zahlung(0.2, QDate(2026, 3, 4), 1, 5, QStringLiteral("Bar"));
    ASSERT_NE(0.1 + 0.2, 0.3);
    bauen();
    EXPECT_EQ(zahlungsteil().last(), QStringLiteral("Summe Zahlungen:|€ 0,30"));
    fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET Anzahlung = 'N' WHERE ReNummer = 1"));
    bauen();
    EXPECT_EQ(zahlungsteil().last(), QStringLiteral("Summe Zahlungen:|€ 0,30"));

    fx.db().execute(QStringLiteral("DELETE FROM tbZahlung"));
    fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten"));
    const qint32 posten = fx.posten(5, felder({{"ArtikelPo", "Wein"}, {"MengePo", 1.3}, {"PreisPo", 2.99},
                                               {"IDSteuerschlüssel", 13}}));
    fx.zeile(1, 0, posten);
    fx.zahlung(3.89, QDate(2026, 3, 3), 1, 5, QStringLiteral("Bar"));
    bauen();
    EXPECT_EQ(zahlungsteil(), (QStringList{"Zahlungen:|", "Bar|€ 3,89 am 03.03.2026"}));
}

namespace {

// A document of one reservation of 1.234,50 arriving 15.05.2026, dated and
// printed 01.03.2026, with a deposit arrangement and the payment terms 30 %,
// 45 and 14 days before the arrival and 20 %, 7 and 30 days after the
// document date.
class ZahlungsplanTest : public ZahlungenTest {
protected:
    plat::FesteUhr uhr{QDate(2026, 3, 1)};

    void SetUp() override
    {
        ZahlungenTest::SetUp();
        fx.belegung(7, felder({{"Zimmernummer", 1},
                               {"Von", QDate(2026, 5, 15)},
                               {"Bis", QDate(2026, 5, 18)},
                               {"AnzahlÜbernachtungen", 3},
                               {"PreisProNacht", 411.5},
                               {"Preis", 1234.5},
                               {"GastID", 1},
                               {"Belegungsart", 1},
                               {"Abgerechnet", 0}}));
        fx.dokument(3, felder({{"DatumRe", QDate(2026, 3, 1)}, {"IST_Rechnung", "R"}, {"Anzahlung", "Y"}}));
        fx.zeile(3, 7, 0);
        clsRechnung &r = objRechnung();
        r.AnzProzentvR = 30;
        r.AnzahlungvR = 45;
        r.ZahlungszielvR = 14;
        r.AnzProzentnR = 20;
        r.AnzahlungnR = 7;
        r.ZahlungsZielnR = 30;
    }
    // The two rows after "Bitte zahlen Sie …", checked to end the body
    // after an empty row and that one.
    QStringList plan()
    {
        bauen(3);
        const QList<DetailZeile> &zeilen = detail.DetailZeilen;
        const qsizetype L = zeilen.size() - 5;
        EXPECT_GE(L, 0);
        if (L < 0)
            return {};
        EXPECT_TRUE(zeilen[L + 1].Zeilenart.isEmpty() && zeilen[L + 1].Artikel.isEmpty());
        EXPECT_EQ(zeilen[L + 2].Artikel, QStringLiteral("Bitte zahlen Sie die Rechnungssumme wie folgt:"));
        QStringList zwei;
        for (qsizetype i = L + 3; i <= L + 4; ++i) {
            const DetailZeile &z = zeilen[i];
            EXPECT_EQ(z.Zeilenart, z.Artikel.isEmpty() ? QString() : QStringLiteral("A"));
            zwei << (z.Artikel.isEmpty() && z.BelegtVon.isEmpty() ? QString() : z.Artikel + QLatin1Char('|') + z.BelegtVon);
        }
        return zwei;
    }
};

} // namespace

TEST_F(ZahlungsplanTest, DepositAndRestByTheBasisOfThePaymentTerm)
{
    struct Fall {
        const char *bezug; // Anz_Vor_Reise: Y Reiseantritt, N Rechnungsdatum, G Geteilt
        double bezahlt;
        double preis;
        double prozent;
        QDate anreise;
        const char *l3, *l4;
    };
    const QDate mai(2026, 5, 15);
    const Fall fälle[] = {
        {"Y", 0, 1234.5, 30, mai, "Anzahlung:   |€  370,35 bis zum 31.03.2026", "Restzahlung: |€  864,15 bis zum 01.05.2026"},
        {"Y", 200, 1234.5, 30, mai, "Anzahlung:   |€  170,35 bis zum 31.03.2026",
         "Restzahlung: |€  864,15 bis zum 01.05.2026"},
        {"Y", 500, 1234.5, 30, mai, "", "Restsumme: |€  734,50 bis zum 01.05.2026"},
        {"Y", 0, 5000, 30, mai, "Anzahlung:   |€  1500,00 bis zum 31.03.2026", "Restzahlung: |€  3.500,00 bis zum 01.05.2026"},
        {"Y", 0, 1234.5, 0, mai, "", "Gesamtsumme: |€  1.234,50 bis zum 01.05.2026"},
        {"Y", 0, 1234.5, 30, QDate(2026, 4, 1), "Anzahlung:   |€  370,35 sofort",
         "Restzahlung: |€  864,15 bis zum 18.03.2026"},
        {"Y", 0, 1234.5, 30, QDate(2026, 3, 10), "Gesamtzahlung|€  1.234,50 sofort", ""},
        {"Y", 200, 1234.5, 30, QDate(2026, 3, 10), "Restzahlung|€  1.034,50 sofort", ""},
        {"N", 0, 1234.5, 30, mai, "Anzahlung:   |€  246,90 bis zum 08.03.2026", "Restzahlung: |€  987,60 bis zum 31.03.2026"},
        {"G", 0, 1234.5, 30, mai, "Anzahlung:   |€  246,90 bis zum 08.03.2026", "Restzahlung: |€  987,60 bis zum 01.05.2026"},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(testing::Message() << f.bezug << " " << f.bezahlt << " " << f.preis << " " << f.prozent << " "
                                        << f.anreise.toString(Qt::ISODate).toStdString());
        fx.db().execute(QStringLiteral("DELETE FROM tbZahlung"));
        if (f.bezahlt != 0)
            fx.zahlung(f.bezahlt, QDate(2026, 2, 20), 3, 7, QStringLiteral("Bar"));
        fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET Anz_Vor_Reise = ? WHERE ReNummer = 3"),
                        {QString::fromUtf8(f.bezug)});
        belegungÄndern(7, felder({{"Preis", f.preis}, {"Von", f.anreise}, {"Bis", f.anreise.addDays(3)}}));
        objRechnung().AnzProzentvR = f.prozent;
        EXPECT_EQ(plan(), (QStringList{QString::fromUtf8(f.l3), QString::fromUtf8(f.l4)}));
    }

    // With the option "Zahlung" off the plan ignores the payments made.
    strAktZahlung = QStringLiteral("Nein");
    fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET Anz_Vor_Reise = 'Y' WHERE ReNummer = 3"));
    belegungÄndern(7, felder({{"Preis", 1234.5}, {"Von", mai}, {"Bis", mai.addDays(3)}}));
    objRechnung().AnzProzentvR = 30;
    EXPECT_EQ(plan(), (QStringList{"Anzahlung:   |€  370,35 bis zum 31.03.2026",
                                   "Restzahlung: |€  864,15 bis zum 01.05.2026"}));

    // 1.000,00 arriving in 60 days: 300,00 due in 15 days, 700,00 in 46.
    strAktZahlung = QStringLiteral("Ja");
    fx.db().execute(QStringLiteral("DELETE FROM tbZahlung"));
    belegungÄndern(7, felder({{"Preis", 1000.0}, {"Von", QDate(2026, 4, 30)}, {"Bis", QDate(2026, 5, 3)}}));
    EXPECT_EQ(plan(), (QStringList{"Anzahlung:   |€  300,00 bis zum 16.03.2026",
                                   "Restzahlung: |€  700,00 bis zum 16.04.2026"}));
}
