// What the invoice window's item grid lists.
#include "main/invoicewindow/postenliste.h"

#include "main/startup/nachschlagen.h"
#include "main/startup/objmwst.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

// The default widths of the 16 columns.
constexpr int kStandardbreiten[kPostenSpalten] = {0,    0,   0,    1000, 1300, 600,  1000, 1000,
                                                   600, 1300, 2000, 600, 1200, 1200, 800,  1800};

QString text(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// A number without format: the German number text; Null gives "".
QString zahl(const QVariant &v)
{
    return v.isNull() ? QString() : plat::CStr(v.toDouble());
}

QString betrag(const QVariant &v)
{
    return v.isNull() ? QString() : plat::Format(v.toDouble(), QStringLiteral("#,##0.00"));
}

QString datum(const QVariant &v)
{
    return v.isNull() ? QString() : plat::Format(v.toDateTime(), QStringLiteral("dd.mm.yy"));
}

// The offer condition: outside offer mode reservations of the offer booking
// type are left out.
QString angebotsBedingung(const PostenAuswahl &a, QVariantList &werte)
{
    if (a.Ist_Angebot)
        return QString();
    werte << objRechnung().AngebotsID;
    return QStringLiteral(" AND tblBelegung.Belegungsart <> ?");
}

bool passt(const PostenAuswahl &a, const QVariant &adresse)
{
    return a.IDAdrRE == 0 || (!adresse.isNull() && adresse.toLongLong() == a.IDAdrRE);
}

// The reservation's fields the rows of its items take over.
struct Aufenthalt {
    QVariant GastID;
    QString Gastname;
    QString Zimmer; // column 9
};

const QString kBelegungsfelder = QStringLiteral(
    "tblBelegung.ID, tblBelegung.GastID, tblBelegung.IDAdressRechnung, Address_1.LastName AS ReName, "
    "Address.LastName, tblBelegung.Von, tblBelegung.Bis, tblBelegung.AnzahlGäste, tblBelegung.PreisProNacht, "
    "tblBelegung.Preis, tblBelegung.AnzahlÜbernachtungen, tblBelegung.Abgerechnet, tblBelegung.Info, "
    "tbZimmernummern.NeueNummer, tblBelegung.Re_text, tblBelegung.BelegNummer_eigen");

const QString kBelegungsjoins = QStringLiteral(
    " INNER JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer"
    " INNER JOIN Address ON tblBelegung.GastID = Address.ID"
    " LEFT JOIN Address AS Address_1 ON tblBelegung.IDAdressRechnung = Address_1.ID");

Aufenthalt aufenthalt(const plat::db::Recordset &rs)
{
    return {rs.value(QStringLiteral("GastID")), text(rs.value(QStringLiteral("LastName"))),
            text(rs.value(QStringLiteral("NeueNummer"))) + QLatin1Char('/') +
                text(rs.value(QStringLiteral("BelegNummer_eigen")))};
}

// The "B" row of a reservation; `adresse` is its billing address (the one
// written back when the field was empty).
QStringList belegungsZeile(const plat::db::Recordset &rs, const QVariant &adresse)
{
    const Aufenthalt a = aufenthalt(rs);
    const QVariant abgerechnet = rs.value(QStringLiteral("Abgerechnet"));
    QString stand = QStringLiteral("Warten");
    if (abgerechnet.isNull() || abgerechnet.toInt() == 0)
        stand = QStringLiteral("Nein");
    else if (abgerechnet.toInt() == 1)
        stand = QStringLiteral("Ja");
    const QVariant reName = rs.value(QStringLiteral("ReName"));
    const QVariant reText = rs.value(QStringLiteral("Re_text"));
    const QVariant bis = rs.value(QStringLiteral("Bis"));
    return {zahl(rs.value(QStringLiteral("ID"))),
            QStringLiteral("B"),
            zahl(adresse),
            a.Gastname,
            reName.isNull() ? a.Gastname : reName.toString(),
            stand,
            datum(rs.value(QStringLiteral("Von"))),
            datum(bis),
            zahl(rs.value(QStringLiteral("AnzahlGäste"))),
            a.Zimmer,
            reText.isNull() ? QStringLiteral("Übernachtungen") : reText.toString(),
            zahl(rs.value(QStringLiteral("AnzahlÜbernachtungen"))),
            betrag(rs.value(QStringLiteral("PreisProNacht"))),
            betrag(rs.value(QStringLiteral("Preis"))),
            plat::CStr(objMwSt().MwSTSSatztandardVonDatum(bis.isNull() ? QString() : plat::CStr(bis.toDateTime()))),
            text(rs.value(QStringLiteral("Info")))};
}

// The items of reservation `id` that pass the filter, as "G" and "Z" rows.
void postenZeilen(const PostenAuswahl &a, qint32 id, const Aufenthalt &aufenthalt,
                  const std::function<void(const QStringList &)> &zeile)
{
    QVariantList werte{id};
    const QString bedingung = angebotsBedingung(a, werte);
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tbRePosten.IDRePosten, tbRePosten.IDAdressePo, Address.LastName, "
                       "tbRePosten.AbgerechnetPo, tbRePosten.DatumPo, tbRePosten.DatumPoBis, tbRePosten.AnzGästePo, "
                       "tbRePosten.ArtikelPo, tbRePosten.MengePo, tbRePosten.PreisPo, tbSteuerschluessel.Steuersatz, "
                       "tbRePosten.BemerkungPo, tbRePosten.IST_Belegung"
                       " FROM tbRePosten INNER JOIN tblBelegung ON tblBelegung.ID = tbRePosten.IDBelegung"
                       " INNER JOIN tbSteuerschluessel ON tbRePosten.IDSteuerschlüssel = "
                       "tbSteuerschluessel.IDSteuerschluessel"
                       " INNER JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer"
                       " LEFT JOIN Address ON tbRePosten.IDAdressePo = Address.ID"
                       " WHERE tbRePosten.IDBelegung = ?") +
            // Items of one day in the order of their numbers, which is the
            // order they were entered in, whichever index the engine reads.
            bedingung +
            QStringLiteral(" ORDER BY tbRePosten.IST_Belegung DESC, tbRePosten.DatumPo, tbRePosten.IDRePosten"),
        werte);
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant adresse = rs.value(QStringLiteral("IDAdressePo"));
        if (!passt(a, adresse))
            continue;
        const QVariant menge = rs.value(QStringLiteral("MengePo"));
        const QVariant preis = rs.value(QStringLiteral("PreisPo"));
        zeile({zahl(rs.value(QStringLiteral("IDRePosten"))),
               rs.value(QStringLiteral("IST_Belegung")).isNull() ? QStringLiteral("Z") : QStringLiteral("G"),
               adresse.isNull() ? zahl(aufenthalt.GastID) : zahl(adresse),
               aufenthalt.Gastname,
               adresse.isNull() ? aufenthalt.Gastname : text(rs.value(QStringLiteral("LastName"))),
               text(rs.value(QStringLiteral("AbgerechnetPo"))),
               datum(rs.value(QStringLiteral("DatumPo"))),
               datum(rs.value(QStringLiteral("DatumPoBis"))),
               zahl(rs.value(QStringLiteral("AnzGästePo"))),
               aufenthalt.Zimmer,
               text(rs.value(QStringLiteral("ArtikelPo"))),
               zahl(menge),
               betrag(preis),
               menge.isNull() || preis.isNull() ? QString() : betrag(menge.toDouble() * preis.toDouble()),
               zahl(rs.value(QStringLiteral("Steuersatz"))),
               text(rs.value(QStringLiteral("BemerkungPo")))});
    }
}

QString einzelansicht(const PostenAuswahl &a, const std::function<void(const QStringList &)> &zeile)
{
    QVariantList werte{a.IDBelegung};
    const QString bedingung = angebotsBedingung(a, werte);
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT ") + kBelegungsfelder +
                                                              QStringLiteral(" FROM tblBelegung") + kBelegungsjoins +
                                                              QStringLiteral(" WHERE tblBelegung.ID = ?") + bedingung,
                                                          werte);
    if (rs.eof())
        return QString();
    Aufenthalt auf = aufenthalt(rs);
    QVariant adresse = rs.value(QStringLiteral("IDAdressRechnung"));
    if (adresse.isNull()) {
        adresse = auf.GastID;
        Hauptdatenbank.execute(
            QStringLiteral("UPDATE tblBelegung SET IDAdressRechnung = ? WHERE ID = ? AND IDAdressRechnung IS NULL"),
            {adresse, a.IDBelegung});
    }
    QString titel;
    if (passt(a, adresse)) {
        zeile(belegungsZeile(rs, adresse));
        titel = text(rs.value(QStringLiteral("NeueNummer")));
        const QString eigen = text(rs.value(QStringLiteral("BelegNummer_eigen"))).trimmed();
        if (!eigen.isEmpty())
            titel += QStringLiteral(" (") + eigen + QLatin1Char(')');
    } else {
        auf.GastID = 0;
    }
    postenZeilen(a, a.IDBelegung, auf, zeile);
    return titel;
}

QString blockansicht(const PostenAuswahl &a, qint32 block, const std::function<void(const QStringList &)> &zeile)
{
    QVariantList werte{block};
    const QString bedingung = angebotsBedingung(a, werte);
    const QString abfrage = QStringLiteral("SELECT tbBlockbuchung.Master, tbBlockbuchung.IDBelegung AS BlockBelegung, ") +
                            kBelegungsfelder + QStringLiteral(" FROM tbBlockbuchung INNER JOIN tblBelegung ON "
                                                              "tbBlockbuchung.IDBelegung = tblBelegung.ID") +
                            kBelegungsjoins + QStringLiteral(" WHERE tbBlockbuchung.IDBlockbuchung = ?") + bedingung +
                            QStringLiteral(" ORDER BY tbBlockbuchung.Master, tbZimmernummern.Zimmernummer, tblBelegung.Von");
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(abfrage, werte);
    if (rs.eof())
        return QString();
    QVariant blockAdresse = rs.value(QStringLiteral("IDAdressRechnung"));
    if (blockAdresse.isNull())
        blockAdresse = rs.value(QStringLiteral("GastID"));
    bool geschrieben = false;
    for (; !rs.eof(); rs.moveNext()) {
        if (!rs.value(QStringLiteral("IDAdressRechnung")).isNull())
            continue;
        // Another workstation may have set an address meanwhile: that one stays.
        Hauptdatenbank.execute(
            QStringLiteral("UPDATE tblBelegung SET IDAdressRechnung = ? WHERE ID = ? AND IDAdressRechnung IS NULL"),
            {blockAdresse, rs.value(QStringLiteral("ID"))});
        geschrieben = true;
    }
    if (geschrieben)
        rs = Hauptdatenbank.openRecordset(abfrage, werte);
    else
        rs.moveFirst();
    QString titel;
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant adresse = rs.value(QStringLiteral("IDAdressRechnung"));
        if (passt(a, adresse)) {
            zeile(belegungsZeile(rs, adresse));
            titel += text(rs.value(QStringLiteral("NeueNummer"))) + QLatin1Char(',');
        }
        postenZeilen(a, rs.value(QStringLiteral("BlockBelegung")).toInt(), aufenthalt(rs), zeile);
    }
    return titel;
}

} // namespace

QString PostenFormat(const QString &H)
{
    return QStringLiteral("<|<|<|<Gast|<Rechnung an:|<Abger.|<Datum|<Bis|<Gäste|<") + H +
           QStringLiteral("/Reservierungsnummer|<Artikel|>Menge|>Einzelpreis|>Gesamtpreis|>MwSt|<Bemerkungen");
}

int PostenStandardbreite(int spalte)
{
    return spalte >= 0 && spalte < kPostenSpalten ? kStandardbreiten[spalte] : 0;
}

QList<int> PostenBreiten(const QStringList &gespeichert)
{
    QList<int> breiten;
    for (int i = 0; i < kPostenSpalten; ++i) {
        int breite = PostenStandardbreite(i);
        if (!gespeichert.isEmpty()) {
            bool ok = false;
            const int wert = i < gespeichert.size() ? gespeichert[i].trimmed().toInt(&ok) : 0;
            if (ok && wert >= 0)
                breite = wert;
        }
        breiten << (i < 3 ? 0 : breite);
    }
    return breiten;
}

QString PostenLesen(const PostenAuswahl &auswahl, const std::function<void(const QStringList &)> &zeile)
{
    const qint32 block = auswahl.NurEinzel ? 0 : BlockbuchungVonBelegung(auswahl.IDBelegung);
    if (block < 1)
        return einzelansicht(auswahl, zeile);
    QString titel = blockansicht(auswahl, block, zeile);
    if (titel.endsWith(QLatin1Char(',')))
        titel.chop(1);
    return titel;
}

} // namespace stavenor
