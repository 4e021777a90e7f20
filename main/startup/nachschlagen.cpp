// Room, reservation and address look-ups.
#include "main/startup/nachschlagen.h"

#include "common/eintragnachtext.h"
#include "common/sqlnamen.h"
#include "main/startup/feldwerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <QDate>
#include <QDateTime>

#include <optional>

namespace stavenor {

namespace {

QDateTime tagesbeginn(const QDate &tag)
{
    return QDateTime(tag, QTime(0, 0));
}

// The first value of a one-column query, or nothing.
std::optional<plat::db::Value> ersterWert(const QString &sql, const QVariantList &werte)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(sql, werte);
    if (rs.eof())
        return std::nullopt;
    return rs.value(0);
}

} // namespace

std::optional<double> AnzeigeZahl(QString text)
{
    if (text.indexOf(QLatin1Char(',')) >= 1)
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!plat::isNumericText(text))
        return std::nullopt;
    bool ok = false;
    const double punktZahl = text.trimmed().toDouble(&ok);
    if (ok)
        return punktZahl;
    return plat::parseGermanNumber(text);
}

QStringList FreieZimmerBezeichnungen(const QDate &anreise, const QDate &abreise)
{
    const QString wartezeile = ZimmerListe[AnzahlZimmer + 1].Neuenummer;
    // Together the five conditions select every reservation that overlaps
    // the period; NOT EXISTS lets a reservation without a room block none.
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral(
            "SELECT z.Zimmernummer, z.NeueNummer FROM tbZimmernummern AS z WHERE NOT EXISTS ("
            "SELECT 1 FROM tblBelegung AS b WHERE b.Zimmernummer = z.Zimmernummer AND b.Gelöscht = 0 AND ("
            "b.Von = ?1 OR (b.Von > ?1 AND b.Von < ?2) OR (b.Von <= ?1 AND b.Bis >= ?2) "
            "OR b.Bis = ?2 OR (b.Bis > ?1 AND b.Bis < ?2))) "
            "ORDER BY z.Zimmernummer"),
        {tagesbeginn(anreise), tagesbeginn(abreise)});
    QStringList frei;
    for (; !rs.eof(); rs.moveNext()) {
        const plat::db::Value bezeichnung = rs.value(1);
        if (bezeichnung.isNull())
            continue;
        const QString text = alsText(bezeichnung);
        if (text != wartezeile)
            frei << text;
    }
    return frei;
}

void FreieZimmer(const QString &anreise, const QString &abreise)
{
    FreieZimmerListe.leeren();
    try {
        const QStringList frei = FreieZimmerBezeichnungen(plat::CDate(anreise).date(), plat::CDate(abreise).date());
        int platz = 1;
        for (const QString &text : frei)
            FreieZimmerListe[platz++] = text;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

qint32 GastIDVonBelegung(qint32 belegungId)
{
    const auto wert = ersterWert(QStringLiteral("SELECT GastID FROM tblBelegung WHERE ID = ?"), {belegungId});
    return (!wert || wert->isNull()) ? 0 : alsLong(*wert);
}

qint32 BlockbuchungVonBelegung(qint32 belegungId)
{
    const auto wert =
        ersterWert(QStringLiteral("SELECT IDBlockbuchung FROM tbBlockbuchung WHERE IDBelegung = ?"), {belegungId});
    return wert ? alsLong(*wert) : 0;
}

QString BelegungsartText(qint32 n)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Satz FROM tblParameter "
                       "WHERE Satz = 'Belegungsarten'"));
    if (rs.eof())
        return QString();
    return alsTextOderLeer(rs.value(int(n)));
}

qint32 LetzteRechnungsadresse(qint32 gastId)
{
    const auto wert = ersterWert(
        QStringLiteral("SELECT IDAdressRechnung FROM tblBelegung WHERE Bis < ? AND GastID = ? "
                       "AND IDAdressRechnung IS NOT NULL AND IDAdressRechnung <> GastID ORDER BY Bis DESC"),
        {tagesbeginn(QDate::currentDate()), gastId});
    return wert ? alsLong(*wert) : 0;
}

QString RaucherText(qint32 zimmernummer)
{
    const auto wert =
        ersterWert(QStringLiteral("SELECT Raucher FROM tbZimmernummern WHERE Zimmernummer = ?"), {zimmernummer});
    if (!wert || wert->isNull())
        return QString();
    return alsLong(*wert) == 1 ? QStringLiteral(" (Raucher)") : QStringLiteral(" (Nichtraucher)");
}

QString FeldNachschlagen(const QString &tabelle, const QString &anzeigeFeld, const QString &schluesselFeld,
                         const QVariant &anzeigeText, const QVariant &schluesselWert, bool numerisch)
{
    const QString abfrage = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? ORDER BY %2")
                                .arg(sqlName(anzeigeFeld), sqlName(schluesselFeld), sqlName(tabelle));
    const auto schluessel = [&](const QString &vergleichsfeld, const QVariant &wert) {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(abfrage.arg(sqlName(vergleichsfeld)), {wert});
        return rs.eof() ? QString() : alsTextOderLeer(rs.value(1));
    };

    QString ergebnis;
    if (!numerisch && !schluesselWert.isNull() && !schluesselWert.toString().isEmpty())
        ergebnis = schluessel(schluesselFeld, plat::Val(schluesselWert.toString()));
    if (!ergebnis.isEmpty())
        return ergebnis;
    const QString text = anzeigeText.isNull() ? QString() : anzeigeText.toString();
    if (!numerisch)
        return schluessel(anzeigeFeld, text);
    const std::optional<double> zahl = AnzeigeZahl(text);
    return zahl ? schluessel(anzeigeFeld, *zahl) : QString();
}

qint32 IDLandVonName(const QString &land)
{
    return IDNachText(Hauptdatenbank, QStringLiteral("tbLänder"), QStringLiteral("Länder"), QStringLiteral("ID"), land);
}

QString LandnameVonID(qint32 id)
{
    const auto name = ersterWert(QStringLiteral("SELECT Länder FROM tbLänder WHERE ID = ?"), {id});
    return name && !name->isNull() ? name->toString() : QString();
}

void StandardLandAnlegen()
{
    if (ersterWert(QStringLiteral("SELECT ID FROM tbLänder WHERE Länder = 'Deutschland'"), {}))
        return;
    Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbLänder (Länder, LänderSchlüssel) VALUES (?, ?)"),
                           {QStringLiteral("Deutschland"), QStringLiteral("13")});
}

bool BelegNummerEigenVorhanden(const QString &nummer, qint32 belegungId)
{
    return ersterWert(QStringLiteral("SELECT ID FROM tblBelegung WHERE BelegNummer_eigen = ? AND ID <> ?"),
                      {nummer, belegungId})
        .has_value();
}

bool BelegNummerVorhanden(qint32 nummer, qint32 belegungId)
{
    return ersterWert(QStringLiteral("SELECT ID FROM tblBelegung WHERE BelegNummer = ? AND ID <> ?"),
                      {nummer, belegungId})
        .has_value();
}

} // namespace stavenor
