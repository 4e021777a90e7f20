// The access rules of the settings store.
#include "main/startup/einstellungsregeln.h"

#include "platform/core/vbnumber.h"

namespace stavenor {

plat::db::Recordset parameterZeile(plat::db::Database &db, const QString &satz)
{
    return db.openRecordset(QStringLiteral("SELECT * FROM tblParameter WHERE Satz = ?"), {satz});
}

void parameterZeileAnlegen(plat::db::Database &db, const QString &satz,
                           const QList<std::pair<QString, QString>> &felder)
{
    QStringList namen{QStringLiteral("Satz")};
    QStringList platzhalter{QStringLiteral("?")};
    QVariantList werte{satz};
    for (const auto &[name, wert] : felder) {
        namen << name;
        platzhalter << QStringLiteral("?");
        werte << wert;
    }
    db.execute(QStringLiteral("INSERT INTO tblParameter (%1) VALUES (%2)")
                   .arg(namen.join(QStringLiteral(", ")), platzhalter.join(QStringLiteral(", "))),
               werte);
}

QString alsText(const QVariant &feld)
{
    if (feld.isNull())
        throw plat::VbError(plat::err::InvalidUseOfNull);
    return feld.toString();
}

bool alsJaNein(const QVariant &feld, const QString &wort)
{
    return !feld.isNull() && feld.toString() == wort;
}

bool alsBoolean(const QVariant &feld)
{
    if (feld.isNull())
        throw plat::VbError(plat::err::InvalidUseOfNull);
    switch (feld.typeId()) {
    case QMetaType::Bool:
        return feld.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return feld.toDouble() != 0;
    default:
        break;
    }
    const QString text = feld.toString().trimmed();
    if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ||
        text.compare(QStringLiteral("wahr"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0 ||
        text.compare(QStringLiteral("falsch"), Qt::CaseInsensitive) == 0)
        return false;
    if (plat::isNumericText(text))
        return plat::parseGermanNumber(text) != 0;
    throw plat::VbError(plat::err::TypeMismatch);
}

} // namespace stavenor
