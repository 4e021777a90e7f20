// The roads into a save of a master-data window, for the tests that type a
// value the focused field's check refuses and start the save without leaving
// the field: the menu "Datei / Speichern", the access key Alt+S, "Ja" to the
// question of the menu's "Neu", "Ja" to the closing question of the menu's
// "Schließen", and a click on another row of the list (whose question
// "Änderung bzw. neue Daten speichern?" would be answered "Ja").
#pragma once

#include "platform/core/dialogs.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace testsupport {

struct Speicherweg {
    const char *name;
    // Starts the save on the window; `andereZeile` clicks another row of its list.
    std::function<void(QWidget &fenster, const std::function<void()> &andereZeile)> speichern;
    // The answers to the questions the road asks before the save (the
    // refusal's own message is answered after them).
    QList<int> fragen;
};

inline std::vector<Speicherweg> Speicherwege()
{
    const auto menü = [](QWidget &f, const char *name) { f.findChild<QAction *>(QString::fromUtf8(name))->trigger(); };
    return {
        {"Menü Datei / Speichern", [menü](QWidget &f, const auto &) { menü(f, "mnuSpeichern"); }, {}},
        {"Alt+S",
         [](QWidget &f, const auto &) {
             QTest::keyClick(f.windowHandle(), Qt::Key_S, Qt::AltModifier);
             // The button's click comes once its animated press is over.
             auto *knopf = f.findChild<QPushButton *>(QStringLiteral("cmdSpeichern"));
             EXPECT_TRUE(QTest::qWaitFor([knopf] { return !knopf->isDown(); }));
         },
         {}},
        {"Ja auf die Frage von Neu", [menü](QWidget &f, const auto &) { menü(f, "mnuNeu"); }, {plat::vbYes}},
        {"Ja auf die Schließfrage", [menü](QWidget &f, const auto &) { menü(f, "mniSchliessen"); }, {plat::vbYes}},
        // Leaving the field for the list is refused by the field's check:
        // the click loads nothing and asks nothing.
        {"Klick auf eine andere Zeile", [](QWidget &, const auto &andereZeile) { andereZeile(); }, {}},
    };
}

} // namespace testsupport
