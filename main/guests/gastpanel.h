// The guest panel of the reservation dialog: the guest combo cboGastNeu with
// its typing completion, the loading and the deletion (F2) of an address,
// the panel's three modes (shown, editing, new) with their buttons and the
// menu entry "Ähnliche Adresse erstellen", the address fields' shared
// handling (change marker, focus, key filter, hover help, quote check), the
// first-name box and the postcode and town look-up; the invoice-address
// combo, the country combo with its list, the regular-customer and smoker
// boxes, and the save of the address (AdressSpeichern) with the address file.
//
// The panel works on the dialog's controls by their names and on the
// dialog's mode flags NeueAdresse and AdresseBearbeiten; the dialog creates
// it once its controls are built and keeps it as long as its window.
// Handlers trap their run-time errors and show them (information icon,
// FensterTitel), so that no error of the panel reaches the application.
#pragma once

#include "common/clsdoppanf.h"
#include "common/plzsuchen.h"
#include "common/spaltenabgleich.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <memory>

class QAction;
class QWidget;

namespace plat {
class DataCombo;
class Form;
} // namespace plat

namespace stavenor {

class clsADresse;

class Gastpanel {
public:
    // What the panel needs of its dialog.
    struct Anbindung {
        const plat::Form *form = nullptr;   // the dialog's controls
        QAction *ähnlich = nullptr;         // the menu entry mnuÄhnlich
        bool *NeueAdresse = nullptr;        // the dialog's mode flags
        bool *AdresseBearbeiten = nullptr;
        std::function<void()> KürzelVorschlagen;
        std::function<void()> EreignisseAbarbeiten; // lets pending events run
        std::function<void(const QString &)> AdressverwaltungStarten; // the dialog's start
    };

    explicit Gastpanel(Anbindung anbindung);
    ~Gastpanel();

    // Fills the panel from the Address row with that ID (0: the guest box's
    // bound value). Without such a row nothing changes. Has no trap: an
    // error ends the load at its field and reaches the caller.
    void AdresseLaden(qint32 &ID);
    // Takes the guest box's choice over: the ID into txtIDadresse (not while
    // editing), the address into the panel (not for a new address), and the
    // reservation marked changed when the ID changed. Errors are shown.
    void GastauswahlÜbernehmen();
    // Reads the address list again and chooses the guest and invoice address
    // again; Änderung keeps its text.
    void AdresslistenAktualisieren(const QString &gastId, const QVariant &rechnungsadresseId);
    // The F2 deletion of an address (question, use test, deletion, the
    // panel emptied). Errors are shown.
    void AdresseLöschen(qint32 &ID);

    // Saves the shown address: checks the name (three characters at least,
    // blanks not counted) and the country, then inserts a row (new-address
    // mode, the edit mode without an ID, or after the question when no
    // address is loaded) or updates the loaded one. An update writes only the
    // columns whose value differs from what the panel showed when the
    // address was loaded or last saved, with the change stamps; with no such
    // column nothing is written. Afterwards the combos show the saved
    // address and the invoice address as before, the modes are cleared, the
    // panel is locked, AdressÄnderung is "Nein" and Änderung what it was
    // ("Ja" after an insert); then the address file is written into the
    // program folder, whose failure is shown without undoing the save.
    // Returns false when a check failed or the question was cancelled.
    // Has no trap: database errors end it and reach the caller.
    bool AdressSpeichern();

    // The invoice-address box's own check, for a save that may start with the
    // focus still in it: an empty text, an address of the list or the first
    // address whose last name begins with the typed text (chosen then);
    // otherwise the message, the focus in the box, and false.
    bool RechnungsadresseGültig();

    // The country box: the bound value of the country its text names, true
    // when one does; an empty text empties the bound value.
    bool LandSuchen();

    // The lock and unlock of the address fields.
    void AdressfelderSperren();
    void AdressfelderFreigeben();

    // In the shown mode, while the guest box still shows the last name the
    // typing completion found and that address's row is not the chosen
    // one, chooses and loads it, as choosing its row would. Leaving the box
    // runs it; a save that may run with the focus still in the box runs it
    // first, so that box, txtIDadresse and panel name one address.
    void GefundeneAdresseWählen();

    // The start of the address program on an address ID text ("0" = none):
    // the dialog's start; each start is also recorded.
    void AdressverwaltungStarten(const QString &id);
    const QStringList &AdressverwaltungAufrufe() const { return adressverwaltungAufrufe_; }

    // Form-level state.
    bool SucheLäuft = false;
    QString GefundenerNachname;
    bool AdressverwaltungGestartet = false;
    bool PLZWirdErgänzt = false;
    bool OrtslisteWirdGefüllt = false;
    QList<PLZEintrag> PLZListe;

private:
    QWidget *c(const char *name) const;
    plat::DataCombo *gast() const;
    QString text(const char *name) const;
    void setzeText(const char *name, const QString &wert);
    bool neu() const { return *a_.NeueAdresse; }
    bool bearbeiten() const { return *a_.AdresseBearbeiten; }
    // The guest box's bound value as text; "0" when no row is chosen.
    QString gebundeneId() const;
    void idÜbernehmen();

    void verbinden();
    void gastVerbinden();
    void rechnungsadresseVerbinden();
    void landVerbinden();
    void kennzeichenVerbinden();
    // The invoice-address box's Validate: an empty text, an address of the
    // list or the first address whose last name begins with the text's part
    // before its first comma; otherwise the message, and cancel is set.
    void rechnungsadressePrüfen(bool &cancel);
    void landTaste(int keyCode);
    void stammkundeTaste(int keyCode);
    // The values the save writes, from the panel's controls (without the
    // stamps), and the loaded address's values kept for the comparison.
    Spaltenstand adressSpalten() const;
    void standMerken(qint32 id);
    clsADresse &adressen();
    void feldVerbinden(const char *name);
    void plzVerbinden();
    void entwurfszustand();

    void gastTaste(int &keyAscii);
    void gastGeändert();
    void gastVerlassen();
    // Another row chosen while an address is being edited: when the edit
    // holds changes, asks whether to save them first (the edited address
    // is saved under its own ID, then the chosen row is chosen again; a
    // save that fails keeps the edit). Otherwise, or after No, the edit
    // ends. Returns whether the caller goes on to take the choice over.
    bool AndereAdresseStattBearbeiteter();
    void adressänderungenSpeichernFragen();
    void fürNeueAdresseLeeren(bool auchGast);
    void stammkundeVorgeben();
    void sperrzustand(bool gesperrt);
    void ortslisteLeeren();
    void ortslisteFüllen();
    void ortGewählt();

    void cmdAuswahl_Click();
    void cmdEditAdress_Click();
    void cmdNeuAdress_Click();
    void mnuÄhnlich_Click();

    Anbindung a_;
    clsDoppAnf dopp_;
    qint32 gefundeneId_ = 0;
    bool wahlZurücknehmen_ = false; // the box is put back to the edited address
    bool listenWerdenAktualisiert_ = false;
    QStringList adressverwaltungAufrufe_;
    std::unique_ptr<clsADresse> adressen_;
    qint32 standId_ = 0;
    Spaltenstand stand_;   // the loaded address as stored, for the save
    Spaltenstand gezeigt_; // as the panel showed it, for the question of an edit's changes
};

} // namespace stavenor
