// The address program's start and end.
#include "address/records/programmstart.h"

#include "address/list/frmsuchen.h"
#include "address/records/fehlerfalle.h"
#include "address/records/frmadressdetail.h"
#include "address/records/programmwerte.h"
#include "address/records/sanduhr.h"
#include "common/clsuser.h"
#include "platform/core/error.h"
#include "platform/core/programidentity.h"
#include "platform/core/settingsstore.h"
#include "platform/core/vbnumber.h"
#include "platform/ipc/clipboard.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace vovizu {

namespace {

bool beendet = false;

QString Ordner(const QString &schluessel, const QString &vorgabe)
{
    const QString wert = plat::getSetting(QStringLiteral("Velmora"), QStringLiteral("Adresse"), schluessel);
    return wert.isEmpty() ? plat::programFolder() + QLatin1Char('/') + vorgabe : wert;
}

} // namespace

std::function<void()> &ProgrammBeenden()
{
    static std::function<void()> beenden = [] {
        beendet = true;
        QCoreApplication::exit(0);
    };
    return beenden;
}

bool ProgrammBeendet() { return beendet; }

void ProgrammStart()
{
    Sanduhr sanduhr;
    try {
        objPfade = std::make_unique<clsPfade>();
        BenutzerName = clsUser().NameDesUsers();
        WordOrdner = Ordner(QStringLiteral("WordOrdner"), QStringLiteral("WordAusdrucke"));
        DatenOrdner = Ordner(QStringLiteral("DatenOrdner"), QStringLiteral("DatenQuellen"));

        const QString befehl = plat::commandLine();
        if (befehl.isEmpty()) {
            AktuelleAdressID = 0;
            if (!frmSuchen::Öffnen())
                ProgrammEnde(); // the list closed itself: it opened the detail window
        } else if (befehl == QLatin1String("alle")) {
            AktuelleAdressID = 0;
        } else {
            AktuelleAdressID = plat::CLng(plat::Val(befehl));
            frmAdressDetail::ZeigenNichtModal();
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        ProgrammEnde();
    }
}

void ProgrammEnde()
{
    plat::ipc::clearClipboard();
    QCoreApplication::processEvents();
    plat::ipc::setClipboardText(QString::number(AktuelleAdressID));
    if (!DetailfensterGeladen && !ÜbersichtGeladen) {
        objPfade.reset();
        GemeinsameObjekteFreigeben();
        ProgrammBeenden()();
    }
}

} // namespace vovizu
