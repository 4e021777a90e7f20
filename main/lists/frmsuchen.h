// The reservation list "Daten suchen": the window over the plan that lists
// the reservations of a display period in 28 columns, narrows them by the
// texts typed into its filter row, and opens in departure mode on the
// reservations ending on one day. The grid keeps rows 0 (headings) and 1
// (filter row) and column 0 fixed; the data start at row 2; column 29 holds
// the reservation's ID, 30 and 31 the sort keys.
#pragma once

#include "main/lists/listenfenster.h"
#include "main/startup/clspfade.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/flexgriddata.h"
#include "platform/gui/formbuilder.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QMenu;
class QMenuBar;

namespace stavenor {

class frmSuchen;

class SuchenFenster : public QDialog, public Listenfenster {
public:
    explicit SuchenFenster(frmSuchen &formular, QWidget *parent = nullptr);
    ~SuchenFenster() override;

    // Form_Load; false when the departure list found nothing and the window
    // unloaded itself.
    bool Form_Load();

    // The grid and its addressing (cell texts, current cell, first shown
    // row, left column, widths in twips).
    plat::FlexGrid &Gitter() const { return *MSFlexSuchen_; }
    QString Zelle(int zeile, int spalte) const { return MSFlexSuchen_->TextMatrix(zeile, spalte); }
    QComboBox *cboAnzeige() const { return cboAnzeige_; }
    QMenuBar *Menü() const { return menü_; }
    QMenu *Kontextmenü() const { return kontext_; }
    QWidget *Steuerelement(const QString &name) const { return form_.control(name); }
    QString Listenmodus() const { return txtAllgFilter_; }

    // The further-documents entries 1 to 5 captioned from the settings (at
    // load, and again after their paths were set).
    void DokumentMenüBeschriften();
    // Datensuchen: the unfiltered list of period `anzeige`.
    void Datensuchen(int anzeige);
    // ÜberschriftenEinrichten: headings, widths and alignment from the settings.
    void ÜberschriftenEinrichten();
    // FilterAusführen for column `spalte`: true when the filter found rows.
    bool FilterAusführen(int spalte);
    // FilterTaste: a key typed while the grid has the focus (a character
    // code, 8 Backspace, 9 Tab, 13 Enter).
    void FilterTaste(int taste);

    // The handlers of the controls and menu entries.
    void cboAnzeige_Click();
    // false when the typed text matched no entry (the message was shown).
    bool cboAnzeige_Validate();
    void cmdVorgabe_Click();
    void cmdAktualisieren_Click();
    void cmdFilter_Click() { FilterTaste(13); }
    void ÜberschriftÄndern();
    void SpalteAusblenden();
    void AlleSpaltenEinblenden();
    void SpaltenbreitenSpeichern();

    // The views: all filters removed (the display period reloaded when
    // `neuLaden`), the departures or arrivals of a day asked for, the guests
    // in the house, a customer number asked for, the reservations not fully
    // billed; the sort of the current column; the refresh after a change
    // made from the list (recomputing the billing state, restoring the
    // filter row and the selection with the column `spalte`).
    void AlleFilterEntfernen(bool neuLaden);
    bool AbreiseAnzeigen();
    bool AnreiseAnzeigen();
    bool GästeImHausAnzeigen();
    void KundennummerSuchen();
    void OffeneAnzeigen();
    void Sortieren(bool absteigend);
    void ÜbersichtAktualisieren(bool abrechnungsstand, bool wiederherstellen, int spalte);
    // The reservation of the current row in the reservation dialog, and the
    // account of its guest; each refreshes the list when it has closed.
    void ReservierungÖffnen();
    void AdressÜbersichtÖffnen();
    // Vovizu with the guest of the current row (a running one closed
    // first); the list is refreshed at once.
    void mnuAdressverwaltung_Click();
    void AdressverwaltungStarten(const QString &id);
    // The bulk changes: old reservations billed, past guests checked out,
    // billed marks without documents set back.
    void mnuAbgerechnet_Click();
    void mnuCheckout_Click();
    void mnuUrsprung_Click();
    // The further documents: entry `k` opened (the guest's address exported
    // beside it when asked), an entry's name, file and export flag set; the
    // visible part of the grid printed.
    void mnuDok_Click(int k);
    void mnuPfade_Click();
    void mnuDrucken_Click();
    // The printed lists of the list's rows: the filtered list with the
    // title `titel` (its filter description unless it lists the guests in
    // the house), "Belegungsdaten" after applying the filter row, the guests
    // in the house and the arrivals or departures of a day, each followed by
    // the display period without filters.
    void AllgemeineListeErstellen(const QString &titel, const QString &zeitraum, bool drucken);
    void mnuÜbersDrucken_Click();
    void GästeImHausListe(bool drucken);
    void TagesListe(bool anreise, bool drucken);

    void GitterSanduhr(bool an) override;

protected:
    void done(int r) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void aufbauen();
    bool DatenFiltern(const QStringList &bed, int spalte);
    void ZeileWiederfinden(int spalte);
    void FilterEinFügen(const QStringList &texte);
    QStringList Filterzeile() const;
    void Sanduhr(bool an);
    void Entladen();
    void FormResize();
    bool TagAnzeigen(bool anreise);
    void Gefangen(const std::function<void()> &schritt);
    void AnsichtAusgeben(const std::function<bool()> &ansicht, const std::function<QString()> &titel,
                         const std::function<QString()> &zeitraum, bool drucken);

    frmSuchen &formular_;
    plat::Form form_;
    QMenuBar *menü_ = nullptr;
    QMenu *kontext_ = nullptr;
    QWidget *fläche_ = nullptr;
    plat::FlexGrid *MSFlexSuchen_ = nullptr;
    std::unique_ptr<plat::FlexGridData> adoLokal_;
    QComboBox *cboAnzeige_ = nullptr;
    clsPfade pfade_;
    QStringList überschriften_;
    QString txtAllgFilter_ = QStringLiteral("Alle");
    QString txtDatumMerken_;
    QStringList filterMerken_ = QStringList(28, QString());
    qint32 gemerkteID_ = 0;
    bool ladenLäuft_ = false;
    bool entladen_ = false;
};

// The window's public face for its callers: one per program.
class frmSuchen {
public:
    static frmSuchen &Instanz();
    // The departure day handed over by the plan; emptied when the window closes.
    QString AbreisedatumMerken;

    // Loads the window and shows it modally. A departure list that finds
    // nothing unloads the window: then VbError 364 (object unloaded).
    void ZeigenModal();

    // Loads and shows the window without waiting (tests); nullptr when it
    // unloaded itself while loading. Schließen closes it as its close box.
    SuchenFenster *Öffnen();
    void Schließen();
    SuchenFenster *Fenster() const { return fenster_.get(); }

    // Test seam for the openers' tests: every showing records its
    // AbreisedatumMerken in Aufrufe(). While WährendOffen() is set,
    // ZeigenModal builds no window: it runs the function as "what the window
    // would do" and then unloads as the window does (AbreisedatumMerken
    // emptied, the plan redrawn); an error of the function passes on.
    static QStringList &Aufrufe();
    static std::function<void(frmSuchen &)> &WährendOffen();
    // Runs inside the modal showing once the window is shown (tests); the
    // window is closed afterwards when the function left it open.
    static std::function<void(SuchenFenster &)> &BeimZeigen();

private:
    friend class SuchenFenster;
    std::unique_ptr<SuchenFenster> fenster_;
};

} // namespace stavenor
