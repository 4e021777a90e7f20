// The extra-items window: the four sums and the item values it hands on, the
// defaults of the settings row against the last entries, the number of
// printouts, the amount boxes' keys and format, continuing without extra
// data, cancelling (also by the window frame) and saving the defaults.
#include "tests/invoicing/rechnungstest.h"

#include "main/invoicing/rechnungsposten.h"
#include "main/startup/einstellungswerte.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace stavenor;

namespace {

// The reservation dialog as the window reads it: first name, guest box and
// price.
class Reservierung : public ReservierungsZugriff {
public:
    QString vorname = QStringLiteral("Anna"), gast = QStringLiteral("Wagner"), preis = QStringLiteral("100,00");
    QString ID() const override { return QStringLiteral("5"); }
    QString Kürzel() const override { return {}; }
    QString Von() const override { return {}; }
    QString Bis() const override { return {}; }
    QString Zimmer() const override { return {}; }
    QString Preis() const override { return preis; }
    QString AnzahlGäste() const override { return {}; }
    QString Gast() const override { return gast; }
    QVariant GastID() override { return {}; }
    QString Vorname() const override { return vorname; }
    QVariant RechnungsadresseID() override { return {}; }
    QString Adressfeld(const QString &) const override { return {}; }
    bool ZimmerAusFreien() const override { return false; }
    void ÄnderungSetzen(const QString &) override {}
    void AdressÄnderungSetzen(const QString &) override {}
};

const char *const kTexte[] = {"txtTelefon", "txtMiniBar", "txtGEtränke", "txtRestaurant", "txtSonstiges"};
const char *const kBeträge[] = {"txtTelefonBetrag", "txtMiniBarBetrag", "txtGetränkeBetrag", "txtRestaurantBetrag",
                                "txtSonstigesBetrag"};
const QStringList kVorgaben = {"Telefon", "0,00", "Mini-Bar", "0,00", "Getränke",
                               "0,00",    "Restaurant", "0,00", "Sonstiges", "0,00"};

class RechnungspostenTest : public RechnungsTest {
protected:
    Reservierung reservierung;
    std::unique_ptr<Rechnungsposten> fenster;

    void SetUp() override
    {
        RechnungsTest::SetUp();
        DruckAnzahlVorgabe = 2;
        AktuellerMwStSatz = 19;
        DokumentIstBestätigung = false;
        NurZusatzposten = false;
        ZusatzpostenAbgebrochen = false;
        ZusatzpostenName.clear();
        ZusatzpostenDokumentart = false;
    }
    void TearDown() override
    {
        fenster.reset();
        Rechnungsposten::BeimZeigen() = nullptr;
        for (QString *w : werte())
            w->clear();
        ZusatzpostenName.clear();
        AnzahlAusdrucke = 0;
        RechnungsTest::TearDown();
    }
    static QList<QString *> werte()
    {
        return {&ZusatzTelefonText,    &ZusatzTelefonBetrag,    &ZusatzMiniBarText,  &ZusatzMiniBarBetrag,
                &ZusatzGetränkeText,   &ZusatzGetränkeBetrag,   &ZusatzRestaurantText, &ZusatzRestaurantBetrag,
                &ZusatzSonstigesText,  &ZusatzSonstigesBetrag,  &ZusatzSumme,        &ZusatzSumme2,
                &ZusatzSumme3,         &ZusatzSumme4};
    }
    // The ten item values as text, amount, text, amount ...
    static QStringList posten()
    {
        QStringList l;
        for (int i = 0; i < 10; ++i)
            l << *werte()[i];
        return l;
    }
    static QStringList summen() { return {ZusatzSumme, ZusatzSumme2, ZusatzSumme3, ZusatzSumme4}; }

    Rechnungsposten &öffnen()
    {
        fenster = std::make_unique<Rechnungsposten>(reservierung);
        return *fenster;
    }
    void zeigen()
    {
        fenster->show();
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    }
    QLineEdit *box(const char *name) { return fenster->Feld(QString::fromUtf8(name)); }
    void setzen(const char *name, const QString &text) { plat::setText(box(name), text); }
    QString text(const char *name) { return box(name)->text(); }
    // The ten item boxes as text, amount, text, amount ...
    QStringList boxen()
    {
        QStringList l;
        for (int i = 0; i < 5; ++i)
            l << text(kTexte[i]) << text(kBeträge[i]);
        return l;
    }
    void drücken(const char *knopf) { plat::press(fenster->Knopf(QString::fromUtf8(knopf))); }
    QStringList zeile()
    {
        plat::db::Recordset rs = fx.db().openRecordset(
            QStringLiteral("SELECT F1, F2, F3, F4, F5, F6, F7, F8, F9, F10 FROM tblParameter WHERE Satz = 'Rechnungsposten'"));
        QStringList l;
        if (!rs.eof())
            for (int i = 0; i < 10; ++i)
                l << rs.value(i).toString();
        return l;
    }
};

} // namespace

TEST_F(RechnungspostenTest, OKHandsOnTheItemsAndTheFourSums)
{
    struct Fall {
        const char *name;
        bool bestätigung, nurZusatz;
        const char *preis;
        QList<std::pair<int, const char *>> beträge;
        double satz;
        QStringList summen;
        QStringList posten;
    };
    const Fall fälle[] = {
        {"invoice, all 0", false, false, "100,00", {}, 19, {"100,00", "51,13", "15,97", "8,16"},
         {"", "", "", "", "", "", "", "", "", ""}},
        {"confirmation", true, false, "238,50", {{0, "3,00"}, {1, "12,50"}}, 19, {"254,00", "129,87", "40,55", "20,74"},
         {"Telefon", "3,00", "Mini-Bar", "12,50", "Getränke", "", "Restaurant", "", "Sonstiges", ""}},
        {"invoice, extra items only", false, true, "238,50", {{0, "3,00"}, {1, "12,50"}}, 19,
         {"15,50", "7,92", "2,47", "1,27"}, {"Telefon", "3,00", "Mini-Bar", "12,50", "", "", "", "", "", ""}},
        {"confirmation at 16 %", true, false, "100,00", {{4, "16,00"}}, 16, {"116,00", "59,31", "16,00", "8,18"},
         {"Telefon", "", "Mini-Bar", "", "Getränke", "", "Restaurant", "", "Sonstiges", "16,00"}},
        {"invoice, thousands", false, false, "100,00", {{0, "1234,5"}}, 19, {"1.334,50", "682,32", "213,07", "108,94"},
         {"Telefon", "1.234,50", "", "", "", "", "", "", "", ""}},
        {"unreadable price", false, false, "abc", {{2, "5"}}, 19, {"5,00", "2,56", "0,80", "0,41"},
         {"", "", "", "", "Getränke", "5,00", "", "", "", ""}},
        // Amounts of three decimals count as they are shown: 1,01 + 2,01.
        {"three decimals", false, true, "0", {{0, "1,005"}, {1, "2,005"}}, 19, {"3,02", "1,54", "0,48", "0,25"},
         {"Telefon", "1,01", "Mini-Bar", "2,01", "", "", "", "", "", ""}},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        DokumentIstBestätigung = f.bestätigung;
        NurZusatzposten = f.nurZusatz;
        AktuellerMwStSatz = f.satz;
        ZusatzpostenName.clear();
        reservierung.preis = QString::fromUtf8(f.preis);
        öffnen();
        for (const auto &[posten, betrag] : f.beträge)
            setzen(kBeträge[posten], QString::fromUtf8(betrag));
        drücken("cmdOK");
        EXPECT_EQ(fenster->result(), QDialog::Accepted);
        EXPECT_EQ(summen(), f.summen);
        EXPECT_EQ(posten(), f.posten);
        EXPECT_EQ(ZusatzpostenName, QStringLiteral("Anna Wagner"));
        EXPECT_EQ(ZusatzpostenDokumentart, f.bestätigung);
        EXPECT_EQ(AnzahlAusdrucke, 2);
        EXPECT_FALSE(ZusatzpostenAbgebrochen);
    }
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}

TEST_F(RechnungspostenTest, TheFirstRunCreatesTheDefaultsAndASecondShowsTheLastEntries)
{
    DruckAnzahlVorgabe = 3;
    öffnen();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Weitere Posten für die Rechnung"));
    EXPECT_EQ(plat::text(fenster->form().control("lbTitel")), QStringLiteral("Rechnungsposten für"));
    EXPECT_EQ(plat::text(fenster->form().control("lbName")), QStringLiteral("Anna Wagner"));
    EXPECT_EQ(zeile(), kVorgaben);
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT COUNT(*) FROM tblParameter WHERE Satz = 'Rechnungsposten'")).toInt(), 1);
    EXPECT_EQ(boxen(), kVorgaben);
    EXPECT_EQ(text("txtAnzahlAusdruck"), QStringLiteral("3"));
    EXPECT_EQ(fenster->Knopf("cmdVorgabeSpeichern")->toolTip(),
              QStringLiteral("Speichert die aktuellen Daten als Vorgabewerte"));
    setzen("txtTelefon", QStringLiteral("Telefonate"));
    setzen("txtTelefonBetrag", QStringLiteral("4,50"));
    setzen("txtAnzahlAusdruck", QStringLiteral("5"));
    drücken("cmdOK");

    // The same name and kind: the last entries; the dropped items empty.
    öffnen();
    EXPECT_EQ(boxen(), (QStringList{"Telefonate", "4,50", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(text("txtAnzahlAusdruck"), QStringLiteral("5"));
    drücken("cmdOK");
    EXPECT_EQ(ZusatzSumme, QStringLiteral("104,50"));

    // The other kind of run, or another name (compared exactly): defaults.
    DokumentIstBestätigung = true;
    öffnen();
    EXPECT_EQ(plat::text(fenster->form().control("lbTitel")), QStringLiteral("Posten für"));
    EXPECT_EQ(boxen(), kVorgaben);
    EXPECT_EQ(text("txtAnzahlAusdruck"), QStringLiteral("3"));
    drücken("cmdOK");
    // After a confirmation run a dropped item keeps its text.
    öffnen();
    EXPECT_EQ(boxen(), (QStringList{"Telefon", "", "Mini-Bar", "", "Getränke", "", "Restaurant", "", "Sonstiges", ""}));
    fenster.reset();
    reservierung.vorname = QStringLiteral("anna");
    öffnen();
    EXPECT_EQ(boxen(), kVorgaben);
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT COUNT(*) FROM tblParameter WHERE Satz = 'Rechnungsposten'")).toInt(), 1);
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}

TEST_F(RechnungspostenTest, TheNumberOfPrintouts)
{
    for (const char *eingabe : {"0", "", "abc", "4", "2,6"}) {
        SCOPED_TRACE(eingabe);
        öffnen();
        setzen("txtAnzahlAusdruck", QString::fromUtf8(eingabe));
        drücken("cmdOK");
        const int erwartet = QString::fromUtf8(eingabe) == "4" ? 4 : QString::fromUtf8(eingabe) == "2,6" ? 2 : 1;
        EXPECT_EQ(AnzahlAusdrucke, erwartet);
    }
    // Beyond 16 bits: the message, the window stays open and nothing is taken.
    ZusatzpostenName.clear();
    öffnen();
    zeigen();
    setzen("txtTelefonBetrag", QStringLiteral("9,00"));
    setzen("txtAnzahlAusdruck", QStringLiteral("40000"));
    antworten.answer(plat::vbOK);
    drücken("cmdOK");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Bitte überprüfen Sie die Eingabe."));
    EXPECT_EQ(antworten.messages()[0].title, FensterTitel);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(ZusatzpostenName, QString());
    EXPECT_EQ(ZusatzTelefonBetrag, QString());
    EXPECT_EQ(QApplication::focusWidget(), box("txtAnzahlAusdruck"));
}

TEST_F(RechnungspostenTest, AmountBoxesTakeDigitsMinusOneCommaAndAreFormattedOnLeaving)
{
    öffnen();
    zeigen();
    QLineEdit *b = box("txtMiniBarBetrag");
    b->setFocus();
    b->clear();
    QTest::keyClicks(b, QStringLiteral("1a2,5,;-"));
    EXPECT_EQ(b->text(), QStringLiteral("12,5-"));
    b->clear();
    for (const auto &[ein, aus] : {std::pair{"5", "5,00"}, {"7,5", "7,50"}, {"-3", "-3,00"}, {"1234,567", "1234,57"}}) {
        plat::setText(b, QString::fromUtf8(ein));
        EXPECT_TRUE(plat::validateControl(b));
        EXPECT_EQ(b->text(), QString::fromUtf8(aus));
    }
    // The text boxes refuse the separators of the merge data.
    QLineEdit *t = box("txtMiniBar");
    t->setFocus();
    t->clear();
    QTest::keyClicks(t, QStringLiteral("Bar;~ 1"));
    EXPECT_EQ(t->text(), QStringLiteral("Bar 1"));

    // Text that is no number keeps the focus after the message.
    for (const char *falsch : {",", "-", "5-"}) {
        SCOPED_TRACE(falsch);
        antworten.clear();
        antworten.answer(plat::vbOK);
        b->setFocus();
        plat::setText(b, QString::fromUtf8(falsch));
        QTest::keyClick(b, Qt::Key_Tab);
        EXPECT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Bitte überprüfen Sie die Eingabe.")});
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
        EXPECT_EQ(antworten.messages()[0].title, FensterTitel);
        EXPECT_EQ(QApplication::focusWidget(), b);
        EXPECT_EQ(b->text(), QString::fromUtf8(falsch));
    }
    // OK by its access key (the focus stays in the box) checks the box
    // being edited first.
    antworten.clear();
    antworten.answer(plat::vbOK);
    fenster->cmdOK_Click();
    EXPECT_EQ(antworten.messageTexts().size(), 1);
    EXPECT_TRUE(fenster->isVisible());
    plat::setText(b, QStringLiteral("2"));
    fenster->cmdOK_Click();
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(ZusatzMiniBarBetrag, QStringLiteral("2,00"));
}

TEST_F(RechnungspostenTest, ContinuingWithoutExtraDataDropsEveryItem)
{
    for (bool bestätigung : {false, true}) {
        for (bool nurZusatz : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(bestätigung).arg(nurZusatz).toStdString());
            DokumentIstBestätigung = bestätigung;
            NurZusatzposten = nurZusatz;
            ZusatzpostenName.clear();
            öffnen();
            setzen("txtTelefonBetrag", QStringLiteral("3,00"));
            setzen("txtSonstigesBetrag", QStringLiteral("abc"));
            drücken("cmdWeiter");
            EXPECT_EQ(fenster->result(), QDialog::Accepted);
            EXPECT_EQ(posten(), QStringList(10));
            EXPECT_EQ(ZusatzSumme, nurZusatz ? QStringLiteral("0,00") : QStringLiteral("100,00"));
            EXPECT_EQ(text("txtTelefon"), bestätigung ? QString() : QStringLiteral("Telefon"));
        }
    }
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}

TEST_F(RechnungspostenTest, CancelAndTheWindowFrameChangeNothingButTheCancelFlag)
{
    ZusatzTelefonText = QStringLiteral("alt");
    ZusatzSumme = QStringLiteral("9,00");
    AnzahlAusdrucke = 7;
    const QStringList vorher = posten() + summen();
    for (const char *weg : {"button", "frame", "escape"}) {
        SCOPED_TRACE(weg);
        ZusatzpostenAbgebrochen = false;
        Rechnungsposten::BeimZeigen() = [weg](Rechnungsposten &f) {
            plat::setText(f.Feld("txtTelefonBetrag"), QStringLiteral("5,00"));
            if (QString::fromUtf8(weg) == "button")
                plat::press(f.Knopf("cmdAbbrechen"));
            else if (QString::fromUtf8(weg) == "frame")
                f.close();
            else
                QTest::keyClick(&f, Qt::Key_Escape);
        };
        öffnen().ZeigenModal();
        EXPECT_TRUE(ZusatzpostenAbgebrochen);
        EXPECT_FALSE(fenster->isVisible());
        EXPECT_EQ(posten() + summen(), vorher);
        EXPECT_EQ(AnzahlAusdrucke, 7);
        EXPECT_EQ(ZusatzpostenName, QString());
    }
}

TEST_F(RechnungspostenTest, SavingTheDefaultsStoresTheTenBoxesAsShown)
{
    öffnen();
    setzen("txtTelefon", QStringLiteral("Telefon intern"));
    setzen("txtTelefonBetrag", QStringLiteral("1,5"));
    setzen("txtSonstiges", QString());
    setzen("txtAnzahlAusdruck", QStringLiteral("9"));
    drücken("cmdVorgabeSpeichern");
    EXPECT_EQ(zeile(), (QStringList{"Telefon intern", "1,5", "Mini-Bar", "0,00", "Getränke", "0,00", "Restaurant",
                                    "0,00", "", "0,00"}));
    // OK does not store them; a missing row is not created by saving.
    setzen("txtMiniBar", QStringLiteral("Bar"));
    drücken("cmdOK");
    EXPECT_EQ(zeile().value(2), QStringLiteral("Mini-Bar"));
    ZusatzpostenName.clear();
    öffnen();
    fx.db().execute(QStringLiteral("DELETE FROM tblParameter WHERE Satz = 'Rechnungsposten'"));
    drücken("cmdVorgabeSpeichern");
    EXPECT_TRUE(zeile().isEmpty());
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}

TEST_F(RechnungspostenTest, AnEmptyFieldOfTheRowIsReportedAndTheBoxesKeepWhatTheyGot)
{
    öffnen();
    fenster.reset();
    fx.db().execute(QStringLiteral("UPDATE tblParameter SET F4 = NULL WHERE Satz = 'Rechnungsposten'"));
    antworten.answer(plat::vbOK);
    öffnen();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, FensterTitel);
    EXPECT_EQ(boxen(), (QStringList{"Telefon", "0,00", "Mini-Bar", "", "", "", "", "", "", ""}));
}
