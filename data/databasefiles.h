// The database files of the system and their fixed names.
#pragma once

#include <QString>

namespace data {

// Front end with the links, in the program folder of each installation.
inline const QString kLokal = QStringLiteral("Lokal.mdb");
// Shared-data file: reservations, addresses, documents, payments, articles.
inline const QString kZentral = QStringLiteral("Zentral.mdb");
// Source-data file: settings, tariffs, rooms, countries, holidays.
inline const QString kStavenor = QStringLiteral("Stavenor.mdb");
// Sample data and per-workstation settings.
inline const QString kBeispiel = QStringLiteral("Beispiel.mdb");
// Holidays and postcodes, opened without password.
inline const QString kFeiertag = QStringLiteral("Feiertag.mdb");

} // namespace data
