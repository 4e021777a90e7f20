// How long one key of the guest box's typing completion takes on a main
// database with 30,000 addresses: the last-name search for a prefix that
// matches, for one that matches nothing (the whole table is passed), and
// reading the address row the panel then shows. The median of many runs.
//
// Prints "bench gastsuche_treffer_30000adressen ms=<x>",
// "bench gastsuche_kein_treffer_30000adressen ms=<x>" and
// "bench gastadresse_lesen_30000adressen ms=<x>".
#include "bench/benchdaten.h"

#include "data/databasefiles.h"
#include "data/grunddateien.h"
#include "main/guests/gastadresse.h"
#include "main/startup/programmwerte.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace stavenor;

namespace {

constexpr int kAdressen = 30000;

double median(const std::function<void()> &lauf, int runden)
{
    std::vector<double> werte;
    for (int i = 0; i < runden; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        lauf();
        werte.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir ordner;
    benchdaten::installationAnlegen(ordner.path());
    Hauptdatenbank =
        plat::db::Database::open(ordner.path() + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());
    Hauptdatenbank.beginTrans();
    for (int id = 1; id <= kAdressen; ++id)
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO Address (ID, FirstName, LastName, PostalCode, City, Raucher) "
                                              "VALUES (?, ?, ?, ?, ?, 0)"),
                               {id, QStringLiteral("Vorname%1").arg(id), QStringLiteral("Nachname%1").arg(id % 997),
                                QStringLiteral("%1").arg(10000 + id % 89999), QStringLiteral("Ort%1").arg(id % 311)});
    Hauptdatenbank.commitTrans();

    QString name;
    const double treffer = median([&] { NachnameSuchen(QStringLiteral("nachname5"), name); }, 41);
    const double keiner = median([&] { NachnameSuchen(QStringLiteral("xyz"), name); }, 41);
    const double lesen = median([&] { GastAdresseLesen(12345); }, 101);
    std::printf("bench gastsuche_treffer_30000adressen ms=%.2f\n", treffer);
    std::printf("bench gastsuche_kein_treffer_30000adressen ms=%.2f\n", keiner);
    std::printf("bench gastadresse_lesen_30000adressen ms=%.2f\n", lesen);
    Hauptdatenbank.close();
    return 0;
}
