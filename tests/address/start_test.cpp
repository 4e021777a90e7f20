// The address program's start, its folders and its hand-back.
#include "tests/address/detailtest.h"

namespace adresstest {
namespace {

using vovizu::frmAdressDetail;
using vovizu::frmSuchen;

class Start : public DetailTest {};

TEST_F(Start, DieBefehlszeileWähltFensterUndAdresse)
{
    adresseMit(QStringLiteral("Huber"));
    struct Fall {
        QStringList argumente;
        bool liste;
        bool detail;
        qint32 id;
    };
    const Fall faelle[] = {
        {{}, true, false, 0},
        {{QStringLiteral("")}, true, false, 0},
        {{QStringLiteral("alle")}, false, false, 0},
        {{QStringLiteral("Alle")}, false, true, 0},
        {{QStringLiteral("0")}, false, true, 0},
        {{QStringLiteral("abc")}, false, true, 0},
        {{QStringLiteral("-")}, false, true, 0},
        {{QStringLiteral(" ")}, false, true, 0},
        {{QStringLiteral("123abc")}, false, true, 123},
        {{QStringLiteral("12.5")}, false, true, 12},
        {{QStringLiteral("13.5")}, false, true, 14},
        {{QStringLiteral(" 4711")}, false, true, 4711},
        {{QStringLiteral("-5")}, false, true, -5},
    };
    for (const Fall &f : faelle) {
        const QString name = f.argumente.isEmpty() ? QStringLiteral("(keins)") : f.argumente.first();
        befehl(f.argumente);
        vovizu::AktuelleAdressID = 99;
        vovizu::ProgrammStart();
        EXPECT_EQ(vovizu::AktuelleAdressID, f.id) << name.toStdString();
        EXPECT_EQ(frmSuchen::Instanz() != nullptr, f.liste) << name.toStdString();
        frmAdressDetail *d = frmAdressDetail::Instanz();
        EXPECT_EQ(d != nullptr && d->isVisible(), f.detail) << name.toStdString();
        if (d && f.detail) {
            EXPECT_EQ(d->windowTitle(), "Adressverwaltung - Detail   Version 4.01");
            EXPECT_EQ(text(d, "txtIDAdresse"), QString::number(f.id));
            EXPECT_EQ(text(d, "txtName2"), QString());
            d->close();
            EXPECT_EQ(plat::ipc::clipboardText(), QString::number(f.id)) << name.toStdString();
        }
        if (frmSuchen *l = frmSuchen::Instanz())
            l->close();
        QApplication::processEvents();
        EXPECT_TRUE(meldungen().isEmpty()) << name.toStdString();
    }
}

TEST_F(Start, AlleÖffnetNichtsUndLässtDieZwischenablage)
{
    plat::ipc::setClipboardText(QStringLiteral("4711"));
    befehl({QStringLiteral("alle")});
    vovizu::ProgrammStart();
    EXPECT_EQ(beendet, 0);
    EXPECT_EQ(plat::ipc::clipboardText(), "4711");
    EXPECT_EQ(frmAdressDetail::Instanz(), nullptr);
}

TEST_F(Start, ÜberlaufUndFehlendeDatenbankEndenMitNull)
{
    plat::ipc::setClipboardText(QStringLiteral("4711"));
    befehl({QStringLiteral("2147483648")});
    antworten.answer(plat::vbOK);
    vovizu::ProgrammStart();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Überlauf");
    EXPECT_EQ(antworten.messages()[0].title, "Adressverwaltung");
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(plat::ipc::clipboardText(), "0");
    EXPECT_EQ(vovizu::objPfade, nullptr);
    antworten.clear();

    plat::saveSetting("Velmora", "Startup", "LokalDB", env.file("fehlt.mdb"));
    befehl({QStringLiteral("17")});
    antworten.answer(plat::vbOK);
    vovizu::ProgrammStart();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, plat::VbError::standardDescription(3024));
    EXPECT_EQ(antworten.messages()[0].title, "Adressverwaltung");
    EXPECT_EQ(beendet, 2);
    EXPECT_EQ(plat::ipc::clipboardText(), "0");
    EXPECT_EQ(frmAdressDetail::Instanz(), nullptr);
}

TEST_F(Start, FalschesKennwort)
{
    QFile ini(env.file("Velmora.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[Datenbank]\nPasswort=falsch\n");
    ini.close();
    befehl({QStringLiteral("alle")});
    antworten.answer(plat::vbOK);
    vovizu::ProgrammStart();
    EXPECT_EQ(meldungen(), QStringList{"Kein gültiges Kennwort."});
    EXPECT_EQ(beendet, 1);
}

TEST_F(Start, OrdnerUndBenutzerUndInstallation)
{
    befehl({QStringLiteral("alle")});
    vovizu::ProgrammStart();
    EXPECT_EQ(vovizu::WordOrdner, env.programFolder() + "/WordAusdrucke");
    EXPECT_EQ(vovizu::DatenOrdner, env.programFolder() + "/DatenQuellen");
    EXPECT_FALSE(QFile::exists(vovizu::WordOrdner));
    EXPECT_EQ(vovizu::BenutzerName, clsUser().NameDesUsers());
    ASSERT_NE(vovizu::objPfade, nullptr);
    EXPECT_EQ(vovizu::objPfade->LokalPfad, env.file(data::kLokal));

    plat::saveSetting("Velmora", "Adresse", "WordOrdner", "/srv/briefe");
    plat::saveSetting("Velmora", "Adresse", "DatenOrdner", "/srv/daten");
    // Installation 1 opens its own front end.
    plat::saveSetting("Velmora", "Startup", "LokalDB", env.file("fehlt.mdb"));
    plat::saveSetting("Velmora", "Startup", "lokalD1", env.file(data::kLokal));
    qputenv(vovizu::kInstallationsVariable, "1");
    vovizu::ProgrammStart();
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_EQ(vovizu::WordOrdner, "/srv/briefe");
    EXPECT_EQ(vovizu::DatenOrdner, "/srv/daten");
    ASSERT_NE(vovizu::objPfade, nullptr);
    EXPECT_EQ(vovizu::objPfade->LokalPfad, env.file(data::kLokal));
}

TEST_F(Start, VonStavenorMitBeispieldatenGestartetÖffnetSieDieBeispieldatei)
{
    // The front end of the settings is not the file the starting Stavenor
    // shows; the address IDs it hands over are those of its sample file.
    const int id = adresseMit(QStringLiteral("Huber"));
    plat::saveSetting("Velmora", "Startup", "LokalDB", env.file("fehlt.mdb"));
    qputenv(kBeispieldatenVariable, QFile::encodeName(env.file(data::kLokal)));
    befehl({QString::number(id)});
    vovizu::ProgrammStart();
    qunsetenv(kBeispieldatenVariable);
    EXPECT_TRUE(meldungen().isEmpty());
    ASSERT_NE(vovizu::objPfade, nullptr);
    EXPECT_EQ(vovizu::objPfade->LokalPfad, env.file(data::kLokal));
    ASSERT_NE(frmAdressDetail::Instanz(), nullptr);
    EXPECT_EQ(text(frmAdressDetail::Instanz(), "txtName2"), "Huber");
}

TEST_F(Start, LeereAdresstabelleÖffnetEineNeueAdresse)
{
    befehl({});
    vovizu::ProgrammStart();
    EXPECT_EQ(frmSuchen::Instanz(), nullptr);
    EXPECT_FALSE(vovizu::ÜbersichtGeladen);
    ASSERT_NE(frmAdressDetail::Instanz(), nullptr);
    EXPECT_TRUE(vovizu::DetailfensterGeladen);
    EXPECT_EQ(plat::ipc::clipboardText(), "0");
    EXPECT_EQ(beendet, 0);
}

TEST_F(Start, RückgabeAusDerListeUndAusDemDetailfenster)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    const int b = adresseMit(QStringLiteral("Albrecht"));
    adresseMit(QStringLiteral("Arndt"));
    befehl({});
    vovizu::ProgrammStart();
    frmSuchen *liste = frmSuchen::Instanz();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->windowTitle(), "Adressverwaltung Version 4.01");
    EXPECT_EQ(liste->MSFlexSuchen().Row(), 2);
    EXPECT_EQ(liste->MSFlexSuchen().TextMatrix(3, 26), QString::number(b));

    // The detail window closed over the list hands back its address; the
    // program runs on.
    imModalenFenster([](frmAdressDetail &f) { f.close(); });
    liste->AdresseÖffnen(false);
    EXPECT_EQ(plat::ipc::clipboardText(), QString::number(a));
    EXPECT_EQ(beendet, 0);

    // A new address saved: its ID.
    int neu = 0;
    imModalenFenster([&](frmAdressDetail &f) {
        setzen(&f, "txtName2", QStringLiteral("Neumann"));
        drücken(&f, "cmdSpeichern", 0);
        neu = text(&f, "txtIDAdresse").toInt();
        f.close();
    });
    liste->AdresseÖffnen(true);
    EXPECT_GT(neu, b);
    EXPECT_EQ(plat::ipc::clipboardText(), QString::number(neu));
    // Read again after the save; the new name does not pass the list's
    // condition, so the place stays.
    EXPECT_EQ(liste->MSFlexSuchen().Rows(), 5);
    EXPECT_EQ(liste->MSFlexSuchen().Row(), 2);

    // New without a save: the address shown before.
    imModalenFenster([](frmAdressDetail &f) {
        drücken(&f, "cmdNeu", 1);
        f.close();
    });
    liste->AdresseÖffnen(false);
    EXPECT_EQ(plat::ipc::clipboardText(), QString::number(a));

    // A delete: nothing.
    antworten.answer(plat::vbOK);
    imModalenFenster([](frmAdressDetail &f) {
        drücken(&f, "cmdLöschen", 0);
        f.close();
    });
    liste->AdresseÖffnen(false);
    EXPECT_EQ(plat::ipc::clipboardText(), "0");
    EXPECT_EQ(liste->MSFlexSuchen().Rows(), 4);

    // Closing the list hands back its current row's address and ends.
    liste->MSFlexSuchen().setRow(3);
    const QString id3 = liste->MSFlexSuchen().TextMatrix(3, 26);
    liste->close();
    EXPECT_EQ(plat::ipc::clipboardText(), id3);
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(vovizu::ÜbersichtGeladen);
    EXPECT_EQ(vovizu::objPfade, nullptr);
}

TEST_F(Start, BeendenFragtNichtsUndGibtNichtsZurück)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    frmAdressDetail *f = öffnen(a);
    setzen(f, "txtName1", QStringLiteral("Anna"));
    plat::ipc::setClipboardText(QStringLiteral("4711"));
    plat::findMenuEntry(static_cast<QWidget *>(f->menuBar()), QStringLiteral("mnuBeenden"))->trigger();
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(plat::ipc::clipboardText(), "4711");
    EXPECT_TRUE(antworten.records().isEmpty());
}

} // namespace
} // namespace adresstest
