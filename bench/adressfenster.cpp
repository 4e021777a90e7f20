// How long the address detail window takes to open on an address of the full
// data set (50,000 addresses; see benchdaten.h): building its controls, its
// six lookup lists (read when first needed) and loading the address with its
// contact persons and categories, as the start and the list do it; and
// closing it again. The median of many runs, offscreen.
//
// Prints "bench adressfenster_oeffnen ms=<x>" and "bench adressfenster_schliessen ms=<x>".
#include "address/records/frmadressdetail.h"
#include "address/records/programmstart.h"
#include "address/records/programmwerte.h"
#include "bench/benchdaten.h"
#include "bench/benchumgebung.h"
#include "platform/core/settingsstore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    // The benchmark's own folders, never the user's.
    const benchumgebung::EigeneOrdner eigene;
    const QTemporaryDir &ordner = eigene.ordner;
    QApplication app(argc, argv);
    {
        plat::db::Database db =
            benchdaten::bauen(ordner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"));
    }
    plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("LokalDB"),
                      ordner.path() + QStringLiteral("/Lokal.mdb"));
    vovizu::objPfade = std::make_unique<vovizu::clsPfade>();
    vovizu::ProgrammBeenden() = [] {};

    std::vector<double> oeffnen, schliessen;
    for (int i = 0; i < benchlauf::laeufe(40); ++i) {
        vovizu::AktuelleAdressID = 100 + i;
        QElapsedTimer uhr;
        uhr.start();
        vovizu::frmAdressDetail::ZeigenNichtModal();
        QApplication::processEvents();
        oeffnen.push_back(double(uhr.nsecsElapsed()) / 1e6);
        vovizu::frmAdressDetail *f = vovizu::frmAdressDetail::Instanz();
        if (!f || f->Text(QStringLiteral("txtIDAdresse")) != QString::number(100 + i)) {
            benchlauf::fehlschlag(QStringLiteral("the address did not load"));
            return 1;
        }
        uhr.restart();
        f->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        schliessen.push_back(double(uhr.nsecsElapsed()) / 1e6);
        vovizu::objPfade = std::make_unique<vovizu::clsPfade>();
    }
    std::sort(oeffnen.begin(), oeffnen.end());
    std::sort(schliessen.begin(), schliessen.end());
    std::printf("bench adressfenster_oeffnen ms=%.3f\n", oeffnen[oeffnen.size() / 2]);
    std::printf("bench adressfenster_schliessen ms=%.3f\n", schliessen[schliessen.size() / 2]);
    return 0;
}
