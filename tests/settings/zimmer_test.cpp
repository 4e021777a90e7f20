// The rooms page: a room shown and saved by its position, its fields' rules,
// the extra-column pickers, the moves between the rooms, the renumbering with
// the reservations, the season prices, the block-booking box and its
// categories, and a save after another workstation changed the rooms.
#include "tests/settings/dialog_support.h"

#include "main/masterdata/frmsaisonpreise.h"
#include "main/settings/blockkategorien.h"
#include "main/settings/zimmersaetze.h"
#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace einstellungstest;
using stavenor::frmParameter;

namespace {

const QString kHaupt = QStringLiteral("Lokal.mdb");

class Zimmerseite : public MitZusatzeinträgen {
protected:
    QVariant zimmer(int position, const QString &feld)
    {
        return abfrage(kHaupt, QStringLiteral("SELECT %1 FROM tbZimmernummern WHERE Zimmernummer = ?").arg(feld),
                       {position});
    }
    void zimmerSetzen(int position, const QString &feld, const QVariant &wert)
    {
        ausführen(kHaupt, QStringLiteral("UPDATE tbZimmernummern SET %1 = ? WHERE Zimmernummer = ?").arg(feld),
                  {wert, position});
    }
    QString text(const QString &name, int index = -1) const { return plat::text(c(name, index)); }
    QComboBox *box(const QString &name) const { return qobject_cast<QComboBox *>(c(name)); }
    // Picks a position in the selector as the user does.
    void wählen(int position)
    {
        QComboBox *b = box(QStringLiteral("cboPosition"));
        b->setCurrentIndex(b->findText(QString::number(position)));
        emit b->activated(b->currentIndex());
    }
    // Picks an entry of an extra-column list as the user does.
    void spalteWählen(const QString &name, int index)
    {
        QComboBox *b = box(name);
        if (b->currentIndex() != index)
            b->setCurrentIndex(index);
        else
            b->setEditText(b->itemText(index));
        emit b->activated(index);
    }
    bool sichtbar(const char *name) const { return !c(QString::fromUtf8(name))->isHidden(); }
    frmParameter &seiteDrei()
    {
        frmParameter &f = öffnen(frmParameter::Bezeichnungen);
        f.activateWindow();
        QApplication::processEvents();
        return f;
    }
};

} // namespace

TEST_F(Zimmerseite, LeereUndFehlendeWerteWerdenVorgabenUndDerPreisDeutsch)
{
    zimmerSetzen(1, QStringLiteral("Raucher"), QVariant());
    zimmerSetzen(1, QStringLiteral("AnzahlGästeDefault"), QVariant());
    zimmerSetzen(1, QStringLiteral("PreisDefault"), QVariant());
    seiteDrei();
    EXPECT_EQ(text(QStringLiteral("cboPosition")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("txtAlteZimmernummer")), QStringLiteral("101"));
    EXPECT_EQ(text(QStringLiteral("txtAnzahlG")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("txtPreis")), QStringLiteral("0,00"));
    EXPECT_EQ(plat::checkValue(c(QStringLiteral("opRaucher"), 2)), 1);
    EXPECT_FALSE(übernehmenAktiv());

    for (const char *gäste : {"", "0"}) {
        SCOPED_TRACE(gäste);
        schreiben(QStringLiteral("txtAnzahlG"), QString::fromUtf8(gäste));
        schreiben(QStringLiteral("txtPreis"), QString());
        ASSERT_TRUE(übernehmenAktiv());
        drücken(QStringLiteral("cmdÜbernehmen"));
        EXPECT_EQ(zimmer(1, QStringLiteral("AnzahlGästeDefault")).toInt(), 1);
        EXPECT_EQ(zimmer(1, QStringLiteral("PreisDefault")).toDouble(), 0.0);
        EXPECT_EQ(zimmer(1, QStringLiteral("Raucher")).toInt(), 2);
        EXPECT_EQ(zimmer(1, QStringLiteral("NeueNummer")).toString(), QStringLiteral("101")) << "the designation kept";
        EXPECT_EQ(text(QStringLiteral("txtAnzahlG")), QStringLiteral("1"));
        EXPECT_EQ(text(QStringLiteral("txtPreis")), QStringLiteral("0,00"));
        EXPECT_EQ(text(QStringLiteral("txtNeueZimmer")), QString());
        EXPECT_FALSE(übernehmenAktiv());
    }

    schreiben(QStringLiteral("txtPreis"), QStringLiteral("1.234,50"));
    plat::setCheckValue(c(QStringLiteral("opRaucher"), 1), 1);
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(zimmer(1, QStringLiteral("PreisDefault")).toDouble(), 1234.5);
    EXPECT_EQ(zimmer(1, QStringLiteral("Raucher")).toInt(), 1);
    EXPECT_EQ(text(QStringLiteral("txtPreis")), QStringLiteral("1.234,50"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Zimmerseite, EinUnlesbarerPreisHältDenFokus)
{
    seiteDrei();
    auto *preis = qobject_cast<QLineEdit *>(c(QStringLiteral("txtPreis")));
    preis->setFocus();
    preis->clear();
    QTest::keyClicks(preis, QStringLiteral("1a,2,3x"));
    EXPECT_EQ(preis->text(), QStringLiteral("1,2,3"));
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(verlassen(QStringLiteral("txtPreis")));
    ASSERT_EQ(antworten.messages().size(), 1);
    const plat::DialogRecord m = antworten.messages()[0];
    EXPECT_EQ(m.text, QStringLiteral("Bitte überprüfen Sie die Eingabe"));
    EXPECT_EQ(m.icon, plat::Icon::Exclamation);
    EXPECT_EQ(m.title, QStringLiteral("Stavenor"));
    EXPECT_EQ(preis->selectedText(), preis->text());
    // The focus stays when the user moves on.
    antworten.answer(plat::vbOK);
    c(QStringLiteral("txtBemerkungen"))->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), preis);
    // Saved without leaving the field, the price refuses the save.
    antworten.clear();
    antworten.answer(plat::vbOK);
    drücken(QStringLiteral("cmdNächster"));
    EXPECT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Bitte überprüfen Sie die Eingabe")});
    EXPECT_EQ(text(QStringLiteral("cboPosition")), QStringLiteral("1"));
    EXPECT_EQ(preis->text(), QStringLiteral("1,2,3"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Zimmerseite, DieNeueBezeichnungLeerDoppeltOderMitApostroph)
{
    zimmerSetzen(2, QStringLiteral("NeueNummer"), QStringLiteral("102A"));
    seiteDrei();
    QWidget *neu = c(QStringLiteral("txtNeueZimmer"));

    // Blanks only: refused, nothing saved.
    schreiben(QStringLiteral("txtNeueZimmer"), QStringLiteral("   "));
    schreiben(QStringLiteral("txtBemerkungen"), QStringLiteral("geändert"));
    antworten.answer(plat::vbOK);
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{QStringLiteral("Das Feld 'Neue Bezeichnung' darf zum speichern nicht leer sein")});
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Exclamation);
    EXPECT_EQ(zimmer(1, QStringLiteral("Bemerkungen")).toString(), QStringLiteral("Einzelzimmer mit Bad"));
    EXPECT_EQ(QApplication::focusWidget(), neu);
    EXPECT_TRUE(übernehmenAktiv());

    // The designation is unique without regard to case.
    antworten.clear();
    schreiben(QStringLiteral("txtNeueZimmer"), QStringLiteral("102a"));
    antworten.answer(plat::vbOK);
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{QStringLiteral("Die Zimmernummer existiert bereits. Bitte korrigieren Sie den Eintrag.")});
    EXPECT_EQ(zimmer(1, QStringLiteral("NeueNummer")).toString(), QStringLiteral("101"));
    EXPECT_EQ(zimmer(1, QStringLiteral("Bemerkungen")).toString(), QStringLiteral("Einzelzimmer mit Bad"));
    EXPECT_EQ(plat::text(neu), QStringLiteral("102a"));
    EXPECT_EQ(text(QStringLiteral("txtBemerkungen")), QStringLiteral("geändert"));
    EXPECT_TRUE(übernehmenAktiv());

    // The apostrophe is typed and saved as a value.
    antworten.clear();
    plat::setText(neu, QString());
    neu->setFocus();
    QTest::keyClicks(neu, QStringLiteral("O'Brien;~"));
    EXPECT_EQ(plat::text(neu), QStringLiteral("O'Brien"));
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(zimmer(1, QStringLiteral("NeueNummer")).toString(), QStringLiteral("O'Brien"));
    EXPECT_EQ(zimmer(1, QStringLiteral("Bemerkungen")).toString(), QStringLiteral("geändert"));
    EXPECT_EQ(text(QStringLiteral("txtAlteZimmernummer")), QStringLiteral("O'Brien"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Zimmerseite, TextfelderNehmenHöchstensIhreFeldgröße)
{
    seiteDrei();
    auto *neu = qobject_cast<QLineEdit *>(c(QStringLiteral("txtNeueZimmer")));
    neu->setFocus();
    QTest::keyClicks(neu, QStringLiteral("ABCDEFGHIJK"));
    EXPECT_EQ(neu->text(), QStringLiteral("ABCDEFGHIJ"));
    neu->selectAll();
    QTest::keyClicks(neu, QStringLiteral("X"));
    EXPECT_EQ(neu->text(), QStringLiteral("ABCDEFGHIJ")) << "refused with the text selected too";
    QTest::keyClick(neu, Qt::Key_End);
    QTest::keyClick(neu, Qt::Key_Backspace);
    EXPECT_EQ(neu->text(), QStringLiteral("ABCDEFGHI"));

    // A pasted text is cut to the field.
    neu->clear();
    neu->insert(QString(60, QLatin1Char('n')));
    EXPECT_EQ(neu->text().size(), 50);
    auto *bemerkung = qobject_cast<QPlainTextEdit *>(c(QStringLiteral("txtBemerkungen")));
    bemerkung->setPlainText(QString(300, QLatin1Char('b')));
    EXPECT_EQ(bemerkung->toPlainText().size(), 255);
    auto *kategorie = box(QStringLiteral("txtBlockKat"));
    kategorie->lineEdit()->insert(QString(60, QLatin1Char('k')));
    EXPECT_EQ(kategorie->currentText().size(), 50);
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(zimmer(1, QStringLiteral("Bemerkungen")).toString().size(), 255);
    EXPECT_EQ(zimmer(1, QStringLiteral("katBlockBuchung")).toString().size(), 50);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Zimmerseite, BemerkungenSchließenDoppeltesAnführungszeichen)
{
    seiteDrei();
    QWidget *bemerkung = c(QStringLiteral("txtBemerkungen"));
    const struct {
        const char *vorher;
        const char *nachher;
    } fälle[] = {{"Zimmer \"Blick", "Zimmer \"Blick\""}, {"\"See\"", "\"See\""}};
    for (const auto &f : fälle) {
        bemerkung->setFocus();
        plat::setText(bemerkung, QString::fromUtf8(f.vorher));
        c(QStringLiteral("txtAnzahlG"))->setFocus();
        EXPECT_EQ(plat::text(bemerkung), QString::fromUtf8(f.nachher));
    }
    bemerkung->setFocus();
    QTest::keyClicks(bemerkung, QStringLiteral("a'~;b"));
    EXPECT_TRUE(plat::text(bemerkung).endsWith(QStringLiteral("ab")));
}

TEST_F(Zimmerseite, ZusatzspaltenWählenTippenUndLeeren)
{
    zimmerSetzen(2, QStringLiteral("Zusatz1"), 999); // an entry deleted since
    seiteDrei();
    EXPECT_TRUE(sichtbar("cboSpalte1"));
    EXPECT_TRUE(sichtbar("txtFarbe2TEST"));
    EXPECT_EQ(c(QStringLiteral("cboSpalte1"))->toolTip(), QStringLiteral("Einträge ohne Spaltenbezeichnung löschen mit F2"));

    // Picking the entry of a column.
    QComboBox *links = box(QStringLiteral("cboSpalte1"));
    ASSERT_EQ(links->count(), 1);
    spalteWählen(QStringLiteral("cboSpalte1"), 0);
    EXPECT_EQ(text(QStringLiteral("cboSpalte1ID")), QString::number(pg1));
    EXPECT_EQ(plat::backColor(c(QStringLiteral("txtFarbe1TEST"))), 255);
    schreiben(QStringLiteral("cboSpalte2"), QStringLiteral("NR"));
    EXPECT_EQ(text(QStringLiteral("CboSpalte2ID")), QString::number(nr));
    EXPECT_EQ(plat::backColor(c(QStringLiteral("txtFarbe2TEST"))), 65280);
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(zimmer(1, QStringLiteral("Zusatz1")).toInt(), pg1);
    EXPECT_EQ(zimmer(1, QStringLiteral("Zusatz2")).toInt(), nr);
    EXPECT_EQ(text(QStringLiteral("cboSpalte1")), QStringLiteral("PG1"));

    // A caption typed by hand that names no entry stores Null in either column.
    for (const char *liste : {"cboSpalte1", "cboSpalte2"})
        schreiben(QString::fromUtf8(liste), QStringLiteral("XYZ"));
    EXPECT_EQ(text(QStringLiteral("cboSpalte1ID")), QStringLiteral("0"));
    EXPECT_EQ(plat::backColor(c(QStringLiteral("txtFarbe1TEST"))), 0xFFFFFF);
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_TRUE(zimmer(1, QStringLiteral("Zusatz1")).isNull());
    EXPECT_TRUE(zimmer(1, QStringLiteral("Zusatz2")).isNull());
    EXPECT_EQ(abfrage(kHaupt, QStringLiteral("SELECT COUNT(*) FROM tbZimmernummern WHERE Zusatz2 IS NOT NULL")).toInt(), 0);

    // F2 in a preview clears its column; F2 in the caption list does not.
    zimmerSetzen(1, QStringLiteral("Zusatz1"), pg1);
    drücken(QStringLiteral("cmdErsterBEZ"));
    EXPECT_EQ(text(QStringLiteral("cboSpalte1")), QStringLiteral("PG1"));
    links->setFocus();
    QTest::keyClick(links, Qt::Key_F2);
    EXPECT_EQ(text(QStringLiteral("cboSpalte1")), QStringLiteral("PG1"));
    EXPECT_FALSE(übernehmenAktiv());
    QWidget *vorschau = c(QStringLiteral("txtFarbe1TEST"));
    vorschau->setFocus();
    QTest::keyClick(vorschau, Qt::Key_F2);
    EXPECT_EQ(text(QStringLiteral("cboSpalte1")), QString());
    EXPECT_EQ(text(QStringLiteral("cboSpalte1ID")), QStringLiteral("0"));
    EXPECT_EQ(plat::backColor(vorschau), 0xFFFFFF);
    EXPECT_TRUE(übernehmenAktiv());
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_TRUE(zimmer(1, QStringLiteral("Zusatz1")).isNull());

    // A room whose entry is gone shows nothing there and saves Null.
    drücken(QStringLiteral("cmdNächsterDSBez"));
    EXPECT_EQ(text(QStringLiteral("cboPosition")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("cboSpalte1")), QString());
    EXPECT_EQ(plat::backColor(c(QStringLiteral("txtFarbe1TEST"))), 0xFFFFFF);
    drücken(QStringLiteral("cmdNächster"));
    EXPECT_TRUE(zimmer(2, QStringLiteral("Zusatz1")).isNull());
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Zimmerseite, EineSpalteOhneEinträgeBleibtVerborgen)
{
    ausführen(kHaupt, QStringLiteral("DELETE FROM tbZusätze WHERE Spalte = '2'"));
    seiteDrei();
    for (int position : {1, 5}) {
        SCOPED_TRACE(position);
        wählen(position);
        EXPECT_TRUE(sichtbar("cboSpalte1"));
        EXPECT_FALSE(sichtbar("cboSpalte2"));
        EXPECT_FALSE(sichtbar("txtFarbe2TEST"));
        EXPECT_FALSE(sichtbar("lblSpalte2"));
    }
}

TEST_F(Zimmerseite, DieWartezeileZeigtIhreWerteOhneSpaltenUndKategorie)
{
    zimmerSetzen(10, QStringLiteral("Zusatz1"), pg1);
    zimmerSetzen(10, QStringLiteral("Zusatz2"), nr);
    zimmerSetzen(10, QStringLiteral("PreisDefault"), 12.5);
    zimmerSetzen(10, QStringLiteral("Raucher"), 1);
    seiteDrei();
    wählen(10);
    EXPECT_EQ(text(QStringLiteral("txtAlteZimmernummer")), QStringLiteral("Vorläufig"));
    EXPECT_EQ(text(QStringLiteral("txtAnzahlG")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("txtPreis")), QStringLiteral("12,50"));
    EXPECT_EQ(text(QStringLiteral("txtBemerkungen")),
              QStringLiteral("nimmt alle Reservierungen auf, die noch nicht sicher sind."));
    EXPECT_EQ(plat::checkValue(c(QStringLiteral("opRaucher"), 1)), 1);
    for (const char *name : {"cboSpalte1", "txtFarbe1TEST", "lblSpalte1", "cboSpalte2", "txtFarbe2TEST", "lblSpalte2",
                             "txtBlockKat", "lbBlockbuchung"})
        EXPECT_FALSE(sichtbar(name)) << name;
    schreiben(QStringLiteral("txtBemerkungen"), QStringLiteral("Warteliste"));
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(zimmer(10, QStringLiteral("Bemerkungen")).toString(), QStringLiteral("Warteliste"));
    EXPECT_EQ(zimmer(10, QStringLiteral("Zusatz1")).toInt(), pg1);
    EXPECT_EQ(zimmer(10, QStringLiteral("Zusatz2")).toInt(), nr);
    wählen(3);
    EXPECT_TRUE(sichtbar("txtBlockKat"));
    EXPECT_TRUE(sichtbar("cboSpalte2"));
}

TEST_F(Zimmerseite, DieKnöpfeBewegenSichUndHaltenAnDenEnden)
{
    seiteDrei();
    auto knopf = [this](const char *name) { drücken(QString::fromUtf8(name)); };
    knopf("cmdVorigerBEZ");
    EXPECT_EQ(text(QStringLiteral("cboPosition")), QStringLiteral("1"));
    knopf("cmdLetzterBez");
    EXPECT_EQ(text(QStringLiteral("cboPosition")), QStringLiteral("10"));
    schreiben(QStringLiteral("txtNeueZimmer"), QStringLiteral("x"));
    antworten.answer(plat::vbCancel);
    knopf("cmdNächsterDSBez");
    EXPECT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Änderungen speichern?")});
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::OKCancel);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Question);
    EXPECT_EQ(text(QStringLiteral("cboPosition")), QStringLiteral("10"));
    EXPECT_EQ(text(QStringLiteral("txtNeueZimmer")), QStringLiteral("x")) << "nothing changes at the end";
    antworten.clear();
    antworten.answer(plat::vbCancel);
    knopf("cmdErsterBEZ");
    EXPECT_EQ(text(QStringLiteral("cboPosition")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("txtNeueZimmer")), QString());
    knopf("cmdNächsterDSBez");
    EXPECT_EQ(text(QStringLiteral("txtAlteZimmernummer")), QStringLiteral("102"));
    EXPECT_FALSE(übernehmenAktiv());

    // "Speichern und Nächster" saves without asking and wraps to position 1.
    knopf("cmdLetzterBez");
    antworten.clear();
    schreiben(QStringLiteral("txtNeueZimmer"), QStringLiteral("Warten"));
    knopf("cmdNächster");
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(zimmer(10, QStringLiteral("NeueNummer")).toString(), QStringLiteral("Warten"));
    EXPECT_EQ(text(QStringLiteral("cboPosition")), QStringLiteral("1"));
    EXPECT_EQ(QApplication::focusWidget(), c(QStringLiteral("txtNeueZimmer")));
    EXPECT_FALSE(übernehmenAktiv());
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Zimmerseite, EinAbgelehntesSpeichernHältDieBewegungAn)
{
    frmParameter &f = seiteDrei();
    schreiben(QStringLiteral("txtNeueZimmer"), QStringLiteral("102"));
    schreiben(QStringLiteral("txtBemerkungen"), QStringLiteral("neu"));
    for (const char *name : {"cmdNächsterDSBez", "cmdNächster"}) {
        SCOPED_TRACE(name);
        antworten.clear();
        if (std::string(name) == "cmdNächsterDSBez")
            antworten.answer(plat::vbOK);
        antworten.answer(plat::vbOK);
        drücken(QString::fromUtf8(name));
        EXPECT_EQ(antworten.messageTexts().last(),
                  QStringLiteral("Die Zimmernummer existiert bereits. Bitte korrigieren Sie den Eintrag."));
        EXPECT_EQ(text(QStringLiteral("cboPosition")), QStringLiteral("1"));
        EXPECT_EQ(text(QStringLiteral("txtNeueZimmer")), QStringLiteral("102"));
        EXPECT_EQ(text(QStringLiteral("txtBemerkungen")), QStringLiteral("neu"));
        EXPECT_TRUE(übernehmenAktiv());
    }
    // A pick stays too, and OK does not close over the refused room.
    antworten.clear();
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    wählen(4);
    EXPECT_EQ(text(QStringLiteral("cboPosition")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("txtBemerkungen")), QStringLiteral("neu"));
    antworten.answer(plat::vbOK);
    drücken(QStringLiteral("cmdOK"));
    EXPECT_NE(frmParameter::Geladen(), nullptr);
    // Leaving the page with Yes to the question keeps the page too.
    antworten.clear();
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    f.SeiteWählen(frmParameter::Texte);
    EXPECT_EQ(antworten.messageTexts(), (QStringList{QStringLiteral("Änderungen speichern"),
                                                     QStringLiteral("Die Zimmernummer existiert bereits. Bitte "
                                                                    "korrigieren Sie den Eintrag.")}));
    EXPECT_EQ(f.AktuelleSeite(), int(frmParameter::Bezeichnungen));
    EXPECT_EQ(text(QStringLiteral("txtBemerkungen")), QStringLiteral("neu"));
    EXPECT_TRUE(übernehmenAktiv());

    // Mended, the pick saves the room shown and then shows the picked one.
    antworten.clear();
    schreiben(QStringLiteral("txtNeueZimmer"), QStringLiteral("100"));
    antworten.answer(plat::vbOK);
    wählen(4);
    EXPECT_EQ(zimmer(1, QStringLiteral("NeueNummer")).toString(), QStringLiteral("100"));
    EXPECT_EQ(zimmer(1, QStringLiteral("Bemerkungen")).toString(), QStringLiteral("neu"));
    EXPECT_EQ(text(QStringLiteral("txtAlteZimmernummer")), QStringLiteral("104"));
    EXPECT_FALSE(übernehmenAktiv());
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Zimmerseite, DieAuswahlIstNurZuWählenUndPrüftDieZimmerzahl)
{
    seiteDrei();
    // The count in memory below the rows (the page's entry brings the rows
    // to the stored count).
    stavenor::AnzahlZimmer = 8;
    QComboBox *position = box(QStringLiteral("cboPosition"));
    ASSERT_EQ(position->count(), 10);
    position->setFocus();
    QTest::keyClicks(position, QStringLiteral("5"));
    EXPECT_EQ(position->currentText(), QStringLiteral("1"));
    EXPECT_TRUE(verlassen(QStringLiteral("cboPosition")));
    wählen(10);
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(verlassen(QStringLiteral("cboPosition")));
    EXPECT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Diese Position ist größer als die Anzahl der "
                                                                   "Zimmer. Bitte wählen Sie einen Eintrag aus der "
                                                                   "Liste.")});
}

TEST_F(Zimmerseite, OhneZimmerBleibtDieAuswahlLeer)
{
    // The page's entry adds the rows of the room count; they go afterwards.
    frmParameter &f = seiteDrei();
    ausführen(kHaupt, QStringLiteral("DELETE FROM tbZimmernummern"));
    f.subPositionenFüllen();
    EXPECT_EQ(box(QStringLiteral("cboPosition"))->count(), 0);
    schreiben(QStringLiteral("txtNeueZimmer"), QStringLiteral("1"));
    antworten.answer(plat::vbOK);
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste.")});
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Exclamation);
    EXPECT_EQ(abfrage(kHaupt, QStringLiteral("SELECT COUNT(*) FROM tbZimmernummern")).toInt(), 0);
    schreiben(QStringLiteral("txtNeueZimmer"), QStringLiteral("2"));
    c(QStringLiteral("cmdÜbernehmen"))->setEnabled(false);
    drücken(QStringLiteral("cmdLetzterBez"));
    EXPECT_EQ(text(QStringLiteral("txtNeueZimmer")), QString());
    EXPECT_EQ(text(QStringLiteral("cboPosition")), QString());
    // The season prices need a room.
    drücken(QStringLiteral("cmdSaisonpreise"));
    EXPECT_EQ(antworten.records().size(), 1);
}

TEST_F(Zimmerseite, DasNeuordnenNimmtDieReservierungenMit)
{
    ausführen(kHaupt, QStringLiteral("UPDATE tbZimmernummern SET Zimmernummer = 11 WHERE Zimmernummer = 10"));
    ausführen(kHaupt, QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Gelöscht, Abgerechnet) VALUES "
                                     "(501, 11, 0, 0), (502, 11, -1, 0), (503, 4, 0, 0)"));
    seiteDrei();
    schreiben(QStringLiteral("txtBemerkungen"), QStringLiteral("renoviert"));
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(stavenor::ZimmerPositionen(stavenor::Hauptdatenbank),
              (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(zimmer(10, QStringLiteral("NeueNummer")).toString(), QStringLiteral("Vorläufig"));
    for (int id : {501, 502})
        EXPECT_EQ(abfrage(kHaupt, QStringLiteral("SELECT Zimmernummer FROM tblBelegung WHERE ID = ?"), {id}).toInt(), 10)
            << id;
    EXPECT_EQ(abfrage(kHaupt, QStringLiteral("SELECT Zimmernummer FROM tblBelegung WHERE ID = 503")).toInt(), 4);
}

TEST(Zimmersätze, NeuordnenLässtJedeStellungEindeutig)
{
    // Rows moving down and up, each move checked by the primary index.
    testsupport::TestEnvironment env;
    plat::db::Database db = plat::db::Database::create(env.file(QStringLiteral("z.mdb")));
    db.execute(QStringLiteral("CREATE TABLE tbZimmernummern (Zimmernummer INTEGER PRIMARY KEY, NeueNummer TEXT)"));
    db.execute(QStringLiteral("CREATE TABLE tblBelegung (ID INTEGER, Zimmernummer INTEGER)"));
    db.execute(QStringLiteral("INSERT INTO tbZimmernummern VALUES (-1, 'a'), (0, 'b'), (2, 'c'), (5, 'd'), (6, 'e')"));
    db.execute(QStringLiteral("INSERT INTO tblBelegung VALUES (1, -1), (2, 0), (3, 5), (4, 6)"));
    stavenor::PositionenNeuOrdnen(db, 4);
    plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT NeueNummer FROM tbZimmernummern ORDER BY Zimmernummer"));
    QStringList namen;
    for (; !rs.eof(); rs.moveNext())
        namen << rs.value(0).toString();
    EXPECT_EQ(namen, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                                  QStringLiteral("e")}));
    EXPECT_EQ(stavenor::ZimmerPositionen(db), (QList<int>{1, 2, 3, 4, 5}));
    plat::db::Recordset b = db.openRecordset(QStringLiteral("SELECT Zimmernummer FROM tblBelegung ORDER BY ID"));
    QList<int> belegung;
    for (; !b.eof(); b.moveNext())
        belegung << b.value(0).toInt();
    EXPECT_EQ(belegung, (QList<int>{1, 2, 4, 5}));
    // In order already: nothing moves.
    stavenor::PositionenNeuOrdnen(db, 4);
    EXPECT_EQ(stavenor::ZimmerPositionen(db), (QList<int>{1, 2, 3, 4, 5}));
}

TEST_F(Zimmerseite, EinAndererArbeitsplatzÄndertDieZimmerVorDemSpeichern)
{
    seiteDrei();
    wählen(3);
    schreiben(QStringLiteral("txtBemerkungen"), QStringLiteral("meins"));
    zimmerSetzen(3, QStringLiteral("NeueNummer"), QStringLiteral("103b"));
    antworten.answer(plat::vbOK);
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Die Zimmer wurden inzwischen an einem anderen "
                                                                   "Arbeitsplatz geändert. Bitte öffnen Sie die "
                                                                   "Einstellungen erneut.")});
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Exclamation);
    EXPECT_EQ(zimmer(3, QStringLiteral("Bemerkungen")).toString(), QStringLiteral("Doppelzimmer mit Duche und WC"));
    EXPECT_EQ(zimmer(3, QStringLiteral("NeueNummer")).toString(), QStringLiteral("103b"));
    EXPECT_EQ(text(QStringLiteral("txtBemerkungen")), QStringLiteral("meins"));
}

TEST_F(Zimmerseite, SaisonpreiseDesGespeichertenZimmers)
{
    seiteDrei();
    wählen(3);
    schreiben(QStringLiteral("txtNeueZimmer"), QStringLiteral("999"));
    QString beschriftung;
    stavenor::frmSaisonpreise::WährendOffen() = [&](stavenor::frmSaisonpreise &f) {
        beschriftung = plat::text(f.lbZimmer());
    };
    stavenor::SaisonpreisZimmer = 0;
    drücken(QStringLiteral("cmdSaisonpreise"));
    stavenor::frmSaisonpreise::WährendOffen() = nullptr;
    EXPECT_EQ(stavenor::SaisonpreisZimmer, 3);
    EXPECT_EQ(beschriftung, QStringLiteral("Preise für Zimmer '103'"));
    EXPECT_EQ(text(QStringLiteral("txtNeueZimmer")), QStringLiteral("999")) << "the page is not refreshed";
}

TEST_F(Zimmerseite, HilfetexteDerZimmerseite)
{
    frmParameter &f = seiteDrei();
    if (const QByteArray ziel = qgetenv("VELMORA_ZIMMERSEITE_BILD"); !ziel.isEmpty()) {
        EXPECT_TRUE(f.grab().save(QString::fromLocal8Bit(ziel)));
    }
    EXPECT_EQ(hilfeÜber(c(QStringLiteral("txtNeueZimmer"))),
              QStringLiteral("Trageb Sie hier die gewänschte Bezeichung des Zimmers ein."));
    for (const char *name : {"txtFarbe1TEST", "txtFarbe2TEST"})
        EXPECT_EQ(hilfeÜber(c(QString::fromUtf8(name))), QStringLiteral("Kontrollfeld für die Auswahl der Zuatzspalten"));
    EXPECT_EQ(hilfeÜber(c(QStringLiteral("cmdNächster"))),
              QStringLiteral("Speichert die Änderungen und springt einen Datensatz weiter"));
    EXPECT_TRUE(hilfeÜber(c(QStringLiteral("Frame7"))).startsWith(QStringLiteral("Zimmer, die hier dieselbe Bezeichnug")));
}

// --- The block-booking box and its categories ---------------------------------------------

TEST_F(Zimmerseite, OhneBlockbuchungsprogrammIstDieKategorieGrauUndWirdGespeichert)
{
    for (bool vorhanden : {false, true}) {
        SCOPED_TRACE(vorhanden);
        const QString programm = env.programFolder() + QStringLiteral("/Talverin");
        if (vorhanden) {
            QFile f(programm);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        seiteDrei();
        QWidget *kategorie = c(QStringLiteral("txtBlockKat"));
        EXPECT_EQ(kategorie->isEnabled(), vorhanden);
        EXPECT_EQ(c(QStringLiteral("lbBlockbuchung"))->isEnabled(), vorhanden);
        EXPECT_EQ(plat::backColor(kategorie) == plat::statecolor::ButtonFace, !vorhanden);
        schreiben(QStringLiteral("txtBlockKat"), QStringLiteral("Einzelzimmer"));
        drücken(QStringLiteral("cmdÜbernehmen"));
        EXPECT_EQ(zimmer(1, QStringLiteral("katBlockBuchung")).toString(), QStringLiteral("Einzelzimmer"));
        zimmerSetzen(1, QStringLiteral("katBlockBuchung"), QVariant());
        drücken(QStringLiteral("cmdAbbrechen"));
        aufräumen();
    }
}

TEST_F(Zimmerseite, KategorienKommenMitReturnHinzuUndGehenMitF2)
{
    ausführen(kHaupt, QStringLiteral("INSERT INTO tbKategorie (blKategorie) VALUES ('Zimmer'), ('Apartment')"));
    seiteDrei();
    QComboBox *kategorie = box(QStringLiteral("txtBlockKat"));
    EXPECT_EQ(kategorie->count(), 2);
    EXPECT_EQ(kategorie->itemText(0), QStringLiteral("Apartment"));
    auto eingeben = [&](const QString &text, Qt::Key taste) {
        kategorie->setFocus();
        kategorie->setEditText(text);
        QTest::keyClick(kategorie, taste);
    };
    auto zeilen = [&] { return stavenor::BlockKategorienLesen(stavenor::Hauptdatenbank); };

    eingeben(QStringLiteral("Suiten"), Qt::Key_Return);
    eingeben(QStringLiteral("Suiten"), Qt::Key_Return);
    EXPECT_EQ(zeilen().count(QStringLiteral("Suiten")), 1);
    EXPECT_EQ(kategorie->count(), 3);
    eingeben(QStringLiteral("suiten"), Qt::Key_Return);
    EXPECT_EQ(kategorie->count(), 3) << "listed in other letter case";
    ausführen(kHaupt, QStringLiteral("INSERT INTO tbKategorie (blKategorie) VALUES ('Bungalow')"));
    eingeben(QStringLiteral(" Bungalow "), Qt::Key_Return);
    EXPECT_EQ(kategorie->count(), 3) << "in the table, not in the list";
    EXPECT_EQ(zeilen().count(QStringLiteral("Bungalow")), 1);

    eingeben(QStringLiteral("   "), Qt::Key_Return);
    EXPECT_EQ(kategorie->count(), 3) << "blanks are no name";
    // Names, not patterns.
    eingeben(QStringLiteral("Zi*"), Qt::Key_Return);
    EXPECT_TRUE(zeilen().contains(QStringLiteral("Zi*")));
    eingeben(QStringLiteral("Suite #1"), Qt::Key_Return);
    eingeben(QStringLiteral("Suite #1"), Qt::Key_Return);
    EXPECT_EQ(zeilen().count(QStringLiteral("Suite #1")), 1);
    EXPECT_EQ(kategorie->count(), 5);
    EXPECT_TRUE(antworten.records().isEmpty());

    // F2 asks only for a listed name.
    eingeben(QString(), Qt::Key_F2);
    eingeben(QStringLiteral("Bungalow"), Qt::Key_F2);
    EXPECT_TRUE(antworten.records().isEmpty());
    antworten.answer(plat::vbNo);
    eingeben(QStringLiteral("Suite #1"), Qt::Key_F2);
    ASSERT_EQ(antworten.messages().size(), 1);
    const plat::DialogRecord frage = antworten.messages()[0];
    EXPECT_EQ(frage.text, QStringLiteral("Soll dieser Eintrag aus der Liste entfernt werden?"));
    EXPECT_EQ(frage.title, QStringLiteral("Listeneinträge löschen"));
    EXPECT_EQ(frage.buttons, plat::Buttons::YesNo);
    EXPECT_EQ(frage.icon, plat::Icon::Question);
    EXPECT_EQ(kategorie->count(), 5);
    antworten.answer(plat::vbYes);
    eingeben(QStringLiteral("Suite #1 "), Qt::Key_F2);
    EXPECT_EQ(kategorie->count(), 4);
    EXPECT_FALSE(zeilen().contains(QStringLiteral("Suite #1")));
    EXPECT_EQ(kategorie->currentText(), QStringLiteral("Suite #1 ")) << "the text stays as typed";

    kategorie->setEditText(QString());
    QTest::keyClicks(kategorie, QStringLiteral("'~;"));
    EXPECT_EQ(kategorie->currentText(), QString());
    EXPECT_FALSE(antworten.unexpected());
}
