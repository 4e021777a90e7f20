// The maintenance windows of the lookup lists: their captions and messages,
// the grid with its selection, sorting and scrolling, saving, the new-entry
// button, closing, deleting, the picked values, the refresh of the address
// window, the country key and the salutation clean-up.
#include "tests/address/detailtest.h"

#include "address/lookups/nachschlagefenster.h"
#include "address/lookups/nachschlaglisten.h"
#include "platform/core/twips.h"

#include <QGuiApplication>

#include <functional>

namespace adresstest {
namespace {

using vovizu::frmAdressDetail;
using vovizu::frmNachschlagliste;

// An answerer that lets another workstation act while a box is open.
class AnswererMitZwischenschritt : public plat::ScriptedAnswerer {
public:
    std::function<void()> zwischenschritt;

protected:
    std::optional<plat::ScriptedAnswer> nextAnswer() override
    {
        if (zwischenschritt)
            std::exchange(zwischenschritt, nullptr)();
        return plat::ScriptedAnswerer::nextAnswer();
    }
};

class Listenfenster : public DetailTest {
protected:
    // The data file refuses to store the entry text "Gesperrt" in the table.
    void sperren(const char *tabelle, const char *textfeld)
    {
        plat::db::Database zentral = plat::db::Database::open(env.file(data::kZentral), plat::db::passwordConnect());
        for (const char *wann : {"UPDATE", "INSERT"})
            zentral.execute(QStringLiteral("CREATE TRIGGER sperre%1%2 BEFORE %1 ON %2 WHEN NEW.%3 = 'Gesperrt' "
                                           "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                                .arg(QString::fromUtf8(wann), QString::fromUtf8(tabelle), QString::fromUtf8(textfeld)));
        zentral.close();
    }
    std::unique_ptr<frmNachschlagliste> lw;

    void SetUp() override
    {
        DetailTest::SetUp();
        vovizu::objPfade = std::make_unique<vovizu::clsPfade>();
        for (qint32 *z : {&vovizu::ZuordnenKlasseID, &vovizu::ZuordnenBewertungID, &vovizu::ZuordnenStatusID,
                          &vovizu::ZuordnenAnredeID, &vovizu::ZuordnenLandID})
            *z = -1;
    }
    void TearDown() override
    {
        lw.reset();
        DetailTest::TearDown();
    }

    // The window `name`, shown and loaded.
    frmNachschlagliste *laden(const QString &name)
    {
        lw.reset();
        lw = std::make_unique<frmNachschlagliste>(*vovizu::NachschlaglisteVon(name));
        lw->show();
        lw->Form_Load();
        return lw.get();
    }

    // Entries of a list: `texte` in this order, with the second field `zweit`.
    QList<int> einträge(const vovizu::Nachschlagliste &l, const QStringList &texte, const QStringList &zweit = {})
    {
        sql(QStringLiteral("DELETE FROM \"%1\"").arg(l.Tabelle));
        QList<int> ids;
        for (int i = 0; i < texte.size(); ++i) {
            if (l.ZweitFeld.isEmpty())
                sql(QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (?)").arg(l.Tabelle, l.TextFeld), {texte[i]});
            else
                sql(QStringLiteral("INSERT INTO \"%1\" (\"%2\", \"%3\") VALUES (?, ?)").arg(l.Tabelle, l.TextFeld, l.ZweitFeld),
                    {texte[i], i < zweit.size() ? zweit[i] : QString()});
            ids << wert(QStringLiteral("SELECT max(\"%1\") FROM \"%2\"").arg(l.Schlüssel, l.Tabelle)).toInt();
        }
        return ids;
    }
    QList<int> einträge(const char *fenster, const QStringList &texte, const QStringList &zweit = {})
    {
        return einträge(*vovizu::NachschlaglisteVon(QString::fromUtf8(fenster)), texte, zweit);
    }

    // Column `spalte` of every grid row below the heading.
    static QStringList gitterSpalte(frmNachschlagliste *f, int spalte = 1)
    {
        QStringList s;
        for (int r = 1; r < f->Gitter()->Rows(); ++r)
            s << f->Gitter()->TextMatrix(r, spalte);
        return s;
    }

    static void drücken(frmNachschlagliste *f, const char *name)
    {
        plat::press(qobject_cast<QAbstractButton *>(f->control(QString::fromUtf8(name))));
    }

    // A left click on row `zeile` of the grid (the heading row 0, or a row
    // below the last one).
    static void klicken(frmNachschlagliste *f, int zeile)
    {
        plat::FlexGrid *g = f->Gitter();
        const int y = zeile < g->Rows() ? plat::twipsToPixels(g->RowPos(zeile) + 120)
                                        : plat::twipsToPixels(g->RowPos(g->Rows() - 1) + 240 * 2 + 120);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(plat::twipsToPixels(g->ColPos(1) + 300), y));
    }

    // Closing by the close button; whether the window closed.
    static bool schliessen(frmNachschlagliste *f)
    {
        drücken(f, "cmdSchliessen");
        return !f->isVisible();
    }
};

// --- Captions, messages, the empty list ---------------------------------------------------

TEST_F(Listenfenster, CaptionsMeldungenUndLeereListe)
{
    struct Fall {
        const char *fenster, *caption, *referenz;
    };
    const Fall fälle[] = {
        {"frmKlasse", "Klassifizierungen verwalten", "IDKlasse"},
        {"frmBewertung", "Bewertungen verwalten", "IDBewertung"},
        {"frmStatus", "Status verwalten", "IDStatus"},
        {"frmAnrede", "Anreden verwalten", "IDAnrede"},
        {"frmLand", "Länder verwalten", "IDLand"},
        {"frmKreditkarte", "Kreditkarten verwalten", "IDKreditkarte"},
    };
    const QString titel = QStringLiteral("|Adressverwaltung|OK|");
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.fenster);
        const vovizu::Nachschlagliste &l = *vovizu::NachschlaglisteVon(QString::fromUtf8(fall.fenster));
        sql(QStringLiteral("DELETE FROM Address"));
        einträge(l, {});
        frmNachschlagliste *f = laden(l.Fenster);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(fall.caption));
        EXPECT_EQ(f->objectName(), l.Fenster);
        ASSERT_EQ(f->control(QStringLiteral("ctrflex") + l.Fenster.mid(3)), f->Gitter());
        const bool anrede = l.Fenster == QLatin1String("frmAnrede");
        const bool land = l.Fenster == QLatin1String("frmLand");
        EXPECT_EQ(f->Gitter()->Rows(), anrede ? 1 : 2);
        EXPECT_EQ(f->Gitter()->ColWidth(0), 0);
        EXPECT_EQ(f->Gitter()->ColWidth(1), l.Breite1);
        EXPECT_TRUE(f->Gitter()->cellFontBoldAt(0, 1));
        EXPECT_EQ(f->txtName()->text(), "");
        EXPECT_EQ(f->Gewählt(), 0);
        EXPECT_EQ(f->txtSchliessenMeldung(), "0");
        drücken(f, "cmdLöschen");
        EXPECT_TRUE(antworten.records().isEmpty());

        // Empty text: the insert's message, then the write-back's.
        for (int i = 0; i < (land ? 3 : 2); ++i)
            antworten.answer(plat::vbOK);
        drücken(f, "cmdSpeichern");
        plat::setText(f->txtName(), QStringLiteral("Eintrag"));
        if (land)
            plat::setText(f->txtBemerkung(), QString());
        drücken(f, "cmdSpeichern");
        if (land) {
            plat::setText(f->txtBemerkung(), QStringLiteral("7"));
            drücken(f, "cmdSpeichern");
        }
        EXPECT_EQ(f->txtName()->text(), "Eintrag");
        EXPECT_NE(f->txtID(), "");
        plat::setText(f->txtName(), QString());
        drücken(f, "cmdSpeichern");
        QStringList erwartet{l.LeerTextNeu + titel};
        if (land)
            erwartet << l.LeerZweit + titel;
        erwartet << l.LeerText + titel;
        EXPECT_EQ(boxen(), erwartet);

        // In use by an address: refused.
        adresse({{QStringLiteral("LastName"), QStringLiteral("Adler")},
                 {QString::fromUtf8(fall.referenz), f->txtID().toInt()}});
        antworten.answer(plat::vbOK);
        drücken(f, "cmdLöschen");
        EXPECT_EQ(boxen(), QStringList{l.InGebrauch + titel});
        EXPECT_EQ(anzahl(l.Tabelle), 1);
    }
    EXPECT_EQ(boxen(), QStringList());
    const auto &anrede = *vovizu::NachschlaglisteVon(QStringLiteral("frmAnrede"));
    EXPECT_EQ(anrede.LeerText, "Das Feld 'Anrede' darf zum Speichern nicht leer sein");
    EXPECT_EQ(anrede.LeerTextNeu, "Das Feld 'Anrede' darf zum Speichern nicht leer sein.");
}

// --- The grid: sorting, scrolling, selection ------------------------------------------------

TEST_F(Listenfenster, SortierenNachSchlüsselAlsText)
{
    const QList<int> ids = einträge("frmLand", {"Albanien", "Zypern", "Malta"}, {"9", "10", "2"});
    frmNachschlagliste *f = laden(QStringLiteral("frmLand"));
    EXPECT_EQ(gitterSpalte(f), (QStringList{"Albanien", "Malta", "Zypern"}));
    EXPECT_EQ(f->Gewählt(), ids[0]);
    EXPECT_EQ(vovizu::ZuordnenLandID, ids[0]);
    EXPECT_EQ(f->txtBemerkung()->text(), "9");
    drücken(f, "cmdRegionSort");
    EXPECT_EQ(gitterSpalte(f, 2), (QStringList{"10", "2", "9"}));
    EXPECT_EQ(f->txtSortMerken(), "2");
    // The shown entry stays selected.
    EXPECT_EQ(f->Gitter()->Row(), 3);
    EXPECT_EQ(f->Gitter()->ColSel(), 2);
    EXPECT_EQ(f->Gewählt(), ids[0]);

    // A sort while a new entry is typed: row 1 is loaded over the typed text,
    // and nothing is picked.
    drücken(f, "CmdNeueDaten");
    plat::setText(f->txtName(), QStringLiteral("Neuland"));
    drücken(f, "cmdAbkürzungSort");
    EXPECT_EQ(f->Gitter()->Row(), 1);
    EXPECT_EQ(f->txtName()->text(), "Albanien");
    EXPECT_EQ(f->txtID(), QString::number(ids[0]));
    EXPECT_EQ(f->Gewählt(), 0);
    EXPECT_EQ(anzahl("tbLänder"), 3);
}

TEST_F(Listenfenster, ZeileÜberDerGewähltenWirdOberste)
{
    auto texte = [](int n) {
        QStringList t;
        for (int i = 1; i <= n; ++i)
            t << QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
        return t;
    };
    // 30 entries: saving row 15 puts row 14 at the top.
    QList<int> ids = einträge("frmKlasse", texte(30));
    frmNachschlagliste *f = laden(QStringLiteral("frmKlasse"));
    f->Datenübergabe(ids[14]);
    drücken(f, "cmdSpeichern");
    EXPECT_EQ(f->Gitter()->Row(), 15);
    EXPECT_EQ(f->Gitter()->TopRow(), 14);
    EXPECT_EQ(f->Gewählt(), ids[14]);

    // 20 entries: saving row 20 scrolls as far as the grid goes, row 19 and
    // 20 in view.
    ids = einträge("frmKlasse", texte(20));
    f = laden(QStringLiteral("frmKlasse"));
    f->Datenübergabe(ids[19]);
    drücken(f, "cmdSpeichern");
    EXPECT_EQ(f->Gitter()->Row(), 20);
    EXPECT_GT(f->Gitter()->TopRow(), 1);
    EXPECT_LE(f->Gitter()->TopRow(), 19);
    EXPECT_LE(plat::twipsToPixels(f->Gitter()->RowPos(20) + 240), f->Gitter()->viewport()->height());

    // 11 entries: no scrolling.
    ids = einträge("frmKlasse", texte(11));
    f = laden(QStringLiteral("frmKlasse"));
    f->Datenübergabe(ids[10]);
    drücken(f, "cmdSpeichern");
    EXPECT_EQ(f->Gitter()->Row(), 11);
    EXPECT_EQ(f->Gitter()->TopRow(), 1);

    // An ID no row has: the last row, and the ID is picked all the same.
    f->ZeileAuswählen(99999);
    EXPECT_EQ(f->Gitter()->Row(), 11);
    EXPECT_EQ(vovizu::ZuordnenKlasseID, 99999);
}

TEST_F(Listenfenster, KlickLädtUndWähltAus)
{
    const QList<int> ids = einträge("frmStatus", {"Aktiv", "Gesperrt", "Neu"}, {"a", "b", "c"});
    frmNachschlagliste *f = laden(QStringLiteral("frmStatus"));
    EXPECT_EQ(vovizu::ZuordnenStatusID, ids[0]);
    klicken(f, 2);
    EXPECT_EQ(f->txtName()->text(), "Gesperrt");
    EXPECT_EQ(f->txtBemerkung()->text(), "b");
    EXPECT_EQ(vovizu::ZuordnenStatusID, ids[1]);

    // A click on the current row loads its entry again over what was typed.
    plat::setText(f->txtName(), QStringLiteral("Gesperrt bis"));
    EXPECT_EQ(f->txtSchliessenMeldung(), "1");
    klicken(f, 2);
    EXPECT_EQ(f->txtName()->text(), "Gesperrt");
    EXPECT_EQ(f->txtSchliessenMeldung(), "0");

    // The heading row or below the rows: nothing picked, the fields stay.
    for (int zeile : {0, 4}) {
        plat::setText(f->txtBemerkung(), QStringLiteral("getippt"));
        klicken(f, zeile);
        EXPECT_EQ(vovizu::ZuordnenStatusID, 0) << zeile;
        EXPECT_EQ(f->txtSchliessenMeldung(), "0") << zeile;
        EXPECT_EQ(f->txtBemerkung()->text(), "getippt") << zeile;
    }

    // The picked value outlives the window.
    klicken(f, 2);
    EXPECT_TRUE(schliessen(f));
    lw.reset();
    EXPECT_EQ(vovizu::ZuordnenStatusID, ids[1]);
    EXPECT_TRUE(antworten.records().isEmpty());
}

// --- Saving, the new-entry button, closing ---------------------------------------------------

TEST_F(Listenfenster, SpeichernUndNeuerEintrag)
{
    const QList<int> ids = einträge("frmBewertung", {"Gut"});
    frmNachschlagliste *f = laden(QStringLiteral("frmBewertung"));

    // The same text again is a second entry, which becomes the picked value.
    drücken(f, "CmdNeueDaten");
    EXPECT_EQ(f->txtSchliessenMeldung(), "1");
    plat::setText(f->txtName(), QStringLiteral("Gut"));
    plat::setText(f->txtBemerkung(), QStringLiteral("zweite"));
    drücken(f, "cmdSpeichern");
    EXPECT_EQ(anzahl("tbBewertung"), 2);
    const int neu = wert("SELECT max(IDBewertung) FROM tbBewertung").toInt();
    EXPECT_NE(neu, ids[0]);
    EXPECT_EQ(vovizu::ZuordnenBewertungID, neu);
    EXPECT_EQ(f->txtID(), QString::number(neu));
    EXPECT_EQ(f->txtBemerkung()->text(), "zweite");
    EXPECT_EQ(f->txtSchliessenMeldung(), "0");

    // A remark without a name is discarded without a question.
    drücken(f, "CmdNeueDaten");
    plat::setText(f->txtBemerkung(), QStringLiteral("nur Bemerkung"));
    drücken(f, "CmdNeueDaten");
    EXPECT_EQ(f->txtBemerkung()->text(), "");
    EXPECT_TRUE(antworten.records().isEmpty());

    // A typed name is offered for saving.
    plat::setText(f->txtName(), QStringLiteral("Sehr gut"));
    antworten.answer(plat::vbNo);
    drücken(f, "CmdNeueDaten");
    EXPECT_EQ(boxen(), QStringList{"Änderungen oder neue Daten speichern?|Änderungen speichern|YesNo|"});
    EXPECT_EQ(f->txtName()->text(), "");
    plat::setText(f->txtName(), QStringLiteral("Sehr gut"));
    antworten.answer(plat::vbYes);
    drücken(f, "CmdNeueDaten");
    EXPECT_EQ(meldungen().size(), 1);
    EXPECT_EQ(idVon("tbBewertung", "Bewertung", "IDBewertung", "Sehr gut"), vovizu::ZuordnenBewertungID);
    EXPECT_EQ(f->txtName()->text(), "");
    EXPECT_EQ(f->txtID(), "");

    // Written back: the entry stays selected.
    f->Datenübergabe(ids[0]);
    plat::setText(f->txtName(), QStringLiteral("Gut!"));
    drücken(f, "cmdSpeichern");
    EXPECT_EQ(wert("SELECT Bewertung FROM tbBewertung WHERE IDBewertung = ?", {ids[0]}), "Gut!");
    EXPECT_EQ(f->Gitter()->TextMatrix(f->Gitter()->Row(), 0), QString::number(ids[0]));
    // One that another workstation deleted meanwhile is left alone.
    sql("DELETE FROM tbBewertung WHERE IDBewertung = ?", {ids[0]});
    plat::setText(f->txtName(), QStringLiteral("Gut?"));
    drücken(f, "cmdSpeichern");
    EXPECT_EQ(anzahl("tbBewertung"), 2);
    EXPECT_EQ(f->txtSchliessenMeldung(), "0");
    EXPECT_EQ(boxen(), QStringList());
}

TEST_F(Listenfenster, Schliessen)
{
    const QString frage = QStringLiteral("Änderungen oder neue Daten speichern?|Adressverwaltung|YesNoCancel|Question");
    einträge("frmKlasse", {"A"});
    // Yes stores a new text.
    frmNachschlagliste *f = laden(QStringLiteral("frmKlasse"));
    drücken(f, "CmdNeueDaten");
    plat::setText(f->txtName(), QStringLiteral("B"));
    antworten.answer(plat::vbYes);
    EXPECT_TRUE(schliessen(f));
    EXPECT_EQ(boxen(), QStringList{frage});
    EXPECT_NE(idVon("tbKlasse", "Klasse", "IDKlasse", "B"), 0);
    EXPECT_EQ(vovizu::ZuordnenKlasseID, idVon("tbKlasse", "Klasse", "IDKlasse", "B"));

    // Yes with a remark but no name: the message, and the window stays open
    // with the remark.
    f = laden(QStringLiteral("frmKlasse"));
    drücken(f, "CmdNeueDaten");
    plat::setText(f->txtBemerkung(), QStringLiteral("wichtig"));
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    EXPECT_FALSE(schliessen(f));
    EXPECT_EQ(boxen(), (QStringList{frage, "Das Feld 'Klassifizierung' darf zum Speichern nicht leer sein|"
                                           "Adressverwaltung|OK|"}));
    EXPECT_EQ(f->txtBemerkung()->text(), "wichtig");

    // Cancel stays open, No closes without storing.
    antworten.answer(plat::vbCancel);
    EXPECT_FALSE(schliessen(f));
    plat::setText(f->txtName(), QStringLiteral("C"));
    antworten.answer(plat::vbNo);
    EXPECT_TRUE(schliessen(f));
    EXPECT_EQ(boxen(), (QStringList{frage, frage}));
    EXPECT_EQ(anzahl("tbKlasse"), 2);

    // A write the database refuses: the layer's description, nothing
    // stored, the window open.
    sperren("tbAnreden", "Anrede");
    f = laden(QStringLiteral("frmAnrede"));
    drücken(f, "CmdNeueDaten");
    plat::setText(f->txtName(), QStringLiteral("Gesperrt"));
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    EXPECT_FALSE(schliessen(f));
    const QStringList b = boxen();
    ASSERT_EQ(b.size(), 2);
    EXPECT_TRUE(b[1].endsWith("|Adressverwaltung|OK|")) << b[1].toStdString();
    EXPECT_NE(b[1], "|Adressverwaltung|OK|");
    EXPECT_EQ(anzahl("tbAnreden"), 2);
    EXPECT_EQ(f->txtName()->text(), QStringLiteral("Gesperrt"));
    antworten.answer(plat::vbNo);
    EXPECT_TRUE(schliessen(f));
}

TEST_F(Listenfenster, MisslungenesZurückschreibenWirdGemeldet)
{
    // The salutation window reports the failure itself and its Save clears
    // the change flag; the others end the Save with the failure.
    struct Fall {
        const char *fenster, *tabelle, *textfeld;
        const char *flagDanach;
    };
    for (const Fall &fall : {Fall{"frmAnrede", "tbAnreden", "Anrede", "0"}, Fall{"frmKlasse", "tbKlasse", "Klasse", "1"}}) {
        SCOPED_TRACE(fall.fenster);
        const QList<int> ids = einträge(fall.fenster, {"Alt"});
        sperren(fall.tabelle, fall.textfeld);
        frmNachschlagliste *f = laden(QString::fromUtf8(fall.fenster));
        plat::setText(f->txtName(), QStringLiteral("Gesperrt"));
        antworten.answer(plat::vbOK);
        drücken(f, "cmdSpeichern");
        const QStringList b = boxen();
        ASSERT_EQ(b.size(), 1);
        EXPECT_TRUE(b[0].endsWith("|Adressverwaltung|OK|"));
        EXPECT_EQ(f->txtSchliessenMeldung(), fall.flagDanach);
        const vovizu::Nachschlagliste &l = *vovizu::NachschlaglisteVon(QString::fromUtf8(fall.fenster));
        EXPECT_EQ(vovizu::EintragLesen(db, l, ids[0])->Text, "Alt");
    }
}

TEST_F(Listenfenster, EinträgeNehmenHöchstensIhreFeldgröße)
{
    struct Fall {
        const char *fenster;
        int name, zweit; // 0: the window has no second field
    };
    for (const Fall &fall : {Fall{"frmAnrede", 50, 0}, Fall{"frmKlasse", 255, 255}, Fall{"frmLand", 50, 50}}) {
        SCOPED_TRACE(fall.fenster);
        einträge(fall.fenster, {});
        frmNachschlagliste *f = laden(QString::fromUtf8(fall.fenster));
        plat::setText(f->txtName(), QString(300, QLatin1Char('x')));
        EXPECT_EQ(f->txtName()->text().size(), fall.name);
        if (fall.zweit) {
            plat::setText(f->txtBemerkung(), QString(300, QLatin1Char('x')));
            EXPECT_EQ(f->txtBemerkung()->text().size(), fall.zweit);
        }
        boxen();
    }
}

TEST_F(Listenfenster, EingabefelderFilternUndWählenAlles)
{
    einträge("frmLand", {});
    frmNachschlagliste *f = laden(QStringLiteral("frmLand"));
    aktivieren(f);
    f->txtName()->setFocus();
    QTest::keyClicks(f->txtName(), QStringLiteral("Co'~;te"));
    EXPECT_EQ(f->txtName()->text(), "Cote");
    // The key field gets the proposed key, selected, so typing replaces it.
    f->txtBemerkung()->setFocus();
    EXPECT_EQ(f->txtBemerkung()->selectedText(), "1");
    QTest::keyClicks(f->txtBemerkung(), QStringLiteral("4;2"));
    EXPECT_EQ(f->txtBemerkung()->text(), "42");
    f->txtName()->setFocus();
    EXPECT_EQ(f->txtName()->selectedText(), "Cote");

    // Pasted, the apostrophe is stored and found again.
    plat::setText(f->txtName(), QStringLiteral("Côte d'Ivoire"));
    plat::setText(f->txtBemerkung(), QStringLiteral("5"));
    drücken(f, "cmdSpeichern");
    EXPECT_EQ(gitterSpalte(f), QStringList{"Côte d'Ivoire"});
    EXPECT_EQ(f->txtName()->text(), "Côte d'Ivoire");
    EXPECT_EQ(vovizu::DBCboEinstellen(db).BoundTextSuchen("tbLänder", "Länder", "ID", "Côte d'Ivoire"),
              vovizu::ZuordnenLandID);
    EXPECT_TRUE(antworten.records().isEmpty());
}

// --- The country key -------------------------------------------------------------------------

TEST_F(Listenfenster, LandSchlägtDenSchlüsselVor)
{
    frmNachschlagliste *f = laden(QStringLiteral("frmLand")); // the fixture's keys 1, 2, 3
    aktivieren(f);
    EXPECT_TRUE(f->Gitter()->hasFocus());
    drücken(f, "CmdNeueDaten");
    QTest::keyClicks(f->txtName(), QStringLiteral("Italien"));
    f->txtBemerkung()->setFocus();
    EXPECT_EQ(f->txtBemerkung()->text(), "4");
    // Also over a key typed before.
    plat::setText(f->txtBemerkung(), QStringLiteral("39"));
    f->txtName()->setFocus();
    f->txtBemerkung()->setFocus();
    EXPECT_EQ(f->txtBemerkung()->text(), "4");
    // Not for a country that is shown.
    f->Datenübergabe(idVon("tbLänder", "Länder", "ID", "Schweiz"));
    f->txtName()->setFocus();
    plat::setText(f->txtBemerkung(), QStringLiteral("41"));
    f->txtBemerkung()->setFocus();
    EXPECT_EQ(f->txtBemerkung()->text(), "41");
    EXPECT_TRUE(antworten.records().isEmpty());
}

// A new country typed last and saved with the focus still in its name, by
// every road into the save: leaving the name proposes the country's key
// first, so the country is stored with it rather than refused for want of it.
TEST_F(Listenfenster, JederSpeicherwegSchlägtDenLänderschlüsselVor)
{
    struct Weg {
        const char *name;
        std::function<bool(frmNachschlagliste *)> speichern; // false: the road asked and the window stays open
        bool frage;
    } wege[] = {
        {"Alt+S",
         [](frmNachschlagliste *f) {
             // The button's click comes once its animated press is over.
             auto *knopf = qobject_cast<QAbstractButton *>(f->control(QStringLiteral("cmdSpeichern")));
             QTest::keyClick(f, Qt::Key_S, Qt::AltModifier);
             EXPECT_TRUE(QTest::qWaitFor([knopf] { return !knopf->isDown(); }));
             return true;
         },
         false},
        {"Alt+N",
         [](frmNachschlagliste *f) {
             // The button's click comes once its animated press is over.
             auto *knopf = qobject_cast<QAbstractButton *>(f->control(QStringLiteral("CmdNeueDaten")));
             QTest::keyClick(f, Qt::Key_N, Qt::AltModifier);
             EXPECT_TRUE(QTest::qWaitFor([knopf] { return !knopf->isDown(); }));
             return true;
         },
         true},
        {"Schließen", [this](frmNachschlagliste *f) { return schliessen(f); }, true},
    };
    for (const Weg &weg : wege) {
        SCOPED_TRACE(weg.name);
        sql(QStringLiteral("DELETE FROM tbLänder WHERE Länder = 'Italien'"));
        const int vorher = wert(QStringLiteral("SELECT max(CAST(LänderSchlüssel AS INTEGER)) FROM tbLänder")).toInt();
        frmNachschlagliste *f = laden(QStringLiteral("frmLand"));
        aktivieren(f);
        drücken(f, "CmdNeueDaten");
        f->txtName()->setFocus();
        QTest::keyClicks(f->txtName(), QStringLiteral("Italien"));
        antworten.clear();
        if (weg.frage)
            antworten.answer(plat::vbYes);
        EXPECT_TRUE(weg.speichern(f));
        EXPECT_EQ(boxen().size(), weg.frage ? 1 : 0);
        EXPECT_FALSE(antworten.unexpected());
        EXPECT_EQ(wert(QStringLiteral("SELECT LänderSchlüssel FROM tbLänder WHERE Länder = 'Italien'")).toString(),
                  QString::number(vorher + 1));
    }
}

// --- Deleting --------------------------------------------------------------------------------

TEST_F(Listenfenster, LöschenNurWasNichtsVerwendet)
{
    const QString inGebrauch =
        QStringLiteral("Der Datensatz kann nicht gelöscht werden. Die Anrede wird noch verwendet.|Adressverwaltung|OK|");
    const QString frage = QStringLiteral("Soll dieser Datensatz endgültig gelöscht werden|Adressverwaltung|YesNo|Question");
    const QList<int> ids = einträge("frmAnrede", {"Dr.", "Frau", "Herr"});
    const int a = adresse();
    sql("INSERT INTO tbAnsprechpartner (IDAdresse, IDAnrede, Nachname) VALUES (?, ?, 'Berg')", {a, ids[0]});
    frmNachschlagliste *f = laden(QStringLiteral("frmAnrede"));

    // Only a contact person uses "Dr.": refused all the same.
    antworten.answer(plat::vbOK);
    drücken(f, "cmdLöschen");
    EXPECT_EQ(boxen(), QStringList{inGebrauch});
    EXPECT_EQ(f->txtSchliessenMeldung(), "1");

    // No keeps the entry; Yes deletes it, row 1 is selected and nothing picked.
    klicken(f, 2);
    antworten.answer(plat::vbNo);
    drücken(f, "cmdLöschen");
    EXPECT_EQ(anzahl("tbAnreden"), 3);
    antworten.answer(plat::vbYes);
    drücken(f, "cmdLöschen");
    EXPECT_EQ(boxen(), (QStringList{frage, frage}));
    EXPECT_EQ(gitterSpalte(f), (QStringList{"Dr.", "Herr"}));
    EXPECT_EQ(f->Gitter()->Row(), 1);
    EXPECT_EQ(f->txtName()->text(), "Dr.");
    EXPECT_EQ(vovizu::ZuordnenAnredeID, 0);

    // Another workstation uses "Herr" while the question is open: nothing is
    // deleted.
    klicken(f, 2);
    AnswererMitZwischenschritt zwischen;
    {
        plat::ScopedDialogs andere(zwischen);
        zwischen.zwischenschritt = [this, &ids] {
            adresse({{QStringLiteral("LastName"), QStringLiteral("Kurz")}, {QStringLiteral("IDAnrede"), ids[2]}});
        };
        zwischen.answer(plat::vbYes).answer(plat::vbOK);
        drücken(f, "cmdLöschen");
    }
    QStringList b;
    for (const plat::DialogRecord &r : zwischen.records())
        b << kurz(r);
    EXPECT_EQ(b, (QStringList{frage, inGebrauch}));
    EXPECT_EQ(anzahl("tbAnreden"), 2);

    // The last entry deleted: the heading row alone.
    sql("DELETE FROM Address");
    sql("DELETE FROM tbAnsprechpartner");
    for (int i = 0; i < 2; ++i) {
        antworten.answer(plat::vbYes);
        drücken(f, "cmdLöschen");
    }
    EXPECT_EQ(f->Gitter()->Rows(), 1);
    EXPECT_EQ(anzahl("tbAnreden"), 0);
    drücken(f, "cmdLöschen");
    EXPECT_EQ(boxen(), (QStringList{frage, frage}));
}

TEST_F(Listenfenster, LandInGebrauchAuchDurchTextUndAnsprechpartner)
{
    const QList<int> ids = einträge("frmLand", {"Belgien", "Dänemark", "Estland"}, {"1", "2", "3"});
    adresse({{QStringLiteral("LastName"), QStringLiteral("Aal")}, {QStringLiteral("Country"), QStringLiteral("Belgien")}});
    sql("INSERT INTO tbAnsprechpartner (IDAdresse, IDLand, Nachname) VALUES (1, ?, 'Berg')", {ids[1]});
    const vovizu::Nachschlagliste &land = *vovizu::NachschlaglisteVon(QStringLiteral("frmLand"));
    EXPECT_TRUE(vovizu::EintragVerwendet(db, land, ids[0]));
    EXPECT_TRUE(vovizu::EintragVerwendet(db, land, ids[1]));
    EXPECT_FALSE(vovizu::EintragVerwendet(db, land, ids[2]));
    EXPECT_FALSE(vovizu::EintragLöschenWennFrei(db, land, ids[1]));
    EXPECT_TRUE(vovizu::EintragLöschenWennFrei(db, land, ids[2]));
    EXPECT_EQ(anzahl("tbLänder"), 2);
}

// --- The refresh of the address window ---------------------------------------------------------

TEST_F(Listenfenster, AdressfensterWirdBeimSchliessenNeuAufgelöst)
{
    const int frau = idVon("tbAnreden", "Anrede", "IDAnrede", "Frau");
    const int herr = idVon("tbAnreden", "Anrede", "IDAnrede", "Herr");
    frmAdressDetail *d = öffnen(0);
    d->BoundTextSetzen(QStringLiteral("cboAnrede"), QString::number(frau));
    d->BoundTextSetzen(QStringLiteral("cboAnredeAnsprech"), QString::number(herr));
    auto *anrede = qobject_cast<plat::DataCombo *>(d->control(QStringLiteral("cboAnrede")));
    auto *ansprech = qobject_cast<plat::DataCombo *>(d->control(QStringLiteral("cboAnredeAnsprech")));
    auto *klasse = qobject_cast<plat::DataCombo *>(d->control(QStringLiteral("cboKlasse")));
    auto liste = [](plat::DataCombo *c) {
        QStringList e;
        for (int i = 0; i < c->rowCount(); ++i)
            e << c->rowText(i);
        return e;
    };
    liste(anrede);
    liste(klasse);

    // Renamed and added in the salutation window, then closed.
    vovizu::LookupFensterWährendOffen() = [&](const QString &name) {
        EXPECT_EQ(name, "frmAnrede");
        frmNachschlagliste *f = frmNachschlagliste::Offen();
        ASSERT_NE(f, nullptr);
        f->Datenübergabe(frau);
        plat::setText(f->txtName(), QStringLiteral("Frau Dr."));
        drücken(f, "cmdSpeichern");
        drücken(f, "CmdNeueDaten");
        plat::setText(f->txtName(), QStringLiteral("Divers"));
        drücken(f, "cmdSpeichern");
    };
    d->NachschlagefensterZeigen(QStringLiteral("frmAnrede"));
    EXPECT_EQ(d->BoundText(QStringLiteral("cboAnrede")), QString::number(frau));
    EXPECT_EQ(d->Text(QStringLiteral("cboAnrede")), "Frau Dr.");
    EXPECT_EQ(d->BoundText(QStringLiteral("cboAnredeAnsprech")), QString::number(herr));
    EXPECT_EQ(d->Text(QStringLiteral("cboAnredeAnsprech")), "Herr");
    EXPECT_TRUE(liste(anrede).contains("Divers"));
    EXPECT_TRUE(liste(ansprech).contains("Divers"));

    // Cancel in the salutation window: the refresh runs, the window stays.
    // Cancel in the classification window: no refresh.
    vovizu::LookupFensterWährendOffen() = [&](const QString &name) {
        const bool anredeFenster = name == QLatin1String("frmAnrede");
        frmNachschlagliste *f = frmNachschlagliste::Offen();
        drücken(f, "CmdNeueDaten");
        plat::setText(f->txtName(), anredeFenster ? QStringLiteral("Mx") : QStringLiteral("Gold"));
        drücken(f, "cmdSpeichern");
        plat::setText(f->txtName(), QStringLiteral("getippt"));
        antworten.answer(plat::vbCancel).answer(plat::vbNo);
        drücken(f, "cmdSchliessen");
        EXPECT_TRUE(f->isVisible()) << name.toStdString();
        if (anredeFenster)
            EXPECT_TRUE(liste(anrede).contains("Mx"));
        else
            EXPECT_FALSE(liste(klasse).contains("Gold"));
    };
    d->NachschlagefensterZeigen(QStringLiteral("frmAnrede"));
    d->NachschlagefensterZeigen(QStringLiteral("frmKlasse"));
    EXPECT_TRUE(liste(klasse).contains("Gold"));
    EXPECT_EQ(meldungen().size(), 4);
}

TEST_F(Listenfenster, OhneAdressfensterBleibtEsUnberührt)
{
    const int frau = idVon("tbAnreden", "Anrede", "IDAnrede", "Frau");
    frmAdressDetail *d = öffnen(0);
    d->BoundTextSetzen(QStringLiteral("cboAnrede"), QString::number(frau));
    vovizu::DetailfensterGeladen = false;
    vovizu::LookupFensterWährendOffen() = [&](const QString &) {
        frmNachschlagliste *f = frmNachschlagliste::Offen();
        f->Datenübergabe(frau);
        plat::setText(f->txtName(), QStringLiteral("Madame"));
        drücken(f, "cmdSpeichern");
    };
    vovizu::LookupFensterZeigen(QStringLiteral("frmAnrede"), nullptr);
    EXPECT_EQ(d->Text(QStringLiteral("cboAnrede")), "Frau");
    vovizu::DetailfensterGeladen = true;
}

TEST_F(Listenfenster, KreditkarteSchreibtKeinenGewähltenWert)
{
    const QList<int> ids = einträge("frmKreditkarte", {"Visa", "Amex"});
    frmNachschlagliste *f = laden(QStringLiteral("frmKreditkarte"));
    EXPECT_EQ(gitterSpalte(f), (QStringList{"Amex", "Visa"}));
    klicken(f, 2);
    EXPECT_EQ(f->Gewählt(), ids[0]);
    for (qint32 z : {vovizu::ZuordnenKlasseID, vovizu::ZuordnenBewertungID, vovizu::ZuordnenStatusID,
                     vovizu::ZuordnenAnredeID, vovizu::ZuordnenLandID, vovizu::ZuordnenKategorieID})
        EXPECT_LE(z, 0);
}

// --- The salutation clean-up -------------------------------------------------------------------------

TEST_F(Listenfenster, AnredenBereinigen)
{
    struct Anrede {
        int id;
        const char *text;
    };
    struct Fall {
        const char *name;
        QList<Anrede> anreden;
        QList<int> verwiesen;       // addresses and contact persons on these IDs
        QStringList danach;         // "ID text" of the entries afterwards
        QList<int> verweiseDanach;  // their IDs afterwards, in the same order
    };
    const Fall fälle[] = {
        {"drei gleiche", {{4, "Frau"}, {9, "Frau"}, {12, "Frau"}}, {9, 12}, {"4 Frau"}, {4, 4}},
        {"nur Groß- und Kleinschreibung", {{4, "Frau"}, {7, "frau"}}, {7}, {"4 Frau", "7 frau"}, {7}},
        {"dazwischen klein", {{4, "Frau"}, {9, "frau"}, {12, "Frau"}}, {12, 9}, {"4 Frau", "9 frau"}, {4, 9}},
        {"ohne Verweis", {{4, "Frau"}, {9, "Frau"}}, {}, {"4 Frau"}, {}},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.name);
        sql("DELETE FROM tbAnreden");
        sql("DELETE FROM Address");
        sql("DELETE FROM tbAnsprechpartner");
        for (const Anrede &a : fall.anreden)
            sql("INSERT INTO tbAnreden (IDAnrede, Anrede) VALUES (?, ?)", {a.id, QString::fromUtf8(a.text)});
        for (int id : fall.verwiesen) {
            const int a = adresse({{QStringLiteral("LastName"), QStringLiteral("X")}, {QStringLiteral("IDAnrede"), id}});
            sql("INSERT INTO tbAnsprechpartner (IDAdresse, IDAnrede, Nachname) VALUES (?, ?, 'Y')", {a, id});
        }
        vovizu::AnredenBereinigen(db);
        QStringList danach;
        for (plat::db::Recordset rs = db.openRecordset("SELECT IDAnrede, Anrede FROM tbAnreden ORDER BY IDAnrede");
             !rs.eof(); rs.moveNext())
            danach << rs.value(0).toString() + ' ' + rs.value(1).toString();
        EXPECT_EQ(danach, fall.danach);
        for (const char *tabelle : {"Address", "tbAnsprechpartner"}) {
            QList<int> verweise;
            for (plat::db::Recordset rs =
                     db.openRecordset(QStringLiteral("SELECT IDAnrede FROM %1 ORDER BY rowid").arg(tabelle));
                 !rs.eof(); rs.moveNext())
                verweise << rs.value(0).toInt();
            EXPECT_EQ(verweise, fall.verweiseDanach) << tabelle;
        }
    }

    // An old salutation text without entry becomes one, and the address
    // points at it and keeps its text.
    sql("DELETE FROM Address");
    const int a = adresse({{QStringLiteral("LastName"), QStringLiteral("Alt")}, {QStringLiteral("Anrede"), QStringLiteral("Herr")}});
    vovizu::AnredenBereinigen(db);
    const int herr = idVon("tbAnreden", "Anrede", "IDAnrede", "Herr");
    EXPECT_NE(herr, 0);
    EXPECT_EQ(spalte(a, "IDAnrede").toInt(), herr);
    EXPECT_EQ(spalte(a, "Anrede").toString(), "Herr");
}

TEST_F(Listenfenster, BereinigungsknopfUndFehler)
{
    einträge("frmAnrede", {"Frau", "Herr", "Fra"});
    const int fra = idVon("tbAnreden", "Anrede", "IDAnrede", "Fra");
    const int a = adresse({{QStringLiteral("LastName"), QStringLiteral("Xu")}, {QStringLiteral("IDAnrede"), fra}});
    frmNachschlagliste *f = laden(QStringLiteral("frmAnrede"));

    // The help text of the button.
    QWidget *knopf = f->control(QStringLiteral("cmdKeinePuplikate"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(plat::text(knopf), "&Duplikate bereinigen");
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(3, 3), knopf->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(knopf, &bewegung);
    EXPECT_TRUE(plat::text(f->control(QStringLiteral("lbHilfe"))).startsWith("Ändern Sie eine falsche Anrede (z.B. Fra = Frau)"));

    // A failure in the middle: shown, nothing changed, the pointer normal.
    f->Datenübergabe(fra);
    plat::setText(f->txtName(), QStringLiteral("Frau"));
    drücken(f, "cmdSpeichern");
    plat::db::Database zentral = plat::db::Database::open(env.file(data::kZentral), plat::db::passwordConnect());
    zentral.execute("CREATE TRIGGER sperre BEFORE DELETE ON tbAnreden BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    antworten.answer(plat::vbOK);
    drücken(f, "cmdKeinePuplikate");
    const QStringList b = boxen();
    ASSERT_EQ(b.size(), 1);
    EXPECT_TRUE(b[0].endsWith("|Adressverwaltung|OK|"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(anzahl("tbAnreden"), 3);
    EXPECT_EQ(spalte(a, "IDAnrede").toInt(), fra);

    // Then it works: "Fra", corrected to "Frau", is merged; the grid is
    // refilled with nothing picked, and nothing is asked or told.
    zentral.execute("DROP TRIGGER sperre");
    zentral.close();
    drücken(f, "cmdKeinePuplikate");
    EXPECT_EQ(gitterSpalte(f), (QStringList{"Frau", "Herr"}));
    EXPECT_EQ(f->Gitter()->Row(), 1);
    EXPECT_EQ(vovizu::ZuordnenAnredeID, 0);
    EXPECT_EQ(spalte(a, "IDAnrede").toInt(), idVon("tbAnreden", "Anrede", "IDAnrede", "Frau"));
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace adresstest
