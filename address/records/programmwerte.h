// The address program's program-wide values, which its windows and record
// logic share: who works, where the documents go, which address is current,
// which windows are open, the detail window's change marks, the current
// address's categories, the picked entries of the lookup windows and the two
// shared service objects. Every value starts at 0, false or the empty text.
// The path object with the open front end is created by the start-up and
// released by the exit routine.
#pragma once

#include "address/records/clsdatum.h"
#include "address/records/clspfade.h"
#include "address/records/clsdbcboeinstellen.h"
#include "common/spaltenabgleich.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace vovizu {

// --- Start-up ------------------------------------------------------------------

// The path object: the front end and its one open connection.
inline std::unique_ptr<clsPfade> objPfade;
// The open front end; throws VbError 91 when the path object does not exist.
plat::db::Database &DBLokal();

// The login name of the user, fetched once at start; written into the
// created-by and changed-by columns of the addresses saved.
inline QString BenutzerName;
// The folder of the Word documents and of the exported data sources.
inline QString WordOrdner;
inline QString DatenOrdner;

// --- Current address and windows ------------------------------------------------

// The address the program works on (0: none or a new one); the exit routine
// hands it back on the clipboard.
inline qint32 AktuelleAdressID = 0;
// The detail window / the address list window is loaded.
inline bool DetailfensterGeladen = false;
inline bool ÜbersichtGeladen = false;
// The list re-queries its rows when the detail window it opened closes.
inline bool ÜbersichtAktualisieren = false;

// --- The detail window's change marks ---------------------------------------------

inline bool AdresseGeändert = false;
inline bool AnsprechpartnerGeändert = false;
inline bool ZuordnungGeändert = false;

// The category IDs of the current address, from index 0; the single value 0
// means none.
inline QList<qint32> KategorieListe{0};

// The values of the address columns as the detail window showed them after
// its last load or save of address `id`: an update writes only the columns
// whose value differs from them.
struct GeladeneAdresse {
    qint32 id = 0;
    bool gueltig = false;
    Spaltenstand werte;
};
inline GeladeneAdresse AdressStand;

// --- Picked entries -------------------------------------------------------------

// The ID of the entry selected last in a lookup window or the categories
// window when it closed (0: none), for the list's bulk assignments.
inline qint32 ZuordnenKlasseID = 0;
inline qint32 ZuordnenBewertungID = 0;
inline qint32 ZuordnenStatusID = 0;
inline qint32 ZuordnenAnredeID = 0;
inline qint32 ZuordnenLandID = 0;
inline qint32 ZuordnenKategorieID = 0;

// --- Shared service objects -----------------------------------------------------

// Created on first use through the accessors below, released by
// GemeinsameObjekteFreigeben.
inline std::unique_ptr<clsDBCboEinstellen> objDBCboEinstellen;
inline std::unique_ptr<clsDatum> objDatum;

// The shared look-up search, created on first use; it runs on `db` (the open
// front end) from this call on.
clsDBCboEinstellen &DBCboEinstellen(const plat::db::Database &db);
// The shared date check, created on first use.
clsDatum &Datum();
// Releases both shared objects (the exit routine and the detail window's
// unload); the next use creates them again.
void GemeinsameObjekteFreigeben();

} // namespace vovizu
