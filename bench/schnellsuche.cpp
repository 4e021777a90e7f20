// How long one typed key of the quick address search takes on a main
// database with 30,000 addresses, last name and town searched: the
// statement run and the grid filled with its rows, for a prefix that
// matches every address, one that matches about a tenth, and one that
// matches none. The median of many runs.
//
// Prints "bench schnellsuche_alle_30000adressen ms=<x>",
// "bench schnellsuche_zehntel_30000adressen ms=<x>" and
// "bench schnellsuche_keine_30000adressen ms=<x>".
#include "bench/benchdaten.h"

#include "data/databasefiles.h"
#include "data/grunddateien.h"
#include "main/guests/adresssuche.h"
#include "main/startup/programmwerte.h"
#include "platform/db/database.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/flexgriddata.h"

#include <QApplication>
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    benchdaten::installationAnlegen(ordner.path());
    Hauptdatenbank =
        plat::db::Database::open(ordner.path() + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());
    Hauptdatenbank.beginTrans();
    for (int id = 1; id <= kAdressen; ++id)
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO Address (ID, FirstName, LastName, Address, City, Raucher) "
                                              "VALUES (?, ?, ?, ?, ?, 0)"),
                               {id, QStringLiteral("Vorname%1").arg(id), QStringLiteral("Nachname%1").arg(id % 997),
                                QStringLiteral("Weg %1").arg(id % 500), QStringLiteral("Ort%1").arg(id % 311)});
    Hauptdatenbank.commitTrans();

    plat::FlexGrid gitter;
    gitter.setFixedCols(0);
    plat::FlexGridData daten(gitter);
    daten.setDatabase(&Hauptdatenbank);
    Suchfelder felder;
    felder.Nachname = true;
    felder.Ort = true;
    const auto suche = [&](const QString &text) {
        const Suchabfrage a = AdressSuchabfrage(text, felder);
        daten.setRecordSource(a.sql, a.werte);
        daten.Refresh();
    };
    const double alle = median([&] { suche(QStringLiteral("na")); }, 11);
    const double zehntel = median([&] { suche(QStringLiteral("nachname5")); }, 21);
    const double keine = median([&] { suche(QStringLiteral("xy")); }, 41);
    std::printf("bench schnellsuche_alle_30000adressen ms=%.2f\n", alle);
    std::printf("bench schnellsuche_zehntel_30000adressen ms=%.2f\n", zehntel);
    std::printf("bench schnellsuche_keine_30000adressen ms=%.2f\n", keine);
    Hauptdatenbank.close();
    return 0;
}
