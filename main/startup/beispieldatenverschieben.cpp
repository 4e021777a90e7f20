// The date shift of the sample data.
#include "main/startup/beispieldatenverschieben.h"

#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/core/vbrt.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

// Moves every non-empty value of the date columns of `tabelle` by `tage` days.
void verschieben(plat::db::Database &db, const QString &tabelle, const QStringList &spalten, int tage)
{
    plat::db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT %1 FROM %2").arg(spalten.join(QStringLiteral(", ")), tabelle));
    for (; !rs.eof(); rs.moveNext()) {
        rs.edit();
        for (const QString &spalte : spalten) {
            const QVariant wert = rs.value(spalte);
            if (!wert.isNull())
                rs.setValue(spalte, plat::DateAdd(QStringLiteral("d"), tage, wert.toDateTime()));
        }
        rs.update();
    }
}

} // namespace

void BeispieldatenVerschieben(const QDate &Zieldatum)
{
    plat::db::Database beispiel;
    try {
        beispiel = plat::db::Database::open(plat::files::joinPath(plat::programFolder(), DateiBeispiel),
                                            plat::db::passwordConnect());
        beispiel.beginTrans();
        plat::db::Recordset erste =
            beispiel.openRecordset(QStringLiteral("SELECT Von FROM tblBelegung ORDER BY ID"));
        int tage = 0;
        if (!erste.eof()) {
            const QVariant von = erste.value(0);
            if (von.isNull())
                throw plat::VbError(plat::err::InvalidUseOfNull);
            const qint64 n = plat::DateDiff(QStringLiteral("d"), von.toDateTime(), QDateTime(Zieldatum, QTime(0, 0)));
            tage = plat::CLng(double(n));
        }
        erste.close();
        if (tage != 0) {
            verschieben(beispiel, QStringLiteral("tblBelegung"), {QStringLiteral("Von"), QStringLiteral("Bis")}, tage);
            verschieben(beispiel, QStringLiteral("tbZahlung"), {QStringLiteral("ZahlDatum")}, tage);
            verschieben(beispiel, QStringLiteral("tbRePosten"), {QStringLiteral("DatumPo"), QStringLiteral("DatumPoBis")},
                        tage);
            verschieben(beispiel, QStringLiteral("tbRechnungen"), {QStringLiteral("DatumRe")}, tage);
        }
        beispiel.commitTrans();
        beispiel.close();
    } catch (const plat::VbError &e) {
        if (beispiel.isOpen() && beispiel.inTransaction())
            beispiel.rollback();
        beispiel.close();
        plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
    }
}

} // namespace stavenor
