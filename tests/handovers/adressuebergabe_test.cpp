// The reservation dialog's start of the address program and the take-over of
// the address it hands back on the clipboard; the further-guests entry.
#include "tests/handovers/uebergabe_support.h"
#include "main/guests/frmweitere.h"

#include "main/guests/gastpanel.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "platform/gui/controlstate.h"

#include <QAction>

using namespace stavenor;

namespace uebergabetest {
namespace {

const QString kZusatzmodul = QStringLiteral("Die Adressverwaltung ist als Zusatzmodul erhältlich.");

class Adressuebergabe : public UebergabeTest {
protected:
    QStringList weitereTabellen() const override { return {QStringLiteral("WeitereGäste")}; }
    plat::DataCombo *gast(ReservierungsFenster *f) { return qobject_cast<plat::DataCombo *>(s(f, "cboGastNeu")); }
    static void menü(ReservierungsFenster *f, const char *name)
    {
        f->Menüeintrag(QString::fromUtf8(name))->trigger();
    }
    // The reservation of guest 1 with the focus in the guest box.
    ReservierungsFenster *mitGast1()
    {
        restest::Zeile z;
        speichern(z);
        ReservierungsFenster *f = öffnen(1);
        if (f)
            gast(f)->setFocus();
        return f;
    }
};

TEST_F(Adressuebergabe, WithoutTheProgramOnlyTheMessageShows)
{
    ReservierungsFenster *f = mitGast1();
    ASSERT_NE(f, nullptr);
    antworten.answer(plat::vbOK);
    menü(f, "mnuAdressen");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).text, kZusatzmodul);
    EXPECT_EQ(antworten.messages().at(0).title, restest::kTitel);
    EXPECT_TRUE(starter.calls.isEmpty());
    EXPECT_FALSE(f->Adressen().timeAdresse.isActive());
    EXPECT_FALSE(f->Gäste().AdressverwaltungGestartet);
}

TEST_F(Adressuebergabe, StartsWithTheGuestsIdOrNone)
{
    programmAnlegen("adress");
    sql("INSERT INTO Address (ID, LastName, FirstName) VALUES (17, 'Zeller', 'Jana')");
    restest::Zeile z;
    z.gast = 17;
    speichern(z);
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    QTest::mouseDClick(gast(f)->lineEdit(), Qt::LeftButton);
    ASSERT_EQ(starter.calls.size(), 1);
    EXPECT_TRUE(starter.calls.at(0).binary.endsWith(QStringLiteral("/adress")));
    EXPECT_EQ(starter.calls.at(0).arguments, "17");
    EXPECT_TRUE(f->Adressen().timeAdresse.isActive());
    EXPECT_TRUE(f->Gäste().AdressverwaltungGestartet);
    menü(f, "mnuAdressen");
    EXPECT_EQ(starter.calls.at(1).arguments, "17");
    frmReservierung::Instanz().Schließen();

    // The menu without a chosen guest: no ID.
    f = neu();
    ASSERT_NE(f, nullptr);
    menü(f, "mnuAdressen");
    ASSERT_EQ(starter.calls.size(), 3);
    EXPECT_EQ(starter.calls.at(2).arguments, "");
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Adressuebergabe, ASecondStartClosesTheOpenAddressProgram)
{
    programmAnlegen("adress");
    Fensterprogramm offen(QStringLiteral("Adressverwaltung Version 4.01"));
    ASSERT_TRUE(warten([] { return FensterSuchen(true, QStringLiteral("adressverwaltung")); }));
    ReservierungsFenster *f = mitGast1();
    ASSERT_NE(f, nullptr);
    menü(f, "mnuAdressen");
    EXPECT_TRUE(beendet(offen.prozess));
    EXPECT_EQ(starter.calls.size(), 1);
}

TEST_F(Adressuebergabe, TheAnswerIsTakenOverFromTheGuestBoxOnly)
{
    ReservierungsFenster *f = mitGast1();
    ASSERT_NE(f, nullptr);
    f->Adressen().timeAdresse.start();
    // The focus elsewhere: nothing is taken over, the clipboard is cleared.
    s(f, "fldInfo")->setFocus();
    plat::ipc::setClipboardText(QStringLiteral("2"));
    f->Adressen().AdressUebernahme();
    EXPECT_EQ(gast(f)->boundText().toString(), "1");
    EXPECT_EQ(plat::ipc::clipboardText(), "");
    EXPECT_FALSE(f->Adressen().timeAdresse.isActive());

    // No number, or 0: nothing is taken over either.
    gast(f)->setFocus();
    for (const char *antwort : {"abc", "0"}) {
        SCOPED_TRACE(antwort);
        plat::ipc::setClipboardText(QString::fromLatin1(antwort));
        f->Adressen().AdressUebernahme();
        EXPECT_EQ(gast(f)->boundText().toString(), "1");
        EXPECT_EQ(plat::ipc::clipboardText(), "");
    }
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Adressuebergabe, TheSameAddressIsReadAgainWithoutAQuestion)
{
    ReservierungsFenster *f = mitGast1();
    ASSERT_NE(f, nullptr);
    f->Gäste().AdressverwaltungGestartet = true;
    // The address program changed the address.
    sql("UPDATE Address SET FirstName = 'Annette' WHERE ID = 1");
    plat::ipc::setClipboardText(QStringLiteral("1"));
    f->Adressen().AdressUebernahme();
    EXPECT_EQ(text(f, "txtVorname"), "Annette");
    EXPECT_EQ(gast(f)->boundText().toString(), "1");
    EXPECT_TRUE(plat::isLocked(s(f, "txtVorname")));
    EXPECT_FALSE(f->NeueAdresse);
    EXPECT_FALSE(f->AdresseBearbeiten);
    EXPECT_FALSE(f->Gäste().AdressverwaltungGestartet);
    EXPECT_EQ(plat::ipc::clipboardText(), "");

    // Another address while the reservation cannot be saved: kept, refreshed.
    sql("UPDATE Address SET FirstName = 'Anna' WHERE ID = 1");
    s(f, "cmdReservieren")->setEnabled(false);
    plat::ipc::setClipboardText(QStringLiteral("2"));
    f->Adressen().AdressUebernahme();
    EXPECT_EQ(gast(f)->boundText().toString(), "1");
    EXPECT_EQ(text(f, "txtVorname"), "Anna");
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Adressuebergabe, AnotherAddressIsTakenOverAfterTheQuestion)
{
    ReservierungsFenster *f = mitGast1();
    ASSERT_NE(f, nullptr);
    // Yes: a new address the address program created is shown.
    sql("INSERT INTO Address (ID, LastName, FirstName) VALUES (30, 'Neumann', 'Ida')");
    plat::ipc::setClipboardText(QStringLiteral("30"));
    antworten.answer(plat::vbYes);
    f->Adressen().AdressUebernahme();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).text, "Adresse übernehmen?");
    EXPECT_EQ(antworten.messages().at(0).title, "Adresse übernehmen");
    EXPECT_EQ(antworten.messages().at(0).buttons, plat::Buttons::YesNo);
    EXPECT_EQ(antworten.messages().at(0).icon, plat::Icon::Question);
    EXPECT_EQ(gast(f)->boundText().toString(), "30");
    EXPECT_EQ(text(f, "txtVorname"), "Ida");

    // No: the previous address comes back.
    plat::ipc::setClipboardText(QStringLiteral("2"));
    antworten.answer(plat::vbNo);
    f->Adressen().AdressUebernahme();
    EXPECT_EQ(gast(f)->boundText().toString(), "30");
    EXPECT_EQ(plat::ipc::clipboardText(), "");
    frmReservierung::Instanz().Schließen();

    // No without a previous address: the box stays empty.
    f = neu();
    ASSERT_NE(f, nullptr);
    gast(f)->setFocus();
    plat::ipc::setClipboardText(QStringLiteral("2"));
    antworten.answer(plat::vbNo);
    f->Adressen().AdressUebernahme();
    EXPECT_TRUE(gast(f)->boundText().isNull() || gast(f)->boundText().toString().isEmpty());
    EXPECT_EQ(antworten.messages().size(), 3);
}

TEST_F(Adressuebergabe, FurtherGuestsOfAnUnsavedReservationAreSavedFirst)
{
    QList<qint32> geöffnet;
    frmWeitere::BeimZeigen() = [&geöffnet](frmWeitere &w) { geöffnet << w.BelegungsID(); };
    ReservierungsFenster *f = neu();
    ASSERT_NE(f, nullptr);
    antworten.answer(plat::vbNo);
    menü(f, "mnuWeiterePersonen");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).text, "Die Änderungen müssen zunächst gespeichert werden. Jetzt speichern?");
    EXPECT_EQ(antworten.messages().at(0).title, restest::kTitel);
    EXPECT_TRUE(geöffnet.isEmpty());

    ReservierungsFenster::Speichern() = [](ReservierungsFenster &fenster) {
        plat::setText(fenster.Steuerelement(QStringLiteral("fldID")), QStringLiteral("77"));
        return true;
    };
    // The saved reservation has no further persons yet: the window asks
    // whether to take the guest over.
    antworten.answer(plat::vbYes).answer(plat::vbNo);
    menü(f, "mnuWeiterePersonen");
    EXPECT_EQ(geöffnet, QList<qint32>{77});
    // A saved reservation opens the window at once.
    antworten.answer(plat::vbNo);
    menü(f, "mnuWeiterePersonen");
    EXPECT_EQ(geöffnet, (QList<qint32>{77, 77}));
    EXPECT_EQ(antworten.messages().size(), 4);
    frmWeitere::BeimZeigen() = nullptr;
}

} // namespace
} // namespace uebergabetest
