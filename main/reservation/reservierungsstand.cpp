// The reservation dialog's lock and billing state: the fields locked while
// a reservation is billed, the billed and paid indicators, the billing mark
// written, the further-documents menu's captions, and the entry to the save.
#include "main/reservation/reservierungsfenster.h"

#include "main/reservation/reservierungspeichern.h"
#include "main/startup/clspfade.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"

#include <QAction>

namespace stavenor {

namespace {

using plat::statecolor::Green;
using plat::statecolor::Salmon;

} // namespace

// --- Lock, billing and documents ------------------------------------------------

void ReservierungsFenster::Speicheraktiv(bool JaOderNein)
{
    for (const char *name :
         {"cboGastNeu", "cboAdrRechnung", "fldZimmer", "cboArt", "fldVon", "fldBis", "txtWE", "txtWG",
          "fldAnzahlGäste", "txtResDatum", "txtAnz_Kinder", "chFix", "chFrühstück", "chMittag", "chAbend",
          "txtBeNummer_eigen", "fldWäsche1", "fldWäsche2", "fldInfo", "fldKürzel", "cboTarif", "fldPreis",
          "cmdAuswahl", "cmdReservieren", "cmdZu", "cmdBestVorschau", "cmdLöschen"})
        c(name)->setEnabled(JaOderNein);
    if (!JaOderNein)
        c("cmdWarten")->setEnabled(false);
    for (const char *name : {"cmdSaisonpreis", "cboArtikel", "chNichtAnlegen"})
        c(name)->setEnabled(JaOderNein);
    if (JaOderNein && plat::backColor(c("cmdBlockbuchung")) != Green)
        c("cmdWarten")->setEnabled(true);
}

void ReservierungsFenster::AbgerechnetAnzeigen()
{
    const qint32 id = plat::CLng(QVariant(text("fldID")));
    QWidget *knopf = c("cmdAbgerechnet");
    if (!objRechnung().offenePosten(id, 0, true) && id != 0) {
        setzeText("cmdAbgerechnet", QStringLiteral("Abgerechnet"));
        plat::setBackColor(knopf, Green);
        Speicheraktiv(false);
        return;
    }
    setzeText("cmdAbgerechnet", QStringLiteral("&Offen"));
    plat::setBackColor(knopf, Salmon);
    Speicheraktiv(!(id != 0 && objRechnung().BelegungAbgerechnet(QString::number(id))));
}

void ReservierungsFenster::BezahltAnzeigen()
{
    try {
        const qint32 id = plat::CLng(QVariant(text("fldID")));
        if (objRechnung().NochNichtBezEinzReservierung(id)) {
            setzeText("cmdBezahlt", QStringLiteral("Nicht Bezahlt"));
            plat::setBackColor(c("cmdBezahlt"), Salmon);
        } else {
            setzeText("cmdBezahlt", QStringLiteral("Bezahlt"));
            plat::setBackColor(c("cmdBezahlt"), Green);
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void ReservierungsFenster::Abrechnen(int WieÄndern)
{
    const qint32 id = plat::CLng(plat::Val(text("fldID")));
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = ? WHERE ID = ?"), {WieÄndern, id});
    if (WieÄndern == 1) {
        setzeText("cmdAbgerechnet", QStringLiteral("Abgerechnet"));
        Speicheraktiv(false);
    } else {
        setzeText("cmdAbgerechnet", QStringLiteral("&Offen"));
        Speicheraktiv(true);
    }
}

void ReservierungsFenster::DokumentMenüAktualisieren()
{
    // A path object not read yet leaves the design's captions.
    for (int k = 6; k <= 10; ++k) {
        const QString name = objPfade.strMenüName(k);
        if (!name.isEmpty())
            Menüeintrag(QStringLiteral("mnuDok"), k)->setText(name);
    }
}

std::function<bool(ReservierungsFenster &)> &ReservierungsFenster::Speichern()
{
    static std::function<bool(ReservierungsFenster &)> speichern;
    return speichern;
}

bool ReservierungsFenster::Reserv()
{
    const plat::EventGate::Hold halten(tor_);
    if (UnvollständigGeladen()) {
        plat::msgBox(QStringLiteral("Die Reservierung konnte nicht gespeichert werden"), plat::vbOKOnly + plat::vbCritical,
                     QStringLiteral("Speicherkontrolle"));
        return false;
    }
    if (Speichern())
        return Speichern()(*this);
    return speicher_->Reserv();
}

} // namespace stavenor
