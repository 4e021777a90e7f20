// The plan's period query and the repaint with its result.
#include "main/plan/planabfrage.h"

#include "main/startup/laengsteraufenthalt.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbrt.h"
#include "platform/db/recordset.h"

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
    sBelegungsID,
    sBelegungsArtName,
    sVorname,
    sNachname,
    sNeueNummer,
    sDiff,
};

} // namespace

const QString &PlanPeriodenabfrage()
{
    static const QString sql = QStringLiteral(
        "SELECT tblBelegung.ID, tblBelegung.Zimmernummer, tblBelegung.Von, tblBelegung.Bis, tblBelegung.GastID, "
        "tblBelegung.Kürzel, tblBelegung.AnzahlGäste, tblBelegung.Gelöscht, tblBelegung.Checked, "
        "tblBelegung.IDAdressRechnung, tblBelegung.Belegungsart, tbBelegArten.BelegungsID, "
        "tbBelegArten.BelegungsArt, Address.FirstName, Address.LastName, tbZimmernummern.NeueNummer, "
        "tbZimmernummern.AnzahlGästeDefault - tblBelegung.AnzahlGäste AS Diff "
        "FROM ((tblBelegung LEFT JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer) "
        "LEFT JOIN Address ON tblBelegung.GastID = Address.ID) "
        "LEFT JOIN tbBelegArten ON tblBelegung.Belegungsart = tbBelegArten.BelegungsID "
        "WHERE tblBelegung.Von >= ? AND tblBelegung.Von <= ? AND tblBelegung.Bis >= ? "
        "ORDER BY tblBelegung.ID");
    return sql;
}

namespace {

int zahl(const QVariant &wert)
{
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

QDateTime datum(const QVariant &wert)
{
    if (wert.typeId() == QMetaType::QDateTime)
        return wert.toDateTime();
    if (wert.typeId() == QMetaType::QDate)
        return QDateTime(wert.toDate(), QTime(0, 0));
    throw plat::VbError(plat::err::TypeMismatch);
}

PlanReservierung reservierung(const plat::db::Recordset &rs)
{
    PlanReservierung r;
    r.lnIdBelegung = zahl(rs.value(sID));
    r.dtmVon = datum(rs.value(sVon));
    r.dtmBis = datum(rs.value(sBis));
    r.ZiNr = zahl(rs.value(sZimmernummer));
    const QVariant art = rs.value(sBelegungsart);
    r.ArtBekannt = !art.isNull() && !rs.value(sBelegungsID).isNull();
    r.intArt = art.isNull() ? 0 : zahl(art);
    r.bGelöscht = wahr(rs.value(sGelöscht));
    r.Check = wahr(rs.value(sChecked));
    r.BElegDiff = zahl(rs.value(sDiff));
    r.sVorname = text(rs.value(sVorname));
    r.sNachname = text(rs.value(sNachname));
    r.SZimmerBez = text(rs.value(sNeueNummer));
    r.lnIDAdresse = zahl(rs.value(sGastID));
    r.lnIdAdrRechnung = zahl(rs.value(sIDAdressRechnung));
    r.iAnzGaeste = zahl(rs.value(sAnzahlGäste));
    r.sKuerzel = text(rs.value(sKürzel));
    r.BAngebot = text(rs.value(sBelegungsArtName)).toLower() == QStringLiteral("angebot");
    return r;
}

} // namespace

std::vector<PlanReservierung> PlanBelegungenLesen(plat::db::Database &db, const QDateTime &anfang, int tage,
                                                  QString *fehler)
{
    const QDate start = anfang.date();
    const QDateTime ende(start.addDays(tage), QTime(0, 0));
    const QDateTime abreiseAb(start.addDays(-5), QTime(0, 0));
    const QDateTime anreiseAb = abreiseAb.addDays(-LängsterAufenthalt(db));
    plat::db::Recordset rs = db.openRecordset(PlanPeriodenabfrage(), {anreiseAb, ende, abreiseAb});
    std::vector<PlanReservierung> liste;
    liste.reserve(size_t(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext()) {
        try {
            liste.push_back(reservierung(rs));
        } catch (const plat::VbError &e) {
            if (fehler && fehler->isEmpty())
                *fehler = e.description();
        }
    }
    return liste;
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
