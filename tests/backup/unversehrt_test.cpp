// Backups on a real folder layout that a lodging's machines meet: links
// planted in the backup root and in a backup, the program folder as the
// backup root, a file system that runs full, and a restore killed between
// two files; and what the next start finds and puts right.
#include "main/startup/frmdatensicherung.h"
#include "platform/ipc/programstarter.h"
#include "tests/backup/sicherungtest.h"
#include "tests/support/helferprozess.h"

#include <QDirIterator>
#include <QListWidget>
#include <QProcessEnvironment>

#include <memory>

#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace sicherungtest;
using stavenor::DatenSichern;
using stavenor::objDateien;

namespace {

const QString kVoll = QStringLiteral("Es ist nicht genügend Speicher auf dem Laufwerk.");

class Unversehrt : public SicherungTest {
protected:
    const QStringList beide{QStringLiteral("Stavenor.mdb"), QStringLiteral("Zentral.mdb")};
    QString eingehaengt;

    void TearDown() override
    {
        if (!eingehaengt.isEmpty())
            ::umount2(QFile::encodeName(eingehaengt).constData(), MNT_DETACH);
        SicherungTest::TearDown();
    }

    // A folder outside the backup root that looks like a complete backup and
    // holds a Word document and a document folder.
    QString fremderOrdner(const QString &name)
    {
        const QString ziel = env.file(name);
        QDir().mkpath(ziel + QStringLiteral("/Rechnungen"));
        for (const QString &d : beide)
            Database::create(ziel + QLatin1Char('/') + d, plat::db::passwordConnect());
        schreibeDatei(ziel + QStringLiteral("/Brief.doc"), "Brief");
        schreibeDatei(ziel + QStringLiteral("/Rechnungen/R1.docx"), "Rechnung");
        return ziel;
    }
    static QStringList alles(const QString &ordner)
    {
        QStringList out;
        QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next().mid(ordner.size() + 1);
        out.sort();
        return out;
    }
    static void verweis(const QString &ziel, const QString &name)
    {
        ASSERT_EQ(::symlink(QFile::encodeName(ziel).constData(), QFile::encodeName(name).constData()), 0);
    }
    // A small file system of its own at `ordner`, `kib` KiB large; false
    // where this machine lets no file system be mounted.
    bool kleinesLaufwerk(const QString &ordner, int kib)
    {
        QDir().mkpath(ordner);
        const QByteArray optionen = "size=" + QByteArray::number(kib) + "k,mode=0770";
        if (::mount("tmpfs", QFile::encodeName(ordner).constData(), "tmpfs", 0, optionen.constData()) != 0)
            return false;
        eingehaengt = ordner;
        return true;
    }
    // Makes the source-data file large (about 600 KiB).
    void grosseQuelldaten()
    {
        Database db = Database::open(quelle, plat::db::passwordConnect());
        db.createTable(QStringLiteral("tblGross"), feld(QStringLiteral("Inhalt"), plat::db::dbMemo));
        for (int i = 0; i < 60; ++i)
            db.execute(QStringLiteral("INSERT INTO tblGross (Inhalt) VALUES (?)"),
                       {QString(10000, QLatin1Char('a' + i % 26))});
    }
    static void altern(const QString &pfad)
    {
        struct utimbuf zeit {};
        zeit.actime = zeit.modtime = ::time(nullptr) - 2 * 3600;
        ::utime(QFile::encodeName(pfad).constData(), &zeit);
    }
};

// --- links -------------------------------------------------------------------

TEST_F(Unversehrt, einVerweisImSicherungsortWirdWederGezaehltNochGeloescht)
{
    const QString ziel = fremderOrdner(QStringLiteral("Fremd"));
    const QStringList vorher = alles(ziel);
    ordnerAnlegen(QStringLiteral("DB2010_10_29_13_49_40"), beide);
    ordnerAnlegen(QStringLiteral("DB2011_01_01_08_00_00"), beide);
    verweis(ziel, wurzel + QStringLiteral("DB2009_01_01_00_00_00"));
    // A backup's name that leads out of the root through a link higher up.
    verweis(ziel, wurzel + QStringLiteral("DB2008_01_01_00_00_00"));

    ASSERT_TRUE(objDateien().VerzeichnisseEinlesen(wurzel));
    QStringList gelesen;
    for (const stavenor::SicherungEintrag &e : stavenor::SicherungsListe)
        gelesen << e.Name;
    EXPECT_EQ(gelesen, (QStringList{"DB2010_10_29_13_49_40", "DB2011_01_01_08_00_00"}));
    EXPECT_EQ(stavenor::AnzahlDBSicherungen, 2);

    stavenor::AnzahlBehalten = 1;
    EXPECT_TRUE(objDateien().DS_Loeschen(wurzel));
    EXPECT_EQ(ordnerIn(wurzel), (QStringList{"DB2008_01_01_00_00_00", "DB2009_01_01_00_00_00", "DB2011_01_01_08_00_00"}));
    EXPECT_EQ(alles(ziel), vorher);

    QString pfad = wurzel + QStringLiteral("DB2009_01_01_00_00_00");
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(objDateien().OrdnerLoeschen(pfad));
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{QStringLiteral("Der Ordner ") + pfad + QStringLiteral(" ist keine Datensicherung und wird nicht "
                                                                                 "gelöscht.")});
    EXPECT_EQ(alles(ziel), vorher);

    // The clean-ups pass the links by, whatever their targets hold.
    const QString leer = env.file(QStringLiteral("Leer"));
    QDir().mkpath(leer);
    verweis(leer, wurzel + QStringLiteral("DB2007_01_01_00_00_00"));
    objDateien().LeereOrdnerLoeschen(wurzel);
    objDateien().LeereSichOrdnerLoeschen();
    EXPECT_TRUE(QFileInfo(leer).isDir());
    EXPECT_TRUE(QFileInfo(wurzel + QStringLiteral("DB2007_01_01_00_00_00")).isSymLink());
}

TEST_F(Unversehrt, einVerweisInEinerSicherungWirdAlsVerweisGeloescht)
{
    // The live document folder and a template, reached from two backups
    // through links of the names a backup writes.
    const QString rechnungen = env.file(QStringLiteral("Rechnungen"));
    QDir().mkpath(rechnungen);
    schreibeDatei(rechnungen + QStringLiteral("/R1.docx"), "Rechnung");
    schreibeDatei(env.file(QStringLiteral("Vorlage.docx")), "Vorlage");
    for (const QString &name : {QStringLiteral("DB2010_10_29_13_49_40"), QStringLiteral("DB2011_01_01_08_00_00")}) {
        const QString ordner = ordnerAnlegen(name, beide);
        verweis(rechnungen, ordner + QStringLiteral("/Rechnungen"));
        verweis(env.file(QStringLiteral("Vorlage.docx")), ordner + QStringLiteral("/Alt.docx"));
    }
    ordnerAnlegen(QStringLiteral("DB2012_01_01_08_00_00"), beide);

    // "Ordner löschen".
    QString ordner = wurzel + QStringLiteral("DB2011_01_01_08_00_00");
    EXPECT_TRUE(objDateien().OrdnerLoeschen(ordner));
    // The retention.
    ASSERT_TRUE(objDateien().VerzeichnisseEinlesen(wurzel));
    stavenor::AnzahlBehalten = 1;
    EXPECT_TRUE(objDateien().DS_Loeschen(wurzel));

    EXPECT_EQ(ordnerIn(wurzel), QStringList{"DB2012_01_01_08_00_00"});
    EXPECT_EQ(dateienIn(rechnungen), QStringList{"R1.docx"});
    EXPECT_EQ(leseDatei(env.file(QStringLiteral("Vorlage.docx"))), QByteArray("Vorlage"));
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}

// --- the program folder as the backup root ------------------------------------

class UnversehrtFenster : public Unversehrt {
protected:
    std::unique_ptr<stavenor::frmDatensicherung> w;
    void SetUp() override
    {
        Unversehrt::SetUp();
        stavenor::HauptdatenbankOeffnen(true);
    }
    void TearDown() override
    {
        w.reset();
        Unversehrt::TearDown();
    }
    QStringList listenzeilen() const
    {
        QStringList out;
        auto *l = w->findChild<QListWidget *>(QStringLiteral("List1"));
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
};

TEST_F(UnversehrtFenster, mitDemProgrammordnerAlsWurzelGeltenNurOrdnerMitDemNamenEinerSicherung)
{
    const QString programm = env.programFolder() + QLatin1Char('/');
    for (const QString &name : {QStringLiteral("Rechnungen"), QStringLiteral("Bestätigungen"),
                                QStringLiteral("Anmeldungen"), QStringLiteral("Angebote")}) {
        QDir().mkpath(programm + name);
        schreibeDatei(programm + name + QStringLiteral("/Beleg 1.docx"), "gespeichert");
    }
    // An old-style folder the user keeps, with a backup's files.
    QDir().mkpath(programm + QStringLiteral("Alte Daten"));
    for (const QString &d : beide)
        QFile::copy(quelle, programm + QStringLiteral("Alte Daten/") + d);
    QDir().mkpath(programm + QStringLiteral("WO2010_10_29_13_49_40"));
    schreibeDatei(programm + QStringLiteral("WO2010_10_29_13_49_40/Rechnung.doc"), "Vorlage");
    setzen(QStringLiteral("Excel"), programm);

    w = std::make_unique<stavenor::frmDatensicherung>();
    EXPECT_EQ(listenzeilen(), QStringList{"29.10.2010 13:49:40 (Word-Dateien)"});

    for (const QString &name : {QStringLiteral("Rechnungen"), QStringLiteral("Angebote"),
                                QStringLiteral("Alte Daten")}) {
        antworten.clear();
        antworten.answer(plat::vbOK);
        QString pfad = programm + name;
        EXPECT_FALSE(objDateien().OrdnerLoeschen(pfad)) << name.toStdString();
        ASSERT_EQ(antworten.messageTexts().size(), 1);
        EXPECT_TRUE(antworten.messageTexts()[0].endsWith(QStringLiteral(" wird nicht gelöscht.")));
    }
    EXPECT_EQ(dateienIn(programm + QStringLiteral("Rechnungen")), QStringList{"Beleg 1.docx"});
    EXPECT_EQ(dateienIn(programm + QStringLiteral("Angebote")), QStringList{"Beleg 1.docx"});
    EXPECT_EQ(dateienIn(programm + QStringLiteral("Alte Daten")), beide);
    // Nor is a document folder a restore's source.
    antworten.clear();
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(stavenor::WordDateienWiederherstellen(programm + QStringLiteral("Rechnungen")));
    EXPECT_EQ(antworten.messageTexts().size(), 1);
}

TEST_F(UnversehrtFenster, eineBeschaedigteDatendateiWirdAusDerSicherungWiederhergestellt)
{
    plat::ipc::StartRecorder starts;
    schreibeDatei(env.file(QStringLiteral("Feltrix")), "#!/bin/sh\n");
    ASSERT_FALSE(DatenSichern(QStringLiteral("Datenbank"), false).isEmpty());
    stavenor::HauptdatenbankOeffnen(true);
    schreibeDatei(zentral, "keine Datenbank mehr");
    w = std::make_unique<stavenor::frmDatensicherung>();
    auto *liste = w->findChild<QListWidget *>(QStringLiteral("List1"));
    ASSERT_EQ(liste->count(), 1);
    liste->setCurrentRow(0);
    antworten.answer(plat::vbOK).answer(plat::vbYes).answer(plat::vbYes).answer(plat::vbOK);
    w->cmdRueckSichern_Click();
    const QStringList texte = antworten.messageTexts();
    ASSERT_EQ(texte.size(), 4);
    // The current data cannot be backed up, which is no refused access.
    EXPECT_EQ(texte[2], QStringLiteral("Die Datensicherung konnte nicht durchgeführt werden. Möchten Sie die "
                                       "Wiederherstellung trotzdem durhführen?\rDie aktuellen Daten gehen bei diesem "
                                       "Vorgang verloren."));
    EXPECT_EQ(texte[3], QStringLiteral("Die Daten wurden wiederhergestellt. Das Datenbankupdate wird gestartet."));
    EXPECT_EQ(zeilen(zentral, QStringLiteral("tblBelegung")), QStringList{"1;Meier"});
    EXPECT_EQ(pruefung(zentral), QStringLiteral("ok"));
    EXPECT_EQ(plat::files::list(env.file(QStringLiteral("Gemeinsam/")), plat::files::Entries::FilesAndFolders),
              QStringList{"Zentral.mdb"});
}

TEST_F(Unversehrt, einAbgewiesenerLaufzeitordnerWirdEinmalGenannt)
{
    const QString laufzeit = env.file(QStringLiteral("laufzeit"));
    QDir().mkpath(laufzeit + QStringLiteral("/velmora"));
    ::chmod(QFile::encodeName(laufzeit + QStringLiteral("/velmora")).constData(), 0777);
    const QByteArray alt = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit));
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(stavenor::AndereProgrammeLaufen());
    EXPECT_FALSE(stavenor::AndereProgrammeLaufen());
    qputenv("XDG_RUNTIME_DIR", alt);
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{QStringLiteral("Der Ordner ") + laufzeit
                          + QStringLiteral("/velmora ist kein Ordner nur für Sie. Ob andere Programme des Systems "
                                           "laufen und welche Adresse das Adressprogramm zurückgibt, kann deshalb "
                                           "nicht erkannt werden.")});
}

// --- a full disk ----------------------------------------------------------------

TEST_F(UnversehrtFenster, einVollesLaufwerkWirdGemeldetUndLaesstKeinenHalbenOrdner)
{
    const QString laufwerk = env.file(QStringLiteral("Laufwerk"));
    if (!kleinesLaufwerk(laufwerk, 256))
        GTEST_SKIP() << "Dieser Rechner lässt kein kleines Dateisystem einhängen (mount tmpfs).";
    const QString ort = laufwerk + QLatin1Char('/');
    setzen(QStringLiteral("Excel"), ort);
    // One good older backup, which the retention must keep.
    wurzel = ort;
    ordnerAnlegen(QStringLiteral("DB2009_01_01_00_00_00"), beide);
    grosseQuelldaten();
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    {
        Database db = Database::open(quelle, plat::db::passwordConnect());
        db.execute(QStringLiteral("UPDATE tblParameter SET F1 = '1' WHERE Satz = 'AnzSicherung'"));
        if (db.recordsAffected() == 0)
            db.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES ('AnzSicherung', '1')"));
    }
    w = std::make_unique<stavenor::frmDatensicherung>();
    w->cmdDBSicherung_Click();
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{kVoll, QStringLiteral("Die Datensicherung konnte nicht durchgeführt werden.")}));
    EXPECT_EQ(ordnerIn(ort), QStringList{"DB2009_01_01_00_00_00"});
    EXPECT_EQ(dateienIn(ort + QStringLiteral("DB2009_01_01_00_00_00")), beide);

    // The Word backup: a large template, the stored invoices.
    QFile gross(env.file(QStringLiteral("Gross.docx")));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    gross.write(QByteArray(600 * 1024, 'x'));
    gross.close();
    antworten.clear();
    antworten.answer(plat::vbOK).answer(plat::vbOK).answer(plat::vbOK);
    w->cmdWordSicherung_Click();
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{QStringLiteral("Bitte schliessen Sie zum Sichern der Word-Dokumente zunächst das Programm "
                                          "'Microsoft Word'."),
                           kVoll, QStringLiteral("Die Datensicherung konnte nicht durchgeführt werden.")}));
    EXPECT_EQ(ordnerIn(ort), QStringList{"DB2009_01_01_00_00_00"});
    EXPECT_EQ(alles(ort).filter(QStringLiteral("kopie")), QStringList());
}

// --- left-overs and an interrupted restore --------------------------------------

TEST_F(Unversehrt, eineGetoeteWiederherstellungWirdBeimStartZurueckgenommen)
{
    const QString sicherung = DatenSichern(QStringLiteral("Datenbank"), false);
    ASSERT_FALSE(sicherung.isEmpty());
    {
        Database z = Database::open(zentral, plat::db::passwordConnect());
        z.execute(QStringLiteral("INSERT INTO tblBelegung (Name) VALUES ('Neu')"));
        Database q = Database::open(quelle, plat::db::passwordConnect());
        q.execute(QStringLiteral("INSERT INTO tblTarife (Tarif) VALUES ('Winter')"));
    }
    const QStringList belegung = zeilen(zentral, QStringLiteral("tblBelegung"));
    const QStringList tarife = zeilen(quelle, QStringLiteral("tblTarife"));

    // The restore dies once the shared-data file is the backup's and the
    // source-data file still the current one.
    std::unique_ptr<QProcess> p =
        testsupport::helferStarten(QStringLiteral("wiederherstellungshelfer"), {sicherung, QStringLiteral("Zentral.mdb"), beispiel});
    ASSERT_EQ(testsupport::helferZeile(*p), QByteArray("ersetzt"));
    ::kill(pid_t(p->processId()), SIGKILL);
    p->waitForFinished();
    ASSERT_EQ(zeilen(zentral, QStringLiteral("tblBelegung")), QStringList{"1;Meier"});
    ASSERT_EQ(zeilen(quelle, QStringLiteral("tblTarife")), tarife);

    // The next start puts the current data back before it opens them.
    antworten.answer(plat::vbOK);
    EXPECT_TRUE(stavenor::UnterbrocheneWiederherstellungBeenden());
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{"Die letzte Wiederherstellung der Datenbanken wurde unterbrochen. Der Datenbestand von "
                          "vor der Wiederherstellung wurde zurückgeschrieben."});
    EXPECT_EQ(zeilen(zentral, QStringLiteral("tblBelegung")), belegung);
    EXPECT_EQ(zeilen(quelle, QStringLiteral("tblTarife")), tarife);
    for (const QString &d : {quelle, zentral, beispiel})
        EXPECT_EQ(pruefung(d), QStringLiteral("ok"));
    // Its folder goes with the left-overs, and a second start finds nothing.
    stavenor::UeberresteEntfernen();
    EXPECT_EQ(plat::files::list(env.file(QStringLiteral("Gemeinsam/")), plat::files::Entries::FilesAndFolders),
              QStringList{"Zentral.mdb"});
    antworten.clear();
    EXPECT_FALSE(stavenor::UnterbrocheneWiederherstellungBeenden());
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}

TEST_F(Unversehrt, derStartEntferntNurDieUeberresteAbgebrochenerKopien)
{
    const QString sicherung = ordnerAnlegen(QStringLiteral("DB2010_10_29_13_49_40"), beide);
    const QString gemeinsam = env.file(QStringLiteral("Gemeinsam"));
    const QString programm = env.programFolder();
    QDir().mkpath(programm + QStringLiteral("/Rechnungen"));
    QDir().mkpath(gemeinsam + QStringLiteral("/Wiederherstellung_a1B2c3"));
    QDir().mkpath(gemeinsam + QStringLiteral("/Wiederherstellung_Notiz"));
    const QStringList reste{
        sicherung + QStringLiteral("/Stavenor.mdb.vel-copy0badf00d"),
        sicherung + QStringLiteral("/Stavenor.mdb.vel-copy0badf00d-journal"),
        gemeinsam + QStringLiteral("/Zentral.mdb.vel-copy12345678"),
        programm + QStringLiteral("/Rechnung.docx.kopie9abcdef0"),
        programm + QStringLiteral("/Rechnungen/Beleg.docx.kopiedeadbeef"),
        gemeinsam + QStringLiteral("/Wiederherstellung_a1B2c3/Zentral.mdb"),
        gemeinsam + QStringLiteral("/Wiederherstellung_a1B2c3/Vorher_Zentral.mdb"),
    };
    // Names that only look alike, a folder of the user's, and a copy
    // another workstation is writing right now.
    const QStringList bleiben{
        programm + QStringLiteral("/Rechnung.docx.kopie"),
        programm + QStringLiteral("/Notiz.kopie1234567"),
        programm + QStringLiteral("/Notiz.kopie12345678.txt"),
        gemeinsam + QStringLiteral("/Wiederherstellung_Notiz/Zentral.mdb"),
        gemeinsam + QStringLiteral("/Wiederherstellung_Notiz/Brief.txt"),
        sicherung + QStringLiteral("/Zentral.mdb.vel-copyfeedf00d"),
    };
    for (const QString &d : reste + bleiben) {
        schreibeDatei(d, "x");
        if (!d.endsWith(QLatin1String("feedf00d")))
            altern(d);
    }
    altern(gemeinsam + QStringLiteral("/Wiederherstellung_a1B2c3"));

    stavenor::UeberresteEntfernen();
    for (const QString &d : reste)
        EXPECT_FALSE(QFileInfo::exists(d)) << d.toStdString();
    EXPECT_FALSE(QFileInfo::exists(gemeinsam + QStringLiteral("/Wiederherstellung_a1B2c3")));
    for (const QString &d : bleiben)
        EXPECT_TRUE(QFileInfo::exists(d)) << d.toStdString();
    EXPECT_EQ(dateienIn(sicherung), (QStringList{"Stavenor.mdb", "Zentral.mdb", "Zentral.mdb.vel-copyfeedf00d"}));
}

TEST_F(Unversehrt, eineKopieBekommtDieRechteDerProgrammeNichtDieDerQuelle)
{
    plat::files::restrictCreationModes();
    const QString quelldatei = env.file(QStringLiteral("offen.docx"));
    schreibeDatei(quelldatei, "x");
    ::chmod(QFile::encodeName(quelldatei).constData(), 0644);
    ASSERT_TRUE(plat::files::copyFile(quelldatei, env.file(QStringLiteral("neu.docx")), false));
    ASSERT_TRUE(plat::files::copyFile(quelldatei, env.file(QStringLiteral("neu2.docx")), true));
    for (const QString &name : {QStringLiteral("neu.docx"), QStringLiteral("neu2.docx")}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(env.file(name)).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0660u) << name.toStdString();
    }
}

} // namespace
