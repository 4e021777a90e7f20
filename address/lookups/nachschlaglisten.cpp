// The lookup lists of the addresses.
#include "address/lookups/nachschlaglisten.h"

#include "address/records/programmwerte.h"
#include "common/clsdatenaufbereitung.h"
#include "common/landingebrauch.h"
#include "common/sqlnamen.h"
#include "common/transaktion.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <QHash>
#include <QStringList>

namespace vovizu {

namespace {

Nachschlagliste liste(const char *fenster, const char *tabelle, const char *schlüssel, const char *textFeld,
                      const char *zweitFeld, const char *caption, const char *überschrift, const char *nameLabel,
                      const char *zweitLabel, const char *neuCaption, int breite1, int breite2, const char *leerText,
                      const char *inGebrauch, qint32 *zuordnen, const char *daten)
{
    Nachschlagliste l;
    l.Fenster = QString::fromUtf8(fenster);
    l.Tabelle = QString::fromUtf8(tabelle);
    l.Schlüssel = QString::fromUtf8(schlüssel);
    l.TextFeld = QString::fromUtf8(textFeld);
    l.ZweitFeld = QString::fromUtf8(zweitFeld);
    l.Caption = QString::fromUtf8(caption);
    l.Überschrift = QString::fromUtf8(überschrift);
    l.NameLabel = QString::fromUtf8(nameLabel);
    l.ZweitLabel = QString::fromUtf8(zweitLabel);
    l.NeuCaption = QString::fromUtf8(neuCaption);
    l.Kopf1 = l.NameLabel.chopped(1);
    l.Kopf2 = l.ZweitLabel.endsWith(QLatin1Char('*')) ? l.ZweitLabel.chopped(1) : l.ZweitLabel;
    l.Breite1 = breite1;
    l.Breite2 = breite2;
    l.Gitter = QStringLiteral("ctrflex") + l.Fenster.mid(3);
    l.LeerText = l.LeerTextNeu = QString::fromUtf8(leerText);
    l.InGebrauch = QString::fromUtf8(inGebrauch);
    l.Zuordnen = zuordnen;
    l.Daten = QString::fromUtf8(daten);
    l.Verweise = {{QStringLiteral("Address"), l.Schlüssel}};
    return l;
}

QList<Nachschlagliste> listenAufbauen()
{
    Nachschlagliste klasse =
        liste("frmKlasse", "tbKlasse", "IDKlasse", "Klasse", "KlasseBemerkung", "Klassifizierungen verwalten",
              "Klassifizierung", "Klassifizierung*", "Bemerkung", "&Neue Klassifizierung einrichten", 2100, 3120,
              "Das Feld 'Klassifizierung' darf zum Speichern nicht leer sein",
              "Der Datensatz kann nicht gelöscht werden. Die Klassifizierung wird noch verwendet", &ZuordnenKlasseID,
              "dtaKlasse");
    Nachschlagliste bewertung =
        liste("frmBewertung", "tbBewertung", "IDBewertung", "Bewertung", "BewerBemerkung", "Bewertungen verwalten",
              "Bewertungen", "Bewertung*", "Bemerkung", "&Neue Bewertung einrichten", 2100, 3120,
              "Das Feld 'Bewertung' darf zum Speichern nicht leer sein",
              "Der Datensatz kann nicht gelöscht werden. Die Bewertung wird noch verwendet", &ZuordnenBewertungID,
              "dtaBewertung");
    Nachschlagliste status =
        liste("frmStatus", "tbStatus", "IDStatus", "Status", "StatusBemerkung", "Status verwalten", "Status",
              "Status*", "Bemerkung", "&Neuen Status einrichten", 2100, 3120,
              "Das Feld 'Status' darf zum Speichern nicht leer sein",
              "Der Datensatz kann nicht gelöscht werden. Der Status wird noch verwendet.", &ZuordnenStatusID,
              "dtaStatus");
    status.LadefehlerMelden = true;
    Nachschlagliste anrede =
        liste("frmAnrede", "tbAnreden", "IDAnrede", "Anrede", "", "Anreden verwalten", "Anreden", "Anrede*", "",
              "&Neue Anrede einrichten", 2500, 0, "Das Feld 'Anrede' darf zum Speichern nicht leer sein",
              "Der Datensatz kann nicht gelöscht werden. Die Anrede wird noch verwendet.", &ZuordnenAnredeID,
              "dtaAnrede");
    anrede.LeerTextNeu += QLatin1Char('.');
    // Contact persons keep a salutation in use too.
    anrede.Verweise << Eintragsverweis{QStringLiteral("tbAnsprechpartner"), QStringLiteral("IDAnrede")};
    anrede.NurKopfzeile = anrede.AuffrischenNachAbbruch = anrede.SchreibfehlerMelden = anrede.Bereinigung =
        anrede.LadenZeigerNormal = true;
    anrede.SchliessenCaption = QStringLiteral("S&chließen");
    Nachschlagliste land =
        liste("frmLand", "tbLänder", "ID", "Länder", "LänderSchlüssel", "Länder verwalten", "Länder", "Land*",
              "Länderschlüssel*", "&Neues Land einrichten", 4250, 1200,
              "Das Feld 'Land' darf zum Speichern nicht leer sein.",
              "Der Datensatz kann nicht gelöscht werden. Das Land wird noch verwendet.", &ZuordnenLandID, "dtaLand");
    // The key column is 1200 twips, not the design's 1120: its heading
    // "Länderschlüssel" needs that room in the interface font.
    land.LeerZweit = QStringLiteral("Das Feld 'Länderschlüssel' darf zum Speichern nicht leer sein.");
    // An address names its country also by its text, and contact persons
    // keep a country in use too: the main program's test.
    land.Verweise.clear();
    land.Verwendet = &LandInGebrauch;
    land.SchlüsselVorschlagen = true;
    Nachschlagliste kreditkarte =
        liste("frmKreditkarte", "tbKreditkarte", "IDKreditkarte", "Kreditkarte", "", "Kreditkarten verwalten",
              "Kreditkarte", "Kreditkarte*", "", "&Neue Kreditkarte einrichten", 2717, 0,
              "Das Feld 'Kreditkarte' darf zum Speichern nicht leer sein.",
              "Der Datensatz kann nicht gelöscht werden. Die Kreditkarte wird noch verwendet.", nullptr,
              "dtaKreditkarte");
    kreditkarte.AuffrischenNachAbbruch = true;
    return {anrede, land, klasse, status, bewertung, kreditkarte};
}

// The columns a list reads: key, text and, where there is one, the second field.
QString spalten(const Nachschlagliste &l)
{
    QString s = sqlName(l.Schlüssel) + QStringLiteral(", ") + sqlName(l.TextFeld);
    if (!l.ZweitFeld.isEmpty())
        s += QStringLiteral(", ") + sqlName(l.ZweitFeld);
    return s;
}

Listeneintrag eintragAus(const plat::db::Recordset &rs, const Nachschlagliste &l)
{
    Listeneintrag e;
    e.ID = plat::CLng(rs.value(0));
    e.Text = rs.value(1).toString();
    if (!l.ZweitFeld.isEmpty())
        e.Zweit = rs.value(2).toString();
    return e;
}

} // namespace

const QList<Nachschlagliste> &Nachschlaglisten()
{
    static const QList<Nachschlagliste> listen = listenAufbauen();
    return listen;
}

const Nachschlagliste *NachschlaglisteVon(const QString &fenster)
{
    for (const Nachschlagliste &l : Nachschlaglisten())
        if (l.Fenster == fenster)
            return &l;
    return nullptr;
}

QList<Listeneintrag> EinträgeLesen(plat::db::Database db, const Nachschlagliste &l, const QString &sortcode)
{
    const QString nach = sortcode == QLatin1String("2") && !l.ZweitFeld.isEmpty() ? l.ZweitFeld : l.TextFeld;
    plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3, %4")
                                                  .arg(spalten(l), sqlName(l.Tabelle), sqlName(nach),
                                                       sqlName(l.Schlüssel)));
    QList<Listeneintrag> einträge;
    for (; !rs.eof(); rs.moveNext())
        einträge << eintragAus(rs, l);
    return einträge;
}

std::optional<Listeneintrag> EintragLesen(plat::db::Database db, const Nachschlagliste &l, qint32 id)
{
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(spalten(l), sqlName(l.Tabelle), sqlName(l.Schlüssel)),
        {id});
    if (rs.eof())
        return std::nullopt;
    return eintragAus(rs, l);
}

bool EintragSchreiben(plat::db::Database db, const Nachschlagliste &l, qint32 id, const QString &text,
                      const QString &zweit)
{
    QString setzen = sqlName(l.TextFeld) + QStringLiteral(" = ?");
    QVariantList werte{text};
    if (!l.ZweitFeld.isEmpty()) {
        setzen += QStringLiteral(", ") + sqlName(l.ZweitFeld) + QStringLiteral(" = ?");
        werte << zweit;
    }
    werte << id;
    return db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                          .arg(sqlName(l.Tabelle), setzen, sqlName(l.Schlüssel)),
                      werte) > 0;
}

qint32 EintragEinfügen(plat::db::Database db, const Nachschlagliste &l, const QString &text, const QString &zweit)
{
    plat::db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE 0 = 1").arg(spalten(l), sqlName(l.Tabelle)));
    rs.addNew();
    rs.setValue(l.TextFeld, text);
    if (!l.ZweitFeld.isEmpty())
        rs.setValue(l.ZweitFeld, zweit);
    rs.update();
    rs.moveToLastModified();
    return plat::CLng(rs.value(l.Schlüssel));
}

bool EintragVerwendet(plat::db::Database db, const Nachschlagliste &l, qint32 id)
{
    if (l.Verwendet) {
        const std::optional<Listeneintrag> e = EintragLesen(db, l, id);
        return l.Verwendet(db, id, e ? e->Text : QString());
    }
    for (const Eintragsverweis &v : l.Verweise)
        if (!db.openRecordset(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                  .arg(sqlName(v.Tabelle), sqlName(v.Feld)),
                              {id})
                 .eof())
            return true;
    return false;
}

bool EintragLöschenWennFrei(plat::db::Database db, const Nachschlagliste &l, qint32 id)
{
    return InEinerTransaktion(db, [&] {
        if (EintragVerwendet(db, l, id))
            return false;
        db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(sqlName(l.Tabelle), sqlName(l.Schlüssel)),
                   {id});
        return true;
    });
}

void AnredenBereinigen(plat::db::Database db)
{
    InEinerTransaktion(db, [&] {
        clsDatenaufbereitung(db).VorhandeneAnredenEinrichten();
        // The entries whose text occurs more than once (the engine groups
        // texts without regard to case); among them, those of exactly the
        // same text go together, and the lowest key survives.
        plat::db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT IDAnrede, Anrede FROM tbAnreden WHERE Anrede IN "
                           "(SELECT Anrede FROM tbAnreden GROUP BY Anrede HAVING count(*) > 1) ORDER BY IDAnrede"));
        QHash<QString, qint32> behalten;
        for (; !rs.eof(); rs.moveNext()) {
            const qint32 id = plat::CLng(rs.value(0));
            const QString text = rs.value(1).toString();
            const auto it = behalten.constFind(text);
            if (it == behalten.cend()) {
                behalten.insert(text, id);
                continue;
            }
            for (const char *tabelle : {"Address", "tbAnsprechpartner"})
                db.execute(QStringLiteral("UPDATE %1 SET IDAnrede = ? WHERE IDAnrede = ?").arg(QString::fromUtf8(tabelle)),
                           {*it, id});
            db.execute(QStringLiteral("DELETE FROM tbAnreden WHERE IDAnrede = ?"), {id});
        }
    });
}

} // namespace vovizu
