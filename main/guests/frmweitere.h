// The window "Weitere Personen im Zimmer" (frmWeitere): the further persons
// of one reservation (table WeitereGäste), one row each with salutation,
// name, first name, street, postcode, town and country, a selection column
// and two hidden boxes (the person's key, the linked address). A linked
// person shows its address's current data. The rows are built at run time:
// as many as the larger of the room's default guests and the reservation's
// guest count, at least one and never fewer than the persons stored; ten are
// in view and the scroll bar moves them row by row. The commands store and
// delete persons and save rows as addresses, finding an equal address first.
//
// The window reads and refreshes the reservation dialog that opened it only
// through its typed interface. Commands, loading, scrolling and the checks
// on leaving a field trap their run-time errors and show them (information
// icon, FensterTitel).
#pragma once

#include "common/clsdoppanf.h"
#include "platform/gui/formbuilder.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

class QComboBox;
class QLineEdit;
class QScrollBar;

namespace stavenor {

class ReservierungsZugriff;

class frmWeitere : public QDialog {
public:
    // Loads the window for the reservation shown in `reservierung` (its ID,
    // room and guest count), with the take-over question when no person is
    // stored yet.
    explicit frmWeitere(ReservierungsZugriff &reservierung, QWidget *parent = nullptr);
    ~frmWeitere() override;

    // Shows the window modally; returns when it has closed.
    void ZeigenModal();
    // Test seam: when set, ZeigenModal runs it in place of the modal loop.
    static std::function<void(frmWeitere &)> &BeimZeigen();

    // Rebuilds the rows, fills them from the database, shows row 1 at the
    // top and clears Geändert. `BErsterEinfüllen` allows the take-over
    // question. Has no trap: errors reach the caller.
    void subAktualisieren(short intValue, bool BErsterEinfüllen);

    // The control of that name in row `index` (1 to AnzahlZeilen; the row
    // controls txtAuswahl, cboAnrede, txtName, txtVorname, txtStrasse,
    // txtPLZ, txtOrt, cboLand, txtID_Gast, txtID_Adresse), or the window's
    // control of that name (index -1: the buttons, lbHilfe, scrColli, the
    // two parts of sspColl by index 0 and 1); nullptr when there is none.
    QWidget *Steuerelement(const QString &name, int index = -1) const;

    int AnzahlZeilen() const { return int(zeilen_.size()); }
    qint32 BelegungsID() const { return belegungsId_; }
    bool Geändert() const { return geändert_; }
    // The window has unloaded.
    bool Entladen() const { return entladen_; }

    // The commands.
    void cmdReservieren_Click();
    void cmdLöschen_Click();
    void cmdAdressSpeichern_Click();
    void cmdAlleSpeichern_Click();
    void cmdAbbrechen_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    struct Zeile {
        QLineEdit *txtAuswahl = nullptr;
        QComboBox *cboAnrede = nullptr;
        QLineEdit *txtName = nullptr;
        QLineEdit *txtVorname = nullptr;
        QLineEdit *txtStrasse = nullptr;
        QLineEdit *txtPLZ = nullptr;
        QLineEdit *txtOrt = nullptr;
        QComboBox *cboLand = nullptr;
        QLineEdit *txtID_Gast = nullptr;
        QLineEdit *txtID_Adresse = nullptr;
        QList<QWidget *> alle() const;
    };

    void aufbauen();
    // Saving the rows; false when it stopped on an error (shown).
    bool zeilenSpeichern();
    Zeile zeileAnlegen(int i);
    void zeileVerbinden(int i);
    void zeilenLeeren();
    void BildlaufEinstellen();
    void zeilenPositionieren();
    void scrColli_Change();
    void GästeEinlesen(bool BErsterEinfüllen);
    void GastSpeichern(qint32 key, int i);
    void GastLöschen(qint32 key);
    void GastAlsAdresseSpeichern(int i);
    void AdressenDesDialogsAktualisieren();
    void auswahlKlick(int i);
    bool markiert(int i) const;
    void markeLöschen(int i);
    void feldVerlassen(QWidget *feld, bool &cancel);
    void landPrüfen(QComboBox *land, bool &cancel);
    static void listeFüllen(QComboBox *kombi, const QString &sql);
    Zeile &z(int i) { return zeilen_[qsizetype(i - 1)]; }
    const Zeile &z(int i) const { return zeilen_[qsizetype(i - 1)]; }

    ReservierungsZugriff &reservierung_;
    plat::Form form_;
    QWidget *kopf_ = nullptr;   // sspColl(0): the column headers
    QWidget *fläche_ = nullptr; // sspColl(1): the row area
    QScrollBar *scrColli_ = nullptr;
    QList<Zeile> zeilen_;
    qint32 belegungsId_ = 0;
    int zeilenVorgabe_ = 0; // the row count fixed at load
    bool geändert_ = false;
    int letzterBildlaufwert_ = 0;
    bool entladen_ = false;
    clsDoppAnf dopp_;
};

} // namespace stavenor
