// Tab order of tabbed windows: the tab key runs only through the controls of
// the page that is shown.
#pragma once

#include <QString>

class QWidget;

namespace stavenor {

// The tag of a control: its dynamic property "Tag" as text ("" when unset).
// Windows with a tabbed control give each control of a page the page number
// ("0", "1", ...) as its tag.
QString Tag(const QWidget *control);
void setTag(QWidget *control, const QString &tag);

// For every control of `fenster` (its child widgets, in the window's order):
// a control tagged `tag` gets a tab stop, a control with another non-empty
// tag loses it, an untagged control keeps what it has. A tab stop is the
// tab-focus part of the control's focus policy; a control without it is still
// focused by a click.
// Throws VbError 438 for a tagged control that takes no focus at all (it has
// no tab stop to set); the controls before it have been set.
void TabStopNachTag(const QString &tag, QWidget &fenster);

} // namespace stavenor
