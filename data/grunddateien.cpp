// Building the shipped database files from the catalogue and the shipped data.
#include "data/grunddateien.h"

#include "data/clstabfelder.h"
#include "data/databasefiles.h"
#include "data/schemaschritte.h"
#include "platform/core/error.h"

#include <QDate>

namespace data {

using plat::db::Database;

namespace {

void tabellenAnlegen(Database &db, const QList<plat::db::TableDef> &tabellen)
{
    for (const plat::db::TableDef &t : tabellen) {
        db.createTable(t.name, t.fields.first());
        for (qsizetype i = 1; i < t.fields.size(); ++i)
            db.appendField(t.name, t.fields[i]);
        for (const plat::db::IndexDef &index : t.indexes)
            db.createIndex(t.name, index);
    }
}

// The lines of a CSV text after its header, each split at ";" into exactly
// two non-empty parts.
QList<QStringList> csvZeilen(const QString &text)
{
    QList<QStringList> zeilen;
    const QStringList linien = text.split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < linien.size(); ++i) {
        QString linie = linien[i];
        if (linie.endsWith(QLatin1Char('\r')))
            linie.chop(1);
        if (linie.isEmpty())
            continue;
        const QStringList teile = linie.split(QLatin1Char(';'));
        if (teile.size() != 2 || teile[0].trimmed().isEmpty() || teile[1].trimmed().isEmpty())
            throw plat::VbError(plat::err::TypeConversion,
                                QStringLiteral("Ungültige Zeile %1 der Liste: %2").arg(i + 1).arg(linie));
        zeilen << QStringList{teile[0].trimmed(), teile[1].trimmed()};
    }
    return zeilen;
}

void feiertageEinfuegen(Database &db, const QString &feiertageCsv)
{
    int id = 0;
    for (const QStringList &zeile : csvZeilen(feiertageCsv)) {
        const QDate datum = QDate::fromString(zeile[0], QStringLiteral("dd.MM.yyyy"));
        if (!datum.isValid())
            throw plat::VbError(plat::err::TypeConversion, QStringLiteral("Ungültiges Datum: ") + zeile[0]);
        db.execute(QStringLiteral("INSERT INTO tbFeiertage (IDFeiertage, FTBezeichnung, FTDatum) VALUES (?, ?, ?)"),
                   {++id, zeile[1], datum});
    }
}

} // namespace

void datendateiAnlegen(const QString &pfad, Datei datei)
{
    Database db = Database::create(pfad, plat::db::passwordConnect());
    db.beginTrans();
    tabellenAnlegen(db, basisSchema(datei));
    db.commitTrans();
    db.close();
}

void frontendAnlegen(const QString &pfad)
{
    Database db = Database::create(pfad, plat::db::passwordConnect());
    const QString zentral = QStringLiteral(";DATABASE=") + kZentral;
    const QString quelldaten = QStringLiteral(";DATABASE=") + kStavenor;
    for (const plat::db::TableDef &t : basisSchema(Datei::Zentral))
        db.createLink(t.name, zentral, t.name);
    for (const plat::db::TableDef &t : basisSchema(Datei::Quelldaten))
        db.createLink(t.name, quelldaten, t.name);
    db.close();
}

void teilinstallationAnlegen(const QString &ordner, const QStringList &tabellen)
{
    const auto anlegen = [&](Datei datei, const QString &name) {
        QList<plat::db::TableDef> auswahl;
        for (const plat::db::TableDef &t : sollSchema(datei))
            if (tabellen.contains(t.name))
                auswahl << t;
        Database db = Database::create(ordner + QLatin1Char('/') + name, plat::db::passwordConnect());
        db.beginTrans();
        tabellenAnlegen(db, auswahl);
        db.commitTrans();
        db.close();
    };
    anlegen(Datei::Zentral, kZentral);
    anlegen(Datei::Quelldaten, kStavenor);
    Database lokal = Database::create(ordner + QLatin1Char('/') + kLokal, plat::db::passwordConnect());
    for (const QString &name : tabellen) {
        const bool zentral = katalogTabelle(Datei::Zentral, name) != nullptr;
        lokal.createLink(name, QStringLiteral(";DATABASE=") + (zentral ? kZentral : kStavenor), name);
    }
    lokal.close();
}

void feiertagsdateiAnlegen(const QString &pfad, const QString &plzCsv, const QString &feiertageCsv)
{
    Database db = Database::create(pfad);
    db.beginTrans();
    tabellenAnlegen(db, basisSchema(Datei::Feiertag));
    for (const QStringList &zeile : csvZeilen(plzCsv))
        db.execute(QStringLiteral("INSERT INTO tbPLZ (PLZ, Ort) VALUES (?, ?)"), {zeile[0], zeile[1]});
    feiertageEinfuegen(db, feiertageCsv);
    db.commitTrans();
    db.close();
}

void beispieldateiAnlegen(const QString &pfad, const QString &seedSql, const QString &feiertageCsv)
{
    datendateiAnlegen(pfad, Datei::Beispiel);

    TextProtokoll protokoll;
    UpdatePfade pfade;
    pfade.beispiel = pfad;
    clsTabFelder tabFelder(protokoll, pfade);
    SchemaMigrationen keine;
    BeispielDatenbankErweitern(tabFelder, keine);
    if (tabFelder.ErfolgLos)
        throw plat::VbError(plat::err::CannotOpen,
                            QStringLiteral("Die Tabellen der Beispieldatenbank konnten nicht angelegt werden:") +
                                protokoll.text());

    Database db = Database::open(pfad, plat::db::passwordConnect());
    // The default that the live steps give the sample file after its own steps.
    db.setDefaultValue(QStringLiteral("Address"), QStringLiteral("Raucher"), QStringLiteral("0"));
    db.beginTrans();
    for (const QString &anweisung : sqlAnweisungen(seedSql))
        db.execute(anweisung);
    feiertageEinfuegen(db, feiertageCsv);
    db.commitTrans();
    db.close();
}

QStringList sqlAnweisungen(const QString &skript)
{
    QStringList anweisungen;
    QString aktuell;
    bool inText = false;
    for (qsizetype i = 0; i < skript.size(); ++i) {
        const QChar c = skript[i];
        if (inText) {
            aktuell += c;
            if (c == QLatin1Char('\''))
                inText = false; // a doubled quote re-enters at once
            continue;
        }
        if (c == QLatin1Char('\'')) {
            inText = true;
            aktuell += c;
        } else if (c == QLatin1Char('-') && i + 1 < skript.size() && skript[i + 1] == QLatin1Char('-')) {
            while (i < skript.size() && skript[i] != QLatin1Char('\n'))
                ++i;
            aktuell += QLatin1Char('\n');
        } else if (c == QLatin1Char(';')) {
            if (!aktuell.trimmed().isEmpty())
                anweisungen << aktuell.trimmed();
            aktuell.clear();
        } else {
            aktuell += c;
        }
    }
    if (!aktuell.trimmed().isEmpty())
        anweisungen << aktuell.trimmed();
    return anweisungen;
}

} // namespace data
