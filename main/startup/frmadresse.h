// Stavenor's info window: which program this is, the folder it runs from, the
// maker's contact lines and web address.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace stavenor {

class frmAdresse : public QDialog {
    Q_OBJECT
public:
    // The web address shown in lbInternet and opened by a click on it.
    static const QString Internetadresse;

    // Builds the window: caption "'" + fensterTitel + "' Info", lbPfad showing
    // the program folder. fensterTitel is the program title (FensterTitel).
    explicit frmAdresse(const QString &fensterTitel, QWidget *parent = nullptr);

    // A click on lbInternet: opens the web address with the desktop's default
    // application; a failure is ignored.
    void lbInternet_Click();
    // cmdSchliessen: closes the window.
    void cmdSchliessen_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *lbPfad_;
    QLabel *lbInternet_;
    QPushButton *cmdSchliessen_;
};

} // namespace stavenor
