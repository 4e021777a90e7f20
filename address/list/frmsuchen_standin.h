// What stands in for the address list window until it is built: a window
// captioned like it, with its grid (headings in row 0, filters in row 1, every
// address by last name from row 2, the address ID in column 26), the two
// buttons that open the detail window, and the load and unload the rest of
// the program relies on.
#pragma once

#include <QPointer>
#include <QWidget>

namespace plat {
class FlexGrid;
}

namespace vovizu {

class frmSuchen : public QWidget {
    Q_OBJECT
public:
    // The loaded list window, nullptr when none is.
    static frmSuchen *Instanz();

    // Loads and shows the window, not modally. Its load sets ÜbersichtGeladen;
    // with no address to show it instead opens the detail window for a new
    // address, not modally, closes itself and returns false.
    static bool Öffnen();

    plat::FlexGrid &MSFlexSuchen() const { return *grid_; }

    // Reads the addresses into the grid again; the current row stays where
    // it can (row 2 when it was above).
    void Abfragen();

    // "&Öffnen" (the current row's address) and "&Neu" (a new address):
    // AktuelleAdressID from the row (0 for a new address or a row without
    // ID), ÜbersichtAktualisieren cleared, the detail window shown modally,
    // and the list read again when ÜbersichtAktualisieren is set afterwards.
    void AdresseÖffnen(bool neu);

protected:
    // The unload: AktuelleAdressID from the current row (0 above row 2),
    // ÜbersichtGeladen cleared, the exit routine.
    void closeEvent(QCloseEvent *event) override;

private:
    frmSuchen();
    ~frmSuchen() override;
    // Fills the grid; false when there is no address.
    bool Füllen();

    plat::FlexGrid *grid_;
    static QPointer<frmSuchen> instanz_;
};

} // namespace vovizu
