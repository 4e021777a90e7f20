// The payment terms, the deposit box and the night words of the settings
// window of documents.
#include "tests/invoicingdocuments/dokumenttest.h"

#include "main/invoicing/frmrenummer.h"
#include "main/startup/programmwerte.h"

#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace stavenor;

namespace {

const char *const kBoxen[] = {"txtZahlungszielAllgvR", "txtZahlungszielAllgnR", "txtAnzahlungvR", "txtAnzahlungnR",
                              "txtAnzProzentvR", "txtAnzProzentnR", "txtZahlungszielSkonto"};

class Zahlungsziele : public DokumentTest {
protected:
    void SetUp() override
    {
        DokumentTest::SetUp();
        fx.db().execute(QStringLiteral("DELETE FROM tblParameter"));
        strTextÜbernachtung = QStringLiteral("Übernachtung");
        strTextÜbernachtungMZ = QStringLiteral("Übernachtungen");
        strRechnungAnzahlung.clear();
    }
    void TearDown() override
    {
        strTextÜbernachtung.clear();
        strTextÜbernachtungMZ.clear();
        strRechnungAnzahlung.clear();
        DokumentTest::TearDown();
    }
    static QLineEdit *box(const frmRenummer &w, const char *name)
    {
        return w.findChild<QLineEdit *>(QString::fromUtf8(name));
    }
    static void drücken(const frmRenummer &w, const char *name)
    {
        w.findChild<QPushButton *>(QString::fromUtf8(name))->click();
    }
    QVariant feld(const char *satz, const char *name)
    {
        return fx.wert(QStringLiteral("SELECT %1 FROM tblParameter WHERE Satz = ?").arg(QString::fromUtf8(name)),
                       {QString::fromUtf8(satz)});
    }
    int zeilen(const char *satz)
    {
        return fx.wert(QStringLiteral("SELECT count(*) FROM tblParameter WHERE Satz = ?"), {QString::fromUtf8(satz)})
            .toInt();
    }
    // Shows the window on the tab and waits until it can take the focus.
    void zeigen(frmRenummer &w, int tab)
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.SSTab1()->setCurrentIndex(tab);
    }
    static void fokus(QWidget *b)
    {
        b->setFocus();
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(Zahlungsziele, TheBoxesShowTheTermsAndTheSaveStoresThem)
{
    clsRechnung &r = objRechnung();
    r.ZahlungszielvR = 14;
    r.ZahlungsZielnR = 30;
    r.AnzahlungvR = 45;
    r.AnzahlungnR = 7;
    r.AnzProzentvR = 30;
    r.AnzProzentnR = 2.5;
    r.ZahlungszielSkonto = 10;
    frmRenummer w;
    const QStringList geladen = {"14", "30", "45", "7", "30", "2,5", "10"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(box(w, kBoxen[i])->text(), geladen[i]) << kBoxen[i];
    EXPECT_FALSE(w.ZahlungszieleGeändert);
    EXPECT_EQ(w.SSTab1()->tabText(1), QStringLiteral("Zahlungsziele"));

    // Every box empty: 0 everywhere; the first save creates the row without
    // its basis.
    for (const char *b : kBoxen)
        plat::setText(box(w, b), QString());
    EXPECT_TRUE(w.ZahlungszieleGeändert);
    drücken(w, "cmdZahlspeichern");
    EXPECT_FALSE(w.ZahlungszieleGeändert);
    ASSERT_EQ(zeilen("Zahlungsziele"), 1);
    for (const char *f : {"F2", "F3", "F4", "F5", "F6", "F7", "F8"})
        EXPECT_EQ(feld("Zahlungsziele", f).toString(), QStringLiteral("0")) << f;
    EXPECT_TRUE(feld("Zahlungsziele", "F1").isNull());
    EXPECT_EQ(r.ZahlungszielvR + r.ZahlungsZielnR + r.AnzahlungvR + r.AnzahlungnR + r.ZahlungszielSkonto, 0);
    EXPECT_EQ(r.AnzProzentvR + r.AnzProzentnR, 0);

    // A value is stored as its text; F1 keeps its value.
    fx.db().execute(QStringLiteral("UPDATE tblParameter SET F1 = 'Geteilt' WHERE Satz = 'Zahlungsziele'"));
    plat::setText(box(w, "txtAnzahlungvR"), QStringLiteral("021"));
    plat::setText(box(w, "txtAnzProzentnR"), QStringLiteral("150"));
    w.cmdZahlspeichern();
    EXPECT_EQ(feld("Zahlungsziele", "F4").toString(), QStringLiteral("021"));
    EXPECT_EQ(feld("Zahlungsziele", "F8").toString(), QStringLiteral("150"));
    EXPECT_EQ(feld("Zahlungsziele", "F1").toString(), QStringLiteral("Geteilt"));
    EXPECT_EQ(r.AnzahlungvR, 21);
    EXPECT_DOUBLE_EQ(r.AnzProzentnR, 150);
    EXPECT_EQ(zeilen("Zahlungsziele"), 1);
}

TEST_F(Zahlungsziele, NumberBoxesTakeDigitsOnly)
{
    frmRenummer w;
    zeigen(w, 1);
    QLineEdit *tage = box(w, "txtAnzahlungvR");
    QLineEdit *prozent = box(w, "txtAnzProzentvR");
    fokus(tage);
    EXPECT_EQ(tage->selectedText(), QStringLiteral("0"));
    QTest::keyClick(tage, Qt::Key_Backspace);
    QTest::keyClicks(tage, QStringLiteral("1-2, 3"));
    EXPECT_EQ(tage->text(), QStringLiteral("123"));
    QApplication::clipboard()->setText(QStringLiteral("4a 5"));
    tage->paste();
    EXPECT_EQ(tage->text(), QStringLiteral("12345"));
    QTest::keyClicks(tage, QStringLiteral("6"));

    // Too many days: refused on leaving, the focus stays.
    antworten.answer(plat::vbOK);
    QTest::keyClick(tage, Qt::Key_Tab);
    ASSERT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Bitte überprüfen Sie die Eingabe.")});
    EXPECT_EQ(antworten.messages().at(0).title, QStringLiteral("Pension Seeblick"));
    EXPECT_TRUE(tage->hasFocus());
    // The save by the access key checks the box being edited.
    antworten.answer(plat::vbOK);
    drücken(w, "cmdZahlspeichern");
    EXPECT_EQ(antworten.messages().size(), 2);
    EXPECT_EQ(zeilen("Zahlungsziele"), 0);
    EXPECT_TRUE(tage->hasFocus());
    tage->selectAll();
    QTest::keyClicks(tage, QStringLiteral("32767"));
    QTest::keyClick(tage, Qt::Key_Tab);
    EXPECT_FALSE(tage->hasFocus());

    // An emptied box shows 0 when it is left; a percentage has no limit.
    fokus(prozent);
    prozent->selectAll();
    QTest::keyClick(prozent, Qt::Key_Backspace);
    EXPECT_EQ(prozent->text(), QString());
    QTest::keyClick(prozent, Qt::Key_Tab);
    EXPECT_EQ(prozent->text(), QStringLiteral("0"));
    fokus(prozent);
    QTest::keyClicks(prozent, QStringLiteral("99999"));
    QTest::keyClick(prozent, Qt::Key_Tab);
    EXPECT_FALSE(prozent->hasFocus());
    EXPECT_EQ(prozent->text(), QStringLiteral("99999"));
    EXPECT_EQ(antworten.messages().size(), 2);

    QTest::mouseMove(box(w, "txtZahlungszielSkonto"));
    EXPECT_EQ(w.lbHilfe()->text(),
              QStringLiteral("Wenn Skonto gewährt wird, wird erscheint das Zahlungsziel in der Rechnung (Eintrag in Tagen)."));
    // Leaving the tab with changes asks.
    antworten.answer(plat::vbNo);
    w.SSTab1()->setCurrentIndex(0);
    EXPECT_EQ(antworten.messageTexts().last(), QStringLiteral("Änderungen speichern?"));
    EXPECT_EQ(zeilen("Zahlungsziele"), 0);
}

TEST_F(Zahlungsziele, TheDepositBoxWritesAtOnce)
{
    {
        frmRenummer w;
        QCheckBox *b = w.findChild<QCheckBox *>(QStringLiteral("chZahlungsziele"));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QStringLiteral("An- und Restzahlungen berechnen"));
        EXPECT_TRUE(w.Seite(5)->isAncestorOf(b));
        EXPECT_FALSE(b->isChecked());
        EXPECT_EQ(zeilen("RechnungAnzahlung"), 0);
        plat::setCheckValue(b, 1);
        EXPECT_EQ(feld("RechnungAnzahlung", "F1").toString(), QStringLiteral("Ja"));
        EXPECT_EQ(strRechnungAnzahlung, QStringLiteral("Ja"));
        plat::setCheckValue(b, 0);
        EXPECT_EQ(feld("RechnungAnzahlung", "F1").toString(), QStringLiteral("Nein"));
        EXPECT_EQ(strRechnungAnzahlung, QStringLiteral("Nein"));
        w.show();
        w.close();
        EXPECT_TRUE(antworten.records().isEmpty());
    }
    // Opening with the setting on ticks the box and writes the row again.
    strRechnungAnzahlung = QStringLiteral("Ja");
    fx.db().execute(QStringLiteral("DELETE FROM tblParameter WHERE Satz = 'RechnungAnzahlung'"));
    frmRenummer w;
    EXPECT_TRUE(w.findChild<QCheckBox *>(QStringLiteral("chZahlungsziele"))->isChecked());
    EXPECT_EQ(feld("RechnungAnzahlung", "F1").toString(), QStringLiteral("Ja"));
}

TEST_F(Zahlungsziele, NightWords)
{
    frmRenummer w;
    zeigen(w, 2);
    QLineEdit *eine = box(w, "txtTextFürÜbernachtung");
    QLineEdit *mehrere = box(w, "txtTextFürÜbernachtungMZ");
    EXPECT_EQ(eine->text(), QStringLiteral("Übernachtung"));
    EXPECT_EQ(mehrere->text(), QStringLiteral("Übernachtungen"));

    // Quotes, ";" and "~" cannot be typed; an emptied box gets its word back.
    fokus(eine);
    QTest::keyClick(eine, Qt::Key_Backspace);
    QTest::keyClicks(eine, QStringLiteral("\"Semi'nar;tag~"));
    EXPECT_EQ(eine->text(), QStringLiteral("Seminartag"));
    EXPECT_TRUE(w.TexteGeändert);
    fokus(mehrere);
    QTest::keyClick(mehrere, Qt::Key_Backspace);
    QTest::keyClicks(mehrere, QStringLiteral("  "));
    fokus(eine);
    EXPECT_EQ(mehrere->text(), QStringLiteral("Übernachtungen"));

    // A box that is empty saves nothing.
    plat::setText(mehrere, QStringLiteral(" "));
    drücken(w, "Command3");
    EXPECT_EQ(feld("TextÜbernachtung", "F1").toString(), QStringLiteral("Seminartag"));
    EXPECT_EQ(strTextÜbernachtung, QStringLiteral("Seminartag"));
    EXPECT_EQ(zeilen("TextÜbernachtungMZ"), 0);
    EXPECT_EQ(strTextÜbernachtungMZ, QStringLiteral("Übernachtungen"));
    EXPECT_FALSE(w.TexteGeändert);

    // The plural's row is found whatever the case of its name.
    fx.einfügen(QStringLiteral("tblParameter"), {{QStringLiteral("Satz"), QStringLiteral("TextÜbernachtungMZ")},
                                                 {QStringLiteral("F1"), QStringLiteral("Nächte")}});
    plat::setText(mehrere, QStringLiteral("Seminartage"));
    w.Command3();
    EXPECT_EQ(zeilen("TextÜbernachtungMZ"), 1);
    EXPECT_EQ(feld("TextÜbernachtungMZ", "F1").toString(), QStringLiteral("Seminartage"));
    EXPECT_EQ(strTextÜbernachtungMZ, QStringLiteral("Seminartage"));
}
