// The Word run of the reservation documents.
//
// The engine merges in memory, saves exactly the result it merged and never
// closes a window or a program, so no user document is closed unsaved and no
// older merge result can be stored in its place.
#include "main/documents/wordautomation.h"

#include "main/documents/dokumentdialog.h"
#include "main/documents/dokumentfehler.h"
#include "main/documents/dokumentwerte.h"
#include "main/documents/wordprogrammaktiv.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/word/engine.h"
#include "platform/word/errors.h"

namespace stavenor {

namespace {

QString imProgrammordner(const QString &name)
{
    return plat::files::joinPath(plat::programFolder(), name);
}

// Gives the dialog its normal pointer and both buttons back.
void Freigeben(DokumentDialog &dialog)
{
    dialog.Sanduhr(false);
    dialog.cmdBestVorschauAktivieren(true);
    dialog.cmdRechnungAktivieren(true);
}

} // namespace

DokumentArt DokumentArtVonVorlage(const QString &Vorlage)
{
    if (Vorlage == QLatin1String("\\Angebot.doc"))
        return DokumentArt::Angebot;
    if (Vorlage == QLatin1String("\\Anmeldung.doc"))
        return DokumentArt::Anmeldung;
    return DokumentArt::Bestätigung;
}

DokumentDateien DateienDerArt(DokumentArt art)
{
    switch (art) {
    case DokumentArt::Angebot:
        return {QStringLiteral("angeb.doc"), QStringLiteral("angebot.doc"), QStringLiteral("Angebote")};
    case DokumentArt::Anmeldung:
        return {QStringLiteral("Best.doc"), QStringLiteral("Anmeldung.doc"), QStringLiteral("Anmeldungen")};
    case DokumentArt::Bestätigung:
        break;
    }
    return {QStringLiteral("Best.doc"), QStringLiteral("resbestätigung.doc"), QStringLiteral("Bestätigungen")};
}

bool WordVerfügbar()
{
    return true;
}

std::optional<plat::word::Document> WordVorlageÖffnen(DokumentDialog &dialog, const QString &Vorlage)
{
    dialog.Sanduhr(true);
    const DokumentDateien dateien = DateienDerArt(DokumentArtVonVorlage(Vorlage));
    try {
        return plat::word::openTemplate(imProgrammordner(dateien.Hauptdokument));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return std::nullopt;
    }
}

void WordDokumentSpeichern(const QString &Vorlage, bool /*Vorschau*/, plat::word::Document &ergebnis)
{
    const DokumentDateien dateien = DateienDerArt(DokumentArtVonVorlage(Vorlage));
    QString pfad;
    try {
        pfad = plat::word::saveStoredDocument(ergebnis, imProgrammordner(dateien.Ordner), DokumentDaten.Kürzel);
    } catch (const plat::VbError &e) {
        if (e.number() == plat::word::err::DocumentNotSaved)
            plat::msgBox(QStringLiteral("Das Dokument wird gerade gedruckt oder ist bereits geöffnet."),
                         plat::vbExclamation, QStringLiteral("Drucken"));
        else
            plat::msgBox(MitStelle(e, 6), plat::vbOKOnly, FensterTitel);
        return;
    }
    plat::word::show(pfad);
    LetzterDokumentname = DokumentDaten.Kürzel;
}

void WordDokumentErstellen(DokumentDialog &dialog, bool Vorschau, const QString &Vorlage)
{
    dialog.Sanduhr(true);
    std::optional<plat::word::Document> haupt = WordVorlageÖffnen(dialog, Vorlage);
    if (!haupt) {
        plat::msgBox(QStringLiteral("Das Programm 'Word' konnte nicht geöffnet werden."), plat::vbExclamation,
                     FensterTitel);
        dialog.Sanduhr(false);
        return;
    }
    dialog.cmdBestVorschauAktivieren(false);
    dialog.cmdRechnungAktivieren(false);
    try {
        const bool neuBinden = WordProgrammAktiv();
        const DokumentDateien dateien = DateienDerArt(DokumentArtVonVorlage(Vorlage));
        if (neuBinden)
            haupt->bindDataSource(plat::ipc::workingFile(dateien.Datendatei));
        const plat::word::DataSource daten = plat::word::readBoundDataSource(*haupt);
        plat::word::Document ergebnis = haupt->merged(plat::word::MergeInput{&daten, nullptr});
        if (neuBinden)
            haupt->save();
        WordDokumentSpeichern(Vorlage, Vorschau, ergebnis);
    } catch (const plat::VbError &e) {
        plat::msgBox(MitStelle(e, 4));
    }
    Freigeben(dialog);
}

} // namespace stavenor
