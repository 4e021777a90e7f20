// What the address benchmarks share: their own program, settings and
// runtime folders (never the user's), offscreen, and the median of runs.
#pragma once

#include "bench/support/benchlauf.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

namespace benchumgebung {

// Created before the application: points the program, settings and runtime
// folders at empty temporary folders and the windows offscreen.
struct EigeneOrdner {
    QTemporaryDir ordner, einstellungen, laufzeit;
    EigeneOrdner()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));
        qputenv("STAVENOR_PROGRAMMORDNER", QFile::encodeName(ordner.path()));
    }
};

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The median milliseconds of `läufe` runs of `f`, each after `vorher`.
inline double messen(int läufe, const std::function<void()> &vorher, const std::function<void()> &f)
{
    std::vector<double> zeiten;
    läufe = benchlauf::laeufe(läufe);
    for (int i = 0; i < läufe; ++i) {
        vorher();
        QElapsedTimer t;
        t.start();
        f();
        zeiten.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(zeiten);
}

} // namespace benchumgebung
