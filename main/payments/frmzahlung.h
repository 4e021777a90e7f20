// The payment window frmZahlung ("Zahlungen und Rechnungen"): the payments of
// one reservation or of a whole block booking, booked, changed and deleted in
// input fields, the block's invoices as bands with what is still to pay
// (ctrFlexRechnungen), and every payment in a sortable grid (ctrflexZahlung).
//
// The openers set the hand-over values (programmwerte.h) and the public
// variables of frmZahlung::Instanz() (zahlungsfenster.h) and call its
// ZeigenModal, which ZahlungsfensterEinrichten points at this window. Each
// showing builds the window afresh with its controls in their design state;
// the window-level values (Fensterwerte) outlive it, as the public ones do.
//
// Every handler and procedure that the user's input runs traps its run-time
// errors: the description is shown (information icon, FensterTitel) and the
// procedure ends there.
#pragma once

#include "main/payments/zahlungspeichern.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/flexgriddata.h"
#include "platform/gui/formbuilder.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace stavenor {

// One entry of the invoice box: the invoice and its address.
struct Rechnungsauswahl {
    qint32 ReNummer = 0;
    QString ReNummer_eigen;
    QString FirstName;
    QString LastName;
    QString City;
};

// The window's own values, kept from one opening to the next.
struct ZahlungsfensterWerte {
    // What of the window's reservations is not billed yet: "", "Zusatzposten",
    // "Reservierung" or "ReservierungZusatzposten".
    QString OffeneAbrechnung;
    // The pointer's height (twips) at its last move over the payments grid.
    qint16 MausY = 0;
    // The payment to select again after a heading press; 0: no re-sort.
    qint32 SortierID = 0;
    // True while the window selects a payment's row itself or a heading press
    // is in progress: the selection change then loads nothing.
    bool MarkierungAktiv = false;
    // While true a change of the room box does not refill the invoice box.
    bool RechnungslisteGesperrt = false;
    // The entries of the invoice box, in its order.
    QList<Rechnungsauswahl> RechnungsAuswahl;
};
ZahlungsfensterWerte &Fensterwerte();

class ZahlungsFenster : public QDialog, private Zahlungsfelder {
public:
    explicit ZahlungsFenster(QWidget *parent = nullptr);
    ~ZahlungsFenster() override;

    // Loads the window for the hand-over values (its Form_Load): the rooms'
    // text, the payment methods, the defaults of a new payment, the payments
    // grid with the payment to show, the invoices with the warning about
    // unbilled parts. The opening is completed by the payments grid's focus.
    void Form_Load();
    // Loads the window and shows it modally; returns when it has closed.
    // While BeimZeigen() is set, it runs once the window is shown and its
    // opening completed, and the window is closed afterwards when still open.
    void ZeigenModal();
    static std::function<void(ZahlungsFenster &)> &BeimZeigen();
    // The hand-over as the loading found it: "ZahlungIDListe=…",
    // "ZahlungModus=…", "ZahlungMerker2=True|False", "ZahlungMerker1=…",
    // "IDBelegungbeiTeilzahlung=…" and "Zahlart=…".
    const QStringList &Übergabe() const { return übergabe_; }

    // --- the record logic ------------------------------------------------------
    // Loads payment i into the fields, after the save question for unsaved
    // changes.
    void DatenübergabeZahlung(qint32 i);
    // Offers to save unsaved changes, then empties the fields with the
    // defaults of a new payment. False when the user wanted to save and the
    // save refused: then nothing was emptied.
    bool NeueZahlung();
    void EingabefelderLeeren();
    // The save button and menu: save, refresh the invoices, start a new payment.
    void SpeichernAusführen();
    // Deletes the payment of the grid's current row after asking.
    void ZahlungLöschen();
    // Loads the payment of the grid's current row.
    void GewählteZahlungLaden();
    // The closing question; true when the window may close.
    bool SchliessenAbfrage();

    // --- grids and lists ------------------------------------------------------
    void FlexgridFüllenZahlung(qint32 ID);
    void FlexgridFüllenRechnungen();
    void ZahlungszeileMarkieren(qint32 ID);
    // Refills the room box ("IDBelegung": a comma list of reservations;
    // "IDRechnung": the reservations of one invoice); no entry is chosen.
    void ZimmerlisteFüllen(const QString &modus, const QString &IDs);
    void RechnungslisteFüllen();
    void RechnungsadresseAnzeigen();

    // --- controls ----------------------------------------------------------------
    const plat::Form &form() const { return form_; }
    QWidget *steuerelement(const QString &name) const { return form_.control(name); }
    QLineEdit *feld(const QString &name) const;
    QComboBox *box(const QString &name) const;
    QPushButton *knopf(const QString &name) const;
    plat::FlexGrid *ctrFlexRechnungen() const { return rechnungen_; }
    plat::FlexGrid *ctrflexZahlung() const { return zahlungen_; }
    QLabel *lbStatus() const;
    QLabel *lbHilfe() const;
    QMenuBar *menü() const { return menu_; }
    // The index of the chosen entry of a box: its current entry while the
    // box shows that entry's text; -1 when none is chosen (the user typed).
    static int gewählt(const QComboBox *box);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    // Zahlungsfelder, for the save.
    QString Text(Feld feld) const override;
    QString Bemerkung() const override;
    QString WasBezahlt() const override;
    QString ID() const override;
    void IDSetzen(const QString &id) override;
    qint32 GewählteBelegung() const override;
    bool RechnungsfeldAktiv() const override;
    int RechnungsEinträge() const override;
    int GewählteRechnung() const override;
    qint32 Rechnungsnummer(int index) const override;
    void RechnungWählen(int index) override;
    void Fokus(Feld feld) override;
    bool FeldPrüfen(Feld feld) override;
    void AnderswoGeändert() override;

    // The save with what follows it in the window: the grid re-read and the
    // saved payment's row selected. False when nothing was written.
    bool Speichern();
    // Re-reads the payments grid with its record source (Data1.Refresh).
    void ZahlungenNeuLesen();
    void ZahlungsbreitenSpeichern();
    void Markieren(const QString &wert);
    QString Merker() const;
    // Chooses entry i of a box as a click on it does (Click and Change run).
    static void eintragWählen(QComboBox *box, int index);
    void statusZeigen();
    void zahlartTaste(int &taste);
    // The check of a typed room (exact) or invoice (genau false) when the
    // focus leaves the box.
    void listePrüfen(QComboBox *box, bool genau, bool &cancel);

    void ctrFlexRechnungen_DblClick();
    void ctrflexZahlung_GotFocus();
    void ctrflexZahlung_MouseDown(double X, double Y);
    void ctrflexZahlung_MouseUp();
    void ctrflexZahlung_SelChange();

    plat::Form form_;
    QMenuBar *menu_;
    QWidget *inhalt_;
    plat::FlexGrid *rechnungen_;
    plat::FlexGrid *zahlungen_;
    plat::FlexGridData data1_;
    bool geöffnet_ = false; // the grid's focus has completed the opening
    QStringList übergabe_;
};

// Puts the window's showing in place behind frmZahlung::ZeigenModal (at start).
void ZahlungsfensterEinrichten();

} // namespace stavenor
