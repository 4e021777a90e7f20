// Which data file holds a table: the look-up that relinking needs. The data
// model knows the placement of every table and registers it here at start;
// the engine layer itself has no knowledge of the tables.
#pragma once

#include <QString>
#include <functional>

namespace plat::db {

enum class FileRole {
    Unknown,    // not in the catalogue (or no look-up registered)
    SharedData, // the shared-data file (reservations, addresses, documents, ...)
    SourceData, // the source-data file (settings, tariffs, rooms, ...)
};

using TableRoleLookup = std::function<FileRole(const QString &table)>;

// Registers the look-up; a later call replaces an earlier one, an empty
// function removes it.
void setTableRoleLookup(TableRoleLookup lookup);

// The role of the file that holds `table` (name compared as the registered
// look-up compares it), FileRole::Unknown when no look-up is registered or the
// table is not in it.
FileRole tableRole(const QString &table);

} // namespace plat::db
