// The colours page: which entries the rows show, the weekend colours written
// back at the load, adding, renaming and removing types with their input
// boxes and messages, the colour adjustment of the save, OK's standard rows,
// the rebuild of tbBelegArten by its key and the help lines.
#include "tests/settings/dialog_support.h"

#include "main/settings/belegungsarten.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/error.h"
#include "platform/gui/controlevents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>

using namespace einstellungstest;
using stavenor::frmParameter;

namespace {

const QString kHaupt = QStringLiteral("Lokal.mdb");
const QString kFarben = QStringLiteral("Farben");
const QString kArten = QStringLiteral("Belegungsarten");

class Farbseite : public Einstellungsdialog {
protected:
    void SetUp() override
    {
        Einstellungsdialog::SetUp();
        einlesen();
    }
    bool gezeigt(int i) const { return !c(QStringLiteral("optBelArt"), i)->isHidden(); }
    bool gewählt(int i) const { return qobject_cast<QRadioButton *>(c(QStringLiteral("optBelArt"), i))->isChecked(); }
    qint32 farbe(int i) const { return plat::backColor(c(QStringLiteral("fldColor"), i)); }
    QString name(int i) const { return plat::text(c(QStringLiteral("optBelArt"), i)); }
    void knopf(const QString &name, int i) { plat::press(qobject_cast<QAbstractButton *>(c(name, i))); }
    void rechtsKlick(int i)
    {
        QWidget *w = c(QStringLiteral("optBelArt"), i);
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        QMouseEvent los(QEvent::MouseButtonRelease, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &los);
    }
    QVariant zeile(const QString &satz, int feld) { return parameter(kHaupt, satz, QStringLiteral("F%1").arg(feld)); }
    void setzen(const QString &satz, int feld, const QVariant &wert)
    {
        parameterSetzen(kHaupt, satz, QStringLiteral("F%1").arg(feld), wert);
    }
    void abbrechen()
    {
        drücken(QStringLiteral("cmdAbbrechen"));
        aufräumen();
    }
    QVariant belegArt(int id)
    {
        return abfrage(kHaupt, QStringLiteral("SELECT BelegungsArt FROM tbBelegArten WHERE BelegungsID = ?"), {id});
    }
};

} // namespace

TEST_F(Farbseite, OhneNamenEntscheidenDieFarbenMitNamenDieNamen)
{
    setzen(kFarben, 5, QStringLiteral("0"));
    parameterLöschen(kHaupt, kArten);
    öffnen(frmParameter::Farben);
    EXPECT_FALSE(gezeigt(4));
    EXPECT_TRUE(c(QStringLiteral("fldColor"), 4)->isHidden());
    EXPECT_TRUE(c(QStringLiteral("cmdFarbeEinstellen"), 4)->isHidden());
    EXPECT_TRUE(gezeigt(3));
    EXPECT_TRUE(gewählt(0));
    abbrechen();

    setzen(kArten, 5, QStringLiteral("Angebot        "));
    öffnen(frmParameter::Farben);
    EXPECT_TRUE(gezeigt(4));
    EXPECT_EQ(farbe(4), 0);
    EXPECT_EQ(name(4), QStringLiteral("Angebot"));
    EXPECT_EQ(stavenor::BelegungsartNamen[4], QStringLiteral("Angebot        "));
    EXPECT_FALSE(gezeigt(1)) << "a Null name hides its entry";
    EXPECT_FALSE(übernehmenAktiv());
    abbrechen();
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Farbseite, FehlendeWochenendfarbenWerdenBeimLadenGeschrieben)
{
    setzen(kFarben, 1, QStringLiteral("9399613"));
    setzen(kFarben, 10, QVariant());
    setzen(kFarben, 11, QVariant());
    öffnen(frmParameter::Farben);
    EXPECT_EQ(farbe(9), 13347193);
    EXPECT_EQ(farbe(10), 11373403);
    abbrechen();
    EXPECT_EQ(zeile(kFarben, 10).toString(), QStringLiteral("13347193"));
    EXPECT_EQ(zeile(kFarben, 11).toString(), QStringLiteral("11373403"));
}

TEST_F(Farbseite, EinNeuerTypFragtBisZurBrauchbarenBezeichnung)
{
    setzen(kArten, 5, QString());
    öffnen(frmParameter::Farben);
    ASSERT_FALSE(gezeigt(4));
    antworten.answerInput(QStringLiteral("Zwei;Teile")).answer(plat::vbOK).answerInput(QStringLiteral("   "));
    drücken(QStringLiteral("cmdAddTyp"));
    const QList<plat::DialogRecord> r = antworten.records();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].kind, plat::DialogRecord::Kind::Input);
    EXPECT_EQ(r[0].title, QStringLiteral("Neuer Belegungstyp"));
    EXPECT_EQ(r[0].proposed, QStringLiteral("Bezeichnung4"));
    EXPECT_TRUE(r[0].text.contains(QStringLiteral("ermöglichen die Übernahme  als Personenzahl")));
    EXPECT_TRUE(r[0].text.endsWith(QStringLiteral("Die Bezeichnung 'teilbelegt' markiert alle Zimmer, die nicht voll "
                                                  "belegt sind, mit dieser Farbe.")));
    EXPECT_EQ(r[1].text, QStringLiteral("Bitte verwenden Sie in der Bezeichnung kein Semikolon ';'."));
    EXPECT_EQ(r[1].icon, plat::Icon::None);
    EXPECT_EQ(r[1].title, QStringLiteral("Stavenor"));
    EXPECT_EQ(r[2].kind, plat::DialogRecord::Kind::Input);
    EXPECT_FALSE(gezeigt(4)) << "blanks only take the type back";
    EXPECT_FALSE(übernehmenAktiv());

    // A long name: 15 characters kept, the caption shows 12, the save
    // stores those 12 padded to 15. An apostrophe is accepted here.
    antworten.clear();
    antworten.answerInput(QStringLiteral("Ein sehr l'nger Name"));
    drücken(QStringLiteral("cmdAddTyp"));
    EXPECT_TRUE(gezeigt(4));
    EXPECT_TRUE(gewählt(4));
    EXPECT_EQ(name(4), QStringLiteral("Ein sehr l'n"));
    EXPECT_TRUE(übernehmenAktiv());
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(zeile(kArten, 5).toString(), QStringLiteral("Ein sehr l'n   "));
    EXPECT_EQ(stavenor::BelegungsartNamen[4], QStringLiteral("Ein sehr l'n   "));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Farbseite, AlleAchtTypenGezeigtSperrtPlus)
{
    for (int k = 6; k <= 9; ++k)
        setzen(kArten, k, QStringLiteral("Typ%1").arg(k));
    öffnen(frmParameter::Farben);
    antworten.answerInput(QStringLiteral("Acht"));
    drücken(QStringLiteral("cmdAddTyp")); // entry 8 was already shown
    EXPECT_EQ(antworten.records().size(), 0);
    EXPECT_FALSE(c(QStringLiteral("cmdAddTyp"))->isEnabled());
    antworten.clear();
}

TEST_F(Farbseite, UmbenennenPrüftZeichenUndSchreibtSofort)
{
    öffnen(frmParameter::Farben);
    antworten.answerInput(QStringLiteral("Herr's")).answer(plat::vbOK).answerInput(QStringLiteral("  Frühbucher und mehr"));
    rechtsKlick(2);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Bitte verwenden Sie in der Bezeichnung kein Hochkomma '''."));
    const plat::DialogRecord frage = antworten.records()[0];
    EXPECT_EQ(frage.proposed, QString());
    EXPECT_TRUE(frage.text.endsWith(QStringLiteral("Durch die Bezeichung 'Teilbelegt' werden nicht voll belegte Zimmer "
                                                   "in dieser Farbe gekennzeichnet.")));
    // The first 12 characters, trimmed.
    EXPECT_EQ(name(2), QStringLiteral("Frühbucher"));
    EXPECT_TRUE(übernehmenAktiv()) << "any mouse button on a type enables the apply button";
    EXPECT_EQ(zeile(kArten, 3).toString(), QStringLiteral("Frühbucher"));
    abbrechen();
    EXPECT_EQ(zeile(kArten, 3).toString(), QStringLiteral("Frühbucher")) << "kept after cancel";
    EXPECT_EQ(belegArt(2).toString(), QStringLiteral("Frühbucher")) << "the unload rebuilt the table";

    // Without the row the rename fails and writes nothing.
    öffnen(frmParameter::Farben);
    parameterLöschen(kHaupt, kArten);
    antworten.clear();
    antworten.answerInput(QStringLiteral("Neu")).answer(plat::vbOK);
    rechtsKlick(1);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, plat::VbError(plat::err::NoCurrentRecord).description());
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, hauptfenstertest::kTitel);
    EXPECT_FALSE(zeile(kArten, 2).isValid());
    EXPECT_NE(name(1), QStringLiteral("Neu"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Farbseite, EntfernenVerstecktVonObenUndLässtDieFarben)
{
    setzen(kArten, 6, QStringLiteral("Fünf"));
    setzen(kFarben, 6, QStringLiteral("65280"));
    const QVariant f5 = zeile(kFarben, 5);
    öffnen(frmParameter::Farben);
    ASSERT_TRUE(gezeigt(5));
    drücken(QStringLiteral("cmdSubTyp"));
    drücken(QStringLiteral("cmdSubTyp"));
    EXPECT_FALSE(gezeigt(5));
    EXPECT_FALSE(gezeigt(4));
    EXPECT_TRUE(gezeigt(3));
    EXPECT_TRUE(gewählt(0));
    EXPECT_TRUE(übernehmenAktiv());
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(zeile(kArten, 5).toString(), QString());
    EXPECT_EQ(zeile(kArten, 6).toString(), QString());
    EXPECT_EQ(zeile(kArten, 4).toString(), QStringLiteral("Tresen         "));
    EXPECT_EQ(zeile(kFarben, 5), f5);
    EXPECT_EQ(zeile(kFarben, 6).toString(), QStringLiteral("65280"));
    abbrechen();
    EXPECT_TRUE(belegArt(4).toString().isEmpty());

    // Down to entry 1; entry 0 stays.
    for (int k = 3; k <= 9; ++k)
        setzen(kArten, k, QString());
    öffnen(frmParameter::Farben);
    ASSERT_TRUE(gezeigt(1));
    drücken(QStringLiteral("cmdSubTyp"));
    EXPECT_FALSE(gezeigt(1));
    drücken(QStringLiteral("cmdSubTyp"));
    EXPECT_TRUE(gezeigt(0));
    EXPECT_TRUE(gewählt(0));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Farbseite, DieSpeicherungHältGleicheFarbenAuseinander)
{
    struct Fall {
        const char *beschreibung;
        QString f2, f3;
        QString gespeichert3;
        qint32 box2;
    };
    const QList<Fall> fälle{
        {"255 twice", QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("254"), 254},
        {"0 twice", QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), 1},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.beschreibung);
        setzen(kFarben, 2, f.f2);
        setzen(kFarben, 3, f.f3);
        öffnen(frmParameter::Farben);
        // The colour dialog starts from the box's colour; its cancel still
        // enables the apply button and says nothing.
        antworten.clear();
        antworten.cancelColor();
        knopf(QStringLiteral("cmdFarbeEinstellen"), 1);
        ASSERT_EQ(antworten.records().size(), 1);
        EXPECT_EQ(antworten.records()[0].color, f.f2.toInt());
        EXPECT_TRUE(übernehmenAktiv());
        drücken(QStringLiteral("cmdÜbernehmen"));
        EXPECT_EQ(zeile(kFarben, 2).toString(), f.f2);
        EXPECT_EQ(zeile(kFarben, 3).toString(), f.gespeichert3);
        EXPECT_EQ(farbe(2), f.box2);
        EXPECT_EQ(stavenor::BelegungsartFarben[2], f.box2);
        abbrechen();
    }

    // A hidden entry keeps its stored colour and its colour in memory.
    setzen(kArten, 4, QString());
    setzen(kFarben, 4, QStringLiteral("12345"));
    stavenor::BelegungsartFarben[3] = 777;
    öffnen(frmParameter::Farben);
    antworten.answerColor(4242);
    knopf(QStringLiteral("cmdFarbeEinstellen"), 3);
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(zeile(kFarben, 4).toString(), QStringLiteral("12345"));
    EXPECT_EQ(stavenor::BelegungsartFarben[3], 777);
    EXPECT_EQ(stavenor::WochenendFarbe, farbe(9));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Farbseite, OkLegtDieStandardzeilenAnUndDerAbbauBautDieTabelleNachSchlüssel)
{
    parameterLöschen(kHaupt, kArten);
    parameterLöschen(kHaupt, kFarben);
    öffnen();
    drücken(QStringLiteral("cmdOK"));
    aufräumen();
    EXPECT_EQ(zeile(kArten, 1).toString(), QStringLiteral("Nicht belegt"));
    EXPECT_EQ(zeile(kArten, 2).toString(), QStringLiteral("Einzel"));
    EXPECT_EQ(zeile(kArten, 3).toString(), QStringLiteral("Doppel"));
    EXPECT_TRUE(zeile(kArten, 4).isNull());
    EXPECT_EQ(zeile(kFarben, 1).toString(), QStringLiteral("8388613"));
    EXPECT_EQ(zeile(kFarben, 2).toString(), QStringLiteral("16742405"));
    EXPECT_EQ(zeile(kFarben, 3).toString(), QStringLiteral("16762112"));
    EXPECT_TRUE(zeile(kFarben, 4).isNull());
    EXPECT_EQ(belegArt(0).toString(), QStringLiteral("Nicht belegt"));
    EXPECT_TRUE(belegArt(3).isNull());

    // A table filled in another order, and rows missing: every name under
    // its own number.
    ausführen(kHaupt, QStringLiteral("DELETE FROM tbBelegArten"));
    for (int id = 8; id >= 3; --id)
        ausführen(kHaupt, QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (?, ?)"),
                  {id, QStringLiteral("alt%1").arg(id)});
    setzen(kArten, 9, QStringLiteral("Acht           "));
    öffnen();
    abbrechen();
    EXPECT_EQ(abfrage(kHaupt, QStringLiteral("SELECT COUNT(*) FROM tbBelegArten")).toInt(), 9);
    EXPECT_EQ(belegArt(2).toString(), QStringLiteral("Doppel"));
    EXPECT_EQ(belegArt(8).toString(), QStringLiteral("Acht"));
    EXPECT_TRUE(belegArt(5).isNull());
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Farbseite, Hilfezeilen)
{
    öffnen(frmParameter::Farben);
    EXPECT_EQ(hilfeÜber(c(QStringLiteral("cmdSubTyp"))),
              QStringLiteral("Löscht die letzte Reservierungsart. Reservierungen, die in dieser Farbe angelegt wurden, "
                             "bekommen die erste Farbe zugewiesen. Die Zuordnung geht nicht verloren."));
    EXPECT_EQ(hilfeÜber(c(QStringLiteral("optBelArt"), 3)), QStringLiteral("Bezeichnung ändern mit der rechten Maustaste"));
    EXPECT_EQ(hilfeÜber(c(QStringLiteral("cmdAddTyp"))), QStringLiteral("Fügt eine Reservierungsart hinzu."));
    EXPECT_EQ(hilfeÜber(c(QStringLiteral("cmdFarbeEinstellen"), 0)), QStringLiteral("Ändert die Hintergrundfarbe der Übersicht."));
    EXPECT_EQ(hilfeÜber(c(QStringLiteral("fldColor"), 10)),
              QStringLiteral("Kontrolle der Farbe für Reservierungen. Zum Ändern klicken Sie auf die Schaltfläche rechts."));
    EXPECT_EQ(c(QStringLiteral("optBelArt"), 1)->toolTip(), QStringLiteral("Bezeichnung ändern mit der rechten Maustaste."));
}
