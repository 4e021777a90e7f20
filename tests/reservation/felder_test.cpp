// The small fields of the reservation dialog in the window: key filters, the
// checks when a field is left, the remark's limits, the change marker and
// the short info's proposal and test.
#include "tests/reservation/reservierung_support.h"

#include <QPlainTextEdit>

using namespace stavenor;
using namespace restest;

namespace {

using plat::statecolor::Green;
using plat::statecolor::Salmon;

class Felder : public ReservierungTest {
protected:
    // A new reservation whose number of guests may be left (without a room
    // it opens with 0, which must be corrected before the field is left).
    ReservierungsFenster *neu(const QDate &von = QDate::currentDate(), const QDate &bis = QDate::currentDate().addDays(1))
    {
        ReservierungsFenster *f = ReservierungTest::neu(von, bis);
        plat::setText(s(f, "fldAnzahlGäste"), "2");
        return f;
    }

    // Types into a field that has the focus.
    static void tippen(ReservierungsFenster *f, const char *name, const QString &zeichen)
    {
        QWidget *w = s(f, name);
        w->setFocus();
        QWidget *ziel = w;
        if (auto *area = qobject_cast<QPlainTextEdit *>(w))
            ziel = area;
        QTest::keyClicks(ziel, zeichen);
    }
    // Leaves a field for another one of the window by the Tab key.
    static void verlassen(ReservierungsFenster *f, const char *name)
    {
        s(f, name)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    static void leeren(ReservierungsFenster *f, const char *name) { plat::setText(s(f, name), QString()); }
};

} // namespace

TEST_F(Felder, ZahlfelderNehmenNurZiffernUndRuecktaste)
{
    ReservierungsFenster *f = neu();
    for (const char *name : {"fldAnzahlGäste", "txtAnz_Kinder", "fldWäsche1"}) {
        leeren(f, name);
        tippen(f, name, "1a2");
        EXPECT_EQ(text(f, name), "12") << name;
        QTest::keyClick(s(f, name), Qt::Key_Backspace);
        EXPECT_EQ(text(f, name), "1") << name;
    }
}

TEST_F(Felder, ZahlfeldDarfNichtLeerOderNullVerlassenWerden)
{
    ReservierungsFenster *f = neu();
    const struct {
        const char *feld;
        const char *text;
        const char *titel;
    } fälle[] = {{"fldAnzahlGäste", "0", "Anzahl der Gäste"},
                 {"fldAnzahlGäste", "00", "Anzahl der Gäste"},
                 {"fldAnzahlGäste", "", "Anzahl der Gäste"},
                 {"fldWäsche1", "0", "Wäsche"},
                 {"fldWäsche2", "", "Wäsche"}};
    for (const auto &fall : fälle) {
        antworten.clear();
        antworten.answer(plat::vbOK);
        plat::setText(s(f, fall.feld), fall.text);
        verlassen(f, fall.feld);
        ASSERT_EQ(antworten.messages().size(), 1) << fall.feld << " " << fall.text;
        EXPECT_EQ(antworten.messages()[0].text, "Dieses Feld darf nicht leer bzw. '0' sein.");
        EXPECT_EQ(antworten.messages()[0].title, fall.titel);
        EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Exclamation);
        EXPECT_EQ(QApplication::focusWidget(), s(f, fall.feld)) << fall.feld;
        plat::setText(s(f, fall.feld), "2");
    }
    antworten.clear();
    verlassen(f, "fldAnzahlGäste");
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_NE(QApplication::focusWidget(), s(f, "fldAnzahlGäste"));
}

TEST_F(Felder, UngueltigesReservierungsdatumHaeltDenFokus)
{
    ReservierungsFenster *f = neu();
    antworten.answer(plat::vbOK);
    plat::setText(s(f, "txtResDatum"), "31.02.10");
    verlassen(f, "txtResDatum");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Bitte überprüfen Sie das Datum");
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_EQ(QApplication::focusWidget(), s(f, "txtResDatum"));
    antworten.clear();
    // An empty date and a valid one may be left.
    plat::setText(s(f, "txtResDatum"), "");
    verlassen(f, "txtResDatum");
    plat::setText(s(f, "txtResDatum"), "01.02.10");
    verlassen(f, "txtResDatum");
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Felder, ApostrophNurBeiGeaendertVon)
{
    ReservierungsFenster *f = neu();
    tippen(f, "txtWE", "O'Neil;~");
    tippen(f, "txtWG", "O'Neil;~");
    EXPECT_EQ(text(f, "txtWE"), "ONeil");
    EXPECT_EQ(text(f, "txtWG"), "O'Neil");
    // The children's ages take any text.
    tippen(f, "txtAlter", "3;'5");
    EXPECT_EQ(text(f, "txtAlter"), "3;'5");
}

TEST_F(Felder, BemerkungWirdAufAnfrageGekuerztUndAnfuehrungszeichenAusgeglichen)
{
    ReservierungsFenster *f = neu();
    auto *info = qobject_cast<QPlainTextEdit *>(s(f, "fldInfo"));
    info->setPlainText(QString(260, QLatin1Char('x')));
    antworten.answer(plat::vbYes);
    verlassen(f, "fldInfo");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text,
              "Die Datenmenge dieses Feldes ist zu groß. Soll die Information abgeschnitten werden?");
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(text(f, "fldInfo").size(), 250);

    // No keeps the focus and the text.
    antworten.clear();
    info->setPlainText(QString(251, QLatin1Char('y')));
    antworten.answer(plat::vbNo);
    verlassen(f, "fldInfo");
    EXPECT_EQ(text(f, "fldInfo").size(), 251);
    EXPECT_EQ(QApplication::focusWidget(), info);
    info->setPlainText(QString());

    // One double quote gets a second one.
    antworten.clear();
    info->setPlainText("Sagt \"ja");
    verlassen(f, "fldInfo");
    EXPECT_EQ(text(f, "fldInfo"), "Sagt \"ja\"");
    EXPECT_TRUE(antworten.records().isEmpty());

    // Typing stops beyond 254 characters, Backspace included.
    info->setPlainText(QString(255, QLatin1Char('z')));
    info->setFocus();
    info->moveCursor(QTextCursor::End);
    QTest::keyClicks(info, "ab");
    QTest::keyClick(info, Qt::Key_Backspace);
    EXPECT_EQ(text(f, "fldInfo").size(), 255);
    // The filtered characters of a remark.
    info->setPlainText(QString());
    QTest::keyClicks(info, "a'b\"c;d~e");
    EXPECT_EQ(text(f, "fldInfo"), "abcde");
    antworten.clear();
}

TEST_F(Felder, AenderungMarkiertJedeAenderungEinesFeldes)
{
    ReservierungsFenster *f = neu();
    for (const char *name : {"fldAnzahlGäste", "txtAnz_Kinder", "txtAlter", "fldInfo", "fldWäsche1", "fldWäsche2",
                             "txtResDatum", "txtWE", "txtWG", "fldKürzel"}) {
        plat::setText(s(f, "Änderung"), "Nein");
        plat::setText(s(f, name), text(f, name) + "1");
        EXPECT_EQ(text(f, "Änderung"), "Ja") << name;
    }
}

TEST_F(Felder, KuerzelVorschlagMitFortlaufendenZusaetzen)
{
    ReservierungsFenster *f = neu(QDate(2010, 3, 12), QDate(2010, 3, 15));
    auto *gast = qobject_cast<plat::DataCombo *>(s(f, "cboGastNeu"));
    gast->setBoundText(1);
    ASSERT_EQ(gast->text(), "Wagner");
    s(f, "fldKürzel")->setFocus();
    EXPECT_EQ(text(f, "fldKürzel"), "Wagner12_03-15_03");
    EXPECT_EQ(farbe(f, "fldKürzel"), Green);
    frmReservierung::Instanz().Schließen();

    Zeile z;
    z.id = 5;
    z.kürzel = QStringLiteral("Wagner12_03-15_03");
    speichern(z);
    f = neu(QDate(2010, 3, 12), QDate(2010, 3, 15));
    qobject_cast<plat::DataCombo *>(s(f, "cboGastNeu"))->setBoundText(1);
    s(f, "fldKürzel")->setFocus();
    EXPECT_EQ(text(f, "fldKürzel"), "Wagner12_03-15_03/1");
    frmReservierung::Instanz().Schließen();

    z.id = 6;
    z.kürzel = QStringLiteral("Wagner12_03-15_03/1");
    speichern(z);
    f = neu(QDate(2010, 3, 12), QDate(2010, 3, 15));
    qobject_cast<plat::DataCombo *>(s(f, "cboGastNeu"))->setBoundText(1);
    s(f, "fldKürzel")->setFocus();
    EXPECT_EQ(text(f, "fldKürzel"), "Wagner12_03-15_03/1/2");
    EXPECT_EQ(farbe(f, "fldKürzel"), Green);
}

TEST_F(Felder, KeinVorschlagOhneGastOderMitUngueltigemDatum)
{
    ReservierungsFenster *f = neu(QDate(2010, 3, 12), QDate(2010, 3, 15));
    s(f, "fldKürzel")->setFocus();
    EXPECT_EQ(text(f, "fldKürzel"), "");
    EXPECT_EQ(farbe(f, "fldKürzel"), Salmon);
    s(f, "fldAnzahlGäste")->setFocus();
    plat::setText(s(f, "cboGastNeu"), "Müller");
    plat::setText(s(f, "fldBis"), "32.03.2010");
    s(f, "fldKürzel")->setFocus();
    EXPECT_EQ(text(f, "fldKürzel"), "");
    EXPECT_EQ(farbe(f, "fldKürzel"), Salmon);
}

TEST_F(Felder, KuerzelIstLachsfarbenWennZuKurzOderVergeben)
{
    Zeile z;
    z.id = 5;
    z.kürzel = QStringLiteral("Überfahrt");
    speichern(z);
    Zeile eigene;
    eigene.id = 8;
    eigene.kürzel = QStringLiteral("MeinKürzel");
    speichern(eigene);
    ReservierungsFenster *f = öffnen(8);
    ASSERT_NE(f, nullptr);
    const struct {
        const char *text;
        qint32 farbe;
    } fälle[] = {{"abc", Salmon},       {"abcd", Green},      {"Überfahrt", Salmon}, {"überfahrt", Salmon},
                 {"ÜBERFAHRT", Salmon}, {"MeinKürzel", Green}, {"meinkürzel", Green}, {"   ", Salmon},
                 {"O'Brien", Green}};
    for (const auto &fall : fälle) {
        plat::setText(s(f, "fldKürzel"), fall.text);
        EXPECT_EQ(farbe(f, "fldKürzel"), fall.farbe) << fall.text;
    }
}

TEST_F(Felder, GefilterteZeichenDesKuerzels)
{
    ReservierungsFenster *f = neu();
    tippen(f, "fldKürzel", " ");
    EXPECT_EQ(text(f, "fldKürzel"), "");
    tippen(f, "fldKürzel", "A/b'c:d$e;f@g>h<i(j)k}l{m[n]o^p=q*r!s\\t%u~v?w,x\"y.z_- 1");
    EXPECT_EQ(text(f, "fldKürzel"), "Abcdefghijklmnopqrstuvwxyz_- 1");
}
