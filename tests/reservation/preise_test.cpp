// The price frame in the window: tariff times nights, the flat price, the
// fixed price, the tariff list kept with Enter and F2, the season button and
// the prices the opening computes.
#include "main/reservation/reservierungsrahmen.h"
#include "main/startup/tarifewaesche.h"
#include "tests/reservation/reservierung_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>

using namespace stavenor;
using namespace restest;

namespace {

using plat::statecolor::ButtonFace;
using plat::statecolor::Green;

class Preise : public ReservierungTest {
protected:
    // Reservation 1 in room `zimmer` from `von` to `bis` with tariff and total.
    ReservierungsFenster *reservierung(const QDate &von, const QDate &bis, double tarif, double preis, int zimmer = 2)
    {
        Zeile z;
        z.zimmer = zimmer;
        z.von = von;
        z.bis = bis;
        z.preisProNacht = tarif;
        z.preis = preis;
        speichern(z);
        return öffnen(1);
    }

    static QComboBox *tarif(ReservierungsFenster *f) { return qobject_cast<QComboBox *>(s(f, "cboTarif")); }

    // Types into a field that has the focus (the tariff: its edit line).
    static void tippen(ReservierungsFenster *f, const char *name, const QString &zeichen)
    {
        QWidget *w = s(f, name);
        w->setFocus();
        QWidget *ziel = w;
        if (auto *kombi = qobject_cast<QComboBox *>(w))
            ziel = kombi->lineEdit();
        QTest::keyClicks(ziel, zeichen);
    }
    static void taste(ReservierungsFenster *f, const char *name, Qt::Key key)
    {
        QWidget *w = s(f, name);
        w->setFocus();
        auto *kombi = qobject_cast<QComboBox *>(w);
        QTest::keyClick(kombi ? static_cast<QWidget *>(kombi->lineEdit()) : w, key);
    }
    static void verlassen(ReservierungsFenster *f, const char *name)
    {
        s(f, name)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // A season period and the room's main-season price.
    static void saison(const QDate &start, const QDate &ende, int zimmer, double preis)
    {
        sql("INSERT INTO tbSaisonzeiten (Start, Ende, Saisonbezeichnung) VALUES (?, ?, 'Hauptsaison')",
            {QDateTime(start, QTime(0, 0)), QDateTime(ende, QTime(0, 0))});
        sql("UPDATE tbZimmernummern SET PreisHauptsaison = ? WHERE Zimmernummer = ?", {preis, zimmer});
    }

    static QStringList tarifzeilen()
    {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT Tarif FROM tblTarife"));
        QStringList zeilen;
        for (; !rs.eof(); rs.moveNext())
            zeilen << rs.value(0).toString();
        return zeilen;
    }
    static QStringList einträge(ReservierungsFenster *f)
    {
        QStringList liste;
        for (int i = 0; i < tarif(f)->count(); ++i)
            liste << tarif(f)->itemText(i);
        return liste;
    }
};

} // namespace

TEST_F(Preise, TarifMalNaechte)
{
    ReservierungsFenster *f = reservierung(QDate(2010, 3, 10), QDate(2010, 3, 13), 50, 150);
    const struct {
        const char *von, *bis, *tarif;
        const char *tarifDanach, *nächte, *preis;
    } fälle[] = {
        // The total is the nights times the tariff shown: 3 × 33,34.
        {"10.03.2010", "13.03.2010", "33,335", "33,34", "3", "100,02"},
        {"10.03.2010", "13.03.2010", "45", "45,00", "3", "135,00"},
        {"10.03.2010", "12.03.2010", "1.234,5", "1.234,50", "2", "2.469,00"},
        // The leading number of 0,50 is 0: the total keeps what it held.
        {"10.03.2010", "12.03.2010", "0,50", "0,50", "2", "2.469,00"},
    };
    for (const auto &fall : fälle) {
        plat::setText(s(f, "fldVon"), fall.von);
        plat::setText(s(f, "fldBis"), fall.bis);
        plat::setText(s(f, "cboTarif"), fall.tarif);
        verlassen(f, "cboTarif");
        EXPECT_EQ(text(f, "cboTarif"), fall.tarifDanach) << fall.tarif;
        EXPECT_EQ(text(f, "fldResTage"), fall.nächte) << fall.tarif;
        EXPECT_EQ(text(f, "fldPreis"), fall.preis) << fall.tarif;
    }
    // An emptied tariff reads 0,00 and keeps the total.
    plat::setText(s(f, "cboTarif"), "");
    verlassen(f, "cboTarif");
    EXPECT_EQ(text(f, "cboTarif"), "0,00");
    EXPECT_EQ(text(f, "fldPreis"), "2.469,00");
    // Typed keys: digits, one comma and Backspace.
    plat::setText(s(f, "cboTarif"), "");
    tippen(f, "cboTarif", "4a.5,5,0");
    EXPECT_EQ(text(f, "cboTarif"), "45,50");
    // An entry chosen from the list prices the stay at once.
    tarif(f)->addItem("60,00");
    tarif(f)->setCurrentIndex(tarif(f)->count() - 1);
    EXPECT_EQ(text(f, "fldPreis"), "120,00");
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(text(f, "Änderung"), "Ja");
}

TEST_F(Preise, TarifDerKeineZahlIstWirdGemeldet)
{
    ReservierungsFenster *f = reservierung(QDate(2010, 3, 10), QDate(2010, 3, 13), 45, 135);
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    plat::setText(s(f, "cboTarif"), "4x5");
    verlassen(f, "cboTarif");
    ASSERT_GE(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(text(f, "fldPreis"), "135,00");
    EXPECT_NE(QApplication::focusWidget(), tarif(f)->lineEdit());
}

TEST_F(Preise, GetippterGesamtpreisIstPauschalpreis)
{
    ReservierungsFenster *f = reservierung(QDate(2010, 3, 10), QDate(2010, 3, 13), 45, 135);
    EXPECT_EQ(text(f, "cboTarif"), "45,00");
    plat::setText(s(f, "fldPreis"), "");
    tippen(f, "fldPreis", "1");
    EXPECT_EQ(text(f, "cboTarif"), "0,00");
    tippen(f, "fldPreis", "20");
    verlassen(f, "fldPreis");
    EXPECT_EQ(text(f, "fldPreis"), "120,00");
    plat::setText(s(f, "fldBis"), "15.03.2010");
    f->Preise().subSetPreis();
    EXPECT_EQ(text(f, "fldPreis"), "120,00");
    EXPECT_EQ(text(f, "fldResTage"), "5");
    // An emptied total reads 0,00.
    plat::setText(s(f, "fldPreis"), "");
    verlassen(f, "fldPreis");
    EXPECT_EQ(text(f, "fldPreis"), "0,00");
}

TEST_F(Preise, FixierterPreisNimmtKeineEingabe)
{
    ReservierungsFenster *f = reservierung(QDate(2010, 3, 10), QDate(2010, 3, 13), 45, 135);
    plat::setText(s(f, "Änderung"), "Nein");
    plat::setCheckValue(s(f, "chFix"), 1);
    EXPECT_EQ(text(f, "Änderung"), "Ja");
    tippen(f, "fldPreis", "9");
    tippen(f, "cboTarif", "9");
    EXPECT_EQ(text(f, "fldPreis"), "135,00");
    EXPECT_EQ(text(f, "cboTarif"), "45,00");
    EXPECT_FALSE(tarif(f)->view()->isEnabled());
    // The dates still price the stay.
    plat::setText(s(f, "fldBis"), "14.03.2010");
    f->Preise().subSetPreis();
    EXPECT_EQ(text(f, "fldPreis"), "180,00");
    // Unticked, both take typing again (entering selects the whole text).
    plat::setCheckValue(s(f, "chFix"), 0);
    tippen(f, "cboTarif", "5");
    EXPECT_EQ(text(f, "cboTarif"), "5");
    EXPECT_TRUE(tarif(f)->view()->isEnabled());
}

TEST_F(Preise, GespeicherterFixierterPreisSperrtBeimLaden)
{
    Zeile z;
    speichern(z);
    sql("UPDATE tblBelegung SET Fix = -1 WHERE ID = 1");
    ReservierungsFenster *f = öffnen(1);
    EXPECT_EQ(plat::checkValue(s(f, "chFix")), 1);
    EXPECT_TRUE(qobject_cast<QLineEdit *>(s(f, "fldPreis"))->isReadOnly());
    EXPECT_EQ(text(f, "Änderung"), "Nein");
}

TEST_F(Preise, TarifeMitEnterHinzufuegenUndMitF2Entfernen)
{
    sql("INSERT INTO tblTarife (Tarif) VALUES ('50,00'), ('40'), ('60,00'), ('50')");
    TarifeEinlesen();
    ReservierungsFenster *f = reservierung(QDate(2010, 3, 10), QDate(2010, 3, 13), 45, 135);
    const QStringList vorher = einträge(f);
    EXPECT_EQ(vorher, (QStringList{"40,00", "50,00", "50,00", "60,00"}));

    // Listed already: nothing happens.
    plat::setText(s(f, "cboTarif"), "50");
    taste(f, "cboTarif", Qt::Key_Return);
    EXPECT_EQ(einträge(f), vorher);
    EXPECT_EQ(tarifzeilen().size(), 4);

    // New: a row, the shown text and the list's last entry.
    plat::setText(s(f, "cboTarif"), "55");
    taste(f, "cboTarif", Qt::Key_Return);
    EXPECT_EQ(tarifzeilen().last(), "55,00");
    EXPECT_EQ(text(f, "cboTarif"), "55,00");
    EXPECT_EQ(einträge(f), vorher + QStringList{"55,00"});
    EXPECT_TRUE(TarifListe.contains("55,00"));
    EXPECT_TRUE(antworten.records().isEmpty());

    // In the table but not in the list: not added again.
    sql("INSERT INTO tblTarife (Tarif) VALUES ('70')");
    plat::setText(s(f, "cboTarif"), "70");
    taste(f, "cboTarif", Qt::Key_Return);
    EXPECT_EQ(tarifzeilen().size(), 6);
    EXPECT_FALSE(einträge(f).contains("70,00"));

    // F2 on 0,00 and on an unlisted value asks nothing.
    plat::setText(s(f, "cboTarif"), "0,00");
    taste(f, "cboTarif", Qt::Key_F2);
    plat::setText(s(f, "cboTarif"), "77");
    taste(f, "cboTarif", Qt::Key_F2);
    EXPECT_TRUE(antworten.records().isEmpty());

    // No keeps the entry; Yes deletes one matching row and the entry.
    plat::setText(s(f, "cboTarif"), "50");
    antworten.answer(plat::vbNo);
    taste(f, "cboTarif", Qt::Key_F2);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Soll dieser Eintrag aus der Liste entfernt werden?");
    EXPECT_EQ(antworten.messages()[0].title, "Listeneinträge löschen");
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Question);
    EXPECT_EQ(tarifzeilen().size(), 6);
    antworten.answer(plat::vbYes);
    taste(f, "cboTarif", Qt::Key_F2);
    EXPECT_EQ(tarifzeilen(), (QStringList{"40", "60,00", "50", "55,00", "70"}));
    EXPECT_EQ(einträge(f), (QStringList{"40,00", "50,00", "60,00", "55,00"}));
    EXPECT_EQ(text(f, "cboTarif"), "50");
    EXPECT_EQ(TarifListe.count("50,00"), 1);

    // Listed but no longer in the table: the entry stays.
    sql("DELETE FROM tblTarife WHERE Tarif = '40'");
    plat::setText(s(f, "cboTarif"), "40");
    antworten.answer(plat::vbYes);
    taste(f, "cboTarif", Qt::Key_F2);
    EXPECT_TRUE(einträge(f).contains("40,00"));
}

TEST_F(Preise, Saisonpreisknopf)
{
    sql("UPDATE tbZimmernummern SET PreisDefault = 60 WHERE Zimmernummer = 2");
    VorgabeZimmerEinlesen();
    saison(QDate(2010, 7, 1), QDate(2010, 8, 1), 2, 60);
    ReservierungsFenster *f = reservierung(QDate(2010, 7, 10), QDate(2010, 7, 14), 50, 200);
    EXPECT_EQ(farbe(f, "cmdSaisonpreis"), ButtonFace);

    // Without a departure nothing is calculated.
    plat::setText(s(f, "fldBis"), "");
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdSaisonpreis")));
    EXPECT_EQ(farbe(f, "cmdSaisonpreis"), ButtonFace);
    EXPECT_TRUE(antworten.records().isEmpty());

    plat::setText(s(f, "fldBis"), "14.07.2010");
    antworten.answer(plat::vbOK);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdSaisonpreis")));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_TRUE(antworten.messages()[0].text.startsWith("Folgende Saisonzeiten und Preise wurden gefunden:"));
    EXPECT_EQ(text(f, "fldPreis"), "240,00");
    EXPECT_EQ(text(f, "cboTarif"), "");
    EXPECT_EQ(farbe(f, "cmdSaisonpreis"), Green);

    // Another total turns it back, the season price again green.
    plat::setText(s(f, "fldPreis"), "");
    tippen(f, "fldPreis", "200");
    verlassen(f, "fldPreis");
    EXPECT_EQ(farbe(f, "cmdSaisonpreis"), ButtonFace);
    plat::setText(s(f, "fldPreis"), "");
    tippen(f, "fldPreis", "240");
    verlassen(f, "fldPreis");
    EXPECT_EQ(farbe(f, "cmdSaisonpreis"), Green);

    // Green: the click resets to the room's default.
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdSaisonpreis")));
    EXPECT_EQ(text(f, "cboTarif"), "60,00");
    EXPECT_EQ(text(f, "fldPreis"), "240,00");
    EXPECT_EQ(farbe(f, "cmdSaisonpreis"), ButtonFace);

    // Green without a room: both amounts 0,00.
    plat::setBackColor(s(f, "cmdSaisonpreis"), Green);
    plat::setText(s(f, "fldZimmer"), "");
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdSaisonpreis")));
    EXPECT_EQ(text(f, "cboTarif"), "0,00");
    EXPECT_EQ(text(f, "fldPreis"), "0,00");
    EXPECT_EQ(farbe(f, "cmdSaisonpreis"), ButtonFace);
    EXPECT_EQ(antworten.messages().size(), 1);
}

TEST_F(Preise, SaisonpreisOhneStammdatenLaesstDieFelder)
{
    ReservierungsFenster *f = reservierung(QDate(2010, 7, 10), QDate(2010, 7, 14), 50, 200);
    antworten.answer(plat::vbOK);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdSaisonpreis")));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_TRUE(antworten.messages()[0].text.startsWith("Für die Berechnung der Saisonpreise liegen nicht genug"));
    EXPECT_EQ(text(f, "fldPreis"), "200,00");
    EXPECT_EQ(text(f, "cboTarif"), "50,00");
    EXPECT_EQ(farbe(f, "cmdSaisonpreis"), ButtonFace);
}

TEST_F(Preise, SaisonfarbeVergleichtAufDenCent)
{
    // 3 × 19,90 sums to 59.699999999999996, 3 × 45,10 to 135.3 exactly.
    const struct {
        double preis;
        const char *gesamt;
    } fälle[] = {{19.9, "59,70"}, {45.1, "135,30"}};
    saison(QDate(2010, 7, 1), QDate(2010, 8, 1), 3, 0);
    for (const auto &fall : fälle) {
        sql("UPDATE tbZimmernummern SET PreisHauptsaison = ? WHERE Zimmernummer = 3", {fall.preis});
        ReservierungsFenster *f = reservierung(QDate(2010, 7, 10), QDate(2010, 7, 13), 0, 0, 3);
        plat::setText(s(f, "fldPreis"), fall.gesamt);
        verlassen(f, "fldPreis");
        EXPECT_EQ(farbe(f, "cmdSaisonpreis"), Green) << fall.gesamt;
        frmReservierung::Instanz().Schließen();
        sql("DELETE FROM tblBelegung");
    }
}

TEST_F(Preise, OeffnenFaerbtDenSaisonknopfUndRechnetDieZimmervorgabe)
{
    saison(QDate(2010, 7, 1), QDate(2010, 8, 1), 2, 60);
    ReservierungsFenster *f = reservierung(QDate(2010, 7, 10), QDate(2010, 7, 14), 0, 240);
    EXPECT_EQ(farbe(f, "cmdSaisonpreis"), Green);
    EXPECT_EQ(text(f, "Änderung"), "Nein");
    frmReservierung::Instanz().Schließen();
    sql("UPDATE tblBelegung SET Preis = 230 WHERE ID = 1");
    f = öffnen(1);
    EXPECT_EQ(farbe(f, "cmdSaisonpreis"), ButtonFace);
    frmReservierung::Instanz().Schließen();

    // A new reservation for the suite (default 55) is priced at once.
    f = neu(QDate(2010, 5, 14), QDate(2010, 5, 16), 3);
    EXPECT_EQ(text(f, "cboTarif"), "55,00");
    EXPECT_EQ(text(f, "fldResTage"), "2");
    EXPECT_EQ(text(f, "fldPreis"), "110,00");
    EXPECT_EQ(text(f, "Änderung"), "Nein");
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Preise, NeueReservierungOhneZimmerHatKeinenTarifAusDerListe)
{
    sql("INSERT INTO tblTarife (Tarif) VALUES ('45,00')");
    TarifeEinlesen();
    ReservierungsFenster *f = neu(QDate(2010, 5, 14), QDate(2010, 5, 16));
    EXPECT_EQ(text(f, "cboTarif"), "");
    EXPECT_EQ(tarif(f)->count(), 1);
}

TEST_F(Preise, HilfezeilenDesPreisrahmens)
{
    ReservierungsFenster *f = reservierung(QDate(2010, 3, 10), QDate(2010, 3, 13), 45, 135);
    QTest::mouseMove(s(f, "fldPreis"));
    EXPECT_EQ(text(f, "sspHilfe"), "Wenn Sie hier einen Preis eingeben, wird er als Pauschalpreis gespeichert. Wenn im "
                                   "Feld Einzelpreis ein Eintrag gemacht wird, wird der Gesamtpreis berechnet.");
    EXPECT_EQ(s(f, "cboTarif")->toolTip(), "Hinzufügen von Listeneinträgen mit der Eingabetaste, Löschen mit F2.");
}
