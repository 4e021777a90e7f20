// The two named captions, the help lines of the room labels and the click
// on a room label.
#include "tests/plan/plan_support.h"

#include "main/reservation/reservierungsfenster.h"
#include "platform/gui/controlevents.h"

#include "main/startup/beschriftunglesen.h"

using namespace stavenor;
using namespace plantest;

namespace {

class BeschriftungTest : public PlanTest {
protected:
    QVariant feld(const QString &satz, const QString &name)
    {
        return wert(QStringLiteral("SELECT %1 FROM tblParameter WHERE Satz = ?").arg(name), {satz});
    }
    int zeilen(const QString &satz)
    {
        return wert(QStringLiteral("SELECT count(*) FROM tblParameter WHERE Satz = ?"), {satz}).toInt();
    }
};

TEST_F(BeschriftungTest, DerUmbenannteRahmenStehtInDenEinstellungenUndInDerListe)
{
    sql(QStringLiteral("INSERT INTO tblParameter (Satz, F1, F2) VALUES ('Beschriftungen', 'Belegungsart', "
                       "'Einheiten')"));
    sql(QStringLiteral("INSERT INTO tblParameter (Satz, F6, F8, F11, F17) VALUES ('Spaltenbeschriftung', 'Zimmer', "
                       "'Nachname', 'PLZ', 'Art')"));
    antworten.answerInput(QStringLiteral("Reserviert als:"));

    EXPECT_EQ(BeschriftungÄndern(QStringLiteral("F1")), QStringLiteral("Reserviert als:"));
    EXPECT_EQ(feld(QStringLiteral("Beschriftungen"), QStringLiteral("F1")), QStringLiteral("Reserviert als:"));
    EXPECT_EQ(feld(QStringLiteral("Beschriftungen"), QStringLiteral("F2")), QStringLiteral("Einheiten"));
    // The list's booking-type column 17 takes it; its last names (8) and
    // postal codes (11) keep their headings.
    EXPECT_EQ(feld(QStringLiteral("Spaltenbeschriftung"), QStringLiteral("F17")), QStringLiteral("Reserviert als:"));
    EXPECT_EQ(feld(QStringLiteral("Spaltenbeschriftung"), QStringLiteral("F8")), QStringLiteral("Nachname"));
    EXPECT_EQ(feld(QStringLiteral("Spaltenbeschriftung"), QStringLiteral("F6")), QStringLiteral("Zimmer"));
    EXPECT_EQ(feld(QStringLiteral("Spaltenbeschriftung"), QStringLiteral("F11")), QStringLiteral("PLZ"));
    // What the next load of the window reads.
    EXPECT_EQ(BeschriftungLesen(QStringLiteral("F1")), QStringLiteral("Reserviert als:"));

    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].text, QStringLiteral("Bitte geben Sie die neue Bezeichnung ein."));
    EXPECT_EQ(antworten.records()[0].title, kTitel);
    EXPECT_EQ(antworten.records()[0].proposed, QString());
}

TEST_F(BeschriftungTest, SemikolonUndTildeWerdenAbgewiesenUndNeuErfragt)
{
    antworten.answerInput(QStringLiteral("Art;Typ"))
        .answer(plat::vbOK)
        .answerInput(QStringLiteral("Art~Typ"))
        .answer(plat::vbOK)
        .answerInput(QStringLiteral("Art"));

    EXPECT_EQ(BeschriftungÄndern(QStringLiteral("F1")), QStringLiteral("Art"));
    const QList<plat::DialogRecord> boxen = antworten.messages();
    ASSERT_EQ(boxen.size(), 2);
    EXPECT_EQ(boxen[0].text, QStringLiteral("Bitte verwenden Sie in der Bezeichnung kein Semikolon ';'."));
    EXPECT_EQ(boxen[1].text, QStringLiteral("Bitte verwenden Sie in der Bezeichnung keine Tilde '~'."));
    for (const plat::DialogRecord &box : boxen) {
        EXPECT_EQ(box.icon, plat::Icon::None);
        EXPECT_EQ(box.buttons, plat::Buttons::OK);
        EXPECT_EQ(box.title, plat::applicationTitle());
    }
    EXPECT_EQ(feld(QStringLiteral("Beschriftungen"), QStringLiteral("F1")), QStringLiteral("Art"));
}

TEST_F(BeschriftungTest, OhneAntwortBleibtAllesWieEsWar)
{
    sql(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES ('Beschriftungen', 'Belegungsart')"));
    antworten.cancelInput().answerInput(QStringLiteral("   "));
    EXPECT_EQ(BeschriftungÄndern(QStringLiteral("F1")), std::nullopt);
    EXPECT_EQ(BeschriftungÄndern(QStringLiteral("F1")), std::nullopt);
    EXPECT_EQ(feld(QStringLiteral("Beschriftungen"), QStringLiteral("F1")), QStringLiteral("Belegungsart"));
}

TEST_F(BeschriftungTest, DieRaumüberschriftBehältIhreLeerzeichenUndFehlendeZeilenEntstehenNurFürDieBeschriftungen)
{
    antworten.answerInput(QStringLiteral(" Zimmer "));
    EXPECT_EQ(BeschriftungÄndern(QStringLiteral("F2")), QStringLiteral(" Zimmer "));
    EXPECT_EQ(zeilen(QStringLiteral("Beschriftungen")), 1);
    EXPECT_EQ(feld(QStringLiteral("Beschriftungen"), QStringLiteral("F2")), QStringLiteral(" Zimmer "));
    EXPECT_TRUE(feld(QStringLiteral("Beschriftungen"), QStringLiteral("F1")).isNull());
    EXPECT_EQ(zeilen(QStringLiteral("Spaltenbeschriftung")), 0);

    sql(QStringLiteral("INSERT INTO tblParameter (Satz) VALUES ('Spaltenbeschriftung')"));
    antworten.answerInput(QStringLiteral("Räume"));
    BeschriftungÄndern(QStringLiteral("F2"));
    EXPECT_EQ(feld(QStringLiteral("Spaltenbeschriftung"), QStringLiteral("F6")), QStringLiteral("Räume"));
    EXPECT_TRUE(feld(QStringLiteral("Spaltenbeschriftung"), QStringLiteral("F17")).isNull());
    EXPECT_TRUE(feld(QStringLiteral("Spaltenbeschriftung"), QStringLiteral("F11")).isNull());
}

TEST_F(BeschriftungTest, HilfezeilenDerZimmerUndDesRahmens)
{
    zimmer(1, QStringLiteral("101"), QStringLiteral("Seeseite"), 1, 2);
    zimmer(2, QStringLiteral("102"), QStringLiteral("Hofseite"), QVariant(), 2);
    zimmer(3, QStringLiteral("Warteliste"));
    aufbauen(2);

    EXPECT_EQ(ZimmerHilfetext(1),
              QStringLiteral("Seeseite (2) (Raucher)\r\nDie können per Mausklick die aktuelle Reservierung öffnen."));
    EXPECT_EQ(ZimmerHilfetext(2),
              QStringLiteral("Hofseite (2)\r\nDie können per Mausklick die aktuelle Reservierung öffnen."));
    EXPECT_EQ(ZimmerHilfetext(3),
              QStringLiteral("In dieser Zeile finden Sie alle noch nicht endgültigen Reservierungen."));
    EXPECT_EQ(BelegungsartHilfetext(QStringLiteral("Reserviert als:")),
              QStringLiteral("Wählen Sie vor Anlegen einer neuen Reservierung 'Reserviert als:' aus."));
}

class ZimmerKlickTest : public PlanTest {
protected:
    void SetUp() override
    {
        PlanTest::SetUp();
        zimmerAnlegen(3);
        ZimmerTabelleLaden();
    }
    static QDateTime um(int stunde) { return QDateTime(kS, QTime(stunde, 0)); }
};

TEST_F(ZimmerKlickTest, VormittagsDieAbreiseNachmittagsDieAnreise)
{
    const int abreisend = belegung({.zimmer = 1, .von = -3, .bis = 0});
    const int anreisend = belegung({.zimmer = 1, .von = 0, .bis = 4});
    belegung({.zimmer = 2, .von = -1, .bis = 1});
    EXPECT_EQ(AktuelleReservierung(1, um(10)), abreisend);
    EXPECT_EQ(AktuelleReservierung(1, um(14)), anreisend);
}

TEST_F(ZimmerKlickTest, GefundenWirdWasUmHeuteLiegt)
{
    struct Fall {
        const char *name;
        int von, bis;
        bool gefunden;
    };
    const QList<Fall> fälle = {
        {"Anreise vor zwei Tagen", -2, -1, true},  {"Anreise in zwei Tagen", 2, 5, true},
        {"Abreise vor zwei Tagen", -9, -2, true},  {"überspannt heute", -10, 10, true},
        {"Abreise vor drei Tagen", -9, -3, false}, {"Anreise in drei Tagen", 3, 5, false},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        sql(QStringLiteral("DELETE FROM tblBelegung"));
        const int id = belegung({.zimmer = 2, .von = f.von, .bis = f.bis});
        if (!f.gefunden)
            antworten.answer(plat::vbOK);
        EXPECT_EQ(AktuelleReservierung(2, um(10)), f.gefunden ? id : 0);
        antworten.clear();
    }
}

TEST_F(ZimmerKlickTest, DerKlickÖffnetDieReservierungImDialog)
{
    const int id = belegung({.zimmer = 2, .von = -1, .bis = 2});
    aufbauen(3);
    frmReservierung::Instanz().IDAdresseVorgabe = 55;
    ZimmerKlick(a, 2, um(9));

    ASSERT_EQ(frmReservierung::Aufrufe().size(), 1);
    const ReservierungAufruf &aufruf = frmReservierung::Aufrufe()[0];
    EXPECT_EQ(aufruf.lnIdBelegung, id);
    EXPECT_EQ(aufruf.IDAdresseVorgabe, 0);
    EXPECT_FALSE(aufruf.NeueReservierung);
    EXPECT_EQ(a.Felder.txtIDBelegung, QString::number(id));
    EXPECT_EQ(LetzteReservierung, id);
    EXPECT_FALSE(ReservierungOffen);
}

TEST_F(ZimmerKlickTest, DerKlickZeigtDasEchteFenster)
{
    const int id = belegung({.zimmer = 2, .von = -1, .bis = 2});
    sql(QStringLiteral("UPDATE tblBelegung SET Wäsche1 = 7, Wäsche2 = 3"));
    aufbauen(3);
    frmReservierung::WährendOffen() = nullptr;
    QString gezeigt;
    frmReservierung::BeimZeigen() = [&](ReservierungsFenster &f) {
        gezeigt = plat::text(f.Steuerelement(QStringLiteral("fldID")));
        EXPECT_TRUE(ReservierungOffen);
    };
    ZimmerKlick(a, 2, um(9));
    frmReservierung::BeimZeigen() = nullptr;

    EXPECT_EQ(gezeigt, QString::number(id));
    EXPECT_EQ(LetzteReservierung, id);
    EXPECT_FALSE(ReservierungOffen);
    EXPECT_EQ(frmReservierung::Instanz().Fenster(), nullptr);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(ZimmerKlickTest, OhneAktuelleReservierungKommtDieMeldungMitZimmerUndTagen)
{
    belegung({.zimmer = 1, .von = 0, .bis = 2});
    aufbauen(3);
    antworten.answer(plat::vbOK);
    ZimmerKlick(a, 2, um(9));

    EXPECT_TRUE(frmReservierung::Aufrufe().isEmpty());
    const QList<plat::DialogRecord> boxen = antworten.messages();
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_EQ(boxen[0].text,
              QStringLiteral("Es gibt keine aktuelle Reservierung zwischen dem 27.02.2027 und dem 03.03.2027 für das "
                             "Zimmer 102"));
    EXPECT_EQ(boxen[0].icon, plat::Icon::None);
    EXPECT_EQ(boxen[0].title, plat::applicationTitle());
}

} // namespace
