// The address detail window: one address with its two pages of fields, the
// contact persons and the categories; creating, saving, deleting and
// stepping through the list window's rows behind the save question; the
// menus, the help line and the input rules of its text fields. One instance
// at a time, shown modally over the list window or not modally at start-up.
// The record logic reads and writes it through AdressFenster.
#pragma once

#include "address/records/adressfenster.h"
#include "common/clsdoppanf.h"
#include "common/plzsuchen.h"
#include "platform/gui/formbuilder.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QTabWidget;

namespace plat {
class DataCombo;
class FlexGrid;
} // namespace plat

namespace vovizu {

class frmAdressDetail : public QDialog, public AdressFenster {
    Q_OBJECT
public:
    // The loaded detail window, nullptr when none is.
    static frmAdressDetail *Instanz();

    // Loads the window on AktuelleAdressID (creating it when needed) and
    // shows it modally over parent, returning when it has closed; or shows
    // it not modally and returns at once.
    static void ZeigenModal(QWidget *parent);
    static void ZeigenNichtModal();

    // --- AdressFenster -------------------------------------------------------
    QStringList Steuerelemente() const override;
    QString Text(const QString &name) const override;
    void TextSetzen(const QString &name, const QString &text) override;
    QString BoundText(const QString &name) const override;
    void BoundTextSetzen(const QString &name, const QString &wert) override;
    int Wert(const QString &name) const override;
    void WertSetzen(const QString &name, int wert) override;
    bool Aktiviert(const QString &name) const override;
    void AktiviertSetzen(const QString &name, bool aktiviert) override;
    void DatenAktualisieren(const QString &datensteuerelement) override;
    void FlexFüllen(qint32 IDAdresse) override;
    void LstMarkieren() override;
    void OptionWählen(const QString &name, int index) override;
    void UnteradressenZeigen(const QList<Unteradresse> &zeilen, const QList<int> &spaltenbreiten) override;

    // --- Public procedures ----------------------------------------------------

    // Fills the category list with every category ("Alle") or with those of
    // the address.
    void ListFeldFüllen(const QString &strWas, qint32 IDAdresse);
    // After a lookup window closed: reads the list of that data control again
    // and resolves its boxes anew; a box whose key still exists keeps it and
    // shows the entry's present name, any other is resolved by its text or
    // emptied. Asks nothing and stores nothing.
    void ListeNeuAuflösen(const QString &datensteuerelement);

    // --- The window's operations (also what its buttons and menus run) -------

    // The save question; the answer (vbYes, vbNo, vbCancel), 0 when no change
    // mark is set and nothing was asked.
    int Speicherfrage();
    // Whether none of the three change marks is set.
    static bool Unverändert();

    void cmdNeu_Click();
    void cmdSpeichern_Click();
    void cmdLöschen_Click();
    void cmdVErwerfen_Click();
    void Command1_Click();
    void cmdErster_Click();
    void cmdVoriger_Click();
    void cmdNächster_Click();
    void cmdLetzter_Click();
    // The contact person's buttons.
    void cmdNeuAnsprech_Click();
    void cmdSpeichernAnsprech_Click();
    void cmdLöschenAnsprech_Click();
    // The category links: store the marks, remove every link, and what the
    // option buttons "Alle" / "Bereits zugeordnet" show.
    void cmdSpeichernzuordnung_Click();
    void cmdAufheben_Click();
    void opAlle_Click();

    void mnuÜbersicht_Click();
    void mnuBeenden_Click();
    void mnuHandbuch_Click();
    void mnuInfo_Click();
    // The lookup buttons and menu entries: the maintenance window `fenster`.
    void NachschlagefensterZeigen(const QString &fenster);

    // The row of the list window's grid whose address is shown.
    int ListenZeile() const { return listenZeile_; }

    // The controls by name (and array index).
    QWidget *control(const QString &name, int index = -1) const { return form_.control(name, index); }
    QMenuBar *menuBar() const { return menuBar_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmAdressDetail();
    ~frmAdressDetail() override;

    void Aufbauen();
    void MenüsAufbauen();
    void FelderVerbinden();
    void Form_Load();
    // The unload; false when the window stays open.
    bool Form_Unload();
    void AdresseAnzeigen();
    void Navigieren(int zielzeile);
    void KategorienAbwählen();
    // The pages of an address not yet stored (after "Neu" and after a
    // deletion): no contact person and no sub-address listed; "Alle" chosen,
    // every category listed and none marked, now or later from the
    // memberships last read.
    void SeitenOhneAdresse();
    // Leaving a lookup box: chooses the entry of its text, or stores a new
    // one after a question.
    void BoxVerlassen(const QString &name, const QString &datensteuerelement);
    // The save's own test of the look-up boxes it stores by their key (those
    // of the contact person or those of the address): a box whose text binds
    // no entry goes through its check as leaving it does, so that it holds
    // an entry of its list or nothing when the save reads it.
    void ListenboxenPrüfen(bool ansprechpartner);
    // Loads the contact person of the grid's current row into the fields.
    void flexAnsprech_SelChange();
    // The ID of the contact person in the grid's current row, 0 when none.
    qint32 AnsprechAusRaster() const;
    void NamenÜbernehmen();
    void SSTab2_Wechsel(int neueSeite);
    void PLZ_Validate();
    void Ort_Click();
    void PLZ_Change();
    // The validation of the control with the focus before a button press by
    // its access key; false when that validation keeps the focus.
    bool FokusValidieren(QWidget *knopf);
    plat::DataCombo *box(const QString &name) const;
    QWidget *feld(const QString &name) const;

    plat::Form form_;
    QMenuBar *menuBar_ = nullptr;
    QTabWidget *SSTab1_ = nullptr;
    QTabWidget *SSTab2_ = nullptr;
    QLabel *lbHilfe_ = nullptr;
    plat::FlexGrid *flexAnsprech_ = nullptr;
    plat::FlexGrid *FlexAdressUnter_ = nullptr;
    QListWidget *lstKategorie_ = nullptr;
    QStringList namen_;
    // The window's surface and the tab areas, which empty the help line.
    QList<QWidget *> flaechen_;
    int listenZeile_ = 0;
    int sstab2Seite_ = 0;
    bool PLZWirdÜbernommen_ = false;
    bool OrtslisteWirdGefüllt_ = false;
    bool entlädt_ = false;
    int modalOffen_ = 0;
    bool schliessenAngefordert_ = false;
    std::unique_ptr<clsDoppAnf> doppAnf_;
    QList<PLZEintrag> PLZListe_;

    static QPointer<frmAdressDetail> instanz_;
};

} // namespace vovizu
