// The period and the room of the reservation dialog: the date keys, the date
// checks, what a changed period rebuilds, the free rooms, choosing a room,
// the room-list default and the window "Zimmerauswahl".
#include "tests/reservation/reservierung_support.h"

#include "main/reservation/frmcollision.h"
#include "main/reservation/frmzimmerauswahl.h"
#include "main/reservation/reservierungsrahmen.h"
#include "main/startup/nachschlagen.h"

#include <QAction>
#include <QCheckBox>

using namespace stavenor;
using namespace restest;

namespace {

using plat::statecolor::ButtonFace;
using plat::statecolor::Green;
using plat::statecolor::Red;

class Zeitraum : public ReservierungTest {
protected:
    void SetUp() override
    {
        ReservierungTest::SetUp();
        // "104" is the waiting row.
        AnzahlZimmer = 3;
        frmCollision::BeimZeigen() = [](frmCollision &d) {
            ADD_FAILURE() << "unexpected conflict dialog";
            d.cmdÄndern_Click();
        };
        frmZimmerauswahl::BeimZeigen() = [](frmZimmerauswahl &) { ADD_FAILURE() << "unexpected window"; };
    }
    void TearDown() override
    {
        frmCollision::BeimZeigen() = nullptr;
        frmZimmerauswahl::BeimZeigen() = nullptr;
        ReservierungTest::TearDown();
        AnzahlZimmer = 0;
    }

    static void tippen(ReservierungsFenster *f, const char *name, const QString &zeichen)
    {
        s(f, name)->setFocus();
        QTest::keyClicks(s(f, name), zeichen);
    }
    static void verlassen(ReservierungsFenster *f, const char *name)
    {
        s(f, name)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    static QStringList liste(ReservierungsFenster *f)
    {
        auto *kombi = qobject_cast<QComboBox *>(s(f, "fldZimmer"));
        QStringList einträge;
        for (int i = 0; i < kombi->count(); ++i)
            einträge << kombi->itemText(i);
        return einträge;
    }
    static void zeile(qint32 id, int zimmer, const QDate &von, const QDate &bis)
    {
        Zeile z;
        z.id = id;
        z.zimmer = zimmer;
        z.von = von;
        z.bis = bis;
        z.kürzel = QStringLiteral("Res%1").arg(id);
        speichern(z);
    }
    static QDate mai(int tag) { return QDate(2010, 5, tag); }
};

} // namespace

// --- Keys and checks ---------------------------------------------------------------

TEST_F(Zeitraum, PlusUndMinusSchaltenDasDatumUndNurZiffernWerdenGetippt)
{
    speichern(Zeile{});
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    plat::setText(s(f, "fldVon"), "31.12.2009");
    tippen(f, "fldVon", "+");
    EXPECT_EQ(text(f, "fldVon"), "01.01.2010");
    // The tariff 55 prices the new period at once.
    EXPECT_EQ(text(f, "fldResTage"), "73");
    tippen(f, "fldVon", "-");
    EXPECT_EQ(text(f, "fldVon"), "31.12.2009");

    for (const char *ungültig : {"", "31.02.2010"}) {
        plat::setText(s(f, "fldBis"), ungültig);
        tippen(f, "fldBis", "-");
        EXPECT_EQ(text(f, "fldBis"), ungültig);
    }
    plat::setText(s(f, "fldBis"), "");
    tippen(f, "fldBis", "1a, 5.b0");
    EXPECT_EQ(text(f, "fldBis"), "15.0");
    QTest::keyClick(s(f, "fldBis"), Qt::Key_Backspace);
    EXPECT_EQ(text(f, "fldBis"), "15.");
    EXPECT_TRUE(antworten.records().isEmpty());
    QTest::mouseMove(s(f, "fldVon"));
    EXPECT_EQ(text(f, "sspHilfe"), "Das Datum kann mit Hilfe der Tasten '+' und '-' verändert werden.");
}

TEST_F(Zeitraum, TarifNullSchaltetOhnePreisUndVerlassenRechnetNurDieNaechte)
{
    speichern(Zeile{});
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    plat::setText(s(f, "cboTarif"), "0,00");
    plat::setText(s(f, "fldPreis"), "100,00");
    plat::setText(s(f, "fldResTage"), "3");
    tippen(f, "fldBis", "+");
    EXPECT_EQ(text(f, "fldBis"), "16.03.2010");
    EXPECT_EQ(text(f, "fldResTage"), "3");
    verlassen(f, "fldBis");
    EXPECT_EQ(text(f, "fldResTage"), "4");
    EXPECT_EQ(text(f, "fldPreis"), "100,00");
}

TEST_F(Zeitraum, UngueltigesDatumHaeltDenFokus)
{
    speichern(Zeile{});
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    antworten.answer(plat::vbOK);
    plat::setText(s(f, "fldVon"), " 32.01.2010 ");
    verlassen(f, "fldVon");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Bitte überprüfen Sie das Datum");
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_EQ(QApplication::focusWidget(), s(f, "fldVon"));
    EXPECT_EQ(text(f, "fldVon"), "32.01.2010");
}

TEST_F(Zeitraum, KurzerDatumstextMarkiertNurDieAenderung)
{
    zeile(1, 1, mai(12), mai(15));
    zeile(2, 1, mai(20), mai(25));
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    plat::setCheckValue(s(f, "OptZiAuswahl1", 1), 1);
    const QStringList vorher = liste(f);
    plat::setText(s(f, "fldBis"), "22.5.");
    EXPECT_EQ(text(f, "Änderung"), "Ja");
    EXPECT_EQ(farbe(f, "lbWarnung"), ButtonFace);
    EXPECT_EQ(liste(f), vorher);
    // Six characters and more: the overlap with reservation 2 lights the strip.
    plat::setText(s(f, "fldBis"), "22.5.10");
    EXPECT_EQ(farbe(f, "lbWarnung"), Red);
}

TEST_F(Zeitraum, SaisonpreisFolgtDerGeaendertenAbreise)
{
    speichern(Zeile{});
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    plat::setBackColor(s(f, "cmdSaisonpreis"), Green);
    int klicks = 0;
    // The button's own computation is replaced by a counter.
    plat::onClick(s(f, "cmdSaisonpreis"), [&klicks] { ++klicks; });
    // Confirming the same date keeps the price.
    s(f, "fldBis")->setFocus();
    verlassen(f, "fldBis");
    EXPECT_EQ(klicks, 0);
    EXPECT_EQ(farbe(f, "cmdSaisonpreis"), Green);
    s(f, "fldBis")->setFocus();
    plat::setText(s(f, "fldBis"), "16.03.2010");
    verlassen(f, "fldBis");
    EXPECT_EQ(klicks, 1);
}

// --- The arrival's change handling -------------------------------------------------------

TEST_F(Zeitraum, AnreiseAendertErstNachDemOeffnenUndAuchImZweitenDialog)
{
    zeile(2, 1, mai(20), mai(25));
    for (int runde = 0; runde < 2; ++runde) {
        ReservierungsFenster *f = neu(mai(21), mai(23), 1);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(text(f, "Änderung"), "Nein") << runde;
        EXPECT_EQ(farbe(f, "lbWarnung"), ButtonFace) << runde;
        plat::setText(s(f, "fldVon"), "22.05.2010");
        EXPECT_EQ(text(f, "Änderung"), "Ja") << runde;
        EXPECT_EQ(farbe(f, "lbWarnung"), Red) << runde;
        frmReservierung::Instanz().ResVerwerfen = true;
        frmReservierung::Instanz().Schließen();
        frmReservierung::Instanz().ResVerwerfen = false;
    }
}

// --- Free rooms -------------------------------------------------------------------------------

TEST_F(Zeitraum, FreieZimmerDerRegelOhneWartezeile)
{
    // Room 1 departs on the 12th, room 2 arrives on the 15th: both free for
    // the 12th to the 15th; room 3 is taken; a reservation without a room
    // and one in the waiting position block nothing.
    zeile(1, 1, mai(8), mai(12));
    zeile(2, 2, mai(15), mai(18));
    zeile(3, 3, mai(13), mai(14));
    sql("INSERT INTO tblBelegung (ID, Von, Bis, GastID, Kürzel, Wäsche1, Wäsche2, Gelöscht, Abgerechnet) "
        "VALUES (4, ?, ?, 1, 'ohne', 7, 3, 0, 0)",
        {QDateTime(mai(1), QTime(0, 0)), QDateTime(mai(30), QTime(0, 0))});
    EXPECT_EQ(FreieZimmerBezeichnungen(mai(12), mai(15)), (QStringList{"101", "102"}));

    ReservierungsFenster *f = neu(mai(12), mai(15));
    ASSERT_NE(f, nullptr);
    plat::setCheckValue(s(f, "OptZiAuswahl1", 1), 1);
    EXPECT_EQ(liste(f), (QStringList{"101", "102"}));
    // An invalid date leaves the list.
    plat::setText(s(f, "fldBis"), "31.02.2010");
    f->Zeitraum().FreieZimmerEinlesen();
    EXPECT_EQ(liste(f), (QStringList{"101", "102"}));
    plat::setCheckValue(s(f, "OptZiAuswahl1", 0), 1);
    // All rooms but the waiting row "104".
    EXPECT_EQ(liste(f), (QStringList{"101", "102", "Suite"}));
}

TEST_F(Zeitraum, VorhandeneReservierungFindetIhrZimmerUndBehaeltDenText)
{
    AlleFreienVorgabe = true;
    zeile(1, 1, mai(12), mai(15));
    zeile(2, 1, mai(20), mai(25));
    zeile(3, 2, mai(1), mai(30));
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(liste(f), (QStringList{"Suite", "101"}));
    EXPECT_EQ(text(f, "fldZimmer"), "101 (Raucher)");

    // Each change that makes the period differ rebuilds the list; the room
    // taken by reservation 2 leaves it, the text stays and the strip warns.
    s(f, "fldBis")->setFocus();
    plat::setText(s(f, "fldBis"), "22.05.2010");
    EXPECT_EQ(liste(f), (QStringList{"Suite"}));
    EXPECT_EQ(text(f, "fldZimmer"), "101 (Raucher)");
    EXPECT_EQ(farbe(f, "lbWarnung"), Red);
    // Back to the stored period: the list is not rebuilt by the change ...
    plat::setText(s(f, "fldBis"), "15.05.2010");
    EXPECT_EQ(liste(f), (QStringList{"Suite"}));
    // ... but once more when the field is left.
    verlassen(f, "fldBis");
    EXPECT_EQ(liste(f), (QStringList{"Suite", "101"}));
    EXPECT_EQ(farbe(f, "lbWarnung"), ButtonFace);
}

// --- Choosing a room ---------------------------------------------------------------------------

TEST_F(Zeitraum, ZimmerwahlSetztVorgabenUndDokumentknoepfe)
{
    ReservierungsFenster *f = neu(mai(12), mai(15));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(f, "cmdRechnung"), "&Angebot");
    EXPECT_FALSE(s(f, "cmdAnmeldung")->isEnabled());
    plat::setText(s(f, "fldZimmer"), "Suite");
    EXPECT_EQ(text(f, "fldAnzahlGäste"), "2");
    EXPECT_EQ(text(f, "cboTarif"), "55,00");
    EXPECT_EQ(text(f, "fldPreis"), "165,00");
    EXPECT_EQ(text(f, "cmdBestVorschau"), "Bestätigung (ein&f.)");
    EXPECT_EQ(text(f, "cmdRechnung"), "Bestätigung/ &Rechnung");
    EXPECT_TRUE(s(f, "cmdAnmeldung")->isEnabled());

    // A fixed price: only the guest count follows the room.
    plat::setCheckValue(s(f, "chFix"), 1);
    plat::setText(s(f, "fldZimmer"), "101");
    EXPECT_EQ(text(f, "fldAnzahlGäste"), "1");
    EXPECT_EQ(text(f, "cboTarif"), "55,00");

    // An offer has the offer captions whatever the room.
    plat::setListIndex(qobject_cast<QComboBox *>(s(f, "cboArt")), 1);
    EXPECT_EQ(text(f, "cmdBestVorschau"), "Angebot (ein&f.)");
    EXPECT_EQ(text(f, "cmdRechnung"), "&Angebot");
}

TEST_F(Zeitraum, ZimmertextWirdBeimVerlassenGeprueft)
{
    ReservierungsFenster *f = neu(mai(12), mai(15));
    ASSERT_NE(f, nullptr);
    plat::setText(s(f, "fldZimmer"), "101 (Raucher)");
    EXPECT_TRUE(plat::validateControl(s(f, "fldZimmer")));
    EXPECT_TRUE(antworten.records().isEmpty());
    antworten.answer(plat::vbOK);
    plat::setText(s(f, "fldZimmer"), "999");
    EXPECT_FALSE(plat::validateControl(s(f, "fldZimmer")));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Bitte wählen Sie einen Eintrag aus der Liste.");
    EXPECT_EQ(antworten.messages()[0].title, "Reservierung");
}

// --- The room-list default ----------------------------------------------------------------------

TEST_F(Zeitraum, F2SpeichertDieVorgabeBeimOeffnen)
{
    const auto zeilen = [] {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = 'AlleFreien'"));
        QStringList werte;
        for (; !rs.eof(); rs.moveNext())
            werte << rs.value(0).toString();
        return werte;
    };
    ReservierungsFenster *f = neu(mai(12), mai(15));
    ASSERT_NE(f, nullptr);
    antworten.answer(plat::vbCancel);
    QTest::keyClick(s(f, "OptZiAuswahl1", 0), Qt::Key_F2);
    EXPECT_TRUE(zeilen().isEmpty());
    EXPECT_FALSE(AlleFreienVorgabe);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].title, "Vorgabe beim Öffnen");

    antworten.answer(plat::vbYes);
    QTest::keyClick(s(f, "OptZiAuswahl1", 0), Qt::Key_F2);
    EXPECT_EQ(zeilen(), QStringList{"Ja"});
    EXPECT_TRUE(AlleFreienVorgabe);
    // The option itself stays.
    EXPECT_EQ(plat::checkValue(s(f, "OptZiAuswahl1", 0)), 1);

    antworten.answer(plat::vbNo);
    QTest::mouseClick(s(f, "OptZiAuswahl1", 1), Qt::RightButton);
    EXPECT_EQ(zeilen(), QStringList{"Nein"});
    EXPECT_FALSE(AlleFreienVorgabe);
}

TEST_F(Zeitraum, ZimmerauswahlWirktAufDenDialogIhresMenues)
{
    zeile(3, 3, mai(13), mai(14));
    ReservierungsFenster *erster = neu(mai(12), mai(15));
    ASSERT_NE(erster, nullptr);
    frmReservierung zweiterDialog;
    NeueReservierung = true;
    ReservierungsFenster *zweiter = aktiv(zweiterDialog.Öffnen());
    ASSERT_NE(zweiter, nullptr);

    const QStringList ersteListe = liste(erster);
    int gezeigt = 0;
    frmZimmerauswahl::BeimZeigen() = [&gezeigt](frmZimmerauswahl &w) {
        ++gezeigt;
        EXPECT_EQ(w.windowTitle(), "Zimmerauswahl");
        EXPECT_EQ(plat::checkValue(w.Steuerelement("OptZiAuswahl1", 0)), 1);
        plat::setCheckValue(w.Steuerelement("OptZiAuswahl1", 1), 1);
    };
    zweiter->Menüeintrag("mnuEinstellungenZimmer")->trigger();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(plat::checkValue(s(zweiter, "OptZiAuswahl1", 1)), 1);
    EXPECT_EQ(plat::checkValue(s(erster, "OptZiAuswahl1", 0)), 1);
    EXPECT_EQ(liste(zweiter), (QStringList{"101", "102"}));
    EXPECT_EQ(liste(erster), ersteListe);
    zweiterDialog.ResVerwerfen = true;
    zweiterDialog.Schließen();
}
