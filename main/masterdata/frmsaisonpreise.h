// The season prices of a room "Zimmerpreise": the nightly price of one room
// (a row of tbZimmernummern, by its plan position) in the off season, the
// shoulder season, the main season and the special season, from which the
// season price calculation (common/clssaisonpreis.h) prices a stay. The
// settings dialog's rooms page opens it through SaisonpreiseZeigen.
//
// It has no list, no new and no delete; it follows the master-data frame's
// dirty flag and text-box rules and has no help line. Prices show as
// "#,##0.00" with the German separators and are read back with the strict
// German number rule, so that a price shown and not changed is stored as it
// was; an empty box stores Null. The save writes only the four prices.
#pragma once

#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <functional>

class QLabel;
class QLineEdit;

namespace stavenor {

// The room position (tbZimmernummern.Zimmernummer) the season-prices window
// shows; set by its opener before the window loads.
inline qint32 SaisonpreisZimmer = 0;

class frmSaisonpreise : public QDialog {
    Q_OBJECT
public:
    // Builds the window and loads it: the prices of the room SaisonpreisZimmer.
    explicit frmSaisonpreise(QWidget *parent = nullptr);
    ~frmSaisonpreise() override;

    // Shows the prices of the room whose number txtID holds (the window's
    // callers pass that number as i); unsaved changes are not asked about.
    void DatenübergabeZustand(qint32 i);

    QString txtID() const { return txtID_; }
    QString SchliessenMeldung() const { return schliessenMeldung_; }
    QLabel *lbZimmer() const { return lbZimmer_; }

    // Runs while the window is shown by SaisonpreiseZeigen (tests: what the
    // user does); the window is closed afterwards when still open.
    static std::function<void(frmSaisonpreise &)> &WährendOffen();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    // The save of every road, after the price holding the focus passed its check.
    bool SaisonpreiseSpeichern();
    void SaisonpreiseNeuLaden();
    void SpeichernUndNeuLaden();
    bool SchliessenPrüfen();
    QLineEdit *preisfeld(QWidget *rahmen, const QString &name, const QString &label, int top);

    QString txtID_;
    QString schliessenMeldung_ = QStringLiteral("0");
    QLabel *lbZimmer_;
    QLineEdit *txtNeben_;
    QLineEdit *txtZwischen_;
    QLineEdit *txtHaupt_;
    QLineEdit *txtSonder_;
};

// Opens the season prices of the room at plan position zimmer modally, the
// room named by its designation bezeichnung: SaisonpreisZimmer := zimmer,
// the window loaded, lbZimmer "Preise für Zimmer '<bezeichnung>'".
void SaisonpreiseZeigen(qint32 zimmer, const QString &bezeichnung);

} // namespace stavenor
