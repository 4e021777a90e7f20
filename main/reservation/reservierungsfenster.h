// The window of the reservation dialog: its controls (built from the design
// table), the opening and loading (Form_Load, subInitialisieren, the field
// filling), the lock of a billed reservation (Speicheraktiv), the rules of
// the small fields and the short info, the two forms (FormularGroesseSetzen)
// and the closing (Form_Unload). It belongs to one frmReservierung object,
// whose public variables it reads when it loads and resets when it unloads.
//
// Values written by code into its controls run their handlers as typing
// does (platform/gui/controlevents.h); the flags LadenAktiv and
// VonÄnderungGesperrt keep a handler's normal reaction out of the loading
// where the handlers ask for it.
#pragma once

#include "main/documents/dokumentdialog.h"
#include "main/startup/reservierungszugriff.h"
#include "platform/db/recordset.h"
#include "platform/gui/eventgate.h"
#include "platform/gui/formbuilder.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAbstractButton;
class QMenuBar;

namespace plat {
class DataCombo;
}

namespace stavenor {

class frmReservierung;
class Preisrahmen;
class Verpflegungsrahmen;
class Belegnummernfeld;
class Gastpanel;
class Reservierungsspeicher;
class Zeitraumrahmen;
class Statusrahmen;
class Blockuebergabe;
class Adressuebergabe;
class Dokumentrahmen;
class Dokumentmenues;

class ReservierungsFenster : public QDialog, public ReservierungsZugriff, public DokumentDialog {
public:
    explicit ReservierungsFenster(frmReservierung &formular, QWidget *parent = nullptr);
    ~ReservierungsFenster() override;

    // Form_Load: subInitialisieren with LadenAktiv raised for an existing
    // reservation; afterwards LadenAktiv and VonÄnderungGesperrt are lowered
    // (also when the initialisation stopped on an error, which it shows).
    // Returns false when nothing was found to load: the window is then to be
    // closed before it is shown.
    bool Form_Load();
    // Form_Unload: LetzteReservierung, the public variables back to their
    // empty values, ReservierungOffen false. Errors are shown.
    void Form_Unload();

    // The control with that object name and array index; nullptr when the
    // dialog has none.
    QWidget *Steuerelement(const QString &name, int index = -1) const;
    // The menu entry with that object name and index.
    QAction *Menüeintrag(const QString &name, int index = -1) const;

    // Enables (true) or disables (false) the reservation's fields and
    // buttons: the lock of a billed reservation. Has no trap: errors reach
    // the caller.
    void Speicheraktiv(bool JaOderNein);
    // Applies the large (true) or the small form. Has no trap.
    void FormularGroesseSetzen(bool &Gross);

    // The billed indicator cmdAbgerechnet and the lock, from the database:
    // "Abgerechnet" on green and locked when nothing of the reservation is
    // open; else "&Offen" on salmon, locked while the reservation stands on
    // invoices only. No trap: an fldID that is no number reaches the caller.
    void AbgerechnetAnzeigen();
    // The paid indicator cmdBezahlt: "Bezahlt" on green, else "Nicht
    // Bezahlt" on salmon. Errors are shown.
    void BezahltAnzeigen();
    // The billing switch of the stored reservation (1 billed and locked,
    // else open).
    void Abrechnen(int WieÄndern);
    // The captions of the further-documents entries mnuDok(6) to mnuDok(10)
    // from the path object.
    void DokumentMenüAktualisieren();
    // The document and billing buttons (dokumentrahmen.h) and the document
    // menus (dokumentmenues.h).
    Dokumentrahmen &Dokumente() { return *dokumente_; }
    Dokumentmenues &Menüs() { return *menüs_; }

    // Proposes the short info when it is empty and colours the field.
    void KürzelVorschlagen();

    // Saves the reservation; false when it was not saved. A dialog whose
    // loading stopped on an error refuses with "Die Reservierung konnte
    // nicht gespeichert werden" (title "Speicherkontrolle") and writes
    // nothing. The save itself is installed by Speichern().
    bool Reserv();
    // Test seam: when set, Reserv runs it in place of the save.
    static std::function<bool(ReservierungsFenster &)> &Speichern();
    // The save with its guard, save-and-close, the closing questions and the
    // overlap warning.
    Reservierungsspeicher &Speicher() { return *speicher_; }
    // The hand-overs to the block-booking program and the address program.
    Blockuebergabe &Block() { return *block_; }
    Adressuebergabe &Adressen() { return *adressen_; }

    // The form object this window belongs to.
    frmReservierung &Formular() { return formular_; }
    // Lets pending window events run (the dialog's timers wait behind the
    // gate meanwhile).
    void EreignisseAbarbeiten() { ereignisseAbarbeiten(); }
    // Closes the window without the questions about unsaved changes.
    void OhneFragenSchließen();

    // The field filling from the current row of rsBelegungen; `blättern`
    // for a move through a waiting list, which writes the room without its
    // smoker text, an empty guest count as empty, the check-in state's
    // captions and colours only, and neither the nights, the check date nor
    // the room-list option.
    void FelderFüllen(bool blättern = false);

    // The four buttons of a waiting list: the first, previous, next and last
    // of the rows read at opening. At either end the previous and next
    // buttons do nothing. A completed move shows the reservation as the
    // opening shows one (nights, check date, block, billing and payment
    // state with the lock, meal article, season colour) and counts it
    // unchanged; a move that stops on an error is shown and leaves the
    // dialog unable to save until a move succeeds.
    void cmdErster_Click();
    void cmdVoriger_Click();
    void cmdNächster_Click();
    void cmdLetzter_Click();

    // The fields show no whole reservation (the loading or the last move
    // stopped on an error): it must not be written.
    bool UnvollständigGeladen() const { return unvollständig_ || blätternFehler_; }

    // The live overlap warning for the shown reservation; not while the
    // opening fills the fields or a save runs.
    void warnungAktualisieren();

    // The gate the dialog's own timers tick through: the loading and Reserv
    // hold it, so that a tick arriving while they let events run waits until
    // they have ended (plat::EventGate::connectTimer).
    plat::EventGate &Tor() { return tor_; }

    // The guest panel: the guest combo, the address fields and their modes.
    Gastpanel &Gäste() { return *gastpanel_; }

    // The rows read at opening (one reservation, or a waiting list).
    plat::db::Recordset &Belegungen() { return rsBelegungen; }

    // The price frame, the meal frames, the own number, the period and room,
    // and the booking type and state (reservierungsrahmen.h).
    Preisrahmen &Preise() { return *preise_; }
    Zeitraumrahmen &Zeitraum() { return *zeitraum_; }
    Statusrahmen &Status() { return *status_; }
    Verpflegungsrahmen &Verpflegung() { return *verpflegung_; }
    Belegnummernfeld &Belegnummer() { return *belegnummer_; }

    // Form-level flags.
    bool LadenAktiv = false;
    bool VonÄnderungGesperrt = false;
    bool NeueAdresse = false;
    bool AdresseBearbeiten = false;
    // This window holds a reservation not yet stored: taken over from the
    // opener's NeueReservierung at the load, lowered by the first save, so
    // that another dialog opened and closed meanwhile changes nothing here.
    bool NeueReservierung = false;

    // The clicks of the two cancel buttons ("cmdAbbrechen(1)"), in order.
    const QStringList &Klicks() const { return klicks_; }

    // ReservierungsZugriff.
    QString ID() const override;
    QString Kürzel() const override;
    QString Von() const override;
    QString Bis() const override;
    QString Zimmer() const override;
    QString Preis() const override;
    QString AnzahlGäste() const override;
    QString Gast() const override;
    QVariant GastID() override;
    QString Vorname() const override;
    QVariant RechnungsadresseID() override;
    QString Adressfeld(const QString &name) const override;
    bool ZimmerAusFreien() const override;
    void ÄnderungSetzen(const QString &wert) override;
    void AdressÄnderungSetzen(const QString &wert) override;
    void AdresslisteAktualisieren() override;
    void RechnungsadresseSetzen(const QVariant &id) override;

    // DokumentDialog: what the Word runs read and set.
    QString fldID() const override;
    void cmdBestVorschauAktivieren(bool aktiv) override;
    void cmdRechnungAktivieren(bool aktiv) override;
    void Sanduhr(bool an) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    bool offenGemeldet_ = false; // this window set ReservierungOffen
    QWidget *c(const char *name, int index = -1) const;
    QAbstractButton *knopf(const char *name, int index = -1) const;
    plat::DataCombo *kombi(const char *name) const;
    QString text(const char *name, int index = -1) const;
    void setzeText(const char *name, const QString &wert, int index = -1);

    void aufbauen();
    void handlerVerbinden();
    void feldregelnVerbinden();
    void hilfetexteSetzen();
    void bilderSetzen();

    void subInitialisieren();
    void neueReservierungVorbelegen();
    bool vorhandeneLaden();
    void initialisierungAbschliessen();
    void ereignisseAbarbeiten();
    void fensterbreiteSetzen(qint32 breite);
    void abbrechenKnopfSetzen(int index);
    void änderungMarkieren();
    void blättern(const std::function<bool()> &positionieren);
    void blockStatusAnzeigen();
    void kürzelGeändert();
    void mnuGroesse_Click();

    frmReservierung &formular_;
    plat::Form form_;
    QWidget *fläche_ = nullptr;
    QMenuBar *menü_ = nullptr;
    plat::db::Recordset rsBelegungen;
    plat::EventGate tor_;
    std::unique_ptr<Gastpanel> gastpanel_;
    bool unvollständig_ = false;
    bool entladen_ = false;
    bool leer_ = false;
    QStringList klicks_;
    std::unique_ptr<Preisrahmen> preise_;
    std::unique_ptr<Verpflegungsrahmen> verpflegung_;
    std::unique_ptr<Belegnummernfeld> belegnummer_;
    std::unique_ptr<Reservierungsspeicher> speicher_;
    std::unique_ptr<Zeitraumrahmen> zeitraum_;
    std::unique_ptr<Statusrahmen> status_;
    bool blätternFehler_ = false;
    std::unique_ptr<Blockuebergabe> block_;
    std::unique_ptr<Adressuebergabe> adressen_;
    std::unique_ptr<Dokumentrahmen> dokumente_;
    std::unique_ptr<Dokumentmenues> menüs_;
    bool ohneFragen_ = false;
    bool geladen_ = false;
};

} // namespace stavenor
