// The extra-column entries.
#include "main/settings/zusatzeintraege.h"

#include "common/transaktion.h"
#include "main/startup/feldwerte.h"
#include "platform/db/recordset.h"

namespace stavenor {

bool SpalteIstLinks(const plat::db::Value &spalte)
{
    return !spalte.isNull() && plat::Val(spalte.toString()) == 1;
}

QList<ZusatzEintrag> ZusätzeLesen(plat::db::Database db, bool nachBeschriftung)
{
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT ZusatzFeld, Beschriftung, Bedeutung, Farbe, Spalte FROM tbZusätze ORDER BY ") +
        (nachBeschriftung ? QStringLiteral("Beschriftung, ZusatzFeld") : QStringLiteral("ZusatzFeld")));
    QList<ZusatzEintrag> einträge;
    for (; !rs.eof(); rs.moveNext()) {
        ZusatzEintrag e;
        e.ZusatzFeld = alsLong(rs.value(0));
        e.Beschriftung = alsTextOderLeer(rs.value(1));
        e.Bedeutung = alsTextOderLeer(rs.value(2));
        if (!rs.value(3).isNull())
            e.Farbe = alsLong(rs.value(3));
        e.Links = SpalteIstLinks(rs.value(4));
        einträge.append(e);
    }
    return einträge;
}

qint32 ZusatzSchreiben(plat::db::Database db, const ZusatzEintrag &e)
{
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT ZusatzFeld, Beschriftung, Bedeutung, Farbe, Spalte FROM tbZusätze WHERE ZusatzFeld = ?"),
        {e.ZusatzFeld});
    if (rs.eof())
        rs.addNew();
    else
        rs.edit();
    rs.setValue(QStringLiteral("Bedeutung"), e.Bedeutung);
    rs.setValue(QStringLiteral("Beschriftung"), e.Beschriftung);
    rs.setValue(QStringLiteral("Farbe"), e.Farbe);
    rs.setValue(QStringLiteral("Spalte"), e.Links ? QStringLiteral("1") : QStringLiteral("2"));
    rs.update();
    rs.moveToLastModified();
    return alsLong(rs.value(QStringLiteral("ZusatzFeld")));
}

bool ZusatzFrei(plat::db::Database db, qint32 zusatzFeld)
{
    return db
        .openRecordset(QStringLiteral("SELECT Zimmernummer FROM tbZimmernummern WHERE Zusatz1 = ? OR Zusatz2 = ?"),
                       {zusatzFeld, zusatzFeld})
        .eof();
}

bool ZusatzLöschenWennFrei(plat::db::Database db, qint32 zusatzFeld)
{
    return InEinerTransaktion(db, [&] {
        if (!ZusatzFrei(db, zusatzFeld))
            return false;
        db.execute(QStringLiteral("DELETE FROM tbZusätze WHERE ZusatzFeld = ?"), {zusatzFeld});
        return true;
    });
}

} // namespace stavenor
