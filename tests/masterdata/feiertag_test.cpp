// The holidays window on the master-data frame: the list and its sorting, the
// row choice with the unsaved-changes questions, new, save, delete and close,
// the last-shown row, the widths kept per workstation, the date rules, and
// the import of the shipped holidays.
#include "data/databasefiles.h"
#include "main/masterdata/frmfeiertag.h"
#include "main/masterdata/stammdatenwerte.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/gui/controlevents.h"
#include "platform/core/settingsstore.h"
#include "platform/core/twips.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/gui/flexgrid.h"
#include "tests/masterdata/speicherwege.h"
#include "tests/support/teilinstallation.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '{' << l.join(" | ").toStdString() << '}'; }

using plat::db::Database;
using stavenor::frmFeiertag;

namespace {

plat::db::FieldDef feldDef(const QString &name, plat::db::FieldType typ, int größe = 50)
{
    plat::db::FieldDef f;
    f.name = name;
    f.type = typ;
    f.size = größe;
    return f;
}

// The plan window as the holidays window sees it: its refresh button and the
// check mark of its sample-data entry.
class Planfenster : public stavenor::Hauptfenster {
public:
    ~Planfenster() override { stavenor::HauptfensterAbmelden(this); }
    void Laden() override {}
    void Entladen() override { delete this; }
    void MenüeintragAusblenden(const QString &) override {}
    void Aktualisieren() override
    {
        ++aktualisiert;
        if (beimAktualisieren)
            beimAktualisieren();
    }
    bool BeispieldatenAngehakt() const override { return beispieldaten; }

    int aktualisiert = 0;
    bool beispieldaten = false;
    std::function<void()> beimAktualisieren;
};

class Feiertage : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    std::unique_ptr<frmFeiertag> f;
    Planfenster *plan = nullptr;
    QString beispiel;

    void SetUp() override
    {
        ASSERT_TRUE(testsupport::teilinstallationKopieren(env, {QStringLiteral("tbFeiertage"), QStringLiteral("tblParameter")}));
        stavenor::InstallationsnamenSetzen(0);
        const QString pw = plat::db::passwordConnect();
        stavenor::Hauptdatenbank = Database::open(env.file(data::kLokal), pw);
        stavenor::FensterTitel = QStringLiteral("Pension Seeblick");
        plat::setApplicationTitle(QStringLiteral("Stavenor"));
        beispiel = env.file(data::kBeispiel);
        {
            Database db = Database::create(beispiel, pw);
            const plat::db::FieldDef id = feldDef(QStringLiteral("IDSpaltenbreiten"), plat::db::dbLong);
            db.createTable(QStringLiteral("tbSpaltenbreiten"), id);
            db.setDefaultValue(QStringLiteral("tbSpaltenbreiten"), id.name, QStringLiteral("GenUniqueID()"));
            for (const char *n : {"Formular", "Steuerelement"})
                db.appendField(QStringLiteral("tbSpaltenbreiten"), feldDef(QString::fromUtf8(n), plat::db::dbText, 255));
            db.appendField(QStringLiteral("tbSpaltenbreiten"), feldDef(QStringLiteral("AnzSpalten"), plat::db::dbLong));
            db.appendField(QStringLiteral("tbSpaltenbreiten"), feldDef(QStringLiteral("Breiten"), plat::db::dbMemo));
        }
        stavenor::PfadBeispiel = beispiel;
        plat::saveSetting(stavenor::kAnwendung, stavenor::kAbschnitt, stavenor::SchlüsselPfad, env.file(data::kStavenor));
        plat::saveSetting(stavenor::kAnwendung, stavenor::kAbschnitt, stavenor::SchlüsselBeispielPfad, beispiel);
        stavenor::FeiertagID = 0;
        stavenor::HauptfensterFabrikSetzen([this] { return plan = new Planfenster; });
        stavenor::HauptfensterLaden();
    }

    void TearDown() override
    {
        f.reset();
        stavenor::HauptfensterEntladen();
        stavenor::HauptfensterFabrikSetzen({});
        stavenor::Hauptdatenbank.close();
        stavenor::FensterTitel.clear();
        plat::setApplicationTitle(QString());
        stavenor::FeiertagID = 0;
        EXPECT_EQ(antworten.remaining(), 0) << "unbenutzte Antworten";
        EXPECT_TRUE(antworten.failures().isEmpty()) << antworten.failures().join("\n").toStdString();
    }

    // --- data ---
    Database &db() { return stavenor::Hauptdatenbank; }
    void feiertag(int id, const QVariant &name, const QDate &tag)
    {
        db().execute("INSERT INTO tbFeiertage (IDFeiertage, FTBezeichnung, FTDatum) VALUES (?, ?, ?)",
                     {id, name, tag.startOfDay()});
    }
    // "key;name;dd.mm.yyyy" of every row, by key.
    QStringList zeilen()
    {
        QStringList out;
        plat::db::Recordset rs = db().openRecordset("SELECT IDFeiertage, FTBezeichnung, FTDatum FROM tbFeiertage ORDER BY IDFeiertage");
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(0).toString() + ";" + rs.value(1).toString() + ";" + rs.value(2).toDateTime().toString("dd.MM.yyyy");
        return out;
    }
    int anzahl() { return db().openRecordset("SELECT count(*) FROM tbFeiertage").value(0).toInt(); }

    // --- the window ---
    frmFeiertag &öffnen()
    {
        f = std::make_unique<frmFeiertag>();
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return *f;
    }
    plat::FlexGrid &gitter() { return *f->findChild<plat::FlexGrid *>("ctrflexzustand"); }
    QLineEdit *feld(const char *name) { return f->findChild<QLineEdit *>(QString::fromUtf8(name)); }
    QPushButton *knopf(const char *name) { return f->findChild<QPushButton *>(QString::fromUtf8(name)); }
    QAction *menü(const char *name) { return f->findChild<QAction *>(QString::fromUtf8(name)); }
    // Column texts of the list from row 1 on.
    QStringList spalte(int c)
    {
        QStringList out;
        for (int r = 1; r < gitter().Rows(); ++r)
            out << gitter().TextMatrix(r, c);
        return out;
    }
    // A left click at twips (x, y) of the grid's cell area.
    void klickTwips(int x, int y)
    {
        QTest::mouseClick(gitter().viewport(), Qt::LeftButton, {}, QPoint(plat::twipsToPixels(x), plat::twipsToPixels(y)));
    }
    void zeileKlicken(int row)
    {
        const int y = gitter().RowPos(row) + gitter().RowHeight(row) / 2;
        klickTwips(gitter().ColPos(1) + 100, y);
    }
    void kopfKlicken(int col) { klickTwips(gitter().ColPos(col) + 100, 120); }
    // Types text over the field's whole text (an empty text deletes it).
    void tippen(const char *name, const QString &text)
    {
        QLineEdit *e = feld(name);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    void schliessen() { f->close(); }
    plat::DialogRecord meldung(int i)
    {
        EXPECT_LT(i, antworten.records().size()) << antworten.messageTexts().join(" | ").toStdString();
        return i < antworten.records().size() ? antworten.records().at(i) : plat::DialogRecord{};
    }
};

TEST_F(Feiertage, LeereTabelleZeigtNurDieKopfzeileUndDerErsteFeiertagBekommtSchluessel1)
{
    öffnen();
    EXPECT_EQ(f->windowTitle(), "Feiertage");
    EXPECT_EQ(gitter().Rows(), 1);
    EXPECT_EQ(gitter().ColWidth(0), 0);
    EXPECT_EQ(gitter().TextMatrix(0, 1), "Feiertag");
    EXPECT_EQ(gitter().TextMatrix(0, 2), "Datum");
    EXPECT_EQ(feld("txtName")->text(), "");
    EXPECT_EQ(stavenor::FeiertagID, 0);
    knopf("cmdLöschen")->click();
    EXPECT_TRUE(antworten.records().isEmpty());

    knopf("CmdNeueDaten")->click();
    tippen("txtName", "Neujahr");
    tippen("txtKurzbezeichnung", "1.1.2026");
    knopf("cmdSpeichern")->click();
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(zeilen(), QStringList{"1;Neujahr;01.01.2026"});
    EXPECT_EQ(feld("txtKurzbezeichnung")->text(), "01.01.2026");
    EXPECT_EQ(spalte(2), QStringList{"01.01.2026"});
    EXPECT_EQ(f->SchliessenMeldung(), "0");
    EXPECT_EQ(f->txtID(), "1");
    EXPECT_EQ(stavenor::FeiertagID, 1);
}

TEST_F(Feiertage, SortiertNachDatumUndPerKopfklickNachNameAufUndAb)
{
    feiertag(1, "Ostern", QDate(2026, 4, 5));
    feiertag(2, "Advent", QDate(2026, 11, 29));
    feiertag(3, "Neujahr", QDate(2026, 1, 1));
    öffnen();
    EXPECT_EQ(spalte(1), QStringList({"Neujahr", "Ostern", "Advent"}));
    EXPECT_EQ(feld("txtName")->text(), "Neujahr");
    kopfKlicken(1);
    EXPECT_EQ(spalte(1), QStringList({"Advent", "Neujahr", "Ostern"}));
    EXPECT_EQ(gitter().TextMatrix(gitter().Row(), 1), "Neujahr"); // the shown row stays chosen
    kopfKlicken(1);
    EXPECT_EQ(spalte(1), QStringList({"Ostern", "Neujahr", "Advent"}));
    kopfKlicken(2);
    EXPECT_EQ(spalte(1), QStringList({"Neujahr", "Ostern", "Advent"}));
    EXPECT_EQ(f->SortDesc(), "Nein");
    EXPECT_EQ(feld("txtName")->text(), "Neujahr");
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Feiertage, EineAndereZeileMitGeaendertemNamenFragtNach)
{
    feiertag(1, "Neujahr", QDate(2026, 1, 1));
    feiertag(2, "Ostern", QDate(2026, 4, 5));
    öffnen();
    tippen("txtName", "Neujahrstag");

    // Cancel: the typed name stays, marked as changed, and its row is chosen again.
    antworten.answer(plat::vbCancel);
    zeileKlicken(2);
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text, "Änderung bzw. neue Daten speichern?");
    EXPECT_EQ(meldung(0).buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(meldung(0).icon, plat::Icon::None);
    EXPECT_EQ(meldung(0).title, "Stavenor");
    EXPECT_EQ(feld("txtName")->text(), "Neujahrstag");
    EXPECT_EQ(f->SchliessenMeldung(), "1");
    EXPECT_EQ(gitter().Row(), 1);

    // Yes with the date emptied: the save's message, and the entries stay.
    tippen("txtKurzbezeichnung", "");
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    zeileKlicken(2);
    EXPECT_EQ(meldung(2).text, "Das Feld 'Datum' darf zum Speichern nicht leer sein");
    EXPECT_EQ(feld("txtName")->text(), "Neujahrstag");
    EXPECT_EQ(f->SchliessenMeldung(), "1");
    EXPECT_EQ(gitter().Row(), 1);

    // No: the other row is loaded, the changes are dropped.
    antworten.answer(plat::vbNo);
    zeileKlicken(2);
    EXPECT_EQ(feld("txtName")->text(), "Ostern");
    EXPECT_EQ(f->SchliessenMeldung(), "0");
    EXPECT_EQ(stavenor::FeiertagID, 2);
    EXPECT_EQ(zeilen(), QStringList({"1;Neujahr;01.01.2026", "2;Ostern;05.04.2026"}));
}

// A save the question starts and that is refused keeps the typed entries.
TEST_F(Feiertage, NeuFragtNachUndBehaeltDieEingabeNachFehlgeschlagenemSpeichern)
{
    feiertag(1, "Neujahr", QDate(2026, 1, 1));
    öffnen();
    knopf("CmdNeueDaten")->click();
    tippen("txtName", "Betriebsfeier");
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    knopf("CmdNeueDaten")->click();
    ASSERT_EQ(antworten.records().size(), 2);
    EXPECT_EQ(meldung(0).text, "Änderungen oder neue Daten speichern?");
    EXPECT_EQ(meldung(0).buttons, plat::Buttons::YesNo);
    EXPECT_EQ(meldung(0).icon, plat::Icon::None);
    EXPECT_EQ(meldung(0).title, "Änderungen speichern");
    EXPECT_EQ(meldung(1).text, "Das Feld 'Datum' darf zum Speichern nicht leer sein");
    EXPECT_EQ(feld("txtName")->text(), "Betriebsfeier");
    EXPECT_EQ(f->txtID(), "");
    EXPECT_EQ(f->SchliessenMeldung(), "1");
    EXPECT_EQ(anzahl(), 1);
}

TEST_F(Feiertage, LoeschenEntferntDieAktuelleZeileDesGitters)
{
    feiertag(1, "Neujahr", QDate(2026, 1, 1));
    feiertag(2, "Ostern", QDate(2026, 4, 5));
    öffnen();
    zeileKlicken(2);
    knopf("CmdNeueDaten")->click();
    antworten.answer(plat::vbYes);
    knopf("cmdLöschen")->click();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text, "Soll dieser Datensatz endgültig gelöscht werden?");
    EXPECT_EQ(meldung(0).buttons, plat::Buttons::YesNo);
    EXPECT_EQ(meldung(0).icon, plat::Icon::Question);
    EXPECT_EQ(meldung(0).title, "Pension Seeblick");
    EXPECT_EQ(zeilen(), QStringList{"1;Neujahr;01.01.2026"});
    EXPECT_EQ(spalte(1), QStringList{"Neujahr"});
    EXPECT_EQ(feld("txtName")->text(), "Neujahr");
    // No keeps the row.
    antworten.answer(plat::vbNo);
    menü("mnuLoeschen")->trigger();
    EXPECT_EQ(anzahl(), 1);
}

TEST_F(Feiertage, DasFensterOeffnetWiederAmZuletztGezeigtenFeiertag)
{
    for (int i = 1; i <= 20; ++i)
        feiertag(i, QStringLiteral("Tag %1").arg(QChar('A' + 20 - i)), QDate(2026, 1, i));
    stavenor::FeiertagID = 15;
    öffnen();
    EXPECT_EQ(gitter().Row(), 15);
    EXPECT_EQ(gitter().TopRow(), 14);
    EXPECT_EQ(gitter().ColSel(), 2);
    EXPECT_EQ(feld("txtName")->text(), "Tag F");

    // Sorted by name, another row shown: the next opening comes back to it.
    kopfKlicken(1);
    zeileKlicken(gitter().TopRow() + 2);
    const QString gezeigt = feld("txtName")->text();
    const qint32 id = stavenor::FeiertagID;
    ASSERT_NE(id, 15);
    schliessen();
    öffnen();
    EXPECT_EQ(feld("txtName")->text(), gezeigt);
    EXPECT_EQ(gitter().TextMatrix(gitter().Row(), 0), QString::number(id));
    EXPECT_EQ(spalte(2).first(), "01.01.2026"); // by date again
}

TEST_F(Feiertage, SchliessenMitGeaendertemNamenFragtMitDemProgrammtitel)
{
    feiertag(1, "Neujahr", QDate(2026, 1, 1));
    öffnen();
    tippen("txtName", "Neujahrstag");
    antworten.answer(plat::vbCancel);
    knopf("cmdSchliessen")->click();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text, "Änderungen oder neue Daten speichern?");
    EXPECT_EQ(meldung(0).buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(meldung(0).icon, plat::Icon::Question);
    EXPECT_EQ(meldung(0).title, "Pension Seeblick");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(plan->aktualisiert, 1); // the plan reloads also when the window stays
    antworten.answer(plat::vbNo);
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(plan->aktualisiert, 2);
    EXPECT_EQ(zeilen(), QStringList{"1;Neujahr;01.01.2026"});

    // A changed date with a blank name closes without asking.
    antworten.clear();
    öffnen();
    tippen("txtName", "  ");
    tippen("txtKurzbezeichnung", "2.1.2026");
    menü("mniSchliessen")->trigger();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Feiertage, HilfetexteDesGittersUndDerFelder)
{
    öffnen();
    auto hilfe = [&](QWidget *w) {
        QTest::mouseMove(w, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        return f->hilfe();
    };
    EXPECT_EQ(hilfe(gitter().viewport()),
              QStringLiteral("Durch Klicken in eine Zeile werden die Daten zur Bearbeitung in die Eingabefelder gefüllt.")
                  + QChar(13)
                  + QStringLiteral("Durch Klicken in die Spaltenüberschrift werden die Daten abwechselnd aufsteigend "
                                   "und absteigend sortiert."));
    EXPECT_EQ(hilfe(feld("txtName")), "Bezeichnung des Feiertags.");
    EXPECT_EQ(hilfe(feld("txtKurzbezeichnung")), "Datum des Feiertags.");
    EXPECT_EQ(hilfe(f->findChild<QLabel *>("Label2")), "Dieses Feld darf zum Speichern nicht leer sein.");
    EXPECT_EQ(hilfe(knopf("cmdSchliessen")), "Schließt dieses Formular.");
}

TEST_F(Feiertage, SpeichernPrueftNameDannDatumUndEinDatumNurEinmal)
{
    feiertag(1, "Neujahr", QDate(2026, 1, 1));
    feiertag(2, "Ostern", QDate(2026, 4, 5));
    öffnen();
    knopf("CmdNeueDaten")->click();
    antworten.answer(plat::vbOK).answer(plat::vbOK).answer(plat::vbOK);
    knopf("cmdSpeichern")->click();
    tippen("txtName", "Zweites Neujahr");
    knopf("cmdSpeichern")->click();
    tippen("txtKurzbezeichnung", "01.01.2026");
    knopf("cmdSpeichern")->click();
    ASSERT_EQ(antworten.records().size(), 3);
    EXPECT_EQ(meldung(0).text, "Das Feld 'Bezeichnung' darf zum Speichern nicht leer sein");
    EXPECT_EQ(meldung(1).text, "Das Feld 'Datum' darf zum Speichern nicht leer sein");
    EXPECT_EQ(meldung(2).text, "Das Datum ist bereits vorhanden.");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(meldung(i).buttons, plat::Buttons::OK);
        EXPECT_EQ(meldung(i).icon, plat::Icon::None);
        EXPECT_EQ(meldung(i).title, "Pension Seeblick");
    }
    EXPECT_EQ(anzahl(), 2);
    EXPECT_EQ(f->SchliessenMeldung(), "1");

    // Changing an existing holiday to another one's date is saved.
    antworten.answer(plat::vbNo);
    zeileKlicken(2);
    tippen("txtKurzbezeichnung", "1.1.2026");
    knopf("cmdSpeichern")->click();
    EXPECT_EQ(zeilen(), QStringList({"1;Neujahr;01.01.2026", "2;Ostern;01.01.2026"}));
}

TEST_F(Feiertage, DasDatumsfeldNimmtBuchstabenUndPrueftBeimVerlassen)
{
    öffnen();
    tippen("txtName", "x\"y;z");
    EXPECT_EQ(feld("txtName")->text(), "xyz");
    tippen("txtKurzbezeichnung", "ab\"c;1");
    EXPECT_EQ(feld("txtKurzbezeichnung")->text(), "abc1");

    tippen("txtKurzbezeichnung", "31.02.2026");
    antworten.answer(plat::vbOK);
    QTest::keyClick(feld("txtKurzbezeichnung"), Qt::Key_Tab);
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text, "Bitte überprüfen Sie das Datum");
    EXPECT_EQ(meldung(0).icon, plat::Icon::Exclamation);
    EXPECT_EQ(meldung(0).title, "Pension Seeblick");
    EXPECT_TRUE(feld("txtKurzbezeichnung")->hasFocus());
}

TEST_F(Feiertage, EinDatumstextMitApostrophEndetImFehlerUndSchreibtNichts)
{
    feiertag(1, "Neujahr", QDate(2026, 1, 1));
    öffnen();
    knopf("CmdNeueDaten")->click();
    plat::setText(feld("txtName"), "Test");
    plat::setText(feld("txtKurzbezeichnung"), "1.1.2026'x");
    antworten.answer(plat::vbOK);
    menü("mnuSpeichern")->trigger();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text, plat::VbError::standardDescription(plat::err::TypeMismatch));
    EXPECT_EQ(meldung(0).icon, plat::Icon::Information);
    EXPECT_EQ(zeilen(), QStringList{"1;Neujahr;01.01.2026"});
}

TEST_F(Feiertage, EinFeiertagOhneNamenLaedtMitLeeremNamen)
{
    feiertag(1, QVariant(), QDate(2026, 1, 1));
    öffnen();
    EXPECT_EQ(feld("txtName")->text(), "");
    EXPECT_EQ(feld("txtKurzbezeichnung")->text(), "01.01.2026");
    EXPECT_EQ(f->txtID(), "1");
}

TEST_F(Feiertage, SpaltenbreitenBleibenJeArbeitsplatz)
{
    feiertag(1, "Neujahr", QDate(2026, 1, 1));
    öffnen();
    EXPECT_EQ(gitter().ColWidth(1), 2000);
    EXPECT_EQ(gitter().ColWidth(2), 2000);
    // The user drags the right edge of column 1 in the heading row.
    const QPoint rand(plat::twipsToPixels(gitter().ColPos(2)), plat::twipsToPixels(120));
    QTest::mousePress(gitter().viewport(), Qt::LeftButton, {}, rand);
    const QPoint weiter = rand + QPoint(plat::twipsToPixels(1000), 0);
    QMouseEvent zug(QEvent::MouseMove, weiter, gitter().viewport()->mapToGlobal(weiter), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(gitter().viewport(), &zug);
    QTest::mouseRelease(gitter().viewport(), Qt::LeftButton, {}, weiter);
    EXPECT_NEAR(gitter().ColWidth(1), 3000, 15);
    EXPECT_EQ(f->SortMerken(), "2"); // dragging an edge sorts nothing
    gitter().setColWidth(1, 3000);
    schliessen();
    öffnen();
    EXPECT_EQ(gitter().ColWidth(1), 3000);
    EXPECT_EQ(gitter().ColWidth(2), 2000);
    EXPECT_EQ(gitter().ColWidth(0), 0);
}

TEST_F(Feiertage, NachDemSchliessenKenntDerPlanDenGespeichertenFeiertag)
{
    öffnen();
    QStringList gesehen;
    plan->beimAktualisieren = [&] { gesehen = zeilen(); };
    knopf("CmdNeueDaten")->click();
    tippen("txtName", "Betriebsfeier");
    tippen("txtKurzbezeichnung", "15.08.2026");
    knopf("cmdSpeichern")->click();
    tippen("txtName", "Betriebsfest");
    antworten.answer(plat::vbCancel).answer(plat::vbNo);
    schliessen();
    EXPECT_EQ(gesehen, QStringList{"1;Betriebsfeier;15.08.2026"});
    EXPECT_TRUE(f->isVisible());
    schliessen();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(plan->aktualisiert, 2);
}

TEST_F(Feiertage, ZweiArbeitsplaetzeSpeichernZugleichUnterVerschiedenenSchluesseln)
{
    constexpr int kJe = 60;
    QProcess zweiter;
    zweiter.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    zweiter.start(testsupport::testBinFolder() + "/feiertagschreiber",
                  {env.file(data::kLokal), "Zweiter", QString::number(kJe), "2030-01-01"});
    ASSERT_TRUE(zweiter.waitForStarted());
    ASSERT_TRUE(zweiter.waitForReadyRead(60000));
    ASSERT_EQ(zweiter.readLine().trimmed(), "bereit");
    öffnen();
    for (int i = 0; i < kJe; ++i) {
        f->NeueDatenVorbereiten();
        plat::setText(feld("txtName"), QStringLiteral("Erster %1").arg(i));
        plat::setText(feld("txtKurzbezeichnung"), QDate(2040, 1, 1).addDays(i).toString("dd.MM.yyyy"));
        f->SpeichernUndAnzeigen();
    }
    if (zweiter.state() != QProcess::NotRunning) {
        ASSERT_TRUE(zweiter.waitForFinished(120000));
    }
    EXPECT_EQ(zweiter.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zweiter.exitCode(), 0);
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(" | ").toStdString();
    QSet<QString> schlüssel;
    for (const QString &z : zeilen())
        schlüssel.insert(z.section(';', 0, 0));
    EXPECT_EQ(anzahl(), 2 * kJe);
    EXPECT_EQ(schlüssel.size(), 2 * kJe);
}

// --- the import ------------------------------------------------------------------

class Feiertagimport : public Feiertage {
protected:
    void SetUp() override
    {
        Feiertage::SetUp();
        ASSERT_TRUE(QFile::copy(testsupport::builtProgramFolder() + "/" + data::kFeiertag, env.file(data::kFeiertag)));
    }
    // A source file holding the given rows (key, name, date).
    void quelle(const QList<std::tuple<int, QString, QDate>> &rows)
    {
        QFile::remove(env.file(data::kFeiertag));
        Database q = Database::create(env.file(data::kFeiertag));
        q.createTable("tbFeiertage", feldDef(QStringLiteral("IDFeiertage"), plat::db::dbLong));
        q.appendField("tbFeiertage", feldDef(QStringLiteral("FTBezeichnung"), plat::db::dbText, 255));
        q.appendField("tbFeiertage", feldDef(QStringLiteral("FTDatum"), plat::db::dbDate));
        for (const auto &[id, name, tag] : rows)
            q.execute("INSERT INTO tbFeiertage VALUES (?, ?, ?)", {id, name, tag.startOfDay()});
    }
};

TEST_F(Feiertagimport, DieMitgeliefertenFeiertageKommenEinmal)
{
    öffnen();
    antworten.answer(plat::vbOK);
    knopf("cmdImport")->click();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text, "Es wurden 549 Feiertage importiert.");
    EXPECT_EQ(meldung(0).icon, plat::Icon::None);
    EXPECT_EQ(meldung(0).title, "Stavenor");
    EXPECT_EQ(anzahl(), 549);
    EXPECT_TRUE(zeilen().contains(QRegularExpression("^\\d+;Erster Mai;01.05.2026$")));
    EXPECT_EQ(gitter().Rows(), 550);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    antworten.answer(plat::vbOK);
    menü("mnuImport")->trigger();
    EXPECT_EQ(meldung(1).text, "Alle Feiertage waren bereits vorhanden.");
    EXPECT_EQ(meldung(1).icon, plat::Icon::Information);
    EXPECT_EQ(meldung(1).title, "Pension Seeblick");
    EXPECT_EQ(anzahl(), 549);
}

TEST_F(Feiertagimport, EigeneFeiertageBleibenUndJederFeiertagHatSeinenSchluessel)
{
    öffnen();
    for (const auto &[name, datum] : {std::pair{"Tag der Arbeit", "01.05.2026"}, std::pair{"Betriebsfeier", "15.08.2026"}}) {
        knopf("CmdNeueDaten")->click();
        tippen("txtName", QString::fromUtf8(name));
        tippen("txtKurzbezeichnung", QString::fromUtf8(datum));
        knopf("cmdSpeichern")->click();
    }
    ASSERT_EQ(zeilen(), QStringList({"1;Tag der Arbeit;01.05.2026", "2;Betriebsfeier;15.08.2026"}));
    antworten.answer(plat::vbOK);
    knopf("cmdImport")->click();
    EXPECT_EQ(meldung(0).text, "Es wurden 548 Feiertage importiert.");
    const QStringList alle = zeilen();
    EXPECT_EQ(alle.size(), 550);
    EXPECT_EQ(alle.mid(0, 2), QStringList({"1;Tag der Arbeit;01.05.2026", "2;Betriebsfeier;15.08.2026"}));
    QSet<QString> schlüssel;
    for (const QString &z : alle)
        schlüssel.insert(z.section(';', 0, 0));
    EXPECT_EQ(schlüssel.size(), 550);

    // Each row is loaded, changed and deleted on its own.
    stavenor::FeiertagID = 0;
    schliessen();
    öffnen();
    EXPECT_EQ(f->txtID(), gitter().TextMatrix(1, 0));
    const QString erster = f->txtID();
    plat::setText(feld("txtName"), QStringLiteral("Neujahr geändert"));
    knopf("cmdSpeichern")->click();
    EXPECT_EQ(db().openRecordset("SELECT count(*) FROM tbFeiertage WHERE FTBezeichnung = 'Neujahr geändert'").value(0).toInt(), 1);
    antworten.answer(plat::vbYes);
    knopf("cmdLöschen")->click();
    EXPECT_EQ(anzahl(), 549);
    EXPECT_EQ(db().openRecordset("SELECT count(*) FROM tbFeiertage WHERE IDFeiertage = ?", {erster.toInt()}).value(0).toInt(), 0);
}

TEST_F(Feiertagimport, OhneQuelldateiEineMeldungUndDerZeigerIstWiederNormal)
{
    QFile::remove(env.file(data::kFeiertag));
    öffnen();
    antworten.answer(plat::vbOK);
    knopf("cmdImport")->click();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text, "Die Datenbank mit den Feiertagen (Feiertag.mdb) ist nicht im aktuellen Verzeichnis "
                               "des Roroduvoza vorhanden.");
    EXPECT_EQ(meldung(0).icon, plat::Icon::Exclamation);
    EXPECT_EQ(meldung(0).title, "Feiertage importieren");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Feiertagimport, LeereQuelleSchreibtNichtsUndEinDoppeltesDatumKommtEinmal)
{
    quelle({});
    öffnen();
    knopf("cmdImport")->click();
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(anzahl(), 0);

    quelle({{7, "Heiligabend", QDate(2026, 12, 24)}, {8, "Weihnachtsabend", QDate(2026, 12, 24)}});
    antworten.answer(plat::vbOK);
    knopf("cmdImport")->click();
    EXPECT_EQ(meldung(0).text, "Es wurden 1 Feiertage importiert.");
    EXPECT_EQ(zeilen(), QStringList{"1;Heiligabend;24.12.2026"});
}

TEST_F(Feiertagimport, EinFehlerMittenImKopierenLaesstKeineZeileZurueck)
{
    // The second name is longer than the target's 50 characters.
    quelle({{1, "Neujahr", QDate(2026, 1, 1)}, {2, QString(60, QChar('x')), QDate(2026, 1, 2)},
            {3, "Dreikönig", QDate(2026, 1, 6)}});
    öffnen();
    antworten.answer(plat::vbOK);
    knopf("cmdImport")->click();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_FALSE(meldung(0).text.contains("importiert"));
    EXPECT_EQ(meldung(0).icon, plat::Icon::Information);
    EXPECT_EQ(meldung(0).title, "Pension Seeblick");
    EXPECT_EQ(anzahl(), 0);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Feiertagimport, ImBeispieldatenmodusKommenDieFeiertageInDieBeispieldatei)
{
    const int vorher = anzahl();
    stavenor::Hauptdatenbank.close();
    stavenor::Hauptdatenbank = Database::open(beispiel, plat::db::passwordConnect());
    plan->beispieldaten = true;
    // The list of a sample file without the table cannot be read.
    antworten.answer(plat::vbOK);
    öffnen();
    antworten.answer(plat::vbOK);
    knopf("cmdImport")->click();
    EXPECT_EQ(antworten.messageTexts(),
              QStringList({"Das Datenbankmodul kann die Eingabetabelle oder Abfrage 'tbFeiertage' nicht finden.",
                           "Es wurden 549 Feiertage importiert."}));
    EXPECT_EQ(gitter().Rows(), 550);
    EXPECT_EQ(Database::open(beispiel, plat::db::passwordConnect())
                  .openRecordset("SELECT count(*) FROM tbFeiertage")
                  .value(0)
                  .toInt(),
              549);
    EXPECT_EQ(Database::open(env.file(data::kStavenor), plat::db::passwordConnect())
                  .openRecordset("SELECT count(*) FROM tbFeiertage")
                  .value(0)
                  .toInt(),
              vorher);
}

} // namespace

TEST_F(Feiertage, DieBezeichnungNimmtHoechstensIhreFeldgroesse)
{
    öffnen();
    tippen("txtName", QString(60, QLatin1Char('n')));
    EXPECT_EQ(feld("txtName")->text().size(), 50);
}

TEST_F(Feiertage, KeinSpeicherwegSpeichertEinDatumDasDasFeldAbweist)
{
    // A date the check refuses: beyond the years it takes, and no day of the calendar.
    for (const QString datum : {QStringLiteral("01.01.2600"), QStringLiteral("31.02.2026")}) {
        for (const testsupport::Speicherweg &weg : testsupport::Speicherwege()) {
            SCOPED_TRACE(std::string(weg.name) + ", " + datum.toStdString());
            db().execute("DELETE FROM tbFeiertage");
            feiertag(1, "Neujahr", QDate(2026, 1, 1));
            feiertag(2, "Ostern", QDate(2026, 4, 5));
            stavenor::FeiertagID = 0;
            öffnen();
            tippen("txtName", "Neujahrstag");
            tippen("txtKurzbezeichnung", datum);
            antworten.clear();
            for (int a : weg.fragen)
                antworten.answer(a);
            antworten.answer(plat::vbOK);
            weg.speichern(*f, [this] { zeileKlicken(2); });
            EXPECT_EQ(antworten.messageTexts().size(), weg.fragen.size() + 1)
                << antworten.messageTexts().join(" | ").toStdString();
            EXPECT_EQ(antworten.messageTexts().value(weg.fragen.size()), "Bitte überprüfen Sie das Datum");
            EXPECT_EQ(zeilen(), QStringList({"1;Neujahr;01.01.2026", "2;Ostern;05.04.2026"}));
            EXPECT_TRUE(f->isVisible());
            EXPECT_TRUE(feld("txtKurzbezeichnung")->hasFocus());
            EXPECT_EQ(feld("txtKurzbezeichnung")->text(), datum);
            f->setSchliessenMeldung("0");
            f.reset();
        }
    }
}
