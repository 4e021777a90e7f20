// How long creating an invoice and cancelling it again take on a
// shared-data file with 20,000 documents of two reservation lines each (the
// invoice counters with a gap below the top, so that the search walks), for
// both rules of freed numbers. Each run creates an invoice for one reservation
// through the invoice window's double and cancels it. The median of many
// runs.
//
// Prints "bench dokument_<name> ms=<x>" per figure.
#include "bench/benchdaten.h"

#include "data/databasefiles.h"
#include "data/grunddateien.h"
#include "main/invoicing/dokumentsaetze.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
        // Counters 1 to 19,990 and 20,000 to 20,009: ten free below the top.
        const int zähler = d <= kDokumente - 10 ? d : d + 9;
        db.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, ReNummer_eigen, DatumRe, BetragBrutto, "
                                  "Zahlart, IST_Rechnung, ReZaehler) VALUES (?, ?, ?, ?, 'Bar', 'R', ?)"),
                   {d, QStringLiteral("R %1").arg(d), tag.addDays(d % 700), 100.0 + d % 50, zähler});
        for (int k = 0; k < 2; ++k) {
            const int belegung = 2 * d - k;
            db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, Kürzel, Abgerechnet) "
                                      "VALUES (?, ?, ?, ?, ?, 1)"),
                       {belegung, 1 + belegung % 70, tag.addDays(d % 700), tag.addDays(d % 700 + 3),
                        QStringLiteral("K%1").arg(belegung)});
            db.execute(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, IDPostenRe, IDBelegung, "
                                      "Reihenfolge) VALUES (?, 0, ?, ?)"),
                       {d, belegung, belegung});
        }
    }
    // The reservations the runs bill.
    for (int b = 1; b <= 50; ++b)
        db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, Kürzel) VALUES (?, 1, ?, ?, ?)"),
                   {2 * kDokumente + b, tag, tag.addDays(3), QStringLiteral("N%1").arg(b)});
    db.commitTrans();
    db.close();
}

struct Zeiten {
    double erstellen;
    double stornieren;
};

Zeiten messen(const QString &regel)
{
    clsRechnung &r = objRechnung();
    r.FreieFüllen = regel;
    r.FreieFüllenAngebot = regel;
    frmRechnungPo &f = frmRechnungPo::Instanz();
    std::vector<double> erstellen, stornieren;
    for (int n = 0; n < 45; ++n) {
        f.txtReNummer_EigenSetzen(QString());
        f.txtDatumRechnungSetzen(QStringLiteral("12.12.2026"));
        f.txtDatumSetzen(QStringLiteral("12.12.26"));
        f.txtMWSTSetzen(QStringLiteral("19,00"));
        f.txtBruttoSetzen(QStringLiteral("119,00"));
        RechnungsZuordnungen = {{2 * kDokumente + 1 + n % 50, 0}};
        qint32 nummer = 0;
        QElapsedTimer uhr;
        uhr.start();
        if (!r.ReZuordnungen(false, 0, QDateTime(), nummer, QString(), false, true) || nummer == 0)
            std::exit(1);
        const double e = double(uhr.nsecsElapsed()) / 1e6;
        uhr.restart();
        if (!r.ReZuordnungen(true, 0, QDateTime(), nummer, QString(), false, true))
            std::exit(1);
        const double s = double(uhr.nsecsElapsed()) / 1e6;
        if (n >= 5) {
            erstellen.push_back(e);
            stornieren.push_back(s);
        }
    }
    std::sort(erstellen.begin(), erstellen.end());
    std::sort(stornieren.begin(), stornieren.end());
    return {erstellen[erstellen.size() / 2], stornieren[stornieren.size() / 2]};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    QTemporaryDir ordner;
    dateienBauen(ordner.path());
    Hauptdatenbank =
        plat::db::Database::open(ordner.path() + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());
    const Zeiten alle = messen(QStringLiteral("Alle"));
    const Zeiten freilassen = messen(QStringLiteral("Freilassen"));
    Hauptdatenbank.close();

    std::printf("bench dokument_erstellen_alle ms=%.2f\n", alle.erstellen);
    std::printf("bench dokument_erstellen_freilassen ms=%.2f\n", freilassen.erstellen);
    std::printf("bench dokument_stornieren ms=%.2f\n", alle.stornieren);
    return 0;
}
