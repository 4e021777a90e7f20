// The confirmation of the day's first stay: the reservation dialog's
// confirmation button runs the document engine, the document is stored under
// "Bestätigungen" by the stay's short info and handed to the word processor
// (recorded here), and it prints with the guest's name, the dates and the
// amount.
#include "tests/frontdesk/tag_support.h"

#include "main/invoicing/rechnungsposten.h"
#include "main/reservation/dokumentrahmen.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/startup/programmwerte.h"
#include "platform/core/vbformat.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/word/engine.h"
#include "tests/documents/druckbild.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QFileInfo>
#include <QTest>

using namespace stavenor;

namespace frontdesk {
namespace {

class Bestaetigung : public ::testing::Test {
protected:
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    QStringList gezeigt;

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

} // namespace
} // namespace frontdesk
