// The help menu of the address program.
#include "address/records/hilfemenue.h"

#include "address/records/fehlerfalle.h"
#include "platform/core/dialogs.h"
#include "platform/core/programidentity.h"
#include "platform/gui/infofenster.h"
#include "platform/ipc/programstarter.h"

namespace vovizu {

void HandbuchÖffnen()
{
    try {
        const int ergebnis = plat::ipc::openDocumentOrTell(plat::programFolder() + QStringLiteral("/Adr_HaBu.pdf"));
        if (ergebnis <= 32 && ergebnis != plat::ipc::shell::NoAssociation)
            plat::msgBox(QStringLiteral("Datei nicht gefunden."), plat::vbOKOnly, MeldungsTitel);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void InfoZeigen(QWidget *parent)
{
    try {
        plat::InfoFenster fenster(MeldungsTitel, QStringLiteral("Adressverwaltung zum Programm Stavenor Version 4.0"),
                                  parent);
        fenster.exec();
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbOKOnly);
    }
}

} // namespace vovizu
