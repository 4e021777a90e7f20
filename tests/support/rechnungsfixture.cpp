// The fixture of the invoicing core's tests.
#include "tests/support/rechnungsfixture.h"

#include "tests/support/teilinstallation.h"

#include "data/databasefiles.h"
#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"

#include <QStringList>

namespace testsupport {

const QStringList &rechnungsTabellen()
{
    static const QStringList tabellen = {
        QStringLiteral("tbRechnungen"),      QStringLiteral("tbRechnungen_zu_Posten"), QStringLiteral("tbRePosten"),
        QStringLiteral("tbZahlung"),         QStringLiteral("tblBelegung"),            QStringLiteral("tbBlockbuchung"),
        QStringLiteral("tbSteuerschluessel"), QStringLiteral("tbArtKategorie"),        QStringLiteral("tblParameter"),
        QStringLiteral("tbZimmernummern"),   QStringLiteral("Address"),                QStringLiteral("tbZahlart"),
        QStringLiteral("tbRabatt_text"),     QStringLiteral("tbRabatt_Betrag"),
        QStringLiteral("tblTexte"),          QStringLiteral("tbLänder"),               QStringLiteral("tbKreditkarte"),
    };
    return tabellen;
}

Rechnungsfixture::Rechnungsfixture(const TestEnvironment &env)
{
    if (!teilinstallationKopieren(env, rechnungsTabellen()))
        return;
    stavenor::Hauptdatenbank = plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
    stavenor::FensterTitel = QStringLiteral("Pension Seeblick");
    ok_ = true;
}

Rechnungsfixture::~Rechnungsfixture()
{
    stavenor::Hauptdatenbank.close();
    stavenor::FensterTitel.clear();
}

plat::db::Database &Rechnungsfixture::db()
{
    return stavenor::Hauptdatenbank;
}

void Rechnungsfixture::einfügen(const QString &tabelle, const QVariantMap &felder)
{
    QStringList namen, platzhalter;
    QVariantList werte;
    for (auto it = felder.cbegin(); it != felder.cend(); ++it) {
        namen << it.key();
        platzhalter << QStringLiteral("?");
        werte << it.value();
    }
    db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(tabelle, namen.join(QStringLiteral(", ")), platzhalter.join(QStringLiteral(", "))),
                 werte);
}

void Rechnungsfixture::mwst(qint32 id, double satz, const QVariant &seit, const QVariant &bis,
                            const QVariant &nachfolger, bool standard, const QVariant &standardBis)
{
    einfügen(QStringLiteral("tbSteuerschluessel"),
             {{QStringLiteral("IDSteuerschluessel"), id},
              {QStringLiteral("Steuersatz"), satz},
              {QStringLiteral("GUeltigseit"), seit},
              {QStringLiteral("GUeltigBis"), bis},
              {QStringLiteral("IDNachfolger"), nachfolger},
              {QStringLiteral("Standard"), standard},
              {QStringLiteral("StandardGueltigBis"), standardBis}});
}

void Rechnungsfixture::mwstSätze()
{
    const auto d = [](int tag, int monat, int jahr) { return QVariant(QDate(jahr, monat, tag)); };
    const QVariant leer;
    mwst(10, 16, d(1, 4, 1998), d(31, 12, 2006), 11, true, d(1, 1, 2007));
    mwst(11, 19, d(1, 1, 2007), d(30, 6, 2020), 12, true, d(1, 7, 2020));
    mwst(12, 16, d(1, 7, 2020), d(31, 12, 2020), 13, true, d(1, 1, 2021));
    mwst(13, 19, d(1, 1, 2021), leer, leer, true, leer);
    mwst(20, 7, leer, d(30, 6, 2020), 21);
    mwst(21, 5, d(1, 7, 2020), d(31, 12, 2020), 22);
    mwst(22, 7, d(1, 1, 2021), leer);
}

qint32 Rechnungsfixture::belegung(qint32 id, const QVariantMap &felder)
{
    QVariantMap f = felder;
    f.insert(QStringLiteral("ID"), id);
    if (!f.contains(QStringLiteral("Zimmernummer")))
        f.insert(QStringLiteral("Zimmernummer"), 1);
    if (!f.contains(QStringLiteral("Von")))
        f.insert(QStringLiteral("Von"), QDate(2026, 3, 1));
    if (!f.contains(QStringLiteral("Bis")))
        f.insert(QStringLiteral("Bis"), QDate(2026, 3, 4));
    if (!f.contains(QStringLiteral("Kürzel")))
        f.insert(QStringLiteral("Kürzel"), QStringLiteral("Gast%1").arg(id));
    einfügen(QStringLiteral("tblBelegung"), f);
    return id;
}

qint32 Rechnungsfixture::posten(qint32 belegung, const QVariantMap &felder)
{
    QVariantMap f = felder;
    f.insert(QStringLiteral("IDBelegung"), belegung);
    if (!f.contains(QStringLiteral("AbgerechnetPo")))
        f.insert(QStringLiteral("AbgerechnetPo"), QStringLiteral("Nein"));
    einfügen(QStringLiteral("tbRePosten"), f);
    return wert(QStringLiteral("SELECT max(IDRePosten) FROM tbRePosten")).toInt();
}

void Rechnungsfixture::dokument(qint32 nummer, const QVariantMap &felder)
{
    QVariantMap f = felder;
    f.insert(QStringLiteral("ReNummer"), nummer);
    einfügen(QStringLiteral("tbRechnungen"), f);
}

void Rechnungsfixture::zeile(qint32 nummer, qint32 IDBelegung, qint32 IDPosten)
{
    const qint32 reihenfolge = wert(QStringLiteral("SELECT max(Reihenfolge) FROM tbRechnungen_zu_Posten")).toInt() + 1;
    einfügen(QStringLiteral("tbRechnungen_zu_Posten"), {{QStringLiteral("IDRechnung"), nummer},
                                                        {QStringLiteral("IDBelegung"), IDBelegung},
                                                        {QStringLiteral("IDPostenRe"), IDPosten},
                                                        {QStringLiteral("Reihenfolge"), reihenfolge}});
}

qint32 Rechnungsfixture::zahlung(double betrag, const QDate &datum, const QVariant &idRechnung,
                                 const QVariant &idBelegung, const QString &zahlart, const QVariantMap &felder)
{
    QVariantMap f = felder;
    f.insert(QStringLiteral("Betrag"), betrag);
    f.insert(QStringLiteral("ZahlDatum"), datum);
    f.insert(QStringLiteral("IdRechnung"), idRechnung);
    f.insert(QStringLiteral("IdBelegung"), idBelegung);
    f.insert(QStringLiteral("Zahlart"), zahlart);
    einfügen(QStringLiteral("tbZahlung"), f);
    return wert(QStringLiteral("SELECT max(IDZahlung) FROM tbZahlung")).toInt();
}

void Rechnungsfixture::block(qint32 block, qint32 IDBelegung, bool master)
{
    einfügen(QStringLiteral("tbBlockbuchung"), {{QStringLiteral("IDBlockbuchung"), block},
                                                {QStringLiteral("IDBelegung"), IDBelegung},
                                                {QStringLiteral("Master"), master}});
}

QVariant Rechnungsfixture::wert(const QString &abfrage, const QVariantList &werte)
{
    plat::db::Recordset rs = db().openRecordset(abfrage, werte);
    return rs.eof() ? QVariant() : rs.value(0);
}

int Rechnungsfixture::anzahl(const QString &tabelle)
{
    return wert(QStringLiteral("SELECT count(*) FROM ") + tabelle).toInt();
}

} // namespace testsupport
