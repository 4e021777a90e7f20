// Two VB control properties that Qt spells otherwise, and VB's Beep:
//
// - Locked: a text box or combo that shows its text but takes no input (the
//   text can still be selected and copied); a locked combo opens no list and
//   does not move through its rows by keys or the wheel.
// - TabStop: whether the Tab key stops at the control; a control out of the
//   tab order still takes the focus by a click.
// - beep(): the system beep; every beep is counted, so that tests can see it.
#pragma once

class QWidget;

namespace plat {

void setLocked(QWidget *control, bool locked);
bool isLocked(const QWidget *control);

void setTabStop(QWidget *control, bool tabStop);
bool tabStop(const QWidget *control);

void beep();
// The number of beeps since the program started.
int beepCount();

} // namespace plat
