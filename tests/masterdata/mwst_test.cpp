// The VAT rates window: the save with its hand-over to the successor in one
// transaction, the lock states, the close that empties the start dates, the
// delete with its in-use test, the keys, the fixed list order, the date
// fields, the key repair, and binding the successor that was picked.
#include "main/masterdata/frmmwst.h"
#include "tests/masterdata/mwst_support.h"
#include "tests/masterdata/speicherwege.h"

#include "platform/gui/controlevents.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>

#include <vector>

using stavenor::frmMwSt;

namespace {

class MwSt : public MwStFixture<frmMwSt> {
protected:
    static constexpr qint32 kGesperrt = 0xC0FFFF;
    static constexpr qint32 kOffen = plat::vbcolor::WindowBackground;
    stavenor::MwStListenfeld *nachfolger() { return box("cboMwStNachfolger"); }
    bool nameGesperrt() { return feld("txtName")->isReadOnly() && plat::backColor(feld("txtName")) == kGesperrt; }
    bool nameOffen() { return !feld("txtName")->isReadOnly() && plat::backColor(feld("txtName")) == kOffen; }
    bool boxGesperrt() { return nachfolger()->gesperrt() && plat::backColor(nachfolger()) == kGesperrt; }
    bool boxOffen() { return !nachfolger()->gesperrt() && plat::backColor(nachfolger()) == kOffen; }
    QString datum(const char *feldname, int id)
    {
        const QVariant v = wert(QStringLiteral("SELECT %1 FROM tbSteuerschluessel WHERE IDSteuerschluessel = ?")
                                    .arg(QString::fromUtf8(feldname)),
                                {id});
        return v.isNull() ? QStringLiteral("Null") : v.toDateTime().toString("dd.MM.yyyy");
    }
    QVariant feldwert(const char *feldname, int id)
    {
        return wert(QStringLiteral("SELECT %1 FROM tbSteuerschluessel WHERE IDSteuerschluessel = ?")
                        .arg(QString::fromUtf8(feldname)),
                    {id});
    }
    void zeigen(int row) { zeileKlicken(row); }
};

} // namespace

TEST_F(MwSt, SpeichernGibtNachfolgerStartdatumUndStandardWeiter)
{
    satz(0, 16, QVariant(), true);
    satz(1, 19);
    satz(2, 7);
    öffnen();
    EXPECT_EQ(f->windowTitle(), "Mehrwertsteuersätze");
    EXPECT_EQ(spalte(1), QStringList({"7", "16", "19"}));
    zeigen(2);
    EXPECT_EQ(feld("txtName")->text(), "16");
    tippen("txtGueltigBis", "31.12.2010");
    EXPECT_TRUE(boxGesperrt());
    feld("txtStandardGueltigBis")->setFocus();
    EXPECT_TRUE(boxOffen()); // an accepted end date opens the box
    wählen(nachfolger(), 1);
    knopf("cmdSpeichern")->click();
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join("|").toStdString();
    EXPECT_EQ(datum("GUeltigBis", 0), "31.12.2010");
    EXPECT_EQ(feldwert("IDNachfolger", 0).toInt(), 1);
    EXPECT_EQ(datum("GUeltigseit", 1), "01.01.2011");
    EXPECT_TRUE(feldwert("Standard", 1).toBool());
    EXPECT_EQ(spalte(4), QStringList({"", "19", ""}));
    EXPECT_EQ(spalte(3), QStringList({"Nein", "Ja", "Ja"}));
    EXPECT_EQ(f->SchliessenMeldung(), "0");

    // A rate that is not the standard clears its successor's mark.
    zeigen(1);
    tippen("txtGueltigBis", "30.6.2015");
    feld("txtStandardGueltigBis")->setFocus();
    EXPECT_EQ(feld("txtGueltigBis")->text(), "30.06.2015");
    wählen(nachfolger(), 1);
    knopf("cmdSpeichern")->click();
    EXPECT_FALSE(feldwert("Standard", 1).toBool());
    EXPECT_EQ(datum("GUeltigseit", 1), "01.07.2015");
}

TEST_F(MwSt, EndeOhneNachfolgerLeertDieFelderUndSpeichertNichts)
{
    satz(0, 16);
    öffnen();
    tippen("txtGueltigBis", "31.12.2010");
    antworten.answer(plat::vbOK);
    knopf("cmdSpeichern")->click();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text,
              "Wenn dieser Mehrwertsteuersatz an einem bestimmten Datum ungültig wird, müssen Sie einen "
              "Nachfolgesteuersatz festlegen. Legen Sie dafür zunächst den neuen Steuersatz an.");
    EXPECT_EQ(meldung(0).icon, plat::Icon::None);
    EXPECT_EQ(meldung(0).title, "Stavenor");
    EXPECT_EQ(feld("txtName")->text(), "");
    EXPECT_EQ(feld("txtGueltigBis")->text(), "");
    EXPECT_EQ(f->txtID(), "");
    EXPECT_TRUE(nameOffen());
    EXPECT_EQ(datum("GUeltigBis", 0), "Null");
}

TEST_F(MwSt, SperrzustaendeFolgenDemGezeigtenSatz)
{
    satz(1, 7);
    satz(2, 16, 1);
    öffnen();
    // A stored rate without successor: both locked; its percentage cannot be typed over.
    EXPECT_EQ(feld("txtName")->text(), "7");
    EXPECT_TRUE(nameGesperrt());
    EXPECT_TRUE(boxGesperrt());
    tippen("txtName", "8");
    EXPECT_EQ(feld("txtName")->text(), "7");
    // With a successor: the box is open.
    zeigen(2);
    EXPECT_TRUE(nameGesperrt());
    EXPECT_TRUE(boxOffen());
    EXPECT_EQ(nachfolger()->text(), "7");
    // New rate: the percentage open, the box locked.
    knopf("CmdNeueDaten")->click();
    EXPECT_TRUE(nameOffen());
    EXPECT_TRUE(boxGesperrt());
    EXPECT_FALSE(kästchen("chStandard")->isChecked());
    EXPECT_EQ(nachfolger()->text(), "");
}

TEST_F(MwSt, SchliessenLeertDenStartJedesSatzesDerKeinNachfolgerIst)
{
    satz(1, 16, 2);
    satz(2, 19);
    satz(3, 7);
    db().execute("UPDATE tbSteuerschluessel SET GUeltigseit = ?", {QDate(2011, 1, 1).startOfDay()});
    öffnen();
    // A typed change that is then kept by Cancel: the dates are emptied all the same.
    feld("txtStandardGueltigBis")->setFocus();
    tippen("txtStandardGueltigBis", "1.1.2030");
    antworten.answer(plat::vbCancel);
    f->close();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text, "Änderungen oder neue Daten speichern?");
    EXPECT_EQ(meldung(0).buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(meldung(0).icon, plat::Icon::Question);
    EXPECT_EQ(meldung(0).title, "");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(datum("GUeltigseit", 1), "Null");
    EXPECT_EQ(datum("GUeltigseit", 2), "01.01.2011");
    EXPECT_EQ(datum("GUeltigseit", 3), "Null");
}

TEST_F(MwSt, EinGetippterNeuerSatzFragtBeimSchliessen)
{
    satz(1, 7);
    öffnen();
    knopf("CmdNeueDaten")->click();
    tippen("txtName", "19");
    antworten.answer(plat::vbNo);
    f->close();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text, "Änderungen oder neue Daten speichern?");
    EXPECT_FALSE(f->isVisible());
}

TEST_F(MwSt, LoeschenPrueftDenGebrauchVorDerFrage)
{
    satz(1, 7);
    satz(2, 16, 3);
    satz(3, 19);
    satz(4, 5);
    posten(1);
    db().execute("INSERT INTO tbArtKategorie (ArtKategorie, MWST_SL) VALUES ('Kaffee', 4)");
    öffnen();
    // Row 1: 5 (articles only), 2: 7 (an item), 3: 16, 4: 19 (a successor).
    for (int row : {2, 4}) {
        zeigen(row);
        antworten.answer(plat::vbOK);
        knopf("cmdLöschen")->click();
        EXPECT_EQ(antworten.messageTexts().last(), "Der MwSt-Satz ist in Gebrauch und kann deshalb nicht gelöscht werden");
        EXPECT_EQ(antworten.records().last().title, "Stavenor");
    }
    EXPECT_EQ(antworten.records().size(), 2);
    EXPECT_EQ(sätze().size(), 4);

    zeigen(1);
    vatMarkieren();
    antworten.answer(plat::vbYes);
    knopf("cmdLöschen")->click();
    EXPECT_EQ(meldung(2).text, "Soll dieser Datensatz endgültig gelöscht werden??");
    EXPECT_EQ(meldung(2).icon, plat::Icon::Question);
    EXPECT_EQ(meldung(2).title, "Pension Seeblick");
    EXPECT_EQ(sätze(), QStringList({"1:7", "2:16", "3:19"}));
    EXPECT_TRUE(vatFreigegeben());
}

TEST_F(MwSt, DerErsteSatzEinerLeerenTabelleBekommtSchluessel0)
{
    öffnen();
    EXPECT_TRUE(nameOffen());
    tippen("txtName", "7");
    knopf("cmdSpeichern")->click();
    knopf("CmdNeueDaten")->click();
    tippen("txtName", "19");
    kästchen("chStandard")->click();
    knopf("cmdSpeichern")->click();
    EXPECT_EQ(sätze(), QStringList({"0:7", "1:19"}));
    EXPECT_TRUE(feldwert("Standard", 1).toBool());
    EXPECT_TRUE(nameGesperrt());
    EXPECT_EQ(stavenor::MwStID, 1);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(MwSt, DerProzentsatzWirdWieVonDerSucheGelesen)
{
    // "7.5" is 7,5 as the successor box reads it; a rate above 100 is
    // refused and nothing is stored.
    öffnen();
    tippen("txtName", "150");
    antworten.answer(plat::vbOK);
    knopf("cmdSpeichern")->click();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text, "Bitte geben Sie einen Steuersatz von 0 bis 100 ein.");
    EXPECT_TRUE(sätze().isEmpty());
    EXPECT_TRUE(feld("txtName")->hasFocus());

    tippen("txtName", "7.5");
    knopf("cmdSpeichern")->click();
    EXPECT_EQ(sätze(), QStringList({"0:7,5"}));
    EXPECT_EQ(antworten.records().size(), 1);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(MwSt, KopfklickOrdnetNichtsUndLaedtNichts)
{
    satz(1, 19);
    satz(2, 7);
    satz(3, 16);
    öffnen();
    for (int c = 1; c <= 4; ++c) {
        kopfKlicken(c);
        EXPECT_EQ(spalte(1), QStringList({"7", "16", "19"})) << c;
    }
    EXPECT_EQ(feld("txtName")->text(), "7");
    zeigen(3);
    EXPECT_EQ(feld("txtName")->text(), "19");
    const int breiten[] = {0, 1000, 1000, 1600, 1800};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(gitter().ColWidth(c), breiten[c]) << c;
    QTest::mouseMove(gitter().viewport(), QPoint(20, plat::twipsToPixels(gitter().RowPos(1) + 50)));
    EXPECT_EQ(f->hilfe(), "Durch Klicken in eine Zeile werden die Daten zur Bearbeitung in die Eingabefelder gefüllt.");
}

TEST_F(MwSt, DatumsfelderPruefenBeimVerlassen)
{
    satz(1, 19);
    öffnen();
    tippen("txtGueltigBis", "31.1x.20a10");
    EXPECT_EQ(feld("txtGueltigBis")->text(), "31.1.2010"); // letters are not typed
    tippen("txtGueltigBis", "31.2.2010");
    antworten.answer(plat::vbOK);
    feld("txtStandardGueltigBis")->setFocus();
    EXPECT_TRUE(feld("txtGueltigBis")->hasFocus());
    EXPECT_TRUE(boxGesperrt());

    tippen("txtGueltigBis", "");
    tippen("txtStandardGueltigBis", "bald");
    EXPECT_EQ(feld("txtStandardGueltigBis")->text(), "bald");
    antworten.answer(plat::vbOK);
    feld("txtGueltigBis")->setFocus();
    EXPECT_TRUE(feld("txtStandardGueltigBis")->hasFocus());
    ASSERT_EQ(antworten.records().size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(meldung(i).text, "Btte überprüfen Sie das Datum.");
        EXPECT_EQ(meldung(i).icon, plat::Icon::None);
        EXPECT_EQ(meldung(i).title, "Stavenor");
    }
}

TEST_F(MwSt, OeffnenGibtSaetzenOhneSchluesselDieKleinstenFreien)
{
    plat::db::Database::open(env.file(data::kZentral), plat::db::passwordConnect())
        .execute("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz) VALUES (NULL, 5), (2, 7), (NULL, 19)");
    öffnen();
    EXPECT_EQ(sätze(), QStringList({"1:5", "2:7", "3:19"}));
    EXPECT_EQ(spalte(0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(feld("txtName")->text(), "5");
    EXPECT_EQ(stavenor::MwStID, 1);
}

TEST_F(MwSt, EinGeleertesEndeMitNachfolgerSpeichertNichtsVonDiesemSpeichern)
{
    satz(1, 16, 2, true, QDate(2010, 12, 31).startOfDay());
    satz(2, 19);
    db().execute("UPDATE tbSteuerschluessel SET GUeltigseit = ? WHERE IDSteuerschluessel = 2",
                 {QDate(2011, 1, 1).startOfDay()});
    öffnen();
    tippen("txtGueltigBis", "");
    antworten.answer(plat::vbOK);
    knopf("cmdSpeichern")->click();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).icon, plat::Icon::Information);
    EXPECT_EQ(meldung(0).title, "Pension Seeblick");
    EXPECT_EQ(datum("GUeltigBis", 1), "31.12.2010");
    EXPECT_FALSE(feldwert("Standard", 2).toBool());
    EXPECT_EQ(datum("GUeltigseit", 2), "01.01.2011");
    EXPECT_EQ(f->SchliessenMeldung(), "1");
    EXPECT_EQ(feld("txtGueltigBis")->text(), "");
}

TEST_F(MwSt, DerGewaehlteEintragGiltUndEinGetippterSatzDerMitDemKleinstenSchluessel)
{
    satz(1, 19, 2, false, QDate(2020, 6, 30).startOfDay());
    satz(2, 16, QVariant(), false, QDate(2020, 12, 31).startOfDay());
    satz(3, 19);
    öffnen();
    zeigen(1);
    EXPECT_EQ(feld("txtName")->text(), "16");
    feld("txtGueltigBis")->setFocus();
    feld("txtStandardGueltigBis")->setFocus(); // the end date accepted: the box opens
    wählen(nachfolger(), 3);
    knopf("cmdSpeichern")->click();
    EXPECT_EQ(feldwert("IDNachfolger", 2).toInt(), 3);
    // The picked entry stays bound while it is shown.
    EXPECT_EQ(nachfolger()->text(), "19");
    nachfolger()->MwStSatzBinden();
    EXPECT_EQ(nachfolger()->GebundenerSchlüssel(), "3");
    // Typed, 19 is the rate of the lowest key.
    tippen(nachfolger(), "19");
    nachfolger()->MwStSatzBinden();
    EXPECT_EQ(nachfolger()->GebundenerSchlüssel(), "1");
    EXPECT_TRUE(antworten.records().isEmpty());
}

// A second workstation of the test below: adds 25 rates through the VAT box on
// the files of the folder it is given. Skipped when the test program runs it
// on its own.
TEST(MwStArbeitsplatz, LegtSaetzeUeberDasListenfeldAn)
{
    const QByteArray ordner = qgetenv("VELMORA_MWST_ARBEITSPLATZ");
    if (ordner.isEmpty())
        GTEST_SKIP() << "nur als Arbeitsplatz des Tests mit zwei Prozessen";
    qputenv("STAVENOR_PROGRAMMORDNER", ordner);
    const int erster = qEnvironmentVariableIntValue("VELMORA_MWST_ERSTER");
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    stavenor::Hauptdatenbank = plat::db::Database::open(QFile::decodeName(ordner) + "/" + data::kLokal,
                                                        plat::db::passwordConnect());
    {
        stavenor::MwStListenfeld box(stavenor::MwStListenfeld::ListeArtikel());
        box.Einrichten();
        for (int i = 0; i < 25; ++i) {
            plat::setText(&box, QString::number(erster + i));
            box.Eingabetaste();
        }
    }
    stavenor::objMwStFreigeben();
    stavenor::Hauptdatenbank.close();
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join("|").toStdString();
}

TEST_F(MwSt, ZweiArbeitsplaetzeLegenIhreSaetzeUnterVerschiedenenSchluesselnAn)
{
    std::vector<std::unique_ptr<QProcess>> prozesse;
    for (int k = 0; k < 2; ++k) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("VELMORA_MWST_ARBEITSPLATZ", env.programFolder());
        // Rates 1 to 25 and 26 to 50: distinct and valid.
        umgebung.insert("VELMORA_MWST_ERSTER", QString::number(1 + 25 * k));
        p->setProcessEnvironment(umgebung);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=MwStArbeitsplatz.*"});
        prozesse.push_back(std::move(p));
    }
    for (auto &p : prozesse) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    EXPECT_EQ(wert("SELECT count(*) FROM tbSteuerschluessel").toInt(), 50);
    EXPECT_EQ(wert("SELECT count(DISTINCT IDSteuerschluessel) FROM tbSteuerschluessel").toInt(), 50);
}

TEST_F(MwSt, DerOeffnerZeigtDasFensterModalAmZuletztGezeigtenSatz)
{
    satz(1, 7);
    satz(2, 19);
    QStringList gezeigt;
    frmMwSt::WährendOffen() = [&](frmMwSt &fenster) {
        gezeigt << fenster.txtID() + (fenster.isModal() ? ":modal" : "");
        if (gezeigt.size() == 1) {
            fenster.FlexgridFüllenMwSt(2);
            fenster.DatenübergabeMwSt(2);
            // A changed standard mark asks before the window closes.
            fenster.findChild<QCheckBox *>("chStandard")->click();
            antworten.answer(plat::vbNo);
        }
    };
    stavenor::frmMwStZeigen();
    stavenor::frmMwStZeigen();
    frmMwSt::WährendOffen() = nullptr;
    EXPECT_EQ(gezeigt, QStringList({"1:modal", "2:modal"}));
    EXPECT_EQ(antworten.messageTexts(), QStringList{"Änderungen oder neue Daten speichern?"});
    EXPECT_FALSE(feldwert("Standard", 2).toBool());
}

TEST_F(MwSt, KeinSpeicherwegBeendetEinenSatzOhneGebundenenNachfolger)
{
    const QString keinEintrag = QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste.");
    for (const testsupport::Speicherweg &weg : testsupport::Speicherwege()) {
        SCOPED_TRACE(weg.name);
        db().execute("DELETE FROM tbSteuerschluessel");
        satz(1, 19, QVariant(), true);
        satz(2, 7);
        stavenor::MwStID = 0;
        öffnen();
        zeigen(2);
        ASSERT_EQ(feld("txtName")->text(), "19");
        tippen("txtGueltigBis", "31.12.2026");
        QTest::keyClick(feld("txtGueltigBis"), Qt::Key_Tab);
        ASSERT_TRUE(boxOffen());
        // 20 is no rate; the focus stays in the box.
        tippen(nachfolger(), "20");
        antworten.clear();
        for (int a : weg.fragen)
            antworten.answer(a);
        antworten.answer(plat::vbOK);
        weg.speichern(*f, [this] { zeigen(1); });
        EXPECT_EQ(antworten.messageTexts().size(), weg.fragen.size() + 1) << antworten.messageTexts().join(" | ").toStdString();
        EXPECT_EQ(antworten.messageTexts().value(weg.fragen.size()), keinEintrag);
        EXPECT_EQ(datum("GUeltigBis", 1), "Null");
        EXPECT_TRUE(feldwert("IDNachfolger", 1).isNull());
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(nachfolger()->hasFocus());
        EXPECT_EQ(nachfolger()->text(), "20");
        EXPECT_EQ(feld("txtGueltigBis")->text(), "31.12.2026");
        EXPECT_EQ(f->txtID(), "1");
        f->setSchliessenMeldung("0");
        f.reset();
    }
}

TEST_F(MwSt, DasSpeichernPrueftDassDerNachfolgerNochBestehtUndBehaeltDieEingabe)
{
    satz(1, 19, QVariant(), true);
    satz(2, 7);
    öffnen();
    zeigen(2);
    tippen("txtGueltigBis", "31.12.2026");
    QTest::keyClick(feld("txtGueltigBis"), Qt::Key_Tab);
    wählen(nachfolger(), 2);
    // Another workstation deletes the picked rate meanwhile.
    db().execute("DELETE FROM tbSteuerschluessel WHERE IDSteuerschluessel = 2");
    antworten.answer(plat::vbOK);
    knopf("cmdSpeichern")->click();
    EXPECT_EQ(antworten.messageTexts(), QStringList{"Bitte wählen Sie einen Eintrag aus der Liste."});
    EXPECT_EQ(datum("GUeltigBis", 1), "Null");
    EXPECT_TRUE(nachfolger()->hasFocus());
    EXPECT_EQ(feld("txtGueltigBis")->text(), "31.12.2026");
    EXPECT_EQ(f->SchliessenMeldung(), "1");
    f->setSchliessenMeldung("0");
}
