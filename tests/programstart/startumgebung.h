// What the tests of Stavenor's start share: a program folder with the
// database files as shipped (optionally brought to the current schema),
// the installation's settings values, the program-wide state put back
// between tests, and a stand-in for the plan window.
#pragma once

#include "main/startup/hauptfenster.h"
#include "tests/support/testenv.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace starttest {

// A test's own program, settings and runtime folders with copies of the
// shipped database files and the program-wide start values reset (at
// construction and again at destruction).
class Startordner {
public:
    Startordner();
    ~Startordner();

    testsupport::TestEnvironment &umgebung() { return env_; }
    QString programmordner() const { return env_.programFolder(); }
    // A path in the program folder.
    QString datei(const QString &name) const { return env_.file(name); }

    // Copies a shipped database file ("Lokal.mdb", "Zentral.mdb",
    // "Stavenor.mdb", "Beispiel.mdb") to `ziel` (a path; folders are created).
    void kopieren(const QString &ausgeliefert, const QString &ziel) const;
    // The four shipped files into the program folder under the installation's
    // names (installation 0: Lokal.mdb, Zentral.mdb, Stavenor.mdb, Beispiel.mdb).
    void ausgelieferteDateien(short installation = 0) const;

    // A settings value of section "Startup".
    static QString wert(const QString &name);
    static void setzen(const QString &name, const QString &wert);
    // The names of all values of section "Startup", as stored.
    static QStringList werte();

private:
    testsupport::TestEnvironment env_;
};

// Brings the data files to the current schema with the updater's steps
// (front end, shared-data, source-data and sample file by path).
void aufAktuellesSchema(const QString &lokal, const QString &zentral, const QString &quelldaten,
                        const QString &beispiel);

// Puts every program-wide value the start sets back to its value at program
// start, unloads the database-paths dialog and the start window.
void startwerteZurücksetzen();

// The file a link of the front end refers to (compared in canonical form);
// "" when the front end has no such link.
QString linkZiel(const QString &frontend, const QString &tabelle);
// Every link of the front end with the file it refers to.
QList<QPair<QString, QString>> linkZiele(const QString &frontend);

// Canonical form of a path, for comparisons.
QString kanonisch(const QString &pfad);

// One value of a query on a database file (opened with the password); an
// invalid QVariant when there is no row.
QVariant abfrage(const QString &datei, const QString &sql, const QVariantList &werte = {});

// A stand-in for the plan window: records hidden menu entries and presses of
// the refresh button; its load and unload only keep the loaded-flag.
class TestHauptfenster : public stavenor::Hauptfenster {
public:
    ~TestHauptfenster() override { stavenor::HauptfensterAbmelden(this); }
    void Laden() override;
    void Entladen() override;
    void MenüeintragAusblenden(const QString &name) override { ausgeblendet << name; }
    void Aktualisieren() override { ++aktualisiert; }

    QStringList ausgeblendet;
    int aktualisiert = 0;
};

} // namespace starttest
