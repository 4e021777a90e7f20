// The reservation list window: opening with its defaults, the plan's flag
// and redraw, filters typed into the filter row, the keys, the departure
// mode, the columns' menu entries and the refresh.
#include "main/lists/frmsuchen.h"

#include "tests/support/desktop.h"
#include "tests/support/eingabe.h"
#include "tests/support/fensterprogramm.h"
#include "tests/support/pdfseite.h"
#include "tests/lists/listen_support.h"

#include "main/lists/listenspalten.h"
#include "main/reservation/frmreservierung.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "main/startup/fenstersuchen.h"
#include "platform/core/heute.h"
#include "platform/core/error.h"
#include "platform/ipc/programstarter.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/gui/printer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <functional>

using namespace stavenor;
using namespace listentest;

namespace {

class ZählPlan : public Plan {
public:
    void Aktualisieren() override { ++aktualisiert; }
    QString SuchenIstOffen() const override { return offen; }
    void SuchenIstOffenSetzen(const QString &wert) override { offen = wert; }
    bool BeispieldatenAngehakt() const override { return beispiel; }
    int aktualisiert = 0;
    QString offen = QStringLiteral("0");
    bool beispiel = false;
};

class Fenster : public ListenTest {
protected:
    plat::FesteUhr uhr{kHeute};
    ZählPlan zplan;
    int müller = 0, kleinMüller = 0, mueller = 0, abreiseHeute = 0;

    void SetUp() override
    {
        ListenTest::SetUp();
        HauptfensterEntladen();
        HauptfensterFabrikSetzen([this]() -> Hauptfenster * { return &zplan; });
        HauptfensterLaden();
        AnzeigeSuchenVorgabe = 0;
        zimmer(1, QStringLiteral("101"));
        adresse(1, QStringLiteral("Anna"), QStringLiteral("Müller"));
        adresse(2, QStringLiteral("Bert"), QStringLiteral("müller"));
        adresse(3, QStringLiteral("Carl"), QStringLiteral("Mueller"));
        müller = belegung(stay(1, kHeute.addDays(-3), 3));
        kleinMüller = belegung(stay(2, kHeute.addDays(2), 2));
        mueller = belegung(stay(3, kHeute.addDays(-40), 2));
        abreiseHeute = müller;
        frmSuchen::Instanz().AbreisedatumMerken.clear();
        plat::setApplicationTitle(QStringLiteral("Stavenor"));
    }
    void TearDown() override
    {
        // After every road the list's grid shows the normal pointer.
        if (SuchenFenster *f = frmSuchen::Instanz().Fenster()) {
            EXPECT_FALSE(f->Gitter().testAttribute(Qt::WA_SetCursor));
        }
        plat::setApplicationTitle(QString());
        frmSuchen::Instanz().Schließen();
        AnzeigeSuchenVorgabe = 0;
        ListenTest::TearDown();
    }
    Reservierung stay(int gast, const QDate &von, int nächte)
    {
        Reservierung r;
        r.gast = gast;
        r.von = von;
        r.bis = von.addDays(nächte);
        r.preisProNacht = 55.0;
        r.preis = 55.0 * nächte;
        r.nächte = nächte;
        return r;
    }
    // The IDs of the data rows.
    static QList<int> ids(const SuchenFenster &f)
    {
        QList<int> l;
        for (int r = 2; r < f.Gitter().Rows(); ++r)
            l << f.Zelle(r, 29).toInt();
        return l;
    }
    static void tippen(SuchenFenster &f, int spalte, const QString &text)
    {
        f.Gitter().setCol(spalte);
        for (QChar ch : text)
            f.FilterTaste(ch.unicode());
    }
};

// A click into the filter row's cell under "Nachname" takes what is typed
// next into that cell, wherever the current cell stood; Return filters by it.
TEST_F(Fenster, KlickInDieFilterzelleNimmtDasGetippte)
{
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(testsupport::bisAktiv(f));
    plat::FlexGrid &g = f->Gitter();
    g.setColWidth(8, 1600);
    const int spalteVorher = g.Col();
    ASSERT_NE(spalteVorher, 8);
    testsupport::gitterKlicken(g, g.ColPos(8) + 200, g.RowPos(1) + 60);
    QTest::keyClicks(&g, QStringLiteral("Mue"));
    EXPECT_EQ(f->Zelle(1, 8), QStringLiteral("Mue"));
    EXPECT_EQ(f->Zelle(1, spalteVorher), QString());
    EXPECT_EQ(g.Col(), 8);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_TRUE(antworten.messages().isEmpty());
    EXPECT_EQ(ids(*f), (QList<int>{mueller}));
}

// The help line over the grid shows its text from the start.
TEST_F(Fenster, DieHilfezeileZeigtIhrenAnfang)
{
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    plat::FlexGrid &g = f->Gitter();
    QTest::mouseMove(g.viewport(), QPoint(40, 40));
    auto *hilfe = f->findChild<QLineEdit *>(QStringLiteral("txtHilfe"));
    ASSERT_NE(hilfe, nullptr);
    EXPECT_TRUE(hilfe->text().startsWith(QStringLiteral("Filtern durch Auswahl der Spalte")));
    EXPECT_EQ(hilfe->cursorPosition(), 0);
}

TEST_F(Fenster, OeffnenMitVorgabenUndSchliessen)
{
    sql(QStringLiteral("UPDATE tblBelegung SET Abg_Temp = 'x'"));
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Daten suchen"));
    EXPECT_EQ(zplan.offen, QStringLiteral("1"));
    ASSERT_EQ(f->cboAnzeige()->count(), 27);
    EXPECT_EQ(f->cboAnzeige()->currentText(), QStringLiteral("Alle"));
    EXPECT_EQ(f->cboAnzeige()->itemText(26), QStringLiteral("10 Jahre"));
    EXPECT_EQ(f->Zelle(0, 0), QStringLiteral("3"));
    EXPECT_EQ(f->Zelle(1, 0), QStringLiteral("Filter"));
    EXPECT_EQ(f->Zelle(0, 6), QStringLiteral("Zimmer"));
    EXPECT_EQ(f->Zelle(0, 17), QStringLiteral("Reserviert von:"));
    EXPECT_EQ(f->Zelle(0, 8), QStringLiteral("Nachname"));
    EXPECT_EQ(wert(QStringLiteral("SELECT F17 FROM tblParameter WHERE Satz = 'SpaltenBeschriftung'")).toString(),
              QStringLiteral("Reserviert von:"));
    EXPECT_EQ(f->Gitter().ColWidth(0), 800);
    for (int i = 1; i <= 28; ++i)
        EXPECT_EQ(f->Gitter().ColWidth(i), 1200) << i;
    for (int i = 29; i <= 31; ++i)
        EXPECT_EQ(f->Gitter().ColWidth(i), 0) << i;
    EXPECT_EQ(f->Gitter().ColAlignment(25), 7);
    EXPECT_EQ(f->Gitter().ColAlignment(26), 7);
    // The billing state is recomputed at opening.
    EXPECT_EQ(f->Zelle(2, 3), QStringLiteral("Nein"));
    // Ordered by arrival.
    EXPECT_EQ(ids(*f), (QList<int>{mueller, müller, kleinMüller}));
    EXPECT_EQ(f->Zelle(2, 19), plat::Format(kHeute.addDays(-38), QStringLiteral("dd.mm.yy")));
    EXPECT_EQ(f->Zelle(2, 26), QStringLiteral("110,00"));
    EXPECT_EQ(zplan.aktualisiert, 0);
    f->close();
    EXPECT_EQ(zplan.aktualisiert, 1);
    EXPECT_EQ(zplan.offen, QStringLiteral("0"));
    frmSuchen::Instanz().Schließen();
    EXPECT_EQ(zplan.aktualisiert, 1);
}

TEST_F(Fenster, FilterZeileUndTasten)
{
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    tippen(*f, 8, QStringLiteral("mü"));
    EXPECT_EQ(f->Zelle(1, 8), QStringLiteral("mü"));
    f->FilterTaste('\'');
    EXPECT_EQ(f->Zelle(1, 8), QStringLiteral("mü"));
    f->FilterTaste(13);
    EXPECT_EQ(ids(*f), (QList<int>{müller, kleinMüller}));
    EXPECT_EQ(f->Zelle(0, 0), QStringLiteral("2"));
    EXPECT_EQ(f->Zelle(1, 8), QStringLiteral("mü"));

    // No match: the message, the rows and the last working filter stay.
    f->FilterTaste(8);
    f->FilterTaste(8);
    f->FilterTaste(8);
    EXPECT_EQ(f->Zelle(1, 8), QString());
    tippen(*f, 8, QStringLiteral("zz"));
    antworten.answer(plat::vbOK);
    f->FilterTaste(13);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Keine Daten gefunden"));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(ids(*f), (QList<int>{müller, kleinMüller}));
    EXPECT_EQ(f->Zelle(1, 8), QStringLiteral("mü"));

    // The grid passes typed keys, Enter and Tab to the filter row.
    f->Gitter().setCol(12);
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&f->Gitter(), &x);
    EXPECT_EQ(f->Zelle(1, 12), QStringLiteral("x"));
    f->Gitter().setColWidth(13, 0);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&f->Gitter(), &tab);
    EXPECT_EQ(f->Gitter().Col(), 14);
    EXPECT_EQ(f->Gitter().LeftCol(), 14);
    f->Gitter().setCol(28);
    f->FilterTaste(9);
    EXPECT_EQ(f->Gitter().Col(), 1);
    // All list columns hidden: Tab stays.
    for (int i = 1; i <= 28; ++i)
        f->Gitter().setColWidth(i, 0);
    f->Gitter().setCol(5);
    f->FilterTaste(9);
    EXPECT_EQ(f->Gitter().Col(), 5);
    f->AlleSpaltenEinblenden();
    EXPECT_EQ(f->Gitter().ColWidth(8), 1200);
    EXPECT_EQ(f->Gitter().ColWidth(29), 0);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Fenster, PeriodeVorgabeUndSpalten)
{
    AnzeigeSuchenVorgabe = 5; // 1 Monat
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->cboAnzeige()->currentText(), QStringLiteral("1 Monat"));
    EXPECT_EQ(ids(*f), (QList<int>{müller, kleinMüller}));
    f->cboAnzeige()->setCurrentIndex(6);
    f->cmdVorgabe_Click();
    EXPECT_EQ(wert(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = 'AnzeigeSuchen'")).toString(),
              QStringLiteral("6"));
    EXPECT_EQ(AnzeigeSuchenVorgabe, 6);
    f->cboAnzeige()->setEditText(QStringLiteral("alle"));
    EXPECT_TRUE(f->cboAnzeige_Validate());
    EXPECT_EQ(f->cboAnzeige()->currentIndex(), 0);
    EXPECT_EQ(ids(*f).size(), 3);
    f->cboAnzeige()->setEditText(QStringLiteral("5 Tage"));
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(f->cboAnzeige_Validate());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste."));
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    f->cboAnzeige()->setCurrentIndex(0);

    // Renaming column 12, hiding column 8 and storing the layout.
    f->Gitter().setCol(12);
    antworten.answerInput(QStringLiteral("Wohnort"));
    f->ÜberschriftÄndern();
    EXPECT_EQ(antworten.records().last().text, QStringLiteral("Geben Sie die neue Bezeichnung für die 12. Spalte (Ort) ein"));
    EXPECT_EQ(f->Zelle(0, 12), QStringLiteral("Wohnort"));
    antworten.answerInput(QString());
    f->ÜberschriftÄndern();
    EXPECT_EQ(f->Zelle(0, 12), QStringLiteral("Wohnort"));
    f->Gitter().setCol(8);
    f->SpalteAusblenden();
    f->SpaltenbreitenSpeichern();
    frmSuchen::Instanz().Schließen();
    f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Gitter().ColWidth(8), 0);
    EXPECT_EQ(f->Zelle(0, 12), QStringLiteral("Wohnort"));
    // Renaming with column 0 current shows the error; the headings stay.
    f->Gitter().setCol(0);
    antworten.answerInput(QStringLiteral("x")).answer(plat::vbOK);
    const QString vorher = f->Zelle(0, 0);
    f->ÜberschriftÄndern();
    EXPECT_EQ(antworten.messages().last().icon, plat::Icon::Information);
    EXPECT_EQ(f->Zelle(0, 0), vorher);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Fenster, AbreiseModus)
{
    // A day without departures: the message, the window never shows, the plan is redrawn.
    frmSuchen::Instanz().AbreisedatumMerken = plat::CStr(kHeute.addDays(30));
    antworten.answer(plat::vbOK);
    EXPECT_EQ(frmSuchen::Instanz().Öffnen(), nullptr);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Keine Daten gefunden"));
    EXPECT_EQ(zplan.aktualisiert, 1);
    EXPECT_EQ(zplan.offen, QStringLiteral("0"));
    EXPECT_TRUE(frmSuchen::Instanz().AbreisedatumMerken.isEmpty());

    frmSuchen::Instanz().AbreisedatumMerken = plat::CStr(kHeute);
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ids(*f), (QList<int>{abreiseHeute}));
    EXPECT_EQ(f->Zelle(0, 0), QStringLiteral("Abreise"));
    EXPECT_EQ(f->Zelle(1, 0), plat::CStr(kHeute));
    EXPECT_EQ(f->Listenmodus(), QStringLiteral("Abreise"));
}

TEST_F(Fenster, ModalesZeigenUndBeispieldaten)
{
    zplan.beispiel = true;
    bool gezeigt = false;
    frmSuchen::BeimZeigen() = [&](SuchenFenster &f) {
        gezeigt = true;
        EXPECT_FALSE(plat::findMenuEntry(&f, QStringLiteral("mnuDruckenAllg"))->isVisible());
        EXPECT_FALSE(plat::findMenuEntry(&f, QStringLiteral("mnuExport"))->isVisible());
        EXPECT_EQ(zplan.offen, QStringLiteral("1"));
    };
    frmSuchen::Instanz().ZeigenModal();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(zplan.aktualisiert, 1);
    frmSuchen::Instanz().AbreisedatumMerken = plat::CStr(kHeute.addDays(30));
    antworten.answer(plat::vbOK);
    try {
        frmSuchen::Instanz().ZeigenModal();
        ADD_FAILURE();
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), plat::err::ObjectUnloaded);
    }
    EXPECT_EQ(zplan.aktualisiert, 2);
    frmSuchen::BeimZeigen() = nullptr;
}

// The plan shows the list under its hourglass; the list, once active, shows
// the normal pointer on the screen and on its grid, and so it is again when
// a window opened from it has closed.
TEST_F(Fenster, AktivIstDerZeigerNormal)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    bool gezeigt = false;
    frmSuchen::BeimZeigen() = [&](SuchenFenster &f) {
        gezeigt = true;
        ASSERT_TRUE(testsupport::bisAktiv(&f));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_NE(f.Gitter().cursor().shape(), Qt::WaitCursor);

        QDialog anderes(&f);
        anderes.show();
        ASSERT_TRUE(testsupport::bisAktiv(&anderes));
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        f.Gitter().setCursor(Qt::WaitCursor);
        anderes.close();
        ASSERT_TRUE(testsupport::bisAktiv(&f));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_NE(f.Gitter().cursor().shape(), Qt::WaitCursor);
    };
    frmSuchen::Instanz().ZeigenModal();
    frmSuchen::BeimZeigen() = nullptr;
    EXPECT_TRUE(gezeigt);
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

TEST_F(Fenster, Aktualisieren)
{
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    tippen(*f, 8, QStringLiteral("m"));
    f->FilterTaste(13);
    f->Gitter().setRow(3);
    const int id = f->Zelle(3, 29).toInt();
    sql(QStringLiteral("UPDATE Address SET FirstName = 'Neu' WHERE ID = (SELECT GastID FROM tblBelegung WHERE ID = ?)"),
        {id});
    f->cmdAktualisieren_Click();
    EXPECT_EQ(f->Gitter().Row(), 3);
    EXPECT_EQ(f->Zelle(3, 7), QStringLiteral("Neu"));
    EXPECT_EQ(f->Zelle(1, 8), QStringLiteral("m"));
    // With the filter row current nothing happens.
    f->Gitter().setRow(1);
    f->cmdAktualisieren_Click();
    EXPECT_EQ(f->Gitter().Row(), 1);
}

TEST_F(Fenster, JederWegDesSchliessensZeichnetDenPlanEinmalNeu)
{
    const std::function<void(SuchenFenster &)> wege[] = {
        [](SuchenFenster &f) { qobject_cast<QAbstractButton *>(f.Steuerelement(QStringLiteral("cmdAbbrechen")))->click(); },
        [](SuchenFenster &f) { plat::findMenuEntry(&f, QStringLiteral("mnuFormSchliessen"))->trigger(); },
        [](SuchenFenster &f) { plat::findMenuEntry(&f, QStringLiteral("mnuSchliessenKont"))->trigger(); },
        [](SuchenFenster &f) { f.close(); }, // the close box
    };
    int weg = 0;
    for (const auto &schliessen : wege) {
        // Every second road in departure mode, whose day is forgotten.
        if (weg % 2 == 1)
            frmSuchen::Instanz().AbreisedatumMerken = plat::CStr(kHeute);
        SuchenFenster *f = frmSuchen::Instanz().Öffnen();
        ASSERT_NE(f, nullptr) << weg;
        EXPECT_EQ(zplan.offen, QStringLiteral("1")) << weg;
        const int vorher = zplan.aktualisiert;
        schliessen(*f);
        EXPECT_FALSE(f->isVisible()) << weg;
        EXPECT_EQ(zplan.aktualisiert, vorher + 1) << weg;
        EXPECT_EQ(zplan.offen, QStringLiteral("0")) << weg;
        EXPECT_TRUE(frmSuchen::Instanz().AbreisedatumMerken.isEmpty()) << weg;
        frmSuchen::Instanz().Schließen();
        EXPECT_EQ(zplan.aktualisiert, vorher + 1) << weg;
        ++weg;
    }
}

TEST_F(Fenster, GespeicherteVorgabeUndGetippterZeitraum)
{
    const int tag21 = belegung(stay(1, kHeute.addDays(-23), 2));
    const int tag22 = belegung(stay(2, kHeute.addDays(-24), 2));
    sql(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES ('AnzeigeSuchen', '3')"));
    AnzeigeSuchenVorgabe = 3; // as the settings loader reads the row
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->cboAnzeige()->currentText(), QStringLiteral("3 Wochen"));
    EXPECT_TRUE(ids(*f).contains(tag21));
    EXPECT_FALSE(ids(*f).contains(tag22));
    EXPECT_FALSE(ids(*f).contains(mueller));

    // "Alle" chosen in the box runs the filter at once.
    f->cboAnzeige()->setCurrentIndex(0);
    f->cboAnzeige_Click();
    EXPECT_TRUE(ids(*f).contains(mueller));
    // Typed in other letter case and left: that entry, and the filter runs.
    f->cboAnzeige()->setEditText(QStringLiteral("3 wochen"));
    EXPECT_TRUE(f->cboAnzeige_Validate());
    EXPECT_EQ(f->cboAnzeige()->currentIndex(), 3);
    EXPECT_FALSE(ids(*f).contains(mueller));
    EXPECT_TRUE(ids(*f).contains(tag21));
    // An emptied box shows "0" and gives the message.
    f->cboAnzeige()->setEditText(QString());
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(f->cboAnzeige_Validate());
    EXPECT_EQ(f->cboAnzeige()->currentText(), QStringLiteral("0"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste."));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    // Leaving the box with a text of no entry keeps the focus there.
    f->activateWindow();
    f->cboAnzeige()->setFocus();
    f->cboAnzeige()->setEditText(QStringLiteral("5 Tage"));
    antworten.answer(plat::vbOK);
    QTest::keyClick(f->cboAnzeige(), Qt::Key_Tab);
    EXPECT_EQ(antworten.messages().size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), f->cboAnzeige());
    f->cboAnzeige()->setEditText(QStringLiteral("1 Jahr"));
    QTest::keyClick(f->cboAnzeige(), Qt::Key_Tab);
    EXPECT_EQ(f->cboAnzeige()->currentIndex(), 17);
    EXPECT_NE(QApplication::focusWidget(), f->cboAnzeige());
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Fenster, FilterOhneTrefferKnopfUndDatenzeile)
{
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    // A text meant to break the statement finds nothing and shows only the
    // message; after a fresh opening the filter row is empty again.
    tippen(*f, 24, QStringLiteral("a\"; --"));
    antworten.answer(plat::vbOK);
    f->FilterTaste(13);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Keine Daten gefunden"));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Stavenor"));
    EXPECT_EQ(ids(*f), (QList<int>{mueller, müller, kleinMüller}));
    for (int i = 1; i <= 28; ++i)
        EXPECT_EQ(f->Zelle(1, i), QString()) << i;
    EXPECT_EQ(f->Zelle(1, 0), QStringLiteral("Filter"));

    // Typing while a data row is current writes into the filter cell; the
    // button runs the filter as Enter does.
    f->Gitter().setRow(3);
    const QString name = f->Zelle(3, 8);
    tippen(*f, 8, QStringLiteral("mü"));
    EXPECT_EQ(f->Zelle(3, 8), name);
    EXPECT_EQ(f->Zelle(1, 8), QStringLiteral("mü"));
    qobject_cast<QAbstractButton *>(f->Steuerelement(QStringLiteral("cmdFilter")))->click();
    EXPECT_EQ(ids(*f), (QList<int>{müller, kleinMüller}));
    EXPECT_EQ(f->Zelle(0, 0), QStringLiteral("2"));
    EXPECT_EQ(f->Zelle(1, 8), QStringLiteral("mü"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Fenster, AuswahlWiederfindenUndFarben)
{
    // Thirty guests whose last names sort after the three of the fixture.
    for (int i = 0; i < 30; ++i) {
        adresse(10 + i, QStringLiteral("Gast"), QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')));
        belegung(stay(10 + i, kHeute.addDays(-100 + i), 1));
    }
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    f->resize(800, 300); // a grid of a few rows, so that it scrolls
    plat::FlexGrid &g = f->Gitter();
    ASSERT_EQ(g.Rows(), 2 + 33);
    const qint32 fest = g.BackColorFixed();

    // Moving the cursor: the entered data cell turns green, the left one white.
    g.setCol(8);
    g.setRow(4);
    EXPECT_EQ(g.cellBackColorAt(4, 8), 0xADFF95);
    g.setRow(9);
    EXPECT_EQ(g.cellBackColorAt(4, 8), 0xFFFFFF);
    EXPECT_EQ(g.cellBackColorAt(9, 8), 0xADFF95);
    // The fixed rows and column never change colour.
    g.setRow(1);
    g.setCol(0);
    g.setRow(5);
    g.setCol(8);
    for (int c = 0; c <= 28; ++c) {
        EXPECT_EQ(g.cellBackColorAt(0, c), fest) << c;
        EXPECT_EQ(g.cellBackColorAt(1, c), fest) << c;
    }
    for (int r = 0; r < g.Rows(); ++r)
        EXPECT_EQ(g.cellBackColorAt(r, 0), fest) << r;

    // The selected reservation is selected again after a filter (ordered by
    // column 8 now: Mueller, Müller, müller, Name00 …); a row below the
    // fifth is shown three rows under the top.
    int name10 = -1;
    for (int r = 2; r < g.Rows(); ++r)
        if (f->Zelle(r, 8) == QStringLiteral("Name10"))
            name10 = r;
    ASSERT_GE(name10, 2);
    g.setRow(name10);
    const int gewählt = f->Zelle(name10, 29).toInt();
    f->FilterTaste(13);
    ASSERT_EQ(g.Rows(), 35);
    EXPECT_EQ(g.Row(), 15);
    EXPECT_EQ(f->Zelle(15, 29).toInt(), gewählt);
    EXPECT_EQ(g.TopRow(), 12);
    EXPECT_EQ(g.cellBackColorAt(15, 8), 0xADFF95);
    // Filtered away: the first data row, shown at the top.
    tippen(*f, 8, QStringLiteral("mü"));
    f->FilterTaste(13);
    EXPECT_EQ(ids(*f), (QList<int>{müller, kleinMüller}));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.TopRow(), 2);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Fenster, BreitenFehlerUndLeeresFeld)
{
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    sql(QStringLiteral("UPDATE tblParameter SET F9 = '700', F10 = '40000', F11 = '500' WHERE Satz = 'Spaltenbreiten'"));
    f->Gitter().setRow(2);
    antworten.answer(plat::vbOK);
    f->cmdAktualisieren_Click();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_EQ(f->Gitter().ColWidth(9), 700);
    for (int i = 10; i <= 28; ++i)
        EXPECT_EQ(f->Gitter().ColWidth(i), 1200) << i;
    EXPECT_EQ(f->Zelle(0, 0), QStringLiteral("3"));
    // An empty field shows 1200.
    sql(QStringLiteral("UPDATE tblParameter SET F10 = NULL WHERE Satz = 'Spaltenbreiten'"));
    f->cmdAktualisieren_Click();
    EXPECT_EQ(f->Gitter().ColWidth(10), 1200);
    EXPECT_EQ(f->Gitter().ColWidth(11), 500);
    EXPECT_EQ(antworten.messages().size(), 1);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Fenster, LeererZeitraumOhneMeldung)
{
    sql(QStringLiteral("UPDATE tblBelegung SET Von = ?, Bis = ?"), {kHeute.addDays(-40), kHeute.addDays(-38)});
    AnzeigeSuchenVorgabe = 1; // 1 Woche
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Gitter().Rows(), 2);
    EXPECT_EQ(f->Zelle(0, 0), QStringLiteral("0"));
    EXPECT_EQ(f->Zelle(1, 0), QStringLiteral("Filter"));
    // The refresh of an empty list does nothing.
    f->cmdAktualisieren_Click();
    EXPECT_EQ(f->Gitter().Rows(), 2);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Fenster, TagesansichtenAbreiseUndAnreise)
{
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    const QString heute = plat::CStr(kHeute);
    // Cancel: False, the rows stay (the filters only cleared).
    tippen(*f, 8, QStringLiteral("x"));
    antworten.answerInput(QString());
    EXPECT_FALSE(f->AbreiseAnzeigen());
    EXPECT_EQ(antworten.records().last().title, QStringLiteral("Alle Reservierungen, die an einem bestimmten Tag enden."));
    EXPECT_EQ(antworten.records().last().proposed, heute);
    EXPECT_EQ(f->Zelle(1, 8), QString());
    EXPECT_EQ(ids(*f).size(), 3);
    // A day that is none: asked again with today proposed; then the day.
    antworten.answerInput(QStringLiteral("31.02.2010")).answer(plat::vbOK).answerInput(heute);
    EXPECT_TRUE(f->AbreiseAnzeigen());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Bitte wiederholen Sie die Eingabe."));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Exclamation);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Stavenor"));
    EXPECT_EQ(antworten.records().last().proposed, heute);
    EXPECT_EQ(ids(*f), (QList<int>{müller}));
    EXPECT_EQ(f->Zelle(0, 0), QStringLiteral("Abreise"));
    EXPECT_EQ(f->Zelle(1, 0), heute);
    // A day without departures: the message, False, the grid unchanged.
    antworten.answerInput(plat::CStr(kHeute.addDays(1))).answer(plat::vbOK);
    EXPECT_FALSE(f->AbreiseAnzeigen());
    EXPECT_EQ(antworten.messages().last().text, QStringLiteral("Keine Daten gefunden"));
    EXPECT_EQ(ids(*f), (QList<int>{müller}));

    // The arrival: Cancel shows the reloaded period; a day lists by last name.
    antworten.answerInput(QString());
    EXPECT_FALSE(f->AnreiseAnzeigen());
    EXPECT_EQ(ids(*f).size(), 3);
    const int zweite = belegung(stay(1, kHeute.addDays(2), 1));
    antworten.answerInput(plat::CStr(kHeute.addDays(2)));
    EXPECT_TRUE(f->AnreiseAnzeigen());
    EXPECT_EQ(antworten.records().last().title, QStringLiteral("Alle Reservierungen, die an einem bestimmten Tag beginnen."));
    EXPECT_EQ(ids(*f), (QList<int>{kleinMüller, zweite}));
    EXPECT_EQ(f->Zelle(0, 0), QStringLiteral("Anreise"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Fenster, KundennummerOffeneGaesteImHausUndFilterEntfernen)
{
    sql(QStringLiteral("UPDATE Address SET AdressNr = '15' WHERE ID = 1"));
    sql(QStringLiteral("UPDATE Address SET AdressNr = ? WHERE ID = 2"), {QStringLiteral("1'5")});
    sql(QStringLiteral("UPDATE tblBelegung SET Checked = -1 WHERE ID = ?"), {müller});
    Reservierung morgen = stay(3, kHeute.addDays(1), 1);
    const int ab = belegung(morgen);
    Reservierung angebot = stay(3, kHeute.addDays(-1), 1);
    angebot.art = 2;
    const int an = belegung(angebot);
    frmSuchen::Instanz().AbreisedatumMerken = plat::CStr(kHeute);
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(ids(*f), (QList<int>{müller}));

    // Removing all filters after the plan's departure search.
    plat::findMenuEntry(f, QStringLiteral("mnuFilterEntfernen"))->trigger();
    EXPECT_EQ(ids(*f).size(), 5);
    EXPECT_TRUE(frmSuchen::Instanz().AbreisedatumMerken.isEmpty());

    const struct {
        const char *muster;
        QList<int> gefunden;
    } nummern[] = {{"1*", {müller, kleinMüller}}, {"15", {müller}}, {"1'*", {kleinMüller}}};
    for (const auto &n : nummern) {
        antworten.answerInput(QString::fromUtf8(n.muster));
        plat::findMenuEntry(f, QStringLiteral("mnuKundennummer"))->trigger();
        QList<int> l = ids(*f);
        std::sort(l.begin(), l.end());
        EXPECT_EQ(l, n.gefunden) << n.muster;
        EXPECT_EQ(f->Zelle(0, 0), QStringLiteral("Kundennummer")) << n.muster;
    }
    antworten.answerInput(QStringLiteral("9")).answer(plat::vbOK);
    plat::findMenuEntry(f, QStringLiteral("mnuKundennummer"))->trigger();
    EXPECT_EQ(f->Zelle(0, 0), QStringLiteral("Kundennummer"));
    EXPECT_EQ(antworten.messages().last().text, QStringLiteral("Keine Daten gefunden"));

    // Not fully billed: never a stay beginning tomorrow, never an offer.
    antworten.answer(plat::vbOK);
    plat::findMenuEntry(f, QStringLiteral("mnuOffenPosten"))->trigger();
    EXPECT_EQ(antworten.messages().last().title, QStringLiteral("Stavenor"));
    EXPECT_FALSE(ids(*f).contains(ab));
    EXPECT_FALSE(ids(*f).contains(an));
    EXPECT_TRUE(ids(*f).contains(müller));
    EXPECT_EQ(f->Zelle(0, 0), QStringLiteral("Offene"));

    // The guests in the house: checked in, not parked.
    EXPECT_TRUE(f->GästeImHausAnzeigen());
    EXPECT_EQ(ids(*f), (QList<int>{müller}));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Fenster, SortierenNachTagUndZahl)
{
    sql(QStringLiteral("DELETE FROM tblBelegung"));
    Reservierung a = stay(1, QDate(2010, 1, 3), 1);
    a.preisProNacht = 9.5;
    Reservierung b = stay(2, QDate(2009, 12, 28), 1);
    b.preisProNacht = 12.0;
    const int spät = belegung(a), früh = belegung(b);
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    plat::FlexGrid &g = f->Gitter();
    g.setCol(18);
    g.setRow(3);
    const int gewählt = f->Zelle(3, 29).toInt();
    plat::findMenuEntry(f, QStringLiteral("mnuZBISA"))->trigger();
    EXPECT_EQ(ids(*f), (QList<int>{spät, früh}));
    EXPECT_EQ(f->Zelle(g.Row(), 29).toInt(), gewählt);
    plat::findMenuEntry(f, QStringLiteral("mnuABISZ"))->trigger();
    EXPECT_EQ(ids(*f), (QList<int>{früh, spät}));
    EXPECT_EQ(f->Zelle(2, 18), QStringLiteral("28.12.09"));
    EXPECT_EQ(g.Col(), 18);
    EXPECT_EQ(f->Zelle(g.Row(), 29).toInt(), gewählt);
    g.setCol(25);
    plat::findMenuEntry(f, QStringLiteral("mnuABISZ"))->trigger();
    EXPECT_EQ(f->Zelle(2, 25), QStringLiteral("9,50"));
    EXPECT_EQ(f->Zelle(3, 25), QStringLiteral("12,00"));
    // Texts compare as the database does, without regard to case: "Müller"
    // and "müller" are equal and keep their order.
    g.setCol(8);
    plat::findMenuEntry(f, QStringLiteral("mnuABISZ"))->trigger();
    EXPECT_EQ(ids(*f), (QList<int>{spät, früh}));
    plat::findMenuEntry(f, QStringLiteral("mnuZBISA"))->trigger();
    EXPECT_EQ(ids(*f), (QList<int>{spät, früh}));
    EXPECT_EQ(f->Zelle(0, 8), QStringLiteral("Nachname"));
    EXPECT_EQ(f->Zelle(1, 0), QStringLiteral("Filter"));
}

TEST_F(Fenster, ReservierungUndKontoOeffnenUndAktualisieren)
{
    int gezeigt = 0;
    QString änderung;
    frmReservierung::WährendOffen() = [&](frmReservierung &d) {
        ++gezeigt;
        if (!änderung.isEmpty())
            sql(QStringLiteral("UPDATE Address SET LastName = ? WHERE ID = (SELECT GastID FROM tblBelegung WHERE ID = ?)"),
                {änderung, d.lnIdBelegung});
    };
    frmReservierung::Aufrufe().clear();
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    plat::FlexGrid &g = f->Gitter();
    // On the filter row or the headings nothing opens.
    g.setRow(1);
    plat::findMenuEntry(f, QStringLiteral("mnuReservierung"))->trigger();
    EXPECT_EQ(gezeigt, 0);

    tippen(*f, 8, QStringLiteral("m"));
    f->FilterTaste(13);
    ASSERT_EQ(ids(*f), (QList<int>{mueller, müller, kleinMüller}));
    g.setCol(12);
    g.setRow(3);
    NeueReservierung = true;
    KürzelPrüfungAus = false;
    änderung = QStringLiteral("Mahler");
    emit g.DblClick();
    ASSERT_EQ(gezeigt, 1);
    ASSERT_EQ(frmReservierung::Aufrufe().size(), 1);
    EXPECT_EQ(frmReservierung::Aufrufe()[0].lnIdBelegung, müller);
    EXPECT_EQ(frmReservierung::Aufrufe()[0].IDAdresseVorgabe, 0);
    EXPECT_FALSE(frmReservierung::Aufrufe()[0].NeueReservierung);
    EXPECT_TRUE(KürzelPrüfungAus);
    // Still matching: shown after the refresh, filters and selection kept.
    EXPECT_EQ(f->Zelle(1, 8), QStringLiteral("m"));
    EXPECT_EQ(f->Zelle(g.Row(), 29).toInt(), müller);
    EXPECT_EQ(f->Zelle(g.Row(), 8), QStringLiteral("Mahler"));
    EXPECT_EQ(g.Col(), 12);
    // No longer matching: the other rows stay.
    tippen(*f, 8, QStringLiteral("ü"));
    f->FilterTaste(13);
    ASSERT_EQ(ids(*f), (QList<int>{kleinMüller}));
    änderung = QStringLiteral("Zander");
    g.setRow(2);
    antworten.answer(plat::vbOK);
    plat::findMenuEntry(f, QStringLiteral("mnuReservierungN"))->trigger();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text,
              QStringLiteral("Die Aktualisierung der Übersicht ergibt keine Daten. Möchten Sie stattdessen alle Filter entfernen?"));
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Datenanzeige aktualisieren"));
    EXPECT_EQ(ids(*f).size(), 3);
    EXPECT_EQ(f->Zelle(1, 8), QString());
    frmReservierung::WährendOffen() = nullptr;

    // The account of the row's guest; a guest 0 opens nothing.
    QList<std::pair<qint32, qint32>> konten;
    frmZahlungAdr::Anzeige() = [&](frmZahlungAdr &konto) { konten.append({konto.IDBelegung, konto.IDAdresse}); };
    g.setRow(2);
    const int id = f->Zelle(2, 29).toInt();
    plat::findMenuEntry(f, QStringLiteral("mnuKontResAdresse"))->trigger();
    EXPECT_EQ(konten, (QList<std::pair<qint32, qint32>>{{id, 3}}));
    sql(QStringLiteral("UPDATE tblBelegung SET GastID = 0 WHERE ID = ?"), {id});
    plat::findMenuEntry(f, QStringLiteral("mnuAdrUebersichtRes"))->trigger();
    TestKontofensterEinsetzen();
    EXPECT_EQ(konten.size(), 1);
    EXPECT_FALSE(antworten.unexpected());
}

// Each opening shows the billing state of what is stored then: an item
// changed by another workstation, by this one or by a statement run in a
// transaction shows in the "Abg." column of the next opening; an opening
// after nothing was written writes nothing.
TEST_F(Fenster, DasAbgFolgtJederÄnderungBisZurNächstenÖffnung)
{
    sql(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1"));
    const int posten = int(
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbRePosten (IDBelegung, AbgerechnetPo) VALUES (?, 'Ja')"),
                               {müller}));
    ASSERT_EQ(posten, 1);
    // The "Abg." of each data row by its reservation.
    auto abg = [&] {
        SuchenFenster *f = frmSuchen::Instanz().Öffnen();
        QMap<int, QString> werte;
        if (f)
            for (int r = 2; r < f->Gitter().Rows(); ++r)
                werte.insert(f->Zelle(r, 29).toInt(), f->Zelle(r, 3));
        frmSuchen::Instanz().Schließen();
        return werte;
    };
    const QString ja = QStringLiteral("Ja"), nein = QStringLiteral("Nein");
    ASSERT_EQ(abg(), (QMap<int, QString>{{müller, ja}, {kleinMüller, ja}, {mueller, ja}}));

    struct Schritt {
        const char *was;
        std::function<void()> ändern;
        QMap<int, QString> erwartet;
    };
    const Schritt schritte[] = {
        {"another workstation's item",
         [&] {
             plat::db::Database andere =
                 plat::db::Database::open(Hauptdatenbank.name(), plat::db::passwordConnect());
             andere.execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Nein' WHERE IDBelegung = ?"),
                            {müller});
             andere.close();
         },
         {{müller, nein}, {kleinMüller, ja}, {mueller, ja}}},
        {"this workstation's item",
         [&] { sql(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Ja' WHERE IDBelegung = ?"), {müller}); },
         {{müller, ja}, {kleinMüller, ja}, {mueller, ja}}},
        {"a reservation changed in a transaction",
         [&] {
             Hauptdatenbank.beginTrans();
             sql(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 0 WHERE ID = ?"), {mueller});
             Hauptdatenbank.commitTrans();
         },
         {{müller, ja}, {kleinMüller, ja}, {mueller, nein}}},
    };
    for (const Schritt &s : schritte) {
        s.ändern();
        EXPECT_EQ(abg(), s.erwartet) << s.was;
    }

    // Nothing written in between: the opening writes nothing either.
    abg();
    const QString stand = Hauptdatenbank.changeStamp();
    ASSERT_FALSE(stand.isEmpty());
    EXPECT_EQ(abg(), schritte[2].erwartet);
    EXPECT_EQ(Hauptdatenbank.changeStamp(), stand);
}

TEST_F(Fenster, SammelaenderungenDesStatus)
{
    auto posten = [&](int belegung) {
        sql(QStringLiteral("INSERT INTO tbRePosten (IDBelegung, AbgerechnetPo) VALUES (?, 'Nein')"), {belegung});
    };
    posten(mueller);
    posten(müller);
    posten(kleinMüller);
    // A split reservation and one with a document, both billed.
    const int geteilt = belegung(stay(1, kHeute.addDays(-60), 2));
    const int mitBeleg = belegung(stay(2, kHeute.addDays(-70), 2));
    sql(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1, IST_Geteilt = 'Y' WHERE ID = ?"), {geteilt});
    sql(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID = ?"), {mitBeleg});
    sql(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, IDBelegung, IDPostenRe) VALUES (5, ?, 0)"),
        {mitBeleg});
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    auto abgerechnet = [&](int id) {
        return wert(QStringLiteral("SELECT Abgerechnet FROM tblBelegung WHERE ID = ?"), {id}).toInt();
    };
    auto ja = [&] { return wert(QStringLiteral("SELECT count(*) FROM tbRePosten WHERE AbgerechnetPo = 'Ja'")).toInt(); };

    // Billed with 0 days: departures before today, items of arrivals before today.
    antworten.answer(plat::vbOK).answerInput(QStringLiteral("0")).answer(plat::vbOK);
    plat::findMenuEntry(f, QStringLiteral("mnuAbgerechnet"))->trigger();
    ASSERT_EQ(antworten.messages().size(), 2);
    EXPECT_TRUE(antworten.messages()[0].text.contains(QStringLiteral("funktionieren. \rMöchten Sie")));
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Datenpflege"));
    EXPECT_EQ(antworten.records()[1].proposed, QStringLiteral("30"));
    EXPECT_EQ(antworten.messages()[1].text, QStringLiteral(" Es wurden 1 Reservierungen und 2 Zusatzposten geändert."));
    EXPECT_EQ(antworten.messages()[1].icon, plat::Icon::Information);
    EXPECT_EQ(abgerechnet(mueller), 1);
    EXPECT_EQ(abgerechnet(müller), 0);
    EXPECT_EQ(ja(), 2);
    // No number counts as 0: nothing left.
    antworten.answer(plat::vbOK).answerInput(QStringLiteral("abc")).answer(plat::vbOK);
    plat::findMenuEntry(f, QStringLiteral("mnuAbgerechnet"))->trigger();
    EXPECT_EQ(antworten.messages().last().text,
              QStringLiteral("Vor dem angegbenen Datum gab es keine nicht abgerechneten Daten."));

    // Back to the valid state: the split one and the one with a document keep
    // their marks.
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    plat::findMenuEntry(f, QStringLiteral("mnuUrsprung"))->trigger();
    EXPECT_EQ(antworten.messages().last().text, QStringLiteral(" Es wurden 3 Reservierungen geändert."));
    EXPECT_EQ(abgerechnet(mueller), 0);
    EXPECT_EQ(abgerechnet(geteilt), 1);
    EXPECT_EQ(abgerechnet(mitBeleg), 1);
    EXPECT_EQ(ja(), 0);
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    plat::findMenuEntry(f, QStringLiteral("mnuUrsprung"))->trigger();
    EXPECT_EQ(antworten.messages().last().text, QStringLiteral("Alle Daten haben den richtigen Status."));

    // Checking out: "zehn" is asked again; -5 reaches into the future.
    sql(QStringLiteral("UPDATE tblBelegung SET Checked = -1 WHERE ID IN (?, ?)"), {müller, kleinMüller});
    antworten.answerInput(QStringLiteral("zehn")).answer(plat::vbOK).answerInput(QStringLiteral("-5")).answer(plat::vbOK);
    plat::findMenuEntry(f, QStringLiteral("mnuCheckout"))->trigger();
    EXPECT_EQ(antworten.messages()[antworten.messages().size() - 2].text, QStringLiteral("Bitte wiederholen Sie die Eingabe."));
    EXPECT_EQ(antworten.messages().last().text, QStringLiteral("Es wurden 2 Reservierungen geändert."));
    EXPECT_EQ(antworten.messages().last().icon, plat::Icon::None);
    EXPECT_EQ(wert(QStringLiteral("SELECT count(*) FROM tblBelegung WHERE Checked <> 0")).toInt(), 0);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Fenster, WeitereDokumenteUndBildschirmdruck)
{
    plat::ipc::StartRecorder starts;
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    const QString brief = env.file(QStringLiteral("Briefe/Anschreiben.doc"));
    QDir().mkpath(env.file(QStringLiteral("Briefe")));
    QFile(brief).open(QIODevice::WriteOnly);
    auto feld = [&](const char *satz) {
        return wert(QStringLiteral("SELECT F3 FROM tblParameter WHERE Satz = ?"), {QString::fromUtf8(satz)}).toString();
    };

    // Entry 6 stores nothing; Cancel in the file dialog shows the error.
    antworten.answerInput(QStringLiteral("6"));
    plat::findMenuEntry(f, QStringLiteral("mnuPfade"))->trigger();
    EXPECT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].text, QStringLiteral("Für welchen Eintrag möchten Sie den Pfad festlegen. Wählen "
                                                          "Sie 1 für den ersten Eintrag, 2 für  den zweiten Eintrag usw."));
    EXPECT_EQ(antworten.records()[0].proposed, QStringLiteral("1"));
    antworten.answerInput(QStringLiteral("3")).answerInput(QStringLiteral("Rundschreiben")).answer(plat::vbOK);
    antworten.cancelFile().answer(plat::vbOK);
    plat::findMenuEntry(f, QStringLiteral("mnuPfade"))->trigger();
    EXPECT_EQ(antworten.messages().last().icon, plat::Icon::Information);
    EXPECT_EQ(feld("Menünamen"), QString());
    // Entry 3 named, its file chosen, the export asked for.
    antworten.answerInput(QStringLiteral("3")).answerInput(QStringLiteral("Rundschreiben")).answer(plat::vbOK);
    antworten.answerFile(brief).answer(plat::vbYes);
    plat::findMenuEntry(f, QStringLiteral("mnuPfade"))->trigger();
    EXPECT_EQ(feld("Menünamen"), QStringLiteral("Rundschreiben"));
    EXPECT_EQ(feld("Menü_Export"), QStringLiteral("Ja"));
    EXPECT_EQ(plat::findMenuEntry(f, QStringLiteral("mnuDok"), 3)->text(), QStringLiteral("Rundschreiben"));

    // Opening it on a data row exports the guest beside the document.
    f->Gitter().setRow(2);
    antworten.answer(plat::vbOK);
    plat::findMenuEntry(f, QStringLiteral("mnuDok"), 3)->trigger();
    const QString adresse = env.file(QStringLiteral("Briefe/adresse.doc"));
    EXPECT_EQ(antworten.messages().last().text, QStringLiteral("Adressdaten wurden exportiert nach %1.").arg(adresse));
    QFile datei(adresse);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll().startsWith("Name;Vorname;Telefon;Fax;Strasse;PLZ;Ort;Land;Bemerkungen;Email;Anrede;Firma\r\nMueller;Carl"));
    ASSERT_EQ(starts.calls.size(), 1);
    EXPECT_EQ(starts.calls[0].url, QUrl::fromLocalFile(brief));
    // On the filter row the export fails and the document opens all the same.
    f->Gitter().setRow(1);
    antworten.answer(plat::vbOK);
    plat::findMenuEntry(f, QStringLiteral("mnuDok"), 3)->trigger();
    EXPECT_EQ(antworten.messages().last().text, QStringLiteral("Datenexport gescheitert"));
    EXPECT_EQ(starts.calls.size(), 2);
    // An entry without a path.
    antworten.answer(plat::vbOK);
    plat::findMenuEntry(f, QStringLiteral("mnuDok"), 1)->trigger();
    EXPECT_EQ(antworten.messages().last().text,
              QStringLiteral("Die gewünschte Datei konnte nicht geöffnet werden. Bitte richten Sie den Pfad neu ein."));
    EXPECT_EQ(antworten.messages().last().icon, plat::Icon::Exclamation);
    EXPECT_EQ(antworten.messages().last().title, kTitel);

    // A printer that fails says why.
    const int meldungen = antworten.messages().size();
    plat::printer().setPdfFile(env.file(QStringLiteral("fehlt/druck.pdf")));
    antworten.answer(plat::vbOK);
    plat::findMenuEntry(f, QStringLiteral("mnuDrucken"))->trigger();
    plat::printer().setPdfFile(QString());
    ASSERT_EQ(antworten.messages().size(), meldungen + 1);
    EXPECT_EQ(antworten.messages().last().text,
              QStringLiteral("Die Liste konnte nicht gedruckt werden.\nDruckerfehler: Die PDF-Datei \"") +
                  env.file(QStringLiteral("fehlt/druck.pdf")) + QStringLiteral("\" konnte nicht geschrieben werden."));
    EXPECT_EQ(antworten.messages().last().title, kTitel);
    EXPECT_FALSE(antworten.unexpected());

    // The screen print writes a landscape page with the grid's picture: its
    // grey headings and the dark text of its rows.
    const QString pdf = env.file(QStringLiteral("druck.pdf"));
    plat::findMenuEntry(f, QStringLiteral("mnuDrucken"))->trigger();
    ASSERT_GT(QFileInfo(pdf).size(), 0);
    const std::optional<QImage> gerendert = testsupport::pdfSeite(pdf, env.file(QStringLiteral("seite")));
    if (!gerendert)
        GTEST_SKIP() << "pdftoppm is not installed";
    const QImage &seite = *gerendert;
    ASSERT_FALSE(seite.isNull());
    EXPECT_GT(seite.width(), seite.height());
    int grau = 0, dunkel = 0;
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x) {
            const QColor c = seite.pixelColor(x, y);
            const int h = (c.red() + c.green() + c.blue()) / 3;
            grau += h > 0xB0 && h < 0xF8 && std::abs(c.red() - c.blue()) < 12;
            dunkel += h < 0x60;
        }
    EXPECT_GT(grau, 200);
    EXPECT_GT(dunkel, 50);
}

TEST_F(Fenster, AdressverwaltungMitDemGastDerZeile)
{
    plat::ipc::StartRecorder starts;
    SuchenFenster *f = frmSuchen::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    f->Gitter().setRow(2);
    // Without the program: the message, the list refreshed all the same.
    antworten.answer(plat::vbOK);
    plat::findMenuEntry(f, QStringLiteral("mnuAdressverwaltung"))->trigger();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Die Adressverwaltung ist als Zusatzmodul erhältlich."));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_TRUE(starts.calls.isEmpty());
    EXPECT_EQ(f->Zelle(f->Gitter().Row(), 29).toInt(), mueller);
    // With it: started with the guest's ID.
    QFile programm(env.file(QStringLiteral("adress")));
    ASSERT_TRUE(programm.open(QIODevice::WriteOnly));
    programm.close();
    programm.setPermissions(programm.permissions() | QFileDevice::ExeOwner);
    plat::findMenuEntry(f, QStringLiteral("mnuAdressverwaltung"))->trigger();
    ASSERT_EQ(starts.calls.size(), 1);
    EXPECT_TRUE(starts.calls[0].program);
    EXPECT_EQ(starts.calls[0].arguments, QStringLiteral("3"));
    EXPECT_EQ(antworten.messages().size(), 1);

    // A running address program is closed before the start.
    testsupport::Fensterprogramm offen(QStringLiteral("Adressverwaltung"));
    ASSERT_TRUE(QTest::qWaitFor([] { return FensterSuchen(true, QStringLiteral("Adressverwaltung")); }, 30000));
    plat::findMenuEntry(f, QStringLiteral("mnuAdressverwaltung"))->trigger();
    EXPECT_TRUE(testsupport::beendet(offen.prozess));
    ASSERT_EQ(starts.calls.size(), 2);
    EXPECT_EQ(starts.calls[1].arguments, QStringLiteral("3"));
    EXPECT_EQ(f->Zelle(f->Gitter().Row(), 29).toInt(), mueller);
}

} // namespace
