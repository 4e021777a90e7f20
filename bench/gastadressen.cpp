// How long the address look-ups and the data-repair pass take on a full data
// set (50,000 addresses, 20,000 contact persons, 100,000 reservations,
// 300,000 items, 30,000 documents; see benchdaten.h): the search of an
// address by a last-name prefix, the recipient data of a document, the
// export of one address beside a document, the use test of a country, the
// bulk correction of one guest's old reservations, and the repair pass over
// the whole database, once with 500 values to repair and once on repaired
// data. The median of many runs; the pass runs three times each.
//
// Prints "bench adr_suchen ms=<x>", "bench adressdaten ms=<x>",
// "bench adress_export ms=<x>", "bench land_in_gebrauch ms=<x>",
// "bench alte_reservierungen ms=<x>", "bench datenneu_500_fehler ms=<x>" and
// "bench datenneu_sauber ms=<x>".
#include "bench/benchdaten.h"
#include "common/landingebrauch.h"
#include "main/guests/clsadresse.h"
#include "main/guests/datenneu.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/db/recordset.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace stavenor;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir ordner;
    Hauptdatenbank =
        benchdaten::bauen(ordner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"));
    FensterTitel = QStringLiteral("bench");
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);

    clsADresse a;
    const double suchen = benchdaten::median(101, [&](int) { a.AdrSuchen(QStringLiteral("schm")); });
    const qint32 dokument =
        Hauptdatenbank.openRecordset(QStringLiteral("SELECT MAX(ReNummer) FROM tbRechnungen")).value(0).toInt();
    const double daten = benchdaten::median(101, [&](int) { a.Adressdaten(dokument); });
    if (a.Nachname.isEmpty())
        benchlauf::fehlschlag(QStringLiteral("no recipient data"));
    const QString dokumentPfad = ordner.path() + QStringLiteral("/Brief.doc");
    const double export_ = benchdaten::median(101, [&](int) {
        QString pfad = dokumentPfad;
        a.Adress_Export(4711, pfad);
    });
    const double land = benchdaten::median(101, [&](int) { LandInGebrauch(Hauptdatenbank, 10, QStringLiteral("Belgien")); });
    const qint32 gast =
        Hauptdatenbank.openRecordset(QStringLiteral("SELECT GastID FROM tblBelegung WHERE GastID IS NOT NULL LIMIT 1"))
            .value(0)
            .toInt();
    const double alte = benchdaten::median(21, [&](int) {
        antworten.answerInput(QStringLiteral("30")).answer(plat::vbOK);
        a.AlteReservierungenAendern(gast);
    });

    const auto verschmutzen = [] {
        Hauptdatenbank.beginTrans();
        for (int id = 1; id <= 500; ++id)
            Hauptdatenbank.execute(QStringLiteral("UPDATE Address SET Address = 'Weg; \"5~' WHERE ID = ?"), {id * 97});
        Hauptdatenbank.commitTrans();
    };
    const double schmutzig = benchdaten::median(3, [&](int) {
        verschmutzen();
        antworten.answer(plat::vbOK);
        DatenNeu();
    });
    const double sauber = benchdaten::median(3, [&](int) {
        antworten.answer(plat::vbOK);
        DatenNeu();
    });
    std::printf("bench adr_suchen ms=%.3f\n", suchen);
    std::printf("bench adressdaten ms=%.3f\n", daten);
    std::printf("bench adress_export ms=%.3f\n", export_);
    std::printf("bench land_in_gebrauch ms=%.3f\n", land);
    std::printf("bench alte_reservierungen ms=%.3f\n", alte);
    std::printf("bench datenneu_500_fehler ms=%.1f\n", schmutzig);
    std::printf("bench datenneu_sauber ms=%.1f\n", sauber);
    Hauptdatenbank.close();
    return 0;
}
