// The further-documents entries of the list and the dialog.
#include "main/guests/weiteredokumente.h"

#include "main/guests/clsadresse.h"
#include "main/startup/clspfade.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/programidentity.h"
#include "platform/ipc/programstarter.h"

#include <QCoreApplication>

namespace stavenor {

void WeiteresDokumentÖffnen(const QString &pfad, bool exportieren, const std::function<qint32()> &adresse)
{
    if (exportieren) {
        const qint32 id = adresse();
        QString datei = pfad;
        const QString ordner = clsADresse().Adress_Export(id, datei);
        plat::msgBox(ordner.isEmpty() ? QStringLiteral("Datenexport gescheitert")
                                      : QStringLiteral("Adressdaten wurden exportiert nach ") + ordner +
                                            QStringLiteral("adresse.doc."));
    }
    QCoreApplication::processEvents();
    const int ergebnis = plat::ipc::openDocumentOrTell(pfad);
    if (ergebnis <= 32 && ergebnis != plat::ipc::shell::NoAssociation)
        plat::msgBox(QStringLiteral("Die gewünschte Datei konnte nicht geöffnet werden. Bitte richten Sie den Pfad "
                                    "neu ein."),
                     plat::vbOKOnly + plat::vbExclamation, FensterTitel);
}

bool WeiteresDokumentFestlegen(clsPfade &pfade, int k)
{
    const QString name =
        plat::inputBox(QStringLiteral("Geben Sie einem Namen für den Menüeintrag an."), QStringLiteral("Menüeintrag Namen vergeben"));
    if (name.isEmpty())
        return false;
    plat::msgBox(QStringLiteral("Wählen Sie im folgenden Dialog bitte die Datei aus, die geöffnet werden soll."),
                 plat::vbOKOnly, QStringLiteral("Datei festlegen"));
    plat::FileRequest anfrage;
    anfrage.initialFolder = plat::programFolder();
    const std::optional<QString> datei = plat::fileDialog(anfrage);
    if (!datei)
        throw plat::VbError(plat::err::CancelPressed);
    if (datei->isEmpty())
        return false;
    const QString export_ =
        plat::msgBox(QStringLiteral("Möchten Sie vor dem Aufruf der Datei die Daten der aktuellen Adresse exportieren?"),
                     plat::vbYesNo, QStringLiteral("Seriendruck vorbereiten")) == plat::vbYes
            ? QStringLiteral("Ja")
            : QStringLiteral("Nein");
    pfade.Pfadsetzen(k, name, *datei, export_);
    return true;
}

} // namespace stavenor
