// The target of a front-end link when the links are re-pointed.
#include "data/verknuepfungsziel.h"

#include "data/dateirollen.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"

#include <QDir>
#include <QFileInfo>

namespace data {

namespace {

// A path in one comparable form: the file it resolves to (case of the names
// found as Windows finds them, symbolic links followed) when it exists, else
// its cleaned absolute form.
QString dateiForm(const QString &pfad)
{
    const QString aufgeloest = plat::files::resolve(pfad);
    const QFileInfo info(aufgeloest);
    const QString kanonisch = info.canonicalFilePath();
    return kanonisch.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : kanonisch;
}

bool gleicheDatei(const QString &a, const QString &b)
{
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty())
        return false;
    return dateiForm(a).compare(dateiForm(b), Qt::CaseInsensitive) == 0;
}

} // namespace

plat::db::FileRole verknuepfungsDatei(const QString &tabelle, const QString &linkDatei, const QString &connect,
                                      const DatenPfade &gespeichert)
{
    const plat::db::FileRole rolle = dateiRolle(tabelle);
    if (rolle != plat::db::FileRole::Unknown)
        return rolle;
    if (gleicheDatei(linkDatei, gespeichert.zentral))
        return plat::db::FileRole::SharedData;
    if (gleicheDatei(linkDatei, gespeichert.quelldaten))
        return plat::db::FileRole::SourceData;
    return connect.contains(QLatin1String("zentra"), Qt::CaseInsensitive) ? plat::db::FileRole::SharedData
                                                                           : plat::db::FileRole::SourceData;
}

QString verknuepfungsZielPfad(const QString &tabelle, const QString &linkDatei, const QString &connect,
                              const DatenPfade &gespeichert, const DatenPfade &neu)
{
    return verknuepfungsDatei(tabelle, linkDatei, connect, gespeichert) == plat::db::FileRole::SharedData
               ? neu.zentral
               : neu.quelldaten;
}

QString verknuepfungsConnect(const QString &frontend, const QString &datei)
{
    const QString connect = QStringLiteral(";DATABASE=");
    QString pfad = datei;
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (pfad.isEmpty() || QFileInfo(pfad).isRelative())
        return connect + datei;
    const auto unter = [](const QString &ordner, const QString &p) {
        return !ordner.isEmpty() && p.startsWith(ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/'));
    };
    const QString absolut = QDir::cleanPath(pfad);
    const QString frontendOrdner = QDir::cleanPath(QFileInfo(frontend).absolutePath());
    const QString programmOrdner = QDir::cleanPath(QFileInfo(plat::programFolder()).absoluteFilePath());
    if (unter(frontendOrdner, absolut) || unter(programmOrdner, absolut))
        return connect + QDir(frontendOrdner).relativeFilePath(absolut);
    return connect + datei;
}

} // namespace data
