// The real program's start when a data file fails for a known cause: a lock
// another workstation holds, a wrong database password, a damaged file. The
// cause is named with its file instead of the question about wrong paths,
// and nothing of the settings is lost.
#include "tests/gui/runningprogram.h"
#include "tests/programstart/startumgebung.h"
#include "tests/support/helferprozess.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/db/database.h"

#include <QFile>

#include <gtest/gtest.h>

using plat::DialogRecord;
using starttest::Startordner;
using testgui::RunningProgram;

namespace {

QString programm(Startordner &ordner)
{
    const QString link = ordner.datei(QStringLiteral("Stavenor"));
    QFile::link(testsupport::builtProgramFolder() + QStringLiteral("/Stavenor"), link);
    return link;
}

QStringList texte(const QList<DialogRecord> &records)
{
    QStringList out;
    for (const DialogRecord &r : records)
        out << (r.kind == DialogRecord::Kind::Window ? QStringLiteral("Fenster: ") + r.title : r.text);
    return out;
}

class Startursachen : public ::testing::Test {
protected:
    Startordner ordner;
    QString zentral, quelle;
    QByteArray alteWartezeit = qgetenv("VELMORA_BUSY_TIMEOUT_MS");

    void SetUp() override
    {
        ordner.ausgelieferteDateien();
        zentral = ordner.datei(QStringLiteral("Zentral.mdb"));
        quelle = ordner.datei(QStringLiteral("Stavenor.mdb"));
        Startordner::setzen(QStringLiteral("Pfad"), quelle);
        Startordner::setzen(QStringLiteral("Zentral"), zentral);
        // One busy timeout of a fifth of a second, for this test's programs.
        qputenv("VELMORA_BUSY_TIMEOUT_MS", "200");
    }
    void TearDown() override
    {
        if (alteWartezeit.isEmpty())
            qunsetenv("VELMORA_BUSY_TIMEOUT_MS");
        else
            qputenv("VELMORA_BUSY_TIMEOUT_MS", alteWartezeit);
    }
    void gespeichertePfadeBleiben()
    {
        EXPECT_EQ(Startordner::wert(QStringLiteral("Pfad")), quelle);
        EXPECT_EQ(Startordner::wert(QStringLiteral("Zentral")), zentral);
    }
};

TEST_F(Startursachen, eineSperreEinesAnderenArbeitsplatzesWirdAlsSperreGemeldet)
{
    std::unique_ptr<QProcess> sperre = testsupport::helferStarten(
        QStringLiteral("sicherungshelfer"), {QStringLiteral("exklusiv"), zentral, plat::db::passwordConnect()});
    ASSERT_EQ(testsupport::helferZeile(*sperre), QByteArray("bereit"));

    RunningProgram p(programm(ordner), {}, "OK\n");
    ASSERT_TRUE(p.waitForEnd());
    EXPECT_EQ(texte(p.records()),
              QStringList{QStringLiteral("Die Datei ") + zentral
                          + QStringLiteral(" ist zur Zeit von einem anderen Arbeitsplatz gesperrt (zum Beispiel während "
                                           "einer Wiederherstellung oder einer großen Änderung). Bitte versuchen Sie es "
                                           "später noch einmal.")});
    gespeichertePfadeBleiben();
    sperre->write("weiter\n");
    sperre->waitForFinished();
}

TEST_F(Startursachen, einFalschesKennwortWirdMitDerDateiGenannt)
{
    QFile ini(ordner.datei(QStringLiteral("Velmora.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[Datenbank]\nPasswort=falsch\n");
    ini.close();
    RunningProgram p(programm(ordner), {}, "OK\n");
    ASSERT_TRUE(p.waitForEnd());
    EXPECT_EQ(texte(p.records()),
              QStringList{QStringLiteral("Die Datei ") + zentral
                          + QStringLiteral(" lässt sich mit dem Datenbankkennwort aus Velmora.ini nicht öffnen: das "
                                           "Kennwort passt nicht zur Datei. Bitte wenden Sie sich an den Hersteller der "
                                           "Software.")});
    gespeichertePfadeBleiben();
}

TEST_F(Startursachen, eineBeschaedigteDateiBietetDieWiederherstellungAn)
{
    QFile f(quelle);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("keine Datenbank mehr");
    f.close();
    const QString meldung = QStringLiteral("Die Datei ") + quelle + QStringLiteral(" ist beschädigt: ")
        + plat::VbError::standardDescription(plat::err::CannotOpen)
        + QStringLiteral(" Möchten Sie die Daten aus einer Datensicherung wiederherstellen?");
    {
        RunningProgram p(programm(ordner), {}, "Nein\n");
        ASSERT_TRUE(p.waitForEnd());
        EXPECT_EQ(texte(p.records()), QStringList{meldung});
        gespeichertePfadeBleiben();
    }
    RunningProgram p(programm(ordner), {}, "Ja\n");
    ASSERT_TRUE(p.waitForCaption(QStringLiteral("Datensicherung")));
    EXPECT_EQ(texte(p.records()).value(0), meldung);
}

} // namespace
