// The common frame of the master-data list windows (holidays, seasons,
// articles, VAT rates): all rows of one table in a list grid at the top, the
// row being edited in input fields below it, and the operations new, save,
// delete and close as buttons and menu entries, with the help line at the
// bottom.
//
// The frame fills and sorts the list (a click on a column heading sorts by
// that column, a second click on it reverses the order), loads the chosen row
// into the fields, tracks unsaved changes in the dirty flag and asks about
// them before another row is loaded, before new, and before closing, and
// keeps the window's last-shown row in its program-wide ID
// (stammdatenwerte.h). A window supplies its table, queries, fields, save and
// texts by overriding the hooks below; the hooks marked "departure" let a
// window change a step of the frame.
//
// Every handler and procedure of the frame traps its run-time errors: the
// error's description is shown (information icon, FensterTitel) and that
// procedure ends; its caller goes on. The state holders (key, dirty flag, sort
// column and direction) are fields of the window object; clearing the input
// fields clears the key and leaves the sort state.
#pragma once

#include "platform/gui/flexgrid.h"
#include "platform/gui/flexgriddata.h"

#include <QDialog>
#include <QTimer>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace stavenor {

// What a window gives the frame.
struct StammdatenWerte {
    QString Fenster;        // "frmFeiertag": object name, and the name the widths are stored under
    QString Caption;        // window caption
    QString lbCaption;      // heading inside the window
    QString Tabelle;        // table and key of the delete
    QString Schlüssel;
    QString Gitter;         // the list grid's object name
    qint32 *LetzteID;       // the program-wide last-shown ID
    QString SortVorgabe;    // sort column at load
    bool KopfSortiert;      // a heading click sorts
    QString NeuCaption;     // CmdNeueDaten
    QString mnuNeuCaption;
    QString SchliessenCaption; // mniSchliessen
    QString Löschfrage;
    QString HilfeFläche;    // help text of the window's surface
    bool GitterHilfeKurz;   // the grid's help text is its first sentence only
};

class StammdatenFenster : public QDialog {
    Q_OBJECT
public:
    ~StammdatenFenster() override;

    // --- the frame's procedures ------------------------------------------
    // Fills the list in the chosen order and selects the row of ID (the
    // first row for 0).
    void FlexgridFüllen(qint32 ID);
    // Loads the row of key i into the fields, first asking about unsaved
    // changes.
    void Datenübergabe(qint32 i);
    // Selects the row of ID across all columns (row 1 for 0), scrolling so
    // that the row above it is the top row when the list has 12 data rows or
    // more; the last-shown ID becomes ID.
    void ZeileMarkieren(qint32 ID);
    // Loads the grid's current row (dirty flag "0" afterwards).
    void AktuelleZeileLaden();
    // Loads the clicked row, or only selects it again when it is shown.
    void GeklickteZeileAnzeigen();
    // The save of the buttons and the menu: the window's save, then the
    // saved row loaded again.
    void SpeichernUndAnzeigen();
    // New: asks about unsaved changes, then clears the fields.
    void NeueDatenVorbereiten();
    // Deletes the grid's current row after asking.
    virtual void DatensatzLöschen();
    // The input fields of frDaten and the key emptied (the state holders
    // kept): text boxes and combo boxes empty, the option buttons named
    // "…_0" chosen; a window that has further controls empties them too.
    virtual void EingabefelderLeeren();

    // --- state -----------------------------------------------------------
    plat::FlexGrid *gitter() const { return gitter_; }
    plat::FlexGridData &Data1() { return data1_; }
    QString txtID() const { return txtID_; }
    void setTxtID(const QString &id) { txtID_ = id; }
    QString SchliessenMeldung() const { return schliessenMeldung_; }
    void setSchliessenMeldung(const QString &f) { schliessenMeldung_ = f; }
    QString SortMerken() const { return sortMerken_; }
    QString SortDesc() const { return sortDesc_; }
    bool MausGedrückt() const { return mausGedrückt_; }
    QString hilfe() const;

    // Runs f; a run-time error is shown with its description (information
    // icon, FensterTitel) and ends f. False when f failed.
    static bool Falle(const std::function<void()> &f);

protected:
    explicit StammdatenFenster(const StammdatenWerte &werte, QWidget *parent = nullptr);

    // --- hooks of each window --------------------------------------------
    // The list query, without its order clause.
    virtual QString ListenAbfrage() const = 0;
    // The order clause for a sort column index (" ORDER BY …").
    virtual QString Sortierung(int spalte) const = 0;
    // Before the list query runs (the holidays window stores the widths).
    virtual void VorDemFüllen() {}
    // After a fill with data rows: widths (column 0 is set to 0 afterwards)
    // and alignments.
    virtual void SpaltenEinrichten() = 0;
    // Reads the row of key i into the fields; false when there is none (the
    // fields stay as they are). Null fields become empty texts.
    virtual bool ZeileInFelder(qint32 i) = 0;
    // The window's save; true when saved. The frame calls it on every road
    // (button, menu, access key, the questions of new, of another row and of
    // closing) only after the field holding the focus passed its check.
    virtual bool Speichern() = 0;
    // The window's own tests before the row of id is deleted.
    virtual bool LöschenErlaubt(qint32 id) { Q_UNUSED(id); return true; }
    // The main text field new and the closing question look at.
    virtual QLineEdit *Hauptfeld() const = 0;
    // Whether the closing question is asked with the dirty flag set (the
    // window's main fields hold more than blanks).
    virtual bool SchliessfrageNötig() const { return true; }
    // The title of the closing question: FensterTitel, or empty.
    virtual bool SchliessfrageMitFensterTitel() const { return false; }
    // Before the closing question (the holidays window stores the widths).
    virtual void VorDerSchliessfrage() {}
    // After the closing steps, whether the window closes or stays.
    virtual void NachDemEntladen() {}
    // Departures: the grid's focus handling before the frame's step; a
    // heading column that sorts nothing; what the release after a press does
    // once the refill is done (the holidays and articles windows show the
    // clicked row); the grid's click and selection change.
    virtual void VorGitterFokus() {}
    // Departure: whether a press on the data rows sets MausGedrückt (the
    // seasons window: only a press in the heading row does).
    virtual bool DatenDruckMerken() const { return true; }
    // Departure: what new writes into the cleared fields (the seasons
    // window proposes a start day).
    virtual void NeuVorschlagen() {}
    virtual bool SpalteSortierbar(int spalte) const { Q_UNUSED(spalte); return true; }
    virtual void NachMausAuf();
    virtual void GitterKlick() {}
    virtual void GitterAuswahl() {}
    virtual void GitterFokusZeile() { GeklickteZeileAnzeigen(); }

    // Gives a control its help text (shown in lbHilfe when the mouse moves
    // over it).
    void Hilfe(QWidget *w, const QString &text);
    // Adds a labelled text field to frDaten at twips (left, top) of the frame,
    // whose Change (typed or written by code through plat::setText) sets the
    // dirty flag and whose focus selects its whole text. A label named
    // "Label2…" marks a field that must not be empty.
    QLineEdit *Eingabefeld(const QString &name, const QString &labelName, const QString &label, int left, int top,
                           int width);
    QGroupBox *frDaten() const { return frDaten_; }
    QMenu *mnuDatei() const { return mnuDatei_; }
    QAction *mniSchliessen() const { return mniSchliessen_; }
    // The buttons' left edge and width, and the top of a window's further
    // button below the frame's three (twips).
    static constexpr int kKnopfLinks = 4740, kKnopfBreite = 2175, kKnopf4Oben = 480 + 1260;
    // Places a widget at twips.
    static void platzieren(QWidget *w, int left, int top, int width, int height);
    // Makes frDaten `höhe` twips high (the window's fields need more room
    // than the frame's): the help line moves down and the window grows.
    void DatenbereichHöhe(int höhe);

    // The clicked row shown (GeklickteZeileAnzeigen) only when the pointer
    // was last seen over the data rows (240 twips or more below the grid's
    // top edge; a press counts as a move there) and no such showing is
    // running: a click whose pointer was last over the headings loads nothing.
    void GeklickteZeileAnzeigenGeschützt();
    // The key repair at opening: fills the list with 0 and, while its first
    // row has no key, gives every row of the table without key the lowest
    // free key from 1 (a key above `höchster` is the overflow error), in one
    // write transaction, and fills again. A repair that fails is shown once
    // and ends the repetition; the list is then shown as it is. Without rows
    // the last-shown ID becomes 0.
    void SchlüsselReparieren(qint32 höchster);
    // One such repair; false when it failed (shown).
    bool FehlendeSchlüsselVergeben(qint32 höchster);

    // Loads the window (its Form_Load): sort column, list, first row.
    void Form_Load();

    void closeEvent(QCloseEvent *event) override;
    void reject() override;

    const StammdatenWerte w_;

private:
    // Every road into the window's save goes through here: the field holding
    // the focus is first checked as leaving it would be (plat::checkFocusedControl).
    // Nothing when that field refused (its entry and the focus stay), else
    // whether the window's save saved.
    std::optional<bool> GeprüftSpeichern();
    bool SchliessenPrüfen();
    void Gitter_MouseDown(int Button, double X, double Y);
    void Gitter_MouseUp();
    void Gitter_GotFocus();

    plat::FlexGrid *gitter_;
    plat::FlexGridData data1_;
    QString txtID_;
    QString schliessenMeldung_ = QStringLiteral("0");
    QString sortMerken_;
    QString sortDesc_ = QStringLiteral("Nein");
    qint32 SortierID = 0;
    bool mausGedrückt_ = false;
    bool zeileWirdGeladen_ = false;
    int letzteMausY_ = 0;

    QWidget *inhalt_; // the window's surface below the menu bar
    QMenuBar *menu_;
    QMenu *mnuDatei_;
    QAction *mniSchliessen_;
    QLabel *lbCaption_;
    QGroupBox *frDaten_;
    QPushButton *CmdNeueDaten_;
    QPushButton *cmdSpeichern_;
    QPushButton *cmdLöschen_;
    QPushButton *cmdSchliessen_;
    QGroupBox *FramHilfe_;
    QLabel *lbHilfe_;
};

// Shows a master-data window modally. While `währendOffen` is set (tests:
// what the user does), it runs as soon as the window is up, and the window
// is closed afterwards when it is still open.
template <class Fenster>
void ModalZeigen(Fenster &fenster, const std::function<void(Fenster &)> &währendOffen)
{
    if (währendOffen) {
        QTimer::singleShot(0, &fenster, [&fenster, &währendOffen] {
            währendOffen(fenster);
            if (fenster.isVisible())
                fenster.close();
        });
    }
    fenster.exec();
}

} // namespace stavenor
