// The help window on shared or own addresses, byte for byte, and the window
// of the choice with the start's question around it.
#include "main/guests/frmadresshilfe.h"
#include "main/startup/installation.h"
#include "main/startup/programmstart.h"
#include "platform/core/dialogs.h"
#include "platform/core/settingsstore.h"
#include "platform/gui/controlevents.h"
#include "tests/support/testenv.h"

#include <QAbstractButton>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace stavenor;

namespace {

TEST(AdressHilfe, TheTextIsTheNineLinesWithTheirBreaksAndTrailingBlanks)
{
    const QByteArray erwartet =
        "An dieser Stelle m\xC3\xBCssen Sie zwischen folgenden beiden Varianten entscheiden:\r\n"
        "\r\n"
        "Option 1 (vorhandene Adressen des Radiridev benutzen) bedeutet:\r\n"
        "Beide Programme, sowohl der Stavenor als auch die zweite oder dritte Instanz des Radiridev arbeiten mit "
        "ein und denselben Adressdaten. Die Daten k\xC3\xB6nnen von beiden Anwendungen benutzt und ge\xC3\xA4ndert "
        "werden.\r\n"
        "\r\n"
        "Option 2 (Eigene Adressen benutzen) bedeutet: \r\n"
        "Das Programm Stavenor und die zweite oder dritte Instanz laufen v\xC3\xB6llig unabh\xC3\xA4ngig "
        "voneinander. \r\n"
        "\r\n"
        "Beide Optionen lassen sich sp\xC3\xA4ter nicht mehr \xC3\xA4ndern!";
    EXPECT_EQ(AdressHilfeText().toUtf8(), erwartet);
    EXPECT_EQ(AdressHilfeText().split(QStringLiteral("\r\n")).size(), 9);

    frmAdressHilfe hilfe;
    EXPECT_EQ(hilfe.windowTitle(), "Hilfe Adressenbenutzung");
    auto *text = qobject_cast<QPlainTextEdit *>(hilfe.Steuerelement(QStringLiteral("txtHiilfe")));
    ASSERT_NE(text, nullptr);
    // The box shows each CR LF as one line break.
    EXPECT_EQ(plat::text(text), QString(AdressHilfeText()).remove(QLatin1Char('\r')));
    hilfe.show();
    plat::press(qobject_cast<QAbstractButton *>(hilfe.Steuerelement(QStringLiteral("cmdAbbrechen"))));
    EXPECT_FALSE(hilfe.isVisible());
}

class Adressbenutzung : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    int gefragt = 0;

    void SetUp() override
    {
        AdressbenutzungWahl() = [this] {
            ++gefragt;
            return AdressbenutzungFragen();
        };
    }
    void TearDown() override
    {
        AdressbenutzungWahl() = nullptr;
        frmAdressBenutzung::BeimZeigen() = nullptr;
        frmAdressHilfe::BeimZeigen() = nullptr;
    }
    static QString wert(short n)
    {
        return plat::getSetting(kAnwendung, kAbschnitt, QStringLiteral("Instanz") + QString::number(n));
    }
    static void drücken(frmAdressBenutzung &w, const char *name)
    {
        plat::press(qobject_cast<QAbstractButton *>(w.Steuerelement(QString::fromUtf8(name))));
    }
};

TEST_F(Adressbenutzung, OkStoresTheChosenOptionOnceAndInstallationZeroIsNeverAsked)
{
    QStringList hilfe;
    frmAdressHilfe::BeimZeigen() = [&hilfe](frmAdressHilfe &h) { hilfe << h.windowTitle(); };
    frmAdressBenutzung::BeimZeigen() = [](frmAdressBenutzung &w) {
        EXPECT_EQ(w.windowTitle(), "Adressenbenutzung");
        EXPECT_EQ(plat::text(w.Steuerelement(QStringLiteral("optAdressen"), 0)),
                  "Option 1 (vorhandene Adressen des Radiridev benutzen)");
        EXPECT_EQ(plat::text(w.Steuerelement(QStringLiteral("optAdressen"), 1)), "Option 2 (Eigene Adressen benutzen)");
        drücken(w, "cmdHilfe");
        plat::setCheckValue(w.Steuerelement(QStringLiteral("optAdressen"), 0), 1);
        drücken(w, "cmdOK");
    };
    AdressbenutzungKlären(0);
    EXPECT_EQ(gefragt, 0);
    EXPECT_TRUE(wert(0).isEmpty());
    AdressbenutzungKlären(1);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(hilfe, QStringList{QStringLiteral("Hilfe Adressenbenutzung")});
    EXPECT_EQ(wert(1), "AdrAusBel");
    AdressbenutzungKlären(1);
    EXPECT_EQ(gefragt, 1);

    frmAdressBenutzung::BeimZeigen() = [](frmAdressBenutzung &w) {
        plat::setCheckValue(w.Steuerelement(QStringLiteral("optAdressen"), 1), 1);
        drücken(w, "cmdOK");
    };
    AdressbenutzungKlären(2);
    EXPECT_EQ(wert(2), "AdrEinzeln");
    EXPECT_EQ(wert(1), "AdrAusBel");
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Adressbenutzung, WithoutAChoiceOkAsksForOneAndTheFrameStoresNothing)
{
    frmAdressBenutzung::BeimZeigen() = [this](frmAdressBenutzung &w) {
        const qsizetype vorher = antworten.messages().size();
        antworten.answer(plat::vbOK);
        drücken(w, "cmdOK");
        ASSERT_EQ(antworten.messages().size(), vorher + 1);
        EXPECT_EQ(antworten.messages().last().text, "Bitte wählen Sie eine der beiden Optionen aus.");
        EXPECT_TRUE(w.isVisible());
        w.close();
    };
    AdressbenutzungKlären(1);
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(wert(1).isEmpty());
    // The next start asks again.
    AdressbenutzungKlären(1);
    EXPECT_EQ(gefragt, 2);
    EXPECT_TRUE(wert(1).isEmpty());
}

} // namespace
