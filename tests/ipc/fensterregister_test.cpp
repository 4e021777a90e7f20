// The window registry inside one program: which of its windows are announced
// and when they go, how a close request is carried out, and which entries of
// other processes count as running.
#include "ipctest.h"

#include "main/startup/fenstersuchen.h"
#include "platform/gui/windowregistry_hook.h"
#include "platform/ipc/clipboard.h"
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
#include <QLocalSocket>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <unistd.h>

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

namespace {

// The socket of this process's entry, as another program would find it.
QString ownSocket()
{
    QFile file(plat::ipc::runtimeFolder() + QStringLiteral("/windows/")
               + QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("socket")).toString();
}

quint64 ownWindowId()
{
    for (const auto &w : plat::ipc::announcedWindows())
        if (w.pid == QCoreApplication::applicationPid())
            return w.windowId;
    return 0;
}

// Sends bytes to the socket; true when the receiver dropped the connection.
bool abgewiesen(const QString &socketName, const QByteArray &bytes)
{
    QLocalSocket socket;
    socket.connectToServer(socketName);
    if (!socket.waitForConnected(30000))
        return false;
    socket.write(bytes);
    return waitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; });
}

} // namespace

// A close request is a short line: a connection that sends far more without
// a line break, or an overlong line, is dropped, and the next request is
// carried out all the same.
TEST_F(FensterregisterImProgramm, ueberlangeAnfragenWerdenVerworfen)
{
    Fenster fenster("Adressverwaltung Version 4.01");
    plat::ipc::setCloseRequestHandler([&](quint64) { fenster.close(); });
    fenster.show();
    const QString socket = ownSocket();
    ASSERT_FALSE(socket.isEmpty());
    EXPECT_TRUE(abgewiesen(socket, QByteArray(8 * 1024 * 1024, 'x')));
    EXPECT_TRUE(abgewiesen(socket, "close " + QByteArray(200, '1') + "\n"));
    EXPECT_EQ(fenster.closeHandlerRuns, 0);

    QLocalSocket gut;
    gut.connectToServer(socket);
    ASSERT_TRUE(gut.waitForConnected(30000));
    gut.write("close " + QByteArray::number(ownWindowId()) + "\n");
    EXPECT_TRUE(waitUntil([&] { return fenster.closeHandlerRuns == 1; }));
    plat::ipc::setCloseRequestHandler({});
}

// An existing runtime folder that others may enter, that belongs to someone
// else or is a link is not used: nothing is announced there or read from it.
TEST(FensterregisterLaufzeitordner, einFremderOderOffenerOrdnerWirdNichtBenutzt)
{
    struct Fall {
        const char *name;
        std::function<void(const QString &ordner)> anlegen;
    };
    const QList<Fall> faelle{
        {"für alle lesbar",
         [](const QString &o) {
             QDir().mkpath(o);
             QFile::setPermissions(o, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadOther | QFileDevice::ExeOther);
         }},
        {"einem anderen Benutzer",
         [](const QString &o) {
             QDir().mkpath(o);
             ASSERT_EQ(::chown(QFile::encodeName(o).constData(), ::getuid() + 4711, ::getgid()), 0);
         }},
        {"eine Verknüpfung", [](const QString &o) {
             QDir().mkpath(o + QStringLiteral("-ziel"));
             QFile::link(o + QStringLiteral("-ziel"), o);
         }},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        testsupport::TestEnvironment env;
        if (fall.name == std::string("einem anderen Benutzer") && ::getuid() != 0)
            continue; // only the super-user can give a folder away
        const QString ordner = env.runtimeFolder() + QStringLiteral("/velmora");
        fall.anlegen(ordner);
        QDir(ordner).mkpath(QStringLiteral("windows"));
        EXPECT_EQ(plat::ipc::runtimeFolder(), QString());
        Fenster fenster("Adressverwaltung Version 4.01");
        fenster.show();
        EXPECT_TRUE(plat::ipc::announcedWindows().isEmpty());
        EXPECT_TRUE(QDir(ordner + QStringLiteral("/windows")).entryList(QDir::Files).isEmpty());
        plat::ipc::setClipboardText(QStringLiteral("17"));
        EXPECT_EQ(plat::ipc::clipboardText(), QString());
        EXPECT_EQ(QDir(ordner).entryList(QDir::Files), QStringList());
    }
}

// A runtime folder too deep for a socket path: the socket goes into a folder
// of the process's own with a name no one can guess, and close requests
// still arrive.
TEST_F(FensterregisterImProgramm, ohneSocketImLaufzeitordnerKeinVorhersehbarerName)
{
    const QString tief = env.runtimeFolder() + QLatin1Char('/') + QString(120, QLatin1Char('t'));
    QDir().mkpath(tief);
    QFile::setPermissions(tief, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray vorher = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tief));
    {
        Fenster fenster("Adressverwaltung Version 4.01");
        plat::ipc::setCloseRequestHandler([&](quint64) { fenster.close(); });
        fenster.show();
        const QString socket = ownSocket();
        ASSERT_FALSE(socket.isEmpty());
        EXPECT_FALSE(socket.contains(QStringLiteral("velmora-%1-").arg(::getuid()))) << socket.toStdString();
        const QFileInfo ordner(QFileInfo(socket).path());
        EXPECT_EQ(ordner.ownerId(), ::getuid());
        EXPECT_EQ(ordner.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther),
                  QFileDevice::Permissions());
        QLocalSocket anfrage;
        anfrage.connectToServer(socket);
        ASSERT_TRUE(anfrage.waitForConnected(30000));
        anfrage.write("close " + QByteArray::number(ownWindowId()) + "\n");
        EXPECT_TRUE(waitUntil([&] { return fenster.closeHandlerRuns == 1; }));
        plat::ipc::setCloseRequestHandler({});
    }
    qputenv("XDG_RUNTIME_DIR", vorher);
}
