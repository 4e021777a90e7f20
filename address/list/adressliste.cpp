// The address list's statements and stored layout.
#include "address/list/adressliste.h"

#include "platform/core/error.h"
#include "platform/db/recordset.h"

namespace vovizu {

namespace {

// Runs f inside a transaction of db, rolled back when f throws.
template <typename F> void InTransaktion(plat::db::Database &db, F &&f)
{
    db.beginTrans();
    try {
        f();
        db.commitTrans();
    } catch (...) {
        if (db.inTransaction())
            db.rollback();
        throw;
    }
}

} // namespace

QString ListenSpalten(const QString &auswahl, const QString &firma, bool datumFormatiert)
{
    const auto stempel = [datumFormatiert](const char *feld, const char *name) {
        const QString wert = datumFormatiert ? QStringLiteral("format(Address.%1, 'dd.mm.yyyy')").arg(QString::fromUtf8(feld))
                                             : QStringLiteral("Address.%1").arg(QString::fromUtf8(feld));
        return wert + QStringLiteral(" AS \"%1\"").arg(QString::fromUtf8(name));
    };
    return auswahl + QStringLiteral(
               " AS Auswahl, Address.AdressNr AS Nummer, "
               "CASE WHEN Address.OwnerID = 0 THEN 'Ja' ELSE 'Nein' END AS Stammkunde, "
               "tbAnreden.Anrede AS Anrede, Address.FirstName AS Vorname, Address.LastName AS Nachname, "
               "Address.CompanyName AS \"%1\", Address.Branche AS Branche, Address.Beruf AS Beruf, "
               "Address.Address AS \"Straße\", Address.PostalCode AS PLZ, Address.City AS Ort, "
               "tbLänder.Länder AS Land, Address.Geburtstag AS Geburtsdatum, "
               "CAST(Address.BemerkAdr AS TEXT) AS Adressbemerkung, Address.Phone AS \"Telefon(privat)\", "
               "Address.TelGeschäft AS \"Telefon(geschäftl)\", Address.Email AS \"e-Mail(privat)\", "
               "tbKlasse.Klasse AS Klassifizierung, tbStatus.Status AS Status, tbBewertung.Bewertung AS Bewertung, "
               "Address.WerErstellt AS \"Erstellt von\", ")
               .arg(firma) +
           stempel("WannErstellt", "Erstellt am") + QStringLiteral(", Address.WerGeändert AS \"Geändert von\", ") +
           stempel("WannGeändert", "geändert am") + QStringLiteral(", Address.ID AS ID");
}

QString ListenTabellen(bool marken)
{
    QString von = QStringLiteral(
        "((((Address LEFT JOIN tbAnreden ON Address.IDAnrede = tbAnreden.IDAnrede) "
        "LEFT JOIN tbLänder ON Address.IDLand = tbLänder.ID) "
        "LEFT JOIN tbKlasse ON Address.IDKlasse = tbKlasse.IDKlasse) "
        "LEFT JOIN tbStatus ON Address.IDStatus = tbStatus.IDStatus) "
        "LEFT JOIN tbBewertung ON Address.IDBewertung = tbBewertung.IDBewertung");
    if (marken)
        von = QStringLiteral("(%1) LEFT JOIN %2 ON Address.ID = %2.IDAdresse").arg(von, kMarkenTabelle);
    return von;
}

QString ListenAbfrage(bool bedingung, QVariantList &werte)
{
    QString sql = QStringLiteral("SELECT ") + ListenSpalten(QStringLiteral("''"), QStringLiteral("Name 2"), true) +
                  QStringLiteral(" FROM ") + ListenTabellen(false);
    if (bedingung) {
        sql += QStringLiteral(" WHERE Address.LastName LIKE ?");
        werte << QStringLiteral("a%");
    }
    return sql;
}

void MarkenTabelleAnlegen(plat::db::Database &db)
{
    db.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (IDErgebnisMarker INTEGER PRIMARY KEY "
                              "AUTOINCREMENT, IDAdresse INTEGER, Auswahl TEXT)")
                   .arg(kMarkenTabelle));
}

void MarkeEintragen(plat::db::Database &db, const QString &idAdresse, const QString &auswahl)
{
    db.execute(QStringLiteral("INSERT INTO %1 (IDAdresse, Auswahl) VALUES (?, ?)").arg(kMarkenTabelle),
               {idAdresse.trimmed().toLongLong(), auswahl});
}

void GespeicherteBreitenLesen(plat::db::Database &db, Breitenfeld &breiten)
{
    const QString auswahl = QStringLiteral(
        "SELECT SpaltenNummer, SpaltenName, FlexGrid, Breite FROM tbSpalten WHERE FlexGrid = ?");
    // Only a missing layout takes the write lock, and is looked for again
    // under it.
    if (db.openRecordset(auswahl, {kLayoutName}).eof()) {
        InTransaktion(db, [&] {
            if (!db.openRecordset(auswahl, {kLayoutName}).eof())
                return;
            for (int i = 1; i <= kListenSpalten; ++i)
                db.execute(QStringLiteral("INSERT INTO tbSpalten (SpaltenNummer, FlexGrid, Breite) VALUES (?, ?, ?)"),
                           {i, kLayoutName, 1200});
        });
    }
    plat::db::Recordset rs = db.openRecordset(auswahl + QStringLiteral(" ORDER BY SpaltenNummer"), {kLayoutName});
    if (rs.eof()) {
        for (int i = 1; i <= 25; ++i)
            breiten[size_t(i)] = 1200;
        return;
    }
    for (int i = 1; !rs.eof(); ++i, rs.moveNext()) {
        if (i >= int(breiten.size()))
            throw plat::VbError(plat::err::SubscriptOutOfRange);
        const QVariant wert = rs.value(QStringLiteral("Breite"));
        const qint64 breite = wert.toLongLong();
        if (breite < -32768 || breite > 32767)
            throw plat::VbError(plat::err::Overflow);
        if (wert.isNull())
            throw plat::VbError(plat::err::InvalidUseOfNull);
        breiten[size_t(i)] = int(breite);
    }
}

void BreitenSpeichern(plat::db::Database &db, const QList<int> &breiten)
{
    InTransaktion(db, [&] {
        db.execute(QStringLiteral("DELETE FROM tbSpalten WHERE tbSpalten.FlexGrid = ?"), {kLayoutName});
        for (int i = 0; i < breiten.size(); ++i)
            db.execute(QStringLiteral("INSERT INTO tbSpalten (SpaltenNummer, FlexGrid, Breite) VALUES (?, ?, ?)"),
                       {i + 1, kLayoutName, breiten[i]});
    });
}

} // namespace vovizu
