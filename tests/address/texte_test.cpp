// Every window the address program's menus and buttons reach, looked at in
// the programs' interface font as the user sees it: each label, command
// button, check box, option button and grid heading whose text does not show
// whole in its control is a finding, and the test lists them by window,
// control and text.
#include "tests/address/listentest.h"

#include "address/list/auswahlfenster.h"
#include "address/lookups/frmkategorie.h"
#include "address/lookups/nachschlagefenster.h"
#include "address/records/frmdatenbank.h"
#include "tests/support/textschau.h"

#include <QDialog>
#include <QTabWidget>

#include <iostream>
#include <tuple>

namespace adresstest {
namespace {

using vovizu::frmAdressDetail;
using vovizu::frmSuchen;

class Texte : public ListenTest {
protected:
    void TearDown() override
    {
        schau_.reset();
        vovizu::AuswahlfensterWährendOffen() = nullptr;
        for (qint32 *z : {&vovizu::ZuordnenKlasseID, &vovizu::ZuordnenBewertungID, &vovizu::ZuordnenStatusID,
                          &vovizu::ZuordnenAnredeID, &vovizu::ZuordnenLandID, &vovizu::ZuordnenKategorieID})
            *z = 0;
        ListenTest::TearDown();
    }

    // The data every window shows something of: addresses with all their
    // look-up entries, a contact person, a category and a saved selection.
    void daten()
    {
        for (const auto &[tabelle, feld, text] :
             {std::tuple{"tbKlasse", "Klasse", "Stammgast"}, std::tuple{"tbBewertung", "Bewertung", "sehr gut"},
              std::tuple{"tbStatus", "Status", "aktiv"}, std::tuple{"tbKreditkarte", "Kreditkarte", "Visa"}})
            sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(QString::fromUtf8(tabelle), QString::fromUtf8(feld)),
                {QString::fromUtf8(text)});
        sql(QStringLiteral("INSERT INTO tbAdresskategorie (AdressKatName) VALUES ('Firmenkunden')"));
        id_ = adresseMit(QStringLiteral("Adler"));
        adresseMit(QStringLiteral("Albers"), QStringLiteral("Österreich"));
        sql(QStringLiteral("INSERT INTO tbAnsprechpartner (IDAdresse, Nachname) VALUES (?, 'Berg')"),
            {id_});
        sql(QStringLiteral("INSERT INTO tbErgebnisse (ErgebDatum, ErgebBezeichnung) VALUES (?, 'Sommer')"),
            {tag(2026, 3, 1)});
    }

    // Runs `öffnen`, which shows a window modally; the window shown is
    // looked at, `schritt` runs in it, and it is closed.
    void modal(const std::function<void()> &öffnen, const std::function<void(QWidget &)> &schritt = {})
    {
        bool gezeigt = false;
        QTimer::singleShot(0, qApp, [&] {
            QWidget *m = QApplication::activeModalWidget();
            ASSERT_NE(m, nullptr);
            gezeigt = true;
            schau_->hilfezeilenAnsehen(m);
            if (schritt)
                schritt(*m);
            if (m->isVisible())
                m->close();
        });
        öffnen();
        EXPECT_TRUE(gezeigt);
    }

    // The lookup and category windows close as soon as they were looked at
    // (they show through LookupFensterZeigen, which the hook keeps open
    // while it runs).
    void nachschlagefensterAnsehen()
    {
        vovizu::LookupFensterWährendOffen() = [this](const QString &) {
            QWidget *m = QApplication::activeModalWidget();
            ASSERT_NE(m, nullptr);
            schau_->hilfezeilenAnsehen(m);
        };
    }

    std::unique_ptr<testsupport::Textschau> schau_ = std::make_unique<testsupport::Textschau>();
    int id_ = 0;
};

// The list's grid headings cut at the width it gives a column without a
// stored width, 1200 twips: the user widens the column and stores the
// widths. Named as the check names them, without the pixels.
const QStringList &gewollteSpaltenbreiten()
{
    static const QStringList liste{
        QStringLiteral("frmSuchen / MSFlexSuchen[15]: \"Adressbemerkung\""),
        QStringLiteral("frmSuchen / MSFlexSuchen[17]: \"Telefon(geschäftl)\""),
    };
    return liste;
}

TEST_F(Texte, JederTextDerAdressfensterPasstInSeinSteuerelement)
{
    daten();
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    schau_->hilfezeilenAnsehen(l);
    nachschlagefensterAnsehen();

    // The list's menus: the bulk pickers for a marked row, the categories,
    // the selections, the folder dialog, the info window.
    umschalten(l, QStringLiteral("Adler"));
    for (const char *picker :
         {"mnuAnredenÄndern", "mnuLandÄndern", "mnuKlassifizierung", "mnuStatusÄndern", "mnuBewertung",
          "mnuKategorienZuordnen"}) {
        // The picker's first entry, given to the marked address? No.
        antworten.answer(plat::vbCancel);
        menü(l, picker);
        EXPECT_EQ(meldungen().size(), 1) << picker;
    }
    menü(l, "mnuKategorien");
    umschalten(l, QStringLiteral("Adler"));
    vovizu::AuswahlfensterWährendOffen() = [this](QDialog &d) {
        schau_->hilfezeilenAnsehen(&d);
        if (auto *assistent = qobject_cast<vovizu::frmNeueAuswahl1 *>(&d)) {
            // Every page of the wizard, the categories' list shown.
            plat::setText(assistent->control(QStringLiteral("txtName1")), QStringLiteral("Winter"));
            plat::press(qobject_cast<QAbstractButton *>(assistent->control(QStringLiteral("cmdWeiter"))));
            plat::press(qobject_cast<QAbstractButton *>(assistent->control(QStringLiteral("opKategorie"), 0)));
            schau_->hilfezeilenAnsehen(&d);
            plat::press(qobject_cast<QAbstractButton *>(assistent->control(QStringLiteral("cmdWeiter"))));
            schau_->hilfezeilenAnsehen(&d);
        }
    };
    menü(l, "mnuNeueAuswahl");
    menü(l, "mnuAuswahlAktiv");
    plat::press(qobject_cast<QAbstractButton *>(l->control(QStringLiteral("cmdNeuAsuwahl"))));
    plat::press(qobject_cast<QAbstractButton *>(l->control(QStringLiteral("cmdAdresse"))));
    vovizu::AuswahlfensterWährendOffen() = nullptr;
    modal([&] { menü(l, "mnuOrdnerEinstellen"); });
    modal([&] { menü(l, "mnuInfo"); });
    // A new address from the list: the detail window, modally.
    imModalenFenster([this](frmAdressDetail &f) { schau_->ansehen(&f); });
    plat::press(qobject_cast<QAbstractButton *>(l->control(QStringLiteral("cmdNeu"))));

    // The detail window on an address, with all its pages, and what its
    // buttons and menus open.
    l->close();
    QApplication::processEvents();
    frmAdressDetail *f = öffnen(id_);
    ASSERT_NE(f, nullptr);
    // Each page of its two tab controls.
    for (QTabWidget *tabs : f->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            schau_->hilfezeilenAnsehen(f);
        }
    for (const auto &[knopf, index] :
         {std::pair{"cmdAnrede", 1}, std::pair{"cmdLand", 1}, std::pair{"cmdKlasse", -1},
          std::pair{"cmdBewertung", -1}, std::pair{"cmdStatus", -1}, std::pair{"cmdKreditkarte", -1},
          std::pair{"cmdKategorien", -1}})
        drücken(f, knopf, index);
    for (const char *eintrag : {"mnuAnrede", "mnuLänder", "mnuKlassifizierung", "mnuStatus", "mnuBewertung",
                                "mnuKreditkarte", "mnuKategorien"}) {
        QAction *a = plat::findMenuEntry(static_cast<QWidget *>(f->menuBar()), QString::fromUtf8(eintrag));
        ASSERT_NE(a, nullptr) << eintrag;
        a->trigger();
    }
    modal([&] { plat::findMenuEntry(static_cast<QWidget *>(f->menuBar()), QStringLiteral("mnuInfo"))->trigger(); });
    schau_->ansehen(f);

    std::cout << "[ Textschau ] " << schau_->fenster().size() << " windows: "
              << schau_->fenster().join(QStringLiteral(", ")).toStdString() << std::endl;
    for (const char *fenster : {"frmSuchen", "frmAdressDetail", "frmAnrede", "frmLand", "frmKlasse", "frmStatus",
                                "frmBewertung", "frmKreditkarte", "frmKategorie", "frmNeueAuswahl1", "frmAuswahl",
                                "frmDatenbank", "frmAdresse"})
        EXPECT_TRUE(schau_->fenster().contains(QString::fromUtf8(fenster))) << fenster;
    const QStringList befunde = schau_->befunde(gewollteSpaltenbreiten());
    EXPECT_TRUE(befunde.isEmpty()) << befunde.size() << " cut texts:\n"
                                   << befunde.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(meldungen().isEmpty());
}

} // namespace
} // namespace adresstest
