// The loaded main window at work: its menu reaching the windows and the
// plan, the new-reservation and refresh buttons, and the refresh timer.
#include "tests/mainwindow/hauptfenster_support.h"
#include "tests/support/pdfseite.h"

#include "main/masterdata/frmartikel.h"
#include "main/masterdata/frmfeiertag.h"
#include "main/masterdata/frmsaison.h"
#include "main/lists/frmsuchen.h"
#include "main/plan/adrsuchenform.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "platform/gui/controlevents.h"
#include "main/plan/planwerte.h"
#include "main/plan/plankontextmenue.h"
#include "main/plan/planwidget.h"
#include "main/plan/zeitnavigation.h"
#include "main/settings/einstellungsstatus.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/programmwerte.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/frmdatenbank.h"
#include "main/startup/frmdatensicherung.h"
#include "main/startup/frmmaskeaufbauen.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/dialogs.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/printer.h"
#include "tests/gui/modal.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QKeyEvent>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace hauptfenstertest;
using stavenor::frmMain;

namespace {

class Bedienung : public HauptfensterTest {
protected:
    frmMain *f = nullptr;

    void SetUp() override
    {
        HauptfensterTest::SetUp();
        f = starten();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(meldungen().isEmpty());
        aufrufe.clear();
        stavenor::FensterAufrufe().clear();
        stavenor::frmReservierung::Aufrufe().clear();
    }
    void TearDown() override
    {
        stavenor::FensterWährendOffen() = nullptr;
        stavenor::frmReservierung::WährendOffen() = [](stavenor::frmReservierung &) {};
        stavenor::AktualisierenZähler = 0;
        stavenor::MarkierungAktiv = false;
        stavenor::KontextmenüAnzeigen() = nullptr;
        HauptfensterTest::TearDown();
    }
    void wählen(const char *name)
    {
        QAction *a = f->Menüeintrag(QString::fromUtf8(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    stavenor::PlanWidget *plan() const { return f->findChild<stavenor::PlanWidget *>(QStringLiteral("Plan")); }
    // A mouse event on the plan at window twips (x, y).
    void maus(QEvent::Type art, qint32 x, qint32 y, Qt::MouseButton knopf = Qt::NoButton,
              Qt::MouseButtons knöpfe = Qt::NoButton)
    {
        const QPointF p(plan()->Pixel(x, y));
        QMouseEvent e(art, p, plan()->mapToGlobal(p), knopf, knöpfe, Qt::NoModifier);
        QApplication::sendEvent(plan(), &e);
    }
    // The first shown free box of a room row, -1 when there is none.
    int freiesKästchen() const
    {
        const stavenor::PlanAnsicht &a = plan()->Ansicht();
        for (int i = 0; i < int(a.PlanZellen.size()); ++i)
            if (a.Zellen[size_t(i)].Sichtbar && a.PlanZellen[size_t(i)].ResID == 0 &&
                a.PlanZellen[size_t(i)].ZeilenNr <= stavenor::AnzahlZimmer)
                return i;
        return -1;
    }
    // The reloads of the plan recorded so far.
    QStringList neuLadungen() const { return aufrufe.filter(QStringLiteral("subZeigeDatum")); }
    static QString zeige(const QDate &start)
    {
        return QStringLiteral("subZeigeDatum(%1, %2)").arg(start.toString(Qt::ISODate)).arg(stavenor::AnzahlTage);
    }
};

} // namespace

TEST_F(Bedienung, MenueeintraegeOeffnenIhreFensterJeEinmal)
{
    QStringList stammdaten;
    auto merken = [&](QDialog &fenster) {
        stammdaten << fenster.objectName() + QStringLiteral(":") + fenster.windowTitle()
                          + (fenster.isModal() ? QStringLiteral(" modal") : QString());
    };
    stavenor::frmFeiertag::WährendOffen() = merken;
    stavenor::frmSaison::WährendOffen() = merken;
    stavenor::frmArtikel::WährendOffen() = merken;
    wählen("mnuSaisonzeiten");
    wählen("mnuFeiertage");
    wählen("mnuArtikel");
    stavenor::frmFeiertag::WährendOffen() = nullptr;
    stavenor::frmSaison::WährendOffen() = nullptr;
    stavenor::frmArtikel::WährendOffen() = nullptr;
    EXPECT_TRUE(stavenor::FensterAufrufe().isEmpty());
    EXPECT_EQ(stammdaten, (QStringList{QStringLiteral("frmSaison:Saisonzeiten modal"),
                                       QStringLiteral("frmFeiertag:Feiertage modal"),
                                       QStringLiteral("frmArtikel:Artikel modal")}));
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Bedienung, NachDemFeiertagsfensterZeigtDerPlanDenGespeichertenFeiertag)
{
    const QDate tag = stavenor::AnzeigeStart.date().addDays(2);
    auto planFeiertage = [this] {
        QStringList out;
        for (const stavenor::FeiertagEintrag &e : plan()->Ansicht().FeiertagListe)
            out << e.FDatum + " " + e.FName;
        return out;
    };
    const QString eintrag = tag.toString("dd.MM.yyyy") + " Betriebsfeier";
    QStringList beimAbbrechen;
    stavenor::frmFeiertag::WährendOffen() = [&](stavenor::frmFeiertag &fenster) {
        fenster.NeueDatenVorbereiten();
        plat::setText(fenster.findChild<QLineEdit *>("txtName"), "Betriebsfeier");
        plat::setText(fenster.findChild<QLineEdit *>("txtKurzbezeichnung"), tag.toString("dd.MM.yyyy"));
        fenster.SpeichernUndAnzeigen();
        // Cancel on the closing question: the window stays, the plan has reloaded.
        plat::setText(fenster.findChild<QLineEdit *>("txtName"), "Betriebsfest");
        antworten.answer(plat::vbCancel);
        fenster.close();
        beimAbbrechen = planFeiertage();
        antworten.answer(plat::vbNo);
    };
    wählen("mnuFeiertage");
    stavenor::frmFeiertag::WährendOffen() = nullptr;
    EXPECT_TRUE(beimAbbrechen.contains(eintrag)) << beimAbbrechen.join(" | ").toStdString();
    EXPECT_TRUE(planFeiertage().contains(eintrag));
    EXPECT_EQ(meldungen(), QStringList({"Änderungen oder neue Daten speichern?", "Änderungen oder neue Daten speichern?"}));
}

TEST_F(Bedienung, NeueReservierungAusMenueUndKnopfOeffnetDenLeerenDialogUndLaedtNeu)
{
    const QDateTime start = stavenor::AnzeigeStart;
    stavenor::VorgabeZimmernummer = 7;
    stavenor::MarkierungAktiv = true;
    stavenor::frmReservierung::Instanz().lnIdBelegung = 12;
    stavenor::frmReservierung::Instanz().IDAdresseVorgabe = 3;
    stavenor::frmReservierung::Instanz().lnIDzimmer = 4;
    // The reload follows the dialog.
    QList<qsizetype> ladungenWährendOffen;
    stavenor::frmReservierung::WährendOffen() = [&](stavenor::frmReservierung &) {
        ladungenWährendOffen << neuLadungen().size();
    };

    wählen("mnuBearbeitenReservierung");
    f->findChild<QPushButton *>(QStringLiteral("cmdReservierung"))->click();

    const QDate heute = QDate::currentDate();
    ASSERT_EQ(stavenor::frmReservierung::Aufrufe().size(), 2);
    for (const stavenor::ReservierungAufruf &r : stavenor::frmReservierung::Aufrufe()) {
        EXPECT_TRUE(r.NeueReservierung);
        EXPECT_EQ(r.VorgabeVon, QDateTime(heute, QTime(0, 0)));
        EXPECT_EQ(r.VorgabeBis, QDateTime(heute.addDays(1), QTime(0, 0)));
        EXPECT_EQ(r.lnIdBelegung, 0);
        EXPECT_EQ(r.lnIDzimmer, 0);
        EXPECT_EQ(r.IDAdresseVorgabe, 0);
    }
    EXPECT_EQ(stavenor::VorgabeZimmernummer, 0);
    EXPECT_FALSE(stavenor::MarkierungAktiv);
    EXPECT_EQ(ladungenWährendOffen, (QList<qsizetype>{0, 1}));
    EXPECT_EQ(neuLadungen(), QStringList(2, zeige(start.date())));
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Bedienung, NeueReservierungZeigtDasEchteFensterUndDerPlanLaedtDanach)
{
    const QDateTime start = stavenor::AnzeigeStart;
    stavenor::frmReservierung::WährendOffen() = nullptr;
    // The meal boxes a new reservation starts with find their article.
    stavenor::Hauptdatenbank.execute(
        QStringLiteral("INSERT INTO tbArtKategorie (IDArtKategorie, ArtKategorie, istVerpflegung, IstStandard) "
                       "VALUES (901, 'Frühstück', 1, 1), (902, 'Halbpension', 2, 1), (903, 'Vollpension', 3, 1)"));
    QStringList gesehen;
    QList<qsizetype> ladungenWährendOffen;
    stavenor::frmReservierung::BeimZeigen() = [&](stavenor::ReservierungsFenster &dialog) {
        gesehen << plat::text(dialog.Steuerelement(QStringLiteral("fldVon")))
                << plat::text(dialog.Steuerelement(QStringLiteral("Label4")))
                << plat::text(dialog.Steuerelement(QStringLiteral("lbArt")));
        ladungenWährendOffen << neuLadungen().size();
    };
    f->findChild<QPushButton *>(QStringLiteral("cmdReservierung"))->click();
    stavenor::frmReservierung::BeimZeigen() = nullptr;

    ASSERT_EQ(gesehen.size(), 3);
    EXPECT_EQ(gesehen[0], QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(gesehen[1], f->findChild<QLabel *>(QStringLiteral("lbZimmerÜberschrift"))->text());
    EXPECT_EQ(gesehen[2], f->findChild<QGroupBox *>(QStringLiteral("fraBelegungsart"))->title());
    EXPECT_EQ(ladungenWährendOffen, (QList<qsizetype>{0}));
    EXPECT_EQ(neuLadungen(), QStringList(1, zeige(start.date())));
    EXPECT_FALSE(stavenor::ReservierungOffen);
    EXPECT_FALSE(stavenor::NeueReservierung);
    EXPECT_EQ(stavenor::frmReservierung::Instanz().Fenster(), nullptr);
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Bedienung, DatenAnzeigenAbZeigtDenEingegebenenTag)
{
    antworten.answerInput(QStringLiteral("1.3.2024"));
    wählen("mnuDatenAB");
    EXPECT_EQ(neuLadungen(), QStringList{zeige(QDate(2024, 3, 1))});
    EXPECT_EQ(stavenor::AnzeigeStart.date(), QDate(2024, 3, 1));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Bedienung, EinstellungenMitOkBauenDasFensterOhneFragenNeuAuf)
{
    QString titel;
    testgui::onNextModal([&](QWidget *dialog) {
        titel = dialog->windowTitle();
        testgui::clickButton(dialog, QStringLiteral("OK"));
    });
    antworten.answer(plat::vbOK);
    wählen("mnuDateiParameter");
    EXPECT_EQ(titel, QStringLiteral("Einstellungen"));

    auto *neu = dynamic_cast<frmMain *>(stavenor::GeladenesHauptfenster());
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, f);
    EXPECT_TRUE(neu->isVisible());
    EXPECT_FALSE(f->isVisible());
    // Only the warning was asked: no closing question, no end.
    EXPECT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(ende.beendet, 0);
    EXPECT_EQ(ende.sicherungen, 0);
    EXPECT_FALSE(stavenor::HauptfensterNeuLaden);
    EXPECT_EQ(stavenor::EinstellungenStatus, 0);
    EXPECT_TRUE(aufrufe.contains(QStringLiteral("ParameterEinlesen")));

    // The new window's menu is connected as the old one's was.
    stavenor::frmSuchen::Aufrufe().clear();
    stavenor::frmSuchen::WährendOffen() = [](stavenor::frmSuchen &) {};
    f = neu;
    wählen("mnuSuchen");
    stavenor::frmSuchen::WährendOffen() = nullptr;
    EXPECT_EQ(stavenor::frmSuchen::Aufrufe().size(), 1);
}

TEST_F(Bedienung, AktualisierenLaedtDenGezeigtenZeitraumNeu)
{
    stavenor::AnzeigeStart = QDateTime(QDate(2025, 5, 4), QTime(0, 0));
    f->findChild<QPushButton *>(QStringLiteral("cmdAktualisieren"))->click();
    EXPECT_EQ(neuLadungen(), QStringList{zeige(QDate(2025, 5, 4))});
}

TEST_F(Bedienung, DerZeitgeberLaedtBeimSechstenUndDannJedemFuenftenSchlagNeu)
{
    auto *zeitgeber = f->findChild<QTimer *>(QStringLiteral("TimerAktualisieren"));
    ASSERT_NE(zeitgeber, nullptr);
    EXPECT_TRUE(zeitgeber->isActive());
    EXPECT_EQ(zeitgeber->interval(), 60000);

    stavenor::AktualisierenZähler = 0;
    QList<int> neuGeladenBei;
    for (int schlag = 1; schlag <= 16; ++schlag) {
        const qsizetype vorher = neuLadungen().size();
        // A manual refresh in between does not move the rhythm.
        if (schlag == 8)
            f->Aktualisieren();
        const qsizetype mitKnopf = neuLadungen().size();
        f->TimerAktualisierenTick();
        if (neuLadungen().size() > mitKnopf)
            neuGeladenBei << schlag;
        EXPECT_LE(vorher, mitKnopf);
    }
    EXPECT_EQ(neuGeladenBei, (QList<int>{6, 11, 16}));
}

TEST_F(Bedienung, DerZeitgeberSchlagLaeuftUeberDenTimeoutDesFensters)
{
    stavenor::AktualisierenZähler = 5;
    QMetaObject::invokeMethod(f->findChild<QTimer *>(QStringLiteral("TimerAktualisieren")), "timeout");
    EXPECT_EQ(neuLadungen().size(), 1);
    EXPECT_EQ(stavenor::AktualisierenZähler, 1);
}

TEST_F(Bedienung, DieDatumsknoepfeVerschiebenDenZeitraumUmIhrenSchritt)
{
    struct Fall {
        const char *knopf;
        QDate erwartet;
    };
    const QDate heute = QDate::currentDate();
    const Fall fälle[] = {
        {"cmdPrev3Months", QDate(2023, 10, 31)}, {"cmdPrevMonth", QDate(2023, 12, 31)},
        {"cmdPrevWeek", QDate(2024, 1, 24)},     {"cmdPrevDay", QDate(2024, 1, 30)},
        {"cmdHeute", heute.addDays(-2)},         {"cmdNextDay", QDate(2024, 2, 1)},
        {"cmdNextWeek", QDate(2024, 2, 7)},      {"cmdNextMonth", QDate(2024, 2, 29)},
        {"cmdNext3Months", QDate(2024, 4, 30)},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.knopf);
        stavenor::AnzeigeStart = QDateTime(QDate(2024, 1, 31), QTime(0, 0));
        aufrufe.clear();
        auto *knopf = f->findChild<QPushButton *>(QString::fromUtf8(fall.knopf));
        ASSERT_NE(knopf, nullptr);
        knopf->click();
        EXPECT_EQ(neuLadungen(), QStringList{zeige(fall.erwartet)});
        EXPECT_EQ(stavenor::AnzeigeStart.date(), fall.erwartet);
    }
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Bedienung, DieRechteMaustasteAufEinemDatumsknopfFragtNachDemAnfang)
{
    stavenor::AnzeigeStart = QDateTime(QDate(2024, 1, 31), QTime(0, 0));
    auto *knopf = f->findChild<QPushButton *>(QStringLiteral("cmdNextWeek"));
    auto rechtsDrücken = [knopf] {
        QMouseEvent druck(QEvent::MouseButtonPress, QPointF(3, 3), knopf->mapToGlobal(QPointF(3, 3)), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(knopf, &druck);
    };

    antworten.answerInput(QStringLiteral("31.02.2024")).answer(plat::vbCancel);
    rechtsDrücken();
    ASSERT_EQ(antworten.records().size(), 2);
    EXPECT_EQ(antworten.records()[0].title, QStringLiteral("Zeitleiste verschieben"));
    EXPECT_EQ(antworten.records()[1].text, QStringLiteral("Bitte wiederholen Sie die Eingabe."));
    // The period did not move.
    EXPECT_TRUE(neuLadungen().isEmpty());
    EXPECT_EQ(stavenor::AnzeigeStart.date(), QDate(2024, 1, 31));

    antworten.clear();
    antworten.answerInput(QStringLiteral("1.3.2024"));
    rechtsDrücken();
    EXPECT_EQ(neuLadungen(), QStringList{zeige(QDate(2024, 3, 1))});
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Bedienung, DieKnoepfeSchreibenIhreHilfeInDieHilfezeile)
{
    struct Fall {
        const char *knopf;
        QString hilfe;
    };
    const Fall fälle[] = {
        {"cmdPrevWeek", QStringLiteral("Verschiebt das Zeitfenster um 1 Woche zurück")},
        {"cmdHeute", QStringLiteral("Setzt Beginn des Zeitfensters auf das heutige Datum.")},
        {"cmdAktualisieren", QStringLiteral("Liest die Reservierungsdaten neu ein.")},
        {"cmdReservierung", QStringLiteral("Öffnet ein Formular für die Eingabe einer neuen Reservierung")},
        {"cmdSchliessen", QStringLiteral("Beendet das Programm.")},
        {"cmdBezahlt", QStringLiteral("Dieses Feld wird nur grün gekennzeichnet, wenn alle Posten abgerechnet wurden "
                                      "und wenn keine unbezahlten Rechnungen vorhanden sind  - weder für die "
                                      "betroffene Reservierungsadresse, noch für die betroffene Rechnungsadresse.")},
    };
    auto *hilfe = f->findChild<QPlainTextEdit *>(QStringLiteral("lblHilfe"));
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.knopf);
        auto *w = f->findChild<QWidget *>(QString::fromUtf8(fall.knopf));
        ASSERT_NE(w, nullptr);
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &bewegung);
        EXPECT_EQ(hilfe->toPlainText(), fall.hilfe);
    }
}

TEST_F(Bedienung, EinZugMitDerMausUeberVierFreieTageOeffnetDieNeueReservierung)
{
    auto *plan = f->findChild<stavenor::PlanWidget *>(QStringLiteral("Plan"));
    ASSERT_NE(plan, nullptr);
    const stavenor::PlanAnsicht &a = plan->Ansicht();
    // Four free shown boxes in a row of a room, the first not on the first
    // day, so that the day before lies in the period.
    int k = -1;
    for (int i = 1; i + 3 < int(a.PlanZellen.size()) && k < 0; ++i) {
        if (i % a.Tage == 0 || i % a.Tage > a.Tage - 4 || a.PlanZellen[size_t(i)].ZeilenNr > stavenor::AnzahlZimmer)
            continue;
        bool frei = true;
        for (int j = i; j < i + 4; ++j)
            frei = frei && a.PlanZellen[size_t(j)].ResID == 0 && a.Zellen[size_t(j)].Sichtbar;
        if (frei)
            k = i;
    }
    ASSERT_GE(k, 0);
    stavenor::MarkierFarbe = 0x123456;
    const auto datum = [&](int i) {
        return QDateTime(plat::CDate(a.PlanZellen[size_t(i)].TagText).date(), QTime(0, 0));
    };
    const auto punkt = [&](int i, qint32 x) {
        const stavenor::Rechteck &r = a.Zellen[size_t(i)].Lage;
        return QPointF(plan->Pixel(r.Left + x, r.Top + r.Height / 2));
    };
    const auto senden = [&](QEvent::Type art, const QPointF &p, Qt::MouseButton knopf, Qt::MouseButtons knöpfe) {
        QMouseEvent e(art, p, plan->mapToGlobal(p), knopf, knöpfe, Qt::NoModifier);
        QApplication::sendEvent(plan, &e);
    };

    struct Fall {
        qint32 druckX;
        int vonTage; // arrival relative to box k
    };
    for (const Fall &fall : {Fall{200, 0}, Fall{45, -1}}) {
        SCOPED_TRACE(fall.druckX);
        stavenor::frmReservierung::Aufrufe().clear();
        aufrufe.clear();
        senden(QEvent::MouseMove, punkt(k, fall.druckX), Qt::NoButton, Qt::NoButton);
        senden(QEvent::MouseButtonPress, punkt(k, fall.druckX), Qt::LeftButton, Qt::LeftButton);
        // The moves go to the pressed box; the fields follow the drag.
        senden(QEvent::MouseMove, punkt(k + 3, 100), Qt::NoButton, Qt::LeftButton);
        // The field shows the box's date with a two-digit year.
        EXPECT_EQ(f->findChild<QLineEdit *>(QStringLiteral("fldDatum"))->text(),
                  plat::Format(plat::CDate(a.PlanZellen[size_t(k + 3)].TagText), QStringLiteral("dd.mm.yy")));
        EXPECT_EQ(f->findChild<QLabel *>(QStringLiteral("cmdBezahlt"))->text(), QStringLiteral("Offen"));
        EXPECT_EQ(a.Zellen[size_t(k + 3)].Füllfarbe, stavenor::MarkierFarbe);
        senden(QEvent::MouseButtonRelease, punkt(k + 3, 100), Qt::LeftButton, Qt::NoButton);

        ASSERT_EQ(stavenor::frmReservierung::Aufrufe().size(), 1);
        const stavenor::ReservierungAufruf &r = stavenor::frmReservierung::Aufrufe()[0];
        EXPECT_TRUE(r.NeueReservierung);
        EXPECT_EQ(r.VorgabeVon, datum(k).addDays(fall.vonTage));
        EXPECT_EQ(r.VorgabeBis, datum(k + 3));
        const int zeile = a.PlanZellen[size_t(k)].ZeilenNr;
        EXPECT_EQ(r.lnIDzimmer, stavenor::ZimmerListe[zeile].Zimmernummer);
        // The redraw after the dialog took the marking away.
        EXPECT_NE(a.Zellen[size_t(k + 3)].Füllfarbe, stavenor::MarkierFarbe);
    }
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Bedienung, UeberEinerReservierungErscheintIhrKuerzelAufDemKaestchen)
{
    auto *plan = f->findChild<stavenor::PlanWidget *>(QStringLiteral("Plan"));
    ASSERT_NE(plan, nullptr);
    stavenor::PlanAnsicht &a = plan->Ansicht();
    int k = -1;
    for (int i = 0; i < int(a.PlanZellen.size()) && k < 0; ++i)
        if (a.Zellen[size_t(i)].Sichtbar && a.PlanZellen[size_t(i)].ZeilenNr <= stavenor::AnzahlZimmer)
            k = i;
    ASSERT_GE(k, 0);
    // A checked-in stay of three guests as the period's drawing records it.
    stavenor::PlanZelle &z = a.PlanZellen[size_t(k)];
    z.ResID = 4711;
    z.GästeZahl = 3;
    z.IstEingecheckt = true;
    z.KürzelText = QStringLiteral("HB");
    z.GastVorname = QStringLiteral("Hans");
    z.GastNachname = QStringLiteral("Berger");
    z.AnreiseText = QStringLiteral("02.01.2026");
    z.AbreiseText = QStringLiteral("05.01.2026");
    stavenor::ZahlstatusAnzeigen = false;

    const stavenor::Rechteck &r = a.Zellen[size_t(k)].Lage;
    const QPointF p(plan->Pixel(r.Left + 150, r.Top + r.Height / 2));
    QMouseEvent e(QEvent::MouseMove, p, plan->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plan, &e);

    auto *kürzel = plan->findChild<QLabel *>(QStringLiteral("lblKürzel"));
    ASSERT_NE(kürzel, nullptr);
    EXPECT_FALSE(kürzel->isHidden());
    EXPECT_EQ(kürzel->text(), QStringLiteral("3/CH/HB"));
    EXPECT_EQ(kürzel->pos(), plan->Pixel(r.Left, r.Top + r.Height / 2));
    // Two lines in the help area.
    EXPECT_EQ(f->findChild<QPlainTextEdit *>(QStringLiteral("lblHilfe"))->toPlainText().remove(QLatin1Char('\r')),
              QStringLiteral("Reservierung vom: 02.01.2026 bis: 05.01.2026  von Hans Berger\n"
                             "Sie können die Reservierung mit der rechten Maustaste öffnen."));
    EXPECT_EQ(f->findChild<QLabel *>(QStringLiteral("cmdBezahlt"))->text(), QStringLiteral("inaktiv"));

    // Over a free box the label goes.
    z.ResID = 0;
    QApplication::sendEvent(plan, &e);
    EXPECT_TRUE(kürzel->isHidden());
    EXPECT_TRUE(f->findChild<QPlainTextEdit *>(QStringLiteral("lblHilfe"))->toPlainText().isEmpty());
}

TEST_F(Bedienung, EinAufDemPlanGetipptesZeichenOeffnetDieSchnellsucheDamit)
{
    auto *plan = f->findChild<stavenor::PlanWidget *>(QStringLiteral("Plan"));
    ASSERT_NE(plan, nullptr);
    // The search as it opens: its search text.
    QStringList gezeigt;
    stavenor::AdrSuchenFenster::BeimZeigen() = [&gezeigt](stavenor::AdrSuchenFenster &w) {
        gezeigt << plat::text(w.Steuerelement(QStringLiteral("txtSuchwort")));
    };
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_M, Qt::ShiftModifier, QStringLiteral("M"));
    QApplication::sendEvent(plan, &taste);
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("M")});
    EXPECT_TRUE(stavenor::frmAdrSuchen::Instanz().strSuchwort.isEmpty());

    // A key without a character opens nothing, and neither does a letter
    // with Alt held: that is an access key (Alt+N with no match among the
    // captions, or one that the menu bar and a button share), not typing.
    struct Taste {
        const char *wie;
        Qt::Key taste;
        Qt::KeyboardModifiers umschalter;
        QString text;
    };
    const Taste keine[] = {
        {"Pfeil", Qt::Key_Left, Qt::NoModifier, QString()},
        {"Alt+N", Qt::Key_N, Qt::AltModifier, QStringLiteral("n")},
        {"Alt+Q", Qt::Key_Q, Qt::AltModifier, QStringLiteral("q")},
        {"Alt+Umschalt+Q", Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("Q")},
        {"Strg+Q", Qt::Key_Q, Qt::ControlModifier, QStringLiteral("\x11")},
    };
    for (const Taste &t : keine) {
        SCOPED_TRACE(t.wie);
        QKeyEvent e(QEvent::KeyPress, t.taste, t.umschalter, t.text);
        QApplication::sendEvent(plan, &e);
        EXPECT_EQ(gezeigt.size(), 1);
    }

    // A character typed with AltGr, which some systems report as Ctrl+Alt,
    // is typing all the same.
    QKeyEvent altGr(QEvent::KeyPress, Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@"));
    QApplication::sendEvent(plan, &altGr);
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("M"), QStringLiteral("@")}));
    EXPECT_TRUE(stavenor::frmAdrSuchen::Instanz().strSuchwort.isEmpty());
    stavenor::AdrSuchenFenster::BeimZeigen() = nullptr;
}

TEST_F(Bedienung, EinImDatumsOderZimmerfeldGetipptesZeichenGehtVerloren)
{
    for (const char *name : {"fldDatum", "txtZimmerKontrolle"}) {
        SCOPED_TRACE(name);
        auto *feld = f->findChild<QLineEdit *>(QString::fromUtf8(name));
        ASSERT_NE(feld, nullptr);
        EXPECT_TRUE(feld->isReadOnly());
        const QString vorher = feld->text();
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_M, Qt::ShiftModifier, QStringLiteral("M"));
        QApplication::sendEvent(feld, &taste);
        EXPECT_TRUE(stavenor::FensterAufrufe().isEmpty());
        EXPECT_EQ(feld->text(), vorher);
        EXPECT_TRUE(stavenor::frmAdrSuchen::Instanz().strSuchwort.isEmpty());
    }
}

TEST_F(Bedienung, DasZimmerfeldZeigtDieBezeichnungDerZeileUnterDemZeiger)
{
    const int k = freiesKästchen();
    ASSERT_GE(k, 0);
    const stavenor::PlanAnsicht &a = plan()->Ansicht();
    const stavenor::Rechteck &r = a.Zellen[size_t(k)].Lage;
    maus(QEvent::MouseMove, r.Left + 150, r.Top + r.Height / 2);
    auto *feld = f->findChild<QLineEdit *>(QStringLiteral("txtZimmerKontrolle"));
    ASSERT_NE(feld, nullptr);
    EXPECT_TRUE(feld->isVisibleTo(f));
    EXPECT_EQ(feld->text(), stavenor::ZimmerListe[a.PlanZellen[size_t(k)].ZeilenNr].Neuenummer);
    EXPECT_FALSE(feld->text().isEmpty());
}

TEST_F(Bedienung, EinDruckZwischenDieKaestchenMarkiertEinesOhneDialog)
{
    const int k = freiesKästchen();
    ASSERT_GE(k, 0);
    stavenor::PlanAnsicht &a = plan()->Ansicht();
    stavenor::MarkierFarbe = 0x123456;
    const stavenor::Rechteck r = a.Zellen[size_t(k)].Lage;
    // Left of the box's day line: the box is the first night of a stay
    // arriving the day before its date.
    const QDate tag = plat::CDate(a.PlanZellen[size_t(k)].TagText).date().addDays(-1);
    const qint32 x = r.Left + 60;
    // Over the box, then into the gap under it, in the same day column.
    maus(QEvent::MouseMove, x, r.Top + r.Height / 2);
    const qint32 lücke = r.Top + r.Height + (stavenor::KästchenHöhe - r.Height) / 2;
    ASSERT_LT(plan()->ZelleBeiPixel(plan()->Pixel(x, lücke)), 0);
    maus(QEvent::MouseMove, x, lücke);
    EXPECT_EQ(f->findChild<QLineEdit *>(QStringLiteral("fldDatum"))->text(),
              plat::Format(tag, QStringLiteral("dd.mm.yy")));
    maus(QEvent::MouseButtonPress, x, lücke, Qt::LeftButton, Qt::LeftButton);
    maus(QEvent::MouseButtonRelease, x, lücke, Qt::LeftButton, Qt::NoButton);

    EXPECT_EQ(a.Zellen[size_t(k)].Füllfarbe, stavenor::MarkierFarbe);
    EXPECT_TRUE(stavenor::MarkierungAktiv);
    EXPECT_EQ(stavenor::VorgabeVon, QDateTime(tag, QTime(0, 0)));
    EXPECT_TRUE(stavenor::frmReservierung::Aufrufe().isEmpty());
    EXPECT_TRUE(meldungen().isEmpty());

    // A reload paints the marking from the same box on.
    plan()->subZeigeDatum(stavenor::AnzeigeStart, stavenor::AnzahlTage);
    EXPECT_EQ(a.Zellen[size_t(k)].Füllfarbe, stavenor::BelegungsartFarben[size_t(stavenor::MarkierBelegungsart)]);
}

TEST_F(Bedienung, DieRechteTasteAufDemKuerzelOeffnetDasMenueSeinerReservierung)
{
    const int k = freiesKästchen();
    ASSERT_GE(k, 0);
    stavenor::PlanAnsicht &a = plan()->Ansicht();
    stavenor::PlanZelle &z = a.PlanZellen[size_t(k)];
    z.ResID = 4711;
    z.GästeZahl = 2;
    z.KürzelText = QStringLiteral("HB");
    stavenor::ZahlstatusAnzeigen = false;
    QStringList gezeigt;
    stavenor::KontextmenüAnzeigen() = [&](QMenu &m, const QPoint &) -> QAction * {
        gezeigt << m.objectName() + QLatin1Char(':') + a.Felder.txtAktIndex;
        return nullptr;
    };

    const stavenor::Rechteck &r = a.Zellen[size_t(k)].Lage;
    maus(QEvent::MouseMove, r.Left + 150, r.Top + r.Height / 2);
    auto *kürzel = plan()->findChild<QLabel *>(QStringLiteral("lblKürzel"));
    ASSERT_NE(kürzel, nullptr);
    ASSERT_FALSE(kürzel->isHidden());
    // The label's lower part lies beyond the box, over the gap or the next row.
    const QPointF p(kürzel->geometry().left() + 2, kürzel->geometry().bottom() - 1);
    QMouseEvent druck(QEvent::MouseButtonPress, p, plan()->mapToGlobal(p), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(plan(), &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, p, plan()->mapToGlobal(p), Qt::RightButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(plan(), &los);
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("mnuKontRes:%1").arg(k)});
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Bedienung, DieZusatzspalteErklaertIhreBedeutungInDerHilfezeile)
{
    stavenor::PlanAnsicht &a = plan()->Ansicht();
    ASSERT_GE(a.lblZimmerNr.size(), 2u);
    // A box of the first extra column in the gap between room label and plan.
    const stavenor::Rechteck label = a.lblZimmerNr[1].Lage;
    const stavenor::Rechteck kasten{label.Rechts() + 5, label.Top, a.Zellen[0].Lage.Left - label.Rechts() - 10,
                                    label.Height};
    ASSERT_GT(kasten.Width, 30);
    if (a.txtSpalte1.size() < 2)
        a.txtSpalte1.resize(2);
    a.txtSpalte1[1] = stavenor::PlanKasten{kasten, 0, QStringLiteral("F"), QString(), true};
    const QString vorher = stavenor::ZimmerListe[1].Z1Bedeutung;
    stavenor::ZimmerListe[1].Z1Bedeutung = QStringLiteral("Frühstück inklusive");
    maus(QEvent::MouseMove, kasten.Left + kasten.Width / 2, kasten.Top + kasten.Height / 2);
    EXPECT_EQ(f->findChild<QPlainTextEdit *>(QStringLiteral("lblHilfe"))->toPlainText(),
              QStringLiteral("Frühstück inklusive"));
    stavenor::ZimmerListe[1].Z1Bedeutung = vorher;
}

TEST_F(Bedienung, DieAnzeigefelderErklaerenSichInDerHilfezeile)
{
    auto *hilfe = f->findChild<QPlainTextEdit *>(QStringLiteral("lblHilfe"));
    for (const auto &[name, text] : {std::pair{"fldDatum", "Aktuelles Datum an der Mauszeiger-Position"},
                                     std::pair{"fldWochentag", "Aktueller Wochentag an der Mauszeiger-Position"},
                                     std::pair{"txtFeiertag", "Anzeige der Feiertage"},
                                     std::pair{"txtZimmerKontrolle", "Aktuelles Zimmer an der Mauszeiger-Position"}}) {
        SCOPED_TRACE(name);
        auto *w = f->findChild<QWidget *>(QString::fromUtf8(name));
        ASSERT_NE(w, nullptr);
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &bewegung);
        EXPECT_EQ(hilfe->toPlainText(), QString::fromUtf8(text));
    }
}

TEST_F(Bedienung, DasDruckenSchreibtDasBildDesPlansUndNimmtDieBeschriftungenWieder)
{
    const QString pdf = env.file(QStringLiteral("plan.pdf"));
    plat::printer().setPdfFile(pdf);
    stavenor::HardcopyDrucken = true;

    // The print button of the window runs it, caption and all.
    QPushButton *drucken = f->findChild<QPushButton *>(QStringLiteral("cmdDrucken"));
    ASSERT_NE(drucken, nullptr);
    EXPECT_EQ(drucken->text(), QStringLiteral("Stavenor dr&ucken"));
    EXPECT_TRUE(drucken->isVisibleTo(f));

    // A stay in the first room arriving today.
    const QDateTime heute(QDate::currentDate(), QTime(0, 0));
    stavenor::Hauptdatenbank.execute(
        QStringLiteral("INSERT INTO tblBelegung (Kürzel, Zimmernummer, Von, Bis, Gelöscht) VALUES ('DRK', 1, ?, ?, 0)"),
        {heute, heute.addDays(2)});

    antworten.answerPrinter(false);
    drucken->click();
    EXPECT_FALSE(QFile::exists(pdf));
    for (QLabel *l : f->findChildren<QLabel *>()) {
        if (l->objectName().startsWith(QLatin1String("lblBeschriftung_"))) {
            EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
        }
    }

    antworten.answerPrinter(true);
    drucken->click();
    QFile datei(pdf);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.read(5).startsWith("%PDF"));
    int beschriftungen = 0;
    for (QLabel *l : f->findChildren<QLabel *>())
        if (l->objectName().startsWith(QLatin1String("lblBeschriftung_"))) {
            ++beschriftungen;
            EXPECT_TRUE(l->isHidden());
        }
    EXPECT_EQ(beschriftungen, 41);
    EXPECT_FALSE(antworten.unexpected());
    plat::printer().setPdfFile(QString());

    // The page carries the window's image with the light-blue labels of the
    // reservations around today on it.
    QStringList gelegt;
    for (QLabel *l : f->findChildren<QLabel *>())
        if (l->objectName().startsWith(QLatin1String("lblBeschriftung_")) && !l->text().isEmpty())
            gelegt << l->text();
    EXPECT_TRUE(gelegt.contains(QStringLiteral("DRK"))) << gelegt.join(QLatin1Char(' ')).toStdString();
    const std::optional<QImage> gerendert = testsupport::pdfSeite(pdf, env.file(QStringLiteral("seite")));
    if (!gerendert)
        GTEST_SKIP() << "pdftoppm is not installed";
    const QImage &seite = *gerendert;
    ASSERT_FALSE(seite.isNull());
    int hellblau = 0;
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x) {
            const QColor c = seite.pixelColor(x, y);
            hellblau += std::abs(c.red() - 0xC0) < 8 && std::abs(c.green() - 0xC0) < 8 && c.blue() > 0xF4;
        }
    EXPECT_GT(hellblau, 40 * gelegt.size());
}

// The PDF file the user names in the printer dialog gets the plan; a print
// that fails says why, and the next one works.
TEST_F(Bedienung, DerPlanGehtInDieGenanntePdfDateiUndEinFehlschlagWirdGemeldet)
{
    stavenor::HardcopyDrucken = true;
    QPushButton *drucken = f->findChild<QPushButton *>(QStringLiteral("cmdDrucken"));
    ASSERT_NE(drucken, nullptr);

    const QString unerreichbar = env.file(QStringLiteral("fehlt/plan.pdf"));
    antworten.answerPrinterPdf(unerreichbar).answer(plat::vbOK);
    drucken->click();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text,
              QStringLiteral("Der Plan konnte nicht gedruckt werden.\nDruckerfehler: Die PDF-Datei \"") + unerreichbar +
                  QStringLiteral("\" konnte nicht geschrieben werden."));
    EXPECT_EQ(antworten.messages()[0].title, kTitel);

    const QString pdf = env.file(QStringLiteral("Plan vom Tag.pdf"));
    antworten.clear();
    antworten.answerPrinterPdf(pdf);
    drucken->click();
    EXPECT_TRUE(antworten.messages().isEmpty()) << antworten.messageTexts().join(QLatin1Char('|')).toStdString();
    QFile datei(pdf);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.read(5).startsWith("%PDF"));
    for (QLabel *l : f->findChildren<QLabel *>())
        if (l->objectName().startsWith(QLatin1String("lblBeschriftung_"))) {
            EXPECT_TRUE(l->isHidden());
        }
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Bedienung, BeispieldatenAnzeigenSchaltetAufDieVerschobenenBeispieldatenUndZurueck)
{
    // The sample offers are not what is looked at here.
    lade.übersprungen << QStringLiteral("AngeboteBereinigen");
    const QString echteDaten = stavenor::PfadHauptdatenbank;

    wählen("mnuBeispiedaten");
    auto *beispiel = dynamic_cast<frmMain *>(stavenor::GeladenesHauptfenster());
    ASSERT_NE(beispiel, nullptr);
    EXPECT_NE(beispiel, f);
    EXPECT_TRUE(beispiel->isVisible());
    EXPECT_TRUE(beispiel->Menüeintrag(QStringLiteral("mnuBeispiedaten"))->isChecked());
    EXPECT_EQ(stavenor::frmDatenbank::Beispieldaten(), 1);
    EXPECT_TRUE(stavenor::BeispieldatenAktiv);
    EXPECT_EQ(QFileInfo(stavenor::PfadHauptdatenbank).fileName(), QStringLiteral("Beispiel.mdb"));
    // The sample data were moved so that their first stay begins today.
    EXPECT_EQ(abfrage(QStringLiteral("Beispiel.mdb"), QStringLiteral("SELECT Von FROM tblBelegung ORDER BY ID"))
                  .toDateTime()
                  .date(),
              QDate::currentDate());

    f = beispiel;
    const QVariant ersteAnreise =
        abfrage(QStringLiteral("Beispiel.mdb"), QStringLiteral("SELECT Von FROM tblBelegung ORDER BY ID"));
    wählen("mnuBeispiedaten");
    auto *echt = dynamic_cast<frmMain *>(stavenor::GeladenesHauptfenster());
    ASSERT_NE(echt, nullptr);
    EXPECT_NE(echt, beispiel);
    EXPECT_FALSE(echt->Menüeintrag(QStringLiteral("mnuBeispiedaten"))->isChecked());
    EXPECT_EQ(stavenor::frmDatenbank::Beispieldaten(), 0);
    EXPECT_EQ(stavenor::PfadHauptdatenbank, echteDaten);
    // Switching off leaves the sample dates alone.
    EXPECT_EQ(abfrage(QStringLiteral("Beispiel.mdb"), QStringLiteral("SELECT Von FROM tblBelegung ORDER BY ID")),
              ersteAnreise);
    // No question, no message, no end.
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(ende.beendet, 0);
}

// The sample data stay chosen for the run: looking into the database-paths
// dialog and cancelling it, then a backup from the backup window, which closes
// and reopens the main database, leave the program on the sample file, so a
// stay booked afterwards lands there and not in the real data. The ticked
// entry then switches back to the real data.
TEST_F(Bedienung, NachPfaddialogUndSicherungBleibenDieBeispieldatenGewaehlt)
{
    lade.übersprungen << QStringLiteral("AngeboteBereinigen");
    const QString echteDaten = stavenor::PfadHauptdatenbank;
    wählen("mnuBeispiedaten");
    f = dynamic_cast<frmMain *>(stavenor::GeladenesHauptfenster());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->Menüeintrag(QStringLiteral("mnuBeispiedaten"))->isChecked());

    testgui::onNextModal([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    wählen("mnuDatenbank");
    ASSERT_EQ(stavenor::GeladenesHauptfenster(), f);
    EXPECT_EQ(stavenor::frmDatenbank::Beispieldaten(), 1) << "the dialog's unload keeps the switch";
    EXPECT_TRUE(stavenor::Beispieldaten);

    QString sicherung;
    testgui::onNextModal([&](QWidget *dialog) {
        auto *fenster = dynamic_cast<stavenor::frmDatensicherung *>(dialog);
        if (fenster) {
            antworten.answer(plat::vbOK);
            fenster->cmdDBSicherung_Click();
        }
        static_cast<QDialog *>(dialog)->reject();
    });
    wählen("mnuSicherPfad");
    for (const plat::DialogRecord &r : antworten.records())
        if (r.text.startsWith(QStringLiteral("Die Daten wurden erfolgreich gesichert")))
            sicherung = r.text;
    ASSERT_FALSE(sicherung.isEmpty()) << meldungen().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stavenor::GeladenesHauptfenster(), f);

    const QDateTime heute(QDate::currentDate(), QTime(0, 0));
    stavenor::Hauptdatenbank.execute(
        QStringLiteral("INSERT INTO tblBelegung (Kürzel, Zimmernummer, Von, Bis, Gelöscht) VALUES ('PROBE', 1, ?, ?, 0)"),
        {heute, heute.addDays(2)});
    const QString probe = QStringLiteral("SELECT COUNT(*) FROM tblBelegung WHERE Kürzel = 'PROBE'");
    EXPECT_EQ(abfrage(QStringLiteral("Beispiel.mdb"), probe).toInt(), 1);
    EXPECT_EQ(abfrage(QStringLiteral("Zentral.mdb"), probe).toInt(), 0);

    wählen("mnuBeispiedaten");
    auto *echt = dynamic_cast<frmMain *>(stavenor::GeladenesHauptfenster());
    ASSERT_NE(echt, nullptr);
    EXPECT_NE(echt, f);
    EXPECT_FALSE(echt->Menüeintrag(QStringLiteral("mnuBeispiedaten"))->isChecked());
    EXPECT_EQ(stavenor::frmDatenbank::Beispieldaten(), 0);
    EXPECT_EQ(stavenor::PfadHauptdatenbank, echteDaten);
}

TEST_F(Bedienung, DatenbankpfadUndInfoOeffnenIhrFensterModal)
{
    struct Fall {
        const char *eintrag;
        QString fenster;
    };
    for (const Fall &fall : {Fall{"mnuDatenbank", QStringLiteral("frmDatenbank")},
                             Fall{"mnuStavenor", QStringLiteral("'%1' Info").arg(kTitel)}}) {
        QString gezeigt;
        bool modal = false;
        testgui::onNextModal([&](QWidget *dialog) {
            gezeigt = fall.fenster.startsWith(QLatin1Char('\'')) ? dialog->windowTitle() : dialog->objectName();
            modal = dialog->isModal();
            static_cast<QDialog *>(dialog)->reject();
        });
        wählen(fall.eintrag);
        EXPECT_EQ(gezeigt, fall.fenster) << fall.eintrag;
        EXPECT_TRUE(modal) << fall.eintrag;
        EXPECT_EQ(stavenor::GeladenesHauptfenster(), f) << fall.eintrag;
    }
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Bedienung, DatensicherungBautDasFensterNurNachEinerWiederherstellungNeuAuf)
{
    for (const bool wiederhergestellt : {false, true}) {
        bool gezeigt = false;
        testgui::onNextModal([&](QWidget *dialog) {
            auto *sicherung = dynamic_cast<stavenor::frmDatensicherung *>(dialog);
            gezeigt = sicherung != nullptr;
            if (sicherung)
                sicherung->ProgNeuStarten = wiederhergestellt;
            static_cast<QDialog *>(dialog)->reject();
        });
        wählen("mnuSicherPfad");
        EXPECT_TRUE(gezeigt) << wiederhergestellt;
        auto *danach = dynamic_cast<frmMain *>(stavenor::GeladenesHauptfenster());
        ASSERT_NE(danach, nullptr);
        if (wiederhergestellt) {
            EXPECT_NE(danach, f);
            EXPECT_TRUE(danach->isVisible());
            EXPECT_FALSE(stavenor::HauptfensterNeuLaden);
        } else {
            EXPECT_EQ(danach, f);
        }
    }
    // No closing question, no end.
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(ende.beendet, 0);
}

// A rebuild whose link test fails (here after a restore while the shared
// data are out of reach) shows the paths dialog without waiting; once the
// user has corrected the paths and saved, the plan window is built again and
// the start window is gone.
TEST_F(Bedienung, NachDemSpeichernDerKorrigiertenPfadeStehtDerPlanWieder)
{
    const QString daten = env.file(QStringLiteral("daten"));
    ASSERT_TRUE(QDir().mkpath(daten));
    const QString zentral = daten + QStringLiteral("/Zentral.mdb");
    testgui::onNextModal([&](QWidget *dialog) {
        if (auto *sicherung = dynamic_cast<stavenor::frmDatensicherung *>(dialog))
            sicherung->ProgNeuStarten = true;
        stavenor::Hauptdatenbank.close();
        ASSERT_TRUE(QFile::rename(env.file(QStringLiteral("Zentral.mdb")), zentral));
        static_cast<QDialog *>(dialog)->reject();
    });
    wählen("mnuSicherPfad");
    EXPECT_EQ(stavenor::GeladenesHauptfenster(), nullptr);
    stavenor::frmDatenbank *pfade = stavenor::frmDatenbank::Instanz();
    ASSERT_NE(pfade, nullptr);
    EXPECT_TRUE(pfade->isVisible());

    pfade->DatenbankAktuellSetzen(env.file(QStringLiteral("Stavenor.mdb")));
    pfade->ZentraleSetzen(zentral);
    pfade->findChild<QPushButton *>(QStringLiteral("cmdSchliessen"))->click();
    QApplication::processEvents();

    auto *neu = dynamic_cast<frmMain *>(stavenor::GeladenesHauptfenster());
    ASSERT_NE(neu, nullptr) << meldungen().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(neu->isVisible());
    EXPECT_TRUE(stavenor::HauptfensterGeladen);
    EXPECT_FALSE(stavenor::HauptfensterNeuLaden);
    EXPECT_FALSE(stavenor::MaskeGeladen) << "the start window is closed";
    EXPECT_EQ(stavenor::frmMaskeAufbauen::Instanz(), nullptr);
    if (stavenor::frmDatenbank *geladen = stavenor::frmDatenbank::Instanz()) {
        EXPECT_FALSE(geladen->isVisible()) << "the new plan's load reads the switch and keeps the dialog hidden";
    }
    EXPECT_EQ(einstellung(QStringLiteral("Zentral")), zentral);
    EXPECT_TRUE(meldungen().isEmpty());
    f = neu;
}

TEST_F(Bedienung, DieGewaehlteBelegungsartGiltFuerNeueReservierungen)
{
    auto *zwei = f->findChild<QPushButton *>(QStringLiteral("optBelArt_2"));
    ASSERT_NE(zwei, nullptr);
    ASSERT_TRUE(zwei->isVisibleTo(f));
    zwei->click();
    EXPECT_EQ(stavenor::MarkierBelegungsart, 2);
    EXPECT_EQ(stavenor::MarkierFarbe, stavenor::BelegungsartFarben[2]);
    f->findChild<QPushButton *>(QStringLiteral("cmdReservierung"))->click();
    ASSERT_EQ(stavenor::frmReservierung::Aufrufe().size(), 1);
    EXPECT_EQ(stavenor::frmReservierung::Aufrufe()[0].MarkierBelegungsart, 2);
    f->findChild<QPushButton *>(QStringLiteral("optBelArt_1"))->click();
    EXPECT_EQ(stavenor::MarkierBelegungsart, 1);
    EXPECT_EQ(stavenor::MarkierFarbe, stavenor::BelegungsartFarben[1]);
}

TEST_F(Bedienung, EinGescheitertesLesenBeimDruckenWirdGemeldet)
{
    stavenor::HardcopyDrucken = true;
    stavenor::Hauptdatenbank.close();
    antworten.answer(plat::vbOK);
    f->findChild<QPushButton *>(QStringLiteral("cmdDrucken"))->click();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    for (QLabel *l : f->findChildren<QLabel *>()) {
        if (l->objectName().startsWith(QLatin1String("lblBeschriftung_"))) {
            EXPECT_TRUE(l->isHidden());
        }
    }
}

// The short-info label goes when the pointer leaves the stay for a place
// without a box, when it leaves the plan, and with "&Aktualisieren".
TEST_F(Bedienung, DasKuerzelGehtMitDemZeigerVomAufenthalt)
{
    stavenor::PlanAnsicht &a = plan()->Ansicht();
    const int k = 1;
    ASSERT_TRUE(a.Zellen[size_t(k)].Sichtbar);
    const stavenor::Rechteck r = a.Zellen[size_t(k)].Lage;
    stavenor::ZahlstatusAnzeigen = false;
    const auto überDemAufenthalt = [&] {
        stavenor::PlanZelle &z = plan()->Ansicht().PlanZellen[size_t(k)];
        z.ResID = 4713;
        z.GästeZahl = 2;
        z.KürzelText = QStringLiteral("KL");
        maus(QEvent::MouseMove, r.Left + 150, r.Top + r.Height / 2);
        auto *kürzel = plan()->findChild<QLabel *>(QStringLiteral("lblKürzel"));
        EXPECT_TRUE(kürzel && !kürzel->isHidden());
        return kürzel;
    };
    QLabel *kürzel = überDemAufenthalt();
    ASSERT_NE(kürzel, nullptr);
    // Onto the room headings left of the boxes.
    maus(QEvent::MouseMove, 15, r.Top + r.Height / 2);
    EXPECT_TRUE(kürzel->isHidden());

    überDemAufenthalt();
    QEvent weg(QEvent::Leave);
    QApplication::sendEvent(plan(), &weg);
    EXPECT_TRUE(kürzel->isHidden());

    überDemAufenthalt();
    plat::press(f->findChild<QAbstractButton *>(QStringLiteral("cmdAktualisieren")));
    EXPECT_TRUE(kürzel->isHidden());
}

TEST_F(Bedienung, DasKuerzelAmRechtenRandBleibtGanzImPlan)
{
    stavenor::PlanAnsicht &a = plan()->Ansicht();
    // The last shown day of the first row.
    const int k = a.Tage - 1;
    ASSERT_TRUE(a.Zellen[size_t(k)].Sichtbar);
    stavenor::PlanZelle &z = a.PlanZellen[size_t(k)];
    z.ResID = 4712;
    z.GästeZahl = 4;
    z.KürzelText = QStringLiteral("Braun, Familie mit Hund 12.08.");
    stavenor::ZahlstatusAnzeigen = false;
    const stavenor::Rechteck &r = a.Zellen[size_t(k)].Lage;
    maus(QEvent::MouseMove, r.Left + 150, r.Top + r.Height / 2);
    auto *kürzel = plan()->findChild<QLabel *>(QStringLiteral("lblKürzel"));
    ASSERT_NE(kürzel, nullptr);
    ASSERT_FALSE(kürzel->isHidden());
    EXPECT_LE(kürzel->geometry().right(), plan()->width() - 1);
    EXPECT_GE(kürzel->width(), kürzel->sizeHint().width());
    // It was moved left of its box to fit.
    EXPECT_LT(kürzel->x(), plan()->Pixel(r.Left, r.Top).x());
}
