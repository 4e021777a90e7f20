// Two workstations on one shared-data file: while one changes the items'
// states and recomputes the billing state again and again, the other reads
// the list's "Abg." values and never sees an empty one or half of a
// recomputation.
#include "main/lists/reservierungsabfrage.h"

#include "tests/lists/listen_support.h"

#include <QProcess>

#include <memory>

using namespace stavenor;
using namespace listentest;

namespace {

class Arbeitsplätze : public ListenTest {};

TEST_F(Arbeitsplätze, DerAndereSiehtNurGanzeAbrechnungsstände)
{
    // Billed reservations, each with one item: all "Nein" while the items
    // wait, all "Ja" once they are billed.
    constexpr int kAnzahl = 600;
    zimmer(1, QStringLiteral("101"));
    adresse(1, QStringLiteral("Anna"), QStringLiteral("Müller"));
    Hauptdatenbank.beginTrans();
    for (int i = 0; i < kAnzahl; ++i) {
        Reservierung r;
        r.von = kHeute.addDays(i);
        r.bis = r.von.addDays(1);
        r.abgerechnet = 1;
        const int id = belegung(r);
        sql(QStringLiteral("INSERT INTO tbRePosten (IDBelegung, AbgerechnetPo) VALUES (?, 'Warten')"), {id});
    }
    Hauptdatenbank.commitTrans();
    AbrechnungsstatusAktualisieren();
    ASSERT_EQ(wert(QStringLiteral("SELECT count(*) FROM tblBelegung WHERE Abg_Temp = 'Nein'")).toInt(), kAnzahl);

    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(testsupport::testBinFolder() + QStringLiteral("/abrechnungsstand_rechnen"), {QStringLiteral("80")});
    ASSERT_TRUE(p.waitForStarted(30000));
    auto zeile = [&p] {
        while (!p.canReadLine())
            if (!p.waitForReadyRead(60000))
                return QByteArray();
        return p.readLine().trimmed();
    };
    ASSERT_EQ(zeile(), QByteArray("bereit"));
    p.write("los\n");
    p.waitForBytesWritten(10000);

    int lesungen = 0, alleJa = 0, alleNein = 0, halbe = 0, leere = 0;
    while (!p.waitForFinished(0) && lesungen < 1000000) {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral(
            "SELECT sum(CASE WHEN Abg_Temp IS NULL OR Abg_Temp = '' THEN 1 ELSE 0 END), "
            "sum(CASE WHEN Abg_Temp = 'Ja' THEN 1 ELSE 0 END) FROM tblBelegung"));
        ++lesungen;
        const int leer = rs.value(0).toInt(), ja = rs.value(1).toInt();
        leere += leer > 0;
        if (ja == kAnzahl)
            ++alleJa;
        else if (ja == 0 && leer == 0)
            ++alleNein;
        else
            ++halbe;
    }
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAll().trimmed(), QByteArray("fertig"));
    EXPECT_EQ(leere, 0);
    EXPECT_EQ(halbe, 0);
    // The reading went on while the other recomputed: both states were seen.
    EXPECT_GT(alleJa, 0);
    EXPECT_GT(alleNein, 0);
    EXPECT_EQ(alleJa + alleNein, lesungen);
}

} // namespace
