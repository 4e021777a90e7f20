// The fixture of the main window tests: a program folder with the shipped
// database files brought to the current schema and filled with the standard
// data set (title "Pension Seeblick"), the settings naming the data files, a
// scripted answerer, and load services and a plan area that record every call
// the load makes, in one list, before doing what the program does.
#pragma once

#include "main/plan/frmmain.h"
#include "main/plan/hauptfensterende.h"
#include "main/plan/ladedienste.h"
#include "main/plan/planbereich.h"
#include "platform/core/dialogs.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << "{\n  " << l.join(QStringLiteral("\n  ")).toStdString() << "\n}";
}

namespace hauptfenstertest {

inline const QString kTitel = QStringLiteral("Pension Seeblick");

// The load's services, recorded into `aufrufe` ("Name(arguments)") before
// the program's own run. `fehler`, when set, is called with each entry first
// and may throw to make that step fail; `nachParametern` runs after a
// successful settings load.
class AufzeichnendeLadedienste : public stavenor::Ladedienste {
public:
    explicit AufzeichnendeLadedienste(QStringList &aufrufe) : aufrufe_(aufrufe) {}

    std::function<void(const QString &eintrag)> fehler;
    std::function<void()> nachParametern;
    // Steps recorded but not run (by the start of their entry).
    QStringList übersprungen;

    bool ParameterEinlesen(stavenor::LoaderWindows &fenster) override;
    void ZimmerTabelleLaden() override;
    short ZusatzspaltenBelegt() override;
    bool ZimVonBisFehlt() override;
    void ZimVonBisSpeichern(short ersterRaum, short letzterRaum) override;
    QString BeschriftungLesen(const QString &feld) override;
    int Beispieldatenschalter() override;
    void BemerkAdrAnlegen() override;
    void BlockbuchungFelderAnlegen(bool beispiel) override;
    void KategorieFeldAnlegen(bool beispiel) override;
    void ZahlartTabelleAnlegen(bool beispiel) override;
    void ParameterFelderAnlegen(bool beispiel) override;
    void ZahlartFeldAnlegen(bool beispiel) override;
    void StandardLandAnlegen() override;
    void SystemordnerAnlegen(const QString &name) override;
    void ZusatzprogrammePrüfen(stavenor::Hauptfenster &fenster) override;
    void VorgabeZimmerEinlesen() override;
    void AngeboteBereinigen(const QString &datum, stavenor::Hauptfenster &fenster) override;

private:
    // Records the entry; false when the step is not to run.
    bool notieren(const QString &eintrag);
    QStringList &aufrufe_;
};

// The exit's services: the backup gives `sicherung` and releases the main
// database as the real one does; the end of the program is counted, not done
// (EndeAngefordert is set as the real end sets it).
class TestEndedienste : public stavenor::Endedienste {
public:
    QString sicherung = QStringLiteral("/sicherungen/DB2026_01_01_00_00_00/");
    int sicherungen = 0;
    int beendet = 0;
    QString DatenSichern(const QString &art, bool ohneZugriffsMeldung) override;
    void ProgrammEnde() override;
};

class HauptfensterTest : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    QStringList aufrufe;
    AufzeichnendeLadedienste lade{aufrufe};
    TestEndedienste ende;
    // The exit's services the windows are built with.
    stavenor::Endedienste *endedienste = &ende;
    // Set by the plan area's procedures: the holiday name they give.
    QString feiertag;

    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;


    // Loads the main window the way the program does: the start window
    // loads it through the window factory. Returns the loaded window, or
    // nullptr when none is loaded afterwards.
    stavenor::frmMain *starten();

    // A settings value of section "Startup".
    static QString einstellung(const QString &name);
    // The first value of a query on a database file of the program folder.
    QVariant abfrage(const QString &datei, const QString &sql, const QVariantList &werte = {});
    void ausführen(const QString &datei, const QString &sql, const QVariantList &werte = {});

    // The messages shown so far, and forget them.
    QStringList meldungen();
};

// Releases the windows and puts the program-wide values back.
void programmwerteZurücksetzen();

} // namespace hauptfenstertest
