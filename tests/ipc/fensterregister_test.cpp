// The window registry inside one program: which of its windows are announced
// and when they go, how a close request is carried out, and which entries of
// other processes count as running.
#include "ipctest.h"

#include "main/startup/fenstersuchen.h"
#include "platform/gui/windowregistry_hook.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/ipc/windowregistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using ipctest::waitUntil;
using stavenor::FensterSuchen;

namespace {

QStringList ownTitles()
{
    QStringList titles;
    for (const auto &w : plat::ipc::announcedWindows())
        if (w.pid == QCoreApplication::applicationPid())
            titles << w.title;
    return titles;
}

// A window that counts its close handler's runs and may refuse to close.
class Fenster : public QWidget {
public:
    explicit Fenster(const QString &title, bool refuses = false) : refuses_(refuses)
    {
        setWindowTitle(title);
        resize(200, 100);
    }
    int closeHandlerRuns = 0;
    QStringList titlesDuringClose; // what the registry said while the handler ran

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closeHandlerRuns;
        titlesDuringClose = ownTitles();
        refuses_ ? event->ignore() : event->accept();
    }

private:
    bool refuses_;
};

class FensterregisterImProgramm : public ::testing::Test {
protected:
    void SetUp() override { plat::installWindowRegistryHook(*qApp); }
    testsupport::TestEnvironment env;
};

} // namespace

TEST_F(FensterregisterImProgramm, kuendigtFensterMitIhremTitelAnUndFolgtTitelaenderungen)
{
    Fenster fenster("Adressverwaltung Version 4.01");
    EXPECT_TRUE(ownTitles().isEmpty()); // not shown yet
    fenster.show();
    EXPECT_EQ(ownTitles(), QStringList{"Adressverwaltung Version 4.01"});

    fenster.setWindowTitle("Blockbuchungen Version 4.05[*]");
    EXPECT_EQ(ownTitles(), QStringList{"Blockbuchungen Version 4.05"});
    fenster.setWindowModified(true);
    EXPECT_EQ(ownTitles(), QStringList{"Blockbuchungen Version 4.05*"});
}

TEST_F(FensterregisterImProgramm, kuendigtKeineMenuesAnAberDialogeUndMeldungen)
{
    Fenster fenster("Hauptfenster");
    fenster.show();
    QMenu menu;
    menu.setTitle("Adressverwaltung");
    menu.setWindowTitle("Adressverwaltung");
    menu.addAction("Eintrag");
    menu.popup(QPoint(10, 10));
    QMessageBox box(QMessageBox::Information, "Reservierung", "Gespeichert", QMessageBox::Ok, &fenster);
    box.setModal(false);
    box.show();

    EXPECT_EQ(ownTitles(), (QStringList{"Hauptfenster", "Reservierung"}));
}

TEST_F(FensterregisterImProgramm, entferntEinFensterErstNachDemSchliessenUndNichtBeimKurzenVerstecken)
{
    Fenster fenster("Adressverwaltung Version 4.01");
    fenster.show();
    fenster.close();
    EXPECT_EQ(fenster.titlesDuringClose, QStringList{"Adressverwaltung Version 4.01"});
    ASSERT_TRUE(waitUntil([] { return ownTitles().isEmpty(); }));

    fenster.show();
    EXPECT_EQ(ownTitles(), QStringList{"Adressverwaltung Version 4.01"});
    // Hidden and shown again before the loop runs: it stays announced.
    fenster.hide();
    fenster.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(ownTitles(), QStringList{"Adressverwaltung Version 4.01"});
}

TEST_F(FensterregisterImProgramm, einZerstoertesFensterIstSofortFort)
{
    auto fenster = std::make_unique<Fenster>("Adressverwaltung Version 4.01");
    fenster->show();
    ASSERT_EQ(ownTitles().size(), 1);
    fenster.reset();
    EXPECT_TRUE(ownTitles().isEmpty());
}

TEST_F(FensterregisterImProgramm, schliessenTrifftAlleTreffer_auchDieEigenenUndLaesstAbweisendeOffen)
{
    Fenster liste("Adressverwaltung Version 4.01");
    Fenster detail("ADRESSVERWALTUNG - Detail   Version 4.01");
    Fenster abweisend("Adressverwaltung - ungespeichert", true);
    Fenster plan("Stavenor Version 4.10");
    for (Fenster *f : {&liste, &detail, &abweisend, &plan})
        f->show();

    EXPECT_TRUE(FensterSuchen(false, "adressverwaltung"));
    // Carried out by the event loop, as a message from another program would be.
    EXPECT_EQ(liste.closeHandlerRuns, 0);
    ASSERT_TRUE(waitUntil([&] { return liste.isHidden() && detail.isHidden() && abweisend.closeHandlerRuns == 1; }));
    EXPECT_EQ(detail.closeHandlerRuns, 1);
    ASSERT_TRUE(waitUntil([] { return ownTitles().size() == 2; }));
    EXPECT_EQ(ownTitles(), (QStringList{"Adressverwaltung - ungespeichert", "Stavenor Version 4.10"}));
    EXPECT_TRUE(abweisend.isVisible());
    EXPECT_EQ(plan.closeHandlerRuns, 0);
}

TEST_F(FensterregisterImProgramm, schliessenBeendetEinenModalenDialogWieSeinSchliessfeld)
{
    QDialog dialog;
    dialog.setWindowTitle("Adressverwaltung - Detail   Version 4.01");
    bool gefunden = false;
    bool abgelaufen = false;
    QTimer::singleShot(0, &dialog, [&] {
        gefunden = FensterSuchen(true, "adressverwaltung");
        FensterSuchen(false, "adressverwaltung");
    });
    // Only a guard against hanging in exec() when the close request is lost.
    QTimer::singleShot(30000, &dialog, [&] {
        abgelaufen = true;
        dialog.done(99);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(gefunden);
    EXPECT_FALSE(abgelaufen);
}

TEST_F(FensterregisterImProgramm, leererSuchtextTrifftNichts)
{
    Fenster fenster("Adressverwaltung Version 4.01");
    fenster.show();
    EXPECT_FALSE(FensterSuchen(true, ""));
    EXPECT_FALSE(FensterSuchen(false, ""));
    QCoreApplication::processEvents();
    EXPECT_EQ(fenster.closeHandlerRuns, 0);
}

namespace {

QString procStartTime(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    file.open(QIODevice::ReadOnly);
    const QByteArray line = file.readAll();
    return QString::fromLatin1(line.mid(line.lastIndexOf(')') + 1).simplified().split(' ').value(19));
}

QString bootId()
{
    QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(file.readAll().trimmed());
}

QString writeEntry(qint64 pid, const QString &start, const QString &boot)
{
    const QString folder = plat::ipc::runtimeFolder() + QStringLiteral("/windows");
    QDir().mkpath(folder);
    const QJsonObject entry{
        {"pid", pid},
        {"start", start},
        {"boot", boot},
        {"socket", ""},
        {"windows", QJsonArray{QJsonObject{{"id", 1}, {"title", "Adressverwaltung Version 4.01"}}}},
    };
    const QString path = folder + QLatin1Char('/') + QString::number(pid) + QStringLiteral(".json");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(entry).toJson());
    return path;
}

// The id of a process that has ended and been reaped.
qint64 endedProcess()
{
    QProcess process;
    process.start(ipctest::testProgram(), {"unbekannt"});
    process.waitForStarted(30000);
    const qint64 pid = process.processId();
    process.waitForFinished(30000);
    return pid;
}

} // namespace

TEST(FensterregisterEintraege, nurEintraegeLaufenderProzesseMitGleichemStartZaehlen)
{
    testsupport::TestEnvironment env;
    struct Fall {
        const char *name;
        qint64 pid;
        QString start;
        QString boot;
        bool laeuft;
    };
    const qint64 self = QCoreApplication::applicationPid();
    const QString start = procStartTime(self);
    ASSERT_FALSE(start.isEmpty());
    const QList<Fall> faelle{
        {"laufender Prozess", self, start, bootId(), true},
        {"beendeter Prozess", endedProcess(), "1", bootId(), false},
        {"wiederverwendete Prozessnummer", self, QString::number(start.toLongLong() + 1), bootId(), false},
        {"Eintrag von vor einem Neustart", self, start, "00000000-0000-0000-0000-000000000000", false},
    };
    for (const Fall &fall : faelle) {
        const QString path = writeEntry(fall.pid, fall.start, fall.boot);
        EXPECT_EQ(FensterSuchen(true, "adressverwaltung"), fall.laeuft) << fall.name;
        EXPECT_EQ(QFileInfo::exists(path), fall.laeuft) << fall.name;
        QFile::remove(path);
    }
}
