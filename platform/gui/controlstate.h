// Two VB control properties that Qt spells otherwise, and VB's Beep:
//
// - Locked: a text box or combo that shows its text but takes no input (the
//   text can still be selected and copied); a locked combo opens no list and
//   does not move through its rows by keys or the wheel.
// - TabStop: whether the Tab key stops at the control; a control out of the
//   tab order still takes the focus by a click.
// - beep(): the system beep; every beep is counted, so that tests can see it.
// - MaxLength: the characters a text box, a combo's edit line or a text area
//   takes at most.
#pragma once

class QWidget;

namespace plat {

void setLocked(QWidget *control, bool locked);
bool isLocked(const QWidget *control);

void setTabStop(QWidget *control, bool tabStop);
bool tabStop(const QWidget *control);

// The most characters the control takes (0: no limit): typing stops there,
// and a longer text written by code or pasted is cut to it.
void setMaxChars(QWidget *control, int chars);

void beep();
// The number of beeps since the program started.
int beepCount();

} // namespace plat
