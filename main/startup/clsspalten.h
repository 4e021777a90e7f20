// Column widths of the list grids, kept per workstation: a window saves the
// widths of a grid into tbSpaltenbreiten of the sample database in the
// program folder (one row per window and grid) and reads them back into
// SpaltenbreitenListe, from which it sets its columns.
//
// A window saves a grid's widths before it fills the grid anew and when it
// unloads, and reads them back right after filling; after BreitenAbrufen it
// sets its columns from SpaltenbreitenListe when the list's highest place
// number is not 0.
#pragma once

#include <QString>
#include <QStringList>

namespace plat {
class FlexGrid;
}

namespace stavenor {

// A grid as the column-width store sees it.
class BreitenGitter {
public:
    virtual ~BreitenGitter() = default;
    // The grid's control name ("ctrFlexRechnungen" ...).
    virtual QString name() const = 0;
    // The number of rows, the heading row included.
    virtual int Rows() const = 0;
    // The number of columns.
    virtual int Cols() const = 0;
    // The width of a column in twips.
    virtual int ColWidth(int col) const = 0;
};

// A flexible grid as the column-width store sees it: its object name, rows,
// columns and widths.
class FlexGitterBreiten : public BreitenGitter {
public:
    explicit FlexGitterBreiten(const plat::FlexGrid &gitter) : gitter_(gitter) {}
    QString name() const override;
    int Rows() const override;
    int Cols() const override;
    int ColWidth(int col) const override;

private:
    const plat::FlexGrid &gitter_;
};

// The widths read by the last BreitenAbrufen, as texts: highest place number
// (size() - 1) 0 means there are no widths to set; otherwise places 0 to n - 1
// hold the n saved widths and place n is empty.
inline QStringList SpaltenbreitenListe{QString()};

// The separator of the stored width text: the character 186 of the Windows
// ANSI code page.
inline const QChar BreitenTrenner(0x00BA);

class clsSpalten {
public:
    // Saves the widths of all columns of grid `c` of window `FRM` (the
    // window's name) into tbSpaltenbreiten: the row for window and grid is
    // added when missing, else changed; Breiten gets the widths joined by
    // BreitenTrenner, AnzSpalten the column count. Returns true when saved;
    // false when the grid holds only its heading row (nothing is saved) or a
    // failure occurred, which is shown with its description in a message box
    // without icon and title of its own.
    bool BreitenSpeichern(const QString &FRM, const BreitenGitter &c);

    // Reads the saved widths of grid `Cont` of window `FRM` into
    // SpaltenbreitenListe. The list is left at its single empty place 0 when
    // the grid holds only its heading row (except the invoice grid
    // "ctrFlexRechnungen", which is read), when no widths are saved, or when
    // the saved column count differs from the grid's: then the saved row is
    // deleted, so that the window keeps its own widths and the next save
    // writes a new row. A failure (also a width text with fewer parts than
    // its column count) is shown as BreitenSpeichern shows it and leaves the
    // list at place 0.
    void BreitenAbrufen(const QString &FRM, const BreitenGitter &Cont);
};

// The program's one instance, created on first use.
clsSpalten &objSpalten();

} // namespace stavenor
