// The small window that chooses the day the meal lists propose: "Heute" or
// "Morgen". The choice is stored at once, in the settings row "VorgabeDatum"
// (F1 "0" or "1") and in VorgabeDatumListen; there is no confirmation.
#pragma once

#include <QDialog>

#include <array>
#include <optional>

class QRadioButton;
class QPushButton;

namespace stavenor {

// The load of the window: reads the row (creating it with "0" when missing)
// and gives the option to select, VorgabeDatumListen set to it. A stored F1
// that is no option ("7"), or another run-time error, is shown by the trap
// (description, information icon, FensterTitel) and gives nothing, the value
// unchanged.
std::optional<int> VorgabedatumLesen();

// The click on option `index` (0 "Heute", 1 "Morgen"): stores it in the row
// (created when missing) and in VorgabeDatumListen. Errors are shown by the
// trap.
void VorgabedatumSpeichern(int index);

class frmVorgabedatum : public QDialog {
    Q_OBJECT
public:
    explicit frmVorgabedatum(QWidget *parent = nullptr);

    // Form_Load: selects the stored option, which stores it again.
    void Form_Load();
    // opDatum_Click: stores the clicked option.
    void opDatum_Click(int index);
    // cmdAbbrechen_Click: closes the window; the choice stays stored.
    void cmdAbbrechen_Click();

private:
    std::array<QRadioButton *, 2> opDatum_{};
    QPushButton *cmdAbbrechen_ = nullptr;
};

// mnuVorgabedatum_Click of the reservation list: shows the window modally.
void VorgabedatumZeigen(QWidget *parent = nullptr);

} // namespace stavenor
