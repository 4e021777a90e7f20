// The pay button (the settle dialog for the document in the header) and the
// payments overview (the payment window for the selected row's reservations).
#include "tests/invoicewindow/rechnungsfenstertest.h"

#include "main/invoicing/frmabrechnen.h"
#include "main/startup/zahlungsfenster.h"
#include "platform/gui/controlevents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace stavenor;

namespace {

class Zahlungsknoepfe : public RechnungsfensterTest {
protected:
    QStringList übergabe;
    int zahlungsfenster = 0;
    // Runs while the settle dialog is open.
    std::function<void()> währendDesDialogs;

    void SetUp() override
    {
        RechnungsfensterTest::SetUp();
        // The payment window as it finds its hand-over when it loads.
        frmZahlung::Anzeige() = [this](frmZahlung &f) {
            ++zahlungsfenster;
            übergabe = QStringList{QStringLiteral("ZahlungIDListe=") + ZahlungIDListe,
                                   QStringLiteral("ZahlungModus=") + ZahlungModus,
                                   QStringLiteral("ZahlungMerker2=") + (ZahlungMerker2 ? "True" : "False"),
                                   QStringLiteral("ZahlungMerker1=%1").arg(ZahlungMerker1),
                                   QStringLiteral("IDBelegungbeiTeilzahlung=%1").arg(f.IDBelegungbeiTeilzahlung)};
        };
    }
    void TearDown() override
    {
        RechnungsfensterTest::TearDown();
        frmZahlung::Anzeige() = nullptr;
    }

    QPushButton *knopf(const char *name)
    {
        return qobject_cast<QPushButton *>(fenster.Steuerelement(QString::fromUtf8(name)));
    }
    QString t(const char *name) { return fenster.Text(QString::fromUtf8(name)); }

    // Document 12 of item 101 (gross 346,50), item 101 billed or not, with
    // the payments given; the window on the item's row.
    void dokument12(const char *abgerechnet, double brutto, const QList<double> &zahlungen)
    {
        fx.dokument(12, felder({{"DatumRe", QDate(2026, 3, 6)}, {"Renummer_eigen", "R 0012"}, {"Zahlart", "Bar"},
                                {"BetragBrutto", brutto}, {"IST_Rechnung", "R"}}));
        fx.zeile(12, 0, 101);
        fx.db().execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = ? WHERE IDRePosten = 101"),
                        {QString::fromUtf8(abgerechnet)});
        for (double betrag : zahlungen)
            fx.zahlung(betrag, QDate(2026, 3, 6), 12, 5);
        laden(5);
        grid().setRow(2);
        emit grid().Click();
        ASSERT_EQ(t("txtRenummer"), QStringLiteral("12"));
        ASSERT_EQ(t("txtIDBelegung"), QStringLiteral("5"));
    }

    // Presses the pay button and answers the settle dialog with "Keine
    // Zahlung"; what the dialog was handed, or nothing when none opened.
    struct Abrechnung {
        bool geöffnet = false;
        qint32 idRechnung = 0;
        qint32 IDBelegung = 0;
        QString betrag;
    };
    Abrechnung bezahlen(bool marke = true)
    {
        Abrechnung a;
        int versuche = 0;
        std::function<void()> antworten = [&] {
            auto *dialog = dynamic_cast<frmAbrechnen *>(QApplication::activeModalWidget());
            if (!dialog) {
                if (++versuche < 100)
                    QTimer::singleShot(0, qApp, antworten);
                return;
            }
            a.geöffnet = true;
            a.idRechnung = dialog->idRechnung;
            a.IDBelegung = dialog->IDBelegung;
            a.betrag = plat::text(dialog->txtBetrag());
            if (währendDesDialogs)
                währendDesDialogs();
            dialog->cmdAbrrechen()->click();
        };
        QTimer::singleShot(0, qApp, antworten);
        // A button state the refresh puts right again.
        knopf("cmdBezahlen")->setEnabled(true);
        knopf("cmdBezahlen")->setText(QStringLiteral("alt"));
        if (marke)
            fenster.TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("1"));
        plat::press(knopf("cmdBezahlen"));
        // Let a pending poll end without a dialog.
        versuche = 100;
        QApplication::processEvents();
        return a;
    }
};

TEST_F(Zahlungsknoepfe, BezahlenÖffnetDenAbrechnungsdialogFürDenRestbetrag)
{
    dokument12("Ja", 346.5, {100.0});
    const Abrechnung a = bezahlen();
    ASSERT_TRUE(a.geöffnet);
    EXPECT_EQ(a.idRechnung, 12);
    EXPECT_EQ(a.IDBelegung, 5);
    // Handed 0 as the total, the dialog reads the document less its payments.
    EXPECT_EQ(a.betrag, QStringLiteral("246,50"));
    EXPECT_EQ(knopf("cmdBezahlen")->text(), QStringLiteral("Beza&hlen"));
    EXPECT_EQ(t("txtSchliessenMeldung"), QStringLiteral("0"));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Zahlungsknoepfe, FehlerNachDemAbrechnungsdialogWerdenNichtGemeldet)
{
    dokument12("Ja", 346.5, {100.0});
    // The main database is gone while the dialog is open: the refresh after
    // it fails.
    const plat::db::Database offen = Hauptdatenbank;
    währendDesDialogs = [] { Hauptdatenbank = plat::db::Database(); };
    const Abrechnung a = bezahlen();
    Hauptdatenbank = offen;
    EXPECT_TRUE(a.geöffnet);
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(knopf("cmdBezahlen")->text(), QStringLiteral("alt"));
    EXPECT_EQ(t("txtSchliessenMeldung"), QStringLiteral("0"));
}

TEST_F(Zahlungsknoepfe, NichtAbgerechnetOderBezahltÖffnetNichts)
{
    struct Fall {
        const char *name;
        const char *abgerechnet;
        double brutto;
        QList<double> zahlungen;
        const char *knopf;
    };
    for (const Fall &f : {Fall{"nicht abgerechnet", "Nein", 346.5, {}, "Beza&hlen"},
                          Fall{"bezahlt", "Ja", 346.5, {100.0, 246.5}, "Beza&hlt"},
                          Fall{"null ohne Zahlungen", "Ja", 0.0, {}, "Beza&hlt"}}) {
        SCOPED_TRACE(f.name);
        fx.db().execute(QStringLiteral("DELETE FROM tbZahlung"));
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten"));
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen"));
        dokument12(f.abgerechnet, f.brutto, f.zahlungen);
        // An open item's entry would ask to be saved first.
        const bool offen = QByteArray(f.abgerechnet) == "Nein";
        EXPECT_FALSE(bezahlen(!offen).geöffnet);
        EXPECT_EQ(knopf("cmdBezahlen")->text(), QString::fromUtf8(f.knopf));
        EXPECT_EQ(t("txtSchliessenMeldung"), QStringLiteral("0"));
        fenster.TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
        EXPECT_TRUE(fenster.Entladen());
    }
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Zahlungsknoepfe, AbbrechenDerSpeicherfrageÖffnetUndErneuertNichts)
{
    dokument12("Ja", 346.5, {100.0});
    fenster.TextSetzen(QStringLiteral("cboArtikel"), QStringLiteral("Halbpension"));
    knopf("cmdSpeichern")->setEnabled(true);
    antworten.answer(plat::vbCancel);
    const Abrechnung a = bezahlen();
    EXPECT_FALSE(a.geöffnet);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).text, QStringLiteral("Änderungen oder neue Daten speichern?"));
    EXPECT_EQ(knopf("cmdBezahlen")->text(), QStringLiteral("alt"));
    EXPECT_EQ(t("txtSchliessenMeldung"), QStringLiteral("1"));
}

TEST_F(Zahlungsknoepfe, ÜbersichtZahlungenÜbergibtDieReservierungenDesBlocks)
{
    laden(5);
    grid().setRow(1);
    emit grid().Click();
    knopf("cmdBezahlen")->setText(QStringLiteral("alt"));
    plat::press(knopf("cmdZahlDetails"));
    ASSERT_EQ(zahlungsfenster, 1);
    EXPECT_EQ(übergabe, (QStringList{"ZahlungIDListe=5,6,8", "ZahlungModus=IDBelegung", "ZahlungMerker2=True",
                                     "ZahlungMerker1=0", "IDBelegungbeiTeilzahlung=5"}));
    // The control states are refreshed once the payment window has closed.
    EXPECT_EQ(knopf("cmdBezahlen")->text(), QStringLiteral("Beza&hlen"));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Zahlungsknoepfe, ÜbersichtZahlungenFragtErstNachDerRechnungsadresse)
{
    laden(5);
    grid().setRow(3);
    emit grid().SelChange();
    fenster.cboGastNeuSetzen(QStringLiteral("4"));
    antworten.answer(plat::vbCancel);
    plat::press(knopf("cmdZahlDetails"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).text, QStringLiteral("Geänderte Rechnungsadresse speichern?"));
    EXPECT_EQ(zahlungsfenster, 0);

    // No: the row's address back, then the payment window.
    antworten.answer(plat::vbNo);
    plat::press(knopf("cmdZahlDetails"));
    EXPECT_EQ(zahlungsfenster, 1);
    EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("3"));
}

} // namespace
