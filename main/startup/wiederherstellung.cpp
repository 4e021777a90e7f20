// Restoring the databases and the Word documents of a backup.
#include "main/startup/wiederherstellung.h"

#include "main/startup/clsdateien.h"
#include "main/startup/dokumentordner.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/core/settingsstore.h"
#include "platform/db/database.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/ipc/windowregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <ctime>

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
    // The live file is damaged: it is kept and replaced as a plain file.
    bool beschaedigt = false;
    bool ersetzt = false;
};

bool istBeschaedigt(int nummer)
{
    return nummer == plat::err::CannotOpen || nummer == plat::err::DatabaseDamaged;
}

// Writes `quelle` over the live file `d.live`: in place through the data
// layer, or as a whole file over a damaged one, which the data layer cannot
// open.
void ueberschreiben(const Datei &d, const QString &quelle, const QString &connect)
{
    if (d.beschaedigt)
        files::copyFileOrThrow(quelle, d.live, false);
    else
        Database::replaceContent(d.live, quelle, connect);
}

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

// The marker of a restore that is replacing live files, in its folder: one
// line per file, "<live file>\t<safety copy>\t<1 when the live file
// existed, 2 when it was damaged and is written as a plain file, else 0>", written whole before the first live file is replaced and
// removed after the last.
const QString kMarke = QStringLiteral("Ersetzung.txt");
const QString kOrdnerVorsilbe = QStringLiteral("Wiederherstellung_");

bool markeSchreiben(const QString &temp, const std::vector<Datei> &dateien)
{
    QByteArray inhalt;
    for (const Datei &d : dateien)
        inhalt += (d.live + QLatin1Char('\t') + d.vorher + QLatin1Char('\t')
                   + (d.beschaedigt ? QLatin1Char('2') : d.liveVorhanden ? QLatin1Char('1') : QLatin1Char('0'))
                   + QLatin1Char('\n'))
                      .toUtf8();
    QSaveFile f(files::joinPath(temp, kMarke));
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size() && f.commit();
}

// The live files a restore may write: the two data files the settings name
// and the program folder's sample file.
QStringList erlaubteLiveDateien()
{
    QStringList out;
    for (const QString &p : {plat::getSetting(kAnwendung, kAbschnitt, SchlüsselZentral),
                             plat::getSetting(kAnwendung, kAbschnitt, SchlüsselPfad), ImProgrammordner(DateiBeispiel)})
        if (!p.isEmpty())
            out << QDir::cleanPath(files::normalizePath(p));
    return out;
}

// The restore folders beside the live shared-data file: real folders (no
// links) named as the restore names them.
QStringList wiederherstellungsordner()
{
    const QString zentral = plat::getSetting(kAnwendung, kAbschnitt, SchlüsselZentral);
    if (zentral.isEmpty())
        return {};
    const QString ort = QFileInfo(files::normalizePath(zentral)).absolutePath();
    QStringList out;
    for (const QString &name : QDir(ort).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        const QString pfad = QDir(ort).filePath(name);
        if (name.startsWith(kOrdnerVorsilbe) && name.size() == kOrdnerVorsilbe.size() + 6
            && !QFileInfo(pfad).isSymLink())
            out << pfad;
    }
    return out;
}

// Puts back what the marker of `temp` names; throws the first error.
void markeZuruecknehmen(const QString &temp)
{
    QFile f(files::joinPath(temp, kMarke));
    if (!f.open(QIODevice::ReadOnly))
        throw plat::VbError(plat::err::PathFileAccess);
    const QStringList zeilen = QString::fromUtf8(f.read(64 * 1024)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList erlaubt = erlaubteLiveDateien();
    const QString connect = plat::db::passwordConnect();
    for (const QString &zeile : zeilen) {
        const QStringList teil = zeile.split(QLatin1Char('\t'));
        if (teil.size() != 3)
            throw plat::VbError(plat::err::PathFileAccess);
        const QString live = teil[0], vorher = teil[1];
        // Only the live files of this installation, only from this folder.
        if (!erlaubt.contains(QDir::cleanPath(files::normalizePath(live)))
            || QFileInfo(vorher).absolutePath() != QFileInfo(temp).absoluteFilePath())
            throw plat::VbError(plat::err::PermissionDenied);
        if (teil[2] == QLatin1String("1"))
            Database::replaceContent(live, vorher, connect);
        else if (teil[2] == QLatin1String("2"))
            files::copyFileOrThrow(vorher, live, false);
        else if (QFileInfo::exists(live) && !QFile::remove(live))
            throw plat::VbError(plat::err::PathFileAccess);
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
    if (!SicherungsordnerPruefen(ordner))
        return Wiederherstellungsergebnis::Fehlgeschlagen;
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
            if (!d.liveVorhanden)
                continue;
            try {
                Database::copy(d.live, d.vorher, connect, false);
            } catch (const plat::VbError &e) {
                if (!istBeschaedigt(e.number()))
                    throw;
                // A damaged file is kept as it is.
                files::copyFileOrThrow(d.live, d.vorher, false);
                d.beschaedigt = true;
            }
        }

        Hauptdatenbank.close();
        DBBeispiel.close();
        DBBeispielDokumente.close();
        // From the first replacement to the last the marker names the files
        // and their safety copies, so that a start after a crash or a kill in
        // between puts them back (UnterbrocheneWiederherstellungBeenden).
        if (!markeSchreiben(temp, dateien))
            throw plat::VbError(plat::err::PathFileAccess);
        // The sample file first, the source-data file last.
        std::vector<Datei *> reihenfolge;
        if (dateien.size() > 2)
            reihenfolge.push_back(&dateien[2]);
        reihenfolge.push_back(&dateien[0]);
        reihenfolge.push_back(&dateien[1]);
        for (Datei *datei : reihenfolge) {
            Datei &d = *datei;
            if (d.liveVorhanden)
                ueberschreiben(d, d.kompakt, connect);
            else
                Database::copy(d.kompakt, d.live, connect, true);
            d.ersetzt = true;
            if (nachDateiErsetzt())
                nachDateiErsetzt()(d.live);
        }
        QFile::remove(files::joinPath(temp, kMarke));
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
                    ueberschreiben(d, d.vorher, connect);
                else if (!QFile::remove(d.live))
                    allesZurueck = false;
            } catch (const plat::VbError &) {
                allesZurueck = false;
            }
        }
        beispielWiederOeffnen();
        if (!allesZurueck) // the safety copies stay in the temporary folder, the marker with them
            return Wiederherstellungsergebnis::Fehlgeschlagen;
        if (tempAngelegt)
            QFile::remove(files::joinPath(temp, kMarke));
        if (tempAngelegt)
            tempAufraeumen(temp, dateien);
        return zurueck ? Wiederherstellungsergebnis::Zurueckgesetzt : Wiederherstellungsergebnis::Fehlgeschlagen;
    }
}

bool SicherungsordnerPruefen(const QString &ordner)
{
    if (IstSicherungsordner(ordner))
        return true;
    plat::msgBox(QStringLiteral("Der Ordner ") + ordner
                     + QStringLiteral(" ist keine Datensicherung. Aus ihm wird nichts wiederhergestellt."),
                 plat::vbInformation, FensterTitel);
    return false;
}

bool WordDateienWiederherstellen(const QString &ordner)
{
    try {
        if (!SicherungsordnerPruefen(ordner))
            return false;
        const QString programmordner = plat::programFolder();
        for (const QString &name : files::list(files::joinPath(ordner, QStringLiteral("*.doc"))))
            files::copyFileOrThrow(files::joinPath(ordner, name), files::joinPath(programmordner, name), false);
        DokumentordnerKopieren(ordner, programmordner);
        return true;
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
        return false;
    }
}

bool AndereProgrammeLaufen()
{
    // Without the runtime folder no window can be seen: said once.
    plat::ipc::warnIfRuntimeFolderRefused(FensterTitel);
    const qint64 selbst = QCoreApplication::applicationPid();
    for (const plat::ipc::AnnouncedWindow &w : plat::ipc::announcedWindows())
        if (w.pid != selbst)
            return true;
    return false;
}

bool UnterbrocheneWiederherstellungBeenden()
{
    bool gefunden = false;
    for (const QString &temp : wiederherstellungsordner()) {
        if (!QFileInfo(files::joinPath(temp, kMarke)).isFile())
            continue;
        gefunden = true;
        try {
            markeZuruecknehmen(temp);
            QFile::remove(files::joinPath(temp, kMarke));
            for (const QString &name : QDir(temp).entryList(QDir::Files | QDir::Hidden | QDir::System))
                QFile::remove(QDir(temp).filePath(name));
            QDir().rmdir(temp);
            plat::msgBox(QStringLiteral("Die letzte Wiederherstellung der Datenbanken wurde unterbrochen. Der "
                                        "Datenbestand von vor der Wiederherstellung wurde zurückgeschrieben."),
                         plat::vbOKOnly + plat::vbExclamation, FensterTitel);
        } catch (const plat::VbError &e) {
            plat::msgBox(QStringLiteral("Die letzte Wiederherstellung der Datenbanken wurde unterbrochen. Der "
                                        "Datenbestand von vor der Wiederherstellung konnte nicht zurückgeschrieben "
                                        "werden: ")
                             + e.description() + QStringLiteral(" Die Sicherungskopien liegen im Ordner ") + temp
                             + QStringLiteral(". Bitte wenden Sie sich an den Hersteller der Software."),
                         plat::vbOKOnly + plat::vbCritical, FensterTitel);
        }
    }
    return gefunden;
}

namespace {

constexpr qint64 kAlterUeberreste = 3600; // seconds

// Whether an entry was last written more than an hour ago: a copy or a
// restore still at work on another workstation keeps writing its files.
bool alt(const QString &pfad)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0)
        return false;
    return st.st_mtime < ::time(nullptr) - kAlterUeberreste;
}

bool echteDatei(const QString &pfad)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

void kopierresteEntfernen(const QString &ordner)
{
    if (ordner.isEmpty())
        return;
    for (const QString &name : QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString pfad = QDir(ordner).filePath(name);
        if (files::isCopyLeftover(name) && echteDatei(pfad) && alt(pfad))
            QFile::remove(pfad);
    }
}

} // namespace

void UeberresteEntfernen()
{
    const QString programmordner = plat::programFolder();
    QStringList ordner{programmordner};
    for (const QString &name : Dokumentordner())
        ordner << files::resolveForWrite(files::joinPath(programmordner, name));
    for (const QString &schluessel : {SchlüsselZentral, SchlüsselPfad}) {
        const QString datei = plat::getSetting(kAnwendung, kAbschnitt, schluessel);
        if (!datei.isEmpty())
            ordner << QFileInfo(files::normalizePath(datei)).absolutePath();
    }
    const QString wert = plat::getSetting(kAnwendung, kAbschnitt, SchlüsselSicherung);
    const QString wurzel = SicherungsWurzel(wert);
    if (!wurzel.isEmpty() && files::isFolder(wurzel)) {
        ordner << wurzel;
        for (const QString &name : files::list(wurzel, files::Entries::Folders))
            if (IstSicherungsordner(files::joinPath(wurzel, name)))
                ordner << files::joinPath(wurzel, name);
    }
    ordner.removeDuplicates();
    for (const QString &o : ordner)
        kopierresteEntfernen(o);

    // A killed restore's folder without marker: its files are the restore's
    // own (compacted copies, safety copies, copy left-overs) or it stays.
    QStringList eigene{DateiZentral, DateiQuelldaten, DateiBeispiel};
    for (const QString &live : erlaubteLiveDateien())
        eigene << QStringLiteral("Vorher_") + QFileInfo(live).fileName();
    for (const QString &temp : wiederherstellungsordner()) {
        const QStringList namen = QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        bool nurEigene = alt(temp);
        for (const QString &name : namen) {
            const QString pfad = QDir(temp).filePath(name);
            if (!echteDatei(pfad) || !alt(pfad) || !(eigene.contains(name) || files::isCopyLeftover(name)))
                nurEigene = false;
        }
        if (!nurEigene || namen.contains(kMarke))
            continue;
        for (const QString &name : namen)
            QFile::remove(QDir(temp).filePath(name));
        QDir().rmdir(temp);
    }
}

bool LiveDateiBeschaedigt()
{
    for (const QString &schluessel : {SchlüsselZentral, SchlüsselPfad}) {
        const QString datei = plat::getSetting(kAnwendung, kAbschnitt, schluessel);
        if (datei.isEmpty() || !QFileInfo::exists(datei))
            continue;
        try {
            Database::open(datei, plat::db::passwordConnect()).close();
        } catch (const plat::VbError &e) {
            if (istBeschaedigt(e.number()))
                return true;
        }
    }
    return false;
}

void setNachDateiErsetzt(std::function<void(const QString &)> pruefung)
{
    nachDateiErsetzt() = std::move(pruefung);
}

} // namespace stavenor
