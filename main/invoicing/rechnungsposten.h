// The extra-items window "Rechnungsposten" of the reservation documents: up
// to five extra items with an amount each (telephone, mini bar, drinks,
// restaurant, other) and the number of printouts, handed to the document run
// as program-wide values together with four sums over the reservation price
// and the items. The item names and amounts have defaults in the settings
// row "Rechnungsposten", created with five default items when missing and
// overwritten only by "&Vorgabe speichern".
//
// A document run sets DokumentIstBestätigung (and NurZusatzposten in the
// invoice run), creates the window for the reservation dialog, may set its
// caption, shows it with ZeigenModal and then reads the values below; when
// ZusatzpostenAbgebrochen is set, it sets it back and stops.
#pragma once

#include "main/startup/reservierungszugriff.h"

#include "platform/gui/formbuilder.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace stavenor {

// The five extra items: text and amount, the amount formatted "###,##0.00";
// a dropped item holds an empty amount, and after an invoice run an empty
// text too. They live until the next run changes them.
inline QString ZusatzTelefonText, ZusatzTelefonBetrag;
inline QString ZusatzMiniBarText, ZusatzMiniBarBetrag;
inline QString ZusatzGetränkeText, ZusatzGetränkeBetrag;
inline QString ZusatzRestaurantText, ZusatzRestaurantBetrag;
inline QString ZusatzSonstigesText, ZusatzSonstigesBetrag;
// The guest name and the kind of run (DokumentIstBestätigung) the values were
// taken for: a later run for the same name and kind shows them again.
inline QString ZusatzpostenName;
inline bool ZusatzpostenDokumentart = false;
// The number of printouts.
inline int AnzahlAusdrucke = 0;
// Gross total, gross × 0.51129 (the DM to Euro factor), the VAT contained in
// each at AktuellerMwStSatz; formatted "###,##0.00".
inline QString ZusatzSumme, ZusatzSumme2, ZusatzSumme3, ZusatzSumme4;
// Set when the user cancelled the window (its button or its frame).
inline bool ZusatzpostenAbgebrochen = false;

// Set by the document runs before the window opens: yes for confirmation,
// offer and registration form, no for the invoice; the invoice lists only
// the extra items, without the stay.
inline bool DokumentIstBestätigung = false;
inline bool NurZusatzposten = false;

class Rechnungsposten : public QDialog {
public:
    // Loads the window for the reservation dialog `reservierung` (the guest
    // name from its first name and guest box, the price from fldPreis): the
    // last entries when the name and the kind of run are those of the last
    // values taken, else the defaults of the settings row (created when
    // missing) and the default number of printouts.
    explicit Rechnungsposten(const ReservierungsZugriff &reservierung, QWidget *parent = nullptr);
    ~Rechnungsposten() override;

    // Shows the window modally; returns when OK, "weiter ohne Zusatzdaten",
    // cancel or the window frame has closed it. While BeimZeigen() is set it
    // runs once the window is shown, and the window is closed afterwards
    // when still open (which counts as cancel).
    void ZeigenModal();
    static std::function<void(Rechnungsposten &)> &BeimZeigen();

    // The controls by name: lbTitel, lbName, the ten item boxes (txtTelefon,
    // txtTelefonBetrag, txtMiniBar, txtMiniBarBetrag, txtGEtränke,
    // txtGetränkeBetrag, txtRestaurant, txtRestaurantBetrag, txtSonstiges,
    // txtSonstigesBetrag), Label2, txtAnzahlAusdruck and the four buttons.
    const plat::Form &form() const { return form_; }
    QLineEdit *Feld(const QString &name) const;
    QPushButton *Knopf(const QString &name) const;

    // The buttons.
    void cmdOK_Click();
    void cmdWeiter_Click();
    void cmdAbbrechen_Click();
    void cmdVorgabeSpeichern_Click();

protected:
    // Escape and the window frame close the window as "&Abbrechen" does.
    void reject() override;

private:
    void VorgabenLaden();
    void VorgabenSpeichern();

    const ReservierungsZugriff &reservierung_;
    plat::Form form_;
};

} // namespace stavenor
