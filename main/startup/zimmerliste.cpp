// Room list and room look-ups.
#include "main/startup/zimmerliste.h"

#include "main/startup/feldwerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/core/vbdate.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

const QString kRaucherText = QStringLiteral(" (Raucher)");
const QString kNichtraucherText = QStringLiteral(" (Nichtraucher)");

qint32 farbeOderKeine(const plat::db::Value &wert)
{
    return wert.isNull() ? kKeinZusatzFarbe : alsLong(wert);
}

QString raucherAlsText(const plat::db::Value &wert)
{
    if (wert.isNull())
        return QString();
    return alsLong(wert) == 1 ? QStringLiteral("Raucher") : QStringLiteral("Nichtraucher");
}

void platzFuellen(ZimmerEintrag &platz, const plat::db::Recordset &rs)
{
    platz.Zimmernummer = alsLong(rs.value(QStringLiteral("Zimmernummer")));
    platz.Neuenummer = alsText(rs.value(QStringLiteral("NeueNummer")));
    platz.Bemerkungen = alsTextOderLeer(rs.value(QStringLiteral("Bemerkungen")));
    platz.Z1Farbe = farbeOderKeine(rs.value(QStringLiteral("Z1Farbe")));
    platz.Z2Farbe = farbeOderKeine(rs.value(QStringLiteral("Z2Farbe")));
    platz.Z1Beschriftung = alsTextOderLeer(rs.value(QStringLiteral("Z1Beschriftung")));
    platz.Z2Beschriftung = alsTextOderLeer(rs.value(QStringLiteral("Z2Beschriftung")));
    platz.Z1Bedeutung = alsTextOderLeer(rs.value(QStringLiteral("Z1Bedeutung")));
    platz.Z2Bedeutung = alsTextOderLeer(rs.value(QStringLiteral("Z2Bedeutung")));
    const plat::db::Value gaeste = rs.value(QStringLiteral("AnzahlGästeDefault"));
    platz.AnzahlGästeDefault = gaeste.isNull() ? short(0) : alsInteger(gaeste);
    platz.Raucher = raucherAlsText(rs.value(QStringLiteral("Raucher")));
    platz.IstWartezeile = false;
}

// Rank of a value's kind in a comparison: numbers below texts.
bool istZahl(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return true;
    default:
        return false;
    }
}

double alsZahl(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? -1.0 : 0.0;
    case QMetaType::QDate:
        return plat::dateToSerial(v.toDate().startOfDay());
    case QMetaType::QDateTime:
        return plat::dateToSerial(v.toDateTime());
    default:
        return v.toDouble();
    }
}

} // namespace

QString ohneRaucherText(const QString &text)
{
    if (text.endsWith(kRaucherText))
        return text.left(text.size() - kRaucherText.size());
    if (text.endsWith(kNichtraucherText))
        return text.left(text.size() - kNichtraucherText.size());
    return text;
}

void ZimmerTabelleLaden()
{
    try {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral(
            "SELECT tbZimmernummern.Zimmernummer, tbZimmernummern.Raucher, tbZimmernummern.NeueNummer, "
            "tbZimmernummern.Bemerkungen, "
            "tbZusätze.Farbe AS Z1Farbe, tbZusätze.Beschriftung AS Z1Beschriftung, "
            "tbZusätze.Bedeutung AS Z1Bedeutung, "
            "tbZusätze_1.Farbe AS Z2Farbe, tbZusätze_1.Beschriftung AS Z2Beschriftung, "
            "tbZusätze_1.Bedeutung AS Z2Bedeutung, "
            "tbZimmernummern.AnzahlGästeDefault "
            "FROM tbZimmernummern LEFT JOIN tbZusätze ON tbZimmernummern.Zusatz1 = tbZusätze.ZusatzFeld "
            "LEFT JOIN tbZusätze AS tbZusätze_1 ON tbZimmernummern.Zusatz2 = tbZusätze_1.ZusatzFeld "
            "ORDER BY tbZimmernummern.Zimmernummer"));
        for (int k = 1; !rs.eof(); ++k) {
            ZimmerEintrag &platz = ZimmerListe[k];
            platzFuellen(platz, rs);
            rs.moveNext();
            if (rs.eof())
                platz.IstWartezeile = true;
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

qint32 ZimmerTextZuNummer(const QString &zimmertext)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT Zimmernummer FROM tbZimmernummern WHERE NeueNummer = ?"), {ohneRaucherText(zimmertext)});
    return rs.eof() ? 0 : alsLong(rs.value(0));
}

bool ZimmerNochAnPosition(const QString &zimmertext, qint32 position)
{
    return ZimmerTextZuNummer(zimmertext) == position;
}

bool ZimmerlageGeändert()
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT Zimmernummer, NeueNummer FROM tbZimmernummern ORDER BY Zimmernummer"));
    int platz = 0;
    for (; !rs.eof(); rs.moveNext()) {
        if (++platz > ZimmerListe.letzter())
            return true;
        const ZimmerEintrag &z = ZimmerListe[platz];
        if (z.Zimmernummer != alsLong(rs.value(0)) || z.Neuenummer != alsTextOderLeer(rs.value(1)))
            return true;
    }
    return platz > 0 && !ZimmerListe[platz].IstWartezeile;
}

short AnzahlGästeVorgabe(const QString &bezeichnung)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT AnzahlGästeDefault FROM tbZimmernummern WHERE NeueNummer = ?"), {bezeichnung});
    if (rs.eof())
        return 0;
    const plat::db::Value wert = rs.value(0);
    return wert.isNull() ? short(1) : alsInteger(wert);
}

qint32 ZusatzFarbe(qint32 zusatzFeld)
{
    plat::db::Recordset rs =
        Hauptdatenbank.openRecordset(QStringLiteral("SELECT Farbe FROM tbZusätze WHERE ZusatzFeld = ?"), {zusatzFeld});
    return rs.eof() ? qint32(0xFFFFFF) : alsLong(rs.value(0));
}

QString ZusatzBeschriftung(qint32 zusatzFeld)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT Beschriftung FROM tbZusätze WHERE ZusatzFeld = ?"), {zusatzFeld});
    return rs.eof() ? QString() : alsText(rs.value(0));
}

short ZusatzspaltenBelegt()
{
    const bool spalte1 = !Hauptdatenbank
                              .openRecordset(QStringLiteral(
                                  "SELECT Zimmernummer FROM tbZimmernummern WHERE Zusatz1 IS NOT NULL LIMIT 1"))
                              .eof();
    const bool spalte2 = !Hauptdatenbank
                              .openRecordset(QStringLiteral(
                                  "SELECT Zimmernummer FROM tbZimmernummern WHERE Zusatz2 IS NOT NULL LIMIT 1"))
                              .eof();
    return short((spalte1 ? 1 : 0) + (spalte2 ? 2 : 0));
}

QVariant GrößererWert(const QVariant &wert1, const QVariant &wert2)
{
    if (wert1.isNull() || wert2.isNull())
        return wert2;
    const bool zahl1 = istZahl(wert1), zahl2 = istZahl(wert2);
    bool groesser;
    if (zahl1 && zahl2)
        groesser = alsZahl(wert1) > alsZahl(wert2);
    else if (!zahl1 && !zahl2)
        groesser = wert1.toString() > wert2.toString();
    else
        groesser = !zahl1; // the text is the greater one
    return groesser ? wert1 : wert2;
}

} // namespace stavenor
