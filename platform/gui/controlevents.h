// The event conventions the programs' windows are written against, for any Qt widget:
//
// - Handlers in VB's shape: Change, Click, DblClick, GotFocus, LostFocus,
//   KeyPress with the typed character by reference (setting it to 0 discards
//   the key, another value types that character instead), KeyDown and KeyUp
//   with the key code by reference (0 discards the key) and the shift state,
//   MouseDown/MouseMove/MouseUp with button, shift and the position in twips,
//   and Validate with a cancel flag.
// - A value written by code runs the same handlers as the user's input: text
//   written into a text box or combo runs Change (when the text differs), a
//   check box or option button set by code runs Click, choosing a list entry
//   by code runs Click. The setters below are the way code writes a value.
// - Validate runs when the focus is about to leave a control for another
//   control of the same window; a cancel keeps the focus where it was, and
//   then neither the control's LostFocus nor the other control's GotFocus
//   runs. A window losing activation validates nothing.
//
// Handlers may throw plat::VbError. Thrown from a handler that the user's
// input ran, the error reaches the application object (plat::Application),
// which ends the program with the run-time error message; thrown from a
// handler that a setter ran, it reaches the setter's caller.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QAbstractButton;
class QComboBox;
class QWidget;

namespace plat {

// VB's mouse buttons and shift state bits.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

using Handler = std::function<void()>;
using KeyPressHandler = std::function<void(int &keyAscii)>;
using KeyHandler = std::function<void(int &keyCode, int shift)>;

// VB's key code of a Qt key (vbKeyA = 65, vbKeyF1 = 112, vbKeyReturn = 13,
// the cursor keys 37 to 40 …); 0 for a key VB names no code for.
int vbKeyCodeOf(int qtKey);
using MouseHandler = std::function<void(int button, int shift, double xTwips, double yTwips)>;
using ValidateHandler = std::function<void(bool &cancel)>;

// Installing a handler replaces the control's previous handler of that kind;
// an empty function removes it. Handlers live as long as the widget.
void onChange(QWidget *control, Handler handler);
void onClick(QWidget *control, Handler handler);
void onDblClick(QWidget *control, Handler handler);
void onGotFocus(QWidget *control, Handler handler);
void onLostFocus(QWidget *control, Handler handler);
void onKeyPress(QWidget *control, KeyPressHandler handler);
void onKeyDown(QWidget *control, KeyHandler handler);
void onKeyUp(QWidget *control, KeyHandler handler);
void onMouseDown(QWidget *control, MouseHandler handler);
void onMouseMove(QWidget *control, MouseHandler handler);
void onMouseUp(QWidget *control, MouseHandler handler);
void onValidate(QWidget *control, ValidateHandler handler);

// VB's CausesValidation: whether moving the focus to this control validates
// the control left (true by default; a Cancel button sets it false).
void setCausesValidation(QWidget *control, bool causes);

// The character code VB's KeyPress receives for a typed text ("" for a key
// that types nothing: 0): Backspace 8, Return 13, Escape 27, otherwise the
// first character's Unicode value.
int keyAsciiOf(int qtKey, const QString &text);

// --- Code writes a value --------------------------------------------------------

// The text of a text box, combo box, label, button or frame (VB's .Text or
// .Caption); "" for other widgets.
QString text(const QWidget *control);
// Writes the text; a text box or combo runs Change when the text differs. A
// text box without the focus shows the text from its start.
// A label, button or frame takes it as its caption.
void setText(QWidget *control, const QString &text);
// A check box's Value: 0 unchecked, 1 checked, 2 grey.
int checkValue(const QWidget *checkBox);
// Sets a check box's Value (runs Click when it changes) or an option
// button's Value (any non-zero value selects it and runs its Click).
void setCheckValue(QWidget *button, int value);
// Selects a list entry (-1 = none) and runs Click when the index changes.
void setListIndex(QComboBox *combo, int index);
// Presses a button from code (VB's cmd.Value = True): runs its Click even
// while it is hidden; a disabled button does nothing.
void press(QAbstractButton *button);

// Runs the Validate handler of a control without moving the focus, for code
// that ends an edit by other means (a button pressed by its access key).
// Returns false when the handler cancelled, true otherwise (also when the
// control has no Validate handler).
bool validateControl(QWidget *control);

// --- Before a save -------------------------------------------------------------

// The one check every road into a save makes first (a button, a menu entry,
// an access key, the question of "Neu", of closing, of a record or row change,
// of the status line): the control holding the focus in control's window (the
// focused widget, or the control whose line edit or viewport it is) runs its
// check as leaving it would, its Validate, and when that passed its LostFocus.
// A refusal keeps the input and puts the focus back into the control: false,
// and the save must not run. True when the focused control has passed or has
// no Validate, and when nothing in the window holds the focus. The control
// counts as still focused: its LostFocus runs again when the focus leaves it.
bool checkFocusedControl(QWidget *control);

// Escape while a combo box's list is open closes only the list, wherever the
// key arrives (the list, the combo, another control of its window), never
// the window through its cancel button. Application-wide; the first control
// given handlers installs it, and every program's start does.
void guardListEscape();

// --- Help line and the window's surface -----------------------------------------

// Moving the mouse over control writes text into the help line helpLine (a
// label, VB's status panel); it runs before the control's own MouseMove.
void setHelpLine(QWidget *control, QWidget *helpLine, const QString &text);
// The window's surface: moving the mouse over it empties the help line, and
// the left button pressed on it drags the window.
void setWindowSurface(QWidget *surface, QWidget *helpLine);

// --- State colours --------------------------------------------------------------

// The colour numbers by which the windows mark states; the handlers test
// these numbers, so a control keeps the number it was given.
namespace statecolor {
inline constexpr qint32 Green = 0xADFF95;      // done or valid
inline constexpr qint32 Salmon = 0xA4BBFF;     // open or invalid
inline constexpr qint32 LightYellow = 0xC0FFFF;// locked address field
inline constexpr qint32 White = 0xFFFFFF;      // editable address field
inline constexpr qint32 Red = 0xFF;            // delete button, overlap warning
inline constexpr qint32 ButtonFace = qint32(0x8000000Fu);
} // namespace statecolor

// Sets a control's BackColor to a VB colour number and paints it.
void setBackColor(QWidget *control, qint32 vbColor);
// The BackColor last set; a control never set reports the system's window
// background (&H80000005) for text boxes and combos and the button face
// (&H8000000F) for other controls.
qint32 backColor(const QWidget *control);
// The same for the text colour (ForeColor); default &H80000008.
void setForeColor(QWidget *control, qint32 vbColor);
qint32 foreColor(const QWidget *control);

} // namespace plat
