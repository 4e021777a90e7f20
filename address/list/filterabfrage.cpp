// The statements of the address list's filters.
#include "address/list/filterabfrage.h"

#include "address/records/clsdatum.h"
#include "address/records/programmwerte.h"
#include "platform/core/vbdate.h"
#include "platform/db/recordset.h"
#include "platform/db/values.h"

#include <algorithm>
#include <utility>

namespace vovizu {

namespace {

using R = Filterregel;

const char kSortierung[] = " ORDER BY Address.LastName, Address.FirstName";

void Anhängen(Abfrage &a, const Abfrage &b)
{
    a.sql += b.sql;
    a.werte += b.werte;
}

// The date rule: "<" or ">" followed by a date compares with that day's
// midnight; anything else is a prefix of the date's German text. The rest
// after an operator loses its surrounding blanks, for the date and for the
// text match alike ("> 12.03" matches "12.03%").
Abfrage DatumsBedingung(const QString &feld, const QString &text)
{
    QString rest = text;
    if (text.startsWith(QLatin1Char('<')) || text.startsWith(QLatin1Char('>'))) {
        rest = text.mid(1).trimmed();
        QString datum = rest;
        if (Datum().IstDatum(datum)) {
            const QDateTime mitternacht(plat::CDate(datum).date(), QTime(0, 0));
            return {QStringLiteral(" AND (%1 %2 ?)").arg(feld, text.left(1)), {plat::db::detail::dateText(mitternacht)}};
        }
    }
    return {QStringLiteral(" AND (%1 LIKE ?)").arg(DatumAlsText(feld)), {rest + QLatin1Char('%')}};
}

} // namespace

const std::array<Filterspalte, kListenSpalten + 1> &Filterspalten()
{
    static const std::array<Filterspalte, kListenSpalten + 1> spalten{{
        {"", R::Keine},                          // 0 the mark mirror
        {"", R::Keine},                          // 1 Auswahl
        {"Address.AdressNr", R::Text},           // 2 Nummer
        {"Address.OwnerID", R::JaNein},          // 3 Stammkunde
        {"tbAnreden.Anrede", R::Text},           // 4
        {"Address.FirstName", R::Text},          // 5
        {"Address.LastName", R::Text},           // 6
        {"Address.CompanyName", R::Text},        // 7
        {"Address.Branche", R::Text},            // 8
        {"Address.Beruf", R::Text},              // 9
        {"Address.Address", R::Text},            // 10 Straße
        {"Address.PostalCode", R::Text},         // 11
        {"Address.City", R::Text},               // 12
        {"tbLänder.Länder", R::Text},            // 13
        {"Address.Geburtstag", R::Datum},        // 14
        {"Address.BemerkAdr", R::Text},          // 15
        {"Address.Phone", R::Text},              // 16
        {"Address.TelGeschäft", R::Text},        // 17
        {"Address.Email", R::Text},              // 18
        {"tbKlasse.Klasse", R::Text},            // 19
        {"tbStatus.Status", R::Text},            // 20
        {"tbBewertung.Bewertung", R::Text},      // 21
        {"Address.WerErstellt", R::Text},        // 22
        {"Address.WannErstellt", R::Datum},      // 23
        {"Address.WerGeändert", R::Text},        // 24
        {"Address.WannGeändert", R::Datum},      // 25
        {"", R::Keine},                          // 26 ID
    }};
    return spalten;
}

QString DatumAlsText(const QString &feld)
{
    return QStringLiteral("(substr(%1, 9, 2) || '.' || substr(%1, 6, 2) || '.' || substr(%1, 1, 4) || "
                          "CASE WHEN substr(%1, 12, 8) IN ('', '00:00:00') THEN '' ELSE ' ' || substr(%1, 12, 8) END)")
        .arg(feld);
}

Abfrage SpaltenBedingung(int spalte, const QString &text)
{
    if (text.isEmpty() || spalte < 0 || spalte > kListenSpalten)
        return {};
    const Filterspalte &s = Filterspalten()[size_t(spalte)];
    const QString feld = QString::fromUtf8(s.feld);
    switch (s.regel) {
    case R::Keine: return {};
    case R::Text: return {QStringLiteral(" AND (%1 LIKE ?)").arg(feld), {text + QLatin1Char('%')}};
    case R::JaNein: {
        const QString klein = text.toLower();
        const int wert = klein.contains(QLatin1Char('n')) ? 1 : klein.contains(QLatin1Char('j')) ? 0 : 2;
        return {QStringLiteral(" AND (%1 = %2)").arg(feld).arg(wert), {}};
    }
    case R::Datum: return DatumsBedingung(feld, text);
    }
    return {};
}

Abfrage FilterBedingung(const Filtertexte &texte)
{
    Abfrage c;
    for (int i = 1; i < kListenSpalten; ++i)
        Anhängen(c, SpaltenBedingung(i, texte[size_t(i)]));
    return c;
}

QString MarkenBedingung() { return QStringLiteral(" AND (%1.Auswahl LIKE '%X')").arg(kMarkenTabelle); }

Abfrage FilterListenAbfrage(Listenform form, const Abfrage &c, const Abfrage &zusatz)
{
    Abfrage a;
    if (form == Listenform::Alle) {
        a.sql = QStringLiteral("SELECT ") + ListenSpalten(QStringLiteral("''"), QStringLiteral("Name 2"), false) +
                QStringLiteral(" FROM ") + ListenTabellen(false);
    } else {
        a.sql = QStringLiteral("SELECT DISTINCT ") +
                ListenSpalten(kMarkenTabelle + QStringLiteral(".Auswahl"), QStringLiteral("Firma"), false) +
                QStringLiteral(" FROM ") + ListenTabellen(true) + QStringLiteral(" WHERE Address.ID IS NOT NULL");
        Anhängen(a, c);
        if (form == Listenform::Gefiltert)
            Anhängen(a, zusatz);
    }
    a.sql += QString::fromUtf8(kSortierung);
    return a;
}

QString ExportSpalten(bool ausFilter)
{
    const auto stempel = [ausFilter](const char *feld) {
        return ausFilter ? QStringLiteral("format(Address.%1, 'dd.mm.yyyy')").arg(QString::fromUtf8(feld))
                         : QStringLiteral("Address.%1").arg(QString::fromUtf8(feld));
    };
    return (ausFilter ? kMarkenTabelle + QStringLiteral(".Auswahl") : QStringLiteral("''")) + QStringLiteral(
        " AS Auswahl, Address.AdressNr AS Nummer, "
        "CASE WHEN Address.OwnerID = 0 THEN 'Ja' ELSE 'Nein' END AS Stammkunde, "
        "tbAnreden.Anrede AS Anrede, Address.FirstName AS Vorname, Address.LastName AS Nachname, "
        "Address.CompanyName AS Firma, Address.Branche AS Branche, Address.Beruf AS Beruf, "
        "Address.Address AS \"Straße\", Address.PostalCode AS PLZ, Address.City AS Ort, tbLänder.Länder AS Land, "
        "tbLänder.LänderSchlüssel AS LSL, Address.PLZPostfach AS \"PLZ(Postfach)\", Address.Postfach AS Postfach, "
        "Address.Geburtstag AS Geburtsdatum, CAST(Address.BemerkAdr AS TEXT) AS Adressbemerkung, "
        "Address.Phone AS \"Telefon(privat)\", Address.TelGeschäft AS \"Telefon(geschäftl)\", "
        "Address.\"Tele-Fax\" AS \"Fax(privat)\", Address.FaxGeschäft AS \"Fax(geschäftl)\", "
        "Address.Handy AS \"Handy(privat)\", Address.HandyGeschäft AS \"Handy(geschäftl)\", "
        "Address.Email AS \"e-Mail(privat)\", Address.EMailGeschäft AS \"e-Mail(geschäftl)\", "
        "Address.Internet AS Internet, tbKlasse.Klasse AS Klassifizierung, "
        "tbKlasse.KlasseBemerkung AS \"Bemerkung(Klassifizierung)\", tbStatus.Status AS Status, "
        "tbStatus.StatusBemerkung AS \"Bemerkung(Status)\", tbBewertung.Bewertung AS Bewertung, "
        "tbBewertung.BewerBemerkung AS \"Bemerkung(Bewertung)\", tbKreditkarte.Kreditkarte AS Kreditkarte, "
        "Address.KKNummer AS Kartennummer, Address.KKGültigBis AS \"Gültig bis\", "
        "Address.WerErstellt AS \"Erstellt von\", ") + stempel("WannErstellt") + QStringLiteral(
        " AS \"Erstellt am\", Address.WerGeändert AS \"Geändert von\", ") + stempel("WannGeändert") + QStringLiteral(
        " AS \"geändert am\", Address.ID AS ID, tbAnreden_1.Anrede AS AnredeAnsprech, tbAnsprechpartner.Vorname AS VornameAnsprech, "
        "tbAnsprechpartner.Nachname AS AnsprechNachname, tbAnsprechpartner.Position AS AnsprechPosition, "
        "tbAnsprechpartner.Strasse AS AnsprechStrasse, tbAnsprechpartner.PLZ AS AnsprechPLZ, "
        "tbAnsprechpartner.Ort AS AnsprechOrt, tbAnsprechpartner.Telefon1 AS AnsprechTel1, "
        "tbAnsprechpartner.Telefon2 AS AnsprechTel2, tbAnsprechpartner.Fax AS AnsprechFax, "
        "tbAnsprechpartner.EMail AS AnsprechEMail, tbAnsprechpartner.Berücksichtigen AS AnsprechBerücksichtigen, "
        "tbAnsprechpartner.BemerkungAnspr AS AnsprechBemerkungen");
}

QString ExportTabellen(bool ausFilter)
{
    const QString tabellen = QStringLiteral("(((((((Address LEFT JOIN tbLänder ON Address.IDLand = tbLänder.ID) "
                          "LEFT JOIN tbBewertung ON Address.IDBewertung = tbBewertung.IDBewertung) "
                          "LEFT JOIN tbKreditkarte ON Address.IDKreditkarte = tbKreditkarte.IDKreditkarte) "
                          "LEFT JOIN tbKlasse ON Address.IDKlasse = tbKlasse.IDKlasse) "
                          "LEFT JOIN tbStatus ON Address.IDStatus = tbStatus.IDStatus) "
                          "LEFT JOIN tbAnreden ON Address.IDAnrede = tbAnreden.IDAnrede) "
                          "LEFT JOIN tbAnsprechpartner ON Address.ID = tbAnsprechpartner.IDAdresse) "
                          "LEFT JOIN tbAnreden AS tbAnreden_1 ON tbAnsprechpartner.IDAnrede = tbAnreden_1.IDAnrede");
    if (!ausFilter)
        return tabellen;
    return QStringLiteral("(%1) LEFT JOIN %2 ON Address.ID = %2.IDAdresse").arg(tabellen, kMarkenTabelle);
}

Abfrage FilterExportAbfrage(const Abfrage &c, const Abfrage &zusatz)
{
    Abfrage a{QStringLiteral("SELECT DISTINCT ") + ExportSpalten() + QStringLiteral(" FROM ") + ExportTabellen() +
                  QStringLiteral(" WHERE Address.ID IS NOT NULL"),
              {}};
    Anhängen(a, c);
    Anhängen(a, zusatz);
    a.sql += MarkenBedingung() + QString::fromUtf8(kSortierung);
    return a;
}

Abfrage SchreiberExportAbfrage(const Abfrage &bedingung)
{
    Abfrage a{QStringLiteral("SELECT DISTINCT ") + ExportSpalten(false) + QStringLiteral(" FROM ") +
                  ExportTabellen(false) + QStringLiteral(" WHERE Address.ID IS NOT NULL"),
              {}};
    Anhängen(a, bedingung);
    a.sql += QString::fromUtf8(kSortierung);
    return a;
}

Abfrage AnsprechpartnerBedingung(const QString &text)
{
    return {QStringLiteral(" AND (Address.ID IN (SELECT tbAnsprechpartner.IDAdresse FROM tbAnsprechpartner "
                           "WHERE tbAnsprechpartner.Nachname LIKE ?))"),
            {QLatin1Char('%') + text + QLatin1Char('%')}};
}

QList<qint32> GeburtstageImZeitraum(plat::db::Database &db, const QDateTime &von, const QDateTime &bis)
{
    QList<qint32> ids;
    // Days compared, not times: a birthday counts on its day.
    const QDate anfang = von.date(), ende = bis.date();
    const int erstesJahr = von.date().year();
    // A period over more than two years holds a whole year: the years up to
    // the second are enough to find every day.
    const int letztesJahr = std::min(bis.date().year(), erstesJahr + 2);
    // The stored date's text ("YYYY-MM-DD").
    const auto zahl = [](const QString &t, int ab, int länge) { return QStringView(t).mid(ab, länge).toInt(); };
    for (plat::db::Recordset rs = db.openRecordset(
             QStringLiteral("SELECT ID, substr(Geburtstag, 1, 10) FROM Address WHERE Geburtstag IS NOT NULL"));
         !rs.eof(); rs.moveNext()) {
        const QString tag = rs.value(1).toString();
        const int monat = zahl(tag, 5, 2), t = zahl(tag, 8, 2);
        if (!QDate(zahl(tag, 0, 4), monat, t).isValid())
            continue;
        // The anniversary in each year of the period; 29 February is the
        // 28th in a common year.
        for (int jahr = erstesJahr; jahr <= letztesJahr; ++jahr) {
            const QDate jahrestag = QDate::isLeapYear(jahr) || monat != 2 || t != 29 ? QDate(jahr, monat, t)
                                                                                      : QDate(jahr, 2, 28);
            if (jahrestag >= anfang && jahrestag <= ende) {
                ids << rs.value(0).toInt();
                break;
            }
        }
    }
    return ids;
}

} // namespace vovizu
