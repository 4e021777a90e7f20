// The data-repair pass.
#include "main/guests/datenneu.h"

#include "common/clsdoppanf.h"
#include "common/sqlnamen.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QStringList>

namespace stavenor {

namespace {

// The value's repaired text: every ";" and "~" a ",", then, for an odd
// number of double quotes, the first one removed.
QString repariert(const QString &wert, const clsDoppAnf &dopp)
{
    QString text = wert;
    text.replace(QLatin1Char(';'), QLatin1Char(',')).replace(QLatin1Char('~'), QLatin1Char(','));
    if (dopp.DoppZeichen(text))
        text.remove(text.indexOf(QLatin1Char('"')), 1);
    return text;
}

void tabelleReparieren(const plat::db::TableDef &tabelle, const clsDoppAnf &dopp)
{
    QStringList spalten, bedingungen;
    for (const plat::db::FieldDef &feld : tabelle.fields)
        if (feld.type == plat::db::dbText || feld.type == plat::db::dbMemo) {
            const QString name = sqlName(feld.name);
            spalten << name;
            bedingungen << QStringLiteral("instr(%1, ';') > 0 OR instr(%1, '~') > 0 OR instr(%1, '\"') > 0").arg(name);
        }
    if (spalten.isEmpty()) {
        // A link whose file cannot be reached reports no fields; reading it
        // gives the engine's error, as every other failure does.
        if (tabelle.isLinked() && tabelle.fields.isEmpty())
            Hauptdatenbank.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE 0 = 1").arg(sqlName(tabelle.name)));
        return;
    }
    // Only the rows that hold one of the three characters are read.
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                                              .arg(spalten.join(QStringLiteral(", ")),
                                                                   sqlName(tabelle.name),
                                                                   bedingungen.join(QStringLiteral(" OR "))));
    for (; !rs.eof(); rs.moveNext()) {
        bool geändert = false;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const QVariant wert = rs.value(i);
            if (wert.isNull())
                continue;
            const QString neu = repariert(wert.toString(), dopp);
            if (neu == wert.toString())
                continue;
            if (!geändert)
                rs.edit();
            rs.setValue(i, neu);
            geändert = true;
        }
        if (geändert)
            rs.update();
    }
    rs.close();
}

} // namespace

void DatenNeu()
{
    try {
        const clsDoppAnf dopp;
        for (const plat::db::TableDef &tabelle : Hauptdatenbank.tableDefs()) {
            if (tabelle.name.toLower().contains(QLatin1String("msys")))
                continue;
            tabelleReparieren(tabelle, dopp);
        }
        plat::msgBox(QStringLiteral("Die Daten wurden überprüft und Fehler wurden behoben."), plat::vbOKOnly,
                     FensterTitel);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace stavenor
