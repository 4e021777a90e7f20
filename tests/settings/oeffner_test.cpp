// The dialog's openers on the real plan window: the menu entry with its
// warning and the rebuild, and the settings loader at start-up for a missing
// "ZeitDarstellung" or "Farben" row.
#include "tests/settings/dialog_support.h"

#include "main/plan/frmmain.h"
#include "main/plan/planwidget.h"
#include "main/startup/rechnungsobjekt.h"
#include "main/settings/einstellungsstatus.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "platform/gui/controlevents.h"
#include "tests/gui/modal.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

using namespace einstellungstest;
using stavenor::frmMain;
using stavenor::frmParameter;

namespace {

class Öffner : public Einstellungsdialog {
protected:
    frmMain *geladen() const { return dynamic_cast<frmMain *>(stavenor::GeladenesHauptfenster()); }
    void wählen(const char *name)
    {
        frmMain *f = geladen();
        ASSERT_NE(f, nullptr);
        QAction *a = f->Menüeintrag(QString::fromUtf8(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    int ladungen() const { return int(aufrufe.count(QStringLiteral("ParameterEinlesen"))); }
    // What happens in the dialog once it is shown modally.
    void imDialog(std::function<void(frmParameter &)> tun)
    {
        testgui::onNextModal([tun](QWidget *w) {
            auto *f = qobject_cast<frmParameter *>(w);
            ASSERT_NE(f, nullptr);
            tun(*f);
        });
    }
    static void drückeIm(frmParameter &f, const char *name)
    {
        plat::press(qobject_cast<QPushButton *>(f.Steuerelement(QString::fromUtf8(name))));
    }
    // A stay of booking type `art` in room 1 from today on; its ID.
    qint32 aufenthalt(int art)
    {
        const QDateTime heute(QDate::currentDate(), QTime(0, 0));
        ausführen(QStringLiteral("Lokal.mdb"),
                  QStringLiteral("INSERT INTO tblBelegung (Kürzel, Zimmernummer, Von, Bis, Gelöscht, Belegungsart, "
                                 "Abgerechnet) VALUES ('ART', 1, ?, ?, 0, ?, 0)"),
                  {heute, heute.addDays(2), art});
        return abfrage(QStringLiteral("Lokal.mdb"), QStringLiteral("SELECT MAX(ID) FROM tblBelegung")).toInt();
    }
    // The colours the loaded plan paints the boxes of reservation `id` in.
    QList<qint32> gemalt(qint32 id) const
    {
        QList<qint32> farben;
        auto *plan = geladen() ? geladen()->findChild<stavenor::PlanWidget *>(QStringLiteral("Plan")) : nullptr;
        if (!plan)
            return farben;
        const stavenor::PlanAnsicht &a = plan->Ansicht();
        for (size_t i = 0; i < a.PlanZellen.size(); ++i)
            if (a.PlanZellen[i].ResID == id && a.Zellen[i].Sichtbar)
                farben << a.Zellen[i].Füllfarbe;
        return farben;
    }
};

} // namespace

TEST_F(Öffner, EinstellungenWarnenUndBauenDenPlanNachOkEinmalNeuAuf)
{
    ASSERT_NE(starten(), nullptr);
    antworten.clear();
    const int vorher = ladungen();

    antworten.answer(plat::vbCancel);
    wählen("mnuDateiParameter");
    ASSERT_EQ(antworten.messages().size(), 1);
    const plat::DialogRecord warnung = antworten.messages()[0];
    EXPECT_EQ(warnung.text, QStringLiteral("Wenn die Standardeinstellungen geändert werden, muss das Programm Pension "
                                           "Seeblick auf allen Computern im Netzwerkbetrieb neu gestartet werden."));
    EXPECT_EQ(warnung.buttons, plat::Buttons::OKCancel);
    EXPECT_EQ(warnung.icon, plat::Icon::Exclamation);
    EXPECT_EQ(frmParameter::Geladen(), nullptr);

    // Cancel with nothing saved: no rebuild.
    bool gezeigt = false;
    imDialog([&](frmParameter &f) {
        gezeigt = true;
        EXPECT_EQ(f.AktuelleSeite(), 0);
        EXPECT_FALSE(f.Steuerelement(QStringLiteral("cmdÜbernehmen"))->isEnabled());
        drückeIm(f, "cmdAbbrechen");
    });
    antworten.clear();
    antworten.answer(plat::vbOK);
    wählen("mnuDateiParameter");
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(antworten.messages().size(), 1) << "only the warning";
    EXPECT_EQ(ladungen(), vorher);
    EXPECT_EQ(stavenor::EinstellungenStatus, 0);

    // OK with 40 days, boxes of 340 and a first-day shading of 100.
    imDialog([&](frmParameter &f) {
        plat::setText(f.Steuerelement(QStringLiteral("cboTage")), QStringLiteral("40"));
        plat::setText(f.Steuerelement(QStringLiteral("cboHöhe")), QStringLiteral("340"));
        plat::setText(f.Steuerelement(QStringLiteral("txtErsterTag")), QStringLiteral("100"));
        drückeIm(f, "cmdOK");
    });
    aufrufe.clear();
    antworten.answer(plat::vbOK);
    wählen("mnuDateiParameter");
    EXPECT_EQ(ladungen(), 1);
    ASSERT_NE(geladen(), nullptr);
    EXPECT_EQ(stavenor::AnzahlTage, 40);
    EXPECT_EQ(stavenor::KästchenHöhe, 340);
    EXPECT_EQ(stavenor::ErsterTagDifferenz, 100);
    bool vierzigTage = false;
    for (const QString &a : aufrufe)
        if (a.startsWith(QStringLiteral("subGenTage(")) && a.section(QStringLiteral(", "), 1, 1) == QLatin1String("40"))
            vierzigTage = true;
    EXPECT_TRUE(vierzigTage) << aufrufe.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stavenor::EinstellungenStatus, 0);
}

TEST_F(Öffner, DerLaderÖffnetOhneZeitdarstellungSeiteNull)
{
    parameterLöschen(QStringLiteral("Beispiel.mdb"), QStringLiteral("ZeitDarstellung"));
    int seite = -1;
    imDialog([&](frmParameter &f) {
        seite = f.AktuelleSeite();
        plat::setText(f.Steuerelement(QStringLiteral("cboTage")), QStringLiteral("40"));
        drückeIm(f, "cmdOK");
    });
    antworten.answer(plat::vbOK);
    ASSERT_NE(starten(), nullptr);
    EXPECT_EQ(seite, 0);
    const QList<plat::DialogRecord> m = antworten.messages();
    ASSERT_GE(m.size(), 1);
    EXPECT_EQ(m[0].text, QStringLiteral("Zum Betrieb von Pension Seeblick werden noch einige Angaben benötigt."));
    EXPECT_EQ(m[0].icon, plat::Icon::Information);
    EXPECT_EQ(m[0].title, QStringLiteral("Einstellungen vornehmen"));
    EXPECT_EQ(stavenor::AnzahlTage, 40);
    EXPECT_EQ(parameter(QStringLiteral("Beispiel.mdb"), QStringLiteral("ZeitDarstellung"), QStringLiteral("F1")).toString(),
              QStringLiteral("40"));
    EXPECT_EQ(ladungen(), 1);
}

TEST_F(Öffner, OhneFarbenÖffnetDerDialogAufSeiteEinsAuchSpäterAusDemMenü)
{
    parameterLöschen(QStringLiteral("Lokal.mdb"), QStringLiteral("Farben"));
    int seite = -1;
    imDialog([&](frmParameter &f) {
        seite = f.AktuelleSeite();
        // On this road a cancel after an apply does not rebuild the window
        // being loaded.
        plat::setText(f.Steuerelement(QStringLiteral("txtWährung")), QStringLiteral("CHF"));
        drückeIm(f, "cmdÜbernehmen");
        drückeIm(f, "cmdAbbrechen");
    });
    antworten.answer(plat::vbOK);
    ASSERT_NE(starten(), nullptr);
    EXPECT_EQ(seite, 1);
    EXPECT_EQ(ladungen(), 1);
    EXPECT_NE(stavenor::BelegungsartFarben[0], 0) << "the start still gets its colours";

    imDialog([&](frmParameter &f) {
        seite = f.AktuelleSeite();
        drückeIm(f, "cmdAbbrechen");
    });
    antworten.clear();
    antworten.answer(plat::vbOK);
    seite = -1;
    wählen("mnuDateiParameter");
    EXPECT_EQ(seite, 1);
}

TEST_F(Öffner, AbbrechenNachÜbernehmenBautDenPlanEinmalNeuAuf)
{
    ASSERT_NE(starten(), nullptr);
    frmMain *alt = geladen();
    antworten.clear();
    aufrufe.clear();
    imDialog([&](frmParameter &f) {
        plat::setText(f.Steuerelement(QStringLiteral("txtWährung")), QStringLiteral("CHF"));
        drückeIm(f, "cmdÜbernehmen");
        drückeIm(f, "cmdAbbrechen");
    });
    antworten.answer(plat::vbOK);
    wählen("mnuDateiParameter");
    EXPECT_EQ(ladungen(), 1);
    ASSERT_NE(geladen(), nullptr);
    EXPECT_NE(geladen(), alt);
    EXPECT_TRUE(geladen()->isVisible());
    EXPECT_EQ(stavenor::EinstellungenStatus, 0);
    EXPECT_FALSE(stavenor::EinstellungenGespeichert);
    EXPECT_EQ(stavenor::WährungText, QStringLiteral("CHF"));
}

TEST_F(Öffner, DerNeuAufgebautePlanZeigtBezeichnungBemerkungUndZusatzspalte)
{
    ausführen(QStringLiteral("Lokal.mdb"), QStringLiteral("INSERT INTO tbZusätze (Beschriftung, Bedeutung, Farbe, "
                                                          "Spalte) VALUES ('PG1', 'Preisgruppe 1', 255, '1')"));
    ASSERT_NE(starten(), nullptr);
    antworten.clear();
    imDialog([&](frmParameter &f) {
        f.SeiteWählen(frmParameter::Bezeichnungen);
        auto *position = qobject_cast<QComboBox *>(f.Steuerelement(QStringLiteral("cboPosition")));
        position->setCurrentIndex(position->findText(QStringLiteral("4")));
        emit position->activated(position->currentIndex());
        plat::setText(f.Steuerelement(QStringLiteral("txtNeueZimmer")), QStringLiteral("104a"));
        plat::setText(f.Steuerelement(QStringLiteral("txtBemerkungen")), QStringLiteral("mit Balkon"));
        plat::setText(f.Steuerelement(QStringLiteral("cboSpalte1")), QStringLiteral("PG1"));
        drückeIm(f, "cmdOK");
    });
    antworten.answer(plat::vbOK);
    wählen("mnuDateiParameter");
    ASSERT_NE(geladen(), nullptr);
    const stavenor::ZimmerEintrag &z = stavenor::ZimmerListe[4];
    EXPECT_EQ(z.Zimmernummer, 4);
    EXPECT_EQ(z.Neuenummer, QStringLiteral("104a"));
    EXPECT_EQ(z.Bemerkungen, QStringLiteral("mit Balkon"));
    EXPECT_EQ(z.Z1Beschriftung, QStringLiteral("PG1"));
    EXPECT_EQ(z.Z1Bedeutung, QStringLiteral("Preisgruppe 1"));
    EXPECT_EQ(z.Z1Farbe, 255);
    EXPECT_EQ(stavenor::ZimmerListe[3].Neuenummer, QStringLiteral("103"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Öffner, DerNeuAufgebautePlanMaltUndBenenntDieTypenWieGespeichert)
{
    parameterSetzen(QStringLiteral("Lokal.mdb"), QStringLiteral("Belegungsarten"), QStringLiteral("F5"),
                    QStringLiteral("Vier"));
    ausführen(QStringLiteral("Lokal.mdb"), QStringLiteral("UPDATE tbBelegArten SET BelegungsArt = 'Vier' WHERE BelegungsID = 4"));
    const qint32 id = aufenthalt(4);
    ASSERT_NE(starten(), nullptr);
    EXPECT_EQ(stavenor::objRechnung().AngebotsID, 100) << "no offer type yet";
    ASSERT_FALSE(gemalt(id).isEmpty());
    antworten.clear();
    imDialog([&](frmParameter &f) {
        f.SeiteWählen(frmParameter::Farben);
        QWidget *option = f.Steuerelement(QStringLiteral("optBelArt"), 4);
        antworten.answerInput(QStringLiteral("Angebot")).answerColor(255).answer(plat::vbYes);
        QMouseEvent rechts(QEvent::MouseButtonPress, QPointF(3, 3), option->mapToGlobal(QPointF(3, 3)),
                           Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(option, &rechts);
        plat::press(qobject_cast<QAbstractButton *>(f.Steuerelement(QStringLiteral("cmdFarbeEinstellen"), 4)));
        drückeIm(f, "cmdOK");
    });
    antworten.answer(plat::vbOK);
    wählen("mnuDateiParameter");
    ASSERT_NE(geladen(), nullptr);
    EXPECT_EQ(stavenor::objRechnung().AngebotsID, 4);
    EXPECT_EQ(stavenor::BelegungsartNamen[4], QStringLiteral("Angebot        "));
    // Today's column is painted lighter; the night after it in the colour.
    EXPECT_TRUE(gemalt(id).contains(255));
}

TEST_F(Öffner, AufDemWegDesLadersErreichenDieGespeichertenFarbenDenPlan)
{
    parameterLöschen(QStringLiteral("Lokal.mdb"), QStringLiteral("Farben"));
    const qint32 id = aufenthalt(1);
    imDialog([&](frmParameter &f) {
        antworten.answerColor(4227072);
        plat::press(qobject_cast<QAbstractButton *>(f.Steuerelement(QStringLiteral("cmdFarbeEinstellen"), 1)));
        drückeIm(f, "cmdOK");
    });
    antworten.answer(plat::vbOK);
    ASSERT_NE(starten(), nullptr);
    EXPECT_EQ(stavenor::BelegungsartFarben[1], 4227072);
    EXPECT_EQ(parameter(QStringLiteral("Lokal.mdb"), QStringLiteral("Farben"), QStringLiteral("F2")).toString(),
              QStringLiteral("4227072"));
    // Today's column is painted lighter; the night after it in the colour.
    EXPECT_TRUE(gemalt(id).contains(4227072));
}

TEST_F(Öffner, NachDenStandardeinstellungenZeigtDerPlanDieBehaltenenZimmer)
{
    ausführen(QStringLiteral("Lokal.mdb"), QStringLiteral("DELETE FROM tbZimmernummern"));
    for (int p = 1; p <= 21; ++p)
        ausführen(QStringLiteral("Lokal.mdb"),
                  QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer) VALUES (?, ?)"),
                  {p, p == 21 ? QStringLiteral("Vorläufig") : QString::number(p)});
    parameterSetzen(QStringLiteral("Lokal.mdb"), QStringLiteral("Räumlichkeiten"), QStringLiteral("F1"),
                    QStringLiteral("20"));
    ASSERT_NE(starten(), nullptr);
    antworten.clear();
    int seite = -1;
    imDialog([&](frmParameter &f) {
        antworten.answer(plat::vbYes);
        QObject::connect(qobject_cast<QTabWidget *>(f.Steuerelement(QStringLiteral("tabParameter"))),
                         &QTabWidget::currentChanged, [&seite](int neu) { seite = neu; });
        drückeIm(f, "cmdStandard");
    });
    antworten.answer(plat::vbOK);
    wählen("mnuDateiParameter");
    EXPECT_EQ(seite, frmParameter::Bezeichnungen);
    ASSERT_NE(geladen(), nullptr);
    auto *plan = geladen()->findChild<stavenor::PlanWidget *>(QStringLiteral("Plan"));
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->Ansicht().Zimmer, 20);
    EXPECT_EQ(stavenor::ZimmerListe[21].Neuenummer, QStringLiteral("Vorläufig"));
    EXPECT_EQ(stavenor::ZimmerListe[1].Neuenummer, QStringLiteral("101"));
    EXPECT_FALSE(antworten.unexpected());
}
