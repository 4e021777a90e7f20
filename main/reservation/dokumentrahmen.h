// The document and billing buttons of the reservation dialog: the billed
// and paid indicators (cmdAbgerechnet, cmdBezahlt), the payments button
// (cmdZahlDetails), the registration form (cmdAnmeldung), the simple
// confirmation or offer (cmdBestVorschau) and the invoice button
// (cmdRechnung); behind them the document run, the invoice flow and the
// opening of the payment window. Bound to the window's controls by their
// names; the window creates it once and it installs its handlers and help
// lines. The window's billed flag is the background of cmdAbgerechnet.
#pragma once

#include <QString>

class QWidget;

namespace stavenor {

class ReservierungsFenster;

class Dokumentrahmen {
public:
    explicit Dokumentrahmen(ReservierungsFenster &fenster);

    // The document run of an offer, a confirmation or a registration form:
    // refuses a billed reservation (not the registration form), saves with
    // Reserv, takes the extra items from the extra-items window (not for the
    // registration form, whose totals are set without it), empties the Euro
    // sums unless the prices are in DM and starts the Word run. Run-time
    // errors are shown.
    void ReservierungsdokumentErstellen(bool IstAngebot, bool IstAnmeldung);
    // The invoice flow: saves pending changes of the reservation (never into
    // the waiting position) and of its address, hands the reservation to the
    // invoice window and shows it modally, then refreshes the indicators and
    // the invoice address. An invoice window already shown is left as it
    // is. cmdRechnung is disabled meanwhile and enabled on every way out.
    void RechnungsfensterÖffnen();
    // Opens the payment window for the reservation or its whole block and
    // refreshes both indicators when it closes.
    void ZahlungsfensterÖffnen();

    // The buttons' handlers.
    void cmdRechnung_Click();
    void cmdAbgerechnet_Click();
    void cmdBezahlt_Click();
    void cmdZahlDetails_Click();
    void cmdAnmeldung_Click();
    void cmdBestVorschau_Click();

    // A document run is in progress (its window events run meanwhile): a
    // further print click starts nothing.
    bool LaufAktiv() const { return laufAktiv_; }
    // The preview button is enabled again after a run, unless the
    // reservation is billed (its lock keeps it disabled).
    void VorschauFreigeben();

private:
    QWidget *c(const char *name) const;
    QString text(const char *name) const;
    bool abgerechnet() const;
    bool angebotsmodus() const;
    void hilfezeilenSetzen();

    ReservierungsFenster &f_;
    bool laufAktiv_ = false;
};

} // namespace stavenor
