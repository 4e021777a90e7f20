// The document menus of the reservation dialog: the further documents 6 to
// 10 with the address export and their definition ("&Pfade einrichten"), the
// documents stored for the reservation (Ctrl+E, Ctrl+B, Ctrl+A under the
// hidden menu "Vorhandene Date&ien"), the account overviews of the guest and
// of the invoice address, the print of the dialog ("&Reservierung drucken")
// and the correction of the guest's old billed states. Bound to the window's
// menu entries and controls by their names; the window creates it once.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace stavenor {

class ReservierungsFenster;

class Dokumentmenues {
public:
    explicit Dokumentmenues(ReservierungsFenster &fenster);

    // Entry k (6 to 10): the guest's address exported beside the entry's
    // file when its flag says so, then the file opened.
    void mnuDok_Click(int Index);
    // Defines entry 6 to 10 (the answer 1 to 5), then refreshes the captions.
    void mnuPfade_Click();
    // The invoice, confirmation and offer stored under the short info.
    void mnuVorhRechnung_Click();
    void mnuVorhBest_Click();
    void mnuvorhAngebot_Click();
    // The account window for the guest and for the invoice address.
    void mnuRechnungAdr_Click();
    void mnuRechnungsadresse_Click();
    // Prints the dialog's image on white.
    void mnuResDrucken_Click();
    // Marks the guest's old reservations and items billed, then refreshes
    // the paid indicator.
    void mnuStatus_Click();

    // Test seam: runs just before the dialog's image is printed; a run-time
    // error thrown there is what a failing printer reports.
    static std::function<void()> &VorDemDrucken();

private:
    QWidget *c(const char *name) const;
    QString text(const char *name) const;
    void gespeichertesDokument(const QString &ordner, const QString &fehlt);
    void kontoÖffnen(const char *adressfeld, const QString &fehlt);

    ReservierungsFenster &f_;
};

} // namespace stavenor
