// The filtered list.
#include "main/lists/allgemeineliste.h"

#include "main/lists/listendatei.h"
#include "main/lists/listenlauf.h"
#include "main/startup/feldwerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/db/recordset.h"
#include "platform/word/datasource.h"

#include <QHash>

#include <vector>

namespace stavenor {

namespace {

const QString kDatenDrucken = QStringLiteral("Daten drucken");
// Reservation IDs bound per look-up of the children and invoice names.
constexpr int kIDsJeAbfrage = 500;
constexpr int kInfoPosition = 22;
constexpr int kIDPosition = 28;

struct Zusatzwerte {
    int kinder = 0;
    QString firma;
};

// The children and the invoice address's last name of every reservation in
// `ids`, read with the IDs bound, a few hundred per statement.
QHash<qint32, Zusatzwerte> ZusatzwerteLesen(const std::vector<qint32> &ids)
{
    QHash<qint32, Zusatzwerte> werte;
    for (std::size_t anfang = 0; anfang < ids.size(); anfang += kIDsJeAbfrage) {
        const std::size_t ende = std::min(ids.size(), anfang + kIDsJeAbfrage);
        QVariantList gebunden;
        QString platzhalter;
        for (std::size_t i = anfang; i < ende; ++i) {
            gebunden << ids[i];
            platzhalter += i == anfang ? QStringLiteral("?") : QStringLiteral(", ?");
        }
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT tblBelegung.ID, tblBelegung.Anz_Kinder, Address.LastName FROM tblBelegung "
                           "LEFT JOIN Address ON tblBelegung.IDAdressRechnung = Address.ID WHERE tblBelegung.ID IN (")
                + platzhalter + QLatin1Char(')'),
            gebunden);
        for (; !rs.eof(); rs.moveNext()) {
            Zusatzwerte &w = werte[rs.value(0).toInt()];
            w.kinder = rs.value(1).isNull() ? 0 : alsInteger(rs.value(1));
            w.firma = alsTextOderLeer(rs.value(2));
        }
    }
    return werte;
}

} // namespace

QString FilterBeschreibung(const QStringList &überschriften, const QStringList &filter)
{
    QStringList teile;
    for (qsizetype i = 0; i < filter.size(); ++i) {
        if (!filter[i].isEmpty())
            teile << überschriften.value(i) + QStringLiteral(": ") + filter[i];
    }
    return teile.isEmpty() ? QString() : QStringLiteral("Gesetzte Filter: ") + teile.join(QStringLiteral(", "));
}

void AllgemeineListeErstellen(Listenfenster &fenster, const Listenzeilen &quelle, const QString &Titel,
                              const QString &Zeitraum, const QString &Filter, bool Drucken)
{
    ListenlaufAusführen(fenster, [&] {
        // Each row up to its Firma, and from there to its ID.
        struct Zeile {
            qint32 id;
            QString vorne;
            QString hinten;
        };
        std::vector<Zeile> zeilen;
        zeilen.reserve(std::size_t(std::max(quelle.anzahl, 0)));
        for (int r = 0; r < quelle.anzahl; ++r) {
            const auto wert = [&](int i) { return plat::word::dataFieldText(quelle.wert(r, i)); };
            auto felder = [&](int von, int bis) {
                QString t;
                for (int i = von; i <= bis; ++i)
                    t += QLatin1Char(';') + wert(i);
                return t;
            };
            const QString id = quelle.wert(r, kIDPosition);
            const auto zitiert = [&](int i) { return plat::word::quotedDataFieldText(quelle.wert(r, i)); };
            zeilen.push_back({id.toInt(), zitiert(kInfoPosition) + QLatin1Char(';') + wert(0) + felder(2, 7),
                              felder(9, 20) + QLatin1Char(';') + zitiert(21) + QLatin1Char(';') + zitiert(22)
                                  + felder(23, 27) + QStringLiteral(";;") + plat::word::dataFieldText(id)});
        }
        if (zeilen.empty()) {
            plat::msgBox(QStringLiteral("Keine Daten"), plat::vbOKOnly, kDatenDrucken);
            return;
        }
        if (zeilen.size() > 50
            && plat::msgBox(QStringLiteral("Dieser Vorgang druckt %1 Datensätze. Vorgang fortsetzen?").arg(zeilen.size()),
                            plat::vbOKCancel, kDatenDrucken) != plat::vbOK)
            return;
        std::vector<qint32> ids;
        ids.reserve(zeilen.size());
        for (const Zeile &z : zeilen)
            ids.push_back(z.id);
        const QHash<qint32, Zusatzwerte> zusatz = ZusatzwerteLesen(ids);
        QString gesammelt = ListenKopfzeilen(Titel, Zeitraum, Filter);
        for (const Zeile &z : zeilen) {
            const Zusatzwerte w = zusatz.value(z.id);
            gesammelt += z.vorne + QLatin1Char(';') + plat::word::dataFieldText(w.firma) + z.hinten + QStringLiteral(";;;;")
                         + QString::number(w.kinder) + QLatin1Char('~');
        }
        ListeAusgeben(gesammelt, Drucken, QStringLiteral("allgdru.doc"), QStringLiteral("AusdruckErg"));
    });
}

} // namespace stavenor
