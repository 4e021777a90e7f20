// Two workstations save payments on one invoice at the same moment: each keeps
// its own row and reads back its own number, and both windows then show what
// is left to pay; two windows numbering the same payments give each number once.
#include "tests/invoicing/rechnungstest.h"
#include "tests/support/rechnungstabellen.h"

#include "main/invoicing/rechnungslisten.h"
#include "main/payments/frmzahlung.h"
#include "main/payments/zahlungsatz.h"
#include "main/startup/programmwerte.h"
#include "platform/core/files.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>

using namespace stavenor;

namespace {

class ZweiPlaetzeTest : public RechnungsTest {
protected:
    QString zweites; // the second workstation's front end
    QString zweiteBreiten; // and its column-width file

    void SetUp() override
    {
        RechnungsTest::SetUp();
        const QString ordner = QFileInfo(Hauptdatenbank.name()).absolutePath();
        zweiteBreiten = plat::files::joinPath(ordner, QStringLiteral("BeispielZweit.mdb"));
        testsupport::SpaltenbreitenAnlegen(zweiteBreiten);
        testsupport::SpaltenbreitenAnlegen(plat::files::joinPath(ordner, QStringLiteral("Beispiel.mdb")));
        zweites = plat::files::joinPath(ordner, QStringLiteral("lokalZweit.mdb"));
    }
    void TearDown() override
    {
        PfadBeispiel.clear();
        ZahlungIDListe.clear();
        ZahlungModus.clear();
        ZahlungMerker1 = 0;
        ZahlungMerker2 = false;
        RechnungsTest::TearDown();
    }
    void starten(QProcess &zweiter, const QString &art = QString())
    {
        ASSERT_TRUE(QFile::copy(Hauptdatenbank.name(), zweites));
        QStringList argumente{zweites, zweiteBreiten};
        if (!art.isEmpty())
            argumente << art;
        zweiter.start(testsupport::testBinFolder() + QStringLiteral("/zahlungschreiber"), argumente);
        ASSERT_TRUE(zweiter.waitForStarted());
    }
    void fürReservierungFünf(bool neueZahlung)
    {
        ZahlungIDListe = QStringLiteral("5");
        ZahlungModus = QStringLiteral("IDBelegung");
        ZahlungMerker1 = 0;
        ZahlungMerker2 = neueZahlung;
    }
};

} // namespace

TEST_F(ZweiPlaetzeTest, BothPaymentsOfOneInvoiceAreKept)
{
    constexpr int kRunden = 100;
    fx.belegung(5);
    fx.einfügen(QStringLiteral("Address"), felder({{"ID", 1}, {"LastName", QStringLiteral("Wagner")}}));
    for (int r = 1; r <= kRunden; ++r) {
        fx.dokument(r, felder({{"IST_Rechnung", QStringLiteral("R")}, {"BetragBrutto", 100.0}, {"IDAdresseRe", 1}}));
        fx.zeile(r, 0, fx.posten(5, felder({{"AbgerechnetPo", QStringLiteral("Ja")}})));
    }

    // The second workstation's own front end, linked to the same shared files.
    QProcess zweiter;
    starten(zweiter);
    fürReservierungFünf(true);
    ZahlungsFenster fenster;
    fenster.Form_Load();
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

        // The second barrier: both refill their invoice grids.
        ASSERT_EQ(zeileLesen(), QStringLiteral("bereit"));
        zweiter.write(QStringLiteral("rechnungen %1\n").arg(r).toUtf8());
        zweiter.waitForBytesWritten();
        objRechnung().AlleRechnungen(ZahlungIDListe);
        fenster.FlexgridFüllenRechnungen();
        const plat::FlexGrid &g = *fenster.ctrFlexRechnungen();
        QString offen;
        for (int z = 1; z < g.Rows(); ++z)
            if (g.TextMatrix(z, 0).toInt() == r && g.TextMatrix(z, 2) == QLatin1String("noch zu zahlen:"))
                offen = g.TextMatrix(z, 3);
        EXPECT_EQ(offen, QStringLiteral("20,00")) << "round " << r;
        EXPECT_EQ(zeileLesen(), QStringLiteral("20,00")) << "round " << r;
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

    QProcess zweiter;
    starten(zweiter, QStringLiteral("reparieren"));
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

TEST_F(ZweiPlaetzeTest, TwoWindowsOpenedAfterARefusedPrintingNumberEveryPaymentOnce)
{
    // An older table without primary index: ten payments without number,
    // the first in room order among them.
    fx.belegung(5);
    auto zentral = plat::db::Database::open(Hauptdatenbank.linkFile(QStringLiteral("tbZahlung")), plat::db::passwordConnect());
    zentral.execute(QStringLiteral("DROP TABLE tbZahlung"));
    zentral.execute(QStringLiteral("CREATE TABLE tbZahlung (IDZahlung LONG, IdRechnung LONG, Zahlung_Bem TEXT(255), "
                                   "ZahlDatum DATETIME, Betrag DOUBLE, Zahlart TEXT(255), WasBezahlt TEXT(255), "
                                   "IdBelegung LONG)"));
    for (int i = 0; i < 10; ++i)
        zentral.execute(QStringLiteral("INSERT INTO tbZahlung (Betrag, IdBelegung, ZahlDatum, Zahlart) VALUES (?, 5, ?, 'Bar')"),
                        {10 + i, QDate(2026, 3, 1)});
    zentral.execute(QStringLiteral("INSERT INTO tbZahlung (IDZahlung, Betrag, IdBelegung, ZahlDatum) VALUES (3, 1, 5, ?)"),
                    {QDate(2026, 3, 1)});
    zentral.close();

    QProcess zweiter;
    starten(zweiter, QStringLiteral("fenster"));
    ASSERT_TRUE(zweiter.waitForReadyRead(60000));
    ASSERT_EQ(QString::fromUtf8(zweiter.readLine()).trimmed(), QStringLiteral("bereit"));
    zweiter.write("los\n");
    zweiter.closeWriteChannel();
    fürReservierungFünf(false);
    ZahlungsFenster fenster;
    fenster.Form_Load();
    ASSERT_TRUE(zweiter.waitForFinished(60000));
    EXPECT_EQ(zweiter.exitCode(), 0) << zweiter.readAllStandardError().toStdString();
    const int seine = QString::fromUtf8(zweiter.readAll()).trimmed().toInt();

    EXPECT_EQ(fx.wert(QStringLiteral("SELECT Count(*) FROM tbZahlung WHERE IDZahlung Is Null")).toInt(), 0);
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT Count(DISTINCT IDZahlung) FROM tbZahlung")).toInt(), 11);
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT Max(IDZahlung) FROM tbZahlung")).toInt(), 11);
    // Each window loaded a numbered payment.
    EXPECT_NE(fenster.feld(QStringLiteral("txtID"))->text().toInt(), 0);
    EXPECT_NE(seine, 0);
    EXPECT_TRUE(antworten.records().isEmpty());
}
