// The settings dialog frmParameter ("Einstellungen"): the tab control
// tabParameter with its five pages, the buttons below it, the help label and
// the procedures of the frame (load, page switch, apply step, per-page save,
// OK, cancel, standard settings, unload, focus wrap, page keys), and the
// display page "Anzeige" (frmparameter_anzeige.cpp), the rooms page
// "Bezeichnungen" with its block-booking categories (frmparameter_zimmer.cpp)
// the extra-columns page "Zusatzspalten" (frmparameter_zusatz.cpp), the
// booking types and colours "Farben" (frmparameter_farben.cpp) and the text
// blocks of the documents "Texte" (frmparameter_texte.cpp).
//
// The dialog exists once: its first opener creates and loads it, its unload
// destroys it, so that every opening reads all pages anew.
#pragma once

#include "common/clsdoppanf.h"
#include "platform/gui/formbuilder.h"

#include <QDialog>
#include <QPoint>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace stavenor {

class Hauptfenster;
struct Seitenkopie;
struct ZusatzEintrag;

// What the dialog needs of its opener.
struct EinstellungenDienste {
    // The plan window whose scroll bar, room fields and captions the dialog
    // reads and sets (on the settings loader's road: the window being
    // loaded); nullptr: none.
    Hauptfenster *plan = nullptr;
    // The cancel button's rebuild of the plan window after a page was saved;
    // empty on the settings loader's road, where the window being loaded
    // reads the saved rows anyway.
    std::function<void()> planNeuAufbauen;
    // Ends the program (the unload's "Anwendung beenden?" answered OK).
    std::function<void()> programmEnde;
};

// The screen's size in twips, as the dialog's arithmetic takes it.
struct Bildschirmmaße {
    qint32 Breite = 0;
    qint32 Höhe = 0;
};
// The primary screen's full size, unless BildschirmVorgabe() holds one
// (tests).
Bildschirmmaße Bildschirm();
std::optional<Bildschirmmaße> &BildschirmVorgabe();

// The load, a page chosen and the dialog shown modally: the load selects
// EinstellungenSeite, then `seite`, when given, is switched to without a
// question (nothing is changed yet). Returns when the dialog was unloaded;
// the caller decides whether the plan is rebuilt (EinstellungenStatus).
void EinstellungenZeigen(const EinstellungenDienste &dienste, std::optional<int> seite = std::nullopt);

class frmParameter : public QDialog {
    Q_OBJECT
public:
    // The pages of tabParameter.
    enum Seite { Anzeige = 0, Farben = 1, Texte = 2, Bezeichnungen = 3, Zusatzspalten = 4 };

    // The loaded dialog, nullptr when it is not loaded.
    static frmParameter *Geladen();
    // The loaded dialog; when none is loaded, a new one is created and its
    // load (Form_Load) runs. A failing load step shows the error's
    // description (information icon, FensterTitel) and ends the load.
    static frmParameter &Laden(const EinstellungenDienste &dienste);

    // Selects a page (tabParameter.Tab), which runs the page switch.
    void SeiteWählen(int seite);
    int AktuelleSeite() const;
    // Shows the dialog modally; returns when it was unloaded.
    void ZeigenModal();

    // The controls by name (and array index) as the window's code names them.
    QWidget *Steuerelement(const QString &name, int index = -1) const;

    // --- Public procedures -------------------------------------------------------
    // Reads the room, first-day and time-line rows into page 0 and memory,
    // and fills the day list.
    void subAnzeige();
    // Reads the row "Wäsche" into page 0, creating it when missing. A failure
    // (an empty text field) is shown and ends it; the load goes on, and the
    // row is then never written by this opening of the dialog.
    void WäscheFrühstückAuslesen();
    // The per-page save of page `intTab` (writes only while cmdÜbernehmen is
    // enabled); afterwards the apply button is disabled and the plan starts
    // again at its first room. A failure is shown and ends it.
    void subSpeichern(int &intTab);
    // Shows the room at the position of the selector cboPosition (nothing
    // when it is empty).
    void subZimmerAnzeigen();
    // Fills the position selector with the rooms' positions and shows the
    // first one.
    void subPositionenFüllen();
    // Fills page 1 from the rows "Farben" and "Belegungsarten" (a missing
    // weekend colour is computed and written back at once).
    void subFarben();
    // Fills page 2 from the text blocks and the workstation's 'mitAdresse',
    // opening the workstation's file anew for the documents.
    void subTexte();
    // Writes the text block "WordProgramm": "Ja" when Wie, else "Nein".
    void WordSetzen(bool &Wie);

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    // The page keys switch at once when their access key is pressed.
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    explicit frmParameter(const EinstellungenDienste &dienste);
    ~frmParameter() override;

    void steuerelementeAnlegen();
    // Builds a page's controls from its table and adds them to the dialog's.
    void seiteAufbauen(QWidget *seite, const QList<plat::ControlSpec> &specs);
    // The pictures of a page's first, previous, next and last buttons.
    void blätterknöpfeBebildern(const std::array<const char *, 4> &namen);
    // A page's heading label in bold type.
    void überschriftFett(const QString &name);
    void anzeigeseiteAnlegen(QWidget *seite);
    void hilfeTexteSetzen();
    void anzeigeHandlerVerbinden();

    // The frame's procedures.
    void formLoad();
    void seitenwechsel(int verlassen);
    // Every road into a save first lets the field holding the focus run its
    // check as leaving it would (plat::checkFocusedControl); a refusal keeps
    // the entry, the focus and the page, and nothing is saved. The page
    // change checks before the page is left: whether page `ziel` may be
    // shown now (true when it is shown already).
    bool seiteVerlassenErlaubt(int ziel);
    // The apply step; false when it saved nothing because the field holding
    // the focus refused (not checked here when the page change saves page
    // 0), the room count is above 70 or the rooms page refused the room
    // shown (the apply button then stays enabled).
    bool EinstellungenÜbernehmen(bool AnzeigeSeite);
    void okKlick();
    void abbrechenKlick();
    void standardKlick();
    // The unload (Form_Unload): the day count capped, the booking types
    // rebuilt, the quote checker released; then the dialog is gone.
    void entladen();
    void fokusZurErstenEingabe();
    void übernehmenAktivieren();
    void fehlerZeigen(const QString &beschreibung);

    // The display page's procedures. WährungLesen traps its failure as
    // WäscheFrühstückAuslesen does; the two saves skip a row not read.
    void WährungLesen();
    void WährungSpeichern();
    void WäscheSpeichern();
    void anzeigeSpeichern();
    void anzeigeKorrekturen();
    void zimmerzahlGeändert();
    void höheVerlassen();
    void darstellenPrüfen();
    void mwstÄndern();

    // The rooms page's procedures.
    enum class Schritt { Erster, Voriger, Nächster, Letzter };
    void zimmerseiteAnlegen(QWidget *seite);
    void zimmerHandlerVerbinden();
    // Saves the room shown; false when the save was refused (the typed
    // values stay and the apply button stays enabled).
    bool subZimmerSpeichern();
    void subPositionenPrüfen();
    void subZusatzspaltenFüllen();
    void subBlockKategorienFüllen();
    void BlockbuchungPrüfen();
    void positionSetzen(int position);
    void positionGewählt();
    bool positionPrüfen();
    void zimmerBewegen(Schritt schritt);
    void speichernUndNächsterRaum();
    void zimmerSteuerungSichtbar(int position);
    // Shows a column's list, preview and caption when `sichtbar` and its list
    // has entries, else hides them.
    void zusatzspalteSichtbar(int spalte, bool sichtbar);
    void zusatzspalteGeändert(int spalte);
    void zusatzspalteGewählt(int spalte);
    void zusatzspalteLeeren(int spalte);
    bool preisPrüfen();
    void saisonpreiseÖffnen();
    void blockKategorieHinzufügen();
    void blockKategorieEntfernen();

    // The colours page's procedures.
    void farbenseiteAnlegen(QWidget *seite);
    void farbenHandlerVerbinden();
    // The colour dialog for box Index, starting from its colour.
    void FarbeWählen(int Index);
    bool belArtGezeigt(int i) const;
    // Shows or hides entry i: its option button, colour box and button.
    void belArtZeigen(int i, bool zeigen);
    // Selects entry i (-1: none).
    void belArtWählen(int i);
    std::array<qint32, 11> farbfelder() const;
    static QString festerBelegungsname(const QString &name);
    // The dialog's left and top in twips, where its input boxes appear.
    QPoint eingabePosition() const;
    void belArtUmbenennen(int i);
    void typHinzufügen();
    void typEntfernen();
    void farbenSpeichern();

    // The texts page's procedures.
    void texteseiteAnlegen(QWidget *seite);
    void texteHandlerVerbinden();
    // Checks the print count first, then writes; a failure writes no text.
    void texteSpeichern();
    void wordProgrammUmschalten();
    void tabelleNeuVerknüpfen();

    // The extra-columns page's procedures.
    void zusatzseiteAnlegen(QWidget *seite);
    void zusatzHandlerVerbinden();
    void subErstenZusatzAnzeigen();
    void subZusatzSpeichern();
    void zusatzZeigen(const ZusatzEintrag &eintrag);
    // The question before an entry is left; false when the field holding
    // the focus refused the save (the entry stays shown).
    bool zusatzSpeichernFragen();
    void zusatzErster();
    void zusatzVoriger();
    void zusatzNächster();
    void zusatzLetzter();
    void zusatzNeu();
    void zusatzSpeichernUndNächster();
    void zusatzLöschen();
    void zusatzFarbeWählen();

    // The room count and the room moves.
    // The designation of the waiting row; "" after a failure, which is shown.
    QString fktWartepositionName();
    // The question before a lowered room count is saved, with its backup;
    // false: refused (the field shows AnzahlZimmer again, nothing is saved).
    bool ReduzierungPrüfen();
    // The rooms' rows made to fit the stored room count; the position box
    // filled anew.
    void subZimmerzeilenAnpassen();
    // The room at cboPosition moved to a position asked for, with its
    // reservations and those of the rooms in between.
    void subZimmerVerschieben();
    // The backup of the databases before a change of reservations, and the
    // main database opened again; when no backup was made, `frageOhne` asks
    // whether to go on. False: do not go on.
    bool DatenbankSichern(const QString &frageOhne, bool pfadMerken);
    // A room-count change on page 0 in one transaction with the page's rows
    // of the main database, written by `zeilenSchreiben`; a refusal is shown
    // and thrown as ZimmerzahlAbgelehnt.
    void zimmerzahlSpeichern(int neu, const std::function<void()> &zeilenSchreiben);
    struct ZimmerzahlAbgelehnt {};
    static void zeigerNormal();

    // The saves of pages 1 to 4; false when the rooms page refused its room.
    bool seiteSpeichern(int seite);
    // OK's standard booking types when the row "Belegungsarten" is missing.
    void BelegungsartenSichern();
    // The unload's rebuild of tbBelegArten.
    void BelegArtenNeuAufbauen();
    // The copy of page `seite`'s values when it is entered, and putting it
    // back when its changes are declined (an index outside 0 to 4 does
    // nothing).
    void SeiteMerken(int seite);
    void SeiteZurücksetzen(int seite);
    // The control the copy reads or writes; throws VbError 5 when there is
    // none.
    QWidget *kopieFeld(const char *name, int index = -1) const;
    // The standard settings with the room count kept; a failure is shown.
    void StandardwerteSchreiben();
    // The rooms page's entry: the stored room count, the extra-column lists,
    // the room rows adjusted to the count, the rooms shown.
    void zimmerseiteBetreten();

    EinstellungenDienste dienste_;
    plat::Form form_;
    QTabWidget *tabParameter_ = nullptr;
    QPushButton *cmdOK_ = nullptr;
    QPushButton *cmdÜbernehmen_ = nullptr;
    QPushButton *cmdAbbrechen_ = nullptr;
    QPushButton *cmdStandard_ = nullptr;
    QLabel *lbHilfe_ = nullptr;
    // The copy of the pages' values, made anew with every opening.
    std::unique_ptr<Seitenkopie> kopie_;
    // The option buttons optBelArt(0 to 8), one group across both frames.
    QButtonGroup *belArtGruppe_ = nullptr;
    std::shared_ptr<const clsDoppAnf> doppAnf_ = std::make_shared<const clsDoppAnf>();
    int seiteGezeigt_ = 0;
    // The position of the room the rooms page shows; 0 for none.
    int gezeigtePosition_ = 0;
    // The extra-columns page opens a new entry at the end of the list
    // without asking ("Speichern und Nächster").
    bool NeuOhneNachfrage_ = false;
    // Whether the load read the rows "Währung" and "Wäsche"; a row it could
    // not read is never written.
    bool währungGelesen_ = false;
    bool wäscheGelesen_ = false;
    bool entladen_ = false;
};

} // namespace stavenor
