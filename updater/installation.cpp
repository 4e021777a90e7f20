// Installation number, settings value names and database paths.
#include "updater/installation.h"

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/core/settingsstore.h"
#include "platform/core/vbnumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace feltrix {

std::optional<int> installationsNummer(const QString &befehlszeile)
{
    double wert = 0;
    try {
        wert = plat::Val(befehlszeile);
    } catch (const plat::VbError &) {
        return std::nullopt;
    }
    // The default rounding mode rounds halves to the even neighbour.
    const double n = std::nearbyint(wert);
    if (!(n < 3))
        return std::nullopt;
    return int(std::max(n, double(std::numeric_limits<int>::min())));
}

Namen wertNamen(int n)
{
    if (n == 0)
        return {QStringLiteral("Zentral"), QStringLiteral("Pfad"), QStringLiteral("BeispielPfad"),
                QStringLiteral("LokalDB")};
    const QString z = QString::number(n);
    return {QStringLiteral("Zentra") + z, QStringLiteral("Pfa") + z, QStringLiteral("BeispielPfa") + z,
            QStringLiteral("lokalD") + z};
}

Namen dateiNamen(int n)
{
    if (n == 0)
        return {QStringLiteral("Zentral.mdb"), QStringLiteral("Stavenor.mdb"), QStringLiteral("Beispiel.mdb"),
                QStringLiteral("Lokal.mdb")};
    const QString z = QString::number(n) + QStringLiteral(".mdb");
    return {QStringLiteral("Zentra") + z, QStringLiteral("Staveno") + z, QStringLiteral("Beispie") + z,
            QStringLiteral("Loka") + z};
}

data::UpdatePfade pfadeLesen(int n)
{
    const Namen werte = wertNamen(n);
    const Namen dateien = dateiNamen(n);
    const QString ordner = plat::programFolder();
    auto lesen = [&ordner](const QString &wert, const QString &datei) {
        const QString pfad = plat::getSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), wert);
        return pfad.isEmpty() ? plat::files::joinPath(ordner, datei) : pfad;
    };
    data::UpdatePfade p;
    p.beispiel = lesen(werte.beispiel, dateien.beispiel);
    p.zentral = lesen(werte.zentral, dateien.zentral);
    p.lokal = lesen(werte.lokal, dateien.lokal);
    p.quelldaten = lesen(werte.quelldaten, dateien.quelldaten);
    return p;
}

void leerePfadeSpeichern(int n)
{
    const Namen werte = wertNamen(n);
    const data::UpdatePfade pfade = pfadeLesen(n);
    const QString app = QStringLiteral("Velmora");
    const QString abschnitt = QStringLiteral("Startup");
    const std::pair<QString, QString> paare[] = {{werte.zentral, pfade.zentral},
                                                 {werte.quelldaten, pfade.quelldaten},
                                                 {werte.beispiel, pfade.beispiel},
                                                 {werte.lokal, pfade.lokal}};
    for (const auto &[wert, pfad] : paare) {
        if (plat::getSetting(app, abschnitt, wert).isEmpty())
            plat::saveSetting(app, abschnitt, wert, pfad);
    }
}

} // namespace feltrix
