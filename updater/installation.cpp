// Installation number, settings value names and database paths.
#include "updater/installation.h"

#include "platform/core/error.h"
#include "platform/db/database.h"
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

namespace {

// Whether installation n is a fresh one of the program folder: its front end
// (the stored one, else the program folder's) links every linked table to the
// program folder's shared-data or source-data file. A front end that cannot
// be opened, or a link that leads elsewhere, makes it not fresh.
bool frischeInstallation(const QString &ordner, const Namen &werte, const Namen &dateien)
{
    QString lokal = plat::getSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), werte.lokal);
    if (lokal.isEmpty())
        lokal = plat::files::joinPath(ordner, dateien.lokal);
    const QString zentral = plat::files::joinPath(ordner, dateien.zentral);
    const QString quelldaten = plat::files::joinPath(ordner, dateien.quelldaten);
    try {
        const plat::db::Database frontend = plat::db::Database::open(lokal, plat::db::passwordConnect());
        for (const plat::db::TableDef &def : frontend.tableDefs()) {
            if (!def.isLinked())
                continue;
            const QString ziel = frontend.linkFile(def.name);
            if (!data::gleicheDatei(ziel, zentral) && !data::gleicheDatei(ziel, quelldaten))
                return false;
        }
        return true;
    } catch (const plat::VbError &) {
        return false;
    }
}

} // namespace

data::UpdatePfade pfadeLesen(int n)
{
    const Namen werte = wertNamen(n);
    const Namen dateien = dateiNamen(n);
    const QString ordner = plat::programFolder();
    std::optional<bool> frisch;
    auto lesen = [&](const QString &wert, const QString &datei) {
        const QString pfad = plat::getSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), wert);
        if (!pfad.isEmpty())
            return pfad;
        if (!frisch)
            frisch = frischeInstallation(ordner, werte, dateien);
        return *frisch ? plat::files::joinPath(ordner, datei) : QString();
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
        if (!pfad.isEmpty() && plat::getSetting(app, abschnitt, wert).isEmpty())
            plat::saveSetting(app, abschnitt, wert, pfad);
    }
}

} // namespace feltrix
