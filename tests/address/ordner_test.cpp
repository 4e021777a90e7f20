// The folder settings dialog and the info window of the address program.
#include "tests/address/detailtest.h"

#include "address/records/frmdatenbank.h"
#include "address/records/hilfemenue.h"
#include "platform/gui/infofenster.h"

namespace adresstest {
namespace {

class Ordner : public DetailTest {};

TEST_F(Ordner, DialogZeigtWähltUndSpeichertDieOrdner)
{
    auto feld = [](vovizu::frmDatenbank &d, const char *name) {
        return qobject_cast<QLineEdit *>(d.control(QString::fromUtf8(name)));
    };
    {
        vovizu::frmDatenbank d;
        EXPECT_EQ(d.windowTitle(), "Datenbankpfade einstellen");
        EXPECT_EQ(feld(d, "txtWord")->text(), QString());
        EXPECT_EQ(feld(d, "txtDaten")->text(), QString());

        antworten.answerFile(QStringLiteral("/tmp/Briefe/Nicht ausfüllen"));
        d.cmdÄndernWord_Click();
        ASSERT_EQ(antworten.records().size(), 1);
        EXPECT_EQ(antworten.records()[0].filter, "Textdateien (*.txt)|*.txt|");
        EXPECT_EQ(antworten.records()[0].proposed, "Nicht ausfüllen");
        EXPECT_EQ(feld(d, "txtWord")->text(), "/tmp/Briefe");
        antworten.answerFile(QStringLiteral("C:\\Quellen\\Nicht ausfüllen"));
        d.cmdÄndernQuelle_Click();
        EXPECT_EQ(feld(d, "txtDaten")->text(), "C:\\Quellen");
        antworten.cancelFile();
        d.cmdÄndernWord_Click();
        EXPECT_EQ(feld(d, "txtWord")->text(), "/tmp/Briefe");
        d.cmdSchliessen_Click();
    }
    EXPECT_EQ(plat::getSetting("Velmora", "Adresse", "WordOrdner"), "/tmp/Briefe");
    EXPECT_EQ(plat::getSetting("Velmora", "Adresse", "DatenOrdner"), "C:\\Quellen");
    {
        vovizu::frmDatenbank d;
        EXPECT_EQ(feld(d, "txtWord")->text(), "/tmp/Briefe");
        feld(d, "txtWord")->clear();
        d.cmdSchliessen_Click();
    }
    EXPECT_EQ(plat::getSetting("Velmora", "Adresse", "WordOrdner", "fehlt"), QString());
    befehl({QStringLiteral("alle")});
    vovizu::ProgrammStart();
    EXPECT_EQ(vovizu::WordOrdner, env.programFolder() + "/WordAusdrucke");
    EXPECT_EQ(vovizu::DatenOrdner, "C:\\Quellen");
}

TEST_F(Ordner, Infofenster)
{
    plat::InfoFenster fenster(QStringLiteral("Adressverwaltung"),
                              QStringLiteral("Adressverwaltung zum Programm Stavenor Version 4.0"));
    EXPECT_EQ(fenster.windowTitle(), "'Adressverwaltung' Info");
    EXPECT_EQ(fenster.findChild<QLabel *>("Label1")->text(), "Adressverwaltung zum Programm Stavenor Version 4.0");
    EXPECT_EQ(fenster.findChild<QLabel *>("lbPfad")->text(), env.programFolder());
}

} // namespace
} // namespace adresstest
