// The invoice-address box, the country box with its list and the guest's
// flags of the guest panel, driven offscreen.
#include "platform/ipc/programstarter.h"
#include "tests/guests/gaeste_support.h"

#include <QAbstractItemView>
#include <QCheckBox>

using namespace stavenor;
using namespace gasttest;

namespace {

const QString kAusDerListe = QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste.");

class Gastfelder : public GastTest {
protected:
    static bool fokusIn(QWidget *w) { return w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()); }
    // A new reservation in the new-address mode (the address fields open).
    ReservierungsFenster *offen()
    {
        ReservierungsFenster *f = neu();
        klicken(f, "cmdNeuAdress");
        return f;
    }
};

} // namespace

// --- Invoice address ---------------------------------------------------------------

TEST_F(Gastfelder, RechnungsadresseNachNamensanfang)
{
    struct Fall {
        const char *eingabe;
        QVariant id;
    } fälle[] = {{"mü", 12}, {"MA", 10}, {"Müller, Hans, 80331 München", 12}, {"", QVariant()}};
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.eingabe);
        ReservierungsFenster *f = neu();
        plat::DataCombo *rechnung = kombi(f, "cboAdrRechnung");
        // Written as typing would; the keys of a test know no umlauts.
        rechnung->setFocus();
        plat::setText(rechnung, QString::fromUtf8(fall.eingabe));
        verlassen(rechnung);
        EXPECT_FALSE(fokusIn(rechnung));
        EXPECT_EQ(rechnung->boundText(), fall.id);
        EXPECT_TRUE(antworten.records().isEmpty());
        frmReservierung::Instanz().Schließen();
    }
}

TEST_F(Gastfelder, UnbekannteRechnungsadresseBehaeltDenFokus)
{
    ReservierungsFenster *f = neu();
    plat::DataCombo *rechnung = kombi(f, "cboAdrRechnung");
    tippen(rechnung, QStringLiteral("Xyz"));
    antworten.answer(plat::vbOK);
    verlassen(rechnung);
    EXPECT_TRUE(fokusIn(rechnung));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, kAusDerListe);
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::OK);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_EQ(antworten.messages()[0].title, restest::kTitel);
}

TEST_F(Gastfelder, RechnungsadressePfeiltastenKlickUndDoppelklick)
{
    ReservierungsFenster *f = neu();
    plat::DataCombo *rechnung = kombi(f, "cboAdrRechnung");
    // The open list has the keys.
    for (Qt::Key schliessen : {Qt::Key_Left, Qt::Key_Right}) {
        taste(rechnung, Qt::Key_Right);
        EXPECT_TRUE(rechnung->view()->isVisible());
        QTest::keyClick(rechnung->view(), schliessen);
        EXPECT_FALSE(rechnung->view()->isVisible());
    }
    taste(rechnung, Qt::Key_Left);
    EXPECT_TRUE(rechnung->view()->isVisible());
    taste(rechnung, Qt::Key_Left);
    EXPECT_FALSE(rechnung->view()->isVisible());

    plat::setText(s(f, "Änderung"), QStringLiteral("Nein"));
    rechnung->setBoundText(11);
    EXPECT_EQ(text(f, "Änderung"), "Ja");

    // The double click starts the address program (recorded here).
    plat::ipc::StartRecorder starter;
    QFile(env.file(QStringLiteral("adress"))).open(QIODevice::WriteOnly);
    QTest::mouseDClick(rechnung->lineEdit(), Qt::LeftButton);
    plat::setText(rechnung, QString());
    QTest::mouseDClick(rechnung->lineEdit(), Qt::LeftButton);
    EXPECT_TRUE(antworten.records().isEmpty());
    // A text outside the list: the check's message, then a new address.
    plat::setText(rechnung, QStringLiteral("Xyz"));
    antworten.answer(plat::vbOK);
    QTest::mouseDClick(rechnung->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(antworten.messageTexts(), QStringList{kAusDerListe});
    EXPECT_EQ(f->Gäste().AdressverwaltungAufrufe(), (QStringList{"11", "0", "0"}));
    ASSERT_EQ(starter.calls.size(), 3);
    EXPECT_EQ(starter.calls.at(0).arguments, "11");
    EXPECT_EQ(starter.calls.at(2).arguments, "0");

    QTest::mouseMove(rechnung, QPoint(3, 3));
    EXPECT_TRUE(text(f, "sspHilfe").startsWith("Wenn die Rechnungsadresse leer bleibt"));
    EXPECT_TRUE(text(f, "sspHilfe").contains("'Pfeil nach rechts' und 'Pfeil nach links' Tasten."));
}

// --- Country -------------------------------------------------------------------------

TEST_F(Gastfelder, EnterLegtEinLandNurInDerLeerenListeAn)
{
    {
        ReservierungsFenster *f = offen();
        plat::DataCombo *land = kombi(f, "cboLand");
        plat::setText(land, QString());
        tippen(land, QStringLiteral("Atlantis"));
        taste(land, Qt::Key_Return);
        EXPECT_EQ(zählen("SELECT COUNT(*) FROM tbLänder"), 2);
        antworten.answer(plat::vbOK);
        verlassen(land);
        EXPECT_TRUE(fokusIn(land));
        EXPECT_EQ(antworten.messageTexts(), QStringList{kAusDerListe});
        EXPECT_EQ(antworten.messages()[0].title, plat::applicationTitle());
        // A list entry in another case is that entry.
        plat::setText(land, QStringLiteral("schweiz"));
        verlassen(land);
        EXPECT_EQ(land->boundText().toInt(), 2);
        EXPECT_EQ(land->text(), "Schweiz");
        frmReservierung::Instanz().Schließen();
    }
    sql("DELETE FROM tbLänder");
    antworten.clear();
    ReservierungsFenster *f = offen();
    plat::DataCombo *land = kombi(f, "cboLand");
    plat::setText(land, QString());
    tippen(land, QStringLiteral("Atlantis"));
    taste(land, Qt::Key_Return);
    EXPECT_TRUE(antworten.records().isEmpty());
    ASSERT_EQ(zählen("SELECT COUNT(*) FROM tbLänder WHERE Länder = 'Atlantis'"), 1);
    EXPECT_EQ(land->boundText().toLongLong(), zählen("SELECT ID FROM tbLänder"));
    verlassen(land);
    EXPECT_FALSE(fokusIn(land));
}

TEST_F(Gastfelder, F2EntferntNurEinUnbenutztesLand)
{
    struct Fall {
        const char *name;
        const char *vorher;     // SQL run before the F2
        const char *meldung;    // the answer to Yes; nullptr: removed
        const char *titel;
    } fälle[] = {
        {"Country und IDLand", nullptr, "Der Eintrag wird noch benutzt, und kann deshalb nicht entfernt werden.",
         "Ländereinträge löschen"},
        {"nur IDLand", "UPDATE Address SET Country = 'Germany'",
         "Der Eintrag wird noch benutzt, und kann deshalb nicht entfernt werden.", "Ländereinträge löschen"},
        {"nur Country", "UPDATE Address SET IDLand = NULL, Country = 'Deutschland' WHERE ID = 12",
         "Der Eintrag wird noch benutzt, und kann deshalb nicht entfernt werden.", "Ländereinträge löschen"},
        {"Ansprechpartner", "UPDATE Address SET IDLand = NULL, Country = 'Germany'; "
                            "INSERT INTO tbAnsprechpartner (IDAnsprechpartner, IDAdresse, IDLand) VALUES (1, 10, 1)",
         "Der Eintrag wird noch benutzt, und kann deshalb nicht entfernt werden.", "Ländereinträge löschen"},
        {"Fehler der Prüfung", "DELETE FROM tbAnsprechpartner; DROP TABLE tbAnsprechpartner", "", nullptr},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.name);
        if (fall.vorher)
            for (const QString &teil : QString::fromUtf8(fall.vorher).split(QStringLiteral("; ")))
                Hauptdatenbank.execute(teil);
        antworten.clear();
        ReservierungsFenster *f = offen();
        plat::DataCombo *land = kombi(f, "cboLand");
        ASSERT_EQ(land->text(), "Deutschland");
        antworten.answer(plat::vbYes).answer(plat::vbOK);
        taste(land, Qt::Key_F2);
        ASSERT_EQ(antworten.messages().size(), 2);
        EXPECT_EQ(antworten.messages()[0].text, "Soll dieser Eintrag aus der Liste entfernt werden?");
        EXPECT_EQ(antworten.messages()[0].title, "Listeneinträge löschen");
        EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNo);
        EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Question);
        if (fall.titel) {
            EXPECT_EQ(antworten.messages()[1].text, QString::fromUtf8(fall.meldung));
            EXPECT_EQ(antworten.messages()[1].title, QString::fromUtf8(fall.titel));
            EXPECT_EQ(antworten.messages()[1].icon, plat::Icon::Exclamation);
        } else {
            // The test failed: its error is shown and nothing is removed.
            EXPECT_EQ(antworten.messages()[1].icon, plat::Icon::Information);
            EXPECT_EQ(antworten.messages()[1].title, restest::kTitel);
        }
        EXPECT_EQ(zählen("SELECT COUNT(*) FROM tbLänder WHERE ID = 1"), 1);
        frmReservierung::Instanz().Schließen();
    }
}

TEST_F(Gastfelder, F2EntferntEinUnbenutztesLandAusDerListe)
{
    sql("UPDATE Address SET IDLand = NULL, Country = 'Germany'");
    ReservierungsFenster *f = offen();
    plat::DataCombo *land = kombi(f, "cboLand");
    // No: nothing happens; F2 on a text outside the list asks nothing.
    antworten.answer(plat::vbNo);
    taste(land, Qt::Key_F2);
    EXPECT_EQ(zählen("SELECT COUNT(*) FROM tbLänder WHERE ID = 1"), 1);
    antworten.answer(plat::vbYes);
    taste(land, Qt::Key_F2);
    EXPECT_EQ(antworten.messages().size(), 2);
    EXPECT_EQ(zählen("SELECT COUNT(*) FROM tbLänder"), 1);
    QStringList liste;
    for (int i = 0; i < land->rowCount(); ++i)
        liste << land->rowText(i);
    EXPECT_EQ(liste, QStringList{"Schweiz"});
    plat::setText(land, QStringLiteral("Atlantis"));
    taste(land, Qt::Key_F2);
    EXPECT_EQ(antworten.messages().size(), 2);
}

// --- Regular customer and smoker ---------------------------------------------------

TEST_F(Gastfelder, StammkundenvorgabeUeberRechteMaustasteUndF2)
{
    const QString kFrage = QStringLiteral("Mit diesem Dialog können Sie einstellen, ob das Reservierungsformular beim "
                                          "Anlegen neuer Kunden  als Standardwert den Kunden als Stammkunden markiert "
                                          "oder nicht. Wählen Sie 'Ja', damit bei der Anlage  neuer Adressen das "
                                          "Kästchen für Stammkunden aktiviert ist. Wählen Sie 'Nein', wenn das "
                                          "Kästchen nicht aktiviert sein soll.");
    ReservierungsFenster *f = offen();
    QWidget *stammkunde = s(f, "chStammkunde");
    const int wert = plat::checkValue(stammkunde);
    StammkundeVorgabe = false;

    antworten.answer(plat::vbCancel);
    QTest::mouseClick(stammkunde, Qt::RightButton, {}, QPoint(5, 5));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, kFrage);
    EXPECT_EQ(antworten.messages()[0].title, "Vorgabe beim Öffnen");
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Question);
    EXPECT_EQ(zählen("SELECT COUNT(*) FROM tblParameter WHERE Satz = 'Stammkunden'"), 0);
    EXPECT_FALSE(StammkundeVorgabe);

    antworten.answer(plat::vbYes);
    QTest::mouseClick(stammkunde, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(zeile("tblParameter", "Satz", "Stammkunden").value("F1"), "Ja");
    EXPECT_TRUE(StammkundeVorgabe);

    antworten.answer(plat::vbNo);
    stammkunde->setFocus();
    QTest::keyClick(stammkunde, Qt::Key_F2);
    EXPECT_EQ(zeile("tblParameter", "Satz", "Stammkunden").value("F1"), "Nein");
    EXPECT_EQ(zählen("SELECT COUNT(*) FROM tblParameter WHERE Satz = 'Stammkunden'"), 1);
    EXPECT_FALSE(StammkundeVorgabe);
    EXPECT_EQ(plat::checkValue(stammkunde), wert);
    EXPECT_EQ(antworten.messages().size(), 3);

    QTest::mouseMove(stammkunde, QPoint(3, 3));
    EXPECT_TRUE(text(f, "sspHilfe").startsWith("Sie können mit der Taste 'F2' den Vorgabewert"));
}

TEST_F(Gastfelder, RaucherUndStammkundeMarkierenNurDieAdresse)
{
    for (const char *name : {"chRaucher", "chStammkunde"}) {
        ReservierungsFenster *f = offen();
        plat::setText(s(f, "Änderung"), QStringLiteral("Nein"));
        plat::setText(s(f, "AdressÄnderung"), QStringLiteral("Nein"));
        QTest::mouseClick(s(f, name), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(text(f, "AdressÄnderung"), "Ja") << name;
        EXPECT_EQ(text(f, "Änderung"), "Nein") << name;
        frmReservierung::Instanz().Schließen();
    }
}
