// Build tool: creates the database files of the program folder that are
// missing there (Lokal.mdb, Zentral.mdb, Stavenor.mdb, Feiertag.mdb,
// Beispiel.mdb) from the catalogue and the shipped data. A file that exists
// is never touched, so the files a user works with survive every build.
// Each file is built in a temporary folder beside its place and moved there
// only when complete.
//
// Usage: datenbankdateien <program folder> <folder of the shipped data>
// The database password comes from the program folder's configuration file.
#include "data/databasefiles.h"
#include "data/grunddateien.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

QString lesen(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw plat::VbError(plat::err::FileNotFound, QStringLiteral("Datei nicht gefunden: ") + pfad);
    return QString::fromUtf8(datei.readAll());
}

// Whether the folder holds a file of that name, letter case not counting.
bool vorhanden(const QString &ordner, const QString &name)
{
    for (const QString &eintrag : QDir(ordner).entryList(QDir::Files | QDir::Hidden))
        if (eintrag.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    plat::files::restrictCreationModes();
    if (argc != 3) {
        std::fprintf(stderr, "usage: datenbankdateien <program folder> <shipped data folder>\n");
        return 2;
    }
    const QString ordner = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString daten = QString::fromLocal8Bit(argv[2]);
    if (plat::db::databasePassword().isEmpty()) {
        std::fprintf(stderr, "datenbankdateien: no database password in %s/Velmora.ini\n", qPrintable(ordner));
        return 1;
    }

    struct Auftrag {
        QString name;
        std::function<void(const QString &)> anlegen;
    };
    const QList<Auftrag> auftraege{
        {data::kLokal, [](const QString &p) { data::frontendAnlegen(p); }},
        {data::kZentral, [](const QString &p) { data::datendateiAnlegen(p, data::Datei::Zentral); }},
        {data::kStavenor, [](const QString &p) { data::datendateiAnlegen(p, data::Datei::Quelldaten); }},
        {data::kFeiertag,
         [&](const QString &p) {
             data::feiertagsdateiAnlegen(p, lesen(daten + QStringLiteral("/plz-de.csv")),
                                         lesen(daten + QStringLiteral("/feiertage-de.csv")));
         }},
        {data::kBeispiel,
         [&](const QString &p) {
             data::beispieldateiAnlegen(p, lesen(daten + QStringLiteral("/beispiel-seed.sql")),
                                        lesen(daten + QStringLiteral("/feiertage-de.csv")));
         }},
    };

    for (const Auftrag &auftrag : auftraege) {
        if (vorhanden(ordner, auftrag.name))
            continue;
        try {
            QTemporaryDir arbeit(ordner + QStringLiteral("/.datenbanken-XXXXXX"));
            if (!arbeit.isValid())
                throw plat::VbError(plat::err::PathFileAccess, QStringLiteral("Kein Arbeitsordner in ") + ordner);
            const QString neu = arbeit.filePath(auftrag.name);
            auftrag.anlegen(neu);
            if (!QFile::rename(neu, ordner + QLatin1Char('/') + auftrag.name))
                throw plat::VbError(plat::err::PathFileAccess, QStringLiteral("Nicht verschoben: ") + auftrag.name);
            std::printf("datenbankdateien: %s angelegt\n", qPrintable(auftrag.name));
        } catch (const plat::VbError &e) {
            std::fprintf(stderr, "datenbankdateien: %s: %d %s\n", qPrintable(auftrag.name), e.number(),
                         qPrintable(e.description()));
            return 1;
        }
    }
    return 0;
}
