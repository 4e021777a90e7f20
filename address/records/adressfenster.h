// What the address record logic needs of the address detail window: its
// controls by name, a few of its lists and its public procedures. The
// detail window implements it; the record logic reads and writes the window
// only through it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vovizu {

// One row of the window's sub-address list (the addresses linked below the
// shown one).
struct Unteradresse {
    qint32 ID = 0;
    QString Auswahl; // "X"
    QString Nummer;
    QString Nachname;
    QString Vorname;
    QString Ort;
};

class AdressFenster {
public:
    virtual ~AdressFenster() = default;

    // The names of all controls of the window, in the order of its control
    // collection (text boxes "txt…", lookup boxes "cbo…", check boxes "ch…",
    // data controls "dta…", the grids, buttons, option array and list).
    virtual QStringList Steuerelemente() const = 0;

    // The text of a text box, or the shown text of a lookup box. Setting a
    // text box's text changes only its text (a town box keeps its list).
    // Setting a lookup box's text shows it and chooses the entry of that text
    // (compared without regard to case), or no entry; "" chooses none.
    virtual QString Text(const QString &name) const = 0;
    virtual void TextSetzen(const QString &name, const QString &text) = 0;

    // The bound value of a lookup box: the key of its chosen entry as
    // decimal text, "" when none is chosen. Setting it chooses the entry with
    // that key and shows its text; a key no entry has ("" and "0" included)
    // chooses none and shows the empty text.
    virtual QString BoundText(const QString &name) const = 0;
    virtual void BoundTextSetzen(const QString &name, const QString &wert) = 0;

    // The value of a check box: 0 unticked, 1 ticked, 2 greyed.
    virtual int Wert(const QString &name) const = 0;
    virtual void WertSetzen(const QString &name, int wert) = 0;

    // Whether a control takes input.
    virtual bool Aktiviert(const QString &name) const = 0;
    virtual void AktiviertSetzen(const QString &name, bool aktiviert) = 0;

    // Re-reads the entries of a data control ("dtaAnrede", "dtaLand") from
    // its table, so that the lookup boxes it feeds know an entry just added.
    virtual void DatenAktualisieren(const QString &datensteuerelement) = 0;

    // The window's public procedures: fill the contact-person grid with the
    // contact persons of an address; mark the entries of the category list
    // whose IDs KategorieListe holds.
    virtual void FlexFüllen(qint32 IDAdresse) = 0;
    virtual void LstMarkieren() = 0;

    // Chooses element `index` of an option array ("opAlle").
    virtual void OptionWählen(const QString &name, int index) = 0;

    // The rows of the data control dtaAdressUnter, shown in the grid
    // FlexAdressUnter with these column widths in twips.
    virtual void UnteradressenZeigen(const QList<Unteradresse> &zeilen, const QList<int> &spaltenbreiten) = 0;
};

// The column widths of FlexAdressUnter in twips.
inline const QList<int> kUnteradressSpalten{0, 800, 1000, 2000, 2000, 2000};

} // namespace vovizu
