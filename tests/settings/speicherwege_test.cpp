// Every road into a save of the settings dialog with the focus still in a
// field whose check refuses or corrects what it holds: OK and "Übernehmen" by
// their access keys and by the mouse, the page change by the tab and by a
// page key with "Ja" to "Änderungen speichern", and the record roads of the
// rooms and extra-columns pages. A refusal stores nothing and keeps the
// page, the entry and the focus; a correction is stored as leaving the field
// makes it.
#include "tests/settings/dialog_support.h"

#include "main/documents/clsabsender.h"
#include "main/startup/einstellungswerte.h"
#include "platform/core/dialogs.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <vector>

using namespace einstellungstest;
using stavenor::frmParameter;

namespace {

const QString kHaupt = QStringLiteral("Lokal.mdb");

struct Weg {
    const char *name;
    // Starts the save on the dialog showing page `seite`.
    std::function<void(frmParameter &f, int seite)> speichern;
    // The answers to the questions the road asks before the save.
    QList<int> fragen;
    // The questions come before the field's check; a page change checks
    // the field before the page is left and asks nothing when it refuses.
    bool fragtVorDerPrüfung = false;
    // The road closes the dialog when the save goes through.
    bool schließt = false;
    // The text of the road's questions.
    QString frage = QStringLiteral("Änderungen speichern");
};

// The page a page change goes to from `seite`.
int andereSeite(int seite)
{
    return seite == frmParameter::Zusatzspalten ? frmParameter::Anzeige : frmParameter::Zusatzspalten;
}

void taste(frmParameter &f, Qt::Key k)
{
    QTest::keyClick(f.windowHandle(), k, Qt::AltModifier);
}

// A button pressed by its access key: its click comes once its animated
// press is over.
void zugriffstaste(frmParameter &f, Qt::Key k, const char *knopf)
{
    QPointer<QPushButton> b = qobject_cast<QPushButton *>(f.Steuerelement(QString::fromUtf8(knopf)));
    taste(f, k);
    EXPECT_TRUE(QTest::qWaitFor([b] { return !b || !b->isVisible() || !b->isDown(); }));
}

void knopfKlick(frmParameter &f, const char *name)
{
    QWidget *knopf = f.Steuerelement(QString::fromUtf8(name));
    QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->rect().center());
}

// The roads every page has.
std::vector<Weg> Rahmenwege()
{
    return {
        {"Alt+O", [](frmParameter &f, int) { zugriffstaste(f, Qt::Key_O, "cmdOK"); }, {}, false, true},
        {"Klick auf OK", [](frmParameter &f, int) { knopfKlick(f, "cmdOK"); }, {}, false, true},
        {"Alt+Ü", [](frmParameter &f, int) { zugriffstaste(f, Qt::Key_Udiaeresis, "cmdÜbernehmen"); }, {}},
        {"Klick auf Übernehmen", [](frmParameter &f, int) { knopfKlick(f, "cmdÜbernehmen"); }, {}},
        {"Klick auf einen anderen Reiter, Ja",
         [](frmParameter &f, int seite) {
             auto *reiter = static_cast<QTabWidget *>(f.Steuerelement(QStringLiteral("tabParameter")))->tabBar();
             QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(andereSeite(seite)).center());
         },
         {plat::vbYes}},
        {"Seitentaste, Ja",
         [](frmParameter &f, int seite) { taste(f, Qt::Key(Qt::Key_1 + andereSeite(seite))); },
         {plat::vbYes}},
        {"Strg+Tab, Ja",
         [](frmParameter &, int) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); },
         {plat::vbYes}},
    };
}

// The roads every page has, and the standard button by its access key,
// which writes the standard settings over what the page shows.
std::vector<Weg> WegeMitStandard()
{
    std::vector<Weg> wege = Rahmenwege();
    wege.push_back({"Alt+S", [](frmParameter &f, int) { zugriffstaste(f, Qt::Key_S, "cmdStandard"); }, {plat::vbYes},
                    false, true, QStringLiteral("Sollen die aktuellen Einstellungen gelöscht werden?")});
    return wege;
}

class Speicherwege : public Einstellungsdialog {
protected:
    void SetUp() override
    {
        Einstellungsdialog::SetUp();
        einlesen();
    }

    frmParameter &öffnenAuf(int seite)
    {
        frmParameter &f = öffnen(seite);
        f.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &f);
        return f;
    }

    // Types `text` into the field, which keeps the focus.
    QLineEdit *tippen(const char *name, const QString &text)
    {
        auto *feld = qobject_cast<QLineEdit *>(c(QString::fromUtf8(name)));
        feld->setFocus();
        QApplication::processEvents();
        feld->selectAll();
        if (text.isEmpty())
            QTest::keyClick(feld, Qt::Key_Backspace);
        else
            QTest::keyClicks(feld, text);
        EXPECT_EQ(feld->text(), text);
        EXPECT_TRUE(feld->hasFocus());
        return feld;
    }

    // The road taken with its questions answered and the refusal's message
    // acknowledged; checks the message, that the dialog stays on `seite`
    // and that the focus and the entry stay in the field.
    void verweigert(const Weg &weg, int seite, const char *feld, const QString &eingabe, const QString &meldung)
    {
        frmParameter &f = öffnenAuf(seite);
        QLineEdit *box = tippen(feld, eingabe);
        antworten.clear();
        const QList<int> fragen = weg.fragtVorDerPrüfung ? weg.fragen : QList<int>();
        for (int a : fragen)
            antworten.answer(a);
        antworten.answer(plat::vbOK);
        weg.speichern(f, seite);
        QApplication::processEvents();
        EXPECT_EQ(antworten.messageTexts(), QStringList(fragen.size(), weg.frage) << meldung);
        ASSERT_EQ(frmParameter::Geladen(), &f);
        EXPECT_EQ(f.AktuelleSeite(), seite);
        EXPECT_EQ(box->text(), eingabe);
        EXPECT_TRUE(box->hasFocus()) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        EXPECT_TRUE(übernehmenAktiv());
        EXPECT_EQ(antworten.remaining(), 0);
        schließen();
    }

    // The road taken with its questions answered; the save goes through.
    void gespeichert(const Weg &weg, int seite, const char *feld, const QString &eingabe)
    {
        frmParameter &f = öffnenAuf(seite);
        tippen(feld, eingabe);
        antworten.clear();
        for (int a : weg.fragen)
            antworten.answer(a);
        weg.speichern(f, seite);
        QApplication::processEvents();
        aufräumen();
        EXPECT_EQ(antworten.messageTexts(), QStringList(weg.fragen.size(), weg.frage));
        EXPECT_EQ(frmParameter::Geladen() == nullptr, weg.schließt);
        schließen();
    }

    void schließen()
    {
        antworten.clear();
        if (frmParameter *f = frmParameter::Geladen()) {
            // The cancel button checks no field.
            plat::press(qobject_cast<QPushButton *>(f->Steuerelement(QStringLiteral("cmdAbbrechen"))));
            aufräumen();
        }
        antworten.clear();
    }
};

} // namespace

TEST_F(Speicherwege, KeinWegSpeichertEinWäscheintervallNull)
{
    const QVariant vorher = parameter(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F2"));
    ASSERT_FALSE(vorher.toString().isEmpty());
    for (const Weg &weg : WegeMitStandard()) {
        SCOPED_TRACE(weg.name);
        parameterSetzen(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F2"), vorher);
        verweigert(weg, frmParameter::Anzeige, "txtWäsche1", QStringLiteral("0"),
                   QStringLiteral("Dieses Feld darf nicht leer bzw. '0' sein."));
        EXPECT_EQ(parameter(kHaupt, QStringLiteral("Wäsche"), QStringLiteral("F2")), vorher);
    }
}

TEST_F(Speicherwege, JederWegSpeichertDieTexteWieBeimVerlassenDesFeldes)
{
    for (const Weg &weg : Rahmenwege()) {
        SCOPED_TRACE(weg.name);
        // An open double quote is closed by leaving the field.
        gespeichert(weg, frmParameter::Texte, "fldAbsender1", QStringLiteral("\"Seeblick"));
        EXPECT_EQ(abfrage(kHaupt, QStringLiteral("SELECT Inhalt FROM tblTexte WHERE Textbaustein = 'Absender1'")),
                  QStringLiteral("\"Seeblick\""));
        // An empty print count is two copies, in the row, in memory and in
        // what the documents print.
        stavenor::DruckAnzahlVorgabe = 5;
        ausführen(kHaupt, QStringLiteral("UPDATE tblTexte SET Inhalt = '3' WHERE Textbaustein = 'DruckAnzahl'"));
        gespeichert(weg, frmParameter::Texte, "fldDruckAnzahl", QString());
        EXPECT_EQ(abfrage(kHaupt, QStringLiteral("SELECT Inhalt FROM tblTexte WHERE Textbaustein = 'DruckAnzahl'")),
                  QStringLiteral("2"));
        EXPECT_EQ(stavenor::DruckAnzahlVorgabe, 2);
        EXPECT_EQ(stavenor::clsAbsender().Druckanzahl, 2);
    }
}

TEST_F(Speicherwege, KeinWegSpeichertEinenUnlesbarenZimmerpreis)
{
    std::vector<Weg> wege = WegeMitStandard();
    wege.push_back({"Klick auf den nächsten Raum, OK", [](frmParameter &f, int) { knopfKlick(f, "cmdNächsterDSBez"); },
                    {plat::vbOK}, true, false, QStringLiteral("Änderungen speichern?")});
    wege.push_back({"Speichern und Nächster mit Alt+N", [](frmParameter &f, int) { zugriffstaste(f, Qt::Key_N, "cmdNächster"); }, {}});
    const QVariant vorher = abfrage(kHaupt, QStringLiteral("SELECT PreisDefault FROM tbZimmernummern WHERE Zimmernummer = 1"));
    for (const Weg &weg : wege) {
        SCOPED_TRACE(weg.name);
        verweigert(weg, frmParameter::Bezeichnungen, "txtPreis", QStringLiteral("1,2,3"),
                   QStringLiteral("Bitte überprüfen Sie die Eingabe"));
        EXPECT_EQ(abfrage(kHaupt, QStringLiteral("SELECT PreisDefault FROM tbZimmernummern WHERE Zimmernummer = 1")),
                  vorher);
    }
}

TEST_F(Speicherwege, JederWegSpeichertDenZusatzeintragWieBeimVerlassenDesFeldes)
{
    ausführen(kHaupt, QStringLiteral("INSERT INTO tbZusätze (Beschriftung, Bedeutung, Farbe, Spalte) VALUES "
                                     "('NR', 'Nichtraucher', 65280, '2'), ('PG1', 'Preisgruppe 1', 255, '1')"));
    std::vector<Weg> wege = Rahmenwege();
    wege.push_back({"Klick auf den nächsten Eintrag, Ja", [](frmParameter &f, int) { knopfKlick(f, "cmdNächsterDS"); },
                    {plat::vbYes}, true, false, QStringLiteral("Änderungen speichern?")});
    // Alt+N names "&Neu" too on this page: it moves the focus only.
    wege.push_back({"Klick auf Speichern und Nächster", [](frmParameter &f, int) { knopfKlick(f, "cmdNächsterZusatz"); },
                    {}});
    for (const Weg &weg : wege) {
        SCOPED_TRACE(weg.name);
        // The page shows the first entry by caption, "NR".
        gespeichert(weg, frmParameter::Zusatzspalten, "txtBedeutung", QStringLiteral("\"rauchfrei"));
        EXPECT_EQ(abfrage(kHaupt, QStringLiteral("SELECT Bedeutung FROM tbZusätze WHERE Beschriftung = 'NR'")).toString(),
                  QStringLiteral("\"rauchfrei\""));
        ausführen(kHaupt, QStringLiteral("UPDATE tbZusätze SET Bedeutung = 'Nichtraucher' WHERE Beschriftung = 'NR'"));
    }
}
