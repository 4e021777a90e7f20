// Two workstations save payments on one invoice at the same moment: each keeps
// its own row and reads back its own number.
#include "tests/invoicing/rechnungstest.h"

#include "main/payments/zahlungsatz.h"
#include "main/startup/programmwerte.h"
#include "platform/core/files.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace stavenor;

namespace {

class ZweiPlaetzeTest : public RechnungsTest {};

} // namespace

TEST_F(ZweiPlaetzeTest, BothPaymentsOfOneInvoiceAreKept)
{
    constexpr int kRunden = 100;
    for (int r = 1; r <= kRunden; ++r)
        fx.dokument(r, felder({{"IST_Rechnung", QStringLiteral("R")}, {"BetragBrutto", 100.0}}));

    // The second workstation's own front end, linked to the same shared files.
    const QString eigenes = Hauptdatenbank.name();
    const QString zweites = plat::files::joinPath(QFileInfo(eigenes).absolutePath(), QStringLiteral("lokalZweit.mdb"));
    ASSERT_TRUE(QFile::copy(eigenes, zweites));

    QProcess zweiter;
    zweiter.start(testsupport::testBinFolder() + QStringLiteral("/zahlungschreiber"), {zweites});
    ASSERT_TRUE(zweiter.waitForStarted());
    auto zeileLesen = [&] {
        while (!zweiter.canReadLine())
            if (!zweiter.waitForReadyRead(60000))
                return QString();
        return QString::fromUtf8(zweiter.readLine()).trimmed();
    };

    for (int r = 1; r <= kRunden; ++r) {
        // The barrier: both save as soon as the second has been told to go.
        ASSERT_EQ(zeileLesen(), QStringLiteral("bereit")) << zweiter.readAllStandardError().toStdString();
        zweiter.write(QStringLiteral("los %1\n").arg(r).toUtf8());
        zweiter.waitForBytesWritten();
        Zahlungsdaten d;
        d.IdBelegung = 5;
        d.Zuordnung = Rechnungszuordnung::Gewählt;
        d.IdRechnung = r;
        d.Betrag = QStringLiteral("40,00");
        d.ZahlDatum = QStringLiteral("02.03.26");
        d.Zahlart = QStringLiteral("Bar");
        d.Bemerkung = QStringLiteral("erster %1").arg(r);
        const qint32 meine = ZahlungSchreiben(Hauptdatenbank, d, [] { return true; });
        const qint32 seine = zeileLesen().toInt();

        ASSERT_NE(meine, 0);
        ASSERT_NE(seine, 0) << zweiter.readAllStandardError().toStdString();
        EXPECT_NE(meine, seine);
        EXPECT_EQ(fx.wert(QStringLiteral("SELECT Zahlung_Bem FROM tbZahlung WHERE IDZahlung = ?"), {meine}).toString(),
                  QStringLiteral("erster %1").arg(r));
        EXPECT_EQ(fx.wert(QStringLiteral("SELECT Zahlung_Bem FROM tbZahlung WHERE IDZahlung = ?"), {seine}).toString(),
                  QStringLiteral("zweiter %1").arg(r));
        EXPECT_EQ(objRechnung().ZahlungSumme_ProRechnung(r), 80.0) << "round " << r;
    }
    zweiter.closeWriteChannel();
    ASSERT_TRUE(zweiter.waitForFinished(60000));
    EXPECT_EQ(zweiter.exitCode(), 0) << zweiter.readAllStandardError().toStdString();
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbZahlung")), 2 * kRunden);
}

TEST_F(ZweiPlaetzeTest, TwoRepairsAtOnceGiveEveryNumberOnce)
{
    // An older table without primary index, holding ten rows without number.
    auto zentral = plat::db::Database::open(Hauptdatenbank.linkFile(QStringLiteral("tbZahlung")), plat::db::passwordConnect());
    zentral.execute(QStringLiteral("DROP TABLE tbZahlung"));
    zentral.execute(QStringLiteral("CREATE TABLE tbZahlung (IDZahlung LONG, IdRechnung LONG, Zahlung_Bem TEXT(255), "
                                   "ZahlDatum DATETIME, Betrag DOUBLE, Zahlart TEXT(255), WasBezahlt TEXT(255), "
                                   "IdBelegung LONG)"));
    zentral.execute(QStringLiteral("INSERT INTO tbZahlung (IDZahlung, Betrag, IdBelegung) VALUES (2, 1, 5)"));
    for (int i = 0; i < 10; ++i)
        zentral.execute(QStringLiteral("INSERT INTO tbZahlung (Betrag, IdBelegung) VALUES (?, 5)"), {10 + i});
    zentral.close();

    const QString zweites =
        plat::files::joinPath(QFileInfo(Hauptdatenbank.name()).absolutePath(), QStringLiteral("lokalZweit.mdb"));
    ASSERT_TRUE(QFile::copy(Hauptdatenbank.name(), zweites));
    QProcess zweiter;
    zweiter.start(testsupport::testBinFolder() + QStringLiteral("/zahlungschreiber"), {zweites, QStringLiteral("reparieren")});
    ASSERT_TRUE(zweiter.waitForStarted());
    ASSERT_TRUE(zweiter.waitForReadyRead(60000));
    ASSERT_EQ(QString::fromUtf8(zweiter.readLine()).trimmed(), QStringLiteral("bereit"));
    zweiter.write("los\n");
    zweiter.closeWriteChannel();
    const int meine = ZahlungdatenErgaenzen(Hauptdatenbank);
    ASSERT_TRUE(zweiter.waitForFinished(60000));
    EXPECT_EQ(zweiter.exitCode(), 0) << zweiter.readAllStandardError().toStdString();
    const int seine = QString::fromUtf8(zweiter.readAll()).trimmed().toInt();

    EXPECT_EQ(meine + seine, 10);
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT Count(*) FROM tbZahlung WHERE IDZahlung Is Null")).toInt(), 0);
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT Count(DISTINCT IDZahlung) FROM tbZahlung")).toInt(), 11);
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT Max(IDZahlung) FROM tbZahlung")).toInt(), 11);
}
