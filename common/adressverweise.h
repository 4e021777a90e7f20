// Whether other records still refer to an address, and the deletion of an
// address that nothing refers to. Stavenor's guest panel and Vovizu's detail
// window and list use the same seven references; each program keeps its own
// error trap around these functions.
#pragma once

#include "platform/db/database.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

// True when any of the seven references to the address exists: the guest or
// the invoice address of a reservation (tblBelegung.GastID,
// IDAdressRechnung), the recipient of a document (tbRechnungen.IDAdresseRe),
// either side of an address link (tbAdress_zu_Adress.IDAdresseOber,
// idAdresseUnter), the address of an item (tbRePosten.IDAdressePo) or a
// further guest (WeitereGäste.ID_Adresse). Usage marks, contact persons,
// category and selection links do not count. Throws the engine's errors.
bool AdresseReferenziert(plat::db::Database db, qint32 adressId);

// A table with the column that names the address in it: the rows that go
// with the address when it is deleted.
struct AdressZeilen {
    QString tabelle;
    QString feld;
};

// The same test for many addresses at once: those of `adressIds` that any of
// the seven references names. Each reference is looked up once per 500 IDs,
// so a column without an index is read a few times, not once per address.
// Throws the engine's errors.
QSet<qint32> AdressenReferenziert(plat::db::Database db, const QList<qint32> &adressIds);

// Tests and deletes in one write transaction, so that no other workstation
// can add a reference between the test and the deletion (a workstation that
// is writing one makes this wait for it): when AdresseReferenziert is false,
// deletes the rows of `zeilen` whose column equals the ID, in the given order,
// and returns true; otherwise deletes nothing and returns false. Throws the
// engine's errors; nothing is deleted then.
bool AdresseLöschenWennUnbenutzt(plat::db::Database db, qint32 adressId, const QList<AdressZeilen> &zeilen);
