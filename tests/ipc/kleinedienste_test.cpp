// Stavenor's small shared services: the file test, the quote check, the user
// name and the info window.
#include "ipctest.h"

#include "common/clsdoppanf.h"
#include "common/clsuser.h"
#include "main/startup/dateiexistiert.h"
#include "main/startup/frmadresse.h"
#include "platform/core/dialogs.h"
#include "platform/ipc/programstarter.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using stavenor::DateiExistiert;

TEST(DoppZeichen, ungeradeAnzahlDoppelterAnfuehrungszeichen)
{
    const clsDoppAnf doppAnf;
    const struct {
        QString text;
        bool ungerade;
    } faelle[] = {
        {"", false},
        {"Pension Müller", false},
        {"Hotel \"Post", true},
        {"Hotel \"Post\"", false},
        {"\"a\" \"b", true},
        {"''", false},
    };
    for (const auto &fall : faelle)
        EXPECT_EQ(doppAnf.DoppZeichen(fall.text), fall.ungerade) << fall.text.toStdString();
}

TEST(NameDesUsers, istDerAnmeldenameDesProzessbesitzers)
{
    QProcess id;
    id.start("id", {"-un"});
    ASSERT_TRUE(id.waitForFinished(30000));
    const QString erwartet = QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed();
    ASSERT_FALSE(erwartet.isEmpty());

    const QString name = clsUser().NameDesUsers();
    EXPECT_EQ(name, erwartet);
    EXPECT_FALSE(name.contains(QChar(0)));
}

TEST(DateiExistiert, dateienOrdnerUndMusterOhneRuecksichtAufGrossschreibung)
{
    testsupport::TestEnvironment env;
    const QString ordner = env.programFolder();
    QDir(ordner).mkdir("Rechnungen");
    for (const char *name : {"Lokal.mdb", "rechnung.docx", "adress"}) {
        QFile file(ordner + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    plat::ScriptedAnswerer answerer; // no message may appear
    plat::ScopedDialogs scoped(answerer);

    const struct {
        QString pfad;
        bool vorhanden;
    } faelle[] = {
        {ordner + "\\Lokal.mdb", true},
        {ordner + "\\LOKAL.MDB", true},
        {ordner + "\\Zentral.mdb", false},
        {ordner + "\\*.mdb", true},
        {ordner + "\\*.MDB", true},
        {ordner + "\\*.xls", false},
        {ordner + "\\Rechnungen", true},
        {ordner + "\\Rechnungen\\", false}, // as the system's file search: a name, not a folder's content
        {ordner + "\\Angebote", false},
        {ordner + "\\rechnung.doc", true},
        {ordner + "\\*.doc", true},
        {ordner + "\\adress.exe", true},
        {ordner + "\\Talverin.exe", false},
        {ordner + "\\fehlt\\*.mdb", false},
        {"", false},
    };
    for (const auto &fall : faelle)
        EXPECT_EQ(DateiExistiert(fall.pfad), fall.vorhanden) << fall.pfad.toStdString();
    EXPECT_TRUE(answerer.records().isEmpty());
}

TEST(InfoFenster, zeigtTitelUndProgrammordnerUndOeffnetDieInternetadresse)
{
    testsupport::TestEnvironment env;
    plat::ipc::StartRecorder recorder;
    stavenor::frmAdresse fenster("Pension Seeblick");
    fenster.show();

    EXPECT_EQ(fenster.windowTitle(), "'Pension Seeblick' Info");
    auto *lbPfad = fenster.findChild<QLabel *>("lbPfad");
    ASSERT_NE(lbPfad, nullptr);
    EXPECT_EQ(lbPfad->text(), env.programFolder());

    auto *lbInternet = fenster.findChild<QLabel *>("lbInternet");
    ASSERT_NE(lbInternet, nullptr);
    QTest::mouseClick(lbInternet, Qt::LeftButton);
    ASSERT_EQ(recorder.calls.size(), 1);
    EXPECT_EQ(recorder.calls[0].url, QUrl("http://" + plat::InfoFenster::Internetadresse));

    // A failure to open it is ignored.
    recorder.openSucceeds = false;
    QTest::mouseClick(lbInternet, Qt::LeftButton);
    EXPECT_EQ(recorder.calls.size(), 2);
    EXPECT_TRUE(fenster.isVisible());

    auto *cmdSchliessen = fenster.findChild<QPushButton *>("cmdSchliessen");
    ASSERT_NE(cmdSchliessen, nullptr);
    QTest::mouseClick(cmdSchliessen, Qt::LeftButton);
    EXPECT_FALSE(fenster.isVisible());
}
