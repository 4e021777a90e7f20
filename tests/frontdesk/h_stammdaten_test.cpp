// Master data and settings of the day: a season added in the seasons window
// of the main menu, the season price of the day's room set in the season
// prices window of the settings dialog's rooms page, a new reservation in that
// season priced by the reservation dialog's season button; then a booking
// type renamed and recoloured on the settings dialog's page "Farben", which
// the plan shows after the rebuild that follows the dialog.
#include "tests/frontdesk/tag_support.h"

#include "main/masterdata/frmsaison.h"
#include "main/masterdata/frmsaisonpreise.h"
#include "main/plan/frmmain.h"
#include "main/plan/planwidget.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungspeichern.h"
#include "main/settings/frmparameter.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/programmwerte.h"
#include "platform/core/twips.h"
#include "platform/core/vbformat.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "tests/frontdesk/tag_fenster.h"

#include <QAbstractButton>
#include <QLabel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

using namespace stavenor;

namespace frontdesk {
namespace {

const QString kDatum = QStringLiteral("dd.MM.yyyy");

QWidget *einstellung(const char *name, int index = -1)
{
    frmParameter *d = frmParameter::Geladen();
    QWidget *w = d ? d->Steuerelement(QString::fromUtf8(name), index) : nullptr;
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void rechtsKlick(QWidget *w)
{
    QMouseEvent drauf(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drauf);
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::RightButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &los);
}

class Stammdaten : public ::testing::Test {
protected:
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};

    void SetUp() override
    {
        ASSERT_TRUE(bereit());
        ASSERT_TRUE(stavenorLäuft(antworten));
        ASSERT_GT(tagWerte().zweiteBuchung, 0) << "the booking step did not run";
    }
    void TearDown() override
    {
        frmSaison::WährendOffen() = nullptr;
        frmSaisonpreise::WährendOffen() = nullptr;
        frmReservierung::Instanz().Schließen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString meldungen() const { return antworten.messageTexts().join(QStringLiteral(" | ")); }
};

// The room the day's first guest was booked into, where the second stay
// stayed.
qint32 zimmerDesTages()
{
    return wert(kBeispieldaten, QStringLiteral("SELECT Zimmernummer FROM tblBelegung WHERE ID = ?"),
                {tagWerte().zweiteBuchung})
        .toInt();
}

TEST_F(Stammdaten, I_EineNeueSaisonMitSaisonpreisPreistDieNeueReservierung)
{
    const qint32 zimmer = zimmerDesTages();
    ASSERT_GT(zimmer, 0);
    const QString bezeichnung =
        wert(kBeispieldaten, QStringLiteral("SELECT NeueNummer FROM tbZimmernummern WHERE Zimmernummer = ?"), {zimmer})
            .toString();

    // The seasons window proposes the day after the stored seasons; the new
    // special season runs two weeks from there.
    const QDate letztesEnde =
        wert(kBeispieldaten, QStringLiteral("SELECT MAX(Ende) FROM tbSaisonzeiten")).toDateTime().date();
    ASSERT_TRUE(letztesEnde.isValid());
    const QDate beginn = letztesEnde, ende = letztesEnde.addDays(14);
    QString vorschlag;
    frmSaison::WährendOffen() = [&](frmSaison &f) {
        drücken(f.findChild<QPushButton *>(QStringLiteral("CmdNeueDaten")));
        vorschlag = f.findChild<QLineEdit *>(QStringLiteral("txtVon"))->text();
        plat::setText(f.findChild<QComboBox *>(QStringLiteral("txtName")), QStringLiteral("Sondersaison"));
        plat::setText(f.findChild<QLineEdit *>(QStringLiteral("txtBis")), ende.toString(kDatum));
        drücken(f.findChild<QPushButton *>(QStringLiteral("cmdSpeichern")));
    };
    menüeintrag("mnuSaisonzeiten");
    EXPECT_EQ(vorschlag, beginn.toString(kDatum));
    EXPECT_TRUE(antworten.records().isEmpty()) << meldungen().toStdString();
    EXPECT_EQ(wert(kBeispieldaten,
                   QStringLiteral("SELECT Saisonbezeichnung FROM tbSaisonzeiten WHERE Start = ? AND Ende = ?"),
                   {QDateTime(beginn, QTime(0, 0)), QDateTime(ende, QTime(0, 0))})
                  .toString(),
              "Sondersaison");

    // The season price of the room in the settings dialog's rooms page.
    QString zimmerzeile;
    frmSaisonpreise::WährendOffen() = [&](frmSaisonpreise &f) {
        zimmerzeile = plat::text(f.lbZimmer());
        plat::setText(f.findChild<QLineEdit *>(QStringLiteral("txtSonder")), QStringLiteral("88,50"));
        drücken(f.findChild<QPushButton *>(QStringLiteral("cmdSpeichern")));
    };
    antworten.clear();
    antworten.answer(plat::vbOK); // the note that other workstations must start anew
    menüeintrag("mnuDateiParameter", [&] {
        frmParameter *d = frmParameter::Geladen();
        ASSERT_NE(d, nullptr);
        d->SeiteWählen(frmParameter::Bezeichnungen);
        auto *position = qobject_cast<QComboBox *>(einstellung("cboPosition"));
        ASSERT_NE(position, nullptr);
        position->setCurrentIndex(position->findText(QString::number(zimmer)));
        emit position->activated(position->currentIndex());
        drücken(einstellung("cmdSaisonpreise"));
        drücken(einstellung("cmdOK"));
    });
    EXPECT_EQ(frmParameter::Geladen(), nullptr);
    EXPECT_EQ(zimmerzeile, QStringLiteral("Preise für Zimmer '") + bezeichnung + QLatin1Char('\''));
    EXPECT_DOUBLE_EQ(wert(kBeispieldaten, QStringLiteral("SELECT PreisSondersaison FROM tbZimmernummern WHERE "
                                                         "Zimmernummer = ?"),
                          {zimmer})
                         .toDouble(),
                     88.5);
    EXPECT_EQ(antworten.records().size(), 1) << meldungen().toStdString();
    ASSERT_NE(planfenster(), nullptr) << "the plan is back after the settings dialog";

    // A new stay of three nights in that season, priced by the season button.
    const QDate von = beginn.addDays(3), bis = von.addDays(3);
    ASSERT_TRUE(zimmerFrei(zimmer, von, bis));
    antworten.clear();
    ReservierungsFenster *f =
        neueReservierungFürNeuenGast(antworten, von, bis, zimmer, QStringLiteral("Brodersen"), QStringLiteral("Kai"));
    ASSERT_NE(f, nullptr);

    QWidget *saisonknopf = f->Steuerelement(QStringLiteral("cmdSaisonpreis"));
    ASSERT_NE(saisonknopf, nullptr);
    antworten.clear();
    antworten.answer(plat::vbOK); // the seasons and prices found
    drücken(saisonknopf);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_TRUE(antworten.messages()[0].text.contains(QStringLiteral("Folgende Saisonzeiten und Preise wurden gefunden:")));
    EXPECT_TRUE(antworten.messages()[0].text.contains(QStringLiteral("Sondersaison"))) << meldungen().toStdString();
    EXPECT_EQ(plat::text(f->Steuerelement(QStringLiteral("fldPreis"))), "265,50");
    EXPECT_EQ(plat::backColor(saisonknopf), 0xADFF95) << "green while the total is the season price";
    f->KürzelVorschlagen();
    antworten.clear();
    ASSERT_TRUE(f->Speicher().Reserv()) << meldungen().toStdString();
    const qint32 id = plat::text(f->Steuerelement(QStringLiteral("fldID"))).toInt();
    ASSERT_GT(id, 0);
    frmReservierung::Instanz().Schließen();

    plat::db::Database daten = plat::db::Database::open(datei(kBeispieldaten), plat::db::passwordConnect());
    plat::db::Recordset rs = daten.openRecordset(
        QStringLiteral("SELECT b.Zimmernummer, b.Von, b.Bis, b.Preis, a.LastName FROM tblBelegung b "
                       "JOIN Address a ON a.ID = b.GastID WHERE b.ID = ?"),
        {id});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(0).toInt(), zimmer);
    EXPECT_EQ(rs.value(1).toDateTime().date(), von);
    EXPECT_EQ(rs.value(2).toDateTime().date(), bis);
    EXPECT_DOUBLE_EQ(rs.value(3).toDouble(), 3 * 88.5);
    EXPECT_EQ(rs.value(4).toString(), "Brodersen");

    // Opened again, the dialog shows the total as the season price.
    NeueReservierung = false;
    frmReservierung::Instanz().lnIdBelegung = id;
    f = frmReservierung::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(plat::backColor(f->Steuerelement(QStringLiteral("cmdSaisonpreis"))), 0xADFF95);
    frmReservierung::Instanz().Schließen();
}

TEST_F(Stammdaten, I_EineUmbenannteUndUmgefaerbteBelegungsartZeigtDerPlanNachDemNeuaufbau)
{
    // A stay the plan shows over at least two nights, of a type with a
    // colour of its own; its type is the one renamed.
    frmMain *f = planfenster();
    ASSERT_NE(f, nullptr);
    auto *fläche = f->findChild<PlanWidget *>(QStringLiteral("Plan"));
    ASSERT_NE(fläche, nullptr);
    QMap<qint32, int> nächte;
    for (size_t i = 0; i < fläche->Ansicht().PlanZellen.size() && i < fläche->Ansicht().Zellen.size(); ++i)
        if (fläche->Ansicht().Zellen[i].Sichtbar && fläche->Ansicht().PlanZellen[i].ResID > 0)
            ++nächte[fläche->Ansicht().PlanZellen[i].ResID];
    qint32 stay = 0;
    int art = 0;
    for (auto it = nächte.cbegin(); it != nächte.cend() && stay == 0; ++it) {
        const int a = wert(kBeispieldaten, QStringLiteral("SELECT Belegungsart FROM tblBelegung WHERE ID = ?"), {it.key()})
                          .toInt();
        if (it.value() >= 2 && a >= 1 && a <= 8 && !BelegungsartNamen[size_t(a)].trimmed().isEmpty()) {
            stay = it.key();
            art = a;
        }
    }
    ASSERT_GT(stay, 0) << "the plan shows no stay of two nights";
    constexpr qint32 kFarbe = 0x8080FF;
    const QString kName = QStringLiteral("Laufkunde");
    for (int k = 0; k <= 8; ++k)
        ASSERT_NE(BelegungsartFarben[size_t(k)], kFarbe) << k;

    antworten.clear();
    antworten.answer(plat::vbOK).answerInput(kName).answerColor(kFarbe);
    menüeintrag("mnuDateiParameter", [&] {
        frmParameter *d = frmParameter::Geladen();
        ASSERT_NE(d, nullptr);
        d->SeiteWählen(frmParameter::Farben);
        rechtsKlick(einstellung("optBelArt", art));
        EXPECT_EQ(plat::text(einstellung("optBelArt", art)), kName);
        drücken(einstellung("cmdFarbeEinstellen", art));
        EXPECT_EQ(plat::backColor(einstellung("fldColor", art)), kFarbe);
        drücken(einstellung("cmdOK"));
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmParameter::Geladen(), nullptr);
    EXPECT_FALSE(antworten.unexpected()) << antworten.failures().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(antworten.remaining(), 0);

    // Stored: the settings rows and the types' table.
    const QString feld = QStringLiteral("F%1").arg(art + 1);
    EXPECT_EQ(wert(kBeispieldaten, QStringLiteral("SELECT %1 FROM tblParameter WHERE Satz = 'Belegungsarten'").arg(feld))
                  .toString()
                  .trimmed(),
              kName);
    EXPECT_EQ(wert(kBeispieldaten, QStringLiteral("SELECT %1 FROM tblParameter WHERE Satz = 'Farben'").arg(feld)).toString(),
              QString::number(kFarbe));
    EXPECT_EQ(wert(kBeispieldaten, QStringLiteral("SELECT BelegungsArt FROM tbBelegArten WHERE BelegungsID = ?"), {art})
                  .toString()
                  .trimmed(),
              kName);

    // The rebuilt plan: the type's button with the new caption and colour,
    // the stay's nights after the first in the new colour.
    f = planfenster();
    ASSERT_NE(f, nullptr);
    auto *knopf = f->findChild<QPushButton *>(QStringLiteral("optBelArt_%1").arg(art));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text(), kName);
    EXPECT_TRUE(knopf->styleSheet().contains(plat::colorFromVb(kFarbe).name())) << knopf->styleSheet().toStdString();
    fläche = f->findChild<PlanWidget *>(QStringLiteral("Plan"));
    ASSERT_NE(fläche, nullptr);
    int neuGefärbt = 0;
    for (size_t i = 0; i < fläche->Ansicht().PlanZellen.size() && i < fläche->Ansicht().Zellen.size(); ++i)
        if (fläche->Ansicht().PlanZellen[i].ResID == stay && fläche->Ansicht().Zellen[i].Füllfarbe == kFarbe)
            ++neuGefärbt;
    EXPECT_GE(neuGefärbt, 1);
    EXPECT_EQ(BelegungsartFarben[size_t(art)], kFarbe);
}

} // namespace
} // namespace frontdesk
