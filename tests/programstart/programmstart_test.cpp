// The real program started under the names of its installations, with its
// answers from a file: refused names, the installation's own files and
// values, relinking without a question, the repair question and what the
// repair path keeps of the settings.
#include "tests/gui/runningprogram.h"
#include "tests/programstart/startumgebung.h"

#include "data/dateirollen.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using plat::DialogRecord;
using starttest::kanonisch;
using starttest::Startordner;
using testgui::RunningProgram;

namespace {

const QString kReparaturfrage = QStringLiteral(
    "Die Datenbankpfade sind nicht korrekt oder die Verbindung des Netzwerkes steht nicht mehr zur Verfügung. "
    "Möchten Sie die Datenbankpfade zu den Quelldatenbanken neu einrichten?");

// The program binary under another name in the test's program folder.
QString programm(Startordner &ordner, const QString &name)
{
    const QString link = ordner.datei(name);
    QFile::link(testsupport::builtProgramFolder() + QStringLiteral("/Stavenor"), link);
    return link;
}

QStringList fenster(const QList<DialogRecord> &records)
{
    QStringList out;
    for (const DialogRecord &r : records)
        if (r.kind == DialogRecord::Kind::Window)
            out << r.title;
    return out;
}

// The dialogs recorded before the first window.
QList<DialogRecord> meldungenVorDemErstenFenster(const QList<DialogRecord> &records)
{
    QList<DialogRecord> out;
    for (const DialogRecord &r : records) {
        if (r.kind == DialogRecord::Kind::Window)
            break;
        out << r;
    }
    return out;
}

QString beschreibe(const QList<DialogRecord> &records)
{
    QStringList out;
    for (const DialogRecord &r : records)
        out << r.describe();
    return out.join(QLatin1Char('\n'));
}

} // namespace

TEST(ProgrammStart, NameAbDreiWirdAbgelehntOhneFenster)
{
    for (const char *name : {"3Stavenor", "12Stavenor"}) {
        Startordner ordner;
        ordner.ausgelieferteDateien();
        RunningProgram p(programm(ordner, QString::fromUtf8(name)), {}, "OK\n");
        ASSERT_TRUE(p.waitForEnd()) << name;
        EXPECT_EQ(p.process().exitCode(), 0);
        const QList<DialogRecord> r = p.records();
        ASSERT_EQ(r.size(), 1) << beschreibe(r).toStdString();
        EXPECT_EQ(r[0].kind, DialogRecord::Kind::Message);
        EXPECT_EQ(r[0].text, QStringLiteral("Unzulässiger Dateiname"));
        EXPECT_EQ(r[0].buttons, plat::Buttons::OK);
        EXPECT_EQ(r[0].icon, plat::Icon::None);
        EXPECT_TRUE(Startordner::werte().isEmpty()) << name << ": nothing written";
    }
}

TEST(ProgrammStart, ZuGrosseNummerImNamenZeigtDenFehlerUndEndet)
{
    Startordner ordner;
    ordner.ausgelieferteDateien();
    RunningProgram p(programm(ordner, QStringLiteral("40000Stavenor")), {}, "OK\n");
    ASSERT_TRUE(p.waitForEnd());
    const QList<DialogRecord> r = p.records();
    ASSERT_EQ(r.size(), 1) << beschreibe(r).toStdString();
    EXPECT_EQ(r[0].text, plat::VbError::standardDescription(plat::err::Overflow));
    EXPECT_EQ(r[0].icon, plat::Icon::Information);
    EXPECT_TRUE(Startordner::werte().isEmpty());
}

TEST(ProgrammStart, ZweiteInstallationArbeitetMitIhrenEigenenDateienUndWerten)
{
    Startordner ordner;
    // Installation 2's front end and sample file in the program folder; its
    // data files elsewhere, named by its own values.
    ordner.kopieren(QStringLiteral("Lokal.mdb"), ordner.datei(QStringLiteral("Loka2.mdb")));
    ordner.kopieren(QStringLiteral("Beispiel.mdb"), ordner.datei(QStringLiteral("Beispie2.mdb")));
    const QString quelle = ordner.datei(QStringLiteral("zwei/Staveno2.mdb"));
    const QString zentral = ordner.datei(QStringLiteral("zwei/Zentra2.mdb"));
    ordner.kopieren(QStringLiteral("Stavenor.mdb"), quelle);
    ordner.kopieren(QStringLiteral("Zentral.mdb"), zentral);
    Startordner::setzen(QStringLiteral("Pfa2"), quelle);
    Startordner::setzen(QStringLiteral("Zentra2"), zentral);
    // It chose its own addresses when it was set up.
    Startordner::setzen(QStringLiteral("Instanz2"), QStringLiteral("AdrEinzeln"));
    const QStringList ersteWerte{QStringLiteral("Pfad"), QStringLiteral("Zentral"), QStringLiteral("Excel"),
                                 QStringLiteral("LokalDB"), QStringLiteral("BeispielPfad")};
    for (const QString &name : ersteWerte)
        Startordner::setzen(name, QStringLiteral("/erste/") + name);

    RunningProgram p(programm(ordner, QStringLiteral("2Stavenor")));
    ASSERT_TRUE(p.waitForCaption(QStringLiteral("Initialisierung"))) << beschreibe(p.records()).toStdString();
    EXPECT_TRUE(meldungenVorDemErstenFenster(p.records()).isEmpty()) << beschreibe(p.records()).toStdString();

    EXPECT_EQ(Startordner::wert(QStringLiteral("BeispielPfa2")), ordner.datei(QStringLiteral("Beispie2.mdb")));
    EXPECT_EQ(Startordner::wert(QStringLiteral("lokalD2")), ordner.datei(QStringLiteral("Loka2.mdb")));
    EXPECT_EQ(Startordner::wert(QStringLiteral("Pfa2")), quelle);
    EXPECT_EQ(Startordner::wert(QStringLiteral("Zentra2")), zentral);
    EXPECT_EQ(Startordner::wert(QStringLiteral("Exce2")), ordner.datei(QStringLiteral("Sicherungen/Staveno2.mdb")));
    for (const QString &name : ersteWerte)
        EXPECT_EQ(Startordner::wert(name), QStringLiteral("/erste/") + name) << name.toStdString();
    // The front end's links were re-pointed to installation 2's files.
    for (const auto &[tabelle, ziel] : starttest::linkZiele(ordner.datei(QStringLiteral("Loka2.mdb")))) {
        const bool gemeinsam = data::dateiRolle(tabelle) == plat::db::FileRole::SharedData;
        EXPECT_EQ(ziel, kanonisch(gemeinsam ? zentral : quelle)) << tabelle.toStdString();
    }
}

TEST(ProgrammStart, GesundeDatendateienAndernortsWerdenOhneFrageNeuVerknuepft)
{
    Startordner ordner;
    ordner.ausgelieferteDateien();
    // The data files moved: the source-data file into a folder "Zentrale".
    const QString quelle = ordner.datei(QStringLiteral("Zentrale/Stavenor.mdb"));
    const QString zentral = ordner.datei(QStringLiteral("Server/Zentral.mdb"));
    QDir().mkpath(ordner.datei(QStringLiteral("Zentrale")));
    QDir().mkpath(ordner.datei(QStringLiteral("Server")));
    QFile::rename(ordner.datei(QStringLiteral("Stavenor.mdb")), quelle);
    QFile::rename(ordner.datei(QStringLiteral("Zentral.mdb")), zentral);
    Startordner::setzen(QStringLiteral("Pfad"), quelle);
    Startordner::setzen(QStringLiteral("Zentral"), zentral);
    Startordner::setzen(QStringLiteral("Excel"), QStringLiteral("/frueher/gewaehlt/Stavenor.mdb"));

    RunningProgram p(programm(ordner, QStringLiteral("Stavenor")));
    ASSERT_TRUE(p.waitForCaption(QStringLiteral("Initialisierung"))) << beschreibe(p.records()).toStdString();
    EXPECT_TRUE(meldungenVorDemErstenFenster(p.records()).isEmpty()) << beschreibe(p.records()).toStdString();

    const auto ziele = starttest::linkZiele(ordner.datei(QStringLiteral("Lokal.mdb")));
    ASSERT_FALSE(ziele.isEmpty());
    for (const auto &[tabelle, ziel] : ziele) {
        const bool gemeinsam = data::dateiRolle(tabelle) == plat::db::FileRole::SharedData;
        EXPECT_EQ(ziel, kanonisch(gemeinsam ? zentral : quelle)) << tabelle.toStdString();
    }
    EXPECT_EQ(Startordner::wert(QStringLiteral("Pfad")), quelle);
    EXPECT_EQ(Startordner::wert(QStringLiteral("Zentral")), zentral);
    EXPECT_EQ(Startordner::wert(QStringLiteral("Excel")), ordner.datei(QStringLiteral("Sicherungen/Stavenor.mdb")));
    EXPECT_EQ(Startordner::wert(QStringLiteral("LokalDB")), ordner.datei(QStringLiteral("Lokal.mdb")));
    EXPECT_EQ(Startordner::wert(QStringLiteral("BeispielPfad")), ordner.datei(QStringLiteral("Beispiel.mdb")));
}

TEST(ProgrammStart, FunktionierendeLinksBehaltenDenGewaehltenSicherungsort)
{
    Startordner ordner;
    ordner.ausgelieferteDateien();
    Startordner::setzen(QStringLiteral("Pfad"), ordner.datei(QStringLiteral("Stavenor.mdb")));
    Startordner::setzen(QStringLiteral("Zentral"), ordner.datei(QStringLiteral("Zentral.mdb")));
    Startordner::setzen(QStringLiteral("Excel"), QStringLiteral("/frueher/gewaehlt/Stavenor.mdb"));
    RunningProgram p(programm(ordner, QStringLiteral("Stavenor")));
    ASSERT_TRUE(p.waitForCaption(QStringLiteral("Initialisierung"))) << beschreibe(p.records()).toStdString();
    EXPECT_TRUE(meldungenVorDemErstenFenster(p.records()).isEmpty());
    EXPECT_EQ(Startordner::wert(QStringLiteral("Excel")), QStringLiteral("/frueher/gewaehlt/Stavenor.mdb"));
}

TEST(ProgrammStart, QuelldatendateiOhneTarifeFragtUndAbbrechenBeendet)
{
    Startordner ordner;
    ordner.ausgelieferteDateien();
    // The shared-data file opens, but it has no tblTarife.
    Startordner::setzen(QStringLiteral("Pfad"), ordner.datei(QStringLiteral("Zentral.mdb")));
    Startordner::setzen(QStringLiteral("Zentral"), ordner.datei(QStringLiteral("Zentral.mdb")));
    RunningProgram p(programm(ordner, QStringLiteral("Stavenor")), {}, "Abbrechen\n");
    ASSERT_TRUE(p.waitForEnd());
    EXPECT_EQ(p.process().exitCode(), 0);
    const QList<DialogRecord> r = p.records();
    ASSERT_EQ(r.size(), 1) << beschreibe(r).toStdString();
    EXPECT_EQ(r[0].text, kReparaturfrage);
    EXPECT_EQ(r[0].buttons, plat::Buttons::OKCancel);
    EXPECT_EQ(r[0].icon, plat::Icon::Question);
    EXPECT_EQ(r[0].defaultButton, 1);
    EXPECT_FALSE(r[0].unexpected);
    // Written before the question, kept after Cancel.
    EXPECT_EQ(Startordner::wert(QStringLiteral("LokalDB")), ordner.datei(QStringLiteral("Lokal.mdb")));
    EXPECT_EQ(Startordner::wert(QStringLiteral("BeispielPfad")), ordner.datei(QStringLiteral("Beispiel.mdb")));
    EXPECT_EQ(Startordner::wert(QStringLiteral("Pfad")), ordner.datei(QStringLiteral("Zentral.mdb")));
}

TEST(ProgrammStart, ErsterStartOhneWerteFragtNachDenPfaden)
{
    Startordner ordner;
    ordner.ausgelieferteDateien();
    RunningProgram p(programm(ordner, QStringLiteral("Stavenor")), {}, "OK\n");
    ASSERT_TRUE(p.waitForCaption(QStringLiteral("Pfade einstellen"))) << beschreibe(p.records()).toStdString();
    const QList<DialogRecord> vorher = meldungenVorDemErstenFenster(p.records());
    ASSERT_EQ(vorher.size(), 1);
    EXPECT_EQ(vorher[0].text, kReparaturfrage);
    EXPECT_EQ(fenster(p.records()), QStringList{QStringLiteral("Pfade einstellen")}) << "no start window yet";
}

TEST(ProgrammStart, ReparaturBehaeltDieWerteDerAnderenInstallationenUndDieGemeinsamenAdressen)
{
    Startordner ordner;
    ordner.ausgelieferteDateien(1);
    Startordner::setzen(QStringLiteral("Pfa1"), ordner.datei(QStringLiteral("Zentra1.mdb"))); // no tblTarife
    Startordner::setzen(QStringLiteral("Zentra1"), ordner.datei(QStringLiteral("Zentra1.mdb")));
    Startordner::setzen(QStringLiteral("Exce1"), ordner.datei(QStringLiteral("Sicherungen/Staveno1.mdb")));
    const QStringList bleiben{QStringLiteral("Instanz1"), QStringLiteral("Zentral"), QStringLiteral("Pfad"),
                              QStringLiteral("0strpfad1"), QStringLiteral("1strpfad2"), QStringLiteral("Internet"),
                              QStringLiteral("Zentra2"), QStringLiteral("Excel")};
    for (const QString &name : bleiben)
        Startordner::setzen(name, name == QStringLiteral("Instanz1") ? QStringLiteral("AdrAusBel")
                                                                     : QStringLiteral("/wert/") + name);

    RunningProgram p(programm(ordner, QStringLiteral("1Stavenor")), {}, "OK\n");
    ASSERT_TRUE(p.waitForCaption(QStringLiteral("Pfade einstellen"))) << beschreibe(p.records()).toStdString();
    ASSERT_EQ(meldungenVorDemErstenFenster(p.records()).size(), 1);

    for (const QString &name : bleiben)
        EXPECT_EQ(Startordner::wert(name), name == QStringLiteral("Instanz1") ? QStringLiteral("AdrAusBel")
                                                                              : QStringLiteral("/wert/") + name)
            << name.toStdString();
    for (const char *weg : {"Pfa1", "Zentra1", "Exce1"})
        EXPECT_FALSE(Startordner::werte().contains(QString::fromUtf8(weg))) << weg;
    EXPECT_EQ(Startordner::wert(QStringLiteral("BeispielPfa1")), ordner.datei(QStringLiteral("Beispie1.mdb")));
    EXPECT_EQ(Startordner::wert(QStringLiteral("lokalD1")), ordner.datei(QStringLiteral("Loka1.mdb")));
}

TEST(ProgrammStart, WeitereInstallationErreichtDieAdressenDerErsten)
{
    Startordner ordner;
    ordner.kopieren(QStringLiteral("Lokal.mdb"), ordner.datei(QStringLiteral("Loka1.mdb")));
    ordner.kopieren(QStringLiteral("Beispiel.mdb"), ordner.datei(QStringLiteral("Beispie1.mdb")));
    const QString quelle = ordner.datei(QStringLiteral("eins/Staveno1.mdb"));
    const QString zentral = ordner.datei(QStringLiteral("eins/Zentra1.mdb"));
    const QString ersteZentral = ordner.datei(QStringLiteral("null/Zentral.mdb"));
    ordner.kopieren(QStringLiteral("Stavenor.mdb"), quelle);
    ordner.kopieren(QStringLiteral("Zentral.mdb"), zentral);
    ordner.kopieren(QStringLiteral("Zentral.mdb"), ersteZentral);
    Startordner::setzen(QStringLiteral("Pfa1"), quelle);
    Startordner::setzen(QStringLiteral("Zentra1"), zentral);
    Startordner::setzen(QStringLiteral("Zentral"), ersteZentral);
    Startordner::setzen(QStringLiteral("Instanz1"), QStringLiteral("AdrAusBel"));

    RunningProgram p(programm(ordner, QStringLiteral("1Stavenor")));
    ASSERT_TRUE(p.waitForCaption(QStringLiteral("Initialisierung"))) << beschreibe(p.records()).toStdString();
    EXPECT_TRUE(meldungenVorDemErstenFenster(p.records()).isEmpty()) << beschreibe(p.records()).toStdString();
    const QString lokal = ordner.datei(QStringLiteral("Loka1.mdb"));
    EXPECT_EQ(starttest::linkZiel(lokal, QStringLiteral("Address")), kanonisch(ersteZentral));
    EXPECT_EQ(starttest::linkZiel(lokal, QStringLiteral("tblBelegung")), kanonisch(zentral));
}
