// Small rules of the item entry's fields. A combo box written by code shows
// the text with no entry chosen, so that the user's next pick of any entry
// counts as a pick; an entry counts as selected while the box shows its text.
#pragma once

#include "platform/core/vbformat.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/controlstate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace stavenor {

// Leaves the box's text as it is with no entry chosen; runs no handler.
inline void AuswahlLösen(QComboBox *box)
{
    if (box->currentIndex() < 0)
        return;
    const QString text = box->currentText();
    const QSignalBlocker sperre(box);
    box->setCurrentIndex(-1);
    if (box->isEditable())
        box->setEditText(text);
}

// Writes the box's text as code does (its change handler runs), no entry chosen.
inline void EintragstextSetzen(QComboBox *box, const QString &text)
{
    AuswahlLösen(box);
    plat::setText(box, text);
}

// The selected entry: the chosen one while the box shows its text; -1 otherwise.
inline int EintragsIndex(const QComboBox *box)
{
    const int i = box->currentIndex();
    return i >= 0 && box->itemText(i) == box->currentText() ? i : -1;
}

// Selects entry i (its click and change handlers run), also when it was
// chosen before and the text was typed over since.
inline void EintragWählen(QComboBox *box, int i)
{
    if (i < 0 || i >= box->count())
        return;
    if (box->currentIndex() == i)
        plat::setText(box, box->itemText(i));
    else
        plat::setListIndex(box, i);
}

inline void ErstenEintragWählen(QComboBox *box)
{
    EintragWählen(box, 0);
}

// The first entry whose text, formatted "0.00", equals the text formatted so;
// -1 when none does.
inline int SatzEintrag(const QComboBox *box, const QString &text)
{
    const QString gesucht = plat::Format(text, QStringLiteral("0.00"));
    for (int i = 0; i < box->count(); ++i)
        if (plat::Format(box->itemText(i), QStringLiteral("0.00")) == gesucht)
            return i;
    return -1;
}

// The box's Locked: a locked box takes neither typing nor a pick.
inline void SperreSetzen(QComboBox *box, bool gesperrt)
{
    plat::setLocked(box, gesperrt);
}

// A range field (date to, guests): enabled and white, or disabled and light yellow.
inline void BereichsfeldSetzen(QLineEdit *feld, bool aktiv)
{
    feld->setEnabled(aktiv);
    plat::setBackColor(feld, aktiv ? plat::statecolor::White : plat::statecolor::LightYellow);
}

// Getting the focus selects the field's text from its start.
inline void TextMarkieren(QWidget *w)
{
    if (auto *feld = qobject_cast<QLineEdit *>(w))
        feld->setSelection(0, feld->text().size());
    else if (auto *box = qobject_cast<QComboBox *>(w); box && box->lineEdit())
        box->lineEdit()->setSelection(0, box->currentText().size());
    else if (auto *fläche = qobject_cast<QPlainTextEdit *>(w))
        fläche->selectAll();
}

} // namespace stavenor
