// Loading, showing and closing the invoice window, its menus, the tab switch,
// and what the invoicing core reads of it.
#include "tests/invoicewindow/rechnungsfenstertest.h"

#include "main/startup/programmwerte.h"
#include "platform/core/error.h"
#include "platform/ipc/programstarter.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/formbuilder.h"
#include "tests/support/attrappen/fensterattrappen.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace stavenor;

namespace {


class Fenster : public RechnungsfensterTest {
protected:
    // Unsaved item entries as the item entry leaves them.
    void ungespeichert()
    {
        fenster.TextSetzen(QStringLiteral("cboArtikel"), QStringLiteral("Halbpension"));
        fenster.TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("1"));
    }
    void schliessenDrücken()
    {
        plat::press(qobject_cast<QAbstractButton *>(fenster.Steuerelement(QStringLiteral("cmdSchliessen"))));
    }
};

// The plan window's reader of the sample-data mark fails.
class DefekterPlan : public PlanAttrappe {
public:
    bool BeispieldatenAngehakt() const override { throw plat::VbError(3021); }
};

TEST_F(Fenster, LadenEinesGeladenenFenstersTutNichts)
{
    EXPECT_FALSE(laden(5));
    EXPECT_TRUE(RechnungsfensterGeladen);
    fenster.IDBelegung = 6;
    EXPECT_TRUE(fenster.Laden());
    EXPECT_EQ(fenster.txtIDBelegung(), QStringLiteral("5"));
    EXPECT_EQ(zeilen().size(), 5);
    // The fields the core reads.
    EXPECT_EQ(fenster.txtDatumRechnung(), QStringLiteral("10.03.2026"));
    EXPECT_EQ(fenster.txtDatum(), QStringLiteral("10.03.2026"));
    EXPECT_EQ(fenster.cboRabattText(), QStringLiteral("Rabatt"));
    EXPECT_EQ(fenster.opBerechnung(), 1);
    EXPECT_FALSE(fenster.chAnzahlung());
    EXPECT_EQ(fenster.cboGastNeu(), QStringLiteral("1"));
    EXPECT_EQ(objRechnung().BezugZahlungsziel, QStringLiteral("Reiseantritt"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Fenster, VorgabenDerAnzahlungUndDerZahlungsziele)
{
    struct Fall {
        const char *anzahlung; // nullptr: no row
        const char *berechnung;
        bool angehakt;
        int wahl;
        const char *bezug;
    };
    for (const Fall &f : {Fall{nullptr, nullptr, false, 1, "Reiseantritt"}, Fall{"Ja", "0", true, 0, "Rechnungsdatum"},
                          Fall{"Nein", "1", false, 1, "Reiseantritt"}, Fall{"Ja", "2", true, 2, "Geteilt"},
                          Fall{"Ja", "x", true, 2, "Geteilt"}}) {
        SCOPED_TRACE(f.berechnung ? f.berechnung : "-");
        fx.db().execute(QStringLiteral("DELETE FROM tblParameter WHERE Satz LIKE 'RechnungAnz%'"));
        if (f.anzahlung)
            einstellung(QStringLiteral("RechnungAnzahlung"), QString::fromUtf8(f.anzahlung));
        if (f.berechnung)
            einstellung(QStringLiteral("RechnungAnzBerechnung"), QString::fromUtf8(f.berechnung));
        // The program reads its copy of the deposit row at start; the header
        // of a row without a document follows the copy.
        strRechnungAnzahlung = f.anzahlung ? QString::fromUtf8(f.anzahlung) : QString();
        laden(5);
        EXPECT_EQ(fenster.chAnzahlung(), f.angehakt);
        EXPECT_EQ(fenster.opBerechnung(), f.wahl);
        EXPECT_EQ(fenster.Steuerelement(QStringLiteral("opBerechnung"), 0)->isEnabled(), f.angehakt);
        EXPECT_EQ(objRechnung().BezugZahlungsziel, QString::fromUtf8(f.bezug));
        fenster.Entladen();
    }
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Fenster, EinFehlgeschlagenesLadenLässtKeinFensterZurück)
{
    DefekterPlan defekt;
    HauptfensterEntladen();
    HauptfensterFabrikSetzen([&] { return &defekt; });
    HauptfensterLaden();
    fenster.IDBelegung = 5;
    EXPECT_THROW(fenster.Laden(), plat::VbError);
    EXPECT_EQ(fenster.Dialog(), nullptr);
    EXPECT_FALSE(RechnungsfensterGeladen);
    EXPECT_EQ(fenster.txtIDBelegung(), QString());

    HauptfensterEntladen();
    HauptfensterFabrikSetzen([this] { return &plan; });
    HauptfensterLaden();
    EXPECT_FALSE(fenster.Laden());
    EXPECT_NE(fenster.Dialog(), nullptr);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Fenster, ZweitesModalesZeigenGibtFehler400)
{
    int nummer = 0;
    bool angezeigt = false;
    Rechnungsfenster::BeimZeigen() = [&](Rechnungsfenster &f) {
        angezeigt = f.Angezeigt();
        try {
            f.ZeigenModal();
        } catch (const plat::VbError &e) {
            nummer = e.number();
        }
    };
    fenster.IDBelegung = 5;
    fenster.Laden();
    EXPECT_FALSE(fenster.Angezeigt());
    fenster.ZeigenModal();
    EXPECT_TRUE(angezeigt);
    EXPECT_EQ(nummer, 400);
    EXPECT_EQ(fenster.Dialog(), nullptr);
    EXPECT_FALSE(RechnungsfensterGeladen);
    // The public values stay for the next opening; a window that is not
    // loaded works on no offer.
    EXPECT_EQ(fenster.IDBelegung, 5);
    EXPECT_FALSE(fenster.Ist_Angebot);
    EXPECT_EQ(fenster.txtIDBelegung(), QString());
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Fenster, BeispieldatenSperrenExtras)
{
    plan.Beispieldaten = true;
    laden(5);
    EXPECT_FALSE(plat::findMenuEntry(fenster.Dialog(), QStringLiteral("mnuAuswertung"))->isEnabled());
    fenster.Entladen();
    plan.Beispieldaten = false;
    laden(5);
    EXPECT_TRUE(plat::findMenuEntry(fenster.Dialog(), QStringLiteral("mnuAuswertung"))->isEnabled());
}

TEST_F(Fenster, SchliessenFragtNachUngespeichertenDaten)
{
    laden(5);
    ungespeichert();
    antworten.answer(plat::vbCancel);
    schliessenDrücken();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Änderungen oder neue Daten speichern?"));
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Änderungen speichern"));
    EXPECT_NE(fenster.Dialog(), nullptr);
    EXPECT_TRUE(RechnungsfensterGeladen);
    // The mark stays after a message box.
    EXPECT_EQ(fenster.Text(QStringLiteral("txtSchliessenMeldung")), QStringLiteral("1"));

    // The frame's close box and the unload from outside ask the same.
    antworten.answer(plat::vbCancel);
    fenster.Dialog()->close();
    EXPECT_NE(fenster.Dialog(), nullptr);
    antworten.answer(plat::vbNo);
    EXPECT_TRUE(fenster.Entladen());
    EXPECT_EQ(fenster.Dialog(), nullptr);
    EXPECT_FALSE(RechnungsfensterGeladen);
    EXPECT_EQ(antworten.messages().size(), 3);

    // Without the save button there is nothing to save; Esc closes.
    laden(5);
    ungespeichert();
    fenster.Steuerelement(QStringLiteral("cmdSpeichern"))->setEnabled(false);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(fenster.Dialog(), &esc);
    EXPECT_EQ(fenster.Dialog(), nullptr);
    EXPECT_EQ(antworten.messages().size(), 3);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Fenster, NachDenEinstellungenIstDieMarkeNull)
{
    laden(5);
    ungespeichert();
    QString titel;
    QTimer::singleShot(0, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            titel = w->objectName();
            w->close();
        }
    });
    fenster.MenüWählen(QStringLiteral("mnuEinstellungen"));
    EXPECT_EQ(titel, QStringLiteral("frmRenummer"));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtSchliessenMeldung")), QStringLiteral("0"));
}

TEST_F(Fenster, Rechnungsstatistik)
{
    plat::ipc::StartRecorder recorder;
    Installationsnummer = 1;
    laden(5);
    antworten.answer(plat::vbOK);
    fenster.MenüWählen(QStringLiteral("mnuReStatistik"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Die Auswertung benötigt das Zusatzmdul 'Statistik'."));
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Pension Seeblick"));
    EXPECT_TRUE(recorder.calls.isEmpty());

    QFile programm(env.programFolder() + QStringLiteral("/Quorrel"));
    ASSERT_TRUE(programm.open(QIODevice::WriteOnly));
    programm.close();
    programm.setPermissions(programm.permissions() | QFileDevice::ExeOwner);
    fenster.MenüWählen(QStringLiteral("mnuReStatistik"));
    ASSERT_EQ(recorder.calls.size(), 1);
    EXPECT_EQ(recorder.calls[0].arguments, QStringLiteral("RechnungInstanz1"));
    Installationsnummer = 0;
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Fenster, TabwechselGibtDenTabstoppDerSeite)
{
    laden(5);
    QWidget *zahlart = fenster.Steuerelement(QStringLiteral("cboZahlart"));
    QWidget *gast = fenster.Steuerelement(QStringLiteral("cboGastNeu"));
    QWidget *artikel = fenster.Steuerelement(QStringLiteral("cboArtikel"));
    const Qt::FocusPolicy artikelVorher = artikel->focusPolicy();
    fenster.SSTab1()->setCurrentIndex(1);
    EXPECT_FALSE(zahlart->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(gast->focusPolicy() & Qt::TabFocus);
    fenster.SSTab1()->setCurrentIndex(0);
    EXPECT_TRUE(zahlart->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(gast->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(artikel->focusPolicy(), artikelVorher);
}

TEST_F(Fenster, DerKopfDesKernsÜbernimmtDenRabattDesFensters)
{
    laden(5);
    frmRechnungPo::Einsetzen(&fenster);
    fenster.cboRabatt_betragSetzen(QStringLiteral("10"));
    fenster.cboRabattSetzen(QStringLiteral("Prozent"));
    fx.dokument(60, felder({{"IST_Rechnung", "R"}}));
    objRechnung().RechnungsdatumZahlartFinden(60);
    TestRechnungsfensterEinsetzen();
    EXPECT_DOUBLE_EQ(objRechnung().Rabatt_betrag, 10);
    EXPECT_EQ(objRechnung().Rabatt, QStringLiteral("Prozent"));
    EXPECT_EQ(objRechnung().Rabatt_Text, QStringLiteral("Rabatt"));
}


// Escape with one of the window's lists open closes the list; the window
// stays with what was typed, and the next Escape asks about the unsaved
// entries as the close button does.
TEST_F(Fenster, EscapeMitOffenerListeSchliesstNurDieListe)
{
    laden(5);
    fenster.Dialog()->show();
    QApplication::setActiveWindow(fenster.Dialog());
    ungespeichert();
    for (const char *name : {"cboMwSt", "cboAbgerechnet", "cboGastNeu"}) {
        SCOPED_TRACE(name);
        auto *box = qobject_cast<QComboBox *>(fenster.Steuerelement(QString::fromLatin1(name)));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->showPopup();
        ASSERT_TRUE(box->view()->isVisible());
        // Where the key lands: the combo's edit field holds the window's focus.
        QTest::keyClick(box->lineEdit() ? static_cast<QWidget *>(box->lineEdit()) : box, Qt::Key_Escape);
        EXPECT_FALSE(box->view()->isVisible());
        ASSERT_NE(fenster.Dialog(), nullptr);
        EXPECT_TRUE(fenster.Dialog()->isVisible());
    }
    EXPECT_EQ(fenster.Text(QStringLiteral("cboArtikel")), QStringLiteral("Halbpension"));
    EXPECT_TRUE(antworten.messages().isEmpty());
    antworten.answer(plat::vbCancel);
    QTest::keyClick(fenster.Dialog(), Qt::Key_Escape);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Änderungen oder neue Daten speichern?"));
    EXPECT_NE(fenster.Dialog(), nullptr);
    EXPECT_FALSE(antworten.unexpected());
}

} // namespace
