// The seasons window on the master-data frame: the overlap rule with touching
// periods, the date and name checks, the proposal of a new period, the list's
// order and its loading by mouse and keyboard, delete, the last-shown period
// and the closing question; and two workstations saving overlapping periods
// at the same moment.
#include "data/databasefiles.h"
#include "main/masterdata/frmsaison.h"
#include "main/masterdata/saisonzeiten.h"
#include "main/masterdata/stammdatenwerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/heute.h"
#include "platform/core/twips.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"
#include "tests/masterdata/speicherwege.h"
#include "tests/support/teilinstallation.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '{' << l.join(" | ").toStdString() << '}'; }

using plat::db::Database;
using stavenor::frmSaison;

namespace {

const QString kÜberschneidung = QStringLiteral(
    "Die Saisonzeiten überschneiden sich mit einer bereits vorhandenen Saison. Bitte überprüfen Sie die Eingabe.");

QDate tag(const QString &text) { return QDate::fromString(text, QStringLiteral("dd.MM.yyyy")); }

class Saisonzeiten : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    std::unique_ptr<frmSaison> f;

    void SetUp() override
    {
        ASSERT_TRUE(testsupport::teilinstallationKopieren(env, {QStringLiteral("tbSaisonzeiten")}));
        stavenor::Hauptdatenbank = Database::open(env.file(data::kLokal), plat::db::passwordConnect());
        stavenor::FensterTitel = QStringLiteral("Pension Seeblick");
        plat::setApplicationTitle(QStringLiteral("Stavenor"));
        stavenor::SaisonID = 0;
    }

    void TearDown() override
    {
        f.reset();
        stavenor::Hauptdatenbank.close();
        stavenor::FensterTitel.clear();
        plat::setApplicationTitle(QString());
        stavenor::SaisonID = 0;
        EXPECT_EQ(antworten.remaining(), 0) << "unbenutzte Antworten";
        EXPECT_TRUE(antworten.failures().isEmpty()) << antworten.failures().join("\n").toStdString();
    }

    // --- data ---
    Database &db() { return stavenor::Hauptdatenbank; }
    void periode(int id, const QString &name, const QString &von, const QString &bis)
    {
        db().execute("INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Saisonbezeichnung, Start, Ende) VALUES (?, ?, ?, ?)",
                     {id, name, tag(von), tag(bis)});
    }
    // "name;dd.mm.yyyy;dd.mm.yyyy" of every period, by start.
    QStringList perioden()
    {
        QStringList out;
        plat::db::Recordset rs =
            db().openRecordset("SELECT Saisonbezeichnung, Start, Ende FROM tbSaisonzeiten ORDER BY Start, IDSaisonzeiten");
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(0).toString() + ";" + rs.value(1).toDateTime().toString("dd.MM.yyyy") + ";"
                       + rs.value(2).toDateTime().toString("dd.MM.yyyy");
        return out;
    }

    // --- the window ---
    frmSaison &öffnen()
    {
        f = std::make_unique<frmSaison>();
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return *f;
    }
    plat::FlexGrid &gitter() { return *f->findChild<plat::FlexGrid *>("ctrflexzustand"); }
    QLineEdit *feld(const char *name) { return f->findChild<QLineEdit *>(QString::fromUtf8(name)); }
    QComboBox *name() { return f->findChild<QComboBox *>("txtName"); }
    QPushButton *knopf(const char *n) { return f->findChild<QPushButton *>(QString::fromUtf8(n)); }
    QAction *menü(const char *n) { return f->findChild<QAction *>(QString::fromUtf8(n)); }
    QStringList spalte(int c)
    {
        QStringList out;
        for (int r = 1; r < gitter().Rows(); ++r)
            out << gitter().TextMatrix(r, c);
        return out;
    }
    QPoint punkt(int x, int y) { return QPoint(plat::twipsToPixels(x), plat::twipsToPixels(y)); }
    void zeileKlicken(int row)
    {
        const QPoint p = punkt(gitter().ColPos(1) + 100, gitter().RowPos(row) + gitter().RowHeight(row) / 2);
        QTest::mouseMove(gitter().viewport(), p);
        QTest::mouseClick(gitter().viewport(), Qt::LeftButton, {}, p);
    }
    void kopfKlicken(int col)
    {
        const QPoint p = punkt(gitter().ColPos(col) + 100, 120);
        QTest::mouseMove(gitter().viewport(), p);
        QTest::mouseClick(gitter().viewport(), Qt::LeftButton, {}, p);
    }
    void tippen(QLineEdit *e, const QString &text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    void tippen(const char *n, const QString &text) { tippen(feld(n), text); }
    // A new period typed into the fields and saved by the button.
    void neuSpeichern(const QString &n, const QString &von, const QString &bis)
    {
        knopf("CmdNeueDaten")->click();
        tippen(name()->lineEdit(), n);
        tippen("txtVon", von);
        tippen("txtBis", bis);
        knopf("cmdSpeichern")->click();
    }
    plat::DialogRecord meldung(int i)
    {
        EXPECT_LT(i, antworten.records().size()) << antworten.messageTexts().join(" | ").toStdString();
        return i < antworten.records().size() ? antworten.records().at(i) : plat::DialogRecord{};
    }
    void meldungPrüfen(int i, const QString &text, plat::Icon icon, const QString &titel, const std::string &fall = {})
    {
        const plat::DialogRecord m = meldung(i);
        EXPECT_EQ(m.text, text) << fall;
        EXPECT_EQ(m.buttons, plat::Buttons::OK) << fall;
        EXPECT_EQ(m.icon, icon) << fall;
        EXPECT_EQ(m.title, titel) << fall;
    }
};

TEST_F(Saisonzeiten, UeberschneidungenWerdenAbgewiesenAngrenzendeUndUmbenannteGespeichert)
{
    struct Fall {
        const char *von;
        const char *bis;
        bool gespeichert;
    };
    const Fall fälle[] = {
        {"01.06.2026", "01.09.2026", true},  // touches the stored end
        {"15.04.2026", "01.05.2026", true},  // touches the stored start
        {"31.05.2026", "01.09.2026", false}, // one night shared
        {"10.05.2026", "20.05.2026", false}, // inside
        {"15.04.2026", "15.06.2026", false}, // around
        {"15.04.2026", "02.05.2026", false}, // the first night shared
        {"01.05.2026", "01.06.2026", false}, // the same days again
    };
    for (const Fall &fall : fälle) {
        const std::string name = std::string(fall.von) + " - " + fall.bis;
        db().execute("DELETE FROM tbSaisonzeiten");
        periode(1, "Nebensaison", "01.05.2026", "01.06.2026");
        antworten.clear();
        öffnen();
        if (!fall.gespeichert)
            antworten.answer(plat::vbOK);
        neuSpeichern("Hauptsaison", fall.von, fall.bis);
        if (fall.gespeichert) {
            EXPECT_TRUE(antworten.records().isEmpty()) << name;
            EXPECT_EQ(perioden().size(), 2) << name;
            EXPECT_EQ(f->SchliessenMeldung(), "0") << name;
            EXPECT_EQ(feld("txtVon")->text(), fall.von) << name; // the saved row is shown again
            EXPECT_NE(f->txtID(), "1") << name;
        } else {
            ASSERT_EQ(antworten.records().size(), 1) << name;
            meldungPrüfen(0, kÜberschneidung, plat::Icon::None, "Stavenor", name);
            EXPECT_EQ(perioden(), QStringList{"Nebensaison;01.05.2026;01.06.2026"}) << name;
            EXPECT_EQ(f->SchliessenMeldung(), "1") << name; // the entries stay
            EXPECT_EQ(feld("txtVon")->text(), fall.von) << name;
        }
        f.reset();
    }

    // The stored period renamed, its days unchanged: its own row is no overlap.
    db().execute("DELETE FROM tbSaisonzeiten");
    periode(1, "Nebensaison", "01.05.2026", "01.06.2026");
    antworten.clear();
    öffnen();
    ASSERT_EQ(f->txtID(), "1");
    tippen(name()->lineEdit(), "Hauptsaison");
    knopf("cmdSpeichern")->click();
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(perioden(), QStringList{"Hauptsaison;01.05.2026;01.06.2026"});
}

TEST_F(Saisonzeiten, DatumsfolgeUndLeereFelderMeldenSichUndSpeichernNichts)
{
    öffnen();
    struct Fall {
        const char *name;
        const char *von;
        const char *bis;
        const char *meldung;
        bool mitFenstertitel;
    };
    const Fall fälle[] = {
        {"Nebensaison", "01.05.2026", "01.05.2026",
         "Das Anfangs- und das Enddatum sind gleich. Bitte überprüfen Sie die Eingabe.", false},
        {"Nebensaison", "01.06.2026", "01.05.2026", "Bitte überprüfen Sie das Anfangs- und Enddatum.", false},
        // the fields are tested in the order name, start, end
        {"", "", "", "Das Feld 'Saisonbezeichnung' darf zum Speichern nicht leer sein", true},
        {"Nebensaison", "", "", "Das Feld 'Saisonbeginn' darf zum Speichern nicht leer sein", true},
        {"Nebensaison", "01.05.2026", "", "Das Feld 'Saisonende' darf zum Speichern nicht leer sein", true},
    };
    for (const Fall &fall : fälle) {
        const std::string text = fall.meldung;
        antworten.clear();
        antworten.answer(plat::vbOK);
        f->EingabefelderLeeren();
        plat::setText(name(), QString::fromUtf8(fall.name));
        plat::setText(feld("txtVon"), fall.von);
        plat::setText(feld("txtBis"), fall.bis);
        knopf("cmdSpeichern")->click();
        ASSERT_EQ(antworten.records().size(), 1) << text;
        meldungPrüfen(0, QString::fromUtf8(fall.meldung), plat::Icon::None,
                      fall.mitFenstertitel ? "Pension Seeblick" : "Stavenor", text);
        EXPECT_TRUE(perioden().isEmpty()) << text;
        EXPECT_EQ(feld("txtVon")->text(), fall.von) << text;
    }

    // A date the check on leaving did not see (the menu's save): the save's
    // error trap reports it and nothing is written.
    antworten.clear();
    antworten.answer(plat::vbOK);
    f->EingabefelderLeeren();
    plat::setText(name(), "Nebensaison");
    plat::setText(feld("txtVon"), "31.02.2026");
    plat::setText(feld("txtBis"), "01.06.2026");
    menü("mnuSpeichern")->trigger();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text, "Typen unverträglich");
    EXPECT_EQ(meldung(0).icon, plat::Icon::Information);
    EXPECT_EQ(meldung(0).title, "Pension Seeblick");
    EXPECT_TRUE(perioden().isEmpty());
    EXPECT_EQ(f->SchliessenMeldung(), "1");
}

TEST_F(Saisonzeiten, NeuSchlaegtDasLetzteSaisonendeOderHeuteVor)
{
    plat::FesteUhr uhr(QDate(2026, 3, 14));
    öffnen();
    knopf("CmdNeueDaten")->click();
    EXPECT_EQ(feld("txtVon")->text(), "14.03.2026");
    EXPECT_EQ(name()->currentText(), "");
    EXPECT_EQ(f->SchliessenMeldung(), "0");

    neuSpeichern("Nebensaison", "01.05.2026", "01.06.2026");
    neuSpeichern("Hauptsaison", "01.06.2026", "01.09.2026");
    ASSERT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(perioden(), (QStringList{"Nebensaison;01.05.2026;01.06.2026", "Hauptsaison;01.06.2026;01.09.2026"}));
    knopf("CmdNeueDaten")->click();
    EXPECT_EQ(feld("txtVon")->text(), "01.09.2026");
    EXPECT_EQ(feld("txtBis")->text(), "");
    EXPECT_EQ(name()->currentText(), "");
    EXPECT_EQ(f->txtID(), "");
    EXPECT_EQ(f->SchliessenMeldung(), "0");
    // the four names in the list's order
    QStringList namen;
    for (int i = 0; i < name()->count(); ++i)
        namen << name()->itemText(i);
    EXPECT_EQ(namen, (QStringList{"Hauptsaison", "Zwischensaison", "Nebensaison", "Sondersaison"}));
}

TEST_F(Saisonzeiten, NameUndDatumWerdenBeimVerlassenGeprueft)
{
    öffnen();
    knopf("CmdNeueDaten")->click();
    // The name compares exactly, letter case included.
    tippen(name()->lineEdit(), "hauptsaison");
    antworten.answer(plat::vbOK);
    QTest::keyClick(name()->lineEdit(), Qt::Key_Tab);
    ASSERT_EQ(antworten.records().size(), 1);
    meldungPrüfen(0, "Bitte wählen Sie einen Eintrag aus der Liste.", plat::Icon::Information, "Saisonzeiten");
    EXPECT_TRUE(name()->hasFocus());
    tippen(name()->lineEdit(), "Haupt\"saison;");
    EXPECT_EQ(name()->currentText(), "Hauptsaison");
    QTest::keyClick(name()->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(antworten.records().size(), 1);

    // The date fields take only the digits and ".".
    tippen("txtVon", "3a1,-./0 2.2026");
    EXPECT_EQ(feld("txtVon")->text(), "31.02.2026");
    antworten.answer(plat::vbOK);
    QTest::keyClick(feld("txtVon"), Qt::Key_Tab);
    ASSERT_EQ(antworten.records().size(), 2);
    meldungPrüfen(1, "Bitte überprüfen Sie das Datum", plat::Icon::Exclamation, "Pension Seeblick");
    EXPECT_TRUE(feld("txtVon")->hasFocus());
    tippen("txtVon", "1.5.26");
    QTest::keyClick(feld("txtVon"), Qt::Key_Tab);
    EXPECT_EQ(antworten.records().size(), 2);
    EXPECT_FALSE(feld("txtVon")->hasFocus());
}

TEST_F(Saisonzeiten, OeffnetNachEndeSortiertUndDerKopfSortiertNachBeginnAufUndAb)
{
    // Ende ascending is not Start ascending here.
    periode(1, "Hauptsaison", "01.06.2026", "01.09.2026");
    periode(2, "Nebensaison", "01.05.2026", "01.10.2026");
    periode(3, "Sondersaison", "01.07.2026", "01.08.2026");
    öffnen();
    EXPECT_EQ(gitter().TextMatrix(0, 1), "Saison-Beginn");
    EXPECT_EQ(gitter().TextMatrix(0, 2), "Saison-Ende");
    EXPECT_EQ(gitter().TextMatrix(0, 3), "Saisonbezeichnung");
    EXPECT_EQ(gitter().ColWidth(0), 0);
    EXPECT_EQ(gitter().ColWidth(1), 1400);
    EXPECT_EQ(gitter().ColWidth(3), 2600);
    EXPECT_EQ(spalte(3), (QStringList{"Sondersaison", "Hauptsaison", "Nebensaison"}));
    EXPECT_EQ(name()->currentText(), "Sondersaison");
    EXPECT_EQ(feld("txtVon")->text(), "01.07.2026");
    kopfKlicken(1);
    EXPECT_EQ(spalte(3), (QStringList{"Nebensaison", "Hauptsaison", "Sondersaison"}));
    EXPECT_EQ(gitter().TextMatrix(gitter().Row(), 0), "3"); // the shown period stays chosen
    EXPECT_EQ(name()->currentText(), "Sondersaison");
    kopfKlicken(1);
    EXPECT_EQ(spalte(3), (QStringList{"Sondersaison", "Hauptsaison", "Nebensaison"}));
    EXPECT_EQ(f->SortDesc(), "Ja");
    kopfKlicken(3);
    EXPECT_EQ(spalte(3), (QStringList{"Hauptsaison", "Nebensaison", "Sondersaison"}));

    // A click on a data row loads it.
    zeileKlicken(2);
    EXPECT_EQ(name()->currentText(), "Nebensaison");
    EXPECT_EQ(stavenor::SaisonID, 2);
    EXPECT_FALSE(f->MausGedrückt());
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Saisonzeiten, PfeiltastenLadenJedeZeileAusserNachMausbewegungImKopf)
{
    periode(1, "Nebensaison", "01.05.2026", "01.06.2026");
    periode(2, "Hauptsaison", "01.06.2026", "01.09.2026");
    periode(3, "Zwischensaison", "01.09.2026", "01.10.2026");
    öffnen();
    EXPECT_EQ(f->LetzteMausY(), 500);
    gitter().setFocus();
    QTest::keyClick(&gitter(), Qt::Key_Down);
    EXPECT_EQ(name()->currentText(), "Hauptsaison");
    QTest::keyClick(&gitter(), Qt::Key_Down);
    EXPECT_EQ(name()->currentText(), "Zwischensaison");
    EXPECT_EQ(stavenor::SaisonID, 3);
    EXPECT_TRUE(antworten.records().isEmpty());

    // With a change: the question; Cancel stays on the row and its entries.
    tippen("txtBis", "02.10.2026");
    gitter().setFocus();
    antworten.answer(plat::vbCancel);
    QTest::keyClick(&gitter(), Qt::Key_Up);
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text, "Änderung bzw. neue Daten speichern?");
    EXPECT_EQ(meldung(0).buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(feld("txtBis")->text(), "02.10.2026");
    EXPECT_EQ(gitter().Row(), 3);
    antworten.answer(plat::vbNo);
    QTest::keyClick(&gitter(), Qt::Key_Up);
    EXPECT_EQ(name()->currentText(), "Hauptsaison");
    EXPECT_EQ(f->SchliessenMeldung(), "0");

    // After a mouse move over the heading row the keys load nothing.
    QTest::mouseMove(gitter().viewport(), punkt(gitter().ColPos(1) + 100, 120));
    EXPECT_LT(f->LetzteMausY(), 240);
    QTest::keyClick(&gitter(), Qt::Key_Up);
    EXPECT_EQ(gitter().Row(), 1);
    EXPECT_EQ(name()->currentText(), "Hauptsaison");
    EXPECT_EQ(stavenor::SaisonID, 2);
    EXPECT_EQ(antworten.records().size(), 2);
}

TEST_F(Saisonzeiten, LoeschenWiederoeffnenUndSchliessen)
{
    // An empty list: delete does nothing and shows nothing.
    öffnen();
    knopf("cmdLöschen")->click();
    menü("mnuLoeschen")->trigger();
    EXPECT_TRUE(antworten.records().isEmpty());
    f->close();

    periode(1, "Nebensaison", "01.05.2026", "01.06.2026");
    periode(2, "Hauptsaison", "01.06.2026", "01.09.2026");
    periode(3, "Zwischensaison", "01.09.2026", "01.10.2026");
    öffnen();
    zeileKlicken(2);
    ASSERT_EQ(name()->currentText(), "Hauptsaison");
    f->close();
    öffnen();
    EXPECT_EQ(name()->currentText(), "Hauptsaison");
    EXPECT_EQ(gitter().Row(), 2);

    antworten.answer(plat::vbYes);
    knopf("cmdLöschen")->click();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text, "Soll dieser Datensatz endgültig gelöscht werden?");
    EXPECT_EQ(perioden(), (QStringList{"Nebensaison;01.05.2026;01.06.2026", "Zwischensaison;01.09.2026;01.10.2026"}));

    // Closing after a change asks with an empty title, whatever the fields
    // hold; Cancel stays, No closes without saving.
    knopf("CmdNeueDaten")->click();
    tippen("txtBis", "01.11.2026");
    antworten.answer(plat::vbCancel);
    knopf("cmdSchliessen")->click();
    ASSERT_EQ(antworten.records().size(), 2);
    EXPECT_EQ(meldung(1).text, "Änderungen oder neue Daten speichern?");
    EXPECT_EQ(meldung(1).buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(meldung(1).icon, plat::Icon::Question);
    EXPECT_EQ(meldung(1).title, "");
    EXPECT_TRUE(f->isVisible());
    antworten.answer(plat::vbNo);
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(perioden().size(), 2);
}

TEST_F(Saisonzeiten, HilfetexteDerDatumsfelderUndDerFlaeche)
{
    öffnen();
    const std::pair<const char *, const char *> fälle[] = {
        {"txtVon", "Geben Sie hier den ersten Tag einer neuen Saison (Tag.Monat.Jahr) ein. Der erste Tag einer neuen "
                   "Saison ist identisch mit dem letzten Tag der vorherigen Saison."},
        {"txtBis", "Geben Sie hier den letzten Tag einer Saison(Tag.Monat.Jahr) an. Der letzte Tag einer Saison ist "
                   "gleichzeitig der erste Tag einer folgenden Saison."},
    };
    for (const auto &[name, text] : fälle) {
        QTest::mouseMove(feld(name), QPoint(5, 5));
        EXPECT_EQ(f->hilfe(), QString::fromUtf8(text)) << name;
    }
    QTest::mouseMove(f->findChild<QWidget *>("Label2"), QPoint(2, 2));
    EXPECT_EQ(f->hilfe(), "Dieses Feld darf zum Speichern nicht leer sein.");
}

TEST_F(Saisonzeiten, DasMenueZeigtDasFensterModal)
{
    periode(1, "Nebensaison", "01.05.2026", "01.06.2026");
    QStringList gesehen;
    frmSaison::WährendOffen() = [&](frmSaison &fenster) {
        gesehen << fenster.windowTitle() + (fenster.isModal() ? " modal" : "")
                       + ":" + fenster.findChild<QComboBox *>("txtName")->currentText();
    };
    stavenor::frmSaisonZeigen();
    frmSaison::WährendOffen() = nullptr;
    EXPECT_EQ(gesehen, QStringList{"Saisonzeiten modal:Nebensaison"});
}

// --- two workstations ----------------------------------------------------------

// The other workstation: run by the test below as a program of its own, with
// the front end, its password and the period in SAISON_ARBEITSPLATZ; after a
// passed overlap test it says "geprüft" and waits for a line before it writes.
TEST(SaisonzeitenArbeitsplatz, Speichern)
{
    const QByteArray auftrag = qgetenv("SAISON_ARBEITSPLATZ");
    if (auftrag.isEmpty())
        GTEST_SKIP() << "nur als zweiter Arbeitsplatz";
    const QStringList teile = QString::fromUtf8(auftrag).split('|');
    ASSERT_EQ(teile.size(), 4);
    Database db = Database::open(teile[0], teile[1]);
    stavenor::NachDemÜberschneidungstest() = [] {
        std::cout << "geprüft" << std::endl;
        std::string zeile;
        std::getline(std::cin, zeile);
    };
    std::cout << "beginnt" << std::endl;
    const qint32 id = stavenor::SaisonzeitSpeichern(db, 0, QStringLiteral("Zwischensaison"), tag(teile[2]), tag(teile[3]));
    stavenor::NachDemÜberschneidungstest() = nullptr;
    std::cout << (id != 0 ? "gespeichert" : "überschneidung") << std::endl;
}

TEST_F(Saisonzeiten, ZweiArbeitsplaetzeSpeichernGleichzeitigNurEineDerUeberschneidendenZeiten)
{
    db().close();
    auto starten = [&](QProcess &p, const char *von, const char *bis) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("SAISON_ARBEITSPLATZ", env.file(data::kLokal) + "|" + plat::db::passwordConnect() + "|"
                                                   + von + "|" + bis);
        p.setProcessEnvironment(umgebung);
        p.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SaisonzeitenArbeitsplatz.Speichern"});
        ASSERT_TRUE(p.waitForStarted());
    };
    auto ausgabe = [](const QByteArray &alles) {
        QStringList zeilen;
        for (const QByteArray &z : alles.split('\n'))
            if (z == "geprüft" || z == "gespeichert" || z == "überschneidung")
                zeilen << QString::fromUtf8(z);
        return zeilen;
    };
    QProcess a, b;
    starten(a, "01.09.2026", "01.10.2026");
    QByteArray ausA;
    while (!ausA.contains("geprüft") && a.waitForReadyRead(60000))
        ausA += a.readAllStandardOutput();
    ASSERT_TRUE(ausA.contains("geprüft")) << ausA.toStdString();
    // A holds its transaction between the test and the write; B starts its
    // save now, and once it has, both may go on.
    starten(b, "15.09.2026", "15.10.2026");
    QByteArray ausB;
    while (!ausB.contains("beginnt") && b.waitForReadyRead(60000))
        ausB += b.readAllStandardOutput();
    ASSERT_TRUE(ausB.contains("beginnt")) << ausB.toStdString();
    a.write("weiter\n");
    b.write("weiter\n");
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    ausA += a.readAllStandardOutput();
    ausB += b.readAllStandardOutput();
    EXPECT_EQ(ausgabe(ausA), (QStringList{"geprüft", "gespeichert"})) << ausA.toStdString();
    EXPECT_EQ(ausgabe(ausB), QStringList{"überschneidung"}) << ausB.toStdString() << b.readAllStandardError().toStdString();

    stavenor::Hauptdatenbank = Database::open(env.file(data::kLokal), plat::db::passwordConnect());
    EXPECT_EQ(perioden(), QStringList{"Zwischensaison;01.09.2026;01.10.2026"});
}

} // namespace

TEST_F(Saisonzeiten, DieBezeichnungNimmtHoechstensIhreFeldgroesse)
{
    öffnen();
    plat::setText(name(), QString(300, QLatin1Char('n')));
    EXPECT_EQ(name()->currentText().size(), 255);
}

TEST_F(Saisonzeiten, KeinSpeicherwegSpeichertEinenNamenDerKeineSaisonIst)
{
    for (const testsupport::Speicherweg &weg : testsupport::Speicherwege()) {
        SCOPED_TRACE(weg.name);
        db().execute("DELETE FROM tbSaisonzeiten");
        periode(1, "Nebensaison", "01.01.2026", "01.04.2026");
        periode(2, "Zwischensaison", "01.04.2026", "01.06.2026");
        stavenor::SaisonID = 0;
        öffnen();
        knopf("CmdNeueDaten")->click();
        tippen("txtVon", "01.06.2026");
        tippen("txtBis", "01.09.2026");
        // The name typed last: the focus is still in it.
        tippen(name()->lineEdit(), "hauptsaison");
        antworten.clear();
        for (int a : weg.fragen)
            antworten.answer(a);
        antworten.answer(plat::vbOK);
        weg.speichern(*f, [this] { zeileKlicken(1); });
        EXPECT_EQ(antworten.messageTexts().size(), weg.fragen.size() + 1)
            << antworten.messageTexts().join(" | ").toStdString();
        if (antworten.records().size() == weg.fragen.size() + 1)
            meldungPrüfen(weg.fragen.size(), "Bitte wählen Sie einen Eintrag aus der Liste.", plat::Icon::Information,
                          "Saisonzeiten");
        EXPECT_EQ(perioden(), QStringList({"Nebensaison;01.01.2026;01.04.2026", "Zwischensaison;01.04.2026;01.06.2026"}));
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(name()->hasFocus());
        EXPECT_EQ(name()->currentText(), "hauptsaison");
        EXPECT_EQ(feld("txtBis")->text(), "01.09.2026");
        f->setSchliessenMeldung("0");
        f.reset();
    }
}

TEST_F(Saisonzeiten, EinGespeicherterNameDerKeineSaisonIstWirdNichtWiederGespeichert)
{
    // A period stored under a name that is no season: its save asks for a season.
    periode(1, "hauptsaison", "01.06.2026", "01.09.2026");
    öffnen();
    ASSERT_EQ(name()->currentText(), "hauptsaison");
    tippen("txtBis", "15.09.2026");
    antworten.answer(plat::vbOK);
    knopf("cmdSpeichern")->click();
    ASSERT_EQ(antworten.records().size(), 1);
    meldungPrüfen(0, "Bitte wählen Sie einen Eintrag aus der Liste.", plat::Icon::Information, "Saisonzeiten");
    EXPECT_TRUE(name()->hasFocus());
    EXPECT_EQ(perioden(), QStringList{"hauptsaison;01.06.2026;01.09.2026"});
    name()->setCurrentIndex(0);
    knopf("cmdSpeichern")->click();
    EXPECT_EQ(perioden(), QStringList{"Hauptsaison;01.06.2026;15.09.2026"});
    EXPECT_EQ(antworten.records().size(), 1);
}
