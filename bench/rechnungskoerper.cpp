// How long one invoice body takes from the call of Reservierungsdetail until
// both detail files are in place, on the benchmark installation with
// 100,000 reservations, 300,000 items, 60,000 documents with 200,000 lines
// and 150,000 payments (benchdaten.h), and for comparison on one with a
// tenth of the documents, lines and payments. The invoice: 30 lines, 10
// reservation lines in 5 rooms (4 of them split into two seasons through the
// season-price seam) and 20 item lines (meal postings on a key followed
// along its chain, extra items with remarks, stay items), three VAT rates, a
// percentage discount, 6 payments and a deposit plan. The median of 20 runs.
//
// Prints "bench invoice_body ms=<x>" and "bench invoice_body_tenth ms=<x>".
#include "bench/benchrechnung.h"

#include "platform/core/heute.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace stavenor;
using benchrechnung::rechnungAnlegen;

namespace {

double messen(benchdaten::Umfang u)
{
    QTemporaryDir ordner;
    qputenv("STAVENOR_PROGRAMMORDNER", QFile::encodeName(ordner.path()));
    Hauptdatenbank = benchdaten::bauen(ordner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"), u);
    const qint32 dokument = rechnungAnlegen(Hauptdatenbank, u);

    clsRechnungDetail detail;
    benchrechnung::saisonenSetzen(detail);
    std::vector<double> zeiten;
    int zeilen = 0;
    bool ok = true;
    for (int n = 0; n < 25; ++n) {
        QElapsedTimer uhr;
        uhr.start();
        detail.Reservierungsdetail(dokument, false);
        if (n >= 5)
            zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
        ok = ok && detail.Erfolgreich();
        zeilen = int(detail.DetailZeilen.size());
    }
    Hauptdatenbank.close();
    if (!ok || zeilen < 50)
        benchlauf::fehlschlag(QStringLiteral("the body was not written (%1 rows)").arg(zeilen));
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    plat::FesteUhr uhr(QDate(2026, 3, 1));
    benchrechnung::werteSetzen();
    const benchdaten::Umfang gross = benchrechnung::grosserUmfang();
    benchdaten::Umfang zehntel = gross;
    zehntel.dokumente /= 10;
    zehntel.zeilen /= 10;
    zehntel.zahlungen /= 10;
    const double klein = messen(zehntel);
    const double voll = messen(gross);
    std::printf("bench invoice_body ms=%.2f\n", voll);
    std::printf("bench invoice_body_tenth ms=%.2f\n", klein);
    return 0;
}
