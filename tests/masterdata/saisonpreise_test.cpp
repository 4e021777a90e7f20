// The season prices of a room: the opener's caption and room, the display
// format and its way back into the database, Null for an emptied price, the
// typed characters and the check on leaving, the closing question, a room
// without a row; and the prices and periods entered in the two windows
// priced by the season price calculation. With VELMORA_SAISONPREISE_BILD
// naming a file, the first test also saves a picture of the window there.
#include "common/clssaisonpreis.h"
#include "data/databasefiles.h"
#include "main/masterdata/frmsaison.h"
#include "main/masterdata/frmsaisonpreise.h"
#include "main/masterdata/stammdatenwerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "tests/support/teilinstallation.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '{' << l.join(" | ").toStdString() << '}'; }

using plat::db::Database;
using stavenor::frmSaisonpreise;

namespace {

class Saisonpreise : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};

    void SetUp() override
    {
        ASSERT_TRUE(testsupport::teilinstallationKopieren(
            env, {QStringLiteral("tbZimmernummern"), QStringLiteral("tbSaisonzeiten")}));
        stavenor::Hauptdatenbank = Database::open(env.file(data::kLokal), plat::db::passwordConnect());
        stavenor::FensterTitel = QStringLiteral("Pension Seeblick");
        plat::setApplicationTitle(QStringLiteral("Stavenor"));
        stavenor::SaisonID = 0;
        const QVariant null;
        db().execute("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, PreisDefault, PreisNebensaison, "
                     "PreisZwischensaison, PreisHauptsaison, PreisSondersaison) VALUES (3, '12', 'Seeseite', 45, 1234.5, "
                     "?, 60, 0.5)",
                     {null});
    }

    void TearDown() override
    {
        frmSaisonpreise::WährendOffen() = nullptr;
        stavenor::frmSaison::WährendOffen() = nullptr;
        stavenor::Hauptdatenbank.close();
        stavenor::FensterTitel.clear();
        plat::setApplicationTitle(QString());
        stavenor::SaisonID = 0;
        EXPECT_EQ(antworten.remaining(), 0) << "unbenutzte Antworten";
        EXPECT_TRUE(antworten.failures().isEmpty()) << antworten.failures().join("\n").toStdString();
    }

    Database &db() { return stavenor::Hauptdatenbank; }
    // The room's row: "default|neben|zwischen|haupt|sonder|bemerkung", Null as "Null".
    QString zimmer(int nummer)
    {
        plat::db::Recordset rs = db().openRecordset(
            "SELECT PreisDefault, PreisNebensaison, PreisZwischensaison, PreisHauptsaison, PreisSondersaison, Bemerkungen "
            "FROM tbZimmernummern WHERE Zimmernummer = ?",
            {nummer});
        if (rs.eof())
            return "keine Zeile";
        QStringList teile;
        for (int i = 0; i < 6; ++i)
            teile << (rs.value(i).isNull() ? QStringLiteral("Null") : rs.value(i).toString());
        return teile.join('|');
    }
    // Opens the window for the room as the settings dialog does and runs
    // während while it is shown.
    void öffnen(int nummer, const QString &bezeichnung, const std::function<void(frmSaisonpreise &)> &während)
    {
        frmSaisonpreise::WährendOffen() = [&](frmSaisonpreise &f) {
            EXPECT_TRUE(f.isModal());
            f.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
            während(f);
        };
        stavenor::SaisonpreiseZeigen(nummer, bezeichnung);
        frmSaisonpreise::WährendOffen() = nullptr;
    }
    static QLineEdit *feld(frmSaisonpreise &f, const char *n) { return f.findChild<QLineEdit *>(QString::fromUtf8(n)); }
    static QStringList preise(frmSaisonpreise &f)
    {
        QStringList out;
        for (const char *n : {"txtNeben", "txtZwischen", "txtHaupt", "txtSonder"})
            out << feld(f, n)->text();
        return out;
    }
    static void tippen(QLineEdit *e, const QString &text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    plat::DialogRecord meldung(int i)
    {
        EXPECT_LT(i, antworten.records().size()) << antworten.messageTexts().join(" | ").toStdString();
        return i < antworten.records().size() ? antworten.records().at(i) : plat::DialogRecord{};
    }
};

TEST_F(Saisonpreise, ZeigtDieVierPreiseUndSpeichertNurSie)
{
    öffnen(3, "12", [&](frmSaisonpreise &f) {
        EXPECT_EQ(f.windowTitle(), "Zimmerpreise");
        EXPECT_EQ(f.findChild<QLabel *>("lbCaption")->text(), "Saisonpreise");
        EXPECT_EQ(f.lbZimmer()->text(), "Preise für Zimmer '12'");
        EXPECT_EQ(stavenor::SaisonpreisZimmer, 3);
        EXPECT_EQ(f.txtID(), "3");
        EXPECT_EQ(preise(f), (QStringList{"1.234,50", "", "60,00", "0,50"}));
        EXPECT_EQ(f.SchliessenMeldung(), "0");
        if (const QByteArray ziel = qgetenv("VELMORA_SAISONPREISE_BILD"); !ziel.isEmpty()) {
            EXPECT_TRUE(f.grab().save(QString::fromLocal8Bit(ziel)));
        }
        // Unchanged texts go back as the numbers they show; an emptied one is Null.
        tippen(feld(f, "txtHaupt"), "");
        EXPECT_EQ(f.SchliessenMeldung(), "1");
        f.findChild<QPushButton *>("cmdSpeichern")->click();
        EXPECT_EQ(f.SchliessenMeldung(), "0");
        EXPECT_EQ(preise(f), (QStringList{"1.234,50", "", "", "0,50"}));
    });
    EXPECT_EQ(zimmer(3), "45|1234.5|Null|Null|0.5|Seeseite");
    EXPECT_TRUE(antworten.records().isEmpty());

    // Typed prices saved through the menu.
    öffnen(3, "12", [&](frmSaisonpreise &f) {
        tippen(feld(f, "txtZwischen"), "70,25");
        tippen(feld(f, "txtHaupt"), "1.500");
        f.findChild<QAction *>("mnuSpeichern")->trigger();
        EXPECT_EQ(preise(f), (QStringList{"1.234,50", "70,25", "1.500,00", "0,50"}));
    });
    EXPECT_EQ(zimmer(3), "45|1234.5|70.25|1500|0.5|Seeseite");
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Saisonpreise, TastenfilterUndPruefungBeimVerlassen)
{
    öffnen(3, "12", [&](frmSaisonpreise &f) {
        QLineEdit *neben = feld(f, "txtNeben");
        tippen(neben, "1a.,5x");
        EXPECT_EQ(neben->text(), "1,5");
        tippen(neben, "1,,5");
        antworten.answer(plat::vbOK);
        QTest::keyClick(neben, Qt::Key_Tab);
        ASSERT_EQ(antworten.records().size(), 1);
        EXPECT_EQ(meldung(0).text, "Bitte überprüfen Sie die Eingabe");
        EXPECT_EQ(meldung(0).icon, plat::Icon::Exclamation);
        EXPECT_EQ(meldung(0).title, "Pension Seeblick");
        EXPECT_TRUE(neben->hasFocus());
        // The display format counts as a number.
        plat::setText(neben, "1.234,50");
        QTest::keyClick(neben, Qt::Key_Tab);
        EXPECT_EQ(antworten.records().size(), 1);
        EXPECT_FALSE(neben->hasFocus());
        plat::setText(neben, "9");
        antworten.answer(plat::vbNo);
    });
    EXPECT_EQ(zimmer(3), "45|1234.5|Null|60|0.5|Seeseite");
}

TEST_F(Saisonpreise, SchliessenFragtNurNachEinerAenderung)
{
    // Right after opening: no question.
    bool offen = true;
    öffnen(3, "12", [&](frmSaisonpreise &f) {
        f.close();
        offen = f.isVisible();
    });
    EXPECT_FALSE(offen);
    EXPECT_TRUE(antworten.records().isEmpty());

    öffnen(3, "12", [&](frmSaisonpreise &f) {
        tippen(feld(f, "txtNeben"), "55");
        antworten.answer(plat::vbCancel);
        f.findChild<QPushButton *>("cmdSchliessen")->click();
        ASSERT_EQ(antworten.records().size(), 1);
        EXPECT_EQ(meldung(0).text, "Änderungen oder neue Daten speichern?");
        EXPECT_EQ(meldung(0).buttons, plat::Buttons::YesNoCancel);
        EXPECT_EQ(meldung(0).icon, plat::Icon::Question);
        EXPECT_EQ(meldung(0).title, "");
        EXPECT_TRUE(f.isVisible());
        antworten.answer(plat::vbYes);
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(zimmer(3), "45|55|Null|60|0.5|Seeseite");
}

TEST_F(Saisonpreise, OhneZeileDesZimmersBleibenDieFelderLeerUndSpeichernMeldetDenFehler)
{
    öffnen(9, "99", [&](frmSaisonpreise &f) {
        EXPECT_EQ(preise(f), (QStringList{"", "", "", ""}));
        tippen(feld(f, "txtHaupt"), "80");
        antworten.answer(plat::vbOK);
        f.findChild<QPushButton *>("cmdSpeichern")->click();
        ASSERT_EQ(antworten.records().size(), 1);
        EXPECT_EQ(meldung(0).text, plat::VbError::standardDescription(3021));
        EXPECT_EQ(meldung(0).icon, plat::Icon::Information);
        EXPECT_EQ(meldung(0).title, "Pension Seeblick");
        // Closing with Yes: the save fails again and the window stays.
        antworten.answer(plat::vbYes).answer(plat::vbOK);
        f.close();
        EXPECT_EQ(antworten.records().size(), 3);
        EXPECT_TRUE(f.isVisible());
        antworten.answer(plat::vbNo);
    });
    EXPECT_EQ(zimmer(9), "keine Zeile");
}

TEST_F(Saisonpreise, ZeitenUndPreiseAusDenFensternErgebenDenSaisonpreis)
{
    stavenor::frmSaison::WährendOffen() = [&](stavenor::frmSaison &f) {
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        const char *perioden[][3] = {{"Nebensaison", "01.05.2026", "01.06.2026"},
                                     {"Hauptsaison", "01.06.2026", "01.09.2026"}};
        for (const auto &p : perioden) {
            f.findChild<QPushButton *>("CmdNeueDaten")->click();
            tippen(f.findChild<QComboBox *>("txtName")->lineEdit(), p[0]);
            tippen(f.findChild<QLineEdit *>("txtVon"), p[1]);
            tippen(f.findChild<QLineEdit *>("txtBis"), p[2]);
            f.findChild<QPushButton *>("cmdSpeichern")->click();
        }
    };
    stavenor::frmSaisonZeigen();
    öffnen(3, "12", [&](frmSaisonpreise &f) {
        tippen(feld(f, "txtNeben"), "50");
        tippen(feld(f, "txtHaupt"), "80");
        f.findChild<QPushButton *>("cmdSpeichern")->click();
    });
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(" | ").toStdString();
    clsSaisonpreis preis(stavenor::Hauptdatenbank);
    EXPECT_EQ(preis.Saisonpreis_Ausrechnen(3, QStringLiteral("30.05.2026"), QStringLiteral("02.06.2026"), false), 180);
}

} // namespace

TEST_F(Saisonpreise, KeinSpeicherwegSpeichertEinenPreisDenDasFeldAbweist)
{
    const std::pair<const char *, std::function<void(frmSaisonpreise &)>> wege[] = {
        {"Menü Datei / Speichern", [](frmSaisonpreise &f) { f.findChild<QAction *>("mnuSpeichern")->trigger(); }},
        {"Alt+S",
         [](frmSaisonpreise &f) {
             QTest::keyClick(f.windowHandle(), Qt::Key_S, Qt::AltModifier);
             auto *knopf = f.findChild<QPushButton *>("cmdSpeichern");
             EXPECT_TRUE(QTest::qWaitFor([knopf] { return !knopf->isDown(); }));
         }},
        {"Ja auf die Schließfrage",
         [](frmSaisonpreise &f) { f.findChild<QAction *>("mniSchliessen")->trigger(); }},
    };
    for (const auto &[name, speichern] : wege) {
        SCOPED_TRACE(name);
        const QString vorher = zimmer(3);
        öffnen(3, "12", [&](frmSaisonpreise &f) {
            QLineEdit *haupt = feld(f, "txtHaupt");
            tippen(haupt, "1,,5");
            antworten.clear();
            const bool frage = QString::fromUtf8(name).contains("Schließfrage");
            if (frage)
                antworten.answer(plat::vbYes);
            antworten.answer(plat::vbOK);
            speichern(f);
            EXPECT_EQ(antworten.messageTexts().size(), frage ? 2 : 1) << antworten.messageTexts().join(" | ").toStdString();
            EXPECT_EQ(antworten.messageTexts().value(frage ? 1 : 0), "Bitte überprüfen Sie die Eingabe");
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(haupt->hasFocus());
            EXPECT_EQ(haupt->text(), "1,,5");
            antworten.clear();
            plat::setText(haupt, "60,00");
            antworten.answer(plat::vbNo);
        });
        EXPECT_EQ(zimmer(3), vorher);
    }
}
