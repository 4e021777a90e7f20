// The payment window's input fields: the invoice box and its address, the
// list checks, the payment-method list, the key filters and field checks.
#include "tests/payments/zahlungsfenster_support.h"

namespace {

class Felder : public ZahlungsfensterTest {};

} // namespace

TEST_F(Felder, TheInvoiceBoxListsAnInvoiceOnceAndShowsItsAddress)
{
    // R1 also holds an item of 5.
    fx.zeile(1, 0, fx.posten(5, felder({{"AbgerechnetPo", QStringLiteral("Ja")}})));
    fürNeueZahlung(QStringLiteral("5"), 5);
    öffnen();
    EXPECT_EQ(einträge("cboRechnung"), QStringList{QStringLiteral("R1")});
    EXPECT_TRUE(box("cboRechnung")->isEnabled());
    EXPECT_EQ(gewählt("cboRechnung"), QStringLiteral("R1"));
    EXPECT_EQ(text("txtRechnungsAdresse"), QStringLiteral("Erika Muster ,Bonn"));
    f->close();
    f.reset();

    Hauptdatenbank.execute(QStringLiteral("UPDATE tbRechnungen SET IDAdresseRe = 3"));
    fürNeueZahlung(QStringLiteral("5"), 5);
    öffnen();
    EXPECT_EQ(text("txtRechnungsAdresse"), QStringLiteral("Wagner"));
    // Another room without invoices disables the box, 12 enables it again.
    f->close();
    f.reset();
    vomPlan(5);
    öffnen();
    EXPECT_TRUE(box("cboRechnung")->isEnabled());
    plat::setListIndex(box("cboZimmer"), 1);
    EXPECT_FALSE(box("cboRechnung")->isEnabled());
    plat::setListIndex(box("cboZimmer"), 0);
    EXPECT_TRUE(box("cboRechnung")->isEnabled());
}

TEST_F(Felder, ATypedEntryMustBeOneOfTheList)
{
    Hauptdatenbank.execute(QStringLiteral("UPDATE tbZimmernummern SET NeueNummer = 'Suite' WHERE NeueNummer = '15'"));
    vomPlan(5);
    öffnen();
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    tippen("cboZimmer", QStringLiteral("suite"));
    verlassen("cboZimmer");
    EXPECT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste.")});
    EXPECT_EQ(meldung(0).title, QStringLiteral("Stavenor"));
    EXPECT_EQ(meldung(0).icon, plat::Icon::None);
    EXPECT_EQ(fokus(), QStringLiteral("cboZimmer"));
    tippen("cboZimmer", QStringLiteral("Suite"));
    verlassen("cboZimmer");
    EXPECT_EQ(gewählt("cboZimmer"), QStringLiteral("Suite"));

    plat::setListIndex(box("cboZimmer"), 0);
    tippen("cboRechnung", QStringLiteral("R7"));
    verlassen("cboRechnung");
    EXPECT_EQ(antworten.records().size(), 2);
    EXPECT_EQ(fokus(), QStringLiteral("cboRechnung"));
    tippen("cboRechnung", QStringLiteral(" r1 "));
    verlassen("cboRechnung");
    EXPECT_EQ(gewählt("cboRechnung"), QStringLiteral("R1"));
    EXPECT_EQ(text("txtRechnungsAdresse"), QStringLiteral("Erika Muster ,Bonn"));
    EXPECT_EQ(merker(), QStringLiteral("1"));
}

TEST_F(Felder, PaymentMethodsAreAddedWithEnterAndRemovedWithF2)
{
    vomPlan(6);
    öffnen();
    QComboBox *art = box("cboZahlart");
    EXPECT_EQ(art->toolTip(), QStringLiteral("Hinzufügen von Listeneinträgen mit der Eingabetaste, Löschen mit F2."));
    auto namen = [&] {
        QStringList n;
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT Zahlarten FROM tbZahlart ORDER BY Zahlarten"));
        for (; !rs.eof(); rs.moveNext())
            n << rs.value(0).toString();
        return n;
    };
    tippen(art, QStringLiteral(" Scheck "));
    QTest::keyClick(art, Qt::Key_Return);
    EXPECT_EQ(art->currentText(), QStringLiteral("Scheck"));
    QTest::keyClick(art, Qt::Key_Return);
    tippen(art, QStringLiteral("B*"));
    QTest::keyClick(art, Qt::Key_Return);
    EXPECT_EQ(namen(), (QStringList{QStringLiteral("B*"), QStringLiteral("Bar"), QStringLiteral("Karte"), QStringLiteral("Scheck")}));
    EXPECT_EQ(einträge("cboZahlart"),
              (QStringList{QStringLiteral("Bar"), QStringLiteral("Karte"), QStringLiteral("Scheck"), QStringLiteral("B*")}));
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_TRUE(f->isVisible()); // Enter pressed no button

    tippen(art, QStringLiteral("Reisescheck"));
    QTest::keyClick(art, Qt::Key_F2);
    EXPECT_TRUE(antworten.records().isEmpty());
    antworten.answer(plat::vbYes);
    tippen(art, QStringLiteral("B*"));
    QTest::keyClick(art, Qt::Key_F2);
    EXPECT_EQ(meldung(0).text, QStringLiteral("Soll dieser Eintrag aus der Liste entfernt werden?"));
    EXPECT_EQ(meldung(0).buttons, plat::Buttons::YesNo);
    EXPECT_EQ(meldung(0).icon, plat::Icon::Question);
    EXPECT_EQ(meldung(0).title, QStringLiteral("Listeneinträge löschen"));
    EXPECT_EQ(namen(), (QStringList{QStringLiteral("Bar"), QStringLiteral("Karte"), QStringLiteral("Scheck")}));
    EXPECT_EQ(einträge("cboZahlart"), (QStringList{QStringLiteral("Bar"), QStringLiteral("Karte"), QStringLiteral("Scheck")}));
    EXPECT_EQ(art->currentText(), QStringLiteral("B*"));

    // A name beyond the field's 50 characters gets the data layer's message.
    antworten.answer(plat::vbOK);
    plat::setText(art, QString(51, QLatin1Char('x')));
    art->setFocus();
    QTest::keyClick(art, Qt::Key_Return);
    EXPECT_EQ(antworten.records().size(), 2);
    EXPECT_EQ(meldung(1).icon, plat::Icon::Information);
    EXPECT_EQ(namen().size(), 3);
}

TEST_F(Felder, AmountAndDateAreFilteredAndChecked)
{
    vomPlan(6);
    öffnen();
    tippen("txtPreis", QStringLiteral("12a;\"-,5"));
    EXPECT_EQ(text("txtPreis"), QStringLiteral("12-,5"));
    tippen("txtPreis", QStringLiteral("1234,5"));
    verlassen("txtPreis");
    EXPECT_EQ(text("txtPreis"), QStringLiteral("1.234,50"));
    antworten.answer(plat::vbOK);
    plat::setText(feld("txtPreis"), QStringLiteral("12a"));
    verlassen("txtPreis");
    EXPECT_EQ(meldung(0).text, QStringLiteral("Bitte überprüfen Sie den Betrag."));
    EXPECT_EQ(meldung(0).icon, plat::Icon::Information);
    EXPECT_EQ(meldung(0).title, QStringLiteral("Stavenor"));
    EXPECT_EQ(fokus(), QStringLiteral("txtPreis"));
    plat::setText(feld("txtPreis"), QStringLiteral("5"));

    tippen("txtZahlDatum", QStringLiteral("3x;.\"02"));
    EXPECT_EQ(text("txtZahlDatum"), QStringLiteral("3x.02"));
    antworten.answer(plat::vbOK);
    tippen("txtZahlDatum", QStringLiteral("31.02.2026"));
    verlassen("txtZahlDatum");
    EXPECT_EQ(meldung(1).text, QStringLiteral("Bitte überprüfen Sie das Datum"));
    EXPECT_EQ(meldung(1).icon, plat::Icon::Exclamation);
    EXPECT_EQ(meldung(1).title, QStringLiteral("Pension Seeblick"));
    EXPECT_EQ(fokus(), QStringLiteral("txtZahlDatum"));
    tippen("txtZahlDatum", QString());
    verlassen("txtZahlDatum");
    EXPECT_EQ(antworten.records().size(), 2);
    tippen("txtZahlDatum", QStringLiteral("28.02.26"));
    verlassen("txtZahlDatum");
    EXPECT_EQ(antworten.records().size(), 2);

    // A pasted remark is cut to the field's 255 characters.
    tippen("txtBemerkung", QStringLiteral("a\"b;c"));
    EXPECT_EQ(text("txtBemerkung"), QStringLiteral("abc"));
    plat::setText(steuerelement("txtBemerkung"), QString(256, QLatin1Char('y')));
    EXPECT_EQ(text("txtBemerkung").size(), 255);
}

TEST_F(Felder, HelpLinesFollowThePointer)
{
    vomPlan(6);
    öffnen();
    auto über = [&](QWidget *w) {
        QTest::mouseMove(w, QPoint(3, 3));
        return f->lbHilfe()->text();
    };
    EXPECT_EQ(über(steuerelement("cmdSpeichern")), QStringLiteral("Speichert Änderungen bzw. neue Daten."));
    EXPECT_EQ(über(steuerelement("txtKERechnung")), QStringLiteral("Anzeige für folgende Zimmer: 12 (7), 14, 15"));
    EXPECT_EQ(über(rechnungen().viewport()),
              QStringLiteral("Übersicht der bisher erstellten Rechnungen für die oben angegebenen Zimmer.\r"
                             "Durch Doppelklick in den Bereich einer Rechnung werden die Daten der fehlenden Zahlung in die "
                             "Eingabefelder gefüllt."));
    EXPECT_EQ(über(zahlungen().viewport()),
              QStringLiteral("Durch Klicken in eine Zeile werden die Daten zur Bearbeitung in die Eingabefelder gefüllt.\r"
                             "Durch Klicken in die Spaltenüberschrift werden die Daten abwechselnd aufsteigend und absteigend "
                             "sortiert."));
}

TEST_F(Felder, TheTextBoxesTakeNoMoreThanTheirFieldsAndSuchAPaymentIsStored)
{
    vomPlan(6);
    öffnen();
    for (const char *name : {"txtBemerkung", "cboWasBezahlt", "cboZahlart"}) {
        plat::setText(steuerelement(name), QString(300, QLatin1Char('z')));
        EXPECT_EQ(text(name).size(), 255) << name;
    }
    plat::setListIndex(box("cboZimmer"), 1);
    plat::setText(feld("txtPreis"), QStringLiteral("12"));
    plat::press(knopf("cmdSpeichern"));
    EXPECT_EQ(zahlungsfeld(neuesteZahlung(), "Zahlung_Bem").toString(), QString(255, QLatin1Char('z')));
}
