// Column comparison and the update of the changed columns.
#include "common/spaltenabgleich.h"

#include "common/sqlnamen.h"
#include "common/transaktion.h"
#include "platform/core/error.h"
#include "platform/db/recordset.h"

#include <QDate>
#include <QDateTime>

namespace {

QVariant vergleichbar(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return v;
}

bool zahl(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Short:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

} // namespace

bool GleicherWert(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (zahl(a) && zahl(b))
        return a.toDouble() == b.toDouble();
    const QVariant x = vergleichbar(a), y = vergleichbar(b);
    if (x.typeId() != y.typeId())
        return false;
    return x == y;
}

const Spaltenwert *SpalteSuchen(const Spaltenstand &stand, const QString &spalte)
{
    for (const Spaltenwert &s : stand)
        if (!s.spalten.isEmpty() && s.spalten.first().compare(spalte, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

Spaltenstand GeänderteSpalten(const Spaltenstand &geladen, const Spaltenstand &jetzt)
{
    Spaltenstand anders;
    for (const Spaltenwert &neu : jetzt) {
        const Spaltenwert *alt = neu.spalten.isEmpty() ? nullptr : SpalteSuchen(geladen, neu.spalten.first());
        bool gleich = alt && alt->werte.size() == neu.werte.size();
        for (qsizetype i = 0; gleich && i < neu.werte.size(); ++i)
            gleich = GleicherWert(alt->werte[i], neu.werte[i]);
        if (!gleich)
            anders << neu;
    }
    return anders;
}

bool SpaltenSchreiben(plat::db::Database db, const QString &tabelle, const QString &schluesselFeld, qint32 schluessel,
                      const Spaltenstand &spalten)
{
    const QString name = sqlName(tabelle), feld = sqlName(schluesselFeld);
    if (spalten.isEmpty()) {
        if (db.openRecordset(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(name, feld), {schluessel}).eof())
            throw plat::VbError(plat::err::NoCurrentRecord);
        return false;
    }
    QStringList zuweisungen;
    QVariantList werte;
    for (const Spaltenwert &s : spalten)
        for (qsizetype i = 0; i < s.spalten.size(); ++i) {
            zuweisungen << sqlName(s.spalten[i]) + QStringLiteral(" = ?");
            werte << s.werte.value(i);
        }
    werte << schluessel;
    InEinerTransaktion(db, [&] {
        if (db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(name, zuweisungen.join(QStringLiteral(", ")), feld),
                       werte)
            == 0)
            throw plat::VbError(plat::err::NoCurrentRecord);
    });
    return true;
}
