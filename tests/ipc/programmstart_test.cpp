// Starting programs from Windows-style command lines and opening documents
// and web addresses through the desktop.
#include "ipctest.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/ipc/programstarter.h"
#include "platform/ipc/windowregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using ipctest::waitUntil;
using plat::ipc::StartRecorder;

namespace {

class Programmstart : public ::testing::Test {
protected:
    QString folder() const { return env.programFolder(); }
    // A Windows-style path in the program folder: folder + "\" + name.
    QString win(const QString &name) const { return folder() + QLatin1Char('\\') + name; }
    // Links the test program into the program folder under `name`.
    void installProgram(const QString &name, const QString &subfolder = QString()) const
    {
        const QString dir = subfolder.isEmpty() ? folder() : folder() + QLatin1Char('/') + subfolder;
        QDir().mkpath(dir);
        ASSERT_TRUE(QFile::link(ipctest::testProgram(), dir + QLatin1Char('/') + name));
    }
    void createFile(const QString &name) const
    {
        QFile file(folder() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    testsupport::TestEnvironment env;
};

} // namespace

TEST_F(Programmstart, startetDasProgrammDesProgrammordnersMitDemGanzenRestAlsEinemArgument)
{
    installProgram("adress");
    installProgram("Sabrunt");
    struct Fall {
        QString kommandozeile;
        QString programm;
        QString argument;
    };
    const QList<Fall> faelle{
        {win("adress.exe 4711"), "adress", "4711"},
        {win("Sabrunt.exe Stavenor /tmp/a b/Stavenor.mdb /tmp/x"), "Sabrunt", "Stavenor /tmp/a b/Stavenor.mdb /tmp/x"},
    };
    for (const Fall &fall : faelle) {
        EXPECT_EQ(plat::ipc::tryStartProgram(fall.kommandozeile), 0) << fall.kommandozeile.toStdString();
        const QString record = folder() + QLatin1Char('/') + fall.programm + QStringLiteral(".args");
        ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(record); })) << fall.kommandozeile.toStdString();
        QFile file(record);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
        EXPECT_EQ(json["argv"].toArray(), QJsonArray{fall.argument}) << fall.kommandozeile.toStdString();
        EXPECT_EQ(json["command"].toString(), fall.argument) << fall.kommandozeile.toStdString();
    }
}

TEST_F(Programmstart, derStartNenntDenGestartetenProzessBisErEndet)
{
    installProgram("adress");
    qint64 pid = 0;
    EXPECT_EQ(plat::ipc::tryStartProgram(win("adress.exe 5"), &pid), 0);
    EXPECT_GT(pid, 0);
    // The program records its arguments and ends.
    EXPECT_TRUE(waitUntil([&] { return !plat::ipc::processRunning(pid); }));
    EXPECT_TRUE(plat::ipc::processRunning(QCoreApplication::applicationPid()));
    EXPECT_FALSE(plat::ipc::processRunning(0));

    // The recorder reports the process ID a test gives it.
    StartRecorder recorder;
    recorder.processId = 4711;
    EXPECT_EQ(plat::ipc::tryStartProgram(win("adress.exe 6"), &pid), 0);
    EXPECT_EQ(pid, 4711);
    recorder.startSucceeds = false;
    EXPECT_EQ(plat::ipc::tryStartProgram(win("adress.exe 7"), &pid), plat::err::InvalidProcedureCall);
    EXPECT_EQ(pid, 0);
}

TEST_F(Programmstart, fehlendesProgrammOderFehlenderOrdnerGibtDieFehlernummerOhneAusnahme)
{
    createFile("Grumlak"); // there, but no program
    struct Fall {
        QString kommandozeile;
        int fehler;
    };
    const QList<Fall> faelle{
        {win("Quorrel.exe Instanz:0"), plat::err::FileNotFound},
        {folder() + "/fehlt\\Drevmark.exe 1", plat::err::PathNotFound},
        {win("Grumlak.exe"), plat::err::InvalidProcedureCall},
        {"", plat::err::InvalidProcedureCall},
    };
    for (const Fall &fall : faelle) {
        int ergebnis = -1;
        EXPECT_NO_THROW(ergebnis = plat::ipc::tryStartProgram(fall.kommandozeile)) << fall.kommandozeile.toStdString();
        EXPECT_EQ(ergebnis, fall.fehler) << fall.kommandozeile.toStdString();
        try {
            plat::ipc::startProgram(fall.kommandozeile);
            ADD_FAILURE() << "no error for " << fall.kommandozeile.toStdString();
        } catch (const plat::VbError &e) {
            EXPECT_EQ(e.number(), fall.fehler) << fall.kommandozeile.toStdString();
        }
    }
}

TEST_F(Programmstart, kommandozeilenWerdenAufProgrammUndArgumenttextAbgebildet)
{
    installProgram("adress");
    installProgram("Talverin", "Mein Ordner");
    StartRecorder recorder;
    struct Fall {
        QString kommandozeile;
        QString programm; // relative to the program folder
        QString argument;
    };
    const QList<Fall> faelle{
        {win("adress.exe 4711"), "adress", "4711"},
        {win("ADRESS.EXE 4711"), "adress", "4711"},
        {win("adress.exe "), "adress", ""},
        {win("adress.exe   12 "), "adress", "12 "},
        {win("Mein Ordner\\Talverin.exe 12"), "Mein Ordner/Talverin", "12"},
        {"\"" + win("Mein Ordner\\Talverin.exe") + "\" 12", "Mein Ordner/Talverin", "12"},
        {folder() + "/adress alle", "adress", "alle"},
    };
    for (const Fall &fall : faelle) {
        recorder.calls.clear();
        EXPECT_EQ(plat::ipc::tryStartProgram(fall.kommandozeile), 0) << fall.kommandozeile.toStdString();
        ASSERT_EQ(recorder.calls.size(), 1) << fall.kommandozeile.toStdString();
        EXPECT_TRUE(recorder.calls[0].program);
        EXPECT_EQ(recorder.calls[0].binary, folder() + "/" + fall.programm) << fall.kommandozeile.toStdString();
        EXPECT_EQ(recorder.calls[0].arguments, fall.argument) << fall.kommandozeile.toStdString();
    }

    recorder.calls.clear();
    recorder.startSucceeds = false;
    EXPECT_EQ(plat::ipc::tryStartProgram(win("adress.exe 1")), plat::err::InvalidProcedureCall);
    EXPECT_EQ(plat::ipc::tryStartProgram(win("Quorrel.exe Instanz:0")), plat::err::FileNotFound);
    EXPECT_EQ(recorder.calls.size(), 1); // the missing program never reaches the starter
}

TEST_F(Programmstart, dokumenteUndInternetadressenGehenAnDenDesktop)
{
    createFile("StavenorHandbuch.pdf");
    createFile("rechnung.docx");
    installProgram("adress");
    StartRecorder recorder;
    const QUrl keinAufruf;
    struct Fall {
        QString ziel;
        bool erfolg;
        int fehler; // when it fails
        QUrl geoeffnet;
    };
    const QList<Fall> faelle{
        {win("StavenorHandbuch.pdf"), true, 0, QUrl::fromLocalFile(folder() + "/StavenorHandbuch.pdf")},
        {win("STAVENORHANDBUCH.PDF"), true, 0, QUrl::fromLocalFile(folder() + "/StavenorHandbuch.pdf")},
        {win("rechnung.doc"), true, 0, QUrl::fromLocalFile(folder() + "/rechnung.docx")},
        {win("index.html"), false, plat::ipc::shell::FileNotFound, keinAufruf},
        {folder() + "/fehlt\\index.html", false, plat::ipc::shell::PathNotFound, keinAufruf},
        {"", false, plat::ipc::shell::FileNotFound, keinAufruf},
        {"www.velmora.example", true, 0, QUrl("http://www.velmora.example")},
        {"https://www.velmora.example/hilfe", true, 0, QUrl("https://www.velmora.example/hilfe")},
        {"mailto:info@velmora.example", true, 0, QUrl("mailto:info@velmora.example")},
    };
    for (const Fall &fall : faelle) {
        recorder.calls.clear();
        const int ergebnis = plat::ipc::openDocument(fall.ziel);
        if (fall.erfolg) {
            EXPECT_GT(ergebnis, 32) << fall.ziel.toStdString();
            ASSERT_EQ(recorder.calls.size(), 1) << fall.ziel.toStdString();
            EXPECT_FALSE(recorder.calls[0].program);
            EXPECT_EQ(recorder.calls[0].url, fall.geoeffnet) << fall.ziel.toStdString();
        } else {
            EXPECT_EQ(ergebnis, fall.fehler) << fall.ziel.toStdString();
            EXPECT_TRUE(recorder.calls.isEmpty()) << fall.ziel.toStdString();
        }
    }

    // Nothing that could open it: a failure the callers see as "32 or less".
    recorder.calls.clear();
    recorder.openSucceeds = false;
    EXPECT_LE(plat::ipc::openDocument(win("StavenorHandbuch.pdf")), 32);
    EXPECT_LE(plat::ipc::openDocument("www.velmora.example"), 32);
}

// A file or folder that exists but that nothing could open is named to the
// user with where it lies; what does not exist is left to the caller.
TEST_F(Programmstart, wasNichtsAnzeigenKannWirdGemeldet)
{
    createFile("recherg.docx");
    QDir().mkpath(folder() + "/DatenQuellen");
    StartRecorder recorder;
    recorder.openSucceeds = false;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    EXPECT_EQ(plat::ipc::openDocumentOrTell(win("recherg.docx")), plat::ipc::shell::NoAssociation);
    EXPECT_EQ(plat::ipc::openDocumentOrTell(folder() + "/DatenQuellen"), plat::ipc::shell::NoAssociation);
    EXPECT_EQ(plat::ipc::openDocumentOrTell(win("fehlt.docx")), plat::ipc::shell::FileNotFound);
    ASSERT_EQ(antworten.messages().size(), 2);
    EXPECT_EQ(antworten.messages()[0].text,
              QStringLiteral("Die Datei \"recherg.docx\" konnte nicht angezeigt werden, weil auf diesem Rechner kein "
                             "Programm zum Anzeigen eingerichtet ist. Sie finden sie unter:\n") +
                  QDir::toNativeSeparators(folder() + "/recherg.docx"));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Exclamation);
    EXPECT_TRUE(antworten.messages()[1].text.startsWith(QStringLiteral("Der Ordner \"DatenQuellen\" konnte nicht "
                                                                       "geöffnet werden")));
    // Opened, nothing is said.
    recorder.openSucceeds = true;
    EXPECT_GT(plat::ipc::openDocumentOrTell(win("recherg.docx")), 32);
    EXPECT_EQ(antworten.messages().size(), 2);
}

TEST_F(Programmstart, einProgrammUeberDieShellGeoeffnetWirdOhneArgumentGestartet)
{
    installProgram("adress");
    StartRecorder recorder;
    EXPECT_GT(plat::ipc::openDocument(win("adress.exe")), 32);
    ASSERT_EQ(recorder.calls.size(), 1);
    EXPECT_TRUE(recorder.calls[0].program);
    EXPECT_EQ(recorder.calls[0].binary, folder() + "/adress");
    EXPECT_EQ(recorder.calls[0].arguments, "");

    recorder.calls.clear();
    EXPECT_LE(plat::ipc::openDocument(win("Pelvad.exe")), 32);
    EXPECT_TRUE(recorder.calls.isEmpty());
}

// On a desktop whose open command finds no program for folders, the command
// starts and then ends with its failure: the folder is named all the same.
// A command that opened it says nothing.
TEST_F(Programmstart, einOrdnerDenDerDesktopNichtOeffnenKannWirdGenannt)
{
    QDir(folder()).mkdir(QStringLiteral("DatenQuellen"));
    QDir(folder()).mkdir(QStringLiteral("bin"));
    const QString befehl = folder() + QStringLiteral("/bin/xdg-open");
    const QByteArray pfadVorher = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folder() + QStringLiteral("/bin")));
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    const struct {
        int code;
        bool gemeldet;
    } faelle[] = {{3, true}, {4, true}, {0, false}};
    for (const auto &f : faelle) {
        QFile skript(befehl);
        ASSERT_TRUE(skript.open(QIODevice::WriteOnly | QIODevice::Truncate));
        skript.write(QByteArray("#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit ") +
                     QByteArray::number(f.code) + "\n");
        skript.close();
        skript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        antworten.clear();
        if (f.gemeldet)
            antworten.answer(plat::vbOK);
        EXPECT_GT(plat::ipc::openDocumentOrTell(folder() + "/DatenQuellen"), 32) << f.code;
        // The command's end reaches the program through its event loop.
        for (QProcess *p : qApp->findChildren<QProcess *>())
            p->waitForFinished();
        QCoreApplication::processEvents();
        ASSERT_EQ(antworten.messages().size(), f.gemeldet ? 1 : 0) << f.code;
        if (f.gemeldet)
            EXPECT_EQ(antworten.messages()[0].text,
                      QStringLiteral("Der Ordner \"DatenQuellen\" konnte nicht geöffnet werden, weil auf diesem Rechner "
                                     "kein Programm zum Anzeigen von Ordnern eingerichtet ist. Sie finden ihn unter:\n") +
                          QDir::toNativeSeparators(folder() + "/DatenQuellen"));
    }
    qputenv("PATH", pfadVorher);
    EXPECT_FALSE(antworten.unexpected());
}
