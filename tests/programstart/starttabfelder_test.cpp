// The tables and fields Stavenor adds at start to databases of older
// versions: what is added where, that a second run changes nothing, the
// retry question when a file cannot be changed, and the sample file's own
// additions of the plan window.
#include "tests/programstart/startumgebung.h"

#include "main/startup/installation.h"
#include "main/startup/starttabfelder.h"
#include "platform/core/dialogs.h"
#include "platform/db/database.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace stavenor;
using plat::db::FieldDef;
using plat::db::FieldType;
using starttest::Startordner;

namespace {

FieldDef feld(const QString &name, FieldType typ, int groesse = 50, bool leer = false)
{
    FieldDef f;
    f.name = name;
    f.type = typ;
    f.size = groesse;
    f.allowZeroLength = leer;
    return f;
}

// A database file with the given tables (each with its fields).
void dateiAnlegen(const QString &pfad, const QList<QPair<QString, QList<FieldDef>>> &tabellen)
{
    plat::db::Database db = plat::db::Database::create(pfad, plat::db::passwordConnect());
    for (const auto &[name, felder] : tabellen) {
        db.createTable(name, felder.first());
        for (qsizetype i = 1; i < felder.size(); ++i)
            db.appendField(name, felder[i]);
    }
}

// The tables of a file: name and, per field, "name type size zero-length".
QStringList schema(const QString &pfad)
{
    QStringList out;
    plat::db::Database db = plat::db::Database::open(pfad, plat::db::passwordConnect());
    for (const plat::db::TableDef &def : db.tableDefs()) {
        if (def.system)
            continue;
        QStringList felder;
        for (const FieldDef &f : def.fields)
            felder << QStringLiteral("%1 %2 %3%4")
                          .arg(f.name)
                          .arg(int(f.type))
                          .arg(f.type == plat::db::dbText ? f.size : 0)
                          .arg(f.type == plat::db::dbText && f.allowZeroLength ? QStringLiteral(" leer") : QString());
        out << def.name + (def.isLinked() ? QStringLiteral(" -> ") + db.linkFile(def.name) : QString()) +
                   QStringLiteral(": ") + felder.join(QStringLiteral(", "));
    }
    return out;
}

QString tabelle(const QString &pfad, const QString &name)
{
    for (const QString &t : schema(pfad))
        if (t.startsWith(name + QLatin1Char(':')) || t.startsWith(name + QStringLiteral(" ->")))
            return t;
    return QString();
}

// A program folder with a source-data file, a shared-data file and a sample
// file of an older version and an empty front end.
struct AlteDateien {
    Startordner ordner;
    QString quelle = ordner.datei(QStringLiteral("Stavenor.mdb"));
    QString zentral = ordner.datei(QStringLiteral("Zentral.mdb"));
    QString beispiel = ordner.datei(QStringLiteral("Beispiel.mdb"));
    QString lokal = ordner.datei(QStringLiteral("Lokal.mdb"));

    explicit AlteDateien(bool mitKatBlockBuchung = false)
    {
        QList<FieldDef> zimmer{feld(QStringLiteral("Zimmernummer"), plat::db::dbInteger)};
        if (mitKatBlockBuchung)
            zimmer << feld(QStringLiteral("katBlockBuchung"), plat::db::dbText, 50, true);
        const QList<QPair<QString, QList<FieldDef>>> quelltabellen{
            {QStringLiteral("tbZimmernummern"), zimmer},
            {QStringLiteral("tblParameter"), {feld(QStringLiteral("Satz"), plat::db::dbText), feld(QStringLiteral("F1"), plat::db::dbText)}},
        };
        dateiAnlegen(quelle, quelltabellen);
        dateiAnlegen(zentral, {{QStringLiteral("tblBelegung"), {feld(QStringLiteral("ID"), plat::db::dbLong)}}});
        dateiAnlegen(beispiel, quelltabellen + QList<QPair<QString, QList<FieldDef>>>{
                                                   {QStringLiteral("tblBelegung"), {feld(QStringLiteral("ID"), plat::db::dbLong)}},
                                                   {QStringLiteral("Address"), {feld(QStringLiteral("ID"), plat::db::dbLong)}}});
        plat::db::Database::create(lokal, plat::db::passwordConnect());
        Startordner::setzen(QStringLiteral("Pfad"), quelle);
        Startordner::setzen(QStringLiteral("Zentral"), zentral);
        Startordner::setzen(QStringLiteral("BeispielPfad"), beispiel);
        FensterTitel = QStringLiteral("Haus am See");
    }
};

void alleErgänzungen(bool beispiel)
{
    BlockbuchungFelderAnlegen(beispiel);
    KategorieFeldAnlegen(beispiel);
    ZahlartTabelleAnlegen(beispiel);
    ParameterFelderAnlegen(beispiel);
    ZahlartFeldAnlegen(beispiel);
    EXPECT_TRUE(FeiertageTabelleAnlegen(beispiel));
}

// Makes a file unwritable for this process for the object's lifetime: its
// permissions, and for a process that ignores them (root) the immutable
// attribute. `geschuetzt` is false when neither works here.
class Schreibschutz {
public:
    explicit Schreibschutz(const QString &pfad) : pfad_(pfad)
    {
        QFile::setPermissions(pfad_, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        if (!beschreibbar())
            return;
        const int fd = ::open(QFile::encodeName(pfad_).constData(), O_RDONLY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            unveränderlich_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0)
            ::close(fd);
    }
    ~Schreibschutz()
    {
        if (unveränderlich_) {
            const int fd = ::open(QFile::encodeName(pfad_).constData(), O_RDONLY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0)
                ::close(fd);
        }
        QFile::setPermissions(pfad_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    bool geschuetzt() const { return !beschreibbar(); }

private:
    bool beschreibbar() const
    {
        const int fd = ::open(QFile::encodeName(pfad_).constData(), O_WRONLY | O_APPEND);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }
    QString pfad_;
    bool unveränderlich_ = false;
};

} // namespace

TEST(Starttabfelder, AlteDateienBekommenTabellenUndFelderUndDieNeuenTabellenIhreLinks)
{
    AlteDateien d;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    alleErgänzungen(false);
    EXPECT_TRUE(antworten.records().isEmpty());

    const QString t = QStringLiteral(" 10 50 leer");
    EXPECT_EQ(tabelle(d.quelle, QStringLiteral("tbBlockbuchung")),
              QStringLiteral("tbBlockbuchung: IDBlockbuchung 3 0, IDBelegung 3 0, WannAngelegt 8 0, BlVorname") + t +
                  QStringLiteral(", BlNachname") + t + QStringLiteral(", Master 1 0"));
    EXPECT_EQ(tabelle(d.quelle, QStringLiteral("tbZimmernummern")),
              QStringLiteral("tbZimmernummern: Zimmernummer 3 0, katBlockBuchung") + t);
    // The two one-field tables are Text 50 like every other text field here.
    EXPECT_EQ(tabelle(d.quelle, QStringLiteral("tbKategorie")), QStringLiteral("tbKategorie: blKategorie") + t);
    EXPECT_EQ(tabelle(d.quelle, QStringLiteral("tbZahlart")), QStringLiteral("tbZahlart: Zahlarten") + t);
    EXPECT_EQ(tabelle(d.quelle, QStringLiteral("tbFeiertage")),
              QStringLiteral("tbFeiertage: IDFeiertage 4 0, FTBezeichnung") + t + QStringLiteral(", FTDatum 8 0"));
    EXPECT_EQ(tabelle(d.quelle, QStringLiteral("tblParameter")),
              QStringLiteral("tblParameter: Satz 10 50, F1 10 50, F24") + t + QStringLiteral(", F25") + t +
                  QStringLiteral(", F26") + t + QStringLiteral(", F27") + t + QStringLiteral(", F28") + t);
    EXPECT_EQ(tabelle(d.zentral, QStringLiteral("tblBelegung")), QStringLiteral("tblBelegung: ID 4 0, Zahlart") + t);

    for (const char *neu : {"tbBlockbuchung", "tbKategorie", "tbZahlart", "tbFeiertage"})
        EXPECT_EQ(starttest::linkZiel(d.lokal, QString::fromUtf8(neu)), starttest::kanonisch(d.quelle)) << neu;

    // A second start finds everything and changes nothing.
    const QStringList vorher = schema(d.quelle) + schema(d.zentral) + schema(d.lokal) + schema(d.beispiel);
    alleErgänzungen(false);
    EXPECT_EQ(schema(d.quelle) + schema(d.zentral) + schema(d.lokal) + schema(d.beispiel), vorher);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST(Starttabfelder, BeispieldatenZuerstVerknuepfenDieNeuenTabellenMitDerBeispieldatei)
{
    AlteDateien d;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    // The plan window's order in sample-data mode: the sample file first.
    alleErgänzungen(true);
    alleErgänzungen(false);
    EXPECT_TRUE(antworten.records().isEmpty());
    for (const char *neu : {"tbBlockbuchung", "tbKategorie", "tbZahlart", "tbFeiertage"}) {
        EXPECT_EQ(starttest::linkZiel(d.lokal, QString::fromUtf8(neu)), starttest::kanonisch(d.beispiel)) << neu;
        EXPECT_FALSE(tabelle(d.quelle, QString::fromUtf8(neu)).isEmpty()) << neu;
    }
}

TEST(Starttabfelder, GrossKleinschreibungZaehltInDerDateiNichtImFrontendSchon)
{
    AlteDateien d;
    {
        plat::db::Database q = plat::db::Database::open(d.quelle, plat::db::passwordConnect());
        q.createTable(QStringLiteral("TBBLOCKBUCHUNG"), feld(QStringLiteral("idblockbuchung"), plat::db::dbInteger));
        plat::db::Database l = plat::db::Database::open(d.lokal, plat::db::passwordConnect());
        l.createLink(QStringLiteral("TBBLOCKBUCHUNG"), QStringLiteral(";DATABASE=") + d.quelle,
                     QStringLiteral("TBBLOCKBUCHUNG"));
    }
    plat::ScriptedAnswerer antworten;
    antworten.answer(plat::vbOK);
    plat::ScopedDialogs aktiv(antworten);
    BlockbuchungFelderAnlegen(false);

    // The fields went into the table that is there; the front end's exact
    // look-up missed its link, and the engine refused the second one.
    EXPECT_TRUE(tabelle(d.quelle, QStringLiteral("tbBlockbuchung")).isEmpty());
    EXPECT_TRUE(tabelle(d.quelle, QStringLiteral("TBBLOCKBUCHUNG")).contains(QStringLiteral("Master 1 0")));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Haus am See"));
}

TEST(Starttabfelder, NichtBeschreibbareDateiFragtNachWiederholungUndAbbrechenGehtWeiter)
{
    AlteDateien d(true);
    Schreibschutz schutz(d.quelle);
    if (!schutz.geschuetzt())
        GTEST_SKIP() << "cannot make a file unwritable here";

    plat::ScriptedAnswerer antworten;
    antworten.answer(plat::vbOK).answer(plat::vbRetry).answer(plat::vbOK).answer(plat::vbCancel);
    plat::ScopedDialogs aktiv(antworten);
    BlockbuchungFelderAnlegen(false);

    const QList<plat::DialogRecord> m = antworten.messages();
    ASSERT_EQ(m.size(), 4);
    for (int i : {0, 2}) {
        EXPECT_FALSE(m[i].text.isEmpty());
        EXPECT_EQ(m[i].icon, plat::Icon::Information);
        EXPECT_EQ(m[i].title, QStringLiteral("Haus am See"));
    }
    for (int i : {1, 3}) {
        EXPECT_EQ(m[i].text, QStringLiteral("Das Anfügen von Tabellenfeldern ist fehlgeschlagen."));
        EXPECT_EQ(m[i].title, QStringLiteral("neue Tabellenfelder anlegen"));
        EXPECT_EQ(m[i].buttons, plat::Buttons::RetryCancel);
    }
    EXPECT_TRUE(tabelle(d.lokal, QStringLiteral("tbBlockbuchung")).isEmpty()) << "no link after Cancel";

    // The load goes on: the next addition runs and reports on its own.
    antworten.clear();
    ZahlartFeldAnlegen(false);
    EXPECT_EQ(tabelle(d.zentral, QStringLiteral("tblBelegung")), QStringLiteral("tblBelegung: ID 4 0, Zahlart 10 50 leer"));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST(Starttabfelder, FeiertageMeldenDieFehlendeTabelleUndAbbrechenGibtFalsch)
{
    AlteDateien d;
    Schreibschutz schutz(d.quelle);
    if (!schutz.geschuetzt())
        GTEST_SKIP() << "cannot make a file unwritable here";
    plat::ScriptedAnswerer antworten;
    antworten.answer(plat::vbOK).answer(plat::vbOK).answer(plat::vbOK).answer(plat::vbCancel);
    plat::ScopedDialogs aktiv(antworten);
    EXPECT_FALSE(FeiertageTabelleAnlegen(false));
    const QStringList texte = antworten.messageTexts();
    ASSERT_EQ(texte.size(), 4);
    EXPECT_EQ(texte[1], QStringLiteral("Die Tabelle 'tbFeiertage' konnte nicht angelegt werden."));
    EXPECT_EQ(antworten.messages()[1].icon, plat::Icon::None);
    EXPECT_EQ(texte[3], QStringLiteral("Das Anfügen von Tabellenfeldern ist fehlgeschlagen."));
}

TEST(Starttabfelder, LeererPfadZeigtDieMeldungDerDatenbankUndDieFrage)
{
    AlteDateien d;
    Startordner::setzen(QStringLiteral("Pfad"), QString());
    plat::ScriptedAnswerer antworten;
    antworten.answer(plat::vbOK).answer(plat::vbCancel);
    plat::ScopedDialogs aktiv(antworten);
    ParameterFelderAnlegen(false);
    EXPECT_EQ(antworten.messageTexts().size(), 2);
    EXPECT_EQ(antworten.messageTexts().value(1), QStringLiteral("Das Anfügen von Tabellenfeldern ist fehlgeschlagen."));
}

TEST(Starttabfelder, SpaltenDerBeispieldateiNurWennSieGenauSoFehlen)
{
    AlteDateien d;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);

    // No tbKategorie in the sample file: nothing, no message.
    BeispielBlockSicherung();
    EXPECT_TRUE(antworten.records().isEmpty());

    BemerkAdrAnlegen();
    EXPECT_EQ(tabelle(d.beispiel, QStringLiteral("Address")), QStringLiteral("Address: ID 4 0, BemerkAdr 10 255 leer"));
    {
        plat::db::Database b = plat::db::Database::open(d.beispiel, plat::db::passwordConnect());
        b.createTable(QStringLiteral("tbKategorie"), feld(QStringLiteral("Name"), plat::db::dbText));
    }
    BeispielBlockSicherung();
    EXPECT_EQ(tabelle(d.beispiel, QStringLiteral("tbKategorie")),
              QStringLiteral("tbKategorie: Name 10 50, blKategorie 10 50 leer"));
    const QStringList vorher = schema(d.beispiel);
    BemerkAdrAnlegen();
    BeispielBlockSicherung();
    EXPECT_EQ(schema(d.beispiel), vorher);
    EXPECT_TRUE(antworten.records().isEmpty());

    // A column that differs only in letter case is not taken for present: the
    // engine refuses the second one with its message.
    {
        plat::db::Database b = plat::db::Database::open(d.beispiel, plat::db::passwordConnect());
        b.renameField(QStringLiteral("Address"), QStringLiteral("BemerkAdr"), QStringLiteral("bemerkadr"));
    }
    antworten.answer(plat::vbOK);
    BemerkAdrAnlegen();
    EXPECT_EQ(antworten.messages().size(), 1);

    // Without the sample file's path: the engine's description.
    Startordner::setzen(QStringLiteral("BeispielPfad"), QString());
    antworten.answer(plat::vbOK);
    BemerkAdrAnlegen();
    EXPECT_EQ(antworten.messages().size(), 2);
    EXPECT_EQ(antworten.messages().value(1).icon, plat::Icon::Information);
}
