// The settlement service: booking the whole open amount, the payments so far,
// the reservations of a document, whether it is billed, and the clean-up of
// documents without lines.
#include "tests/invoicing/rechnungstest.h"

#include "data/databasefiles.h"
#include "main/invoicing/clsrechnungabrechnen.h"
#include "main/invoicing/dokumentsaetze.h"
#include "platform/db/recordset.h"

using namespace stavenor;

namespace {

const QDateTime kZahltag(QDate(2026, 3, 10), QTime(0, 0));

} // namespace

TEST_F(RechnungsTest, PayingTheWholeDocument)
{
    struct Fall {
        const char *name;
        double brutto;
        QList<double> bezahlt;
        double vorgabe;
        double gebucht; // 0: no row
        QString zahlart;
    } fälle[] = {
        {"Rest von 100", 100.0, {30.0}, 0, 70.0, QStringLiteral("Bar")},
        {"Rest in Cent", 214.20, {14.20}, 0, 200.0, QStringLiteral("EC-Karte")},
        {"Überzahlt", 100.0, {130.0}, 0, -30.0, QStringLiteral("Bar")},
        {"Schon bezahlt", 100.0, {60.0, 40.0}, 0, 0, QStringLiteral("Überweisung")},
        {"Gegebener Betrag", 100.0, {}, 50.0, 50.0, QStringLiteral("Bar")},
        {"Zahlart mit Hochkomma", 80.0, {}, 0, 80.0, QStringLiteral("O'Brien's")},
    };
    int nummer = 0;
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        fx.dokument(++nummer, {{QStringLiteral("BetragBrutto"), f.brutto}});
        for (double b : f.bezahlt)
            fx.zahlung(b, QDate(2026, 3, 3), nummer, QVariant());
        const int vorher = fx.anzahl(QStringLiteral("tbZahlung"));
        TestRechnungsfenster().cboZahlartSetzen(QStringLiteral("vorher"));
        objRechnung().RechZahlart = QStringLiteral("vorher");

        clsRechnungAbrechnen dienst;
        double summe = f.vorgabe;
        dienst.Bezahlen(false, kZahltag, f.zahlart, nummer, 5, summe);

        EXPECT_EQ(frmRechnungPo::Instanz().cboZahlart(), f.zahlart);
        EXPECT_EQ(objRechnung().RechZahlart, f.zahlart);
        if (f.gebucht == 0) {
            EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), vorher);
            continue;
        }
        EXPECT_DOUBLE_EQ(summe, f.gebucht);
        ASSERT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), vorher + 1);
        plat::db::Recordset rs = fx.db().openRecordset(
            QStringLiteral("SELECT * FROM tbZahlung WHERE IDZahlung = (SELECT max(IDZahlung) FROM tbZahlung)"));
        EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Betrag")).toDouble(), f.gebucht);
        EXPECT_EQ(rs.value(QStringLiteral("WasBezahlt")).toString(), QStringLiteral("Gesamtzahlung"));
        EXPECT_EQ(rs.value(QStringLiteral("ZahlDatum")).toDateTime(), kZahltag);
        EXPECT_EQ(rs.value(QStringLiteral("Zahlart")).toString(), f.zahlart);
        EXPECT_EQ(rs.value(QStringLiteral("IdRechnung")).toInt(), nummer);
        EXPECT_EQ(rs.value(QStringLiteral("IdBelegung")).toInt(), 5);
        EXPECT_TRUE(rs.value(QStringLiteral("Zahlung_Bem")).isNull());
        if (f.vorgabe == 0) {
            EXPECT_TRUE(objRechnung().RechnungIstVollstBezahlt(nummer));
        }
    }
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(RechnungsTest, PayingACancellationDoesNothing)
{
    fx.dokument(1, {{QStringLiteral("BetragBrutto"), 100.0}});
    TestRechnungsfenster().cboZahlartSetzen(QStringLiteral("vorher"));
    double summe = 0;
    clsRechnungAbrechnen().Bezahlen(true, kZahltag, QStringLiteral("Bar"), 1, 5, summe);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 0);
    EXPECT_DOUBLE_EQ(summe, 0);
    EXPECT_EQ(TestRechnungsfenster().cboZahlart(), QStringLiteral("vorher"));
}

TEST_F(RechnungsTest, FailedPaymentLeavesThePaymentType)
{
    fx.dokument(1, {{QStringLiteral("BetragBrutto"), 100.0}});
    TestRechnungsfenster().cboZahlartSetzen(QStringLiteral("vorher"));
    objRechnung().RechZahlart = QStringLiteral("vorher");
    double summe = 0;
    // A payment type longer than its field is refused by the table.
    EXPECT_THROW(clsRechnungAbrechnen().Bezahlen(false, kZahltag, QString(300, QLatin1Char('x')), 1, 5, summe),
                 plat::VbError);
    EXPECT_EQ(TestRechnungsfenster().cboZahlart(), QStringLiteral("vorher"));
    EXPECT_EQ(objRechnung().RechZahlart, QStringLiteral("vorher"));
}

TEST_F(RechnungsTest, PaymentsSoFar)
{
    fx.belegung(5);
    fx.belegung(6);
    fx.belegung(7);
    fx.dokument(1);
    fx.zeile(1, 5, 0);
    fx.zeile(1, 6, 0);
    const qint32 posten = fx.posten(5);
    fx.zeile(1, 0, posten);
    fx.zahlung(100.0, QDate(2026, 3, 3), QVariant(), 5);
    fx.zahlung(100.0, QDate(2026, 3, 3), QVariant(), 5);
    fx.zahlung(50.0, QDate(2026, 3, 4), QVariant(), 5);
    fx.zahlung(30.0, QDate(2026, 3, 5), 1, QVariant());
    fx.zahlung(20.0, QDate(2026, 3, 5), 1, 6);
    // Not counted: another document's payment without reservation.
    fx.dokument(2);
    fx.zeile(2, 7, 0);
    fx.zahlung(40.0, QDate(2026, 3, 5), 2, QVariant());

    clsRechnungAbrechnen dienst;
    dienst.BisHerigeZahlungen(5);
    EXPECT_DOUBLE_EQ(dienst.dblSumme, 280.0);
    dienst.BisHerigeZahlungen(6);
    EXPECT_DOUBLE_EQ(dienst.dblSumme, 50.0);
    dienst.BisHerigeZahlungen(8);
    EXPECT_DOUBLE_EQ(dienst.dblSumme, 0);
    dienst.BisHerigeZahlungenProRechnung(1);
    EXPECT_DOUBLE_EQ(dienst.dblSumme, 50.0);
    dienst.BisHerigeZahlungenProRechnung(3);
    EXPECT_DOUBLE_EQ(dienst.dblSumme, 0);
}

TEST_F(RechnungsTest, ReservationsOfADocument)
{
    for (qint32 id : {5, 12, 13})
        fx.belegung(id);
    fx.block(1, 12, true);
    fx.block(1, 13, false);
    fx.dokument(1);
    fx.zeile(1, 13, 0);
    fx.zeile(1, 5, 0);
    fx.zeile(1, 12, 0);
    fx.zeile(1, 0, fx.posten(5, {{QStringLiteral("IST_Belegung"), QStringLiteral("Y")}}));
    fx.zeile(1, 0, fx.posten(5, {{QStringLiteral("IST_Belegung"), QStringLiteral("y")}}));
    fx.zeile(1, 0, fx.posten(12));
    fx.dokument(3);

    clsRechnungAbrechnen dienst;
    EXPECT_EQ(dienst.AlleIDBelegungenEinerRechnung(1), QStringLiteral("5,12,13,5"));
    EXPECT_EQ(dienst.MasterID, 5);
    // The reservations move to another document.
    fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten WHERE IDRechnung = 1"));
    fx.dokument(2);
    fx.zeile(2, 13, 0);
    fx.zeile(2, 12, 0);
    EXPECT_EQ(dienst.AlleIDBelegungenEinerRechnung(2), QStringLiteral("12,13"));
    EXPECT_EQ(dienst.MasterID, 12);
    EXPECT_EQ(dienst.AlleIDBelegungenEinerRechnung(3), QString());
    EXPECT_EQ(dienst.MasterID, 0);
    EXPECT_EQ(dienst.AlleIDBelegungenEinerRechnung(9), QString());
}

TEST_F(RechnungsTest, BilledDocumentByItsFirstLine)
{
    fx.belegung(5, {{QStringLiteral("Abgerechnet"), 1}});
    fx.belegung(6, {{QStringLiteral("Abgerechnet"), 0}});
    fx.belegung(7, {{QStringLiteral("Abgerechnet"), 1}});
    const qint32 offen = fx.posten(6, {{QStringLiteral("AbgerechnetPo"), QStringLiteral("Nein")}});
    const qint32 abgerechnet = fx.posten(6, {{QStringLiteral("AbgerechnetPo"), QStringLiteral("Ja")}});
    fx.dokument(1);
    fx.zeile(1, 5, 0);
    fx.dokument(2);
    fx.zeile(2, 0, offen);
    fx.zeile(2, 7, 0);
    fx.dokument(3);
    fx.zeile(3, 0, abgerechnet);
    fx.dokument(4);
    fx.zeile(4, 6, 0);
    fx.dokument(5);

    clsRechnungAbrechnen dienst;
    EXPECT_TRUE(dienst.RechnungIstAbgerechnet(1));
    EXPECT_FALSE(dienst.RechnungIstAbgerechnet(2));
    EXPECT_TRUE(dienst.RechnungIstAbgerechnet(3));
    EXPECT_FALSE(dienst.RechnungIstAbgerechnet(4));
    EXPECT_FALSE(dienst.RechnungIstAbgerechnet(5));
    EXPECT_FALSE(dienst.RechnungIstAbgerechnet(9));
}

TEST_F(RechnungsTest, PaymentTypeAndPaidDate)
{
    fx.dokument(1, {{QStringLiteral("Zahlart"), QStringLiteral("Bar")}, {QStringLiteral("BezahltDatumRe"), QDate(2026, 3, 9)}});
    fx.dokument(2);
    clsRechnungAbrechnen dienst;
    EXPECT_EQ(dienst.RechnungZahlart(1), QStringLiteral("Bar"));
    EXPECT_EQ(dienst.RechnungZahlart(2), QString());
    EXPECT_EQ(dienst.RechnungZahlart(9), QString());
    EXPECT_TRUE(dienst.RechnungBezahlt(1));
    EXPECT_FALSE(dienst.RechnungBezahlt(2));
    EXPECT_FALSE(dienst.RechnungBezahlt(9));
}

TEST_F(RechnungsTest, CleanUpDeletesDocumentsWithoutLines)
{
    fx.belegung(5);
    fx.dokument(1);
    fx.zeile(1, 5, 0);
    fx.dokument(2);
    fx.dokument(3);
    const qint32 zahlung = fx.zahlung(25.0, QDate(2026, 3, 3), 2, 5);
    // A document whose payment has no reservation stays: the payment is
    // found through it alone.
    fx.dokument(4);
    fx.zahlung(30.0, QDate(2026, 3, 3), 4, QVariant());

    clsDatenpflege().ResteLöschen();
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT group_concat(ReNummer) FROM (SELECT ReNummer FROM tbRechnungen ORDER BY "
                                     "ReNummer)"))
                  .toString(),
              QStringLiteral("1,4"));
    // The payments of deleted documents stay with their reservation, as
    // payments without invoice, which the guest's account lists.
    EXPECT_TRUE(fx.wert(QStringLiteral("SELECT IdRechnung FROM tbZahlung WHERE IDZahlung = ?"), {zahlung}).isNull());
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT IdBelegung FROM tbZahlung WHERE IDZahlung = ?"), {zahlung}).toInt(), 5);

    // Nothing to clean: nothing is written.
    const QVariant änderungen = fx.wert(QStringLiteral("SELECT total_changes()"));
    clsDatenpflege().ResteLöschen();
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT total_changes()")), änderungen);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen")), 2);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(RechnungsTest, CleanUpLooksAgainAfterEveryWrite)
{
    fx.dokument(1);
    fx.zeile(1, 5, 0);
    fx.dokument(2);
    fx.zeile(2, 6, 0);
    fx.dokument(3);
    fx.zeile(3, 7, 0);
    clsDatenpflege().ResteLöschen();
    ASSERT_EQ(fx.anzahl(QStringLiteral("tbRechnungen")), 3);
    // Another workstation takes the lines of document 2 away.
    {
        plat::db::Database andere = plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
        andere.execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten WHERE IDRechnung = 2"));
    }
    clsDatenpflege().ResteLöschen();
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT group_concat(ReNummer) FROM tbRechnungen")).toString(), QStringLiteral("1,3"));
    // This connection takes those of document 3, inside a transaction that
    // is then committed.
    fx.db().beginTrans();
    fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten WHERE IDRechnung = 3"));
    clsDatenpflege().ResteLöschen();
    fx.db().commitTrans();
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT group_concat(ReNummer) FROM tbRechnungen")).toString(), QStringLiteral("1"));
    // A clean state seen inside a transaction that is then rolled back is
    // not taken for the state afterwards.
    fx.dokument(9);
    fx.db().beginTrans();
    fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen WHERE ReNummer = 9"));
    clsDatenpflege().ResteLöschen();
    fx.db().rollback();
    ASSERT_EQ(fx.anzahl(QStringLiteral("tbRechnungen")), 2);
    clsDatenpflege().ResteLöschen();
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT group_concat(ReNummer) FROM tbRechnungen")).toString(), QStringLiteral("1"));
}

TEST_F(RechnungsTest, CleanUpShowsItsError)
{
    fx.db().execute(QStringLiteral("DROP TABLE tbRechnungen_zu_Posten"));
    antworten.answer(plat::vbOK);
    clsDatenpflege().ResteLöschen();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Pension Seeblick"));
}

TEST_F(RechnungsTest, AReservationIsALineOfOneDocumentAtMost)
{
    fx.belegung(5);
    const qint32 posten = fx.posten(5);
    fx.dokument(1);
    fx.dokument(2);
    fx.zeile(1, 5, 0);
    fx.zeile(1, 0, posten);
    try {
        fx.zeile(2, 5, 0);
        ADD_FAILURE() << "second line of reservation 5 stored";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), 3022);
    }
    EXPECT_THROW(fx.zeile(2, 0, posten), plat::VbError);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen_zu_Posten")), 2);
}

TEST_F(RechnungsTest, TheInvoiceWindowInPlaceReceivesThePaymentType)
{
    RechnungsfensterAttrappe fenster;
    frmRechnungPo *vorher = frmRechnungPo::Einsetzen(&fenster);
    fx.dokument(1, {{QStringLiteral("BetragBrutto"), 10.0}});
    double summe = 0;
    clsRechnungAbrechnen().Bezahlen(false, kZahltag, QStringLiteral("Bar"), 1, 0, summe);
    frmRechnungPo::Einsetzen(vorher);
    EXPECT_EQ(fenster.cboZahlart(), QStringLiteral("Bar"));
    EXPECT_EQ(TestRechnungsfenster().cboZahlart(), QString());
    EXPECT_EQ(&frmRechnungPo::Instanz(), &TestRechnungsfenster());
}
