// The VAT object: rates valid on a date, the standard rate, the successor
// chain, the default rate of an empty table, rates in use and the highest key.
#include "tests/invoicing/rechnungstest.h"

#include "platform/core/vbdate.h"

using namespace stavenor;

namespace {

const QString kNichtFestgelegt = QStringLiteral(
    "Der Mehrwertsteuersatz wurde noch nicht festgelegt. Bitte richten Sie die Sätze in den Einstellungen ein.");

QString liste(const QString &schluessel)
{
    return QString(schluessel).replace(MwStTrenner, QLatin1Char(','));
}

} // namespace

TEST_F(RechnungsTest, RatesAndStandardRateByDate)
{
    fx.mwstSätze();
    struct Fall {
        const char *datum;
        const char *schluessel;
        double satz;
        qint32 standardID;
    } fälle[] = {
        {"15.03.2019", "11,20", 19, 11}, {"30.06.2020", "11,20", 19, 11}, {"01.07.2020", "12,21", 16, 12},
        {"31.12.2020", "12,21", 16, 12}, {"01.01.2021", "13,22", 19, 13}, {"31.12.2006", "10,20", 16, 10},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.datum);
        const QString datum = QString::fromLatin1(f.datum);
        AktuellerMwStSatz = 0;
        const QString ergebnis = objMwSt().AktuelleMwStErmitteln(true, datum);
        EXPECT_EQ(liste(ergebnis), QString::fromLatin1(f.schluessel));
        EXPECT_EQ(ergebnis.count(QChar(0x00BA)), 1);
        EXPECT_DOUBLE_EQ(AktuellerMwStSatz, f.satz);
        EXPECT_DOUBLE_EQ(objMwSt().MwSTSSatztandardVonDatum(datum), f.satz);
        EXPECT_EQ(objMwSt().IDMwSTStandardVonDatum(datum), f.standardID);
        // The invoice window's question gives the same keys.
        EXPECT_EQ(objMwSt().AktuelleMwStErmitteln(false, datum), ergebnis);
    }
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbSteuerschluessel")), 7);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(RechnungsTest, StandardRateAmongFormerOnes)
{
    const QVariant leer;
    fx.mwst(1, 15, leer, leer, leer, true, QDate(1998, 4, 1));
    fx.mwst(2, 16, leer, leer, leer, true, QDate(2007, 1, 1));
    fx.mwst(3, 19, leer, leer, leer, true, leer);
    struct Fall {
        QDate datum;
        qint32 id;
        double satz;
    } fälle[] = {
        {QDate(2006, 6, 1), 2, 16}, {QDate(2010, 6, 1), 3, 19}, {QDate(1996, 6, 1), 1, 15},
        // On the day StandardGueltigBis names, the rate is no longer standard.
        {QDate(1998, 4, 1), 2, 16}, {QDate(1998, 3, 31), 1, 15}, {QDate(2007, 1, 1), 3, 19},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.datum.toString().toStdString());
        for (qint32 gefragt : {1, 2, 3}) {
            double satz = -1;
            qint32 id = -1;
            const bool ergebnis = objMwSt().StandardGueltig(gefragt, QDateTime(f.datum, QTime(0, 0)), satz, id);
            EXPECT_EQ(ergebnis, gefragt == f.id);
            // The winner is written also when the answer is no.
            EXPECT_EQ(id, f.id);
            EXPECT_DOUBLE_EQ(satz, f.satz);
        }
    }
}

TEST_F(RechnungsTest, StandardRateWithoutAnyLeavesOutputs)
{
    fx.mwst(1, 7, QVariant(), QVariant());
    double satz = -1;
    qint32 id = -1;
    EXPECT_FALSE(objMwSt().StandardGueltig(0, QDateTime(QDate(2020, 1, 1), QTime(0, 0)), satz, id));
    EXPECT_EQ(id, -1);
    EXPECT_DOUBLE_EQ(satz, -1);
    EXPECT_EQ(objMwSt().IDMwSTStandardVonDatum(QStringLiteral("01.01.2020")), 0);
    EXPECT_DOUBLE_EQ(objMwSt().MwSTSSatztandardVonDatum(QStringLiteral("01.01.2020")), 0);
    // A valid rate without a standard one sets no current rate.
    AktuellerMwStSatz = 5;
    EXPECT_EQ(objMwSt().AktuelleMwStErmitteln(false, QStringLiteral("01.01.2020")), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(AktuellerMwStSatz, 5);
}

TEST_F(RechnungsTest, StandardRateOfADateIsTheOneStandardGueltigDelivers)
{
    // 19 % is still valid but no longer the standard: the first valid
    // standard row (19 %) answers with the standard of that day.
    fx.mwst(1, 19, QVariant(), QDate(2020, 12, 31), QVariant(), true, QDate(2020, 7, 1));
    fx.mwst(2, 16, QDate(2020, 7, 1), QVariant(), QVariant(), true);
    EXPECT_EQ(objMwSt().IDMwSTStandardVonDatum(QStringLiteral("15.09.2020")), 2);
    EXPECT_DOUBLE_EQ(objMwSt().MwSTSSatztandardVonDatum(QStringLiteral("15.09.2020")), 16);
    EXPECT_EQ(liste(objMwSt().AktuelleMwStErmitteln(false, QStringLiteral("15.09.2020"))), QStringLiteral("1,2"));
    EXPECT_DOUBLE_EQ(AktuellerMwStSatz, 16);
    EXPECT_EQ(objMwSt().IDMwSTStandardVonDatum(QStringLiteral("15.06.2020")), 1);
}

TEST_F(RechnungsTest, ValidityCountsItsLastDay)
{
    fx.mwst(1, 19, QDate(2020, 1, 1), QDate(2020, 6, 30), QVariant(), true);
    EXPECT_EQ(objMwSt().AktuelleMwStErmitteln(false, QStringLiteral("30.06.2020")), QStringLiteral("1"));
    EXPECT_EQ(objMwSt().AktuelleMwStErmitteln(false, QStringLiteral("01.01.2020")), QStringLiteral("1"));
    EXPECT_EQ(objMwSt().IDMwSTStandardVonDatum(QStringLiteral("30.06.2020")), 1);
    EXPECT_EQ(objMwSt().IDMwSTStandardVonDatum(QStringLiteral("01.07.2020")), 0);
}

TEST_F(RechnungsTest, SuccessorChain)
{
    fx.mwstSätze();
    const QVariant leer;
    fx.mwst(30, 10, leer, QDate(2000, 12, 31), 31);
    fx.mwst(31, 12, leer, QDate(2001, 12, 31), 30);
    fx.mwst(40, 9, leer, QDate(2010, 12, 31), 41);
    fx.mwst(41, 10, QDate(2011, 2, 1), leer);
    fx.mwst(50, 8, leer, QDate(2000, 12, 31));
    struct Fall {
        qint32 von;
        const char *datum;
        bool gefunden;
        qint32 id;
        QVariant satz;
    } fälle[] = {
        {10, "15.03.2007", true, 11, 19.0}, {11, "15.03.2006", true, 10, 16.0}, {20, "15.09.2020", true, 21, 5.0},
        {20, "15.03.2021", true, 22, 7.0},  {22, "15.03.2019", true, 20, 7.0},  {13, "15.03.2006", true, 10, 16.0},
        {10, "15.03.2026", true, 13, 19.0}, {12, "01.10.2020", true, 12, 16.0},
        // A cycle and a date between a rate and its successor end the search.
        {30, "01.01.2010", false, -1, QVariant()}, {40, "15.01.2011", false, -1, QVariant()},
        {41, "15.03.2009", true, 40, 9.0}, {22, "15.03.1990", true, 20, 7.0},
        {31, "01.01.2002", false, -1, QVariant()}, {41, "15.01.2011", false, -1, QVariant()},
        // A rate that starts after the date without a predecessor, and one
        // that expired without a successor.
        {10, "15.03.1990", false, -1, QVariant()}, {50, "01.01.2005", false, -1, QVariant()},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(f.von).arg(QString::fromLatin1(f.datum)).toStdString());
        clsMWST &mwst = objMwSt();
        mwst.GueltSteuerSatz = 99.0;
        qint32 id = 99;
        EXPECT_EQ(mwst.GueltigerMwstSatzFinden(f.von, QString::fromLatin1(f.datum), id), f.gefunden);
        EXPECT_EQ(id, f.id);
        EXPECT_EQ(mwst.GueltSteuerSatz.isNull(), f.satz.isNull());
        if (!f.satz.isNull()) {
            EXPECT_DOUBLE_EQ(mwst.GueltSteuerSatz.toDouble(), f.satz.toDouble());
        }
    }
    // An unknown key leaves both outputs as they were.
    objMwSt().GueltSteuerSatz = 99.0;
    qint32 id = 99;
    EXPECT_FALSE(objMwSt().GueltigerMwstSatzFinden(77, QStringLiteral("15.03.2019"), id));
    EXPECT_FALSE(objMwSt().GueltigerMwstSatzFinden(QVariant(), QStringLiteral("15.03.2019"), id));
    EXPECT_EQ(id, 99);
    EXPECT_DOUBLE_EQ(objMwSt().GueltSteuerSatz.toDouble(), 99.0);
}

TEST_F(RechnungsTest, EmptyTableGetsTheDefaultRateOnce)
{
    const QString erste = objMwSt().AktuelleMwStErmitteln(true, QStringLiteral("15.03.2019"));
    ASSERT_EQ(fx.anzahl(QStringLiteral("tbSteuerschluessel")), 1);
    EXPECT_EQ(erste, fx.wert(QStringLiteral("SELECT IDSteuerschluessel FROM tbSteuerschluessel")).toString());
    EXPECT_DOUBLE_EQ(AktuellerMwStSatz, 19);
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT count(*) FROM tbSteuerschluessel WHERE Steuersatz = 19 AND Standard <> 0 "
                                     "AND GUeltigseit IS NULL AND GUeltigBis IS NULL AND IDNachfolger IS NULL "
                                     "AND StandardGueltigBis IS NULL"))
                  .toInt(),
              1);
    EXPECT_EQ(objMwSt().AktuelleMwStErmitteln(true, QStringLiteral("01.01.2030")), erste);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbSteuerschluessel")), 1);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(RechnungsTest, RatesButNoneValidInsertNothing)
{
    fx.mwst(13, 19, QDate(2021, 1, 1), QVariant(), QVariant(), true);
    fx.mwst(22, 7, QDate(2021, 1, 1), QVariant());
    AktuellerMwStSatz = 7;
    antworten.answer(plat::vbOK);
    EXPECT_EQ(objMwSt().AktuelleMwStErmitteln(true, QStringLiteral("15.03.2019")), QString());
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbSteuerschluessel")), 2);
    EXPECT_DOUBLE_EQ(AktuellerMwStSatz, 7);
    ASSERT_EQ(antworten.messages().size(), 1);
    const plat::DialogRecord box = antworten.messages()[0];
    EXPECT_EQ(box.text, kNichtFestgelegt);
    EXPECT_EQ(box.icon, plat::Icon::None);
    EXPECT_EQ(box.buttons, plat::Buttons::OK);
    EXPECT_EQ(box.title, plat::applicationTitle());
}

TEST_F(RechnungsTest, ErrorsOfTheRateQuestionAreShown)
{
    // A text that is no date.
    antworten.answer(plat::vbOK);
    EXPECT_EQ(objMwSt().AktuelleMwStErmitteln(false, QStringLiteral("32.13.2020")), QString());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, plat::VbError::standardDescription(plat::err::TypeMismatch));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    // The other operations let the error reach the caller.
    EXPECT_THROW(objMwSt().IDMwSTStandardVonDatum(QStringLiteral("kein Datum")), plat::VbError);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbSteuerschluessel")), 0);
}

TEST_F(RechnungsTest, RateInUseAndHighestKey)
{
    EXPECT_EQ(objMwSt().LetzteNummer(), -1);
    fx.mwstSätze();
    fx.belegung(5);
    fx.posten(5, {{QStringLiteral("IDSteuerschlüssel"), 20}});
    EXPECT_EQ(objMwSt().LetzteNummer(), 22);
    fx.mwst(3, 10, QVariant(), QVariant());
    EXPECT_EQ(objMwSt().LetzteNummer(), 22);
    EXPECT_TRUE(objMwSt().MWSTInGebrauch(20));  // an item uses it
    EXPECT_TRUE(objMwSt().MWSTInGebrauch(13));  // a successor
    EXPECT_FALSE(objMwSt().MWSTInGebrauch(10)); // the first of its chain
    EXPECT_FALSE(objMwSt().MWSTInGebrauch(99));
}

TEST_F(RechnungsTest, SharedVatObjectIsCreatedAgainAfterItsRelease)
{
    clsMWST *erstes = &objMwSt();
    erstes->GueltSteuerSatz = 7.0;
    EXPECT_EQ(&objMwSt(), erstes);
    objMwStFreigeben();
    EXPECT_TRUE(objMwSt().GueltSteuerSatz.isNull());
}
