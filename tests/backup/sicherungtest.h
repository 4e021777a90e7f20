// An installation in a temporary program folder for the backup tests: the
// source-data file and the shared-data file in folders of their own, the
// sample file and the front end in the program folder, the settings values
// that name them, the backup root "Sicherungen" of the program folder, and a
// clock that names every new backup folder one second after the last.
#pragma once

#include "main/startup/clsdateien.h"
#include "main/startup/datensicherung.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "main/startup/wiederherstellung.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/settingsstore.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace sicherungtest {

using plat::db::Database;
using plat::db::Recordset;

inline plat::db::FieldDef feld(const QString &name, plat::db::FieldType type, int size = 50)
{
    plat::db::FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.allowZeroLength = true;
    return f;
}

// The rows of a table of a file as texts ("a;b;c"), in the order of their key.
inline QStringList zeilen(const QString &datei, const QString &tabelle)
{
    Database db = Database::open(datei, plat::db::passwordConnect());
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + tabelle + QStringLiteral(" ORDER BY 1"));
    QStringList out;
    while (!rs.eof()) {
        QStringList werte;
        for (int i = 0; i < rs.fieldCount(); ++i)
            werte << rs.value(i).toString();
        out << werte.join(QLatin1Char(';'));
        rs.moveNext();
    }
    return out;
}

// The result of SQLite's integrity check of a file ("ok" for a sound one).
inline QString pruefung(const QString &datei)
{
    try {
        Database db = Database::open(datei, plat::db::passwordConnect());
        Recordset rs = db.openRecordset(QStringLiteral("PRAGMA integrity_check"));
        return rs.value(0).toString();
    } catch (const plat::VbError &e) {
        return QStringLiteral("Fehler %1").arg(e.number());
    }
}

// The second process of a test (tests/backup/helper/sicherungshelfer.cpp).
class Helfer {
public:
    ~Helfer()
    {
        if (p.state() != QProcess::NotRunning) {
            p.write("ende\n");
            if (!p.waitForFinished(60000))
                p.kill();
        }
    }
    void start(const QStringList &args)
    {
        p.start(testsupport::testBinFolder() + QStringLiteral("/sicherungshelfer"), args);
        ASSERT_TRUE(p.waitForStarted());
    }
    // Reads its output until a line starts with `anfang`; true when one came.
    bool warteAuf(const QByteArray &anfang)
    {
        for (;;) {
            while (p.canReadLine()) {
                const QByteArray zeile = p.readLine();
                gelesen += zeile;
                if (zeile.startsWith(anfang))
                    return true;
            }
            if (!p.waitForReadyRead(120000))
                return false;
        }
    }
    // Sends the line that ends its waiting and returns the rest of its output.
    QByteArray beenden()
    {
        p.write("weiter\n");
        p.closeWriteChannel();
        p.waitForFinished(120000);
        return p.readAllStandardOutput();
    }
    QProcess p;
    QByteArray gelesen;
};

class SicherungTest : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};

    QString quelle, zentral, beispiel, lokal, wurzel;
    QDateTime uhrzeit = QDateTime(QDate(2010, 10, 29), QTime(13, 49, 40));

    void SetUp() override
    {
        stavenor::InstallationsnamenSetzen(0);
        stavenor::FensterTitel = QStringLiteral("Stavenor Test");
        stavenor::Beispieldaten = false;
        QDir programm(env.programFolder());
        programm.mkpath(QStringLiteral("Quelle"));
        programm.mkpath(QStringLiteral("Gemeinsam"));
        programm.mkpath(QStringLiteral("Sicherungen"));
        quelle = env.file(QStringLiteral("Quelle/Stavenor.mdb"));
        zentral = env.file(QStringLiteral("Gemeinsam/Zentral.mdb"));
        beispiel = env.file(QStringLiteral("Beispiel.mdb"));
        lokal = env.file(QStringLiteral("Lokal.mdb"));
        wurzel = env.file(QStringLiteral("Sicherungen")) + QLatin1Char('/');
        const QString pw = plat::db::passwordConnect();
        {
            Database db = Database::create(quelle, pw);
            db.createTable(QStringLiteral("tblParameter"), feld(QStringLiteral("Satz"), plat::db::dbText, 50));
            db.appendField(QStringLiteral("tblParameter"), feld(QStringLiteral("F1"), plat::db::dbText, 255));
            db.createTable(QStringLiteral("tblTarife"), feld(QStringLiteral("Tarif"), plat::db::dbText, 50));
            db.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES ('titel', 'Pension Test')"));
            db.execute(QStringLiteral("INSERT INTO tblTarife (Tarif) VALUES ('Sommer')"));
        }
        {
            Database db = Database::create(zentral, pw);
            db.createTable(QStringLiteral("tblBelegung"), feld(QStringLiteral("ID"), plat::db::dbLong));
            db.setDefaultValue(QStringLiteral("tblBelegung"), QStringLiteral("ID"), QStringLiteral("GenUniqueID()"));
            db.appendField(QStringLiteral("tblBelegung"), feld(QStringLiteral("Name"), plat::db::dbText, 50));
            db.execute(QStringLiteral("INSERT INTO tblBelegung (Name) VALUES ('Meier')"));
        }
        {
            Database db = Database::create(beispiel, pw);
            db.createTable(QStringLiteral("tbSpaltenbreiten"), feld(QStringLiteral("IDSpaltenbreiten"), plat::db::dbLong));
            db.setDefaultValue(QStringLiteral("tbSpaltenbreiten"), QStringLiteral("IDSpaltenbreiten"),
                               QStringLiteral("GenUniqueID()"));
            db.appendField(QStringLiteral("tbSpaltenbreiten"), feld(QStringLiteral("Formular"), plat::db::dbText, 255));
            db.appendField(QStringLiteral("tbSpaltenbreiten"), feld(QStringLiteral("Steuerelement"), plat::db::dbText, 255));
            db.appendField(QStringLiteral("tbSpaltenbreiten"), feld(QStringLiteral("AnzSpalten"), plat::db::dbLong));
            db.appendField(QStringLiteral("tbSpaltenbreiten"), feld(QStringLiteral("Breiten"), plat::db::dbMemo));
        }
        {
            Database db = Database::create(lokal, pw);
            db.createLink(QStringLiteral("tblParameter"), QStringLiteral(";DATABASE=") + quelle, QStringLiteral("tblParameter"));
            db.createLink(QStringLiteral("tblBelegung"), QStringLiteral(";DATABASE=") + zentral, QStringLiteral("tblBelegung"));
        }
        setzen(QStringLiteral("Pfad"), quelle);
        setzen(QStringLiteral("Zentral"), zentral);
        setzen(QStringLiteral("Excel"), wurzel);
        stavenor::PfadBeispiel = beispiel;
        stavenor::setSicherungsUhr([this] {
            const QDateTime t = uhrzeit;
            uhrzeit = uhrzeit.addSecs(1);
            return t;
        });
    }

    void TearDown() override
    {
        stavenor::Hauptdatenbank.close();
        stavenor::DBBeispiel.close();
        stavenor::DBBeispielDokumente.close();
        stavenor::setSicherungsUhr({});
        stavenor::setNachDateiErsetzt({});
        EXPECT_EQ(antworten.remaining(), 0) << "unbenutzte Antworten";
    }

    static void setzen(const QString &name, const QString &wert)
    {
        plat::saveSetting(stavenor::kAnwendung, stavenor::kAbschnitt, name, wert);
    }
    static QString lesen(const QString &name)
    {
        return plat::getSetting(stavenor::kAnwendung, stavenor::kAbschnitt, name);
    }

    // A folder below the backup root, made by hand, holding empty files of
    // the given names (database files as real, empty databases).
    QString ordnerAnlegen(const QString &name, const QStringList &dateien = {}) const
    {
        const QString ordner = wurzel + name;
        QDir().mkpath(ordner);
        for (const QString &d : dateien) {
            const QString pfad = ordner + QLatin1Char('/') + d;
            if (d.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive)) {
                Database::create(pfad, plat::db::passwordConnect());
            } else {
                QFile f(pfad);
                f.open(QIODevice::WriteOnly);
                f.write("x");
            }
        }
        return ordner;
    }

    // A share that holds the live data folder "Bettenplan" (the source-data
    // and shared-data files the settings name, the settings file and a
    // template) beside backups; returns the share's path with a separator.
    QString freigabeMitLiveDaten()
    {
        const QString freigabe = env.file(QStringLiteral("freigabe")) + QLatin1Char('/');
        const QString live = freigabe + QStringLiteral("Bettenplan/");
        QDir().mkpath(live);
        QFile::copy(quelle, live + QStringLiteral("Stavenor.mdb"));
        QFile::copy(zentral, live + QStringLiteral("Zentral.mdb"));
        schreibeDatei(live + QStringLiteral("Velmora.ini"), "[Datenbank]\n");
        schreibeDatei(live + QStringLiteral("Rechnung.docx"), "Vorlage");
        setzen(QStringLiteral("Pfad"), live + QStringLiteral("Stavenor.mdb"));
        setzen(QStringLiteral("Zentral"), live + QStringLiteral("Zentral.mdb"));
        return freigabe;
    }
    static QStringList liveDateien(const QString &freigabe)
    {
        return dateienIn(freigabe + QStringLiteral("Bettenplan"));
    }

    static QStringList ordnerIn(const QString &pfad)
    {
        return plat::files::list(pfad, plat::files::Entries::Folders);
    }
    static QStringList dateienIn(const QString &pfad)
    {
        return plat::files::list(plat::files::joinPath(pfad, QStringLiteral("*.*")));
    }

    static void schreibeDatei(const QString &pfad, const QByteArray &inhalt)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    static QByteArray leseDatei(const QString &pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
};

} // namespace sicherungtest
