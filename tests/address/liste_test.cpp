// The address list window: loading, the shown values, the marks by mouse and
// by command, opening addresses and the refresh afterwards, closing with its
// question and hand-back, the column layout, the keys, the menus and the
// letter buttons.
#include "tests/address/detailtest.h"

#include "address/list/frmsuchen.h"
#include "address/records/frmdatenbank.h"
#include "platform/core/twips.h"
#include "platform/gui/flexgriddata.h"
#include "platform/ipc/programstarter.h"
#include "tests/gui/runningprogram.h"

#include <QMenu>
#include <QProcess>
#include <QUrl>

namespace adresstest {
namespace {

using vovizu::frmAdressDetail;
using vovizu::frmSuchen;
namespace farbe = vovizu::listenfarbe;

class Liste : public DetailTest {
protected:
    // The list loaded as the start does, with AktuelleAdressID = id.
    frmSuchen *laden(qint32 id = 0)
    {
        if (!vovizu::objPfade)
            vovizu::objPfade = std::make_unique<vovizu::clsPfade>();
        vovizu::AktuelleAdressID = id;
        frmSuchen::Öffnen();
        QApplication::processEvents();
        return frmSuchen::Instanz();
    }
    // Closes the loaded list and lets it go.
    static void schliessen(frmSuchen *l)
    {
        l->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static plat::FlexGrid &gitter(frmSuchen *l) { return l->MSFlexSuchen(); }
    // The texts of a column in the address rows.
    static QStringList texte(frmSuchen *l, int spalte)
    {
        QStringList t;
        for (int r = 2; r < gitter(l).Rows(); ++r)
            t << gitter(l).TextMatrix(r, spalte);
        return t;
    }
    // The address cells coloured light green, as "row,column".
    static QStringList grün(frmSuchen *l)
    {
        QStringList z;
        const plat::FlexGrid &g = gitter(l);
        for (int r = 2; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                if (g.cellBackColorAt(r, c) == farbe::Hellgrün)
                    z << QStringLiteral("%1,%2").arg(r).arg(c);
        return z;
    }
    static bool markiert(frmSuchen *l, int zeile)
    {
        const plat::FlexGrid &g = gitter(l);
        const bool text = g.TextMatrix(zeile, 1) == vovizu::kMarke && g.TextMatrix(zeile, 0) == vovizu::kMarke;
        const bool gelb = g.cellBackColorAt(zeile, 1) == farbe::Gelb;
        EXPECT_EQ(text, gelb) << "row " << zeile;
        EXPECT_EQ(text, g.cellBackColorAt(zeile, 1) != plat::vbcolor::WindowBackground) << "row " << zeile;
        return text && gelb;
    }
    static QPoint zelle(plat::FlexGrid &g, int r, int c)
    {
        return QPoint(plat::twipsToPixels(g.ColPos(c)) + plat::twipsToPixels(g.ColWidth(c)) / 2,
                      plat::twipsToPixels(g.RowPos(r)) + plat::twipsToPixels(g.RowHeight(r)) / 2);
    }
    static void klicken(frmSuchen *l, int r, int c, Qt::MouseButton knopf = Qt::LeftButton)
    {
        QTest::mouseClick(gitter(l).viewport(), knopf, {}, zelle(gitter(l), r, c));
    }
    // What the window system delivers: press, release, double click, release.
    static void doppelklicken(frmSuchen *l, int r, int c)
    {
        plat::FlexGrid &g = gitter(l);
        const QPoint p = zelle(g, r, c);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, p);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, p, g.viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(g.viewport(), &dbl);
        QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, p);
    }
    static QAbstractButton *knopf(frmSuchen *l, const char *name, int index = -1)
    {
        auto *k = qobject_cast<QAbstractButton *>(l->control(QString::fromUtf8(name), index));
        EXPECT_NE(k, nullptr) << name;
        return k;
    }
    // The list over "Adler" and "Albrecht", its window active.
    frmSuchen *zweiAdressenAktiv()
    {
        for (const char *n : {"Adler", "Albrecht"})
            adresseMit(n);
        frmSuchen *l = laden();
        if (l)
            aktivieren(l);
        return l;
    }
    static bool änderungOffen(frmSuchen *l) { return knopf(l, "cmdErgebnisÄnderung")->isEnabled(); }
    static QAction *menü(frmSuchen *l, const char *name)
    {
        QAction *a = plat::findMenuEntry(static_cast<QWidget *>(l->menuBar()), QString::fromUtf8(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Runs `schritt` on the detail window as soon as it shows modally (the
    // list may let events run before it opens it); the window is closed
    // afterwards when the step left it open. The returned timer watches
    // until then; deleting it ends the watch.
    static QPointer<QTimer> imDetail(std::function<void(frmAdressDetail &)> schritt)
    {
        auto *t = new QTimer(qApp);
        t->setInterval(0);
        QObject::connect(t, &QTimer::timeout, qApp, [t, schritt] {
            frmAdressDetail *f = frmAdressDetail::Instanz();
            if (!f || !f->isModal() || !f->isVisible())
                return;
            t->stop();
            t->deleteLater();
            schritt(*f);
            if (frmAdressDetail::Instanz() == f && f->isVisible()) {
                vovizu::AdresseGeändert = vovizu::AnsprechpartnerGeändert = vovizu::ZuordnungGeändert = false;
                f->close();
            }
        });
        t->start();
        return t;
    }
    QList<int> gespeicherteBreiten()
    {
        QList<int> b;
        for (plat::db::Recordset rs = db.openRecordset(
                 "SELECT Breite FROM tbSpalten WHERE FlexGrid = 'Adressen' ORDER BY SpaltenNummer");
             !rs.eof(); rs.moveNext())
            b << rs.value(0).toInt();
        return b;
    }
};

TEST_F(Liste, EineLeereAdresstabelleÖffnetEineNeueAdresse)
{
    EXPECT_EQ(laden(), nullptr);
    EXPECT_FALSE(vovizu::ÜbersichtGeladen);
    frmAdressDetail *d = frmAdressDetail::Instanz();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(text(d, "txtIDAdresse"), "0");
    EXPECT_EQ(anzahl("tbSpalten"), 0);
    EXPECT_EQ(plat::ipc::clipboardText(), "0");
    EXPECT_EQ(beendet, 0);
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Liste, LadenZeigtDieNachnamenMitAOderAlle)
{
    struct Fall {
        const char *name;
        QStringList adressen;
        int aktuell; // index into adressen for AktuelleAdressID, -1: 0
        QStringList zeilen;
        bool filterA;
        int aktuelleZeile; // -1: no cell coloured
    };
    const Fall faelle[] = {
        {"mit a", {"Adler", "adam", "Bauer", "Zorn"}, -1, {"adam", "Adler"}, true, 2},
        {"keiner mit a", {"Bauer", "Zorn"}, -1, {"Bauer", "Zorn"}, false, 2},
        {"aus der Übersicht", {"Bauer", "Zorn"}, 1, {"Bauer", "Zorn"}, false, 3},
        {"nicht gelistet", {"Adler", "Zorn"}, 1, {"Adler"}, true, -1},
        {"Umlaut am Anfang", {"Zorn", "Ärger", "Bauer"}, -1, {"Ärger", "Bauer", "Zorn"}, false, 2},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        sql("DELETE FROM Address");
        QList<int> ids;
        for (const QString &n : f.adressen)
            ids << adresseMit(n);
        frmSuchen *l = laden(f.aktuell >= 0 ? ids[f.aktuell] : 0);
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(vovizu::ÜbersichtGeladen);
        EXPECT_EQ(texte(l, 6), f.zeilen);
        EXPECT_EQ(gitter(l).TextMatrix(0, 0), QString::number(f.zeilen.size()));
        EXPECT_EQ(gitter(l).TextMatrix(1, 6), f.filterA ? "A" : "");
        EXPECT_EQ(gitter(l).Col(), 6);
        if (f.aktuelleZeile >= 0) {
            EXPECT_EQ(gitter(l).Row(), f.aktuelleZeile);
            EXPECT_EQ(grün(l), QStringList{QStringLiteral("%1,6").arg(f.aktuelleZeile)});
            EXPECT_EQ(vovizu::AktuelleAdressID, f.aktuell >= 0 ? ids[f.aktuell] : 0);
        } else {
            EXPECT_TRUE(grün(l).isEmpty());
            EXPECT_EQ(vovizu::AktuelleAdressID, 0);
        }
        for (const char *k : {"cmdErgebnisÄnderung", "cmdVErwerfen", "cmdAuswahlHoch", "cmdAuswahlerg"})
            EXPECT_FALSE(knopf(l, k)->isEnabled()) << k;
        schliessen(l);
    }
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Liste, ÜberschriftenUndWerte)
{
    const int leer = adresse({{"LastName", "Abel"}, {"OwnerID", 0}, {"WannErstellt", QDateTime(QDate(2010, 10, 5), QTime(14, 3, 7))},
                              {"Geburtstag", tag(1980, 3, 12)}, {"BemerkAdr", QVariant()}});
    const int voll = adresse({{"LastName", "Achim"}, {"OwnerID", 1}, {"IDAnrede", 1}, {"IDLand", 2},
                              {"BemerkAdr", "Stammgast"}, {"WannGeändert", tag(2024, 1, 2)}, {"WerGeändert", "hm"}});
    adresse({{"LastName", "Adam"}, {"OwnerID", 2}});
    adresse({{"LastName", "Afra"}, {"OwnerID", QVariant()}});
    sql("INSERT INTO tbKlasse (Klasse) VALUES ('Gold')");
    sql("INSERT INTO tbStatus (Status) VALUES ('aktiv')");
    sql("INSERT INTO tbBewertung (Bewertung) VALUES ('gut')");
    sql("UPDATE Address SET IDKlasse = 1, IDStatus = 1, IDBewertung = 1 WHERE ID = ?", {voll});
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    const plat::FlexGrid &g = gitter(l);
    QStringList köpfe;
    for (int c = 1; c <= 26; ++c)
        köpfe << g.TextMatrix(0, c);
    EXPECT_EQ(köpfe, (QStringList{"Auswahl", "Nummer", "Stammkunde", "Anrede", "Vorname", "Nachname", "Name 2",
                                  "Branche", "Beruf", "Straße", "PLZ", "Ort", "Land", "Geburtsdatum",
                                  "Adressbemerkung", "Telefon(privat)", "Telefon(geschäftl)", "e-Mail(privat)",
                                  "Klassifizierung", "Status", "Bewertung", "Erstellt von", "Erstellt am",
                                  "Geändert von", "geändert am", "ID"}));
    EXPECT_EQ(g.ColWidth(26), 0);
    EXPECT_EQ(g.Cols(), 27);
    EXPECT_EQ(texte(l, 6), (QStringList{"Abel", "Achim", "Adam", "Afra"}));
    EXPECT_EQ(texte(l, 3), (QStringList{"Ja", "Nein", "Nein", "Nein"}));
    EXPECT_EQ(texte(l, 26), (QStringList{QString::number(leer), QString::number(voll), QString::number(voll + 1),
                                         QString::number(voll + 2)}));
    // Without lookups: empty cells; with them: their texts.
    for (int c : {4, 13, 19, 20, 21})
        EXPECT_EQ(g.TextMatrix(2, c), QString()) << c;
    QStringList nachschlagen;
    for (int c : {4, 13, 19, 20, 21})
        nachschlagen << g.TextMatrix(3, c);
    EXPECT_EQ(nachschlagen, (QStringList{"Herr", "Österreich", "Gold", "aktiv", "gut"}));
    EXPECT_EQ(g.TextMatrix(2, 23), "05.10.2010");
    EXPECT_EQ(g.TextMatrix(2, 14), "12.03.1980");
    EXPECT_EQ(g.TextMatrix(3, 25), "02.01.2024");
    EXPECT_EQ(g.TextMatrix(3, 24), "hm");
    EXPECT_EQ(g.TextMatrix(3, 15), "Stammgast");
    EXPECT_EQ(wert("SELECT count(*) FROM Address WHERE BemerkAdr IS NULL").toInt(), 0);
    EXPECT_EQ(spalte(leer, "BemerkAdr"), "");
    // The filters' emptiness test reads "%" as the engine's "*".
    EXPECT_TRUE(l->AbfrageLeer("SELECT ID FROM Address WHERE LastName LIKE 'z%'"));
    EXPECT_FALSE(l->AbfrageLeer("SELECT ID FROM Address WHERE LastName LIKE 'ac%'"));
}

TEST_F(Liste, MarkierenMitDerMaus)
{
    adresseMit("Adler");
    const int b = adresseMit("Albrecht");
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(änderungOffen(l));
    // The first click in column 1 after loading does nothing.
    klicken(l, 3, 1);
    EXPECT_FALSE(markiert(l, 3));
    EXPECT_FALSE(änderungOffen(l));
    klicken(l, 3, 1);
    EXPECT_TRUE(markiert(l, 3));
    EXPECT_EQ(gitter(l).TextMatrix(3, 1), "     X");
    EXPECT_TRUE(änderungOffen(l));
    EXPECT_TRUE(l->MarkierungVorhanden());
    klicken(l, 3, 1);
    EXPECT_FALSE(markiert(l, 3));
    EXPECT_FALSE(l->MarkierungVorhanden());
    EXPECT_TRUE(änderungOffen(l));
    EXPECT_FALSE(knopf(l, "cmdVErwerfen")->isEnabled());

    // A double click in column 1 toggles once and opens nothing.
    bool geöffnet = false;
    QPointer<QTimer> wache = imDetail([&](frmAdressDetail &) { geöffnet = true; });
    doppelklicken(l, 3, 1);
    QApplication::processEvents();
    EXPECT_FALSE(geöffnet);
    delete wache.data();
    EXPECT_TRUE(markiert(l, 3));

    // A double click on a data cell opens that row's address.
    QString gezeigt;
    imDetail([&](frmAdressDetail &f) { gezeigt = text(&f, "txtIDAdresse"); });
    antworten.answer(plat::vbNo);
    doppelklicken(l, 3, 5);
    EXPECT_EQ(gezeigt, QString::number(b));
    EXPECT_EQ(meldungen(), QStringList{"Möchten Sie zunächst die Änderungen in der Auswahl speichern?"});
}

TEST_F(Liste, AlleMarkierenUndAufheben)
{
    for (const char *n : {"Arndt", "Adler", "Albrecht"})
        adresseMit(n);
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    menü(l, "mnuAlleAuswählen")->trigger();
    for (int r = 2; r <= 4; ++r)
        EXPECT_TRUE(markiert(l, r));
    EXPECT_TRUE(änderungOffen(l));
    klicken(l, 3, 1); // the first click after marking does nothing
    EXPECT_TRUE(markiert(l, 3));

    // With an active selection the button stays enabled.
    plat::setText(l->control("txtAktiveAuswahl"), "7");
    l->AlleMarkieren(false);
    for (int r = 2; r <= 4; ++r)
        EXPECT_FALSE(markiert(l, r));
    EXPECT_TRUE(änderungOffen(l));
    EXPECT_EQ(texte(l, 6), (QStringList{"Adler", "Albrecht", "Arndt"}));
    EXPECT_EQ(gitter(l).Col(), 6);
    klicken(l, 3, 1);
    EXPECT_FALSE(markiert(l, 3));

    l->AlleMarkieren(true);
    plat::setText(l->control("txtAktiveAuswahl"), "0");
    menü(l, "mnuKeineWahlKont")->trigger();
    EXPECT_FALSE(l->MarkierungVorhanden());
    EXPECT_FALSE(änderungOffen(l));
}

// When column 1 is current, a query or a sort colours the current row's mark
// cell as the current cell; the next clicks still mark and unmark it by its
// mark: once marked, one click removes it.
TEST_F(Liste, DieMarkeNichtIhreFarbeEntscheidetDenKlick)
{
    frmSuchen *l = zweiAdressenAktiv();
    ASSERT_NE(l, nullptr);
    plat::FlexGrid &g = gitter(l);
    const struct {
        const char *weg;
        std::function<void()> schritt;
    } wege[] = {
        {"Enter", [&] {
             g.setFocus();
             QTest::keyClick(&g, Qt::Key_Return);
         }},
        {"Sortieren", [&] { menü(l, "mnuABISZ")->trigger(); }},
    };
    for (const auto &w : wege) {
        g.setCol(1);
        w.schritt();
        const int r = g.Row();
        ASSERT_GE(r, 2) << w.weg;
        ASSERT_EQ(g.Col(), 1) << w.weg;
        EXPECT_EQ(g.cellBackColorAt(r, 1), farbe::Hellgrün) << w.weg;
        EXPECT_TRUE(g.TextMatrix(r, 1).isEmpty()) << w.weg;
        // The first click after a query is passed over.
        l->KlickÜbergehen = false;
        klicken(l, r, 1);
        EXPECT_TRUE(markiert(l, r)) << w.weg;
        klicken(l, r, 1);
        EXPECT_FALSE(markiert(l, r)) << w.weg;
    }
}

TEST_F(Liste, AuswahlNachOben)
{
    for (const char *n : {"Adler", "Albrecht", "Arndt", "Auer"})
        adresseMit(n);
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    knopf(l, "cmdAuswahlHoch")->click(); // no mark: no mark changes
    EXPECT_FALSE(l->MarkierungVorhanden());
    EXPECT_EQ(texte(l, 6).size(), 4);
    klicken(l, 3, 1);
    klicken(l, 3, 1);
    klicken(l, 5, 1);
    gitter(l).setCol(6);
    knopf(l, "cmdAuswahlHoch")->click();
    EXPECT_EQ(texte(l, 6), (QStringList{"Albrecht", "Auer", "Adler", "Arndt"}));
    EXPECT_TRUE(markiert(l, 2));
    EXPECT_TRUE(markiert(l, 3));
    EXPECT_FALSE(markiert(l, 4));
    EXPECT_EQ(gitter(l).Col(), 6);
}

TEST_F(Liste, DerGrüneZellcursor)
{
    for (const char *n : {"Adler", "Albrecht", "Arndt"})
        adresseMit(n);
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(grün(l), QStringList{"2,6"});
    // Moved by the program: the cell left takes the highlight-text colour,
    // the new one stays as it was.
    gitter(l).setRow(3);
    EXPECT_TRUE(grün(l).isEmpty());
    EXPECT_EQ(gitter(l).cellBackColorAt(2, 6), plat::vbcolor::HighlightText);
    // Moved by the mouse below the fixed rows: the new cell is green.
    klicken(l, 4, 5);
    EXPECT_EQ(l->MausY, 4 * 240 + 120);
    EXPECT_EQ(gitter(l).Row(), 4);
    EXPECT_EQ(gitter(l).Col(), 5);
    EXPECT_EQ(grün(l), QStringList{"4,5"});
    // Into the mark column: the cell left is uncoloured, the mark column
    // keeps its own colour.
    klicken(l, 2, 1);
    EXPECT_TRUE(grün(l).isEmpty());
    EXPECT_EQ(gitter(l).cellBackColorAt(4, 5), plat::vbcolor::HighlightText);
    EXPECT_EQ(gitter(l).cellBackColorAt(2, 1), plat::vbcolor::WindowBackground);
    // The right button opens the context menu and moves nothing.
    klicken(l, 3, 7, Qt::RightButton);
    EXPECT_TRUE(l->Kontextmenü()->isVisible());
    l->Kontextmenü()->hide();
    EXPECT_EQ(gitter(l).Row(), 2);
    // What decides is where the last press was: below the fixed rows a move
    // by the program is coloured too, after a press on them it is not.
    EXPECT_EQ(l->MausY, 2 * 240 + 120);
    gitter(l).setCol(5);
    EXPECT_EQ(grün(l), QStringList{"2,5"});
    klicken(l, 1, 5);
    EXPECT_EQ(l->MausY, 240 + 120);
    gitter(l).setRow(3);
    EXPECT_TRUE(grün(l).isEmpty());
}

TEST_F(Liste, ÖffnenUndAktualisieren)
{
    const int a = adresseMit("Adler");
    const int b = adresseMit("Albrecht");
    adresseMit("Arndt");
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    klicken(l, 4, 1);
    klicken(l, 4, 1);
    klicken(l, 3, 6);
    ASSERT_EQ(grün(l), QStringList{"3,6"});

    // Closed without saving or moving: nothing changes.
    antworten.answer(plat::vbNo);
    imDetail([&](frmAdressDetail &f) { EXPECT_EQ(text(&f, "txtIDAdresse"), QString::number(b)); });
    knopf(l, "cmdOeffnen")->click();
    EXPECT_EQ(meldungen(), QStringList{"Möchten Sie zunächst die Änderungen in der Auswahl speichern?"});
    EXPECT_FALSE(änderungOffen(l));
    EXPECT_EQ(grün(l), QStringList{"3,6"});
    EXPECT_TRUE(markiert(l, 4));
    EXPECT_EQ(gitter(l).Row(), 3);

    // Saved: read again, the saved address highlighted in the column kept.
    gitter(l).setRow(2);
    gitter(l).setCol(5);
    imDetail([&](frmAdressDetail &f) {
        setzen(&f, "txtName1", "Anna");
        drücken(&f, "cmdSpeichern", 0);
    });
    knopf(l, "cmdOeffnen")->click();
    EXPECT_EQ(texte(l, 5).value(0), "Anna");
    EXPECT_EQ(grün(l), QStringList{"2,5"});
    EXPECT_EQ(gitter(l).TextMatrix(1, 0), "Filter");
    EXPECT_FALSE(markiert(l, 4)); // the marks came back from the query: none

    // Moved to the next row: that address is highlighted.
    imDetail([&](frmAdressDetail &f) { drücken(&f, "cmdNächster"); });
    knopf(l, "cmdOeffnen")->click();
    EXPECT_EQ(vovizu::AktuelleAdressID, b);
    EXPECT_EQ(gitter(l).Row(), 3);
    EXPECT_EQ(grün(l), QStringList{"3,5"});

    // A new address that passes the condition: its row; one that does not:
    // nothing highlighted and no address current.
    int neu = 0;
    imDetail([&](frmAdressDetail &f) {
        setzen(&f, "txtName2", "Anker");
        drücken(&f, "cmdSpeichern", 0);
        neu = text(&f, "txtIDAdresse").toInt();
    });
    knopf(l, "cmdNeu")->click();
    ASSERT_GT(neu, 0);
    EXPECT_EQ(gitter(l).TextMatrix(gitter(l).Row(), 26), QString::number(neu));
    EXPECT_EQ(grün(l), QStringList{QStringLiteral("%1,5").arg(gitter(l).Row())});
    EXPECT_EQ(gitter(l).TextMatrix(0, 0), "4");
    EXPECT_EQ(gitter(l).TextMatrix(1, 0), "Markierung/Filter");
    imDetail([&](frmAdressDetail &f) {
        setzen(&f, "txtName2", "Neumann");
        drücken(&f, "cmdSpeichern", 0);
    });
    menü(l, "mnuNeuAdresse")->trigger();
    EXPECT_EQ(vovizu::AktuelleAdressID, 0);
    EXPECT_TRUE(grün(l).isEmpty());
    EXPECT_EQ(texte(l, 26).size(), 4);
    EXPECT_NE(a, 0);
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Liste, OffeneMarkierungenBeimÖffnen)
{
    adresseMit("Adler");
    adresseMit("Albrecht");
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    klicken(l, 2, 1);
    klicken(l, 2, 1);
    // Cancel: nothing opens.
    bool geöffnet = false;
    QPointer<QTimer> wache = imDetail([&](frmAdressDetail &) { geöffnet = true; });
    antworten.answer(plat::vbCancel);
    l->AdresseÖffnen(false);
    QApplication::processEvents();
    EXPECT_FALSE(geöffnet);
    delete wache.data();
    const auto m = antworten.messages();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].text, "Möchten Sie zunächst die Änderungen in der Auswahl speichern?");
    EXPECT_EQ(m[0].buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(m[0].title, "Adressverwaltung");
    EXPECT_TRUE(änderungOffen(l));
    antworten.clear();
    // Yes without an active selection: a new selection is asked for.
    antworten.answer(plat::vbYes).answerInput("Sommer");
    imDetail([](frmAdressDetail &) {});
    l->AdresseÖffnen(false);
    EXPECT_EQ(wert("SELECT ErgebBezeichnung FROM tbErgebnisse"), "Sommer");
    EXPECT_EQ(anzahl("tbAdress_zu_Ergebnis"), 1);
    antworten.clear();
    // The button enabled but nothing marked: disabled without a question.
    klicken(l, 2, 1);
    ASSERT_FALSE(l->MarkierungVorhanden());
    ASSERT_TRUE(änderungOffen(l));
    imDetail([](frmAdressDetail &) {});
    l->AdresseÖffnen(false);
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_FALSE(änderungOffen(l));
}

TEST_F(Liste, SchließenFragtUndGibtDieAdresseZurück)
{
    const int a = adresseMit("Adler");
    adresseMit("Albrecht");
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    klicken(l, 2, 1);
    klicken(l, 2, 1);
    antworten.answer(plat::vbCancel);
    l->close();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Änderungen in der Auswahl speichern?");
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(antworten.messages()[0].title, "Adressverwaltung");
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(frmSuchen::Instanz(), l);
    EXPECT_EQ(beendet, 0);
    antworten.clear();

    antworten.answer(plat::vbYes).answerInput("Herbst");
    schliessen(l);
    EXPECT_EQ(wert("SELECT ErgebBezeichnung FROM tbErgebnisse"), "Herbst");
    EXPECT_EQ(anzahl("tbAdress_zu_Ergebnis"), 1);
    EXPECT_EQ(frmSuchen::Instanz(), nullptr);
    EXPECT_FALSE(vovizu::ÜbersichtGeladen);
    EXPECT_EQ(plat::ipc::clipboardText(), QString::number(a));
    EXPECT_EQ(beendet, 1);
    antworten.clear();

    // No closes; the current row in the heading rows hands back 0.
    l = laden();
    ASSERT_NE(l, nullptr);
    klicken(l, 3, 1);
    klicken(l, 3, 1);
    gitter(l).setRow(1);
    antworten.answer(plat::vbNo);
    schliessen(l);
    EXPECT_EQ(meldungen(), QStringList{"Änderungen in der Auswahl speichern?"});
    EXPECT_EQ(anzahl("tbErgebnisse"), 1);
    EXPECT_EQ(frmSuchen::Instanz(), nullptr);
    EXPECT_EQ(plat::ipc::clipboardText(), "0");
    EXPECT_EQ(beendet, 2);
}

TEST_F(Liste, DasProgrammGibtDieAktuelleZeileZurück)
{
    adresseMit("Albrecht");
    const int a = adresseMit("Adler");
    const QString adress = testsupport::builtProgramFolder() + QStringLiteral("/adress");
    {
        testgui::RunningProgram p(adress);
        ASSERT_TRUE(p.waitForCaption(QStringLiteral("Adressverwaltung Version 4.01")));
        ASSERT_TRUE(p.close());
        EXPECT_EQ(p.process().exitCode(), 0);
        EXPECT_EQ(plat::ipc::clipboardText(), QString::number(a));
    }
}

TEST_F(Liste, Spaltenlayout)
{
    adresseMit("Adler");
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    plat::FlexGrid *g = &gitter(l);
    // No stored row: 26 rows of 1200 twips are created.
    EXPECT_EQ(gespeicherteBreiten(), QList<int>(26, 1200));
    EXPECT_EQ(wert("SELECT min(SpaltenNummer) || '-' || max(SpaltenNummer) FROM tbSpalten").toString(), "1-26");
    EXPECT_EQ(g->ColWidth(0), 1300);
    EXPECT_EQ(g->ColWidth(1), 800);
    for (int c = 2; c <= 25; ++c)
        EXPECT_EQ(g->ColWidth(c), 1200) << c;
    EXPECT_EQ(g->ColWidth(26), 0);

    // Hiding column 1 changes nothing; hiding 8 and saving stores 0.
    g->setCol(1);
    menü(l, "mnuSpalteausblendenKontext")->trigger();
    EXPECT_EQ(g->ColWidth(1), 800);
    g->setCol(8);
    menü(l, "mnuSpaltenAusblenden")->trigger();
    EXPECT_EQ(g->ColWidth(8), 0);
    menü(l, "mnuLayoutKon")->trigger();
    QList<int> erwartet(25, 1200);
    erwartet[0] = 800;
    erwartet[7] = 0;
    EXPECT_EQ(gespeicherteBreiten(), erwartet);

    // Hidden but not saved: a new query brings the stored width back.
    g->setCol(9);
    menü(l, "mnuSpaltenAusblenden")->trigger();
    EXPECT_EQ(g->ColWidth(9), 0);
    l->Datensuchen();
    EXPECT_EQ(g->ColWidth(9), 1200);
    EXPECT_EQ(g->ColWidth(8), 0);

    // After a restart column 8 is still hidden; showing all: 1200, while a
    // column of 20 twips counts as shown and one of 19 as hidden.
    schliessen(l);
    l = laden();
    ASSERT_NE(l, nullptr);
    g = &gitter(l);
    EXPECT_EQ(g->ColWidth(8), 0);
    g->setColWidth(10, 19);
    g->setColWidth(11, 20);
    menü(l, "mnuSpaltenEinblendenKontext")->trigger();
    EXPECT_EQ(g->ColWidth(8), 1200);
    EXPECT_EQ(g->ColWidth(10), 1200);
    EXPECT_EQ(g->ColWidth(11), 20);
    EXPECT_EQ(g->ColWidth(26), 0);
    menü(l, "mnuLayout")->trigger();
    EXPECT_EQ(gespeicherteBreiten().size(), 25);
    schliessen(l);

    // A stored width for column 1 is never applied; fewer rows than 25 leave
    // the further columns hidden in a fresh window.
    sql("UPDATE tbSpalten SET Breite = 2000 WHERE SpaltenNummer = 1");
    sql("DELETE FROM tbSpalten WHERE SpaltenNummer > 10");
    l = laden();
    ASSERT_NE(l, nullptr);
    g = &gitter(l);
    EXPECT_EQ(g->ColWidth(1), 800);
    EXPECT_EQ(g->ColWidth(10), 1200);
    for (int c = 11; c <= 25; ++c)
        EXPECT_EQ(g->ColWidth(c), 0) << c;
    EXPECT_EQ(gespeicherteBreiten().size(), 10);
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Liste, ZuBreiteOderZuVieleGespeicherteSpaltenWerdenGemeldet)
{
    adresseMit("Adler");
    sql("INSERT INTO tbSpalten (SpaltenNummer, FlexGrid, Breite) VALUES (1, 'Adressen', 900), "
        "(2, 'Adressen', 40000)");
    antworten.answer(plat::vbOK);
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(meldungen(), QStringList{plat::VbError::standardDescription(plat::err::Overflow)});
    EXPECT_EQ(gitter(l).ColWidth(2), plat::FlexGrid::DefaultColWidth); // the widths stay
    EXPECT_FALSE(l->MarkierungVorhanden());
}

TEST_F(Liste, TastenGehenInDieFilterzeile)
{
    adresseMit("Adler");
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    aktivieren(l);
    plat::FlexGrid &g = gitter(l);
    g.setFocus();
    ASSERT_TRUE(g.hasFocus());
    QTest::keyClick(&g, Qt::Key_B);
    QKeyEvent ü(QEvent::KeyPress, Qt::Key_Udiaeresis, Qt::NoModifier, QStringLiteral("ü"));
    QCoreApplication::sendEvent(&g, &ü);
    EXPECT_EQ(g.TextMatrix(1, 6), "Abü");
    QTest::keyClick(&g, Qt::Key_Backspace);
    EXPECT_EQ(g.TextMatrix(1, 6), "Ab");
    QTest::keyClick(&g, Qt::Key_Tab);
    EXPECT_TRUE(g.hasFocus());
    EXPECT_EQ(g.Col(), 7);
    EXPECT_EQ(g.TextMatrix(1, 6), "Ab");
    // The cursor keys still move.
    QTest::keyClick(&g, Qt::Key_Left);
    EXPECT_EQ(g.Col(), 6);
    QTest::keyClick(&g, Qt::Key_Backspace);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(2, 6), "Adler");
    EXPECT_EQ(g.TextMatrix(1, 6), "A");
    EXPECT_EQ(g.TextMatrix(1, 0), "Filter");
    EXPECT_TRUE(l->isVisible());
}

// A click into a filter cell takes what is typed next into that cell,
// wherever the current cell stood; a click into the filter cell of
// "Auswahl" marks nothing.
TEST_F(Liste, KlickInDieFilterzelleNimmtDasGetippte)
{
    frmSuchen *l = zweiAdressenAktiv();
    ASSERT_NE(l, nullptr);
    plat::FlexGrid &g = gitter(l);
    g.setCol(7);
    l->KlickÜbergehen = false;
    klicken(l, 1, 1);
    EXPECT_FALSE(l->MarkierungVorhanden());
    klicken(l, 1, 6);
    EXPECT_EQ(g.Col(), 6);
    QTest::keyClicks(&g, QStringLiteral("lb"));
    EXPECT_EQ(g.TextMatrix(1, 6), "Alb");
    EXPECT_EQ(g.TextMatrix(1, 7), "");
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(texte(l, 6), QStringList{"Albrecht"});
}

TEST_F(Liste, MenüsOrdnerUndHilfe)
{
    adresseMit("Adler");
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    QStringList menues;
    for (QAction *m : l->menuBar()->actions()) {
        QStringList eintraege{m->text()};
        for (QAction *e : m->menu()->actions())
            eintraege << (e->isSeparator() ? QStringLiteral("-") : e->text());
        menues << eintraege.join('|');
    }
    EXPECT_EQ(menues,
              (QStringList{
                  "&Datei|&Neue Adresse|&Adresse öffnen|-|Gewählte Adressen &löschen|-|Schli&eßen",
                  "&Bearbeiten|&Anreden zuordnen|&Land zuordnen|-|&Klassifizierung zuordnen|&Status zuordnen|"
                  "&Bewertung zuordnen|-|Kategorien &einrichten|&Kategorien &zuordnen|-|"
                  "&Doppelte Adressen zusammenlegen",
                  "&Layout|Spalten &ausblenden|Alle Spalten &einblenden|-|Spaltenbreiten &speichern",
                  "kontext|Adresse &öffnen|Ei&nzelne Adresse exportieren|-|Filter an&wenden|alle &Filter entfernen |-|"
                  "Sortieren &A - Z|Sortieren &Z - A|-|Alle Aus&wählen|Wahl a&ufheben|Auswahl nach &oben|-|"
                  "S&palte ausblenden|alle Spalten &einblenden|-|Spalten&breiten speichern|-|&Schließen",
                  "E&xport|Ei&nzelne Adresse exportieren|&gefilterte Adressen exportieren|-|"
                  "Adressen der Auswahl &exportieren",
                  "&Filter|Filter &anwenden|Alle &Filter entfernen|&gespeicherte Auswahl filtern|-|"
                  "&Geburtstage filtern",
                  "&Auswahl|&neue Auswahl festlegen|-|Alle ausw&ählen|Aus&wahl aufheben|-|Auswahl nach &oben|-|"
                  "Auswahl &aktivieren|Auswahl &deaktivieren",
                  "&Ordner Öffnen|Ordner für &Word-Dokumente öffnen|Ordner für &Datenquellen öffnen|"
                  "Ordner &einstellen …",
                  "&Extras|&Kategorien übernehmen|Länder aktualisieren|&Anreden aktualisieren",
                  "&Hilfe|&Handbuch|&Info",
              }));
    EXPECT_FALSE(l->Kontextmenü()->menuAction()->isVisible());

    QString gezeigt;
    QTimer::singleShot(0, qApp, [&] {
        QWidget *m = QApplication::activeModalWidget();
        if (auto *d = qobject_cast<vovizu::frmDatenbank *>(m)) {
            gezeigt = d->windowTitle();
            d->close();
        }
    });
    menü(l, "mnuOrdnerEinstellen")->trigger();
    EXPECT_EQ(gezeigt, "Datenbankpfade einstellen");

    QFile handbuch(env.file("Adr_HaBu.pdf"));
    ASSERT_TRUE(handbuch.open(QIODevice::WriteOnly));
    handbuch.close();
    plat::ipc::StartRecorder recorder;
    menü(l, "mnuHandbuch")->trigger();
    ASSERT_EQ(recorder.calls.size(), 1);
    EXPECT_EQ(recorder.calls[0].url, QUrl::fromLocalFile(env.file("Adr_HaBu.pdf")));

    QString info;
    QTimer::singleShot(0, qApp, [&] {
        if (QWidget *m = QApplication::activeModalWidget()) {
            info = m->windowTitle();
            m->close();
        }
    });
    menü(l, "mnuInfo")->trigger();
    EXPECT_EQ(info, "'Adressverwaltung' Info");
}

TEST_F(Liste, BuchstabenUndHilfezeile)
{
    adresseMit("Adler");
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    QString buchstaben;
    QWidget *buch = l->control("frBuch");
    for (int i = 0; i <= 25; ++i) {
        QWidget *k = l->control("cmdBuch", i);
        ASSERT_NE(k, nullptr) << i;
        EXPECT_EQ(k->parentWidget(), buch);
        EXPECT_TRUE(k->isVisible());
        buchstaben += plat::text(k);
        if (i > 0) {
            EXPECT_EQ(plat::twipsRect(k).Left,
                      plat::twipsRect(l->control("cmdBuch", i - 1)).Left + plat::twipsRect(k).Width + 10)
                << i;
        }
    }
    EXPECT_EQ(buchstaben, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const plat::TwipsRect z = plat::twipsRect(l->control("cmdBuch", 25));
    EXPECT_EQ(plat::twipsRect(buch).Width, z.Left + z.Width + 50);

    auto *hilfe = qobject_cast<QLabel *>(l->control("lbHilfe"));
    ASSERT_NE(hilfe, nullptr);
    EXPECT_EQ(hilfe->text(), frmSuchen::Hilfetext());
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(l->control("cmdNeu"), &bewegung);
    EXPECT_EQ(hilfe->text(), "Öffnet ein leeres Formular zur Eingabe von Adressdaten.");
    QCoreApplication::sendEvent(l->control("Frame4"), &bewegung);
    EXPECT_EQ(hilfe->text(), frmSuchen::Hilfetext());

    // Resizing: the grid follows the window, the close button stays
    // right-aligned under it.
    l->resize(1200, 800);
    QApplication::processEvents();
    const plat::TwipsRect g = plat::twipsRect(&gitter(l));
    const plat::TwipsRect s = plat::twipsRect(l->control("cmdSchliessen"));
    EXPECT_EQ(g.Left, 100);
    EXPECT_EQ(s.Left + s.Width, g.Left + g.Width);
    EXPECT_EQ(s.Top, g.Top + g.Height + 600);
    EXPECT_EQ(plat::twipsRect(buch).Top, g.Top + g.Height + 50);
}

TEST_F(Liste, DieMarkierungenGehörenDieserListe)
{
    const int a = adresseMit("Adler");
    const int b = adresseMit("Albrecht");
    const int c = adresseMit("Arndt");
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    klicken(l, 2, 1);
    klicken(l, 2, 1);
    l->MarkierungenMerken();
    klicken(l, 3, 1); // the first click after storing does nothing
    EXPECT_FALSE(markiert(l, 3));

    QProcess anderer;
    anderer.start(testsupport::testBinFolder() + QStringLiteral("/adresshelper"),
                  {"marken", env.file(data::kLokal), plat::db::passwordConnect(), QStringLiteral("%1,%2").arg(b).arg(c)});
    ASSERT_TRUE(anderer.waitForFinished(60000));
    EXPECT_EQ(anderer.readAllStandardOutput(), QStringLiteral("store %1,%2\ndone\n").arg(b).arg(c).toUtf8());

    QStringList eigene;
    for (plat::db::Recordset rs =
             vovizu::DBLokal().openRecordset(QStringLiteral("SELECT IDAdresse, Auswahl FROM ") + vovizu::kMarkenTabelle);
         !rs.eof(); rs.moveNext())
        eigene << rs.value(0).toString() + '=' + rs.value(1).toString();
    EXPECT_EQ(eigene, QStringList{QString::number(a) + "=     X"});
    EXPECT_EQ(anzahl("tbErgebnisMarker"), 0);
}

TEST_F(Liste, ZweiArbeitsplätzeSpeichernUndLesenDasLayout)
{
    const QString helfer = testsupport::testBinFolder() + QStringLiteral("/adresshelper");
    QProcess speichern, lesen;
    speichern.start(helfer, {"layout", env.file(data::kLokal), plat::db::passwordConnect(), "200"});
    lesen.start(helfer, {"breiten", env.file(data::kLokal), plat::db::passwordConnect(), "200"});
    ASSERT_TRUE(speichern.waitForFinished(300000));
    ASSERT_TRUE(lesen.waitForFinished(300000));
    const QByteArray s = speichern.readAllStandardOutput(), r = lesen.readAllStandardOutput();
    ASSERT_TRUE(s.endsWith("done\n")) << s.constData();
    ASSERT_TRUE(r.endsWith("done\n")) << r.constData();
    // Every look finds a whole layout: the 26 rows created first or the 25
    // of a save, never a part or two of them.
    const auto zählungen = [](const QByteArray &ausgabe) {
        const QList<QByteArray> teile = ausgabe.split('\n').first().split(' ');
        return std::make_pair(teile.value(1).toInt(), teile.value(3).toInt());
    };
    EXPECT_EQ(zählungen(s), std::make_pair(25, 25)) << s.constData();
    EXPECT_GE(zählungen(r).first, 25) << r.constData();
    EXPECT_LE(zählungen(r).second, 26) << r.constData();
    EXPECT_EQ(anzahl("tbSpalten"), 25);
    EXPECT_EQ(gespeicherteBreiten().value(7), 0);
}

} // namespace
} // namespace adresstest
