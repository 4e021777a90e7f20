// Document folders and optional programs of the program folder.
#include "main/startup/dokumentordner.h"

#include "main/startup/dateiexistiert.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/installation.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"

namespace stavenor {

namespace {

// The name of the first entry (file or folder) that the path finds, "" when
// there is none.
QString ersterTreffer(const QString &pfad)
{
    return plat::files::list(pfad, plat::files::Entries::FilesAndFolders).value(0);
}

} // namespace

QStringList Systemordner()
{
    return {QStringLiteral("Rechnungen"), QStringLiteral("Anmeldungen"), QStringLiteral("Bestätigungen"),
            QStringLiteral("Angebote"), QStringLiteral("Sicherungen")};
}

QStringList Dokumentordner()
{
    QStringList ordner = Systemordner();
    ordner.removeAll(QStringLiteral("Sicherungen"));
    return ordner;
}

bool DokumentordnerKopieren(const QString &von, const QString &nach)
{
    namespace files = plat::files;
    bool kopiert = false;
    for (const QString &name : Dokumentordner()) {
        const QString quelle = files::joinPath(von, name);
        const QStringList dateien = files::list(files::joinPath(quelle, QStringLiteral("*.*")));
        if (dateien.isEmpty())
            continue;
        const QString ziel = files::joinPath(nach, name);
        if (!files::isFolder(ziel))
            files::mkDir(ziel);
        for (const QString &datei : dateien)
            files::copyFileOrThrow(files::joinPath(quelle, datei), files::joinPath(ziel, datei), false);
        kopiert = true;
    }
    return kopiert;
}

void SystemordnerAnlegen(const QString &name)
{
    try {
        const QString pfad = ImProgrammordner(name);
        if (ersterTreffer(pfad) == name)
            return;
        plat::files::mkDir(pfad);
        if (ersterTreffer(pfad) != name)
            plat::msgBox(QStringLiteral("Fehler beim Anlegen des Systemordners ") + pfad +
                             QStringLiteral(". Bitte wenden Sie sich an den Hersteller der Software."),
                         plat::vbOKOnly, FensterTitel);
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
    }
}

void ZusatzprogrammePrüfen(Hauptfenster &fenster)
{
    const struct {
        const char *programm;
        const char *menüeintrag;
    } programme[] = {
        {"Torvisk.exe", "mnuDatenimport"},
        {"Grumlak.exe", "mnuDatenexport"},
        {"Quorrel.exe", "mnuAuswert"},
    };
    for (const auto &p : programme) {
        try {
            if (!DateiExistiert(ImProgrammordner(QString::fromUtf8(p.programm))))
                fenster.MenüeintragAusblenden(QString::fromUtf8(p.menüeintrag));
        } catch (const std::exception &) {
        }
    }
}

} // namespace stavenor
