// The billing-address tab: the typing search in the address box, assigning
// the address to the marked rows, the list refresh, the check before closing,
// the account overview, and the address program with the take-over of its
// answer.
#include "tests/invoicewindow/rechnungsfenstertest.h"

#include "data/databasefiles.h"
#include "main/startup/fenstersuchen.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "tests/support/desktop.h"
#include "platform/core/settingsstore.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"
#include "platform/ipc/clipboard.h"
#include "platform/ipc/programstarter.h"
#include "platform/ipc/windowregistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

using namespace stavenor;

namespace {

class Rechnungsadresse : public RechnungsfensterTest {
protected:
    plat::ipc::StartRecorder starter;

    void SetUp() override
    {
        RechnungsfensterTest::SetUp();
        plat::ipc::clearClipboard();
        fx.db().execute(QStringLiteral("UPDATE Address SET Address = 'Lindenweg 3', PostalCode = '79098', "
                                       "City = 'Freiburg' WHERE ID = 1"));
        fx.db().execute(QStringLiteral("UPDATE Address SET FirstName = 'Hans', Address = 'Hauptstr. 7', "
                                       "PostalCode = '10115', City = 'Berlin' WHERE ID = 4"));
    }
    void TearDown() override
    {
        RechnungsfensterTest::TearDown();
        plat::ipc::clearClipboard();
        FensterAufrufe().clear();
    }

    plat::DataCombo *box() { return qobject_cast<plat::DataCombo *>(fenster.Steuerelement(QStringLiteral("cboGastNeu"))); }
    QString t(const char *name) { return fenster.Text(QString::fromUtf8(name)); }
    QAbstractButton *knopf(const char *name)
    {
        return qobject_cast<QAbstractButton *>(fenster.Steuerelement(QString::fromUtf8(name)));
    }
    // The window of reservation 5 on its address tab.
    void öffnen()
    {
        laden(5);
        fenster.SSTab1()->setCurrentIndex(1);
        fenster.Dialog()->activateWindow();
    }
    // Types each character as a key press and release (also those QTest
    // does not spell, such as "ü").
    void tippen(const QString &zeichen)
    {
        box()->setFocus();
        for (const QChar c : zeichen) {
            const int taste = c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
            QKeyEvent drücken(QEvent::KeyPress, taste, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box()->lineEdit(), &drücken);
            QKeyEvent loslassen(QEvent::KeyRelease, taste, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box()->lineEdit(), &loslassen);
        }
    }
    void taste(Qt::Key key)
    {
        box()->setFocus();
        QTest::keyClick(box()->lineEdit(), key);
    }
    QStringList details() { return {t("txtVorname"), t("fldStraße"), t("fldPLZ"), t("fldStadt")}; }
    // Marks rows von to bis of the grid.
    void markieren(int von, int bis)
    {
        grid().setRow(von);
        grid().setRowSel(bis);
    }
    QVariant adressePo(int id) { return wert(QStringLiteral("SELECT IDAdressePo FROM tbRePosten WHERE IDRePosten = ?"), {id}); }
    QVariant adresseBel(int id)
    {
        return wert(QStringLiteral("SELECT IDAdressRechnung FROM tblBelegung WHERE ID = ?"), {id});
    }
    // An empty file of that name in the program folder: the start finds the
    // program, the recorder starts nothing.
    void programmAnlegen() { QFile(env.file(QStringLiteral("adress"))).open(QIODevice::WriteOnly); }
};

// --- The typing search ---------------------------------------------------------------------

TEST_F(Rechnungsadresse, TippsucheFindetErgänztUndLeert)
{
    öffnen();
    plat::setText(box(), QString());
    tippen(QStringLiteral("m"));
    EXPECT_EQ(box()->text(), QStringLiteral("Müller"));
    EXPECT_EQ(box()->lineEdit()->selectedText(), QStringLiteral("üller"));
    EXPECT_EQ(details(), (QStringList{"Hans", "Hauptstr. 7", "10115", "Berlin"}));
    EXPECT_EQ(t("txtIDadresse"), QStringLiteral("4"));
    EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("4"));

    // A letter that continues no name: the text stays, its last letter marked.
    tippen(QStringLiteral("x"));
    EXPECT_EQ(box()->text(), QStringLiteral("Mx"));
    EXPECT_EQ(box()->lineEdit()->selectedText(), QStringLiteral("x"));
    EXPECT_EQ(details(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(t("txtIDadresse"), QStringLiteral("0"));
    tippen(QStringLiteral("ü"));
    EXPECT_EQ(box()->text(), QStringLiteral("Müller"));
    EXPECT_EQ(box()->lineEdit()->selectedText(), QStringLiteral("ller"));
    EXPECT_EQ(t("txtIDadresse"), QStringLiteral("4"));
    EXPECT_EQ(t("txtVorname"), QStringLiteral("Hans"));

    // Backspace with the caret after the first letter empties box and fields.
    box()->setSelStart(1);
    box()->setSelLength(0);
    taste(Qt::Key_Backspace);
    EXPECT_EQ(box()->text(), QString());
    EXPECT_EQ(details(), (QStringList{"", "", "", ""}));

    // Case does not count; the whole name typed keeps nothing marked.
    tippen(QStringLiteral("WAGNER"));
    EXPECT_EQ(box()->text(), QStringLiteral("Wagner"));
    EXPECT_EQ(t("txtIDadresse"), QStringLiteral("1"));
    EXPECT_EQ(t("fldStadt"), QStringLiteral("Freiburg"));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Rechnungsadresse, VerboteneZeichenEingabetasteUndVerlassen)
{
    öffnen();
    plat::setText(box(), QString());
    tippen(QStringLiteral("W"));
    ASSERT_EQ(box()->text(), QStringLiteral("Wagner"));
    tippen(QStringLiteral("'~;"));
    EXPECT_EQ(box()->text(), QStringLiteral("Wagner"));
    taste(Qt::Key_Return);
    EXPECT_EQ(fenster.Dialog()->focusWidget(), fenster.Steuerelement(QStringLiteral("txtVorname")));

    // Leaving with a name that is no address, or with nothing, is refused.
    for (const QString &eingabe : {QStringLiteral("Xyz"), QString(), QStringLiteral("O'Neil")}) {
        box()->setFocus();
        plat::setText(box(), eingabe);
        antworten.answer(plat::vbOK);
        EXPECT_FALSE(plat::validateControl(box())) << eingabe.toStdString();
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(antworten.messages().at(0).text, QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste."));
        EXPECT_EQ(antworten.messages().at(0).title, FensterTitel);
        antworten.clear();
    }
    // An apostrophe is only a character of the name.
    fx.einfügen(QStringLiteral("Address"), felder({{"ID", 9}, {"LastName", "O'Neil"}}));
    EXPECT_TRUE(plat::validateControl(box()));
    EXPECT_TRUE(antworten.records().isEmpty());

    // An address without first name empties that field.
    box()->setBoundText(1);
    EXPECT_EQ(t("txtVorname"), QStringLiteral("Anna"));
    box()->setBoundText(3);
    EXPECT_EQ(t("txtVorname"), QString());
    EXPECT_EQ(t("txtIDadresse"), QStringLiteral("3"));
}

// --- Assigning ----------------------------------------------------------------------------------

TEST_F(Rechnungsadresse, ZuordnenÜberMehrereZeilenÜberspringtAbgerechnete)
{
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID = 6"));
    öffnen();
    ASSERT_EQ(zeilen(), (QStringList{"B5", "Z101", "Z102", "B6", "B8"}));
    markieren(2, 5);
    fenster.cboGastNeuSetzen(QStringLiteral("4"));
    plat::press(knopf("cmdAdressZU"));
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(adressePo(101).toInt(), 4);
    EXPECT_EQ(adressePo(102).toInt(), 4);
    EXPECT_EQ(adresseBel(8).toInt(), 4);
    EXPECT_EQ(adresseBel(6).toInt(), 3);
    // The grid shows the new addresses, the first position is current again.
    EXPECT_EQ(grid().TextMatrix(5, 2), QStringLiteral("4"));
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(t("txtID"), QStringLiteral("101"));

    // One billed row marked: the message, nothing written.
    markieren(4, 4);
    antworten.answer(plat::vbOK);
    plat::press(knopf("cmdAdressZU"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).text,
              QStringLiteral("Dieser Posten wurde bereits abgerechnet. Zum Ändern stornieren Sie zunächst die Rechnung."));
    EXPECT_EQ(adresseBel(6).toInt(), 3);
}

TEST_F(Rechnungsadresse, LeereOderUnbekannteAdresseSchreibtNichts)
{
    öffnen();
    // The box empty: one message, nothing written for that row or later ones.
    markieren(2, 3);
    plat::setText(box(), QString());
    antworten.answer(plat::vbOK);
    plat::press(knopf("cmdAdressZU"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).text, QStringLiteral("Wählen Sie zunächst einen Eintrag aus der Liste."));
    EXPECT_TRUE(adressePo(101).isNull());
    EXPECT_EQ(adressePo(102).toInt(), 3);
    antworten.clear();

    // A text that names no address: a message for each row, each row tried.
    markieren(2, 3);
    plat::setText(box(), QStringLiteral("Niemand"));
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    plat::press(knopf("cmdAdressZU"));
    ASSERT_EQ(antworten.messages().size(), 2);
    for (const auto &m : antworten.messages())
        EXPECT_EQ(m.text, QStringLiteral("Die Zuordnung konnte nicht gespeichert werden."));
    EXPECT_TRUE(adressePo(101).isNull());
    EXPECT_EQ(adressePo(102).toInt(), 3);
}

TEST_F(Rechnungsadresse, EineAndereArbeitsstationHatInzwischenAbgerechnet)
{
    öffnen();
    ASSERT_EQ(grid().TextMatrix(4, 5), QStringLiteral("Nein"));
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID = 6"));
    fx.db().execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Ja' WHERE IDRePosten = 101"));
    markieren(2, 5);
    fenster.cboGastNeuSetzen(QStringLiteral("4"));
    plat::press(knopf("cmdAdressZU"));
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(adresseBel(6).toInt(), 3);
    EXPECT_TRUE(adressePo(101).isNull());
    EXPECT_EQ(adressePo(102).toInt(), 4);
    EXPECT_EQ(adresseBel(8).toInt(), 4);
}

TEST_F(Rechnungsadresse, FilterFolgtDerAdresseImFeld)
{
    öffnen();
    plat::press(qobject_cast<QAbstractButton *>(fenster.Steuerelement(QStringLiteral("opRePosten"), 1)));
    fenster.cboGastNeuSetzen(QStringLiteral("3"));
    EXPECT_EQ(zeilen(), (QStringList{"Z102", "B6"}));
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_EQ(t("txtID"), QStringLiteral("102"));
    EXPECT_EQ(t("txtSchliessenMeldung"), QStringLiteral("0"));
}

TEST_F(Rechnungsadresse, AktualisierenZeigtNeueAdressenUndBehältDieAuswahl)
{
    öffnen();
    fenster.cboGastNeuSetzen(QStringLiteral("4"));
    const int vorher = box()->rowCount();
    fx.einfügen(QStringLiteral("Address"), felder({{"ID", 20}, {"LastName", "Abel"}}));
    plat::press(knopf("cmdAktualisieren"));
    EXPECT_EQ(box()->rowCount(), vorher + 1);
    EXPECT_EQ(box()->rowText(0), QStringLiteral("Abel"));
    EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("4"));
    EXPECT_EQ(t("txtIDadresse"), QStringLiteral("4"));

    // A field that holds no whole number counts as no address.
    fenster.TextSetzen(QStringLiteral("txtIDadresse"), QStringLiteral("4,5"));
    plat::press(knopf("cmdAktualisieren"));
    EXPECT_EQ(t("txtIDadresse"), QStringLiteral("0"));
    EXPECT_EQ(fenster.cboGastNeu(), QString());
}

// --- The check before other actions --------------------------------------------------------------

TEST_F(Rechnungsadresse, SchliessenFragtNachDerGeändertenAdresse)
{
    const auto aufZeile3 = [this] {
        öffnen();
        grid().setRow(3);
        emit grid().SelChange();
        EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("3"));
        fenster.cboGastNeuSetzen(QStringLiteral("4"));
    };
    aufZeile3();
    antworten.answer(plat::vbCancel);
    EXPECT_FALSE(fenster.Entladen());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).text, QStringLiteral("Geänderte Rechnungsadresse speichern?"));
    EXPECT_EQ(antworten.messages().at(0).title, QStringLiteral("Rechnungsadresse zuordnen"));
    EXPECT_EQ(antworten.messages().at(0).buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(antworten.messages().at(0).icon, plat::Icon::Question);
    ASSERT_NE(fenster.Dialog(), nullptr);

    // No: the row's address comes back, the window closes.
    antworten.answer(plat::vbNo);
    EXPECT_TRUE(fenster.Entladen());
    EXPECT_EQ(adressePo(102).toInt(), 3);

    // Yes: assigned, then closed.
    aufZeile3();
    antworten.answer(plat::vbYes);
    EXPECT_TRUE(fenster.Entladen());
    EXPECT_EQ(adressePo(102).toInt(), 4);

    // The first row, where the window opens, is compared too.
    antworten.clear();
    öffnen();
    fenster.cboGastNeuSetzen(QStringLiteral("4"));
    antworten.answer(plat::vbNo);
    EXPECT_TRUE(fenster.Entladen());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).text, QStringLiteral("Geänderte Rechnungsadresse speichern?"));
}

// --- The account overview ------------------------------------------------------------------------

TEST_F(Rechnungsadresse, KontoübersichtBekommtAdresseUndReservierung)
{
    öffnen();
    plat::setText(box(), QString());
    antworten.answer(plat::vbOK);
    plat::press(knopf("cmdÜebersicht"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).text, QStringLiteral("Wählen Sie einen Eintrag im Feld 'Nachname'."));
    EXPECT_EQ(antworten.messages().at(0).icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages().at(0).title, FensterTitel);
    EXPECT_TRUE(FensterAufrufe().isEmpty());

    fenster.cboGastNeuSetzen(QStringLiteral("1"));
    frmZahlungAdr::Instanz().IDAdresse = 0;
    plat::press(knopf("cmdÜebersicht"));
    ASSERT_EQ(FensterAufrufe().size(), 1);
    EXPECT_EQ(FensterAufrufe().at(0).Fenster, QStringLiteral("frmZahlungAdr"));
    EXPECT_EQ(frmZahlungAdr::Instanz().IDAdresse, 1);
    EXPECT_EQ(frmZahlungAdr::Instanz().IDBelegung, 5);
}

// --- The address program -------------------------------------------------------------------------

TEST_F(Rechnungsadresse, OhneAdressprogrammNurDieMeldung)
{
    öffnen();
    antworten.answer(plat::vbOK);
    plat::press(knopf("cmdADressverw"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).text, QStringLiteral("Die Adressverwaltung ist als Zusatzmodul erhältlich."));
    EXPECT_TRUE(starter.calls.isEmpty());
    EXPECT_FALSE(fenster.timeAdresse()->isActive());
}

TEST_F(Rechnungsadresse, StartetMitDerAdresseOhneOffeneZuSchliessen)
{
    programmAnlegen();
    öffnen();
    // An address program already open stays open.
    plat::ipc::announceWindow(7001, QStringLiteral("Adressverwaltung Version 4.01"));
    int schliessen = 0;
    plat::ipc::setCloseRequestHandler([&](quint64) { ++schliessen; });

    fenster.cboGastNeuSetzen(QStringLiteral("3"));
    QTest::mouseDClick(box()->lineEdit(), Qt::LeftButton);
    ASSERT_EQ(starter.calls.size(), 1);
    EXPECT_TRUE(starter.calls.at(0).binary.endsWith(QStringLiteral("/adress")));
    EXPECT_EQ(starter.calls.at(0).arguments, QStringLiteral("3"));
    EXPECT_TRUE(fenster.timeAdresse()->isActive());
    // While its window is announced, a tick does nothing.
    plat::ipc::setClipboardText(QStringLiteral("4"));
    fenster.timeAdresse_Timer();
    EXPECT_TRUE(fenster.timeAdresse()->isActive());
    EXPECT_EQ(plat::ipc::clipboardText(), QStringLiteral("4"));
    plat::ipc::withdrawWindow(7001);

    // The button without an address: "0".
    fenster.timeAdresse()->stop();
    fenster.cboGastNeuSetzen(QStringLiteral("0"));
    plat::press(knopf("cmdADressverw"));
    ASSERT_EQ(starter.calls.size(), 2);
    EXPECT_EQ(starter.calls.at(1).arguments, QStringLiteral("0"));
    EXPECT_TRUE(fenster.timeAdresse()->isActive());

    // The menu: nothing after the blank, no watch, the clipboard untouched.
    fenster.timeAdresse()->stop();
    fenster.MenüWählen(QStringLiteral("mnuAdress"));
    ASSERT_EQ(starter.calls.size(), 3);
    EXPECT_EQ(starter.calls.at(2).arguments, QString());
    EXPECT_FALSE(fenster.timeAdresse()->isActive());
    fenster.cboGastNeuSetzen(QStringLiteral("4"));
    fenster.MenüWählen(QStringLiteral("mnuAdress"));
    EXPECT_EQ(starter.calls.at(3).arguments, QStringLiteral("4"));
    EXPECT_EQ(plat::ipc::clipboardText(), QStringLiteral("4"));
    QCoreApplication::processEvents();
    EXPECT_EQ(schliessen, 0);
    plat::ipc::setCloseRequestHandler(nullptr);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Rechnungsadresse, DieUhrWartetBisDasGestarteteProgrammSeinFensterZeigt)
{
    programmAnlegen();
    öffnen();
    // The started process runs (this one stands in) and has shown no window.
    starter.processId = QCoreApplication::applicationPid();
    plat::press(knopf("cmdADressverw"));
    plat::ipc::setClipboardText(QStringLiteral("4"));
    fenster.timeAdresse_Timer();
    fenster.timeAdresse_Timer();
    EXPECT_TRUE(fenster.timeAdresse()->isActive());
    EXPECT_EQ(plat::ipc::clipboardText(), QStringLiteral("4"));
    // Once its window has been shown and has gone, the watch ends.
    plat::ipc::announceWindow(7002, QStringLiteral("Adressverwaltung - Detail   Version 4.01"));
    fenster.timeAdresse_Timer();
    plat::ipc::withdrawWindow(7002);
    fenster.timeAdresse_Timer();
    EXPECT_FALSE(fenster.timeAdresse()->isActive());
    EXPECT_EQ(plat::ipc::clipboardText(), QString());
}

TEST_F(Rechnungsadresse, DieAntwortWirdNurAusDemAdressfeldÜbernommen)
{
    öffnen();
    fenster.cboGastNeuSetzen(QStringLiteral("3"));
    box()->setFocus();
    fx.einfügen(QStringLiteral("Address"), felder({{"ID", 17}, {"LastName", "Zeller"}, {"FirstName", "Jana"}}));

    // Yes: the new address of the address program is shown.
    fenster.timeAdresse()->start();
    plat::ipc::setClipboardText(QStringLiteral("17"));
    antworten.answer(plat::vbYes);
    fenster.timeAdresse_Timer();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).text, QStringLiteral("Adresse übernehmen?"));
    EXPECT_EQ(antworten.messages().at(0).title, QStringLiteral("Adresse übernehmen"));
    EXPECT_EQ(antworten.messages().at(0).buttons, plat::Buttons::YesNo);
    EXPECT_EQ(antworten.messages().at(0).icon, plat::Icon::Question);
    EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("17"));
    EXPECT_EQ(t("txtVorname"), QStringLiteral("Jana"));
    EXPECT_FALSE(fenster.timeAdresse()->isActive());
    EXPECT_EQ(plat::ipc::clipboardText(), QString());

    // No: the previous address stays.
    fenster.cboGastNeuSetzen(QStringLiteral("3"));
    plat::ipc::setClipboardText(QStringLiteral("17"));
    antworten.answer(plat::vbNo);
    fenster.timeAdresse_Timer();
    EXPECT_EQ(antworten.messages().size(), 2);
    EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("3"));
    antworten.clear();

    // The same address: the list is read again, nothing asked.
    fx.einfügen(QStringLiteral("Address"), felder({{"ID", 18}, {"LastName", "Aal"}}));
    plat::ipc::setClipboardText(QStringLiteral("3"));
    fenster.timeAdresse_Timer();
    EXPECT_EQ(box()->rowText(0), QStringLiteral("Aal"));
    EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("3"));

    // No number or 0: nothing taken over.
    for (const char *antwort : {"abc", "0"}) {
        plat::ipc::setClipboardText(QString::fromLatin1(antwort));
        fenster.timeAdresse_Timer();
        EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("3"));
        EXPECT_EQ(plat::ipc::clipboardText(), QString());
    }

    // The document date disabled (a billed row): not offered.
    fenster.Steuerelement(QStringLiteral("txtDatumRechnung"))->setEnabled(false);
    plat::ipc::setClipboardText(QStringLiteral("17"));
    fenster.timeAdresse_Timer();
    EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("3"));
    EXPECT_EQ(plat::ipc::clipboardText(), QString());
    fenster.Steuerelement(QStringLiteral("txtDatumRechnung"))->setEnabled(true);

    // The focus on the button: nothing taken over.
    fenster.Steuerelement(QStringLiteral("cmdADressverw"))->setFocus();
    plat::ipc::setClipboardText(QStringLiteral("17"));
    fenster.timeAdresse_Timer();
    EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("3"));
    EXPECT_EQ(plat::ipc::clipboardText(), QString());
    EXPECT_TRUE(antworten.records().isEmpty());
}

// Back from the address program (or any other program) the window is as
// the user left it: the unsaved mark stays, and the focus is still in the
// address box, where the tick takes the answer.
TEST_F(Rechnungsadresse, RückkehrAusEinemAnderenProgrammLässtEingabeUndFokus)
{
    öffnen();
    ASSERT_TRUE(testsupport::bisAktiv(fenster.Dialog()));
    fenster.cboGastNeuSetzen(QStringLiteral("3"));
    fx.einfügen(QStringLiteral("Address"), felder({{"ID", 17}, {"LastName", "Zeller"}, {"FirstName", "Jana"}}));
    fenster.TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("1"));
    box()->setFocus();

    testsupport::zurückAusAnderemProgramm(fenster.Dialog());
    EXPECT_EQ(t("txtSchliessenMeldung"), QStringLiteral("1"));
    QWidget *fokus = QApplication::focusWidget();
    EXPECT_TRUE(fokus == box() || box()->isAncestorOf(fokus)) << (fokus ? fokus->objectName().toStdString() : "");

    fenster.timeAdresse()->start();
    plat::ipc::setClipboardText(QStringLiteral("17"));
    antworten.answer(plat::vbYes);
    fenster.timeAdresse_Timer();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).text, QStringLiteral("Adresse übernehmen?"));
    EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("17"));
}

TEST_F(Rechnungsadresse, EinTickWährendDesZuordnensWartetBisDanach)
{
    öffnen();
    fx.einfügen(QStringLiteral("Address"), felder({{"ID", 17}, {"LastName", "Zeller"}}));
    markieren(2, 3);
    fenster.cboGastNeuSetzen(QStringLiteral("4"));
    box()->setFocus();
    // The tick falls due while the first row is stored; its answer would
    // change the box for the second row.
    plat::ipc::setClipboardText(QStringLiteral("17"));
    antworten.answer(plat::vbYes);
    fenster.timeAdresse()->start(0);
    plat::press(knopf("cmdAdressZU"));
    EXPECT_EQ(adressePo(101).toInt(), 4);
    EXPECT_EQ(adressePo(102).toInt(), 4);
    EXPECT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("17"));
    EXPECT_FALSE(fenster.timeAdresse()->isActive());
}

// --- With the real address program ---------------------------------------------------------------

class EchtesAdressprogramm : public Rechnungsadresse {
protected:
    QTemporaryDir ordner;

    void SetUp() override
    {
        Rechnungsadresse::SetUp();
        // Programs really start here; answers and records of the started
        // program go to files of the test.
        plat::ipc::setStarter(nullptr);
        QFile::link(testsupport::builtProgramFolder() + QStringLiteral("/adress"), env.file(QStringLiteral("adress")));
        QFile::copy(testsupport::shippedFolder() + QLatin1Char('/') + data::kFeiertag, env.file(data::kFeiertag));
        plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("LokalDB"),
                          env.file(data::kLokal));
        // The partial installation lacks the address program's own look-up
        // tables; it reports each once and goes on.
        QFile antwortdatei(ordner.filePath(QStringLiteral("antworten.txt")));
        if (antwortdatei.open(QIODevice::WriteOnly))
            antwortdatei.write(QByteArray("Meldung: OK\n").repeated(10));
        QFile(ordner.filePath(QStringLiteral("protokoll.txt"))).open(QIODevice::WriteOnly);
        qputenv("VELMORA_ANTWORTEN", ordner.filePath(QStringLiteral("antworten.txt")).toLocal8Bit());
        qputenv("VELMORA_PROTOKOLL", ordner.filePath(QStringLiteral("protokoll.txt")).toLocal8Bit());
    }
    void TearDown() override
    {
        // A program left by a failed test does not outlive it.
        for (const plat::ipc::AnnouncedWindow &w : plat::ipc::announcedWindows())
            if (w.title.contains(QStringLiteral("Adressverwaltung")) && w.pid != QCoreApplication::applicationPid())
                ::kill(pid_t(w.pid), SIGKILL);
        qunsetenv("VELMORA_ANTWORTEN");
        qunsetenv("VELMORA_PROTOKOLL");
        Rechnungsadresse::TearDown();
    }
    static bool offen() { return FensterSuchen(true, QStringLiteral("adressverwaltung")); }
};

TEST_F(EchtesAdressprogramm, DieAntwortDesGeschlossenenProgrammsWirdÜbernommen)
{
    öffnen();
    fenster.cboGastNeuSetzen(QStringLiteral("3"));
    QTest::mouseDClick(box()->lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(fenster.timeAdresse()->isActive());
    ASSERT_TRUE(QTest::qWaitFor(offen, 30000));
    fenster.timeAdresse_Timer();
    EXPECT_TRUE(fenster.timeAdresse()->isActive());

    // Closed as a click on its close box would; the ticks take the answer.
    for (const plat::ipc::AnnouncedWindow &w : plat::ipc::announcedWindows()) {
        if (w.title.contains(QStringLiteral("Adressverwaltung"))) {
            EXPECT_TRUE(plat::ipc::requestClose(w));
        }
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return !fenster.timeAdresse()->isActive(); }, 30000));
    EXPECT_FALSE(offen());
    EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("3"));
    EXPECT_EQ(t("txtVorname"), QString());
    EXPECT_EQ(plat::ipc::clipboardText(), QString());
    EXPECT_TRUE(antworten.records().isEmpty());
    // The program showed its detail window.
    bool fensterGezeigt = false;
    for (const plat::DialogRecord &r : plat::readRecordFile(ordner.filePath(QStringLiteral("protokoll.txt"))))
        fensterGezeigt = fensterGezeigt || (r.kind == plat::DialogRecord::Kind::Window &&
                                            r.title.startsWith(QStringLiteral("Adressverwaltung - Detail")));
    EXPECT_TRUE(fensterGezeigt);
}

} // namespace
