// The payment window's record logic: saving with its checks and the invoice
// decision, the amount question, deleting, the questions that protect
// unsaved input, the status line.
#include "tests/payments/zahlungsfenster_support.h"

namespace {

class Speichern : public ZahlungsfensterTest {
protected:
    void speichern() { plat::press(knopf("cmdSpeichern")); }
    // The payment of a grid row loaded as the user's click loads it.
    void laden(int zeile) { zeileKlicken(zahlungen(), zeile); }
};

} // namespace

TEST_F(Speichern, TheFourFieldsAreCheckedInTheirOrderAndNothingIsWritten)
{
    vomPlan(6);
    öffnen();
    plat::setText(feld("txtZahlDatum"), QString());
    plat::setText(box("cboZimmer"), QString());
    plat::setText(box("cboZahlart"), QString());
    for (int i = 0; i < 4; ++i)
        antworten.answer(plat::vbOK);
    speichern();
    EXPECT_EQ(fokus(), QStringLiteral("txtZahlDatum"));
    plat::setText(feld("txtZahlDatum"), QStringLiteral("11.03.26"));
    speichern();
    EXPECT_EQ(fokus(), QStringLiteral("cboZimmer"));
    plat::setListIndex(box("cboZimmer"), 1);
    speichern();
    EXPECT_EQ(fokus(), QStringLiteral("cboZahlart"));
    plat::setText(box("cboZahlart"), QStringLiteral("Bar"));
    speichern();
    EXPECT_EQ(fokus(), QStringLiteral("txtPreis"));
    EXPECT_EQ(antworten.messageTexts(), (QStringList{QStringLiteral("Das Feld 'Zahldatum' darf zum Speichern nicht leer sein"),
                                                     QStringLiteral("Das Feld 'Zimmer' darf zum Speichern nicht leer sein"),
                                                     QStringLiteral("Das Feld 'Zahlart' darf zum Speichern nicht leer sein"),
                                                     QStringLiteral("Das Feld 'Betrag' darf zum Speichern nicht leer sein")}));
    EXPECT_EQ(meldung(0).title, QStringLiteral("Pension Seeblick"));
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 1);
    // The input stays for correction.
    EXPECT_EQ(text("txtZahlDatum"), QStringLiteral("11.03.26"));
    EXPECT_EQ(gewählt("cboZimmer"), QStringLiteral("14"));
}

TEST_F(Speichern, APaymentOf2031KeepsItsCentury)
{
    // Today's date in the date field is read back when the payment is stored.
    plat::FesteUhr später(QDate(2031, 3, 10));
    vomPlan(6);
    öffnen();
    plat::setText(feld("txtPreis"), QStringLiteral("25,5"));
    speichern();
    EXPECT_EQ(zahlungsfeld(neuesteZahlung(), "ZahlDatum").toDateTime().date(), QDate(2031, 3, 10));
}

TEST_F(Speichern, ZeroInAnyWritingIsRefusedAndANegativeAmountStored)
{
    vomPlan(6);
    öffnen();
    for (const char *null : {"0,00", " 0 ", "0,0", "0"}) {
        antworten.answer(plat::vbOK);
        plat::setText(feld("txtPreis"), QString::fromUtf8(null));
        speichern();
        EXPECT_EQ(antworten.messageTexts().last(), QStringLiteral("Das Feld 'Betrag' darf zum Speichern nicht leer sein")) << null;
    }
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 1);
    plat::setText(feld("txtPreis"), QStringLiteral("-5"));
    speichern();
    const qint32 id = neuesteZahlung();
    EXPECT_EQ(zahlungsfeld(id, "Betrag").toDouble(), -5.0);
}

TEST_F(Speichern, ANewPaymentIsStoredSelectedAndTheFieldsStartAgain)
{
    vomPlan(6);
    öffnen();
    plat::setText(feld("txtPreis"), QStringLiteral("25,5"));
    plat::setText(box("cboWasBezahlt"), QString());
    speichern();
    const qint32 id = neuesteZahlung();
    ASSERT_NE(id, zahlungR1);
    EXPECT_EQ(zahlungsfeld(id, "IdBelegung").toInt(), 6);
    EXPECT_EQ(zahlungsfeld(id, "Betrag").toDouble(), 25.5);
    EXPECT_EQ(zahlungsfeld(id, "ZahlDatum").toDateTime().date(), QDate(2026, 3, 10));
    EXPECT_EQ(zahlungsfeld(id, "Zahlart").toString(), QStringLiteral("Bar"));
    EXPECT_TRUE(zahlungsfeld(id, "WasBezahlt").isNull());
    EXPECT_FALSE(zahlungsfeld(id, "Zahlung_Bem").isNull());
    EXPECT_EQ(zahlungsfeld(id, "Zahlung_Bem").toString(), QString());
    EXPECT_TRUE(zahlungsfeld(id, "IdRechnung").isNull());
    EXPECT_EQ(zahlungen().TextMatrix(zahlungen().Row(), 0), QString::number(id));
    EXPECT_EQ(ZahlungMerker1, id);
    EXPECT_TRUE(ZahlungMerker2);
    EXPECT_EQ(text("txtZahlDatum"), QStringLiteral("10.03.2026"));
    EXPECT_EQ(text("cboWasBezahlt"), QStringLiteral("Gesamtzahlung"));
    EXPECT_EQ(text("cboZahlart"), QStringLiteral("Bar"));
    EXPECT_EQ(text("txtPreis"), QString());
    EXPECT_EQ(text("cboZimmer"), QString()); // three rooms: none chosen
    EXPECT_EQ(merker(), QStringLiteral("0"));
    EXPECT_TRUE(antworten.records().isEmpty());
    f->close();
    f.reset();

    // A window of one reservation chooses its room again.
    fürNeueZahlung(QStringLiteral("9"), 9);
    öffnen();
    plat::setText(feld("txtPreis"), QStringLiteral("10"));
    plat::setText(steuerelement("txtBemerkung"), QStringLiteral("Kurtaxe"));
    speichern();
    EXPECT_EQ(zahlungsfeld(neuesteZahlung(), "Zahlung_Bem").toString(), QStringLiteral("Kurtaxe"));
    EXPECT_EQ(gewählt("cboZimmer"), QStringLiteral("16"));
}

TEST_F(Speichern, WithNoInvoiceChosenTheBillingStateDecides)
{
    // Reservation 5 alone is billed completely by R1, which is chosen at opening.
    fürNeueZahlung(QStringLiteral("5"), 5);
    öffnen();
    EXPECT_EQ(gewählt("cboRechnung"), QStringLiteral("R1"));
    EXPECT_EQ(text("txtRechnungsAdresse"), QStringLiteral("Erika Muster ,Bonn"));
    auto zahlen = [&](const char *betrag, int antwort) {
        plat::setText(box("cboRechnung"), QString());
        plat::setText(feld("txtPreis"), QString::fromUtf8(betrag));
        antworten.answer(antwort);
        speichern();
    };
    zahlen("10", plat::vbYes);
    EXPECT_EQ(meldung(0).text, QStringLiteral("Möchten Sie diese Zahlung ohne Zuordnung zur Rechnung speichern?"));
    EXPECT_EQ(meldung(0).buttons, plat::Buttons::YesNo);
    EXPECT_EQ(meldung(0).icon, plat::Icon::Question);
    EXPECT_EQ(meldung(0).title, QStringLiteral("Zahlungen speichern"));
    EXPECT_TRUE(zahlungsfeld(neuesteZahlung(), "IdRechnung").isNull());
    zahlen("11", plat::vbNo);
    EXPECT_EQ(zahlungsfeld(neuesteZahlung(), "IdRechnung").toInt(), 1);
    EXPECT_EQ(zahlungsfeld(neuesteZahlung(), "Betrag").toDouble(), 11.0);

    // With two invoices (the second holds an item of 5), No leaves the choice
    // to the user.
    fx.dokument(2, felder({{"IST_Rechnung", QStringLiteral("R")}, {"BetragBrutto", 50.0},
                           {"ReNummer_eigen", QStringLiteral("R2")}, {"IDAdresseRe", 2}, {"DatumRe", QDate(2026, 3, 6)}}));
    fx.zeile(2, 0, fx.posten(5, felder({{"AbgerechnetPo", QStringLiteral("Ja")}})));
    f->close();
    f.reset();
    fürNeueZahlung(QStringLiteral("5"), 5);
    öffnen();
    EXPECT_EQ(einträge("cboRechnung"), (QStringList{QStringLiteral("R1"), QStringLiteral("R2")}));
    const int vorher = fx.anzahl(QStringLiteral("tbZahlung"));
    zahlen("12", plat::vbNo);
    EXPECT_EQ(fokus(), QStringLiteral("cboRechnung"));
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), vorher);
    EXPECT_EQ(text("txtPreis"), QStringLiteral("12,00"));
    markieren("0");
    f->close();
    f.reset();

    // An extra item on no invoice: stored without invoice, without a question.
    fx.posten(5);
    antworten.clear();
    fürNeueZahlung(QStringLiteral("5"), 5);
    öffnen();
    plat::setText(feld("txtPreis"), QStringLiteral("13"));
    speichern();
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(zahlungsfeld(neuesteZahlung(), "Betrag").toDouble(), 13.0);
    EXPECT_TRUE(zahlungsfeld(neuesteZahlung(), "IdRechnung").isNull());
}

TEST_F(Speichern, ADisabledInvoiceBoxTakesTheReservationsInvoice)
{
    // Invoice 3 holds 6 but has no address, so the box lists nothing for 6.
    rechnung(3, QStringLiteral("R3"), 80.0, 6, 99);
    vomPlan(6);
    öffnen();
    EXPECT_FALSE(box("cboRechnung")->isEnabled());
    plat::setText(feld("txtPreis"), QStringLiteral("20"));
    speichern();
    EXPECT_EQ(zahlungsfeld(neuesteZahlung(), "IdRechnung").toInt(), 3);
    // 7 has no invoice at all.
    plat::setListIndex(box("cboZimmer"), 2);
    plat::setText(feld("txtPreis"), QStringLiteral("21"));
    speichern();
    EXPECT_EQ(zahlungsfeld(neuesteZahlung(), "IdBelegung").toInt(), 7);
    EXPECT_TRUE(zahlungsfeld(neuesteZahlung(), "IdRechnung").isNull());
}

TEST_F(Speichern, AChangedAmountIsAskedForAnUnchangedOneNot)
{
    vomPlan(5);
    öffnen();
    laden(1);
    ASSERT_EQ(text("txtID"), QString::number(zahlungR1));
    EXPECT_EQ(f->lbStatus()->text(), QStringLiteral("Achtung: Sie ändern die Daten der gewählten Zahlung."));
    plat::setText(feld("txtPreis"), QStringLiteral("45"));
    antworten.answer(plat::vbNo);
    speichern();
    EXPECT_EQ(meldung(0).text, QStringLiteral("Möchten Sie den Betrag einer vorhandenen Zahlung wirklich ändern?"));
    EXPECT_EQ(meldung(0).icon, plat::Icon::Critical);
    EXPECT_EQ(meldung(0).buttons, plat::Buttons::YesNo);
    EXPECT_EQ(meldung(0).title, QStringLiteral("Pension Seeblick"));
    EXPECT_EQ(zahlungsfeld(zahlungR1, "Betrag").toDouble(), 40.0);
    EXPECT_EQ(merker(), QStringLiteral("1"));

    plat::setText(feld("txtPreis"), QStringLiteral("40,00"));
    plat::setText(steuerelement("txtBemerkung"), QStringLiteral("bar erhalten"));
    speichern();
    EXPECT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(zahlungsfeld(zahlungR1, "Zahlung_Bem").toString(), QStringLiteral("bar erhalten"));
    EXPECT_EQ(zahlungsfeld(zahlungR1, "IdRechnung").toInt(), 1);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 1);
}

TEST_F(Speichern, DeletingAsksAndTheLastPaymentLeavesAnEmptyGrid)
{
    fürNeueZahlung(QStringLiteral("9"), 9);
    öffnen();
    plat::press(knopf("cmdLöschen"));
    EXPECT_TRUE(antworten.records().isEmpty());
    f->close();
    f.reset();

    vomPlan(5);
    öffnen();
    laden(1);
    antworten.answer(plat::vbNo).answer(plat::vbYes);
    plat::press(knopf("cmdLöschen"));
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 1);
    EXPECT_EQ(meldung(0).text, QStringLiteral("Soll dieser Datensatz endgültig gelöscht werden??"));
    EXPECT_EQ(meldung(0).icon, plat::Icon::Question);
    EXPECT_EQ(meldung(0).buttons, plat::Buttons::YesNo);
    EXPECT_EQ(meldung(0).title, QStringLiteral("Pension Seeblick"));
    plat::press(knopf("cmdLöschen"));
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 0);
    EXPECT_EQ(zahlungen().Rows(), 1);
    EXPECT_EQ(ZahlungMerker1, 0);
    EXPECT_EQ(text("txtID"), QString());
    EXPECT_EQ(text("txtZahlDatum"), QStringLiteral("10.03.2026"));
    EXPECT_EQ(text("cboZahlart"), QStringLiteral("Bar"));
    EXPECT_EQ(text("cboWasBezahlt"), QStringLiteral("Gesamtzahlung"));
    EXPECT_EQ(merker(), QStringLiteral("0"));
    // The invoice's band shows the whole amount open again.
    EXPECT_EQ(rechnungen().TextMatrix(2, 3), QStringLiteral("0,00"));
    EXPECT_EQ(rechnungen().TextMatrix(3, 3), QStringLiteral("100,00"));
}

TEST_F(Speichern, ClickingAnotherPaymentWithChangesAsks)
{
    const qint32 zweite = fx.zahlung(25.0, QDate(2026, 3, 3), QVariant(), 6);
    vomPlan(5);
    öffnen();
    laden(1);
    plat::setText(steuerelement("txtBemerkung"), QStringLiteral("geändert"));
    antworten.answer(plat::vbCancel);
    laden(2);
    EXPECT_EQ(meldung(0).text, QStringLiteral("Änderung bzw. neue Daten speichern?"));
    EXPECT_EQ(meldung(0).buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(meldung(0).title, QStringLiteral("Stavenor"));
    EXPECT_EQ(zahlungen().Row(), 1);
    EXPECT_EQ(text("txtID"), QString::number(zahlungR1));
    EXPECT_EQ(text("txtBemerkung"), QStringLiteral("geändert"));
    EXPECT_EQ(merker(), QStringLiteral("1"));

    // Yes with a save that refuses stays on the current payment.
    plat::setText(feld("txtPreis"), QString());
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    laden(2);
    EXPECT_EQ(antworten.messageTexts().last(), QStringLiteral("Das Feld 'Betrag' darf zum Speichern nicht leer sein"));
    EXPECT_EQ(zahlungen().Row(), 1);
    EXPECT_EQ(text("txtID"), QString::number(zahlungR1));
    EXPECT_EQ(text("txtBemerkung"), QStringLiteral("geändert"));
    EXPECT_EQ(merker(), QStringLiteral("1"));

    antworten.answer(plat::vbNo);
    laden(2);
    EXPECT_EQ(text("txtID"), QString::number(zweite));
    EXPECT_EQ(text("txtPreis"), QStringLiteral("25,00"));
    EXPECT_EQ(gewählt("cboZimmer"), QStringLiteral("14"));
    EXPECT_EQ(merker(), QStringLiteral("0"));
    EXPECT_EQ(zahlungsfeld(zahlungR1, "Zahlung_Bem").toString(), QString());
}

TEST_F(Speichern, NewPaymentAsksAndARefusedSaveKeepsTheFields)
{
    vomPlan(6);
    öffnen();
    plat::setText(feld("txtPreis"), QStringLiteral("30"));
    plat::setText(box("cboZahlart"), QString());
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    plat::press(knopf("CmdNeueDaten"));
    EXPECT_EQ(meldung(0).text, QStringLiteral("Änderungen oder neue Daten speichern?"));
    EXPECT_EQ(meldung(0).buttons, plat::Buttons::YesNo);
    EXPECT_EQ(meldung(0).title, QStringLiteral("Änderungen speichern"));
    EXPECT_EQ(meldung(1).text, QStringLiteral("Das Feld 'Zahlart' darf zum Speichern nicht leer sein"));
    EXPECT_EQ(text("txtPreis"), QStringLiteral("30,00")); // formatted when the save moved the focus
    EXPECT_EQ(fokus(), QStringLiteral("cboZahlart"));
    EXPECT_EQ(merker(), QStringLiteral("1"));

    antworten.answer(plat::vbNo);
    plat::press(knopf("CmdNeueDaten"));
    EXPECT_EQ(text("txtPreis"), QString());
    EXPECT_EQ(text("cboZahlart"), QStringLiteral("Bar"));
    EXPECT_EQ(merker(), QStringLiteral("0"));
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 1);
}

TEST_F(Speichern, ClosingAsksUnlessDateAndAmountAreEmpty)
{
    vomPlan(6);
    öffnen();
    plat::setText(feld("txtPreis"), QStringLiteral("30"));
    antworten.answer(plat::vbCancel);
    f->close();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(meldung(0).text, QStringLiteral("Änderungen oder neue Daten speichern?"));
    EXPECT_EQ(meldung(0).buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(meldung(0).icon, plat::Icon::Question);
    EXPECT_EQ(meldung(0).title, QString());
    antworten.answer(plat::vbYes);
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(zahlungsfeld(neuesteZahlung(), "Betrag").toDouble(), 30.0);
    f.reset();

    öffnen();
    plat::setText(feld("txtPreis"), QString());
    plat::setText(feld("txtZahlDatum"), QStringLiteral("  "));
    EXPECT_EQ(merker(), QStringLiteral("1"));
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(antworten.records().size(), 2);
}

TEST_F(Speichern, TheStatusLineShowsAStoredPaymentAndItsClickStartsANewOne)
{
    vomPlan(5);
    öffnen();
    QTest::mouseClick(f->lbStatus(), Qt::LeftButton);
    EXPECT_EQ(text("txtZahlDatum"), QStringLiteral("10.03.2026"));
    EXPECT_EQ(text("cboWasBezahlt"), QStringLiteral("Teilzahlung")); // nothing happened
    laden(1);
    EXPECT_EQ(plat::backColor(f->lbStatus()), 0xA4BBFF);
    ZahlungModus.clear();
    QTest::mouseClick(f->lbStatus(), Qt::LeftButton);
    EXPECT_EQ(ZahlungModus, QStringLiteral("IDBelegung"));
    EXPECT_EQ(text("txtID"), QString());
    EXPECT_EQ(text("cboWasBezahlt"), QStringLiteral("Gesamtzahlung"));
    EXPECT_EQ(f->lbStatus()->text(), QStringLiteral("Eingabe einer neuen Zahlung"));
    EXPECT_EQ(plat::backColor(f->lbStatus()), 0xADFF95);
}

TEST_F(Speichern, ARoomTextThatIsNoEntryIsRefusedOnEverySavePath)
{
    const QString keinEintrag = QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste.");
    struct Weg {
        const char *name;
        bool gespeicherteZahlung; // the path works on a stored payment
        std::function<void()> speichern;
        QList<int> antworten;
    } wege[] = {
        {"Knopf", false, [this] { speichern(); }, {plat::vbOK}},
        {"Menü", false, [this] { f->findChild<QAction *>(QStringLiteral("mnuSpeichern"))->trigger(); },
         {plat::vbOK}},
        {"Zugriffstaste", false,
         [this] {
             // Typed the amount, then Alt+S; the button's click comes once
             // its animated press is over.
             feld("txtPreis")->setFocus();
             QTest::keyClick(f->windowHandle(), Qt::Key_S, Qt::AltModifier);
             EXPECT_TRUE(QTest::qWaitFor([this] { return !knopf("cmdSpeichern")->isDown(); }));
         },
         {plat::vbOK}},
        {"Neue Zahlung", false, [this] { plat::press(knopf("CmdNeueDaten")); }, {plat::vbYes, plat::vbOK}},
        {"Statuszeile", true, [this] { QTest::mouseClick(f->lbStatus(), Qt::LeftButton); },
         {plat::vbYes, plat::vbOK}},
        {"Schließen", false, [this] { f->close(); }, {plat::vbYes, plat::vbOK}},
        {"Schließen einer gespeicherten", true, [this] { f->close(); }, {plat::vbYes, plat::vbOK}},
    };
    for (const Weg &weg : wege) {
        SCOPED_TRACE(weg.name);
        vomPlan(weg.gespeicherteZahlung ? 5 : 6);
        öffnen();
        if (weg.gespeicherteZahlung)
            laden(1);
        const qint32 gezeigt = weg.gespeicherteZahlung ? zahl(text("txtID")) : 0;
        const QVariant belegungVorher = gezeigt ? zahlungsfeld(gezeigt, "IdBelegung") : QVariant();
        const qint64 vorher = fx.anzahl(QStringLiteral("tbZahlung"));
        ASSERT_FALSE(einträge("cboZimmer").isEmpty());
        ASSERT_FALSE(einträge("cboZimmer").contains(QStringLiteral("99")));
        plat::setText(box("cboZimmer"), QStringLiteral("99"));
        plat::setText(feld("txtPreis"), QStringLiteral("25"));
        antworten.clear();
        for (int a : weg.antworten)
            antworten.answer(a);
        weg.speichern();
        EXPECT_TRUE(antworten.messageTexts().contains(keinEintrag)) << antworten.messageTexts().join(" | ").toStdString();
        EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), vorher);
        EXPECT_TRUE(stavenor::Hauptdatenbank
                        .openRecordset(QStringLiteral("SELECT 1 FROM tbZahlung WHERE IdBelegung = 0 OR IdBelegung IS NULL"))
                        .eof());
        if (gezeigt) {
            EXPECT_EQ(zahlungsfeld(gezeigt, "IdBelegung"), belegungVorher);
        }
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(fokus(), QStringLiteral("cboZimmer"));
        antworten.clear();
        markieren("0");
        f->close();
        f.reset();
    }
}

// Two workstations on one data set: what the save is for was deleted at the
// other one meanwhile. The save writes nothing, says so, and the window shows
// what is stored now.
TEST_F(Speichern, WhatAnotherWorkstationDeletedIsNeitherBookedOnNorBroughtBack)
{
    plat::db::Database andere = plat::db::Database::open(Hauptdatenbank.name(), plat::db::passwordConnect());

    // (a) The window of reservation 9; the other workstation deletes it.
    fürNeueZahlung(QStringLiteral("9"), 9);
    öffnen();
    ASSERT_EQ(gewählt("cboZimmer"), QStringLiteral("16"));
    andere.execute(QStringLiteral("DELETE FROM tblBelegung WHERE ID = 9"));
    plat::setText(feld("txtPreis"), QStringLiteral("10"));
    antworten.answer(plat::vbOK);
    speichern();
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{QStringLiteral("Die Reservierung dieser Zahlung wurde inzwischen an einem anderen Arbeitsplatz "
                                         "gelöscht. Die Zahlung wurde nicht gespeichert.")});
    EXPECT_EQ(meldung(0).icon, plat::Icon::Exclamation);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 1);
    EXPECT_EQ(einträge("cboZimmer"), QStringList{});
    EXPECT_EQ(text("txtPreis"), QString());
    EXPECT_EQ(merker(), QStringLiteral("0"));
    f->close();
    f.reset();
    antworten.clear();

    // (b) Payment R1 loaded; the other workstation deletes it; the changed
    // remark is not saved as a new payment.
    vomPlan(5);
    öffnen();
    laden(1);
    ASSERT_EQ(text("txtID"), QString::number(zahlungR1));
    andere.execute(QStringLiteral("DELETE FROM tbZahlung WHERE IDZahlung = ?"), {zahlungR1});
    plat::setText(steuerelement("txtBemerkung"), QStringLiteral("bar erhalten"));
    antworten.answer(plat::vbOK);
    speichern();
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{QStringLiteral("Diese Zahlung wurde inzwischen an einem anderen Arbeitsplatz gelöscht. Die "
                                         "Änderung wurde nicht gespeichert.")});
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 0);
    EXPECT_EQ(zahlungen().Rows(), 1);
    EXPECT_EQ(text("txtID"), QString());
    EXPECT_EQ(text("txtBemerkung"), QString());
    EXPECT_EQ(merker(), QStringLiteral("0"));
    andere.close();
}
