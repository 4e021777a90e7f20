// The main window's load: its order, what it writes and shows, the sample
// mode, the refresh trigger, and what happens when it fails.
#include "tests/mainwindow/hauptfenster_support.h"

#include "main/plan/planwerte.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/frmdatenbank.h"
#include "main/startup/frmmaskeaufbauen.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/installation.h"
#include "main/startup/programmstart.h"
#include "main/startup/programmwerte.h"
#include "platform/core/error.h"
#include "platform/core/settingsstore.h"
#include "platform/core/twips.h"
#include "platform/core/vbformat.h"
#include "tests/gui/modal.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

using namespace hauptfenstertest;
using stavenor::frmMain;

namespace {

template <typename T>
T *kind(frmMain *f, const char *name)
{
    return f->findChild<T *>(QString::fromUtf8(name));
}

QString datum(int tage)
{
    return QDate::currentDate().addDays(tage).toString(Qt::ISODate);
}

// The calls from the sample switch on, on real data.
QStringList abSchalterEchteDaten()
{
    return {QStringLiteral("Beispieldatenschalter frmMain sichtbar"),
            QStringLiteral("ParameterFelderAnlegen(False)"),
            QStringLiteral("FeiertagsName(") + datum(0) + QStringLiteral(")"),
            QStringLiteral("StandardLandAnlegen"),
            QStringLiteral("SystemordnerAnlegen(Rechnungen)"),
            QStringLiteral("SystemordnerAnlegen(Anmeldungen)"),
            QStringLiteral("SystemordnerAnlegen(Bestätigungen)"),
            QStringLiteral("SystemordnerAnlegen(Angebote)"),
            QStringLiteral("SystemordnerAnlegen(Sicherungen)"),
            QStringLiteral("ZusatzprogrammePrüfen"),
            QStringLiteral("VorgabeZimmerEinlesen"),
            QStringLiteral("BlockbuchungFelderAnlegen(False)"),
            QStringLiteral("KategorieFeldAnlegen(False)"),
            QStringLiteral("ZahlartTabelleAnlegen(False)"),
            QStringLiteral("ZahlartFeldAnlegen(False)"),
            QStringLiteral("AngeboteBereinigen(") + plat::Format(QDate::currentDate(), QStringLiteral("dd.mm.yyyy")) +
                QStringLiteral(")"),
            QStringLiteral("AdressListeLaden")};
}

// Makes the step `schritt` of the load fail with `nummer`, once.
std::function<void(const QString &)> fehlerBei(const QString &schritt, int nummer, bool *ausgelöst = nullptr)
{
    return [=](const QString &eintrag) {
        if (eintrag.startsWith(schritt) && !(ausgelöst && *ausgelöst)) {
            if (ausgelöst)
                *ausgelöst = true;
            throw plat::VbError(nummer, QStringLiteral("Der Schritt %1 ist fehlgeschlagen.").arg(schritt));
        }
    };
}

const QString kReparaturfrage = QStringLiteral(
    "Die Datenbankpfade sind nicht korrekt oder die Verbindung des Netzwerkes steht nicht mehr zur Verfügung. "
    "Möchten Sie die Datenbankpfade zu den Quelldatenbanken neu einrichten?");

} // namespace

TEST_F(HauptfensterTest, EinStartAufEchtenDatenLaeuftInSeinerReihenfolgeUndSchreibtDieVersion)
{
    frmMain *f = starten();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.records().first().describe().toStdString();

    // 9 standard rooms, 10 rows, box height 320: the day lines end K + 240
    // below the waiting row's label (row 10 at 2230 + 9 * 320).
    QStringList erwartet{QStringLiteral("ParameterEinlesen"),
                         QStringLiteral("ZimmerTabelleLaden"),
                         QStringLiteral("ZusatzspaltenBelegt"),
                         QStringLiteral("ZimVonBisFehlt"),
                         QStringLiteral("SUBSetLabels(9)"),
                         QStringLiteral("subGenTage(9, %1, 5670)").arg(stavenor::AnzahlTage),
                         QStringLiteral("subZeigeDatum(%1, %2)").arg(datum(-2)).arg(stavenor::AnzahlTage),
                         QStringLiteral("BeschriftungLesen(F1)"),
                         QStringLiteral("BeschriftungLesen(F2)")};
    erwartet << abSchalterEchteDaten();
    EXPECT_EQ(aufrufe, erwartet);

    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), kTitel);
    EXPECT_EQ(einstellung(QStringLiteral("Version")), QStringLiteral("3.0"));
    EXPECT_EQ(QFileInfo(einstellung(QStringLiteral("LokalDB"))).canonicalFilePath(),
              QFileInfo(env.file(QStringLiteral("Lokal.mdb"))).canonicalFilePath());
    EXPECT_FALSE(f->HauptfensterLädt());
    EXPECT_TRUE(stavenor::HauptfensterGeladen);
    EXPECT_FALSE(stavenor::HauptfensterNeuLaden);
    EXPECT_FALSE(stavenor::HauptfensterAbbrechen);
    EXPECT_FALSE(stavenor::MaskeGeladen) << "the start window is closed";
    EXPECT_EQ(stavenor::frmMaskeAufbauen::Instanz(), nullptr);

    EXPECT_EQ(kind<QLineEdit>(f, "fldDatum")->text(), plat::Format(QDate::currentDate(), QStringLiteral("dd.mm.yy")));
    EXPECT_EQ(kind<QLineEdit>(f, "fldWochentag")->text(), plat::Format(QDate::currentDate(), QStringLiteral("Ddd")));
    EXPECT_EQ(stavenor::AnzeigeStart.date(), QDate::currentDate().addDays(-2));
    EXPECT_EQ(f->Menüeintrag(QStringLiteral("mnuStavenor"))->text(), kTitel);
    EXPECT_FALSE(f->Menüeintrag(QStringLiteral("mnuBeispiedaten"))->isChecked());
    EXPECT_FALSE(kind<QLabel>(f, "lbWarnung")->isVisible());
    // The rows were lowered to the 9 rooms: the waiting row is the last shown.
    EXPECT_EQ(stavenor::ZimmerSichtbar, 9);
    EXPECT_EQ(kind<QLineEdit>(f, "txtLetztesZimmer")->text(), QStringLiteral("10"));
    EXPECT_FALSE(kind<QScrollBar>(f, "VScroll1")->isVisible());
    EXPECT_EQ(f->AnzahlTeilungslinien(), 1);
}

TEST_F(HauptfensterTest, DieStartzeitSchritteLegenDieOrdnerAnUndVerbergenFehlendeZusatzprogramme)
{
    QFile torvisk(env.file(QStringLiteral("Torvisk")));
    ASSERT_TRUE(torvisk.open(QIODevice::WriteOnly));
    torvisk.close();

    frmMain *f = starten();
    ASSERT_NE(f, nullptr);
    for (const char *ordner : {"Rechnungen", "Anmeldungen", "Bestätigungen", "Angebote", "Sicherungen"})
        EXPECT_TRUE(QFileInfo(env.file(QString::fromUtf8(ordner))).isDir()) << ordner;
    EXPECT_TRUE(f->Menüeintrag(QStringLiteral("mnuDatenimport"))->isVisible());
    EXPECT_FALSE(f->Menüeintrag(QStringLiteral("mnuDatenexport"))->isVisible());
    EXPECT_FALSE(f->Menüeintrag(QStringLiteral("mnuAuswert"))->isVisible());
    EXPECT_TRUE(f->Menüeintrag(QStringLiteral("mnuExtras"))->isVisible());
    // The country the reservations need.
    EXPECT_EQ(abfrage(QStringLiteral("Lokal.mdb"), QStringLiteral("SELECT count(*) FROM tbLänder WHERE Länder = ?"),
                      {QStringLiteral("Deutschland")})
                  .toInt(),
              1);
}

TEST_F(HauptfensterTest, ImBeispieldatenmodusWarntDasFensterUndVerbirgtDieStatistik)
{
    // Quorrel is there: the statistics entry goes for the sample mode alone.
    QFile quorrel(env.file(QStringLiteral("Quorrel")));
    ASSERT_TRUE(quorrel.open(QIODevice::WriteOnly));
    quorrel.close();
    // The sample offers lie in the past; their clean-up is not looked at here.
    lade.übersprungen << QStringLiteral("AngeboteBereinigen");
    stavenor::frmDatenbank::BeispieldatenSetzen(1);

    frmMain *f = starten();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Menüeintrag(QStringLiteral("mnuBeispiedaten"))->isChecked());
    QLabel *warnung = kind<QLabel>(f, "lbWarnung");
    EXPECT_TRUE(warnung->isVisible());
    EXPECT_EQ(warnung->text(), QStringLiteral("Sie sehen zur Zeit die Beispieldaten"));
    EXPECT_FALSE(f->Menüeintrag(QStringLiteral("mnuAuswert"))->isVisible());
    EXPECT_EQ(QFileInfo(stavenor::PfadHauptdatenbank).fileName(), QStringLiteral("Beispiel.mdb"));

    // The additions run on the sample file first, then four of them on the
    // real files; the settings fields only on the sample file.
    const qsizetype ab = aufrufe.indexOf(QStringLiteral("Beispieldatenschalter frmMain sichtbar"));
    ASSERT_GE(ab, 0) << aufrufe.join(QStringLiteral(", ")).toStdString();
    const QStringList erwartet{
        QStringLiteral("Beispieldatenschalter frmMain sichtbar"),
        QStringLiteral("BemerkAdrAnlegen"),
        QStringLiteral("BlockbuchungFelderAnlegen(True)"),
        QStringLiteral("KategorieFeldAnlegen(True)"),
        QStringLiteral("ZahlartTabelleAnlegen(True)"),
        QStringLiteral("ParameterFelderAnlegen(True)"),
        QStringLiteral("ZahlartFeldAnlegen(True)"),
        QStringLiteral("FeiertagsName(") + datum(0) + QStringLiteral(")"),
    };
    EXPECT_EQ(aufrufe.mid(ab, erwartet.size()), erwartet);
    const QStringList danach = aufrufe.mid(ab + erwartet.size());
    EXPECT_EQ(danach.filter(QStringLiteral("(False)")),
              QStringList({QStringLiteral("BlockbuchungFelderAnlegen(False)"),
                           QStringLiteral("KategorieFeldAnlegen(False)"),
                           QStringLiteral("ZahlartTabelleAnlegen(False)"), QStringLiteral("ZahlartFeldAnlegen(False)")}));
    EXPECT_EQ(aufrufe.filter(QStringLiteral("ParameterFelderAnlegen")).size(), 1);
}

TEST_F(HauptfensterTest, EinFeiertagErscheintImDatumsrahmen)
{
    for (const QString &name : {QStringLiteral("2. Weihnachtstag"), QString()}) {
        feiertag = name;
        frmMain *f = starten();
        ASSERT_NE(f, nullptr);
        QLineEdit *feld = kind<QLineEdit>(f, "txtFeiertag");
        EXPECT_EQ(feld->text(), name);
        EXPECT_EQ(feld->isVisible(), !name.isEmpty());
        stavenor::HauptfensterNeuLaden = true;
        stavenor::HauptfensterEntladen();
    }
}

TEST_F(HauptfensterTest, EinGescheiterterParameterladerZeigtKeinHauptfensterUndSchreibtKeineVersion)
{
    // The front end no longer reaches the shared-data file: the link test
    // fails, the loader unloads the window and shows the paths dialog.
    ASSERT_TRUE(QFile::remove(env.file(QStringLiteral("Zentral.mdb"))));

    frmMain *f = starten();
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(aufrufe, QStringList{QStringLiteral("ParameterEinlesen")});
    EXPECT_TRUE(einstellung(QStringLiteral("Version")).isEmpty());
    EXPECT_TRUE(einstellung(QStringLiteral("LokalDB")).isEmpty());
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == QLatin1String("frmMain") && w->isVisible());
    ASSERT_NE(stavenor::frmDatenbank::Instanz(), nullptr);
    EXPECT_TRUE(stavenor::frmDatenbank::Instanz()->isVisible());
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(HauptfensterTest, EinFehlerNachDemZeigenBeendetDasLadenUndLaesstDasFenster)
{
    const struct {
        int nummer;
        bool meldung;
        bool extrasVerborgen;
    } fälle[] = {
        {3078, true, false},
        {plat::err::ObjectUnloaded, false, false},
        {plat::err::PropertyNotFound, false, true},
    };
    for (const auto &fall : fälle) {
        SCOPED_TRACE(fall.nummer);
        aufrufe.clear();
        lade.fehler = fehlerBei(QStringLiteral("StandardLandAnlegen"), fall.nummer);
        if (fall.meldung)
            antworten.answer(plat::vbOK);
        frmMain *f = starten();
        ASSERT_NE(f, nullptr);

        const QList<plat::DialogRecord> boxen = antworten.messages();
        ASSERT_EQ(boxen.size(), fall.meldung ? 1 : 0);
        if (fall.meldung) {
            EXPECT_EQ(boxen[0].text, QStringLiteral("Der Schritt StandardLandAnlegen ist fehlgeschlagen."));
            EXPECT_EQ(boxen[0].icon, plat::Icon::Information);
            EXPECT_EQ(boxen[0].title, kTitel);
        }
        antworten.clear();
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->HauptfensterLädt());
        EXPECT_EQ(f->Menüeintrag(QStringLiteral("mnuExtras"))->isVisible(), !fall.extrasVerborgen);
        EXPECT_EQ(aufrufe.last(), QStringLiteral("StandardLandAnlegen")) << "the steps after it do not run";
        EXPECT_TRUE(einstellung(QStringLiteral("LokalDB")).isEmpty());
        EXPECT_EQ(ende.beendet, 0);

        stavenor::HauptfensterNeuLaden = true;
        stavenor::HauptfensterEntladen();
    }
}

TEST_F(HauptfensterTest, EinFehlerVorDemZeigenFragtNachDenPfadenUndAbbrechenBeendetDasProgramm)
{
    lade.fehler = fehlerBei(QStringLiteral("ZimmerTabelleLaden"), 3078);
    antworten.answer(plat::vbOK).answer(plat::vbCancel);
    const QString pfad = einstellung(QStringLiteral("Pfad"));

    EXPECT_EQ(starten(), nullptr);
    const QList<plat::DialogRecord> boxen = antworten.messages();
    ASSERT_EQ(boxen.size(), 2);
    EXPECT_EQ(boxen[0].text, QStringLiteral("Der Schritt ZimmerTabelleLaden ist fehlgeschlagen."));
    EXPECT_EQ(boxen[0].icon, plat::Icon::Information);
    EXPECT_EQ(boxen[1].text, kReparaturfrage);
    EXPECT_EQ(boxen[1].icon, plat::Icon::Question);
    EXPECT_EQ(boxen[1].buttons, plat::Buttons::OKCancel);
    EXPECT_EQ(boxen[1].defaultButton, 1);
    EXPECT_EQ(boxen[1].title, kTitel);

    EXPECT_EQ(ende.beendet, 1);
    EXPECT_FALSE(stavenor::HauptfensterGeladen);
    EXPECT_FALSE(stavenor::MaskeGeladen) << "no start window stays open";
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(einstellung(QStringLiteral("Pfad")), pfad) << "no setting is deleted";
}

TEST_F(HauptfensterTest, EinFehlerVorDemZeigenOeffnetMitOKDenPfaddialogUndBautDasFensterNeu)
{
    bool ausgelöst = false;
    lade.fehler = fehlerBei(QStringLiteral("ZimmerTabelleLaden"), 3078, &ausgelöst);
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    bool dialogGezeigt = false;
    testgui::onNextModal([&](QWidget *dialog) {
        dialogGezeigt = dialog->objectName() == QLatin1String("frmDatenbank");
        static_cast<QDialog *>(dialog)->reject();
    });
    const QString pfad = einstellung(QStringLiteral("Pfad"));
    const QString zentral = einstellung(QStringLiteral("Zentral"));

    frmMain *f = starten();
    EXPECT_TRUE(dialogGezeigt);
    ASSERT_NE(f, nullptr) << "the window is built anew once the dialog is closed";
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(antworten.messageTexts(),
              QStringList({QStringLiteral("Der Schritt ZimmerTabelleLaden ist fehlgeschlagen."), kReparaturfrage}));
    EXPECT_EQ(einstellung(QStringLiteral("Pfad")), pfad);
    EXPECT_EQ(einstellung(QStringLiteral("Zentral")), zentral);
    EXPECT_EQ(ende.beendet, 0);
    // One hidden window went, one shown window stands.
    int fenster = 0;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *w : QApplication::topLevelWidgets())
        fenster += w->objectName() == QLatin1String("frmMain") ? 1 : 0;
    EXPECT_EQ(fenster, 1);
}

TEST_F(HauptfensterTest, DasObjektWurdeEntladenVorDemZeigenFragtNichts)
{
    lade.fehler = fehlerBei(QStringLiteral("ZimmerTabelleLaden"), plat::err::ObjectUnloaded);
    starten();
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(ende.beendet, 0);
}

TEST_F(HauptfensterTest, DerAktualisierungsausloeserTutWaehrendDesLadensNichts)
{
    int gedrückt = 0;
    bool währendDesLadens = false;
    lade.fehler = [&](const QString &eintrag) {
        if (eintrag != QLatin1String("VorgabeZimmerEinlesen"))
            return;
        auto *f = dynamic_cast<frmMain *>(stavenor::GeladenesHauptfenster());
        ASSERT_NE(f, nullptr);
        QObject::connect(kind<QPushButton>(f, "cmdAktualisieren"), &QPushButton::clicked, [&] { ++gedrückt; });
        währendDesLadens = f->HauptfensterLädt();
        f->AktualisierenAuslösen();
    };
    frmMain *f = starten();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(währendDesLadens);
    EXPECT_EQ(gedrückt, 0);
    f->AktualisierenAuslösen();
    EXPECT_EQ(gedrückt, 1);
}

TEST_F(HauptfensterTest, EinNeuaufbauFragtNichtsUndLaesstDasProgrammLaufen)
{
    frmMain *alt = starten();
    ASSERT_NE(alt, nullptr);
    plat::saveSetting(stavenor::kAnwendung, stavenor::kAbschnitt, QStringLiteral("Version"), QStringLiteral("2.0"));
    aufrufe.clear();

    // As the settings entry does it: the start window unloads the old window
    // and loads a new one.
    stavenor::HauptfensterNeuLaden = true;
    stavenor::frmMaskeAufbauen::Laden();

    auto *neu = dynamic_cast<frmMain *>(stavenor::GeladenesHauptfenster());
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, alt);
    EXPECT_FALSE(alt->isVisible());
    EXPECT_TRUE(neu->isVisible());
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(ende.beendet, 0);
    EXPECT_EQ(ende.sicherungen, 0);
    EXPECT_FALSE(stavenor::EndeAngefordert);
    EXPECT_FALSE(stavenor::HauptfensterNeuLaden);
    EXPECT_TRUE(stavenor::HauptfensterGeladen);
    EXPECT_EQ(aufrufe.first(), QStringLiteral("ParameterEinlesen"));
    EXPECT_EQ(einstellung(QStringLiteral("Version")), QStringLiteral("3.0"));
}

TEST_F(HauptfensterTest, SiebzigZimmerMitHohenKaestchenOeffnenDasFenster)
{
    for (int sichtbar : {10, 70}) {
        SCOPED_TRACE(sichtbar);
        lade.nachParametern = [sichtbar] {
            stavenor::AnzahlZimmer = 70;
            stavenor::ZimmerSichtbar = sichtbar;
            stavenor::KästchenHöhe = 500;
        };
        frmMain *f = starten();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(antworten.records().isEmpty());
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->HauptfensterLädt());
        const stavenor::HauptfensterGeometrie &g = f->Geometrie();
        QScrollBar *balken = kind<QScrollBar>(f, "VScroll1");
        EXPECT_EQ(balken->isVisible(), sichtbar == 10);
        if (sichtbar == 10) {
            EXPECT_EQ(balken->maximum(), 37630);
            EXPECT_EQ(balken->singleStep(), 617);
            EXPECT_EQ(balken->pageStep(), 3085);
            EXPECT_EQ(stavenor::ScrollMaximum, 37630);
        }
        // The window fits the screen and the help area lies on it.
        const int bildschirm = QGuiApplication::primaryScreen()->availableGeometry().height();
        EXPECT_LE(f->height(), bildschirm);
        EXPECT_LE(kind<QWidget>(f, "lblHilfe")->geometry().bottom(), f->centralWidget()->height());
        EXPECT_LE(g.lblHilfe.Unten(), g.Fenster.Height);
        stavenor::HauptfensterNeuLaden = true;
        stavenor::HauptfensterEntladen();
    }
}

TEST_F(HauptfensterTest, DieBelegungsartenDesLadersBestimmenDenRahmen)
{
    frmMain *f = starten();
    ASSERT_NE(f, nullptr);
    // The standard booking types: the frame ends after the first unnamed
    // option from 5 on, and carries the caption "Beschriftungen" F1.
    const stavenor::HauptfensterGeometrie &g = f->Geometrie();
    int erste = 9;
    for (int k = 5; k <= 8 && erste == 9; ++k)
        if (stavenor::BelegungsartNamen[size_t(k)].trimmed().isEmpty())
            erste = k;
    if (erste <= 8) {
        EXPECT_EQ(g.fraBelegungsart.Width, g.optBelArt[size_t(erste)].Left + 100);
    }
    for (int k = 1; k <= 8; ++k) {
        auto *knopf = f->findChild<QPushButton *>(QStringLiteral("optBelArt_%1").arg(k));
        ASSERT_NE(knopf, nullptr);
        EXPECT_EQ(knopf->isVisible(), !stavenor::BelegungsartNamen[size_t(k)].trimmed().isEmpty()) << k;
    }
    EXPECT_TRUE(f->findChild<QPushButton *>(QStringLiteral("optBelArt_1"))->isChecked());
    EXPECT_FALSE(kind<QGroupBox>(f, "fraBelegungsart")->title().isEmpty());
}
