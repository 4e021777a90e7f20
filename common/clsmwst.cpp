// The VAT object.
#include "common/clsmwst.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/db/recordset.h"

#include <QSet>

using plat::db::Recordset;

namespace {

// The rates valid on the date bound twice.
const QString kGueltigAm = QStringLiteral("(GUeltigBis IS NULL OR GUeltigBis >= ?) AND (GUeltigseit IS NULL OR GUeltigseit <= ?)");

} // namespace

clsMWST::clsMWST(plat::db::Database &db) : db_(db) {}

QString clsMWST::AktuelleMwStErmitteln(bool HeutigesDatum, const QString &SDatum)
{
    Q_UNUSED(HeutigesDatum);
    QString ergebnis;
    try {
        const QDateTime datum = plat::CDate(SDatum);
        const QString abfrage = QStringLiteral("SELECT IDSteuerschluessel, Steuersatz, GUeltigBis, GUeltigseit, Standard, "
                                               "StandardGueltigBis FROM tbSteuerschluessel WHERE ") +
                                kGueltigAm + QStringLiteral(" ORDER BY Steuersatz DESC");
        Recordset rs = db_.openRecordset(abfrage, {datum, datum});
        if (rs.eof()) {
            rs.close();
            // Only an empty table gets the default rate: a further standard
            // rate without dates would change the VAT of every later document.
            if (db_.openRecordset(QStringLiteral("SELECT count(*) FROM tbSteuerschluessel")).value(0).toLongLong() > 0) {
                plat::msgBox(QStringLiteral("Der Mehrwertsteuersatz wurde noch nicht festgelegt. Bitte richten Sie "
                                            "die Sätze in den Einstellungen ein."));
                return QString();
            }
            MwStAnlegen();
            rs = db_.openRecordset(abfrage, {datum, datum});
            if (rs.eof()) {
                plat::msgBox(QStringLiteral("Der Standardmehrwertsteuersatz konnte nicht angelegt werden."));
                return QString();
            }
        }
        for (; !rs.eof(); rs.moveNext()) {
            const QVariant id = rs.value(QStringLiteral("IDSteuerschluessel"));
            ergebnis += MwStTrenner + id.toString();
            if (rs.value(QStringLiteral("Standard")).toBool()) {
                double satz = 0;
                qint32 aktuell = 0;
                if (StandardGueltig(id.toInt(), datum, satz, aktuell))
                    AktuellerMwStSatz = satz;
            }
        }
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description());
    }
    return ergebnis.mid(1);
}

bool clsMWST::StandardGueltig(qint32 IdMwst, const QDateTime &dDatum, double &dblSteuers, qint32 &AktuellID)
{
    Recordset rs = db_.openRecordset(
        QStringLiteral("SELECT IDSteuerschluessel, Steuersatz, Standard, StandardGueltigBis FROM tbSteuerschluessel "
                       "WHERE Standard <> 0 ORDER BY StandardGueltigBis, IDSteuerschluessel"));
    // The former standard rate that ends first after the date, else the
    // current one (of several, the last in key order).
    struct Kandidat {
        bool da = false;
        qint32 id = 0;
        double satz = 0;
        QDateTime bis;
    } ehemalig, aktuell;
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant bis = rs.value(QStringLiteral("StandardGueltigBis"));
        const Kandidat k{true, rs.value(QStringLiteral("IDSteuerschluessel")).toInt(),
                         rs.value(QStringLiteral("Steuersatz")).toDouble(), bis.toDateTime()};
        if (bis.isNull())
            aktuell = k;
        else if (k.bis > dDatum && (!ehemalig.da || k.bis < ehemalig.bis))
            ehemalig = k;
    }
    const Kandidat &gewinner = ehemalig.da ? ehemalig : aktuell;
    if (!gewinner.da)
        return false;
    dblSteuers = gewinner.satz;
    AktuellID = gewinner.id;
    return gewinner.id == IdMwst;
}

void clsMWST::MwStAnlegen()
{
    db_.execute(QStringLiteral("INSERT INTO tbSteuerschluessel (Steuersatz, Standard) VALUES (?, ?)"), {19.0, true});
}

bool clsMWST::MWSTInGebrauch(qint32 IdSteuer)
{
    if (!db_.openRecordset(QStringLiteral("SELECT IDRePosten FROM tbRePosten WHERE IDSteuerschlüssel = ?"), {IdSteuer})
             .eof())
        return true;
    return !db_.openRecordset(QStringLiteral("SELECT IDNachfolger FROM tbSteuerschluessel WHERE IDNachfolger = ?"),
                              {IdSteuer})
                .eof();
}

qint32 clsMWST::LetzteNummer()
{
    const QVariant max =
        db_.openRecordset(QStringLiteral("SELECT max(IDSteuerschluessel) AS LetzteNummer FROM tbSteuerschluessel")).value(0);
    return max.isNull() ? -1 : max.toInt();
}

bool clsMWST::standardVonDatum(const QString &SDatum, double &satz, qint32 &id)
{
    const QDateTime datum = plat::CDate(SDatum);
    Recordset rs = db_.openRecordset(QStringLiteral("SELECT IDSteuerschluessel FROM tbSteuerschluessel WHERE ") +
                                         kGueltigAm + QStringLiteral(" AND Standard <> 0 ORDER BY Steuersatz DESC"),
                                     {datum, datum});
    if (rs.eof())
        return false;
    StandardGueltig(rs.value(0).toInt(), datum, satz, id);
    return true;
}

qint32 clsMWST::IDMwSTStandardVonDatum(const QString &SDatum)
{
    double satz = 0;
    qint32 id = 0;
    standardVonDatum(SDatum, satz, id);
    return id;
}

double clsMWST::MwSTSSatztandardVonDatum(const QString &SDatum)
{
    double satz = 0;
    qint32 id = 0;
    standardVonDatum(SDatum, satz, id);
    return satz;
}

QVariant clsMWST::VorgaengerFinden(const QVariant &id)
{
    Recordset rs = db_.openRecordset(
        QStringLiteral("SELECT IDSteuerschluessel, IDNachfolger FROM tbSteuerschluessel WHERE IDNachfolger = ?"), {id});
    return rs.eof() ? QVariant() : rs.value(0);
}

bool clsMWST::GueltigerMwstSatzFinden(const QVariant &IDSteuerschluessel, const QString &SDatum, qint32 &IdErgebnis)
{
    const QDateTime datum = plat::CDate(SDatum);
    const auto keiner = [&] {
        GueltSteuerSatz = QVariant();
        IdErgebnis = -1;
        return false;
    };
    QSet<qint64> besucht;
    QVariant id = IDSteuerschluessel;
    while (true) {
        Recordset rs = db_.openRecordset(QStringLiteral("SELECT IDSteuerschluessel, Steuersatz, GUeltigBis, GUeltigseit, "
                                                        "IDNachfolger FROM tbSteuerschluessel WHERE IDSteuerschluessel = ?"),
                                         {id});
        if (rs.eof())
            return false;
        const qint64 schluessel = rs.value(QStringLiteral("IDSteuerschluessel")).toLongLong();
        if (besucht.contains(schluessel))
            return keiner();
        besucht.insert(schluessel);
        const QVariant seit = rs.value(QStringLiteral("GUeltigseit"));
        const QVariant bis = rs.value(QStringLiteral("GUeltigBis"));
        if (!seit.isNull() && seit.toDateTime() > datum) {
            id = VorgaengerFinden(schluessel);
            if (id.isNull())
                return keiner();
            continue;
        }
        if (bis.isNull() || bis.toDateTime() >= datum) {
            GueltSteuerSatz = rs.value(QStringLiteral("Steuersatz"));
            IdErgebnis = qint32(schluessel);
            return true;
        }
        keiner();
        id = rs.value(QStringLiteral("IDNachfolger"));
        if (id.isNull())
            return false;
    }
}
