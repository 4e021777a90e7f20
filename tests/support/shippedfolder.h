// A test program folder holding copies of the database files the build
// shipped, in their pristine state, with the paths the updater works on.
#pragma once

#include "data/clstabfelder.h"
#include "data/databasefiles.h"
#include "tests/support/testenv.h"

#include <QFile>

#include <gtest/gtest.h>

namespace testsupport {

class ShippedFolder {
public:
    ShippedFolder()
    {
        for (const QString &name : {data::kLokal, data::kZentral, data::kStavenor, data::kBeispiel, data::kFeiertag}) {
            const QString ziel = env.file(name);
            QFile::remove(ziel);
            if (!QFile::copy(shippedFolder() + QLatin1Char('/') + name, ziel))
                ADD_FAILURE() << "shipped file missing: " << name.toStdString();
            QFile::setPermissions(ziel, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }

    data::UpdatePfade pfade() const
    {
        data::UpdatePfade p;
        p.zentral = env.file(data::kZentral);
        p.quelldaten = env.file(data::kStavenor);
        p.beispiel = env.file(data::kBeispiel);
        p.lokal = env.file(data::kLokal);
        return p;
    }

    TestEnvironment env;
};

} // namespace testsupport
