// Document numbers, running counters and printed numbers.
#include "main/invoicing/dokumentnummern.h"

#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsfenster.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/error.h"
#include "platform/core/vbformat.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

const QString kAlle = QStringLiteral("Alle");

// The lowest value from `erwartet` on missing in the ascending values of
// `rs` (column 0), or the last value + 1 when none is missing; `erwartet`
// without rows.
qint32 ersteLücke(plat::db::Recordset &rs, qint32 erwartet = 1)
{
    for (; !rs.eof(); rs.moveNext()) {
        const qint32 wert = rs.value(0).toInt();
        if (wert != erwartet)
            return erwartet;
        ++erwartet;
    }
    return erwartet;
}

// The highest value of column 0 + 1; 1 when it is empty.
qint32 höchsterPlusEins(const QString &abfrage)
{
    const QVariant höchster = Hauptdatenbank.openRecordset(abfrage).value(0);
    return höchster.isNull() ? 1 : höchster.toInt() + 1;
}

} // namespace

qint32 NeueDokumentnummer(bool alleWiederVergeben)
{
    // Each highest number is read from its index.
    if (!alleWiederVergeben)
        return höchsterPlusEins(QStringLiteral("SELECT max(Nummer) FROM (SELECT max(ReNummer) AS Nummer FROM "
                                               "tbRechnungen UNION ALL SELECT max(IdRechnung) FROM tbZahlung)"));
    // Numbers below 1 are never given; the walk starts at 1. When the
    // documents (whose numbers are unique) hold every number from 1 to their
    // highest, only the payments' numbers above it are walked.
    plat::db::Recordset dokumente = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT count(*), max(ReNummer) FROM tbRechnungen WHERE ReNummer >= 1"));
    const qint64 anzahl = dokumente.value(0).toLongLong();
    if (anzahl > 0 && anzahl == dokumente.value(1).toLongLong()) {
        const qint32 höchste = dokumente.value(1).toInt();
        plat::db::Recordset darüber = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT DISTINCT IdRechnung FROM tbZahlung WHERE IdRechnung > ? ORDER BY IdRechnung"),
            {höchste});
        return ersteLücke(darüber, höchste + 1);
    }
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT Nummer FROM (SELECT ReNummer AS Nummer FROM tbRechnungen WHERE ReNummer IS NOT NULL "
                       "UNION SELECT IdRechnung FROM tbZahlung WHERE IdRechnung IS NOT NULL) WHERE Nummer >= 1 "
                       "ORDER BY Nummer"));
    return ersteLücke(rs);
}

qint32 clsRechnung::NaechsterReZaehler()
{
    if (FreieFüllen != kAlle)
        return höchsterPlusEins(QStringLiteral("SELECT max(ReZaehler) FROM tbRechnungen"));
    // Counters that are exactly 1 to the highest, each once, leave no gap:
    // the walk below would read every one of them and end at the highest + 1.
    {
        plat::db::Recordset stand = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT (SELECT count(*) FROM tbRechnungen WHERE ReZaehler IS NOT NULL), (SELECT count(*) "
                           "FROM (SELECT DISTINCT ReZaehler FROM tbRechnungen WHERE ReZaehler IS NOT NULL)), "
                           "(SELECT min(ReZaehler) FROM tbRechnungen), (SELECT max(ReZaehler) FROM tbRechnungen)"));
        const qint64 anzahl = stand.value(0).toLongLong();
        if (anzahl > 0 && stand.value(1).toLongLong() == anzahl && stand.value(2).toLongLong() == 1 &&
            stand.value(3).toLongLong() == anzahl)
            return qint32(anzahl) + 1;
    }
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT ReZaehler FROM tbRechnungen WHERE ReZaehler IS NOT NULL ORDER BY ReZaehler DESC"));
    if (rs.eof())
        return 1;
    const qint32 höchster = rs.value(0).toInt();
    qint32 kandidat = höchster;
    int vergeben = 0;
    // Downwards from the top: a row equal to the candidate moves both on; a
    // row below it leaves a gap, whose candidates are checked one by one.
    // Only candidates found taken count towards the bound of 50. Counters
    // start at 1: a walk that reaches 0 has found no gap.
    while (!rs.eof() && vergeben <= 50 && kandidat >= 1) {
        if (rs.value(0).toInt() == kandidat) {
            --kandidat;
            rs.moveNext();
        } else if (!ReZaehlerVorhanden(kandidat)) {
            return kandidat;
        } else {
            --kandidat;
            ++vergeben;
        }
    }
    return höchster + 1;
}

bool clsRechnung::ReZaehlerVorhanden(qint32 Zaehler)
{
    return !Hauptdatenbank
                .openRecordset(QStringLiteral("SELECT ReZaehler FROM tbRechnungen WHERE ReZaehler = ?"), {Zaehler})
                .eof();
}

qint32 clsRechnung::NaechsterBesZaehler()
{
    if (FreieFüllen != kAlle)
        return höchsterPlusEins(QStringLiteral("SELECT max(BesZaehler) FROM tbRechnungen"));
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT DISTINCT BesZaehler FROM tbRechnungen WHERE BesZaehler IS NOT NULL ORDER BY BesZaehler"));
    return ersteLücke(rs);
}

QString Dokumentbuchstabe(bool IStrechnung)
{
    if (IStrechnung)
        return QStringLiteral("R");
    return frmRechnungPo::Instanz().Ist_Angebot ? QStringLiteral("A") : QStringLiteral("B");
}

QString GedruckteNummer(const QString &buchstabe, const QString &vorNummer, qint32 zaehler,
                        const QString &datumsformat, const QString &datumText)
{
    QString nummer = buchstabe + QLatin1Char(' ') + vorNummer + QLatin1Char(' ') +
                     plat::Format(double(zaehler), QStringLiteral("0000")) + QLatin1Char(' ');
    if (!datumsformat.isEmpty())
        nummer += plat::Format(datumText, datumsformat);
    return nummer;
}

bool GedruckteNummerFehlt(const QString &feld)
{
    const QString text = feld.trimmed();
    return text.isEmpty() || text == QLatin1String("0");
}

bool GedruckteNummerVergeben(const QString &eigen, qint32 nummer)
{
    return !Hauptdatenbank
                .openRecordset(QStringLiteral("SELECT Renummer FROM tbRechnungen WHERE Renummer_eigen = ? AND "
                                              "Renummer <> ? LIMIT 1"),
                               {eigen, nummer})
                .eof();
}

void GedruckteNummerFreiPrüfen(const QString &eigen, qint32 nummer)
{
    if (!GedruckteNummerFehlt(eigen) && GedruckteNummerVergeben(eigen, nummer))
        throw plat::VbError(0, QStringLiteral("Die Nummer '%1' trägt bereits ein anderer Beleg. Bitte geben Sie eine "
                                              "andere Nummer ein.")
                                   .arg(eigen));
}

} // namespace stavenor
