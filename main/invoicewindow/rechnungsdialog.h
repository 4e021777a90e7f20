// The invoice window's Qt window: Esc presses the close button, the frame's
// close box runs the closing checks, and the window becoming active again
// after another window of the program runs the activation handler; the
// program's own message and input boxes do not count as other windows.
#pragma once

#include <QDialog>

namespace stavenor {

class Rechnungsfenster;

class RechnungsDialog : public QDialog {
public:
    explicit RechnungsDialog(Rechnungsfenster &fenster);

    // Closes the window without checks (the unload has decided).
    void entladen();

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Rechnungsfenster &fenster_;
    bool entladen_ = false;
};

} // namespace stavenor
