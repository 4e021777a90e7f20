// Template conversion and the output folders beside the front end.
#include "updater/wordvorlagen.h"

#include "data/clstabfelder.h"
#include "platform/core/dialogs.h"
#include "platform/core/files.h"
#include "platform/word/engine.h"
#include "updater/fehlerfalle.h"
#include "updater/mauszeiger.h"

namespace feltrix {

namespace files = plat::files;

namespace {

// The name a directory search finds for the path ("" when none), folders
// included.
QString gefundenerName(const QString &pfad, files::Entries welche)
{
    return files::list(pfad, welche).value(0);
}

void ordnerAnlegen(const QString &pfadLokal, const QString &name)
{
    const QString pfad = files::joinPath(ordnerVon(pfadLokal), name);
    mitFalle(
        [&] {
            if (gefundenerName(pfad, files::Entries::FilesAndFolders) == name)
                return;
            files::mkDir(pfad);
            if (gefundenerName(pfad, files::Entries::FilesAndFolders) != name)
                plat::msgBox(QStringLiteral("Fehler beim Anlegen des Systemordners ") + pfad +
                             QStringLiteral(". Bitte wenden Sie sich an den Hersteller der Software."));
        },
        [](const Fehler &f) { plat::msgBox(f.beschreibung); });
}

} // namespace

const QStringList &vorlagenNamen()
{
    static const QStringList namen{
        QStringLiteral("Waschdru.doc"), QStringLiteral("frühdru.doc"), QStringLiteral("allgdru.doc"),
        QStringLiteral("Rechnung.doc"), QStringLiteral("Bestät.doc"),  QStringLiteral("VarAngebot.doc"),
        QStringLiteral("ReTab.doc"),    QStringLiteral("tages.doc"),
    };
    return namen;
}

QString ordnerVon(const QString &pfad)
{
    const qsizetype ende = std::max(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QLatin1Char('\\')));
    return ende < 0 ? QString() : pfad.left(ende);
}

bool WordDokumentUmstellen(const QString &name, const QString &pfadLokal, long &fehlernummerSpeicher)
{
    sanduhr();
    QString datei = name;
    if (datei.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive))
        datei += QLatin1Char('x');
    const QString ordner = ordnerVon(pfadLokal);
    const QString gefunden = gefundenerName(files::joinPath(ordner, datei), files::Entries::Files);
    if (gefunden.toLower() != datei.toLower())
        return false;
    bool umgestellt = false;
    mitFalle([&] { umgestellt = plat::word::makePlainDocument(files::joinPath(ordner, gefunden)); },
             [&](const Fehler &f) {
                 plat::msgBox(f.beschreibung + QStringLiteral("(") + QString::number(f.nummer) +
                              QStringLiteral("/4)"));
                 if (f.speicherFehler())
                     fehlernummerSpeicher = data::kFehlerSpeicher;
                 normalerZeiger();
             });
    return umgestellt;
}

void OrdnerWordAusdruckeAnlegen(const QString &pfadLokal)
{
    ordnerAnlegen(pfadLokal, QStringLiteral("WordAusdrucke"));
}

void OrdnerDatenQuellenAnlegen(const QString &pfadLokal)
{
    ordnerAnlegen(pfadLokal, QStringLiteral("DatenQuellen"));
}

} // namespace feltrix
