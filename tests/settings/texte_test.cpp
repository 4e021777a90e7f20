// The texts page: the standard rows with and without "Steuernummer", an
// empty table that gets its rows with the typed texts, names that differ in letter case, the print count checked
// before anything is written, the field filters, the workstation's
// 'mitAdresse' as the documents read it, the two hidden keys F2 and F3, and
// the sender block after a save.
#include "tests/settings/dialog_support.h"

#include "main/documents/absender.h"
#include "main/documents/clsabsender.h"
#include "main/documents/dokumentwerte.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/error.h"
#include "platform/core/settingsstore.h"
#include "platform/core/vbnumber.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QRadioButton>
#include <QTest>

using namespace einstellungstest;
using stavenor::frmParameter;

namespace {

const QString kHaupt = QStringLiteral("Lokal.mdb");
const QString kPlatz = QStringLiteral("Beispiel.mdb");

class Textseite : public Einstellungsdialog {
protected:
    void SetUp() override
    {
        Einstellungsdialog::SetUp();
        einlesen();
    }
    QString text(const char *name) const { return plat::text(c(QString::fromUtf8(name))); }
    void setzen(const char *name, const QString &t) { schreiben(QString::fromUtf8(name), t); }
    QVariant inhalt(const QString &baustein)
    {
        return abfrage(kHaupt, QStringLiteral("SELECT Inhalt FROM tblTexte WHERE Textbaustein = ?"), {baustein});
    }
    int zeilen(const QString &baustein)
    {
        return abfrage(kHaupt, QStringLiteral("SELECT COUNT(*) FROM tblTexte WHERE Textbaustein = ?"), {baustein}).toInt();
    }
    QStringList namenNachID()
    {
        plat::db::Database db = plat::db::Database::open(env.file(kHaupt), plat::db::passwordConnect());
        plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Textbaustein FROM tblTexte ORDER BY ID"));
        QStringList namen;
        for (; !rs.eof(); rs.moveNext())
            namen << rs.value(0).toString();
        return namen;
    }
    bool mitAbsender() const { return qobject_cast<QRadioButton *>(c(QStringLiteral("optAbsender"), 1))->isChecked(); }
    void option(int i) { qobject_cast<QRadioButton *>(c(QStringLiteral("optAbsender"), i))->click(); }
    void taste(Qt::Key k) { QTest::keyClick(c(QStringLiteral("fldDruckAnzahl")), k); }
    // The field gets the focus and loses it again.
    void betretenUndVerlassen(const char *name)
    {
        QWidget *feld = c(QString::fromUtf8(name));
        QFocusEvent rein(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(feld, &rein);
        QFocusEvent raus(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(feld, &raus);
    }
    void abbrechen()
    {
        drücken(QStringLiteral("cmdAbbrechen"));
        aufräumen();
    }
    void speichern()
    {
        drücken(QStringLiteral("cmdÜbernehmen"));
    }
};

} // namespace

TEST_F(Textseite, StandardzeilenOhneSteuernummerBekommenSieEinmalAngehängt)
{
    ausführen(kHaupt, QStringLiteral("DELETE FROM tblTexte WHERE Textbaustein = 'Steuernummer'"));
    ASSERT_EQ(namenNachID().size(), 18);
    öffnen(frmParameter::Texte);
    EXPECT_EQ(text("fldAbsender1"), QStringLiteral("Hotel und Restaurant"));
    EXPECT_EQ(text("fldAbsender3"), QStringLiteral("Bergstraße 12"));
    EXPECT_EQ(text("fldPLZ"), QStringLiteral("12345"));
    EXPECT_EQ(text("fldAbsender4"), QStringLiteral("Musterbank Musterstadt, BLZ 123 456 78, Konto 987 654 321"));
    EXPECT_EQ(text("fldBrieftext"), QStringLiteral("Wir wünschen Ihnen eine angenehme Heimreise."));
    EXPECT_EQ(text("fldDruckAnzahl"), QStringLiteral("2"));
    EXPECT_EQ(text("txtSteuernummer"), QString());
    EXPECT_FALSE(übernehmenAktiv());

    setzen("txtSteuernummer", QStringLiteral("12/345"));
    ASSERT_TRUE(übernehmenAktiv());
    speichern();
    EXPECT_FALSE(übernehmenAktiv());
    setzen("txtSteuernummer", QStringLiteral("12/345/67890"));
    speichern();
    EXPECT_EQ(zeilen(QStringLiteral("Steuernummer")), 1);
    EXPECT_EQ(inhalt(QStringLiteral("Steuernummer")).toString(), QStringLiteral("12/345/67890"));
    QStringList erwartet;
    for (const char *n : {"Absender1", "Absender2", "Absender3", "Absender4", "Absender5", "Grußformel", "Brieftext",
                          "Betreff", "Adresse", "Anrede", "PLZ", "EMAIL", "FAX", "Internet", "Telefon", "Bank",
                          "DruckAnzahl", "WordProgramm", "Steuernummer"})
        erwartet << QString::fromUtf8(n);
    EXPECT_EQ(namenNachID(), erwartet);
    EXPECT_FALSE(antworten.unexpected());
}

// What is typed into a block whose row is missing is stored: the table gets
// the standard blocks in their order, the typed texts in them, and the
// reopened page shows them again.
TEST_F(Textseite, EineLeereTabelleBekommtDieBausteineMitDenGetipptenTexten)
{
    ausführen(kHaupt, QStringLiteral("DELETE FROM tblTexte"));
    stavenor::DruckAnzahlVorgabe = 7;
    öffnen(frmParameter::Texte);
    for (const char *feld : {"fldAbsender1", "fldEmail", "fldBrieftext", "fldDruckAnzahl", "txtSteuernummer"})
        EXPECT_EQ(text(feld), QString()) << feld;
    setzen("fldAbsender1", QStringLiteral("Pension Seeblick"));
    setzen("fldAbsender4", QStringLiteral("Seebank"));
    speichern();
    QStringList erwartet;
    for (const char *n : {"Absender1", "Absender2", "Absender3", "Absender4", "Absender5", "Grußformel", "Brieftext",
                          "Betreff", "Adresse", "Anrede", "PLZ", "EMAIL", "FAX", "Internet", "Telefon", "Bank",
                          "DruckAnzahl", "WordProgramm", "Steuernummer"})
        erwartet << QString::fromUtf8(n);
    EXPECT_EQ(namenNachID(), erwartet);
    EXPECT_EQ(inhalt(QStringLiteral("Absender1")).toString(), QStringLiteral("Pension Seeblick"));
    EXPECT_EQ(inhalt(QStringLiteral("Bank")).toString(), QStringLiteral("Seebank"));
    EXPECT_EQ(inhalt(QStringLiteral("DruckAnzahl")).toString(), QStringLiteral("2"));
    EXPECT_EQ(text("fldDruckAnzahl"), QStringLiteral("2"));
    EXPECT_EQ(stavenor::DruckAnzahlVorgabe, 2);
    abbrechen();

    öffnen(frmParameter::Texte);
    EXPECT_EQ(text("fldAbsender1"), QStringLiteral("Pension Seeblick"));
    EXPECT_EQ(text("fldAbsender4"), QStringLiteral("Seebank"));
    const stavenor::clsAbsender absender;
    EXPECT_EQ(absender.Anrede, QStringLiteral("Pension Seeblick"));
    EXPECT_EQ(absender.Bankverbindung, QStringLiteral("Seebank"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Textseite, NamenZählenMitGroßUndKleinschreibung)
{
    ausführen(kHaupt, QStringLiteral("UPDATE tblTexte SET Textbaustein = 'absender1', Inhalt = 'alt' "
                                     "WHERE Textbaustein = 'Absender1'"));
    // A text without value is shown empty; the fields after it are filled.
    ausführen(kHaupt, QStringLiteral("UPDATE tblTexte SET Inhalt = NULL WHERE Textbaustein = 'Absender2'"));
    öffnen(frmParameter::Texte);
    EXPECT_EQ(text("fldAbsender1"), QString());
    EXPECT_EQ(text("fldAbsender2"), QString());
    EXPECT_EQ(text("fldAbsender3"), QStringLiteral("Bergstraße 12"));
    EXPECT_TRUE(antworten.records().isEmpty());
    setzen("fldAbsender1", QStringLiteral("neu"));
    speichern();
    EXPECT_EQ(abfrage(kHaupt, QStringLiteral("SELECT Inhalt FROM tblTexte WHERE ID = (SELECT MIN(ID) FROM tblTexte)")),
              QVariant(QStringLiteral("alt")));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Textseite, DieDruckanzahlWirdVorDemSchreibenGeprüft)
{
    ausführen(kHaupt, QStringLiteral("DELETE FROM tblTexte WHERE Textbaustein = 'Steuernummer'"));
    stavenor::DruckAnzahlVorgabe = 3;
    öffnen(frmParameter::Texte);
    setzen("fldAbsender1", QStringLiteral("Pension Seeblick"));
    setzen("fldDruckAnzahl", QStringLiteral("99999"));
    antworten.answer(plat::vbOK);
    speichern();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, plat::VbError(plat::err::Overflow).description());
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, hauptfenstertest::kTitel);
    EXPECT_EQ(inhalt(QStringLiteral("Absender1")).toString(), QStringLiteral("Hotel und Restaurant"));
    EXPECT_EQ(zeilen(QStringLiteral("Steuernummer")), 0);
    EXPECT_EQ(stavenor::DruckAnzahlVorgabe, 3);
    abbrechen();

    // An empty count is stored as "2", wherever its row stands.
    ausführen(kHaupt, QStringLiteral("DELETE FROM tblTexte"));
    ausführen(kHaupt, QStringLiteral("INSERT INTO tblTexte (Textbaustein, Inhalt) VALUES ('DruckAnzahl', '5'), "
                                     "('Absender1', 'A')"));
    öffnen(frmParameter::Texte);
    setzen("fldDruckAnzahl", QString());
    speichern();
    EXPECT_EQ(inhalt(QStringLiteral("DruckAnzahl")).toString(), QStringLiteral("2"));
    EXPECT_EQ(stavenor::DruckAnzahlVorgabe, 2);

    // Leaving the field empty fills in "2".
    setzen("fldDruckAnzahl", QString());
    betretenUndVerlassen("fldDruckAnzahl");
    EXPECT_EQ(text("fldDruckAnzahl"), QStringLiteral("2"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Textseite, FelderFilternZeichenUndSchließenAnführungszeichen)
{
    öffnen(frmParameter::Texte);
    setzen("fldAbsender2", QStringLiteral("Haus \"Seeblick"));
    betretenUndVerlassen("fldAbsender2");
    EXPECT_EQ(text("fldAbsender2"), QStringLiteral("Haus \"Seeblick\""));

    for (const char *name : {"fldAbsender1", "fldAbsender2", "fldAbsender3", "fldPLZ", "fldAbsender5", "fldTelefon",
                             "fldFax", "fldEmail", "fldInternet", "fldAbsender4", "txtSteuernummer", "fldBrieftext"}) {
        setzen(name, QString());
        QTest::keyClicks(c(QString::fromUtf8(name)), QStringLiteral("a'b~c;d\"e"));
        const bool ohneAnführung = QByteArray(name) == "fldBrieftext";
        EXPECT_EQ(text(name), ohneAnführung ? QStringLiteral("abcde") : QStringLiteral("abcd\"e")) << name;
    }
    setzen("fldDruckAnzahl", QString());
    QTest::keyClicks(c(QStringLiteral("fldDruckAnzahl")), QStringLiteral("1x2"));
    EXPECT_EQ(text("fldDruckAnzahl"), QStringLiteral("12"));
    EXPECT_EQ(c(QStringLiteral("fldBrieftext"))->property("maxLength").toInt(), 255);
    EXPECT_EQ(hilfeÜber(c(QStringLiteral("txtSteuernummer"))),
              QStringLiteral("Eigene Steuernummer. Die Steuernummer erscheint im Fuß der Ausdrucke."));
}

TEST_F(Textseite, MitAdresseBedeutetWasDieDokumenteDarausMachen)
{
    parameterLöschen(kPlatz, QStringLiteral("mitAdresse"));
    öffnen(frmParameter::Texte);
    EXPECT_EQ(parameter(kPlatz, QStringLiteral("mitAdresse"), QStringLiteral("F1")).toString(), QStringLiteral("0"));
    EXPECT_TRUE(mitAbsender());
    EXPECT_TRUE(stavenor::DBBeispielDokumente.isOpen());
    abbrechen();

    struct Fall {
        const char *f1;
        bool mit;
    };
    for (const Fall f : {Fall{"1", false}, Fall{"5", false}, Fall{"0", true}, Fall{"abc", true}}) {
        parameterSetzen(kPlatz, QStringLiteral("mitAdresse"), QStringLiteral("F1"), QString::fromUtf8(f.f1));
        öffnen(frmParameter::Texte);
        EXPECT_EQ(mitAbsender(), f.mit) << f.f1;
        EXPECT_NE(qobject_cast<QRadioButton *>(c(QStringLiteral("optAbsender"), 0))->isChecked(), f.mit) << f.f1;
        abbrechen();
    }

    öffnen(frmParameter::Texte);
    option(0);
    ASSERT_TRUE(übernehmenAktiv());
    speichern();
    EXPECT_EQ(parameter(kPlatz, QStringLiteral("mitAdresse"), QStringLiteral("F1")).toString(), QStringLiteral("1"));
    EXPECT_FALSE(stavenor::AbsenderDruckenLesen());
    option(1);
    speichern();
    EXPECT_EQ(parameter(kPlatz, QStringLiteral("mitAdresse"), QStringLiteral("F1")).toString(), QStringLiteral("0"));
    EXPECT_TRUE(stavenor::AbsenderDruckenLesen());
    EXPECT_FALSE(parameter(kHaupt, QStringLiteral("mitAdresse"), QStringLiteral("F1")).isValid());
    EXPECT_EQ(c(QStringLiteral("optAbsender"), 0)->property("text").toString(), QStringLiteral("ohne Absender"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Textseite, F2SchaltetDieWordbindungUm)
{
    ausführen(kHaupt, QStringLiteral("DELETE FROM tblTexte WHERE Textbaustein = 'WordProgramm'"));
    öffnen(frmParameter::Texte);
    antworten.answer(plat::vbOK);
    taste(Qt::Key_F2);
    ASSERT_EQ(antworten.messages().size(), 1);
    const plat::DialogRecord frage = antworten.messages()[0];
    EXPECT_EQ(frage.text, QStringLiteral("Wollen Sie die Programmierung des Worddokumentes deaktivieren. Die Verbindung "
                                         "zur Datenquelle wird dann nicht mehr bei jedem Aufruf durchgeführt."));
    EXPECT_EQ(frage.buttons, plat::Buttons::OKCancel);
    EXPECT_EQ(frage.icon, plat::Icon::Critical);
    EXPECT_EQ(frage.title, QStringLiteral("Stavenor"));
    EXPECT_EQ(inhalt(QStringLiteral("WordProgramm")).toString(), QStringLiteral("Nein"));
    EXPECT_EQ(zeilen(QStringLiteral("WordProgramm")), 1);

    antworten.clear();
    antworten.answer(plat::vbCancel).answer(plat::vbOK);
    taste(Qt::Key_F2);
    EXPECT_EQ(inhalt(QStringLiteral("WordProgramm")).toString(), QStringLiteral("Nein"));
    QTest::keyClick(c(QStringLiteral("fldDruckAnzahl")), Qt::Key_F2, Qt::ShiftModifier);
    ASSERT_EQ(antworten.messages().size(), 2);
    EXPECT_TRUE(antworten.messages()[0].text.startsWith(QStringLiteral("Wollen Sie die Programmierung des "
                                                                        "Worddokumentes aktivieren.")));
    EXPECT_EQ(inhalt(QStringLiteral("WordProgramm")).toString(), QStringLiteral("Ja"));
    EXPECT_FALSE(übernehmenAktiv());
    // An empty text is not "Ja": the next F2 offers the activation.
    ausführen(kHaupt, QStringLiteral("UPDATE tblTexte SET Inhalt = '' WHERE Textbaustein = 'WordProgramm'"));
    antworten.clear();
    antworten.answer(plat::vbCancel);
    taste(Qt::Key_F2);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_TRUE(antworten.messages()[0].text.contains(QStringLiteral("aktivieren.")));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Textseite, F3VerknüpftEineTabelleNeu)
{
    öffnen(frmParameter::Texte);
    antworten.cancelInput();
    taste(Qt::Key_F3);
    antworten.answerInput(QStringLiteral("tblTexte")).cancelInput();
    taste(Qt::Key_F3);
    EXPECT_EQ(antworten.records().size(), 3);
    const plat::DialogRecord zweite = antworten.records()[2];
    EXPECT_EQ(zweite.title, QStringLiteral("Pfad oder Zentral"));
    EXPECT_EQ(zweite.proposed, QStringLiteral("Pfad"));
    EXPECT_EQ(antworten.records()[0].title, hauptfenstertest::kTitel);

    // A copy of the source-data file with another text, named by "Pfad".
    const QString quelle = einstellung(QStringLiteral("Pfad"));
    ASSERT_FALSE(quelle.isEmpty());
    const QString kopie = env.file(QStringLiteral("Kopie.mdb"));
    ASSERT_TRUE(QFile::copy(quelle, kopie));
    {
        plat::db::Database db = plat::db::Database::open(kopie, plat::db::passwordConnect());
        db.execute(QStringLiteral("UPDATE tblTexte SET Inhalt = 'aus der Kopie' WHERE Textbaustein = 'Absender1'"));
    }
    plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("Pfad"), kopie);
    antworten.clear();
    antworten.answerInput(QStringLiteral("tblTexte")).answerInput(QStringLiteral("Pfad")).answer(plat::vbNo);
    taste(Qt::Key_F3);
    EXPECT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Neu?"));
    EXPECT_EQ(inhalt(QStringLiteral("Absender1")).toString(), QStringLiteral("aus der Kopie"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Textseite, DerAbsenderblockTrägtDieGespeichertenTexte)
{
    öffnen(frmParameter::Texte);
    setzen("fldAbsender1", QStringLiteral("Pension Seeblick"));
    setzen("fldAbsender3", QStringLiteral("Seeweg 3"));
    setzen("txtSteuernummer", QStringLiteral("12/345/67890"));
    option(0);
    drücken(QStringLiteral("cmdOK"));
    aufräumen();
    const stavenor::clsAbsender absender;
    EXPECT_EQ(absender.Anrede, QStringLiteral("Pension Seeblick"));
    EXPECT_EQ(absender.Strasse, QStringLiteral("Seeweg 3"));
    EXPECT_EQ(absender.StNummer, QStringLiteral("Steuernummer: 12/345/67890"));
    EXPECT_FALSE(stavenor::AbsenderDruckenLesen());
    EXPECT_EQ(plat::CStr(stavenor::AbsenderDrucken), QStringLiteral("Falsch"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Textseite, EinFehlerBeimSchreibenLässtAlleTexteWieSieWaren)
{
    ausführen(kHaupt, QStringLiteral("DELETE FROM tblTexte WHERE Textbaustein = 'Steuernummer'"));
    // The source-data file refuses a change of the bank line.
    const QString quelle = einstellung(QStringLiteral("Pfad"));
    {
        plat::db::Database db = plat::db::Database::open(quelle, plat::db::passwordConnect());
        db.execute(QStringLiteral("CREATE TRIGGER bank_fest BEFORE UPDATE ON tblTexte WHEN OLD.Textbaustein = 'Bank' "
                                  "BEGIN SELECT RAISE(ABORT, 'fest'); END"));
    }
    öffnen(frmParameter::Texte);
    setzen("fldAbsender1", QStringLiteral("Pension Seeblick"));
    setzen("txtSteuernummer", QStringLiteral("12/345"));
    antworten.answer(plat::vbOK);
    speichern();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(inhalt(QStringLiteral("Absender1")).toString(), QStringLiteral("Hotel und Restaurant"));
    EXPECT_EQ(zeilen(QStringLiteral("Steuernummer")), 0);
    EXPECT_FALSE(antworten.unexpected());
}
