// What stands in for the maintenance windows of the lookup lists and of the
// address categories until they are built: plain modal windows captioned
// like them. When one closes while the detail window is loaded, it does to
// the detail window what the real one does: a lookup window has the list it
// maintains read again, the categories window refills and marks the
// category list.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vovizu {

// The caption of a maintenance window ("frmAnrede" … "frmKreditkarte",
// "frmKategorie"); "" for another name.
QString LookupFensterTitel(const QString &name);

// Shows the window `name` modally over parent and returns when it has
// closed, the detail window refreshed.
void LookupFensterZeigen(const QString &name, QWidget *parent);

// Runs while a stand-in window is open, with its name; the window then
// closes at once instead of waiting for the user (tests).
std::function<void(const QString &name)> &LookupFensterWährendOffen();

} // namespace vovizu
