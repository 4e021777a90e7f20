// How long the free rooms of a week take to read on a main database with 60
// rooms and 50,000 stored reservations (the room list of the reservation
// dialog rebuilds them at every date change while it shows free rooms). The
// median of many runs.
//
// Prints "bench freiezimmer_60zimmer_50000belegungen ms=<x>".
#include "bench/benchdaten.h"

#include "data/databasefiles.h"
#include "data/grunddateien.h"
#include "main/startup/nachschlagen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace stavenor;

namespace {

constexpr int kZimmer = 60;
const int kBelegungen = benchlauf::umfang(50000, 5000);

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

QDateTime tag(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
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
    for (int z = 1; z <= kZimmer + 1; ++z)
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer) VALUES (?, ?)"),
                               {z, QStringLiteral("%1").arg(100 + z)});
    // Stays of two to six nights, back to back in every room, over about
    // fifteen years.
    const QDate anfang(2012, 1, 1);
    for (int id = 1; id <= kBelegungen; ++id) {
        const int zimmer = 1 + id % kZimmer;
        const int lauf = id / kZimmer;
        const QDate von = anfang.addDays(lauf * 6 + id % 3);
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Kürzel, "
                                              "Wäsche1, Wäsche2, Gelöscht, Abgerechnet) VALUES (?, ?, ?, ?, 1, ?, 7, 3, "
                                              "?, 0)"),
                               {id, zimmer, tag(von), tag(von.addDays(2 + id % 5)), QStringLiteral("B%1").arg(id),
                                id % 50 == 0});
    }
    Hauptdatenbank.commitTrans();
    ZimmerTabelleLaden();
    AnzahlZimmer = kZimmer;

    std::vector<double> zeiten;
    const QDate woche = anfang.addDays(2500);
    qsizetype frei = 0;
    for (int lauf = 0; lauf < 25; ++lauf) {
        QElapsedTimer uhr;
        uhr.start();
        frei += FreieZimmerBezeichnungen(woche.addDays(lauf), woche.addDays(lauf + 7)).size();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    if (frei < 0)
        benchlauf::fehlschlag(QStringLiteral("unexpected"));
    std::printf("bench freiezimmer_60zimmer_50000belegungen ms=%.2f\n", median(zeiten));
    Hauptdatenbank.close();
    return 0;
}
