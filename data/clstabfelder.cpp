// The updater's schema operations and the links they make.
#include "data/clstabfelder.h"
#include "data/verknuepfungsziel.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/db/recordset.h"

#include <QDir>
#include <QFileInfo>

#include <new>

namespace data {

using plat::db::Database;
using plat::db::FieldDef;
using plat::db::TableDef;

namespace {

const QString kFehlerZeile = QStringLiteral("    Fehler .......................");
const QString kIndexFehlerZeile = QStringLiteral("     Fehler...................................");

QString pwd(const QString &passwort)
{
    return QStringLiteral(";PWD=") + passwort;
}

// Runs body; a run-time error in it goes to trap(number, description), as the
// error traps of the operations take it.
template <class Body, class Trap>
void mitFalle(Body body, Trap trap)
{
    try {
        body();
    } catch (const plat::VbError &e) {
        trap(e.number(), e.description());
    } catch (const std::bad_alloc &) {
        trap(int(kFehlerSpeicher), plat::VbError::standardDescription(7));
    }
}

// The field of that name (without regard to case), or nullptr.
const FieldDef *feldIn(const TableDef &tabelle, const QString &name)
{
    const QString gesucht = name.toLower();
    for (const FieldDef &f : tabelle.fields)
        if (f.name.toLower() == gesucht)
            return &f;
    return nullptr;
}

// A name as it goes into SQL text: names come from the code, never from data.
QString sqlName(const QString &name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

} // namespace

bool gleicheDatei(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    auto form = [](const QString &pfad) {
        const QFileInfo info(plat::files::resolve(pfad));
        const QString kanonisch = info.canonicalFilePath();
        return kanonisch.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : kanonisch;
    };
    return form(a) == form(b);
}

clsTabFelder::clsTabFelder(SchemaProtokoll &protokoll, UpdatePfade pfade, long *fehlernummerSpeicher)
    : protokoll_(protokoll)
    , pfade_(std::move(pfade))
    , fehlernummerSpeicher_(fehlernummerSpeicher ? fehlernummerSpeicher : &eigenerSpeicherFehler_)
{
}

void clsTabFelder::eintrag(const QString &text)
{
    protokoll_.anhaengen(QStringLiteral("\r\n") + text);
}

void clsTabFelder::eintragMitPfad(const QString &text, const QString &strdb)
{
    protokoll_.anhaengen(QStringLiteral("\r\n") + text + QStringLiteral("\r\n") + strdb);
}

void clsTabFelder::speicherFehlerMerken(int nummer)
{
    if (nummer == int(kFehlerSpeicher))
        *fehlernummerSpeicher_ = kFehlerSpeicher;
}

void clsTabFelder::fehlerMelden(int nummer, const QString &beschreibung, const QString &titel)
{
    plat::msgBox(beschreibung + QStringLiteral(", ") + QString::number(nummer), plat::vbOKOnly, titel);
    speicherFehlerMerken(nummer);
}

bool clsTabFelder::istBeispieldatei(const QString &strdb) const
{
    if (strdb.toLower().indexOf(QLatin1String("beispiel.mdb")) >= 1)
        return true;
    return gleicheDatei(strdb, pfade_.beispiel);
}

// --- Fields -----------------------------------------------------------------------

bool clsTabFelder::feldAnfuegen(Database &db, const QString &strdb, const QString &tabelle, const QString &feld,
                                int typ, int groesse, bool leer)
{
    const TableDef def = db.tableDef(tabelle);
    if (feldIn(def, feld)) {
        eintragMitPfad(QStringLiteral("    Feld ") + feld + QStringLiteral(" war schon vorhanden."), strdb);
        return false;
    }
    FieldDef neu;
    neu.name = feld;
    neu.type = plat::db::FieldType(typ);
    if (typ == plat::db::dbText || typ == plat::db::dbMemo) {
        neu.size = groesse;
        neu.allowZeroLength = leer;
    }
    db.appendField(def.name, neu);
    eintragMitPfad(QStringLiteral("    Feld ") + feld + QStringLiteral(" wurde neu angelegt. "), strdb);
    return true;
}

bool clsTabFelder::Anfügen(const QString &strdb, const QString &strWelcheTab, const QString &strFeldName, int intTyp,
                           int intFeldgrösse, bool BoolLeereZeichenf, const QString &strPasswort)
{
    mitFalle(
        [&] {
            Database db = Database::open(strdb, pwd(strPasswort));
            feldAnfuegen(db, strdb, strWelcheTab, strFeldName, intTyp, intFeldgrösse, BoolLeereZeichenf);
            db.close();
        },
        [&](int nummer, const QString &beschreibung) {
            ErfolgLos = true;
            eintrag(kFehlerZeile);
            eintrag(QStringLiteral("    Feld ") + strFeldName + QStringLiteral(" konnte nicht angelegt werden."));
            fehlerMelden(nummer, beschreibung);
        });
    return true;
}

bool clsTabFelder::GetUniqueAendern(const QString &strdb, const QString &strWelcheTab, const QString &strFeldName,
                                    const QString &strPasswort)
{
    bool ergebnis = true;
    mitFalle(
        [&] {
            Database db = Database::open(strdb, pwd(strPasswort));
            const TableDef def = db.tableDef(strWelcheTab);
            if (const FieldDef *feld = feldIn(def, strFeldName)) {
                db.setDefaultValue(def.name, feld->name, QStringLiteral("GenUniqueID()"));
                eintragMitPfad(QStringLiteral("    Feld ") + strFeldName + QStringLiteral(" wurde geändert. "), strdb);
            } else {
                eintragMitPfad(QStringLiteral("    Feld ") + strFeldName + QStringLiteral(" konnte nicht geändert werden."),
                               strdb);
            }
            db.close();
        },
        [&](int nummer, const QString &beschreibung) {
            ErfolgLos = true;
            fehlerMelden(nummer, beschreibung);
            eintrag(kFehlerZeile);
            eintrag(QStringLiteral("    Feld ") + strFeldName + QStringLiteral(" konnte nicht geändert werden."));
            ergebnis = false;
        });
    return ergebnis;
}

bool clsTabFelder::feldUmbenennen(Database &db, const QString &strdb, const QString &tabelle, const QString &quelle,
                                  const QString &ziel)
{
    const TableDef def = db.tableDef(tabelle);
    const FieldDef *alt = feldIn(def, quelle);
    if (feldIn(def, ziel) || !alt) {
        eintragMitPfad(QStringLiteral("    Feld ") + quelle + QStringLiteral(" wurde bereits geändert."), strdb);
        return false;
    }
    db.renameField(def.name, alt->name, ziel);
    eintragMitPfad(QStringLiteral("    Feld ") + quelle + QStringLiteral(" wurde geändert. "), strdb);
    return true;
}

bool clsTabFelder::FeldNameAendern(const QString &strdb, const QString &strWelcheTab, const QString &strFeldNameQuelle,
                                   const QString &strFeldNameZiel, const QString &strPasswort)
{
    bool ergebnis = false;
    mitFalle(
        [&] {
            Database db = Database::open(strdb, pwd(strPasswort));
            ergebnis = feldUmbenennen(db, strdb, strWelcheTab, strFeldNameQuelle, strFeldNameZiel);
            db.close();
        },
        [&](int nummer, const QString &beschreibung) {
            ErfolgLos = true;
            fehlerMelden(nummer, beschreibung);
            eintrag(kFehlerZeile);
            eintrag(QStringLiteral("    Feld ") + strFeldNameQuelle + QStringLiteral(" konnte nicht geändert werden."));
            ergebnis = false;
        });
    return ergebnis;
}

bool clsTabFelder::FeldGroesseAendern(const QString &strdb, const QString &strWelcheTab, const QString &strFeldName,
                                      long Groesse_Alt, int Groesse_Neu, const QString &strPasswort,
                                      const QString &strFeldName_Temp, int Feldtyp)
{
    Q_UNUSED(Groesse_Alt);
    mitFalle(
        [&] {
            if (FeldGroeeseErmitteln(strWelcheTab, strFeldName, strdb, strPasswort) == Groesse_Neu)
                return;
            Database db = Database::open(strdb, pwd(strPasswort));
            // Rename, new field and copy form one change: a run cut short
            // leaves the table as it was, and the next run starts afresh.
            db.beginTrans();
            try {
                feldUmbenennen(db, strdb, strWelcheTab, strFeldName, strFeldName_Temp);
                if (nachTeilschritt)
                    nachTeilschritt(1);
                const bool neu = feldAnfuegen(db, strdb, strWelcheTab, strFeldName, Feldtyp, Groesse_Neu, false);
                if (nachTeilschritt)
                    nachTeilschritt(2);
                // Only a field created just now is filled from the old one: a
                // field found present may hold newer values than the old one.
                if (neu)
                    db.execute(QStringLiteral("UPDATE ") + sqlName(strWelcheTab) + QStringLiteral(" SET ") +
                               sqlName(strFeldName) + QStringLiteral(" = ") + sqlName(strFeldName_Temp) +
                               QStringLiteral(" WHERE ") + sqlName(strFeldName_Temp) + QStringLiteral(" IS NOT NULL"));
                if (nachTeilschritt)
                    nachTeilschritt(3);
                db.commitTrans();
            } catch (...) {
                if (db.inTransaction())
                    db.rollback();
                throw;
            }
            db.close();
            protokoll_.ereignisseVerarbeiten();
        },
        [&](int nummer, const QString &beschreibung) {
            ErfolgLos = true;
            fehlerMelden(nummer, beschreibung);
            eintrag(kFehlerZeile);
            eintrag(QStringLiteral("    Feld ") + strFeldName + QStringLiteral(" konnte nicht geändert werden."));
        });
    return false;
}

long clsTabFelder::FeldGroeeseErmitteln(const QString &sTabelle, const QString &strNeuerName, const QString &strdb,
                                        const QString &strPasswort)
{
    Database db = Database::open(strdb, pwd(strPasswort));
    const TableDef def = db.tableDef(sTabelle);
    db.close();
    const FieldDef *feld = feldIn(def, strNeuerName);
    return feld ? feld->reportedSize() : 0;
}

// --- Tables -----------------------------------------------------------------------

void clsTabFelder::BestaetigungsNummernErgaenzen(const QString &strdb)
{
    Database db = Database::open(strdb, plat::db::passwordConnect());
    // Counters assigned since the last run stay as they are.
    db.execute(QStringLiteral("UPDATE tbRechnungen SET BesZaehler = ReNummer"
                              " WHERE ((IST_Rechnung <> 'Y' AND IST_Rechnung <> 'R') OR IST_Rechnung IS NULL)"
                              " AND (BesZaehler IS NULL OR BesZaehler = 0)"));
    db.close();
}

bool clsTabFelder::NeueTabelle(const QString &strdb, const QString &strWelcheTab, const QString &strPasswort,
                               int intTyp, const QString &strFeldName, bool Autowert)
{
    Database db = Database::open(strdb, pwd(strPasswort));
    if (db.tableExists(strWelcheTab)) {
        eintrag(QStringLiteral("    Tabelle ") + strWelcheTab + QStringLiteral(" war schon vorhanden."));
        eintrag(QStringLiteral("    Feld ") + strFeldName + QStringLiteral(" war schon vorhanden."));
    } else {
        FieldDef feld;
        feld.name = strFeldName;
        feld.type = plat::db::FieldType(intTyp);
        feld.allowZeroLength = false;
        if (Autowert)
            feld.defaultValue = QStringLiteral("GenUniqueID( )");
        db.createTable(strWelcheTab, feld);
        eintrag(QStringLiteral("    Tabelle ") + strWelcheTab + QStringLiteral(" wurde neu angelegt."));
        eintrag(QStringLiteral("    Feld ") + strFeldName + QStringLiteral(" wurde angefügt."));
    }
    db.close();
    if (!istBeispieldatei(strdb))
        ConnectX(strWelcheTab, true, strdb);
    return true;
}

// --- Links -------------------------------------------------------------------------

void clsTabFelder::ConnectX(const QString &Tabname, bool Neu, const QString &strZentPfad)
{
    if (strZentPfad.isEmpty())
        return;
    Database frontend = Database::open(pfade_.lokal, plat::db::passwordConnect());
    const QString connect = verknuepfungsConnect(pfade_.lokal, strZentPfad);
    if (Neu) {
        // A link or a local table of that name stays as it is, wherever it
        // leads: the front end may reach that table in another file on
        // purpose (a shared file on the network, another installation's
        // addresses).
        ConnectOutput(frontend, Tabname, connect, Tabname);
        eintrag(QStringLiteral("    Tabelle ") + Tabname + QStringLiteral(" wurde neu verknüpft."));
    } else {
        VerknüpfAktualisieren(frontend, Tabname, connect, Tabname);
        eintrag(QStringLiteral("    Die Verknüpfung für die Tabelle ") + Tabname + QStringLiteral(" wurde aktualisiert."));
    }
    frontend.close();
}

void clsTabFelder::ConnectOutput(Database &dbsTemp, const QString &strTable, const QString &strConnect,
                                 const QString &strSourceTable)
{
    // The link keeps no password: the layer opens the linked file with the
    // front end's own.
    mitFalle([&] { dbsTemp.createLink(strTable, strConnect, strSourceTable); },
             [&](int nummer, const QString &beschreibung) {
                 if (nummer == plat::err::ObjectExists)
                     return;
                 fehlerMelden(nummer, beschreibung, plat::programName());
                 ErfolgLos = true;
                 eintrag(kFehlerZeile);
                 eintrag(QStringLiteral("    ") + strTable + QStringLiteral("  konnte nicht verknüpft werden."));
             });
}

void clsTabFelder::VerknüpfAktualisieren(Database &dbsTemp, const QString &strTable, const QString &strConnect,
                                         const QString &strSourceTable)
{
    Q_UNUSED(strTable);
    for (const TableDef &def : dbsTemp.tableDefs())
        if (def.isLinked() && def.name == strSourceTable)
            dbsTemp.refreshLink(def.name, strConnect);
}

// --- Indexes -------------------------------------------------------------------------

void clsTabFelder::CreateIndexX(const QString &strdb, const QString &Tabname, const QString &Indexname,
                                const QString &Indexfeld1, const QString &Indexfeld2, const QString &strPasswort,
                                bool BPrimary, bool BUniQUE)
{
    mitFalle(
        [&] {
            Database db = Database::open(strdb, pwd(strPasswort));
            plat::db::IndexDef index;
            index.name = Indexname;
            index.unique = BUniQUE;
            index.primary = BPrimary;
            index.fields << Indexfeld1;
            if (!Indexfeld2.isEmpty())
                index.fields << Indexfeld2;
            db.createIndex(Tabname, index);
            eintrag(QStringLiteral("    Für die Tabelle ") + Tabname + QStringLiteral(" wurde der Index ") + Indexname +
                    QStringLiteral(" erstellt."));
            db.close();
        },
        [&](int nummer, const QString &beschreibung) {
            // An index of that name, a second primary key, or rows that refuse
            // the index (duplicates, Null in a key field): taken as present,
            // so that old files with repeated pairs still update.
            if (nummer == plat::err::IndexExists || nummer == plat::err::PrimaryKeyExists ||
                nummer == plat::err::DuplicateKey || nummer == plat::err::NullInKey) {
                eintrag(QStringLiteral("     Der Index  ") + Indexname + QStringLiteral(" für die Tabelle ") + Tabname +
                        QStringLiteral(" war schon vorhanden."));
                return;
            }
            fehlerMelden(nummer, beschreibung);
            ErfolgLos = true;
            eintrag(kIndexFehlerZeile);
            eintrag(QStringLiteral("     Der Index  ") + Indexname + QStringLiteral(" für die Tabelle ") + Tabname +
                    QStringLiteral(" konnte nicht angelegt werden."));
        });
}

// --- Data copies ----------------------------------------------------------------------

void clsTabFelder::DatenKopieren()
{
    mitFalle(
        [&] {
            Database db = Database::open(pfade_.zentral, plat::db::passwordConnect());
            db.execute(QStringLiteral("UPDATE tbRePosten SET BemerkungPo = BemerkungPo1"));
            db.close();
        },
        [&](int nummer, const QString &beschreibung) { fehlerMelden(nummer, beschreibung); });
}

void clsTabFelder::DatenKopieren1()
{
    mitFalle(
        [&] {
            Database db = Database::open(pfade_.zentral, plat::db::passwordConnect());
            db.execute(QStringLiteral("UPDATE tbArtKategorie SET Bem_ArtKategorie = Bem_ArtKategorie1"));
            plat::db::Recordset ohneNummer =
                db.openRecordset(QStringLiteral("SELECT IDArtKategorie FROM tbArtKategorie WHERE IDArtKategorie IS NULL"));
            while (!ohneNummer.eof()) {
                int n = 1;
                while (db.openRecordset(QStringLiteral("SELECT IDArtKategorie FROM tbArtKategorie WHERE IDArtKategorie = ?"),
                                        {n})
                           .recordCount() > 0)
                    ++n;
                ohneNummer.edit();
                ohneNummer.setValue(0, n);
                ohneNummer.update();
                ohneNummer.moveNext();
            }
            ohneNummer.close();
            db.close();
        },
        [&](int nummer, const QString &beschreibung) { fehlerMelden(nummer, beschreibung); });
}

} // namespace data
