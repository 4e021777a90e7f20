// The invoice window frmRechnungPo: for one reservation, or every
// reservation of its block booking, the stay and the items in one grid, the
// views and the billing-address filter, the row selection, holding rows back
// ("Warten") and the status check; the document header, the item entry, the
// billing address with the payment buttons, and the documents with the
// splitting, each in a source file of its own.
//
// The object exists once in the program (Objekt()) and keeps the public
// values between openings; each load builds the window's controls afresh
// and the unload releases them. The program puts the object in place
// (frmRechnungPo::Einsetzen) at start.
#pragma once

#include "main/startup/rechnungsfenster.h"

#include "main/documents/rechnungsdaten.h"
#include "main/invoicing/clsrechnungabrechnen.h"
#include "main/reservation/programmwache.h"
#include "platform/gui/eventgate.h"
#include "platform/gui/formbuilder.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QWidget;

namespace plat {
class DataCombo;
class FlexGrid;
} // namespace plat

namespace stavenor {

class RechnungsDialog;

class Rechnungsfenster : public frmRechnungPo {
public:
    // The program's invoice window.
    static Rechnungsfenster &Objekt();

    Rechnungsfenster();
    ~Rechnungsfenster() override;

    // --- frmRechnungPo --------------------------------------------------------------
    bool Laden() override;
    void ZeigenModal() override;
    bool Entladen() override;
    bool Angezeigt() const override;
    void MWSTFüllen() override;

    QString txtRenummer() const override;
    void txtRenummerSetzen(const QString &text) override;
    QString txtReNummer_Eigen() const override;
    void txtReNummer_EigenSetzen(const QString &text) override;
    QString txtDatumRechnung() const override;
    void txtDatumRechnungSetzen(const QString &text) override;
    QString cboZahlart() const override;
    void cboZahlartSetzen(const QString &text) override;
    QString cboGastNeu() const override;
    void cboGastNeuSetzen(const QString &wert) override;
    bool chAnzahlung() const override;
    void chAnzahlungSetzen(bool an) override;
    int opBerechnung() const override;
    void opBerechnungSetzen(int index) override;
    QString txtReText() const override;
    void txtReTextSetzen(const QString &text) override;
    QString txtMWST() const override;
    void txtMWSTSetzen(const QString &text) override;
    QString txtBrutto() const override;
    void txtBruttoSetzen(const QString &text) override;
    QString txtNetto() const override;
    void txtNettoSetzen(const QString &text) override;
    QString cboRabatt() const override;
    void cboRabattSetzen(const QString &text) override;
    QString cboRabattText() const override;
    void cboRabattTextSetzen(const QString &text) override;
    QString cboRabatt_betrag() const override;
    void cboRabatt_betragSetzen(const QString &text) override;
    QString txtDatum() const override;
    void txtDatumSetzen(const QString &text) override;
    QString txtIDBelegung() const override;
    void txtIDBelegungSetzen(const QString &text) override;
    bool chFruestueckUnterdruecken() const override;
    void chFruestueckUnterdrueckenSetzen(bool an) override;

    // --- Public procedures of the window ------------------------------------------
    // Lists the rows of the window's reservation (IDBelegung; ID is not used):
    // only those billed to IDAdrRE when it is not 0, only the reservation
    // itself with NurEinzel. Sets the caption and clears both option guards.
    void FlexgridFüllenPosten(qint32 ID = 0, qint32 IDAdrRE = 0, bool NurEinzel = false);
    // Makes the row with the reservation or item ID current (0: the first row)
    // and puts it into the hidden selection fields.
    void FlexgridAuswählenPosten(qint32 ID);
    // The item entry's procedures (call points of the item entry).
    void LeerenPosten();
    void DatenübergabeArtikel(const QVariant &i);
    void ArtKategorie();
    // Set by the save question just before it saves; cleared whenever the
    // save ends. The document runs read it.
    bool SpeichernOffen = false;
    // The save question before a document run, a payment and closing: true
    // when the calling action may go on.
    bool PostenSpeichernFragen();

    // --- What tests and other windows reach ----------------------------------------
    // The loaded window's controls (nullptr while it is not loaded).
    QDialog *Dialog() const;
    const plat::Form &form() const { return form_; }
    QWidget *Steuerelement(const QString &name, int index = -1) const;
    plat::FlexGrid *ctrPosten() const { return grid_; }
    QTabWidget *SSTab1() const { return tab_; }
    QMenu *mnuKontext() const { return kontext_; }
    // Runs a menu entry by its control name ("mnuStatus", "mnuSpalten" …).
    void MenüWählen(const QString &name);
    // The text of a control (hidden state fields included) and writing it as
    // code does (its change handlers run).
    QString Text(const QString &name) const;
    void TextSetzen(const QString &name, const QString &text);
    // The option guards of the two option groups.
    bool AnsichtGesperrt = false;
    bool FilterGesperrt = false;
    // Runs inside the modal showing once the window is shown; the window is
    // unloaded afterwards when the function left it loaded.
    static std::function<void(Rechnungsfenster &)> &BeimZeigen();
    // The window became active again after another window of the program.
    void Form_Activate();
    // Shows the header of the document in txtRenummer, or a new document's
    // defaults (nothing while NichtFüllen is set); runs whenever the text
    // changes, and the document runs call it to show a document they made.
    void txtRenummer_Change();
    // Sets the enabled and shown state of the document buttons, the header
    // fields and the split menus, the frame captions and the pay button by
    // the current row, its document and the offer mode; nothing while the
    // window is not loaded. The window's actions run it after their work.
    void SteuerelementeAktualisieren();
    // Whether a document other than `nummer` bears the own number `eigen`.
    static bool EigeneNummerVergeben(const QString &eigen, qint32 nummer);
    // The own number proposed on a double click: the row's document number,
    // else the lowest number fallen free (reuse setting "Alle") or the one
    // after the highest; 1 without documents.
    static qint64 NummerVorschlag(qint32 nummer);

private:
    friend class RechnungsDialog;

    QLineEdit *feld(const QString &name) const;
    QRadioButton *option(const QString &name, int index) const;
    QPushButton *knopf(const QString &name, int index = -1) const;
    plat::DataCombo *gastNeu() const;

    void erzeugen();
    void Form_Load();
    void ereignisseVerbinden();
    void freigeben();
    bool EntladenPrüfen();
    bool Schliesspruefung();
    void SpaltenbreitenSpeichern();
    void StatistikStarten();
    void BezeichnungÄndern();
    void EinstellungenZeigen();
    void TabWechsel(int index);
    void TitelAnpassen();

    // Grid reactions.
    void Auswahlwechsel();
    void Klickreaktion();
    void ZelleBetreten();
    void ZelleVerlassen();
    void Umschalten();
    void RechteMaustaste(int button);
    void StatusKontrollieren();
    void NeuFüllen();
    void StatusRegel(int zeile);
    QString zelle(int zeile, int spalte) const;

    // Option groups.
    void opAnzeige_Click(int index);
    void opRePosten_Click(int index);
    void PostenFiltern(bool filtern);
    void VorgabeDialog();
    void optionSetzen(const QString &name, int index);

    // The document header and the control states (rechnungskopf.cpp).
    void KopfLaden();
    void ZuständeSetzen();
    void StatusTabelle(const QString &status, qint32 nummer, const QString &abgerechnet);
    void BezahlenKnopf(bool bezahlt, bool aktiv);
    void EigeneNummerPrüfen();
    void txtReNummer_Eigen_DblClick();
    void txtReNummer_Eigen_LostFocus();
    void kopfVerbinden();

    // The header entry (kopfeingabe.cpp).
    enum class ListenArt { Zahlart, RabattText, RabattBetrag };
    struct Liste {
        QComboBox *box;
        QString tabelle;
        QString feld;
    };
    Liste liste(ListenArt art) const;
    static QVariant Listenwert(ListenArt art, const QString &text);
    void RabattListenFüllen();
    void RabattTexteFüllen();
    void RabattBeträgeFüllen();
    void ListeErweitern(ListenArt art);
    void ListeVerkleinern(ListenArt art);
    void txtDatumRechnung_KeyPress(int &taste);
    void txtDatumRechnung_Validate(bool &abbrechen);
    void cboZahlart_Validate();
    void cboRabatt_betrag_KeyPress(int &taste);
    void AnzahlungVorgabe();
    void opBerechnung_Click(int index);
    void BerechnungVorgabe();
    void kopfeingabeVerbinden();

    // The help lines (hilfezeilen.cpp).
    void hilfezeilenSetzen(QWidget *fläche);

    // The item entry (postenfelder.cpp).
    void CmdNeueDaten_Click();
    void cmdSpeichern_Click();
    bool PostenSpeichern(bool OhneAuswahl, bool OhneLeeren, bool AuswahlPosten);
    bool PostenSchreiben(bool neu);
    bool PostenfelderGültig();
    void MwStSatzSuchen();
    void cmdLöschen_Click();
    void RasterNeuFüllen();
    void DatumTaste(const QString &name, int &taste);
    void Datum_Validate(const QString &name, bool &abbrechen);
    void cboAbgerechnet_Click();
    void txtBemerkung_Validate();
    void bereitsAbgerechnet();
    void postenfelderVerbinden();
    bool StatusFrageAus = false;
    bool LadenAktiv = false;

    // Article presets and amounts (artikelvorgaben.cpp).
    void ArtikelAuswahl(bool behalten);
    void VorgabeUebernehmen(int index, bool behalten);
    void ArtikelVorgabeSpeichern();
    void ArtikelverwaltungOeffnen();
    void ArtikelLöschen();
    void GesamtpreisBerechnen();
    void Betrag_Validate(const QString &name, bool &abbrechen);
    void artikelvorgabenVerbinden();

    // The VAT-rate box and the discount's gross-to-net (mwstliste.cpp).
    int MwStIndexFinden(qint32 schluessel) const;
    void cboMwSt_Validate(bool &abbrechen);
    void cmdMWstWeg_Click();
    void mwstVerbinden();

    bool RechnungsadresseGeprüft();
    void chAnzahlung_Click();

    QPointer<RechnungsDialog> dialog_;
    plat::Form form_;
    plat::FlexGrid *grid_ = nullptr;
    QTabWidget *tab_ = nullptr;
    QMenu *kontext_ = nullptr;
    QString TitelZimmer;
    bool programmBewegung_ = false; // the row selection moves the current cell
    bool AngebotBestätigungLäuft = false;
    bool FilterAuswahlAus = false;
    bool zeigend_ = false;

    // --- The billing address (rechnungsadresse.cpp) and the payment buttons
    // (zahlungsknoepfe.cpp) ---------------------------------------------------------------
public:
    // Whether the calling action may go on: with row 2 or a later one current
    // and another address chosen in the box than the row's, asks
    // "Geänderte Rechnungsadresse speichern?"; Yes assigns it, No puts the
    // row's address back into the box, Cancel gives false.
    bool RechnungsadressePruefen();
    // The tick of timeAdresse: once the address program has gone, its answer
    // is offered to the address box when that was the window's last focused
    // control, and the clipboard is emptied.
    void timeAdresse_Timer();
    QTimer *timeAdresse() const { return timeAdresse_; }
    // The payment window for the reservations of the selected row; Merker
    // becomes ZahlungMerker2. The control states are refreshed afterwards.
    void ZahlungenAnzeigen(bool Merker);

private:
    void rechnungsadresseVerbinden();
    qint32 gebundeneAdresse() const;
    void IDadresseFolgen();
    void AdresseAnzeigen(qint32 IDAdresse);
    void cboGastNeu_Change();
    void cboGastNeu_Click();
    void cboGastNeu_KeyPress(int &taste);
    void cboGastNeu_Validate(bool &abbrechen);
    void cmdAdressZU_Click();
    bool BelegungAdresseZuordnen(qint32 IDBelegung, qint32 IDAdresse);
    bool PostenAdresseZuordnen(qint32 IDRePosten, qint32 IDAdresse);
    void StandardNeufüllen();
    void cmdAktualisieren_Click();
    void cmdÜebersicht_Click();
    void AdressverwaltungAufrufen();
    void mnuAdress_Click();
    void cmdBezahlen_Click();
    void cmdZahlDetails_Click();
    void zahlungsknoepfeVerbinden();

    // True while an assignment runs over several rows: the stores then leave
    // the refill to the last row.
    bool ZuordnungLaeuft = false;
    // Ticks wait while a load or a save runs.
    plat::EventGate tor_;
    QTimer *timeAdresse_ = nullptr;
    ProgrammWache wache_{QStringLiteral("Adressverwaltung")};
    // The settle service of the pay button, kept until the window unloads.
    std::unique_ptr<clsRechnungAbrechnen> objAbrechnen;
    // --- Documents and splitting (belegerstellen.cpp, reservierungteilen.cpp) -----
public:
    // The document engine's two calls of the document runs: writing the merge
    // data of a document and opening a template. Tests put a recorder around
    // them; by default they are cldWordSchnittstelle::DruckenRechnung and
    // RechnungsvorlageZeigen.
    struct Belegdruck {
        std::function<Belegdaten(bool Bestätigung, bool Angebot, qint32 RechnungsNummer)> Drucken;
        std::function<void(const QString &Vorlage)> Vorlage;
    };
    static Belegdruck &BelegdruckAufrufe();
    // Splits the window's reservation into parts "Übernachtungen" after the
    // count question (bTeilen), or removes its parts again; true when done
    // or nothing was to do, false after a reported error (nothing written).
    bool ReservierungTeilen(bool bTeilen, double dblEinzelpreis, double dblGesamtpreis, int intMenge,
                            const QDateTime &datVon, const QDateTime &datBis);

private:
    // How an allocation ended: a document made or cancelled, nothing
    // billable found, or stopped (a message said why).
    enum class Zuordnung { Erledigt, NichtsAbrechenbar, Abgebrochen };
    void belegeVerbinden();
    void cmdDrucken_Click();
    void cmdEinzelRechnung_Click(int index);
    void cmdAngebot_Click();
    bool BelegFragen();
    bool HeutigesDatumFragen();
    void BelegKnöpfeSperren();
    void DokumentOptionenSetzen(const QString &Art);
    bool BelegErstellenDrucken(bool Bestätigung, bool Angebot, bool KeinAusdruck);
    Zuordnung BelegZuordnen(int Modus, qint32 RechnungsNummer, bool IstRechnung);
    void BelegZurücknehmen();
    Zuordnung ZeilenZuordnen(bool IstRechnung);
    QString BelegBelegungen() const;
    bool BelegAnzeigen(int Belegart);
    void BelegSummenSchreiben();
    QString RabattNetto(const QString &betrag);
    void mnuTeilen_Click();
    void mnuKeineTeilung_Click();
};

} // namespace stavenor
