// The plan's period query and the repaint with its result.
#include "main/plan/planabfrage.h"

#include "main/startup/laengsteraufenthalt.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbrt.h"
#include "platform/db/recordset.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace stavenor {

namespace {

// The columns of the period query, in this order.
enum Spalte {
    sID,
    sZimmernummer,
    sVon,
    sBis,
    sGastID,
    sKürzel,
    sAnzahlGäste,
    sGelöscht,
    sChecked,
    sIDAdressRechnung,
    sBelegungsart,
    sVorname,
    sNachname,
};

} // namespace

const QString &PlanPeriodenabfrage()
{
    static const QString sql = QStringLiteral(
        "SELECT tblBelegung.ID, tblBelegung.Zimmernummer, tblBelegung.Von, tblBelegung.Bis, tblBelegung.GastID, "
        "tblBelegung.Kürzel, tblBelegung.AnzahlGäste, tblBelegung.Gelöscht, tblBelegung.Checked, "
        "tblBelegung.IDAdressRechnung, tblBelegung.Belegungsart, Address.FirstName, Address.LastName "
        "FROM tblBelegung LEFT JOIN Address ON tblBelegung.GastID = Address.ID "
        "WHERE tblBelegung.Von >= ? AND tblBelegung.Von <= ? AND tblBelegung.Bis >= ?");
    return sql;
}

const QString &PlanPeriodenabfrageMitLangen()
{
    static const QString sql = [] {
        QString s = PlanPeriodenabfrage();
        const qsizetype wo = s.indexOf(QStringLiteral("WHERE "));
        const QString bedingung = s.mid(wo + 6);
        s.truncate(wo);
        return s + QStringLiteral("WHERE (tblBelegung.Von >= ? AND tblBelegung.Von <= ? AND tblBelegung.Bis >= ?) OR "
                                  "(tblBelegung.rowid IN (SELECT value FROM json_each(?)) AND ") +
               bedingung + QStringLiteral(")");
    }();
    return sql;
}

namespace {

int zahl(const QVariant &wert)
{
    // Whole numbers of the range as they are; everything else (decimals,
    // texts, numbers too large) as CLng reads it.
    switch (wert.typeId()) {
    case QMetaType::Int:
        return wert.value<int>();
    case QMetaType::LongLong: {
        const qlonglong z = wert.value<qlonglong>();
        if (z >= std::numeric_limits<qint32>::min() && z <= std::numeric_limits<qint32>::max())
            return int(z);
        break;
    }
    default:
        break;
    }
    return wert.isNull() ? 0 : plat::CLng(wert);
}

bool wahr(const QVariant &wert)
{
    return !wert.isNull() && wert.toBool();
}

QString text(const QVariant &wert)
{
    return wert.isNull() ? QString() : wert.toString();
}

// A text field: straight from the result where it holds a plain text.
QString text(const plat::db::Recordset &rs, int spalte)
{
    QString t;
    if (rs.plainText(spalte, t))
        return t;
    return text(rs.value(spalte));
}

QDateTime datum(const QVariant &wert)
{
    if (wert.typeId() == QMetaType::QDateTime)
        return wert.toDateTime();
    if (wert.typeId() == QMetaType::QDate)
        return QDateTime(wert.toDate(), QTime(0, 0));
    throw plat::VbError(plat::err::TypeMismatch);
}

// A whole number as the engine compares it with another: only a value
// stored as a whole number.
std::optional<qint64> schlüssel(const QVariant &wert)
{
    if (wert.typeId() == QMetaType::Int)
        return wert.value<int>();
    if (wert.typeId() == QMetaType::LongLong)
        return wert.value<qlonglong>();
    return std::nullopt;
}

// The few rows of the room table and of the booking types that the
// reservations of a period refer to, read once per period and looked up by
// number in place of a join on every reservation (which costs more than
// the rest of its row).
struct Nachschlagen {
    struct Zimmer {
        QVariant NeueNummer;
        QVariant Standardgäste; // AnzahlGästeDefault
    };
    struct Art {
        bool Angebot = false; // named "Angebot", in any case
    };
    QHash<qint64, Zimmer> zimmer;
    QHash<qint64, Art> arten;

    explicit Nachschlagen(plat::db::Database &db)
    {
        plat::db::Recordset z = db.openRecordset(QStringLiteral(
            "SELECT tbZimmernummern.Zimmernummer, tbZimmernummern.NeueNummer, tbZimmernummern.AnzahlGästeDefault "
            "FROM tbZimmernummern"));
        for (; !z.eof(); z.moveNext())
            if (const std::optional<qint64> nr = schlüssel(z.value(0)))
                zimmer.insert(*nr, Zimmer{z.value(1), z.value(2)});
        plat::db::Recordset b = db.openRecordset(
            QStringLiteral("SELECT tbBelegArten.BelegungsID, tbBelegArten.BelegungsArt FROM tbBelegArten"));
        for (; !b.eof(); b.moveNext())
            if (const std::optional<qint64> nr = schlüssel(b.value(0)))
                arten.insert(*nr, Art{text(b.value(1)).toLower() == QStringLiteral("angebot")});
    }
};

// The room's default number of guests less the booked one, as the engine
// subtracts them: empty when either is.
int gästeDifferenz(const QVariant &standard, const QVariant &gebucht)
{
    if (standard.isNull() || gebucht.isNull())
        return 0;
    const std::optional<qint64> a = schlüssel(standard);
    const std::optional<qint64> b = schlüssel(gebucht);
    if (a && b)
        return zahl(QVariant(*a - *b));
    return plat::CLng(plat::CDbl(standard) - plat::CDbl(gebucht));
}

PlanReservierung reservierung(const plat::db::Recordset &rs, const Nachschlagen &n)
{
    PlanReservierung r;
    r.lnIdBelegung = zahl(rs.value(sID));
    r.dtmVon = datum(rs.value(sVon));
    r.dtmBis = datum(rs.value(sBis));
    const QVariant zimmer = rs.value(sZimmernummer);
    r.ZiNr = zahl(zimmer);
    const QVariant art = rs.value(sBelegungsart);
    const std::optional<qint64> artNr = schlüssel(art);
    const auto bekannteArt = artNr ? n.arten.constFind(*artNr) : n.arten.constEnd();
    r.ArtBekannt = bekannteArt != n.arten.constEnd();
    r.intArt = art.isNull() ? 0 : zahl(art);
    r.bGelöscht = wahr(rs.value(sGelöscht));
    r.Check = wahr(rs.value(sChecked));
    const QVariant gäste = rs.value(sAnzahlGäste);
    const std::optional<qint64> zimmerNr = schlüssel(zimmer);
    const auto raum = zimmerNr ? n.zimmer.constFind(*zimmerNr) : n.zimmer.constEnd();
    if (raum != n.zimmer.constEnd()) {
        r.BElegDiff = gästeDifferenz(raum->Standardgäste, gäste);
        r.SZimmerBez = text(raum->NeueNummer);
    }
    r.sVorname = text(rs, sVorname);
    r.sNachname = text(rs, sNachname);
    r.lnIDAdresse = zahl(rs.value(sGastID));
    r.lnIdAdrRechnung = zahl(rs.value(sIDAdressRechnung));
    r.iAnzGaeste = zahl(gäste);
    r.sKuerzel = text(rs, sKürzel);
    r.BAngebot = r.ArtBekannt && bekannteArt->Angebot;
    return r;
}

} // namespace

std::vector<PlanReservierung> PlanBelegungenLesen(plat::db::Database &db, const QDateTime &anfang, int tage,
                                                  QString *fehler)
{
    const QDate start = anfang.date();
    const QDateTime ende(start.addDays(tage), QTime(0, 0));
    const QDateTime abreiseAb(start.addDays(-5), QTime(0, 0));
    const qint64 längster = LängsterAufenthalt(db);
    const QDateTime anreiseAb = abreiseAb.addDays(-längster);
    const Nachschlagen nachschlagen(db);
    plat::db::Recordset rs;
    if (längster <= kKurzerAufenthalt) {
        rs = db.openRecordset(PlanPeriodenabfrage(), {anreiseAb, ende, abreiseAb});
    } else {
        // The short stays through the arrival index from kKurzerAufenthalt
        // days before the earliest departure, the long ones that may touch
        // the period by their rows (a day's margin on each side for times
        // and zones; the query's own bounds decide).
        const QDateTime kurzAb = abreiseAb.addDays(-kKurzerAufenthalt);
        const double jAbreise = double(abreiseAb.date().toJulianDay()) - 0.5;
        const double jKurz = double(kurzAb.date().toJulianDay()) - 0.5;
        QByteArray zeilen = "[";
        for (const LangerAufenthalt &l : LangeAufenthalte(db)) {
            const bool lesbar = !std::isnan(l.Von) && !std::isnan(l.Bis);
            if (lesbar && (l.Bis < jAbreise - 1 || l.Von >= jKurz + 2))
                continue;
            if (zeilen.size() > 1)
                zeilen += ',';
            zeilen += QByteArray::number(l.Zeile);
        }
        zeilen += ']';
        rs = db.openRecordset(PlanPeriodenabfrageMitLangen(),
                              {kurzAb, ende, abreiseAb, QString::fromLatin1(zeilen), anreiseAb, ende, abreiseAb});
    }
    std::vector<PlanReservierung> liste;
    liste.reserve(size_t(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext()) {
        try {
            liste.push_back(reservierung(rs, nachschlagen));
        } catch (const plat::VbError &e) {
            if (fehler && fehler->isEmpty())
                *fehler = e.description();
        }
    }
    // Sorted here rather than by the engine, which would copy every row of
    // the result into a sorter first: their places by ID, then the stays.
    std::vector<std::pair<qint32, size_t>> folge(liste.size());
    for (size_t i = 0; i < liste.size(); ++i)
        folge[i] = {liste[i].lnIdBelegung, i};
    std::stable_sort(folge.begin(), folge.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<PlanReservierung> sortiert;
    sortiert.reserve(liste.size());
    for (const auto &[id, i] : folge)
        sortiert.push_back(std::move(liste[i]));
    return sortiert;
}

void subReservierungen(PlanAnsicht &a, const QString &Anfang, int inttage)
{
    std::vector<PlanReservierung> liste;
    QString zeilenfehler;
    try {
        liste = PlanBelegungenLesen(Hauptdatenbank, plat::CDate(Anfang), inttage, &zeilenfehler);
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
        return;
    }
    subMarkierenWochenenden(a);
    for (const PlanReservierung &r : liste)
        subMarkieren(a, r);
    MarkierungZeigen(a);
    if (!zeilenfehler.isEmpty())
        plat::msgBox(zeilenfehler, plat::vbInformation, FensterTitel);
}

} // namespace stavenor
