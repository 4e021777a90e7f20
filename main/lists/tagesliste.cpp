// The day list.
#include "main/lists/tagesliste.h"

#include "main/lists/listendatei.h"
#include "main/lists/listenlauf.h"
#include "main/lists/listenquelle.h"
#include "main/startup/programmwerte.h"
#include "platform/core/vbrt.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {
const QString kTitel = QStringLiteral("Tagesliste");
} // namespace

const QString &TageslistenAbfrage()
{
    using namespace listenquelle;
    static const QString sql =
        QStringLiteral("SELECT tbZimmernummern.Bemerkungen AS ZimBemerkung, ") + Anfang
        + QStringLiteral(", tbZimmernummern.NeueNummer, ") + Adresse + QStringLiteral(", ") + Zeitraum
        + QStringLiteral(", ") + Zusätze
        + QStringLiteral(", tblBelegung.Zahlart, tblBelegung.ID, NULL AS WasDrucken, NULL AS VonWann, "
                         "NULL AS BisWann, tblBelegung.Anz_Kinder, "
                         "CASE WHEN tblBelegung.Mittag <> 0 THEN 'Ja' ELSE 'Nein' END AS Mittag, "
                         "CASE WHEN tblBelegung.Abendessen <> 0 THEN 'Ja' ELSE 'Nein' END AS Abend")
        + Verknüpfungen
        + QStringLiteral("WHERE tblBelegung.Von >= ? AND tblBelegung.Von <= ? AND tblBelegung.Gelöscht = 0 "
                         "AND ((tblBelegung.Von < ? AND tblBelegung.Bis > ?) OR tblBelegung.Von = ? "
                         "OR tblBelegung.Bis = ?) "
                         "ORDER BY tbZimmernummern.Zimmernummer, tblBelegung.ID");
    return sql;
}

void TageslisteErstellen(Listenfenster &fenster, bool Drucken, const QDate &heute)
{
    ListenlaufAusführen(fenster, [&] {
        const std::optional<QDate> tag = ListendatumErfragen(kTitel, heute);
        if (!tag)
            return;
        const QDateTime d = listenquelle::Tag(*tag);
        plat::db::Recordset rs =
            Hauptdatenbank.openRecordset(TageslistenAbfrage(), {listenquelle::FrühesteAnreise(*tag), d, d, d, d, d});
        if (rs.eof()) {
            KeineDatenMelden(QStringLiteral("Keine Daten gefunden"));
            return;
        }
        QString zeilen;
        for (; !rs.eof(); rs.moveNext())
            zeilen += ListenZeile(rs, {0, 21, 22});
        const QString kopf = ListenKopfzeilen(
            kTitel, QStringLiteral("für den ") + plat::Format(*tag, QStringLiteral("dd.mm.yyyy")), QString());
        ListeAusgeben(kopf + zeilen, Drucken, QStringLiteral("tages.doc"), QStringLiteral("AusdruckErg"));
    });
}

} // namespace stavenor
