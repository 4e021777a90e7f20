// The shared invoice object and its services used by the plan.
#include "main/startup/rechnungskern_standin.h"

#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"

#include <QStringList>

namespace stavenor {

clsRechnung &objRechnung()
{
    static clsRechnung rechnung;
    return rechnung;
}

QString clsRechnung::AlleBelegungenAufListen(qint32 IDBelegung, qint32 IDPosten)
{
    Q_UNUSED(IDPosten);
    plat::db::Recordset block = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT IDBlockbuchung FROM tbBlockbuchung WHERE IDBelegung = ? AND IDBlockbuchung IS NOT NULL "
                       "ORDER BY WannAngelegt IS NULL, WannAngelegt DESC, rowid DESC"),
        {IDBelegung});
    if (block.eof())
        return QString::number(IDBelegung);
    const QVariant idBlock = block.value(0);
    block.close();
    plat::db::Recordset mitglieder = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT DISTINCT IDBelegung FROM tbBlockbuchung WHERE IDBlockbuchung = ? AND IDBelegung IS NOT NULL "
                       "ORDER BY IDBelegung"),
        {idBlock});
    QStringList ids;
    for (; !mitglieder.eof(); mitglieder.moveNext())
        ids << QString::number(mitglieder.value(0).toLongLong());
    return ids.join(QLatin1Char(','));
}

bool clsRechnung::NochNichtBezahlt(qint32 IDBel)
{
    NochNichtBezahltGefragt << IDBel;
    return NochNichtBezahltErgebnis ? NochNichtBezahltErgebnis(IDBel) : false;
}

bool clsRechnung::NochNichtBezEinzReservierung(qint32 IDBel)
{
    return NochNichtBezEinzReservierungErgebnis ? NochNichtBezEinzReservierungErgebnis(IDBel) : false;
}

bool clsRechnung::offenePosten(qint32 IDBelegung, qint32 AbzuRechnendeBelegung, bool ZweiteBedingung)
{
    Q_UNUSED(AbzuRechnendeBelegung);
    Q_UNUSED(ZweiteBedingung);
    return offenePostenErgebnis ? offenePostenErgebnis(IDBelegung) : true;
}

bool clsRechnung::BelegungAbgerechnet(const QString &IDBelegung)
{
    return BelegungAbgerechnetErgebnis ? BelegungAbgerechnetErgebnis(IDBelegung) : false;
}

qint32 clsRechnung::IDBelegungFindenVOnReZaehler(qint32 lnZaehler)
{
    return IDBelegungErgebnis ? IDBelegungErgebnis(lnZaehler) : 0;
}

} // namespace stavenor
