// How long the plan's payment state of one reservation takes
// (NochNichtBezahlt, the clean-up of documents without lines included) on the
// benchmark installation with 100,000 reservations, 300,000 items, 60,000
// documents with 200,000 lines and 150,000 payments: the plan asks it at
// every mouse move over a reservation. The guest asked about has a billed
// reservation, three fully paid documents and billed items, so that every
// step of the check runs. The median of many runs; the clean-up alone is
// printed beside it.
//
// Prints "bench unpaid_check ms=<x>" and "bench unpaid_check_resteloeschen ms=<x>".
#include "bench/benchdaten.h"

#include "main/invoicing/clsrechnungabrechnen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace stavenor;

namespace {

double median(const std::function<void()> &lauf)
{
    std::vector<double> zeiten;
    for (int n = 0; n < 45; ++n) {
        QElapsedTimer uhr;
        uhr.start();
        lauf();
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

    benchdaten::Umfang u;
    u.dokumente = 60000;
    u.zeilen = 200000;
    u.zahlungen = 150000;
    QTemporaryDir ordner;
    Hauptdatenbank = benchdaten::bauen(ordner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"), u);

    // The guest: an address no generated row names, one billed reservation,
    // three documents paid in full, two billed items of its own.
    const qint32 gast = u.adressen + 1;
    const qint32 belegung = u.reservierungen + 1;
    Hauptdatenbank.beginTrans();
    Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, "
                                          "Abgerechnet, Gelöscht, Kürzel) VALUES (?, 1, ?, ?, ?, 1, 1, 0, 'Gast')"),
                           {belegung, QDate(2026, 3, 1), QDate(2026, 3, 4), gast});
    for (int k = 1; k <= 3; ++k) {
        const qint32 dokument = u.dokumente + k;
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, IDAdresseRe, DatumRe, BetragBrutto, "
                                              "IST_Rechnung) VALUES (?, ?, ?, 150, 'R')"),
                               {dokument, gast, QDate(2026, 3, 4)});
        if (k == 1) {
            Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, "
                                                  "IDPostenRe, IDBelegung) VALUES (?, ?, 0, ?)"),
                                   {dokument, u.zeilen + k, belegung});
        } else {
            Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbRePosten (IDBelegung, ArtikelPo, MengePo, PreisPo, "
                                                  "AbgerechnetPo, IDAdressePo, IST_Belegung) "
                                                  "VALUES (?, 'Sauna', 1, 150, 'Ja', ?, ?)"),
                                   {belegung, gast, k == 3 ? QStringLiteral("Y") : QStringLiteral("N")});
            Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, "
                                                  "IDPostenRe, IDBelegung) VALUES (?, ?, (SELECT max(IDRePosten) "
                                                  "FROM tbRePosten), 0)"),
                                   {dokument, u.zeilen + k});
        }
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbZahlung (IdRechnung, ZahlDatum, Betrag, Zahlart, "
                                              "IdBelegung) VALUES (?, ?, 100, 'Bar', ?), (?, ?, 50, 'Bar', ?)"),
                               {dokument, QDate(2026, 3, 4), belegung, dokument, QDate(2026, 3, 5), belegung});
    }
    Hauptdatenbank.commitTrans();
    objRechnung().AngebotsID = 100;

    if (objRechnung().NochNichtBezahlt(belegung)) {
        benchlauf::fehlschlag(QStringLiteral("the guest's account should be settled"));
        return 1;
    }
    const double prüfung = median([&] { objRechnung().NochNichtBezahlt(belegung); });
    const double reste = median([] { clsDatenpflege().ResteLöschen(); });
    Hauptdatenbank.close();

    std::printf("bench unpaid_check ms=%.2f\n", prüfung);
    std::printf("bench unpaid_check_resteloeschen ms=%.2f\n", reste);
    return 0;
}
