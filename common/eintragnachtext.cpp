// Look-up entries by text.
#include "common/eintragnachtext.h"

#include "common/sqlnamen.h"
#include "common/transaktion.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <QStringList>

qint32 IDNachText(plat::db::Database db, const QString &tabelle, const QString &textFeld, const QString &idFeld,
                  const QString &text)
{
    const QString id = sqlName(idFeld);
    plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1 LIMIT 1")
                                                  .arg(id, sqlName(tabelle), sqlName(textFeld)),
                                              {text});
    if (rs.eof() || rs.value(0).isNull())
        return 0;
    return plat::CLng(rs.value(0));
}

qint32 EintragSichern(plat::db::Database db, const QString &tabelle, const QString &textFeld, const QString &idFeld,
                      const QString &text, const std::function<Zusatzwerte()> &weitere)
{
    return InEinerTransaktion(db, [&] {
        qint32 id = IDNachText(db, tabelle, textFeld, idFeld, text);
        if (id == 0) {
            QStringList spalten{sqlName(textFeld)}, platzhalter{QStringLiteral("?")};
            QVariantList werte{text};
            if (weitere)
                for (const auto &[spalte, wert] : weitere()) {
                    spalten << sqlName(spalte);
                    platzhalter << QStringLiteral("?");
                    werte << wert;
                }
            db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(sqlName(tabelle), spalten.join(QStringLiteral(", ")),
                                platzhalter.join(QStringLiteral(", "))),
                       werte);
            id = IDNachText(db, tabelle, textFeld, idFeld, text);
        }
        return id;
    });
}
