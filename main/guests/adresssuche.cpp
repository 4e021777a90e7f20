// The quick address search's statements.
#include "main/guests/adresssuche.h"

#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"

#include <QDateTime>

namespace stavenor {

QString Suchmuster(const QString &suchwort)
{
    QString muster;
    muster.reserve(suchwort.size() + 4);
    for (const QChar c : suchwort) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            muster += QLatin1Char('\\');
        muster += c;
    }
    return muster + QLatin1Char('*');
}

Suchabfrage AdressSuchabfrage(const QString &suchwort, const Suchfelder &felder)
{
    Suchabfrage a;
    a.sql = QStringLiteral("SELECT Address.ID, Address.LastName, Address.FirstName, Address.Address, Address.City "
                           "FROM Address WHERE (Address.ID IS NULL)");
    const QString muster = Suchmuster(suchwort);
    const struct {
        bool an;
        const char *feld;
    } spalten[] = {{felder.Nachname, "LastName"},
                   {felder.Vorname, "FirstName"},
                   {felder.Strasse, "Address"},
                   {felder.Ort, "City"}};
    for (const auto &s : spalten)
        if (s.an) {
            a.sql += QStringLiteral(" OR (Address.%1 LIKE ? ESCAPE '\\')").arg(QString::fromUtf8(s.feld));
            a.werte.append(muster);
        }
    a.sql += QStringLiteral(" ORDER BY Address.LastName");
    return a;
}

QList<qint32> ReservierungenUmHeute(qint32 adresse, const QDate &heute)
{
    // Arrival from the start of the day 31 days ago to the end of the day
    // 31 days ahead: a distance of at most 31 calendar days.
    const QDateTime ab(heute.addDays(-31), QTime(0, 0));
    const QDateTime bis(heute.addDays(32), QTime(0, 0));
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tblBelegung.ID FROM tblBelegung WHERE tblBelegung.Von >= ? AND tblBelegung.Von < ? "
                       "AND (tblBelegung.GastID = ? OR tblBelegung.IDAdressRechnung = ?)"),
        {ab, bis, adresse, adresse});
    QList<qint32> ids;
    while (!rs.eof()) {
        ids.append(rs.value(0).toInt());
        rs.moveNext();
    }
    return ids;
}

bool ReservierungenVorhanden(qint32 adresse)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tblBelegung.ID FROM tblBelegung WHERE tblBelegung.GastID = ? OR "
                       "tblBelegung.IDAdressRechnung = ? LIMIT 1"),
        {adresse, adresse});
    return !rs.eof();
}

} // namespace stavenor
