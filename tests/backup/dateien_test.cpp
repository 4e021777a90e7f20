// Backup folders: the root taken from the stored location, reading and
// naming the folders, the retention of database backups and the clean-ups
// at start and at exit.
#include "tests/backup/sicherungtest.h"

using namespace sicherungtest;
using stavenor::objDateien;
using stavenor::SicherungsListe;

namespace {

class Sicherungsordner : public SicherungTest {
protected:
    const QStringList beide{QStringLiteral("Stavenor.mdb"), QStringLiteral("Zentral.mdb")};

    QStringList namen() const
    {
        QStringList n;
        for (const stavenor::SicherungEintrag &e : SicherungsListe)
            n << e.Name;
        return n;
    }
};

TEST(Sicherungswurzel, wirdAusDemGespeichertenWertAbgeleitet)
{
    testsupport::TestEnvironment env;
    struct Fall {
        QString wert, wurzel;
    } faelle[] = {
        {QString(), env.programFolder() + QStringLiteral("/Sicherungen/")},
        {QStringLiteral("C:\\Daten\\Sicherungen\\Stavenor.mdb"), QStringLiteral("C:\\Daten\\Sicherungen\\")},
        {QStringLiteral("/daten/sicherungen/"), QStringLiteral("/daten/sicherungen/")},
        {QStringLiteral("/daten/sicherungen/Stavenor.mdb"), QStringLiteral("/daten/sicherungen/")},
        {QStringLiteral("Stavenor.mdb"), QString()},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(stavenor::SicherungsWurzel(f.wert), f.wurzel) << f.wert.toStdString();
}

TEST_F(Sicherungsordner, dieListeNenntArtUndZeitpunktInLeseordnung)
{
    ordnerAnlegen(QStringLiteral("WO2010_11_01_10_00_00"), {QStringLiteral("rechnung.docx")});
    ordnerAnlegen(QStringLiteral("DB2011_01_02_03_04_05"), beide);
    ordnerAnlegen(QStringLiteral("DB2010_10_29_13_49_40"), beide);
    ordnerAnlegen(QStringLiteral("DW2010_05_05_05_05_05"), {QStringLiteral("Zentral.mdb"), QStringLiteral("tages.docx")});
    ordnerAnlegen(QStringLiteral("2009_01_01_00_00_00"), {QStringLiteral("Stavenor.mdb")});
    ordnerAnlegen(QStringLiteral("Kopie"), {QStringLiteral("Zentral.mdb")});
    ordnerAnlegen(QStringLiteral("leer"));
    ordnerAnlegen(QStringLiteral("andere"), {QStringLiteral("notiz.txt")});

    ASSERT_TRUE(objDateien().VerzeichnisseEinlesen(wurzel));
    // "Kopie" holds a database file but has no backup's name.
    EXPECT_EQ(namen(), (QStringList{"2009_01_01_00_00_00", "DB2010_10_29_13_49_40", "DB2011_01_02_03_04_05",
                                    "DW2010_05_05_05_05_05", "WO2010_11_01_10_00_00"}));
    struct Erwartet {
        QString anzeige, datum;
        int nummer;
        bool vollstaendig;
    } erwartet[] = {
        {"01.01.2009 00:00:00", "01.01.2009 00:00:00", 0, false},
        {"29.10.2010 13:49:40 (Datenbanken)", "29.10.2010 13:49:40", 1, true},
        {"02.01.2011 03:04:05 (Datenbanken)", "02.01.2011 03:04:05", 2, true},
        {"05.05.2010 05:05:05 (Word-Dateien und Datenbanken)", "05.05.2010 05:05:05", 0, false},
        {"01.11.2010 10:00:00 (Word-Dateien)", "01.11.2010 10:00:00", 0, false},
    };
    ASSERT_EQ(SicherungsListe.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(SicherungsListe[i].Name.toStdString());
        EXPECT_EQ(SicherungsListe[i].Anzeige, erwartet[i].anzeige);
        EXPECT_EQ(SicherungsListe[i].DatumText, erwartet[i].datum);
        EXPECT_EQ(SicherungsListe[i].Nummer, erwartet[i].nummer);
        EXPECT_EQ(SicherungsListe[i].Vollständig, erwartet[i].vollstaendig);
    }
    EXPECT_EQ(stavenor::AnzahlDBSicherungen, 2);
    EXPECT_EQ(stavenor::SicherungsIndex, 4);
}

TEST_F(Sicherungsordner, eineLeereOderFehlendeWurzelGibtEinenLeerenEintrag)
{
    for (const QString &w : {wurzel, env.file(QStringLiteral("gibtsnicht/"))}) {
        ASSERT_TRUE(objDateien().VerzeichnisseEinlesen(w));
        ASSERT_EQ(SicherungsListe.size(), 1);
        EXPECT_TRUE(SicherungsListe[0].Name.isEmpty());
        EXPECT_EQ(stavenor::AnzahlDBSicherungen, 0);
    }
}

TEST_F(Sicherungsordner, vollstaendigIstEinOrdnerMitBeidenDatendateienInBeliebigerSchreibung)
{
    const QString ordner = ordnerAnlegen(QStringLiteral("x"), {QStringLiteral("STAVENOR.MDB"), QStringLiteral("zentral.mdb")});
    EXPECT_TRUE(objDateien().ALleDBsVorhanden(ordner));
    const QString halb = ordnerAnlegen(QStringLiteral("y"), {QStringLiteral("Zentral.mdb"), QStringLiteral("Beispiel.mdb")});
    EXPECT_FALSE(objDateien().ALleDBsVorhanden(halb));
}

TEST_F(Sicherungsordner, vonZwoelfDatenbanksicherungenWerdenDieZweiAeltestenGeloescht)
{
    QStringList db;
    for (int i = 0; i < 12; ++i) {
        db << QStringLiteral("DB2010_10_%1_13_49_40").arg(10 + i);
        ordnerAnlegen(db.last(), beide);
    }
    ordnerAnlegen(QStringLiteral("WO2009_01_01_00_00_00"), {QStringLiteral("rechnung.docx")});
    ordnerAnlegen(QStringLiteral("DB2009_01_01_00_00_00"), {QStringLiteral("Stavenor.mdb")}); // incomplete
    stavenor::AnzahlBehalten = 10;
    ASSERT_TRUE(objDateien().VerzeichnisseEinlesen(wurzel));
    EXPECT_EQ(stavenor::AnzahlDBSicherungen, 12);

    EXPECT_TRUE(objDateien().DS_Loeschen(wurzel));
    QStringList bleiben = db.mid(2);
    bleiben.prepend(QStringLiteral("DB2009_01_01_00_00_00"));
    bleiben << QStringLiteral("WO2009_01_01_00_00_00");
    EXPECT_EQ(ordnerIn(wurzel), bleiben);
    EXPECT_EQ(stavenor::AnzahlDBSicherungen, 10);
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}

TEST_F(Sicherungsordner, auchEinWordOrdnerMitBeidenDateienZaehltEinOrdnerOhneArtNicht)
{
    ordnerAnlegen(QStringLiteral("2009_01_01_00_00_00"), beide);
    ordnerAnlegen(QStringLiteral("DB2010_01_01_00_00_00"), beide);
    ordnerAnlegen(QStringLiteral("WO2008_01_01_00_00_00"), beide);
    stavenor::AnzahlBehalten = 1;
    ASSERT_TRUE(objDateien().VerzeichnisseEinlesen(wurzel));
    EXPECT_EQ(stavenor::AnzahlDBSicherungen, 2);
    EXPECT_TRUE(objDateien().DS_Loeschen(wurzel));
    // Reading order, not the date, decides which is the oldest.
    EXPECT_EQ(ordnerIn(wurzel), (QStringList{"2009_01_01_00_00_00", "WO2008_01_01_00_00_00"}));
}

TEST_F(Sicherungsordner, genugAufzubewahrenLoeschtNichts)
{
    ordnerAnlegen(QStringLiteral("DB2010_01_01_00_00_00"), beide);
    ordnerAnlegen(QStringLiteral("DB2010_01_01_00_00_01"), beide);
    stavenor::AnzahlBehalten = 2;
    ASSERT_TRUE(objDateien().VerzeichnisseEinlesen(wurzel));
    EXPECT_TRUE(objDateien().DS_Loeschen(wurzel));
    EXPECT_EQ(ordnerIn(wurzel).size(), 2);
}

TEST_F(Sicherungsordner, einOrdnerDerNichtGehtBeendetDieAufbewahrungMitMeldung)
{
    const QString alt = ordnerAnlegen(QStringLiteral("DB2010_01_01_00_00_00"), beide);
    QDir(alt).mkpath(QStringLiteral("unterordner"));
    ordnerAnlegen(QStringLiteral("DB2010_01_01_00_00_01"), beide);
    stavenor::AnzahlBehalten = 1;
    ASSERT_TRUE(objDateien().VerzeichnisseEinlesen(wurzel));
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    EXPECT_FALSE(objDateien().DS_Loeschen(wurzel));
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{plat::VbError::standardDescription(plat::err::PathFileAccess),
                           QStringLiteral("Der Ordner ") + alt + QStringLiteral(" konnte nicht gelöscht werden.")}));
    EXPECT_TRUE(QFileInfo::exists(alt + QStringLiteral("/unterordner")));
}

// A backup location set to a share that also holds the live data folder: the
// retention takes only the folders a backup makes, and of those only the
// files a backup writes.
TEST_F(Sicherungsordner, aufEinerFreigabeMitDenLiveDatenLoeschtDieAufbewahrungNurSicherungen)
{
    wurzel = freigabeMitLiveDaten();
    const QStringList live = liveDateien(wurzel);
    ordnerAnlegen(QStringLiteral("Archiv"), beide);
    ordnerAnlegen(QStringLiteral("2009_01_01_00_00_00"), beide);
    ordnerAnlegen(QStringLiteral("DB2010_01_01_00_00_00"), beide);
    ordnerAnlegen(QStringLiteral("DW2010_02_01_00_00_00"), {QStringLiteral("Stavenor.mdb"), QStringLiteral("Zentral.mdb"),
                                                            QStringLiteral("Beispiel.mdb"), QStringLiteral("Tages.docx")});
    QDir().mkpath(wurzel + QStringLiteral("DW2010_02_01_00_00_00/Rechnungen"));
    schreibeDatei(wurzel + QStringLiteral("DW2010_02_01_00_00_00/Rechnungen/R1.docx"), "R");
    ordnerAnlegen(QStringLiteral("DW2010_03_01_00_00_00"), beide);
    stavenor::AnzahlBehalten = 1;
    ASSERT_TRUE(objDateien().VerzeichnisseEinlesen(wurzel));
    EXPECT_EQ(stavenor::AnzahlDBSicherungen, 3);

    EXPECT_TRUE(objDateien().DS_Loeschen(wurzel));
    EXPECT_EQ(ordnerIn(wurzel), (QStringList{"2009_01_01_00_00_00", "Archiv", "Bettenplan", "DW2010_03_01_00_00_00"}));
    EXPECT_EQ(liveDateien(wurzel), live);
    EXPECT_EQ(dateienIn(wurzel + QStringLiteral("Archiv")), beide);
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}

TEST_F(Sicherungsordner, dieAufbewahrungLaesstFremdeDateienEinerSicherungStehen)
{
    const QString alt = ordnerAnlegen(QStringLiteral("DB2010_01_01_00_00_00"), beide);
    schreibeDatei(alt + QStringLiteral("/notiz.txt"), "bleibt");
    ordnerAnlegen(QStringLiteral("DB2010_01_01_00_00_01"), beide);
    stavenor::AnzahlBehalten = 1;
    ASSERT_TRUE(objDateien().VerzeichnisseEinlesen(wurzel));
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    EXPECT_FALSE(objDateien().DS_Loeschen(wurzel));
    EXPECT_EQ(dateienIn(alt), QStringList{"notiz.txt"});
    EXPECT_EQ(antworten.messageTexts().last(),
              QStringLiteral("Der Ordner ") + alt + QStringLiteral(" konnte nicht gelöscht werden."));
}

// Deleting a chosen folder never empties the program folder, a live data
// folder or a folder above them.
TEST_F(Sicherungsordner, ordnerLoeschenVerweigertDieOrdnerDerLiveDaten)
{
    const QString freigabe = freigabeMitLiveDaten();
    const QStringList live = liveDateien(freigabe);
    schreibeDatei(freigabe + QStringLiteral("liste.txt"), "x");
    schreibeDatei(env.file(QStringLiteral("Velmora.ini")), "x");
    for (const QString &ordner : {freigabe + QStringLiteral("Bettenplan"), freigabe, env.programFolder()}) {
        SCOPED_TRACE(ordner.toStdString());
        antworten.clear();
        antworten.answer(plat::vbOK);
        QString o = ordner;
        EXPECT_FALSE(objDateien().OrdnerLoeschen(o));
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_TRUE(antworten.messages()[0].text.endsWith(
            QStringLiteral(" enthält das Programm oder die aktuellen Datenbanken und wird nicht gelöscht.")));
    }
    EXPECT_EQ(liveDateien(freigabe), live);
    EXPECT_TRUE(QFileInfo::exists(freigabe + QStringLiteral("liste.txt")));
    EXPECT_TRUE(QFileInfo::exists(env.file(QStringLiteral("Velmora.ini"))));
}

TEST_F(Sicherungsordner, einSicherungsortDerDieLiveDatenEnthaeltWirdAbgewiesen)
{
    const QString freigabe = freigabeMitLiveDaten();
    struct Fall {
        QString ort;
        bool abgewiesen;
    } faelle[] = {
        {freigabe, true},
        {env.file(QStringLiteral("freigabe/Bettenplan/")), false},
        {env.programFolder() + QLatin1Char('/'), false}, // the run takes its "Sicherungen" folder
        {QFileInfo(env.programFolder()).path() + QLatin1Char('/'), true},
        {wurzel, false},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(stavenor::SicherungsortEnthaeltDaten(f.ort), f.abgewiesen) << f.ort.toStdString();

    setzen(QStringLiteral("Excel"), freigabe);
    antworten.answer(plat::vbOK);
    EXPECT_EQ(stavenor::DatenSichern(QStringLiteral("Datenbank"), false), QString());
    EXPECT_EQ(antworten.messageTexts(), QStringList{stavenor::kSicherungsortEnthaeltDaten});
    EXPECT_EQ(ordnerIn(freigabe), QStringList{"Bettenplan"});
}

TEST_F(Sicherungsordner, einNeuerOrdnerTraegtArtUndZeitstempel)
{
    const QString ordner = objDateien().Ordner(wurzel, QStringLiteral("DB"));
    EXPECT_EQ(ordner, wurzel + QStringLiteral("DB2010_10_29_13_49_40/"));
    EXPECT_TRUE(QFileInfo(ordner).isDir());
}

TEST_F(Sicherungsordner, zweiSicherungenInDerselbenSekundeScheiternBeimZweitenOrdner)
{
    stavenor::setSicherungsUhr([] { return QDateTime(QDate(2010, 10, 29), QTime(13, 49, 40)); });
    ASSERT_FALSE(objDateien().Ordner(wurzel, QStringLiteral("WO")).isEmpty());
    antworten.answer(plat::vbOK);
    EXPECT_EQ(objDateien().Ordner(wurzel, QStringLiteral("WO")), QString());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, plat::VbError::standardDescription(plat::err::PathFileAccess));
}

TEST_F(Sicherungsordner, ordnerLoeschenEntferntDateienUndOrdnerUndErgaenztDenTrenner)
{
    QString ordner = ordnerAnlegen(QStringLiteral("DB2010_01_01_00_00_00"), {QStringLiteral("Zentral.mdb"), QStringLiteral("ohne_punkt")});
    EXPECT_TRUE(objDateien().OrdnerLoeschen(ordner));
    EXPECT_EQ(ordner, wurzel + QStringLiteral("DB2010_01_01_00_00_00/"));
    EXPECT_FALSE(QFileInfo::exists(ordner));
}

TEST_F(Sicherungsordner, ordnerLoeschenScheitertAnLeerenOrdnernUndLeeremPfad)
{
    QString leer = ordnerAnlegen(QStringLiteral("DB2010_10_29_13_49_40"));
    QString nichts;
    // Files beside the folder must survive an empty path.
    schreibeDatei(wurzel + QStringLiteral("daneben.txt"), "bleibt");
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    EXPECT_FALSE(objDateien().OrdnerLoeschen(leer));
    EXPECT_FALSE(objDateien().OrdnerLoeschen(nichts));
    EXPECT_EQ(antworten.messageTexts(), (QStringList{plat::VbError::standardDescription(plat::err::FileNotFound),
                                                     plat::VbError::standardDescription(plat::err::PathNotFound)}));
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Stavenor Test"));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_TRUE(QFileInfo(leer).isDir());
    EXPECT_EQ(leseDatei(wurzel + QStringLiteral("daneben.txt")), QByteArray("bleibt"));
}

TEST_F(Sicherungsordner, ordnerAnlegenLegtNurFehlendeOrdnerAn)
{
    const QString temp = env.file(QStringLiteral("Gemeinsam/temp"));
    EXPECT_TRUE(objDateien().OrdnerAnlegen(temp, QStringLiteral("temp")));
    EXPECT_TRUE(QFileInfo(temp).isDir());
    EXPECT_TRUE(objDateien().OrdnerAnlegen(temp, QStringLiteral("temp")));
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(objDateien().OrdnerAnlegen(env.file(QStringLiteral("fehlt/temp")), QStringLiteral("temp")));
    EXPECT_EQ(antworten.messageTexts(), QStringList{plat::VbError::standardDescription(plat::err::PathNotFound)});
}

TEST_F(Sicherungsordner, dateiVorhandenSuchtImKleingeschriebenenNamen)
{
    const QString ordner = ordnerAnlegen(QStringLiteral("x"), {QStringLiteral("Rechnung.DOCX"), QStringLiteral("Zentral.mdb")});
    EXPECT_TRUE(objDateien().DateiVorhanden(ordner + QStringLiteral("/*.*"), QStringLiteral("rechnung")));
    EXPECT_FALSE(objDateien().DateiVorhanden(ordner + QStringLiteral("/*.*"), QStringLiteral("Rechnung")));
    EXPECT_TRUE(objDateien().DateiVorhandenApi(ordner, QStringLiteral("*.doc")));
    EXPECT_FALSE(objDateien().DateiVorhandenApi(ordner, QStringLiteral("*.txt")));
}

// The clean-ups remove what an interrupted or cancelled backup left empty;
// every folder that still holds something stays.
TEST_F(Sicherungsordner, aufraeumenBeimStartUndAmEnde)
{
    for (const bool amEnde : {false, true}) {
        SCOPED_TRACE(amEnde ? "am Ende" : "beim Start");
        ordnerAnlegen(QStringLiteral("WO2010_01_01_00_00_00")); // cancelled Word backup
        ordnerAnlegen(QStringLiteral("DB2010_01_01_00_00_00"));
        ordnerAnlegen(QStringLiteral("DB2010_02_02_00_00_00"), {QStringLiteral("Stavenor.mdb")}); // partial
        ordnerAnlegen(QStringLiteral("DB2010_03_03_00_00_00"), beide);
        ordnerAnlegen(QStringLiteral("WO2010_04_04_00_00_00"), {QStringLiteral("tages.docx")});
        QDir().mkpath(wurzel + QStringLiteral("mitUnterordner/drin"));
        if (amEnde)
            EXPECT_FALSE(objDateien().LeereSichOrdnerLoeschen());
        else
            stavenor::SicherungsordnerBeimStartBereinigen();
        EXPECT_EQ(ordnerIn(wurzel), (QStringList{"DB2010_02_02_00_00_00", "DB2010_03_03_00_00_00", "mitUnterordner",
                                                 "WO2010_04_04_00_00_00"}));
        QDir(wurzel).removeRecursively();
        QDir().mkpath(wurzel);
    }
}

TEST_F(Sicherungsordner, ohneGespeichertenSicherungsortRaeumtDerStartNichtsAuf)
{
    setzen(QStringLiteral("Excel"), QString());
    ordnerAnlegen(QStringLiteral("WO2010_01_01_00_00_00"));
    stavenor::SicherungsordnerBeimStartBereinigen();
    EXPECT_EQ(ordnerIn(wurzel), QStringList{"WO2010_01_01_00_00_00"});
    // The end of the program cleans up the default root all the same.
    EXPECT_FALSE(objDateien().LeereSichOrdnerLoeschen());
    EXPECT_TRUE(ordnerIn(wurzel).isEmpty());
}

TEST_F(Sicherungsordner, derStartRaeumtDenOrdnerDesGespeichertenDateipfadsAuf)
{
    const QString anderer = env.file(QStringLiteral("Anderswo"));
    QDir().mkpath(anderer + QStringLiteral("/DB2010_01_01_00_00_00"));
    setzen(QStringLiteral("Excel"), anderer + QStringLiteral("/Stavenor.mdb"));
    stavenor::SicherungsordnerBeimStartBereinigen();
    EXPECT_TRUE(ordnerIn(anderer + QLatin1Char('/')).isEmpty());
}

} // namespace
