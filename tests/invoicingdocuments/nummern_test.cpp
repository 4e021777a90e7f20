// Document numbers, running counters and printed numbers, each computed by
// hand from the numbering rules.
#include "tests/invoicingdocuments/dokumenttest.h"

#include "main/invoicing/dokumentnummern.h"

#include <QDate>

using namespace stavenor;

namespace {

class Nummern : public DokumentTest {
protected:
    void dokumente(const QList<qint32> &nummern)
    {
        for (qint32 n : nummern)
            fx.dokument(n);
    }
    void reZähler(const QList<qint32> &zähler)
    {
        qint32 n = 1000;
        for (qint32 z : zähler)
            fx.dokument(++n, {{QStringLiteral("ReZaehler"), z}});
    }
};

TEST_F(Nummern, DocumentNumberIsTheLowestFreeOrTheHighestPlusOne)
{
    EXPECT_EQ(NeueDokumentnummer(true), 1);
    EXPECT_EQ(NeueDokumentnummer(false), 1);
    dokumente({1, 2, 4});
    EXPECT_EQ(NeueDokumentnummer(true), 3);
    EXPECT_EQ(NeueDokumentnummer(false), 5);
}

TEST_F(Nummern, NumberThatAPaymentStillNamesIsNotGivenAgain)
{
    dokumente({1, 2, 3});
    // Document 4 was deleted without its payment being unlinked.
    fx.zahlung(80, QDate(2026, 3, 1), 4, QVariant());
    EXPECT_EQ(NeueDokumentnummer(true), 5);
    EXPECT_EQ(NeueDokumentnummer(false), 5);
    fx.zahlung(20, QDate(2026, 3, 1), 9, QVariant());
    EXPECT_EQ(NeueDokumentnummer(true), 5);
    EXPECT_EQ(NeueDokumentnummer(false), 10);
    // Payments naming 5 and 6 as well: the next free number above both.
    fx.zahlung(20, QDate(2026, 3, 1), 6, QVariant());
    fx.zahlung(20, QDate(2026, 3, 1), 5, QVariant());
    EXPECT_EQ(NeueDokumentnummer(true), 7);
}

TEST_F(Nummern, InvoiceCounterSearchesDownwardsFromTheTop)
{
    struct Fall {
        const char *name;
        QList<qint32> zähler;
        qint32 alle;
        qint32 freilassen;
    };
    QList<qint32> ohneAcht;
    for (qint32 z = 1; z <= 60; ++z)
        if (z != 8)
            ohneAcht << z;
    const QList<Fall> fälle = {
        {"none", {}, 1, 1},
        {"10 9 7 6", {10, 9, 7, 6}, 8, 11},
        {"5 4 3", {5, 4, 3}, 6, 6},
        {"1-3", {2, 3, 1}, 4, 4},
        // A counter stored twice at the bottom: the walk passes 1 without a
        // gap, and 0 is never given.
        {"1 2 2", {1, 2, 2}, 3, 3},
        {"1-7 9-60", ohneAcht, 8, 61},
        // Two documents hold 60: the 51 candidates 59 to 9 are found taken
        // before 8 is tried.
        {"1-7 9-60 and 60 again", ohneAcht + QList<qint32>{60}, 61, 61},
    };
    for (const Fall &fall : fälle) {
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen"));
        reZähler(fall.zähler);
        objRechnung().FreieFüllen = QStringLiteral("Alle");
        EXPECT_EQ(objRechnung().NaechsterReZaehler(), fall.alle) << fall.name;
        objRechnung().FreieFüllen = QStringLiteral("Freilassen");
        EXPECT_EQ(objRechnung().NaechsterReZaehler(), fall.freilassen) << fall.name;
    }
}

TEST_F(Nummern, ConfirmationCounterIsTheLowestFree)
{
    const QList<std::pair<QList<qint32>, qint32>> fälle = {{{3, 4}, 1}, {{1, 2, 3}, 4}, {{}, 1}};
    for (const auto &[zähler, erwartet] : fälle) {
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen"));
        qint32 n = 0;
        for (qint32 z : zähler)
            fx.dokument(++n, {{QStringLiteral("BesZaehler"), z}});
        objRechnung().FreieFüllen = QStringLiteral("Alle");
        EXPECT_EQ(objRechnung().NaechsterBesZaehler(), erwartet);
    }
    objRechnung().FreieFüllen = QStringLiteral("Freilassen");
    EXPECT_EQ(objRechnung().NaechsterBesZaehler(), 1);
}

TEST_F(Nummern, PrintedNumberIsComposedFromLetterPrefixCounterAndDatePart)
{
    EXPECT_EQ(GedruckteNummer("R", QStringLiteral("Üb"), 15, "yyyy", "12.12.26"), QStringLiteral("R Üb 0015 2026"));
    EXPECT_EQ(GedruckteNummer("B", QString(), 7, QString(), "12.12.26"), QStringLiteral("B  0007 "));
    EXPECT_EQ(GedruckteNummer("A", QStringLiteral("Üb"), 3, "ww yy", "12.12.26"), QStringLiteral("A Üb 0003 50 26"));
    EXPECT_EQ(GedruckteNummer("R", QString(), 12345, "mm yyyy", "02.03.26"), QStringLiteral("R  12345 03 2026"));
    for (const char *leer : {"", " 0 ", "0", "   "})
        EXPECT_TRUE(GedruckteNummerFehlt(QString::fromUtf8(leer))) << leer;
    for (const char *gesetzt : {"R 0001", "00", "x"})
        EXPECT_FALSE(GedruckteNummerFehlt(QString::fromUtf8(gesetzt))) << gesetzt;
}

TEST_F(Nummern, CreationComposesThePrintedNumberFromTheItemDate)
{
    clsRechnung &r = objRechnung();
    r.VorNummer = QStringLiteral("Üb");
    r.NachNummer = QStringLiteral("yyyy");
    fx.dokument(50, {{QStringLiteral("ReZaehler"), 14}});
    fx.belegung(5);
    // The document date is another year: the item date decides.
    f.txtDatumRechnungSetzen(QStringLiteral("03.01.2027"));
    const qint32 nummer = erstellen({{5, 0}});
    ASSERT_EQ(nummer, 1);
    EXPECT_EQ(kopf(1, "ReZaehler").toInt(), 15);
    EXPECT_EQ(kopf(1, "ReNummer_eigen").toString(), QStringLiteral("R Üb 0015 2026"));
    EXPECT_EQ(f.txtReNummer_Eigen(), QStringLiteral("R Üb 0015 2026"));

    // An offer: " 0 " counts as empty.
    neuesDokument();
    r.NachNummer = QStringLiteral("ww yy");
    f.Ist_Angebot = true;
    f.txtReNummer_EigenSetzen(QStringLiteral(" 0 "));
    fx.belegung(6);
    fx.dokument(51, {{QStringLiteral("BesZaehler"), 1}});
    fx.dokument(52, {{QStringLiteral("BesZaehler"), 2}});
    const qint32 angebot = erstellen({{6, 0}}, true, false);
    ASSERT_EQ(angebot, 2);
    EXPECT_EQ(kopf(2, "ReNummer_eigen").toString(), QStringLiteral("A Üb 0003 50 26"));
    EXPECT_TRUE(kopf(2, "ReZaehler").isNull());

    // A typed number is stored unchanged.
    neuesDokument();
    f.Ist_Angebot = false;
    f.txtReNummer_EigenSetzen(QStringLiteral(" Sonder-7 "));
    fx.belegung(7);
    const qint32 getippt = erstellen({{7, 0}});
    EXPECT_EQ(kopf(getippt, "ReNummer_eigen").toString(), QStringLiteral(" Sonder-7 "));
}

TEST_F(Nummern, ConfirmationWithoutPrefixAndDatePart)
{
    fx.belegung(5);
    const qint32 nummer = erstellen({{5, 0}}, true, false);
    ASSERT_EQ(nummer, 1);
    EXPECT_EQ(kopf(1, "ReNummer_eigen").toString(), QStringLiteral("B  0001 "));
    EXPECT_EQ(kopf(1, "BesZaehler").toInt(), 1);
}

TEST_F(Nummern, ReSavedDocumentKeepsItsCounter)
{
    clsRechnung &r = objRechnung();
    r.FreieFüllen = QStringLiteral("Freilassen");
    fx.belegung(5);
    fx.dokument(4, {{QStringLiteral("ReZaehler"), 12}, {QStringLiteral("ReNummer_eigen"), QStringLiteral("R  0012 ")}});
    fx.zeile(4, 5, 0);
    fx.dokument(9);
    fx.zeile(9, 99, 0);
    // The window shows the document again and hands its lines over anew.
    fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten WHERE IDBelegung = 5"));
    f.txtReNummer_EigenSetzen(QStringLiteral("R  0012 "));
    ASSERT_EQ(erstellen({{5, 0}}, false, true, 4), 4);
    EXPECT_EQ(kopf(4, "ReZaehler").toInt(), 12);
    EXPECT_EQ(kopf(4, "ReNummer_eigen").toString(), QStringLiteral("R  0012 "));
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen")), 2);
    EXPECT_EQ(fx.wert("SELECT Reihenfolge FROM tbRechnungen_zu_Posten WHERE IDRechnung = 4").toInt(), 3);

    // A confirmation with counter 7 saved as an invoice draws its first
    // invoice counter and keeps 7.
    fx.belegung(6);
    fx.dokument(8, {{QStringLiteral("BesZaehler"), 7}, {QStringLiteral("ReNummer_eigen"), QStringLiteral("B  0007 ")}});
    neuesDokument();
    ASSERT_EQ(erstellen({{6, 0}}, false, true, 8), 8);
    EXPECT_EQ(kopf(8, "ReZaehler").toInt(), 13);
    EXPECT_EQ(kopf(8, "BesZaehler").toInt(), 7);
    EXPECT_EQ(kopf(8, "ReNummer_eigen").toString(), QStringLiteral("R  0013 "));
}

} // namespace
