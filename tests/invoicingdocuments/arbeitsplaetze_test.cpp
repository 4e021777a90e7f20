// Two workstations creating documents at the same moment on one shared-data
// file never give a number twice; a workstation that dies in the middle of a
// creation leaves no part of it.
#include "tests/invoicingdocuments/dokumenttest.h"

#include "platform/db/recordset.h"
#include "tests/support/helferprozess.h"

#include <QProcess>

#include <memory>
#include <vector>

using namespace stavenor;

namespace {

class Arbeitsplaetze : public DokumentTest {
protected:
    void belegungen(int bis)
    {
        fx.db().beginTrans();
        for (int id = 1; id <= bis; ++id)
            fx.belegung(id);
        fx.db().commitTrans();
    }

    std::unique_ptr<QProcess> starten(const QStringList &argumente)
    {
        return testsupport::helferStarten(QStringLiteral("dokumente_erstellen"), argumente);
    }

    static QByteArray zeile(QProcess &p) { return testsupport::helferZeile(p); }

    // Starts one workstation per entry (first reservation, count) with the
    // rule `regel`, lets them begin together and waits for them; the number
    // of failed creations of all.
    int zugleich(const QString &regel, const QList<std::pair<int, int>> &aufträge)
    {
        std::vector<std::unique_ptr<QProcess>> prozesse;
        for (const auto &[erste, anzahl] : aufträge)
            prozesse.push_back(starten({regel, QString::number(erste), QString::number(anzahl)}));
        for (auto &p : prozesse)
            EXPECT_EQ(zeile(*p), QByteArray("bereit"));
        for (auto &p : prozesse)
            p->write("los\n");
        int fehler = 0;
        for (auto &p : prozesse) {
            const QByteArray ausgabe = zeile(*p);
            EXPECT_TRUE(p->waitForFinished(120000));
            EXPECT_EQ(p->exitCode(), 0) << ausgabe.toStdString();
            fehler += ausgabe.toInt();
        }
        return fehler;
    }

    int wert(const char *abfrage) { return fx.wert(QString::fromUtf8(abfrage)).toInt(); }
};

TEST_F(Arbeitsplaetze, TwoWorkstationsNeverGiveANumberTwice)
{
    belegungen(400);
    for (const QString &regel : {QStringLiteral("Alle"), QStringLiteral("Freilassen")}) {
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten"));
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen"));
        EXPECT_EQ(zugleich(regel, {{1, 200}, {201, 200}}), 0) << regel.toStdString();
        EXPECT_EQ(wert("SELECT count(*) FROM tbRechnungen"), 400);
        EXPECT_EQ(wert("SELECT count(DISTINCT ReNummer) FROM tbRechnungen"), 400);
        EXPECT_EQ(wert("SELECT min(ReNummer) FROM tbRechnungen"), 1);
        EXPECT_EQ(wert("SELECT max(ReNummer) FROM tbRechnungen"), 400);
        EXPECT_EQ(wert("SELECT count(DISTINCT ReZaehler) FROM tbRechnungen"), 400);
        EXPECT_EQ(wert("SELECT min(ReZaehler) FROM tbRechnungen"), 1);
        EXPECT_EQ(wert("SELECT max(ReZaehler) FROM tbRechnungen"), 400);
        EXPECT_EQ(wert("SELECT count(DISTINCT ReNummer_eigen) FROM tbRechnungen"), 400);
        EXPECT_EQ(wert("SELECT count(DISTINCT IDRechnung) FROM tbRechnungen_zu_Posten"), 400);
    }
}

TEST_F(Arbeitsplaetze, AFreedNumberGoesToExactlyOneNewDocument)
{
    belegungen(50);
    for (qint32 n = 1; n <= 10; ++n)
        if (n != 7)
            fx.dokument(n, {{QStringLiteral("ReZaehler"), n}});
    EXPECT_EQ(zugleich(QStringLiteral("Alle"), {{11, 20}, {31, 20}}), 0);
    EXPECT_EQ(wert("SELECT count(*) FROM tbRechnungen"), 49);
    EXPECT_EQ(wert("SELECT count(DISTINCT ReNummer) FROM tbRechnungen"), 49);
    EXPECT_EQ(wert("SELECT max(ReNummer) FROM tbRechnungen"), 49);
    EXPECT_EQ(wert("SELECT count(*) FROM tbRechnungen WHERE ReNummer = 7"), 1);
    EXPECT_EQ(wert("SELECT count(DISTINCT ReZaehler) FROM tbRechnungen"), 49);
    EXPECT_EQ(wert("SELECT count(DISTINCT ReNummer_eigen) FROM tbRechnungen"), 40);
}

TEST_F(Arbeitsplaetze, AWorkstationKilledInTheMiddleLeavesNothing)
{
    belegungen(2);
    std::unique_ptr<QProcess> p = starten({QStringLiteral("haengen"), QStringLiteral("1")});
    ASSERT_EQ(zeile(*p), QByteArray("bereit"));
    p->write("los\n");
    // The header and its totals are written; the process dies before the
    // lines and the commit.
    ASSERT_EQ(zeile(*p), QByteArray("mitten"));
    p->kill();
    ASSERT_TRUE(p->waitForFinished(30000));

    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen")), 0);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen_zu_Posten")), 0);
    EXPECT_NE(wert("SELECT Abgerechnet FROM tblBelegung WHERE ID = 1"), 1);
    // The file is whole: the next creation gets number 1.
    EXPECT_EQ(erstellen({{2, 0}}), 1);
}

} // namespace
