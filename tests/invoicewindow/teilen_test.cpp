// Splitting a reservation into billable parts "Übernachtungen" and removing
// the parts again, from the invoice window's menu.
#include "main/invoicing/betraege.h"
#include "tests/invoicewindow/rechnungsfenstertest.h"

#include "data/databasefiles.h"
#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/attrappen/fensterattrappen.h"

#include <QAction>

#include <functional>
#include <optional>

using namespace stavenor;

namespace {

// Runs `vorher` when a dialog takes its answer, while the window waits.
class WährendDerFrage : public plat::ScriptedAnswerer {
public:
    std::function<void()> vorher;

protected:
    std::optional<plat::ScriptedAnswer> nextAnswer() override
    {
        if (vorher)
            vorher();
        return plat::ScriptedAnswerer::nextAnswer();
    }
};

const QString kKeineTeilung = QStringLiteral("Es wurde keine Teilung vorgenommen.");
const QString kTeilAbgerechnet = QStringLiteral("Eine oder mehrere der aufgeteilten Reservierungen wurden bereits "
                                                "abgerechnet. Stornieren Sie zum Ändern zunächst die Rechnung.");

class Teilen : public RechnungsfensterTest {
protected:
    void SetUp() override
    {
        RechnungsfensterTest::SetUp();
        frmRechnungPo::Einsetzen(&fenster);
    }
    void TearDown() override
    {
        RechnungsfensterTest::TearDown();
        TestRechnungsfensterEinsetzen();
    }

    // The parts of reservation 6: "Menge×Preis Schlüssel von–bis Gäste Adresse Stand".
    QStringList teile(qint32 id = 6)
    {
        QStringList t;
        plat::db::Recordset rs = fx.db().openRecordset(
            QStringLiteral("SELECT ArtikelPo, MengePo, PreisPo, IDSteuerschlüssel, DatumPo, DatumPoBis, AnzGästePo, "
                           "IDAdressePo, AbgerechnetPo FROM tbRePosten WHERE IDBelegung = ? AND IST_Belegung = 'Y' "
                           "ORDER BY IDRePosten"),
            {id});
        for (; !rs.eof(); rs.moveNext())
            t << QStringLiteral("%1 %2x%3 %4 %5-%6 %7 %8 %9")
                     .arg(rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                          rs.value(3).toString(), rs.value(4).toDate().toString(QStringLiteral("dd.MM.yyyy")),
                          rs.value(5).toDate().toString(QStringLiteral("dd.MM.yyyy")), rs.value(6).toString(),
                          rs.value(7).toString(), rs.value(8).toString());
        return t;
    }
    QString geteilt(qint32 id = 6)
    {
        plat::db::Recordset rs =
            fx.db().openRecordset(QStringLiteral("SELECT IST_Geteilt, Abgerechnet FROM tblBelegung WHERE ID = ?"), {id});
        return rs.value(0).toString() + QLatin1Char('/') + rs.value(1).toString();
    }
    bool menü(const char *name) { return plat::findMenuEntry(fenster.Dialog(), QString::fromUtf8(name))->isEnabled(); }
    void teilen(const QString &antwort)
    {
        antworten.answerInput(antwort);
        fenster.MenüWählen(QStringLiteral("mnuTeilen"));
    }
    QStringList meldungen() { return antworten.messageTexts(); }
};

TEST_F(Teilen, ZweiTeileAusEinerReservierung)
{
    laden(6);
    ASSERT_EQ(grid().TextMatrix(grid().Row(), 0), QStringLiteral("6"));
    ASSERT_TRUE(menü("mnuTeilen"));
    teilen(QStringLiteral("2"));
    ASSERT_EQ(antworten.records().size(), 1);
    const plat::DialogRecord frage = antworten.records().at(0);
    EXPECT_EQ(frage.text, QStringLiteral("Wieviele Einzelreservierungen sollen erstellt werden?\r\nHinweis: Ändern Sie "
                                         "nach der Aufteilung die Rechnungsadressen der aufgeteilten Reservierungen."));
    EXPECT_EQ(frage.title, QStringLiteral("Reservierung teilen"));
    EXPECT_EQ(frage.proposed, QStringLiteral("2"));

    const QString teil = QStringLiteral("Übernachtungen 2x47.5 1 02.03.2026-04.03.2026 1 3 Nein");
    EXPECT_EQ(teile(), (QStringList{teil, teil}));
    EXPECT_EQ(geteilt(), QStringLiteral("Y/1"));
    EXPECT_EQ(grid().TextMatrix(grid().Row(), 0), QStringLiteral("6"));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtStatus")), QStringLiteral("BG"));
    EXPECT_TRUE(menü("mnuKeineTeilung"));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtSchliessenMeldung")), QStringLiteral("0"));
}

TEST_F(Teilen, EinAufenthaltIn2031BehältSeinJahr)
{
    // The grid shows the stay's dates with two-digit years; the parts take
    // the stay's own dates.
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Von = '2031-03-02 00:00:00', Bis = '2031-03-04 00:00:00' "
                                   "WHERE ID = 6"));
    laden(6);
    ASSERT_EQ(grid().TextMatrix(grid().Row(), 6), QStringLiteral("02.03.31"));
    teilen(QStringLiteral("2"));
    const QString teil = QStringLiteral("Übernachtungen 2x47.5 1 02.03.2031-04.03.2031 1 3 Nein");
    EXPECT_EQ(teile(), (QStringList{teil, teil}));
}

TEST_F(Teilen, DieAnteileDerTeile)
{
    laden(6);
    // The parts add up to the price to the cent: each takes the price per
    // night (or the whole price) divided by the count, rounded, and the last
    // part the rest.
    struct Fall {
        double einzel, gesamt;
        int menge;
        const char *antwort;
        double teilMenge;
        QList<double> teilPreise;
    };
    const Fall fälle[] = {{80, 240, 3, "2", 3, {40, 40}},
                          {0, 250, 2, "2", 1, {125, 125}},
                          {100, 300, 3, "3", 3, {33.33, 33.33, 33.34}},
                          {0, 100, 1, "3", 1, {33.33, 33.33, 33.34}},
                          {0, 0.05, 1, "3", 1, {0.02, 0.02, 0.01}},
                          {95, 190, 2, "3", 2, {31.67, 31.67, 31.66}}};
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.gesamt);
        fx.db().execute(QStringLiteral("DELETE FROM tbRePosten WHERE IST_Belegung = 'Y'"));
        antworten.answerInput(QString::fromUtf8(f.antwort));
        ASSERT_TRUE(fenster.ReservierungTeilen(true, f.einzel, f.gesamt, f.menge, QDateTime(QDate(2026, 3, 2), QTime()),
                                               QDateTime(QDate(2026, 3, 5), QTime())));
        plat::db::Recordset rs = fx.db().openRecordset(
            QStringLiteral("SELECT MengePo, PreisPo FROM tbRePosten WHERE IST_Belegung = 'Y' AND IDBelegung = 6 "
                           "ORDER BY IDRePosten"));
        QList<double> preise;
        qint64 summe = 0;
        for (; !rs.eof(); rs.moveNext()) {
            EXPECT_DOUBLE_EQ(rs.value(0).toDouble(), f.teilMenge);
            preise << rs.value(1).toDouble();
            summe += InCent(rs.value(0).toDouble() * rs.value(1).toDouble());
        }
        EXPECT_EQ(preise, f.teilPreise);
        EXPECT_EQ(summe, InCent(f.gesamt));
    }
}

TEST_F(Teilen, DieFrageNachDerAnzahl)
{
    laden(6);
    teilen(QStringLiteral("3abc"));
    EXPECT_EQ(teile().size(), 3);
    fx.db().execute(QStringLiteral("DELETE FROM tbRePosten WHERE IST_Belegung = 'Y'"));
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET IST_Geteilt = 'N', Abgerechnet = 0 WHERE ID = 6"));
    fenster.Entladen();

    for (const std::optional<QString> &antwort :
         {std::optional<QString>(QStringLiteral("0")), std::optional<QString>(QString()), std::optional<QString>(),
          std::optional<QString>(QStringLiteral("-2"))}) {
        SCOPED_TRACE(antwort ? antwort->toStdString() : std::string("Abbrechen"));
        antworten.clear();
        laden(6);
        if (antwort)
            antworten.answerInput(*antwort);
        else
            antworten.cancelInput();
        antworten.answer(plat::vbOK);
        fenster.MenüWählen(QStringLiteral("mnuTeilen"));
        EXPECT_EQ(meldungen(), QStringList{kKeineTeilung});
        EXPECT_TRUE(teile().isEmpty());
        EXPECT_EQ(geteilt(), QStringLiteral("N/0"));
        fenster.Entladen();
    }
}

TEST_F(Teilen, WährendDerFrageSchreibtEinAndererArbeitsplatzOhneZuWarten)
{
    laden(6);
    WährendDerFrage frage;
    plat::ScopedDialogs eigene{frage};
    std::optional<int> fehler;
    bool geschrieben = false;
    frage.vorher = [&] {
        const QByteArray vorher = qgetenv("VELMORA_BUSY_TIMEOUT_MS");
        qputenv("VELMORA_BUSY_TIMEOUT_MS", "50");
        try {
            plat::db::Database anderer = plat::db::Database::open(env.file(data::kZentral), plat::db::passwordConnect());
            anderer.execute(QStringLiteral("UPDATE tblBelegung SET Info = 'anderer Arbeitsplatz' WHERE ID = 8"));
            geschrieben = true;
        } catch (const plat::VbError &e) {
            fehler = e.number();
        }
        qputenv("VELMORA_BUSY_TIMEOUT_MS", vorher);
    };
    frage.answerInput(QStringLiteral("2"));
    fenster.MenüWählen(QStringLiteral("mnuTeilen"));
    EXPECT_TRUE(geschrieben) << (fehler ? *fehler : 0);
    EXPECT_EQ(teile().size(), 2);
    EXPECT_EQ(wert(QStringLiteral("SELECT Info FROM tblBelegung WHERE ID = 8")).toString(),
              QStringLiteral("anderer Arbeitsplatz"));
}

TEST_F(Teilen, ErneutTeilenErsetztDieOffenenTeile)
{
    laden(6);
    teilen(QStringLiteral("2"));
    ASSERT_EQ(teile().size(), 2);
    teilen(QStringLiteral("3"));
    const QString teil = QStringLiteral("Übernachtungen 2x%1 1 02.03.2026-04.03.2026 1 3 Nein");
    EXPECT_EQ(teile(), (QStringList{teil.arg(QStringLiteral("31.67")), teil.arg(QStringLiteral("31.67")),
                                    teil.arg(QStringLiteral("31.66"))}));
    EXPECT_EQ(geteilt(), QStringLiteral("Y/1"));

    // With a part billed nothing changes.
    fx.db().execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Ja' WHERE IDRePosten = (SELECT "
                                   "min(IDRePosten) FROM tbRePosten WHERE IST_Belegung = 'Y')"));
    const QStringList vorher = teile();
    antworten.clear();
    antworten.answerInput(QStringLiteral("2")).answer(plat::vbOK);
    fenster.MenüWählen(QStringLiteral("mnuTeilen"));
    EXPECT_EQ(meldungen(), QStringList{kTeilAbgerechnet});
    EXPECT_EQ(teile(), vorher);
    EXPECT_EQ(geteilt(), QStringLiteral("Y/1"));
}

TEST_F(Teilen, TeilungAufheben)
{
    laden(6);
    antworten.answer(plat::vbOK);
    fenster.MenüWählen(QStringLiteral("mnuKeineTeilung"));
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Diese Reservierung ist nicht aufgeteilt.")});

    teilen(QStringLiteral("3"));
    ASSERT_EQ(teile().size(), 3);
    // A billed part keeps everything.
    fx.db().execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Ja' WHERE IDRePosten = (SELECT "
                                   "max(IDRePosten) FROM tbRePosten WHERE IST_Belegung = 'Y')"));
    antworten.clear();
    antworten.answer(plat::vbOK);
    fenster.MenüWählen(QStringLiteral("mnuKeineTeilung"));
    EXPECT_EQ(meldungen(), QStringList{kTeilAbgerechnet});
    EXPECT_EQ(teile().size(), 3);
    EXPECT_EQ(geteilt(), QStringLiteral("Y/1"));

    // Open and held-back parts go.
    fx.db().execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Warten' WHERE AbgerechnetPo = 'Ja'"));
    antworten.clear();
    fenster.MenüWählen(QStringLiteral("mnuKeineTeilung"));
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_TRUE(teile().isEmpty());
    EXPECT_EQ(geteilt(), QStringLiteral("N/0"));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtStatus")), QStringLiteral("B"));
}

TEST_F(Teilen, EineAbgerechneteReservierungWirdNichtGeteilt)
{
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID = 6"));
    laden(6);
    antworten.answer(plat::vbOK);
    fenster.MenüWählen(QStringLiteral("mnuTeilen"));
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Diese Reservierung wurde bereits abgerechnet. Stornieren Sie "
                                                      "zunächst die Rechnung um fortzufahren.")});
    EXPECT_TRUE(teile().isEmpty());
}

TEST_F(Teilen, EinMisslungenesTeilenSpeichertNichts)
{
    {
        plat::db::Database z = plat::db::Database::open(env.file(data::kZentral), plat::db::passwordConnect());
        z.execute(QStringLiteral("CREATE TRIGGER zweiter_teil BEFORE INSERT ON tbRePosten WHEN (SELECT count(*) FROM "
                                 "tbRePosten WHERE IST_Belegung = 'Y') >= 1 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    }
    laden(6);
    antworten.answerInput(QStringLiteral("2")).answer(plat::vbOK);
    fenster.MenüWählen(QStringLiteral("mnuTeilen"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).icon, plat::Icon::Information);
    EXPECT_TRUE(teile().isEmpty());
    EXPECT_EQ(geteilt(), QStringLiteral("/0"));
}

} // namespace
