// Saving the payment of the payment window: the checks in their order (date,
// room, method, the invoice decision, amount), the assignment to a
// reservation and an invoice, and the write. The window gives its fields
// through Zahlungsfelder, so that the checks run without a window too.
#pragma once

#include <QString>
#include <QtGlobal>

namespace stavenor {

// The fields of the payment window that saving reads and sets.
class Zahlungsfelder {
public:
    enum class Feld { Datum, Zimmer, Zahlart, Rechnung, Betrag };

    virtual ~Zahlungsfelder() = default;
    // The text of txtZahlDatum, cboZimmer, cboZahlart, cboRechnung or txtPreis.
    virtual QString Text(Feld feld) const = 0;
    virtual QString Bemerkung() const = 0;  // txtBemerkung
    virtual QString WasBezahlt() const = 0; // cboWasBezahlt
    virtual QString ID() const = 0;         // txtID
    virtual void IDSetzen(const QString &id) = 0;
    // The reservation ID of the chosen room entry; 0 when none is chosen.
    virtual qint32 GewählteBelegung() const = 0;
    virtual bool RechnungsfeldAktiv() const = 0;
    virtual int RechnungsEinträge() const = 0;
    // The index of the chosen invoice entry; -1 when none is chosen.
    virtual int GewählteRechnung() const = 0;
    // The invoice number of entry `index`.
    virtual qint32 Rechnungsnummer(int index) const = 0;
    virtual void RechnungWählen(int index) = 0;
    virtual void Fokus(Feld feld) = 0;
    // The check the field's own Validate makes (a date, an amount, an entry
    // of the room or invoice list, chosen by its text when it was typed),
    // with its message and the focus left in the field: false when the
    // field is refused. The save makes it itself, so that a save started
    // from a menu, a key or a question is guarded as the button is.
    virtual bool FeldPrüfen(Feld feld) = 0;
    // After a save that found its reservation or payment deleted at another
    // workstation: the window shows the payments and rooms as stored now.
    virtual void AnderswoGeändert() {}
};

// Checks and writes the payment of the fields to tbZahlung of Hauptdatenbank:
// a missing date, room, method or amount (an amount of value 0 included) gets
// its message with the focus in its field, and so does a field its own check
// refuses (FeldPrüfen): no payment is written without a chosen room entry; with the invoice box enabled and
// no invoice chosen, the reservation's billing state decides whether the
// payment is stored without invoice, with the single invoice, or after the
// question "Möchten Sie diese Zahlung ohne Zuordnung zur Rechnung speichern?".
// An empty txtID becomes "0". A changed amount of a stored payment is asked
// for. Returns the IDZahlung written; 0 when nothing was written, the fields
// then keep the user's input (apart from an invoice entry chosen on the way).
// A run-time error is shown with its description (FensterTitel, information
// icon) and writes nothing. A reservation or payment deleted at another
// workstation meanwhile writes nothing, is told (FensterTitel, exclamation
// icon) and AnderswoGeändert() shows the current state.
qint32 ZahlungSpeichern(Zahlungsfelder &felder);

} // namespace stavenor
