// The guest panel of the reservation dialog, driven offscreen: the typing
// completion of the guest combo, loading and deleting addresses, the
// panel's modes, the address fields and the postcode look-up.
#include "common/plzsuchen.h"
#include "main/guests/gastadresse.h"
#include "main/guests/gastpanel.h"
#include "platform/gui/controlstate.h"
#include "platform/ipc/programstarter.h"
#include "tests/reservation/reservierung_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QPlainTextEdit>

using namespace stavenor;
using namespace restest;

namespace {

using plat::statecolor::Green;
using plat::statecolor::LightYellow;
using plat::statecolor::White;

const QString kGesperrt =
    QStringLiteral("Zum Ändern der Adresse klicken Sie zuerst auf die Schaltfläche 'Adresse ändern'.");
const QString kNochBenutzt =
    QStringLiteral("Die ausgewählte Adresse wird noch  benutzt und kann deswegen nicht gelöscht werden.");

class Gastfeld : public ReservierungTest {
protected:
    QStringList weitereTabellen() const override
    {
        return {QStringLiteral("tbRechnungen"), QStringLiteral("tbAdress_zu_Adress"), QStringLiteral("tbRePosten"),
                QStringLiteral("WeitereGäste")};
    }

    void SetUp() override
    {
        ReservierungTest::SetUp();
        sql("INSERT INTO tbAnreden (IDAnrede, Anrede) VALUES (1, 'Herr'), (2, 'Frau')");
        sql("INSERT INTO tbLänder (ID, Länder) VALUES (1, 'Deutschland'), (2, 'Schweiz')");
        sql("INSERT INTO Address (ID, LastName, FirstName, CompanyName, Address, PostalCode, City, Phone, "
            "\"Tele-Fax\", EMAIL, BemerkAdr, IDAnrede, Anrede, IDLand, Country, OwnerID, Raucher) VALUES "
            "(10, 'Maier', 'Max', 'Maier & Co', 'Hauptstr. 1', '80331', 'München', '089 1', '089 2', "
            "'max@maier.example', 'Stammgast', 1, 'Herrn', 2, 'Italien', 0, 1), "
            "(11, 'Mayer', 'Mia', NULL, 'Ring 2', '10115', 'Berlin', NULL, NULL, NULL, NULL, NULL, 'Frau Dr.', "
            "NULL, 'Österreich', 1, 0), "
            "(12, 'Müller', 'Udo', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 0)");
    }

    static plat::DataCombo *gast(ReservierungsFenster *f)
    {
        return qobject_cast<plat::DataCombo *>(s(f, "cboGastNeu"));
    }
    static void tippen(ReservierungsFenster *f, const QString &zeichen)
    {
        gast(f)->setFocus();
        QTest::keyClicks(gast(f)->lineEdit(), zeichen);
    }
    static void taste(ReservierungsFenster *f, Qt::Key key)
    {
        gast(f)->setFocus();
        QTest::keyClick(gast(f)->lineEdit(), key);
    }
    // Leaves a field for the next one by Tab.
    static void verlassen(QWidget *w)
    {
        w->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    static QString markiert(ReservierungsFenster *f) { return gast(f)->lineEdit()->selectedText(); }
    static void klicken(ReservierungsFenster *f, const char *name)
    {
        plat::press(qobject_cast<QAbstractButton *>(s(f, name)));
    }
    // A new reservation with the guest combo emptied, Maier loaded before.
    ReservierungsFenster *mitMaier()
    {
        ReservierungsFenster *f = neu();
        gast(f)->setBoundText(10);
        EXPECT_EQ(text(f, "txtVorname"), "Max");
        plat::setText(gast(f), QString());
        return f;
    }
    static qsizetype zählen(const char *sqlText, const QVariantList &werte = {})
    {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(QString::fromUtf8(sqlText), werte);
        return rs.eof() ? 0 : rs.value(0).toLongLong();
    }
};

} // namespace

// --- Typing completion ----------------------------------------------------------

TEST_F(Gastfeld, TippenErgaenztDenNachnamenOhneDieAdresseZuLaden)
{
    for (const QString &eingabe : {QStringLiteral("May"), QStringLiteral("mAY")}) {
        ReservierungsFenster *f = mitMaier();
        tippen(f, eingabe);
        EXPECT_EQ(gast(f)->text(), "Mayer") << eingabe.toStdString();
        EXPECT_EQ(markiert(f), "er");
        // The panel keeps the address loaded before.
        EXPECT_EQ(text(f, "txtVorname"), "Max");
        EXPECT_TRUE(antworten.records().isEmpty());
        frmReservierung::Instanz().Schließen();
    }
}

TEST_F(Gastfeld, ZweiZeichenOhneSucheUndVerboteneZeichen)
{
    ReservierungsFenster *f = neu();
    tippen(f, "Xq");
    EXPECT_EQ(gast(f)->text(), "Xq");
    tippen(f, ";'~");
    taste(f, Qt::Key_Return);
    EXPECT_EQ(gast(f)->text(), "Xq");
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(text(f, "txtIDadresse"), "0");
}

TEST_F(Gastfeld, SucheMitMusterzeichenUndApostrophFindetNurDiese)
{
    sql("INSERT INTO Address (ID, LastName) VALUES (20, 'O''Brien'), (21, 'A_bc'), (22, 'Axbc')");
    QString name;
    EXPECT_EQ(NachnameSuchen(QStringLiteral("o'b"), name), 20);
    EXPECT_EQ(name, "O'Brien");
    EXPECT_EQ(NachnameSuchen(QStringLiteral("a_"), name), 21);
    EXPECT_EQ(NachnameSuchen(QStringLiteral("ax"), name), 22);
    for (const char *muster : {"*", "%", "?", "#", "[", "M*", "M%"})
        EXPECT_EQ(NachnameSuchen(QString::fromUtf8(muster), name), 0) << muster;
    EXPECT_EQ(NachnameSuchen(QStringLiteral("mü"), name), 12);
}

TEST_F(Gastfeld, FehlgeschlageneSucheWirdGemeldetUndDieTasteBleibt)
{
    ReservierungsFenster *f = neu();
    tippen(f, "Ma");
    sql("DROP TABLE Address");
    // The search's failure, then the box's own reading of its list.
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    tippen(f, "y");
    ASSERT_EQ(antworten.messages().size(), 2);
    EXPECT_TRUE(antworten.messages()[0].text.contains("Address"));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_EQ(gast(f)->text(), "May");
}

TEST_F(Gastfeld, KeinTrefferBereitetEineNeueAdresseVor)
{
    struct Fall {
        const char *stammkunden; // F1 of the row, nullptr = no row
        int stammkunde;
    } fälle[] = {{nullptr, 1}, {"Nein", 0}, {"Ja", 1}};
    for (const Fall &fall : fälle) {
        sql("DELETE FROM tblParameter WHERE Satz = 'Stammkunden'");
        if (fall.stammkunden)
            sql("INSERT INTO tblParameter (Satz, F1) VALUES ('Stammkunden', ?)", {QString::fromUtf8(fall.stammkunden)});
        ReservierungsFenster *f = mitMaier();
        plat::setCheckValue(s(f, "chStammkunde"), 1 - fall.stammkunde);
        const int piepser = plat::beepCount();
        antworten.answer(plat::vbCancel);
        tippen(f, "Xyz");
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(antworten.messages()[0].text, "Neue Adresse anlegen?");
        EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::OKCancel);
        EXPECT_EQ(antworten.messages()[0].title, kTitel);
        EXPECT_EQ(plat::beepCount(), piepser + 1);
        for (const char *feld : {"txtVorname", "fldPLZ", "fldStadt", "txtAnrede", "fldFirma", "fldEmail",
                                 "txtBemerkAdr", "fldStraße", "fldTelefon", "fldFax"})
            EXPECT_EQ(text(f, feld), "") << feld;
        EXPECT_EQ(text(f, "cboLand"), "Deutschland");
        EXPECT_EQ(plat::checkValue(s(f, "chStammkunde")), fall.stammkunde);
        EXPECT_EQ(text(f, "txtIDadresse"), "0");
        // Cancel keeps the text with its last character marked.
        EXPECT_EQ(gast(f)->text(), "Xyz");
        EXPECT_EQ(markiert(f), "z");
        EXPECT_FALSE(f->NeueAdresse);
        antworten.clear();
        frmReservierung::Instanz().Schließen();
    }
}

TEST_F(Gastfeld, KeinTrefferMitOkLegtEineNeueAdresseAn)
{
    ReservierungsFenster *f = mitMaier();
    antworten.answer(plat::vbOK);
    tippen(f, "Xyz");
    EXPECT_TRUE(f->NeueAdresse);
    EXPECT_EQ(gast(f)->text(), "Xyz");
    EXPECT_EQ(farbe(f, "fldStraße"), White);
    // In the new-address mode typing searches nothing.
    tippen(f, "ab");
    EXPECT_EQ(gast(f)->text(), "Xyzab");
    EXPECT_EQ(antworten.messages().size(), 1);
}

TEST_F(Gastfeld, RuecktasteHinterDemErstenZeichenFragtNicht)
{
    ReservierungsFenster *f = mitMaier();
    plat::setText(gast(f), "Mx");
    gast(f)->setFocus();
    gast(f)->lineEdit()->setCursorPosition(1);
    QTest::keyClick(gast(f)->lineEdit(), Qt::Key_Backspace);
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(text(f, "txtVorname"), "");
    EXPECT_EQ(text(f, "cboLand"), "Deutschland");
}

TEST_F(Gastfeld, VerlassenNachErgaenzungLaedtDieGefundeneAdresse)
{
    ReservierungsFenster *f = mitMaier();
    tippen(f, "May");
    ASSERT_EQ(gast(f)->text(), "Mayer");
    verlassen(gast(f));
    EXPECT_EQ(text(f, "txtVorname"), "Mia");
    EXPECT_EQ(text(f, "fldStraße"), "Ring 2");
    EXPECT_EQ(text(f, "txtIDadresse"), "11");
    EXPECT_EQ(gast(f)->boundText().toString(), "11");
    EXPECT_EQ(text(f, "Änderung"), "Ja");
}

TEST_F(Gastfeld, EineNachDerErgaenzungGewaehlteZeileBleibtGewaehlt)
{
    sql("INSERT INTO Address (ID, LastName, FirstName, Raucher) VALUES (13, 'Mayer', 'Mona', 0)");
    ReservierungsFenster *f = mitMaier();
    tippen(f, "May");
    ASSERT_EQ(gast(f)->text(), "Mayer");
    // The second Mayer chosen from the list: leaving the box keeps it.
    gast(f)->setBoundText(13);
    EXPECT_EQ(text(f, "txtVorname"), "Mona");
    verlassen(gast(f));
    EXPECT_EQ(text(f, "txtVorname"), "Mona");
    EXPECT_EQ(text(f, "txtIDadresse"), "13");
}

// --- Loading ----------------------------------------------------------------------

TEST_F(Gastfeld, LadenFuelltDasPanelInAllenFeldern)
{
    ReservierungsFenster *f = neu();
    plat::setText(s(f, "AdressÄnderung"), "Nein");
    gast(f)->setBoundText(10);
    const std::pair<const char *, const char *> erwartet[] = {
        {"txtVorname", "Max"},     {"fldStraße", "Hauptstr. 1"}, {"fldPLZ", "80331"},
        {"txtAnrede", "Herr"},     {"fldFirma", "Maier & Co"},   {"cboLand", "Schweiz"},
        {"txtBemerkAdr", "Stammgast"}, {"fldEmail", "max@maier.example"}, {"fldStadt", "München"},
        {"fldTelefon", "089 1"},   {"fldFax", "089 2"},          {"txtIDadresse", "10"}};
    for (const auto &[feld, wert] : erwartet)
        EXPECT_EQ(text(f, feld), QString::fromUtf8(wert)) << feld;
    EXPECT_EQ(plat::checkValue(s(f, "chStammkunde")), 1);
    EXPECT_EQ(plat::checkValue(s(f, "chRaucher")), 1);
    EXPECT_EQ(text(f, "AdressÄnderung"), "Ja");

    // Without a list salutation the text one; without IDLand the old country
    // text; an empty first name and company after another address stay empty.
    gast(f)->setBoundText(11);
    EXPECT_EQ(text(f, "txtAnrede"), "Frau Dr.");
    EXPECT_EQ(text(f, "cboLand"), "Österreich");
    EXPECT_EQ(text(f, "fldFirma"), "");
    EXPECT_EQ(plat::checkValue(s(f, "chStammkunde")), 0);
    EXPECT_EQ(plat::checkValue(s(f, "chRaucher")), 0);
    gast(f)->setBoundText(2);
    EXPECT_EQ(text(f, "txtVorname"), "");
    EXPECT_EQ(text(f, "fldStraße"), "");
}

// With room and period proposed the guest box comes first and takes the
// focus; once entered it stands fifth again, after room and period, so that
// Tab and Shift+Tab go on from there and not from the start of the order.
TEST_F(Gastfeld, MitZimmerUndZeitraumBeginntDieTabfolgeBeimGast)
{
    ReservierungsFenster *f = neu(QDate::currentDate(), QDate::currentDate().addDays(2), 1);
    ASSERT_FALSE(text(f, "fldZimmer").isEmpty());
    ASSERT_TRUE(gast(f)->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == gast(f));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), s(f, "txtBeNummer_eigen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), s(f, "fldBis"));
}

TEST_F(Gastfeld, GespeicherteReservierungLaedtIhrenGast)
{
    Zeile z;
    z.gast = 11;
    speichern(z);
    ReservierungsFenster *f = öffnen(1);
    EXPECT_EQ(gast(f)->text(), "Mayer");
    EXPECT_EQ(text(f, "txtVorname"), "Mia");
    EXPECT_EQ(text(f, "txtIDadresse"), "11");
    EXPECT_EQ(text(f, "Änderung"), "Nein");
}

TEST_F(Gastfeld, KlickAufDieGewaehlteZeileMarkiertDieReservierung)
{
    ReservierungsFenster *f = neu();
    gast(f)->setBoundText(10);
    plat::setText(s(f, "Änderung"), "Nein");
    gast(f)->showPopup();
    emit gast(f)->activated(gast(f)->currentIndex());
    gast(f)->hidePopup();
    EXPECT_EQ(text(f, "Änderung"), "Ja");
}

TEST_F(Gastfeld, LadefehlerEndetAmFeldUndWirdGemeldet)
{
    sql("UPDATE Address SET Raucher = NULL WHERE ID = 11");
    ReservierungsFenster *f = neu();
    // Once from the change of the box, once from the choice of its row.
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    gast(f)->setBoundText(11);
    EXPECT_EQ(text(f, "fldStraße"), "Ring 2");
    EXPECT_EQ(text(f, "txtVorname"), "Mia");
    ASSERT_FALSE(antworten.messages().isEmpty());
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
}

// --- Deleting with F2 ---------------------------------------------------------------

TEST_F(Gastfeld, F2LoeschtNurUnbenutzteAdressen)
{
    // 11 is the guest and 12 the invoice address of a reservation; 10 has none.
    Zeile z;
    z.gast = 11;
    speichern(z);
    sql("UPDATE tblBelegung SET IDAdressRechnung = 12 WHERE ID = 1");
    sql("UPDATE Address SET BenutztVon1 = ?, BenutztVon2 = 'Vovizu'", {kTitel});

    ReservierungsFenster *f = neu();
    for (const qint32 id : {11, 12}) {
        gast(f)->setBoundText(id);
        antworten.answer(plat::vbOK).answer(plat::vbOK);
        taste(f, Qt::Key_F2);
        ASSERT_EQ(antworten.messageTexts(),
                  (QStringList{QStringLiteral("Soll die ausgewählte Adresse gelöscht werden?"), kNochBenutzt}));
        EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::OKCancel);
        EXPECT_EQ(antworten.messages()[1].title, kTitel);
        EXPECT_EQ(zählen("SELECT COUNT(*) FROM Address WHERE ID = ?", {id}), 1);
        antworten.clear();
    }

    // Cancel deletes nothing, but the marks of addresses without a reservation go.
    gast(f)->setBoundText(10);
    antworten.answer(plat::vbCancel);
    taste(f, Qt::Key_F2);
    EXPECT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Soll die ausgewählte Adresse gelöscht werden?")});
    EXPECT_EQ(zählen("SELECT COUNT(*) FROM Address WHERE ID = 10"), 1);
    EXPECT_EQ(zählen("SELECT COUNT(*) FROM Address WHERE BenutztVon1 IS NOT NULL"), 1);
    EXPECT_EQ(zählen("SELECT COUNT(*) FROM Address WHERE BenutztVon1 IS NOT NULL AND ID = 11"), 1);
    EXPECT_EQ(zählen("SELECT COUNT(*) FROM Address WHERE BenutztVon2 IS NOT NULL"), 5);
    antworten.clear();

    // An unused address goes, whatever marks other programs set.
    antworten.answer(plat::vbOK);
    taste(f, Qt::Key_F2);
    EXPECT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(zählen("SELECT COUNT(*) FROM Address WHERE ID = 10"), 0);
    EXPECT_EQ(gast(f)->text(), "");
    EXPECT_TRUE(gast(f)->boundText().isNull());
    for (const char *feld : {"txtVorname", "fldPLZ", "fldStadt", "fldFirma", "fldStraße", "txtBemerkAdr"})
        EXPECT_EQ(text(f, feld), "") << feld;
    EXPECT_EQ(text(f, "cboLand"), "Deutschland");
    for (int i = 0; i < gast(f)->rowCount(); ++i)
        EXPECT_NE(gast(f)->rowKey(i).toInt(), 10);
}

TEST_F(Gastfeld, F2OhneGewaehlteAdresseTutNichts)
{
    ReservierungsFenster *f = neu();
    taste(f, Qt::Key_F2);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Gastfeld, F2VerweigertJedeArtVonVerweis)
{
    const char *verweise[] = {
        "INSERT INTO tbRechnungen (ReNummer, IDAdresseRe) VALUES (1, 10)",
        "INSERT INTO tbAdress_zu_Adress (IDAdresseOber, idAdresseUnter) VALUES (12, 10)",
        "INSERT INTO tbRePosten (IDAdressePo, AbgerechnetPo, IST_Belegung) VALUES (10, 'Nein', 'N')",
        "INSERT INTO WeitereGäste (ID_Adresse) VALUES (10)",
    };
    for (const char *verweis : verweise) {
        sql(verweis);
        ReservierungsFenster *f = neu();
        gast(f)->setBoundText(10);
        antworten.answer(plat::vbOK).answer(plat::vbOK);
        taste(f, Qt::Key_F2);
        EXPECT_EQ(antworten.messageTexts().value(1), kNochBenutzt) << verweis;
        EXPECT_EQ(zählen("SELECT COUNT(*) FROM Address WHERE ID = 10"), 1) << verweis;
        antworten.clear();
        frmReservierung::Instanz().Schließen();
        for (const char *tabelle : {"tbRechnungen", "tbAdress_zu_Adress", "tbRePosten", "WeitereGäste"})
            sql((QStringLiteral("DELETE FROM ") + QString::fromUtf8(tabelle)).toUtf8().constData());
    }
}

// --- Quotes and the first-name box -------------------------------------------------------

TEST_F(Gastfeld, UngeradeAnfuehrungszeichenWerdenBeimVerlassenGeschlossen)
{
    ReservierungsFenster *f = neu();
    klicken(f, "cmdNeuAdress");
    for (const char *feld : {"txtVorname", "fldFirma", "fldStraße", "fldTelefon"}) {
        plat::setText(s(f, feld), "Anna \"Ann");
        verlassen(s(f, feld));
        EXPECT_EQ(text(f, feld), "Anna \"Ann\"") << feld;
        plat::setText(s(f, feld), "\"Anna\"");
        verlassen(s(f, feld));
        EXPECT_EQ(text(f, feld), "\"Anna\"") << feld;
    }
    plat::setText(gast(f), "Haus \"See");
    verlassen(gast(f));
    EXPECT_EQ(gast(f)->text(), "Haus \"See\"");
}

TEST_F(Gastfeld, VornameUndAdressfelderFiltern)
{
    ReservierungsFenster *f = neu();
    gast(f)->setBoundText(10);
    plat::setText(s(f, "AdressÄnderung"), "Nein");
    plat::setText(s(f, "txtVorname"), "Moritz");
    EXPECT_EQ(text(f, "AdressÄnderung"), "Ja");
    klicken(f, "cmdEditAdress");
    for (const char *feld : {"txtVorname", "fldFirma", "fldStraße", "fldEmail"}) {
        plat::setText(s(f, feld), QString());
        s(f, feld)->setFocus();
        QTest::keyClicks(s(f, feld), "O'N;e~u");
        EXPECT_EQ(text(f, feld), "ONeu") << feld;
    }
    // The focus marks the whole text.
    s(f, "fldStraße")->setFocus();
    s(f, "txtVorname")->setFocus();
    EXPECT_EQ(qobject_cast<QLineEdit *>(s(f, "txtVorname"))->selectedText(), "ONeu");
}

// The remark is a box of several lines with its vertical scroll bar.
TEST_F(Gastfeld, BemerkungNimmtAb255ZeichenKeineTasteMehr)
{
    ReservierungsFenster *f = neu();
    klicken(f, "cmdNeuAdress");
    QWidget *bemerkung = s(f, "txtBemerkAdr");
    auto *fläche = qobject_cast<QPlainTextEdit *>(bemerkung);
    ASSERT_NE(fläche, nullptr);
    EXPECT_EQ(fläche->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    plat::setText(bemerkung, QString(254, QLatin1Char('x')));
    bemerkung->setFocus();
    fläche->moveCursor(QTextCursor::End);
    QTest::keyClicks(bemerkung, "\"a");
    EXPECT_EQ(text(f, "txtBemerkAdr").size(), 255);
    QTest::keyClick(bemerkung, Qt::Key_Backspace);
    QTest::keyClicks(bemerkung, "b");
    EXPECT_EQ(text(f, "txtBemerkAdr"), QString(254, QLatin1Char('x')) + "a");
}

TEST_F(Gastfeld, HilfeZeileHaengtVomHintergrundAb)
{
    ReservierungsFenster *f = neu();
    QTest::mouseMove(s(f, "txtVorname"), QPoint(3, 3));
    EXPECT_EQ(text(f, "sspHilfe"), kGesperrt);
    QTest::mouseMove(s(f, "fldFirma"), QPoint(4, 3));
    EXPECT_EQ(text(f, "sspHilfe"), kGesperrt);
    klicken(f, "cmdNeuAdress");
    QTest::mouseMove(s(f, "txtVorname"), QPoint(5, 4));
    EXPECT_EQ(text(f, "sspHilfe"), "");
    QTest::mouseMove(s(f, "fldPLZ"), QPoint(3, 3));
    EXPECT_TRUE(text(f, "sspHilfe").startsWith("Beim Verlassen des Feldes wird das Feld Ort"));
}

// --- Modes -------------------------------------------------------------------------

TEST_F(Gastfeld, EntwurfszustandUndDieDreiModi)
{
    ReservierungsFenster *f = neu();
    // The design: locked colours, read-only text boxes, the combos still typeable.
    EXPECT_EQ(farbe(f, "fldStraße"), LightYellow);
    EXPECT_TRUE(qobject_cast<QLineEdit *>(s(f, "fldStraße"))->isReadOnly());
    EXPECT_FALSE(plat::isLocked(s(f, "fldStadt")));
    EXPECT_FALSE(plat::isLocked(s(f, "txtAnrede")));

    antworten.answer(plat::vbOK);
    klicken(f, "cmdEditAdress");
    EXPECT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Es ist keine Adresse zum Ändern ausgewählt.")});
    EXPECT_FALSE(f->AdresseBearbeiten);

    gast(f)->setBoundText(10);
    klicken(f, "cmdEditAdress");
    EXPECT_TRUE(f->AdresseBearbeiten);
    EXPECT_FALSE(f->NeueAdresse);
    EXPECT_EQ(text(f, "txtIDadresse"), "10");
    for (const char *feld : {"txtAnrede", "txtVorname", "fldFirma", "fldStraße", "fldPLZ", "fldStadt", "fldTelefon",
                             "fldFax", "fldEmail", "cboLand", "txtBemerkAdr"}) {
        EXPECT_EQ(farbe(f, feld), White) << feld;
        EXPECT_FALSE(plat::isLocked(s(f, feld))) << feld;
        EXPECT_TRUE(plat::tabStop(s(f, feld))) << feld;
    }
    EXPECT_TRUE(s(f, "chRaucher")->isEnabled());
    // Editing the box's text renames the address instead of loading another.
    plat::setText(s(f, "AdressÄnderung"), "Nein");
    plat::setText(gast(f), "Mayer");
    EXPECT_EQ(text(f, "txtVorname"), "Max");
    EXPECT_EQ(text(f, "txtIDadresse"), "10");
    EXPECT_EQ(text(f, "AdressÄnderung"), "Ja");

    klicken(f, "cmdAuswahl");
    EXPECT_FALSE(f->AdresseBearbeiten);
    for (const char *feld : {"txtAnrede", "txtVorname", "fldStadt", "cboLand", "txtBemerkAdr"}) {
        EXPECT_EQ(farbe(f, feld), LightYellow) << feld;
        EXPECT_TRUE(plat::isLocked(s(f, feld))) << feld;
        EXPECT_FALSE(plat::tabStop(s(f, feld))) << feld;
    }
    EXPECT_FALSE(s(f, "chStammkunde")->isEnabled());
    EXPECT_TRUE(gast(f)->isEnabled());
}

TEST_F(Gastfeld, AbgerechneteReservierungSperrtDenGast)
{
    ReservierungsFenster *f = neu();
    plat::setBackColor(s(f, "cmdAbgerechnet"), Green);
    for (const char *knopf : {"cmdEditAdress", "cmdNeuAdress"}) {
        antworten.answer(plat::vbOK);
        klicken(f, "cmdAuswahl");
        EXPECT_FALSE(gast(f)->isEnabled());
        klicken(f, knopf);
        EXPECT_TRUE(gast(f)->isEnabled()) << knopf;
        antworten.clear();
    }
}

TEST_F(Gastfeld, NeueAdresseLeertDieFelder)
{
    sql("INSERT INTO tblParameter (Satz, F1) VALUES ('Stammkunden', 'Nein')");
    ReservierungsFenster *f = neu();
    gast(f)->setBoundText(10);
    klicken(f, "cmdNeuAdress");
    EXPECT_TRUE(f->NeueAdresse);
    EXPECT_EQ(gast(f)->text(), "");
    EXPECT_EQ(text(f, "txtVorname"), "");
    EXPECT_EQ(text(f, "cboLand"), "Deutschland");
    EXPECT_EQ(plat::checkValue(s(f, "chStammkunde")), 0);
    EXPECT_EQ(plat::checkValue(s(f, "chRaucher")), 1);
    EXPECT_EQ(text(f, "txtIDadresse"), "10");
}

TEST_F(Gastfeld, AehnlicheAdresseBehaeltAlleFelder)
{
    ReservierungsFenster *f = neu();
    gast(f)->setBoundText(10);
    f->Menüeintrag(QStringLiteral("mnuÄhnlich"))->trigger();
    EXPECT_TRUE(f->NeueAdresse);
    EXPECT_FALSE(f->AdresseBearbeiten);
    EXPECT_EQ(gast(f)->text(), "Maier");
    EXPECT_EQ(gast(f)->boundText().toString(), "-1");
    EXPECT_EQ(text(f, "txtVorname"), "Max");
    EXPECT_EQ(text(f, "fldStraße"), "Hauptstr. 1");
    EXPECT_EQ(farbe(f, "fldStraße"), White);
    EXPECT_FALSE(plat::isLocked(s(f, "fldStraße")));
}

TEST_F(Gastfeld, DoppelklickStartetDieAdressverwaltung)
{
    plat::ipc::StartRecorder starter;
    QFile(env.file(QStringLiteral("adress"))).open(QIODevice::WriteOnly);
    ReservierungsFenster *f = neu();
    QTest::mouseDClick(gast(f)->lineEdit(), Qt::LeftButton);
    gast(f)->setBoundText(11);
    QTest::mouseDClick(gast(f)->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(f->Gäste().AdressverwaltungAufrufe(), (QStringList{QStringLiteral("0"), QStringLiteral("11")}));
    ASSERT_EQ(starter.calls.size(), 2);
    EXPECT_TRUE(starter.calls.at(1).binary.endsWith(QStringLiteral("/adress")));
    EXPECT_EQ(starter.calls.at(1).arguments, "11");
}

// --- Postcode and town ---------------------------------------------------------------

class Postleitzahl : public Gastfeld {
protected:
    void SetUp() override
    {
        Gastfeld::SetUp();
        QFile::remove(env.file(data::kFeiertag));
        ASSERT_TRUE(QFile::copy(testsupport::shippedFolder() + QLatin1Char('/') + data::kFeiertag,
                                env.file(data::kFeiertag)));
        QFile::setPermissions(env.file(data::kFeiertag), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    ReservierungsFenster *bearbeitbar()
    {
        ReservierungsFenster *f = neu();
        klicken(f, "cmdNeuAdress");
        return f;
    }
    static QComboBox *ort(ReservierungsFenster *f) { return qobject_cast<QComboBox *>(s(f, "fldStadt")); }
    static QStringList orte(ReservierungsFenster *f)
    {
        QStringList l;
        for (int i = 0; i < ort(f)->count(); ++i)
            l << ort(f)->itemText(i);
        return l;
    }
};

TEST_F(Postleitzahl, PraefixFuelltDieOrtslisteUndDieWahlErgaenzt)
{
    ReservierungsFenster *f = bearbeitbar();
    const QList<PLZEintrag> erwartet = PLZSuchen(env.programFolder(), QStringLiteral("12"));
    ASSERT_GT(erwartet.size(), 1);
    QStringList erwarteteOrte;
    for (const PLZEintrag &e : erwartet)
        erwarteteOrte << e.Ort;
    plat::setText(s(f, "fldPLZ"), "12");
    verlassen(s(f, "fldPLZ"));
    EXPECT_EQ(orte(f), erwarteteOrte);
    EXPECT_EQ(text(f, "fldStadt"), erwartet[0].Ort);
    EXPECT_EQ(text(f, "fldPLZ"), "12");

    plat::setListIndex(ort(f), 1);
    EXPECT_EQ(text(f, "fldPLZ"), erwartet[1].PLZ);
    EXPECT_EQ(text(f, "fldPLZ").size(), 5);
    EXPECT_EQ(orte(f), erwarteteOrte);

    // A town shown: no new look-up. The town cleared: a new one.
    plat::setText(s(f, "fldPLZ"), "1");
    plat::setText(s(f, "fldStadt"), "Essen");
    verlassen(s(f, "fldPLZ"));
    EXPECT_EQ(ort(f)->count(), 0);
    EXPECT_EQ(text(f, "fldStadt"), "Essen");
    plat::setText(s(f, "fldStadt"), QString());
    verlassen(s(f, "fldPLZ"));
    EXPECT_GT(ort(f)->count(), erwartet.size());
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Postleitzahl, OhneTrefferBleibenListeUndOrtLeer)
{
    ReservierungsFenster *f = bearbeitbar();
    plat::setText(s(f, "fldPLZ"), "X9");
    verlassen(s(f, "fldPLZ"));
    EXPECT_EQ(ort(f)->count(), 0);
    EXPECT_EQ(text(f, "fldStadt"), "");
}

TEST_F(Postleitzahl, AendernDerPLZLeertNurOrteOhneFuenfZeichen)
{
    ReservierungsFenster *f = bearbeitbar();
    plat::setText(s(f, "fldStadt"), "Bonn");
    plat::setText(s(f, "fldPLZ"), "5");
    EXPECT_EQ(text(f, "fldStadt"), "");
    plat::setText(s(f, "fldStadt"), "Essen");
    plat::setText(s(f, "fldPLZ"), "45");
    EXPECT_EQ(text(f, "fldStadt"), "Essen");
}

TEST_F(Postleitzahl, OhnePostleitzahldateiWirdDerFehlerGezeigt)
{
    QFile::remove(env.file(data::kFeiertag));
    ReservierungsFenster *f = bearbeitbar();
    antworten.answer(plat::vbOK);
    plat::setText(s(f, "fldPLZ"), "12");
    verlassen(s(f, "fldPLZ"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_EQ(ort(f)->count(), 0);
}

// --- Window-less rules ------------------------------------------------------------------

TEST(Gastregeln, SuchtextAusCaretUndTaste)
{
    struct Fall {
        const char *text;
        int p;
        int taste;
        const char *suchtext;
        int tasteDanach;
    } fälle[] = {
        {"Ma", 2, 'y', "May", 0},   {"Mayer", 3, 'e', "Maye", 0}, {"Ma", 0, 'x', "x", 'x'},
        {"Mayer", 3, 8, "Ma", 0},   {"Mx", 1, 8, "\b", 8},
    };
    for (const Fall &f : fälle) {
        int taste = f.taste;
        EXPECT_EQ(SuchtextBilden(QString::fromUtf8(f.text), f.p, taste), QString::fromUtf8(f.suchtext)) << f.text;
        EXPECT_EQ(taste, f.tasteDanach) << f.text;
    }
    EXPECT_EQ(AdresstasteFiltern('\''), 0);
    EXPECT_EQ(AdresstasteFiltern('"'), '"');
    EXPECT_EQ(AdressbemerkungstasteFiltern('"', 3), 0);
    EXPECT_EQ(AdressbemerkungstasteFiltern('a', 254), 'a');
    EXPECT_EQ(AdressbemerkungstasteFiltern(8, 255), 0);
}
