// Where a link of the front end goes when the links are re-pointed to the data
// files: the one decision that every program which relinks the front end
// makes the same way.
#pragma once

#include "platform/db/tableroles.h"

#include <QString>

namespace data {

// The two data files of an installation.
struct DatenPfade {
    QString zentral;    // shared-data file
    QString quelldaten; // source-data file
};

// The data file a link of `tabelle` belongs to. A table of the data model
// belongs to the file the catalogue assigns it (dateiRolle). A table outside
// the catalogue (one linked by name from the settings dialog, say) keeps the
// data file its link names now: `linkDatei`, the file the link refers to at
// present, is compared with the two stored paths in `gespeichert` (as files:
// "\" and "/" alike, letter case of the names not counting). Only when it is
// neither does the letter rule decide: a connect text holding "Zentra" (any
// case) names the shared-data file, every other one the source-data file.
// Never returns FileRole::Unknown; never throws.
plat::db::FileRole verknuepfungsDatei(const QString &tabelle, const QString &linkDatei, const QString &connect,
                                      const DatenPfade &gespeichert);

// The path the link of `tabelle` is to point to: the shared-data or the
// source-data path of `neu`, by verknuepfungsDatei.
QString verknuepfungsZielPfad(const QString &tabelle, const QString &linkDatei, const QString &connect,
                              const DatenPfade &gespeichert, const DatenPfade &neu);

// The connect text a link of the front end `frontend` stores for the data
// file `datei`: ";DATABASE=" and the file's path relative to the front end's
// folder when the file lies in that folder or below it, or below the program
// folder; else the path as given. So a copied or moved program folder keeps
// its links to its own files. An empty or relative `datei` is stored as
// given. Never throws.
QString verknuepfungsConnect(const QString &frontend, const QString &datei);

} // namespace data
