// The settle dialog: the amount still open, booking it in full, the hand-over
// to the payment window, the payment-type list and the date check.
#include "tests/invoicing/rechnungstest.h"

#include "main/invoicing/frmabrechnen.h"
#include "main/payments/frmzahlung.h"
#include "tests/support/rechnungstabellen.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "platform/core/heute.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace stavenor;

namespace {

const QDate kHeute(2026, 3, 10);

class AbrechnenDialog : public RechnungsTest {
protected:
    plat::FesteUhr uhr{kHeute};
    frmAbrechnen dialog;

    void SetUp() override
    {
        RechnungsTest::SetUp();
        for (const char *art : {"Bar", "EC-Karte", "Überweisung"})
            fx.einfügen(QStringLiteral("tbZahlart"), felder({{"Zahlarten", QString::fromUtf8(art)}}));
        FensterAufrufe().clear();
        testsupport::SpaltenbreitenAnlegen(env.file(QStringLiteral("Beispiel.mdb")));
        ZahlungsfensterEinrichten();
    }
    void TearDown() override
    {
        FensterWährendOffen() = nullptr;
        ZahlungsFenster::BeimZeigen() = nullptr;
        frmZahlung::Anzeige() = nullptr;
        frmZahlung::Instanz() = frmZahlung();
        PfadBeispiel.clear();
        RechnungsTest::TearDown();
    }
    // A document with its gross and payments; returns its number.
    qint32 dokument(qint32 nummer, double brutto, const QList<double> &bezahlt, const QString &zahlart = QString())
    {
        fx.dokument(nummer, felder({{"BetragBrutto", brutto},
                                    {"IST_Rechnung", QStringLiteral("R")},
                                    {"Zahlart", zahlart.isEmpty() ? QVariant() : QVariant(zahlart)}}));
        for (double b : bezahlt)
            fx.zahlung(b, QDate(2026, 3, 1), nummer, QVariant());
        return nummer;
    }
    // Opens the dialog as its openers do and shows it without waiting.
    void öffnen(qint32 nummer, qint32 belegung, double summe)
    {
        dialog.idRechnung = nummer;
        dialog.IDBelegung = belegung;
        dialog.dblSummeVergl = summe;
        dialog.Laden();
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // The payments booked by the dialog ("Gesamtzahlung").
    QList<QVariantMap> gebucht()
    {
        QList<QVariantMap> zeilen;
        plat::db::Recordset rs = fx.db().openRecordset(
            QStringLiteral("SELECT Betrag, ZahlDatum, Zahlart, IdRechnung, IdBelegung FROM tbZahlung "
                           "WHERE WasBezahlt = 'Gesamtzahlung' ORDER BY IDZahlung"));
        for (; !rs.eof(); rs.moveNext())
            zeilen << QVariantMap{{QStringLiteral("Betrag"), rs.value(0)},
                                  {QStringLiteral("ZahlDatum"), rs.value(1)},
                                  {QStringLiteral("Zahlart"), rs.value(2)},
                                  {QStringLiteral("IdRechnung"), rs.value(3)},
                                  {QStringLiteral("IdBelegung"), rs.value(4)}};
        return zeilen;
    }
    QStringList arten()
    {
        QStringList a;
        plat::db::Recordset rs = fx.db().openRecordset(QStringLiteral("SELECT Zahlarten FROM tbZahlart ORDER BY Zahlarten"));
        for (; !rs.eof(); rs.moveNext())
            a << rs.value(0).toString();
        return a;
    }
    QStringList liste()
    {
        QStringList l;
        for (int i = 0; i < dialog.cboZahlart()->count(); ++i)
            l << dialog.cboZahlart()->itemText(i);
        return l;
    }
    void taste(Qt::Key k)
    {
        dialog.cboZahlart()->setFocus();
        QTest::keyClick(dialog.cboZahlart()->lineEdit(), k);
    }
};

} // namespace

TEST_F(AbrechnenDialog, ShowsTheOpenAmountAndBooksItInFull)
{
    const int vorher = TestRechnungsfenster().MWSTFüllenAufrufe;
    öffnen(dokument(9, 250.0, {100.0}, QStringLiteral("EC-Karte")), 5, 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Abrechnen"));
    EXPECT_EQ(plat::text(dialog.txtBetrag()), QStringLiteral("150,00"));
    EXPECT_EQ(plat::text(dialog.txtDatumRechnung()), QStringLiteral("10.03.2026"));
    EXPECT_EQ(plat::text(dialog.cboZahlart()), QStringLiteral("EC-Karte"));
    EXPECT_EQ(liste(), (QStringList{QStringLiteral("Bar"), QStringLiteral("EC-Karte"), QStringLiteral("Überweisung")}));
    EXPECT_EQ(dialog.cboZahlart()->toolTip(),
              QStringLiteral("Hinzufügen von Listeneinträgen mit der Eingabetaste, Löschen mit F2."));
    EXPECT_EQ(TestRechnungsfenster().MWSTFüllenAufrufe, vorher + 1);

    plat::press(dialog.cmdOK());
    const QList<QVariantMap> z = gebucht();
    ASSERT_EQ(z.size(), 1);
    EXPECT_DOUBLE_EQ(z[0][QStringLiteral("Betrag")].toDouble(), 150.0);
    EXPECT_EQ(z[0][QStringLiteral("ZahlDatum")].toDateTime().date(), kHeute);
    EXPECT_EQ(z[0][QStringLiteral("Zahlart")].toString(), QStringLiteral("EC-Karte"));
    EXPECT_EQ(z[0][QStringLiteral("IdRechnung")].toInt(), 9);
    EXPECT_EQ(z[0][QStringLiteral("IdBelegung")].toInt(), 5);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(antworten.records().isEmpty());
}

// Two workstations: the invoice is cancelled at the other one while the
// dialog waits. The payment is not booked on the number that is gone, and
// the message says why.
TEST_F(AbrechnenDialog, AnInvoiceCancelledElsewhereMeanwhileTakesNoPayment)
{
    öffnen(dokument(9, 250.0, {}), 5, 0);
    ASSERT_EQ(plat::text(dialog.txtBetrag()), QStringLiteral("250,00"));
    {
        plat::db::Database andere = plat::db::Database::open(Hauptdatenbank.name(), plat::db::passwordConnect());
        andere.execute(QStringLiteral("DELETE FROM tbRechnungen WHERE ReNummer = 9"));
    }
    antworten.answer(plat::vbOK);
    plat::press(dialog.cmdOK());
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{QStringLiteral("Diese Rechnung wurde inzwischen an einem anderen Arbeitsplatz storniert. Die "
                                         "Zahlung wurde nicht gespeichert.")});
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 0);
}

TEST_F(AbrechnenDialog, TheAmountStillOpen)
{
    struct Fall {
        const char *name;
        double gespeichert;
        QList<double> bezahlt;
        double übergeben;
        const char *betrag;       // typed over the shown amount, or nullptr
        const char *gezeigt;
        double gebucht;           // 0: nothing booked
    } fälle[] = {
        {"Tausender", 1234.50, {234.50}, 0, nullptr, "1.000,00", 1000.0},
        {"vom Dokument übergeben", 600.0, {85.55}, 485.55, nullptr, "400,00", 400.0},
        {"ohne Zahlungen", 80.0, {}, 0, nullptr, "80,00", 80.0},
        {"0 bucht den Rest", 250.0, {100.0}, 0, "0", "150,00", 150.0},
        {"nichts mehr offen", 100.0, {60.0, 40.0}, 0, "0", "0,00", 0},
        {"geänderter Betrag", 250.0, {}, 0, "1.200,5", "250,00", 1200.5},
    };
    qint32 nummer = 20;
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        fx.db().execute(QStringLiteral("DELETE FROM tbZahlung"));
        öffnen(dokument(++nummer, f.gespeichert, f.bezahlt), 5, f.übergeben);
        EXPECT_EQ(plat::text(dialog.txtBetrag()), QString::fromUtf8(f.gezeigt));
        if (f.betrag)
            plat::setText(dialog.txtBetrag(), QString::fromUtf8(f.betrag));
        plat::press(dialog.cmdOK());
        const QList<QVariantMap> z = gebucht();
        ASSERT_EQ(z.size(), f.gebucht == 0 ? 0 : 1);
        if (f.gebucht != 0) {
            EXPECT_DOUBLE_EQ(z[0][QStringLiteral("Betrag")].toDouble(), f.gebucht);
        }
    }
}

TEST_F(AbrechnenDialog, AnAmountThatIsNoNumberBooksNothingAndKeepsTheDialog)
{
    öffnen(dokument(9, 250.0, {}), 5, 0);
    plat::setText(dialog.txtBetrag(), QStringLiteral("zehn"));
    antworten.answer(plat::vbOK);
    plat::press(dialog.cmdOK());
    EXPECT_TRUE(gebucht().isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Pension Seeblick"));
}

TEST_F(AbrechnenDialog, NoPaymentWritesNothing)
{
    öffnen(dokument(9, 250.0, {}, QStringLiteral("Bar")), 5, 0);
    const int zahlungen = fx.anzahl(QStringLiteral("tbZahlung"));
    TestRechnungsfenster().cboZahlartSetzen(QStringLiteral("vorher"));
    plat::press(dialog.cmdAbrrechen());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), zahlungen);
    EXPECT_EQ(TestRechnungsfenster().cboZahlart(), QStringLiteral("vorher"));
    EXPECT_TRUE(FensterAufrufe().isEmpty());
}

TEST_F(AbrechnenDialog, PartPaymentHandsTheBlockToThePaymentWindow)
{
    for (qint32 id : {12, 13, 14}) {
        fx.belegung(id);
        fx.block(3, id, id == 12);
    }
    öffnen(dokument(9, 250.0, {}, QStringLiteral("Überweisung")), 13, 0);
    bool verborgen = false;
    QList<QStringList> übergaben;
    QString fenster;
    ZahlungsFenster::BeimZeigen() = [&](ZahlungsFenster &f) {
        verborgen = !dialog.isVisible();
        übergaben << f.Übergabe();
        fenster = f.objectName();
    };
    plat::press(dialog.cmdZahlDetail());
    ASSERT_EQ(übergaben.size(), 1);
    EXPECT_EQ(fenster, QStringLiteral("frmZahlung"));
    EXPECT_EQ(übergaben[0],
              (QStringList{QStringLiteral("ZahlungIDListe=12,13,14"), QStringLiteral("ZahlungModus=IDBelegung"),
                           QStringLiteral("ZahlungMerker2=True"), QStringLiteral("ZahlungMerker1=0"),
                           QStringLiteral("IDBelegungbeiTeilzahlung=13"), QStringLiteral("Zahlart=Überweisung")}));
    EXPECT_TRUE(verborgen);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(gebucht().isEmpty());
}

TEST_F(AbrechnenDialog, PaymentTypesAreAddedWithEnterAndDeletedWithF2)
{
    öffnen(dokument(9, 250.0, {}), 5, 0);
    // A new type is stored once; in other letter case it is there already.
    plat::setText(dialog.cboZahlart(), QStringLiteral("  Kreditkarte "));
    taste(Qt::Key_Return);
    EXPECT_EQ(plat::text(dialog.cboZahlart()), QStringLiteral("Kreditkarte"));
    plat::setText(dialog.cboZahlart(), QStringLiteral("KREDITKARTE"));
    taste(Qt::Key_Return);
    plat::setText(dialog.cboZahlart(), QStringLiteral("Kreditkarte"));
    taste(Qt::Key_Enter);
    EXPECT_EQ(arten(), (QStringList{QStringLiteral("Bar"), QStringLiteral("EC-Karte"), QStringLiteral("Kreditkarte"),
                                    QStringLiteral("Überweisung")}));
    EXPECT_EQ(liste(), arten());
    // A pattern character is a letter of the type: "B*" is no "Bar".
    plat::setText(dialog.cboZahlart(), QStringLiteral("B*"));
    taste(Qt::Key_Return);
    EXPECT_TRUE(arten().contains(QStringLiteral("B*")));
    EXPECT_EQ(arten().size(), 5);
    // Enter pressed no button.
    EXPECT_TRUE(gebucht().isEmpty());
    EXPECT_TRUE(dialog.isVisible());

    // F2 asks; No keeps, Yes deletes exactly that entry.
    antworten.answer(plat::vbNo).answer(plat::vbYes);
    taste(Qt::Key_F2);
    EXPECT_EQ(arten().size(), 5);
    taste(Qt::Key_F2);
    ASSERT_EQ(antworten.messages().size(), 2);
    const plat::DialogRecord &frage = antworten.messages()[1];
    EXPECT_EQ(frage.text, QStringLiteral("Soll dieser Eintrag aus der Liste entfernt werden?"));
    EXPECT_EQ(frage.title, QStringLiteral("Listeneinträge löschen"));
    EXPECT_EQ(frage.icon, plat::Icon::Question);
    EXPECT_EQ(arten(), (QStringList{QStringLiteral("Bar"), QStringLiteral("EC-Karte"), QStringLiteral("Kreditkarte"),
                                    QStringLiteral("Überweisung")}));
    EXPECT_FALSE(liste().contains(QStringLiteral("B*")));
    // A text of no entry asks nothing.
    plat::setText(dialog.cboZahlart(), QStringLiteral("Scheck"));
    taste(Qt::Key_F2);
    EXPECT_EQ(antworten.messages().size(), 2);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(AbrechnenDialog, AnEmptyPaymentTypeBecomesOhne)
{
    öffnen(dokument(9, 250.0, {}), 5, 0);
    plat::setText(dialog.cboZahlart(), QStringLiteral("  "));
    dialog.cboZahlart()->setFocus();
    dialog.cmdOK()->setFocus();
    EXPECT_EQ(plat::text(dialog.cboZahlart()), QStringLiteral("Ohne"));
    plat::press(dialog.cmdOK());
    const QList<QVariantMap> z = gebucht();
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0][QStringLiteral("Zahlart")].toString(), QStringLiteral("Ohne"));
    EXPECT_EQ(TestRechnungsfenster().cboZahlart(), QStringLiteral("Ohne"));
}

TEST_F(AbrechnenDialog, AnInvalidDateKeepsTheFocus)
{
    öffnen(dokument(9, 250.0, {}), 5, 0);
    plat::setText(dialog.txtDatumRechnung(), QStringLiteral("31.02.2026"));
    dialog.txtDatumRechnung()->setFocus();
    antworten.answer(plat::vbOK);
    dialog.cboZahlart()->setFocus();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Bitte überprüfen Sie das Datum."));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Pension Seeblick"));
    EXPECT_TRUE(dialog.txtDatumRechnung()->hasFocus());

    plat::setText(dialog.txtDatumRechnung(), QStringLiteral("28.02.2026"));
    dialog.cboZahlart()->setFocus();
    EXPECT_TRUE(dialog.cboZahlart()->hasFocus());
    plat::press(dialog.cmdOK());
    ASSERT_EQ(gebucht().size(), 1);
    EXPECT_EQ(gebucht()[0][QStringLiteral("ZahlDatum")].toDateTime().date(), QDate(2026, 2, 28));
}
