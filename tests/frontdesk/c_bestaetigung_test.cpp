// The confirmation of the day's first stay: the reservation dialog's
// confirmation button runs the document engine, the document is stored under
// "Bestätigungen" by the stay's short info and handed to the word processor
// (recorded here), and it prints with the guest's name, the dates and the
// amount. The document menu opens the stored confirmation again, and a
// numbered confirmation of the second stay from the invoice window gets the
// next confirmation number.
#include "tests/frontdesk/tag_support.h"

#include "main/invoicewindow/frmrechnungpo.h"
#include "main/invoicing/frmabrechnen.h"
#include "main/invoicing/rechnungsposten.h"
#include "main/reservation/dokumentrahmen.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/startup/programmwerte.h"
#include "platform/core/vbformat.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/ipc/programstarter.h"
#include "platform/word/engine.h"
#include "tests/documents/druckbild.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QDirIterator>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace stavenor;

namespace frontdesk {
namespace {

class Bestaetigung : public ::testing::Test {
protected:
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    QStringList gezeigt;

    // The reservation dialog on stay `id`, active.
    ReservierungsFenster *öffnen(qint32 id)
    {
        NeueReservierung = false;
        frmReservierung::Instanz().lnIdBelegung = id;
        ReservierungsFenster *f = frmReservierung::Instanz().Öffnen();
        EXPECT_NE(f, nullptr);
        if (f) {
            f->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        }
        return f;
    }

    void SetUp() override
    {
        ASSERT_TRUE(bereit());
        ASSERT_TRUE(stavenorLäuft(antworten));
        ASSERT_GT(tagWerte().ersteBuchung, 0) << "the booking step did not run";
        plat::word::setShowFunction([this](const QString &pfad) { gezeigt << pfad; });
        Rechnungsposten::BeimZeigen() = [](Rechnungsposten &p) { p.cmdOK_Click(); };
    }
    void TearDown() override
    {
        Rechnungsfenster::BeimZeigen() = nullptr;
        frmReservierung::Instanz().Schließen();
        plat::word::setShowFunction(nullptr);
        Rechnungsposten::BeimZeigen() = nullptr;
    }
};

TEST_F(Bestaetigung, D_DieBestaetigungLiegtUnterIhremKuerzelUndDruecktGastDatenUndBetrag)
{
    const qint32 id = tagWerte().ersteBuchung;
    NeueReservierung = false;
    frmReservierung::Instanz().lnIdBelegung = id;
    ReservierungsFenster *f = frmReservierung::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    QWidget *knopf = f->Steuerelement(QStringLiteral("cmdBestVorschau"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(plat::text(knopf), "Bestätigung (ein&f.)");
    EXPECT_TRUE(knopf->isEnabled());
    plat::press(qobject_cast<QAbstractButton *>(knopf));
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();

    const QString kürzel = wert(kBeispieldaten, QStringLiteral("SELECT Kürzel FROM tblBelegung WHERE ID = ?"), {id}).toString();
    ASSERT_FALSE(kürzel.isEmpty());
    ASSERT_EQ(gezeigt.size(), 1);
    const QFileInfo dokument(gezeigt[0]);
    EXPECT_EQ(dokument.fileName(), kürzel + QStringLiteral(".docx"));
    EXPECT_EQ(dokument.dir().dirName(), "Bestätigungen");
    EXPECT_TRUE(dokument.isFile());

    druckbild::Drucker drucker;
    if (!drucker.vorhanden())
        GTEST_SKIP() << "LibreOffice (soffice) oder pdftotext ist nicht installiert";
    const QString inhalt = drucker.text(dokument.filePath());
    plat::db::Database daten = plat::db::Database::open(datei(kBeispieldaten), plat::db::passwordConnect());
    plat::db::Recordset rs =
        daten.openRecordset(QStringLiteral("SELECT Von, Bis, Preis FROM tblBelegung WHERE ID = ?"), {id});
    ASSERT_FALSE(rs.eof());
    const QStringList erwartet = {QStringLiteral("Tiedemann"), rs.value(0).toDateTime().date().toString(QStringLiteral("dd.MM.yyyy")),
                                  rs.value(1).toDateTime().date().toString(QStringLiteral("dd.MM.yyyy")),
                                  plat::Format(rs.value(2).toDouble(), QStringLiteral("#,##0.00"))};
    for (const QString &w : erwartet)
        EXPECT_TRUE(inhalt.contains(w)) << w.toStdString() << "\n" << inhalt.toStdString();
}

// The document menu's "vorhandene Bestätigung öffnen" hands the stored
// confirmation to the word processor again.
TEST_F(Bestaetigung, D_DasDokumentmenueOeffnetDieGespeicherteBestaetigungWieder)
{
    const qint32 id = tagWerte().ersteBuchung;
    const QString kürzel = wert(kBeispieldaten, QStringLiteral("SELECT Kürzel FROM tblBelegung WHERE ID = ?"), {id}).toString();
    const QFileInfo gespeichert(datei(QStringLiteral("Bestätigungen/") + kürzel + QStringLiteral(".docx")));
    ASSERT_TRUE(gespeichert.isFile()) << gespeichert.filePath().toStdString();
    ReservierungsFenster *f = öffnen(id);
    ASSERT_NE(f, nullptr);
    QAction *eintrag = f->Menüeintrag(QStringLiteral("mnuVorhBest"));
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(eintrag->text(), "vorhandene Bestätigung öffnen");
    plat::ipc::StartRecorder starter;
    eintrag->trigger();
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(starter.calls.size(), 1);
    EXPECT_FALSE(starter.calls[0].program);
    EXPECT_EQ(QFileInfo(starter.calls[0].url.toLocalFile()).canonicalFilePath(), gespeichert.canonicalFilePath());
}

// The invoice window's confirmation button ("Best&ä- tigung") on the second
// stay: a confirmation document with the next confirmation counter, whose
// printed number carries it, handed to the word processor; the stay stays
// open for its invoice.
TEST_F(Bestaetigung, D_EineNummerierteBestaetigungAusDemRechnungsfensterBekommtDieNaechsteNummer)
{
    const qint32 id = tagWerte().zweiteBuchung;
    ASSERT_GT(id, 0);
    const QString daten = kBeispieldaten;
    const qint32 zählerVorher = wert(daten, QStringLiteral("SELECT MAX(BesZaehler) FROM tbRechnungen")).toInt();
    const qint32 nummerVorher = wert(daten, QStringLiteral("SELECT MAX(ReNummer) FROM tbRechnungen")).toInt();
    // The settle dialog is not to come up for a confirmation; closed if it does.
    int abrechnen = 0;
    QTimer wächter;
    wächter.setInterval(1);
    QObject::connect(&wächter, &QTimer::timeout, [&] {
        if (auto *dialog = dynamic_cast<frmAbrechnen *>(QApplication::activeModalWidget())) {
            ++abrechnen;
            dialog->cmdAbrrechen()->click();
        }
    });
    wächter.start();
    QString beschriftung;
    QStringList meldungenImFenster;
    Rechnungsfenster::BeimZeigen() = [&](Rechnungsfenster &r) {
        auto *knopf = qobject_cast<QAbstractButton *>(r.Steuerelement(QStringLiteral("cmdEinzelRechnung"), 2));
        ASSERT_NE(knopf, nullptr);
        beschriftung = knopf->text();
        antworten.clear();
        plat::press(knopf);
        meldungenImFenster << antworten.messageTexts();
    };
    ReservierungsFenster *f = öffnen(id);
    ASSERT_NE(f, nullptr);
    plat::press(qobject_cast<QAbstractButton *>(f->Steuerelement(QStringLiteral("cmdRechnung"))));
    frmReservierung::Instanz().Schließen();
    EXPECT_EQ(beschriftung, "Best&ä- tigung");
    EXPECT_EQ(abrechnen, 0);
    EXPECT_TRUE(meldungenImFenster.isEmpty()) << meldungenImFenster.join(QStringLiteral(" | ")).toStdString();

    const qint32 nummer = wert(daten, QStringLiteral("SELECT MAX(ReNummer) FROM tbRechnungen")).toInt();
    ASSERT_EQ(nummer, nummerVorher + 1);
    EXPECT_EQ(wert(daten, QStringLiteral("SELECT IST_Rechnung FROM tbRechnungen WHERE ReNummer = ?"), {nummer}).toString(), "B");
    const qint32 zähler = wert(daten, QStringLiteral("SELECT BesZaehler FROM tbRechnungen WHERE ReNummer = ?"), {nummer}).toInt();
    EXPECT_EQ(zähler, zählerVorher + 1);
    const QString eigen = wert(daten, QStringLiteral("SELECT Renummer_eigen FROM tbRechnungen WHERE ReNummer = ?"), {nummer}).toString();
    EXPECT_TRUE(eigen.startsWith(QLatin1Char('B'))) << eigen.toStdString();
    EXPECT_TRUE(eigen.contains(plat::Format(double(zähler), QStringLiteral("0000")))) << eigen.toStdString();
    EXPECT_EQ(spalte(daten, QStringLiteral("SELECT IDBelegung FROM tbRechnungen_zu_Posten WHERE IDRechnung = ? AND IDBelegung > 0"),
                     {nummer}),
              QStringList{QString::number(id)});
    EXPECT_EQ(wert(daten, QStringLiteral("SELECT Abgerechnet FROM tblBelegung WHERE ID = ?"), {id}).toInt(), 0);

    ASSERT_EQ(gezeigt.size(), 1);
    druckbild::Drucker drucker;
    if (!drucker.vorhanden())
        GTEST_SKIP() << "LibreOffice (soffice) oder pdftotext ist nicht installiert";
    const QString inhalt = drucker.text(gezeigt[0]);
    for (const QString &w : {QStringLiteral("Ohlsen"), eigen.trimmed()})
        EXPECT_TRUE(inhalt.contains(w)) << w.toStdString() << "\n" << inhalt.toStdString();
}

} // namespace
} // namespace frontdesk
