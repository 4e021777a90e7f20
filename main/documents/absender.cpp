// The sender switch.
#include "main/documents/absender.h"

#include "main/documents/dokumentwerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

namespace stavenor {

bool AbsenderDruckenLesen()
{
    const QString satz = QStringLiteral("mitAdresse");
    DBBeispielDokumente = plat::db::Database::open(plat::files::joinPath(plat::programFolder(), DateiBeispiel),
                                                   plat::db::passwordConnect());
    plat::db::Recordset rs = DBBeispielDokumente.openRecordset(
        QStringLiteral("SELECT Satz, F1 FROM tblParameter WHERE Satz = ?"), {satz});
    if (rs.eof()) {
        DBBeispielDokumente.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES (?, ?)"),
                                    {satz, QStringLiteral("0")});
        AbsenderDrucken = true;
    } else {
        AbsenderDrucken = plat::Val(rs.value(QStringLiteral("F1")).toString()) == 0;
    }
    return AbsenderDrucken;
}

} // namespace stavenor
