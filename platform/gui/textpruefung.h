// The check that a window shows its texts whole: every label, command button,
// check box, option button and grid heading whose text does not fit its
// control as the control draws it (with the shrinking and line breaking of
// the built forms); a grid's row in view lower than its font's line, and a
// text of the program's own in a grid's data cell too narrow for it; a text
// box or editable combo box without the focus that shows its text from
// further on than its start. The pages of tab and stacked widgets count as
// shown, so that one look covers all of them; controls hidden otherwise do
// not count.
#pragma once

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace plat {

struct CutText {
    QString window;  // the window's object name, else its caption
    QString control; // the control's object name (its class when it has none), a grid's with "[column]",
                     // "[row,column]" for a data cell, "[Zeile row] (Höhe)" for a row
    QString text;    // the text as shown
    int needed = 0;  // pixels the text needs
    int available = 0;
};

// The cut texts of `window` and its children, in the order of the widget
// tree.
QList<CutText> cutTexts(const QWidget *window);

// The width a window needs to show `caption` whole in the title bar that the
// desktop's frame gives it: the caption in the bold title font, beside the
// frame's icon and its three buttons (four title-bar heights). The desktop's
// own font and buttons are not known to the program, so this measures with
// Qt's and errs on the wide side.
int captionRoom(const QString &caption);

// The caption of `window` (control "Titel") when the window is narrower than
// captionRoom, nothing otherwise.
std::optional<CutText> cutCaption(const QWidget *window);

// Marks texts the program writes into the cells of `grid` below its
// heading row as captions of its own (a band's "Summe Zahlungen:", a filter
// row's "Filter"): the check measures every such cell holding one of them
// against its column, while the data a column holds may run longer (the
// user widens the column).
void markProgramTexts(QWidget *grid, const QStringList &texts);

// One line for a report: window / control: "text" (needed > available px).
QString describe(const CutText &cut);

} // namespace plat
