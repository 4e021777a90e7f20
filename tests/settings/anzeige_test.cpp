// The display page: its day list, the room-count field, the checks on
// leaving, the day count and weekday, the laundry row, the currency and the
// VAT field.
#include "tests/settings/dialog_support.h"

#include "main/settings/einstellungsstatus.h"
#include "main/masterdata/frmmwst.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace einstellungstest;
using stavenor::frmParameter;

namespace {

const QString kHaupt = QStringLiteral("Lokal.mdb");
const QString kPlatz = QStringLiteral("Beispiel.mdb");

class Anzeigeseite : public Einstellungsdialog {
protected:
    void SetUp() override
    {
        Einstellungsdialog::SetUp();
        parameterSetzen(kHaupt, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1"), QStringLiteral("8"));
        einlesen();
    }
    QComboBox *box(const QString &name) const { return qobject_cast<QComboBox *>(c(name)); }
    bool gewählt(const QString &name, int index) const { return plat::checkValue(c(name, index)) != 0; }
};

} // namespace

TEST_F(Anzeigeseite, DieTagelisteReichtBisUnterDieGrößteTagzahl)
{
    öffnen();
    EXPECT_EQ(stavenor::AnzahlTageMax, 50);
    QComboBox *tage = box(QStringLiteral("cboTage"));
    ASSERT_EQ(tage->count(), 22);
    EXPECT_EQ(tage->itemText(0), QStringLiteral("28"));
    EXPECT_EQ(tage->itemText(21), QStringLiteral("49"));
    drücken(QStringLiteral("cmdAbbrechen"));
    aufräumen();

    stavenor::BildschirmVorgabe() = stavenor::Bildschirmmaße{9000, 11520};
    öffnen();
    EXPECT_EQ(stavenor::AnzahlTageMax, 27);
    EXPECT_EQ(box(QStringLiteral("cboTage"))->count(), 0);
}

TEST_F(Anzeigeseite, ZimmerzahlÜberSiebzigWirdGemeldetUndNieGespeichert)
{
    öffnen();
    auto *feld = qobject_cast<QLineEdit *>(c(QStringLiteral("fldAnzZimmer")));
    feld->clear();
    antworten.answer(plat::vbOK);
    QTest::keyClicks(feld, QStringLiteral("7"));
    EXPECT_TRUE(antworten.messages().isEmpty());
    QTest::keyClicks(feld, QStringLiteral("1"));
    ASSERT_EQ(antworten.messages().size(), 1);
    const plat::DialogRecord m = antworten.messages()[0];
    EXPECT_EQ(m.text, QStringLiteral("Die maximale Einstellung an dieser Stelle beträgt 70."));
    EXPECT_EQ(m.icon, plat::Icon::Exclamation);
    EXPECT_EQ(m.title, QStringLiteral("Stavenor"));
    EXPECT_EQ(feld->text(), QStringLiteral("71"));

    // A change elsewhere enables the apply button; the apply refuses.
    schreiben(QStringLiteral("txtWährung"), QStringLiteral("CHF"));
    antworten.clear();
    antworten.answer(plat::vbOK);
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(antworten.messageTexts(), QStringList{m.text});
    EXPECT_EQ(parameter(kHaupt, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1")).toString(), QStringLiteral("8"));
    EXPECT_EQ(parameter(kHaupt, QStringLiteral("Währung"), QStringLiteral("F1")).toString(), QString(QChar(0x20AC)));
    EXPECT_TRUE(übernehmenAktiv());
    EXPECT_EQ(feld->text(), QStringLiteral("71"));
    // OK does not close over the count it could not save.
    antworten.answer(plat::vbOK);
    drücken(QStringLiteral("cmdOK"));
    EXPECT_NE(frmParameter::Geladen(), nullptr);
    EXPECT_EQ(parameter(kHaupt, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1")).toString(), QStringLiteral("8"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Anzeigeseite, ZimmerzahlSetztDasLetzteZimmerDesPlansUndBleibtZiffern)
{
    stavenor::ZimmerSichtbar = 10;
    parameterSetzen(kPlatz, QStringLiteral("Räumlichkeiten"), QStringLiteral("F2"), QStringLiteral("10"));
    öffnen();
    schreiben(QStringLiteral("fldAnzZimmer"), QString());
    plan.aufrufe.clear();
    schreiben(QStringLiteral("fldAnzZimmer"), QStringLiteral("8"));
    schreiben(QStringLiteral("fldAnzZimmer"), QStringLiteral("12"));
    EXPECT_EQ(plan.aufrufe, (QStringList{QStringLiteral("LetztesZimmerSetzen(9)"), QStringLiteral("LetztesZimmerSetzen(10)")}));

    auto *feld = qobject_cast<QLineEdit *>(c(QStringLiteral("fldAnzZimmer")));
    feld->clear();
    feld->insert(QStringLiteral("12a")); // as a paste inserts it
    EXPECT_EQ(feld->text(), QStringLiteral("12"));
    for (const char *name : {"txtDarstellen", "txtErsterTag", "cboHöhe", "txtWäsche1", "txtWäsche2"}) {
        schreiben(QString::fromUtf8(name), QStringLiteral("3x4"));
        EXPECT_EQ(plat::text(c(QString::fromUtf8(name))), QStringLiteral("34")) << name;
    }
}

TEST_F(Anzeigeseite, KästchenhöheUndSichtbareZeilenBeimVerlassen)
{
    öffnen();
    struct Fall {
        const char *eingabe;
        const char *ergebnis;
    };
    for (const Fall &f : {Fall{"", "320"}, Fall{"250", "290"}, Fall{"500", "420"}, Fall{"340", "340"}}) {
        schreiben(QStringLiteral("cboHöhe"), QString::fromLatin1(f.eingabe));
        EXPECT_TRUE(verlassen(QStringLiteral("cboHöhe")));
        EXPECT_EQ(plat::text(c(QStringLiteral("cboHöhe"))), QString::fromLatin1(f.ergebnis)) << f.eingabe;
    }
    // 11520 high, measures 2500 and 600, boxes of 320: 21 rows.
    schreiben(QStringLiteral("cboHöhe"), QStringLiteral("320"));
    schreiben(QStringLiteral("fldAnzZimmer"), QStringLiteral("30"));
    schreiben(QStringLiteral("txtDarstellen"), QStringLiteral("25"));
    EXPECT_TRUE(verlassen(QStringLiteral("txtDarstellen")));
    EXPECT_EQ(plat::text(c(QStringLiteral("txtDarstellen"))), QStringLiteral("21"));
    schreiben(QStringLiteral("fldAnzZimmer"), QStringLiteral("25"));
    schreiben(QStringLiteral("txtDarstellen"), QStringLiteral("25"));
    EXPECT_TRUE(verlassen(QStringLiteral("txtDarstellen")));
    EXPECT_EQ(plat::text(c(QStringLiteral("txtDarstellen"))), QStringLiteral("20"));
    // More rows than rooms become the room count.
    schreiben(QStringLiteral("fldAnzZimmer"), QStringLiteral("6"));
    schreiben(QStringLiteral("txtDarstellen"), QStringLiteral("9"));
    EXPECT_TRUE(verlassen(QStringLiteral("txtDarstellen")));
    EXPECT_EQ(plat::text(c(QStringLiteral("txtDarstellen"))), QStringLiteral("6"));
}

TEST_F(Anzeigeseite, ErsterTagUndWäschefelderBeimVerlassenUndSpeichern)
{
    parameterLöschen(kHaupt, QStringLiteral("ErsterTag"));
    öffnen();
    EXPECT_EQ(plat::text(c(QStringLiteral("txtErsterTag"))), QStringLiteral("60"));
    schreiben(QStringLiteral("txtErsterTag"), QStringLiteral("300"));
    EXPECT_TRUE(verlassen(QStringLiteral("txtErsterTag")));
    EXPECT_EQ(plat::text(c(QStringLiteral("txtErsterTag"))), QStringLiteral("255"));
    schreiben(QStringLiteral("txtErsterTag"), QString());
    EXPECT_TRUE(verlassen(QStringLiteral("txtErsterTag")));
    EXPECT_EQ(plat::text(c(QStringLiteral("txtErsterTag"))), QString());

    for (const char *wert : {"0", ""}) {
        schreiben(QStringLiteral("txtWäsche1"), QString::fromLatin1(wert));
        antworten.clear();
        antworten.answer(plat::vbOK);
        EXPECT_FALSE(verlassen(QStringLiteral("txtWäsche1"))) << "the focus stays";
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Dieses Feld darf nicht leer bzw. '0' sein."));
        EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Wäsche"));
        EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Exclamation);
    }
    schreiben(QStringLiteral("txtWäsche1"), QStringLiteral("4"));
    schreiben(QStringLiteral("txtWaesche1_Bez"), QString());
    antworten.clear();
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(parameter(kHaupt, QStringLiteral("ErsterTag"), QStringLiteral("F1")).toString(), QStringLiteral("0"));
    EXPECT_EQ(parameter(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F1")).toString(), QStringLiteral("Handtücher"));
    EXPECT_EQ(parameter(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F2")).toString(), QStringLiteral("4"));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Anzeigeseite, TagzahlWochentagUndDieKappungBeimEntladen)
{
    parameterSetzen(kPlatz, QStringLiteral("ZeitDarstellung"), QStringLiteral("F2"), QStringLiteral("0"));
    öffnen();
    EXPECT_EQ(box(QStringLiteral("cboWochentag"))->currentText(), QStringLiteral("Montag"));
    schreiben(QStringLiteral("cboTage"), QStringLiteral("60"));
    EXPECT_EQ(stavenor::EinstellungenStatus, 2);
    plat::setListIndex(box(QStringLiteral("cboWochentag")), 6);
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(plat::text(c(QStringLiteral("cboTage"))), QStringLiteral("50"));
    EXPECT_EQ(parameter(kPlatz, QStringLiteral("ZeitDarstellung"), QStringLiteral("F1")).toString(), QStringLiteral("50"));
    EXPECT_EQ(parameter(kPlatz, QStringLiteral("ZeitDarstellung"), QStringLiteral("F2")).toString(), QStringLiteral("7"));
    EXPECT_EQ(stavenor::AnzahlTage, 50);
    EXPECT_EQ(stavenor::MarkierterWochentag, 7);
    // A day count the list does not hold is taken as typed.
    schreiben(QStringLiteral("cboTage"), QStringLiteral("33"));
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(stavenor::AnzahlTage, 33);
    drücken(QStringLiteral("cmdOK"));
    aufräumen();

    // The unload caps a stored day count, also after a cancel.
    parameterSetzen(kPlatz, QStringLiteral("ZeitDarstellung"), QStringLiteral("F1"), QStringLiteral("80"));
    öffnen();
    drücken(QStringLiteral("cmdAbbrechen"));
    EXPECT_EQ(parameter(kPlatz, QStringLiteral("ZeitDarstellung"), QStringLiteral("F1")).toString(), QStringLiteral("50"));
}

TEST_F(Anzeigeseite, MausUndZahlungsanzeigeLesenWahrOderTrue)
{
    struct Fall {
        const char *f8;
        bool öffnet;
    };
    for (const Fall &f : {Fall{"TRUE", true}, Fall{"Wahr", true}, Fall{"wahr", true}, Fall{"false", false},
                          Fall{"", false}, Fall{"x", false}}) {
        SCOPED_TRACE(f.f8);
        parameterSetzen(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F8"), QString::fromLatin1(f.f8));
        parameterSetzen(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F9"), QString::fromLatin1(f.f8));
        öffnen();
        EXPECT_EQ(gewählt(QStringLiteral("opMaus"), 0), f.öffnet);
        EXPECT_EQ(gewählt(QStringLiteral("opMaus"), 1), !f.öffnet);
        EXPECT_EQ(gewählt(QStringLiteral("opZahlung"), 0), f.öffnet);
        drücken(QStringLiteral("cmdAbbrechen"));
        aufräumen();
    }

    öffnen();
    plat::setCheckValue(c(QStringLiteral("opMaus"), 0), 1);
    plat::setCheckValue(c(QStringLiteral("opZahlung"), 1), 1);
    plat::setCheckValue(c(QStringLiteral("chFrühstück")), 0);
    plat::setCheckValue(c(QStringLiteral("chMittag")), 1);
    plat::setCheckValue(c(QStringLiteral("chAbend")), 0);
    plat::setCheckValue(c(QStringLiteral("chVerpflegung")), 1);
    drücken(QStringLiteral("cmdÜbernehmen"));
    QStringList gespeichert;
    for (int k = 5; k <= 10; ++k)
        gespeichert << parameter(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F%1").arg(k)).toString();
    EXPECT_EQ(gespeichert, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
                                        QStringLiteral("Wahr"), QStringLiteral("Falsch"), QStringLiteral("1")}));
}

// The program start creates the row without the lunch, dinner and meal
// calculation fields, and runs with all three off: the page shows them so,
// and a save of another value keeps them off.
TEST_F(Anzeigeseite, LeereMahlzeitfelderZeigenUndSpeichernWasDasProgrammNimmt)
{
    const struct {
        QVariant wert;
        int angehakt;
    } fälle[] = {{QVariant(), 0}, {QStringLiteral("0"), 0}, {QStringLiteral("1"), 1}};
    const QStringList felder{QStringLiteral("F6"), QStringLiteral("F7"), QStringLiteral("F10")};
    for (const auto &f : fälle) {
        SCOPED_TRACE(f.wert.toString().toStdString());
        parameterLöschen(kHaupt, QStringLiteral("Wäsche"));
        const QStringList vorne{QStringLiteral("Handtücher"), QStringLiteral("7"), QStringLiteral("Bettwäsche"),
                                QStringLiteral("3"), QStringLiteral("1")};
        for (int k = 0; k < vorne.size(); ++k)
            parameterSetzen(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F%1").arg(k + 1), vorne[k]);
        for (const QString &feld : felder)
            parameterSetzen(kHaupt, QStringLiteral("Wäsche"), feld, f.wert);
        öffnen();
        for (const char *box : {"chMittag", "chAbend", "chVerpflegung"})
            EXPECT_EQ(plat::checkValue(c(QString::fromUtf8(box))), f.angehakt) << box;
        EXPECT_EQ(plat::checkValue(c(QStringLiteral("chFrühstück"))), 1);
        EXPECT_FALSE(übernehmenAktiv());

        schreiben(QStringLiteral("txtWäsche1"), QStringLiteral("5"));
        drücken(QStringLiteral("cmdÜbernehmen"));
        for (const QString &feld : felder)
            EXPECT_EQ(parameter(kHaupt, QStringLiteral("Wäsche"), feld).toString(), QString::number(f.angehakt))
                << feld.toStdString();
        EXPECT_EQ(parameter(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F2")).toString(), QStringLiteral("5"));
        drücken(QStringLiteral("cmdAbbrechen"));
        aufräumen();
    }
}

// With the sample data the main database is the workstation's file: the save
// writes the rows of both into it without waiting for its own lock.
TEST_F(Anzeigeseite, MitDenBeispieldatenSpeichertDieSeiteInDieEineDatei)
{
    stavenor::Hauptdatenbank.close();
    stavenor::Hauptdatenbank = plat::db::Database::open(env.file(kPlatz), plat::db::passwordConnect());
    parameterSetzen(kPlatz, QStringLiteral("Räumlichkeiten"), QStringLiteral("F2"), QStringLiteral("6"));
    öffnen();
    schreiben(QStringLiteral("txtDarstellen"), QStringLiteral("5"));
    schreiben(QStringLiteral("txtErsterTag"), QStringLiteral("40"));
    plat::setCheckValue(c(QStringLiteral("chVerpflegung")), 1);
    ASSERT_TRUE(übernehmenAktiv());
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(übernehmenAktiv());
    EXPECT_EQ(parameter(kPlatz, QStringLiteral("Räumlichkeiten"), QStringLiteral("F2")).toString(), QStringLiteral("5"));
    EXPECT_EQ(parameter(kPlatz, QStringLiteral("ErsterTag"), QStringLiteral("F1")).toString(), QStringLiteral("40"));
    EXPECT_EQ(parameter(kPlatz, QStringLiteral("Wäsche"), QStringLiteral("F10")).toString(), QStringLiteral("1"));
    EXPECT_FALSE(stavenor::Hauptdatenbank.inTransaction());
    drücken(QStringLiteral("cmdOK"));
    EXPECT_EQ(frmParameter::Geladen(), nullptr);
    EXPECT_TRUE(stavenor::Hauptdatenbank.isOpen());
}

TEST_F(Anzeigeseite, OhneWäschezeileWirdSieAngelegtUndDieFelderBleiben)
{
    parameterLöschen(kHaupt, QStringLiteral("Wäsche"));
    öffnen();
    EXPECT_EQ(parameter(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F2")).toString(), QStringLiteral("3"));
    EXPECT_EQ(parameter(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F4")).toString(), QStringLiteral("5"));
    EXPECT_EQ(parameter(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F8")).toString(), QStringLiteral("true"));
    EXPECT_EQ(plat::text(c(QStringLiteral("txtWäsche1"))), QStringLiteral("7"));
    EXPECT_EQ(plat::text(c(QStringLiteral("txtWäsche2"))), QStringLiteral("3"));
    EXPECT_EQ(plat::checkValue(c(QStringLiteral("chAbend"))), 1);
    EXPECT_FALSE(übernehmenAktiv());
}

TEST_F(Anzeigeseite, OhneWährungszeileWirdEinmalGefragt)
{
    for (const QString &antwort : {QString(), QStringLiteral("EUR'")}) {
        SCOPED_TRACE(antwort.toStdString());
        parameterLöschen(kHaupt, QStringLiteral("Währung"));
        antworten.clear();
        antworten.answerInput(antwort);
        öffnen();
        ASSERT_EQ(antworten.records().size(), 1);
        EXPECT_EQ(antworten.records()[0].text, QStringLiteral("Wie lautet die aktuelle Währung?"));
        EXPECT_EQ(antworten.records()[0].title, hauptfenstertest::kTitel);
        EXPECT_EQ(parameter(kHaupt, QStringLiteral("Währung"), QStringLiteral("F1")).toString(), antwort);
        EXPECT_EQ(plat::text(c(QStringLiteral("txtWährung"))), antwort);
        drücken(QStringLiteral("cmdAbbrechen"));
        aufräumen();
    }
    // An apply never creates the row.
    öffnen();
    parameterLöschen(kHaupt, QStringLiteral("Währung"));
    schreiben(QStringLiteral("txtWährung"), QStringLiteral("CHF"));
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_FALSE(parameter(kHaupt, QStringLiteral("Währung"), QStringLiteral("F1")).isValid());
}

// A row whose text field is empty is reported with its description when the
// dialog loads; the load goes on with the other rows and ends with the apply
// button disabled, and OK never writes the row that could not be read.
TEST_F(Anzeigeseite, EineUnlesbareZeileWirdGemeldetUndVonOKNichtÜberschrieben)
{
    struct Fall {
        const char *name;
        QString satz; // the row made unreadable
        QString andererSatz;
        QString anderesFeld;
        QString eingabe; // typed into a field of the other row
    };
    const QList<Fall> fälle{
        {"Währung", QStringLiteral("Währung"), QStringLiteral("Wäsche"), QStringLiteral("txtWäsche1"),
         QStringLiteral("4")},
        {"Wäsche", QStringLiteral("Wäsche"), QStringLiteral("Währung"), QStringLiteral("txtWährung"),
         QStringLiteral("CHF")},
    };
    const auto zeile = [](const QString &satz) {
        return zeilen(QStringLiteral("SELECT * FROM tblParameter WHERE Satz = ?"), {satz});
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        parameterSetzen(kHaupt, QStringLiteral("Währung"), QStringLiteral("F1"), QStringLiteral("EUR"));
        parameterSetzen(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F1"), QStringLiteral("Tücher"));
        parameterSetzen(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F2"), QStringLiteral("12"));
        parameterSetzen(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F8"), QStringLiteral("false"));
        parameterSetzen(kHaupt, f.satz, QStringLiteral("F1"), QVariant());
        const QStringList vorher = zeile(f.satz);
        antworten.clear();
        antworten.answer(plat::vbOK);
        öffnen();
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
        EXPECT_EQ(antworten.messages()[0].title, hauptfenstertest::kTitel);
        EXPECT_FALSE(übernehmenAktiv()) << "the load went on to its end";
        if (f.satz == QStringLiteral("Währung")) {
            EXPECT_EQ(plat::text(c(QStringLiteral("txtWäsche1"))), QStringLiteral("12")) << "the laundry is read";
            EXPECT_EQ(plat::checkValue(c(QStringLiteral("opMaus"), 1)), 1);
        } else {
            EXPECT_EQ(plat::text(c(QStringLiteral("txtWährung"))), QStringLiteral("EUR"));
            EXPECT_EQ(plat::text(c(QStringLiteral("txtWäsche1"))), QStringLiteral("7")) << "the design state stays";
        }

        schreiben(f.anderesFeld, f.eingabe);
        drücken(QStringLiteral("cmdOK"));
        EXPECT_EQ(zeile(f.satz), vorher) << "the unread row is not written";
        const QString feld = f.andererSatz == QStringLiteral("Wäsche") ? QStringLiteral("F2") : QStringLiteral("F1");
        EXPECT_EQ(parameter(kHaupt, f.andererSatz, feld).toString(), f.eingabe) << "the other row is saved";
        aufräumen();
    }
}

TEST_F(Anzeigeseite, DieMehrwertsteuerZeigtDenHeutigenSatzUndWirdNieGespeichert)
{
    ::AktuellerMwStSatz = 19;
    öffnen();
    EXPECT_EQ(plat::text(c(QStringLiteral("txtMWST"))), QStringLiteral("19"));
    auto *feld = qobject_cast<QLineEdit *>(c(QStringLiteral("txtMWST")));
    feld->clear();
    QTest::keyClicks(feld, QStringLiteral("7,5,a"));
    EXPECT_EQ(feld->text(), QStringLiteral("7,5"));
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_TRUE(abfrage(kHaupt, QStringLiteral("SELECT Satz FROM tblParameter WHERE F1 = '7,5'")).isNull());

    // After the VAT rates window the rate valid today is read anew.
    stavenor::frmMwSt::WährendOffen() = [this](stavenor::frmMwSt &) {
        ausführen(kHaupt, QStringLiteral("UPDATE tbSteuerschluessel SET Steuersatz = 21 WHERE Standard <> 0"));
    };
    drücken(QStringLiteral("cmdMWSTAendern"));
    stavenor::frmMwSt::WährendOffen() = nullptr;
    EXPECT_EQ(feld->text(), QStringLiteral("21"));
}

TEST_F(Anzeigeseite, TextfelderVerweigernZeichenUndSchließenAnführungszeichen)
{
    frmParameter &f = öffnen();
    f.activateWindow();
    QApplication::processEvents();
    auto *feld = qobject_cast<QLineEdit *>(c(QStringLiteral("txtWährung")));
    // Entering the field selects its text; typing replaces it.
    feld->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(feld, QStringLiteral("a'b~c;\"d"));
    EXPECT_EQ(feld->text(), QStringLiteral("abc\"d"));
    c(QStringLiteral("fldAnzZimmer"))->setFocus();
    EXPECT_EQ(feld->text(), QStringLiteral("abc\"d\""));
    feld->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(feld->selectedText(), feld->text());
}
