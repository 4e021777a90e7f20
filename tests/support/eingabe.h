// Typing into a window's controls as the user does, for the window tests.
#pragma once

#include "platform/core/twips.h"
#include "platform/gui/flexgrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

namespace testsupport {

// Types text over the control's whole text (an empty text deletes it).
inline void tippen(QWidget *w, const QString &text)
{
    w->setFocus();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->selectAll();
    else if (auto *c = qobject_cast<QComboBox *>(w))
        c->lineEdit()->selectAll();
    QTest::keyClick(w, Qt::Key_Delete);
    QTest::keyClicks(w, text);
}

// A left click at twips (x, y) of a grid, the pointer moved there first; a
// double click is a click followed by the second press.
inline void gitterKlicken(plat::FlexGrid &g, int x, int y, bool doppelt = false)
{
    const QPoint p(plat::twipsToPixels(x), plat::twipsToPixels(y));
    QTest::mouseMove(g.viewport(), p);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, p);
    if (doppelt)
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, p);
}

} // namespace testsupport
