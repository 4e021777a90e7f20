// The windows as the later steps of the day use them: the plan's main menu
// with the modal window an entry opens, and the reservation dialog for a stay
// of the step's own, opened as the plan's drag opens it with a new guest typed
// into the guest field and made a new address.
#pragma once

#include "platform/core/dialogs.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;

namespace stavenor {
class frmMain;
class ReservierungsFenster;
} // namespace stavenor

namespace frontdesk {

// The loaded plan window; nullptr when there is none.
stavenor::frmMain *planfenster();

// Runs the plan's main-menu entry `name`; `imFenster` runs once the modal
// window it opens is up, and a modal window still open after it is closed.
void menüeintrag(const char *name, const std::function<void()> &imFenster = {});

// Presses a button as the user does (a test failure when `w` is none).
void drücken(QWidget *w);

// The dialog on a new stay from `von` to `bis` in the room at plan position
// `zimmer`, for the new guest `vorname` `name` of two persons; nullptr when
// it did not open or the typed name did not make a new address (a test
// failure then).
stavenor::ReservierungsFenster *neueReservierungFürNeuenGast(plat::ScriptedAnswerer &antworten, const QDate &von,
                                                             const QDate &bis, qint32 zimmer, const QString &name,
                                                             const QString &vorname);

// The new guest `vorname` `name` of two persons typed into the open
// dialog's guest field and made a new address; false when the typed name
// did not make a new address (a test failure then).
bool neuenGastEintippen(stavenor::ReservierungsFenster *f, plat::ScriptedAnswerer &antworten, const QString &name,
                        const QString &vorname);

// Whether the room at plan position `zimmer` has no stay in the day's data
// that shares a night with `von` to `bis`.
bool zimmerFrei(qint32 zimmer, const QDate &von, const QDate &bis);

} // namespace frontdesk
