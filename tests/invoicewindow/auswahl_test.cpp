// The row selection, holding rows back with the mouse in the billing-state
// column, the status check and renaming the stay.
#include "tests/invoicewindow/rechnungsfenstertest.h"

#include "data/databasefiles.h"
#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/gui/controlevents.h"

#include <QMenu>

using namespace stavenor;

namespace {

constexpr qint32 kHellgrün = 0xADFF95;

class Auswahl : public RechnungsfensterTest {
protected:
    // Marks rows von to bis with the current cell in column `spalte` and
    // releases the left button over the grid.
    void markierenUndLoslassen(int von, int bis, int spalte)
    {
        grid().setRow(von);
        grid().setCol(spalte);
        grid().setRowSel(bis);
        emit grid().MouseUp(plat::vbLeftButton, 0, 0, 0);
    }
    QString abgerechnetPo(int id)
    {
        return wert(QStringLiteral("SELECT AbgerechnetPo FROM tbRePosten WHERE IDRePosten = ?"), {id}).toString();
    }
    int abgerechnet(int id)
    {
        return wert(QStringLiteral("SELECT Abgerechnet FROM tblBelegung WHERE ID = ?"), {id}).toInt();
    }
};

TEST_F(Auswahl, ZeilenwahlNachID)
{
    laden(5);
    // The stay rows are bold in columns 1 to 14.
    EXPECT_TRUE(grid().cellFontBoldAt(4, 1));
    EXPECT_TRUE(grid().cellFontBoldAt(4, 14));
    EXPECT_FALSE(grid().cellFontBoldAt(4, 15));
    EXPECT_FALSE(grid().cellFontBoldAt(2, 3));

    struct Fall {
        qint32 id;
        int zeile;
    };
    for (const Fall &f : {Fall{0, 1}, Fall{8, 5}, Fall{102, 3}, Fall{999, 5}}) {
        fenster.FlexgridAuswählenPosten(f.id);
        EXPECT_EQ(grid().Row(), f.zeile) << f.id;
        EXPECT_EQ(grid().Col(), 3);
        EXPECT_EQ(grid().CellBackColor(), kHellgrün);
        EXPECT_EQ(grid().TopRow(), 1);
    }
    fenster.FlexgridAuswählenPosten(102);
    EXPECT_EQ(fenster.Text(QStringLiteral("txtID")), QStringLiteral("102"));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtStatus")), QStringLiteral("Z"));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtRenummer")), QStringLiteral("0"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Auswahl, AbVierzehnZeilenSteigtDieZeileDarüberNachOben)
{
    einstellung(QStringLiteral("AuchBlock"), QStringLiteral("Ja"));
    // 5 lists its stay and two items; ten more make 14 rows with the heading.
    for (int i = 0; i < 10; ++i)
        fx.posten(5, felder({{"IDRePosten", 200 + i}, {"ArtikelPo", "Kurtaxe"}, {"MengePo", 1}, {"PreisPo", 2.0},
                             {"IDSteuerschlüssel", 1}, {"DatumPo", QDate(2026, 3, 4)}}));
    laden(5);
    ASSERT_EQ(grid().Rows(), 14);
    fenster.FlexgridAuswählenPosten(203);
    EXPECT_EQ(grid().TopRow(), 1);

    fx.posten(5, felder({{"IDRePosten", 210}, {"ArtikelPo", "Kurtaxe"}, {"MengePo", 1}, {"PreisPo", 2.0},
                         {"IDSteuerschlüssel", 1}, {"DatumPo", QDate(2026, 3, 5)}}));
    fenster.FlexgridFüllenPosten(5, 0, true);
    ASSERT_EQ(grid().Rows(), 15);
    fenster.FlexgridAuswählenPosten(201);
    EXPECT_EQ(grid().Row(), 5);
    EXPECT_EQ(grid().TopRow(), 4);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Auswahl, AuswahlwechselUndKlickFüllenDieVerstecktenFelder)
{
    laden(5);
    fenster.TextSetzen(QStringLiteral("txtAlleBelegungen"), QStringLiteral("x"));
    // Moving to the item: its fields, but not the block's reservations.
    grid().setRow(3);
    EXPECT_EQ(fenster.Text(QStringLiteral("txtID")), QStringLiteral("102"));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtStatus")), QStringLiteral("Z"));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtZimmer")), QStringLiteral("12/4711"));
    EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("3"));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtAlleBelegungen")), QStringLiteral("x"));
    // A click on the stay of 6.
    grid().setRow(4);
    emit grid().Click();
    EXPECT_EQ(fenster.Text(QStringLiteral("txtIDBelegung")), QStringLiteral("6"));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtID")), QStringLiteral("0"));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtAlleBelegungen")), QStringLiteral("5,6,8"));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtZimmer")), QStringLiteral("14/"));
    EXPECT_EQ(fenster.Dialog()->windowTitle(), QStringLiteral("Rechnungen für Zimmer: 14/"));
    EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("3"));
    // The cell left turns white, the one entered light green.
    EXPECT_EQ(grid().cellBackColorAt(3, 3), 0xFFFFFF);
    EXPECT_EQ(grid().cellBackColorAt(4, 3), kHellgrün);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Auswahl, KlickInDieLeereZeileEinerGefiltertenListeBehältDieAdresse)
{
    // Filtered by an address without rows, the grid holds one row without
    // ID; clicking into it keeps the chosen address.
    laden(5);
    fenster.cboGastNeuSetzen(QStringLiteral("2"));
    plat::setCheckValue(fenster.Steuerelement(QStringLiteral("opRePosten"), 1), 1);
    ASSERT_EQ(grid().Rows(), 2);
    ASSERT_TRUE(grid().TextMatrix(1, 0).isEmpty());
    fenster.TextSetzen(QStringLiteral("txtZimmer"), QStringLiteral("12/4711"));
    for (int spalte : {4, 6}) {
        grid().setRow(1);
        grid().setCol(spalte);
        emit grid().Click();
    }
    EXPECT_TRUE(antworten.messages().isEmpty()) << antworten.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("2"));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtZimmer")), QStringLiteral("12/4711"));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtIDBelegung")), QStringLiteral("0"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Auswahl, ZelleVerlassenFragtNachUngespeichertenDaten)
{
    laden(5);
    fenster.TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("1"));
    antworten.answer(plat::vbNo);
    grid().setRow(3);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Änderungen oder neue Daten speichern?"));
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(fenster.Text(QStringLiteral("txtSchliessenMeldung")), QStringLiteral("0"));

    // Without the save button the mark is cleared without a question.
    fenster.TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("1"));
    fenster.Steuerelement(QStringLiteral("cmdSpeichern"))->setEnabled(false);
    grid().setRow(2);
    EXPECT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(fenster.Text(QStringLiteral("txtSchliessenMeldung")), QStringLiteral("0"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Auswahl, AbgerechnetOhneBelegIstBG)
{
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID = 5"));
    laden(5);
    EXPECT_EQ(fenster.Text(QStringLiteral("txtStatus")), QStringLiteral("BG"));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtIDBelegung")), QStringLiteral("5"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Auswahl, LoslassenInDerStatusspalteSchaltetWartenUndNein)
{
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID = 6"));
    laden(5);
    markierenUndLoslassen(2, 5, 5);
    EXPECT_EQ(zellen(2, 5, 5), QStringList{"Warten"});
    EXPECT_EQ(zellen(3, 5, 5), QStringList{"Nein"});
    EXPECT_EQ(zellen(4, 5, 5), QStringList{"Ja"});
    EXPECT_EQ(zellen(5, 5, 5), QStringList{"Warten"});
    EXPECT_EQ(abgerechnetPo(101), QStringLiteral("Warten"));
    EXPECT_EQ(abgerechnetPo(102), QStringLiteral("Nein"));
    EXPECT_EQ(abgerechnet(6), 1);
    EXPECT_EQ(abgerechnet(8), 2);
    EXPECT_EQ(fenster.Text(QStringLiteral("txtIDBelegung")), QStringLiteral("8"));

    // And back; nothing changes in another column.
    markierenUndLoslassen(5, 5, 5);
    EXPECT_EQ(abgerechnet(8), 0);
    markierenUndLoslassen(2, 5, 6);
    EXPECT_EQ(abgerechnetPo(101), QStringLiteral("Warten"));
    EXPECT_EQ(abgerechnet(8), 0);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Auswahl, BelegtePostenSchaltetNurEineAufenthaltsauswahl)
{
    fx.dokument(50, felder({{"IST_Rechnung", "A"}}));
    fx.zeile(50, 0, 101);
    laden(5);
    // With an item row current, the item on the offer stays.
    markierenUndLoslassen(2, 2, 5);
    EXPECT_EQ(abgerechnetPo(101), QStringLiteral("Nein"));
    // With the stay row current it switches.
    fenster.FlexgridAuswählenPosten(5);
    grid().setCol(5);
    grid().setRowSel(2);
    emit grid().MouseUp(plat::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(abgerechnetPo(101), QStringLiteral("Warten"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Auswahl, PostenMitDerNummerEinerBelegtenReservierungSchaltet)
{
    // Reservation 102 (another number range) is on a document; item 102 is not.
    fx.dokument(51, felder({{"IST_Rechnung", "R"}}));
    fx.zeile(51, 102, 0);
    laden(5);
    markierenUndLoslassen(3, 3, 5);
    EXPECT_EQ(abgerechnetPo(102), QStringLiteral("Nein"));
    EXPECT_FALSE(antworten.unexpected());
}

// An answerer that lets another workstation write while a question waits.
class SchreibenderAntworter : public plat::ScriptedAnswerer {
public:
    QString datei;
    bool geschrieben = false;
    QString fehler;

protected:
    void recorded(const plat::DialogRecord &record) override
    {
        plat::ScriptedAnswerer::recorded(record);
        if (!record.text.startsWith(QStringLiteral("Es ")))
            return;
        try {
            plat::db::Database andere = plat::db::Database::open(datei, plat::db::passwordConnect());
            andere.execute(QStringLiteral("UPDATE tbRePosten SET BemerkungPo = 'anderer Platz' WHERE IDRePosten = 103"));
            geschrieben = true;
        } catch (const plat::VbError &e) {
            fehler = e.description();
        }
    }
};

TEST_F(Auswahl, StatuskontrolleZähltFragtUndSetztZurück)
{
    laden(5);
    antworten.answer(plat::vbOK);
    fenster.MenüWählen(QStringLiteral("mnuStatus"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Alle Status sind korrekt"));

    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID = 6"));
    antworten.answer(plat::vbCancel);
    fenster.MenüWählen(QStringLiteral("mnuStatus"));
    ASSERT_EQ(antworten.messages().size(), 2);
    EXPECT_EQ(antworten.messages()[1].text,
              QStringLiteral("Es ist 1 Eintrag betroffen. Möchten Sie den Status jetzt ändern?"));
    EXPECT_EQ(antworten.messages()[1].buttons, plat::Buttons::OKCancel);
    EXPECT_EQ(antworten.messages()[1].title, QStringLiteral("Datenpflege"));
    EXPECT_EQ(abgerechnet(6), 1);

    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID = 8"));
    fx.db().execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Ja' WHERE IDRePosten = 101"));
    // 5 is billed too, but backed by a line.
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID = 5"));
    fx.dokument(52, felder({{"IST_Rechnung", "R"}}));
    fx.zeile(52, 5, 0);

    SchreibenderAntworter schreibend;
    schreibend.datei = env.file(data::kZentral);
    plat::ScopedDialogs umgeleitet(schreibend);
    schreibend.answer(plat::vbOK);
    fenster.MenüWählen(QStringLiteral("mnuStatus"));
    ASSERT_EQ(schreibend.messages().size(), 1);
    EXPECT_EQ(schreibend.messages()[0].text,
              QStringLiteral("Es sind 3 Einträge betroffen. Möchten Sie den Status jetzt ändern?"));
    EXPECT_TRUE(schreibend.geschrieben) << schreibend.fehler.toStdString();
    EXPECT_EQ(abgerechnet(6), 0);
    EXPECT_EQ(abgerechnet(8), 0);
    EXPECT_EQ(abgerechnet(5), 1);
    EXPECT_EQ(abgerechnetPo(101), QStringLiteral("Nein"));
    EXPECT_EQ(zellen(4, 5, 5), QStringList{"Nein"});
    EXPECT_FALSE(schreibend.unexpected());
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Auswahl, BezeichnungDerReservierung)
{
    laden(5);
    emit grid().MouseDown(plat::vbRightButton, 0, 0, 0);
    ASSERT_TRUE(fenster.mnuKontext()->isVisible());
    fenster.mnuKontext()->hide();

    const auto retext = [&] { return wert(QStringLiteral("SELECT Re_text FROM tblBelegung WHERE ID = 5")); };
    antworten.answerInput(QStringLiteral("Seminar März"));
    fenster.MenüWählen(QStringLiteral("mnuBezÄndern"));
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].text, QStringLiteral("Bitte geben Sie die neue Bezeichnung der Reservierung ein."));
    EXPECT_EQ(antworten.records()[0].title, QStringLiteral("Bezeichnung der Reservierung in der Rechnung"));
    EXPECT_EQ(antworten.records()[0].proposed, QStringLiteral("Seminaraufenthalt"));
    EXPECT_EQ(retext().toString(), QStringLiteral("Seminar März"));
    EXPECT_EQ(grid().TextMatrix(1, 10), QStringLiteral("Seminar März"));

    antworten.answerInput(QStringLiteral("O'Brien-Tage"));
    fenster.MenüWählen(QStringLiteral("mnuBezÄndern"));
    EXPECT_EQ(retext().toString(), QStringLiteral("O'Brien-Tage"));

    // Blank, cancelled, too long: nothing stored.
    antworten.answerInput(QStringLiteral("   "));
    fenster.MenüWählen(QStringLiteral("mnuBezÄndern"));
    antworten.cancelInput();
    fenster.MenüWählen(QStringLiteral("mnuBezÄndern"));
    antworten.answerInput(QString(300, QLatin1Char('x')));
    antworten.answer(plat::vbOK);
    fenster.MenüWählen(QStringLiteral("mnuBezÄndern"));
    EXPECT_EQ(retext().toString(), QStringLiteral("O'Brien-Tage"));
    EXPECT_EQ(grid().TextMatrix(1, 10), QStringLiteral("O'Brien-Tage"));
    EXPECT_EQ(antworten.messages().size(), 1);

    // A billed stay is not renamed and has no context menu.
    grid().setTextMatrix(1, 5, QStringLiteral("Ja"));
    fenster.MenüWählen(QStringLiteral("mnuBezÄndern"));
    emit grid().MouseDown(plat::vbRightButton, 0, 0, 0);
    EXPECT_FALSE(fenster.mnuKontext()->isVisible());
    EXPECT_EQ(antworten.records().size(), 6);
    EXPECT_FALSE(antworten.unexpected());
}

} // namespace
