// The schema operations one by one: what each finds, changes and logs, the
// cases that count as already done, and the failures they report.
#include "tests/datamodel/datamodel_support.h"

#include "data/clstabfelder.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/db/recordset.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace datamodeltest;
using plat::db::FieldDef;

namespace {

FieldDef feld(const QString &name, plat::db::FieldType typ, int groesse = 50, bool leer = true)
{
    FieldDef f;
    f.name = name;
    f.type = typ;
    f.size = groesse;
    f.allowZeroLength = leer;
    return f;
}

plat::db::TableDef tabelle(const QString &name, QList<FieldDef> felder)
{
    plat::db::TableDef t;
    t.name = name;
    t.fields = std::move(felder);
    return t;
}

// A shared-data file with a small table, another data file holding the same
// table, an empty front end, and the schema operations logging into memory.
class TabFelder : public ::testing::Test {
protected:
    TabFelder()
    {
        pfade.zentral = env.file(QStringLiteral("Zentral.mdb"));
        pfade.quelldaten = env.file(QStringLiteral("Stavenor.mdb"));
        pfade.beispiel = env.file(QStringLiteral("Beispiel.mdb"));
        pfade.lokal = env.file(QStringLiteral("Lokal.mdb"));
        andere = env.file(QStringLiteral("Andere.mdb"));
        const plat::db::TableDef test = tabelle(
            QStringLiteral("tbTest"), {feld(QStringLiteral("ID"), plat::db::dbLong), feld(QStringLiteral("Name"), plat::db::dbText),
                                       feld(QStringLiteral("Änderung"), plat::db::dbDate)});
        dateiMitTabellen(pfade.zentral, {test});
        dateiMitTabellen(andere, {test});
        dateiMitTabellen(pfade.lokal, {});
        antworten.setFailureHandler([](const QString &) {});
        tf = std::make_unique<data::clsTabFelder>(protokoll, pfade);
    }

    // The entries of the log, one per line ("\r\n" separates them).
    QStringList zeilen() const
    {
        QStringList z = protokoll.text().split(QStringLiteral("\r\n"));
        if (!z.isEmpty() && z.first().isEmpty())
            z.removeFirst();
        return z;
    }
    QStringList meldungen() const { return antworten.messageTexts(); }

    const FieldDef *feldIn(const QString &pfad, const QString &tab, const QString &name)
    {
        letzteDefinition = oeffnen(pfad).tableDef(tab);
        for (const FieldDef &f : letzteDefinition.fields)
            if (f.name == name)
                return &f;
        return nullptr;
    }

    QString werte(const QString &pfad, const QString &sql)
    {
        QStringList liste;
        plat::db::Database db = oeffnen(pfad);
        plat::db::Recordset rs = db.openRecordset(sql);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList zeile;
            for (int i = 0; i < rs.fieldCount(); ++i)
                zeile << (rs.value(i).isNull() ? QStringLiteral("Null") : rs.value(i).toString());
            liste << zeile.join(QLatin1Char('|'));
        }
        return liste.join(QStringLiteral("; "));
    }

    testsupport::TestEnvironment env;
    data::UpdatePfade pfade;
    QString andere;
    data::TextProtokoll protokoll;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    std::unique_ptr<data::clsTabFelder> tf;
    plat::db::TableDef letzteDefinition;
    const QString pw = plat::db::databasePassword();
};

} // namespace

TEST_F(TabFelder, AnfuegenLegtFehlendeFelderInIhrerFormAnUndLaesstVorhandeneStehen)
{
    struct Fall {
        QString feld;
        int typ, groesse;
        bool leer;
        QString eintrag; // without the path line
        plat::db::FieldType typNachher;
        int groesseNachher;
        bool leerNachher;
    };
    const QList<Fall> faelle{
        {QStringLiteral("Bemerkung"), 10, 80, true, QStringLiteral("    Feld Bemerkung wurde neu angelegt. "), plat::db::dbText, 80, true},
        {QStringLiteral("Kennung"), 10, 20, false, QStringLiteral("    Feld Kennung wurde neu angelegt. "), plat::db::dbText, 20, false},
        {QStringLiteral("Notiz"), 12, 0, true, QStringLiteral("    Feld Notiz wurde neu angelegt. "), plat::db::dbMemo, 0, true},
        // The size matters for Text and Memo only.
        {QStringLiteral("Anzahl"), 4, 255, true, QStringLiteral("    Feld Anzahl wurde neu angelegt. "), plat::db::dbLong, 4, false},
        {QStringLiteral("Kinder"), 3, 50, true, QStringLiteral("    Feld Kinder wurde neu angelegt. "), plat::db::dbInteger, 2, false},
        // Present in another letter case, umlauts included: left as it is.
        {QStringLiteral("NAME"), 12, 0, true, QStringLiteral("    Feld NAME war schon vorhanden."), plat::db::dbText, 50, true},
        {QStringLiteral("änderung"), 10, 255, true, QStringLiteral("    Feld änderung war schon vorhanden."), plat::db::dbDate, 8, false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.feld.toStdString());
        protokoll.leeren();
        EXPECT_TRUE(tf->Anfügen(pfade.zentral, QStringLiteral("tbTest"), fall.feld, fall.typ, fall.groesse, fall.leer, pw));
        EXPECT_EQ(zeilen(), (QStringList{fall.eintrag, pfade.zentral}));
        const plat::db::TableDef def = oeffnen(pfade.zentral).tableDef(QStringLiteral("tbTest"));
        const FieldDef *f = nullptr;
        for (const FieldDef &x : def.fields)
            if (x.name.compare(fall.feld, Qt::CaseInsensitive) == 0)
                f = &x;
        ASSERT_TRUE(f);
        EXPECT_EQ(f->type, fall.typNachher);
        EXPECT_EQ(f->reportedSize(), fall.groesseNachher);
        if (f->type == plat::db::dbText || f->type == plat::db::dbMemo) {
            EXPECT_EQ(f->allowZeroLength, fall.leerNachher);
        }
    }
    EXPECT_FALSE(tf->ErfolgLos);
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(TabFelder, AnfuegenAnEineFehlendeTabelleMeldetDenFehler)
{
    EXPECT_TRUE(tf->Anfügen(pfade.zentral, QStringLiteral("tbGibtsNicht"), QStringLiteral("X"), 10, 50, true, pw));
    EXPECT_TRUE(tf->ErfolgLos);
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("    Fehler ......................."),
                                     QStringLiteral("    Feld X konnte nicht angelegt werden.")}));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen()[0].endsWith(QStringLiteral(", 3265"))) << meldungen()[0].toStdString();
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::OK);
}

TEST_F(TabFelder, GetUniqueAendernGibtDemFeldDenSchluesselvorgabewert)
{
    EXPECT_TRUE(tf->GetUniqueAendern(pfade.zentral, QStringLiteral("tbTest"), QStringLiteral("id"), pw));
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("    Feld id wurde geändert. "), pfade.zentral}));
    EXPECT_EQ(feldIn(pfade.zentral, QStringLiteral("tbTest"), QStringLiteral("ID"))->defaultValue,
              QStringLiteral("GenUniqueID()"));

    // A missing field is logged, and no failure.
    protokoll.leeren();
    EXPECT_TRUE(tf->GetUniqueAendern(pfade.zentral, QStringLiteral("tbTest"), QStringLiteral("Nummer"), pw));
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("    Feld Nummer konnte nicht geändert werden."), pfade.zentral}));
    EXPECT_FALSE(tf->ErfolgLos);
    EXPECT_TRUE(meldungen().isEmpty());

    // A missing table is a failure.
    protokoll.leeren();
    EXPECT_FALSE(tf->GetUniqueAendern(pfade.zentral, QStringLiteral("tbGibtsNicht"), QStringLiteral("ID"), pw));
    EXPECT_TRUE(tf->ErfolgLos);
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("    Fehler ......................."),
                                     QStringLiteral("    Feld ID konnte nicht geändert werden.")}));
    EXPECT_EQ(meldungen().size(), 1);
}

TEST_F(TabFelder, FeldNameAendernBenenntNurEinmalUm)
{
    struct Fall {
        QString quelle, ziel;
        bool ergebnis;
        QString eintrag;
    };
    oeffnen(pfade.zentral).appendField(QStringLiteral("tbTest"), feld(QStringLiteral("Alt"), plat::db::dbText));
    const QList<Fall> faelle{
        {QStringLiteral("alt"), QStringLiteral("Alt1"), true, QStringLiteral("    Feld alt wurde geändert. ")},
        // Done before: the source is gone.
        {QStringLiteral("Alt"), QStringLiteral("Alt1"), false, QStringLiteral("    Feld Alt wurde bereits geändert.")},
        // Both names exist (the target in another case).
        {QStringLiteral("Name"), QStringLiteral("ALT1"), false, QStringLiteral("    Feld Name wurde bereits geändert.")},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.quelle.toStdString());
        protokoll.leeren();
        EXPECT_EQ(tf->FeldNameAendern(pfade.zentral, QStringLiteral("tbTest"), fall.quelle, fall.ziel, pw), fall.ergebnis);
        EXPECT_EQ(zeilen(), (QStringList{fall.eintrag, pfade.zentral}));
    }
    EXPECT_TRUE(feldIn(pfade.zentral, QStringLiteral("tbTest"), QStringLiteral("Alt1")));
    EXPECT_TRUE(feldIn(pfade.zentral, QStringLiteral("tbTest"), QStringLiteral("Name")));
    EXPECT_FALSE(tf->ErfolgLos);
}

namespace {

// A reservation table as older versions shipped it: Kürzel Text 50 with values.
class Verbreiterung : public TabFelder {
protected:
    Verbreiterung()
    {
        plat::db::Database db = oeffnen(pfade.zentral);
        db.createTable(QStringLiteral("tblBelegung"), feld(QStringLiteral("ID"), plat::db::dbLong));
        db.appendField(QStringLiteral("tblBelegung"), feld(QStringLiteral("Kürzel"), plat::db::dbText, 50, false));
        db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Kürzel) VALUES (1, 'Sommer, Anna'), (2, 'Winter, Bernd'), (3, NULL)"));
    }
    void verbreitern()
    {
        tf->FeldGroesseAendern(pfade.zentral, QStringLiteral("tblBelegung"), QStringLiteral("Kürzel"), 50, 255, pw,
                               QStringLiteral("Kuerzel_alt"), plat::db::dbText);
    }
    QString felder()
    {
        QStringList namen;
        for (const FieldDef &f : oeffnen(pfade.zentral).tableDef(QStringLiteral("tblBelegung")).fields)
            namen << QStringLiteral("%1 %2").arg(f.name).arg(f.reportedSize());
        return namen.join(QStringLiteral(", "));
    }
};

} // namespace

TEST_F(Verbreiterung, KuerzelWirdMitSeinenWertenBreiterUndDasAlteFeldBleibt)
{
    verbreitern();
    EXPECT_FALSE(tf->ErfolgLos);
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("    Feld Kürzel wurde geändert. "), pfade.zentral,
                                     QStringLiteral("    Feld Kürzel wurde neu angelegt. "), pfade.zentral}));
    EXPECT_EQ(felder(), QStringLiteral("ID 4, Kuerzel_alt 50, Kürzel 255"));
    EXPECT_EQ(werte(pfade.zentral, QStringLiteral("SELECT Kürzel, Kuerzel_alt FROM tblBelegung ORDER BY ID")),
              QStringLiteral("Sommer, Anna|Sommer, Anna; Winter, Bernd|Winter, Bernd; Null|Null"));
    EXPECT_FALSE(feldIn(pfade.zentral, QStringLiteral("tblBelegung"), QStringLiteral("Kürzel"))->allowZeroLength);

    // Done once: the next run finds the size and writes nothing.
    protokoll.leeren();
    verbreitern();
    EXPECT_TRUE(protokoll.text().isEmpty());
}

TEST_F(Verbreiterung, UnterbrocheneVerbreiterungLaesstDieTabelleUnveraendertUndWirdNachgeholt)
{
    for (int teil : {1, 2, 3}) {
        SCOPED_TRACE(teil);
        protokoll.leeren();
        antworten.clear();
        tf->nachTeilschritt = [teil](int erreicht) {
            if (erreicht == teil)
                throw plat::VbError(plat::err::RecordLocked);
        };
        verbreitern();
        EXPECT_TRUE(tf->ErfolgLos);
        EXPECT_EQ(meldungen().size(), 1);
        EXPECT_EQ(zeilen().mid(zeilen().size() - 2),
                  (QStringList{QStringLiteral("    Fehler ......................."),
                               QStringLiteral("    Feld Kürzel konnte nicht geändert werden.")}));
        EXPECT_EQ(felder(), QStringLiteral("ID 4, Kürzel 50"));
        EXPECT_EQ(werte(pfade.zentral, QStringLiteral("SELECT Kürzel FROM tblBelegung ORDER BY ID")),
                  QStringLiteral("Sommer, Anna; Winter, Bernd; Null"));
    }
    data::TextProtokoll neuesProtokoll;
    data::clsTabFelder naechsterLauf(neuesProtokoll, pfade);
    naechsterLauf.FeldGroesseAendern(pfade.zentral, QStringLiteral("tblBelegung"), QStringLiteral("Kürzel"), 50, 255, pw,
                                     QStringLiteral("Kuerzel_alt"), plat::db::dbText);
    EXPECT_FALSE(naechsterLauf.ErfolgLos);
    EXPECT_EQ(werte(pfade.zentral, QStringLiteral("SELECT Kürzel FROM tblBelegung ORDER BY ID")),
              QStringLiteral("Sommer, Anna; Winter, Bernd; Null"));
    EXPECT_EQ(felder(), QStringLiteral("ID 4, Kuerzel_alt 50, Kürzel 255"));
}

TEST_F(Verbreiterung, NachAbbruchNachDemUmbenennenWirdDasFeldMitDenAltenWertenNeuAngelegt)
{
    // What an older version left when it stopped right after the rename.
    oeffnen(pfade.zentral).renameField(QStringLiteral("tblBelegung"), QStringLiteral("Kürzel"), QStringLiteral("Kuerzel_alt"));
    verbreitern();
    EXPECT_FALSE(tf->ErfolgLos);
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("    Feld Kürzel wurde bereits geändert."), pfade.zentral,
                                     QStringLiteral("    Feld Kürzel wurde neu angelegt. "), pfade.zentral}));
    EXPECT_EQ(werte(pfade.zentral, QStringLiteral("SELECT Kürzel FROM tblBelegung ORDER BY ID")),
              QStringLiteral("Sommer, Anna; Winter, Bernd; Null"));
}

TEST_F(Verbreiterung, EineNieErreichteGroesseUeberschreibtNeuereWerteNicht)
{
    verbreitern();
    oeffnen(pfade.zentral).execute(QStringLiteral("UPDATE tblBelegung SET Kürzel = 'Winter, Bernd (neu)' WHERE ID = 2"));
    protokoll.leeren();
    // A Text field never reports size 300: every run would try again.
    tf->FeldGroesseAendern(pfade.zentral, QStringLiteral("tblBelegung"), QStringLiteral("Kürzel"), 50, 300, pw,
                           QStringLiteral("Kuerzel_alt"), plat::db::dbText);
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("    Feld Kürzel wurde bereits geändert."), pfade.zentral,
                                     QStringLiteral("    Feld Kürzel war schon vorhanden."), pfade.zentral}));
    EXPECT_EQ(werte(pfade.zentral, QStringLiteral("SELECT Kürzel FROM tblBelegung ORDER BY ID")),
              QStringLiteral("Sommer, Anna; Winter, Bernd (neu); Null"));
    EXPECT_FALSE(tf->ErfolgLos);
}

TEST_F(TabFelder, CreateIndexXNimmtWasDieDatenVerweigernAlsVorhanden)
{
    {
        plat::db::Database db = oeffnen(pfade.zentral);
        db.execute(QStringLiteral("INSERT INTO tbTest (ID, Name) VALUES (1, 'A'), (2, 'A'), (NULL, 'B')"));
    }
    struct Fall {
        const char *name;
        QString index, feld1, feld2;
        bool primaer, eindeutig;
        QString eintrag;
        bool fehler;
    };
    const QString vorhanden = QStringLiteral(" für die Tabelle tbTest war schon vorhanden.");
    const QList<Fall> faelle{
        {"neuer Index", QStringLiteral("NameIdx"), QStringLiteral("Name"), QString(), false, false,
         QStringLiteral("    Für die Tabelle tbTest wurde der Index NameIdx erstellt."), false},
        {"Name vergeben", QStringLiteral("NameIdx"), QStringLiteral("ID"), QString(), false, false,
         QStringLiteral("     Der Index  NameIdx") + vorhanden, false},
        {"Duplikate", QStringLiteral("NameEindeutig"), QStringLiteral("Name"), QString(), false, true,
         QStringLiteral("     Der Index  NameEindeutig") + vorhanden, false},
        {"Null im Schlüssel", QStringLiteral("PrimaryKey"), QStringLiteral("ID"), QString(), true, true,
         QStringLiteral("     Der Index  PrimaryKey") + vorhanden, false},
        {"zwei Felder", QStringLiteral("Paar"), QStringLiteral("ID"), QStringLiteral("Name"), false, false,
         QStringLiteral("    Für die Tabelle tbTest wurde der Index Paar erstellt."), false},
        {"fehlendes Feld", QStringLiteral("Nix"), QStringLiteral("Gibtsnicht"), QString(), false, false,
         QStringLiteral("     Der Index  Nix für die Tabelle tbTest konnte nicht angelegt werden."), true},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        protokoll.leeren();
        antworten.clear();
        tf->ErfolgLos = false;
        tf->CreateIndexX(pfade.zentral, QStringLiteral("tbTest"), fall.index, fall.feld1, fall.feld2, pw, fall.primaer,
                         fall.eindeutig);
        if (fall.fehler) {
            EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("     Fehler..................................."), fall.eintrag}));
        }
        else
            EXPECT_EQ(zeilen(), QStringList{fall.eintrag});
        EXPECT_EQ(tf->ErfolgLos, fall.fehler);
        EXPECT_EQ(meldungen().size(), fall.fehler ? 1 : 0);
    }
    QStringList indizes;
    for (const plat::db::IndexDef &i : oeffnen(pfade.zentral).tableDef(QStringLiteral("tbTest")).indexes)
        indizes << beschreibe(i);
    EXPECT_EQ(indizes.join(QStringLiteral("; ")).toStdString(), "NameIdx on (Name); Paar on (ID, Name)");

    // Once the data allow it, a second primary key is refused as present.
    oeffnen(pfade.zentral).execute(QStringLiteral("DELETE FROM tbTest WHERE ID IS NULL OR ID = 2"));
    tf->CreateIndexX(pfade.zentral, QStringLiteral("tbTest"), QStringLiteral("PrimaryKey"), QStringLiteral("ID"), QString(),
                     pw, true, true);
    protokoll.leeren();
    tf->CreateIndexX(pfade.zentral, QStringLiteral("tbTest"), QStringLiteral("Zweiter"), QStringLiteral("Name"), QString(),
                     pw, true, true);
    EXPECT_EQ(zeilen(), QStringList{QStringLiteral("     Der Index  Zweiter") + vorhanden});
}

TEST_F(TabFelder, NeueTabelleLegtTabelleMitSchluesselAnUndVerknuepftSie)
{
    EXPECT_TRUE(tf->NeueTabelle(pfade.zentral, QStringLiteral("tbNeu"), pw, plat::db::dbLong, QStringLiteral("IDNeu"), true));
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("    Tabelle tbNeu wurde neu angelegt."),
                                     QStringLiteral("    Feld IDNeu wurde angefügt."),
                                     QStringLiteral("    Tabelle tbNeu wurde neu verknüpft.")}));
    const FieldDef *id = feldIn(pfade.zentral, QStringLiteral("tbNeu"), QStringLiteral("IDNeu"));
    ASSERT_TRUE(id);
    EXPECT_EQ(id->type, plat::db::dbLong);
    EXPECT_EQ(id->defaultValue, QStringLiteral("GenUniqueID( )"));
    EXPECT_TRUE(letzteDefinition.indexes.isEmpty());
    plat::db::Database frontend = oeffnen(pfade.lokal);
    EXPECT_TRUE(data::gleicheDatei(frontend.linkFile(QStringLiteral("tbNeu")), pfade.zentral));

    // Keys grow in creation order.
    plat::db::Database z = oeffnen(pfade.zentral);
    z.execute(QStringLiteral("INSERT INTO tbNeu (IDNeu) VALUES (NULL)"));
    z.execute(QStringLiteral("INSERT INTO tbNeu (IDNeu) VALUES (NULL)"));
    EXPECT_EQ(werte(pfade.zentral, QStringLiteral("SELECT IDNeu FROM tbNeu ORDER BY rowid")), QStringLiteral("1; 2"));

    // A table that exists is left alone and linked again (the link stays).
    protokoll.leeren();
    tf->NeueTabelle(pfade.zentral, QStringLiteral("TBNEU"), pw, plat::db::dbLong, QStringLiteral("IDNeu"), true);
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("    Tabelle TBNEU war schon vorhanden."),
                                     QStringLiteral("    Feld IDNeu war schon vorhanden."),
                                     QStringLiteral("    Tabelle TBNEU wurde neu verknüpft.")}));

    // A text key without a key default.
    protokoll.leeren();
    tf->NeueTabelle(pfade.zentral, QStringLiteral("tbText"), pw, plat::db::dbText, QStringLiteral("Name"), false);
    const FieldDef *name = feldIn(pfade.zentral, QStringLiteral("tbText"), QStringLiteral("Name"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->reportedSize(), 50);
    EXPECT_FALSE(name->allowZeroLength);
    EXPECT_TRUE(name->defaultValue.isEmpty());
    EXPECT_FALSE(tf->ErfolgLos);
}

TEST_F(TabFelder, DieBeispieldateiWirdAnNameOderRolleErkanntUndNichtVerknuepft)
{
    struct Fall {
        QString pfad;
        bool beispiel;
    };
    const QList<Fall> faelle{
        {env.file(QStringLiteral("Beispiel.mdb")), true},
        {env.file(QStringLiteral("BEISPIEL.MDB")), true},
        {QStringLiteral("C:\\Programme\\Stavenor\\beispiel.mdb"), true},
        // A bare file name at the very start does not count.
        {QStringLiteral("beispiel.mdb"), false},
        {env.file(QStringLiteral("Zentral.mdb")), false},
        {env.file(QStringLiteral("Beispie1.mdb")), false},
    };
    for (const Fall &fall : faelle)
        EXPECT_EQ(tf->istBeispieldatei(fall.pfad), fall.beispiel) << fall.pfad.toStdString();

    // Installations 1 and 2 name their sample file otherwise: the path the
    // updater holds for it tells it.
    const QString beispie1 = env.file(QStringLiteral("Beispie1.mdb"));
    dateiMitTabellen(beispie1, {});
    data::UpdatePfade pfade1 = pfade;
    pfade1.beispiel = beispie1;
    data::clsTabFelder tf1(protokoll, pfade1);
    EXPECT_TRUE(tf1.istBeispieldatei(QDir(env.programFolder()).filePath(QStringLiteral("./Beispie1.mdb"))));
    protokoll.leeren();
    tf1.NeueTabelle(beispie1, QStringLiteral("tbNeu"), pw, plat::db::dbLong, QStringLiteral("IDNeu"), true);
    EXPECT_EQ(zeilen().size(), 2);
    EXPECT_FALSE(oeffnen(pfade.lokal).tableExists(QStringLiteral("tbNeu")));
}

// An existing link is never re-pointed, wherever it leads: a link of another
// installation's file stays, and so does a local table of that name.
TEST_F(TabFelder, ConnectXVerknuepftNeuUndLaesstVorhandeneVerknuepfungenUndLokaleTabellen)
{
    struct Fall {
        const char *name;
        std::function<void(plat::db::Database &)> vorher;
        QString eintrag;
        QString verbindungNachher; // "" = a local table
    };
    // The shared-data file lies beside the front end: the new link names it
    // relative to the front end.
    ASSERT_EQ(QFileInfo(pfade.zentral).absolutePath(), QFileInfo(pfade.lokal).absolutePath());
    const QString zentralConnect = QStringLiteral(";DATABASE=") + QFileInfo(pfade.zentral).fileName();
    const QList<Fall> faelle{
        {"keine Tabelle dieses Namens", [](plat::db::Database &) {}, QStringLiteral("    Tabelle tbTest wurde neu verknüpft."),
         zentralConnect},
        {"Verknüpfung in eine andere Datei",
         [&](plat::db::Database &fe) { fe.createLink(QStringLiteral("tbTest"), QStringLiteral(";DATABASE=") + andere, QStringLiteral("tbTest")); },
         QStringLiteral("    Tabelle tbTest wurde neu verknüpft."), QStringLiteral(";DATABASE=") + andere},
        {"Verknüpfung in dieselbe Datei, bloßer Dateiname",
         [](plat::db::Database &fe) { fe.createLink(QStringLiteral("tbTest"), QStringLiteral(";DATABASE=Zentral.mdb"), QStringLiteral("tbTest")); },
         QStringLiteral("    Tabelle tbTest wurde neu verknüpft."), QStringLiteral(";DATABASE=Zentral.mdb")},
        {"Verknüpfung anderer Schreibweise",
         [](plat::db::Database &fe) { fe.createLink(QStringLiteral("TBTEST"), QStringLiteral(";DATABASE=Andere.mdb"), QStringLiteral("tbTest")); },
         QStringLiteral("    Tabelle tbTest wurde neu verknüpft."), QStringLiteral(";DATABASE=Andere.mdb")},
        {"lokale Tabelle",
         [](plat::db::Database &fe) { fe.createTable(QStringLiteral("tbTest"), feld(QStringLiteral("ID"), plat::db::dbLong)); },
         QStringLiteral("    Tabelle tbTest wurde neu verknüpft."), QString()},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        QFile::remove(pfade.lokal);
        dateiMitTabellen(pfade.lokal, {});
        {
            plat::db::Database fe = oeffnen(pfade.lokal);
            fall.vorher(fe);
        }
        protokoll.leeren();
        tf->ConnectX(QStringLiteral("tbTest"), true, pfade.zentral);
        EXPECT_EQ(zeilen(), QStringList{fall.eintrag});
        plat::db::Database fe = oeffnen(pfade.lokal);
        EXPECT_EQ(fe.linkConnect(QStringLiteral("tbTest")), fall.verbindungNachher);
        EXPECT_FALSE(tf->ErfolgLos);
        EXPECT_TRUE(meldungen().isEmpty());
    }
}

TEST_F(TabFelder, ConnectXOhnePfadTutNichtsUndOhneFrontendScheitertEs)
{
    QFile::remove(pfade.lokal);
    tf->ConnectX(QStringLiteral("tbTest"), true, QString());
    EXPECT_TRUE(protokoll.text().isEmpty());
    try {
        tf->ConnectX(QStringLiteral("tbTest"), true, pfade.zentral);
        ADD_FAILURE() << "no error";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), plat::err::DbFileNotFound);
    }
    EXPECT_TRUE(protokoll.text().isEmpty());
}

TEST_F(TabFelder, VerknuepfAktualisierenNimmtNurDenGenauGleichenNamen)
{
    {
        plat::db::Database fe = oeffnen(pfade.lokal);
        fe.createLink(QStringLiteral("tbTest"), QStringLiteral(";DATABASE=Andere.mdb"), QStringLiteral("tbTest"));
    }
    plat::db::Database fe = oeffnen(pfade.lokal);
    const QString ziel = QStringLiteral(";DATABASE=") + pfade.zentral;
    tf->VerknüpfAktualisieren(fe, QString(), ziel, QStringLiteral("TBTEST"));
    tf->VerknüpfAktualisieren(fe, QString(), ziel, QStringLiteral("tbAnders"));
    EXPECT_EQ(fe.linkConnect(QStringLiteral("tbTest")), QStringLiteral(";DATABASE=Andere.mdb"));
    tf->VerknüpfAktualisieren(fe, QString(), ziel, QStringLiteral("tbTest"));
    EXPECT_EQ(fe.linkConnect(QStringLiteral("tbTest")), ziel);
    EXPECT_TRUE(protokoll.text().isEmpty());
}

TEST_F(TabFelder, BestaetigungsnummernFuellenNurLeereZaehlerVonNichtRechnungen)
{
    struct Zeile {
        int reNummer;
        const char *art; // nullptr = Null
        QVariant besZaehler;
        QString nachher;
    };
    const QList<Zeile> zeilenListe{
        {1, "R", QVariant(), QStringLiteral("Null")},   // invoice
        {2, "Y", QVariant(), QStringLiteral("Null")},   // invoice of older versions
        {3, "r", QVariant(), QStringLiteral("Null")},   // compared without regard to case
        {4, "B", QVariant(), QStringLiteral("4")},      // confirmation
        {5, "A", 0, QStringLiteral("5")},               // offer of an older version, counter 0
        {6, nullptr, QVariant(), QStringLiteral("6")},  // no kind
        {7, "B", 12, QStringLiteral("12")},             // counter assigned since: kept
    };
    {
        plat::db::Database z = oeffnen(pfade.zentral);
        z.createTable(QStringLiteral("tbRechnungen"), feld(QStringLiteral("ReNummer"), plat::db::dbLong));
        z.appendField(QStringLiteral("tbRechnungen"), feld(QStringLiteral("IST_Rechnung"), plat::db::dbText, 1));
        z.appendField(QStringLiteral("tbRechnungen"), feld(QStringLiteral("BesZaehler"), plat::db::dbLong));
        for (const Zeile &zeile : zeilenListe)
            z.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, IST_Rechnung, BesZaehler) VALUES (?, ?, ?)"),
                      {zeile.reNummer, zeile.art ? QVariant(QString::fromLatin1(zeile.art)) : QVariant(), zeile.besZaehler});
    }
    tf->BestaetigungsNummernErgaenzen(pfade.zentral);
    tf->BestaetigungsNummernErgaenzen(pfade.zentral);
    QStringList soll;
    for (const Zeile &zeile : zeilenListe)
        soll << zeile.nachher;
    EXPECT_EQ(werte(pfade.zentral, QStringLiteral("SELECT BesZaehler FROM tbRechnungen ORDER BY ReNummer")),
              soll.join(QStringLiteral("; ")));
    EXPECT_TRUE(protokoll.text().isEmpty());
}
