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

namespace stavenor {

namespace files = plat::files;

namespace {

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

} // namespace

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
            if (!enthaeltDokumente(ordner) && !enthaeltDatenbanken(ordner))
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
        QString ordner = files::joinPath(SicherungsOrdner, aeltester->Name);
        const QString anzeige = ordner;
        if (!OrdnerLoeschen(ordner)) {
            plat::msgBox(QStringLiteral("Der Ordner ") + anzeige + QStringLiteral(" konnte nicht gelöscht werden."),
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
        files::kill(SOrdner + QStringLiteral("*.*"));
        // A Word backup's document folders go with it.
        for (const QString &name : Dokumentordner()) {
            const QString unterordner = SOrdner + name;
            if (!files::isFolder(unterordner))
                continue;
            if (files::exists(unterordner + QStringLiteral("/*.*")))
                files::kill(unterordner + QStringLiteral("/*.*"));
            files::rmDir(unterordner);
        }
        QCoreApplication::processEvents();
        files::rmDir(SOrdner);
        return true;
    } catch (const plat::VbError &e) {
        zeigeFehlerMitTitel(e);
        return false;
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
            if (!enthaeltDokumente(ordner) && !enthaeltDatenbanken(ordner))
                continue;
            if (!SicherungsListe[0].Name.isEmpty()) {
                ++SicherungsIndex;
                SicherungsListe.append(SicherungEintrag{});
            }
            SicherungEintrag &e = SicherungsListe[SicherungsIndex];
            e.Name = name;
            anzeigeSetzen(e);
            if (ALleDBsVorhanden(ordner)) {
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
            if (ALleDBsVorhanden(ordner) || enthaeltDokumente(ordner))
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
