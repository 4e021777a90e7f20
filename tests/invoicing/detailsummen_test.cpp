// The totals block of the document body: sums per VAT rate, discounts and
// cash discounts, the write-back of the total and the settle dialog of an
// invoice printed with today's date.
#include "tests/invoicing/detailtest.h"

#include "main/invoicing/betraege.h"
#include "main/invoicing/frmabrechnen.h"
#include "main/invoicing/rechnungslisten.h"

#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

QString zwei(double wert)
{
    return plat::Format(wert, QStringLiteral("#,##0.00"));
}

class SummenTest : public DetailTest {
protected:
    void SetUp() override
    {
        DetailTest::SetUp();
        // An invoice's print options: the VAT rows are kept.
        strAktKeine_MWST.clear();
    }
    void dokumentÄndern(qint32 nummer, const QVariantMap &werte) { ändern("tbRechnungen", "ReNummer", nummer, werte); }
    QVariant gespeichert(qint32 nummer = 1)
    {
        return fx.wert(QStringLiteral("SELECT BetragBrutto FROM tbRechnungen WHERE ReNummer = ?"), {nummer});
    }
    // A document of items of reservation 5 only: amount and tax key each.
    qint32 postendokument(qint32 nummer, const QList<std::pair<double, qint32>> &posten, double menge = 1)
    {
        fx.dokument(nummer, felder({{"DatumRe", QDate(2026, 3, 6)}, {"IST_Rechnung", "R"}}));
        for (const auto &[preis, schlüssel] : posten)
            fx.zeile(nummer, 0,
                     fx.posten(5, felder({{"ArtikelPo", "Posten"},
                                          {"MengePo", menge},
                                          {"PreisPo", preis},
                                          {"IDSteuerschlüssel", schlüssel}})));
        return nummer;
    }
    const DetailZeile &ersteZeile(const char *art) const
    {
        for (const DetailZeile &z : detail.DetailZeilen)
            if (z.Zeilenart == QLatin1String(art))
                return z;
        static const DetailZeile leer;
        ADD_FAILURE() << "no row " << art;
        return leer;
    }
    QList<const DetailZeile *> alle(const char *art) const
    {
        QList<const DetailZeile *> zeilen;
        for (const DetailZeile &z : detail.DetailZeilen)
            if (z.Zeilenart == QLatin1String(art))
                zeilen << &z;
        return zeilen;
    }
};

} // namespace

TEST_F(SummenTest, TotalsOfTheFixtureByDiscount)
{
    struct Fall {
        const char *name;
        QVariantMap rabatt;
        const char *arten;
        const char *rText;
        double rNetto, rBrutto, e;
        const char *m19n, *m19s, *m7n, *m7s, *g;
        double o;
        const char *mwst, *brutto, *netto;
    };
    const Fall fälle[] = {
        {"none", {}, "UBZZCWUBWINMMGO", "", 0, 0, 0, "362,61", "68,89", "100,93", "7,07", "75,96", 539.5, "75,96",
         "539,50", "463,54"},
        {"10 %", felder({{"Rabatt_Proz", 10.0}, {"Rabatt_Bezeichnung", "Rabatt"}}), "UBZZCWUBWINREMMGO",
         "10,00 % Rabatt", -46.35, -53.95, 417.19, "326,35", "62,00", "90,84", "6,36", "68,36", 485.55, "68,36",
         "485,55", "417,19"},
        {"20,00", felder({{"Rabatt_Betrag", 20.0}, {"Rabatt_Bezeichnung", "Rabatt"}}), "UBZZCWUBWINREMMGO", "Rabatt",
         -20, -23.8, 443.54, "342,61", "65,09", "100,93", "7,07", "72,16", 515.7, "72,16", "515,70", "443,54"},
        {"2 % skonto", felder({{"Rabatt_Proz", 2.0}, {"Rabatt_Bezeichnung", "skonto"}}), "UBZZCWUBWINREMMGO",
         "2,00 % skonto", -9.27, -10.79, 454.27, "355,36", "67,51", "98,91", "6,93", "74,44", 528.71, "74,44",
         "528,71", "454,27"},
        {"Skonto", felder({{"Skonto_Proz", 2.0}}), "UBZZCWUBWINMMGO--SX", "", 0, 0, 0, "362,61", "68,89", "100,93",
         "7,07", "75,96", 539.5, "75,96", "539,50", "463,54"},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        dokumentÄndern(1, felder({{"Rabatt_Proz", QVariant()}, {"Rabatt_Betrag", QVariant()}, {"Skonto_Proz", QVariant()}}));
        dokumentÄndern(1, f.rabatt);
        objRechnung().ZahlungszielSkonto = 10;
        TestRechnungsfenster().Entladen();
        bauen();
        ASSERT_EQ(arten(), QString::fromUtf8(f.arten));
        EXPECT_EQ(zeile(9).BelegtBis, QStringLiteral("Zwischensumme:"));
        EXPECT_DOUBLE_EQ(zeile(9).Gesamtpreis, 539.5);
        EXPECT_EQ(zeile(10).BelegtBis, QStringLiteral("Nettobetrag:"));
        EXPECT_DOUBLE_EQ(zeile(10).Einzelpreis, 463.54);
        const int m = f.rText[0] ? 13 : 11;
        if (f.rText[0]) {
            EXPECT_EQ(zeile(11).BelegtVon, QString::fromUtf8(f.rText));
            EXPECT_DOUBLE_EQ(zeile(11).Einzelpreis, f.rNetto);
            EXPECT_DOUBLE_EQ(zeile(11).Gesamtpreis, f.rBrutto);
            EXPECT_EQ(zeile(12).BelegtBis, QStringLiteral("Nettobetrag:"));
            EXPECT_DOUBLE_EQ(zeile(12).Einzelpreis, f.e);
        }
        EXPECT_EQ(zeile(m).BelegtVon, QStringLiteral("19% MwSt"));
        EXPECT_EQ(zwei(zeile(m).Menge), QString::fromUtf8(f.m19n));
        EXPECT_EQ(zwei(zeile(m).Einzelpreis), QString::fromUtf8(f.m19s));
        EXPECT_EQ(zeile(m + 1).BelegtVon, QStringLiteral("7% MwSt"));
        EXPECT_EQ(zwei(zeile(m + 1).Menge), QString::fromUtf8(f.m7n));
        EXPECT_EQ(zwei(zeile(m + 1).Einzelpreis), QString::fromUtf8(f.m7s));
        EXPECT_EQ(zeile(m + 2).BelegtBis, QStringLiteral("MwSt Gesamt:"));
        EXPECT_EQ(zwei(zeile(m + 2).Einzelpreis), QString::fromUtf8(f.g));
        EXPECT_EQ(zeile(m + 3).BelegtBis, QStringLiteral("Gesamtbetrag:"));
        EXPECT_DOUBLE_EQ(zeile(m + 3).Gesamtpreis, f.o);
        // The printed discount is what the total falls by, whatever the rates.
        if (f.rText[0]) {
            EXPECT_EQ(InCent(zeile(11).Gesamtpreis), InCent(f.o) - InCent(zeile(9).Gesamtpreis));
        }
        EXPECT_DOUBLE_EQ(gespeichert().toDouble(), f.o);
        EXPECT_DOUBLE_EQ(objRechnung().RechBrutto, f.o);
        EXPECT_DOUBLE_EQ(objRechnung().RechMWST, detail.Lauf.SteuerGesamt);
        EXPECT_EQ(TestRechnungsfenster().txtMWST(), QString::fromUtf8(f.mwst));
        EXPECT_EQ(TestRechnungsfenster().txtBrutto(), QString::fromUtf8(f.brutto));
        EXPECT_EQ(TestRechnungsfenster().txtNetto(), QString::fromUtf8(f.netto));
    }
    // The cash discount from the gross total, by the document date and its
    // term; the total stays the full amount.
    EXPECT_EQ(zeile(17).Artikel, QStringLiteral("Bei Zahlung bis zum 16.03.2026"));
    EXPECT_EQ(zeile(17).BelegtVon, QStringLiteral("2,0% Skonto"));
    EXPECT_DOUBLE_EQ(zeile(17).Einzelpreis, -10.79);
    EXPECT_EQ(zeile(18).Artikel, QStringLiteral("Gesamtbetrag incl. Skonto:"));
    EXPECT_DOUBLE_EQ(zeile(18).Einzelpreis, 528.71);
    EXPECT_TRUE(zeile(15).Zeilenart.isEmpty() && zeile(16).Zeilenart.isEmpty());
    EXPECT_EQ(InCent(zeile(17).Einzelpreis), InCent(zeile(18).Einzelpreis) - InCent(zeile(9).Gesamtpreis));
}

TEST_F(SummenTest, RatesAndDiscountsOfItemDocuments)
{
    fx.mwst(31, 10, QDate(2021, 1, 1), QVariant());
    struct Fall {
        const char *name;
        QList<std::pair<double, qint32>> posten;
        QVariantMap rabatt;
        QList<std::pair<double, double>> mwst; // net and VAT per rate
        double g;                              // -1: no "G" row
        double e, rBrutto, o;
    };
    const Fall fälle[] = {
        {"two rates", {{119, 13}, {119, 13}, {107, 22}}, {}, {{200, 38}, {100, 7}}, 45, 0, 0, 345},
        {"one rate", {{119, 13}, {119, 13}}, {}, {{200, 38}}, -1, 0, 0, 238},
        // A free item carries the rate 0 and no amount: no VAT row of its own
        // and no VAT total.
        {"a free item", {{119, 13}, {0, 22}}, {}, {{100, 19}}, -1, 0, 0, 119},
        {"only free items", {{0, 13}, {0, 22}}, {}, {}, -1, 0, 0, 0},
        {"10 %", {{238, 13}}, felder({{"Rabatt_Proz", 10.0}}), {{180, 34.2}}, -1, 180, -23.8, 214.2},
        // Without a line at the standard rate the amount is spread over the
        // rates by their net amounts, and the VAT falls with it.
        {"10,00 at 7 %", {{107, 22}, {53.5, 22}}, felder({{"Rabatt_Betrag", 10.0}}), {{140, 9.8}}, -1, 140, -10.7,
         149.8},
        {"20,00 at 7 and 10 %", {{107, 22}, {110, 31}}, felder({{"Rabatt_Betrag", 20.0}}), {{90, 6.3}, {90, 9}}, 15.3,
         180, -21.7, 195.3},
        // The standard rate takes the whole amount.
        {"20,00 at 19 and 7 %", {{119, 13}, {107, 22}}, felder({{"Rabatt_Betrag", 20.0}}), {{80, 15.2}, {100, 7}},
         22.2, 180, -23.8, 202.2},
    };
    qint32 nummer = 10;
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        postendokument(++nummer, f.posten);
        ändern("tbRechnungen", "ReNummer", nummer, f.rabatt);
        bauen(nummer);
        const auto m = alle("M");
        ASSERT_EQ(m.size(), f.mwst.size());
        for (qsizetype i = 0; i < m.size(); ++i) {
            EXPECT_NEAR(m[i]->Menge, f.mwst[i].first, 1e-9) << i;
            EXPECT_NEAR(m[i]->Einzelpreis, f.mwst[i].second, 1e-9) << i;
        }
        if (f.g < 0)
            EXPECT_TRUE(alle("G").isEmpty());
        else
            EXPECT_NEAR(ersteZeile("G").Einzelpreis, f.g, 1e-9);
        if (f.e != 0) {
            EXPECT_DOUBLE_EQ(ersteZeile("E").Einzelpreis, f.e);
            EXPECT_DOUBLE_EQ(ersteZeile("R").Gesamtpreis, f.rBrutto);
            EXPECT_DOUBLE_EQ(ersteZeile("R").Gesamtpreis, Gerundet(f.o - ersteZeile("I").Gesamtpreis));
        }
        EXPECT_DOUBLE_EQ(ersteZeile("O").Gesamtpreis, f.o);
        EXPECT_DOUBLE_EQ(gespeichert(nummer).toDouble(), f.o);
        EXPECT_DOUBLE_EQ(objRechnung().RechBrutto, f.o);
    }

    // The first rate met on a row of its own kind counts; 1,3 × 2,99 is
    // stored as the rounded row; a cash discount is rounded half away from
    // zero.
    postendokument(++nummer, {{2.99, 13}}, 1.3);
    bauen(nummer);
    EXPECT_DOUBLE_EQ(gespeichert(nummer).toDouble(), 3.89);
    EXPECT_EQ(TestRechnungsfenster().txtBrutto(), QStringLiteral("3,89"));
    EXPECT_DOUBLE_EQ(ersteZeile("I").Gesamtpreis, 3.89);

    postendokument(++nummer, {{30.25, 13}});
    ändern("tbRechnungen", "ReNummer", nummer, felder({{"Skonto_Proz", 2.0}}));
    bauen(nummer);
    // 2 % of 30,25 is 0,605 and the reduced total 29,645: the cash discount
    // shows what the total falls by.
    EXPECT_DOUBLE_EQ(ersteZeile("S").Einzelpreis, -0.6);
    EXPECT_DOUBLE_EQ(ersteZeile("X").Einzelpreis, 29.65);
    EXPECT_DOUBLE_EQ(gespeichert(nummer).toDouble(), 30.25);

    postendokument(++nummer, {{1234.5, 13}});
    bauen(nummer);
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT CAST(BetragBrutto AS TEXT) FROM tbRechnungen WHERE ReNummer = ?"), {nummer})
                  .toString(),
              QStringLiteral("1234.5"));
}

TEST_F(SummenTest, DiscountTakenOverFromTheInvoiceWindow)
{
    // "Betrag (brutto)" lowers the gross total by its amount; a kind the
    // body does not know gives the document without discount.
    struct Fall {
        const char *art;
        const char *arten;
        double o;
    };
    const Fall fälle[] = {{"Betrag (brutto)", "UBZZCWUBWINREMMGO", 519.5}, {"Sonderpreis", "UBZZCWUBWINMMGO", 539.5}};
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.art);
        TestRechnungsfenster().cboRabattSetzen(QString::fromUtf8(f.art));
        TestRechnungsfenster().cboRabattTextSetzen(QStringLiteral("Rabatt"));
        TestRechnungsfenster().cboRabatt_betragSetzen(QStringLiteral("20"));
        bauen();
        EXPECT_EQ(arten(), QString::fromUtf8(f.arten));
        EXPECT_DOUBLE_EQ(gespeichert().toDouble(), f.o);
        EXPECT_DOUBLE_EQ(ersteZeile("O").Gesamtpreis, f.o);
    }
    TestRechnungsfenster().cboRabattSetzen(QStringLiteral("Betrag (brutto)"));
    bauen();
    EXPECT_EQ(ersteZeile("R").BelegtVon, QStringLiteral("Rabatt"));
    EXPECT_DOUBLE_EQ(ersteZeile("R").Gesamtpreis, -20);
    // The net discount is what the net falls by.
    EXPECT_DOUBLE_EQ(ersteZeile("E").Einzelpreis, Gerundet(ersteZeile("N").Einzelpreis + ersteZeile("R").Einzelpreis));
}

TEST_F(SummenTest, AGrossDiscountLowersTheGrossTotalByItsAmount)
{
    // Only lines at 7 %, the standard rate 19 %: 11,90 typed gross lowers
    // 108,00 to 96,10, and the VAT of each rate falls with its share.
    struct Fall {
        const char *name;
        QList<std::pair<double, qint32>> posten;
        const char *betrag;
        double o;
    };
    const Fall fälle[] = {
        {"7 % only", {{54, 22}, {54, 22}}, "11,90", 96.1},
        {"19 and 7 %", {{119, 13}, {107, 22}}, "22,60", 203.4},
        {"three rates", {{33.33, 13}, {10.01, 22}, {7.77, 31}}, "5,01", 46.1},
    };
    fx.mwst(31, 10, QDate(2021, 1, 1), QVariant());
    qint32 nummer = 40;
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        postendokument(++nummer, f.posten);
        TestRechnungsfenster().cboRabattSetzen(QStringLiteral("Betrag (brutto)"));
        TestRechnungsfenster().cboRabattTextSetzen(QStringLiteral("Rabatt"));
        TestRechnungsfenster().cboRabatt_betragSetzen(QString::fromUtf8(f.betrag));
        bauen(nummer);
        const double o = ersteZeile("O").Gesamtpreis;
        EXPECT_DOUBLE_EQ(o, f.o);
        EXPECT_DOUBLE_EQ(gespeichert(nummer).toDouble(), f.o);
        EXPECT_EQ(InCent(ersteZeile("R").Gesamtpreis), -InCent(plat::parseGermanNumber(QString::fromUtf8(f.betrag))));
        // Every column adds up: the net less the net discount, the reduced
        // net plus the VAT rows, each rate's net plus its VAT.
        EXPECT_EQ(InCent(ersteZeile("E").Einzelpreis), InCent(ersteZeile("N").Einzelpreis) + InCent(ersteZeile("R").Einzelpreis));
        qint64 netto = 0, steuer = 0;
        for (const DetailZeile *m : alle("M")) {
            netto += InCent(m->Menge);
            steuer += InCent(m->Einzelpreis);
        }
        EXPECT_EQ(netto, InCent(ersteZeile("E").Einzelpreis));
        EXPECT_EQ(netto + steuer, InCent(o));
        EXPECT_EQ(TestRechnungsfenster().txtMWST(), zwei(steuer / 100.0));
    }
}

TEST_F(SummenTest, EveryAmountIsTheSumOfTheRoundedRows)
{
    // Three metered items at 19 %: 35,79 + 51,01 + 9,87 = 96,67.
    fx.dokument(50, felder({{"DatumRe", QDate(2026, 3, 6)}, {"IST_Rechnung", "R"}}));
    for (const auto &[menge, preis] : {std::pair{123.4, 0.29}, std::pair{12.35, 4.13}, std::pair{3.3, 2.99}})
        fx.zeile(50, 0,
                 fx.posten(5, felder({{"ArtikelPo", "Zähler"}, {"MengePo", menge}, {"PreisPo", preis},
                                      {"IDSteuerschlüssel", 13}})));
    bauen(50);
    const auto z = alle("Z");
    ASSERT_EQ(z.size(), 3);
    EXPECT_DOUBLE_EQ(z[0]->Gesamtpreis, 35.79);
    EXPECT_DOUBLE_EQ(z[1]->Gesamtpreis, 51.01);
    EXPECT_DOUBLE_EQ(z[2]->Gesamtpreis, 9.87);
    EXPECT_DOUBLE_EQ(ersteZeile("I").Gesamtpreis, 96.67);
    EXPECT_DOUBLE_EQ(ersteZeile("O").Gesamtpreis, 96.67);
    EXPECT_DOUBLE_EQ(gespeichert(50).toDouble(), 96.67);
    EXPECT_DOUBLE_EQ(objRechnung().RechBrutto, 96.67);
    // Net and VAT of the rate add up to its gross.
    EXPECT_DOUBLE_EQ(ersteZeile("N").Einzelpreis, 81.24);
    EXPECT_DOUBLE_EQ(ersteZeile("M").Menge, 81.24);
    EXPECT_DOUBLE_EQ(ersteZeile("M").Einzelpreis, 15.43);
    EXPECT_DOUBLE_EQ(objRechnung().RechMWST, 15.43);
    EXPECT_EQ(TestRechnungsfenster().txtMWST(), QStringLiteral("15,43"));
    EXPECT_EQ(TestRechnungsfenster().txtBrutto(), QStringLiteral("96,67"));
    EXPECT_EQ(TestRechnungsfenster().txtNetto(), QStringLiteral("81,24"));

    // A stay priced by a share that is no whole cent prints and adds its
    // rounded amount, and so does the sum of its room.
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Preis = ?, PreisProNacht = ? WHERE ID = 5"),
                    {100.0 / 3, 100.0 / 9});
    bauen();
    EXPECT_DOUBLE_EQ(ersteZeile("B").Gesamtpreis, 33.33);
    qint64 zeilen = 0;
    for (const DetailZeile &r : detail.DetailZeilen)
        if (r.Zeilenart == QLatin1String("B") || r.Zeilenart == QLatin1String("Z"))
            zeilen += InCent(r.Gesamtpreis);
    EXPECT_EQ(InCent(ersteZeile("I").Gesamtpreis), zeilen);
    EXPECT_DOUBLE_EQ(ersteZeile("W").Gesamtpreis, Gerundet(ersteZeile("W").Gesamtpreis));
}

TEST_F(SummenTest, AnInvoicePrintedWithTodaysDateIsSettledBeforeItsPaymentsAreListed)
{
    plat::FesteUhr uhr(QDate(2026, 3, 6));
    fx.einfügen(QStringLiteral("tbZahlart"), felder({{"Zahlarten", "Bar"}}));
    fx.zahlung(150, QDate(2026, 3, 3), 1, 5, QStringLiteral("Bar"));
    fx.zahlung(100, QDate(2026, 3, 5), 1, 6, QStringLiteral("EC-Karte"));
    TestRechnungsfenster().txtIDBelegungSetzen(QStringLiteral("5"));
    dokumentÄndern(1, felder({{"Zahlart", "Bar"}}));

    // An offer or a confirmation, or an invoice with another date, opens
    // nothing.
    for (const auto &[heutig, rechnung] : {std::pair{true, false}, std::pair{false, true}}) {
        MitHeutigemDatum = heutig;
        DruckModusRechnung = rechnung;
        bauen();
        EXPECT_EQ(ersteZeile("A").Artikel, QStringLiteral("Zahlungen:"));
        EXPECT_EQ(alle("A").size(), 5);
    }

    MitHeutigemDatum = true;
    DruckModusRechnung = true;
    QString gezeigt;
    int versuche = 0;
    std::function<void()> bezahlen = [&] {
        auto *dialog = dynamic_cast<frmAbrechnen *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (++versuche < 100)
                QTimer::singleShot(0, qApp, bezahlen);
            return;
        }
        gezeigt = plat::text(dialog->txtBetrag());
        EXPECT_EQ(dialog->idRechnung, 1);
        EXPECT_EQ(dialog->IDBelegung, 5);
        dialog->cmdOK()->click();
    };
    QTimer::singleShot(0, qApp, bezahlen);
    bauen();
    // The total handed over less the payments made.
    EXPECT_EQ(gezeigt, QStringLiteral("289,50"));
    const auto a = alle("A");
    ASSERT_EQ(a.size(), 5);
    EXPECT_EQ(a[1]->Artikel, QStringLiteral("Zimmer: 12 (Bar)"));
    EXPECT_EQ(a[1]->BelegtVon, QStringLiteral("€ 150,00 am 03.03.2026"));
    EXPECT_EQ(a[2]->Artikel, QStringLiteral("Zimmer: 12 (Bar)"));
    EXPECT_EQ(a[2]->BelegtVon, QStringLiteral("€ 289,50 am 06.03.2026"));
    EXPECT_EQ(a[3]->Artikel, QStringLiteral("Zimmer: 14 (EC-Karte)"));
    EXPECT_EQ(a[4]->Artikel, QStringLiteral("Summe Zahlungen:"));
    EXPECT_EQ(a[4]->BelegtVon, QStringLiteral("€ 539,50"));
}
