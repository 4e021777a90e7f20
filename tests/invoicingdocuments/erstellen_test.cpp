// Creating, re-saving and cancelling documents and storing their totals
// through the invoice window's double.
#include "tests/invoicingdocuments/dokumenttest.h"

#include "data/databasefiles.h"
#include "main/startup/programmwerte.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QDate>

using namespace stavenor;

namespace {

class Erstellen : public DokumentTest {
protected:
    qint32 speichern(qint32 nummer) { return objRechnung().ReDatenSpeichern(nummer); }

    // The shared-data file, where a test adds triggers that refuse writes.
    plat::db::Database zentral()
    {
        return plat::db::Database::open(env.file(data::kZentral), plat::db::passwordConnect());
    }

    void rabatt(const QString &art, const QString &text, const QString &betrag)
    {
        f.cboRabattSetzen(art);
        f.cboRabattTextSetzen(text);
        f.cboRabatt_betragSetzen(betrag);
    }
};

TEST_F(Erstellen, TotalsAreStoredAsNumbersAndShownFormatted)
{
    fx.dokument(7);
    f.txtMWSTSetzen(QStringLiteral("1.234,50"));
    f.txtBruttoSetzen(QString());
    f.txtNettoSetzen(QString());
    f.cboRabatt_betragSetzen(QString());
    const int neuLaden = f.RenummerNeuLaden;
    EXPECT_TRUE(speichern(7));
    EXPECT_DOUBLE_EQ(kopf(7, "BetragMWST").toDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(kopf(7, "BetragBrutto").toDouble(), 0);
    EXPECT_EQ(f.txtMWST(), QStringLiteral("1.234,50"));
    EXPECT_EQ(f.txtBrutto(), QStringLiteral("0,00"));
    EXPECT_EQ(f.txtNetto(), QStringLiteral("0,00"));
    EXPECT_EQ(f.cboRabatt_betrag(), QStringLiteral("0,00"));
    // The number is written with NichtFüllen set: the window does not reload.
    EXPECT_EQ(f.txtRenummer(), QStringLiteral("7"));
    EXPECT_EQ(f.RenummerNeuLaden, neuLaden);
    EXPECT_FALSE(f.NichtFüllen);

    f.txtBruttoSetzen(QStringLiteral("12.345,678"));
    EXPECT_TRUE(speichern(7));
    EXPECT_DOUBLE_EQ(kopf(7, "BetragBrutto").toDouble(), 12345.68);
    EXPECT_EQ(f.txtBrutto(), QStringLiteral("12.345,68"));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Erstellen, OneDiscountPerDocumentInBothOperations)
{
    struct Fall {
        const char *art, *text, *betrag;
        QVariant rabattBetrag, rabattProz, skonto;
        const char *bezeichnung;
    };
    const QVariant leer;
    const QList<Fall> fälle = {
        {"Betrag", "Rabatt", "20", 20.0, leer, leer, "Rabatt"},
        {"Betrag (brutto)", "Rabatt", "16,81", 16.81, leer, leer, "Rabatt"},
        {"Prozent", "SKONTO", "2", leer, leer, 2.0, "SKONTO"},
        {"Betrag", "skonto", "3", leer, leer, 3.0, "skonto"},
        {"Prozent", "Treue", "5", leer, 5.0, leer, "Treue"},
        {"", "Rabatt", "5", leer, leer, leer, "Alt"},
        {"Betrag", "Rabatt", "0", leer, leer, leer, "Alt"},
        {"Prozent", "Rabatt", "10", leer, 10.0, leer, "Rabatt"},
        {"Betrag", "Kunde's Rabatt", "5", 5.0, leer, leer, "Kunde's Rabatt"},
    };
    for (int operation = 0; operation < 2; ++operation) {
        for (const Fall &fall : fälle) {
            const QString name = QStringLiteral("%1/%2/%3 in %4")
                                     .arg(fall.art, fall.text, fall.betrag,
                                          operation == 0 ? QStringLiteral("ReDatenSpeichern")
                                                         : QStringLiteral("ReZuordnungen"));
            fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen"));
            fx.dokument(7, {{QStringLiteral("Skonto_Proz"), 2.0}, {QStringLiteral("Rabatt_Bezeichnung"), QStringLiteral("Alt")},
                            {QStringLiteral("ReZaehler"), 1}});
            rabatt(QString::fromUtf8(fall.art), QString::fromUtf8(fall.text), QString::fromUtf8(fall.betrag));
            const bool ok = operation == 0 ? speichern(7) : erstellen({}, true, true, 7) == 7;
            ASSERT_TRUE(ok) << name.toStdString();
            EXPECT_EQ(kopf(7, "Rabatt_Betrag"), fall.rabattBetrag) << name.toStdString();
            EXPECT_EQ(kopf(7, "Rabatt_Proz"), fall.rabattProz) << name.toStdString();
            EXPECT_EQ(kopf(7, "Skonto_Proz"), fall.skonto) << name.toStdString();
            EXPECT_EQ(kopf(7, "Rabatt_Bezeichnung").toString(), QString::fromUtf8(fall.bezeichnung)) << name.toStdString();
        }
    }
}

TEST_F(Erstellen, HeaderFieldsInBothOperations)
{
    const QList<std::pair<int, const char *>> bezüge = {{0, "N"}, {1, "Y"}, {2, "G"}};
    for (int operation = 0; operation < 2; ++operation) {
        for (const auto &[option, erwartet] : bezüge) {
            fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen"));
            fx.dokument(7, {{QStringLiteral("ReZaehler"), 1}});
            f.opBerechnungSetzen(option);
            f.cboZahlartSetzen(QStringLiteral("  "));
            f.chAnzahlungSetzen(option == 1);
            f.txtReTextSetzen(QStringLiteral("Danke"));
            f.txtReNummer_EigenSetzen(QStringLiteral("R  0001 "));
            ASSERT_TRUE(operation == 0 ? speichern(7) : erstellen({}, true, true, 7) == 7);
            EXPECT_EQ(kopf(7, "Anz_Vor_Reise").toString(), QString::fromUtf8(erwartet)) << option;
            EXPECT_EQ(kopf(7, "Zahlart").toString(), QStringLiteral("Ohne"));
            EXPECT_EQ(kopf(7, "Anzahlung").toString(), option == 1 ? QStringLiteral("Y") : QStringLiteral("N"));
            EXPECT_EQ(kopf(7, "RE_TEXT1").toString(), QStringLiteral("Danke"));
            EXPECT_EQ(kopf(7, "IDAdresseRe").toInt(), 3);
            EXPECT_EQ(kopf(7, "DatumRe").toDateTime().date(), QDate(2026, 12, 12));
        }
    }
}

TEST_F(Erstellen, SavingNumberZeroChangesNothing)
{
    fx.dokument(7, {{QStringLiteral("BetragMWST"), 5.0}});
    qint32 null = 0;
    EXPECT_FALSE(objRechnung().ReDatenSpeichern(null));
    EXPECT_DOUBLE_EQ(kopf(7, "BetragMWST").toDouble(), 5.0);
    EXPECT_EQ(f.txtMWST(), QStringLiteral("19,00"));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Erstellen, InvoiceGetsHeaderLinesMarksAndPaymentLinks)
{
    fx.dokument(100, {{QStringLiteral("ReZaehler"), 1}});
    for (int i = 1; i <= 40; ++i)
        fx.zeile(100, 1000 + i, 0);
    fx.belegung(5);
    fx.belegung(6);
    fx.posten(6, {{QStringLiteral("IDRePosten"), 77}});
    const qint32 z5a = fx.zahlung(30, QDate(2026, 3, 1), QVariant(), 5);
    const qint32 z5b = fx.zahlung(20, QDate(2026, 3, 2), QVariant(), 5);
    const qint32 z6 = fx.zahlung(40, QDate(2026, 3, 2), QVariant(), 6);

    const qint32 nummer = erstellen({{5, 0}, {6, 0}, {0, 77}});
    ASSERT_EQ(nummer, 1);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen")), 2);
    plat::db::Recordset zeilen = fx.db().openRecordset(
        QStringLiteral("SELECT IDBelegung, IDPostenRe, Reihenfolge FROM tbRechnungen_zu_Posten WHERE IDRechnung = 1 "
                       "ORDER BY Reihenfolge"));
    QStringList gelesen;
    for (; !zeilen.eof(); zeilen.moveNext())
        gelesen << QStringLiteral("%1/%2/%3").arg(zeilen.value(0).toInt()).arg(zeilen.value(1).toInt()).arg(zeilen.value(2).toInt());
    EXPECT_EQ(gelesen, (QStringList{"5/0/41", "6/0/42", "0/77/43"}));
    EXPECT_EQ(fx.wert("SELECT Abgerechnet FROM tblBelegung WHERE ID = 5").toInt(), 1);
    EXPECT_EQ(fx.wert("SELECT Abgerechnet FROM tblBelegung WHERE ID = 6").toInt(), 1);
    EXPECT_EQ(fx.wert("SELECT AbgerechnetPo FROM tbRePosten WHERE IDRePosten = 77").toString(), QStringLiteral("Ja"));
    EXPECT_EQ(kopf(1, "IST_Rechnung").toString(), QStringLiteral("R"));
    EXPECT_EQ(kopf(1, "ReZaehler").toInt(), 2);
    EXPECT_EQ(kopf(1, "ReNummer_eigen").toString(), QStringLiteral("R  0002 "));
    EXPECT_EQ(f.txtRenummer(), QStringLiteral("1"));
    // The payments of both reservations go to the invoice, also those of 6,
    // whose item was still open while the lines were written.
    for (const qint32 zahlung : {z5a, z5b, z6})
        EXPECT_EQ(fx.wert("SELECT IdRechnung FROM tbZahlung WHERE IDZahlung = ?", {zahlung}).toInt(), 1) << zahlung;
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Erstellen, ConfirmationWritesNoMarksKindOrPaymentLinks)
{
    fx.belegung(5);
    const qint32 zahlung = fx.zahlung(30, QDate(2026, 3, 1), QVariant(), 5);
    const qint32 nummer = erstellen({{5, 0}}, true, false);
    ASSERT_EQ(nummer, 1);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen_zu_Posten")), 1);
    EXPECT_EQ(kopf(1, "BesZaehler").toInt(), 1);
    EXPECT_TRUE(kopf(1, "ReZaehler").isNull());
    EXPECT_TRUE(kopf(1, "IST_Rechnung").isNull());
    EXPECT_NE(fx.wert("SELECT Abgerechnet FROM tblBelegung WHERE ID = 5").toInt(), 1);
    EXPECT_TRUE(fx.wert("SELECT IdRechnung FROM tbZahlung WHERE IDZahlung = ?", {zahlung}).isNull());
}

TEST_F(Erstellen, ReservationOnAnotherDocumentAddsNoLine)
{
    fx.belegung(5);
    fx.belegung(6);
    fx.dokument(9);
    fx.zeile(9, 5, 0);
    const qint32 nummer = erstellen({{5, 0}, {6, 0}});
    ASSERT_EQ(nummer, 1);
    EXPECT_EQ(fx.wert("SELECT count(*) FROM tbRechnungen_zu_Posten WHERE IDRechnung = 1").toInt(), 1);
    EXPECT_EQ(fx.wert("SELECT IDRechnung FROM tbRechnungen_zu_Posten WHERE IDBelegung = 5").toInt(), 9);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Erstellen, CancellationResetsMarksAndKeepsPaymentsWithTheMaster)
{
    fx.belegung(5, {{QStringLiteral("Abgerechnet"), 1}});
    fx.belegung(6, {{QStringLiteral("Abgerechnet"), 1}, {QStringLiteral("IST_Geteilt"), QStringLiteral("Y")}});
    fx.posten(6, {{QStringLiteral("IDRePosten"), 77}, {QStringLiteral("AbgerechnetPo"), QStringLiteral("Ja")}});
    fx.dokument(3, {{QStringLiteral("IST_Rechnung"), QStringLiteral("R")}, {QStringLiteral("ReZaehler"), 1}});
    fx.zeile(3, 5, 0);
    fx.zeile(3, 6, 0);
    fx.zeile(3, 0, 77);
    const qint32 ohne = fx.zahlung(100, QDate(2026, 3, 1), 3, QVariant());
    const qint32 mit = fx.zahlung(50, QDate(2026, 3, 1), 3, 5);

    fx.dokument(1);
    fx.dokument(2);
    EXPECT_TRUE(stornieren(3));
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen")), 2);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen_zu_Posten")), 0);
    EXPECT_EQ(fx.wert("SELECT Abgerechnet FROM tblBelegung WHERE ID = 5").toInt(), 0);
    EXPECT_EQ(fx.wert("SELECT Abgerechnet FROM tblBelegung WHERE ID = 6").toInt(), 1);
    EXPECT_EQ(fx.wert("SELECT AbgerechnetPo FROM tbRePosten WHERE IDRePosten = 77").toString(), QStringLiteral("Nein"));
    EXPECT_EQ(fx.wert("SELECT IdBelegung FROM tbZahlung WHERE IDZahlung = ?", {ohne}).toInt(), 5);
    EXPECT_EQ(fx.wert("SELECT IdBelegung FROM tbZahlung WHERE IDZahlung = ?", {mit}).toInt(), 5);
    EXPECT_EQ(fx.wert("SELECT count(*) FROM tbZahlung WHERE IdRechnung IS NOT NULL").toInt(), 0);
    // The freed number is given again.
    EXPECT_EQ(erstellen({{5, 0}}), 3);
}

TEST_F(Erstellen, CancellationKeepsAPaymentAndItsRefundAttached)
{
    fx.belegung(8, {{QStringLiteral("Abgerechnet"), 1}});
    fx.dokument(4, {{QStringLiteral("IST_Rechnung"), QStringLiteral("R")}});
    fx.zeile(4, 8, 0);
    fx.zahlung(100, QDate(2026, 3, 1), 4, QVariant());
    fx.zahlung(-100, QDate(2026, 3, 2), 4, QVariant());
    EXPECT_TRUE(stornieren(4));
    EXPECT_EQ(fx.wert("SELECT count(*) FROM tbZahlung WHERE IdBelegung = 8 AND IdRechnung IS NULL").toInt(), 2);
}

// An invoice of items alone: its payments without reservation go to the
// reservation of its first item; with no reservation to go to (items of no
// reservation) the cancellation is refused and nothing changes, so that no
// payment is left with neither invoice nor reservation.
TEST_F(Erstellen, CancellationOfItemsAloneKeepsItsPaymentsFound)
{
    fx.belegung(5, {{QStringLiteral("Abgerechnet"), 1}});
    fx.posten(5, {{QStringLiteral("IDRePosten"), 77}, {QStringLiteral("AbgerechnetPo"), QStringLiteral("Ja")}});
    fx.dokument(3, {{QStringLiteral("IST_Rechnung"), QStringLiteral("R")}});
    fx.zeile(3, 0, 77);
    const qint32 ohne = fx.zahlung(10, QDate(2026, 3, 1), 3, QVariant());
    const qint32 null = fx.zahlung(5, QDate(2026, 3, 1), 3, 0);
    EXPECT_TRUE(stornieren(3));
    for (const qint32 zahlung : {ohne, null}) {
        EXPECT_EQ(fx.wert("SELECT IdBelegung FROM tbZahlung WHERE IDZahlung = ?", {zahlung}).toInt(), 5) << zahlung;
        EXPECT_TRUE(fx.wert("SELECT IdRechnung FROM tbZahlung WHERE IDZahlung = ?", {zahlung}).isNull()) << zahlung;
    }

    fx.posten(0, {{QStringLiteral("IDRePosten"), 78}, {QStringLiteral("AbgerechnetPo"), QStringLiteral("Ja")}});
    fx.dokument(4, {{QStringLiteral("IST_Rechnung"), QStringLiteral("R")}});
    fx.zeile(4, 0, 78);
    const qint32 verloren = fx.zahlung(20, QDate(2026, 3, 2), 4, QVariant());
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(stornieren(4));
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{QStringLiteral("Die Rechnung kann nicht storniert werden, weil ihre Zahlungen keiner "
                                         "Reservierung zugeordnet sind. Löschen Sie zuerst die Zahlungen der Rechnung "
                                         "oder buchen Sie sie auf eine Reservierung um.")});
    EXPECT_EQ(fx.wert("SELECT IdRechnung FROM tbZahlung WHERE IDZahlung = ?", {verloren}).toInt(), 4);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen")), 1);
    EXPECT_EQ(fx.wert("SELECT AbgerechnetPo FROM tbRePosten WHERE IDRePosten = 78").toString(), QStringLiteral("Ja"));
}

TEST_F(Erstellen, FailureLeavesNothingOfTheCall)
{
    fx.dokument(100);
    for (int i = 1; i <= 40; ++i)
        fx.zeile(100, 1000 + i, 0);
    fx.belegung(5);
    fx.belegung(6);
    fx.posten(6, {{QStringLiteral("IDRePosten"), 77}});
    const qint32 zahlung = fx.zahlung(30, QDate(2026, 3, 1), QVariant(), 5);
    {
        plat::db::Database z = zentral();
        z.execute(QStringLiteral("CREATE TRIGGER dritte_zeile BEFORE INSERT ON tbRechnungen_zu_Posten "
                                 "WHEN NEW.Reihenfolge = 43 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    }
    antworten.answer(plat::vbOK);
    const int neuLaden = f.RenummerNeuLaden;
    EXPECT_EQ(erstellen({{5, 0}, {6, 0}, {0, 77}}), -1);

    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen")), 1);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen_zu_Posten")), 40);
    EXPECT_NE(fx.wert("SELECT Abgerechnet FROM tblBelegung WHERE ID = 5").toInt(), 1);
    EXPECT_EQ(fx.wert("SELECT AbgerechnetPo FROM tbRePosten WHERE IDRePosten = 77").toString(), QStringLiteral("Nein"));
    EXPECT_TRUE(fx.wert("SELECT IdRechnung FROM tbZahlung WHERE IDZahlung = ?", {zahlung}).isNull());
    EXPECT_FALSE(fx.db().inTransaction());
    EXPECT_EQ(f.txtRenummer(), QStringLiteral("0"));
    EXPECT_EQ(f.RenummerNeuLaden, neuLaden + 1);
    EXPECT_EQ(f.txtMWST(), QString());
    EXPECT_EQ(f.txtBrutto(), QString());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Pension Seeblick"));
}

TEST_F(Erstellen, FailureInsideACallersTransactionGoesToTheCaller)
{
    fx.belegung(5);
    {
        plat::db::Database z = zentral();
        z.execute(QStringLiteral("CREATE TRIGGER jede_zeile BEFORE INSERT ON tbRechnungen_zu_Posten "
                                 "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    }
    fx.db().beginTrans();
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Kürzel = 'vorher' WHERE ID = 5"));
    EXPECT_THROW(erstellen({{5, 0}}), plat::VbError);
    // Nothing was shown while the caller's transaction is open; the call's
    // own writes are gone, the caller's are still there.
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_TRUE(fx.db().inTransaction());
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen")), 0);
    EXPECT_EQ(fx.wert("SELECT Kürzel FROM tblBelegung WHERE ID = 5").toString(), QStringLiteral("vorher"));
    fx.db().rollback();
    EXPECT_EQ(f.txtRenummer(), QStringLiteral("0"));
}

TEST_F(Erstellen, ReSavingAMissingDocumentFails)
{
    antworten.answer(plat::vbOK);
    EXPECT_EQ(erstellen({}, true, true, 12), -1);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen")), 0);
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(speichern(12));
    EXPECT_EQ(antworten.messages().size(), 2);
}

} // namespace
