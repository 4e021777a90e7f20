// What the benchmarks of the address list's selections and exports share:
// the median of timed runs, the benchmark's own folders in place of the
// user's, and the list window loaded over the full benchmark data with all
// addresses listed.
#pragma once

#include "address/list/frmsuchen.h"
#include "address/list/listenfilter.h"
#include "address/records/programmstart.h"
#include "address/records/programmwerte.h"
#include "bench/benchdaten.h"
#include "platform/core/settingsstore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

namespace adressbench {

// The median time in ms of `läufe` runs of `f`, each after `vorher` (with
// the run's number).
inline double messen(int läufe, const std::function<void(int)> &vorher, const std::function<void()> &f)
{
    std::vector<double> zeiten;
    läufe = benchlauf::laeufe(läufe);
    for (int i = 0; i < läufe; ++i) {
        vorher(i);
        QElapsedTimer t;
        t.start();
        f();
        zeiten.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

// The benchmark's own program, settings and runtime folders, never the
// user's; set before the application object exists.
struct Ordner {
    QTemporaryDir programm, einstellungen, laufzeit;
    Ordner()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));
        qputenv("STAVENOR_PROGRAMMORDNER", QFile::encodeName(programm.path()));
    }
};

// Builds the benchmark data in `ordner` (`danach` may change it), loads the
// list window on it and lists every address; nullptr when it did not load.
inline vovizu::frmSuchen *ListeLaden(const QString &ordner,
                                     const std::function<void(plat::db::Database &)> &danach = {})
{
    {
        plat::db::Database db = benchdaten::bauen(ordner, QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"));
        if (danach)
            danach(db);
    }
    plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("LokalDB"),
                      ordner + QStringLiteral("/Lokal.mdb"));
    vovizu::objPfade = std::make_unique<vovizu::clsPfade>();
    vovizu::ProgrammBeenden() = [] {};
    vovizu::frmSuchen::Öffnen();
    QApplication::processEvents();
    vovizu::frmSuchen *liste = vovizu::frmSuchen::Instanz();
    if (liste)
        vovizu::AlleFilterEntfernen(*liste);
    return liste;
}

} // namespace adressbench
