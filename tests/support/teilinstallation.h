// The three data files of a partial installation (front end, source data,
// shared data) with a given set of tables, built once per test program and
// set of tables, and copied into a test's program folder.
#pragma once

#include "tests/support/testenv.h"

#include <QStringList>

namespace testsupport {

// Copies the front end, source-data and shared-data files holding
// `tabellen` into env's program folder; false when a copy failed.
bool teilinstallationKopieren(const TestEnvironment &env, const QStringList &tabellen);

} // namespace testsupport
