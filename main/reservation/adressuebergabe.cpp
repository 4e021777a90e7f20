// The start of the address program and the take-over of its answer.
#include "main/reservation/adressuebergabe.h"

#include "main/guests/frmweitere.h"
#include "main/guests/gastpanel.h"
#include "main/reservation/adressantwort.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungspeichern.h"
#include "main/startup/adressprogramm.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/programidentity.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"
#include "platform/ipc/clipboard.h"

#include <QAction>

namespace stavenor {

Adressuebergabe::Adressuebergabe(ReservierungsFenster &fenster) : f_(fenster)
{
    timeAdresse.setInterval(300);
    f_.Tor().connectTimer(&timeAdresse, [this] { AdressUebernahme(); });
    QObject::connect(f_.Menüeintrag(QStringLiteral("mnuAdressen")), &QAction::triggered, &timeAdresse,
                     [this] { mnuAdressen_Click(); });
    QObject::connect(f_.Menüeintrag(QStringLiteral("mnuWeiterePersonen")), &QAction::triggered, &timeAdresse,
                     [this] { mnuWeiterePersonen_Click(); });
}

QWidget *Adressuebergabe::c(const char *name) const
{
    QWidget *w = f_.Steuerelement(QString::fromUtf8(name));
    if (!w)
        throw plat::VbError(730, QStringLiteral("Steuerelement nicht gefunden: %1").arg(QString::fromUtf8(name)));
    return w;
}

QString Adressuebergabe::text(const char *name) const { return plat::text(c(name)); }

void Adressuebergabe::AdressverwaltungStarten(const QString &argument)
{
    try {
        const std::optional<qint64> prozess = AdressprogrammStarten(argument, [this] {
            f_.EreignisseAbarbeiten();
            timeAdresse.start();
        });
        if (!prozess)
            return;
        wache_.gestartet(*prozess);
        f_.Gäste().AdressverwaltungGestartet = true;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Adressuebergabe::AdressUebernahme()
{
    try {
        if (wache_.vorhanden())
            return;
        const bool gesperrt = !c("cmdReservieren")->isEnabled();
        timeAdresse.stop();
        plat::DataCombo *kombi = ZuletztFokussierteAdressbox(&f_);
        if (kombi && (kombi->objectName() == QLatin1String("cboGastNeu") ||
                      kombi->objectName() == QLatin1String("cboAdrRechnung")))
            AdressantwortAnbieten(*kombi, gesperrt, [this](qint32) {
                f_.Gäste().GastauswahlÜbernehmen();
                f_.NeueAdresse = false;
                f_.AdresseBearbeiten = false;
                f_.Gäste().AdressfelderSperren();
            });
        plat::ipc::clearClipboard();
        timeAdresse.stop();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Adressuebergabe::mnuAdressen_Click()
{
    try {
        const QVariant id = qobject_cast<plat::DataCombo *>(c("cboGastNeu"))->boundText();
        const QString text = id.isNull() ? QString() : id.toString();
        AdressverwaltungStarten(plat::Val(text) >= 1 ? text : QString());
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Adressuebergabe::mnuWeiterePersonen_Click()
{
    try {
        if (plat::Val(text("fldID")) == 0) {
            if (plat::msgBox(QStringLiteral("Die Änderungen müssen zunächst gespeichert werden. Jetzt speichern?"),
                             plat::vbYesNo, FensterTitel) != plat::vbYes)
                return;
            if (!f_.Speicher().ReservierungSpeichern())
                return;
        }
        // The further-guests window works on the reservation shown here.
        frmWeitere fenster(f_, &f_);
        fenster.ZeigenModal();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace stavenor
