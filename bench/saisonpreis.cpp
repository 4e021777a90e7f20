// How long the season price of a stay takes: 14 nights over three seasons
// and the new year (room 1, 20.12.2026 - 03.01.2027), priced through the
// front end on data files with 70 rooms and ten years of season periods, six
// a year, without a message. The mean of 1,000 calculations after a warm-up.
//
// Prints "bench season_price ms=<x>".
#include "bench/benchdaten.h"

#include "common/clssaisonpreis.h"
#include "data/databasefiles.h"
#include "data/grunddateien.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kZimmer = 70;
constexpr int kLaeufe = 1000;

void dateienBauen(const QString &ordner)
{
    benchdaten::installationAnlegen(ordner);
    plat::db::Database db =
        plat::db::Database::open(ordner + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());
    db.beginTrans();
    for (int i = 1; i <= kZimmer; ++i)
        db.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, PreisDefault, "
                                  "PreisNebensaison, PreisHauptsaison, PreisSondersaison) VALUES (?, ?, ?, ?, ?, ?)"),
                   {i, QString::number(100 + i), 55 + i % 5, 50, 80, 120});
    for (int jahr = 2022; jahr < 2032; ++jahr) {
        const struct {
            const char *saison;
            QDate start, ende;
        } perioden[] = {
            {"Nebensaison", QDate(jahr, 5, 1), QDate(jahr, 6, 1)},
            {"Hauptsaison", QDate(jahr, 6, 1), QDate(jahr, 9, 1)},
            {"Zwischensaison", QDate(jahr, 9, 1), QDate(jahr, 10, 1)},
            {"Nebensaison", QDate(jahr, 12, 10), QDate(jahr, 12, 23)},
            {"Sondersaison", QDate(jahr, 12, 23), QDate(jahr, 12, 27)},
            {"Hauptsaison", QDate(jahr, 12, 27), QDate(jahr + 1, 1, 3)},
        };
        for (const auto &p : perioden)
            db.execute(QStringLiteral("INSERT INTO tbSaisonzeiten (Saisonbezeichnung, Start, Ende) VALUES (?, ?, ?)"),
                       {QString::fromUtf8(p.saison), p.start, p.ende});
    }
    db.commitTrans();
    db.close();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir ordner;
    dateienBauen(ordner.path());
    plat::db::Database db =
        plat::db::Database::open(ordner.path() + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());
    const QString von = QStringLiteral("20.12.2026"), bis = QStringLiteral("03.01.2027");
    double ergebnis = 0;
    for (int i = 0; i < 20; ++i)
        ergebnis = clsSaisonpreis(db).Saisonpreis_Ausrechnen(1, von, bis, false);
    if (ergebnis != 1190) {
        benchlauf::fehlschlag(QStringLiteral("season price %1 instead of 1190").arg(ergebnis));
        return 1;
    }
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < kLaeufe; ++i)
        ergebnis += clsSaisonpreis(db).Saisonpreis_Ausrechnen(1, von, bis, false);
    const double ms = double(uhr.nsecsElapsed()) / 1e6 / kLaeufe;
    std::printf("bench season_price ms=%.4f\n", ms);
    return ergebnis > 0 ? 0 : 1;
}
