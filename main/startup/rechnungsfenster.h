// The invoice window frmRechnungPo as the rest of the program reaches it: the
// fields the invoicing core reads and writes, its public values, and the load
// and modal showing the plan calls. The invoice window implements it and is
// put in place at start (Einsetzen).
//
// While the window is not open its fields read empty and Ist_Angebot False.
// Its public values persist between openings.
#pragma once

#include <QString>
#include <QtGlobal>

namespace stavenor {

// True from the start of the invoice window's load until it is unloaded.
inline bool RechnungsfensterGeladen = false;
// True while an invoice run of the invoice window is in progress; cleared
// when the window unloads.
inline bool DruckModusRechnung = false;
// The user's answer to "Heutiges Datum benutzen?" when the invoice window
// prints an invoice: with DruckModusRechnung the document body opens the
// settle dialog.
inline bool MitHeutigemDatum = false;
// True while a document run creates a document; the invoice window's row
// selection does nothing meanwhile.
inline bool BelegLaufAktiv = false;

class frmRechnungPo {
public:
    virtual ~frmRechnungPo() = default;

    // The program's invoice window: the one put in place with Einsetzen.
    // Throws VbError 91 while none is in place.
    static frmRechnungPo &Instanz();
    // Puts `fenster` in place (nullptr: none); returns the previous one.
    static frmRechnungPo *Einsetzen(frmRechnungPo *fenster);

    // --- Public values ----------------------------------------------------------
    // The reservation whose items Laden loads.
    qint32 IDBelegung = 0;
    // True while the window produces an offer.
    bool Ist_Angebot = false;
    // While true the window does not reload itself when txtRenummer changes.
    bool NichtFüllen = false;
    // Arrival and departure text and the guests of the reservation, as the
    // reservation dialog last set them (item presets).
    QString sVon;
    QString sBis;
    qint16 AnzGaeste = 0;

    // Loads the items of IDBelegung (as an offer with Ist_Angebot). Returns
    // true, doing nothing, when the window is loaded already.
    virtual bool Laden() = 0;
    // Shows the window modally; returns when it has closed (and unloaded).
    // Throws VbError 400 while it is shown already.
    virtual void ZeigenModal() = 0;
    // Unloads the window from outside, with its closing checks; false when
    // a check kept it loaded. Nothing to do (true) when it is not loaded.
    virtual bool Entladen() = 0;
    // Whether the window is shown.
    virtual bool Angezeigt() const { return false; }
    // Fills the VAT-rate box with the rates valid on the invoice date.
    virtual void MWSTFüllen() = 0;

    // --- Fields -------------------------------------------------------------------
    // The document number of the shown document. A change of the text makes
    // the window reload itself unless NichtFüllen is set.
    virtual QString txtRenummer() const = 0;
    virtual void txtRenummerSetzen(const QString &text) = 0;
    // The printed document number.
    virtual QString txtReNummer_Eigen() const = 0;
    virtual void txtReNummer_EigenSetzen(const QString &text) = 0;
    // The document date.
    virtual QString txtDatumRechnung() const = 0;
    virtual void txtDatumRechnungSetzen(const QString &text) = 0;
    // The payment method of the shown document.
    virtual QString cboZahlart() const = 0;
    virtual void cboZahlartSetzen(const QString &text) = 0;
    // The bound value of the guest box: the billing address's ID as text.
    virtual QString cboGastNeu() const = 0;
    virtual void cboGastNeuSetzen(const QString &wert) = 0;
    // Ticked: a deposit is requested.
    virtual bool chAnzahlung() const = 0;
    virtual void chAnzahlungSetzen(bool an) = 0;
    // The payment-term basis: 0 "nach Rechnungsdatum", 1 "vor Reiseantritt",
    // 2 "geteilt".
    virtual int opBerechnung() const = 0;
    virtual void opBerechnungSetzen(int index) = 0;
    // The document's free text.
    virtual QString txtReText() const = 0;
    virtual void txtReTextSetzen(const QString &text) = 0;
    // The VAT, gross and net totals.
    virtual QString txtMWST() const = 0;
    virtual void txtMWSTSetzen(const QString &text) = 0;
    virtual QString txtBrutto() const = 0;
    virtual void txtBruttoSetzen(const QString &text) = 0;
    virtual QString txtNetto() const = 0;
    virtual void txtNettoSetzen(const QString &text) = 0;
    // The discount: its kind ("Betrag", "Prozent"), its label and its value
    // as text (decimal comma).
    virtual QString cboRabatt() const = 0;
    virtual void cboRabattSetzen(const QString &text) = 0;
    virtual QString cboRabattText() const = 0;
    virtual void cboRabattTextSetzen(const QString &text) = 0;
    virtual QString cboRabatt_betrag() const = 0;
    virtual void cboRabatt_betragSetzen(const QString &text) = 0;
    // The item date of the item entry ("dd.mm.yy").
    virtual QString txtDatum() const = 0;
    virtual void txtDatumSetzen(const QString &text) = 0;
    // The shown reservation's ID as text.
    virtual QString txtIDBelegung() const = 0;
    virtual void txtIDBelegungSetzen(const QString &text) = 0;
    // "Text für die Verpflegung unterdrücken".
    virtual bool chFruestueckUnterdruecken() const = 0;
    virtual void chFruestueckUnterdrueckenSetzen(bool an) = 0;
};

} // namespace stavenor
