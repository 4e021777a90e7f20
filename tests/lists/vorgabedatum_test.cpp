// The default day of the meal lists: its window and the proposal it sets.
#include "main/lists/essenslisten.h"
#include "main/lists/frmvorgabedatum.h"

#include "tests/lists/listen_support.h"

#include <QRadioButton>

using namespace stavenor;
using namespace listentest;

namespace {

class Vorgabedatum : public ListenTest {
protected:
    QVariant gespeichert()
    {
        return wert(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = 'VorgabeDatum'"));
    }
    static QRadioButton *option(frmVorgabedatum &f, int i)
    {
        return f.findChild<QRadioButton *>(QStringLiteral("opDatum_%1").arg(i));
    }
};

TEST_F(Vorgabedatum, OhneZeileWirdHeuteAngelegtUndGewählt)
{
    VorgabeDatumListen = 1;
    frmVorgabedatum f;
    f.Form_Load();
    EXPECT_EQ(gespeichert(), QVariant(QStringLiteral("0")));
    EXPECT_EQ(wert(QStringLiteral("SELECT count(*) FROM tblParameter WHERE Satz = 'VorgabeDatum'")).toInt(), 1);
    EXPECT_TRUE(option(f, 0)->isChecked());
    EXPECT_FALSE(option(f, 1)->isChecked());
    EXPECT_EQ(VorgabeDatumListen, 0);
}

TEST_F(Vorgabedatum, MorgenWirdSofortGespeichertUndVorgeschlagen)
{
    {
        frmVorgabedatum f;
        f.Form_Load();
        option(f, 1)->click();
        EXPECT_EQ(gespeichert(), QVariant(QStringLiteral("1")));
        EXPECT_EQ(VorgabeDatumListen, 1);
        f.cmdAbbrechen_Click();
    }
    {
        frmVorgabedatum f;
        f.Form_Load();
        EXPECT_TRUE(option(f, 1)->isChecked());
    }
    EXPECT_EQ(gespeichert(), QVariant(QStringLiteral("1")));
    antworten.cancelInput();
    FrühstückslisteErstellen(gitter, false, kHeute);
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].proposed, QStringLiteral("11.05.2026"));
}

TEST_F(Vorgabedatum, EinFremderWertEndetInDerFalle)
{
    sql(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES ('VorgabeDatum', '7')"));
    VorgabeDatumListen = 1;
    antworten.answer(plat::vbOK);
    frmVorgabedatum f;
    f.Form_Load();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_FALSE(option(f, 0)->isChecked());
    EXPECT_FALSE(option(f, 1)->isChecked());
    EXPECT_EQ(VorgabeDatumListen, 1);
    EXPECT_EQ(gespeichert(), QVariant(QStringLiteral("7")));
}

} // namespace
