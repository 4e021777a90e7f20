// The statements of the reservation list.
#include "main/lists/reservierungsabfrage.h"

#include "main/startup/datumpruefen.h"
#include "main/startup/programmwerte.h"
#include "platform/core/vbdate.h"
#include "platform/db/recordset.h"

#include <array>

namespace stavenor {

namespace {

const QString kSpalten = QStringLiteral(
    " SELECT TblHilfeDarstellung_1.Beschreibung, tblBelegung.BelegNummer_eigen, tblBelegung.Abg_Temp AS Abg, "
    "tblBelegung.AnzahlGäste, CASE WHEN tblBelegung.Frühstück <> 0 THEN 'Ja' ELSE 'Nein' END AS %1, "
    "tbZimmernummern.NeueNummer AS Zimmernummer, Address.FirstName, Address.LastName, Address.CompanyName, "
    "Address.Address, Address.PostalCode, Address.City, Address.Country, Address.EMAIL, Address.Phone, "
    "Address.[Tele-Fax], tbBelegArten.BelegungsArt, format(tblBelegung.Von, 'dd.mm.yy') AS Von, "
    "format(tblBelegung.Bis, 'dd.mm.yy') AS Bis, tbZusätze.Beschriftung, tbZusätze_1.Beschriftung, "
    "Address.BemerkAdr, tblBelegung.Info, tblBelegung.Kürzel, format(tblBelegung.PreisProNacht, '0.00') AS %2, "
    "format(tblBelegung.Preis, '0.00') AS %3, tblBelegung.AnzahlÜbernachtungen, TblHilfeDarstellung.Beschreibung, "
    "tblBelegung.ID, format(tblBelegung.Von, 'yyyymmdd') AS VonSort, format(tblBelegung.Bis, 'yyyymmdd') AS BisSort"
    " FROM ((((((Address INNER JOIN tblBelegung ON Address.ID = tblBelegung.GastID)"
    " INNER JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer)"
    " LEFT JOIN tbBelegArten ON tblBelegung.Belegungsart = tbBelegArten.BelegungsID)"
    " LEFT JOIN tbZusätze ON tbZimmernummern.Zusatz1 = tbZusätze.ZusatzFeld)"
    " LEFT JOIN tbZusätze AS tbZusätze_1 ON tbZimmernummern.Zusatz2 = tbZusätze_1.ZusatzFeld)"
    " INNER JOIN TblHilfeDarstellung ON tblBelegung.Gelöscht = TblHilfeDarstellung.WahrNichtWahr)"
    " INNER JOIN TblHilfeDarstellung AS TblHilfeDarstellung_1"
    " ON tblBelegung.Checked = TblHilfeDarstellung_1.WahrNichtWahr");

// The prefix filters of the list columns: the compared expression, the
// field itself and whether a Null value passes. Columns 1, 2, 3, 5, 18 and 19
// have their own rules; the numbers compare their German text. An empty
// filter text matches every value that is not Null, so it is written as that
// test, or left out where Null passes too.
struct Präfixfilter {
    int spalte;
    const char *ausdruck;
    const char *feld;
    bool nullErlaubt;
};
constexpr std::array<Präfixfilter, 22> kPräfixfilter{{
    {4, "format(tblBelegung.AnzahlGäste, '')", "tblBelegung.AnzahlGäste", true},
    {7, "Address.FirstName", "Address.FirstName", true},
    {8, "Address.LastName", "Address.LastName", true},
    {9, "Address.CompanyName", "Address.CompanyName", true},
    {10, "Address.Address", "Address.Address", true},
    {11, "Address.PostalCode", "Address.PostalCode", true},
    {12, "Address.City", "Address.City", true},
    {13, "Address.Country", "Address.Country", true},
    {14, "Address.EMAIL", "Address.EMAIL", true},
    {15, "Address.Phone", "Address.Phone", true},
    {16, "Address.[Tele-Fax]", "Address.[Tele-Fax]", true},
    {17, "tbBelegArten.BelegungsArt", "tbBelegArten.BelegungsArt", true},
    {6, "tbZimmernummern.NeueNummer", "tbZimmernummern.NeueNummer", false},
    {20, "tbZusätze.Beschriftung", "tbZusätze.Beschriftung", true},
    {21, "tbZusätze_1.Beschriftung", "tbZusätze_1.Beschriftung", true},
    {22, "Address.BemerkAdr", "Address.BemerkAdr", true},
    {23, "tblBelegung.Info", "tblBelegung.Info", true},
    {24, "tblBelegung.Kürzel", "tblBelegung.Kürzel", false},
    {25, "format(tblBelegung.PreisProNacht, '')", "tblBelegung.PreisProNacht", false},
    {26, "format(tblBelegung.Preis, '')", "tblBelegung.Preis", false},
    {27, "format(tblBelegung.AnzahlÜbernachtungen, '')", "tblBelegung.AnzahlÜbernachtungen", false},
    {28, "TblHilfeDarstellung.Beschreibung", "TblHilfeDarstellung.Beschreibung", false},
}};

// "n" … "Nein", "j" … "Ja": the yes/no filter of the billing state and of
// breakfast; anything else sets no condition.
void JaNeinFilter(const QString &text, const QString &nein, const QString &ja, QString &sql)
{
    const QString klein = text.toLower();
    if (klein.contains(QLatin1Char('n')))
        sql += nein;
    else if (klein.contains(QLatin1Char('j')))
        sql += ja;
}

// The arrival or departure filter on `feld`: "<" / ">" and a date, a date,
// or else a prefix match on the day's text.
void DatumsFilter(QString text, const QString &feld, QString &sql, QVariantList &werte)
{
    QString vergleich = QStringLiteral(" = ?");
    if (text.startsWith(QLatin1Char('<')) || text.startsWith(QLatin1Char('>'))) {
        vergleich = QStringLiteral(" %1 ?").arg(text.at(0));
        text = text.mid(1).trimmed();
    }
    if (DatumPrüfen(text)) {
        sql += QStringLiteral(" AND (%1%2)").arg(feld, vergleich);
        werte << plat::CDate(text).date();
    } else {
        sql += QStringLiteral(" AND (format(%1, '') LIKE ?)").arg(feld);
        werte << text + QLatin1Char('%');
    }
}

void PeriodenFilter(int index, const QDate &heute, QString &sql, QVariantList &werte)
{
    if (const std::optional<QDate> grenze = AnzeigeGrenze(index, heute)) {
        sql += QStringLiteral(" AND (tblBelegung.Bis >= ?)");
        werte << *grenze;
    }
}

} // namespace

QStringList AnzeigeEinträge()
{
    QStringList e{QStringLiteral("Alle"), QStringLiteral("1 Woche")};
    for (int n = 2; n <= 4; ++n)
        e << QStringLiteral("%1 Wochen").arg(n);
    e << QStringLiteral("1 Monat");
    for (int n = 2; n <= 12; ++n)
        e << QStringLiteral("%1 Monate").arg(n);
    e << QStringLiteral("1 Jahr");
    for (int n = 2; n <= 10; ++n)
        e << QStringLiteral("%1 Jahre").arg(n);
    return e;
}

int AnzeigeLänge(int index)
{
    if (index <= 0 || index > 26)
        return 0;
    if (index < 17)
        return index < 5 ? index : index - 4;
    return (index - 16) * 12;
}

std::optional<QDate> AnzeigeGrenze(int index, const QDate &heute)
{
    const int n = AnzeigeLänge(index);
    if (n == 0)
        return std::nullopt;
    return plat::DateAdd(index < 5 ? QStringLiteral("ww") : QStringLiteral("m"), -n, heute);
}

ListenAnweisung UngefilterteListe(int index, const QDate &heute)
{
    ListenAnweisung a;
    a.sql = kSpalten.arg(QStringLiteral("G"), QStringLiteral("PreisProNacht"), QStringLiteral("Preis"));
    QString bedingung;
    PeriodenFilter(index, heute, bedingung, a.werte);
    // With a period the rows are found by their departure and then sorted
    // ("+" keeps the engine from walking the arrival index through every
    // reservation instead).
    if (!bedingung.isEmpty())
        a.sql += QStringLiteral(" WHERE ") + bedingung.mid(5) + QStringLiteral(" ORDER BY +tblBelegung.Von");
    else
        a.sql += QStringLiteral(" ORDER BY tblBelegung.Von");
    return a;
}

ListenAnweisung GefilterteListe(const ListenFilter &f)
{
    ListenAnweisung a;
    auto text = [&f](int spalte) { return f.texte.value(spalte - 1); };
    QString &sql = a.sql;
    sql = kSpalten.arg(QStringLiteral("F"), QStringLiteral("PreisPN"), QStringLiteral("Pre"));
    if (text(1).isEmpty()) {
        sql += QStringLiteral(" WHERE (TblHilfeDarstellung_1.Beschreibung IS NOT NULL)");
    } else {
        sql += QStringLiteral(" WHERE (TblHilfeDarstellung_1.Beschreibung LIKE ?)");
        a.werte << text(1) + QLatin1Char('%');
    }
    if (!text(2).isEmpty()) {
        sql += QStringLiteral(" AND (tblBelegung.BelegNummer_eigen LIKE ?)");
        a.werte << QLatin1Char('%') + text(2) + QLatin1Char('%');
    }
    JaNeinFilter(text(3), QStringLiteral(" AND (tblBelegung.Abg_Temp = 'Nein')"),
                 QStringLiteral(" AND (tblBelegung.Abg_Temp = 'Ja')"), sql);
    JaNeinFilter(text(5), QStringLiteral(" AND (tblBelegung.Frühstück = 0)"),
                 QStringLiteral(" AND (tblBelegung.Frühstück <> 0)"), sql);
    for (const Präfixfilter &p : kPräfixfilter) {
        const QString ausdruck = QString::fromUtf8(p.ausdruck);
        if (text(p.spalte).isEmpty()) {
            if (!p.nullErlaubt)
                sql += QStringLiteral(" AND (%1 IS NOT NULL)").arg(QString::fromUtf8(p.feld));
        } else {
            if (p.nullErlaubt)
                sql += QStringLiteral(" AND (%1 LIKE ? OR %1 IS NULL)").arg(ausdruck);
            else
                sql += QStringLiteral(" AND (%1 LIKE ?)").arg(ausdruck);
            a.werte << text(p.spalte) + QLatin1Char('%');
        }
        if (p.spalte == 17) {
            if (!text(18).isEmpty())
                DatumsFilter(text(18), QStringLiteral("tblBelegung.Von"), sql, a.werte);
            if (!text(19).isEmpty())
                DatumsFilter(text(19), QStringLiteral("tblBelegung.Bis"), sql, a.werte);
        }
    }

    QString sortierung = f.spalte != 0 ? QString::number(f.spalte) : QStringLiteral("tblBelegung.Von");
    const QString &m = f.modus;
    const QString nichtGeparktKeinAngebot =
        QStringLiteral(" AND (tblBelegung.Gelöscht = 0) AND (tbBelegArten.BelegungsArt <> 'Angebot')");
    if (m == QLatin1String("AlleMitChecked")) {
        // The checked-in rows are found through their index and then sorted
        // ("<> 0" as two ranges, so that the index serves; "+" keeps the
        // engine from walking every room's reservations instead).
        sql += QStringLiteral(" AND (tblBelegung.Checked < 0 OR tblBelegung.Checked > 0) AND (tblBelegung.Gelöscht = 0)");
        sortierung = QStringLiteral("+tbZimmernummern.Zimmernummer");
    } else if (m == QLatin1String("Anreise") || m == QLatin1String("Abreise")) {
        const bool anreise = m == QLatin1String("Anreise");
        sql += (anreise ? QStringLiteral(" AND (tblBelegung.Von = ?)") : QStringLiteral(" AND (tblBelegung.Bis = ?)")) +
               nichtGeparktKeinAngebot;
        a.werte << plat::CDate(f.datumMerken).date();
        sortierung = anreise ? QStringLiteral("Address.LastName") : QStringLiteral("tbZimmernummern.Zimmernummer");
    } else if (m == QLatin1String("Kundennummer")) {
        sql += QStringLiteral(" AND (Address.AdressNr LIKE ?)");
        a.werte << f.datumMerken;
        sortierung = QStringLiteral("Address.LastName");
    } else if (m == QLatin1String("Offene")) {
        sql += QStringLiteral(" AND (tblBelegung.Abg_Temp = 'Nein') AND (tblBelegung.Von <= ?)") +
               nichtGeparktKeinAngebot;
        a.werte << f.heute;
        sortierung = QStringLiteral("Address.LastName");
    }
    if (f.anzeigeText != QLatin1String("Alle")) {
        const qsizetype vorher = a.werte.size();
        PeriodenFilter(f.anzeigeIndex, f.heute, sql, a.werte);
        if (a.werte.size() > vorher && sortierung == QLatin1String("tblBelegung.Von"))
            sortierung = QStringLiteral("+tblBelegung.Von");
    }
    sql += QStringLiteral(" ORDER BY ") + sortierung;
    return a;
}

bool KeineDaten(const ListenAnweisung &anweisung)
{
    return Hauptdatenbank.openRecordset(anweisung.sql, anweisung.werte).eof();
}

QString AbrechnungsstatusAnweisung()
{
    // The booking types are looked at once for all reservations (a type
    // without row ends "Ja"); the items' billed marks are read from the index
    // on reservation and mark alone, without their rows.
    static const QString kWert = QStringLiteral(
        "(CASE WHEN tblBelegung.Belegungsart IN (SELECT BelegungsID FROM tbBelegArten)"
        " AND ((tblBelegung.Abgerechnet = 0 AND tblBelegung.Gelöscht = 0 AND tblBelegung.Belegungsart NOT IN"
        " (SELECT BelegungsID FROM tbBelegArten WHERE BelegungsArt LIKE 'Angebot'))"
        " OR EXISTS (SELECT 1 FROM tbRePosten WHERE tbRePosten.IDBelegung = tblBelegung.ID"
        " AND tbRePosten.AbgerechnetPo <> 'Ja')) THEN 'Nein' ELSE 'Ja' END)");
    static const QString kAnweisung =
        QStringLiteral("UPDATE tblBelegung SET Abg_Temp = %1 WHERE Abg_Temp IS NOT %1").arg(kWert);
    return kAnweisung;
}

void AbrechnungsstatusAktualisieren()
{
    // What the connection could see after the last recompute: unless this
    // connection or another one wrote to the files since, every value is
    // still what the recompute would write.
    static QString gerechnet;
    const QString stand = Hauptdatenbank.changeStamp();
    if (!stand.isEmpty() && stand == gerechnet)
        return;
    gerechnet.clear();
    Hauptdatenbank.beginTrans();
    try {
        Hauptdatenbank.execute(AbrechnungsstatusAnweisung());
        Hauptdatenbank.commitTrans();
    } catch (...) {
        if (Hauptdatenbank.inTransaction())
            Hauptdatenbank.rollback();
        throw;
    }
    gerechnet = Hauptdatenbank.changeStamp();
}

} // namespace stavenor
