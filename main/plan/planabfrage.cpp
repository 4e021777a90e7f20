// The plan's period query and the repaint with its result.
#include "main/plan/planabfrage.h"

#include "main/startup/laengsteraufenthalt.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbrt.h"
#include "platform/db/recordset.h"
#include "platform/db/values.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace stavenor {

namespace {

// The columns of the reading of rows, in this order.
enum Spalte {
    sZeile,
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
    sAbreiseSchlüssel,
};

// A departure stored as a date text of the one form "yyyy-mm-dd hh:mm:ss"
// sorts as text as the number of its digits sorts.
const QString kDatumstext = QStringLiteral("[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]");

// The rows named by a JSON array of row numbers, with the columns of Spalte.
const QString &PlanZeilenabfrage()
{
    static const QString sql =
        QStringLiteral("SELECT tblBelegung.rowid, tblBelegung.ID, tblBelegung.Zimmernummer, tblBelegung.Von, "
                       "tblBelegung.Bis, tblBelegung.GastID, tblBelegung.Kürzel, tblBelegung.AnzahlGäste, "
                       "tblBelegung.Gelöscht, tblBelegung.Checked, tblBelegung.IDAdressRechnung, "
                       "tblBelegung.Belegungsart, CASE WHEN typeof(tblBelegung.Bis) = 'text' AND tblBelegung.Bis "
                       "GLOB '%1' THEN CAST(substr(tblBelegung.Bis, 1, 4) || substr(tblBelegung.Bis, 6, 2) || "
                       "substr(tblBelegung.Bis, 9, 2) || substr(tblBelegung.Bis, 12, 2) || substr(tblBelegung.Bis, "
                       "15, 2) || substr(tblBelegung.Bis, 18, 2) AS INTEGER) END "
                       "FROM tblBelegung WHERE tblBelegung.rowid IN (SELECT value FROM json_each(?))")
            .arg(kDatumstext);
    return sql;
}

// Of the rows named by a JSON array, those leaving on or after a day.
const QString &PlanAbreisezeilen()
{
    static const QString sql =
        QStringLiteral("SELECT tblBelegung.rowid FROM tblBelegung WHERE tblBelegung.rowid IN (SELECT value FROM "
                       "json_each(?)) AND tblBelegung.Bis >= ?");
    return sql;
}

} // namespace

const QString &PlanAnreisezeilen()
{
    static const QString sql = QStringLiteral(
        "SELECT tblBelegung.rowid FROM tblBelegung WHERE tblBelegung.Von >= ? AND tblBelegung.Von <= ?");
    return sql;
}

const QString &PlanLangeZeilen()
{
    static const QString sql = QStringLiteral(
        "SELECT tblBelegung.rowid FROM tblBelegung WHERE tblBelegung.rowid IN (SELECT value FROM json_each(?)) AND "
        "tblBelegung.Von >= ? AND tblBelegung.Von <= ? AND NOT (tblBelegung.Von >= ? AND tblBelegung.Von <= ?)");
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

// A field of the current row, read straight from the result where it holds
// a whole number, else as a value.
plat::db::Value feld(const plat::db::Recordset &rs, int spalte)
{
    qint64 z = 0;
    if (rs.plainInteger(spalte, z))
        return plat::db::Value(qlonglong(z));
    return rs.value(spalte);
}

// Whole numbers as the JSON array that a statement takes apart with
// json_each, bound as one parameter.
QString jsonZahlen(const std::vector<qint64> &zahlen)
{
    QByteArray json = "[";
    for (const qint64 z : zahlen) {
        if (json.size() > 1)
            json += ',';
        json += QByteArray::number(z);
    }
    json += ']';
    return QString::fromLatin1(json);
}

// What a reading kept of a file, per file (by its name) while nothing is
// written to it (its change stamp `stand`): forgotten on the first reading
// after a write, by this connection or another, and not kept at all inside a
// transaction (no stamp), where every reading reads its own.
template <typename T>
T &gemerkt(plat::db::Database &db, const QString &stand)
{
    struct Gemerkt {
        QString Stand;
        T Wert;
    };
    static QHash<QString, Gemerkt> alle;
    Gemerkt &g = alle[db.name()];
    if (stand.isEmpty() || stand != g.Stand) {
        g.Wert = T{};
        g.Stand = stand;
    }
    return g.Wert;
}

// The guests' names by their address number, as a join of the period's
// reservations with the addresses would give them (none for a number no
// address has), kept so that a period shown again or moved by a few days
// reads only the addresses it did not show before.
struct Gastname {
    QString Vorname, Nachname;
};

// Gives each reservation of `liste` the names of its guest `gäste[i]` (the
// stored guest number).
void gastnamenEintragen(plat::db::Database &db, const QString &stand, std::vector<PlanReservierung> &liste,
                        const std::vector<QVariant> &gäste)
{
    QHash<qint64, Gastname> &bekannt = gemerkt<QHash<qint64, Gastname>>(db, stand);
    QHash<qint64, Gastname> neu;
    std::vector<qint64> fehlend;
    for (const QVariant &gast : gäste) {
        const std::optional<qint64> nr = schlüssel(gast);
        if (nr && !bekannt.contains(*nr) && !neu.contains(*nr)) {
            fehlend.push_back(*nr);
            neu.insert(*nr, Gastname{});
        }
    }
    if (!fehlend.empty()) {
        plat::db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT Address.ID, Address.FirstName, Address.LastName FROM Address "
                           "WHERE Address.ID IN (SELECT value FROM json_each(?))"),
            {jsonZahlen(fehlend)});
        for (; !rs.eof(); rs.moveNext())
            if (const std::optional<qint64> nr = schlüssel(feld(rs, 0)))
                neu.insert(*nr, Gastname{text(rs, 1), text(rs, 2)});
        // Kept only once they are all read.
        bekannt.insert(neu);
    }
    for (size_t i = 0; i < liste.size(); ++i) {
        const QVariant &gast = gäste[i];
        if (const std::optional<qint64> nr = schlüssel(gast)) {
            const Gastname &n = bekannt[*nr];
            liste[i].sVorname = n.Vorname;
            liste[i].sNachname = n.Nachname;
        } else if (!gast.isNull()) {
            // A number stored as a decimal or a text: compared as the join
            // compares it.
            plat::db::Recordset rs = db.openRecordset(
                QStringLiteral("SELECT Address.FirstName, Address.LastName FROM Address WHERE Address.ID = ?"), {gast});
            if (!rs.eof()) {
                liste[i].sVorname = text(rs, 0);
                liste[i].sNachname = text(rs, 1);
            }
        }
    }
}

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

// The reservation of the current row; `gast` is its stored guest number.
PlanReservierung reservierung(const plat::db::Recordset &rs, const Nachschlagen &n, const QVariant &gast)
{
    PlanReservierung r;
    r.lnIdBelegung = zahl(feld(rs, sID));
    r.dtmVon = datum(rs.value(sVon));
    r.dtmBis = datum(rs.value(sBis));
    const QVariant zimmer = feld(rs, sZimmernummer);
    r.ZiNr = zahl(zimmer);
    const QVariant art = feld(rs, sBelegungsart);
    const std::optional<qint64> artNr = schlüssel(art);
    const auto bekannteArt = artNr ? n.arten.constFind(*artNr) : n.arten.constEnd();
    r.ArtBekannt = bekannteArt != n.arten.constEnd();
    r.intArt = art.isNull() ? 0 : zahl(art);
    r.bGelöscht = wahr(feld(rs, sGelöscht));
    r.Check = wahr(feld(rs, sChecked));
    const QVariant gäste = feld(rs, sAnzahlGäste);
    const std::optional<qint64> zimmerNr = schlüssel(zimmer);
    const auto raum = zimmerNr ? n.zimmer.constFind(*zimmerNr) : n.zimmer.constEnd();
    if (raum != n.zimmer.constEnd()) {
        r.BElegDiff = gästeDifferenz(raum->Standardgäste, gäste);
        r.SZimmerBez = text(raum->NeueNummer);
    }
    r.lnIDAdresse = zahl(gast);
    r.lnIdAdrRechnung = zahl(feld(rs, sIDAdressRechnung));
    r.iAnzGaeste = zahl(gäste);
    r.sKuerzel = text(rs, sKürzel);
    r.BAngebot = r.ArtBekannt && bekannteArt->Angebot;
    return r;
}

} // namespace

namespace {

// What a reading took of a row of tblBelegung, by its row number: its
// departure as the number of its digits (-1 when it is not stored as a
// plain date text) and the reservation, or why it could not be read.
struct Periodenzeile {
    qint64 AbreiseSchlüssel = -1;
    PlanReservierung Reservierung;
    QString Fehler;
};

// The number of the digits of the date text that a day is bound as, -1 when
// that text is not of the one form.
qint64 datumsschlüssel(const QDateTime &tag)
{
    const QByteArray text = plat::db::detail::dateTextUtf8(tag);
    static const QByteArray kForm = "dddd-dd-dd dd:dd:dd";
    if (text.size() != kForm.size())
        return -1;
    qint64 zahl = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool ziffer = text[i] >= '0' && text[i] <= '9';
        if (kForm[i] == 'd' ? !ziffer : text[i] != kForm[i])
            return -1;
        if (ziffer)
            zahl = zahl * 10 + (text[i] - '0');
    }
    return zahl;
}

// Reads the rows `zeilen` into `bekannt`; kept only once they are all read.
void zeilenLesen(plat::db::Database &db, const QString &stand, const std::vector<qint64> &zeilen,
                 QHash<qint64, Periodenzeile> &bekannt)
{
    const Nachschlagen nachschlagen(db);
    plat::db::Recordset rs = db.openRecordset(PlanZeilenabfrage(), {jsonZahlen(zeilen)});
    std::vector<qint64> nummern;
    std::vector<Periodenzeile> neu;
    std::vector<PlanReservierung> liste;
    std::vector<QVariant> gäste;
    neu.reserve(size_t(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext()) {
        const std::optional<qint64> zeile = schlüssel(feld(rs, sZeile));
        if (!zeile)
            continue;
        Periodenzeile p;
        if (const std::optional<qint64> abreise = schlüssel(feld(rs, sAbreiseSchlüssel)))
            p.AbreiseSchlüssel = *abreise;
        try {
            QVariant gast = feld(rs, sGastID);
            liste.push_back(reservierung(rs, nachschlagen, gast));
            gäste.push_back(std::move(gast));
        } catch (const plat::VbError &e) {
            p.Fehler = e.description();
        }
        nummern.push_back(*zeile);
        neu.push_back(std::move(p));
    }
    rs.close();
    gastnamenEintragen(db, stand, liste, gäste);
    size_t gelesen = 0;
    for (size_t i = 0; i < neu.size(); ++i) {
        if (neu[i].Fehler.isEmpty())
            neu[i].Reservierung = std::move(liste[gelesen++]);
        bekannt.insert(nummern[i], std::move(neu[i]));
    }
}

} // namespace

std::vector<PlanReservierung> PlanBelegungenLesen(plat::db::Database &db, const QDateTime &anfang, int tage,
                                                  QString *fehler)
{
    const QDate start = anfang.date();
    const QDateTime ende(start.addDays(tage), QTime(0, 0));
    const QDateTime abreiseAb(start.addDays(-5), QTime(0, 0));
    const QString stand = db.changeStamp();
    const qint64 längster = LängsterAufenthalt(db, stand);
    const QDateTime anreiseAb = abreiseAb.addDays(-längster);

    // The rows that arrive within the bounds, by the arrival index alone;
    // with a long stay stored, the short ones from kKurzerAufenthalt days
    // before the earliest departure and the long ones that may touch the
    // period by their rows (a day's margin on each side for times and zones;
    // the statement's own bounds decide).
    std::vector<qint64> zeilen;
    auto zeilenNehmen = [&](const QString &sql, const QVariantList &parameter) {
        plat::db::Recordset rs = db.openRecordset(sql, parameter);
        zeilen.reserve(zeilen.size() + size_t(rs.recordCount()));
        for (; !rs.eof(); rs.moveNext())
            if (const std::optional<qint64> z = schlüssel(feld(rs, 0)))
                zeilen.push_back(*z);
    };
    if (längster <= kKurzerAufenthalt) {
        zeilenNehmen(PlanAnreisezeilen(), {anreiseAb, ende});
    } else {
        const QDateTime kurzAb = abreiseAb.addDays(-kKurzerAufenthalt);
        const double jAbreise = double(abreiseAb.date().toJulianDay()) - 0.5;
        const double jKurz = double(kurzAb.date().toJulianDay()) - 0.5;
        std::vector<qint64> lange;
        for (const LangerAufenthalt &l : LangeAufenthalte(db, stand)) {
            const bool lesbar = !std::isnan(l.Von) && !std::isnan(l.Bis);
            if (!lesbar || (l.Bis >= jAbreise - 1 && l.Von < jKurz + 2))
                lange.push_back(l.Zeile);
        }
        zeilenNehmen(PlanAnreisezeilen(), {kurzAb, ende});
        if (!lange.empty())
            zeilenNehmen(PlanLangeZeilen(), {jsonZahlen(lange), anreiseAb, ende, kurzAb, ende});
    }

    // What is not yet known of them is read; of a row read at this stamp
    // before, only whether it leaves late enough is asked.
    QHash<qint64, Periodenzeile> &bekannt = gemerkt<QHash<qint64, Periodenzeile>>(db, stand);
    std::vector<qint64> fehlend;
    for (const qint64 z : zeilen)
        if (!bekannt.contains(z))
            fehlend.push_back(z);
    if (!fehlend.empty())
        zeilenLesen(db, stand, fehlend, bekannt);

    // Departures stored as plain date texts are compared here, as the
    // engine compares them; any other departure by the engine.
    const qint64 abreiseSchlüssel = datumsschlüssel(abreiseAb);
    std::vector<qint64> zweifelhaft;
    for (const qint64 z : zeilen) {
        const auto it = bekannt.constFind(z);
        if (it != bekannt.constEnd() && (it->AbreiseSchlüssel < 0 || abreiseSchlüssel < 0))
            zweifelhaft.push_back(z);
    }
    QSet<qint64> spätGenug;
    if (!zweifelhaft.empty()) {
        plat::db::Recordset rs = db.openRecordset(PlanAbreisezeilen(), {jsonZahlen(zweifelhaft), abreiseAb});
        for (; !rs.eof(); rs.moveNext())
            if (const std::optional<qint64> z = schlüssel(feld(rs, 0)))
                spätGenug.insert(*z);
    }

    std::vector<PlanReservierung> liste;
    liste.reserve(zeilen.size());
    for (const qint64 z : zeilen) {
        const auto it = bekannt.constFind(z);
        if (it == bekannt.constEnd())
            continue; // gone since
        const bool dabei = it->AbreiseSchlüssel >= 0 && abreiseSchlüssel >= 0 ? it->AbreiseSchlüssel >= abreiseSchlüssel
                                                                               : spätGenug.contains(z);
        if (!dabei)
            continue;
        if (!it->Fehler.isEmpty()) {
            if (fehler && fehler->isEmpty())
                *fehler = it->Fehler;
            continue;
        }
        liste.push_back(it->Reservierung);
    }
    // What is kept stays about as large as a period: rows of periods long
    // left are forgotten.
    if (bekannt.size() > 2 * qsizetype(zeilen.size()) + 1000) {
        QHash<qint64, Periodenzeile> behalten;
        for (const qint64 z : zeilen)
            if (const auto it = bekannt.constFind(z); it != bekannt.constEnd())
                behalten.insert(z, *it);
        bekannt = std::move(behalten);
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
