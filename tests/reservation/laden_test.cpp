// Opening and loading the reservation dialog: a new reservation's presets,
// stored rows, waiting lists, block members, billed reservations, the lists,
// closing, two instances, and a load that stops on an error.
#include "tests/reservation/reservierung_support.h"

#include "main/plan/plankontextmenue.h"
#include "main/plan/planwerte.h"
#include "main/startup/clspfade.h"
#include "main/startup/tarifewaesche.h"
#include "platform/gui/textpruefung.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

using namespace stavenor;
using namespace restest;

namespace {

using plat::statecolor::ButtonFace;
using plat::statecolor::Green;
using plat::statecolor::Salmon;

class Laden : public ReservierungTest {};

} // namespace

TEST_F(Laden, NeueReservierungAusDerWerkzeugleiste)
{
    ReservierungsFenster *f = neu();
    ASSERT_NE(f, nullptr);
    const QDate heute = QDate::currentDate();
    EXPECT_EQ(text(f, "fldVon"), heute.toString("dd.MM.yyyy"));
    EXPECT_EQ(text(f, "fldBis"), heute.addDays(1).toString("dd.MM.yyyy"));
    EXPECT_EQ(text(f, "fldZimmer"), "");
    EXPECT_EQ(text(f, "cboGastNeu"), "");
    EXPECT_EQ(qobject_cast<QComboBox *>(s(f, "cboArt"))->currentIndex(), MarkierBelegungsart - 1);
    EXPECT_EQ(text(f, "cboArt"), "Reserviert");
    EXPECT_EQ(plat::checkValue(s(f, "chFrühstück")), 1);
    EXPECT_EQ(plat::checkValue(s(f, "chMittag")), 0);
    EXPECT_EQ(plat::checkValue(s(f, "chAbend")), 1);
    EXPECT_EQ(text(f, "fldWäsche1"), "7");
    EXPECT_EQ(text(f, "fldWäsche2"), "3");
    EXPECT_EQ(farbe(f, "fldKürzel"), Salmon);
    EXPECT_FALSE(s(f, "cmdLöschen")->isEnabled());
    EXPECT_EQ(text(f, "fldID"), "0");
    EXPECT_EQ(text(f, "txtResDatum"), heute.toString("dd.MM.yyyy"));
    EXPECT_EQ(text(f, "Änderung"), "Nein");
    EXPECT_EQ(text(f, "AdressÄnderung"), "Nein");
    // What the opening reads of the plan and the settings.
    EXPECT_EQ(text(f, "Label4"), "Ferienwohnung");
    EXPECT_EQ(text(f, "lbArt"), "Belegungsart");
    EXPECT_EQ(text(f, "lbWäsche1"), "Handtücher");
    EXPECT_EQ(text(f, "frPreise"), "Preise in EUR");
    EXPECT_TRUE(ReservierungOffen);
    EXPECT_EQ(plat::twipsRect(f).Left, 0);
    EXPECT_EQ(f->pos(), QPoint(0, 0));
    EXPECT_TRUE(antworten.records().isEmpty());
}

// A room text longer than the room box, the smoker text appended, shows
// from its start, whether the dialog opens on the room or the user chooses
// it from the box's list.
TEST_F(Laden, DasZimmerfeldZeigtEinenLangenZimmertextVomAnfang)
{
    sql("UPDATE tbZimmernummern SET NeueNummer = 'Doppelzimmer mit Seeblick' WHERE Zimmernummer = 3");
    ZimmerTabelleLaden();
    VorgabeZimmerEinlesen();
    ReservierungsFenster *f = neu(QDate(2010, 5, 14), QDate(2010, 5, 16), 3);
    ASSERT_NE(f, nullptr);
    auto *zimmer = qobject_cast<QComboBox *>(s(f, "fldZimmer"));
    ASSERT_NE(zimmer, nullptr);
    ASSERT_EQ(zimmer->currentText(), "Doppelzimmer mit Seeblick (Nichtraucher)");
    const auto vomEnde = [f] {
        QStringList gefunden;
        for (const plat::CutText &c : plat::cutTexts(f))
            if (c.control.endsWith(QStringLiteral("(vom Ende)")))
                gefunden << plat::describe(c);
        return gefunden;
    };
    EXPECT_EQ(vomEnde(), QStringList());
    EXPECT_EQ(zimmer->lineEdit()->cursorPosition(), 0);

    const int eintrag = zimmer->findText(QStringLiteral("Doppelzimmer mit Seeblick"), Qt::MatchStartsWith);
    ASSERT_GE(eintrag, 0);
    zimmer->setCurrentIndex(eintrag == 0 ? 1 : 0);
    zimmer->setCurrentIndex(eintrag);
    EXPECT_EQ(vomEnde(), QStringList());
}

TEST_F(Laden, GleicherAnUndAbreisetagRueckenDieAbreiseWeiter)
{
    const QDate tag(2010, 5, 14);
    ReservierungsFenster *f = neu(tag, tag);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(f, "fldBis"), "15.05.2010");
    EXPECT_EQ(VorgabeBis.date(), QDate(2010, 5, 15));
}

TEST_F(Laden, NeueReservierungMitZimmervorgaben)
{
    ReservierungsFenster *f = neu(QDate(2010, 5, 14), QDate(2010, 5, 16), 3);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(f, "fldZimmer"), "Suite (Nichtraucher)");
    EXPECT_EQ(text(f, "fldAnzahlGäste"), "2");
    EXPECT_EQ(text(f, "cboTarif"), "55,00");
}

TEST_F(Laden, GespeicherteZeileMitNullwertenWartepositionUndCheckin)
{
    Zeile z;
    z.preis = QVariant();
    z.preisProNacht = QVariant();
    z.gäste = QVariant();
    z.kinder = QVariant();
    speichern(z);
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(f, "fldPreis"), "0,00");
    EXPECT_EQ(text(f, "cboTarif"), "0,00");
    EXPECT_EQ(text(f, "fldAnzahlGäste"), "1");
    EXPECT_EQ(text(f, "txtAnz_Kinder"), "0");
    EXPECT_EQ(text(f, "fldZimmer"), "101 (Raucher)");
    EXPECT_EQ(text(f, "fldID"), "1");
    EXPECT_EQ(text(f, "fldVon"), "12.03.2010");
    EXPECT_EQ(text(f, "txtResDatum"), "05.01.2010");
    EXPECT_EQ(text(f, "txtWE"), "Rita");
    EXPECT_EQ(text(f, "fldKürzel"), "Wagner12_03-15_03");
    EXPECT_EQ(farbe(f, "fldKürzel"), Green);
    EXPECT_EQ(text(f, "cboGastNeu"), "Wagner");
    EXPECT_EQ(text(f, "lbChecked"), "&Checked out");
    EXPECT_EQ(farbe(f, "lbChecked"), Salmon);
    EXPECT_EQ(farbe(f, "cmdHeute"), Salmon);
    EXPECT_EQ(farbe(f, "cmdLöschen"), plat::statecolor::Red);
    EXPECT_EQ(text(f, "fldCheckDatum"), "12.03.2010");
    EXPECT_EQ(text(f, "Änderung"), "Nein");
    EXPECT_EQ(text(f, "cmdRechnung"), "Bestätigung/ &Rechnung");
    frmReservierung::Instanz().Schließen();

    Zeile warten;
    warten.id = 2;
    warten.kürzel = QStringLiteral("Warten1");
    warten.gelöscht = true;
    warten.checked = true;
    speichern(warten);
    f = öffnen(2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(f, "fldZimmer"), "");
    EXPECT_EQ(text(f, "cmdBestVorschau"), "Angebot (ein&f.)");
    EXPECT_EQ(text(f, "cmdRechnung"), "&Angebot");
    EXPECT_EQ(text(f, "lbChecked"), "&Checked in");
    EXPECT_EQ(farbe(f, "lbChecked"), Green);
    EXPECT_EQ(farbe(f, "cmdHeute"), Green);
    EXPECT_EQ(text(f, "fldCheckDatum"), "15.03.2010");
}

TEST_F(Laden, WartelisteEinesTages)
{
    for (qint32 id : {11, 12, 13}) {
        Zeile z;
        z.id = id;
        z.zimmer = 5;
        z.gelöscht = true;
        z.kürzel = QStringLiteral("Warte%1").arg(id);
        speichern(z);
    }
    // The waiting row is room position 5 here; its designation is not shown.
    sql("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer) VALUES (5, 'Warteliste')");
    ZimmerTabelleLaden();
    ResGroesse = QStringLiteral("klein");
    NeueReservierung = false;
    VorgabeVon = VorgabeBis = QDateTime(QDate(2010, 5, 14), QTime(0, 0));
    frmReservierung::Instanz().sUeberhang = QStringLiteral("11,12,13");
    ReservierungsFenster *f = aktiv(frmReservierung::Instanz().Öffnen());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Warteposition für den 14.05.2010 (3 vorläufige Reservierungen)");
    EXPECT_EQ(plat::twipsRect(f).Width, 11655);
    for (const char *name : {"cmdErster", "cmdLetzter", "cmdNächster", "cmdVoriger"})
        EXPECT_TRUE(s(f, name)->isVisible()) << name;
    EXPECT_EQ(text(f, "fldID"), "11");
    EXPECT_EQ(f->Belegungen().recordCount(), 3);
    frmReservierung::Instanz().Schließen();

    // IDs that no longer exist: the dialog is not shown.
    frmReservierung::Instanz().sUeberhang = QStringLiteral("97,98");
    EXPECT_EQ(frmReservierung::Instanz().Öffnen(), nullptr);
    EXPECT_FALSE(ReservierungOffen);
    EXPECT_TRUE(frmReservierung::Instanz().sUeberhang.isEmpty());
    // A list that is not made of numbers is an error, never SQL.
    antworten.answer(plat::vbOK);
    frmReservierung::Instanz().sUeberhang = QStringLiteral("11) OR (1=1");
    ReservierungsFenster *fehler = frmReservierung::Instanz().Öffnen();
    ASSERT_NE(fehler, nullptr);
    EXPECT_TRUE(fehler->UnvollständigGeladen());
    EXPECT_EQ(text(fehler, "fldID"), "");
}

TEST_F(Laden, MitgliedEinerBlockbuchung)
{
    speichern(Zeile{});
    sql("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung) VALUES (4, 1)");
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(farbe(f, "cmdBlockbuchung"), Green);
    EXPECT_TRUE(s(f, "cmdBemBlock")->isEnabled());
    EXPECT_FALSE(s(f, "cmdWarten")->isEnabled());
    f->Speicheraktiv(true);
    EXPECT_FALSE(s(f, "cmdWarten")->isEnabled());
    for (bool gross : {false, true}) {
        f->FormularGroesseSetzen(gross);
        EXPECT_FALSE(s(f, "cmdWarten")->isEnabled());
    }
}

TEST_F(Laden, AbgerechneteReservierungIstGesperrt)
{
    speichern(Zeile{});
    // Reservation 1 billed on invoice 7, which is paid in full.
    sql("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID = 1");
    sql("INSERT INTO tbRechnungen (ReNummer, IST_Rechnung, BetragBrutto) VALUES (7, 'R', 165)");
    sql("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, IDBelegung, IDPostenRe, Reihenfolge) VALUES (7, 1, 0, 1)");
    sql("INSERT INTO tbZahlung (Betrag, IdRechnung, IdBelegung, Zahlart) VALUES (165, 7, 1, 'Bar')");
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(f, "cmdAbgerechnet"), "Abgerechnet");
    EXPECT_EQ(farbe(f, "cmdAbgerechnet"), Green);
    EXPECT_EQ(text(f, "cmdBezahlt"), "Bezahlt");
    for (const char *name :
         {"cboGastNeu", "cboAdrRechnung", "fldZimmer", "cboArt", "fldVon", "fldBis", "txtWE", "txtWG",
          "fldAnzahlGäste", "txtResDatum", "txtAnz_Kinder", "chFix", "chFrühstück", "chMittag", "chAbend",
          "txtBeNummer_eigen", "fldWäsche1", "fldWäsche2", "fldInfo", "fldKürzel", "cboTarif", "fldPreis",
          "cmdAuswahl", "cmdReservieren", "cmdZu", "cmdBestVorschau", "cmdLöschen", "cmdWarten", "cmdSaisonpreis",
          "cboArtikel", "chNichtAnlegen"})
        EXPECT_FALSE(s(f, name)->isEnabled()) << name;
    for (const char *name : {"lbChecked", "cmdHeute", "cmdAbgerechnet", "cmdBezahlt", "txtAlter"})
        EXPECT_TRUE(s(f, name)->isEnabled()) << name;
    // A change leaves a billed reservation unchanged.
    plat::setText(s(f, "txtAlter"), "3, 5");
    EXPECT_EQ(text(f, "Änderung"), "Nein");
    f->ÄnderungSetzen("Ja");
    EXPECT_EQ(text(f, "Änderung"), "Nein");

    // Open items on a reservation that is itself billed keep it locked; the
    // payment state follows the invoice object.
    frmReservierung::Instanz().Schließen();
    // An extra item of the reservation, not yet billed.
    sql("INSERT INTO tbRePosten (IDBelegung, AbgerechnetPo) VALUES (1, 'Nein')");
    f = öffnen(1);
    EXPECT_EQ(text(f, "cmdAbgerechnet"), "&Offen");
    EXPECT_EQ(farbe(f, "cmdAbgerechnet"), Salmon);
    EXPECT_FALSE(s(f, "fldKürzel")->isEnabled());
    EXPECT_EQ(text(f, "cmdBezahlt"), "Nicht Bezahlt");
    EXPECT_EQ(farbe(f, "cmdBezahlt"), Salmon);
}

TEST_F(Laden, ListenDerTarifeAnredenUndDerBlockbuchungsknopf)
{
    sql("INSERT INTO tblTarife (Tarif) VALUES ('60'), ('45,5'), ('120'), ('80')");
    TarifeEinlesen();
    ReservierungsFenster *f = neu();
    auto *tarif = qobject_cast<QComboBox *>(s(f, "cboTarif"));
    QStringList tarife;
    for (int i = 0; i < tarif->count(); ++i)
        tarife << tarif->itemText(i);
    EXPECT_EQ(tarife, (QStringList{"45,50", "60,00", "80,00", "120,00"}));
    auto *anrede = qobject_cast<QComboBox *>(s(f, "txtAnrede"));
    QStringList anreden;
    for (int i = 0; i < anrede->count(); ++i)
        anreden << anrede->itemText(i);
    EXPECT_EQ(anreden, (QStringList{"Familie", "Firma", "Frau", "Herr"}));
    EXPECT_EQ(anrede->currentText(), "Herr");
    EXPECT_TRUE(s(f, "cmdBlockbuchung")->isEnabled());
    frmReservierung::Instanz().Schließen();

    sql("INSERT INTO tbAnreden (IDAnrede, Anrede) VALUES (1, 'Herr Dr.'), (2, 'Dame')");
    BlockbuchungVorhanden = false;
    f = neu();
    anrede = qobject_cast<QComboBox *>(s(f, "txtAnrede"));
    EXPECT_EQ(anrede->count(), 2);
    EXPECT_EQ(anrede->itemText(0), "Dame");
    EXPECT_FALSE(s(f, "cmdBlockbuchung")->isEnabled());
    frmReservierung::Instanz().Schließen();

    BlockbuchungVorhanden = true;
    plan.beispieldaten = true;
    f = neu();
    EXPECT_FALSE(s(f, "cmdBlockbuchung")->isEnabled());
}

TEST_F(Laden, SchliessenSetztDieOeffentlichenWerteZurueck)
{
    Zeile z;
    z.id = 42;
    speichern(z);
    frmReservierung &dialog = frmReservierung::Instanz();
    dialog.IDAdresseVorgabe = 5;
    dialog.lnIDzimmer = 2;
    ReservierungsFenster *f = öffnen(42);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(ReservierungOffen);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(f->Klicks(), QStringList{"cmdAbbrechen(1)"});
    EXPECT_FALSE(f->isVisible());
    dialog.Schließen();
    EXPECT_EQ(LetzteReservierung, 42);
    EXPECT_EQ(dialog.lnIdBelegung, 0);
    EXPECT_EQ(dialog.lnIDzimmer, 0);
    EXPECT_EQ(dialog.IDAdresseVorgabe, 0);
    EXPECT_EQ(dialog.sUeberhang, "");
    EXPECT_FALSE(dialog.ResVerwerfen);
    EXPECT_FALSE(NeueReservierung);
    EXPECT_FALSE(ReservierungOffen);
    EXPECT_EQ(dialog.Fenster(), nullptr);
}

TEST_F(Laden, ZweiInstanzenBehaltenIhreReservierungUndMarker)
{
    speichern(Zeile{});
    Zeile zweite;
    zweite.id = 2;
    zweite.kürzel = QStringLiteral("Zweite");
    speichern(zweite);
    ReservierungsFenster *erste = öffnen(1);
    frmReservierung konto;
    ReservierungsFenster *andere = öffnen(2, konto);
    ASSERT_NE(erste, nullptr);
    ASSERT_NE(andere, nullptr);
    EXPECT_NE(erste, andere);
    plat::setText(s(andere, "txtAlter"), "4");
    EXPECT_EQ(text(erste, "fldID"), "1");
    EXPECT_EQ(text(andere, "fldID"), "2");
    EXPECT_EQ(text(erste, "Änderung"), "Nein");
    EXPECT_EQ(text(andere, "Änderung"), "Ja");
    EXPECT_EQ(erste->Kürzel(), "Wagner12_03-15_03");
    EXPECT_EQ(andere->Kürzel(), "Zweite");
    konto.Schließen();
    EXPECT_EQ(LetzteReservierung, 2);
    EXPECT_EQ(frmReservierung::Instanz().lnIdBelegung, 1);
    EXPECT_EQ(text(erste, "fldID"), "1");
}

TEST_F(Laden, HalbGeladeneReservierungWirdNieGeschrieben)
{
    Zeile z;
    z.kürzel = QVariant();
    speichern(z);
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_TRUE(f->UnvollständigGeladen());
    // The fields after the failing one keep their design values.
    EXPECT_EQ(text(f, "lbChecked"), "&Checked out");
    EXPECT_EQ(text(f, "Änderung"), "Ja");
    bool gespeichert = false;
    ReservierungsFenster::Speichern() = [&](ReservierungsFenster &) { return gespeichert = true; };
    EXPECT_FALSE(f->Reserv());
    EXPECT_FALSE(gespeichert);
    ASSERT_EQ(antworten.messages().size(), 2);
    EXPECT_EQ(antworten.messages()[1].text, "Die Reservierung konnte nicht gespeichert werden");
    EXPECT_EQ(antworten.messages()[1].title, "Speicherkontrolle");
    plat::db::Recordset rs = Hauptdatenbank.openRecordset("SELECT Kürzel, Preis FROM tblBelegung WHERE ID = 1");
    EXPECT_TRUE(rs.value(0).isNull());
    EXPECT_DOUBLE_EQ(rs.value(1).toDouble(), 165.0);
}

TEST_F(Laden, ZimmerpositionAusserhalbDerListeUndNullImWaeschefeld)
{
    for (const auto &[feld, wert] : {std::pair{"zimmer", QVariant(250)}, std::pair{"wäsche", QVariant()}}) {
        Hauptdatenbank.execute("DELETE FROM tblBelegung");
        Zeile z;
        if (QByteArray(feld) == "zimmer")
            z.zimmer = wert;
        else
            z.wäsche1 = wert;
        speichern(z);
        antworten.answer(plat::vbOK);
        ReservierungsFenster *f = öffnen(1);
        ASSERT_NE(f, nullptr) << feld;
        EXPECT_TRUE(f->UnvollständigGeladen()) << feld;
        EXPECT_EQ(text(f, "fldKürzel"), "") << feld;
        frmReservierung::Instanz().Schließen();
    }
}

TEST_F(Laden, JederOeffnerDesPlansZeigtDasEchteFenster)
{
    Zeile z;
    z.id = 7;
    speichern(z);
    QStringList gesehen;
    frmReservierung::BeimZeigen() = [&](ReservierungsFenster &f) {
        gesehen << plat::text(f.Steuerelement("fldID"));
        EXPECT_TRUE(f.isModal());
        EXPECT_TRUE(ReservierungOffen);
    };
    NeueReservierung = true;
    VorgabeVon = VorgabeBis = QDateTime(QDate(2010, 5, 14), QTime(0, 0));
    frmReservierung::Instanz().ZeigenModal();
    NeueReservierung = false;
    frmReservierung::Instanz().lnIdBelegung = 7;
    frmReservierung::Instanz().ZeigenModal();
    EXPECT_EQ(gesehen, (QStringList{"0", "7"}));
    EXPECT_EQ(LetzteReservierung, 7);
    EXPECT_FALSE(ReservierungOffen);
    EXPECT_EQ(frmReservierung::Instanz().Fenster(), nullptr);
    EXPECT_EQ(frmReservierung::Aufrufe().size(), 2);
}

TEST_F(Laden, WeitereDokumenteTragenDieMenuenamen)
{
    objPfade.strMenüName(7) = QStringLiteral("Hausordnung");
    ReservierungsFenster *f = neu();
    EXPECT_EQ(f->Menüeintrag("mnuDok", 7)->text(), "Hausordnung");
    EXPECT_EQ(f->Menüeintrag("mnuDok", 6)->text(), objPfade.strMenüName(6).isEmpty() ? "Dokument 1" : objPfade.strMenüName(6));
    objPfade.strMenüName(7).clear();
    ASSERT_NE(f->Menüeintrag("mnuGroesse"), nullptr);
    EXPECT_EQ(f->Menüeintrag("mnuGroesse")->text(), "&Formulargröße als Vorgabe speichern");
}

// The plan's cell in the waiting row opens the day's waiting list in the
// real dialog and redraws the plan afterwards.
TEST_F(Laden, ZelleDerWartezeileZeigtDieWartelisteImEchtenFenster)
{
    for (qint32 id : {11, 12}) {
        Zeile z;
        z.id = id;
        z.gelöscht = true;
        z.kürzel = QStringLiteral("Warte%1").arg(id);
        speichern(z);
    }
    PlanAnsicht ansicht;
    ansicht.PlanZellen.resize(5);
    ansicht.PlanZellen[3].ResIDListe = QStringLiteral("11,12");
    ansicht.PlanZellen[3].TagText = QStringLiteral("14.05.2010");
    ansicht.Felder.txtIDZimmer = QStringLiteral("5");
    ansicht.Felder.txtLetztesZimmer = QStringLiteral("5");
    ansicht.Felder.txtIDBelegung = QStringLiteral("11");
    QStringList spur;
    PlanKontext k;
    k.ansicht = &ansicht;
    k.neuZeichnen = [&] { spur << QStringLiteral("neu gezeichnet"); };
    frmReservierung::BeimZeigen() = [&](ReservierungsFenster &f) {
        spur << f.windowTitle() << plat::text(f.Steuerelement(QStringLiteral("fldID")));
    };
    ReservierungÖffnen(k, 3);
    EXPECT_EQ(spur, (QStringList{"Warteposition für den 14.05.2010 (2 vorläufige Reservierungen)", "11",
                                 "neu gezeichnet"}));
    EXPECT_FALSE(ReservierungOffen);
    EXPECT_EQ(LetzteReservierung, 11);
}
