// Restoring the databases and the Word documents of a backup.
#include "main/startup/wiederherstellung.h"

#include "main/startup/dokumentordner.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/core/settingsstore.h"
#include "platform/db/database.h"
#include "platform/ipc/windowregistry.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

namespace stavenor {

namespace files = plat::files;
using plat::db::Database;

namespace {

std::function<void(const QString &)> &nachDateiErsetzt()
{
    static std::function<void(const QString &)> f;
    return f;
}

// The folder of a path: cut back to its last separator, which stays.
QString ordnerVon(const QString &pfad)
{
    QString s = pfad;
    while (!s.isEmpty() && !s.endsWith(QLatin1Char('/')) && !s.endsWith(QLatin1Char('\\')))
        s.chop(1);
    return s;
}

// One database file of the restore.
struct Datei {
    QString sicherung; // the file in the backup folder
    QString kompakt;   // its compacted copy in the temporary folder
    QString live;      // the live file it replaces
    QString vorher;    // the safety copy of the live file
    bool liveVorhanden = false;
    bool ersetzt = false;
};

void entfernen(const QString &pfad)
{
    if (QFileInfo::exists(pfad))
        QFile::remove(pfad);
}

// Removes what the restore wrote into its folder, and the folder when
// nothing else is left in it; nothing is shown.
void tempAufraeumen(const QString &temp, const std::vector<Datei> &dateien)
{
    for (const Datei &d : dateien) {
        if (d.kompakt.isEmpty())
            continue;
        entfernen(d.kompakt);
        entfernen(d.vorher);
    }
    try {
        files::rmDir(temp);
    } catch (const plat::VbError &) {
    }
}

} // namespace

Wiederherstellungsergebnis DatenWiederherstellen(const QString &ordner)
{
    const QString connect = plat::db::passwordConnect();
    const QString livePfad = plat::getSetting(kAnwendung, kAbschnitt, SchlüsselPfad);
    const QString liveZentral = plat::getSetting(kAnwendung, kAbschnitt, SchlüsselZentral);
    // A folder of its own beside the shared-data file, made anew with a
    // name no other folder has; a folder the user keeps there is never used.
    QString temp;

    // In the order of repair and compaction: shared data, source data, sample.
    std::vector<Datei> dateien;
    auto datei = [&](const QString &name, const QString &live) {
        Datei d;
        d.sicherung = files::joinPath(ordner, name);
        d.live = live;
        dateien.push_back(d);
    };
    datei(DateiZentral, liveZentral);
    datei(DateiQuelldaten, livePfad);
    if (files::exists(files::joinPath(ordner, DateiBeispiel)))
        datei(DateiBeispiel, ImProgrammordner(DateiBeispiel));

    const bool beispielWarOffen = DBBeispiel.isOpen();
    auto beispielWiederOeffnen = [&] {
        if (beispielWarOffen && !DBBeispiel.isOpen() && !PfadBeispiel.isEmpty()) {
            try {
                DBBeispiel = Database::open(PfadBeispiel, connect);
            } catch (const plat::VbError &) {
            }
        }
    };

    bool tempAngelegt = false;
    try {
        if (livePfad.isEmpty() || liveZentral.isEmpty())
            throw plat::VbError(plat::err::DbFileNotFound);
        for (const Datei &d : dateien)
            Database::repair(d.sicherung, connect);
        {
            QTemporaryDir eigenes(ordnerVon(liveZentral) + QStringLiteral("Wiederherstellung_XXXXXX"));
            if (!eigenes.isValid()) {
                plat::msgBox(QStringLiteral("Fehler beim Anlegen des Systemordners ") + ordnerVon(liveZentral)
                                 + QStringLiteral("Wiederherstellung. Bitte wenden Sie sich an den Hersteller der "
                                                  "Software."),
                             plat::vbOKOnly, FensterTitel);
                return Wiederherstellungsergebnis::Fehlgeschlagen;
            }
            eigenes.setAutoRemove(false);
            temp = eigenes.path();
        }
        tempAngelegt = true;
        for (Datei &d : dateien) {
            d.kompakt = files::joinPath(temp, QFileInfo(d.sicherung).fileName());
            d.vorher = files::joinPath(temp, QStringLiteral("Vorher_") + QFileInfo(d.live).fileName());
        }
        for (const Datei &d : dateien)
            Database::compact(d.sicherung, d.kompakt, connect);
        for (Datei &d : dateien) {
            d.liveVorhanden = QFileInfo::exists(d.live);
            if (d.liveVorhanden)
                Database::copy(d.live, d.vorher, connect, false);
        }

        Hauptdatenbank.close();
        DBBeispiel.close();
        DBBeispielDokumente.close();
        // The sample file first, the source-data file last.
        std::vector<Datei *> reihenfolge;
        if (dateien.size() > 2)
            reihenfolge.push_back(&dateien[2]);
        reihenfolge.push_back(&dateien[0]);
        reihenfolge.push_back(&dateien[1]);
        for (Datei *datei : reihenfolge) {
            Datei &d = *datei;
            if (d.liveVorhanden)
                Database::replaceContent(d.live, d.kompakt, connect);
            else
                Database::copy(d.kompakt, d.live, connect, true);
            d.ersetzt = true;
            if (nachDateiErsetzt())
                nachDateiErsetzt()(d.live);
        }
        beispielWiederOeffnen();
        tempAufraeumen(temp, dateien);
        return Wiederherstellungsergebnis::Erfolgreich;
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
        bool zurueck = false;
        bool allesZurueck = true;
        for (Datei &d : dateien) {
            if (!d.ersetzt)
                continue;
            zurueck = true;
            try {
                if (d.liveVorhanden)
                    Database::replaceContent(d.live, d.vorher, connect);
                else if (!QFile::remove(d.live))
                    allesZurueck = false;
            } catch (const plat::VbError &) {
                allesZurueck = false;
            }
        }
        beispielWiederOeffnen();
        if (!allesZurueck) // the safety copies stay in the temporary folder
            return Wiederherstellungsergebnis::Fehlgeschlagen;
        if (tempAngelegt)
            tempAufraeumen(temp, dateien);
        return zurueck ? Wiederherstellungsergebnis::Zurueckgesetzt : Wiederherstellungsergebnis::Fehlgeschlagen;
    }
}

bool WordDateienWiederherstellen(const QString &ordner)
{
    try {
        const QString programmordner = plat::programFolder();
        for (const QString &name : files::list(files::joinPath(ordner, QStringLiteral("*.doc")))) {
            if (!files::copyFile(files::joinPath(ordner, name), files::joinPath(programmordner, name), false))
                throw plat::VbError(plat::err::PathFileAccess);
        }
        DokumentordnerKopieren(ordner, programmordner);
        return true;
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
        return false;
    }
}

bool AndereProgrammeLaufen()
{
    const qint64 selbst = QCoreApplication::applicationPid();
    for (const plat::ipc::AnnouncedWindow &w : plat::ipc::announcedWindows())
        if (w.pid != selbst)
            return true;
    return false;
}

void setNachDateiErsetzt(std::function<void(const QString &)> pruefung)
{
    nachDateiErsetzt() = std::move(pruefung);
}

} // namespace stavenor
