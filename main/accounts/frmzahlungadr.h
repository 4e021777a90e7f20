// The address account window frmZahlungAdr ("Reservierungen, Rechnungen,
// Zahlungen, nicht abgerechnete Posten für: …"): the account of one address
// on four tabs — its reservations, its invoices with what is still to pay,
// its payments with and without invoice, and what is not billed yet — with
// the reservation dialog, the invoice window and the payment window opened
// from it, and the correction of old billing states.
//
// The openers set IDAdresse and IDBelegung of frmZahlungAdr::Instanz()
// (main/startup/kontofenster.h) and call its ZeigenModal, which
// KontofensterEinrichten points at this window. Each showing builds the
// window afresh in its design state.
//
// The selection state lives in hidden text boxes that every tab reads and
// writes (txtIDBelegungEinz, txtIDRechnung, txtIdrechnungEinz,
// txtAlleBelegungen, txtIDZahlungMit, txtIDZahlungOhne, txtKESortMerken,
// txtKESortDesc). Every handler the user's input runs traps its run-time
// errors: the description is shown (information icon, FensterTitel) and the
// handler ends there.
#pragma once

#include "main/accounts/kontoabfragen.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/flexgriddata.h"
#include "platform/gui/formbuilder.h"

#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QTabWidget;

namespace stavenor {

struct frmZahlungAdr;

// One row of the row-selection table: the grid's current column after the
// choice, the last marked column, and the row count from which the grid
// scrolls the chosen row to the top.
struct Zeilenauswahl {
    int spalte = 0;
    int bisSpalte = 0;
    int abZeilen = 7;
};

class Kontofenster : public QDialog {
public:
    explicit Kontofenster(QWidget *parent = nullptr);
    ~Kontofenster() override;

    // Loads the window for IDAdresse and IDBelegung (its Form_Load).
    void Form_Load(qint32 IDAdresse, qint32 IDBelegung);
    // Shows the loaded window modally; returns when it has closed. While
    // BeimZeigen() is set, it runs once the window is shown, and the window
    // is closed afterwards when still open; what it throws reaches the caller.
    void ZeigenModal();
    static std::function<void(Kontofenster &)> &BeimZeigen();

    // --- procedures the tabs share ---------------------------------------------
    void MenüsFreigeben(bool Reservierung, bool Zahlung, bool Rechnung, bool AlteRes);
    void ReservierungÖffnen();
    void SpaltenbreitenAlleSpeichern();
    void BelegungenDerRechnung(qint32 idRechnung);
    void BelegungAuswählen(qint32 ID);
    void ZahlungMitAuswählen(qint32 IDZahlung);
    void ZahlungOhneAuswählen(qint32 IDZahlung);
    void OffenenPostenAuswählen(qint32 ID);
    // The row a selection procedure chooses, shared by the four.
    static int ZeileAuswählen(plat::FlexGrid &g, qint32 ID, const Zeilenauswahl &a);

    // --- the tabs ---------------------------------------------------------------
    void FlexgridFüllenBelegung(qint32 ID);
    void FlexgridFüllenRechnungen(qint32 ID);
    void FlexgridFüllenZahlung(qint32 ID);
    void FlexgridFüllenZahlungOhne(qint32 ID);
    void FlexgridFüllenOffene(qint32 ID);
    void RechnungAuswählen(qint32 ID);
    void RechnungsübersichtÖffnen(qint32 &IDBelegung);
    void OffenenPostenAbrechnen();
    void ZahlungsübersichtÖffnen();
    void ZahlungenAktualisieren(qint32 IDOhne, qint32 IDMit);
    void AlteReservierungenKorrigieren();

    // --- controls ---------------------------------------------------------------
    const plat::Form &form() const { return form_; }
    QWidget *steuerelement(const QString &name) const { return form_.control(name); }
    QLineEdit *feld(const QString &name) const;
    QCheckBox *chWeitere() const;
    QLabel *lbHilfe() const;
    QLabel *lbCaption() const;
    QTabWidget *SSTab1() const { return tab_; }
    QMenuBar *menü() const { return menu_; }
    plat::FlexGrid *ctrFlexBelegung() const { return belegung_; }
    plat::FlexGrid *ctrFlexRechnungen() const { return rechnungen_; }
    plat::FlexGrid *ctrflexZahlung() const { return zahlungMit_; }
    plat::FlexGrid *ctrFlexZahlungOhne() const { return zahlungOhne_; }
    plat::FlexGrid *flexOffene() const { return offene_; }
    qint32 IDAdresse() const { return idAdresse_; }
    int MausY() const { return mausY_; }
    qint32 SortierID() const { return sortierID_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    qint32 zahlFeld(const char *name) const;
    void feldSetzen(const char *name, const QString &text);
    void mausBewegt(double y);
    void SSTab1_Click(int tab);
    void chWeitere_Click();
    void AngeboteKennzeichnen();
    void ctrFlexBelegung_GotFocus();
    void ctrFlexBelegung_SelChange();
    void ctrFlexBelegung_MouseDown(double X, double Y);
    void ctrFlexBelegung_MouseUp();
    void breitenSpeichern(const plat::FlexGrid &g);
    // Reads the stored widths of g; true when there are any (then
    // gespeicherteBreite gives them by column).
    static bool breitenGespeichert(const plat::FlexGrid &g);
    static int gespeicherteBreite(int c);
    // The shared sort column and direction.
    int sortierspalte() const;
    bool absteigend() const;
    // Saves the widths of the data control's grid and fills it with the
    // statement; `danach` runs on the filled grid before it is painted.
    void gitterLesen(plat::FlexGrid &g, plat::FlexGridData &d, const Abfrage &a, const std::function<void()> &danach = {});
    // The sort column c chosen by a heading press (a second press on it
    // turns the direction), with the ID to select again after the refill.
    void sortierspalteWählen(int c, qint32 gemerkt);
    // The events of the grids of tabs 1 to 3.
    void reiterVerbinden();
    void ctrFlexRechnungen_GotFocus();
    void ctrFlexRechnungen_SelChange();
    void flexOffene_MouseDown(double X, double Y);
    void flexOffene_SelChange();
    // The heading of column 8 and the alignments of the open-items grid.
    void offeneKopfSetzen();
    // The reservation of a row of the open-items grid.
    qint32 offeneBelegung(int r) const;
    void zahlung_GotFocus(bool mitRechnung);
    void zahlung_SelChange(bool mitRechnung);
    void zahlung_MouseDown(bool mitRechnung, double X, double Y);

    plat::Form form_;
    QMenuBar *menu_;
    QWidget *inhalt_;
    QTabWidget *tab_;
    plat::FlexGrid *belegung_;
    plat::FlexGrid *rechnungen_;
    plat::FlexGrid *zahlungMit_;
    plat::FlexGrid *zahlungOhne_;
    plat::FlexGrid *offene_;
    plat::FlexGridData dtaBelegung_;
    plat::FlexGridData data1_;
    plat::FlexGridData dtaZAhlungOhne_;
    plat::FlexGridData dtaOffene_;
    qint32 idAdresse_ = 0;
    int mausY_ = 0;
    qint32 sortierID_ = 0;
    bool meldungGezeigt_ = false; // the tab refusal's message switch
};

// Puts the window's showing in place behind frmZahlungAdr::ZeigenModal (at
// start).
void KontofensterEinrichten();

} // namespace stavenor
