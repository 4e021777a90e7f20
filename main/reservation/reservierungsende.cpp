// The reservation dialog's two forms, the small and the large one, with the
// form size kept as the default, and its closing: Esc, the closing
// questions and the unload that hands the dialog's values back.
#include "main/reservation/reservierungsfenster.h"

#include "main/reservation/adressuebergabe.h"
#include "main/reservation/blockuebergabe.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsformular.h"
#include "main/reservation/reservierungsregeln.h"
#include "main/reservation/reservierungspeichern.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"

#include <QCloseEvent>

namespace stavenor {

namespace {

using plat::statecolor::Green;

} // namespace

// --- The two forms ---------------------------------------------------------------

void ReservierungsFenster::abbrechenKnopfSetzen(int index)
{
    for (int i : {0, 1})
        c("cmdAbbrechen", i)->setProperty("Cancel", i == index);
}

void ReservierungsFenster::FormularGroesseSetzen(bool &Gross)
{
    QWidget *zusatz = c("frZusatz");
    QWidget *warnung = c("lbWarnung");
    QWidget *abbrechen0 = c("cmdAbbrechen", 0);
    QWidget *abbrechen1 = c("cmdAbbrechen", 1);
    if (Gross) {
        plat::setTwipsLeft(zusatz, plat::twipsRect(abbrechen0).Left);
        zusatz->setEnabled(true);
        fensterbreiteSetzen(plat::twipsRect(zusatz).Left + plat::twipsRect(zusatz).Width + 120);
        const plat::TwipsRect w = plat::twipsRect(warnung);
        plat::setTwipsRect(warnung, plat::TwipsRect{plat::twipsRect(zusatz).Left + plat::twipsRect(abbrechen1).Left, 1395,
                                                   w.Width, 5055});
        setzeText("lbWarnungSchrift", QStringLiteral(" Ü b e r s c h n e i d u n g "));
        plat::setTwipsWidth(c("sspHilfe"), plat::twipsRect(zusatz).Left + plat::twipsRect(abbrechen1).Left +
                                               plat::twipsRect(abbrechen1).Width - 80);
        abbrechen0->setVisible(false);
        abbrechenKnopfSetzen(1);
        c("cmdGroesser", 0)->setEnabled(false);
        c("cmdGroesser", 1)->setEnabled(false);
        for (QWidget *w : form_.withTag(QStringLiteral("gross")))
            w->setEnabled(true);
    } else {
        plat::setTwipsWidth(c("sspHilfe"), kHilfeBreiteKlein);
        fensterbreiteSetzen(kReservierungBreiteKlein);
        plat::setTwipsLeft(zusatz, plat::twipsRect(abbrechen0).Left + plat::twipsRect(abbrechen0).Width + 300);
        zusatz->setEnabled(false);
        const plat::TwipsRect w = plat::twipsRect(warnung);
        plat::setTwipsRect(warnung, plat::TwipsRect{7515, 45, w.Width, 6405});
        setzeText("lbWarnungSchrift", QStringLiteral(" Ü b e r s c h n e i d u n g s w a r n u n g "));
        abbrechen0->setVisible(true);
        abbrechenKnopfSetzen(0);
        c("cmdGroesser", 0)->setEnabled(true);
        c("cmdGroesser", 1)->setEnabled(true);
        for (QWidget *w : form_.withTag(QStringLiteral("gross")))
            w->setEnabled(false);
    }
    // The waiting position: a block member keeps it disabled; otherwise
    // the large form enables it.
    if (plat::backColor(c("cmdBlockbuchung")) == Green)
        c("cmdWarten")->setEnabled(false);
    else if (Gross)
        c("cmdWarten")->setEnabled(true);
    // The strip keeps its place in front of the extra area.
    warnung->raise();
}

void ReservierungsFenster::mnuGroesse_Click()
{
    try {
        FormulargrößeSpeichern(PfadBeispiel, plat::twipsRect(this).Width);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

// --- Closing ---------------------------------------------------------------------

void ReservierungsFenster::reject()
{
    // Esc presses the Cancel button of the form shown.
    for (int i : {0, 1})
        if (c("cmdAbbrechen", i)->property("Cancel").toBool()) {
            plat::press(knopf("cmdAbbrechen", i));
            return;
        }
}

void ReservierungsFenster::OhneFragenSchließen()
{
    ohneFragen_ = true;
    close();
}

void ReservierungsFenster::closeEvent(QCloseEvent *event)
{
    if (!entladen_ && !ohneFragen_ && speicher_) {
        bool cancel = false;
        speicher_->Form_QueryUnload(cancel);
        // A save from the question that discards the reservation (the
        // conflict dialog's "verwerfen") unloads the dialog: its own close
        // cannot run inside this one, so this close goes on.
        if (cancel && !ohneFragen_) {
            event->ignore();
            return;
        }
    }
    // Not QDialog's own closing, which would press the Cancel button again.
    Form_Unload();
    event->accept();
    QDialog::done(QDialog::Rejected);
}

void ReservierungsFenster::Form_Unload()
{
    if (entladen_)
        return;
    entladen_ = true;
    // Closing the dialog stops its timers.
    if (block_) {
        block_->timeBlock.stop();
        block_->timerKontrolle.stop();
    }
    if (adressen_)
        adressen_->timeAdresse.stop();
    try {
        LetzteReservierung = plat::CLng(plat::Val(text("fldID")));
        NeueAdresse = false;
        AdresseBearbeiten = false;
        NeueReservierung = false;
        stavenor::NeueReservierung = false;
        formular_.ResVerwerfen = false;
        formular_.sUeberhang.clear();
        ereignisseAbarbeiten();
        formular_.lnIdBelegung = 0;
        formular_.lnIDzimmer = 0;
        formular_.IDAdresseVorgabe = 0;
        // Only the window that reported a dialog open withdraws it: a second
        // one closing leaves the first reported.
        if (offenGemeldet_)
            ReservierungOffen = false;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    rsBelegungen.close();
}

} // namespace stavenor
