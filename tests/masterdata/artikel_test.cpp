// The articles window: its list and ordering, the board-type and standard
// rules, the VAT box with its keys, the price field, the save with the
// engine's name check, deleting, the key repair at opening, and its opener.
#include "main/masterdata/frmartikel.h"
#include "tests/masterdata/mwst_support.h"
#include "tests/masterdata/speicherwege.h"

using stavenor::frmArtikel;

namespace {

class Artikel : public MwStFixture<frmArtikel> {
protected:
    // An article; a key of 0 leaves it to the table's key default.
    void artikel(int id, const QString &name, const QVariant &preis = QVariant(), const QVariant &mwst = QVariant(),
                 const QVariant &art = 0, int standard = 0, int keinDatum = 0, const QString &bem = QString())
    {
        db().execute("INSERT INTO tbArtKategorie (IDArtKategorie, ArtKategorie, Preis, MWST_SL, istVerpflegung, "
                     "IstStandard, KeinDatum, Bem_ArtKategorie) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     {id == 0 ? QVariant() : QVariant(id), name, preis, mwst, art, standard, keinDatum, bem});
    }
    // Drops the key default, so that rows can be stored without key.
    void ohneSchlüsselvorgabe()
    {
        plat::db::Database::open(env.file(data::kZentral), plat::db::passwordConnect())
            .setDefaultValue("tbArtKategorie", "IDArtKategorie", "");
    }
    QRadioButton *option(int k) { return feld<QRadioButton>(QStringLiteral("opVerpflegung_%1").arg(k).toUtf8().constData()); }
    int zeileVon(const QString &name) { return int(spalte(1).indexOf(name)) + 1; }
    void zeigen(const QString &name) { zeileKlicken(zeileVon(name)); }
};

} // namespace

TEST_F(Artikel, ListeZeigtDieGespeichertenWerteInIhrenTexten)
{
    satz(1, 7);
    satz(2, 19);
    artikel(1, "Sauna", 12.5, 2, 0, 0, -1, "pro Gang");
    artikel(2, "Frühstück", 9.5, 1, 1);
    artikel(3, "Alter Satz", 1234.5, 9, QVariant());
    artikel(4, "Halbpension", QVariant(), QVariant(), 2);
    öffnen();
    EXPECT_EQ(f->windowTitle(), "Artikel");
    EXPECT_EQ(gitter().objectName(), "ctrflexArtikel");
    QStringList köpfe;
    for (int c = 1; c < gitter().Cols(); ++c)
        köpfe << gitter().TextMatrix(0, c);
    EXPECT_EQ(köpfe, QStringList({"Bezeichnung", "Preis", "MwSt", "Bemerkung", "Ohne Datum", "Verpflegung"}));
    EXPECT_EQ(spalte(1), QStringList({"Alter Satz", "Frühstück", "Halbpension", "Sauna"}));
    EXPECT_EQ(spalte(2), QStringList({"1.234,50", "9,50", "", "12,50"}));
    // The rate of a key no rate has is empty.
    EXPECT_EQ(spalte(3), QStringList({"", "7", "", "19"}));
    EXPECT_EQ(spalte(5), QStringList({"Nein", "Nein", "Nein", "Ja"}));
    // A Null board type is full board in the list and "Keine" in the fields.
    EXPECT_EQ(spalte(6), QStringList({"Vollpension", "Frühstück", "Halbpension", "Keine"}));
    const int breiten[] = {0, 1700, 800, 600, 1000, 1200, 1200};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(gitter().ColWidth(c), breiten[c]) << c;
    EXPECT_EQ(gitter().ColAlignment(2), plat::FlexGrid::flexAlignRightCenter);
    EXPECT_EQ(gitter().ColAlignment(3), plat::FlexGrid::flexAlignRightCenter);
    EXPECT_EQ(gitter().ColAlignment(1), plat::FlexGrid::flexAlignGeneral);
    EXPECT_EQ(feld("txtName")->text(), "Alter Satz");
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_EQ(box("cboMwSt")->text(), ""); // its rate no longer exists
    EXPECT_EQ(stavenor::ArtikelID, 3);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Artikel, KopfklickOrdnetNachDenGespeichertenWertenUndBemerkungNichts)
{
    artikel(1, "A", 12.0, QVariant(), 3, 0, 0, "z");
    artikel(2, "B", 9.5, QVariant(), 0, 0, -1, "y");
    artikel(3, "C", 100.0, QVariant(), 1, 0, 0, "x");
    öffnen();
    kopfKlicken(2);
    EXPECT_EQ(spalte(2), QStringList({"9,50", "12,00", "100,00"}));
    kopfKlicken(2);
    EXPECT_EQ(spalte(2), QStringList({"100,00", "12,00", "9,50"}));
    kopfKlicken(6);
    EXPECT_EQ(spalte(6), QStringList({"Keine", "Frühstück", "Vollpension"}));
    kopfKlicken(6);
    EXPECT_EQ(spalte(6), QStringList({"Vollpension", "Frühstück", "Keine"}));
    kopfKlicken(5);
    EXPECT_EQ(spalte(5), QStringList({"Ja", "Nein", "Nein"})); // a ticked KeinDatum is -1
    kopfKlicken(5);
    EXPECT_EQ(spalte(5), QStringList({"Nein", "Nein", "Ja"}));
    const QStringList vorher = spalte(1);
    kopfKlicken(4);
    EXPECT_EQ(spalte(1), vorher);
    EXPECT_EQ(f->SortMerken(), "5");
    // A click on a heading loads nothing: the first article stays in the fields.
    EXPECT_EQ(feld("txtName")->text(), "A");
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Artikel, VerpflegungsartSetztKeinDatumUndKeineNimmtDenStandard)
{
    artikel(1, "Kaffee");
    öffnen();
    option(2)->click();
    EXPECT_TRUE(kästchen("chKeinDatum")->isChecked());
    EXPECT_EQ(f->SchliessenMeldung(), "1");
    kästchen("chStandard")->click();
    EXPECT_TRUE(kästchen("chStandard")->isChecked());
    option(0)->click();
    EXPECT_FALSE(kästchen("chStandard")->isChecked());
    EXPECT_TRUE(kästchen("chKeinDatum")->isChecked());
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Artikel, JedeVerpflegungsartHatHoechstensEinenStandard)
{
    artikel(1, "A Frühstück", 8.0, QVariant(), 1, 1, -1);
    artikel(2, "B Buffet", 9.0, QVariant(), 1);
    artikel(3, "C Getränk", 2.0, QVariant(), 0);
    öffnen();

    // B with breakfast: ticking "Standard" is taken back with the message.
    zeigen("B Buffet");
    antworten.answer(plat::vbOK);
    kästchen("chStandard")->click();
    EXPECT_FALSE(kästchen("chStandard")->isChecked());
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text, "Für diesen Verpflegungseintrag gibt es bereits einen Standard.");
    EXPECT_EQ(meldung(0).buttons, plat::Buttons::OK);
    EXPECT_EQ(meldung(0).icon, plat::Icon::None);
    EXPECT_EQ(meldung(0).title, "Stavenor");

    // With "Keine" it stays; switching to breakfast while ticked takes it back.
    option(0)->click();
    kästchen("chStandard")->click();
    EXPECT_TRUE(kästchen("chStandard")->isChecked());
    antworten.answer(plat::vbOK);
    option(1)->click();
    EXPECT_FALSE(kästchen("chStandard")->isChecked());
    EXPECT_EQ(antworten.records().size(), 2);

    // Loading A right after an article of another board type: no message.
    antworten.answer(plat::vbNo); // the unsaved changes of B
    zeigen("C Getränk");
    zeigen("A Frühstück");
    EXPECT_EQ(feld("txtName")->text(), "A Frühstück");
    EXPECT_TRUE(kästchen("chStandard")->isChecked());
    EXPECT_TRUE(option(1)->isChecked());
    // On A itself the mark stays when ticked again.
    kästchen("chStandard")->click();
    kästchen("chStandard")->click();
    EXPECT_TRUE(kästchen("chStandard")->isChecked());
    EXPECT_EQ(antworten.records().size(), 3);
}

TEST_F(Artikel, MwStFeldBindetDenGetipptenSatzUndLegtMitEnterNeueAn)
{
    satz(1, 7);
    satz(2, 16);
    satz(3, 19);
    artikel(1, "Kaffee");
    öffnen();
    stavenor::MwStListenfeld *b = box("cboMwSt");
    QStringList liste;
    for (int r = 0; r < b->rowCount(); ++r)
        liste << b->rowText(r);
    EXPECT_EQ(liste, QStringList({"19", "16", "7"}));

    tippen(b, "7");
    feld("txtName")->setFocus();
    EXPECT_TRUE(feld("txtName")->hasFocus());
    EXPECT_EQ(b->GebundenerSchlüssel(), "1");

    // A rate that is not in the table keeps the focus.
    tippen(b, "8");
    antworten.answer(plat::vbOK);
    feld("txtName")->setFocus();
    EXPECT_TRUE(b->hasFocus());
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text, "Bitte wählen Sie einen Eintrag aus der Liste.");
    EXPECT_EQ(meldung(0).icon, plat::Icon::None);
    EXPECT_EQ(meldung(0).title, "Stavenor");

    // Enter adds it under the highest key + 1, whatever the dirty flag says.
    vatMarkieren();
    taste(b, Qt::Key_Return);
    EXPECT_TRUE(vatFreigegeben());
    EXPECT_EQ(sätze(), QStringList({"1:7", "2:16", "3:19", "4:8"}));
    EXPECT_EQ(b->rowCount(), 4);
    // Enter on a known rate adds nothing.
    tippen(b, "7");
    taste(b, Qt::Key_Return);
    EXPECT_EQ(sätze().size(), 4);
    // Any other key releases the VAT object too.
    vatMarkieren();
    taste(b, Qt::Key_Left);
    EXPECT_TRUE(vatFreigegeben());

    knopf("cmdSpeichern")->click();
    EXPECT_EQ(wert("SELECT MWST_SL FROM tbArtKategorie").toInt(), 1);
    EXPECT_EQ(antworten.records().size(), 1);
}

TEST_F(Artikel, EnterAufLeererTabelleVergibtSchluessel0)
{
    artikel(1, "Kaffee");
    öffnen();
    tippen(box("cboMwSt"), "7,5");
    taste(box("cboMwSt"), Qt::Key_Return);
    EXPECT_EQ(sätze(), QStringList{"0:7,5"});
}

TEST_F(Artikel, EnterSpeichertDenSatzSoWieIhnDieSucheLiest)
{
    // What Enter stores is what the look-up reads, so a second Enter finds
    // the new rate; a text that is no number or a number outside 0 to 100 is
    // refused with a message and nothing is stored.
    struct Fall {
        const char *getippt;
        QStringList danach;
        const char *meldung; // nullptr: none
    };
    const Fall fälle[] = {
        {"7.5", {"1:19", "2:7,5"}, nullptr},
        {"7,5", {"1:19", "2:7,5"}, nullptr},
        {",5", {"1:19", "2:0,5"}, nullptr},
        {"abc", {"1:19"}, "Bitte wählen Sie einen Eintrag aus der Liste."},
        {"150", {"1:19"}, "Bitte geben Sie einen Steuersatz von 0 bis 100 ein."},
        {"-7", {"1:19"}, "Bitte geben Sie einen Steuersatz von 0 bis 100 ein."},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.getippt);
        db().execute("DELETE FROM tbSteuerschluessel");
        satz(1, 19);
        artikel(1, "Kaffee");
        öffnen();
        stavenor::MwStListenfeld *b = box("cboMwSt");
        tippen(b, QString::fromUtf8(fall.getippt));
        if (fall.meldung)
            antworten.answer(plat::vbOK);
        taste(b, Qt::Key_Return);
        if (!fall.meldung)
            taste(b, Qt::Key_Return);
        EXPECT_EQ(sätze(), fall.danach);
        if (fall.meldung) {
            ASSERT_EQ(antworten.records().size(), 1);
            EXPECT_EQ(meldung(0).text, QString::fromUtf8(fall.meldung));
        } else {
            EXPECT_TRUE(antworten.records().isEmpty());
            EXPECT_FALSE(b->MwStSatzBinden());
            EXPECT_EQ(b->GebundenerSchlüssel(), "2");
        }
        EXPECT_FALSE(antworten.unexpected());
        f.reset();
        db().execute("DELETE FROM tbArtKategorie");
        antworten.clear();
    }
}

TEST_F(Artikel, F3AendertDenSatzNurBeiEinerZahlUngleich0)
{
    struct Fall {
        const char *antwort; // nullptr: Cancel
        const char *danach;
    };
    // The answer is read by the rule of the box's look-up; 0 changes nothing,
    // a text that is no rate from 0 to 100 is refused with a message.
    const Fall fälle[] = {{"19", "19"}, {"", "16"},      {nullptr, "16"}, {"0", "16"},  {"0,5", "0,5"},
                          {"7,5", "7,5"}, {"7.5", "7,5"}, {"12abc", "16"}, {"150", "16"}};
    for (const Fall &fall : fälle) {
        db().execute("DELETE FROM tbSteuerschluessel");
        satz(5, 16);
        artikel(1, "Kaffee", QVariant(), 5);
        öffnen();
        const bool abgelehnt = fall.antwort && (QByteArray(fall.antwort) == "12abc" || QByteArray(fall.antwort) == "150");
        if (fall.antwort)
            antworten.answerInput(QString::fromUtf8(fall.antwort));
        else
            antworten.cancelInput();
        if (abgelehnt)
            antworten.answer(plat::vbOK);
        taste(box("cboMwSt"), Qt::Key_F3);
        EXPECT_EQ(sätze(), QStringList{QStringLiteral("5:") + fall.danach}) << (fall.antwort ? fall.antwort : "Abbrechen");
        ASSERT_EQ(antworten.records().size(), abgelehnt ? 2 : 1);
        if (abgelehnt) {
            EXPECT_EQ(meldung(1).text, "Bitte geben Sie einen Steuersatz von 0 bis 100 ein.");
        }
        EXPECT_EQ(meldung(0).kind, plat::DialogRecord::Kind::Input);
        EXPECT_EQ(meldung(0).title, "Steuersatz ändern");
        EXPECT_EQ(meldung(0).text,
                  "Soll dieser Eintrag geändert werden? Dieser Vorgang hat auch Einfluß auf alle bisherigen Rechnungen. "
                  "Bei der Änderung des gesetzlichen Steuersatzes bitte neue Einträge vornehmen.");
        f.reset();
        db().execute("DELETE FROM tbArtKategorie");
        antworten.clear();
    }
}

TEST_F(Artikel, F2LoeschtNurEinenSatzDenKeinPostenBenutzt)
{
    satz(1, 7);
    satz(2, 19);
    posten(2);
    artikel(1, "Kaffee", 2.5, 1);
    artikel(2, "Zimmerbar", 3.0, 2);
    öffnen();
    // In use by an item: refused with the window's title.
    zeigen("Zimmerbar");
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    taste(box("cboMwSt"), Qt::Key_F2);
    ASSERT_EQ(antworten.records().size(), 2);
    EXPECT_EQ(meldung(0).text, "Soll dieser Eintrag aus der Liste entfernt werden?");
    EXPECT_EQ(meldung(0).buttons, plat::Buttons::YesNo);
    EXPECT_EQ(meldung(0).icon, plat::Icon::Question);
    EXPECT_EQ(meldung(0).title, "Listeneinträge löschen");
    EXPECT_EQ(meldung(1).text, "Der Eintrag kann nicht entfernt werden. Er ist noch in Gebrauch.");
    EXPECT_EQ(meldung(1).icon, plat::Icon::None);
    EXPECT_EQ(meldung(1).title, "Pension Seeblick");
    EXPECT_EQ(sätze(), QStringList({"1:7", "2:19"}));

    // Used by an article only: deleted; the article shows no rate afterwards.
    zeigen("Kaffee");
    antworten.answer(plat::vbYes);
    taste(box("cboMwSt"), Qt::Key_F2);
    EXPECT_EQ(sätze(), QStringList{"2:19"});
    EXPECT_EQ(antworten.records().size(), 3);
    f.reset();
    öffnen();
    EXPECT_EQ(spalte(3), QStringList({"", "19"}));
    // The save refuses the key it loaded when its rate is gone: the box
    // shows no rate until one is chosen.
    zeigen("Kaffee");
    tippen("txtPreis", "2,75");
    antworten.answer(plat::vbOK);
    knopf("cmdSpeichern")->click();
    EXPECT_EQ(antworten.messageTexts().value(3), "Bitte wählen Sie einen Eintrag aus der Liste.");
    EXPECT_TRUE(box("cboMwSt")->hasFocus());
    EXPECT_EQ(wert("SELECT Preis FROM tbArtKategorie WHERE ArtKategorie = 'Kaffee'").toDouble(), 2.5);
    wählen(box("cboMwSt"), 2);
    knopf("cmdSpeichern")->click();
    EXPECT_EQ(wert("SELECT MWST_SL FROM tbArtKategorie WHERE ArtKategorie = 'Kaffee'").toInt(), 2);
    EXPECT_EQ(antworten.records().size(), 4);
}

TEST_F(Artikel, ArtikelMitPostenWirdNachDerFrageGeloescht)
{
    satz(1, 7);
    artikel(1, "Kaffee", 2.5, 1);
    db().execute("INSERT INTO tbRePosten (IDSteuerschlüssel, ArtikelPo) VALUES (1, 'Kaffee')");
    öffnen();
    antworten.answer(plat::vbYes);
    knopf("cmdLöschen")->click();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).text, "Soll dieser Datensatz endgültig gelöscht werden??");
    EXPECT_EQ(meldung(0).buttons, plat::Buttons::YesNo);
    EXPECT_EQ(meldung(0).icon, plat::Icon::Question);
    EXPECT_EQ(meldung(0).title, "Pension Seeblick");
    EXPECT_EQ(wert("SELECT count(*) FROM tbArtKategorie").toInt(), 0);
    EXPECT_EQ(gitter().Rows(), 1);
}

TEST_F(Artikel, PreisNimmtNurZiffernUndWirdDeutschGelesen)
{
    artikel(1, "Kaffee", 2.5);
    öffnen();
    tippen("txtPreis", "1a2,5x");
    EXPECT_EQ(feld("txtPreis")->text(), "12,5");
    feld("txtName")->setFocus();
    EXPECT_EQ(feld("txtPreis")->text(), "12,50");

    tippen("txtPreis", "1.234,50");
    knopf("cmdSpeichern")->click();
    EXPECT_DOUBLE_EQ(wert("SELECT Preis FROM tbArtKategorie").toDouble(), 1234.5);
    EXPECT_EQ(feld("txtPreis")->text(), "1.234,50");

    tippen("txtPreis", "");
    knopf("cmdSpeichern")->click();
    EXPECT_TRUE(wert("SELECT Preis FROM tbArtKategorie").isNull());
    EXPECT_EQ(feld("txtPreis")->text(), "");
    EXPECT_EQ(spalte(2), QStringList{""});
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Artikel, NeuerArtikelSpeichertDieKaestchenUndBekommtDenSchluesselDerTabelle)
{
    artikel(7, "Kaffee");
    öffnen();
    knopf("CmdNeueDaten")->click();
    EXPECT_EQ(f->txtID(), "");
    tippen("txtName", "Halbpension");
    option(2)->click();
    kästchen("chStandard")->click();
    knopf("cmdSpeichern")->click();
    plat::db::Recordset rs = db().openRecordset(
        "SELECT IDArtKategorie, KeinDatum, IstStandard, istVerpflegung FROM tbArtKategorie WHERE ArtKategorie = 'Halbpension'");
    ASSERT_FALSE(rs.eof());
    EXPECT_GT(rs.value(0).toInt(), 7);
    EXPECT_EQ(wert("SELECT typeof(KeinDatum) || KeinDatum FROM tbArtKategorie WHERE ArtKategorie = 'Halbpension'"),
              QVariant("integer-1"));
    EXPECT_EQ(rs.value(2).toInt(), 1);
    EXPECT_EQ(rs.value(3).toInt(), 2);
    EXPECT_EQ(f->txtID(), rs.value(0).toString());
    EXPECT_EQ(stavenor::ArtikelID, rs.value(0).toInt());
    EXPECT_EQ(f->SchliessenMeldung(), "0");
    EXPECT_TRUE(antworten.records().isEmpty());
}

// A name another article has: on every road into the save the window says
// so in its words and keeps the typed entries; nothing is written.
TEST_F(Artikel, EinVergebenerNameWirdGemeldetUndDieEingabeBleibt)
{
    artikel(1, "Kaffee", 2.5);
    artikel(2, "Tee", 1.8);
    struct Weg {
        const char *name;
        bool frage; // "Änderungen oder neue Daten speichern?" answered Yes first
        std::function<void()> speichern;
    };
    const Weg wege[] = {
        {"Knopf", false, [&] { QTest::mouseClick(knopf("cmdSpeichern"), Qt::LeftButton); }},
        {"Menü", false, [&] { f->findChild<QAction *>("mnuSpeichern")->trigger(); }},
        {"Neu mit Ja", true, [&] { QTest::mouseClick(knopf("CmdNeueDaten"), Qt::LeftButton); }},
    };
    for (const auto &[weg, frage, speichern] : wege) {
        SCOPED_TRACE(weg);
        öffnen();
        zeigen("Kaffee");
        tippen("txtName", "Tee");
        tippen("txtPreis", "3,5");
        feld("txtName")->setFocus();
        antworten.clear();
        if (frage)
            antworten.answer(plat::vbYes);
        antworten.answer(plat::vbOK);
        speichern();
        const QStringList texte = antworten.messageTexts();
        ASSERT_FALSE(texte.isEmpty());
        EXPECT_EQ(texte.last(), "Der Artikel existiert bereits. Bitte korrigieren Sie den Eintrag.");
        EXPECT_EQ(antworten.records().last().icon, plat::Icon::Exclamation);
        EXPECT_EQ(antworten.records().last().title, "Pension Seeblick");
        EXPECT_EQ(feld("txtName")->text(), "Tee");
        EXPECT_EQ(feld("txtPreis")->text(), "3,50");
        EXPECT_EQ(f->txtID(), "1");
        EXPECT_EQ(f->SchliessenMeldung(), "1");
        EXPECT_TRUE(feld("txtName")->hasFocus());
        EXPECT_EQ(wert("SELECT ArtKategorie FROM tbArtKategorie WHERE IDArtKategorie = 1").toString(), "Kaffee");
        EXPECT_DOUBLE_EQ(wert("SELECT Preis FROM tbArtKategorie WHERE IDArtKategorie = 1").toDouble(), 2.5);
        EXPECT_EQ(wert("SELECT count(*) FROM tbArtKategorie").toInt(), 2);
        // Closing without saving.
        antworten.clear();
        antworten.answer(plat::vbNo);
        f->close();
    }
}

TEST_F(Artikel, OeffnenMit0GibtArtikelnOhneSchluesselDieKleinstenFreien)
{
    ohneSchlüsselvorgabe();
    artikel(0, "Apfelsaft");
    artikel(2, "Bier");
    artikel(0, "Cola");
    öffnen();
    EXPECT_EQ(wert("SELECT IDArtKategorie FROM tbArtKategorie WHERE ArtKategorie = 'Apfelsaft'").toInt(), 1);
    EXPECT_EQ(wert("SELECT IDArtKategorie FROM tbArtKategorie WHERE ArtKategorie = 'Cola'").toInt(), 3);
    EXPECT_EQ(spalte(0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(feld("txtName")->text(), "Apfelsaft");
    EXPECT_EQ(f->txtID(), "1");
    EXPECT_EQ(stavenor::ArtikelID, 1);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Artikel, EineGescheiterteReparaturWirdEinmalGemeldetUndDasFensterOeffnet)
{
    db().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32767) "
                 "INSERT INTO tbArtKategorie (IDArtKategorie, ArtKategorie) SELECT i, 'Z' || i FROM n");
    ohneSchlüsselvorgabe();
    artikel(0, "A ohne Schlüssel");
    antworten.answer(plat::vbOK);
    öffnen();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(meldung(0).icon, plat::Icon::Information);
    EXPECT_EQ(meldung(0).title, "Pension Seeblick");
    EXPECT_EQ(gitter().TextMatrix(1, 1), "A ohne Schlüssel");
    EXPECT_EQ(feld("txtName")->text(), "");
    EXPECT_TRUE(wert("SELECT IDArtKategorie FROM tbArtKategorie WHERE ArtKategorie = 'A ohne Schlüssel'").isNull());
}

TEST_F(Artikel, DasMenueLaesstArtikelIDUndDieReservierungOeffnetAmGesetztenArtikel)
{
    artikel(3, "Kaffee");
    artikel(5, "Tee");
    QStringList gezeigt;
    frmArtikel::WährendOffen() = [&](frmArtikel &fenster) {
        gezeigt << fenster.txtID() + ":" + (fenster.isModal() ? "modal" : "");
    };
    stavenor::ArtikelID = 5;
    stavenor::frmArtikelZeigen();
    EXPECT_EQ(stavenor::ArtikelID, 5);
    stavenor::ArtikelID = 0;
    stavenor::frmArtikelZeigen();
    frmArtikel::WährendOffen() = nullptr;
    EXPECT_EQ(gezeigt, QStringList({"5:modal", "3:modal"}));
    EXPECT_EQ(stavenor::ArtikelID, 3);
}

TEST_F(Artikel, DieBezeichnungNimmtHoechstensIhreFeldgroesse)
{
    öffnen();
    feld<QLineEdit>("txtName")->setText(QString(60, QLatin1Char('n')));
    EXPECT_EQ(feld<QLineEdit>("txtName")->text().size(), 50);
}

TEST_F(Artikel, KeinSpeicherwegSpeichertEinenMwStSatzDenEsNichtGibt)
{
    // A new article, and a stored one whose key 7 % would stay.
    for (const bool neu : {true, false}) {
        for (const testsupport::Speicherweg &weg : testsupport::Speicherwege()) {
            SCOPED_TRACE(std::string(weg.name) + (neu ? ", neuer Artikel" : ", gespeicherter Artikel"));
            db().execute("DELETE FROM tbArtKategorie");
            db().execute("DELETE FROM tbSteuerschluessel");
            satz(1, 7);
            satz(2, 19);
            artikel(1, "Kaffee", 2.5, 1);
            artikel(2, "Tee", 2, 1);
            stavenor::ArtikelID = 0;
            öffnen();
            if (neu) {
                knopf("CmdNeueDaten")->click();
                tippen("txtName", "Sekt");
                tippen("txtPreis", "25");
            } else {
                zeigen("Tee");
            }
            tippen(box("cboMwSt"), "8");
            antworten.clear();
            for (int a : weg.fragen)
                antworten.answer(a);
            antworten.answer(plat::vbOK);
            weg.speichern(*f, [this] { zeigen("Kaffee"); });
            EXPECT_EQ(antworten.messageTexts().size(), weg.fragen.size() + 1)
                << antworten.messageTexts().join(" | ").toStdString();
            EXPECT_EQ(antworten.messageTexts().value(weg.fragen.size()), "Bitte wählen Sie einen Eintrag aus der Liste.");
            EXPECT_EQ(wert("SELECT count(*) FROM tbArtKategorie").toInt(), 2);
            EXPECT_EQ(wert("SELECT MWST_SL FROM tbArtKategorie WHERE ArtKategorie = 'Tee'").toInt(), 1);
            EXPECT_EQ(wert("SELECT Preis FROM tbArtKategorie WHERE ArtKategorie = 'Tee'").toDouble(), 2);
            EXPECT_TRUE(f->isVisible());
            EXPECT_TRUE(box("cboMwSt")->hasFocus());
            EXPECT_EQ(box("cboMwSt")->text(), "8");
            EXPECT_EQ(feld("txtName")->text(), neu ? "Sekt" : "Tee");
            f->setSchliessenMeldung("0");
            f.reset();
        }
    }
}

TEST_F(Artikel, DasSpeichernPrueftDassDerGewaehlteSatzNochBesteht)
{
    satz(1, 7);
    satz(2, 19);
    artikel(1, "Kaffee", 2.5, 1);
    öffnen();
    wählen(box("cboMwSt"), 2);
    tippen("txtPreis", "3");
    // Another workstation deletes the picked rate meanwhile.
    db().execute("DELETE FROM tbSteuerschluessel WHERE IDSteuerschluessel = 2");
    antworten.answer(plat::vbOK);
    knopf("cmdSpeichern")->click();
    EXPECT_EQ(antworten.messageTexts(), QStringList{"Bitte wählen Sie einen Eintrag aus der Liste."});
    EXPECT_EQ(wert("SELECT MWST_SL FROM tbArtKategorie").toInt(), 1);
    EXPECT_EQ(wert("SELECT Preis FROM tbArtKategorie").toDouble(), 2.5);
    EXPECT_TRUE(box("cboMwSt")->hasFocus());
    EXPECT_EQ(f->SchliessenMeldung(), "1");
    f->setSchliessenMeldung("0");
}
