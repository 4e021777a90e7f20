// The payment window's openings: the three modes with what each prepares, the
// warning about unbilled parts, the public values that outlive the window,
// and the modal showing behind frmZahlung.
#include "tests/payments/zahlungsfenster_support.h"

namespace {

class Oeffnen : public ZahlungsfensterTest {};

} // namespace

TEST_F(Oeffnen, FromThePlanANewPaymentOnTheMembersRoom)
{
    vomPlan(6);
    EXPECT_EQ(ZahlungIDListe, QStringLiteral("5,6,7"));
    öffnen();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Zahlungen und Rechnungen"));
    EXPECT_EQ(einträge("cboZimmer"), (QStringList{QStringLiteral("12 (7)"), QStringLiteral("14"), QStringLiteral("15")}));
    EXPECT_EQ(gewählt("cboZimmer"), QStringLiteral("14"));
    EXPECT_EQ(text("txtZahlDatum"), QStringLiteral("10.03.2026"));
    EXPECT_EQ(text("cboZahlart"), QStringLiteral("Bar"));
    EXPECT_EQ(text("cboWasBezahlt"), QStringLiteral("Teilzahlung"));
    EXPECT_EQ(text("txtKERechnung"), QStringLiteral("12 (7), 14, 15"));
    EXPECT_EQ(text("txtPreis"), QString());
    EXPECT_EQ(fokus(), QStringLiteral("txtPreis"));
    EXPECT_FALSE(ZahlungMerker2);
    EXPECT_EQ(merker(), QStringLiteral("0"));
    EXPECT_EQ(text("txtID"), QString());
    EXPECT_EQ(f->lbStatus()->text(), QStringLiteral("Eingabe einer neuen Zahlung"));
    EXPECT_EQ(plat::backColor(f->lbStatus()), 0xADFF95);
    EXPECT_EQ(einträge("cboZahlart"), (QStringList{QStringLiteral("Bar"), QStringLiteral("Karte")}));
    EXPECT_EQ(einträge("cboWasBezahlt"), (QStringList{QStringLiteral("Gesamtzahlung"), QStringLiteral("Anzahlung"),
                                                      QStringLiteral("Abschlag"), QStringLiteral("Skonto"),
                                                      QStringLiteral("Restzahlung"), QStringLiteral("Sonstiges")}));
    // 6 and 7 are billed by no invoice.
    EXPECT_TRUE(knopf("cmdWarnung")->isVisible());
    EXPECT_EQ(knopf("cmdWarnung")->text(),
              QStringLiteral("Mindestens eines der Mitglieder der Blockbuchung ist noch nicht vollständig abgerechnet"));
    EXPECT_EQ(plat::backColor(knopf("cmdWarnung")), 0xA4BBFF);
    // The room chosen by the opening fills the invoice box for 14: none.
    EXPECT_FALSE(box("cboRechnung")->isEnabled());
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Oeffnen, OneReservationNamesItsStayAndWithoutFirstNameItsLastName)
{
    fürNeueZahlung(QStringLiteral("9"), 9);
    öffnen();
    EXPECT_EQ(einträge("cboZimmer"), QStringList{QStringLiteral("16")});
    EXPECT_EQ(gewählt("cboZimmer"), QStringLiteral("16"));
    EXPECT_EQ(text("txtKERechnung"), QStringLiteral("16,  vom 02.03.26 bis 05.03.26, Anna Wagner"));
    EXPECT_EQ(zahlungen().Rows(), 1);
    EXPECT_EQ(rechnungen().Rows(), 1);
    EXPECT_EQ(knopf("cmdWarnung")->text(), QStringLiteral("Die Reservierung wurde noch nicht abgerechnet."));
    f->close();
    f.reset();

    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET GastID = 3 WHERE ID = 9"));
    öffnen();
    EXPECT_EQ(text("txtKERechnung"), QStringLiteral("16,  vom 02.03.26 bis 05.03.26, Wagner"));
}

TEST_F(Oeffnen, TheWarningNamesWhatIsNotBilled)
{
    // 5 is billed by R1; an item of 5 on no invoice; 9 stands alone.
    struct Fall {
        const char *liste;
        bool posten;      // an extra item on no invoice
        bool abgerechnet; // every reservation billed
        const char *text; // "" : no warning
    };
    const Fall fälle[] = {
        {"5", true, true, "Für diese Reservierung existieren noch offene Zusatzposten"},
        {"9", false, false, "Die Reservierung wurde noch nicht abgerechnet."},
        {"9", true, false, "Die Reservierung und Zusatzposten wurden noch nicht abgerechnet."},
        {"5", false, true, ""},
        {"5,6,7", true, true, "Für mindestens eines der Mitglieder der Blockbuchung existieren noch offene Zusatzposten"},
        {"5,6,7", false, false, "Mindestens eines der Mitglieder der Blockbuchung ist noch nicht vollständig abgerechnet"},
        {"5,6,7", true, false, "Für die Blockbuchung existieren noch nicht abgerechnete Reservierungen und Zusatzposten."},
        {"5,6,7", false, true, ""},
    };
    for (const Fall &fall : fälle) {
        Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbRePosten"));
        Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten WHERE IDRechnung > 1 OR IDBelegung <> 5"));
        const QString liste = QString::fromUtf8(fall.liste);
        const qint32 erste = liste.section(QLatin1Char(','), 0, 0).toInt();
        if (fall.posten)
            fx.posten(erste);
        if (fall.abgerechnet)
            for (const QString &id : liste.split(QLatin1Char(',')))
                if (id != QLatin1String("5"))
                    fx.zeile(1, id.toInt(), 0);
        fürNeueZahlung(liste, erste);
        öffnen();
        EXPECT_EQ(knopf("cmdWarnung")->isVisible(), *fall.text != 0) << fall.liste << fall.posten << fall.abgerechnet;
        if (*fall.text) {
            EXPECT_EQ(knopf("cmdWarnung")->text(), QString::fromUtf8(fall.text));
        }
        f->close();
        f.reset();
    }
}

TEST_F(Oeffnen, TheProposedMethodOutlivesTheWindow)
{
    ZahlungsfensterEinrichten();
    QStringList arten;
    int gezeigt = 0;
    ZahlungsFenster::BeimZeigen() = [&](ZahlungsFenster &w) {
        ++gezeigt;
        arten << plat::text(w.box(QStringLiteral("cboZahlart")));
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(ZahlungMerker2) << "the grid's focus completes the opening";
    };
    // The settle dialog proposes "Karte", the plan later proposes nothing.
    vomPlan(5);
    frmZahlung::Instanz().Zahlart = QStringLiteral("Karte");
    frmZahlung::Instanz().ZeigenModal();
    vomPlan(6);
    frmZahlung::Instanz().ZeigenModal();
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(arten, (QStringList{QStringLiteral("Karte"), QStringLiteral("Karte")}));
    EXPECT_EQ(frmZahlung::Instanz().Zahlart, QStringLiteral("Karte"));
    EXPECT_EQ(frmZahlung::Instanz().IDBelegungbeiTeilzahlung, 6);
}

TEST_F(Oeffnen, AfterARefusedPrintingTheFirstPaymentInRoomOrderIsLoaded)
{
    fx.zahlung(15.0, QDate(2026, 3, 4), QVariant(), 7, QStringLiteral("Karte"));
    const qint32 vierzehn = fx.zahlung(25.0, QDate(2026, 3, 3), QVariant(), 6, QStringLiteral("Karte"),
                                       felder({{"WasBezahlt", QStringLiteral("Anzahlung")}, {"Zahlung_Bem", QStringLiteral("vorab")}}));
    Hauptdatenbank.execute(QStringLiteral("UPDATE tbZahlung SET IdBelegung = 5 WHERE IDZahlung = ?"), {zahlungR1});
    // The first in room order is R1's payment in room 12.
    fürNeueZahlung(QStringLiteral("5,6,7"), 5);
    ZahlungMerker2 = false;
    öffnen();
    EXPECT_EQ(ZahlungMerker1, zahlungR1);
    EXPECT_EQ(text("txtID"), QString::number(zahlungR1));
    EXPECT_EQ(text("txtPreis"), QStringLiteral("40,00"));
    EXPECT_EQ(text("txtZahlDatum"), QStringLiteral("02.03.2026"));
    EXPECT_EQ(gewählt("cboZimmer"), QStringLiteral("12 (7)"));
    EXPECT_EQ(gewählt("cboRechnung"), QStringLiteral("R1"));
    EXPECT_EQ(text("txtRechnungsAdresse"), QStringLiteral("Erika Muster ,Bonn"));
    EXPECT_EQ(f->lbStatus()->text(), QStringLiteral("Achtung: Sie ändern die Daten der gewählten Zahlung."));
    EXPECT_EQ(plat::backColor(f->lbStatus()), 0xA4BBFF);
    EXPECT_EQ(merker(), QStringLiteral("0"));
    EXPECT_EQ(zahlungen().Row(), 1);
    f->close();
    f.reset();

    // The account window names a payment: its row is selected, the fields are new.
    fürNeueZahlung(QStringLiteral("5,6,7"), 0);
    ZahlungMerker1 = vierzehn;
    öffnen();
    EXPECT_EQ(zahlungen().TextMatrix(zahlungen().Row(), 0), QString::number(vierzehn));
    EXPECT_EQ(ZahlungMerker1, vierzehn);
    EXPECT_EQ(text("txtID"), QString());
    EXPECT_EQ(text("txtPreis"), QString());
    EXPECT_EQ(text("cboWasBezahlt"), QStringLiteral("Gesamtzahlung"));
    EXPECT_EQ(text("cboZahlart"), QStringLiteral("Bar"));
    // Without a member named, the first room is chosen when the grid takes the focus.
    EXPECT_EQ(gewählt("cboZimmer"), QStringLiteral("12 (7)"));
    EXPECT_EQ(fokus(), QStringLiteral("txtPreis"));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Oeffnen, PaymentsWithoutNumberAreNumberedBeforeTheFirstIsLoaded)
{
    // An older table without primary index.
    auto zentral = plat::db::Database::open(Hauptdatenbank.linkFile(QStringLiteral("tbZahlung")), plat::db::passwordConnect());
    zentral.execute(QStringLiteral("DROP TABLE tbZahlung"));
    zentral.execute(QStringLiteral("CREATE TABLE tbZahlung (IDZahlung LONG, IdRechnung LONG, Zahlung_Bem TEXT(255), "
                                   "ZahlDatum DATETIME, Betrag DOUBLE, Zahlart TEXT(255), WasBezahlt TEXT(255), "
                                   "IdBelegung LONG)"));
    zentral.execute(QStringLiteral("INSERT INTO tbZahlung (IDZahlung, Betrag, IdBelegung, ZahlDatum) VALUES (1, 5, 7, ?)"),
                    {QDate(2026, 3, 1)});
    zentral.execute(QStringLiteral("INSERT INTO tbZahlung (Betrag, IdBelegung, ZahlDatum) VALUES (12, 5, ?)"), {QDate(2026, 3, 2)});
    zentral.execute(QStringLiteral("INSERT INTO tbZahlung (Betrag, IdBelegung, ZahlDatum) VALUES (13, 6, ?)"), {QDate(2026, 3, 2)});
    zentral.close();
    fürNeueZahlung(QStringLiteral("5,6,7"), 5);
    ZahlungMerker2 = false;
    öffnen();
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT count(*) FROM tbZahlung WHERE IDZahlung IS NULL")).toInt(), 0);
    EXPECT_EQ(spalte(zahlungen(), 0), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(text("txtID"), QStringLiteral("2"));
    EXPECT_EQ(text("txtPreis"), QStringLiteral("12,00"));
    EXPECT_EQ(ZahlungMerker1, 2);
}
