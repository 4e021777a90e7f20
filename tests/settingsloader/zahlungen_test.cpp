// The conversion of payments kept on invoices into payment rows: one row per
// payment, once, also when two workstations start at the same time.
#include "tests/settingsloader/ladertest.h"

#include "main/startup/zahlungenumstellen.h"
#include "platform/core/error.h"

#include <QProcess>

#include <memory>

using namespace stavenor;

namespace ladertest {
namespace {

class Zahlungen : public LaderTest {
protected:
    void rechnung(int nummer, const QVariant &bezahlt, double brutto, const QString &zahlart)
    {
        lokal().execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, DatumRe, BezahltDatumRe, BetragBrutto, "
                                       "Zahlart, IST_Rechnung) VALUES (?, ?, ?, ?, ?, 'R')"),
                        {nummer, QDateTime(QDate(2024, 5, 1), QTime(0, 0)), bezahlt, brutto, zahlart});
    }
};

TEST_F(Zahlungen, bezahlteRechnungErgibtGenauEineZahlungUndVerliertIhrDatum)
{
    einrichten();
    const QDateTime bezahlt(QDate(2024, 5, 10), QTime(0, 0));
    rechnung(7, bezahlt, 356.5, QStringLiteral("Bar"));
    rechnung(8, QVariant(), 120, QStringLiteral("EC-Karte"));

    ASSERT_TRUE(laden());
    plat::db::Database db = lokal();
    plat::db::Recordset z =
        db.openRecordset(QStringLiteral("SELECT IdRechnung, ZahlDatum, Betrag, Zahlart, WasBezahlt FROM tbZahlung"));
    ASSERT_EQ(z.recordCount(), 1);
    EXPECT_EQ(z.value(0).toInt(), 7);
    EXPECT_EQ(z.value(1).toDateTime(), bezahlt);
    EXPECT_DOUBLE_EQ(z.value(2).toDouble(), 356.5);
    EXPECT_EQ(z.value(3).toString(), QStringLiteral("Bar"));
    EXPECT_EQ(z.value(4).toString(), QStringLiteral("Gesamtzahlung"));
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tbRechnungen WHERE BezahltDatumRe IS NOT NULL")), 0);

    neuerStart();
    ASSERT_TRUE(laden());
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tbZahlung")), 1);
}

TEST_F(Zahlungen, zweiArbeitsplaetzeZugleichSchreibenJedeZahlungEinmal)
{
    einrichten();
    constexpr int kRechnungen = 200;
    {
        plat::db::Database db = lokal();
        db.beginTrans();
        for (int i = 1; i <= kRechnungen; ++i)
            db.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, BezahltDatumRe, BetragBrutto, Zahlart) "
                                      "VALUES (?, ?, ?, 'Bar')"),
                       {i, QDateTime(QDate(2024, 1, 1).addDays(i), QTime(0, 0)), 10.0 * i});
        db.commitTrans();
    }

    std::vector<std::unique_ptr<QProcess>> prozesse;
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(testsupport::testBinFolder() + QStringLiteral("/settingsloader_zahlungen"), QStringList());
        ASSERT_TRUE(p->waitForStarted(30000));
        prozesse.push_back(std::move(p));
    }
    // Both have the front end open before either converts.
    for (auto &p : prozesse) {
        while (!p->canReadLine())
            ASSERT_TRUE(p->waitForReadyRead(30000));
        EXPECT_EQ(p->readLine().trimmed(), QByteArray("bereit"));
    }
    for (auto &p : prozesse)
        p->write("los\n");
    for (auto &p : prozesse)
        ASSERT_TRUE(p->waitForBytesWritten(30000));
    int geschrieben = 0;
    for (auto &p : prozesse) {
        ASSERT_TRUE(p->waitForFinished(60000));
        const QByteArray ausgabe = p->readAll().trimmed();
        EXPECT_EQ(p->exitCode(), 0) << ausgabe.toStdString();
        geschrieben += ausgabe.toInt();
    }

    EXPECT_EQ(geschrieben, kRechnungen);
    plat::db::Database db = lokal();
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tbZahlung")), kRechnungen);
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(DISTINCT IdRechnung) FROM tbZahlung")), kRechnungen);
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tbRechnungen WHERE BezahltDatumRe IS NOT NULL")), 0);
}

TEST_F(Zahlungen, einAbbruchMittenImLaufLaesstKeineHalbeUmstellung)
{
    einrichten();
    rechnung(1, QDateTime(QDate(2024, 5, 10), QTime(0, 0)), 50, QStringLiteral("Bar"));
    rechnung(2, QDateTime(QDate(2024, 5, 11), QTime(0, 0)), 60, QStringLiteral("Bar"));
    // The second invoice's payment row is refused by its file: the first
    // stays converted, the second keeps its paid date and gets no row.
    plat::db::Database zentral =
        plat::db::Database::open(env.file(QStringLiteral("Zentral.mdb")), plat::db::passwordConnect());
    zentral.execute(QStringLiteral("CREATE TRIGGER zahlung_sperre BEFORE INSERT ON tbZahlung WHEN NEW.IdRechnung = 2 "
                                   "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    plat::db::Database db = lokal();
    EXPECT_THROW(AlteZahlungenUmstellen(db), plat::VbError);
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tbZahlung")), 1);
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tbRechnungen WHERE BezahltDatumRe IS NOT NULL")), 1);
    zentral.execute(QStringLiteral("DROP TRIGGER zahlung_sperre"));
    EXPECT_EQ(AlteZahlungenUmstellen(db), 1);
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tbZahlung")), 2);
}

} // namespace
} // namespace ladertest
