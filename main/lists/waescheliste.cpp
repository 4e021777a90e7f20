// The laundry list.
#include "main/lists/waescheliste.h"

#include "main/lists/listendatei.h"
#include "main/lists/listenlauf.h"
#include "main/lists/listenquelle.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/feldwerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

const QString kTitel = QStringLiteral("Wäscheliste");

// The columns after the 26 fields of the file.
enum Spalte { kIntervall1 = 26, kIntervall2, kFrühstück, kVon, kBis };

bool fälligNach(int tage, int intervall)
{
    return intervall != 0 && tage % intervall == 0 && tage >= intervall;
}

int intervall(const plat::db::Value &wert)
{
    return wert.isNull() ? 0 : alsInteger(wert);
}

} // namespace

Wäschemarken WäscheFällig(const QDate &von, const QDate &bis, const QDate &tag, int intervall1, int intervall2)
{
    if (bis == tag)
        return {QStringLiteral("XX"), QStringLiteral("XX")};
    const int t = static_cast<int>(von.daysTo(tag));
    const QString x = QStringLiteral("X");
    return {fälligNach(t, intervall1) ? x : QString(), fälligNach(t, intervall2) ? x : QString()};
}

const QString &WäschelistenAbfrage()
{
    using namespace listenquelle;
    static const QString sql =
        QStringLiteral("SELECT DISTINCT tblBelegung.Info AS ZimBemerkung, TblHilfeDarstellung_1.Beschreibung AS Check_, "
                       "Address.FirstName, Address.LastName, Address.CompanyName, Address.Address, Address.City, "
                       "Address.Country, Address.Email, Address.Phone, Address.[Tele-Fax], ")
        + Zeitraum
        + QStringLiteral(", tbZimmernummern.NeueNummer, tbZusätze.Beschriftung AS Z1, tbZusätze_1.Beschriftung AS Z2, "
                         "tblBelegung.Info, tblBelegung.Kürzel, format(tblBelegung.PreisProNacht, '0.00') AS "
                         "PreisProNacht, format(tblBelegung.Preis, '0.00') AS Preis, "
                         "tblBelegung.AnzahlÜbernachtungen, TblHilfeDarstellung.Beschreibung AS Vorläufig, "
                         "tblBelegung.ID, Address.BemerkAdr, tblBelegung.AnzahlGäste, tblBelegung.Wäsche1, "
                         "tblBelegung.Wäsche2, tblBelegung.Frühstück, tblBelegung.Von, tblBelegung.Bis")
        + Verknüpfungen
        + QStringLiteral("WHERE tblBelegung.Von >= ? AND tblBelegung.Von <= ? AND tblBelegung.Gelöscht = 0 "
                         "AND tbBelegArten.BelegungsArt <> 'Angebot' "
                         "AND (tblBelegung.Bis = ? OR (tblBelegung.Von < ? AND tblBelegung.Bis > ?)) "
                         "ORDER BY tbZimmernummern.NeueNummer, tblBelegung.ID");
    return sql;
}

void WäschelisteErstellen(Listenfenster &fenster, bool Drucken, const QDate &heute)
{
    ListenlaufAusführen(fenster, [&] {
        const std::optional<QDate> tag = ListendatumErfragen(kTitel, heute);
        if (!tag)
            return;
        const QDateTime d = listenquelle::Tag(*tag);
        plat::db::Recordset rs =
            Hauptdatenbank.openRecordset(WäschelistenAbfrage(), {listenquelle::FrühesteAnreise(*tag), d, d, d, d});
        if (rs.eof()) {
            KeineDatenMelden(QStringLiteral("Kein Wäschewechsel."));
            return;
        }
        QString zeilen;
        for (; !rs.eof(); rs.moveNext()) {
            const Wäschemarken m =
                WäscheFällig(rs.value(kVon).toDateTime().date(), rs.value(kBis).toDateTime().date(), *tag,
                             intervall(rs.value(kIntervall1)), intervall(rs.value(kIntervall2)));
            if (!m.fällig())
                continue;
            QString zeile = ListenZeile(rs, {0, 17, 24}, kIntervall1);
            zeile.chop(1);
            zeilen += zeile + QStringLiteral(";;;;") + m.Wäsche1 + QLatin1Char(';') + m.Wäsche2 + QLatin1Char(';')
                      + plat::CStr(rs.value(kFrühstück).toBool()) + QLatin1Char('~');
        }
        if (zeilen.isEmpty()) {
            plat::msgBox(QStringLiteral("Kein Wäschewechsel"), plat::vbOKOnly, QStringLiteral("Wäsche"));
            return;
        }
        const QString tagText = plat::Format(*tag, QStringLiteral("dd.mm.yyyy"));
        const QString zusatz = QStringLiteral("\"W1 = ") + WäscheText1 + QLatin1Char('\n') + QStringLiteral("W2 = ")
                               + WäscheText2 + QLatin1Char('"');
        ListeAusgeben(WäscheKopfzeilen(QStringLiteral("Wäschewechsel: am ") + tagText, tagText, zusatz) + zeilen,
                      Drucken, QStringLiteral("waschdru.doc"), QStringLiteral("wascherg"));
    });
}

} // namespace stavenor
