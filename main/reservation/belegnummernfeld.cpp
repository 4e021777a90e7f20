// The reservation dialog's own reservation number: its assignment by the
// numbering pattern and the field that refuses a number in use.
#include "common/clsdoppanf.h"
#include "main/invoicing/frmbenummer.h"
#include "main/reservation/preisregeln.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungsrahmen.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/nachschlagen.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"

#include <QAction>
#include <QLineEdit>

namespace stavenor {

namespace {

using plat::statecolor::Green;
using plat::statecolor::Salmon;

constexpr int kTasteTab = 9;

} // namespace

Belegnummernfeld::Belegnummernfeld(ReservierungsFenster &fenster) : f_(fenster)
{
    QWidget *feld = c("txtBeNummer_eigen");
    plat::onChange(feld, [this] { geändert(); });
    plat::onDblClick(feld, [this] { BelegNummerVergeben(); });
    plat::onGotFocus(feld, [feld] {
        if (auto *zeile = qobject_cast<QLineEdit *>(feld))
            zeile->selectAll();
    });
    // The field takes no typing; Tab still moves on.
    plat::onKeyDown(feld, [](int &code, int) {
        if (code != kTasteTab)
            code = 0;
    });
    plat::onKeyPress(feld, [](int &k) { k = 0; });
    plat::onValidate(feld, [this](bool &cancel) { verlassen(cancel); });
    plat::setHelpLine(feld, c("sspHilfe"),
                      QStringLiteral("Vergibt per Doppelklick die nächste freie Nummer nach dem Muster, das unter "
                                     "Einstellungen festgelegt wurde.") +
                          QStringLiteral("Wenn das Feld leer ist, wird die Nummer automatisch vergeben. Die Nummer "
                                         "erscheint auf den Ausdrucken als Reservierungsnummer."));
    QObject::connect(f_.Menüeintrag(QStringLiteral("mnuNummerEinstellen")), &QAction::triggered, &f_, [] {
        try {
            frmBeNummerZeigen();
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });
}

QWidget *Belegnummernfeld::c(const char *name) const
{
    return RahmenSteuerelement(f_, name);
}

QString Belegnummernfeld::text(const char *name) const
{
    return plat::text(c(name));
}

qint32 Belegnummernfeld::id() const
{
    return plat::CLng(FührendeZahl(text("fldID")));
}

void Belegnummernfeld::BelegNummerVergeben()
{
    try {
        const qint32 belegung = id();
        const double bisher = FührendeZahl(text("txtBeNummer"));
        qint32 nummer = 0;
        if (bisher > 0 && !BelegNummerVorhanden(plat::CLng(bisher), belegung))
            nummer = plat::CLng(bisher);
        else
            nummer = NächsteBelegNummer(BeNummerModus);
        const QDateTime datum =
            text("fldVon").isEmpty() ? QDateTime(plat::Heute(), QTime(0, 0)) : plat::CDate(text("fldVon"));
        plat::setText(c("txtBeNummer_eigen"), BelegNummerText(nummer, BeNummerPräfix, BeNummerDatumsformat, datum));
        plat::setText(c("txtBeNummer"), QString::number(nummer));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Belegnummernfeld::geändert()
{
    try {
        plat::setBackColor(c("txtBeNummer_eigen"),
                           BelegNummerEigenVorhanden(text("txtBeNummer_eigen"), id()) ? Salmon : Green);
        f_.ÄnderungSetzen(QStringLiteral("Ja"));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Belegnummernfeld::verlassen(bool &cancel)
{
    try {
        QWidget *feld = c("txtBeNummer_eigen");
        if (text("txtBeNummer_eigen").trimmed().isEmpty()) {
            plat::setText(feld, QString());
            return;
        }
        static const clsDoppAnf dopp;
        if (dopp.DoppZeichen(text("txtBeNummer_eigen")))
            plat::setText(feld, text("txtBeNummer_eigen") + QLatin1Char('"'));
        if (BelegNummerEigenVorhanden(text("txtBeNummer_eigen"), id())) {
            plat::msgBox(QStringLiteral("Diese Belegnummer ist bereits vorhanden. Geben Sie eine andere Nummer ein "
                                        "oder leeren Sie das Feld, damit eine neue Nummer vergeben werden kann."),
                         plat::vbOKOnly + plat::vbInformation, FensterTitel);
            plat::setText(feld, QString());
            cancel = true;
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace stavenor
