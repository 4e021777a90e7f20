// Two workstations billing through their invoice windows at the same moment,
// each with its own program folder and front end linked to one shared-data
// file: no number is given twice, nothing is billed twice and no line of a
// document is lost.
#include "tests/invoicewindow/rechnungsfenstertest.h"

#include "data/databasefiles.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/helferprozess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <memory>
#include <vector>

using namespace stavenor;

namespace {

class Arbeitsplaetze : public RechnungsfensterTest {
protected:
    void SetUp() override
    {
        RechnungsfensterTest::SetUp();
        fx.db().execute(QStringLiteral("UPDATE tbRePosten SET IDAdressePo = 1 WHERE IDRePosten = 101"));
    }

    // The program folder of workstation `nummer`: a copy of the front end
    // whose links point at this test's shared files.
    QString platz(int nummer)
    {
        const QString ordner = env.file(QStringLiteral("platz%1").arg(nummer));
        if (QDir(ordner).exists())
            return ordner;
        EXPECT_TRUE(QDir().mkpath(ordner));
        for (const QString &name : {data::kLokal, QStringLiteral("Velmora.ini")})
            EXPECT_TRUE(QFile::copy(env.file(name), ordner + QLatin1Char('/') + name)) << name.toStdString();
        plat::db::Database lokal =
            plat::db::Database::open(ordner + QLatin1Char('/') + data::kLokal, plat::db::passwordConnect());
        for (const plat::db::TableDef &t : lokal.tableDefs())
            if (t.isLinked())
                lokal.refreshLink(t.name, QStringLiteral(";DATABASE=") +
                                              env.file(QFileInfo(t.connect.section(QLatin1Char('='), 1)).fileName()));
        lokal.close();
        return ordner;
    }

    std::unique_ptr<QProcess> starten(int nummer, const QStringList &argumente, const QString &halt = QString())
    {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        if (!halt.isEmpty())
            umgebung.insert(QStringLiteral("RECHNUNGSLAUF_HALT"), halt);
        umgebung.insert(QStringLiteral("STAVENOR_PROGRAMMORDNER"), platz(nummer));
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return testsupport::helferStarten(QStringLiteral("rechnungsfenster_arbeitsplatz"), argumente, umgebung);
    }

    // Starts one workstation per argument list, lets them press together and
    // returns the messages each showed.
    QList<QStringList> zugleich(const QList<QStringList> &aufträge)
    {
        std::vector<std::unique_ptr<QProcess>> prozesse;
        for (int i = 0; i < aufträge.size(); ++i)
            prozesse.push_back(starten(i + 1, aufträge[i]));
        for (auto &p : prozesse)
            EXPECT_EQ(testsupport::helferZeile(*p), QByteArray("bereit"));
        for (auto &p : prozesse)
            p->write("los\n");
        QList<QStringList> meldungen;
        for (auto &p : prozesse) {
            const QString ausgabe = QString::fromUtf8(testsupport::helferZeile(*p));
            EXPECT_TRUE(p->waitForFinished(120000));
            EXPECT_EQ(p->exitCode(), 0) << ausgabe.toStdString();
            EXPECT_TRUE(ausgabe.startsWith(QStringLiteral("meldungen:"))) << ausgabe.toStdString();
            const QString texte = ausgabe.mid(10);
            meldungen << (texte.isEmpty() ? QStringList() : texte.split(QLatin1Char('|')));
        }
        return meldungen;
    }

    int zahl(const char *abfrage) { return wert(QString::fromUtf8(abfrage)).toInt(); }
    void zurücksetzen()
    {
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten"));
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen"));
        fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 0"));
        fx.db().execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Nein' WHERE IDRePosten = 101"));
    }
    // The documents with their lines: "B5 P101 B8" each.
    QStringList dokumente()
    {
        QStringList d;
        plat::db::Recordset rs =
            fx.db().openRecordset(QStringLiteral("SELECT ReNummer FROM tbRechnungen ORDER BY ReNummer"));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList z;
            plat::db::Recordset zeilen = fx.db().openRecordset(
                QStringLiteral("SELECT IDBelegung, IDPostenRe FROM tbRechnungen_zu_Posten WHERE IDRechnung = ? "
                               "ORDER BY Reihenfolge"),
                {rs.value(0)});
            for (; !zeilen.eof(); zeilen.moveNext())
                z << (zeilen.value(0).toInt() != 0 ? QStringLiteral("B") + zeilen.value(0).toString()
                                                   : QStringLiteral("P") + zeilen.value(1).toString());
            d << z.join(QLatin1Char(' '));
        }
        return d;
    }
};

const QString kKeineEinträge = QStringLiteral("Es wurden keine Einträge gefunden, die abgerechnet werden können. "
                                              "Überprüfen Sie bitte die Einträge 'warten'.");

TEST_F(Arbeitsplaetze, JederArbeitsplatzRechnetSeineReservierungenAb)
{
    fx.db().beginTrans();
    for (qint32 id = 1001; id <= 1200; ++id)
        fx.belegung(id, felder({{"Zimmernummer", 1 + id % 3}, {"PreisProNacht", 50.0}, {"Preis", 150.0},
                                {"AnzahlÜbernachtungen", 3}, {"GastID", 1 + id % 4}, {"Abgerechnet", 0},
                                {"Belegungsart", 1}}));
    fx.db().commitTrans();
    for (const QString &regel : {QStringLiteral("Alle"), QStringLiteral("Freilassen")}) {
        SCOPED_TRACE(regel.toStdString());
        zurücksetzen();
        const QList<QStringList> meldungen =
            zugleich({{QStringLiteral("einzeln"), regel, QStringLiteral("1001"), QStringLiteral("100")},
                      {QStringLiteral("einzeln"), regel, QStringLiteral("1101"), QStringLiteral("100")}});
        EXPECT_EQ(meldungen, (QList<QStringList>{{}, {}}));
        EXPECT_EQ(zahl("SELECT count(*) FROM tbRechnungen"), 200);
        EXPECT_EQ(zahl("SELECT count(DISTINCT ReNummer) FROM tbRechnungen"), 200);
        EXPECT_EQ(zahl("SELECT count(DISTINCT ReZaehler) FROM tbRechnungen"), 200);
        EXPECT_EQ(zahl("SELECT count(DISTINCT Renummer_eigen) FROM tbRechnungen"), 200);
        EXPECT_EQ(zahl("SELECT count(*) FROM tblBelegung WHERE ID > 1000 AND Abgerechnet = 1"), 200);
        EXPECT_EQ(zahl("SELECT count(*) FROM tbRechnungen_zu_Posten WHERE IDBelegung > 1000"), 200);
        EXPECT_EQ(zahl("SELECT count(DISTINCT IDBelegung) FROM tbRechnungen_zu_Posten WHERE IDBelegung > 1000"), 200);
    }
}

TEST_F(Arbeitsplaetze, ZweiArbeitsplätzeRechnenEinenBlockNurEinmalAb)
{
    for (int lauf = 0; lauf < 10; ++lauf) {
        SCOPED_TRACE(lauf);
        zurücksetzen();
        // Half of the runs bill from the view of the billing address, which
        // the press does not refill first.
        const QString ansicht = lauf % 2 == 0 ? QStringLiteral("gefiltert") : QStringLiteral("alle");
        const QList<QStringList> meldungen =
            zugleich({{QStringLiteral("beleg"), QStringLiteral("R"), QStringLiteral("5"), ansicht},
                      {QStringLiteral("beleg"), QStringLiteral("R"), QStringLiteral("8"), ansicht}});
        ASSERT_EQ(meldungen.size(), 2);
        // One of them made the invoice; the other found nothing to bill.
        const QStringList keine{kKeineEinträge};
        EXPECT_TRUE((meldungen[0].isEmpty() && meldungen[1] == keine) ||
                    (meldungen[1].isEmpty() && meldungen[0] == keine))
            << meldungen[0].join(QLatin1Char('|')).toStdString() << " / "
            << meldungen[1].join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(dokumente(), QStringList{QStringLiteral("B5 P101 B8")});
        EXPECT_EQ(zahl("SELECT count(DISTINCT ReNummer_eigen) FROM tbRechnungen"), 1);
        EXPECT_EQ(zahl("SELECT count(*) FROM tblBelegung WHERE ID IN (5, 8) AND Abgerechnet = 1"), 2);
    }
}

TEST_F(Arbeitsplaetze, BestätigungUndRechnungZugleich)
{
    for (int lauf = 0; lauf < 4; ++lauf) {
        SCOPED_TRACE(lauf);
        zurücksetzen();
        // The order of the start alternates; which one gets the lock first is open.
        const bool bestätigungZuerst = lauf % 2 == 0;
        const QStringList bestätigung{QStringLiteral("beleg"), QStringLiteral("B"), QStringLiteral("5"),
                                      QStringLiteral("gefiltert")};
        const QStringList rechnung{QStringLiteral("beleg"), QStringLiteral("R"), QStringLiteral("8"),
                                   QStringLiteral("gefiltert")};
        zugleich(bestätigungZuerst ? QList<QStringList>{bestätigung, rechnung} : QList<QStringList>{rechnung, bestätigung});
        EXPECT_EQ(zahl("SELECT count(*) FROM tbRechnungen_zu_Posten"), 3);
        EXPECT_EQ(zahl("SELECT count(DISTINCT IDRechnung) FROM tbRechnungen_zu_Posten"), 1);
        EXPECT_EQ(wert(QStringLiteral("SELECT r.IST_Rechnung FROM tbRechnungen r INNER JOIN tbRechnungen_zu_Posten z "
                                      "ON z.IDRechnung = r.ReNummer LIMIT 1"))
                      .toString(),
                  QStringLiteral("R"));
        EXPECT_EQ(zahl("SELECT count(*) FROM tblBelegung WHERE ID IN (5, 8) AND Abgerechnet = 1"), 2);
        EXPECT_EQ(wert(QStringLiteral("SELECT AbgerechnetPo FROM tbRePosten WHERE IDRePosten = 101")).toString(),
                  QStringLiteral("Ja"));
    }
}

// Two workstations type the same free printed number for invoices of two
// billing addresses and press "Rechnung ohne Druck" at once: one invoice
// bears the number, the other workstation is told and makes none.
TEST_F(Arbeitsplaetze, EineGedruckteNummerGehtAnNurEinenBeleg)
{
    const QString nummer = QStringLiteral("R  0007 ");
    const QStringList vergeben{
        QStringLiteral("Die Nummer 'R  0007 ' trägt bereits ein anderer Beleg. Bitte geben Sie eine andere Nummer ein."),
        QStringLiteral("Der Vorgang konnte nicht durchgeführt werden.")};
    for (int lauf = 0; lauf < 4; ++lauf) {
        SCOPED_TRACE(lauf);
        zurücksetzen();
        const QStringList fünf{QStringLiteral("eigen"), QStringLiteral("5"), nummer};
        const QStringList sechs{QStringLiteral("eigen"), QStringLiteral("6"), nummer};
        const QList<QStringList> meldungen =
            zugleich(lauf % 2 == 0 ? QList<QStringList>{fünf, sechs} : QList<QStringList>{sechs, fünf});
        ASSERT_EQ(meldungen.size(), 2);
        EXPECT_TRUE((meldungen[0].isEmpty() && meldungen[1] == vergeben) ||
                    (meldungen[1].isEmpty() && meldungen[0] == vergeben))
            << meldungen[0].join(QLatin1Char('|')).toStdString() << " / "
            << meldungen[1].join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(zahl("SELECT count(*) FROM tbRechnungen"), 1);
        EXPECT_EQ(wert(QStringLiteral("SELECT count(*) FROM tbRechnungen WHERE Renummer_eigen = ?"), {nummer}).toInt(), 1);
        // The rows of the one that was told stay open.
        EXPECT_EQ(zahl("SELECT count(*) FROM tblBelegung WHERE ID IN (5, 6) AND Abgerechnet = 1"),
                  zahl("SELECT count(*) FROM tbRechnungen_zu_Posten WHERE IDBelegung IN (5, 6)"));
    }
}

// A run killed inside the allocation's transaction leaves nothing; killed
// after its commit it leaves the document with its totals. A second start
// bills what is left and the data add up either way.
TEST_F(Arbeitsplaetze, EinAbgebrochenerLaufLässtKeinHalbesDokument)
{
    struct Fall {
        const char *art, *punkt;
        bool dokument; // the document is stored after the kill
    };
    for (const Fall &f : {Fall{"R", "zugeordnet", false}, Fall{"R", "abgeschlossen", true},
                          Fall{"B", "zugeordnet", false}, Fall{"B", "abgeschlossen", true}}) {
        SCOPED_TRACE(testing::Message() << f.art << " " << f.punkt);
        zurücksetzen();
        const QStringList auftrag{QStringLiteral("beleg"), QString::fromUtf8(f.art), QStringLiteral("5"),
                                  QStringLiteral("gefiltert")};
        std::unique_ptr<QProcess> p = starten(1, auftrag, QString::fromUtf8(f.punkt));
        ASSERT_EQ(testsupport::helferZeile(*p), QByteArray("bereit"));
        p->write("los\n");
        EXPECT_EQ(testsupport::helferZeile(*p), QByteArray("halt ") + f.punkt);
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitStatus(), QProcess::CrashExit);

        const bool rechnung = QByteArray(f.art) == "R";
        EXPECT_EQ(dokumente(), f.dokument ? QStringList{QStringLiteral("B5 P101 B8")} : QStringList{});
        EXPECT_EQ(zahl("SELECT count(*) FROM tblBelegung WHERE ID IN (5, 8) AND Abgerechnet = 1"),
                  f.dokument && rechnung ? 2 : 0);
        if (f.dokument) {
            EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT BetragBrutto FROM tbRechnungen")).toDouble(), 466.5);
            EXPECT_NEAR(wert(QStringLiteral("SELECT BetragMWST FROM tbRechnungen")).toDouble(), 64.31, 0.005);
        }

        // The next start finds consistent data: what was taken back is billed,
        // a stored document is shown again.
        EXPECT_EQ(zugleich({auftrag}), (QList<QStringList>{{}}));
        EXPECT_EQ(dokumente(), QStringList{QStringLiteral("B5 P101 B8")});
        EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT BetragBrutto FROM tbRechnungen")).toDouble(), 466.5);
        EXPECT_NEAR(wert(QStringLiteral("SELECT BetragMWST FROM tbRechnungen")).toDouble(), 64.31, 0.005);
    }
}

} // namespace
