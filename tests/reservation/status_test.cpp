// The booking type, check-in and check-out, the today button, the waiting
// position, the deletion, and stepping through the provisional reservations
// of a waiting-row day.
#include "tests/reservation/reservierung_support.h"

#include "main/reservation/belegungschreiben.h"
#include "main/reservation/frmcollision.h"
#include "main/reservation/reservierungsrahmen.h"
#include "platform/core/heute.h"
#include "platform/core/vbformat.h"

#include <QCheckBox>
#include <QPushButton>

using namespace stavenor;
using namespace restest;

namespace {

using plat::statecolor::ButtonFace;
using plat::statecolor::Green;
using plat::statecolor::Salmon;

class Status : public ReservierungTest {
protected:
    void SetUp() override
    {
        ReservierungTest::SetUp();
        AnzahlZimmer = 3;
        InWarteposition = false;
        frmCollision::BeimZeigen() = [](frmCollision &d) {
            ADD_FAILURE() << "unexpected conflict dialog";
            d.cmdÄndern_Click();
        };
        sql("INSERT INTO tbLänder (ID, Länder) VALUES (1, 'Deutschland')");
        sql("UPDATE Address SET Country = 1");
    }
    void TearDown() override
    {
        frmCollision::BeimZeigen() = nullptr;
        InWarteposition = false;
        ReservierungTest::TearDown();
        AnzahlZimmer = 0;
    }

    static QVariant feld(qint32 id, const char *name)
    {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT ") + QString::fromUtf8(name) + QStringLiteral(" FROM tblBelegung WHERE ID = ?"),
            {id});
        return rs.eof() ? QVariant() : rs.value(0);
    }
    static int anzahl(const char *sqlText)
    {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(QString::fromUtf8(sqlText));
        return rs.value(0).toInt();
    }
    static void klick(ReservierungsFenster *f, const char *name)
    {
        QTest::mouseClick(s(f, name), Qt::LeftButton);
    }
    // The stored reservation `id` for the guest `gast`, paid so that a
    // check-out asks nothing.
    static void zeile(qint32 id, const QDate &von, const QDate &bis, int zimmer = 1, qint32 gast = 1)
    {
        Zeile z;
        z.id = id;
        z.zimmer = zimmer;
        z.von = von;
        z.bis = bis;
        z.gast = gast;
        z.kürzel = QStringLiteral("Res%1").arg(id);
        speichern(z);
    }
    static QDate mai(int tag) { return QDate(2010, 5, tag); }
};

} // namespace

// --- Booking type ------------------------------------------------------------------------

TEST_F(Status, ZahlwortDerBelegungsartSetztDieGastzahl)
{
    const struct {
        const char *name;
        int gäste;
    } fälle[] = {{"Zwei", 2}, {"zWEI", 2}, {"Eine", 1}, {"zwölf", 12}, {"17", 17}, {"Zweibett", 0}, {"2", 0}, {"21", 0}};
    for (const auto &fall : fälle)
        EXPECT_EQ(GastzahlAusName(QString::fromUtf8(fall.name)), fall.gäste) << fall.name;

    BelegungsartenListe[3] = {4, QStringLiteral("Drei")};
    zeile(1, mai(12), mai(15));
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    auto *art = qobject_cast<QComboBox *>(s(f, "cboArt"));
    plat::setText(s(f, "fldAnzahlGäste"), "1");
    plat::setCheckValue(s(f, "chFix"), 1);
    plat::setListIndex(art, 3);
    EXPECT_EQ(text(f, "fldAnzahlGäste"), "1");
    EXPECT_EQ(text(f, "Änderung"), "Ja");
    // Leaving the combo applies it also with a fixed price.
    art->setFocus();
    QTest::keyClick(art, Qt::Key_Tab);
    EXPECT_EQ(text(f, "fldAnzahlGäste"), "3");
    plat::setCheckValue(s(f, "chFix"), 0);
    plat::setListIndex(art, 0);
    plat::setText(s(f, "fldAnzahlGäste"), "1");
    plat::setListIndex(art, 3);
    EXPECT_EQ(text(f, "fldAnzahlGäste"), "3");
}

// --- Check-in and check-out ----------------------------------------------------------------

TEST_F(Status, EinUndAuscheckenMitDemPruefdatum)
{
    zeile(1, mai(12), mai(18));
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(f, "fldCheckDatum"), "12.05.2010");

    // The check date equal to the departure is refused.
    antworten.answer(plat::vbOK);
    plat::setText(s(f, "fldCheckDatum"), "18.05.2010");
    klick(f, "lbChecked");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Das Anfangs- und Enddatum würde durch diesen Vorgang gleichgesetzt. "
                                            "Bitte korrigieren Sie den Eintrag.");
    EXPECT_EQ(text(f, "fldCheckDatum"), "12.05.2010");
    EXPECT_EQ(feld(1, "Checked").toBool(), false);

    // Two days after the arrival: the arrival moves, the departure is proposed.
    // The state is a command button, so its access key presses it.
    EXPECT_NE(qobject_cast<QPushButton *>(s(f, "lbChecked")), nullptr);
    plat::setText(s(f, "fldCheckDatum"), "14.05.2010");
    klick(f, "lbChecked");
    EXPECT_EQ(text(f, "fldVon"), "14.05.2010");
    EXPECT_EQ(text(f, "fldCheckDatum"), "18.05.2010");
    EXPECT_EQ(text(f, "lbChecked"), "&Checked in");
    EXPECT_EQ(farbe(f, "lbChecked"), Green);
    EXPECT_EQ(farbe(f, "cmdHeute"), Green);
    EXPECT_EQ(feld(1, "Checked").toBool(), true);
    // The moved arrival is stored by the next save only.
    EXPECT_EQ(feld(1, "Von").toDateTime().date(), mai(12));
    EXPECT_EQ(text(f, "fldResTage"), "4");

    // Check-out of an unpaid stay asks for the invoice; Yes clicks it.
    plat::setText(s(f, "fldCheckDatum"), "17.05.2010");
    antworten.answer(plat::vbYes);
    ReservierungsFenster::Speichern() = [](ReservierungsFenster &) { return true; };
    klick(f, "lbChecked");
    ASSERT_EQ(antworten.messages().size(), 2);
    EXPECT_EQ(antworten.messages()[1].text, "Rechnung jetzt drucken?");
    EXPECT_EQ(antworten.messages()[1].title, "check out");
    // The invoice button opens the invoice window for the reservation.
    ASSERT_EQ(FensterAufrufe().size(), 1);
    EXPECT_EQ(FensterAufrufe()[0].Fenster, "frmRechnungPo");
    EXPECT_EQ(FensterAufrufe()[0].Werte.value(0), "IDBelegung=1");
    EXPECT_EQ(text(f, "fldBis"), "17.05.2010");
    EXPECT_EQ(text(f, "lbChecked"), "&Checked out");
    EXPECT_EQ(farbe(f, "lbChecked"), Salmon);
    EXPECT_EQ(feld(1, "Checked").toBool(), false);
}

TEST_F(Status, AngebotUndUngespeicherteReservierung)
{
    zeile(1, mai(12), mai(18));
    sql("UPDATE tblBelegung SET Belegungsart = 2 WHERE ID = 1");
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    antworten.answer(plat::vbOK);
    klick(f, "lbChecked");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Bitte ändern Sie zunächst das Feld Belegungsart.");
    EXPECT_EQ(antworten.messages()[0].title, "Angebot/Status");
    EXPECT_EQ(text(f, "lbChecked"), "&Checked out");
    frmReservierung::Instanz().Schließen();

    ReservierungsFenster *n = neu(mai(12), mai(15), 1);
    ASSERT_NE(n, nullptr);
    plat::setText(s(n, "fldCheckDatum"), "13.05.2010");
    klick(n, "lbChecked");
    EXPECT_EQ(text(n, "lbChecked"), "&Checked in");
    EXPECT_EQ(text(n, "fldVon"), "13.05.2010");
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM tblBelegung WHERE Checked <> 0"), 0);
    frmReservierung::Instanz().ResVerwerfen = true;
}

TEST_F(Status, HeuteChecktEinUndWiederAus)
{
    const QDate heute = plat::Heute();
    zeile(1, heute.addDays(-2), heute.addDays(3));
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    klick(f, "cmdHeute");
    EXPECT_EQ(text(f, "fldVon"), heute.toString("dd.MM.yyyy"));
    EXPECT_EQ(text(f, "lbChecked"), "&Checked in");
    antworten.answer(plat::vbOK);
    klick(f, "cmdHeute");
    // Arrival and departure on the same day are refused.
    EXPECT_EQ(text(f, "lbChecked"), "&Checked in");
    plat::setText(s(f, "fldVon"), heute.addDays(-1).toString("dd.MM.yyyy"));
    antworten.answer(plat::vbNo);
    klick(f, "cmdHeute");
    EXPECT_EQ(text(f, "fldBis"), heute.toString("dd.MM.yyyy"));
    EXPECT_EQ(text(f, "lbChecked"), "&Checked out");

    // A billed reservation keeps its dates.
    plat::setBackColor(s(f, "cmdAbgerechnet"), Green);
    antworten.clear();
    antworten.answer(plat::vbOK);
    klick(f, "cmdHeute");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Diese Reservierung wurde bereits abgerechnet. Sie können das Datum nicht "
                                            "mehr ändern, ohne die Rechnung zu stornieren.");
    EXPECT_EQ(text(f, "lbChecked"), "&Checked out");
}

// --- Waiting position ---------------------------------------------------------------------------

TEST_F(Status, WartepositionMitIhrenVerweigerungen)
{
    zeile(1, mai(12), mai(15));
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    plat::setBackColor(s(f, "cmdAbgerechnet"), Green);
    antworten.answer(plat::vbOK);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdWarten")));
    plat::setBackColor(s(f, "cmdAbgerechnet"), Salmon);
    plat::setBackColor(s(f, "lbChecked"), Green);
    antworten.answer(plat::vbOK);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdWarten")));
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{"Diese Reservierung wurde bereits abgerechnet.",
                           "Der Gast ist bereits eingecheckt. Die Reservierung kann dewegen nicht in die "
                           "Warteposition verschoben werden."}));
    EXPECT_EQ(feld(1, "Gelöscht").toBool(), false);

    plat::setBackColor(s(f, "lbChecked"), Salmon);
    plat::setText(s(f, "lbChecked"), "&Checked in");
    sql("UPDATE tblBelegung SET Checked = 1 WHERE ID = 1");
    plat::setText(s(f, "txtWE"), "Ute");
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdWarten")));
    EXPECT_EQ(feld(1, "Gelöscht").toBool(), true);
    EXPECT_EQ(feld(1, "Checked").toBool(), false);
    EXPECT_EQ(text(f, "fldZimmer"), "");
    EXPECT_EQ(text(f, "Änderung"), "Nein");
    EXPECT_EQ(text(f, "AdressÄnderung"), "Nein");
    EXPECT_TRUE(s(f, "cmdWarten")->isEnabled());
    EXPECT_FALSE(InWarteposition);
}

// --- Deletion ------------------------------------------------------------------------------------

TEST_F(Status, LoeschenMitBlockFrageUndGespeichertenDokumenten)
{
    zeile(1, mai(12), mai(15));
    zeile(2, mai(20), mai(22), 2, 2);
    zeile(3, mai(1), mai(3), 2, 2);
    sql("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung) VALUES (4, 1)");
    // Item 10 stands on stored invoice 7, item 11 on a document never stored.
    sql("INSERT INTO tbRePosten (IDRePosten, IDBelegung) VALUES (10, 1), (11, 1), (12, 2)");
    sql("INSERT INTO tbRechnungen (ReNummer, IST_Rechnung, BetragBrutto) VALUES (7, 'R', 40)");
    sql("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, IDBelegung, IDPostenRe, Reihenfolge) VALUES "
        "(7, 1, 10, 1), (8, 1, 11, 1), (9, 2, 12, 1)");
    sql("UPDATE Address SET BenutztVon1 = 'Pension Seeblick'");

    // Never saved: nothing happens.
    ReservierungsFenster *n = neu(mai(12), mai(15), 1);
    ASSERT_NE(n, nullptr);
    s(n, "cmdLöschen")->setEnabled(true);
    plat::press(qobject_cast<QAbstractButton *>(s(n, "cmdLöschen")));
    EXPECT_TRUE(s(n, "cmdLöschen")->isEnabled());
    EXPECT_TRUE(antworten.records().isEmpty());
    frmReservierung::Instanz().ResVerwerfen = true;
    frmReservierung::Instanz().Schließen();
    frmReservierung::Instanz().ResVerwerfen = false;

    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(farbe(f, "cmdBlockbuchung"), Green);
    // Out of the block, then No to the deletion.
    antworten.answer(plat::vbOK).answer(plat::vbNo);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdLöschen")));
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{"Diese Reservierung gehört zu einer Blockbuchung. Soll sie aus der Blockbuchung "
                           "herausgenommen werden?",
                           "Soll die aktuelle Reservierung gelöscht werden?"}));
    EXPECT_EQ(antworten.messages()[1].title, "Reservierung");
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM tbBlockbuchung"), 0);
    EXPECT_EQ(farbe(f, "cmdBlockbuchung"), ButtonFace);
    EXPECT_TRUE(s(f, "cmdLöschen")->isEnabled());
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM tblBelegung WHERE ID = 1"), 1);

    antworten.answer(plat::vbYes);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdLöschen")));
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM tblBelegung"), 2);
    // The line and the item of stored invoice 7 stay; the rest goes.
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM tbRePosten WHERE IDBelegung = 1"), 1);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM tbRePosten WHERE IDRePosten = 10"), 1);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM tbRechnungen_zu_Posten WHERE IDBelegung = 1"), 1);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM tbRechnungen_zu_Posten WHERE IDRechnung = 7"), 1);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM tbRechnungen_zu_Posten WHERE IDBelegung = 2"), 1);
    EXPECT_FALSE(ReservierungOffen);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM Address WHERE BenutztVon1 IS NULL"), 1);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM Address WHERE ID = 1 AND BenutztVon1 IS NULL"), 1);
    // A guest with another reservation keeps the mark.
    EXPECT_FALSE(f->isVisible());
    frmReservierung::Instanz().Schließen();
    f = öffnen(3);
    ASSERT_NE(f, nullptr);
    antworten.answer(plat::vbYes);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdLöschen")));
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM Address WHERE ID = 2 AND BenutztVon1 IS NULL"), 0);
}

// A reservation with a payment booked on it is not deleted: the payment
// would be out of every list. Refused before any question, with or without
// block booking, and again inside the deletion when another workstation
// booked one meanwhile.
TEST_F(Status, LoeschenMitGebuchterZahlungWirdAbgelehnt)
{
    const QString abgelehnt = QStringLiteral(
        "Auf diese Reservierung sind Zahlungen gebucht. Löschen Sie zuerst die Zahlungen oder buchen Sie sie auf "
        "eine andere Reservierung um; erst dann kann die Reservierung gelöscht werden.");
    zeile(1, mai(12), mai(15));
    zeile(2, mai(20), mai(22), 2, 2);
    sql("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung) VALUES (4, 2)");
    sql("INSERT INTO tbRePosten (IDRePosten, IDBelegung) VALUES (10, 1)");
    sql("INSERT INTO tbZahlung (IDZahlung, IdBelegung, Betrag, ZahlDatum, Zahlart) VALUES "
        "(1, 1, 100, '2026-05-01', 'Bar'), (2, 2, 20, '2026-05-02', 'Bar')");
    for (const qint32 id : {1, 2}) {
        SCOPED_TRACE(id);
        antworten.clear();
        ReservierungsFenster *f = öffnen(id);
        ASSERT_NE(f, nullptr);
        antworten.answer(plat::vbOK);
        plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdLöschen")));
        EXPECT_EQ(antworten.messageTexts(), QStringList{abgelehnt});
        EXPECT_EQ(anzahl("SELECT COUNT(*) FROM tblBelegung WHERE ID IN (1, 2)"), 2);
        EXPECT_TRUE(s(f, "cmdLöschen")->isEnabled());
        frmReservierung::Instanz().Schließen();
    }
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM tbRePosten WHERE IDBelegung = 1"), 1);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM tbBlockbuchung WHERE IDBelegung = 2"), 1);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM tbZahlung"), 2);

    // The deletion itself finds a payment another workstation booked after
    // the question, and deletes nothing.
    sql("DELETE FROM tbZahlung WHERE IDZahlung = 1");
    sql("INSERT INTO tbZahlung (IDZahlung, IdBelegung, Betrag, ZahlDatum, Zahlart) VALUES "
        "(3, 1, 50, '2026-05-03', 'Bar')");
    EXPECT_FALSE(BelegungLöschen(1));
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM tblBelegung WHERE ID = 1"), 1);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM tbRePosten WHERE IDBelegung = 1"), 1);
    sql("DELETE FROM tbZahlung WHERE IDZahlung = 3");
    EXPECT_TRUE(BelegungLöschen(1));
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM tblBelegung WHERE ID = 1"), 0);
}

// --- Stepping through a waiting list --------------------------------------------------------------

class Blaettern : public Status {
protected:
    ReservierungsFenster *warteliste(const QVariant &zweitesZimmer = 2)
    {
        Zeile a;
        a.id = 11;
        a.zimmer = 4;
        a.gelöscht = true;
        a.von = mai(14);
        a.bis = mai(16);
        a.kürzel = QStringLiteral("Erste");
        speichern(a);
        Zeile b = a;
        b.id = 12;
        b.zimmer = zweitesZimmer;
        b.von = mai(13);
        b.bis = mai(17);
        b.kürzel = QStringLiteral("Zweite");
        b.kinder = QVariant();
        b.gäste = QVariant();
        b.preis = QVariant();
        speichern(b);
        Zeile c = a;
        c.id = 13;
        c.zimmer = 1;
        c.gelöscht = false;
        c.von = mai(10);
        c.bis = mai(16);
        c.kürzel = QStringLiteral("Dritte");
        c.checked = true;
        speichern(c);
        sql("UPDATE tblBelegung SET IDAdressRechnung = 2 WHERE ID = 11");
        sql("UPDATE tblBelegung SET VerpflegungAusweisen = 1 WHERE ID = 11");
        sql("UPDATE tblBelegung SET AnzahlÜbernachtungen = 6 WHERE ID = 13");
        NeueReservierung = false;
        VorgabeVon = VorgabeBis = QDateTime(mai(14), QTime(0, 0));
        frmReservierung::Instanz().sUeberhang = QStringLiteral("11,12,13");
        return aktiv(frmReservierung::Instanz().Öffnen());
    }
};

TEST_F(Blaettern, DieVierKnoepfeZeigenJedeZeile)
{
    ReservierungsFenster *f = warteliste();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(f, "fldKürzel"), "Erste");
    EXPECT_EQ(text(f, "fldZimmer"), "");
    EXPECT_EQ(plat::checkValue(s(f, "chNichtAnlegen")), 1);

    f->cmdNächster_Click();
    EXPECT_EQ(text(f, "fldKürzel"), "Zweite");
    EXPECT_EQ(text(f, "fldZimmer"), "");
    EXPECT_EQ(text(f, "cboAdrRechnung"), "");
    EXPECT_EQ(text(f, "txtAnz_Kinder"), "0");
    EXPECT_EQ(text(f, "fldAnzahlGäste"), "");
    EXPECT_EQ(text(f, "fldPreis"), "0,00");
    EXPECT_EQ(plat::checkValue(s(f, "chNichtAnlegen")), 0);
    EXPECT_EQ(text(f, "fldResTage"), "4");

    f->cmdLetzter_Click();
    EXPECT_EQ(text(f, "fldKürzel"), "Dritte");
    // The room without its smoker text; the check-in state with its date.
    EXPECT_EQ(text(f, "fldZimmer"), "101");
    EXPECT_EQ(text(f, "lbChecked"), "&Checked in");
    EXPECT_EQ(text(f, "fldCheckDatum"), "16.05.2010");
    EXPECT_EQ(text(f, "fldResTage"), "6");
    EXPECT_EQ(text(f, "Änderung"), "Nein");
    EXPECT_EQ(farbe(f, "fldKürzel"), Green);

    // At the end: nothing happens, no message, and the set stays usable.
    plat::setText(s(f, "fldInfo"), "bearbeitet");
    f->cmdNächster_Click();
    f->cmdNächster_Click();
    EXPECT_EQ(text(f, "fldKürzel"), "Dritte");
    EXPECT_EQ(text(f, "fldInfo"), "bearbeitet");
    f->cmdVoriger_Click();
    EXPECT_EQ(text(f, "fldKürzel"), "Zweite");
    f->cmdErster_Click();
    f->cmdVoriger_Click();
    EXPECT_EQ(text(f, "fldKürzel"), "Erste");
    EXPECT_EQ(plat::checkValue(s(f, "chNichtAnlegen")), 1);

    // An edit is dropped by a move without a question.
    plat::setText(s(f, "fldVon"), "01.05.2010");
    EXPECT_EQ(text(f, "Änderung"), "Ja");
    f->cmdErster_Click();
    EXPECT_EQ(text(f, "fldVon"), "14.05.2010");
    EXPECT_EQ(text(f, "Änderung"), "Nein");
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Blaettern, JederSchrittZeigtDenZustandSeinerReservierung)
{
    ReservierungsFenster *f = warteliste();
    ASSERT_NE(f, nullptr);
    // Reservation 12 is a block member; reservation 13 is billed.
    sql("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung) VALUES (4, 12)");
    sql("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID = 13");
    sql("INSERT INTO tbRechnungen (ReNummer, IST_Rechnung, BetragBrutto) VALUES (7, 'R', 165)");
    sql("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, IDBelegung, IDPostenRe, Reihenfolge) VALUES (7, 13, 0, 1)");

    f->cmdNächster_Click();
    EXPECT_EQ(farbe(f, "cmdBlockbuchung"), Green);
    EXPECT_FALSE(s(f, "cmdWarten")->isEnabled());
    f->cmdNächster_Click();
    EXPECT_EQ(farbe(f, "cmdBlockbuchung"), ButtonFace);
    EXPECT_EQ(text(f, "cmdAbgerechnet"), "Abgerechnet");
    EXPECT_FALSE(s(f, "fldVon")->isEnabled());
    EXPECT_FALSE(s(f, "cmdReservieren")->isEnabled());
    f->cmdErster_Click();
    EXPECT_EQ(text(f, "cmdAbgerechnet"), "&Offen");
    EXPECT_TRUE(s(f, "fldVon")->isEnabled());

    // A check-in after the move uses this reservation's dates.
    plat::setText(s(f, "fldCheckDatum"), "15.05.2010");
    plat::setText(s(f, "cboArt"), "Belegt");
    klick(f, "lbChecked");
    EXPECT_EQ(text(f, "fldVon"), "15.05.2010");
    EXPECT_EQ(text(f, "fldCheckDatum"), "16.05.2010");
}

TEST_F(Blaettern, HalbGescheiterterSchrittWirdNieGespeichert)
{
    ReservierungsFenster *f = warteliste(250);
    ASSERT_NE(f, nullptr);
    antworten.answer(plat::vbOK);
    f->cmdNächster_Click();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_TRUE(f->UnvollständigGeladen());
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(f->Reserv());
    EXPECT_EQ(antworten.messages().last().text, "Die Reservierung konnte nicht gespeichert werden");
    // A move that succeeds shows a whole reservation again.
    f->cmdErster_Click();
    EXPECT_FALSE(f->UnvollständigGeladen());
    EXPECT_EQ(text(f, "fldKürzel"), "Erste");
}
