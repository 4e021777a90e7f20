// The backup run.
#include "main/startup/datensicherung.h"

#include "main/startup/clsdateien.h"
#include "main/startup/dateiexistiert.h"
#include "main/startup/dokumentordner.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/core/settingsstore.h"
#include "platform/db/database.h"
#include "platform/ipc/programstarter.h"

#include <QDir>
#include <QFileInfo>

namespace stavenor {

namespace files = plat::files;
using plat::db::Database;

namespace {

// The system's "disk full" error (&H80070070).
constexpr int kDatentraegerVoll = -2147024784;

// Refusals that count as denied access to the database files: besides VB's
// permission denied, the data layer's lock errors and a file it cannot read.
bool istZugriffsfehler(int nummer)
{
    return nummer == plat::err::PermissionDenied || nummer == plat::err::ExclusiveByOtherUser
        || nummer == plat::err::RecordLocked || nummer == plat::err::CannotOpen;
}

bool istDatentraegerVoll(int nummer)
{
    return nummer == kDatentraegerVoll || nummer == plat::err::DiskFull || nummer == plat::err::DiskFullFile;
}

// Copies a database file consistently into a target that must not exist.
// Returns false when the copy failed; a refused access is raised as error
// 70, a full disk with its own error.
bool datenbankKopieren(const QString &quelle, const QString &ziel)
{
    try {
        Database::copy(quelle, ziel, plat::db::passwordConnect(), true);
        return true;
    } catch (const plat::VbError &e) {
        if (istZugriffsfehler(e.number()))
            throw plat::VbError(plat::err::PermissionDenied);
        if (istDatentraegerVoll(e.number()))
            throw;
        return false;
    }
}

bool gleicherOrdner(const QString &a, const QString &b)
{
    return QDir::cleanPath(files::normalizePath(a)) == QDir::cleanPath(files::normalizePath(b));
}

} // namespace

QString DatenSichern(const QString &Art, bool OhneZugriffsMeldung)
{
    Hauptdatenbank.close();
    DBBeispielDokumente.close();

    const QString pfad = plat::getSetting(kAnwendung, kAbschnitt, SchlüsselPfad);
    const QString zentral = plat::getSetting(kAnwendung, kAbschnitt, SchlüsselZentral);
    for (const QString &datei : {pfad, zentral}) {
        try {
            Database::repair(datei, plat::db::passwordConnect());
        } catch (const plat::VbError &) {
        }
    }

    QString ordner;
    try {
        QString wurzel = SicherungsWurzel(plat::getSetting(kAnwendung, kAbschnitt, SchlüsselSicherung));
        if (!files::isFolder(wurzel))
            throw plat::VbError(plat::err::PathNotFound);
        const QString programmordner = plat::programFolder();
        if (gleicherOrdner(plat::files::withoutTrailingSeparators(wurzel), programmordner))
            wurzel = files::joinPath(programmordner, QStringLiteral("Sicherungen")) + QLatin1Char('/');
        if (SicherungsortEnthaeltDaten(wurzel)) {
            plat::msgBox(kSicherungsortEnthaeltDaten, plat::vbOKOnly + plat::vbExclamation);
            return QString();
        }

        if (Art == QLatin1String("Datenbank")) {
            ordner = objDateien().Ordner(wurzel, QStringLiteral("DB"));
            if (ordner.isEmpty())
                return QString();
            const QString sabrunt = ImProgrammordner(QStringLiteral("Sabrunt.exe"));
            if (DateiExistiert(sabrunt)) {
                plat::ipc::startProgramFile(sabrunt, QStringLiteral("Stavenor ") + pfad + QLatin1Char(' ') + ordner);
                return ordner;
            }
            if (!datenbankKopieren(pfad, ordner + DateiQuelldaten) || !datenbankKopieren(zentral, ordner + DateiZentral)
                || !datenbankKopieren(ImProgrammordner(DateiBeispiel), ordner + DateiBeispiel)) {
                // A folder with some of the files would count as a backup.
                objDateien().NeuenOrdnerEntfernen(ordner);
                return QString();
            }
            return ordner;
        }
        if (Art == QLatin1String("Word")) {
            ordner = objDateien().Ordner(wurzel, QStringLiteral("WO"));
            if (ordner.isEmpty())
                return QString();
            if (plat::msgBox(QStringLiteral("Bitte schliessen Sie zum Sichern der Word-Dokumente zunächst das Programm "
                                            "'Microsoft Word'."),
                             plat::vbOKCancel + plat::vbExclamation)
                == plat::vbCancel) {
                objDateien().NeuenOrdnerEntfernen(ordner);
                return QString();
            }
            QString ergebnis = ordner;
            for (const QString &name : files::list(files::joinPath(programmordner, QStringLiteral("*.doc")))) {
                ergebnis = plat::files::withoutTrailingSeparators(ergebnis);
                files::copyFileOrThrow(files::joinPath(programmordner, name), ergebnis + QLatin1Char('/') + name, false);
            }
            // The stored documents go along, each folder under its name.
            if (DokumentordnerKopieren(programmordner, ordner))
                ergebnis = plat::files::withoutTrailingSeparators(ergebnis);
            return ergebnis;
        }
        return QString();
    } catch (const plat::VbError &e) {
        // The run's own new folder goes; nothing else is touched.
        auto ordnerLoeschen = [&] {
            if (!ordner.isEmpty())
                objDateien().NeuenOrdnerEntfernen(ordner);
        };
        const int n = e.number();
        if (istDatentraegerVoll(n)) {
            plat::msgBox(QStringLiteral("Es ist nicht genügend Speicher auf dem Laufwerk."),
                         plat::vbOKOnly + plat::vbExclamation);
            ordnerLoeschen();
            return QString();
        }
        if (n == plat::err::PathNotFound) {
            plat::msgBox(QStringLiteral("Der Pfad für die Datensicherung ist nicht korrekt. Bitte stellen Sie den Pfad "
                                        "neu ein."),
                         plat::vbOKOnly);
            return QString();
        }
        if (istZugriffsfehler(n)) {
            if (!OhneZugriffsMeldung)
                plat::msgBox(QStringLiteral("Der Zugriff auf die Datenbanken wurde verweigert. Schließen Sie den "
                                            "Stavenor auf allen Computern und versuchen es dann noch einmal."),
                             plat::vbOKOnly);
            ordnerLoeschen();
            return QStringLiteral("Zugriff");
        }
        plat::msgBox(e.description(), plat::vbOKOnly + plat::vbInformation, FensterTitel);
        ordnerLoeschen();
        return QString();
    }
}

void HauptdatenbankOeffnen(bool pfadMerken)
{
    const QString pfad = Beispieldaten ? PfadBeispiel : PfadLokal();
    Hauptdatenbank = Database::open(pfad, plat::db::passwordConnect());
    if (pfadMerken)
        PfadHauptdatenbank = pfad;
}

} // namespace stavenor
