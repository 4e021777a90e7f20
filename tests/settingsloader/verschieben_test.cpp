// The date shift of the sample file: six date columns move by the days from
// the first reservation's arrival to the target day, nothing else changes,
// and a failure leaves the file as it was.
#include "tests/settingsloader/ladertest.h"

#include "main/startup/beispieldatenverschieben.h"

#include <QMap>

using namespace stavenor;

namespace ladertest {
namespace {

struct Tabelle {
    QString name;
    QString ordnung;
    QStringList datumsspalten;
};

const QList<Tabelle> kTabellen{
    {QStringLiteral("tblBelegung"), QStringLiteral("ID"), {QStringLiteral("Von"), QStringLiteral("Bis")}},
    {QStringLiteral("tbZahlung"), QStringLiteral("IDZahlung"), {QStringLiteral("ZahlDatum")}},
    {QStringLiteral("tbRePosten"), QStringLiteral("IDRePosten"), {QStringLiteral("DatumPo"), QStringLiteral("DatumPoBis")}},
    {QStringLiteral("tbRechnungen"), QStringLiteral("ReNummer"), {QStringLiteral("DatumRe")}},
};

// Every row of the four tables, as column name -> value.
using Zeilen = QList<QMap<QString, QVariant>>;
QMap<QString, Zeilen> inhalt(plat::db::Database db)
{
    QMap<QString, Zeilen> alle;
    for (const Tabelle &t : kTabellen) {
        plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(t.name, t.ordnung));
        for (; !rs.eof(); rs.moveNext()) {
            QMap<QString, QVariant> zeile;
            for (int i = 0; i < rs.fieldCount(); ++i)
                zeile.insert(rs.fieldName(i), rs.value(i));
            alle[t.name] << zeile;
        }
    }
    return alle;
}

class Verschieben : public LaderTest {
protected:
    void SetUp() override
    {
        LaderTest::SetUp();
        FensterTitel = QStringLiteral("Stavenor");
        // Empty dates, and a payment and an item that belong to no reservation.
        plat::db::Database db = beispiel();
        db.execute(QStringLiteral("INSERT INTO tbZahlung (IdRechnung, ZahlDatum, Betrag) VALUES (NULL, NULL, 10)"));
        db.execute(QStringLiteral("INSERT INTO tbZahlung (IdRechnung, ZahlDatum, Betrag) VALUES (NULL, ?, 20)"),
                   {QDateTime(QDate(2025, 1, 5), QTime(0, 0))});
        db.execute(QStringLiteral("INSERT INTO tbRePosten (ArtikelPo, DatumPo, DatumPoBis) VALUES ('Sekt', ?, NULL)"),
                   {QDateTime(QDate(2025, 3, 11), QTime(0, 0))});
    }
    QDate ersteAnreise()
    {
        return beispiel().openRecordset(QStringLiteral("SELECT Von FROM tblBelegung ORDER BY ID")).value(0).toDateTime().date();
    }
};

TEST_F(Verschieben, sechsDatumsspaltenWandernUmDieselbenTage)
{
    const QDate anker = ersteAnreise();
    ASSERT_EQ(anker, QDate(2025, 3, 10));
    for (const int tage : {589, -40, 0}) {
        SCOPED_TRACE(tage);
        neueDateien();
        SetUp();
        const QMap<QString, Zeilen> vorher = inhalt(beispiel());
        BeispieldatenVerschieben(anker.addDays(tage));
        EXPECT_TRUE(antworten.messages().isEmpty());
        const QMap<QString, Zeilen> nachher = inhalt(beispiel());
        EXPECT_EQ(ersteAnreise(), anker.addDays(tage));

        int leer = 0;
        for (const Tabelle &t : kTabellen) {
            const Zeilen altZeilen = vorher.value(t.name);
            const Zeilen neuZeilen = nachher.value(t.name);
            ASSERT_EQ(altZeilen.size(), neuZeilen.size()) << t.name.toStdString();
            for (int r = 0; r < altZeilen.size(); ++r) {
                const QMap<QString, QVariant> alt = altZeilen[r];
                const QMap<QString, QVariant> neu = neuZeilen[r];
                for (auto it = alt.begin(); it != alt.end(); ++it) {
                    const QVariant &wert = neu.value(it.key());
                    if (!t.datumsspalten.contains(it.key())) {
                        EXPECT_EQ(wert, it.value()) << t.name.toStdString() << "." << it.key().toStdString();
                    } else if (it.value().isNull()) {
                        EXPECT_TRUE(wert.isNull());
                        ++leer;
                    } else {
                        EXPECT_EQ(wert.toDateTime(), it.value().toDateTime().addDays(tage))
                            << t.name.toStdString() << "." << it.key().toStdString();
                    }
                }
            }
        }
        EXPECT_GE(leer, 2);
    }
}

TEST_F(Verschieben, einFehlerLaesstDieDateiUnverschoben)
{
    // A document dated at the end of the calendar cannot move forward: the
    // rows moved before it must come back.
    beispiel().execute(QStringLiteral("UPDATE tbRechnungen SET DatumRe = ? WHERE ReNummer = 2"),
                       {QDateTime(QDate(9999, 12, 30), QTime(0, 0))});
    const QMap<QString, Zeilen> vorher = inhalt(beispiel());
    antworten.answer(plat::vbOK);
    BeispieldatenVerschieben(ersteAnreise().addDays(10));
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Stavenor: Ungültiger Prozeduraufruf oder ungültiges Argument")});
    EXPECT_EQ(antworten.messages().first().icon, plat::Icon::Information);
    EXPECT_TRUE(inhalt(beispiel()) == vorher);
}

TEST_F(Verschieben, leereErsteAnreiseIstEinFehlerOhneAenderung)
{
    beispiel().execute(QStringLiteral("UPDATE tblBelegung SET Von = NULL WHERE ID = 1"));
    const QMap<QString, Zeilen> vorher = inhalt(beispiel());
    antworten.answer(plat::vbOK);
    BeispieldatenVerschieben(QDate(2030, 1, 1));
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Stavenor: Unzulässige Verwendung von Null")});
    EXPECT_TRUE(inhalt(beispiel()) == vorher);
}

TEST_F(Verschieben, ohneReservierungenBleibtAllesUndZweimalVerschiebtNurEinmal)
{
    const QDate ziel = ersteAnreise().addDays(100);
    BeispieldatenVerschieben(ziel);
    const QMap<QString, Zeilen> einmal = inhalt(beispiel());
    BeispieldatenVerschieben(ziel);
    EXPECT_TRUE(inhalt(beispiel()) == einmal);

    beispiel().execute(QStringLiteral("DELETE FROM tblBelegung"));
    const QMap<QString, Zeilen> ohne = inhalt(beispiel());
    BeispieldatenVerschieben(QDate(2040, 6, 1));
    EXPECT_TRUE(inhalt(beispiel()) == ohne);
    EXPECT_TRUE(antworten.messages().isEmpty());
}

} // namespace
} // namespace ladertest
