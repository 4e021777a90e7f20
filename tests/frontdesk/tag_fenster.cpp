// The windows as the later steps of the day use them.
#include "tests/frontdesk/tag_fenster.h"

#include "main/plan/frmmain.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/programmwerte.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"
#include "tests/frontdesk/tag_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace stavenor;

namespace frontdesk {

frmMain *planfenster()
{
    return dynamic_cast<frmMain *>(GeladenesHauptfenster());
}

void menüeintrag(const char *name, const std::function<void()> &imFenster)
{
    frmMain *f = planfenster();
    ASSERT_NE(f, nullptr);
    QAction *eintrag = f->Menüeintrag(QString::fromUtf8(name));
    ASSERT_NE(eintrag, nullptr) << name;
    if (imFenster)
        QTimer::singleShot(0, [imFenster] {
            imFenster();
            // A step that failed leaves no window waiting.
            if (QWidget *offen = QApplication::activeModalWidget())
                offen->close();
        });
    eintrag->trigger();
}

void drücken(QWidget *w)
{
    auto *knopf = qobject_cast<QAbstractButton *>(w);
    ASSERT_NE(knopf, nullptr);
    plat::press(knopf);
}

ReservierungsFenster *neueReservierungFürNeuenGast(plat::ScriptedAnswerer &antworten, const QDate &von,
                                                   const QDate &bis, qint32 zimmer, const QString &name,
                                                   const QString &vorname)
{
    NeueReservierung = true;
    VorgabeVon = QDateTime(von, QTime(0, 0));
    VorgabeBis = QDateTime(bis, QTime(0, 0));
    frmReservierung::Instanz().lnIDzimmer = zimmer;
    frmReservierung::Instanz().lnIdBelegung = 0;
    ReservierungsFenster *f = frmReservierung::Instanz().Öffnen();
    if (!f) {
        ADD_FAILURE() << "the reservation dialog did not open";
        return nullptr;
    }
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    return neuenGastEintippen(f, antworten, name, vorname) ? f : nullptr;
}

bool neuenGastEintippen(ReservierungsFenster *f, plat::ScriptedAnswerer &antworten, const QString &name,
                        const QString &vorname)
{
    auto *gast = qobject_cast<plat::DataCombo *>(f->Steuerelement(QStringLiteral("cboGastNeu")));
    if (!gast) {
        ADD_FAILURE() << "cboGastNeu";
        return false;
    }
    plat::setText(gast, QString());
    antworten.answer(plat::vbOK); // the typed name is a new address
    gast->setFocus();
    QTest::keyClicks(gast->lineEdit(), name);
    if (!f->NeueAdresse) {
        ADD_FAILURE() << "no new address: " << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
        return false;
    }
    plat::setText(f->Steuerelement(QStringLiteral("txtVorname")), vorname);
    plat::setText(f->Steuerelement(QStringLiteral("cboLand")), QStringLiteral("Deutschland"));
    plat::setText(f->Steuerelement(QStringLiteral("fldAnzahlGäste")), QStringLiteral("2"));
    return true;
}

bool zimmerFrei(qint32 zimmer, const QDate &von, const QDate &bis)
{
    return wert(kBeispieldaten,
                QStringLiteral("SELECT COUNT(*) FROM tblBelegung WHERE Zimmernummer = ? AND Von < ? AND Bis > ?"),
                {zimmer, QDateTime(bis, QTime(0, 0)), QDateTime(von, QTime(0, 0))})
               .toInt()
        == 0;
}

} // namespace frontdesk
