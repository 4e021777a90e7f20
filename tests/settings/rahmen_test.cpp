// The settings dialog's frame: the openers' page, the page switch and its
// question, the page keys, the apply step's corrections and the plan's
// scrolling, cancel and its rebuild, the unload's failure, the help label.
#include "tests/settings/dialog_support.h"

#include "main/settings/einstellungsstatus.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

using namespace einstellungstest;
using stavenor::frmParameter;

namespace {

class Rahmen : public Einstellungsdialog {
protected:
    void SetUp() override
    {
        Einstellungsdialog::SetUp();
        parameterSetzen(QStringLiteral("Lokal.mdb"), QStringLiteral("Räumlichkeiten"), QStringLiteral("F1"),
                        QStringLiteral("8"));
        einlesen();
    }
    QTabWidget *tab() const { return qobject_cast<QTabWidget *>(c(QStringLiteral("tabParameter"))); }
};

} // namespace

TEST_F(Rahmen, DerÖffnerMitSeiteDreiZeigtBezeichnungenOhneFrage)
{
    frmParameter &f = öffnen(frmParameter::Bezeichnungen);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(f.AktuelleSeite(), 3);
    EXPECT_FALSE(übernehmenAktiv());
    EXPECT_TRUE(antworten.records().isEmpty());
    // The captions of the plan's designations, in single quotes.
    EXPECT_EQ(tab()->tabText(3), QStringLiteral("'Einheiten'"));
    EXPECT_EQ(tab()->tabText(1), QStringLiteral("'Belegungsart'"));
    EXPECT_EQ(tab()->tabText(2), QStringLiteral("Texte"));
    EXPECT_EQ(plat::text(c(QStringLiteral("fraRäume"))), QStringLiteral("'Einheiten'"));
}

TEST_F(Rahmen, SeitenwechselOhneÄnderungFragtNichts)
{
    öffnen();
    schreiben(QStringLiteral("fldAnzZimmer"), QStringLiteral("0"));
    EXPECT_FALSE(übernehmenAktiv());
    tab()->setCurrentIndex(2);
    tab()->setCurrentIndex(0);
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(plat::text(c(QStringLiteral("fldAnzZimmer"))), QStringLiteral("8"));
    EXPECT_FALSE(übernehmenAktiv());
}

TEST_F(Rahmen, GeänderteWährungWirdBeimSeitenwechselGespeichertOderVerworfen)
{
    öffnen();
    schreiben(QStringLiteral("txtWährung"), QStringLiteral("CHF"));
    EXPECT_TRUE(übernehmenAktiv());
    antworten.answer(plat::vbNo);
    tab()->setCurrentIndex(2);
    EXPECT_EQ(tab()->currentIndex(), 2);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(parameter(QStringLiteral("Lokal.mdb"), QStringLiteral("Währung"), QStringLiteral("F1")).toString(),
              QString(QChar(0x20AC)));
    EXPECT_FALSE(stavenor::EinstellungenGespeichert);

    tab()->setCurrentIndex(0);
    schreiben(QStringLiteral("txtWährung"), QStringLiteral("SFr"));
    antworten.clear();
    antworten.answer(plat::vbYes);
    tab()->setCurrentIndex(2);
    ASSERT_EQ(antworten.messages().size(), 1);
    const plat::DialogRecord frage = antworten.messages()[0];
    EXPECT_EQ(frage.text, QStringLiteral("Änderungen speichern"));
    EXPECT_EQ(frage.buttons, plat::Buttons::YesNo);
    EXPECT_EQ(frage.icon, plat::Icon::Question);
    EXPECT_EQ(frage.title, QStringLiteral("Stavenor"));
    EXPECT_EQ(parameter(QStringLiteral("Lokal.mdb"), QStringLiteral("Währung"), QStringLiteral("F1")).toString(),
              QStringLiteral("SFr"));
    EXPECT_TRUE(stavenor::EinstellungenGespeichert);
    // The whole apply step of page 0 ran: the plan starts at its first room.
    EXPECT_TRUE(plan.aufrufe.contains(QStringLiteral("ErstesZimmerSetzen(1)")));
    EXPECT_FALSE(übernehmenAktiv());
    EXPECT_EQ(tab()->currentIndex(), 2);
}

TEST_F(Rahmen, AltDreiWähltTexteVonJederSeite)
{
    frmParameter &f = öffnen();
    f.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &f);
    for (int von : {0, 1, 3, 4}) {
        SCOPED_TRACE(von);
        f.SeiteWählen(von);
        QTest::keyClick(f.windowHandle(), Qt::Key_3, Qt::AltModifier);
        EXPECT_EQ(f.AktuelleSeite(), 2);
    }
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Rahmen, ÜbernehmenErgänztLeereZimmerzahlUndTagzahl)
{
    öffnen();
    schreiben(QStringLiteral("fldAnzZimmer"), QString());
    EXPECT_FALSE(übernehmenAktiv()) << "an empty room count enables nothing";
    schreiben(QStringLiteral("cboTage"), QStringLiteral("0"));
    ASSERT_TRUE(übernehmenAktiv());
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(plat::text(c(QStringLiteral("fldAnzZimmer"))), QStringLiteral("9"));
    EXPECT_EQ(parameter(QStringLiteral("Lokal.mdb"), QStringLiteral("Räumlichkeiten"), QStringLiteral("F1")).toString(),
              QStringLiteral("9"));
    EXPECT_EQ(parameter(QStringLiteral("Beispiel.mdb"), QStringLiteral("ZeitDarstellung"), QStringLiteral("F1")).toString(),
              QStringLiteral("50"));
    EXPECT_EQ(stavenor::AnzahlZimmer, 9);
    EXPECT_EQ(stavenor::AnzahlTage, 50);
    EXPECT_FALSE(übernehmenAktiv());
    EXPECT_TRUE(stavenor::EinstellungenGespeichert);
}

TEST_F(Rahmen, OkMitGeleerterZimmerzahlSpeichertNeun)
{
    öffnen();
    schreiben(QStringLiteral("fldAnzZimmer"), QString());
    EXPECT_FALSE(übernehmenAktiv());
    drücken(QStringLiteral("cmdOK"));
    EXPECT_EQ(frmParameter::Geladen(), nullptr);
    EXPECT_EQ(parameter(QStringLiteral("Lokal.mdb"), QStringLiteral("Räumlichkeiten"), QStringLiteral("F1")).toString(),
              QStringLiteral("9"));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Rahmen, ÜbernehmenStelltDasScrollenDesPlansEin)
{
    struct Fall {
        const char *zimmer;
        const char *höhe;
        QStringList aufrufe;
    };
    const Fall fälle[] = {
        {"10", "320", {"ErstesZimmerSetzen(1)", "ScrollbalkenAktivieren(False)", "SprungknöpfeZeigen(False)"}},
        {"11", "320",
         {"ErstesZimmerSetzen(1)", "ScrollbalkenAktivieren(True)", "SprungknöpfeZeigen(True)",
          "ScrollbereichSetzen(4200, 2100, 10500)", "ScrollpositionSetzen(0)"}},
        {"13", "301",
         {"ErstesZimmerSetzen(1)", "ScrollbalkenAktivieren(True)", "SprungknöpfeZeigen(True)",
          "ScrollbereichSetzen(4634, 1158, 5790)", "ScrollpositionSetzen(0)"}},
        {"70", "420",
         {"ErstesZimmerSetzen(1)", "ScrollbalkenAktivieren(True)", "SprungknöpfeZeigen(True)",
          "ScrollbereichSetzen(31950, 524, 2620)", "ScrollpositionSetzen(0)"}},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.zimmer);
        öffnen();
        schreiben(QStringLiteral("fldAnzZimmer"), QString::fromLatin1(fall.zimmer));
        schreiben(QStringLiteral("cboHöhe"), QString::fromLatin1(fall.höhe));
        plan.aufrufe.clear();
        drücken(QStringLiteral("cmdÜbernehmen"));
        QStringList erwartet;
        for (const QString &a : fall.aufrufe)
            erwartet << a;
        EXPECT_EQ(plan.aufrufe, erwartet);
        EXPECT_EQ(stavenor::KästchenHöhe, QString::fromLatin1(fall.höhe).toInt());
        drücken(QStringLiteral("cmdOK"));
        aufräumen();
    }
}

TEST_F(Rahmen, ÜbernehmenAufSeiteDreiUndVierLässtDenPlanInRuhe)
{
    for (int seite : {3, 4}) {
        SCOPED_TRACE(seite);
        öffnen(seite);
        plan.aufrufe.clear();
        // A change on the page.
        c(QStringLiteral("cmdÜbernehmen"))->setEnabled(true);
        drücken(QStringLiteral("cmdÜbernehmen"));
        EXPECT_TRUE(plan.aufrufe.isEmpty()) << plan.aufrufe.join(QLatin1Char(',')).toStdString();
        EXPECT_FALSE(übernehmenAktiv());
        drücken(QStringLiteral("cmdAbbrechen"));
        aufräumen();
    }
}

TEST_F(Rahmen, AbbrechenBautDenPlanNurNachEinemSpeichernNeuAuf)
{
    öffnen();
    drücken(QStringLiteral("cmdAbbrechen"));
    EXPECT_EQ(frmParameter::Geladen(), nullptr);
    EXPECT_EQ(stavenor::EinstellungenStatus, 1);
    EXPECT_EQ(neuAufgebaut, 0);
    aufräumen();

    // An opening with an applied currency, closed by `knopf`.
    auto übernehmenUnd = [this](const QString &währung, const QString &knopf) {
        öffnen();
        schreiben(QStringLiteral("txtWährung"), währung);
        drücken(QStringLiteral("cmdÜbernehmen"));
        drücken(knopf);
    };
    // Cancel after an apply in the same opening.
    übernehmenUnd(QStringLiteral("CHF"), QStringLiteral("cmdAbbrechen"));
    EXPECT_EQ(neuAufgebaut, 1);
    EXPECT_FALSE(stavenor::EinstellungenGespeichert);
    aufräumen();

    // An apply, OK, and in a later opening a cancel without a save.
    übernehmenUnd(QStringLiteral("USD"), QStringLiteral("cmdOK"));
    EXPECT_EQ(neuAufgebaut, 1);
    EXPECT_TRUE(stavenor::EinstellungenGespeichert);
    aufräumen();
    öffnen();
    drücken(QStringLiteral("cmdAbbrechen"));
    EXPECT_EQ(neuAufgebaut, 2);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Rahmen, EineUnlesbareArbeitsplatzdateiBeimEntladenBietetDasBeendenAn)
{
    for (int antwort : {plat::vbOK, plat::vbCancel}) {
        SCOPED_TRACE(antwort);
        öffnen();
        const QString datei = env.file(QStringLiteral("Beispiel.mdb"));
        ASSERT_TRUE(QFile::rename(datei, datei + QStringLiteral(".weg")));
        antworten.clear();
        antworten.answer(antwort);
        if (antwort == plat::vbCancel)
            antworten.answer(plat::vbOK);
        drücken(QStringLiteral("cmdOK"));
        EXPECT_EQ(frmParameter::Geladen(), nullptr);
        const QList<plat::DialogRecord> m = antworten.messages();
        ASSERT_GE(m.size(), 1);
        EXPECT_EQ(m[0].text, QStringLiteral("Anwendung beenden?"));
        EXPECT_EQ(m[0].buttons, plat::Buttons::OKCancel);
        EXPECT_EQ(m[0].icon, plat::Icon::None);
        EXPECT_EQ(m[0].title, QStringLiteral("Stavenor"));
        if (antwort == plat::vbOK) {
            EXPECT_EQ(programmBeendet, 1);
            EXPECT_EQ(m.size(), 1);
        } else {
            EXPECT_EQ(programmBeendet, 1);
            ASSERT_EQ(m.size(), 2);
            EXPECT_EQ(m[1].icon, plat::Icon::Information);
            EXPECT_EQ(m[1].title, hauptfenstertest::kTitel);
            EXPECT_FALSE(m[1].text.isEmpty());
        }
        ASSERT_TRUE(QFile::rename(datei + QStringLiteral(".weg"), datei));
        aufräumen();
    }
}

TEST_F(Rahmen, HilfetexteErscheinenUnterDerMaus)
{
    frmParameter &f = öffnen();
    auto über = [&](QWidget *w) { return hilfeÜber(w); };
    EXPECT_EQ(über(&f), QStringLiteral("Hilfe erhalten Sie, wenn Sie die Maus über die Elemente des Formulars bewegen."));
    EXPECT_EQ(über(c(QStringLiteral("Frame1"))),
              QStringLiteral("Stellt die Höhe der Kästchen für die Tage auf dem Bildschirm ein. Je kleiner der Wert "
                             "desto mehr Zimmer können dargestellt werden."));
    EXPECT_TRUE(über(c(QStringLiteral("txtDarstellen")))
                    .contains(QStringLiteral("abhängig von der Auflösug und Größe des Bildschirms. ")));
    EXPECT_TRUE(über(c(QStringLiteral("opZahlung"), 0)).contains(QStringLiteral("der Status 'Bazahlt/Offen' ")));
    EXPECT_EQ(über(c(QStringLiteral("fraZeit"))), QString());
    EXPECT_EQ(über(c(QStringLiteral("tabParameter"))), QString());
}

TEST_F(Rahmen, DerFokusKehrtVonDenKnöpfenZurErstenEingabeZurück)
{
    frmParameter &f = öffnen();
    f.activateWindow();
    QApplication::processEvents();
    for (const char *knopf : {"cmdAbbrechen", "cmdÜbernehmen"}) {
        SCOPED_TRACE(knopf);
        c(QStringLiteral("cmdÜbernehmen"))->setEnabled(true);
        c(QString::fromUtf8(knopf))->setFocus();
        c(QStringLiteral("cmdOK"))->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), c(QStringLiteral("fldAnzZimmer")));
    }
    // Pages 1 and 4 have no first field: the focus stays where it went.
    c(QStringLiteral("cmdÜbernehmen"))->setEnabled(false);
    f.SeiteWählen(frmParameter::Farben);
    c(QStringLiteral("cmdAbbrechen"))->setFocus();
    c(QStringLiteral("cmdOK"))->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), c(QStringLiteral("cmdOK")));
}

TEST_F(Rahmen, SeiteDreiNimmtDieGespeicherteZimmerzahl)
{
    öffnen();
    schreiben(QStringLiteral("fldAnzZimmer"), QStringLiteral("12"));
    EXPECT_EQ(stavenor::AnzahlZimmer, 8);
    antworten.answer(plat::vbNo);
    tab()->setCurrentIndex(frmParameter::Bezeichnungen);
    EXPECT_EQ(stavenor::AnzahlZimmer, 8) << "the typed count never reaches the rooms page";
    EXPECT_EQ(parameter(QStringLiteral("Lokal.mdb"), QStringLiteral("Räumlichkeiten"), QStringLiteral("F1")).toString(),
              QStringLiteral("8"));
    EXPECT_FALSE(antworten.unexpected());
}
