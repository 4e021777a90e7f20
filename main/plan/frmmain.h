// Stavenor's main window frmMain: the occupancy plan with the date frame,
// the booking-type frame, the navigation buttons, the room scroll bar, the
// help area, the command buttons and the main menu. Its load reads the
// settings, lays the window out for the rooms and visible rows, builds the
// plan, shows the window and runs the start-time additions and checks; its
// unload offers the backup and ends the program, unless the window is only
// being rebuilt.
#pragma once

#include "main/plan/hauptfensterlayout.h"
#include "main/plan/zeitnavigation.h"
#include "main/startup/hauptfenster.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;

namespace stavenor {

class Endedienste;
class Ladedienste;
class Planbereich;
struct PlanKontext;
struct PlanMenüDienste;

class frmMain : public QMainWindow, public Hauptfenster {
    Q_OBJECT
public:
    // A window in its design state, not yet loaded. The services are not
    // owned and must outlive the window.
    frmMain();
    frmMain(Ladedienste &lade, Endedienste &ende);
    ~frmMain() override;

    // The load (Form_Load), in this order: today's date and weekday; the
    // window at the top left of the screen; the settings loader (false: the
    // load ends here, the loader has arranged what follows); "Version" =
    // "3.0"; the room list and the template layout; the plan's room rows,
    // day columns and first period from two days before today; the visible
    // rows lowered to the room count; the scroll bar and the separator
    // lines; the two captions; the window shown and the start window
    // unloaded; the sample-data state of the menu; the holiday field; the
    // info entry's caption; the country, the five document folders, the
    // add-on test, the room defaults; the sample warning with "&Statistik"
    // hidden; the schema additions; the clean-up of past offers; the address
    // name list; the final layout; the front end's path in the settings.
    //
    // An error ends the load: 364 silently, 387 silently with "E&xtras"
    // hidden, any other with its description (information icon,
    // FensterTitel). Before the window was shown the window is then
    // unloaded and the user asked whether to set up the database paths: OK
    // shows the database-paths dialog and builds the window anew, Cancel
    // ends the program. Never throws.
    void Laden() override;
    // The unload for a rebuild or an end (HauptfensterSchließen); when it
    // lets the window go, the window is released.
    void Entladen() override;
    // Hides a menu entry or a whole menu by its control name.
    void MenüeintragAusblenden(const QString &name) override;
    // Presses the refresh button.
    void Aktualisieren() override;
    QString BelegungsartRahmenText() const override;
    QString ZimmerÜberschriftText() const override;
    bool BeispieldatenAngehakt() const override;
    QString SuchenIstOffen() const override { return txtSuchenIstOffen_; }
    void SuchenIstOffenSetzen(const QString &wert) override { txtSuchenIstOffen_ = wert; }

    // What the settings dialog reads and sets: the scroll bar (its maximum is
    // also the plan's ScrollMaximum), the jump buttons, the first and last
    // shown room, the two captions, the header's height above the first day
    // box and the help field's height.
    void ScrollbalkenAktivieren(bool aktiv) override;
    void ScrollbereichSetzen(qint32 maximum, qint32 kleinerSchritt, qint32 großerSchritt) override;
    void ScrollpositionSetzen(qint32 wert) override;
    void SprungknöpfeZeigen(bool sichtbar) override;
    void ErstesZimmerSetzen(const QString &text) override;
    void LetztesZimmerSetzen(const QString &text) override;
    qint32 KopfHöhe() const override;
    qint32 HilfeHöhe() const override;

    // The settings dialog opened from this window: on the page asked for
    // (none: EinstellungenSeite); its cancel after a save rebuilds this
    // window when `neuAufbauen` is set.
    void EinstellungenZeigen(bool neuAufbauen);

    // The plan's refresh trigger: presses the refresh button, except while
    // the load runs.
    void AktualisierenAuslösen();

    // True while the load runs (from its first step; it stays true after
    // the settings loader's false).
    bool HauptfensterLädt() const { return lädt_; }
    // The separator lines below every fifth visible row.
    int AnzahlTeilungslinien() const { return geometrie_.AnzahlTeilungslinien; }
    // The layout in twips as the load left it.
    const HauptfensterGeometrie &Geometrie() const { return geometrie_; }
    // A menu entry, or a menu's own entry, by its control name; nullptr when
    // there is none.
    QAction *Menüeintrag(const QString &name) const;

    // One tick of TimerAktualisieren (its timeout runs it every minute): the
    // program-wide tick counter, and on every fifth tick after the first
    // five a press of the refresh button. Never throws. A tick while the
    // main database is closed (a backup or a restore runs) does nothing.
    void TimerAktualisierenTick();

    // The click of cmdReservierung: the reservation dialog on an empty new
    // reservation for today and tomorrow without room, then the shown period
    // reloaded. Errors are shown (description, information icon,
    // FensterTitel).
    void NeueReservierungÖffnen();

    // The rebuild of the window: HauptfensterNeuLaden set, the window
    // unloaded without questions, and the start window loaded (which builds
    // a new plan window) unless it is loaded already. Nothing of this window
    // is used afterwards.
    void NeuAufbauen();

    // The click of cmdDrucken: with HardcopyDrucken the plan's image with
    // the short-info labels of the shown period on the printer the user
    // chooses (nothing on Cancel, the labels gone afterwards in any case);
    // otherwise the source-data file handed to the shell. Returns true when
    // a page was printed.
    bool PlanDrucken();

    // The click of a date button: the period moved by the button's step
    // (for "Heute" two days before now) and shown. Errors are shown
    // (description, information icon, FensterTitel).
    void ZeitschrittAusführen(Zeitschritt schritt);

protected:
    void closeEvent(QCloseEvent *event) override;
    // The date buttons' right button (the start-date prompt) and the
    // toolbar's help texts.
    bool eventFilter(QObject *objekt, QEvent *event) override;
    // A character typed on the plan opens the quick address search with it
    // (a letter with Alt held is an access key and opens nothing).
    void keyPressEvent(QKeyEvent *event) override;

private:
    class Fensterwege;

    void menüAnlegen();
    void steuerelementeAnlegen();
    // The steps of the load up to the window's showing, and after it.
    bool ladenBisZumZeigen();
    void ladenNachDemZeigen();
    // The error trap of the load.
    void ladefehler(int nummer, const QString &beschreibung);
    // A load that failed before the window was shown.
    void ladenGescheitert();
    // Puts the geometry on the widgets.
    void geometrieAnwenden();
    // The window goes: no longer loaded, hidden, deleted later.
    void freigeben();
    // The main menu's services from this window's routines, connected once.
    void menüVerbinden();
    // The refresh button's click: the shown period reloaded.
    void neuLaden();
    // Whether a window of the program other than this one is shown.
    bool andereFensterOffen() const;
    // Runs `tun` with the trap of the toolbar's handlers.
    void gefangen(const std::function<void()> &tun);
    // Connects the date buttons and gives the toolbar its help texts.
    void werkzeugleisteVerbinden();

    Ladedienste &lade_;
    Endedienste &ende_;
    std::unique_ptr<Fensterwege> wege_;
    std::unique_ptr<Planbereich> plan_;
    std::unique_ptr<PlanKontext> kontext_;
    std::unique_ptr<PlanMenüDienste> menüdienste_;
    HauptfensterGeometrie geometrie_;
    bool lädt_ = false;
    bool gezeigt_ = false;
    bool entladen_ = false;

    QWidget *flaeche_ = nullptr;
    QGroupBox *sspAktDatum_ = nullptr;
    QLineEdit *fldDatum_ = nullptr;
    QLineEdit *fldWochentag_ = nullptr;
    QLineEdit *txtFeiertag_ = nullptr;
    QLineEdit *txtZimmerKontrolle_ = nullptr;
    QGroupBox *fraBelegungsart_ = nullptr;
    std::array<QPushButton *, 9> optBelArt_{};
    std::array<qint32, 9> optBelArtFarbe_{};
    std::array<QPushButton *, kNavigationsknoepfe> navigation_{};
    QLabel *lbZimmerÜberschrift_ = nullptr;
    // The hidden text box txtSuchenIstOffen.
    QString txtSuchenIstOffen_ = QStringLiteral("0");
    QScrollBar *VScroll1_ = nullptr;
    QToolButton *cmdErster_ = nullptr;
    QToolButton *cmdLetzter_ = nullptr;
    QPlainTextEdit *lblHilfe_ = nullptr;
    QLabel *lbWarnung_ = nullptr;
    QPushButton *cmdAktualisieren_ = nullptr;
    QPushButton *cmdReservierung_ = nullptr;
    QLabel *cmdBezahlt_ = nullptr;
    QToolButton *cmdSchliessen_ = nullptr;
    QPushButton *cmdDrucken_ = nullptr;
    QFrame *verborgen_ = nullptr;
    QLineEdit *txtLetztesZimmer_ = nullptr;
    QTimer *TimerAktualisieren_ = nullptr;
    std::array<QLabel *, 41> lblBeschriftung_{};
};

// Makes frmMain the window that the start window loads (HauptfensterLaden).
void FrmMainEinrichten();

} // namespace stavenor
