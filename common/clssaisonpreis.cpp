// The season price calculation. The room number and the days go into the
// statements as bound values, the price column is one of four fixed names,
// and the season texts are compared in C++ after reading, because the
// engine's text comparison ignores letter case.
#include "common/clssaisonpreis.h"

#include "common/betraege.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <limits>

using plat::db::Recordset;

namespace {

// What belongs to each season group, in the order of SaisonAnteile: its text,
// the label of its message line and its price column ("" for the default).
struct GruppenAngaben {
    QString text;
    QString zeile;
    QString preisFeld;
};

const GruppenAngaben kGruppen[] = {
    {QStringLiteral("Hauptsaison"), QStringLiteral(" Hauptsaison, Preis: "), QStringLiteral("PreisHauptsaison")},
    {QStringLiteral("Zwischensaison"), QStringLiteral(" Zwischensaison, Preis: "),
     QStringLiteral("PreisZwischensaison")},
    {QStringLiteral("Nebensaison"), QStringLiteral(" Nebensaison, Preis: "), QStringLiteral("PreisNebensaison")},
    {QStringLiteral("Sondersaison"), QStringLiteral(" Sondersaison, Preis: "), QStringLiteral("PreisSondersaison")},
    {QStringLiteral("Ohne Saison"), QStringLiteral(" ohne Saison, Standardpreis: "), QString()},
};

constexpr int kSaisons = 4; // the groups before "Ohne Saison"

const QString kGefunden = QStringLiteral("Folgende Saisonzeiten und Preise wurden gefunden:");
const QString kNichtGenug = QStringLiteral(
    "Für die Berechnung der Saisonpreise liegen nicht genug Stammdaten vor. "
    " Kontrollieren Sie in den Einstellungen die Preise für die Zimmer und legen Sie Saisonzeiten fest.");

} // namespace

clsSaisonpreis::clsSaisonpreis(plat::db::Database db) : db_(std::move(db)) {}

double clsSaisonpreis::Saisonpreis_Ausrechnen(qint32 iZimmernummer, const QString &sVon, const QString &sBis,
                                              bool MitMeldung)
{
    NurOhneSaison = 0;
    bool fehlgeschlagen = false;
    QString meldung;
    double summe = 0;
    const QDateTime von = plat::CDate(sVon);
    const QDateTime bis = plat::CDate(sBis);

    if (!ZimmerHatSaisonpreise(iZimmernummer)) {
        fehlgeschlagen = true;
    } else {
        // The night walk: the arrival day's night counts, the departure day's
        // does not. A departure before the arrival gives no night.
        qint64 naechte[5] = {};
        const qint64 anzahl = plat::DateDiff(QStringLiteral("d"), von, bis);
        if (anzahl > 0) {
            const QList<Periode> perioden = SaisonzeitenLesen(von, von.addDays(anzahl - 1));
            for (qint64 n = 0; n < anzahl; ++n) {
                const QString saison = SaisonVonTag(perioden, von.addDays(n));
                int gruppe = OhneSaison;
                for (int g = 0; g < kSaisons; ++g)
                    if (saison == kGruppen[g].text)
                        gruppe = g;
                ++naechte[gruppe];
            }
        }
        for (const qint64 n : naechte)
            if (n > std::numeric_limits<short>::max())
                throw plat::VbError(plat::err::Overflow);

        for (int g = Hauptsaison; g <= OhneSaison; ++g) {
            SaisonAnteil &anteil = SaisonAnteile[size_t(g)];
            if (naechte[g] == 0) {
                anteil = SaisonAnteil{0, kGruppen[g].text, 0, 0};
                continue;
            }
            if (g != OhneSaison || NurOhneSaison > 0)
                ++NurOhneSaison;
            // The price per night as it is shown, to the cent, so that each
            // part is its nights times the shown price.
            const double preis = stavenor::Gerundet(SaisonpreisLesen(iZimmernummer, Gruppe(g)));
            if (preis == 0) {
                fehlgeschlagen = true;
                continue;
            }
            const short n = short(naechte[g]);
            if (g != Hauptsaison)
                meldung += QChar(13);
            meldung += QString::number(n) + (n == 1 ? QStringLiteral(" Nacht") : QStringLiteral(" Nächte")) +
                       kGruppen[g].zeile + plat::Format(preis, QStringLiteral("#,##0.00")) +
                       QStringLiteral(" pro Nacht");
            anteil = SaisonAnteil{n, kGruppen[g].text, preis, stavenor::Gerundet(n * preis)};
            summe = stavenor::Gerundet(summe + anteil.Betrag);
        }
        bool saisonNacht = false;
        for (int g = 0; g < kSaisons; ++g)
            saisonNacht = saisonNacht || naechte[g] > 0;
        if (!saisonNacht)
            fehlgeschlagen = true;
    }

    if (fehlgeschlagen) {
        if (MitMeldung)
            plat::msgBox(kNichtGenug, plat::vbOKOnly);
        return 0;
    }
    if (MitMeldung)
        plat::msgBox(kGefunden + QChar(13) + meldung, plat::vbOKOnly);
    return summe;
}

bool clsSaisonpreis::ZimmerHatSaisonpreise(qint32 zimmer)
{
    Recordset rs = db_.openRecordset(
        QStringLiteral("SELECT Zimmernummer FROM tbZimmernummern WHERE Zimmernummer = ? "
                       "AND PreisNebensaison IS NULL AND PreisZwischensaison IS NULL "
                       "AND PreisHauptsaison IS NULL AND PreisSondersaison IS NULL"),
        {zimmer});
    return rs.eof();
}

double clsSaisonpreis::SaisonpreisLesen(qint32 zimmer, Gruppe gruppe)
{
    const QString feld = kGruppen[gruppe].preisFeld;
    Recordset rs = db_.openRecordset(QStringLiteral("SELECT PreisDefault") +
                                         (feld.isEmpty() ? QString() : QStringLiteral(", ") + feld) +
                                         QStringLiteral(" FROM tbZimmernummern WHERE Zimmernummer = ?"),
                                     {zimmer});
    if (rs.eof())
        return 0;
    if (!feld.isEmpty() && !rs.value(1).isNull())
        return plat::CDbl(rs.value(1));
    const plat::db::Value standard = rs.value(0);
    return standard.isNull() ? 0.0 : plat::CDbl(standard);
}

QList<clsSaisonpreis::Periode> clsSaisonpreis::SaisonzeitenLesen(const QDateTime &erste, const QDateTime &letzte)
{
    Recordset rs = db_.openRecordset(
        QStringLiteral("SELECT Start, Ende, Saisonbezeichnung FROM tbSaisonzeiten "
                       "WHERE Start <= ? AND Ende > ? ORDER BY IDSaisonzeiten"),
        {letzte, erste});
    QList<Periode> perioden;
    for (; !rs.eof(); rs.moveNext()) {
        const plat::db::Value name = rs.value(2);
        perioden.append(Periode{rs.value(0).toDateTime(), rs.value(1).toDateTime(),
                                name.isNull() ? std::nullopt : std::optional<QString>(name.toString())});
    }
    return perioden;
}

QString clsSaisonpreis::SaisonVonTag(const QList<Periode> &perioden, const QDateTime &tag)
{
    for (const Periode &p : perioden)
        if (p.Start <= tag && tag < p.Ende) {
            if (!p.Saisonbezeichnung)
                throw plat::VbError(plat::err::InvalidUseOfNull);
            return *p.Saisonbezeichnung;
        }
    return QString();
}
