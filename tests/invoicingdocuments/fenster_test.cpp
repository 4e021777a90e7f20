// The settings windows of document numbers and reservation numbers.
#include "tests/invoicingdocuments/dokumenttest.h"

#include "main/invoicing/frmbenummer.h"
#include "main/invoicing/frmrenummer.h"
#include "main/startup/einstellungswerte.h"

#include "platform/core/heute.h"
#include "platform/gui/controlevents.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace stavenor;

namespace {

class Fenster : public DokumentTest {
protected:
    plat::FesteUhr uhr{QDate(2026, 12, 12)};

    void SetUp() override
    {
        DokumentTest::SetUp();
        fx.db().execute(QStringLiteral("DELETE FROM tblParameter WHERE Satz = 'ReNummer' OR Satz = 'BeNummer'"));
    }

    void zeile(const QString &satz, const QVariantMap &felder)
    {
        QVariantMap f = felder;
        f.insert(QStringLiteral("Satz"), satz);
        fx.einfügen(QStringLiteral("tblParameter"), f);
    }

    QVariant feld(const QString &satz, const QString &name)
    {
        return fx.wert(QStringLiteral("SELECT %1 FROM tblParameter WHERE Satz = ?").arg(name), {satz});
    }

    static QString text(NummernFenster &w, const char *name) { return plat::text(w.control(QString::fromLatin1(name))); }
    static QComboBox *datum(NummernFenster &w) { return static_cast<QComboBox *>(w.control(QStringLiteral("cboDatum"))); }
    static bool gewählt(NummernFenster &w, const char *gruppe, int i)
    {
        return plat::checkValue(w.control(QString::fromLatin1(gruppe), i)) != 0;
    }
};

TEST_F(Fenster, DocumentNumbersWindowCreatesAMissingRow)
{
    frmRenummer w;
    EXPECT_EQ(feld("ReNummer", "F1").toString(), QString());
    EXPECT_EQ(feld("ReNummer", "F2").toString(), QString());
    EXPECT_EQ(feld("ReNummer", "F3").toString(), QStringLiteral("-1"));
    EXPECT_EQ(feld("ReNummer", "F4").toString(), QStringLiteral("Alle"));
    EXPECT_EQ(feld("ReNummer", "F5").toString(), QStringLiteral("Alle"));
    EXPECT_EQ(text(w, "txtVor"), QString());
    EXPECT_EQ(datum(w)->currentIndex(), -1);
    EXPECT_EQ(datum(w)->count(), 9);
    EXPECT_TRUE(gewählt(w, "opFreie", 0));
    EXPECT_TRUE(gewählt(w, "opFreieAngebot", 0));
    EXPECT_FALSE(w.NummernGeändert());
    EXPECT_FALSE(w.WirdGeladen());
    EXPECT_EQ(w.SSTab1()->count(), 6);
    EXPECT_EQ(w.SSTab1()->tabText(0), QStringLiteral("Nummernvergabe"));
    EXPECT_EQ(w.SSTab1()->tabText(5), QStringLiteral("Druckoptionen Rechnung"));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Fenster, RowWithoutF5GetsAlleAndADamagedPositionFindsItsFormat)
{
    zeile(QStringLiteral("ReNummer"), {{QStringLiteral("F1"), QStringLiteral("Üb")},
                                       {QStringLiteral("F2"), QStringLiteral("yyyy")},
                                       {QStringLiteral("F3"), QStringLiteral("x")},
                                       {QStringLiteral("F4"), QStringLiteral("Freilassen")}});
    frmRenummer w;
    EXPECT_EQ(feld("ReNummer", "F5").toString(), QStringLiteral("Alle"));
    EXPECT_EQ(datum(w)->currentText(), QStringLiteral("Jahr vierstellig (2002)"));
    EXPECT_TRUE(gewählt(w, "opFreie", 1));
    EXPECT_TRUE(gewählt(w, "opFreieAngebot", 0));
    EXPECT_FALSE(w.WirdGeladen());
    EXPECT_FALSE(w.NummernGeändert());
    EXPECT_EQ(text(w, "txtRenummerBeispiel"), QStringLiteral("R Üb 0123 2026"));
    EXPECT_TRUE(antworten.records().isEmpty());

    EXPECT_EQ(DatumsteilPosition(QStringLiteral("9"), QStringLiteral("ww yy")), 7);
    EXPECT_EQ(DatumsteilPosition(QVariant(), QVariant()), -1);
    EXPECT_EQ(DatumsteilPosition(QString(), QStringLiteral("qq")), -1);
    EXPECT_EQ(DatumsteilPosition(QStringLiteral("-1"), QStringLiteral("yy")), -1);
}

TEST_F(Fenster, ExampleShowsPrefixSampleAndTodaysDatePart)
{
    frmRenummer w;
    plat::setText(w.control(QStringLiteral("txtVor")), QStringLiteral("Üb"));
    EXPECT_EQ(text(w, "txtRenummerBeispiel"), QStringLiteral("R Üb 0123"));
    plat::setListIndex(datum(w), 1);
    EXPECT_EQ(text(w, "txtRenummerBeispiel"), QStringLiteral("R Üb 0123 2026"));
    plat::setListIndex(datum(w), 7);
    EXPECT_EQ(text(w, "txtRenummerBeispiel"), QStringLiteral("R Üb 0123 50 26"));
    plat::FesteUhr silvester(QDate(2026, 12, 31));
    plat::setListIndex(datum(w), 8);
    EXPECT_EQ(text(w, "txtRenummerBeispiel"), QStringLiteral("R Üb 0123 53 2026"));
    EXPECT_TRUE(w.NummernGeändert());
}

TEST_F(Fenster, SavingSetsTheRowAndTheNumberingAtOnce)
{
    frmRenummer w;
    plat::setText(w.control(QStringLiteral("txtVor")), QStringLiteral("Üb"));
    plat::setListIndex(datum(w), 1);
    plat::setCheckValue(w.control(QStringLiteral("opFreie"), 1), 1);
    w.cmdSpeichern_Click();
    EXPECT_FALSE(w.NummernGeändert());
    EXPECT_EQ(feld("ReNummer", "F1").toString(), QStringLiteral("Üb"));
    EXPECT_EQ(feld("ReNummer", "F2").toString(), QStringLiteral("yyyy"));
    EXPECT_EQ(feld("ReNummer", "F3").toString(), QStringLiteral("1"));
    EXPECT_EQ(feld("ReNummer", "F4").toString(), QStringLiteral("Freilassen"));
    EXPECT_EQ(feld("ReNummer", "F5").toString(), QStringLiteral("Alle"));
    clsRechnung &r = objRechnung();
    EXPECT_EQ(r.VorNummer, QStringLiteral("Üb"));
    EXPECT_EQ(r.NachNummer, QStringLiteral("yyyy"));
    EXPECT_EQ(r.FreieFüllen, QStringLiteral("Freilassen"));
    EXPECT_EQ(r.FreieFüllenAngebot, QStringLiteral("Alle"));

    fx.dokument(1, {{QStringLiteral("ReZaehler"), 15}});
    fx.belegung(5);
    const qint32 nummer = erstellen({{5, 0}});
    EXPECT_EQ(kopf(nummer, "ReNummer_eigen").toString(), QStringLiteral("R Üb 0016 2026"));

    plat::setListIndex(datum(w), -1);
    w.cmdSpeichern_Click();
    EXPECT_EQ(feld("ReNummer", "F2").toString(), QString());
    EXPECT_EQ(feld("ReNummer", "F3").toString(), QStringLiteral("-1"));
    EXPECT_EQ(r.NachNummer, QString());
}

TEST_F(Fenster, TypingIntoTheListOrTheSampleChangesNothing)
{
    frmRenummer w;
    w.show();
    QWidget *muster = w.control(QStringLiteral("txtRenummer"));
    QTest::keyClicks(datum(w), QStringLiteral("Jm"));
    QTest::keyClicks(muster, QStringLiteral("99"));
    EXPECT_EQ(datum(w)->currentIndex(), -1);
    EXPECT_EQ(plat::text(muster), QStringLiteral("0123"));
    EXPECT_FALSE(w.NummernGeändert());
}

TEST_F(Fenster, LeavingTheTabAsksOnceAndClosingAsksAfterAChange)
{
    frmRenummer w;
    w.show();
    plat::setText(w.control(QStringLiteral("txtVor")), QStringLiteral("Üb"));
    antworten.answer(plat::vbNo);
    w.SSTab1()->setCurrentIndex(1);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Änderungen speichern?"));
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Pension Seeblick"));
    EXPECT_FALSE(w.NummernGeändert());
    EXPECT_EQ(text(w, "txtVor"), QStringLiteral("Üb"));
    w.close();
    EXPECT_EQ(antworten.messages().size(), 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(feld("ReNummer", "F1").toString(), QString());

    frmRenummer zwei;
    zwei.show();
    plat::setCheckValue(zwei.control(QStringLiteral("opFreieAngebot"), 1), 1);
    antworten.answer(plat::vbCancel);
    zwei.close();
    EXPECT_TRUE(zwei.isVisible());
    EXPECT_EQ(antworten.messages().last().buttons, plat::Buttons::YesNoCancel);
    antworten.answer(plat::vbYes);
    zwei.close();
    EXPECT_FALSE(zwei.isVisible());
    EXPECT_EQ(feld("ReNummer", "F5").toString(), QStringLiteral("Freilassen"));
}

TEST_F(Fenster, ReservationNumbersWindow)
{
    frmBeNummer w;
    EXPECT_EQ(feld("BeNummer", "F1").toString(), QString());
    EXPECT_EQ(feld("BeNummer", "F3").toString(), QStringLiteral("-1"));
    EXPECT_EQ(feld("BeNummer", "F4").toString(), QStringLiteral("Alle"));
    EXPECT_EQ(w.SSTab1()->tabText(0), QStringLiteral("Reservierungsnummern"));
    EXPECT_TRUE(gewählt(w, "opFreie", 0));
    EXPECT_EQ(text(w, "txtBeNummer"), QStringLiteral("123"));

    plat::setText(w.control(QStringLiteral("txtVor")), QStringLiteral("Üb"));
    plat::setListIndex(datum(w), 0);
    EXPECT_EQ(text(w, "txtBeNummerBeispiel"), QStringLiteral("Üb 123 26"));
    plat::setText(w.control(QStringLiteral("txtVor")), QString());
    EXPECT_EQ(text(w, "txtBeNummerBeispiel"), QStringLiteral(" 123 26"));

    plat::setText(w.control(QStringLiteral("txtVor")), QStringLiteral("B-"));
    plat::setCheckValue(w.control(QStringLiteral("opFreie"), 1), 1);
    w.cmdSpeichern_Click();
    EXPECT_EQ(BeNummerPräfix, QStringLiteral("B-"));
    EXPECT_EQ(BeNummerDatumsformat, QStringLiteral("yy"));
    EXPECT_EQ(BeNummerModus, QStringLiteral("Freilassen"));
    EXPECT_EQ(feld("BeNummer", "F2").toString(), QStringLiteral("yy"));
    EXPECT_EQ(feld("BeNummer", "F3").toString(), QStringLiteral("0"));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Fenster, ReservationNumbersWindowAsksOnlyAtItsCloseButton)
{
    {
        frmBeNummer w;
        w.show();
        plat::setText(w.control(QStringLiteral("txtVor")), QStringLiteral("Üb"));
        w.close();
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(antworten.records().isEmpty());
        EXPECT_EQ(feld("BeNummer", "F1").toString(), QString());
    }
    frmBeNummer w;
    w.show();
    plat::setText(w.control(QStringLiteral("txtVor")), QStringLiteral("Üb"));
    antworten.answer(plat::vbCancel);
    w.cmdSchliessen_Click();
    EXPECT_TRUE(w.isVisible());
    antworten.answer(plat::vbYes);
    w.cmdSchliessen_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(antworten.messages().size(), 2);
    EXPECT_EQ(feld("BeNummer", "F1").toString(), QStringLiteral("Üb"));
    EXPECT_EQ(BeNummerPräfix, QStringLiteral("Üb"));
}

TEST_F(Fenster, ReservationNumbersWindowWithADamagedPositionKeepsItsRule)
{
    zeile(QStringLiteral("BeNummer"), {{QStringLiteral("F1"), QStringLiteral("Üb")},
                                       {QStringLiteral("F2"), QStringLiteral("mm yy")},
                                       {QStringLiteral("F3"), QString()},
                                       {QStringLiteral("F4"), QStringLiteral("Freilassen")}});
    frmBeNummer w;
    w.show();
    EXPECT_EQ(datum(w)->currentText(), QStringLiteral("Monat + Jahr (01 02)"));
    EXPECT_TRUE(gewählt(w, "opFreie", 1));
    EXPECT_FALSE(w.EinstellungGeändert());
    EXPECT_EQ(text(w, "txtBeNummerBeispiel"), QStringLiteral("Üb 123 12 26"));
    // Nothing changed: the close button closes without a question.
    w.cmdSchliessen_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(feld("BeNummer", "F4").toString(), QStringLiteral("Freilassen"));
}

} // namespace
