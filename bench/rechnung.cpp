// How long the invoicing core's look-ups on one document take on a
// shared-data file with 20,000 documents of two reservation lines each,
// 40,000 reservations and 60,000 payments: the clean-up of documents without
// lines when there is none (the billing checks run it at every hover of the
// plan), the header load with its fully-paid test, the payments so far of a
// reservation, and the billed test of a document. The median of many runs.
//
// Prints "bench rechnung_<name> ms=<x>" per figure.
#include "bench/benchdaten.h"

#include "data/databasefiles.h"
#include "data/grunddateien.h"
#include "main/invoicing/clsrechnungabrechnen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace stavenor;

namespace {

const int kDokumente = benchlauf::umfang(20000, 2000);

void dateienBauen(const QString &ordner)
{
    benchdaten::installationAnlegen(ordner);
    plat::db::Database db =
        plat::db::Database::open(ordner + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());
    const QDate tag(2024, 1, 1);
    db.beginTrans();
    for (int d = 1; d <= kDokumente; ++d) {
        db.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, ReNummer_eigen, DatumRe, BetragBrutto, "
                                  "Zahlart, IST_Rechnung) VALUES (?, ?, ?, ?, 'Bar', 'R')"),
                   {d, QStringLiteral("R %1").arg(d), tag.addDays(d % 700), 100.0 + d % 50});
        for (int k = 0; k < 2; ++k) {
            const int belegung = 2 * d - k;
            db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, Kürzel, Abgerechnet) "
                                      "VALUES (?, ?, ?, ?, ?, 1)"),
                       {belegung, 1 + belegung % 70, tag.addDays(d % 700), tag.addDays(d % 700 + 3),
                        QStringLiteral("K%1").arg(belegung)});
            db.execute(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, IDPostenRe, IDBelegung, "
                                      "Reihenfolge) VALUES (?, 0, ?, ?)"),
                       {d, belegung, belegung});
            db.execute(QStringLiteral("INSERT INTO tbZahlung (IdBelegung, ZahlDatum, Betrag, Zahlart) "
                                      "VALUES (?, ?, 20, 'Bar')"),
                       {belegung, tag.addDays(d % 700)});
        }
        db.execute(QStringLiteral("INSERT INTO tbZahlung (IdRechnung, ZahlDatum, Betrag, Zahlart) VALUES (?, ?, 60, 'Bar')"),
                   {d, tag.addDays(d % 700)});
    }
    db.commitTrans();
    db.close();
}

double median(const std::function<void(int)> &lauf)
{
    std::vector<double> zeiten;
    for (int n = 0; n < 45; ++n) {
        QElapsedTimer uhr;
        uhr.start();
        lauf(n);
        if (n >= 5)
            zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    QTemporaryDir ordner;
    dateienBauen(ordner.path());
    Hauptdatenbank =
        plat::db::Database::open(ordner.path() + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());

    const auto dokument = [](int n) { return qint32(kDokumente / 2 + n * 97 % 1000); };
    const double reste = median([](int) { clsDatenpflege().ResteLöschen(); });
    const double kopf = median([&](int n) { objRechnung().RechnungsdatumZahlartFinden(dokument(n)); });
    clsRechnungAbrechnen dienst;
    const double zahlungen = median([&](int n) { dienst.BisHerigeZahlungen(2 * dokument(n)); });
    const double abgerechnet = median([&](int n) { dienst.RechnungIstAbgerechnet(dokument(n)); });
    Hauptdatenbank.close();

    std::printf("bench rechnung_resteloeschen_nichts ms=%.2f\n", reste);
    std::printf("bench rechnung_kopf_laden ms=%.2f\n", kopf);
    std::printf("bench rechnung_bisherige_zahlungen ms=%.2f\n", zahlungen);
    std::printf("bench rechnung_ist_abgerechnet ms=%.2f\n", abgerechnet);
    return 0;
}
