// The block-booking categories.
#include "main/settings/blockkategorien.h"

#include "common/transaktion.h"
#include "main/startup/feldwerte.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

plat::db::Recordset zeilenMitNamen(plat::db::Database &db, const QString &name)
{
    return db.openRecordset(QStringLiteral("SELECT blKategorie FROM tbKategorie WHERE blKategorie = ?"), {name});
}

} // namespace

QStringList BlockKategorienLesen(plat::db::Database db)
{
    QStringList namen;
    plat::db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT blKategorie FROM tbKategorie ORDER BY blKategorie"));
    for (; !rs.eof(); rs.moveNext())
        namen.append(alsTextOderLeer(rs.value(0)));
    return namen;
}

bool BlockKategorieAnlegen(plat::db::Database db, const QString &name)
{
    return InEinerTransaktion(db, [&] {
        if (!zeilenMitNamen(db, name).eof())
            return false;
        db.execute(QStringLiteral("INSERT INTO tbKategorie (blKategorie) VALUES (?)"), {name});
        return true;
    });
}

bool BlockKategorieLöschen(plat::db::Database db, const QString &name)
{
    plat::db::Recordset rs = zeilenMitNamen(db, name);
    if (rs.eof())
        return false;
    rs.deleteRecord();
    return true;
}

} // namespace stavenor
