// The own reservation number in the window: the assignment by double click
// and by the pattern, the field that takes no typing and refuses a number
// another reservation carries, and the pattern window of the menu.
#include "main/reservation/reservierungsrahmen.h"
#include "platform/core/heute.h"
#include "tests/reservation/reservierung_support.h"

#include <QAction>
#include <QTimer>

using namespace stavenor;
using namespace restest;

namespace {

using plat::statecolor::Green;
using plat::statecolor::Salmon;

class Belegnummer : public ReservierungTest {
protected:
    void SetUp() override
    {
        ReservierungTest::SetUp();
        BeNummerPräfix = QStringLiteral("Üb");
        BeNummerDatumsformat = QStringLiteral("yy");
        BeNummerModus = QStringLiteral("Alle");
    }
    void TearDown() override
    {
        BeNummerPräfix.clear();
        BeNummerDatumsformat.clear();
        BeNummerModus.clear();
        ReservierungTest::TearDown();
    }

    // Reservation `id` arriving on 03.05.2010, carrying a number.
    void reservierung(qint32 id, const QVariant &nummer, const QVariant &text = QVariant())
    {
        Zeile z;
        z.id = id;
        z.von = QDate(2010, 5, 3);
        z.bis = QDate(2010, 5, 6);
        z.kürzel = QStringLiteral("Gast%1").arg(id);
        speichern(z);
        sql("UPDATE tblBelegung SET BelegNummer = ?, BelegNummer_eigen = ? WHERE ID = ?", {nummer, text, id});
    }
    static void doppelklick(ReservierungsFenster *f)
    {
        QTest::mouseDClick(s(f, "txtBeNummer_eigen"), Qt::LeftButton);
    }
    static void verlassen(ReservierungsFenster *f, const char *name)
    {
        s(f, name)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
};

} // namespace

TEST_F(Belegnummer, DoppelklickVergibtNachMuster)
{
    ReservierungsFenster *f = neu(QDate(2010, 5, 3), QDate(2010, 5, 6));
    doppelklick(f);
    EXPECT_EQ(text(f, "txtBeNummer_eigen"), "Üb 0001 10");
    EXPECT_EQ(text(f, "txtBeNummer"), "1");
    EXPECT_EQ(farbe(f, "txtBeNummer_eigen"), Green);
    EXPECT_EQ(text(f, "Änderung"), "Ja");

    // An empty date format ends in a blank; no arrival takes today.
    BeNummerDatumsformat.clear();
    plat::setText(s(f, "txtBeNummer"), "");
    f->Belegnummer().BelegNummerVergeben();
    EXPECT_EQ(text(f, "txtBeNummer_eigen"), "Üb 0001 ");
    BeNummerDatumsformat = QStringLiteral("yyyy");
    plat::setText(s(f, "fldVon"), "");
    const plat::FesteUhr uhr(QDate(2031, 2, 1));
    f->Belegnummer().BelegNummerVergeben();
    EXPECT_EQ(text(f, "txtBeNummer_eigen"), "Üb 0001 2031");
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Belegnummer, FreieNummerNachModus)
{
    reservierung(11, 1, "A");
    reservierung(12, 2, "B");
    reservierung(14, 4, "D");
    ReservierungsFenster *f = neu(QDate(2010, 5, 3), QDate(2010, 5, 6));
    f->Belegnummer().BelegNummerVergeben();
    EXPECT_EQ(text(f, "txtBeNummer"), "3");
    BeNummerModus = QStringLiteral("Freilassen");
    plat::setText(s(f, "txtBeNummer"), "");
    f->Belegnummer().BelegNummerVergeben();
    EXPECT_EQ(text(f, "txtBeNummer"), "5");
    EXPECT_EQ(text(f, "txtBeNummer_eigen"), "Üb 0005 10");
}

TEST_F(Belegnummer, EigeneNummerBleibtSolangeKeinAndererSieTraegt)
{
    reservierung(1, 7, "alt 7");
    reservierung(2, 3, "C");
    BeNummerPräfix = QStringLiteral("R");
    ReservierungsFenster *f = öffnen(1);
    EXPECT_EQ(text(f, "txtBeNummer"), "7");
    doppelklick(f);
    EXPECT_EQ(text(f, "txtBeNummer"), "7");
    EXPECT_EQ(text(f, "txtBeNummer_eigen"), "R 0007 10");
    frmReservierung::Instanz().Schließen();

    sql("UPDATE tblBelegung SET BelegNummer = 7 WHERE ID = 2");
    f = öffnen(1);
    doppelklick(f);
    EXPECT_EQ(text(f, "txtBeNummer"), "1");
    EXPECT_EQ(text(f, "txtBeNummer_eigen"), "R 0001 10");
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Belegnummer, FeldNimmtKeineTastenUndPrueftBeimVerlassen)
{
    reservierung(2, 5, "Üb 0005 10");
    ReservierungsFenster *f = neu(QDate(2010, 5, 3), QDate(2010, 5, 6));
    plat::setText(s(f, "txtBeNummer_eigen"), "frei");
    s(f, "txtBeNummer_eigen")->setFocus();
    QTest::keyClicks(s(f, "txtBeNummer_eigen"), "abc");
    QTest::keyClick(s(f, "txtBeNummer_eigen"), Qt::Key_Backspace);
    QTest::keyClick(s(f, "txtBeNummer_eigen"), Qt::Key_Delete);
    EXPECT_EQ(text(f, "txtBeNummer_eigen"), "frei");

    // A number another reservation carries: salmon, refused when left.
    plat::setText(s(f, "txtBeNummer_eigen"), "Üb 0005 10");
    EXPECT_EQ(farbe(f, "txtBeNummer_eigen"), Salmon);
    antworten.answer(plat::vbOK);
    verlassen(f, "txtBeNummer_eigen");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text,
              "Diese Belegnummer ist bereits vorhanden. Geben Sie eine andere Nummer ein oder leeren Sie das Feld, "
              "damit eine neue Nummer vergeben werden kann.");
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_EQ(text(f, "txtBeNummer_eigen"), "");
    EXPECT_EQ(QApplication::focusWidget(), s(f, "txtBeNummer_eigen"));

    // One double quote gets a second; blanks only leave the field empty.
    antworten.clear();
    plat::setText(s(f, "txtBeNummer_eigen"), "Nr \"7");
    verlassen(f, "txtBeNummer_eigen");
    EXPECT_EQ(text(f, "txtBeNummer_eigen"), "Nr \"7\"");
    plat::setText(s(f, "txtBeNummer_eigen"), "   ");
    verlassen(f, "txtBeNummer_eigen");
    EXPECT_EQ(text(f, "txtBeNummer_eigen"), "");
    EXPECT_NE(QApplication::focusWidget(), s(f, "txtBeNummer_eigen"));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Belegnummer, MenueOeffnetDieNummernvergabe)
{
    ReservierungsFenster *f = neu(QDate(2010, 5, 3), QDate(2010, 5, 6));
    QAction *eintrag = f->Menüeintrag(QStringLiteral("mnuNummerEinstellen"));
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(eintrag->text(), "&Nummernvergabe");
    // The pattern window is shown modally; it is left as its user would
    // leave it after saving another pattern.
    QString geöffnet;
    QTimer::singleShot(0, [&] {
        QWidget *fenster = QApplication::activeModalWidget();
        ASSERT_NE(fenster, nullptr);
        geöffnet = fenster->objectName();
        BeNummerPräfix = QStringLiteral("RE");
        BeNummerDatumsformat = QStringLiteral("mmm yyyy");
        BeNummerModus = QStringLiteral("Freilassen");
        fenster->close();
    });
    eintrag->trigger();
    EXPECT_EQ(geöffnet, "frmBeNummer");
    f->Belegnummer().BelegNummerVergeben();
    EXPECT_EQ(text(f, "txtBeNummer_eigen"), "RE 0001 Mai 2010");
    EXPECT_TRUE(antworten.records().isEmpty());
}
