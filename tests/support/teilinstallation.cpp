// Partial installations built once and copied for each test.
#include "tests/support/teilinstallation.h"

#include "data/databasefiles.h"
#include "data/grunddateien.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace testsupport {

bool teilinstallationKopieren(const TestEnvironment &env, const QStringList &tabellen)
{
    static std::map<QStringList, std::unique_ptr<QTemporaryDir>> gebaut;
    std::unique_ptr<QTemporaryDir> &vorlage = gebaut[tabellen];
    if (!vorlage) {
        vorlage = std::make_unique<QTemporaryDir>();
        data::teilinstallationAnlegen(vorlage->path(), tabellen);
    }
    for (const QString &name : {data::kZentral, data::kStavenor, data::kLokal})
        if (!QFile::copy(vorlage->path() + QLatin1Char('/') + name, env.file(name)))
            return false;
    return true;
}

} // namespace testsupport
