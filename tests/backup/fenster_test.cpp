// The backup window: loading, the backup list, backups with the retention,
// deleting a backup, restoring databases and Word documents, closing.
#include "main/startup/frmdatensicherung.h"
#include "platform/ipc/programstarter.h"
#include "tests/backup/sicherungtest.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

using namespace sicherungtest;
using stavenor::DatenSichern;
using stavenor::frmDatensicherung;

namespace {

const QString kTitel = QStringLiteral("Stavenor Test");
const QString kVorher = QStringLiteral("Vor der Wiederherstellung muss das Programm auf allen anderen Arbeitsplätzen "
                                       "beendet werden.");

QString frage(const QString &datum)
{
    return QStringLiteral("Dieser Vorgang führt eine Datensicherung der aktuellen Daten durch und stellt danach den "
                          "gewünschten alten Datenbestand ")
        + datum + QStringLiteral(" wieder her.\rMöchen Sie den Vorgang fortsetzen?");
}

class Sicherungsfenster : public SicherungTest {
protected:
    const QStringList beide{QStringLiteral("Stavenor.mdb"), QStringLiteral("Zentral.mdb")};
    std::unique_ptr<frmDatensicherung> w;

    void SetUp() override
    {
        SicherungTest::SetUp();
        stavenor::HauptdatenbankOeffnen(true);
    }
    void TearDown() override
    {
        w.reset();
        SicherungTest::TearDown();
    }

    frmDatensicherung &oeffnen()
    {
        w = std::make_unique<frmDatensicherung>();
        return *w;
    }
    template <class T> T *c(const char *name) const
    {
        T *t = w->findChild<T *>(QString::fromUtf8(name));
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    QLineEdit *text(const char *name) const { return c<QLineEdit>(name); }
    QStringList listenzeilen() const
    {
        QStringList out;
        auto *l = c<QListWidget>("List1");
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    QStringList dateiliste() const
    {
        QStringList out;
        auto *l = c<QListWidget>("lstFile");
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    void zeileWaehlen(const QString &anzeige)
    {
        auto *l = c<QListWidget>("List1");
        const QList<QListWidgetItem *> treffer = l->findItems(anzeige, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << anzeige.toStdString();
        l->setCurrentItem(treffer[0]);
        w->List1_Click();
    }
    QString anzahlZeile()
    {
        const QStringList z = zeilen(quelle, QStringLiteral("tblParameter"));
        for (const QString &s : z)
            if (s.startsWith(QLatin1String("AnzSicherung;")))
                return s.mid(13);
        return QStringLiteral("<fehlt>");
    }
    void anzahlSetzen(const QString &wert)
    {
        Database db = Database::open(quelle, plat::db::passwordConnect());
        db.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES ('AnzSicherung', ?)"), {wert});
    }
    // Changes the live data after a backup: a new reservation, a new tariff,
    // a new row in the sample file.
    void datenAendern()
    {
        Database z = Database::open(zentral, plat::db::passwordConnect());
        z.execute(QStringLiteral("INSERT INTO tblBelegung (Name) VALUES ('Neu')"));
        Database q = Database::open(quelle, plat::db::passwordConnect());
        q.execute(QStringLiteral("INSERT INTO tblTarife (Tarif) VALUES ('Winter')"));
        Database b = Database::open(beispiel, plat::db::passwordConnect());
        b.execute(QStringLiteral("INSERT INTO tbSpaltenbreiten (Formular, Steuerelement, AnzSpalten, Breiten) "
                                 "VALUES ('frmNeu', 'g', 1, '1')"));
    }
    struct Stand {
        QStringList belegung, tarife, spalten;
        bool operator==(const Stand &) const = default;
    };
    Stand stand(const QString &q, const QString &z, const QString &b) const
    {
        return {zeilen(z, QStringLiteral("tblBelegung")), zeilen(q, QStringLiteral("tblTarife")),
                zeilen(b, QStringLiteral("tbSpaltenbreiten"))};
    }
    Stand liveStand() const { return stand(quelle, zentral, beispiel); }
};

TEST_F(Sicherungsfenster, beimLadenEntstehtDieAnzahlzeileMitZehn)
{
    oeffnen();
    EXPECT_EQ(anzahlZeile(), QStringLiteral("10"));
    EXPECT_EQ(stavenor::AnzahlBehalten, 10);
    EXPECT_EQ(text("txtAnzDS")->text(), QStringLiteral("10"));
    EXPECT_EQ(text("txtExcelSicherung")->text(), wurzel);
    EXPECT_FALSE(w->pfadGeaendert());
    EXPECT_FALSE(w->anzahlGeaendert());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Datensicherung"));
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}

TEST_F(Sicherungsfenster, dieGespeicherteAnzahlGiltNurAlsGanzeZahlAbEins)
{
    struct Fall {
        QString zeile;
        int anzahl;
    } faelle[] = {{"3", 3}, {"0", 10}, {"abc", 10}, {"", 10}, {"99999", 32767}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile.toStdString());
        Database db = Database::open(quelle, plat::db::passwordConnect());
        db.execute(QStringLiteral("DELETE FROM tblParameter WHERE Satz = 'AnzSicherung'"));
        anzahlSetzen(f.zeile);
        oeffnen();
        EXPECT_EQ(stavenor::AnzahlBehalten, f.anzahl);
    }
}

TEST_F(Sicherungsfenster, einGespeicherterDateipfadWirdAlsOrdnerGezeigtUndNichtUmgeschrieben)
{
    setzen(QStringLiteral("Excel"), wurzel + QStringLiteral("Stavenor.mdb"));
    oeffnen();
    EXPECT_EQ(text("txtExcelSicherung")->text(), wurzel);
    EXPECT_FALSE(w->pfadGeaendert());
    EXPECT_EQ(lesen(QStringLiteral("Excel")), wurzel + QStringLiteral("Stavenor.mdb"));
    w->cmdSchliessen_Click();
    EXPECT_EQ(lesen(QStringLiteral("Excel")), wurzel);
}

TEST_F(Sicherungsfenster, ohneGespeichertenOrtWirdDerStandardOrtGespeichert)
{
    setzen(QStringLiteral("Excel"), QString());
    oeffnen();
    EXPECT_EQ(lesen(QStringLiteral("Excel")), wurzel);
    EXPECT_EQ(text("txtExcelSicherung")->text(), wurzel);
}

// The list is sorted descending by date across the kinds, as its help line
// says; a folder name without a time stamp goes last.
TEST_F(Sicherungsfenster, dieListeIstAbsteigendNachDatumSortiert)
{
    ordnerAnlegen(QStringLiteral("DB2010_10_29_13_49_40"), beide);
    ordnerAnlegen(QStringLiteral("DB2011_01_01_08_00_00"), beide);
    ordnerAnlegen(QStringLiteral("WO2010_01_01_08_00_00"), {QStringLiteral("rechnung.docx")});
    ordnerAnlegen(QStringLiteral("WO2012_01_01_08_00_00"), {QStringLiteral("rechnung.docx")});
    ordnerAnlegen(QStringLiteral("DW2010_06_06_06_06_06"), {QStringLiteral("Zentral.mdb")});
    ordnerAnlegen(QStringLiteral("2013_01_01_00_00_00"), beide);
    ordnerAnlegen(QStringLiteral("Alt"), beide);
    oeffnen();
    EXPECT_EQ(listenzeilen(), (QStringList{"01.01.2013 00:00:00", "01.01.2012 08:00:00 (Word-Dateien)",
                                           "01.01.2011 08:00:00 (Datenbanken)", "29.10.2010 13:49:40 (Datenbanken)",
                                           "06.06.2010 06:06:06 (Word-Dateien und Datenbanken)",
                                           "01.01.2010 08:00:00 (Word-Dateien)"}))
        << "a folder without a backup's name is not listed";
    EXPECT_EQ(text("txtAnzDSVorhanden")->text(), QStringLiteral("2")) << "a folder without a backup's kind is listed but not counted";
    EXPECT_EQ(dateiliste(), beide) << "the file list shows the newest backup";

    zeileWaehlen(QStringLiteral("29.10.2010 13:49:40 (Datenbanken)"));
    EXPECT_EQ(text("txtDatum")->text(), QStringLiteral("29.10.2010 13:49:40"));
    EXPECT_EQ(text("txtAuswahl")->text(), wurzel + QStringLiteral("DB2010_10_29_13_49_40/"));
    EXPECT_EQ(dateiliste(), beide);
}

TEST_F(Sicherungsfenster, einNichtVorhandenerPfadWirdGemeldet)
{
    setzen(QStringLiteral("Excel"), env.file(QStringLiteral("gibtsnicht/")));
    antworten.answer(plat::vbOK);
    oeffnen();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Der Pfad für die Datensicherung ist nicht korrekt oder steht "
                                                           "zur Zeit nicht zur Verfügung. Korrigieren Sie die Eingaben."));
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
}

TEST_F(Sicherungsfenster, dieDatenbanksicherungLoeschtDanachUeberzaehligeSicherungen)
{
    anzahlSetzen(QStringLiteral("2"));
    ordnerAnlegen(QStringLiteral("DB2009_01_01_00_00_00"), beide);
    ordnerAnlegen(QStringLiteral("DB2009_02_01_00_00_00"), beide);
    ordnerAnlegen(QStringLiteral("DB2009_03_01_00_00_00"), beide);
    oeffnen();
    antworten.answer(plat::vbOK);
    c<QPushButton>("cmdDBSicherung")->click();
    const QString neu = QStringLiteral("DB2010_10_29_13_49_40");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text,
              QStringLiteral("Die Daten wurden erfolgreich gesichert nach ") + wurzel + neu + QStringLiteral("/."));
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Datensicherung"));
    EXPECT_EQ(ordnerIn(wurzel), (QStringList{"DB2009_03_01_00_00_00", neu}));
    EXPECT_EQ(listenzeilen().size(), 2);
    EXPECT_TRUE(stavenor::Hauptdatenbank.isOpen());
}

// A backup location set to the share that holds the live data folder: the
// window's backup is refused, and its pruning deletes only backup folders.
TEST_F(Sicherungsfenster, aufEinerFreigabeMitDenLiveDatenLoeschtDieSicherungNurSicherungen)
{
    const QString sicherungen = wurzel;
    wurzel = freigabeMitLiveDaten();
    setzen(QStringLiteral("Excel"), wurzel);
    const QStringList live = liveDateien(wurzel);
    anzahlSetzen(QStringLiteral("2"));
    ordnerAnlegen(QStringLiteral("DB2009_01_01_00_00_00"), beide);
    ordnerAnlegen(QStringLiteral("DB2009_02_01_00_00_00"), beide);
    ordnerAnlegen(QStringLiteral("DB2009_03_01_00_00_00"), beide);
    oeffnen();
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    c<QPushButton>("cmdDBSicherung")->click();
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{stavenor::kSicherungsortEnthaeltDaten, QStringLiteral("Die Datensicherung konnte nicht durchgeführt werden.")}));
    // The retention runs only after a complete backup.
    EXPECT_EQ(ordnerIn(wurzel),
              (QStringList{"Bettenplan", "DB2009_01_01_00_00_00", "DB2009_02_01_00_00_00", "DB2009_03_01_00_00_00"}));
    EXPECT_EQ(liveDateien(wurzel), live);
    EXPECT_TRUE(stavenor::Hauptdatenbank.isOpen());

    // Nor can that location be chosen or stored again.
    setzen(QStringLiteral("Excel"), sicherungen);
    oeffnen();
    antworten.clear();
    antworten.answerFile(wurzel + QStringLiteral("Nicht ausfüllen"));
    antworten.answer(plat::vbOK);
    w->cmdÄndernExcel_Click();
    EXPECT_EQ(antworten.messageTexts(), QStringList{stavenor::kSicherungsortEnthaeltDaten});
    EXPECT_EQ(text("txtExcelSicherung")->text(), sicherungen);
    antworten.clear();
    text("txtExcelSicherung")->setText(wurzel);
    antworten.answer(plat::vbOK);
    w->cmdSchliessen_Click();
    EXPECT_EQ(antworten.messageTexts(), QStringList{stavenor::kSicherungsortEnthaeltDaten});
    EXPECT_EQ(lesen(QStringLiteral("Excel")), sicherungen);
}

TEST_F(Sicherungsfenster, dieWordUndDieKompletteSicherungLoeschenKeineSicherungen)
{
    anzahlSetzen(QStringLiteral("1"));
    ordnerAnlegen(QStringLiteral("DB2009_01_01_00_00_00"), beide);
    ordnerAnlegen(QStringLiteral("DB2009_02_01_00_00_00"), beide);
    schreibeDatei(env.file(QStringLiteral("rechnung.docx")), "R");
    oeffnen();
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    w->cmdWordSicherung_Click();
    EXPECT_EQ(antworten.messageTexts().last(), QStringLiteral("Die Word-Dokumente wurden erfolgreich gesichert nach ")
                                                   + wurzel + QStringLiteral("WO2010_10_29_13_49_40."));
    antworten.clear();
    antworten.answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbOK).answer(plat::vbOK);
    w->cmdKomplett_Click();
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{"Datensicherung jetzt durchführen?",
                           "Bitte schliessen Sie zum Sichern der Word-Dokumente zunächst das Programm 'Microsoft Word'.",
                           "Die Word-Dokumente wurden erfolgreich gesichert nach " + wurzel + "WO2010_10_29_13_49_41.",
                           "Die Datenbanken wurden erfolgreich gesichert nach " + wurzel + "DB2010_10_29_13_49_42/."}));
    EXPECT_EQ(ordnerIn(wurzel).size(), 5);
    EXPECT_TRUE(stavenor::Hauptdatenbank.isOpen());
}

TEST_F(Sicherungsfenster, einGeaenderterPfadWirdVorDerSicherungErfragt)
{
    const QString anderer = env.file(QStringLiteral("Anderswo/"));
    QDir().mkpath(anderer);
    oeffnen();
    text("txtExcelSicherung")->setText(anderer);
    EXPECT_TRUE(w->pfadGeaendert());

    antworten.answer(plat::vbCancel);
    w->cmdDBSicherung_Click();
    EXPECT_EQ(antworten.messages()[0].text,
              QStringLiteral("Möchten Sie den geänderten Pfad für die Datensicherung speichern?"));
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNoCancel);
    EXPECT_TRUE(ordnerIn(wurzel).isEmpty());
    EXPECT_TRUE(w->pfadGeaendert());

    antworten.clear();
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    w->cmdDBSicherung_Click();
    EXPECT_EQ(lesen(QStringLiteral("Excel")), anderer);
    EXPECT_EQ(ordnerIn(anderer), QStringList{"DB2010_10_29_13_49_40"});
    EXPECT_FALSE(w->pfadGeaendert());
}

TEST_F(Sicherungsfenster, einGeloeschterOrdnerLaesstSichNichtMehrWiederherstellen)
{
    ordnerAnlegen(QStringLiteral("DB2010_10_29_13_49_40"), beide);
    ordnerAnlegen(QStringLiteral("DB2011_01_01_08_00_00"), beide);
    oeffnen();
    zeileWaehlen(QStringLiteral("29.10.2010 13:49:40 (Datenbanken)"));
    antworten.answer(plat::vbYes);
    w->cmdLoeschen_Click();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Möchten Sie diesen Ordner löschen?"));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Critical);
    EXPECT_EQ(antworten.messages()[0].defaultButton, 2);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Datensicherungen löschen"));
    EXPECT_EQ(ordnerIn(wurzel), QStringList{"DB2011_01_01_08_00_00"});
    EXPECT_EQ(listenzeilen(), QStringList{"01.01.2011 08:00:00 (Datenbanken)"});

    // txtAuswahl still names the deleted folder.
    antworten.clear();
    antworten.answer(plat::vbOK);
    w->cmdRueckSichern_Click();
    EXPECT_EQ(antworten.messageTexts(), QStringList{"Die Datenbank 'Stavenor.mdb' konnte nicht gefunden werden. Eine "
                                                    "Wiederherstellung ist nicht möglich."});
}

TEST_F(Sicherungsfenster, ohneZentraleDatenIstKeineWiederherstellungMoeglich)
{
    ordnerAnlegen(QStringLiteral("DB2010_10_29_13_49_40"), {QStringLiteral("Stavenor.mdb")});
    oeffnen();
    zeileWaehlen(QStringLiteral("29.10.2010 13:49:40 (Datenbanken)"));
    antworten.answer(plat::vbOK);
    w->cmdRueckSichern_Click();
    EXPECT_EQ(antworten.messageTexts(), QStringList{"Die Datenbank 'Zentral.mdb' konnte nicht gefunden werden. Eine "
                                                    "Wiederherstellung ist nicht möglich."});
    EXPECT_EQ(antworten.messages()[0].title, plat::applicationTitle()) << "no title of its own";
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
}

TEST_F(Sicherungsfenster, ohneAuswahlWirdZuerstEineSicherungVerlangt)
{
    oeffnen();
    antworten.answer(plat::vbOK);
    w->cmdRueckSichern_Click();
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{"Wählen Sie zunächst die Datensicherung aus, die wiederhergestellt werden soll."});
}

TEST_F(Sicherungsfenster, eineWiederherstellungSichertErstUndStelltDannDenAltenStandHer)
{
    plat::ipc::StartRecorder starts;
    schreibeDatei(env.file(QStringLiteral("Feltrix")), "#!/bin/sh\n");
    const QString alt = DatenSichern(QStringLiteral("Datenbank"), false);
    const Stand gesichert = stand(alt + QStringLiteral("Stavenor.mdb"), alt + QStringLiteral("Zentral.mdb"),
                                  alt + QStringLiteral("Beispiel.mdb"));
    datenAendern();
    const Stand geaendert = liveStand();
    ASSERT_NE(gesichert, geaendert);
    stavenor::HauptdatenbankOeffnen(true);
    stavenor::DBBeispiel = Database::open(beispiel, plat::db::passwordConnect());
    // The user's own folder "temp" beside the data files is none of the
    // restore's business.
    QDir().mkpath(env.file(QStringLiteral("Gemeinsam/temp")));
    schreibeDatei(env.file(QStringLiteral("Gemeinsam/temp/notiz.txt")), "meins");
    schreibeDatei(env.file(QStringLiteral("Gemeinsam/temp/Zentral.mdb")), "meins");

    oeffnen();
    zeileWaehlen(QStringLiteral("29.10.2010 13:49:40 (Datenbanken)"));
    antworten.answer(plat::vbOK).answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbOK);
    w->cmdRueckSichern_Click();
    const QString aktuell = wurzel + QStringLiteral("DB2010_10_29_13_49_41/");
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{kVorher, frage(QStringLiteral("vom 29.10.2010 13:49:40")),
                           "Die Daten wurden erfolgreich gesichert nach " + aktuell + ".",
                           "Die Daten wurden wiederhergestellt. Das Datenbankupdate wird gestartet."}));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_EQ(antworten.messages()[1].title, QStringLiteral("Datenwiederhersellung"));
    EXPECT_EQ(antworten.messages()[1].icon, plat::Icon::Critical);

    EXPECT_EQ(liveStand(), gesichert);
    EXPECT_EQ(stand(aktuell + QStringLiteral("Stavenor.mdb"), aktuell + QStringLiteral("Zentral.mdb"),
                    aktuell + QStringLiteral("Beispiel.mdb")),
              geaendert);
    for (const QString &d : {quelle, zentral, beispiel})
        EXPECT_EQ(pruefung(d), QStringLiteral("ok"));
    EXPECT_EQ(plat::files::list(env.file(QStringLiteral("Gemeinsam/")), plat::files::Entries::FilesAndFolders),
              (QStringList{"temp", "Zentral.mdb"}));
    EXPECT_EQ(dateienIn(env.file(QStringLiteral("Gemeinsam/temp"))), (QStringList{"notiz.txt", "Zentral.mdb"}));
    EXPECT_EQ(leseDatei(env.file(QStringLiteral("Gemeinsam/temp/Zentral.mdb"))), QByteArray("meins"));
    EXPECT_TRUE(w->ProgNeuStarten);
    ASSERT_EQ(starts.calls.size(), 1);
    EXPECT_EQ(starts.calls[0].binary, env.file(QStringLiteral("Feltrix")));
    EXPECT_EQ(starts.calls[0].arguments, QStringLiteral("KeinWord"));
    EXPECT_TRUE(stavenor::Hauptdatenbank.isOpen());
    EXPECT_EQ(stavenor::PfadHauptdatenbank, lokal);
    EXPECT_TRUE(stavenor::DBBeispiel.isOpen());
    // The reopened front end reads the restored data through its links.
    EXPECT_EQ(stavenor::Hauptdatenbank.openRecordset(QStringLiteral("SELECT count(*) FROM tblBelegung")).value(0).toInt(),
              1);
    EXPECT_EQ(listenzeilen().size(), 2);
}

TEST_F(Sicherungsfenster, eineSicherungNurMitDenDatendateienLaesstDieBeispieldatenbank)
{
    const QString alt = DatenSichern(QStringLiteral("Datenbank"), false);
    QFile::remove(alt + QStringLiteral("Beispiel.mdb"));
    schreibeDatei(env.file(QStringLiteral("Feltrix")), "#!/bin/sh\n");
    plat::ipc::StartRecorder starts;
    datenAendern();
    const QStringList spalten = zeilen(beispiel, QStringLiteral("tbSpaltenbreiten"));
    stavenor::HauptdatenbankOeffnen(true);
    oeffnen();
    zeileWaehlen(QStringLiteral("29.10.2010 13:49:40 (Datenbanken)"));
    antworten.answer(plat::vbOK).answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbOK);
    w->cmdRueckSichern_Click();
    EXPECT_EQ(antworten.messageTexts().last(), QStringLiteral("Die Daten wurden wiederhergestellt. Das Datenbankupdate "
                                                              "wird gestartet."));
    EXPECT_EQ(zeilen(zentral, QStringLiteral("tblBelegung")), QStringList{"1;Meier"});
    EXPECT_EQ(zeilen(beispiel, QStringLiteral("tbSpaltenbreiten")), spalten);
}

TEST_F(Sicherungsfenster, solangeEinAnderesProgrammLaeuftWirdNichtWiederhergestellt)
{
    const QString alt = DatenSichern(QStringLiteral("Datenbank"), false);
    datenAendern();
    const Stand vorher = liveStand();
    stavenor::HauptdatenbankOeffnen(true);
    ASSERT_FALSE(alt.isEmpty());
    Helfer vovizu;
    vovizu.start({QStringLiteral("fenster"), QStringLiteral("Adressverwaltung Version 4.01")});
    ASSERT_TRUE(vovizu.warteAuf("bereit")) << vovizu.gelesen.toStdString();

    oeffnen();
    zeileWaehlen(QStringLiteral("29.10.2010 13:49:40 (Datenbanken)"));
    antworten.answer(plat::vbOK);
    w->cmdRueckSichern_Click();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text,
              QStringLiteral("Bitte schließen Sie zuerst alle anderen Programme, die mit diesen Daten arbeiten."));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Exclamation);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_EQ(liveStand(), vorher);
    EXPECT_EQ(ordnerIn(wurzel).size(), 1) << "no backup was made";
    EXPECT_FALSE(w->ProgNeuStarten);
    EXPECT_TRUE(stavenor::Hauptdatenbank.isOpen());
}

TEST_F(Sicherungsfenster, einVerweigerterZugriffBeimSichernVerhindertDieWiederherstellung)
{
    ASSERT_FALSE(DatenSichern(QStringLiteral("Datenbank"), false).isEmpty());
    stavenor::HauptdatenbankOeffnen(true);
    oeffnen();
    zeileWaehlen(QStringLiteral("29.10.2010 13:49:40 (Datenbanken)"));
    // Another workstation holds the shared-data file locked (a damaged file
    // is no refused access: it may be restored); each wait for it lasts a
    // fifth of a second.
    const QByteArray warten = qgetenv("VELMORA_BUSY_TIMEOUT_MS");
    qputenv("VELMORA_BUSY_TIMEOUT_MS", "200");
    Helfer sperre;
    sperre.start({QStringLiteral("sperren"), zentral, plat::db::passwordConnect()});
    ASSERT_TRUE(sperre.warteAuf("bereit")) << sperre.gelesen.toStdString();
    antworten.answer(plat::vbOK).answer(plat::vbYes).answer(plat::vbOK);
    w->cmdRueckSichern_Click();
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{kVorher, frage(QStringLiteral("vom 29.10.2010 13:49:40")),
                           "Es sind Probleme beim Zugriff auf die Dateien aufgetreten. Schließen Sie auf allen Computern "
                           "(bis auf diesen) den Stavenor und versuchen es dann noch einemal. Unter Umständen ist ein "
                           "Neustart aller Computer nötig."}));
    EXPECT_TRUE(sperre.beenden().contains("ende"));
    if (warten.isEmpty())
        qunsetenv("VELMORA_BUSY_TIMEOUT_MS");
    else
        qputenv("VELMORA_BUSY_TIMEOUT_MS", warten);
    EXPECT_EQ(zeilen(zentral, QStringLiteral("tblBelegung")), QStringList{"1;Meier"});
    EXPECT_EQ(ordnerIn(wurzel).size(), 1);
    EXPECT_FALSE(w->ProgNeuStarten);
}

// The restore fails after it has replaced the first data file; the backup of
// the current data failed too and the user went on: the safety copies put
// the data back as they were.
TEST_F(Sicherungsfenster, eineAbgebrocheneWiederherstellungStelltDenVorherigenStandHer)
{
    plat::ipc::StartRecorder starts;
    ASSERT_FALSE(DatenSichern(QStringLiteral("Datenbank"), false).isEmpty());
    datenAendern();
    const Stand vorher = liveStand();
    stavenor::HauptdatenbankOeffnen(true);
    oeffnen();
    zeileWaehlen(QStringLiteral("29.10.2010 13:49:40 (Datenbanken)"));
    // The backup of the current data gets the name of the chosen one.
    stavenor::setSicherungsUhr([] { return QDateTime(QDate(2010, 10, 29), QTime(13, 49, 40)); });
    QStringList ersetzt;
    stavenor::setNachDateiErsetzt([&](const QString &live) {
        ersetzt << QFileInfo(live).fileName();
        if (live == zentral)
            throw plat::VbError(plat::err::DiskFull);
    });
    antworten.answer(plat::vbOK).answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbYes).answer(plat::vbOK).answer(
        plat::vbOK);
    w->cmdRueckSichern_Click();
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{kVorher, frage(QStringLiteral("vom 29.10.2010 13:49:40")),
                           plat::VbError::standardDescription(plat::err::PathFileAccess),
                           "Die Datensicherung konnte nicht durchgeführt werden. Möchten Sie die Wiederherstellung "
                           "trotzdem durhführen?\rDie aktuellen Daten gehen bei diesem Vorgang verloren.",
                           plat::VbError::standardDescription(plat::err::DiskFull),
                           "Die Wiederherstellung ist fehlgeschlagen. Der vorherige Datenbestand wurde "
                           "wiederhergestellt."}));
    EXPECT_EQ(antworten.messages()[3].title, QStringLiteral("Wiederherstellung eines alten Datenbestandes"));
    EXPECT_EQ(antworten.messages()[3].defaultButton, 2);
    EXPECT_EQ(ersetzt, (QStringList{"Beispiel.mdb", "Zentral.mdb"}));
    EXPECT_EQ(liveStand(), vorher);
    for (const QString &d : {quelle, zentral, beispiel})
        EXPECT_EQ(pruefung(d), QStringLiteral("ok"));
    EXPECT_FALSE(w->ProgNeuStarten);
    EXPECT_TRUE(starts.calls.isEmpty());
    EXPECT_TRUE(stavenor::Hauptdatenbank.isOpen());
    EXPECT_EQ(plat::files::list(env.file(QStringLiteral("Gemeinsam/")), plat::files::Entries::FilesAndFolders),
              QStringList{"Zentral.mdb"});

    // Nothing left over stops the next restore.
    stavenor::setNachDateiErsetzt({});
    schreibeDatei(env.file(QStringLiteral("Feltrix")), "#!/bin/sh\n");
    antworten.clear();
    antworten.answer(plat::vbOK).answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbYes).answer(plat::vbOK);
    w->cmdRueckSichern_Click();
    EXPECT_EQ(antworten.messageTexts().last(), QStringLiteral("Die Daten wurden wiederhergestellt. Das Datenbankupdate "
                                                              "wird gestartet."));
    EXPECT_EQ(zeilen(zentral, QStringLiteral("tblBelegung")), QStringList{"1;Meier"});
}

TEST_F(Sicherungsfenster, wordVorlagenAlsDocxWerdenGelistetUndWiederhergestellt)
{
    schreibeDatei(env.file(QStringLiteral("rechnung.docx")), "alt");
    antworten.answer(plat::vbOK);
    ASSERT_FALSE(DatenSichern(QStringLiteral("Word"), false).isEmpty());
    schreibeDatei(env.file(QStringLiteral("rechnung.docx")), "neu");
    antworten.clear();
    stavenor::HauptdatenbankOeffnen(true);
    oeffnen();
    EXPECT_EQ(listenzeilen(), QStringList{"29.10.2010 13:49:40 (Word-Dateien)"});
    zeileWaehlen(QStringLiteral("29.10.2010 13:49:40 (Word-Dateien)"));
    c<QRadioButton>("opDB_1")->setChecked(true);
    antworten.answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbOK).answer(plat::vbOK);
    w->cmdRueckSichern_Click();
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{"Dieser Vorgang führt eine Datensicherung der aktuellen Word-Dateien durch und kopiert danach "
                           "die Word-Dateien der Datensicherung vom 29.10.2010 13:49:40 in den Ordner des Radiridev.\r"
                           "Möchen Sie den Vorgang fortsetzen?",
                           "Bitte schliessen Sie zum Sichern der Word-Dokumente zunächst das Programm 'Microsoft Word'.",
                           "Die Daten wurden erfolgreich gesichert nach " + wurzel + "WO2010_10_29_13_49_41.",
                           "Die Daten wurden wiederhergestellt."}));
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Widerherstellung von Word-Vorlagen"));
    EXPECT_EQ(leseDatei(env.file(QStringLiteral("rechnung.docx"))), QByteArray("alt"));
    EXPECT_EQ(leseDatei(wurzel + QStringLiteral("WO2010_10_29_13_49_41/rechnung.docx")), QByteArray("neu"));
}

// A backup chosen in the list with the keyboard is the one restored, as a
// click would choose it; the Word restore asks first and reports its result.
TEST_F(Sicherungsfenster, eineMitDerTastaturGewaehlteSicherungWirdWiederhergestellt)
{
    schreibeDatei(env.file(QStringLiteral("rechnung.docx")), "alt");
    antworten.answer(plat::vbOK);
    ASSERT_FALSE(DatenSichern(QStringLiteral("Word"), false).isEmpty());
    ordnerAnlegen(QStringLiteral("DB2009_01_01_00_00_00"), beide);
    schreibeDatei(env.file(QStringLiteral("rechnung.docx")), "neu");
    antworten.clear();
    stavenor::HauptdatenbankOeffnen(true);
    oeffnen();
    w->show();
    ASSERT_EQ(listenzeilen(), (QStringList{"29.10.2010 13:49:40 (Word-Dateien)", "01.01.2009 00:00:00 (Datenbanken)"}));
    auto *liste = c<QListWidget>("List1");
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Down);
    EXPECT_EQ(text("txtAuswahl")->text(), wurzel + QStringLiteral("DB2009_01_01_00_00_00/"));
    QTest::keyClick(liste, Qt::Key_Up);
    EXPECT_EQ(text("txtAuswahl")->text(), wurzel + QStringLiteral("WO2010_10_29_13_49_40/"));
    EXPECT_EQ(text("txtDatum")->text(), QStringLiteral("29.10.2010 13:49:40"));

    c<QRadioButton>("opDB_1")->click();
    antworten.answer(plat::vbNo);
    c<QPushButton>("cmdRueckSichern")->click();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Widerherstellung von Word-Vorlagen"));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Critical);
    EXPECT_EQ(leseDatei(env.file(QStringLiteral("rechnung.docx"))), QByteArray("neu")) << "No restores nothing";

    antworten.clear();
    antworten.answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbOK).answer(plat::vbOK);
    c<QPushButton>("cmdRueckSichern")->click();
    EXPECT_EQ(antworten.messageTexts().first(),
              QStringLiteral("Dieser Vorgang führt eine Datensicherung der aktuellen Word-Dateien durch und kopiert "
                             "danach die Word-Dateien der Datensicherung vom 29.10.2010 13:49:40 in den Ordner des "
                             "Radiridev.\rMöchen Sie den Vorgang fortsetzen?"));
    EXPECT_EQ(antworten.messageTexts().last(), QStringLiteral("Die Daten wurden wiederhergestellt."));
    EXPECT_EQ(leseDatei(env.file(QStringLiteral("rechnung.docx"))), QByteArray("alt"));
}

TEST_F(Sicherungsfenster, einOrdnerOhneWordDokumenteStelltKeineWordDokumenteWieder)
{
    ordnerAnlegen(QStringLiteral("DB2010_10_29_13_49_40"), beide);
    oeffnen();
    zeileWaehlen(QStringLiteral("29.10.2010 13:49:40 (Datenbanken)"));
    c<QRadioButton>("opDB_1")->setChecked(true);
    antworten.answer(plat::vbOK);
    w->cmdRueckSichern_Click();
    EXPECT_EQ(antworten.messageTexts(), QStringList{"Dieser Ordner enthält keine Word-Dokumente."});
}

TEST_F(Sicherungsfenster, einzelneWordDateienWerdenOhneSicherungWiederhergestellt)
{
    ordnerAnlegen(QStringLiteral("WO2010_10_29_13_49_40"),
                  {QStringLiteral("rechnung.docx"), QStringLiteral("tages.docx"), QStringLiteral("Zentral.mdb")});
    schreibeDatei(env.file(QStringLiteral("rechnung.docx")), "neu");
    oeffnen();
    auto *einzeln = c<QPushButton>("cmdEinzWord");
    EXPECT_FALSE(einzeln->isEnabled());
    c<QRadioButton>("opDB_1")->setChecked(true);
    EXPECT_TRUE(einzeln->isEnabled());
    zeileWaehlen(QStringLiteral("29.10.2010 13:49:40 (Word-Dateien)"));
    auto *liste = c<QListWidget>("lstFile");
    ASSERT_EQ(dateiliste(), (QStringList{"rechnung.docx", "tages.docx", "Zentral.mdb"}));

    liste->item(2)->setSelected(true);
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    w->cmdEinzWord_Click();
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{"Möchten Sie die gewählten Dateien wiederherstellen?", "Es wurden keine Word-Dateien gewählt."}));

    antworten.clear();
    liste->item(0)->setSelected(true);
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    w->cmdEinzWord_Click();
    EXPECT_EQ(antworten.messageTexts().last(), QStringLiteral("Die Dateien wurden wiederhergestellt."));
    EXPECT_EQ(leseDatei(env.file(QStringLiteral("rechnung.docx"))), QByteArray("x"));
    EXPECT_FALSE(QFileInfo::exists(env.file(QStringLiteral("tages.docx"))));
    EXPECT_FALSE(QFileInfo::exists(env.file(QStringLiteral("Zentral.mdb"))));
    EXPECT_EQ(ordnerIn(wurzel).size(), 1) << "no backup is made first";

    c<QRadioButton>("opDB_0")->setChecked(true);
    EXPECT_FALSE(einzeln->isEnabled());
}

TEST_F(Sicherungsfenster, eineNeueAnzahlGiltErstBeimNaechstenOeffnen)
{
    oeffnen();
    text("txtAnzDS")->setText(QStringLiteral("3"));
    EXPECT_TRUE(w->anzahlGeaendert());
    w->cmdAnzSpeichern_Click();
    EXPECT_EQ(anzahlZeile(), QStringLiteral("3"));
    EXPECT_FALSE(w->anzahlGeaendert());
    EXPECT_EQ(stavenor::AnzahlBehalten, 10);
    w.reset();
    oeffnen();
    EXPECT_EQ(stavenor::AnzahlBehalten, 3);
}

TEST_F(Sicherungsfenster, dasAnzahlfeldNimmtNurZiffern)
{
    oeffnen();
    auto *feld = text("txtAnzDS");
    feld->clear();
    QTest::keyClicks(feld, QStringLiteral("1a-2,"));
    EXPECT_EQ(feld->text(), QStringLiteral("12"));
    QTest::keyClick(feld, Qt::Key_Backspace);
    EXPECT_EQ(feld->text(), QStringLiteral("1"));

    feld->setText(QStringLiteral("0"));
    w->txtAnzDS_LostFocus();
    EXPECT_EQ(feld->text(), QStringLiteral("10"));

    feld->clear();
    antworten.answer(plat::vbCancel);
    w->txtAnzDS_LostFocus();
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{"Bitte geben Sie die Anzahl der zu speichernden Datensicherungen an"});
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::OKCancel);
    EXPECT_EQ(feld->text(), QStringLiteral("10"));
}

TEST_F(Sicherungsfenster, derPfadWirdErstNachF2Tippbar)
{
    oeffnen();
    auto *pfad = text("txtExcelSicherung");
    EXPECT_TRUE(pfad->isReadOnly());
    QTest::keyClick(pfad, Qt::Key_F2);
    EXPECT_FALSE(pfad->isReadOnly());
}

TEST_F(Sicherungsfenster, derDateidialogWaehltDenOrdnerDerGewaehltenDatei)
{
    const QString anderer = env.file(QStringLiteral("Anderswo"));
    QDir().mkpath(anderer + QStringLiteral("/DB2011_01_01_08_00_00"));
    Database::create(anderer + QStringLiteral("/DB2011_01_01_08_00_00/Zentral.mdb"), plat::db::passwordConnect());
    oeffnen();
    antworten.answerFile(anderer + QStringLiteral("/Nicht ausfüllen"));
    w->cmdÄndernExcel_Click();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].proposed, QStringLiteral("Nicht ausfüllen"));
    EXPECT_EQ(antworten.records()[0].folder, wurzel);
    EXPECT_EQ(text("txtExcelSicherung")->text(), anderer + QLatin1Char('/'));
    EXPECT_EQ(listenzeilen(), QStringList{"01.01.2011 08:00:00 (Datenbanken)"});
    EXPECT_EQ(lesen(QStringLiteral("Excel")), wurzel) << "not stored yet";

    antworten.cancelFile();
    w->cmdÄndernExcel_Click();
    EXPECT_EQ(antworten.messageTexts(), QStringList());
}

TEST_F(Sicherungsfenster, schliessenFragtNurNachAenderungen)
{
    oeffnen().show();
    w->cmdAbbrechen_Click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(antworten.messageTexts().isEmpty());

    oeffnen().show();
    text("txtAnzDS")->setText(QStringLiteral("4"));
    antworten.answer(plat::vbCancel);
    w->cmdAbbrechen_Click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Änderungen speichern?"));
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Kontrolle"));
    EXPECT_EQ(anzahlZeile(), QStringLiteral("10"));

    antworten.answer(plat::vbYes);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(anzahlZeile(), QStringLiteral("4"));
}

TEST_F(Sicherungsfenster, dieHilfezeileBeschreibtDasSteuerelementUnterDerMaus)
{
    oeffnen().show();
    auto *hilfe = c<QLabel>("lbHilfe");
    struct Fall {
        const char *name;
        QString text;
    } faelle[] = {
        {"cmdKomplett", "Sichert sowohl die Datenbanken als auch die Word-Dokumente."},
        {"cmdÄndernExcel", "Öffnet den Dialog zum Ändern des Pfades."},
        {"cmdLoeschen", "Löscht den ausgewählten Ordner vollständig."},
    };
    for (const Fall &f : faelle) {
        QWidget *ziel = w->findChild<QWidget *>(QString::fromUtf8(f.name));
        ASSERT_NE(ziel, nullptr) << f.name;
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(2, 2), ziel->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &bewegung);
        EXPECT_EQ(hilfe->text(), f.text) << f.name;
    }
}

// Return has no default button to press in this window: it used to press the
// first button, so confirming a typed number opened the path dialog.
TEST_F(Sicherungsfenster, dieEingabetasteLoestKeineSchaltflaecheAus)
{
    ordnerAnlegen(QStringLiteral("DB2010_10_29_13_49_40"), beide);
    oeffnen().show();
    for (const char *name : {"txtAnzDS", "txtExcelSicherung", "List1"}) {
        auto *ziel = c<QWidget>(name);
        ziel->setFocus();
        QTest::keyClick(ziel, Qt::Key_Return);
        QTest::keyClick(ziel, Qt::Key_Enter);
        EXPECT_TRUE(antworten.records().isEmpty()) << name << ": no file dialog";
        EXPECT_TRUE(antworten.messageTexts().isEmpty()) << name << ": " << antworten.messageTexts().join('|').toStdString();
        EXPECT_TRUE(w->isVisible()) << name;
    }
}

TEST_F(Sicherungsfenster, dasDatumDerAuswahlPasstGanzInsFeld)
{
    ordnerAnlegen(QStringLiteral("DB2010_10_29_13_49_40"), beide);
    oeffnen().show();
    zeileWaehlen(QStringLiteral("29.10.2010 13:49:40 (Datenbanken)"));
    auto *datum = text("txtDatum");
    QStyleOptionFrame option;
    option.initFrom(datum);
    option.lineWidth = datum->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, datum);
    const int schrift = datum->fontMetrics().horizontalAdvance(datum->text());
    const QSize noetig = datum->style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                          QSize(schrift, datum->fontMetrics().height()), datum);
    EXPECT_GE(datum->width(), noetig.width()) << "the text needs " << schrift << " pixels";
}

// A help text of four lines and one of a single line leave every control
// where it was: a control that moved under the mouse would take the click
// meant for its neighbour.
TEST_F(Sicherungsfenster, dieHilfezeileVerschiebtKeineSteuerelemente)
{
    ordnerAnlegen(QStringLiteral("DB2010_10_29_13_49_40"), beide);
    oeffnen().show();
    auto *reiter = c<QTabWidget>("SSTab1");
    reiter->setCurrentIndex(1);
    QApplication::processEvents();
    auto bewegen = [](QWidget *ziel) {
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(2, 2), ziel->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &bewegung);
        QApplication::processEvents();
    };
    auto *knopf = c<QPushButton>("cmdRueckSichern");
    bewegen(knopf);
    const QRect ort = knopf->geometry();
    const QRect liste = c<QListWidget>("List1")->geometry();
    for (QWidget *ziel : {static_cast<QWidget *>(reiter->tabBar()), static_cast<QWidget *>(c<QPushButton>("cmdLoeschen")),
                          static_cast<QWidget *>(c<QListWidget>("List1")), static_cast<QWidget *>(knopf)}) {
        bewegen(ziel);
        EXPECT_EQ(knopf->geometry(), ort) << ziel->objectName().toStdString();
        EXPECT_EQ(c<QListWidget>("List1")->geometry(), liste) << ziel->objectName().toStdString();
    }
}


} // namespace
