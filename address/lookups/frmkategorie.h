// The maintenance window of the address categories, frmKategorie
// ("Kategorien verwalten"), on the lookup windows' grid and fields: the
// categories in a grid sorted by name or remark, one category in the fields
// with its criteria for the automatic assignment (a public holiday with days
// before and after and an age limit in years, or a period of arrival days),
// saving, the new-category button, deleting with the category's links after
// asking, and the assignment of the addresses of the reservations arriving
// in the category's windows: after a new category is saved and whenever
// "&Kategorien aktualisieren" is pressed. The category selected last is left
// in ZuordnenKategorieID; closing while the address window is loaded refills
// that window's category list and marks its address's categories.
#pragma once

#include "address/lookups/nachschlagefenster.h"

#include <QString>

class QComboBox;
class QRadioButton;

namespace vovizu {

struct Kategoriedaten;

// The categories window's caption.
inline const QString KategorienfensterTitel = QStringLiteral("Kategorien verwalten");

class frmKategorie : public frmNachschlagliste {
    Q_OBJECT
public:
    explicit frmKategorie(QWidget *parent = nullptr);

    // The categories window that exists, nullptr when none does.
    static frmKategorie *Offen();

    // Shows category i in the fields: the mode first (which empties and
    // disables the boxes of the other mode), then every box from the row,
    // so that stored values show also in disabled boxes; change flag "0".
    // Nothing changes when there is no such category.
    void Datenübergabe(qint32 i) override;
    // Refills the holiday list and the grid, selecting the row of ID.
    void FlexgridFüllen(qint32 ID) override;
    void cmdSpeichern_Click() override;
    void cmdLöschen_Click() override;
    // "&Kategorien aktualisieren": the assignment with the boxes' criteria,
    // saved or not.
    void cmdAktualisieren_Click();
    // The mode option: 0 the holiday mode, 1 the period mode.
    void ModusUmschalten(int index);

    QComboBox *cboFeiertag() const { return cboFeiertag_; }
    QLineEdit *Feld(const char *name) const;

protected:
    bool DatensatzÄndern() override;
    bool DatensatzNeu() override;
    void FelderLeeren() override;
    void Auffrischen() override;

private:
    // The defaults of the assignment, written into the boxes.
    void VorgabenEintragen();
    // The assignment for the shown category with its count message; ends
    // without a message for a category without criteria.
    void KategorieAktualisieren();
    // Inserts the shown category; its ID, or 0 when refused or failed (the
    // message shown).
    qint32 KategorieNeu();
    Kategoriedaten Eingaben() const;
    void cboFeiertag_Validate(bool &cancel);

    QComboBox *cboFeiertag_ = nullptr;
    QLineEdit *txtTageVorher_ = nullptr;
    QLineEdit *txtTageNachher_ = nullptr;
    QLineEdit *txtNichtÄlter_ = nullptr;
    QLineEdit *txtZeitraumVon_ = nullptr;
    QLineEdit *txtZeitraumBis_ = nullptr;
    QRadioButton *optFeiertagFrei_[2] = {nullptr, nullptr};
    QWidget *cmdAktualisieren_ = nullptr;
};

// Shows the categories window modally over parent and returns when it has
// closed (while LookupFensterWährendOffen is set, that runs and the window
// is closed then).
void KategorienfensterZeigen(QWidget *parent);

} // namespace vovizu
