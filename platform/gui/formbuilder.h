// A window whose controls the design places in twips, kept as data: one row
// per control (object name, kind, caption, twips rectangle, tab index, tag,
// the frame it stands in), turned into widgets by one builder. The window's
// own code then only holds its handlers. Positions inside a frame are
// relative to the frame, as in the design.
//
// Twips are kept exactly: every placed widget remembers the twips rectangle
// it was given, so that code reading a control's Left, Top, Width or Height
// gets back the value it wrote, not a value rounded through pixels.
#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QtGlobal>

class QWidget;
class QMenu;
class QMenuBar;
class QAction;

namespace plat {

// A rectangle in twips, as VB's Left, Top, Width and Height.
struct TwipsRect {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Width = 0;
    qint32 Height = 0;
    friend bool operator==(const TwipsRect &, const TwipsRect &) = default;
};

// The kinds of control a form is built from, with the Qt widget each becomes.
enum class ControlKind {
    Label,        // QLabel (also VB's panel used as a help line)
    TextBox,      // QLineEdit
    MultiLineBox, // QPlainTextEdit (a text box with several lines)
    MultiLineVScroll, // QPlainTextEdit with its vertical scroll bar always shown
    CommandButton,// QPushButton
    PictureButton,// QToolButton showing an icon (a graphical button)
    CheckBox,     // QCheckBox
    OptionButton, // QRadioButton
    ComboBox,     // QComboBox, editable (VB's drop-down combo)
    ListCombo,    // QComboBox, not editable (VB's drop-down list)
    DataCombo,    // plat::DataCombo (the data-bound combo box)
    ListBox,      // QListWidget
    Frame,        // QGroupBox; controls naming it as Parent stand inside it
    Line,         // a thin QFrame
};

// One control of a form, written as a row:
// {name, kind, caption, {left, top, width, height}, tab index, tag, frame,
//  array index, visible, enabled}; the trailing parts may be left out.
struct ControlSpec {
    QString Name;           // object name; controls of an array share it
    ControlKind Kind = ControlKind::Label;
    QString Caption;        // caption or initial text ("" = none)
    TwipsRect Rect;         // relative to the form's client area or to Parent
    int TabIndex = -1;      // order of the Tab key; -1 = not in the order
    QString Tag;            // VB's Tag property, free text
    QString Parent;         // name of the frame it stands in ("" = the form)
    int Index = -1;         // element of a control array; -1 = no array
    bool Visible = true;
    bool Enabled = true;

    ControlSpec() = default;
    ControlSpec(QString name, ControlKind kind, QString caption, TwipsRect rect, int tabIndex = -1,
                QString tag = QString(), QString parent = QString(), int index = -1, bool visible = true,
                bool enabled = true)
        : Name(std::move(name)), Kind(kind), Caption(std::move(caption)), Rect(rect), TabIndex(tabIndex),
          Tag(std::move(tag)), Parent(std::move(parent)), Index(index), Visible(visible), Enabled(enabled)
    {
    }
};

// The key of a control: its name and its index in a control array (-1 when
// it is no array element).
struct ControlKey {
    QString Name;
    int Index = -1;
    friend bool operator==(const ControlKey &, const ControlKey &) = default;
};
size_t qHash(const ControlKey &key, size_t seed = 0);

// The widgets of a built form, by name and array index.
class Form {
public:
    // The widget of that name and index, nullptr when the form has none.
    QWidget *control(const QString &name, int index = -1) const;
    // The widget as T (qobject_cast), nullptr when missing or of another kind.
    template<class T>
    T *get(const QString &name, int index = -1) const;
    // Every control in the order of the design table's rows.
    const QList<QWidget *> &controls() const { return order_; }
    // The controls whose Tag equals tag, in the design table's order.
    QList<QWidget *> withTag(const QString &tag) const;

    void add(const ControlKey &key, QWidget *widget);

private:
    QHash<ControlKey, QWidget *> byKey_;
    QList<QWidget *> order_;
};

// Builds the controls of specs as children of form (or of their frame, which
// must come before them in specs) and returns them. Each widget gets its
// object name, its caption, its twips rectangle (setTwipsRect), the dynamic
// properties "Tag" and "Index" (when it is an array element), its
// visibility and enabled state. The tab order follows TabIndex ascending
// (rows with the same number in the table's order), numbered afresh from 0;
// controls with -1 take no focus by Tab. An unknown Parent throws
// std::invalid_argument: a form specification is code, and its faults are
// the developer's.
Form buildForm(QWidget *form, const QList<ControlSpec> &specs);

// The place of a control in its form's tab order (0 = first), -1 when it is
// not in the order. Setting it moves the control there and the controls
// between its old and its new place one step on, as VB's TabIndex does; an
// index beyond the last place makes it the last.
int tabIndex(const QWidget *control);
void setTabIndex(QWidget *control, int index);
// The dynamic property that marks a label, command button, check box or
// option button of a built form whose caption shrinks (down to two thirds)
// where it is wider than the control, a command button's, check box's and
// option button's also breaking into lines at its spaces.
inline constexpr const char *kShrinkingCaption = "plat_shrinking_caption";
// The caption as a label with itself as buddy shows it: "&&" as "&", an
// access key's "&" left out.
QString shownCaption(const QString &caption);
// The font, from `font` down to two thirds of its size, in which `text`
// drawn with `flags` fits `area`; the smallest when none does.
QFont fittedFont(const QFont &font, const QRect &area, int flags, const QString &text);

// Places a widget at a twips rectangle (converted through twipsToPixels) and
// remembers the rectangle for twipsRect.
void setTwipsRect(QWidget *widget, const TwipsRect &rect);
// The twips rectangle last given by setTwipsRect, each side replaced by the
// pixel geometry in twips when the widget was moved or resized otherwise
// since. For a top-level window the frame's position and the client size.
TwipsRect twipsRect(const QWidget *widget);
// Whether the widget's place was given in twips (a built form's control, or
// one placed with setTwipsRect), rather than by a layout.
bool placedInTwips(const QWidget *widget);
// Changes one side and keeps the others (VB's .Left = , .Width = ...).
void setTwipsLeft(QWidget *widget, qint32 left);
void setTwipsTop(QWidget *widget, qint32 top);
void setTwipsWidth(QWidget *widget, qint32 width);
void setTwipsHeight(QWidget *widget, qint32 height);

// The Tag of a widget ("" when none was set) and setting it.
QString tag(const QWidget *widget);
void setTag(QWidget *widget, const QString &tag);

// A menu of a menu bar with the object name and caption ("&Datei"); its
// entries are added with addMenuEntry.
QMenu *addMenu(QMenuBar *bar, const QString &name, const QString &caption);
// An entry of a menu with its object name, caption and array index (-1 =
// none; the index is kept in the action's "Index" property).
QAction *addMenuEntry(QMenu *menu, const QString &name, const QString &caption, int index = -1);
// The action of a menu entry below root (a menu bar or a menu) by object name
// and index, nullptr when there is none.
QAction *findMenuEntry(const QWidget *root, const QString &name, int index = -1);

template<class T>
T *Form::get(const QString &name, int index) const
{
    return qobject_cast<T *>(control(name, index));
}

} // namespace plat
