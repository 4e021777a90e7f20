// The payment window's grids: the invoice bands with their sums and colours
// and their double click, the payments grid with its columns, sorting,
// selection, mouse and keys, and the column widths kept per workstation.
#include "tests/payments/zahlungsfenster_support.h"

#include "platform/gui/textpruefung.h"

namespace {

class Gitter : public ZahlungsfensterTest {
protected:
    // Four invoices of the block in date order: R1 (100,00, 40,00 paid), R2
    // of 6 paid in full, R3 of 7 overpaid, R4 holding an item of 5.
    void vierRechnungen()
    {
        fx.dokument(2, felder({{"IST_Rechnung", QStringLiteral("R")}, {"BetragBrutto", 50.0},
                               {"ReNummer_eigen", QStringLiteral("R2")}, {"IDAdresseRe", 3}, {"DatumRe", QDate(2026, 3, 6)}}));
        fx.zeile(2, 6, 0);
        fx.zahlung(50.0, QDate(2026, 3, 6), 2, 6);
        fx.dokument(3, felder({{"IST_Rechnung", QStringLiteral("R")}, {"BetragBrutto", 30.0},
                               {"ReNummer_eigen", QStringLiteral("R3")}, {"IDAdresseRe", 1}, {"DatumRe", QDate(2026, 3, 7)}}));
        fx.zeile(3, 7, 0);
        fx.zahlung(45.0, QDate(2026, 3, 7), 3, 7);
        fx.dokument(4, felder({{"IST_Rechnung", QStringLiteral("R")}, {"BetragBrutto", 20.0},
                               {"ReNummer_eigen", QStringLiteral("R4")}, {"IDAdresseRe", 2}, {"DatumRe", QDate(2026, 3, 8)}}));
        fx.zeile(4, 0, fx.posten(5, felder({{"AbgerechnetPo", QStringLiteral("Ja")}})));
    }
    qint32 farbe(int r) { return rechnungen().cellBackColorAt(r, 4); }
    static constexpr qint32 kGelb = 0xC0FFFF, kLachs = 0xA4BBFF;
    // The text of column c of every payment row, for the sort tests.
    QStringList beträge() { return spalte(zahlungen(), 5); }
};

} // namespace

TEST_F(Gitter, InvoicesShowAsBandsWithWhatIsStillToPay)
{
    vierRechnungen();
    vomPlan(5);
    öffnen();
    plat::FlexGrid &g = rechnungen();
    ASSERT_EQ(g.Rows(), 13);
    EXPECT_EQ(zeile(g, 0), (QStringList{QStringLiteral("ID "), QStringLiteral("Re-Nummer "), QStringLiteral("Datum "),
                                        QStringLiteral("Summe"), QStringLiteral("Adresse ")}));
    EXPECT_EQ(zeile(g, 1), (QStringList{QStringLiteral("1"), QStringLiteral("R1"), QStringLiteral("05.03.2026"),
                                        QStringLiteral("100,00"), QStringLiteral("Erika Muster, Bonn")}));
    EXPECT_EQ(zeile(g, 2), (QStringList{QStringLiteral("1"), QString(), QStringLiteral("Summe Zahlungen:"), QStringLiteral("40,00"), QString()}));
    EXPECT_EQ(zeile(g, 3), (QStringList{QStringLiteral("1"), QString(), QStringLiteral("noch zu zahlen:"), QStringLiteral("60,00"), QString()}));
    EXPECT_EQ(g.TextMatrix(4, 4), QStringLiteral("Wagner"));
    EXPECT_EQ(g.TextMatrix(6, 3), QStringLiteral("0,00"));
    EXPECT_EQ(g.TextMatrix(9, 3), QStringLiteral("-15,00"));
    EXPECT_EQ(g.TextMatrix(10, 1), QStringLiteral("R4"));
    // Yellow bands for the 1st and 3rd, salmon for a balance that is not 0,00.
    const QList<qint32> farben = {kGelb, kGelb, kLachs, g.BackColor(), g.BackColor(), g.BackColor(),
                                  kGelb, kGelb, kLachs, g.BackColor(), g.BackColor(), kLachs};
    for (int r = 1; r <= 12; ++r)
        EXPECT_EQ(farbe(r), farben[r - 1]) << r;
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(g.cellBackColorAt(3, c), kLachs);
    EXPECT_EQ(g.ColWidth(0), 0);
    EXPECT_EQ(g.ColWidth(4), 1500);
    EXPECT_EQ(g.ColAlignment(3), plat::FlexGrid::flexAlignRightCenter);
}

TEST_F(Gitter, ADoubleClickInABandPreparesTheMissingPayment)
{
    vierRechnungen();
    vomPlan(6);
    öffnen();
    for (int r : {1, 2, 3}) {
        zeileKlicken(rechnungen(), r, true);
        EXPECT_EQ(text("txtPreis"), QStringLiteral("60,00")) << r;
        EXPECT_EQ(gewählt("cboZimmer"), QStringLiteral("12 (7)"));
        EXPECT_EQ(gewählt("cboRechnung"), QStringLiteral("R1"));
        EXPECT_FALSE(box("cboRechnung")->isEnabled());
        antworten.answer(plat::vbNo);
        plat::press(knopf("CmdNeueDaten"));
    }
    antworten.clear();
    // The overpaid invoice prepares its negative balance; the paid one nothing.
    rechnungen().setTopRow(7);
    zeileKlicken(rechnungen(), 8, true);
    EXPECT_EQ(text("txtPreis"), QStringLiteral("-15,00"));
    EXPECT_EQ(gewählt("cboZimmer"), QStringLiteral("15"));
    plat::press(knopf("cmdSpeichern"));
    EXPECT_EQ(zahlungsfeld(neuesteZahlung(), "IdRechnung").toInt(), 3);
    EXPECT_EQ(rechnungen().TextMatrix(9, 3), QStringLiteral("0,00"));
    EXPECT_EQ(farbe(9), kGelb);
    rechnungen().setTopRow(4);
    zeileKlicken(rechnungen(), 5, true);
    EXPECT_EQ(text("txtPreis"), QString());
    EXPECT_TRUE(antworten.records().isEmpty());
    f->close();
    f.reset();

    fürNeueZahlung(QStringLiteral("9"), 9);
    öffnen();
    plat::setText(feld("txtPreis"), QStringLiteral("7"));
    antworten.answer(plat::vbOK);
    emit rechnungen().DblClick();
    EXPECT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Es ist keine Rechnung vorhanden.")});
    EXPECT_EQ(text("txtPreis"), QStringLiteral("7"));
    markieren("0");
}

TEST_F(Gitter, PaymentsShowTheirInvoiceRoomAndDate)
{
    fx.zahlung(9.0, QDate(2026, 3, 4), QVariant(), 6, QStringLiteral("Karte"),
               felder({{"WasBezahlt", QStringLiteral("Anzahlung")}, {"Zahlung_Bem", QStringLiteral("vorab")}}));
    vomPlan(5);
    öffnen();
    plat::FlexGrid &g = zahlungen();
    ASSERT_EQ(g.Rows(), 3);
    QStringList köpfe = zeile(g, 0).mid(2, 7);
    EXPECT_EQ(köpfe, (QStringList{QStringLiteral("Re-Nummer"), QStringLiteral("Zi.Nr."), QStringLiteral("Datum"),
                                  QStringLiteral("Betrag"), QStringLiteral("Zahlart"), QStringLiteral("Bezahlt als"),
                                  QStringLiteral("Bemerkung")}));
    EXPECT_EQ(zeile(g, 1).mid(1), (QStringList{QStringLiteral("1"), QStringLiteral("R1"), QStringLiteral("12 (7)"),
                                               QStringLiteral("02.03.2026"), QStringLiteral("40,00"), QStringLiteral("Bar"),
                                               QString(), QString(), QStringLiteral("5")}));
    EXPECT_EQ(zeile(g, 2).mid(1), (QStringList{QString(), QStringLiteral("nicht zugeordnet"), QStringLiteral("14"),
                                               QStringLiteral("04.03.2026"), QStringLiteral("9,00"), QStringLiteral("Karte"),
                                               QStringLiteral("Anzahlung"), QStringLiteral("vorab"), QStringLiteral("6")}));
    const int breiten[] = {0, 0, 1200, 1200, 800, 800, 800, 800, 2000, 0};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(g.ColWidth(c), breiten[c]) << c;
    EXPECT_EQ(g.ColAlignment(5), plat::FlexGrid::flexAlignRightCenter);
}

TEST_F(Gitter, HeadingPressesSortAndKeepThePaymentInTheFields)
{
    fx.zahlung(10.0, QDate(2026, 3, 1), QVariant(), 7, QStringLiteral("Karte"), felder({{"Zahlung_Bem", QStringLiteral("a")}}));
    fx.zahlung(9.0, QDate(2026, 3, 4), QVariant(), 6, QStringLiteral("Bar"), felder({{"Zahlung_Bem", QStringLiteral("z")}}));
    vomPlan(5);
    öffnen();
    EXPECT_EQ(beträge(), (QStringList{QStringLiteral("40,00"), QStringLiteral("9,00"), QStringLiteral("10,00")}));
    // With a new payment being typed a press only notes the choice.
    plat::setText(feld("txtPreis"), QStringLiteral("5"));
    kopfKlicken(4);
    EXPECT_EQ(beträge(), (QStringList{QStringLiteral("40,00"), QStringLiteral("9,00"), QStringLiteral("10,00")}));
    EXPECT_EQ(text("txtKESortMerken"), QStringLiteral("4"));

    antworten.answer(plat::vbNo);
    zeileKlicken(zahlungen(), 2); // the payment of 9,00 in room 14
    ASSERT_EQ(text("txtPreis"), QStringLiteral("9,00"));
    kopfKlicken(4); // the same column again: descending
    EXPECT_EQ(beträge(), (QStringList{QStringLiteral("9,00"), QStringLiteral("40,00"), QStringLiteral("10,00")}));
    kopfKlicken(4);
    EXPECT_EQ(beträge(), (QStringList{QStringLiteral("10,00"), QStringLiteral("40,00"), QStringLiteral("9,00")}));
    kopfKlicken(5);
    EXPECT_EQ(beträge(), (QStringList{QStringLiteral("9,00"), QStringLiteral("10,00"), QStringLiteral("40,00")}));
    EXPECT_EQ(zahlungen().TextMatrix(zahlungen().Row(), 5), QStringLiteral("9,00"));
    // The loaded payment keeps its room and counts as unchanged.
    EXPECT_EQ(gewählt("cboZimmer"), QStringLiteral("14"));
    EXPECT_EQ(merker(), QStringLiteral("0"));
    kopfKlicken(8);
    EXPECT_EQ(beträge(), (QStringList{QStringLiteral("9,00"), QStringLiteral("10,00"), QStringLiteral("40,00")}));
    // Right of the last column: by room, then descending.
    klickTwips(zahlungen(), zahlungen().ColPos(8) + zahlungen().ColWidth(8) + 200, 120);
    EXPECT_EQ(spalte(zahlungen(), 3), (QStringList{QStringLiteral("12 (7)"), QStringLiteral("14"), QStringLiteral("15")}));
    klickTwips(zahlungen(), zahlungen().ColPos(8) + zahlungen().ColWidth(8) + 200, 120);
    EXPECT_EQ(spalte(zahlungen(), 3), (QStringList{QStringLiteral("15"), QStringLiteral("14"), QStringLiteral("12 (7)")}));
    EXPECT_EQ(text("txtPreis"), QStringLiteral("9,00"));

    // Typed changes survive a re-sort and are still asked for.
    plat::setText(steuerelement("txtBemerkung"), QStringLiteral("neu"));
    kopfKlicken(6);
    EXPECT_EQ(merker(), QStringLiteral("1"));
    EXPECT_EQ(gewählt("cboZimmer"), QStringLiteral("14"));
    antworten.answer(plat::vbYes);
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT Zahlung_Bem FROM tbZahlung WHERE Betrag = 9")).toString(), QStringLiteral("neu"));
    f.reset();
}

TEST_F(Gitter, SelectingARowScrollsFromThirteenRowsAndKeysOverTheHeadingLoadNothing)
{
    for (int i = 1; i < 20; ++i)
        fx.zahlung(i, QDate(2026, 3, 1).addDays(i), QVariant(), 5);
    vomPlan(5);
    öffnen();
    plat::FlexGrid &g = zahlungen();
    ASSERT_EQ(g.Rows(), 21);
    f->ZahlungszeileMarkieren(zahl(g.TextMatrix(15, 0)));
    EXPECT_EQ(g.Row(), 15);
    EXPECT_EQ(g.TopRow(), 14);
    EXPECT_EQ(g.ColSel(), 7);
    f->ZahlungszeileMarkieren(zahl(g.TextMatrix(1, 0)));
    EXPECT_EQ(g.TopRow(), 14);
    EXPECT_EQ(g.Row(), 1);

    // Over the heading the cursor keys move the selection but load nothing.
    g.setTopRow(1);
    QTest::mouseMove(g.viewport(), QPoint(plat::twipsToPixels(500), plat::twipsToPixels(120)));
    g.setFocus(); // the focus loads the current row's payment
    const QString erste = g.TextMatrix(1, 0);
    EXPECT_EQ(text("txtID"), erste);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(text("txtID"), erste);
    // Once the pointer has been over the rows, each row loads its payment.
    QTest::mouseMove(g.viewport(), QPoint(plat::twipsToPixels(500), plat::twipsToPixels(600)));
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(text("txtID"), g.TextMatrix(3, 0));
    EXPECT_EQ(ZahlungMerker1, zahl(g.TextMatrix(3, 0)));
}

TEST_F(Gitter, WidthsSurviveClosingAndHiddenColumnsStayHidden)
{
    vierRechnungen();
    vomPlan(5);
    öffnen();
    zahlungen().setColWidth(4, 1500);
    zahlungen().setColWidth(0, 700);
    rechnungen().setColWidth(2, 1700);
    rechnungen().setColWidth(0, 900);
    f->close();
    f.reset();
    vomPlan(5);
    öffnen();
    EXPECT_EQ(zahlungen().ColWidth(4), 1500);
    EXPECT_EQ(zahlungen().ColWidth(0), 0);
    EXPECT_EQ(zahlungen().ColWidth(1), 0);
    EXPECT_EQ(zahlungen().ColWidth(9), 0);
    EXPECT_EQ(rechnungen().ColWidth(2), 1700);
    EXPECT_EQ(rechnungen().ColWidth(0), 0);
}

// The bands' own texts "Summe Zahlungen:" and "noch zu zahlen:" show whole
// in the date column at the width a new workstation starts with; a width
// the user stored narrower stays his.
TEST_F(Gitter, TheBandsOwnTextsFitTheDateColumn)
{
    vierRechnungen();
    vomPlan(5);
    öffnen();
    QStringList gitter;
    for (const plat::CutText &c : plat::cutTexts(f.get()))
        if (c.control.startsWith(QStringLiteral("ctrFlexRechnungen")))
            gitter << plat::describe(c);
    EXPECT_TRUE(gitter.isEmpty()) << gitter.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(rechnungen().ColWidth(2), 1200);
    for (int r = 2; r <= 3; ++r)
        EXPECT_TRUE(rechnungen().cellTextFits(r, 2)) << r;

    rechnungen().setColWidth(2, 900);
    f->close();
    f.reset();
    vomPlan(5);
    öffnen();
    EXPECT_EQ(rechnungen().ColWidth(2), 900);
}
