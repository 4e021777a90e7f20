// The updater's window and its run, driven in the test process on copies of
// the shipped database files.
#include "updater/frmhaupt.h"
#include "platform/word/document.h"
#include "tests/updater/updater_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QSignalSpy>

using namespace updatertest;
using feltrix::frmHaupt;

namespace {

// Answers every message box by a rule and records what was shown.
class RegelAntworten : public plat::DialogProvider {
public:
    std::function<int(const plat::MessageRequest &)> regel = [](const plat::MessageRequest &r) {
        return plat::cancellingAnswer(r.buttons);
    };
    QList<plat::MessageRequest> meldungen;

    QStringList texte() const
    {
        QStringList t;
        for (const plat::MessageRequest &m : meldungen)
            t << m.text;
        return t;
    }
    int message(const plat::MessageRequest &request) override
    {
        meldungen << request;
        return regel(request);
    }
    std::optional<QString> input(const plat::InputRequest &) override { return std::nullopt; }
    std::optional<QString> file(const plat::FileRequest &) override { return std::nullopt; }
    std::optional<qint32> color(qint32) override { return std::nullopt; }
    bool printer(plat::PrinterSetup &) override { return false; }
};

const QString kErfolg = QStringLiteral("Alle Tabellen und Felder wurden angelegt.");
const QString kFehler = QStringLiteral("Beim Datenbank-Update sind Fehler aufgetretem. Bitte drucken Sie eine "
                                       "Kontrolle aus.");

class Fenster : public ::testing::Test {
protected:
    QPushButton *knopf(frmHaupt &w, const char *name) { return w.findChild<QPushButton *>(QString::fromUtf8(name)); }
    void starten(frmHaupt &w)
    {
        antworten.meldungen.clear();
        knopf(w, "cmdStart")->click();
    }
    // The same four files as they are now, for comparing two runs.
    QStringList alleDateien()
    {
        QStringList text;
        for (const QString &p : {ordner.pfade().zentral, ordner.pfade().quelldaten, ordner.pfade().beispiel,
                                 ordner.pfade().lokal})
            text << inhalt(p);
        return text;
    }

    ShippedFolder ordner;
    RegelAntworten antworten;
    plat::ScopedDialogs dialoge{antworten};
};

TEST_F(Fenster, LaufAufDenAusgeliefertenDateienBringtAllesAufDenStandUndEinZweiterAendertNichts)
{
    // Addresses of an old installation, and two of the eight templates.
    oeffnen(ordner.pfade().zentral)
        .execute(QStringLiteral("INSERT INTO Address (ID, LastName, Anrede, BenutztVon1) VALUES "
                                "(1, 'O''Brien', 'Herr', 'Stavenor'), (2, 'Sommer', 'herr', 'Vovizu')"));
    for (const char *name : {"Waschdru.docx", "Rechnung.docx"}) {
        plat::word::Document doc = plat::word::Document::open(QStringLiteral(VELMORA_TESTVORLAGEN_DIR) +
                                                              QStringLiteral("/testvorlage.docx"));
        doc.bindDataSource(QStringLiteral("angeb.doc"));
        doc.saveAs(ordner.env.file(QString::fromUtf8(name)));
    }

    frmHaupt w(QStringLiteral("0"), ordner.pfade());
    w.show();
    w.findChild<QCheckBox *>(QStringLiteral("chWord"))->setChecked(true);
    starten(w);

    EXPECT_EQ(antworten.texte(), QStringList{kErfolg});
    QStringList vorlagenZeilen;
    for (const char *name : {"Waschdru.doc", "frühdru.doc", "allgdru.doc", "Rechnung.doc", "Bestät.doc",
                             "VarAngebot.doc", "ReTab.doc", "tages.doc"}) {
        const QString n = QString::fromUtf8(name);
        vorlagenZeilen << QStringLiteral("    Word-Dokument ") + n +
                              (n == QLatin1String("Waschdru.doc") || n == QLatin1String("Rechnung.doc")
                                   ? QStringLiteral(" wurde bearbeitet. ")
                                   : QStringLiteral(" konnte nicht bearbeitet werden. "));
    }
    EXPECT_TRUE(w.protokoll().startsWith(QStringLiteral("\r\n") + vorlagenZeilen.join(QStringLiteral("\r\n")) +
                                         QStringLiteral("\r\n")))
        << w.protokoll().left(600).toStdString();
    for (const char *name : {"Waschdru.docx", "Rechnung.docx"})
        EXPECT_TRUE(plat::word::Document::open(ordner.env.file(QString::fromUtf8(name))).dataSourceName().isEmpty());

    // The current schema in both data files.
    for (const auto &[datei, pfad] : {std::pair{data::Datei::Zentral, ordner.pfade().zentral},
                                      std::pair{data::Datei::Quelldaten, ordner.pfade().quelldaten}}) {
        plat::db::Database db = oeffnen(pfad);
        for (const plat::db::TableDef &soll : data::sollSchema(datei)) {
            ASSERT_TRUE(db.tableExists(soll.name)) << soll.name.toStdString();
            const plat::db::TableDef ist = db.tableDef(soll.name);
            for (const plat::db::FieldDef &f : soll.fields)
                EXPECT_TRUE(std::any_of(ist.fields.begin(), ist.fields.end(),
                                        [&](const plat::db::FieldDef &g) { return g.name == f.name; }))
                    << soll.name.toStdString() << "." << f.name.toStdString();
        }
    }
    EXPECT_TRUE(QFileInfo(ordner.env.file(QStringLiteral("WordAusdrucke"))).isDir());
    EXPECT_TRUE(QFileInfo(ordner.env.file(QStringLiteral("DatenQuellen"))).isDir());
    // The address preparation ran on the front end.
    plat::db::Database lokal = oeffnen(ordner.pfade().lokal);
    EXPECT_EQ(zeilen(lokal, QStringLiteral("SELECT AdressKatName, AdressKatBemerkung FROM tbAdresskategorie "
                                           "ORDER BY AdressKatName")),
              (QStringList{"Stavenor|importiert", "Vovizu|importiert"}));
    EXPECT_EQ(zeilen(lokal, QStringLiteral("SELECT Address.ID, tbAnreden.Anrede, Address.Anrede FROM Address "
                                           "INNER JOIN tbAnreden ON Address.IDAnrede = tbAnreden.IDAnrede "
                                           "ORDER BY Address.ID")),
              (QStringList{"1|Herr|Herr", "2|Herr|herr"}));
    lokal.close();

    EXPECT_TRUE(knopf(w, "cmdStart")->isEnabled());
    EXPECT_TRUE(knopf(w, "cmdSchliessen")->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(w.isVisible());

    const QStringList nachErstemLauf = alleDateien();
    starten(w);
    EXPECT_EQ(antworten.texte(), QStringList{kErfolg});
    const QStringList nachZweitemLauf = alleDateien();
    EXPECT_EQ(nachZweitemLauf, nachErstemLauf);
}

TEST_F(Fenster, FehlgeschlageneSchritteUndMigrationenMeldenFehler_EinFolgenderGuterLaufErfolg)
{
    // A source-data file without block bookings (both widening steps fail)
    // and a VAT rate that is no number (the VAT migration fails).
    const QString quelle = ordner.pfade().quelldaten;
    QFile::remove(quelle);
    QList<plat::db::TableDef> tabellen;
    for (const plat::db::TableDef &t : data::basisSchema(data::Datei::Quelldaten))
        if (t.name != QLatin1String("tbBlockbuchung"))
            tabellen << t;
    dateiAusSchema(quelle, tabellen);
    oeffnen(quelle).execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES ('MWST', 'neunzehn')"));

    frmHaupt w(QStringLiteral("0"), ordner.pfade());
    starten(w);
    ASSERT_FALSE(antworten.meldungen.isEmpty());
    EXPECT_EQ(antworten.meldungen.last().text, kFehler);
    EXPECT_EQ(antworten.meldungen.last().title, QStringLiteral("Datenbank-Update"));
    EXPECT_TRUE(antworten.texte().contains(QStringLiteral("Typen unverträglich")));
    EXPECT_TRUE(w.protokoll().contains(QStringLiteral("\r\n    Fehler .......................\r\n    Der "
                                                      "Standard-Steuersatz konnte nicht gesetzt werden.\r\n") +
                                       ordner.pfade().lokal + QStringLiteral("\r\n")));
    EXPECT_TRUE(w.protokoll().contains(QStringLiteral("\r\n    Feld IDBlockbuchung konnte nicht geändert werden.")));

    // What the main program's start adds, and a rate that names one.
    const plat::db::TableDef block = sollTabelle(QStringLiteral("tbBlockbuchung"));
    dateiAusSchema(ordner.env.file(QStringLiteral("Block.mdb")), {block});
    plat::db::Database q = oeffnen(quelle);
    q.createTable(block.name, block.fields.first());
    for (qsizetype i = 1; i < block.fields.size(); ++i)
        q.appendField(block.name, block.fields[i]);
    q.execute(QStringLiteral("UPDATE tblParameter SET F1 = '19' WHERE Satz = 'MWST'"));
    q.close();

    starten(w);
    EXPECT_EQ(antworten.texte(), QStringList{kErfolg});
}

struct HinweisFall {
    const char *name;
    bool frontendFehlt;
    QStringList hinweis; // the last message's lines
};

TEST_F(Fenster, NachSpeichermangelEndetJederLaufMitDemNeustartHinweis)
{
    const QString ordnerText = ordner.env.programFolder() + QLatin1Char('/');
    const QStringList kurz{
        QStringLiteral("Starten Sie den Computer neu. "),
        QStringLiteral("Öffnen Sie die Datei (") + ordnerText + QStringLiteral("Feltrix)"),
        QStringLiteral("Entfernen Sie das Häkchen bei 'Word-Dokumente bearbeiten'"),
        QStringLiteral("Klicken Sie auf 'Update der Datenbank starten'."),
    };
    const QStringList lang = kurz + QStringList{
        QStringLiteral("Falls das Datenbank-Upate in Zusammenhang mit einem Update des Radiridev benutzt wird, "),
        QStringLiteral("wird der Rest des Updates zunächst zu Ende geführt.")};

    // Without a shared-data file the steps end at once and the run goes on
    // to its summary; without a front end as well, the run itself fails when
    // it opens the front end for the address preparation.
    QFile::remove(ordner.pfade().zentral);
    frmHaupt w(QStringLiteral("0"), ordner.pfade());
    w.FehlernummerSpeicher = data::kFehlerSpeicher; // as after an earlier run's out-of-memory error
    antworten.regel = [](const plat::MessageRequest &r) {
        return r.text.endsWith(QStringLiteral("Möchten Sie den Hinweis drucken?")) ? plat::vbYes : plat::vbOK;
    };
    const QString pdf = ordner.env.file(QStringLiteral("druck.pdf"));

    starten(w);
    ASSERT_FALSE(antworten.meldungen.isEmpty());
    EXPECT_EQ(antworten.meldungen.last().text,
              lang.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n Möchten Sie den Hinweis drucken?"));
    EXPECT_EQ(antworten.meldungen.last().buttons, plat::Buttons::YesNo);
    EXPECT_GT(QFileInfo(pdf).size(), 0) << "the hint was printed";

    // The log prints as well.
    QFile::remove(pdf);
    knopf(w, "cmdPrint")->click();
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    // Moving the front end away gives the short hint at the run's failure,
    // with the path it was looked for under.
    QFile::rename(ordner.pfade().lokal, ordner.env.file(QStringLiteral("weg.mdb")));
    starten(w);
    QStringList kurzOhneFrontend = kurz;
    kurzOhneFrontend[1] = QStringLiteral("Öffnen Sie die Datei (") + ordner.pfade().lokal + QStringLiteral("Feltrix)");
    ASSERT_GE(antworten.meldungen.size(), 2);
    EXPECT_TRUE(antworten.meldungen[antworten.meldungen.size() - 2].text.endsWith(QStringLiteral(", 3024")));
    EXPECT_EQ(antworten.meldungen.last().text,
              kurzOhneFrontend.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n Möchten Sie den Hinweis drucken?"));
    EXPECT_TRUE(knopf(w, "cmdStart")->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Fenster, FehlschlagDesLaufsOhneSpeichermangel)
{
    QFile::remove(ordner.pfade().lokal);
    frmHaupt w(QStringLiteral("1"), ordner.pfade());
    starten(w);
    ASSERT_GE(antworten.meldungen.size(), 2);
    EXPECT_TRUE(antworten.meldungen[antworten.meldungen.size() - 2].text.endsWith(QStringLiteral(", 3024")));
    EXPECT_EQ(antworten.meldungen.last().text,
              QStringLiteral("Das Datenbank-Upate war nicht erfolgreich. Schließen Sie alle Anwendungen und "
                             "versuchen es dann noch einmal."));
    EXPECT_TRUE(knopf(w, "cmdSchliessen")->isEnabled());
}

TEST_F(Fenster, InstallEndetNachDenSchrittenOhneMeldungMitFehlercode)
{
    QFile::remove(ordner.pfade().zentral);
    frmHaupt w(QStringLiteral("Install"), ordner.pfade());
    QSignalSpy ende(&w, &frmHaupt::programmEnde);
    w.Form_Load();

    ASSERT_EQ(ende.size(), 1);
    EXPECT_EQ(ende[0][0].toInt(), 1);
    EXPECT_TRUE(antworten.meldungen.isEmpty()) << antworten.texte().join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(ordner.env.file(QStringLiteral("WordAusdrucke"))))
        << "nothing after the schema steps runs";
    EXPECT_FALSE(w.isVisible());
}

// The newest entry of the log stays in view while the log grows, down to its
// last line.
TEST_F(Fenster, DasProtokollZeigtSeinenLetztenEintragGanz)
{
    frmHaupt w(QStringLiteral("0"), ordner.pfade());
    w.show();
    QApplication::processEvents();
    auto *log = w.findChild<QPlainTextEdit *>(QStringLiteral("txtFortschritt"));
    ASSERT_NE(log, nullptr);
    // The log box has both scroll bars.
    EXPECT_EQ(log->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(log->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    for (int i = 0; i < 200; ++i) {
        w.anhaengen(QStringLiteral("\r\n    Feld F%1 war schon vorhanden.").arg(i));
        QApplication::processEvents();
    }
    w.anhaengen(QStringLiteral("\r\n     Der Index  Bis für die Tabelle tblBelegung war schon vorhanden."));
    QApplication::processEvents();
    QTextCursor ende(log->document());
    ende.movePosition(QTextCursor::End);
    const QRect zeile = log->cursorRect(ende);
    EXPECT_GE(zeile.top(), 0);
    EXPECT_LE(zeile.bottom(), log->viewport()->height()) << "the last line lies below the visible part";
}

} // namespace
