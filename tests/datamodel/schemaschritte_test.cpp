// The schema steps on whole files: a fresh installation grows into the
// current schema, a second run changes nothing, old data survives the
// conversions, and a failure that ends the steps counts as a failed run.
#include "tests/datamodel/datamodel_support.h"

#include "data/dateirollen.h"
#include "data/grunddateien.h"
#include "data/schemaschritte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/db/recordset.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace datamodeltest;
using data::Datei;

namespace {

struct Lauf {
    data::TextProtokoll protokoll;
    bool fertig = false;
    bool erfolgLos = false;
    QStringList meldungen;
};

// One update run over the files, answering every message box.
Lauf laufen(const data::UpdatePfade &pfade, data::SchemaMigrationen *migrationen = nullptr)
{
    Lauf lauf;
    plat::ScriptedAnswerer antworten;
    antworten.setFailureHandler([](const QString &) {}); // boxes are looked at by the test
    plat::ScopedDialogs aktiv(antworten);
    data::clsTabFelder tf(lauf.protokoll, pfade);
    data::SchemaMigrationen keine;
    lauf.fertig = data::DatenbankenAktualisieren(tf, migrationen ? *migrationen : keine);
    lauf.erfolgLos = tf.ErfolgLos;
    for (const plat::DialogRecord &r : antworten.messages())
        lauf.meldungen << r.title + QStringLiteral(": ") + r.text;
    return lauf;
}

QString dateiPruefsumme(const QString &pfad)
{
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
}

QString ohneUmbruch(const QString &text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
}

} // namespace

TEST(Schemaschritte, FrischeInstallationErreichtDenKatalogUndEinZweiterLaufAendertNichts)
{
    ShippedFolder ordner;
    const data::UpdatePfade pfade = ordner.pfade();

    const Lauf erster = laufen(pfade);
    EXPECT_TRUE(erster.fertig);
    EXPECT_FALSE(erster.erfolgLos) << ohneUmbruch(erster.protokoll.text()).toStdString();
    EXPECT_TRUE(erster.meldungen.isEmpty()) << erster.meldungen.join(QLatin1Char('\n')).toStdString();

    for (auto [datei, pfad] : {std::pair{Datei::Zentral, pfade.zentral}, std::pair{Datei::Quelldaten, pfade.quelldaten},
                               std::pair{Datei::Beispiel, pfade.beispiel}}) {
        const QStringList diff = unterschiede(eigeneTabellen(pfad), data::sollSchema(datei));
        EXPECT_TRUE(diff.isEmpty()) << pfad.toStdString() << "\n" << diff.join(QLatin1Char('\n')).toStdString();
    }

    // Every table of the two data files is reached through the front end, by a
    // link of its own name to the file the catalogue gives it.
    plat::db::Database frontend = oeffnen(pfade.lokal);
    for (const QString &tabelle : data::verknuepfteTabellen()) {
        SCOPED_TRACE(tabelle.toStdString());
        ASSERT_TRUE(frontend.tableExists(tabelle));
        const plat::db::TableDef link = frontend.tableDef(tabelle);
        EXPECT_EQ(link.name, tabelle);
        EXPECT_EQ(link.sourceTableName, tabelle);
        const QString soll =
            data::dateiRolle(tabelle) == plat::db::FileRole::SharedData ? pfade.zentral : pfade.quelldaten;
        EXPECT_TRUE(data::gleicheDatei(frontend.linkFile(tabelle), soll)) << frontend.linkFile(tabelle).toStdString();
        EXPECT_FALSE(link.fields.isEmpty());
    }
    frontend.close();

    QStringList vorher;
    for (const QString &pfad : {pfade.zentral, pfade.quelldaten, pfade.beispiel, pfade.lokal})
        vorher << schemaText(pfad);

    const Lauf zweiter = laufen(pfade);
    EXPECT_TRUE(zweiter.fertig);
    EXPECT_FALSE(zweiter.erfolgLos);
    EXPECT_TRUE(zweiter.meldungen.isEmpty()) << zweiter.meldungen.join(QLatin1Char('\n')).toStdString();
    QStringList nachher;
    for (const QString &pfad : {pfade.zentral, pfade.quelldaten, pfade.beispiel, pfade.lokal})
        nachher << schemaText(pfad);
    EXPECT_EQ(vorher, nachher) << zeilenUnterschied(vorher, nachher).toStdString();
    const QString log = zweiter.protokoll.text();
    for (const char *nichtImZweitenLauf : {"wurde neu angelegt", "wurde angefügt", "erstellt.", "Fehler", "aktualisiert"})
        EXPECT_FALSE(log.contains(QString::fromUtf8(nichtImZweitenLauf))) << nichtImZweitenLauf;
}

// The VAT rates: a new house's files get 7 % (the standard rate of the
// stays) and 19 %; an installation's stored rates stay as they are, also
// when the run is repeated.
TEST(Schemaschritte, FrischeDatenBekommenDieSteuersaetzeGespeicherteBleibenWieSieSind)
{
    const auto sätze = [](const QString &pfad) {
        plat::db::Database db = oeffnen(pfad);
        QStringList zeilen;
        plat::db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT Steuersatz, Standard, GUeltigBis, IDNachfolger FROM tbSteuerschluessel "
                           "ORDER BY IDSteuerschluessel"));
        for (; !rs.eof(); rs.moveNext())
            zeilen << QStringLiteral("%1|%2|%3|%4")
                          .arg(rs.value(0).toDouble())
                          .arg(rs.value(1).toBool() ? QStringLiteral("Standard") : QString())
                          .arg(rs.value(2).toDateTime().date().toString(Qt::ISODate), rs.value(3).toString());
        return zeilen;
    };
    ShippedFolder frisch;
    ASSERT_TRUE(laufen(frisch.pfade()).fertig);
    EXPECT_EQ(sätze(frisch.pfade().zentral), (QStringList{"7|Standard||", "19|||"}));

    // An installation whose rates changed over the years.
    plat::db::Database db = oeffnen(frisch.pfade().zentral);
    db.execute(QStringLiteral("DELETE FROM tbSteuerschluessel"));
    db.execute(QStringLiteral("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, Standard, GUeltigBis, "
                              "IDNachfolger) VALUES (1, 16, -1, '2006-12-31 00:00:00', 2), (2, 19, -1, NULL, NULL), "
                              "(3, 7, 0, NULL, NULL)"));
    db.close();
    const QStringList gespeichert = sätze(frisch.pfade().zentral);
    ASSERT_TRUE(laufen(frisch.pfade()).fertig);
    EXPECT_EQ(sätze(frisch.pfade().zentral), gespeichert);
}

TEST(Schemaschritte, ProtokollEinerFrischenInstallationEntsprichtDerVorlage)
{
    ShippedFolder ordner;
    const data::UpdatePfade pfade = ordner.pfade();
    const Lauf lauf = laufen(pfade);
    mitVorlageVergleichen(lauf.protokoll.text(), QStringLiteral("protokoll-frische-installation.txt"),
                          {{pfade.zentral, QStringLiteral("<Zentral>")},
                           {pfade.quelldaten, QStringLiteral("<Quelldaten>")},
                           {pfade.beispiel, QStringLiteral("<Beispiel>")}});
}

TEST(Schemaschritte, BeispielschritteAllein_GebenDerBasisdateiDasBeispielschema)
{
    testsupport::TestEnvironment env;
    const QString pfad = env.file(QStringLiteral("Beispiel.mdb"));
    data::datendateiAnlegen(pfad, Datei::Beispiel);
    data::TextProtokoll protokoll;
    data::UpdatePfade pfade;
    pfade.beispiel = pfad;
    data::clsTabFelder tf(protokoll, pfade);
    data::SchemaMigrationen keine;
    data::BeispielDatenbankErweitern(tf, keine);
    EXPECT_FALSE(tf.ErfolgLos);

    // The smoker default of the sample file is set by the live steps after
    // the sample steps returned.
    QList<plat::db::TableDef> soll = data::sollSchema(Datei::Beispiel);
    for (plat::db::TableDef &t : soll)
        for (plat::db::FieldDef &f : t.fields)
            if (t.name == QLatin1String("Address") && f.name == QLatin1String("Raucher"))
                f.defaultValue.clear();
    const QStringList diff = unterschiede(eigeneTabellen(pfad), soll);
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();

    mitVorlageVergleichen(protokoll.text(), QStringLiteral("protokoll-beispieldatei-ohne-schritte.txt"),
                          {{pfad, QStringLiteral("<Beispiel>")}});
}

TEST(Schemaschritte, LaufImKopiertenProgrammordnerAendertNurDieKopie)
{
    ShippedFolder original;
    QTemporaryDir kopieOrdner;
    const QStringList dateien{data::kLokal, data::kZentral, data::kStavenor, data::kBeispiel};
    QMap<QString, QString> vorher;
    for (const QString &name : dateien) {
        ASSERT_TRUE(QFile::copy(original.env.file(name), kopieOrdner.filePath(name)));
        vorher[name] = dateiPruefsumme(original.env.file(name));
    }
    data::UpdatePfade kopie;
    kopie.zentral = kopieOrdner.filePath(data::kZentral);
    kopie.quelldaten = kopieOrdner.filePath(data::kStavenor);
    kopie.beispiel = kopieOrdner.filePath(data::kBeispiel);
    kopie.lokal = kopieOrdner.filePath(data::kLokal);

    const Lauf lauf = laufen(kopie);
    EXPECT_TRUE(lauf.fertig);
    EXPECT_FALSE(lauf.erfolgLos);

    for (const QString &name : dateien)
        EXPECT_EQ(dateiPruefsumme(original.env.file(name)), vorher[name]) << name.toStdString();
    plat::db::Database frontend = oeffnen(kopie.lokal);
    for (const QString &tabelle : data::verknuepfteTabellen()) {
        const QString ziel = frontend.linkFile(tabelle);
        EXPECT_TRUE(data::gleicheDatei(ziel, kopie.zentral) || data::gleicheDatei(ziel, kopie.quelldaten))
            << tabelle.toStdString() << " -> " << ziel.toStdString();
    }
    // The copy's front end reaches the copy's data.
    oeffnen(kopie.zentral).execute(QStringLiteral("INSERT INTO tbAnreden (Anrede) VALUES ('Kopie')"));
    EXPECT_EQ(frontend.openRecordset(QStringLiteral("SELECT * FROM tbAnreden WHERE Anrede = 'Kopie'")).recordCount(), 1);
}

namespace {

// Records the migration calls and whether the columns each one fills exist
// by then.
struct Aufzeichnung : data::SchemaMigrationen {
    data::UpdatePfade pfade;
    QStringList aufrufe;

    static bool hatFeld(const QString &pfad, const QString &tabelle, const QString &feld)
    {
        plat::db::Database db = oeffnen(pfad);
        if (!db.tableExists(tabelle))
            return false;
        for (const plat::db::FieldDef &f : db.tableDef(tabelle).fields)
            if (f.name.compare(feld, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    void StandardMwstSetzen(const QString &datenbank) override
    {
        aufrufe << QStringLiteral("StandardMwstSetzen ") + QFileInfo(datenbank).fileName();
        EXPECT_TRUE(hatFeld(datenbank, QStringLiteral("tbSteuerschluessel"), QStringLiteral("Standard")));
        EXPECT_TRUE(hatFeld(datenbank, QStringLiteral("tbSteuerschluessel"), QStringLiteral("IDNachfolger")));
    }
    void VerpflegungSetzen() override
    {
        aufrufe << QStringLiteral("VerpflegungSetzen");
        EXPECT_TRUE(hatFeld(pfade.lokal, QStringLiteral("tbArtKategorie"), QStringLiteral("istVerpflegung")));
        EXPECT_TRUE(hatFeld(pfade.lokal, QStringLiteral("tbArtKategorie"), QStringLiteral("IstStandard")));
        EXPECT_TRUE(hatFeld(pfade.lokal, QStringLiteral("tblBelegung"), QStringLiteral("VerpflegungAusweisen")));
    }
    void Raucher0Setzen() override
    {
        aufrufe << QStringLiteral("Raucher0Setzen");
        EXPECT_TRUE(hatFeld(pfade.lokal, QStringLiteral("Address"), QStringLiteral("Raucher")));
        EXPECT_TRUE(hatFeld(pfade.beispiel, QStringLiteral("Address"), QStringLiteral("Raucher")));
    }
};

QString vorgabe(const QString &pfad, const QString &tabelle, const QString &feld)
{
    for (const plat::db::FieldDef &f : oeffnen(pfad).tableDef(tabelle).fields)
        if (f.name == feld)
            return f.defaultValue;
    return QStringLiteral("<no field>");
}

} // namespace

TEST(Schemaschritte, MigrationenLaufenNachDenSchrittenIhrerSpalten)
{
    ShippedFolder ordner;
    Aufzeichnung migrationen;
    migrationen.pfade = ordner.pfade();
    const Lauf lauf = laufen(ordner.pfade(), &migrationen);
    EXPECT_TRUE(lauf.fertig);
    EXPECT_EQ(migrationen.aufrufe.join(QStringLiteral(", ")).toStdString(),
              "StandardMwstSetzen Lokal.mdb, VerpflegungSetzen, StandardMwstSetzen Beispiel.mdb, Raucher0Setzen");
}

TEST(Schemaschritte, FehlerDerDieSchritteBeendetGiltAlsFehlgeschlagenerLauf)
{
    struct Fall {
        const char *name;
        std::function<void(data::UpdatePfade &)> verderben;
        bool beispielschritteBegonnen;
    };
    const QList<Fall> faelle{
        {"fehlendes Frontend", [](data::UpdatePfade &p) { p.lokal += QStringLiteral(".fehlt"); }, false},
        {"nicht zu öffnende Zentraldatei", [](data::UpdatePfade &p) { p.zentral += QStringLiteral(".fehlt"); }, false},
        {"leerer Beispielpfad", [](data::UpdatePfade &p) { p.beispiel.clear(); }, true},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        ShippedFolder ordner;
        data::UpdatePfade pfade = ordner.pfade();
        const QString zentral = pfade.zentral;
        fall.verderben(pfade);
        Aufzeichnung migrationen;
        migrationen.pfade = pfade;
        const Lauf lauf = laufen(pfade, &migrationen);
        EXPECT_FALSE(lauf.fertig);
        EXPECT_TRUE(lauf.erfolgLos);
        ASSERT_EQ(lauf.meldungen.size(), 1);
        EXPECT_TRUE(lauf.meldungen[0].startsWith(QStringLiteral("Datenbank-Update: "))) << lauf.meldungen[0].toStdString();
        EXPECT_TRUE(lauf.meldungen[0].endsWith(QStringLiteral(", 3024"))) << lauf.meldungen[0].toStdString();
        EXPECT_EQ(lauf.protokoll.text().contains(QStringLiteral("Neue Felder für die Beipieldatenbank:")),
                  fall.beispielschritteBegonnen);
        // Neither the smoker migration nor the smoker default ran.
        EXPECT_FALSE(migrationen.aufrufe.contains(QStringLiteral("Raucher0Setzen")));
        if (QFileInfo::exists(zentral) && fall.beispielschritteBegonnen) {
            EXPECT_EQ(vorgabe(zentral, QStringLiteral("Address"), QStringLiteral("Raucher")), QString());
        }
    }
}

TEST(Schemaschritte, QuelldateiOhneBlockbuchungen_BeideVerbreiterungenScheiternUndDieSchritteGehenWeiter)
{
    ShippedFolder ordner;
    const data::UpdatePfade pfade = ordner.pfade();
    QFile::remove(pfade.quelldaten);
    dateiMitTabellen(pfade.quelldaten, basisOhne(Datei::Quelldaten, {QStringLiteral("tbBlockbuchung")}));

    const Lauf lauf = laufen(pfade);
    EXPECT_TRUE(lauf.fertig);
    EXPECT_TRUE(lauf.erfolgLos);
    ASSERT_EQ(lauf.meldungen.size(), 2) << lauf.meldungen.join(QLatin1Char('\n')).toStdString();
    for (const QString &meldung : lauf.meldungen)
        EXPECT_TRUE(meldung.endsWith(QStringLiteral(", 3265"))) << meldung.toStdString();
    const QString log = lauf.protokoll.text();
    EXPECT_TRUE(log.contains(QStringLiteral("\r\n    Fehler .......................\r\n    Feld IDBlockbuchung konnte nicht geändert werden.")));
    EXPECT_TRUE(log.contains(QStringLiteral("\r\n    Fehler .......................\r\n    Feld IDBelegung konnte nicht geändert werden.")));
    // The steps after the widening ran: the confirmation numbers, the VAT
    // columns, the sample steps.
    EXPECT_TRUE(log.contains(QStringLiteral("Feld StandardGueltigBis wurde neu angelegt.")));
    EXPECT_EQ(vorgabe(pfade.zentral, QStringLiteral("Address"), QStringLiteral("Raucher")), QStringLiteral("0"));
}

TEST(Schemaschritte, AlteDatenUeberstehenVerbreiterungUndBemerkungsumstellung)
{
    ShippedFolder ordner;
    const data::UpdatePfade pfade = ordner.pfade();
    {
        plat::db::Database z = oeffnen(pfade.zentral);
        z.execute(QStringLiteral("INSERT INTO tblBelegung (Zimmernummer, Von, Bis, GastID, Kürzel) VALUES (1, ?, ?, 1, ?)"),
                  {QDate(2024, 5, 1), QDate(2024, 5, 3), QStringLiteral("Sommer, Anna")});
        z.execute(QStringLiteral("INSERT INTO tblBelegung (Zimmernummer, Von, Bis, GastID, Kürzel) VALUES (2, ?, ?, 2, ?)"),
                  {QDate(2024, 5, 2), QDate(2024, 5, 6), QStringLiteral("Winter, Bernd")});
        // An older version's item and article tables, remarks still Text 255.
        plat::db::FieldDef id{QStringLiteral("IDRePosten"), plat::db::dbLong, 50, false, false, QString()};
        z.createTable(QStringLiteral("tbRePosten"), id);
        z.appendField(QStringLiteral("tbRePosten"), {QStringLiteral("BemerkungPo"), plat::db::dbText, 255, true, false, QString()});
        z.execute(QStringLiteral("INSERT INTO tbRePosten (IDRePosten, BemerkungPo) VALUES (1, 'Sekt aufs Zimmer'), (2, 'Zustellbett')"));
        z.createTable(QStringLiteral("tbArtKategorie"), {QStringLiteral("ArtKategorie"), plat::db::dbText, 50, false, false, QString()});
        z.appendField(QStringLiteral("tbArtKategorie"), {QStringLiteral("IDArtKategorie"), plat::db::dbLong, 50, false, false, QString()});
        z.appendField(QStringLiteral("tbArtKategorie"), {QStringLiteral("Bem_ArtKategorie"), plat::db::dbText, 255, true, false, QString()});
        z.execute(QStringLiteral("INSERT INTO tbArtKategorie (ArtKategorie, IDArtKategorie, Bem_ArtKategorie) VALUES "
                                 "('Sauna', 1, 'je Besuch'), ('Fahrrad', NULL, 'je Tag'), ('Kurtaxe', 3, NULL), "
                                 "('Minibar', NULL, NULL), ('Wäsche', NULL, 'je Stück')"));
        plat::db::Database q = oeffnen(pfade.quelldaten);
        q.execute(QStringLiteral("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung, Master) VALUES (7, 1, -1), (7, 2, 0)"));
    }

    const Lauf erster = laufen(pfade);
    EXPECT_FALSE(erster.erfolgLos) << ohneUmbruch(erster.protokoll.text()).toStdString();

    plat::db::Database z = oeffnen(pfade.zentral);
    const plat::db::FieldDef *kuerzel = nullptr;
    const plat::db::TableDef belegung = z.tableDef(QStringLiteral("tblBelegung"));
    for (const plat::db::FieldDef &f : belegung.fields)
        if (f.name == QStringLiteral("Kürzel"))
            kuerzel = &f;
    ASSERT_TRUE(kuerzel);
    EXPECT_EQ(kuerzel->reportedSize(), 255);
    auto werte = [](plat::db::Database &db, const QString &sql) {
        QStringList liste;
        plat::db::Recordset rs = db.openRecordset(sql);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList zeile;
            for (int i = 0; i < rs.fieldCount(); ++i)
                zeile << rs.value(i).toString();
            liste << zeile.join(QLatin1Char('|'));
        }
        return liste.join(QStringLiteral("; ")).toStdString();
    };
    EXPECT_EQ(werte(z, QStringLiteral("SELECT Kürzel, Kuerzel_alt FROM tblBelegung ORDER BY ID")),
              "Sommer, Anna|Sommer, Anna; Winter, Bernd|Winter, Bernd");
    EXPECT_EQ(werte(z, QStringLiteral("SELECT BemerkungPo, BemerkungPo1 FROM tbRePosten ORDER BY IDRePosten")),
              "Sekt aufs Zimmer|Sekt aufs Zimmer; Zustellbett|Zustellbett");
    // Articles without a number get the lowest free ones, in storage order.
    EXPECT_EQ(werte(z, QStringLiteral("SELECT ArtKategorie, IDArtKategorie, Bem_ArtKategorie FROM tbArtKategorie ORDER BY rowid")),
              "Sauna|1|je Besuch; Fahrrad|2|je Tag; Kurtaxe|3|; Minibar|4|; Wäsche|5|je Stück");
    plat::db::Database q = oeffnen(pfade.quelldaten);
    EXPECT_EQ(werte(q, QStringLiteral("SELECT IDBlockbuchung, IDBelegung, IDBlockbuchung_alt, IDBelegung_alt FROM tbBlockbuchung ORDER BY rowid")),
              "7|1|7|1; 7|2|7|2");
    for (const plat::db::FieldDef &f : q.tableDef(QStringLiteral("tbBlockbuchung")).fields)
        if (f.name == QLatin1String("IDBlockbuchung") || f.name == QLatin1String("IDBelegung")) {
            EXPECT_EQ(f.type, plat::db::dbLong);
        }

    // Values written since are not overwritten by the next run.
    z.execute(QStringLiteral("UPDATE tblBelegung SET Kürzel = 'Winter, Bernd (verlängert)' WHERE ID = 2"));
    z.execute(QStringLiteral("UPDATE tbRePosten SET BemerkungPo = 'Sekt und Blumen' WHERE IDRePosten = 1"));
    z.close();
    const Lauf zweiter = laufen(pfade);
    EXPECT_FALSE(zweiter.erfolgLos);
    z = oeffnen(pfade.zentral);
    EXPECT_EQ(werte(z, QStringLiteral("SELECT Kürzel FROM tblBelegung ORDER BY ID")),
              "Sommer, Anna; Winter, Bernd (verlängert)");
    EXPECT_EQ(werte(z, QStringLiteral("SELECT BemerkungPo FROM tbRePosten ORDER BY IDRePosten")),
              "Sekt und Blumen; Zustellbett");
    // The unique index on the widened column exists.
    EXPECT_THROW(z.execute(QStringLiteral("INSERT INTO tblBelegung (Zimmernummer, Kürzel) VALUES (3, 'Sommer, Anna')")),
                 plat::VbError);
}
