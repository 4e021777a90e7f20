// The account window's statements.
#include "main/accounts/kontoabfragen.h"

#include "common/transaktion.h"
#include "main/invoicing/idliste.h"
#include "main/startup/programmwerte.h"

#include "platform/db/recordset.h"

#include <QStringList>

#include <initializer_list>

namespace stavenor {

namespace {

// The select list and tables of both selections of the reservations list:
// the grid's columns 0 to 16.
const QString kBelegungSpalten = QStringLiteral(
    "SELECT DISTINCT tblBelegung.ID, '' AS Angebot, tbZimmernummern.NeueNummer AS Zimmer, "
    "tblBelegung.BelegNummer_eigen AS Reservierungsnummer, "
    "iif(tblBelegung.Abgerechnet = 1, 'Ja', 'Nein') AS Abgerechnet, "
    "format(tblBelegung.Von, 'dd.mm.yy') AS Vom, format(tblBelegung.Bis, 'dd.mm.yy') AS Bis, "
    "coalesce(Address.FirstName, '') || ' ' || coalesce(Address.LastName, '') AS [Reserviert von], "
    "coalesce(Address_1.FirstName, '') || ' ' || coalesce(Address_1.LastName, '') AS Rechnungsadresse, "
    "tblBelegung.AnzahlGäste AS Gästezahl, tblBelegung.AnzahlÜbernachtungen AS Menge, "
    "format(tblBelegung.PreisProNacht, '0.00') AS Einzelpreis, format(tblBelegung.Preis, '0.00') AS Gesamtpreis, "
    "tblBelegung.PreisProNacht, tblBelegung.Preis, tblBelegung.Von, tblBelegung.Bis "
    "FROM (((tblBelegung INNER JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer) "
    "INNER JOIN Address ON tblBelegung.GastID = Address.ID) "
    "LEFT JOIN Address AS Address_1 ON tblBelegung.IDAdressRechnung = Address_1.ID) "
    "INNER JOIN tbBelegArten ON tblBelegung.Belegungsart = tbBelegArten.BelegungsID ");

const QString kNichtGeteilt = QStringLiteral("(tblBelegung.IST_Geteilt <> 'Y' OR tblBelegung.IST_Geteilt IS NULL)");

} // namespace

QString AdressBezeichnung(qint32 IDAdresse)
{
    auto rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT ID, FirstName, LastName, City FROM Address WHERE ID = ?"),
                                           {IDAdresse});
    if (rs.eof())
        return QString();
    const QVariant vorname = rs.value(QStringLiteral("FirstName"));
    const QVariant ort = rs.value(QStringLiteral("City"));
    const QString nachname = rs.value(QStringLiteral("LastName")).toString();
    QString text = vorname.isNull() ? nachname : vorname.toString() + QLatin1Char(' ') + nachname;
    if (!ort.isNull())
        text += QStringLiteral(", ") + ort.toString();
    return text;
}

QString RechnungenDerAdresse(qint32 IDAdresse)
{
    auto rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tbRechnungen.ReNummer FROM tbRechnungen INNER JOIN Address ON tbRechnungen.IDAdresseRe = "
                       "Address.ID WHERE tbRechnungen.IDAdresseRe = ?"),
        {IDAdresse});
    QStringList nummern;
    for (; !rs.eof(); rs.moveNext())
        nummern << rs.value(0).toString();
    return nummern.join(QStringLiteral(", "));
}

namespace {

const QString kVorgabeLesen =
    QStringLiteral("SELECT tblParameter.Satz, tblParameter.F1 FROM tblParameter WHERE tblParameter.Satz = 'Vorgabe_Weitere'");

} // namespace

int VorgabeWeitereLesen()
{
    return InEinerTransaktion(Hauptdatenbank, [] {
        auto rs = Hauptdatenbank.openRecordset(kVorgabeLesen);
        if (rs.eof()) {
            Hauptdatenbank.execute(
                QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES ('Vorgabe_Weitere', 'Nein')"));
            return 0;
        }
        return rs.value(QStringLiteral("F1")).toString() == QLatin1String("Ja") ? 1 : 0;
    });
}

void VorgabeWeitereSpeichern(bool weitere)
{
    const QString wert = weitere ? QStringLiteral("Ja") : QStringLiteral("Nein");
    InEinerTransaktion(Hauptdatenbank, [&] {
        if (Hauptdatenbank.openRecordset(kVorgabeLesen).eof())
            Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES ('Vorgabe_Weitere', ?)"),
                                   {wert});
        else
            Hauptdatenbank.execute(QStringLiteral("UPDATE tblParameter SET F1 = ? WHERE Satz = 'Vorgabe_Weitere'"), {wert});
    });
}

namespace {

// " desc" appended for the descending direction where the clause has none.
QString richtung(QString klausel, bool absteigend)
{
    if (absteigend && !klausel.contains(QLatin1String("desc")))
        klausel += QStringLiteral(" desc");
    return klausel;
}

// The sort clause of a list whose grid column k is the result's column
// k + 1 and whose date texts in the grid columns `datum` and `datum` + 1 sort
// by the dates in the result's columns 16 and 17; the standard order is the
// latest date first.
QString spaltenSortierung(int k, int datum, bool absteigend)
{
    QString klausel;
    if (k == datum)
        klausel = QStringLiteral(" ORDER BY 16");
    else if (k == datum + 1)
        klausel = QStringLiteral(" ORDER BY 17");
    else if (k >= 1 && k <= 14)
        klausel = QStringLiteral(" ORDER BY %1").arg(k + 1);
    else
        klausel = QStringLiteral(" ORDER BY 16 desc");
    return richtung(klausel, absteigend);
}

} // namespace

QString BelegungsSortierung(int k, bool absteigend)
{
    return spaltenSortierung(k, 5, absteigend);
}

Abfrage BelegungsAbfrage(qint32 IDAdresse, bool weitere, const QString &sortierung)
{
    Abfrage a;
    // The guest, billing-address and further-person conditions as one set of
    // IDs, so that their indexes drive the statement.
    QString teil1 = kBelegungSpalten + QStringLiteral("WHERE ") + kNichtGeteilt
                    + QStringLiteral(" AND tblBelegung.ID IN (SELECT ID FROM tblBelegung WHERE GastID = ? "
                                     "UNION SELECT ID FROM tblBelegung WHERE IDAdressRechnung = ?");
    a.werte << IDAdresse << IDAdresse;
    if (weitere) {
        teil1 += QStringLiteral(" UNION SELECT WeitereGäste.ID_Belegung FROM WeitereGäste WHERE WeitereGäste.ID_Adresse = ?");
        a.werte << IDAdresse;
    }
    teil1 += QStringLiteral(")");
    // Reservations with an extra item billed to the address, split ones too,
    // that the guest and billing-address conditions do not list.
    const QString teil2 =
        kBelegungSpalten
        + QStringLiteral("WHERE tblBelegung.ID IN (SELECT tbRePosten.IDBelegung FROM tbRePosten INNER JOIN Address AS "
                         "Address_2 ON tbRePosten.IDAdressePo = Address_2.ID WHERE tbRePosten.IDAdressePo = ?) "
                         "AND NOT EXISTS (SELECT 1 FROM ((tblBelegung AS b1 INNER JOIN tbZimmernummern AS z1 ON "
                         "b1.Zimmernummer = z1.Zimmernummer) INNER JOIN Address AS g1 ON b1.GastID = g1.ID) "
                         "INNER JOIN tbBelegArten AS t1 ON b1.Belegungsart = t1.BelegungsID "
                         "WHERE b1.ID = tblBelegung.ID AND (b1.IST_Geteilt <> 'Y' OR b1.IST_Geteilt IS NULL) "
                         "AND (b1.GastID = ? OR b1.IDAdressRechnung = ?))");
    a.werte << IDAdresse << IDAdresse << IDAdresse;
    a.sql = teil1 + QStringLiteral(" UNION ") + teil2 + sortierung;
    return a;
}

QSet<qint32> AngeboteUnter(const QList<qint32> &IDs)
{
    QSet<qint32> angebote;
    if (IDs.isEmpty())
        return angebote;
    QStringList platz;
    QVariantList werte;
    for (qint32 id : IDs) {
        platz << QStringLiteral("?");
        werte << id;
    }
    auto rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tblBelegung.ID, tbBelegArten.BelegungsArt, tblBelegung.Gelöscht FROM tblBelegung "
                       "INNER JOIN tbBelegArten ON tblBelegung.Belegungsart = tbBelegArten.BelegungsID "
                       "WHERE tblBelegung.ID IN (%1)")
            .arg(platz.join(QStringLiteral(", "))),
        werte);
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant gelöscht = rs.value(2);
        const bool geparkt = !gelöscht.isNull() && gelöscht.toInt() != 0;
        if (geparkt || rs.value(1).toString() == QLatin1String("Angebot"))
            angebote.insert(rs.value(0).toInt());
    }
    return angebote;
}


QString OffeneSortierung(int k, bool absteigend)
{
    return spaltenSortierung(k, 7, absteigend);
}

Abfrage OffeneAbfrage(qint32 IDAdresse, const QString &sortierung)
{
    const QString belegungen = QStringLiteral(
        "FROM (((tblBelegung INNER JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer) "
        "INNER JOIN Address ON tblBelegung.GastID = Address.ID) "
        "LEFT JOIN Address AS Address_1 ON tblBelegung.IDAdressRechnung = Address_1.ID) "
        "INNER JOIN tbBelegArten ON tblBelegung.Belegungsart = tbBelegArten.BelegungsID ");
    Abfrage a;
    a.sql =
        QStringLiteral("SELECT DISTINCT tblBelegung.ID, 'Reservierung' AS Art, tbZimmernummern.NeueNummer AS Zimmer, "
                       "tblBelegung.BelegNummer_eigen AS Reservierungsnummer, 'Übernachtung' AS Posten, "
                       "coalesce(Address.FirstName, '') || ' ' || coalesce(Address.LastName, '') AS [Reserviert von], "
                       "coalesce(Address_1.FirstName, '') || ' ' || coalesce(Address_1.LastName, '') AS Rechnungsadresse, "
                       "format(tblBelegung.Von, 'dd.mm.yy') AS [Datum/Von], format(tblBelegung.Bis, 'dd.mm.yy') AS [Datum/Bis], "
                       "tblBelegung.AnzahlGäste AS Gästezahl, tblBelegung.AnzahlÜbernachtungen AS Menge, "
                       "format(tblBelegung.PreisProNacht, '0.00') AS Einzelpreis, format(tblBelegung.Preis, '0.00') AS Gesamtpreis, "
                       "tblBelegung.PreisProNacht, tblBelegung.Preis, tblBelegung.Von, tblBelegung.Bis ")
        + belegungen + QStringLiteral("WHERE ") + kNichtGeteilt
        + QStringLiteral(" AND tbBelegArten.BelegungsArt <> 'Angebot' AND tblBelegung.Gelöscht = 0 "
                         "AND (tblBelegung.Abgerechnet <> 1 OR tblBelegung.Abgerechnet IS NULL) "
                         "AND tblBelegung.ID IN (SELECT ID FROM tblBelegung WHERE GastID = ? "
                         "UNION SELECT ID FROM tblBelegung WHERE IDAdressRechnung = ?) "
                         "UNION "
                         "SELECT DISTINCT tbRePosten.IDRePosten, 'Zusatzposten', tbZimmernummern.NeueNummer, "
                         "tblBelegung.BelegNummer_eigen, tbRePosten.ArtikelPo, "
                         "coalesce(Address.FirstName, '') || ' ' || coalesce(Address.LastName, ''), "
                         "coalesce(Address_2.FirstName, '') || ' ' || coalesce(Address_2.LastName, ''), "
                         "format(tbRePosten.DatumPo, 'dd.mm.yy'), format(tbRePosten.DatumPoBis, 'dd.mm.yy'), "
                         "tbRePosten.AnzGästepo, tbRePosten.MengePo, format(tbRePosten.PreisPo, '0.00'), "
                         "format(tbRePosten.MengePo * tbRePosten.PreisPo, '0.00'), tbRePosten.PreisPo, "
                         "tbRePosten.MengePo * tbRePosten.PreisPo, tbRePosten.DatumPo, tbRePosten.DatumPoBis ")
        + belegungen
        + QStringLiteral("INNER JOIN tbRePosten ON tblBelegung.ID = tbRePosten.IDBelegung "
                         "INNER JOIN Address AS Address_2 ON tbRePosten.IDAdressePo = Address_2.ID "
                         "WHERE tbBelegArten.BelegungsArt <> 'Angebot' AND tblBelegung.Gelöscht = 0 "
                         "AND NOT EXISTS (SELECT 1 FROM tbRechnungen_zu_Posten WHERE tbRechnungen_zu_Posten.IDPostenRe = "
                         "tbRePosten.IDRePosten AND tbRechnungen_zu_Posten.IDRechnung IS NOT NULL) "
                         "AND tbRePosten.IDRePosten IN (SELECT tbRePosten.IDRePosten FROM tbRePosten WHERE "
                         "tbRePosten.IDBelegung IN (SELECT ID FROM tblBelegung WHERE GastID = ?) "
                         "UNION SELECT tbRePosten.IDRePosten FROM tbRePosten WHERE tbRePosten.IDAdressePo = ?)")
        + sortierung;
    a.werte = {IDAdresse, IDAdresse, IDAdresse, IDAdresse};
    return a;
}

namespace {

// The clause of sort column k from a list of clauses by column (nullptr: the
// standard order, newest payment first).
QString zahlungsSortierung(std::initializer_list<const char *> spalten, int k, bool absteigend)
{
    const char *klausel = k >= 0 && k < int(spalten.size()) ? spalten.begin()[k] : nullptr;
    return richtung(klausel ? QString::fromUtf8(klausel) : QStringLiteral(" ORDER BY tbZahlung.ZahlDatum desc"),
                    absteigend);
}

} // namespace

QString ZahlungMitSortierung(int k, bool absteigend)
{
    return zahlungsSortierung({nullptr, nullptr, " ORDER BY tbRechnungen.ReNummer_eigen",
                               " ORDER BY tbZimmernummern.NeueNummer", " ORDER BY tblBelegung.BelegNummer_eigen",
                               " ORDER BY  tbZahlung.ZahlDatum", " ORDER BY  tbZahlung.Betrag",
                               " ORDER BY  tbZahlung.Zahlart", " ORDER BY  tbZahlung.WasBezahlt",
                               " ORDER BY  tbZahlung.Zahlung_Bem"},
                              k, absteigend);
}

QString ZahlungOhneSortierung(int k, bool absteigend)
{
    return zahlungsSortierung({nullptr, " ORDER BY tbZimmernummern.NeueNummer", " ORDER BY tblBelegung.BelegNummer_eigen",
                               " ORDER BY tbZahlung.ZahlDatum", " ORDER BY tbZahlung.Betrag",
                               " ORDER BY  tbZahlung.Zahlart", " ORDER BY  tbZahlung.WasBezahlt",
                               " ORDER BY  tbZahlung.Zahlung_Bem"},
                              k, absteigend);
}

namespace {

const QString kZahlungSpalten =
    QStringLiteral("tblBelegung.BelegNummer_eigen AS Reservierungsnummer, format(tbZahlung.ZahlDatum, 'dd.mm.yy') AS Datum, "
                   "format(tbZahlung.Betrag, '#,##0.00') AS Zahlbetrag, tbZahlung.Zahlart, tbZahlung.WasBezahlt AS "
                   "[Bezahlt als], tbZahlung.Zahlung_Bem AS Bemerkung, tbZahlung.IdBelegung, tbZahlung.ZahlDatum ");

} // namespace

Abfrage ZahlungMitAbfrage(const QString &IDRechnungen, const QString &sortierung)
{
    const IdListe ids = IdListeLesen(IDRechnungen.trimmed().isEmpty() ? QStringLiteral("0") : IDRechnungen);
    Abfrage a;
    a.sql = QStringLiteral("SELECT tbZahlung.IDZahlung, tbZahlung.IdRechnung, tbRechnungen.ReNummer_eigen AS [Re-Nummer], "
                           "tbZimmernummern.NeueNummer AS Zimmernummer, ")
            + kZahlungSpalten
            + QStringLiteral("FROM ((tbZahlung INNER JOIN tblBelegung ON tbZahlung.IdBelegung = tblBelegung.ID) "
                             "INNER JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer) "
                             "INNER JOIN tbRechnungen ON tbRechnungen.ReNummer = tbZahlung.IdRechnung "
                             "WHERE tbZahlung.IdRechnung IN (%1)")
                  .arg(ids.platzhalter)
            + sortierung;
    a.werte = ids.werte;
    return a;
}

Abfrage ZahlungOhneAbfrage(qint32 IDAdresse, const QString &sortierung)
{
    // The address's reservations drive the statement: billed to it, or its
    // own without billing address; then their payments.
    Abfrage a;
    a.sql = QStringLiteral("SELECT tbZahlung.IDZahlung, tbZimmernummern.NeueNummer AS Zimmernummer, ") + kZahlungSpalten
            + QStringLiteral("FROM (tblBelegung INNER JOIN tbZahlung ON tbZahlung.IdBelegung = tblBelegung.ID) "
                             "LEFT JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer "
                             "WHERE tbZahlung.IdRechnung IS NULL AND tblBelegung.ID IN (SELECT ID FROM tblBelegung WHERE "
                             "IDAdressRechnung = ? UNION SELECT ID FROM tblBelegung WHERE GastID = ? AND "
                             "IDAdressRechnung IS NULL)")
            + sortierung;
    a.werte = {IDAdresse, IDAdresse};
    return a;
}

} // namespace stavenor
