// The address list window "Adressverwaltung Version 4.01": the main window
// of the address program when it starts without an address. Its grid lists
// the addresses (row 0 the headings with the count in column 0, row 1 the
// typed filters, rows 2 … one address each; column 0 the mark mirror, 1 the
// mark "     X", 2 to 25 the fields, 26 the hidden ID). Rows are marked one
// by one or all at once and moved to the top; the highlighted address or a
// new one opens in the detail window, shown modally, and the list refreshes
// when that window saved or moved; columns are hidden, shown and their
// widths stored; closing hands the current row's address back.
//
// A row counts as marked by its text (column 1 contains a capital "X") or by
// its colour (column 1's background is not the window colour); both stay
// true together.
#pragma once

#include "address/list/adressliste.h"
#include "platform/gui/formbuilder.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace plat {
class FlexGrid;
class FlexGridData;
} // namespace plat

namespace vovizu {

// The colours of the list's cells (VB colour numbers, blue-green-red).
namespace listenfarbe {
inline constexpr qint32 Gelb = 0x00FFFF;    // the mark cell of a marked row
inline constexpr qint32 Hellgrün = 0xADFF95; // the current address
} // namespace listenfarbe

// The mark text of columns 0 and 1: five blanks and a capital X.
inline const QString kMarke = QStringLiteral("     X");

// Whether address row `zeile` of the list grid is marked: its column 1 holds
// a capital X. The mark decides, never the cell's colour, which the current
// cell's highlight may have changed.
bool ZeileMarkiert(const plat::FlexGrid &g, int zeile);

class frmSuchen : public QWidget {
    Q_OBJECT
public:
    // The loaded list window, nullptr when none is.
    static frmSuchen *Instanz();

    // Loads the window and shows it, not modally. Its load sets
    // ÜbersichtGeladen; when the first query finds no address it instead
    // opens the detail window for AktuelleAdressID, not modally, unloads
    // itself and returns false.
    static bool Öffnen();

    plat::FlexGrid &MSFlexSuchen() const { return *MSFlexSuchen_; }
    // The data control: the current statement and its record count.
    plat::FlexGridData &adoLokal() const { return *adoLokal_; }

    // --- The list ------------------------------------------------------------------

    // The base list query: the last names beginning with "a", or all
    // addresses when there are none such; then widths and marks, the count
    // into (0, 0) and, with the condition, "A" into (1, 6). Both arguments
    // are accepted and not used. False when no address was found or the
    // query failed (shown).
    bool Datensuchen(const QString &Bedingung = QString(), int Spalte = 0);
    // Runs the current statement again and replaces the rows; the count
    // goes into (0, 0). Widths stay; texts, marks and colours of the old
    // rows are gone.
    void Abfragen();
    // Makes the row of AktuelleAdressID current (row 2 when it is 0), column
    // `Spalte` current and light green, and scrolls it into view; an ID not
    // listed sets AktuelleAdressID to 0 and changes nothing else.
    void AktuelleAdresseZeigen(int Spalte);

    // --- Column layout -----------------------------------------------------------

    // Reads and applies the stored widths (1300 for column 0, 800 for
    // column 1, 0 for column 26), then shows the marks that came back with
    // the query. Always 0; a failure is shown and leaves the widths.
    int Spaltenbreiten();
    // Stores the widths of columns 1 to 25 as the shared layout.
    void LayoutSpeichern();
    // Hides the current column (not column 1).
    void SpalteAusblenden();
    // Shows every column of 1 to 25 narrower than 20 twips at 1200; column
    // 26 stays hidden.
    void SpaltenEinblenden();
    // The widths read last, elements 1 to 100.
    Breitenfeld Spaltenbreite{};

    // --- Marks ---------------------------------------------------------------------

    // Whether an address row has a capital "X" in column 1.
    bool MarkierungVorhanden() const;
    // Sorts the rows marked in column 1 to the top and shows them as marked
    // (false), or removes their marks (true).
    void MarkierteZeilenFärben(bool Entfernen);
    // Marks every address row (true) or removes every mark (false).
    void AlleMarkieren(bool Markieren);
    // Toggles the mark of the current row (a click in column 1).
    void MarkierungUmschalten();
    // Colours the new current cell light green (after a move by the mouse).
    void AktuelleZelleFärben();
    // Adds the marked rows to the list's marks store.
    void MarkierungenMerken();
    // Whether the list statement `SQL` with its values yields no row.
    bool AbfrageLeer(const QString &SQL, const QVariantList &werte = QVariantList());
    // "Auswahl na&ch oben": the marked rows first; the current column stays.
    void AuswahlNachOben();

    // --- Opening, letters ------------------------------------------------------------

    // Opens the current row's address (false) or a new one (true) in the
    // detail window, modally, and refreshes the list afterwards.
    void AdresseÖffnen(bool Neu);
    // Creates the letter buttons "B" to "Z" beside "A" in frBuch.
    void BuchstabenAnlegen();

    // --- Filters (listenfilter.h) ------------------------------------------------

    // The typed filter texts: element c - 1 the text of column c (1 to 25).
    std::array<QString, kListenSpalten> Filterzeile{};
    // The extra condition of the next run: only the marked addresses, the
    // contact-person search or the birthday list.
    Abfrage ZusatzBedingung;
    bool AnsprechSucheAktiv = false;
    bool GeburtstagsFilterAktiv = false;
    // Whether a saved selection is active (txtAktiveAuswahl not 0).
    bool AuswahlAktiv() const;
    // The offer to store pending mark changes (cmdErgebnisÄnderung enabled)
    // with the question `frage`, Yes/No/Cancel: asked only when a row is
    // marked; Yes stores them, No drops them. False on Cancel.
    bool AuswahlÄnderungenFragen(const QString &frage);

    // --- Window state --------------------------------------------------------------

    bool KlickÜbergehen = false;    // the next click in column 1 is ignored
    bool MarkierungLäuft = false;   // a marking loop runs: no colouring
    bool AuswahlNeuAngelegt = false; // opening stored a new selection
    int MausY = 0;                  // twips below the grid's top of the last press

    // The controls by name (and array index), the menu bar and the context
    // menu.
    QWidget *control(const QString &name, int index = -1) const { return form_.control(name, index); }
    QMenuBar *menuBar() const { return menü_; }
    QMenu *Kontextmenü() const { return kontext_; }
    // The help line's default text.
    static QString Hilfetext();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Activate: the mouse pointer back to the default.
    bool event(QEvent *ereignis) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    frmSuchen();
    ~frmSuchen() override;

    void Aufbauen();
    void MenüsAufbauen();
    void GitterVerbinden();
    // The load; false when the window unloaded itself.
    bool Form_Load();
    // The unload; false when the user cancelled it.
    bool Form_Unload();
    void FormResize();
    void Sanduhr(bool an);
    // The mark of one row set (yellow, "     X") or removed.
    void ZeileMarkieren(int zeile, bool markieren);
    void Sortieren(int spalte, int richtung);
    void FilterVerbinden();

    plat::Form form_;
    QMenuBar *menü_ = nullptr;
    QMenu *kontext_ = nullptr;
    QWidget *fläche_ = nullptr;
    plat::FlexGrid *MSFlexSuchen_ = nullptr;
    std::unique_ptr<plat::FlexGridData> adoLokal_;
    QLabel *lbHilfe_ = nullptr;
    QPushButton *cmdErgebnisÄnderung_ = nullptr;
    bool entladen_ = false;

    static QPointer<frmSuchen> instanz_;
};

} // namespace vovizu
