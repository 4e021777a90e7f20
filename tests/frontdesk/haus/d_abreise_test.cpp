// The house's first departure: check in and check out from the plan's
// context menu, "Rechnung schreiben?" answered yes, the invoice made in the
// real invoice window. The invoice holds the three nights at the lodging rate
// and the breakfast at the full rate; its totals and VAT lines are computed
// here from the stay and compared with what is stored and what the shown
// document prints.
#include "tests/frontdesk/haus/haus_support.h"

#include "main/invoicing/frmabrechnen.h"
#include "main/plan/plankontextmenue.h"
#include "main/reservation/frmreservierung.h"
#include "main/invoicewindow/frmrechnungpo.h"
#include "main/startup/rechnungsfenster.h"
#include "platform/core/vbformat.h"
#include "platform/gui/controlevents.h"
#include "platform/word/engine.h"
#include "tests/documents/druckbild.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cmath>

using namespace stavenor;

namespace frontdesk {
namespace {

QString betrag(double wert) { return plat::Format(wert, QStringLiteral("#,##0.00")); }
double gerundet(double wert) { return std::round(wert * 100) / 100; }

class Abreise : public HausSchritt {
protected:
    QStringList gezeigt;
    // The settle dialog the printed invoice opens is closed unanswered: the
    // payments are the next step's.
    QList<qint32> abgerechnet;
    QTimer wächter;

    void SetUp() override
    {
        HausSchritt::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_GT(tagWerte().ersteBuchung, 0) << "the booking step did not run";
        plat::word::setShowFunction([this](const QString &pfad) { gezeigt << pfad; });
        KontextmenüAnzeigen() = nullptr;
        wächter.setInterval(1);
        QObject::connect(&wächter, &QTimer::timeout, [this] {
            if (auto *dialog = dynamic_cast<frmAbrechnen *>(QApplication::activeModalWidget())) {
                abgerechnet << dialog->idRechnung;
                dialog->cmdAbrrechen()->click();
            }
        });
        wächter.start();
    }
    void TearDown() override
    {
        plat::word::setShowFunction(nullptr);
        Rechnungsfenster::BeimZeigen() = nullptr;
        frmReservierung::Instanz().Schließen();
    }
    QString meldungen() const { return antworten.messageTexts().join(QStringLiteral(" | ")); }
    void menü(const char *eintrag) { kontextmenüAusführen(tagWerte().ersteBuchung, eintrag); }
};

TEST_F(Abreise, E_CheckInCheckOutUndDieErsteRechnungDesHauses)
{
    const qint32 id = tagWerte().ersteBuchung;
    menü("mnuKontCheckIn");
    EXPECT_TRUE(antworten.records().isEmpty()) << meldungen().toStdString();
    EXPECT_TRUE(wert(kHausdaten, QStringLiteral("SELECT Checked FROM tblBelegung WHERE ID = ?"), {id}).toBool());

    // What the invoice must hold, from the stay: the nights at the lodging
    // rate, the breakfast of nights times guests at the article's rate.
    const double übernachtung =
        wert(kHausdaten, QStringLiteral("SELECT Preis FROM tblBelegung WHERE ID = ?"), {id}).toDouble();
    ASSERT_DOUBLE_EQ(übernachtung, 3 * 78.5);
    const double frühstück =
        wert(kHausdaten, QStringLiteral("SELECT MengePo * PreisPo FROM tbRePosten WHERE IDBelegung = ?"), {id}).toDouble();
    ASSERT_GT(frühstück, 0) << "no breakfast posted";
    const int satzÜbernachtung = wert(kHausdaten, QStringLiteral("SELECT Steuersatz FROM tbSteuerschluessel WHERE "
                                                                 "Standard <> 0"))
                                     .toInt();
    const int satzFrühstück =
        wert(kHausdaten, QStringLiteral("SELECT s.Steuersatz FROM tbRePosten p JOIN tbSteuerschluessel s ON "
                                        "s.IDSteuerschluessel = p.IDSteuerschlüssel WHERE p.IDBelegung = ?"),
             {id})
            .toInt();
    ASSERT_EQ(satzÜbernachtung, 7);
    ASSERT_EQ(satzFrühstück, 19);
    const double steuerÜbernachtung = gerundet(übernachtung * 7 / 107);
    const double steuerFrühstück = gerundet(frühstück * 19 / 119);
    const double brutto = übernachtung + frühstück;

    Rechnungsfenster::BeimZeigen() = [&](Rechnungsfenster &r) {
        plat::press(qobject_cast<QAbstractButton *>(r.Steuerelement(QStringLiteral("cmdDrucken"))));
    };
    antworten.answer(plat::vbYes);
    menü("mnuKontCheck_aus");
    ASSERT_FALSE(antworten.messageTexts().isEmpty());
    EXPECT_EQ(antworten.messageTexts()[0], "Rechnung schreiben?");
    EXPECT_EQ(antworten.messageTexts().size(), 1) << meldungen().toStdString();
    EXPECT_FALSE(wert(kHausdaten, QStringLiteral("SELECT Checked FROM tblBelegung WHERE ID = ?"), {id}).toBool());

    // The house's first invoice, with its true totals, the stay and its
    // breakfast billed.
    ASSERT_EQ(wert(kHausdaten, QStringLiteral("SELECT COUNT(*) FROM tbRechnungen")).toInt(), 1) << meldungen().toStdString();
    const qint32 nummer = wert(kHausdaten, QStringLiteral("SELECT ReNummer FROM tbRechnungen")).toInt();
    EXPECT_EQ(nummer, 1);
    EXPECT_EQ(wert(kHausdaten, QStringLiteral("SELECT IST_Rechnung FROM tbRechnungen")).toString(), "R");
    EXPECT_NEAR(wert(kHausdaten, QStringLiteral("SELECT BetragBrutto FROM tbRechnungen")).toDouble(), brutto, 0.005);
    EXPECT_NEAR(wert(kHausdaten, QStringLiteral("SELECT BetragMWST FROM tbRechnungen")).toDouble(),
                steuerÜbernachtung + steuerFrühstück, 0.005);
    EXPECT_EQ(wert(kHausdaten, QStringLiteral("SELECT Abgerechnet FROM tblBelegung WHERE ID = ?"), {id}).toInt(), 1);
    EXPECT_EQ(wert(kHausdaten, QStringLiteral("SELECT AbgerechnetPo FROM tbRePosten WHERE IDBelegung = ?"), {id}).toString(),
              "Ja");
    EXPECT_EQ(abgerechnet, QList<qint32>{nummer});
    tagWerte().rechnung = nummer;
    tagWerte().rechnungsbetrag = brutto;

    // The document went to the show function; printed, it holds the guest,
    // the sender the house typed, the totals and a VAT line per rate.
    ASSERT_EQ(gezeigt.size(), 1) << meldungen().toStdString();
    druckbild::Drucker drucker;
    if (!drucker.vorhanden())
        GTEST_SKIP() << "LibreOffice (soffice) oder pdftotext ist nicht installiert";
    const QString inhalt = drucker.text(gezeigt[0]);
    const QStringList gedruckt{QStringLiteral("Tiedemann"),
                               kAbsender[0],
                               kAbsender[2],
                               kAbsender[3] + QLatin1Char(' ') + kAbsender[4],
                               betrag(brutto),
                               betrag(steuerÜbernachtung + steuerFrühstück),
                               QStringLiteral("7% MwSt auf %1").arg(betrag(übernachtung - steuerÜbernachtung)),
                               QStringLiteral("19% MwSt auf %1").arg(betrag(frühstück - steuerFrühstück))};
    for (const QString &w : gedruckt)
        EXPECT_TRUE(inhalt.contains(w)) << w.toStdString() << "\n" << inhalt.toStdString();
    EXPECT_FALSE(inhalt.contains(QStringLiteral("Kein aktueller Datensatz")));
}

} // namespace
} // namespace frontdesk
