// The address categories without a window.
#include "address/lookups/kategorien.h"

#include "address/records/clsadressdaten.h"
#include "address/records/programmwerte.h"
#include "common/transaktion.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

namespace vovizu {

namespace {

Nachschlagliste listeAufbauen()
{
    Nachschlagliste l;
    l.Fenster = QStringLiteral("frmKategorie");
    l.Tabelle = QStringLiteral("tbAdresskategorie");
    l.Schlüssel = QStringLiteral("IDAdresskategorie");
    l.TextFeld = QStringLiteral("AdressKatName");
    l.ZweitFeld = QStringLiteral("AdressKatBemerkung");
    l.Caption = QStringLiteral("Kategorien verwalten");
    l.Überschrift = QStringLiteral("Kategorien");
    l.NameLabel = QStringLiteral("Kategorie*");
    l.ZweitLabel = QStringLiteral("Bemerkung");
    l.NeuCaption = QStringLiteral("&Neue Kategorie einrichten");
    l.Kopf1 = QStringLiteral("Kategorie");
    l.Kopf2 = QStringLiteral("Bemerkung");
    l.Breite1 = 2100;
    l.Breite2 = 3120;
    l.Gitter = QStringLiteral("ctrflexKategorie");
    l.LeerText = l.LeerTextNeu = QStringLiteral("Das Feld 'Kategorie' darf zum Speichern nicht leer sein.");
    l.Zuordnen = &ZuordnenKategorieID;
    l.SchliessfrageOhneTitel = true;
    return l;
}

QVariant zahlOderNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(plat::CLng(QVariant(text)));
}

QVariant datumOderNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(plat::CDate(text));
}

QString zahlText(const QVariant &wert)
{
    return wert.isNull() ? QString() : QString::number(plat::CLng(wert));
}

QString datumText(const QVariant &wert)
{
    return wert.isNull() ? QString() : plat::Format(wert.toDateTime(), QStringLiteral("dd.mm.yyyy"));
}

// The fields a save writes, in the order of `kSpalten`.
const QString kSpalten = QStringLiteral("AdressKatName, AdressKatBemerkung, FeiertagsBezogen, Feiertag, NichtÄlter, "
                                        "TageVorher, TageNachher, ZeitraumVon, ZeitraumBis");

QVariantList werte(const Kategoriedaten &k)
{
    return {k.Name,
            k.Bemerkung,
            FeiertagsBezogenWert(k),
            k.Feiertag.isEmpty() ? QVariant() : QVariant(k.Feiertag),
            zahlOderNull(k.NichtÄlter),
            zahlOderNull(k.TageVorher),
            zahlOderNull(k.TageNachher),
            datumOderNull(k.ZeitraumVon),
            datumOderNull(k.ZeitraumBis)};
}

} // namespace

const Nachschlagliste &Kategorienliste()
{
    static const Nachschlagliste l = listeAufbauen();
    return l;
}

QString FeiertagsBezogenWert(const Kategoriedaten &k)
{
    if (k.Feiertag.isEmpty() && k.TageNachher.isEmpty() && k.TageVorher.isEmpty())
        return QStringLiteral("0");
    return k.Feiertagsmodus ? QStringLiteral("Y") : QStringLiteral("N");
}

bool FeiertagsmodusVon(const QVariant &feiertagsBezogen)
{
    if (feiertagsBezogen.isNull())
        return true;
    const QString wert = feiertagsBezogen.toString();
    return wert != QLatin1String("N") && wert != QLatin1String("0");
}

std::optional<Kategoriedaten> KategorieLesen(plat::db::Database db, qint32 id)
{
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT %1 FROM tbAdresskategorie WHERE IDAdresskategorie = ?").arg(kSpalten), {id});
    if (rs.eof())
        return std::nullopt;
    Kategoriedaten k;
    k.Name = rs.value(0).toString();
    k.Bemerkung = rs.value(1).toString();
    k.Feiertagsmodus = FeiertagsmodusVon(rs.value(2));
    k.Feiertag = rs.value(3).toString();
    k.NichtÄlter = zahlText(rs.value(4));
    k.TageVorher = zahlText(rs.value(5));
    k.TageNachher = zahlText(rs.value(6));
    k.ZeitraumVon = datumText(rs.value(7));
    k.ZeitraumBis = datumText(rs.value(8));
    return k;
}

bool KategorieSchreiben(plat::db::Database db, qint32 id, const Kategoriedaten &k)
{
    QVariantList w = werte(k);
    w << id;
    return db.execute(QStringLiteral("UPDATE tbAdresskategorie SET AdressKatName = ?, AdressKatBemerkung = ?, "
                                     "FeiertagsBezogen = ?, Feiertag = ?, NichtÄlter = ?, TageVorher = ?, "
                                     "TageNachher = ?, ZeitraumVon = ?, ZeitraumBis = ? WHERE IDAdresskategorie = ?"),
                      w) > 0;
}

qint32 KategorieEinfügen(plat::db::Database db, const Kategoriedaten &k)
{
    const QVariantList w = werte(k);
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT IDAdresskategorie, %1 FROM tbAdresskategorie WHERE 0 = 1").arg(kSpalten));
    rs.addNew();
    for (int i = 0; i < w.size(); ++i)
        rs.setValue(i + 1, w[i]);
    rs.update();
    rs.moveToLastModified();
    return plat::CLng(rs.value(0));
}

bool KategorieFrei(plat::db::Database db, qint32 id)
{
    return db
        .openRecordset(QStringLiteral("SELECT 1 FROM (Address INNER JOIN tbAdress_zu_Adresskategorie "
                                      "ON Address.ID = tbAdress_zu_Adresskategorie.IDAdresse) "
                                      "INNER JOIN tbAdresskategorie ON tbAdress_zu_Adresskategorie.IDAdressKategorie "
                                      "= tbAdresskategorie.IDAdresskategorie "
                                      "WHERE tbAdress_zu_Adresskategorie.IDAdressKategorie = ? LIMIT 1"),
                       {id})
        .eof();
}

void KategorieLöschen(plat::db::Database db, qint32 id)
{
    InEinerTransaktion(db, [&] {
        db.execute(QStringLiteral("DELETE FROM tbAdress_zu_Adresskategorie WHERE IDAdressKategorie = ?"), {id});
        db.execute(QStringLiteral("DELETE FROM tbAdresskategorie WHERE IDAdresskategorie = ?"), {id});
    });
}

QStringList Feiertagsnamen(plat::db::Database db)
{
    plat::db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT DISTINCT FTBezeichnung FROM tbFeiertage ORDER BY FTBezeichnung"));
    QStringList namen;
    for (; !rs.eof(); rs.moveNext())
        namen << rs.value(0).toString();
    return namen;
}

QList<Zeitfenster> Feiertagsfenster(const QList<QDate> &daten, const QDate &stichtag, int vorher, int nachher)
{
    QList<Zeitfenster> fenster;
    for (const QDate &tag : daten)
        if (tag.isValid() && tag >= stichtag)
            fenster << Zeitfenster{tag.addDays(-vorher), tag.addDays(nachher)};
    return fenster;
}

qint32 KategorieZuordnen(plat::db::Database db, qint32 id, const QList<Zeitfenster> &fenster)
{
    const clsAdressDaten daten(db);
    return InEinerTransaktion(db, [&] {
        qint32 anzahl = 0;
        for (const Zeitfenster &f : fenster)
            anzahl += daten.AdressZuKategorie(f.Von, f.Bis, id);
        return anzahl;
    });
}

} // namespace vovizu
