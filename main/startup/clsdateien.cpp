// Backup folders: creating, reading, pruning and removing them.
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
#include "platform/core/vbformat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace stavenor {

namespace files = plat::files;

namespace {

// What an entry of a folder is, read without following a link.
enum class Eintragsart { Fehlt, Datei, Verweis, Ordner, Anderes };

Eintragsart artVon(const QString &pfad)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0)
        return Eintragsart::Fehlt;
    if (S_ISLNK(st.st_mode))
        return Eintragsart::Verweis;
    if (S_ISDIR(st.st_mode))
        return Eintragsart::Ordner;
    return S_ISREG(st.st_mode) ? Eintragsart::Datei : Eintragsart::Anderes;
}

// The names in a folder, hidden ones included, sorted by name.
QStringList namenIn(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Removes a file or a link itself (never a link's target); error 75 when
// it stays.
void entfernen(const QString &pfad)
{
    if (::unlink(QFile::encodeName(pfad).constData()) != 0)
        throw plat::VbError(plat::err::PathFileAccess);
}

bool istDokumentordnername(const QString &name)
{
    for (const QString &d : Dokumentordner())
        if (QString::compare(d.normalized(QString::NormalizationForm_C), name.normalized(QString::NormalizationForm_C),
                             Qt::CaseInsensitive)
            == 0)
            return true;
    return false;
}

// Whether a file name is one a backup writes: the three database files, the
// Word documents.
bool istSicherungsdatei(const QString &name)
{
    for (const QString &d : {DateiQuelldaten, DateiZentral, DateiBeispiel})
        if (QString::compare(d, name, Qt::CaseInsensitive) == 0)
            return true;
    return files::matchesPattern(QStringLiteral("*.doc"), name);
}

// Deletes the content of one backup folder and the folder, on the folder's
// own entries only: a link is removed as a link, whatever it leads to, and
// no folder is entered through one. `nurSicherungsdateien` deletes only the
// files a backup writes (the retention), else every file. Of the
// sub-folders only the document folders are emptied and removed; another
// sub-folder keeps the folder. Error 53 when `mitDateien` and the folder
// holds no file, 75 when an entry or the folder stays.
void sicherungsordnerEntfernen(const QString &ordner, bool nurSicherungsdateien, bool mitDateien)
{
    bool dateiGefunden = false;
    QStringList unterordner;
    for (const QString &name : namenIn(ordner)) {
        const QString pfad = files::joinPath(ordner, name);
        switch (artVon(pfad)) {
        case Eintragsart::Ordner:
            if (istDokumentordnername(name))
                unterordner << pfad;
            break;
        case Eintragsart::Verweis:
            if (istDokumentordnername(name)) {
                entfernen(pfad);
                break;
            }
            [[fallthrough]];
        case Eintragsart::Datei:
            dateiGefunden = true;
            if (!nurSicherungsdateien || istSicherungsdatei(name))
                entfernen(pfad);
            break;
        default:
            break;
        }
    }
    if (mitDateien && !dateiGefunden)
        throw plat::VbError(plat::err::FileNotFound);
    for (const QString &u : unterordner) {
        for (const QString &name : namenIn(u)) {
            const QString pfad = files::joinPath(u, name);
            const Eintragsart art = artVon(pfad);
            if (art == Eintragsart::Datei || art == Eintragsart::Verweis)
                entfernen(pfad);
        }
        files::rmDir(u);
    }
    QCoreApplication::processEvents();
    files::rmDir(ordner);
}

std::function<QDateTime()> &uhr()
{
    static std::function<QDateTime()> u;
    return u;
}

void zeigeFehlerMitTitel(const plat::VbError &e)
{
    plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
}

bool enthaeltDokumente(const QString &ordner)
{
    return DateiExistiert(files::joinPath(ordner, QStringLiteral("*.doc")));
}

bool enthaeltDatenbanken(const QString &ordner)
{
    return DateiExistiert(files::joinPath(ordner, QStringLiteral("*.mdb")));
}

// The kind suffix of the display text, by the first two letters of a name.
struct Art {
    QString vorsilbe;
    QString zusatz;
};
const Art kArten[] = {
    {QStringLiteral("DB"), QStringLiteral(" (Datenbanken)")},
    {QStringLiteral("WO"), QStringLiteral(" (Word-Dateien)")},
    {QStringLiteral("DW"), QStringLiteral(" (Word-Dateien und Datenbanken)")},
};

void anzeigeSetzen(SicherungEintrag &e)
{
    const QString &name = e.Name;
    if (name.split(QLatin1Char('_')).size() != 6 || (name.size() != 21 && name.size() != 19)) {
        e.Anzeige = name;
        e.DatumText.clear();
        return;
    }
    QString stempel = name;
    QString zusatz;
    for (const Art &a : kArten) {
        if (name.left(2) == a.vorsilbe) {
            stempel = name.mid(2);
            zusatz = a.zusatz;
            break;
        }
    }
    const QStringList t = stempel.split(QLatin1Char('_'));
    e.DatumText = t.value(2) + QLatin1Char('.') + t.value(1) + QLatin1Char('.') + t.value(0) + QLatin1Char(' ')
        + t.value(3) + QLatin1Char(':') + t.value(4) + QLatin1Char(':') + t.value(5);
    e.Anzeige = e.DatumText + zusatz;
}

// A path in one comparable form: the real path of an existing file or
// folder (links resolved), else the cleaned path.
QString vergleichsform(const QString &pfad)
{
    const QString p = QDir::cleanPath(files::normalizePath(files::resolve(pfad)));
    const QString echt = QFileInfo(p).canonicalFilePath();
    return echt.isEmpty() ? p : echt;
}

// Whether `oben` is `unten` or a folder above it.
bool gleichOderDarueber(const QString &oben, const QString &unten)
{
    if (oben == unten)
        return true;
    const QString mitTrenner = oben.endsWith(QLatin1Char('/')) ? oben : oben + QLatin1Char('/');
    return unten.startsWith(mitTrenner);
}

QString ordnerDerDatei(const QString &datei)
{
    return QFileInfo(files::normalizePath(datei)).path();
}

// The folders that must never be deleted: the program folder and the folders
// of the live database files.
QStringList datenordner()
{
    QStringList out{vergleichsform(plat::programFolder())};
    // The stored documents lie in the program's document folders.
    for (const QString &name : Dokumentordner())
        out << vergleichsform(files::joinPath(plat::programFolder(), name));
    const QString dateien[] = {plat::getSetting(kAnwendung, kAbschnitt, SchlüsselPfad),
                               plat::getSetting(kAnwendung, kAbschnitt, SchlüsselZentral), PfadBeispiel};
    for (const QString &d : dateien)
        if (!d.trimmed().isEmpty())
            out << vergleichsform(ordnerDerDatei(d));
    return out;
}

} // namespace

const QString kSicherungsortEnthaeltDaten = QStringLiteral(
    "Der Pfad für die Datensicherung enthält den Programmordner oder den Ordner der Datenbanken. Bitte wählen Sie "
    "einen anderen Ordner für die Datensicherung.");

bool IstSicherungsname(const QString &name)
{
    static const QRegularExpression muster(QStringLiteral("^(DB|WO|DW)\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return muster.match(name).hasMatch();
}

bool IstGelesenerSicherungsname(const QString &name)
{
    static const QRegularExpression stempel(QStringLiteral("^\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}$"));
    return IstSicherungsname(name) || stempel.match(name).hasMatch();
}

bool IstSicherungsordner(const QString &ordner)
{
    const QString pfad = files::resolveForWrite(files::withoutTrailingSeparators(files::normalizePath(ordner)));
    const QFileInfo info(pfad);
    if (!IstGelesenerSicherungsname(info.fileName()) || artVon(pfad) != Eintragsart::Ordner)
        return false;
    // Its real path is the real root's and its own name: no link on the way
    // leads out of the root.
    const QString wurzel = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (wurzel.isEmpty() || info.canonicalFilePath() != QDir(wurzel).filePath(info.fileName()))
        return false;
    return !GeschuetzterOrdner(pfad);
}

bool GeschuetzterOrdner(const QString &ordner)
{
    if (files::withoutTrailingSeparators(ordner).isEmpty())
        return true;
    const QString o = vergleichsform(files::withoutTrailingSeparators(ordner));
    for (const QString &d : datenordner())
        if (gleichOderDarueber(o, d))
            return true;
    return false;
}

bool SicherungsortEnthaeltDaten(const QString &wurzel)
{
    if (wurzel.trimmed().isEmpty())
        return false;
    const QString w = vergleichsform(files::withoutTrailingSeparators(wurzel));
    // The run puts no backup straight into the program folder but into its
    // "Sicherungen" folder.
    if (w == vergleichsform(plat::programFolder()))
        return false;
    for (const QString &d : datenordner())
        if (w != d && gleichOderDarueber(w, d))
            return true;
    return false;
}

QString SicherungsWurzel(const QString &wert)
{
    if (wert.isEmpty())
        return files::joinPath(plat::programFolder(), QStringLiteral("Sicherungen")) + QLatin1Char('/');
    QString s = wert;
    while (!s.isEmpty() && !plat::files::endsWithSeparator(s))
        s.chop(1);
    return s;
}

QDateTime SicherungsZeit()
{
    return uhr() ? uhr()() : QDateTime::currentDateTime();
}

void setSicherungsUhr(std::function<QDateTime()> u)
{
    uhr() = std::move(u);
}

bool clsDateien::LeereOrdnerLoeschen(const QString &SicherungsOrdner)
{
    try {
        for (const QString &name : files::list(SicherungsOrdner, files::Entries::Folders)) {
            const QString ordner = files::joinPath(SicherungsOrdner, name);
            if (IstSicherungsname(name) && IstSicherungsordner(ordner) && !enthaeltDokumente(ordner)
                && !enthaeltDatenbanken(ordner))
                VerzeichnisEntfernen(ordner);
        }
        return true;
    } catch (const plat::VbError &) {
        return false;
    }
}

bool clsDateien::DS_Loeschen(const QString &SicherungsOrdner)
{
    for (;;) {
        if (AnzahlBehalten >= AnzahlDBSicherungen)
            return true;
        const SicherungEintrag *aeltester = nullptr;
        for (const SicherungEintrag &e : SicherungsListe) {
            if (e.Nummer == 1) {
                aeltester = &e;
                break;
            }
        }
        if (!aeltester)
            return false;
        const QString ordner = files::joinPath(SicherungsOrdner, aeltester->Name);
        if (!SicherungLoeschen(ordner)) {
            plat::msgBox(QStringLiteral("Der Ordner ") + ordner + QStringLiteral(" konnte nicht gelöscht werden."),
                         plat::vbOKOnly);
            return false;
        }
        VerzeichnisseEinlesen(SicherungsOrdner);
        QCoreApplication::processEvents();
    }
}

bool clsDateien::OrdnerLoeschen(QString &SOrdner)
{
    try {
        if (!plat::files::endsWithSeparator(SOrdner))
            SOrdner += QLatin1Char('/');
        // An empty path would name the root of the file system.
        if (SOrdner.size() <= 1)
            throw plat::VbError(plat::err::PathNotFound);
        if (GeschuetzterOrdner(SOrdner)) {
            plat::msgBox(QStringLiteral("Der Ordner ") + SOrdner
                             + QStringLiteral(" enthält das Programm oder die aktuellen Datenbanken und wird nicht "
                                              "gelöscht."),
                         plat::vbInformation, FensterTitel);
            return false;
        }
        if (!IstSicherungsordner(SOrdner)) {
            plat::msgBox(QStringLiteral("Der Ordner ") + SOrdner
                             + QStringLiteral(" ist keine Datensicherung und wird nicht gelöscht."),
                         plat::vbInformation, FensterTitel);
            return false;
        }
        // A Word backup's document folders go with it.
        sicherungsordnerEntfernen(files::resolveForWrite(files::withoutTrailingSeparators(SOrdner)), false, true);
        return true;
    } catch (const plat::VbError &e) {
        zeigeFehlerMitTitel(e);
        return false;
    }
}

bool clsDateien::SicherungLoeschen(const QString &ordner)
{
    try {
        if (!IstSicherungsname(QFileInfo(files::withoutTrailingSeparators(ordner)).fileName())
            || !IstSicherungsordner(ordner))
            throw plat::VbError(plat::err::PermissionDenied);
        sicherungsordnerEntfernen(files::resolveForWrite(files::withoutTrailingSeparators(ordner)), true, false);
        return true;
    } catch (const plat::VbError &e) {
        zeigeFehlerMitTitel(e);
        return false;
    }
}

void clsDateien::NeuenOrdnerEntfernen(const QString &ordner)
{
    try {
        if (IstSicherungsordner(ordner))
            sicherungsordnerEntfernen(files::resolveForWrite(files::withoutTrailingSeparators(ordner)), true, false);
    } catch (const plat::VbError &) {
    }
}

QString clsDateien::Ordner(const QString &PfadZielDS, const QString &WordODerDB)
{
    try {
        const QString name = WordODerDB + plat::Format(SicherungsZeit(), QStringLiteral("yyyy_mm_dd_hh_mm_ss"));
        const QString ordner = files::joinPath(PfadZielDS, name);
        files::mkDir(ordner);
        if (!files::list(ordner, files::Entries::Folders).contains(name, Qt::CaseInsensitive)) {
            plat::msgBox(QStringLiteral("Fehler beim Anlegen des Systemordners ") + ordner
                             + QStringLiteral(". Bitte wenden Sie sich an den Hersteller der Software."),
                         plat::vbOKOnly);
            return QString();
        }
        return ordner + QLatin1Char('/');
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbOKOnly);
        return QString();
    }
}

bool clsDateien::OrdnerAnlegen(const QString &sPfadUndOrdner, const QString &SOrdner)
{
    try {
        auto vorhanden = [&] {
            return files::list(sPfadUndOrdner, files::Entries::Folders).contains(SOrdner, Qt::CaseInsensitive);
        };
        if (!vorhanden()) {
            files::mkDir(sPfadUndOrdner);
            if (!vorhanden()) {
                plat::msgBox(QStringLiteral("Fehler beim Anlegen des Systemordners ") + sPfadUndOrdner
                                 + QStringLiteral(". Bitte wenden Sie sich an den Hersteller der Software."),
                             plat::vbOKOnly, FensterTitel);
                return false;
            }
        }
        return true;
    } catch (const plat::VbError &e) {
        zeigeFehlerMitTitel(e);
        return false;
    }
}

bool clsDateien::VerzeichnisseEinlesen(const QString &sDatenSichPfad)
{
    SicherungsListe = QList<SicherungEintrag>{SicherungEintrag{}};
    SicherungsIndex = 0;
    AnzahlDBSicherungen = 0;
    try {
        for (const QString &name : files::list(sDatenSichPfad, files::Entries::Folders)) {
            const QString ordner = files::joinPath(sDatenSichPfad, name);
            if (!IstSicherungsordner(ordner) || (!enthaeltDokumente(ordner) && !enthaeltDatenbanken(ordner)))
                continue;
            if (!SicherungsListe[0].Name.isEmpty()) {
                ++SicherungsIndex;
                SicherungsListe.append(SicherungEintrag{});
            }
            SicherungEintrag &e = SicherungsListe[SicherungsIndex];
            e.Name = name;
            anzeigeSetzen(e);
            if (IstSicherungsname(name) && ALleDBsVorhanden(ordner)) {
                ++AnzahlDBSicherungen;
                e.Nummer = AnzahlDBSicherungen;
                e.Vollständig = true;
            } else {
                e.Nummer = 0;
                e.Vollständig = false;
            }
        }
        return true;
    } catch (const plat::VbError &e) {
        zeigeFehlerMitTitel(e);
        return false;
    }
}

bool clsDateien::DateiVorhanden(const QString &sDatenPfad, const QString &sDateiName)
{
    try {
        for (const QString &name : files::list(sDatenPfad, files::Entries::Files))
            if (name.toLower().contains(sDateiName))
                return true;
        return false;
    } catch (const plat::VbError &e) {
        zeigeFehlerMitTitel(e);
        return false;
    }
}

bool clsDateien::DateiVorhandenApi(const QString &sDatenPfad, const QString &sDateiName)
{
    return DateiExistiert(files::joinPath(sDatenPfad, sDateiName));
}

bool clsDateien::ALleDBsVorhanden(const QString &sPfad)
{
    return files::exists(files::joinPath(sPfad, DateiQuelldaten)) && files::exists(files::joinPath(sPfad, DateiZentral));
}

bool clsDateien::LeereSichOrdnerLoeschen()
{
    const QString wurzel =
        SicherungsWurzel(plat::getSetting(kAnwendung, kAbschnitt, SchlüsselSicherung));
    QStringList uebersprungen;
    bool vonVorn = true;
    while (vonVorn) {
        vonVorn = false;
        for (const QString &name : files::list(wurzel, files::Entries::Folders)) {
            if (uebersprungen.contains(name))
                continue;
            const QString ordner = files::joinPath(wurzel, name);
            if (!IstSicherungsname(name) || !IstSicherungsordner(ordner) || ALleDBsVorhanden(ordner)
                || enthaeltDokumente(ordner))
                continue;
            if (!VerzeichnisEntfernen(ordner))
                uebersprungen << name;
            vonVorn = true;
            break;
        }
    }
    return false;
}

bool clsDateien::VerzeichnisEntfernen(const QString &ordner)
{
    try {
        files::rmDir(ordner);
        return true;
    } catch (const plat::VbError &) {
        return false;
    }
}

clsDateien &objDateien()
{
    static clsDateien instanz;
    return instanz;
}

void SicherungsordnerBeimStartBereinigen()
{
    const QString wert = plat::getSetting(kAnwendung, kAbschnitt, SchlüsselSicherung);
    if (wert.isEmpty())
        return;
    objDateien().LeereOrdnerLoeschen(SicherungsWurzel(wert));
}

} // namespace stavenor
