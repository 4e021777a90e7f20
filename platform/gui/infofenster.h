// The info window of the programs: which program this is, its version line,
// the folder it runs from, the maker's contact lines and web address and the
// rights notice. Stavenor's and Vovizu's menus show it modally.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace plat {

class InfoFenster : public QDialog {
    Q_OBJECT
public:
    // The web address shown in lbInternet and opened by a click on it.
    static const QString Internetadresse;

    // Builds the window "frmAdresse": caption "'" + titel + "' Info", Label1
    // showing programmzeile (empty and hidden when there is none), lbPfad
    // the program folder.
    explicit InfoFenster(const QString &titel, const QString &programmzeile = QString(), QWidget *parent = nullptr);

    // A click on lbInternet: opens the web address with the desktop's default
    // application; a failure is ignored.
    void lbInternet_Click();
    // cmdSchliessen: closes the window.
    void cmdSchliessen_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *lbInternet_;
};

} // namespace plat
