// Arrival and departure of the day's first guest through the plan's context
// menu: check in, check out with "Rechnung schreiben?" answered yes, the real
// invoice window with the stay, an extra article added and the invoice
// created: the next invoice number, the VAT, and the printed totals.
#include "tests/frontdesk/tag_support.h"

#include "main/invoicing/frmabrechnen.h"
#include "main/invoicewindow/frmrechnungpo.h"
#include "main/plan/plankontextmenue.h"
#include "main/plan/planzellen.h"
#include "main/startup/programmwerte.h"
#include "platform/core/vbformat.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"
#include "platform/word/engine.h"
#include "tests/documents/druckbild.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QAction>
#include <QComboBox>
#include <QMenu>

#include <memory>

using namespace stavenor;

namespace frontdesk {
namespace {

class Abreise : public ::testing::Test {
protected:
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    QStringList gezeigt;
    PlanAnsicht ansicht;
    PlanKontext kontext;
    // The settle dialog the printed invoice opens is closed unanswered: the
    // payments are the next step's.
    QList<qint32> abgerechnet;
    QTimer wächter;

    void SetUp() override
    {
        ASSERT_TRUE(bereit());
        ASSERT_TRUE(stavenorLäuft(antworten));
        ASSERT_GT(tagWerte().ersteBuchung, 0) << "the booking step did not run";
        plat::word::setShowFunction([this](const QString &pfad) { gezeigt << pfad; });
        kontext.ansicht = &ansicht;
        kontext.neuZeichnen = [] {};
        ansicht.Felder.txtIDBelegung = QString::number(tagWerte().ersteBuchung);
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
    }

    // Runs the entry of the plan's context menu for the stay.
    void menü(const char *eintrag)
    {
        std::unique_ptr<QMenu> m(KontextmenüErzeugen(kontext, nullptr));
        QAction *a = m->findChild<QAction *>(QString::fromUtf8(eintrag));
        ASSERT_NE(a, nullptr) << eintrag;
        a->trigger();
    }
};

TEST_F(Abreise, E_CheckInCheckOutUndDieRechnungMitZusatzartikel)
{
    const qint32 id = tagWerte().ersteBuchung;
    const QString daten = kBeispieldaten;
    menü("mnuKontCheckIn");
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(wert(daten, QStringLiteral("SELECT Checked FROM tblBelegung WHERE ID = ?"), {id}).toBool());

    const qint32 höchsteVorher = wert(daten, QStringLiteral("SELECT MAX(ReNummer) FROM tbRechnungen")).toInt();
    const int dokumenteVorher = wert(daten, QStringLiteral("SELECT COUNT(*) FROM tbRechnungen")).toInt();
    QStringList zeilen;
    QString artikel;
    const QDate anreise = wert(daten, QStringLiteral("SELECT Von FROM tblBelegung WHERE ID = ?"), {id}).toDateTime().date();
    QStringList meldungenImFenster;
    Rechnungsfenster::BeimZeigen() = [&](Rechnungsfenster &r) {
        plat::FlexGrid *g = r.ctrPosten();
        ASSERT_NE(g, nullptr);
        for (int i = g->FixedRows(); i < g->Rows(); ++i)
            zeilen << g->TextMatrix(i, 0);
        // An extra article from the list, once.
        auto *box = qobject_cast<QComboBox *>(r.Steuerelement(QStringLiteral("cboArtikel")));
        ASSERT_NE(box, nullptr);
        ASSERT_GT(box->count(), 0);
        int i = box->findText(QStringLiteral("Telefon"), Qt::MatchStartsWith);
        if (i < 0)
            i = box->count() - 1;
        artikel = box->itemText(i);
        plat::setListIndex(box, i);
        if (r.Text(QStringLiteral("txtDatum")).isEmpty())
            r.TextSetzen(QStringLiteral("txtDatum"), anreise.toString(QStringLiteral("dd.MM.yyyy")));
        QWidget *bis = r.Steuerelement(QStringLiteral("txtDatBis"));
        if (bis && bis->isEnabled() && r.Text(QStringLiteral("txtDatBis")).isEmpty())
            r.TextSetzen(QStringLiteral("txtDatBis"), anreise.addDays(1).toString(QStringLiteral("dd.MM.yyyy")));
        if (r.Text(QStringLiteral("txtPreis")).isEmpty() || r.Text(QStringLiteral("txtPreis")) == QLatin1String("0"))
            r.TextSetzen(QStringLiteral("txtPreis"), QStringLiteral("4,50"));
        plat::press(qobject_cast<QAbstractButton *>(r.Steuerelement(QStringLiteral("cmdSpeichern"))));
        meldungenImFenster << antworten.messageTexts();
        plat::press(qobject_cast<QAbstractButton *>(r.Steuerelement(QStringLiteral("cmdDrucken"))));
        meldungenImFenster << antworten.messageTexts();
    };
    antworten.clear();
    antworten.answer(plat::vbYes);
    menü("mnuKontCheck_aus");
    ASSERT_FALSE(antworten.messageTexts().isEmpty());
    EXPECT_EQ(antworten.messageTexts()[0], "Rechnung schreiben?");
    EXPECT_EQ(antworten.messageTexts().size(), 1) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(wert(daten, QStringLiteral("SELECT Checked FROM tblBelegung WHERE ID = ?"), {id}).toBool());
    EXPECT_FALSE(zeilen.isEmpty());
    SCOPED_TRACE(artikel.toStdString());

    // The new invoice: the next number, the stay and the article on it.
    ASSERT_EQ(wert(daten, QStringLiteral("SELECT COUNT(*) FROM tbRechnungen")).toInt(), dokumenteVorher + 1);
    const qint32 nummer = wert(daten, QStringLiteral("SELECT MAX(ReNummer) FROM tbRechnungen")).toInt();
    EXPECT_EQ(nummer, höchsteVorher + 1);
    EXPECT_EQ(wert(daten, QStringLiteral("SELECT IST_Rechnung FROM tbRechnungen WHERE ReNummer = ?"), {nummer}).toString(), "R");
    // Its own printed number is given to no other document.
    const QString eigen = wert(daten, QStringLiteral("SELECT Renummer_eigen FROM tbRechnungen WHERE ReNummer = ?"), {nummer}).toString();
    EXPECT_FALSE(eigen.isEmpty());
    EXPECT_EQ(wert(daten, QStringLiteral("SELECT COUNT(*) FROM tbRechnungen WHERE Renummer_eigen = ?"), {eigen}).toInt(), 1);
    EXPECT_EQ(wert(daten, QStringLiteral("SELECT Abgerechnet FROM tblBelegung WHERE ID = ?"), {id}).toInt(), 1);
    const double preis = wert(daten, QStringLiteral("SELECT Preis FROM tblBelegung WHERE ID = ?"), {id}).toDouble();
    const double posten = wert(daten, QStringLiteral("SELECT SUM(MengePo * PreisPo) FROM tbRePosten WHERE IDBelegung = ?"), {id}).toDouble();
    const double brutto = wert(daten, QStringLiteral("SELECT BetragBrutto FROM tbRechnungen WHERE ReNummer = ?"), {nummer}).toDouble();
    EXPECT_NEAR(brutto, preis + posten, 0.005);
    EXPECT_GT(posten, 0);
    EXPECT_GT(wert(daten, QStringLiteral("SELECT BetragMWST FROM tbRechnungen WHERE ReNummer = ?"), {nummer}).toDouble(), 0);
    EXPECT_EQ(abgerechnet, QList<qint32>{nummer});
    tagWerte().rechnung = nummer;
    tagWerte().rechnungsbetrag = brutto;

    ASSERT_EQ(gezeigt.size(), 1) << meldungenImFenster.join(QStringLiteral(" | ")).toStdString();
    druckbild::Drucker drucker;
    if (!drucker.vorhanden())
        GTEST_SKIP() << "LibreOffice (soffice) oder pdftotext ist nicht installiert";
    const QString inhalt = drucker.text(gezeigt[0]);
    for (const QString &w : {QStringLiteral("Tiedemann"), plat::Format(brutto, QStringLiteral("#,##0.00"))})
        EXPECT_TRUE(inhalt.contains(w)) << w.toStdString() << "\n" << inhalt.toStdString();
}

} // namespace
} // namespace frontdesk
