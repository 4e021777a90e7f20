// What the windows opened from a reservation dialog read and write of it (the
// conflict dialog, the extra-items window, the further-guests window and the
// room choice), as a small typed interface. Each dialog instance is its own
// implementation, so that such a window acts on the dialog that opened it.
#pragma once

#include <QString>
#include <QVariant>

namespace stavenor {

class ReservierungsZugriff {
public:
    virtual ~ReservierungsZugriff() = default;

    // The texts of fldID ("0" for a new reservation), fldKürzel, fldVon,
    // fldBis, fldZimmer, fldPreis and fldAnzahlGäste.
    virtual QString ID() const = 0;
    virtual QString Kürzel() const = 0;
    virtual QString Von() const = 0;
    virtual QString Bis() const = 0;
    virtual QString Zimmer() const = 0;
    virtual QString Preis() const = 0;
    virtual QString AnzahlGäste() const = 0;
    // The guest: the text and bound value of cboGastNeu, the first name
    // txtVorname, and the bound value of the invoice address cboAdrRechnung
    // (Null when there is none).
    virtual QString Gast() const = 0;
    virtual QVariant GastID() = 0;
    virtual QString Vorname() const = 0;
    virtual QVariant RechnungsadresseID() = 0;
    // The text of an address field of the guest panel by its control name
    // (fldStraße, fldPLZ, fldStadt, fldFirma, txtAnrede, fldTelefon, fldFax,
    // fldEmail, cboLand, txtIDadresse); "" for another name.
    virtual QString Adressfeld(const QString &name) const = 0;
    // The room choice offers only free rooms (OptZiAuswahl1(1) is selected).
    virtual bool ZimmerAusFreien() const = 0;
    // Writes the change markers Änderung and AdressÄnderung ("Ja"/"Nein"),
    // running their change handling.
    virtual void ÄnderungSetzen(const QString &wert) = 0;
    virtual void AdressÄnderungSetzen(const QString &wert) = 0;
    // The guest panel's address boxes read the addresses again (the data
    // control of the guest and the invoice-address combos), and the
    // invoice-address combo chooses the address `id` (Null: none).
    virtual void AdresslisteAktualisieren() {}
    virtual void RechnungsadresseSetzen(const QVariant &id) { Q_UNUSED(id); }
};

} // namespace stavenor
