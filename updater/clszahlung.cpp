// Payments linked to reservations.
#include "updater/clszahlung.h"

#include "common/rechnungsbelegungen.h"

#include "platform/core/dialogs.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "updater/fehlerfalle.h"

namespace feltrix {

using plat::db::Database;
using plat::db::Recordset;

clsZahlung::clsZahlung(data::clsTabFelder &tf) : tf_(tf) {}

QString clsZahlung::AlleIDBelegungenEinerRechnung(qint32 IDRechnung, Database &myDB)
{
    return ::AlleIDBelegungenEinerRechnung(myDB, IDRechnung, MasterID);
}

qint32 clsZahlung::ErsteBelegungDerRechnung(qint32 IDRechnung, Database &db)
{
    Recordset posten = db.openRecordset(
        QStringLiteral("SELECT tbRePosten.IDBelegung FROM tbRechnungen_zu_Posten INNER JOIN tbRePosten "
                       "ON tbRechnungen_zu_Posten.IDPostenRe = tbRePosten.IDRePosten "
                       "WHERE tbRechnungen_zu_Posten.IDRechnung = ? "
                       "AND tbRePosten.IDBelegung IS NOT NULL AND tbRePosten.IDBelegung <> 0 "
                       "ORDER BY tbRechnungen_zu_Posten.Reihenfolge, tbRechnungen_zu_Posten.IDPostenRe"),
        {IDRechnung});
    return posten.eof() ? 0 : plat::CLng(posten.value(0));
}

void clsZahlung::ZahlungenBelegungErgaenzen(const QString &DBPfad)
{
    mitFalle(
        [&] {
            Database db = Database::open(DBPfad, plat::db::passwordConnect());
            Recordset zahlungen = db.openRecordset(
                QStringLiteral("SELECT IDZahlung, IdRechnung, IdBelegung FROM tbZahlung "
                               "WHERE IdBelegung IS NULL OR IdBelegung = 0"));
            while (!zahlungen.eof()) {
                const QVariant rechnung = zahlungen.value(1);
                if (!rechnung.isNull()) {
                    const qint32 belegung = ErsteBelegungDerRechnung(plat::CLng(rechnung), db);
                    if (belegung != 0) {
                        zahlungen.edit();
                        zahlungen.setValue(2, belegung);
                        zahlungen.update();
                    }
                }
                zahlungen.moveNext();
            }
        },
        [&](const Fehler &f) {
            plat::msgBox(f.beschreibung + QStringLiteral(", ") + QString::number(f.nummer), plat::vbInformation,
                         QStringLiteral("Zahlungen ergänzen"));
            tf_.speicherFehlerMerken(f.nummer);
            tf_.eintrag(QStringLiteral("    Fehler ......................."));
            tf_.eintrag(QStringLiteral("    Die Zahlungen konnten nicht den Reservierungen zugeordnet werden.\r\n") +
                        DBPfad);
            tf_.ErfolgLos = true;
        });
}

} // namespace feltrix
