// The small start window: it shows "Bitte haben Sie etwas Geduld. Die Daten
// werden gelesen." while it loads the plan window. Loading it is the one way
// in which the plan window is built and rebuilt.
#pragma once

#include <QWidget>

class QLabel;

namespace stavenor {

class frmMaskeAufbauen : public QWidget {
    Q_OBJECT
public:
    // Loads the start window unless it is loaded (then it is only shown):
    // sets MaskeGeladen, shows the window captioned "Initialisierung", lets
    // it paint, unloads a loaded plan window for a rebuild
    // (HauptfensterNeuLaden set) and loads a new plan window. Error 364 of
    // that load is passed over; any other error shows its description
    // (information icon, FensterTitel).
    static void Laden();
    // Unloads the start window (MaskeGeladen false); nothing when not loaded.
    static void Entladen();
    // The loaded start window, or nullptr.
    static frmMaskeAufbauen *Instanz();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    frmMaskeAufbauen();
    void Form_Load();

    QLabel *Label1_;
};

} // namespace stavenor
