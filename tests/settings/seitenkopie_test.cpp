// Putting a page back when its changes are declined: for each page a change,
// a switch to another page and No to "Änderungen speichern"; the page shows
// again what it showed when it was entered, the apply button is disabled and
// nothing is written.
#include "tests/settings/dialog_support.h"

#include "main/startup/einstellungswerte.h"
#include "platform/gui/controlevents.h"

#include <QAbstractButton>
#include <QRadioButton>

#include <functional>

using namespace einstellungstest;
using stavenor::frmParameter;

namespace {

const QString kHaupt = QStringLiteral("Lokal.mdb");

class Seitenkopie : public Einstellungsdialog {
protected:
    void SetUp() override
    {
        Einstellungsdialog::SetUp();
        einlesen();
    }
    QString text(const char *name, int index = -1) const { return plat::text(c(QString::fromUtf8(name), index)); }
    bool an(const char *name, int index = -1) const { return plat::checkValue(c(QString::fromUtf8(name), index)) != 0; }
    void knopf(const char *name, int index = -1) { plat::press(qobject_cast<QAbstractButton *>(c(QString::fromUtf8(name), index))); }
    QStringList gespeichert()
    {
        return zeilen(QStringLiteral("SELECT * FROM tblParameter ORDER BY Satz")) +
               zeilen(QStringLiteral("SELECT * FROM tblTexte ORDER BY ID")) + zeilen(QStringLiteral("SELECT * FROM tbZusätze")) +
               zeilen(QStringLiteral("SELECT * FROM tbZimmernummern ORDER BY Zimmernummer"));
    }
    // Leaves the page shown for `ziel`, answering No.
    void ablehnen(int ziel)
    {
        frmParameter *f = frmParameter::Geladen();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(übernehmenAktiv());
        antworten.answer(plat::vbNo);
        f->SeiteWählen(ziel);
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Änderungen speichern"));
        antworten.clear();
    }
};

} // namespace

TEST_F(Seitenkopie, JedeSeiteZeigtNachNeinWiederWasSieBeimEintrittZeigte)
{
    struct Fall {
        const char *beschreibung;
        std::function<void()> vorbereiten;
        int seite;
        std::function<void()> ändern;
        int ziel;
        std::function<void()> prüfen;
    };
    const QList<Fall> fälle{
        {"page 0, breakfast", [&] { parameterSetzen(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F5"), QStringLiteral("1")); },
         frmParameter::Anzeige, [&] { plat::setCheckValue(c(QStringLiteral("chFrühstück")), 0); }, frmParameter::Texte,
         [&] { EXPECT_TRUE(an("chFrühstück")); }},
        {"page 0, right mouse button",
         [&] { parameterSetzen(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F8"), QStringLiteral("false")); },
         frmParameter::Anzeige, [&] { qobject_cast<QRadioButton *>(c(QStringLiteral("opMaus"), 0))->click(); },
         frmParameter::Texte, [&] {
             EXPECT_TRUE(an("opMaus", 1));
             EXPECT_FALSE(an("opMaus", 0));
         }},
        {"page 0, room count", [] {}, frmParameter::Anzeige,
         [&] {
             schreiben(QStringLiteral("fldAnzZimmer"), QStringLiteral("12"));
             plan.aufrufe.clear();
         },
         frmParameter::Farben, [&] {
             EXPECT_EQ(text("fldAnzZimmer"), QStringLiteral("9"));
             // The plan's last row follows the count again (its rooms and the
             // waiting row).
             ASSERT_FALSE(plan.aufrufe.isEmpty());
             EXPECT_EQ(plan.aufrufe.last(), QStringLiteral("LetztesZimmerSetzen(10)"));
         }},
        {"page 1, a type added", [] {}, frmParameter::Farben,
         [&] {
             antworten.answerInput(QStringLiteral("Neu"));
             knopf("cmdAddTyp");
             ASSERT_FALSE(c(QStringLiteral("optBelArt"), 5)->isHidden());
         },
         frmParameter::Anzeige, [&] {
             EXPECT_TRUE(c(QStringLiteral("optBelArt"), 5)->isHidden());
             EXPECT_TRUE(c(QStringLiteral("cmdFarbeEinstellen"), 5)->isHidden());
             EXPECT_TRUE(c(QStringLiteral("fldColor"), 5)->isHidden());
             EXPECT_TRUE(an("optBelArt", 0));
         }},
        {"page 2, sender line", [] {}, frmParameter::Texte,
         [&] { schreiben(QStringLiteral("fldAbsender1"), QStringLiteral("Anders")); }, frmParameter::Anzeige,
         [&] { EXPECT_EQ(text("fldAbsender1"), QStringLiteral("Hotel und Restaurant")); }},
        {"page 3, a room's fields", [] {}, frmParameter::Bezeichnungen,
         [&] {
             schreiben(QStringLiteral("txtAnzahlG"), QStringLiteral("3"));
             schreiben(QStringLiteral("txtNeueZimmer"), QStringLiteral("101a"));
             qobject_cast<QRadioButton *>(c(QStringLiteral("opRaucher"), 1))->click();
         },
         frmParameter::Anzeige, [&] {
             EXPECT_EQ(text("cboPosition"), QStringLiteral("1"));
             EXPECT_EQ(text("txtAlteZimmernummer"), QStringLiteral("101"));
             EXPECT_EQ(text("txtNeueZimmer"), QString());
             EXPECT_EQ(text("txtAnzahlG"), QStringLiteral("1"));
             EXPECT_TRUE(an("opRaucher", 2));
         }},
        {"page 4, caption and colour",
         [&] {
             ausführen(kHaupt, QStringLiteral("DELETE FROM tbZusätze"));
             ausführen(kHaupt, QStringLiteral("INSERT INTO tbZusätze (Beschriftung, Bedeutung, Farbe, Spalte) VALUES "
                                              "('PG1', 'Preisgruppe 1', 65280, '1')"));
         },
         frmParameter::Zusatzspalten,
         [&] {
             schreiben(QStringLiteral("txtBeschriftung"), QStringLiteral("XX"));
             antworten.answerColor(255);
             knopf("cmdFarbeSpalten");
             antworten.clear();
         },
         frmParameter::Anzeige, [&] {
             EXPECT_EQ(text("txtBeschriftung"), QStringLiteral("PG1"));
             EXPECT_EQ(plat::backColor(c(QStringLiteral("fldColorZusatz"))), 65280);
         }},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.beschreibung);
        f.vorbereiten();
        einlesen();
        öffnen(f.seite == frmParameter::Bezeichnungen ? frmParameter::Anzeige : f.seite);
        if (f.seite == frmParameter::Bezeichnungen)
            frmParameter::Geladen()->SeiteWählen(f.seite); // entered in a fresh dialog
        f.ändern();
        antworten.clear();
        const QStringList vorher = gespeichert();
        ablehnen(f.ziel);
        frmParameter::Geladen()->SeiteWählen(f.seite);
        f.prüfen();
        EXPECT_FALSE(übernehmenAktiv());
        EXPECT_EQ(gespeichert(), vorher);
        EXPECT_TRUE(antworten.records().isEmpty());
        drücken(QStringLiteral("cmdAbbrechen"));
        aufräumen();
        antworten.clear();
    }
}

TEST_F(Seitenkopie, ZahlenKommenAlsDezimaltextZurückUndLeereTexteLassenDieKopie)
{
    // Written while page 2 is shown: the page entered takes its copy before
    // the question for the page left.
    öffnen(frmParameter::Texte);
    const QString geladen = text("txtWäsche1"); // copied by the load, on page 0
    schreiben(QStringLiteral("txtMWST"), QStringLiteral("7,5"));
    schreiben(QStringLiteral("txtWäsche1"), QString());
    ablehnen(frmParameter::Anzeige);
    schreiben(QStringLiteral("txtMWST"), QStringLiteral("8"));
    schreiben(QStringLiteral("txtWäsche1"), QStringLiteral("5"));
    ablehnen(frmParameter::Texte);
    EXPECT_EQ(text("txtMWST"), QStringLiteral("7,5"));
    EXPECT_EQ(text("txtWäsche1"), geladen) << "the member kept the value of its last copy";
    EXPECT_FALSE(übernehmenAktiv());
    EXPECT_FALSE(antworten.unexpected());
}
