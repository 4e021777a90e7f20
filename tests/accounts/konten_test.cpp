// The account window's invoices, open items and payments: the invoice
// bands with their totals and colours, the invoice window opened for an
// invoice or an open item, the open items with their sum and order, the
// payments with and without invoice with their sums, order, focus colours
// and the payment window opened for one of them.
#include "tests/accounts/konto_support.h"

#include "main/payments/frmzahlung.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsfenster.h"
#include "main/startup/zahlungsfenster.h"
#include "platform/gui/textpruefung.h"

using namespace kontotest;

namespace {

QVariantMap felder(std::initializer_list<std::pair<const char *, QVariant>> werte)
{
    QVariantMap m;
    for (const auto &[name, wert] : werte)
        m.insert(QString::fromUtf8(name), wert);
    return m;
}

// The invoice window's double while the window is shown already.
class AngezeigtesRechnungsfenster : public RechnungsfensterAttrappe {
public:
    bool Angezeigt() const override { return true; }
};

class Konten : public KontoTest {
protected:
    void SetUp() override
    {
        KontoTest::SetUp();
        sql("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer) VALUES (12, '12')");
        FensterAufrufe().clear();
        FensterWährendOffen() = nullptr;
        TestRechnungsfenster().Entladen();
    }
    void TearDown() override
    {
        FensterWährendOffen() = nullptr;
        TestRechnungsfensterEinsetzen();
        TestRechnungsfenster().Entladen();
        frmZahlung::Anzeige() = nullptr;
        ZahlungIDListe.clear();
        ZahlungModus.clear();
        ZahlungMerker1 = 0;
        ZahlungMerker2 = false;
        KontoTest::TearDown();
    }

    // A document of kind `art` to `adresse` holding reservation `belegung` by
    // a line.
    static void dokument(qint32 nummer, const char *art, const QDate &datum, double brutto, qint32 belegung,
                         qint32 adresse = A)
    {
        sql("INSERT INTO tbRechnungen (ReNummer, ReNummer_eigen, IDAdresseRe, DatumRe, BetragBrutto, IST_Rechnung) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {nummer, QStringLiteral("RE%1").arg(nummer), adresse, QDateTime(datum, QTime(0, 0)), brutto,
             QString::fromUtf8(art)});
        zeile(nummer, belegung, 0);
    }
    static void zeile(qint32 nummer, qint32 belegung, qint32 posten)
    {
        sql("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, IDPostenRe, IDBelegung) VALUES (?, 1, ?, ?)",
            {nummer, posten, belegung});
    }
    static qint32 zahlung(double betrag, const QDate &datum, const QVariant &rechnung, qint32 belegung,
                          const QString &bemerkung = QString())
    {
        sql("INSERT INTO tbZahlung (IdRechnung, ZahlDatum, Betrag, Zahlart, WasBezahlt, IdBelegung, Zahlung_Bem) "
            "VALUES (?, ?, ?, 'Bar', 'Anzahlung', ?, ?)",
            {rechnung, QDateTime(datum, QTime(0, 0)), betrag, belegung, bemerkung});
        return wert("SELECT max(IDZahlung) FROM tbZahlung").toInt();
    }
    static qint32 postenMit(qint32 belegung, qint32 adresse, const QDate &datum, double menge, double preis)
    {
        sql("INSERT INTO tbRePosten (IDBelegung, IDAdressePo, AbgerechnetPo, ArtikelPo, DatumPo, MengePo, PreisPo) "
            "VALUES (?, ?, 'Nein', 'Getränke', ?, ?, ?)",
            {belegung, adresse, QDateTime(datum, QTime(0, 0)), menge, preis});
        return wert("SELECT max(IDRePosten) FROM tbRePosten").toInt();
    }

    // The invoices of A: 21 "R" of 06.03.2026, 238,50, paid in full; 22 "R"
    // of 01.03.2026, 100,00, 40,00 paid; 23 "Y" of 15.02.2026, 50,00; a
    // confirmation and an offer.
    void dreiRechnungen()
    {
        for (qint32 id : {401, 402, 403, 404, 405})
            reservierung(id, A, QDate(2026, 2, 1).addDays((id - 400) * 4), 100);
        dokument(21, "R", QDate(2026, 3, 6), 238.5, 401);
        dokument(22, "R", QDate(2026, 3, 1), 100, 402);
        dokument(23, "Y", QDate(2026, 2, 15), 50, 403);
        dokument(24, "B", QDate(2026, 3, 7), 70, 404);
        dokument(25, "A", QDate(2026, 3, 8), 80, 405);
        zahlung(238.5, QDate(2026, 3, 6), 21, 401);
        zahlung(40, QDate(2026, 3, 2), 22, 402);
    }

    plat::FlexGrid &rechnungen() { return *k->ctrFlexRechnungen(); }
    plat::FlexGrid &offene() { return *k->flexOffene(); }
    plat::FlexGrid &mit() { return *k->ctrflexZahlung(); }
    plat::FlexGrid &ohne() { return *k->ctrFlexZahlungOhne(); }
    QStringList zeile(plat::FlexGrid &g, int r, int bis)
    {
        QStringList out;
        for (int c = 0; c <= bis; ++c)
            out << g.TextMatrix(r, c);
        return out;
    }
    static constexpr qint32 kGelb = 0xC0FFFF, kLachs = 0xA4BBFF;
};

} // namespace

// --- invoices ---------------------------------------------------------------------

TEST_F(Konten, InvoicesShowAsBandsWithTheirTotals)
{
    dreiRechnungen();
    öffnen();
    EXPECT_EQ(rechnungen().Rows(), 1) << "the opening does not fill the invoices";
    tab(1);
    plat::FlexGrid &g = rechnungen();
    ASSERT_EQ(g.Rows(), 10);
    EXPECT_EQ(zeile(g, 0, 4), (QStringList{"ID ", "Re-Nummer ", "Datum ", "Summe", "Adresse "}));
    EXPECT_EQ(zeile(g, 1, 4), (QStringList{"21", "RE21", "06.03.26", "238,50", "Erika Muster, Bonn"}));
    EXPECT_EQ(zeile(g, 2, 4), (QStringList{"21", "", "Summe Zahlungen:", "238,50", ""}));
    EXPECT_EQ(zeile(g, 3, 4), (QStringList{"21", "", "noch zu zahlen:", "0,00", ""}));
    EXPECT_EQ(g.TextMatrix(4, 0), QStringLiteral("22"));
    EXPECT_EQ(g.TextMatrix(6, 3), QStringLiteral("60,00"));
    EXPECT_EQ(g.TextMatrix(7, 2), QStringLiteral("15.02.26"));
    EXPECT_EQ(g.TextMatrix(9, 3), QStringLiteral("50,00"));
    const QList<qint32> farben = {kGelb, kGelb, kGelb, g.BackColor(), g.BackColor(), kLachs, kGelb, kGelb, kLachs};
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(g.cellBackColorAt(r, 4), farben[r - 1]) << r;
    EXPECT_EQ(g.ColAlignment(2), plat::FlexGrid::flexAlignRightCenter);
    EXPECT_EQ(g.ColAlignment(3), plat::FlexGrid::flexAlignRightCenter);
    EXPECT_EQ(g.ColWidth(0), 0);
    EXPECT_EQ(feld("txtSumRechnung"), QStringLiteral("388,50"));
    EXPECT_EQ(feld("txtSumZahlRechnung"), QStringLiteral("278,50"));
    EXPECT_EQ(feld("txtDiffRechZahl"), QStringLiteral("110,00"));
    EXPECT_EQ(feld("txtIdrechnungEinz"), QStringLiteral("21"));
    EXPECT_EQ(feld("txtIDBelegungEinz"), QStringLiteral("401"));

    // A click in the payments row of 22 chooses 22; the highlight stays.
    zeileKlicken(g, 5);
    EXPECT_EQ(g.Row(), 5);
    EXPECT_EQ(feld("txtIdrechnungEinz"), QStringLiteral("22"));
    EXPECT_EQ(feld("txtIDBelegungEinz"), QStringLiteral("402"));
    EXPECT_EQ(feld("txtAlleBelegungen"), QStringLiteral("402"));
}

// The bands' own texts show whole in the right-aligned date column at the
// width the window starts with, their start included.
TEST_F(Konten, TheBandsOwnTextsFitTheDateColumn)
{
    dreiRechnungen();
    öffnen();
    tab(1);
    ASSERT_EQ(rechnungen().Rows(), 10);
    QStringList gitter;
    for (const plat::CutText &c : plat::cutTexts(k.get()))
        if (c.control.startsWith(QStringLiteral("ctrFlexRechnungen")))
            gitter << plat::describe(c);
    EXPECT_TRUE(gitter.isEmpty()) << gitter.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(rechnungen().ColWidth(2), 1200);
}

TEST_F(Konten, AnAddressWithoutInvoicesShowsEmptyTotals)
{
    reservierung(401, A, QDate(2026, 3, 1), 100);
    öffnen();
    tab(1);
    EXPECT_EQ(rechnungen().Rows(), 1);
    for (const char *summe : {"txtSumRechnung", "txtSumZahlRechnung", "txtDiffRechZahl"})
        EXPECT_EQ(feld(summe), QStringLiteral("0,00")) << summe;
    for (const char *f : {"txtIdrechnungEinz", "txtIDBelegungEinz", "txtAlleBelegungen"})
        EXPECT_EQ(feld(f), QStringLiteral("0")) << f;
    emit rechnungen().DblClick();
    EXPECT_TRUE(FensterAufrufe().isEmpty());
}

TEST_F(Konten, TheInvoiceWindowOpensForTheInvoicesReservation)
{
    dreiRechnungen();
    öffnen();
    tab(1);
    zeileKlicken(rechnungen(), 4, true);
    ASSERT_EQ(FensterAufrufe().size(), 1);
    EXPECT_EQ(FensterAufrufe()[0].Fenster, QStringLiteral("frmRechnungPo"));
    EXPECT_EQ(FensterAufrufe()[0].Werte.mid(0, 2), (QStringList{"IDBelegung=402", "Ist_Angebot=False"}));
    EXPECT_EQ(FensterAufrufe()[0].Werte[3], QStringLiteral("Laden=402,False"));
    EXPECT_EQ(feld("txtIdrechnungEinz"), QStringLiteral("22"));
    EXPECT_EQ(rechnungen().Row(), 4);

    // An invoice that vanished leaves the last row chosen; none at all the
    // three fields "0".
    FensterWährendOffen() = [](const QString &) { sql("DELETE FROM tbRechnungen WHERE ReNummer = 22"); };
    rechnungen().setFocus();
    QTest::keyClick(&rechnungen(), Qt::Key_Return);
    EXPECT_EQ(rechnungen().Rows(), 7);
    EXPECT_EQ(rechnungen().Row(), 6);
    EXPECT_EQ(feld("txtIdrechnungEinz"), QStringLiteral("23"));
    FensterWährendOffen() = [](const QString &) { sql("DELETE FROM tbRechnungen"); };
    k->feld(QStringLiteral("txtIDBelegungEinz"))->setText(QStringLiteral("0"));
    emit rechnungen().DblClick();
    EXPECT_EQ(FensterAufrufe().size(), 3);
    EXPECT_EQ(FensterAufrufe()[2].Werte[0], QStringLiteral("IDBelegung=403"));
    EXPECT_EQ(rechnungen().Rows(), 1);
    for (const char *f : {"txtIdrechnungEinz", "txtIDBelegungEinz", "txtAlleBelegungen"})
        EXPECT_EQ(feld(f), QStringLiteral("0")) << f;
}

TEST_F(Konten, ChoosingTheThirdInvoiceAgainScrollsFromThirteenRows)
{
    for (const auto &[anzahl, oben] : {std::pair{5, 6}, {3, 1}}) {
        for (int i = 0; i < anzahl; ++i) {
            reservierung(410 + i, A, QDate(2026, 1, 1).addDays(i * 4), 100);
            dokument(30 + i, "R", QDate(2026, 3, 20).addDays(-i), 100, 410 + i);
        }
        öffnen();
        tab(1);
        ASSERT_EQ(rechnungen().Rows(), anzahl * 3 + 1);
        zeileKlicken(rechnungen(), 7);
        ASSERT_EQ(feld("txtIdrechnungEinz"), QStringLiteral("32"));
        rechnungen().setTopRow(1);
        qint32 belegung = 0;
        k->RechnungsübersichtÖffnen(belegung);
        EXPECT_EQ(belegung, 412);
        EXPECT_EQ(feld("txtIdrechnungEinz"), QStringLiteral("32"));
        EXPECT_EQ(rechnungen().TopRow(), oben) << anzahl;
        schliessen();
        sql("DELETE FROM tbRechnungen");
        sql("DELETE FROM tbRechnungen_zu_Posten");
        sql("DELETE FROM tblBelegung");
    }
}

TEST_F(Konten, AnInvoiceWindowShownAlreadyIsLeftAlone)
{
    dreiRechnungen();
    AngezeigtesRechnungsfenster gezeigt;
    gezeigt.IDBelegung = 77;
    gezeigt.Ist_Angebot = true;
    frmRechnungPo::Einsetzen(&gezeigt);
    öffnen();
    tab(1);
    antworten.answer(plat::vbOK);
    zeileKlicken(rechnungen(), 1, true);
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].text, QStringLiteral("Das Rechnungsformular ist bereits geöffnet."));
    EXPECT_EQ(antworten.records()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.records()[0].title, QStringLiteral("Pension Seeblick"));
    EXPECT_EQ(gezeigt.IDBelegung, 77);
    EXPECT_TRUE(gezeigt.Ist_Angebot);
    EXPECT_EQ(gezeigt.Geladen, 0);
    EXPECT_TRUE(FensterAufrufe().isEmpty());
}

// --- open items ---------------------------------------------------------------------

TEST_F(Konten, OpenItemsAreTheUnbilledStaysAndItemsOfTheAddress)
{
    const QDate d(2026, 3, 1);
    reservierung(501, A, d, 10, felder({{"Belegungsart", 2}}));
    const qint32 angebot = postenMit(501, A, d, 1, 5);
    reservierung(502, A, d.addDays(1), 10, felder({{"Gelöscht", true}, {"Zimmernummer", 2}}));
    const qint32 geparkt = postenMit(502, A, d, 1, 5);
    reservierung(503, A, d.addDays(2), 10, felder({{"Abgerechnet", 1}, {"Zimmernummer", 3}}));
    const qint32 abgerechnet = postenMit(503, A, d.addDays(2), 1, 5);
    reservierung(504, A, d.addDays(3), 10, felder({{"Abgerechnet", 2}, {"Zimmernummer", 4}}));
    reservierung(505, A, d.addDays(4), 10, felder({{"IST_Geteilt", QStringLiteral("Y")}, {"Zimmernummer", 12}}));
    const qint32 geteilt = postenMit(505, A, d.addDays(4), 1, 5);
    const qint32 geteiltBerechnet = postenMit(505, A, d.addDays(4), 1, 5);
    sql("INSERT INTO tbRechnungen (ReNummer, IDAdresseRe, IST_Rechnung) VALUES (90, 10, 'B')");
    zeile(90, 0, geteiltBerechnet);
    reservierung(506, B, d.addDays(5), 10, felder({{"Zimmernummer", 2}}));
    const qint32 fremd = postenMit(506, A, d.addDays(5), 1, 5);
    reservierung(507, B, d.addDays(6), 10, felder({{"IDAdressRechnung", A}, {"Zimmernummer", 3}}));
    const qint32 anderer = postenMit(507, B, d.addDays(6), 1, 5);
    reservierung(508, A, d.addDays(7), 10, felder({{"IDAdressRechnung", A}, {"Zimmernummer", 4}}));
    öffnen();
    tab(3);
    plat::FlexGrid &g = offene();
    QStringList gelistet;
    for (int r = 1; r < g.Rows(); ++r)
        gelistet << g.TextMatrix(r, 1).left(1) + g.TextMatrix(r, 0);
    gelistet.sort();
    QStringList erwartet{"R504", "R507", "R508", QStringLiteral("Z%1").arg(abgerechnet), QStringLiteral("Z%1").arg(geteilt),
                         QStringLiteral("Z%1").arg(fremd)};
    erwartet.sort();
    EXPECT_EQ(gelistet, erwartet);
    for (qint32 nicht : {angebot, geparkt, anderer, geteiltBerechnet})
        EXPECT_FALSE(gelistet.contains(QStringLiteral("Z%1").arg(nicht))) << nicht;
    EXPECT_EQ(g.TextMatrix(0, 8), QStringLiteral("Bis"));
    EXPECT_EQ(g.Cols(), 17);
    for (int c : {0, 1, 13, 14, 15, 16})
        EXPECT_EQ(g.ColWidth(c), 0) << c;
    EXPECT_EQ(g.ColWidth(2), 1000);
    EXPECT_EQ(g.ColAlignment(11), plat::FlexGrid::flexAlignRightCenter);
    EXPECT_EQ(g.ColAlignment(9), plat::FlexGrid::flexAlignLeftCenter);
    EXPECT_EQ(menüs(), (QList<bool>{false, false, true, true}));
}

TEST_F(Konten, TheSumsAreTheSumsOfTheAmountsShown)
{
    // Metered items whose amounts are no whole cents: 35,79 + 51,01 + 9,87
    // are shown, and their sum is 96,67 (not 96,66 from the unrounded ones).
    reservierung(601, A, QDate(2026, 3, 5), 0, felder({{"Zimmernummer", 2}}));
    postenMit(601, A, QDate(2026, 3, 6), 123.4, 0.29);
    postenMit(601, A, QDate(2026, 3, 6), 12.35, 4.13);
    postenMit(601, A, QDate(2026, 3, 6), 3.3, 2.99);
    // Three stays of a third of 100,00 each, shown as 33,33.
    for (qint32 id : {602, 603, 604})
        reservierung(id, A, QDate(2026, 3, 3), 100.0 / 3, felder({{"Zimmernummer", 3}}));
    öffnen();
    EXPECT_EQ(feld("txtSumBelegungen"), QStringLiteral("99,99"));
    tab(3);
    EXPECT_EQ(feld("txtSumOffenPosten"), QStringLiteral("196,66"));
}

TEST_F(Konten, OpenItemsSumAndSort)
{
    reservierung(601, A, QDate(2026, 3, 5), 238.5, felder({{"Zimmernummer", 2}}));
    postenMit(601, A, QDate(2026, 3, 6), 2, 12.5);
    postenMit(601, A, QDate(2026, 3, 1), 1, 9);
    reservierung(602, A, QDate(2026, 3, 3), 10, felder({{"Zimmernummer", 3}}));
    öffnen();
    tab(3);
    plat::FlexGrid &g = offene();
    EXPECT_EQ(feld("txtSumOffenPosten"), QStringLiteral("282,50"));
    // Latest date first.
    EXPECT_EQ(spalte(g, 7), (QStringList{"06.03.26", "05.03.26", "03.03.26", "01.03.26"}));
    EXPECT_EQ(g.TextMatrix(1, 4), QStringLiteral("Getränke"));
    EXPECT_EQ(g.TextMatrix(2, 4), QStringLiteral("Übernachtung"));
    zeileKlicken(g, 2);
    ASSERT_EQ(feld("txtIDBelegungEinz"), QStringLiteral("601"));
    kopfKlicken(g, 2);
    EXPECT_EQ(spalte(g, 2), (QStringList{"102", "102", "102", "Suite"}));
    EXPECT_EQ(feld("txtIDBelegungEinz"), QStringLiteral("601"));
    kopfKlicken(g, 2);
    EXPECT_EQ(spalte(g, 2), (QStringList{"Suite", "102", "102", "102"}));
    kopfKlicken(g, 7);
    EXPECT_EQ(spalte(g, 7), (QStringList{"01.03.26", "03.03.26", "05.03.26", "06.03.26"}));
    kopfKlicken(g, 11);
    EXPECT_EQ(feld("txtKESortMerken"), QStringLiteral("13"));
    EXPECT_EQ(spalte(g, 11), (QStringList{"3,33", "9,00", "12,50", "79,50"}));
    kopfKlicken(g, 12);
    EXPECT_EQ(feld("txtKESortMerken"), QStringLiteral("14"));
    EXPECT_EQ(spalte(g, 12), (QStringList{"9,00", "10,00", "25,00", "238,50"}));

    // Only the stay and an item of 2 x 12,50.
    schliessen();
    sql("DELETE FROM tbRePosten WHERE PreisPo = 9");
    sql("DELETE FROM tblBelegung WHERE ID = 602");
    öffnen();
    tab(3);
    EXPECT_EQ(feld("txtSumOffenPosten"), QStringLiteral("263,50"));
}

TEST_F(Konten, BillingAnOpenItemThroughTheInvoiceWindow)
{
    reservierung(701, B, QDate(2026, 3, 5), 100, felder({{"Zimmernummer", 2}}));
    const qint32 posten = postenMit(701, A, QDate(2026, 3, 6), 1, 20);
    reservierung(702, A, QDate(2026, 3, 1), 50);
    öffnen();
    tab(3);
    ASSERT_EQ(offene().Rows(), 3);
    ASSERT_EQ(offene().TextMatrix(1, 0), QString::number(posten));
    // The invoice window bills the item.
    FensterWährendOffen() = [posten](const QString &) {
        sql("INSERT INTO tbRechnungen (ReNummer, IDAdresseRe, IST_Rechnung) VALUES (91, 10, 'R')");
        zeile(91, 0, posten);
    };
    zeileKlicken(offene(), 1, true);
    ASSERT_EQ(FensterAufrufe().size(), 1);
    EXPECT_EQ(FensterAufrufe()[0].Werte[0], QStringLiteral("IDBelegung=701"));
    EXPECT_EQ(FensterAufrufe()[0].Werte[1], QStringLiteral("Ist_Angebot=False"));
    EXPECT_EQ(spalte(offene(), 0), QStringList{"702"});
    EXPECT_EQ(offene().Row(), 1);
    EXPECT_EQ(feld("txtIDBelegungEinz"), QStringLiteral("702"));
    EXPECT_EQ(offene().TextMatrix(0, 8), QStringLiteral("Bis"));
    // The stay billed too: an empty list, where Enter does nothing.
    FensterWährendOffen() = [](const QString &) { sql("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID = 702"); };
    offene().setFocus();
    QTest::keyClick(&offene(), Qt::Key_Return);
    EXPECT_EQ(offene().Rows(), 1);
    EXPECT_EQ(feld("txtIDBelegungEinz"), QStringLiteral("0"));
    EXPECT_EQ(feld("txtSumOffenPosten"), QStringLiteral("0,00"));
    emit offene().DblClick();
    EXPECT_EQ(FensterAufrufe().size(), 2);
}

TEST_F(Konten, TheCorrectionRefreshesTheOpenItems)
{
    const QDate heute(2026, 3, 10);
    reservierung(801, A, heute.addDays(-40), 10);
    const qint32 alt = postenMit(801, A, heute.addDays(-40), 1, 5);
    reservierung(802, A, heute.addDays(-10), 10, felder({{"Zimmernummer", 2}}));
    öffnen();
    tab(3);
    ASSERT_EQ(offene().Rows(), 4);
    zeileKlicken(offene(), 1);
    ASSERT_EQ(offene().TextMatrix(1, 0), QStringLiteral("802"));
    antworten.answerInput(QStringLiteral("30"));
    antworten.answer(plat::vbOK);
    menüWählen("mnuAlteRes");
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{QStringLiteral(" Es wurden 1 Reservierungen und 1 Zusatzposten geändert.")});
    // The reservation is gone; its item, on no invoice, stays listed.
    EXPECT_EQ(spalte(offene(), 0), (QStringList{"802", QString::number(alt)}));
    EXPECT_EQ(offene().Row(), 1);
    EXPECT_EQ(feld("txtIDBelegungEinz"), QStringLiteral("802"));
}

// --- payments -------------------------------------------------------------------------

namespace {

class Zahlungen : public Konten {
protected:
    qint32 mit238 = 0, ohne50 = 0, ohne30 = 0, ohne10 = 0;
    void SetUp() override
    {
        Konten::SetUp();
        reservierung(901, A, QDate(2026, 3, 1), 238.5, felder({{"Zimmernummer", 12}}));
        dokument(21, "R", QDate(2026, 3, 6), 238.5, 901);
        mit238 = zahlung(238.5, QDate(2026, 3, 6), 21, 901, QStringLiteral("b"));
        zahlung(5, QDate(2026, 3, 7), 21, 999);  // its reservation is gone
        reservierung(902, B, QDate(2026, 3, 2), 0, felder({{"IDAdressRechnung", A}, {"Zimmernummer", 2}}));
        ohne50 = zahlung(50, QDate(2026, 3, 5), QVariant(), 902, QStringLiteral("a"));
        reservierung(903, A, QDate(2026, 3, 3), 0, felder({{"Zimmernummer", 3}}));
        ohne30 = zahlung(30, QDate(2026, 3, 4), QVariant(), 903, QStringLiteral("c"));
        reservierung(904, A, QDate(2026, 3, 4), 0, felder({{"IDAdressRechnung", B}, {"Zimmernummer", 4}}));
        zahlung(20, QDate(2026, 3, 6), QVariant(), 904);
        reservierung(905, A, QDate(2026, 3, 5), 0, felder({{"Zimmernummer", 98}}));
        ohne10 = zahlung(10, QDate(2026, 3, 3), QVariant(), 905, QStringLiteral("b"));
        frmZahlung::Anzeige() = [this](frmZahlung &) {
            übergaben << QStringList{ZahlungIDListe, ZahlungModus, QString::number(ZahlungMerker1),
                                     ZahlungMerker2 ? QStringLiteral("True") : QStringLiteral("False")};
        };
    }
    QList<QStringList> übergaben;
};

} // namespace

TEST_F(Zahlungen, PaymentsWithAndWithoutInvoice)
{
    öffnen();
    tab(2);
    EXPECT_EQ(menüs(), (QList<bool>{false, true, false, false}));
    ASSERT_EQ(mit().Rows(), 2);
    EXPECT_EQ(zeile(mit(), 1, 10).mid(1), (QStringList{"21", "RE21", "12", "", "06.03.26", "238,50", "Bar", "Anzahlung", "b",
                                                       "901"}));
    EXPECT_EQ(mit().TextMatrix(0, 6), QStringLiteral("Zahlbetrag"));
    for (int c : {0, 1, 10, 11})
        EXPECT_EQ(mit().ColWidth(c), 0) << c;
    EXPECT_EQ(mit().ColWidth(8), 2000);
    EXPECT_EQ(mit().ColAlignment(6), plat::FlexGrid::flexAlignRightCenter);
    EXPECT_EQ(spalte(ohne(), 0), (QStringList{QString::number(ohne50), QString::number(ohne30), QString::number(ohne10)}));
    EXPECT_EQ(spalte(ohne(), 4), (QStringList{"50,00", "30,00", "10,00"}));
    EXPECT_EQ(spalte(ohne(), 1), (QStringList{"102", "Suite", ""}));
    for (int c : {0, 8, 9})
        EXPECT_EQ(ohne().ColWidth(c), 0) << c;
    EXPECT_EQ(ohne().ColAlignment(3), plat::FlexGrid::flexAlignLeftCenter);
    EXPECT_EQ(feld("txtSumZahlungRechnung"), QStringLiteral("238,50"));
    EXPECT_EQ(feld("txtSumZahlungOhne"), QStringLiteral("90,00"));
    // The fill of the grid with invoice came last.
    EXPECT_EQ(feld("txtIDZahlungMit"), QString::number(mit238));
    EXPECT_EQ(feld("txtIdrechnungEinz"), QStringLiteral("21"));
    EXPECT_EQ(feld("txtIDBelegungEinz"), QStringLiteral("901"));
    EXPECT_EQ(feld("txtAlleBelegungen"), QStringLiteral("901"));
}

TEST_F(Zahlungen, HeadingsSortBothGrids)
{
    zahlung(100, QDate(2026, 3, 2), 21, 901, QStringLiteral("a"));
    zahlung(9, QDate(2026, 3, 1), 21, 901, QStringLiteral("c"));
    öffnen();
    tab(2);
    EXPECT_EQ(spalte(mit(), 6), (QStringList{"238,50", "100,00", "9,00"}));
    zeileKlicken(mit(), 1);
    kopfKlicken(mit(), 6);
    EXPECT_EQ(spalte(mit(), 6), (QStringList{"9,00", "100,00", "238,50"}));
    EXPECT_EQ(feld("txtIDZahlungMit"), QString::number(mit238));
    EXPECT_EQ(mit().Row(), 3);
    kopfKlicken(mit(), 6);
    EXPECT_EQ(spalte(mit(), 6), (QStringList{"238,50", "100,00", "9,00"}));
    kopfKlicken(mit(), 5);
    EXPECT_EQ(feld("txtKESortDesc"), QStringLiteral("Nein"));
    EXPECT_EQ(spalte(mit(), 5), (QStringList{"01.03.26", "02.03.26", "06.03.26"}));
    // "Bemerkung", the last column, in both grids.
    kopfKlicken(mit(), 9);
    EXPECT_EQ(spalte(mit(), 9), (QStringList{"a", "b", "c"}));
    zeileKlicken(ohne(), 1);
    kopfKlicken(ohne(), 7);
    EXPECT_EQ(spalte(ohne(), 7), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(ZahlungMitSortierung(0, true), QStringLiteral(" ORDER BY tbZahlung.ZahlDatum desc"));
    EXPECT_EQ(ZahlungOhneSortierung(0, true), QStringLiteral(" ORDER BY tbZahlung.ZahlDatum desc"));
}

TEST_F(Zahlungen, TheFocusedGridIsMarkedAndReportsItsRow)
{
    öffnen();
    tab(2);
    ohne().setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(ohne().BackColorBkg(), qint32(0x8000000Au));
    EXPECT_EQ(mit().BackColorBkg(), qint32(0x8000000Cu));
    EXPECT_EQ(feld("txtIDZahlungOhne"), QString::number(ohne50));
    EXPECT_EQ(feld("txtIDBelegungEinz"), QStringLiteral("902"));
    EXPECT_EQ(feld("txtIDZahlungMit"), QStringLiteral("0"));
    EXPECT_EQ(feld("txtIdrechnungEinz"), QStringLiteral("0"));
    EXPECT_EQ(feld("txtKESortMerken"), QStringLiteral("0"));
    mit().setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(mit().BackColorBkg(), qint32(0x8000000Au));
    EXPECT_EQ(ohne().BackColorBkg(), qint32(0x8000000Cu));
    EXPECT_EQ(feld("txtIDZahlungMit"), QString::number(mit238));
    EXPECT_EQ(feld("txtIDZahlungOhne"), QStringLiteral("0"));
}

TEST_F(Zahlungen, ThePaymentWindowOpensForTheChosenPayment)
{
    öffnen();
    tab(2);
    zeileKlicken(ohne(), 1, true);
    ASSERT_EQ(übergaben.size(), 1);
    EXPECT_EQ(übergaben[0], (QStringList{"902", "IDBelegung", QString::number(ohne50), "True"}));
    EXPECT_EQ(feld("txtIDZahlungOhne"), QString::number(ohne50));
    EXPECT_EQ(ohne().Row(), 1);

    zeileKlicken(mit(), 1, true);
    ASSERT_EQ(übergaben.size(), 2);
    EXPECT_EQ(übergaben[1], (QStringList{"901", "IDBelegung", QString::number(mit238), "True"}));
    EXPECT_EQ(feld("txtIDZahlungMit"), QString::number(mit238));
    EXPECT_EQ(mit().Row(), 1);

    // A field without a number counts as no selection.
    k->feld(QStringLiteral("txtIDZahlungMit"))->setText(QString());
    k->feld(QStringLiteral("txtIDZahlungOhne"))->setText(QString());
    menüWählen("mnuZahlung");
    EXPECT_EQ(übergaben.size(), 3);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Zahlungen, EmptyGridsOpenNothing)
{
    sql("DELETE FROM tbZahlung");
    öffnen();
    tab(2);
    ASSERT_EQ(mit().Rows(), 1);
    ASSERT_EQ(ohne().Rows(), 1);
    EXPECT_EQ(feld("txtSumZahlungRechnung"), QStringLiteral("0,00"));
    // A payment saved meanwhile shows after the refresh of the empty grid
    // with invoice, which opens no window.
    zahlung(12, QDate(2026, 3, 8), QVariant(), 903);
    k->feld(QStringLiteral("txtIDBelegungEinz"))->setText(QStringLiteral("0"));
    emit mit().DblClick();
    EXPECT_TRUE(übergaben.isEmpty());
    EXPECT_EQ(ohne().Rows(), 2);
    sql("DELETE FROM tbZahlung");
    k->ZahlungenAktualisieren(0, 0);
    emit ohne().DblClick();
    EXPECT_TRUE(übergaben.isEmpty());
    EXPECT_EQ(ohne().Rows(), 1);
}

TEST_F(Zahlungen, TheRealPaymentWindowGetsTheHandOver)
{
    ZahlungsfensterEinrichten();
    QStringList übergabe;
    QString gewählt;
    ZahlungsFenster::BeimZeigen() = [&](ZahlungsFenster &f) {
        übergabe = f.Übergabe();
        gewählt = f.ctrflexZahlung()->TextMatrix(f.ctrflexZahlung()->Row(), 0);
    };
    öffnen();
    tab(2);
    zeileKlicken(ohne(), 2, true);
    ZahlungsFenster::BeimZeigen() = nullptr;
    EXPECT_EQ(übergabe.mid(0, 4), (QStringList{"ZahlungIDListe=903", "ZahlungModus=IDBelegung", "ZahlungMerker2=True",
                                              QStringLiteral("ZahlungMerker1=%1").arg(ohne30)}));
    EXPECT_EQ(gewählt, QString::number(ohne30));
    EXPECT_EQ(feld("txtIDZahlungOhne"), QString::number(ohne30));
    EXPECT_EQ(ohne().Row(), 2);
}
