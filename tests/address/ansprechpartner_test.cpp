// The contact persons and the category links of the address detail window.
#include "tests/address/detailtest.h"

#include "platform/core/twips.h"
#include "platform/gui/flexgrid.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace adresstest {
namespace {

using vovizu::frmAdressDetail;

class Ansprech : public DetailTest {
protected:
    int kontakt(int adresse, const QString &nachname, const QString &vorname = QString())
    {
        sql(QStringLiteral("INSERT INTO tbAnsprechpartner (IDAdresse, Nachname, Vorname, IDAnrede, IDLand, Telefon1) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {adresse, nachname, vorname, idVon(QStringLiteral("tbAnreden"), QStringLiteral("Anrede"),
                                               QStringLiteral("IDAnrede"), QStringLiteral("Herr")),
             idVon(QStringLiteral("tbLänder"), QStringLiteral("Länder"), QStringLiteral("ID"),
                   QStringLiteral("Deutschland")),
             QStringLiteral("0711")});
        return wert(QStringLiteral("SELECT max(IDAnsprechpartner) FROM tbAnsprechpartner")).toInt();
    }
    static plat::FlexGrid *raster(frmAdressDetail *f) { return f->findChild<plat::FlexGrid *>("flexAnsprech"); }
    // The last names in the grid, from its first data row.
    static QStringList namen(frmAdressDetail *f)
    {
        QStringList n;
        for (int r = 1; r < raster(f)->Rows(); ++r)
            n << raster(f)->TextMatrix(r, 2);
        return n;
    }
    // A contact person typed in: last name and salutation (the country is
    // "Deutschland" after clearing).
    static void kontaktTippen(frmAdressDetail *f, const QString &nachname)
    {
        setzen(f, "txtName2Ansprech", nachname);
        f->BoundTextSetzen(QStringLiteral("cboAnredeAnsprech"), QString::number(1));
    }
};

TEST_F(Ansprech, OhneKontakteLeeresRasterUndGeleerteFelder)
{
    frmAdressDetail *f = öffnen(adresseMit(QStringLiteral("Adler")));
    plat::FlexGrid *g = raster(f);
    EXPECT_EQ(g->Rows(), 1);
    ASSERT_EQ(g->Cols(), 4);
    EXPECT_EQ(g->TextMatrix(0, 0), "IDAnsprechpartner");
    EXPECT_EQ(g->TextMatrix(0, 1), "Vorname");
    EXPECT_EQ(g->TextMatrix(0, 2), "Nachname");
    EXPECT_EQ(g->TextMatrix(0, 3), "Telefon");
    EXPECT_EQ(g->ColWidth(0), 0);
    EXPECT_EQ(g->ColWidth(1), plat::pixelsToTwips(g->width()) / 3 - 40);
    EXPECT_EQ(text(f, "cboLandAnsprech"), "Deutschland");
    EXPECT_EQ(text(f, "txtIDAnsprech"), "0");
    drücken(f, "cmdLöschenAnsprech");
    EXPECT_TRUE(antworten.records().isEmpty());

    auto *hilfe = qobject_cast<QLabel *>(ctl(f, "lbHilfe"));
    auto bewegen = [](QWidget *w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    bewegen(g->viewport());
    EXPECT_EQ(hilfe->text(), "Klicken Sie auf einen Eintrag, um die Daten anzuzeigen und gegebenenfalls zu ändern.");
    bewegen(f->findChild<QListWidget *>("lstKategorie")->viewport());
    EXPECT_EQ(hilfe->text().left(24), "Zum Markieren mehrerer E");
}

TEST_F(Ansprech, SpeichernPrüftInDieserReihenfolge)
{
    frmAdressDetail *f = öffnen(0);
    QWidget *vorher = ctl(f, "txtName1Ansprech");
    // A new address: refused even with every field filled.
    kontaktTippen(f, QStringLiteral("Zorn"));
    vorher->setFocus();
    antworten.answer(plat::vbOK);
    drücken(f, "cmdSpeichernAnsprech");
    EXPECT_EQ(meldungen(), QStringList{"Bitte wählen Sie zunächst eine Adresse aus bzw. speichern zunächst die Daten "
                                       "der neuen Adresse."});
    EXPECT_EQ(anzahl(QStringLiteral("tbAnsprechpartner")), 0);
    EXPECT_TRUE(vovizu::AnsprechpartnerGeändert);

    struct Fall {
        const char *leer;
        const char *meldung;
    } fälle[] = {{"txtName2Ansprech", "Bitte geben Sie den Namen ein."},
                 {"cboLandAnsprech", "Bitte geben Sie das Land an."},
                 {"cboAnredeAnsprech", "Bitte geben Sie die Anrede ein."}};
    const int a = adresseMit(QStringLiteral("Adler"));
    setzen(f, "txtIDAdresse", QString::number(a));
    for (const Fall &fall : fälle) {
        kontaktTippen(f, QStringLiteral("Zorn"));
        f->BoundTextSetzen(QStringLiteral("cboLandAnsprech"), QStringLiteral("1"));
        setzen(f, fall.leer, QString());
        antworten.answer(plat::vbOK);
        drücken(f, "cmdSpeichernAnsprech");
        EXPECT_EQ(meldungen(), QStringList{QString::fromUtf8(fall.meldung)}) << fall.leer;
        QWidget *fokus = f->focusWidget();
        EXPECT_TRUE(fokus == ctl(f, fall.leer) || ctl(f, fall.leer)->isAncestorOf(fokus)) << fall.leer;
    }
    EXPECT_EQ(anzahl(QStringLiteral("tbAnsprechpartner")), 0);
}

TEST_F(Ansprech, SpeichernSortiertUndWähltDieGespeicherteZeile)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    kontakt(a, QStringLiteral("Maier"), QStringLiteral("Erster"));
    kontakt(a, QStringLiteral("Zorn"));
    kontakt(a, QStringLiteral("Maier"), QStringLiteral("Zweiter"));
    frmAdressDetail *f = öffnen(a);
    EXPECT_EQ(namen(f), (QStringList{"Maier", "Maier", "Zorn"}));
    EXPECT_EQ(raster(f)->TextMatrix(1, 1), "Erster");
    EXPECT_EQ(text(f, "txtName1Ansprech"), "Erster");
    EXPECT_FALSE(vovizu::AnsprechpartnerGeändert);

    drücken(f, "cmdNeuAnsprech");
    kontaktTippen(f, QStringLiteral("Kranz")); // the first name stays empty
    drücken(f, "cmdSpeichernAnsprech");
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_EQ(namen(f), (QStringList{"Kranz", "Maier", "Maier", "Zorn"}));
    plat::FlexGrid *g = raster(f);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->RowSel(), 1);
    EXPECT_EQ(g->Col(), 0);
    EXPECT_EQ(g->ColSel(), 3);
    EXPECT_EQ(text(f, "txtName2Ansprech"), "Kranz");
    EXPECT_EQ(text(f, "txtIDAnsprech"), g->TextMatrix(1, 0));
    EXPECT_FALSE(vovizu::AnsprechpartnerGeändert);
    EXPECT_EQ(wert(QStringLiteral("SELECT IDAdresse FROM tbAnsprechpartner WHERE Nachname = 'Kranz'")).toInt(), a);

    // Choosing rows: loaded without a question, nothing pending; the edits
    // are lost.
    setzen(f, "txtPositionAnsprech", QStringLiteral("Chefin"));
    g->setRow(4);
    EXPECT_EQ(text(f, "txtName2Ansprech"), "Zorn");
    EXPECT_FALSE(vovizu::AnsprechpartnerGeändert);
    g->setRow(1);
    EXPECT_EQ(text(f, "txtPositionAnsprech"), "");
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_TRUE(frmAdressDetail::Unverändert());

    // "Berücksichtigen" marks the contact person only.
    f->WertSetzen(QStringLiteral("chBerücksichtigenAnsprech"), 1);
    EXPECT_TRUE(vovizu::AnsprechpartnerGeändert);
    EXPECT_FALSE(vovizu::AdresseGeändert);
}

TEST_F(Ansprech, NeuMitÄnderungen)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    kontakt(a, QStringLiteral("Maier"));
    frmAdressDetail *f = öffnen(a);
    // OK with an empty last name: the save refuses and the fields stay.
    setzen(f, "txtName2Ansprech", QString());
    setzen(f, "txtPositionAnsprech", QStringLiteral("Koch"));
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    drücken(f, "cmdNeuAnsprech");
    EXPECT_EQ(meldungen(), (QStringList{"Änderungem speichern?", "Bitte geben Sie den Namen ein."}));
    EXPECT_EQ(text(f, "txtPositionAnsprech"), "Koch");
    EXPECT_NE(text(f, "txtIDAnsprech"), "0");
    // Cancel: nothing changes.
    antworten.answer(plat::vbCancel);
    drücken(f, "cmdNeuAnsprech");
    EXPECT_EQ(text(f, "txtPositionAnsprech"), "Koch");
    EXPECT_TRUE(vovizu::AnsprechpartnerGeändert);
    // OK with a name: saved, then cleared.
    setzen(f, "txtName2Ansprech", QStringLiteral("Maier"));
    antworten.answer(plat::vbOK);
    drücken(f, "cmdNeuAnsprech");
    EXPECT_EQ(wert(QStringLiteral("SELECT Position FROM tbAnsprechpartner")), QStringLiteral("Koch"));
    EXPECT_EQ(text(f, "txtIDAnsprech"), "0");
    EXPECT_EQ(text(f, "txtName2Ansprech"), "");
    EXPECT_EQ(text(f, "cboLandAnsprech"), "Deutschland");
    EXPECT_FALSE(vovizu::AnsprechpartnerGeändert);
}

TEST_F(Ansprech, LöschenZeigtDenErstenVerbliebenen)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    kontakt(a, QStringLiteral("Maier"));
    kontakt(a, QStringLiteral("Zorn"));
    frmAdressDetail *f = öffnen(a);
    antworten.answer(plat::vbCancel);
    drücken(f, "cmdLöschenAnsprech");
    EXPECT_EQ(anzahl(QStringLiteral("tbAnsprechpartner")), 2);
    antworten.answer(plat::vbOK);
    drücken(f, "cmdLöschenAnsprech");
    EXPECT_EQ(meldungen(), (QStringList{"Möchten Sie den ausgewählten Ansprechpartner löschen?",
                                         "Möchten Sie den ausgewählten Ansprechpartner löschen?"}));
    EXPECT_EQ(namen(f), QStringList{"Zorn"});
    EXPECT_EQ(text(f, "txtName2Ansprech"), "Zorn");
    antworten.answer(plat::vbOK);
    drücken(f, "cmdLöschenAnsprech");
    EXPECT_EQ(raster(f)->Rows(), 1);
    EXPECT_EQ(text(f, "txtName2Ansprech"), "");
    EXPECT_EQ(text(f, "txtIDAnsprech"), "0");
    EXPECT_EQ(anzahl(QStringLiteral("tbAnsprechpartner")), 0);
}

TEST_F(Ansprech, VonAndererStelleGelöschtBleibtGeändert)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    const int k = kontakt(a, QStringLiteral("Maier"));
    frmAdressDetail *f = öffnen(a);
    setzen(f, "txtPositionAnsprech", QStringLiteral("Koch"));
    sql(QStringLiteral("DELETE FROM tbAnsprechpartner WHERE IDAnsprechpartner = ?"), {k});
    antworten.answer(plat::vbOK);
    drücken(f, "cmdSpeichernAnsprech");
    EXPECT_EQ(meldungen(), QStringList{"Kein aktueller Datensatz."});
    EXPECT_EQ(text(f, "txtPositionAnsprech"), "Koch");
    EXPECT_TRUE(vovizu::AnsprechpartnerGeändert);
    EXPECT_EQ(anzahl(QStringLiteral("tbAnsprechpartner")), 0);
}

// --- Categories ---------------------------------------------------------------------

class Kategorien : public DetailTest {
protected:
    int kategorie(const QString &name)
    {
        sql(QStringLiteral("INSERT INTO tbAdresskategorie (AdressKatName) VALUES (?)"), {name});
        return wert(QStringLiteral("SELECT max(IDAdresskategorie) FROM tbAdresskategorie")).toInt();
    }
    void verknüpfen(int adresse, int kat)
    {
        sql(QStringLiteral("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (?, ?)"),
            {adresse, kat});
    }
    QList<int> links(int adresse)
    {
        QList<int> l;
        plat::db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT IDAdressKategorie FROM tbAdress_zu_Adresskategorie WHERE IDAdresse = ? ORDER BY 1"),
            {adresse});
        for (; !rs.eof(); rs.moveNext())
            l << rs.value(0).toInt();
        return l;
    }
    static QListWidget *liste(frmAdressDetail *f) { return f->findChild<QListWidget *>("lstKategorie"); }
    static QStringList einträge(frmAdressDetail *f, bool nurMarkierte = false)
    {
        QStringList e;
        for (int i = 0; i < liste(f)->count(); ++i)
            if (!nurMarkierte || liste(f)->item(i)->isSelected())
                e << liste(f)->item(i)->text();
        return e;
    }
    // A click on entry i with these keys held, as the user makes it.
    static void klicken(frmAdressDetail *f, int i, Qt::KeyboardModifiers tasten = Qt::NoModifier)
    {
        QListWidget *l = liste(f);
        f->findChild<QTabWidget *>("SSTab2")->setCurrentIndex(1);
        f->show();
        const QRect r = l->visualItemRect(l->item(i));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, tasten, r.center());
    }
    static bool gewählt(frmAdressDetail *f, int i) { return plat::checkValue(ctl(f, "opAlle", i)) != 0; }
};

TEST_F(Kategorien, AnzeigenMarkierenSpeichern)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    const int k1 = kategorie(QStringLiteral("Golf")), k2 = kategorie(QStringLiteral("Wandern")),
              k3 = kategorie(QStringLiteral("Presse"));
    verknüpfen(a, k1);
    verknüpfen(a, k3);
    frmAdressDetail *f = öffnen(a);
    EXPECT_EQ(einträge(f), (QStringList{"Golf", "Wandern", "Presse"}));
    EXPECT_EQ(einträge(f, true), (QStringList{"Golf", "Presse"}));
    EXPECT_TRUE(gewählt(f, 0));
    EXPECT_FALSE(vovizu::ZuordnungGeändert);

    // Plain click: only that entry; Ctrl adds; Shift marks a range.
    klicken(f, 1);
    EXPECT_EQ(einträge(f, true), QStringList{"Wandern"});
    EXPECT_TRUE(vovizu::ZuordnungGeändert);
    klicken(f, 0, Qt::ControlModifier);
    EXPECT_EQ(einträge(f, true), (QStringList{"Golf", "Wandern"}));
    klicken(f, 0, Qt::ControlModifier);
    EXPECT_EQ(einträge(f, true), QStringList{"Wandern"});
    klicken(f, 2, Qt::ShiftModifier);
    EXPECT_EQ(einträge(f, true), (QStringList{"Golf", "Wandern", "Presse"}));
    klicken(f, 1);
    klicken(f, 2, Qt::ShiftModifier);
    EXPECT_EQ(einträge(f, true), (QStringList{"Wandern", "Presse"}));

    // Discarding marks from KategorieListe again.
    drücken(f, "cmdVErwerfen");
    EXPECT_EQ(einträge(f, true), (QStringList{"Golf", "Presse"}));
    EXPECT_FALSE(vovizu::ZuordnungGeändert);

    // Storing twice: the same links, no duplicates.
    klicken(f, 1);
    drücken(f, "cmdSpeichernzuordnung");
    drücken(f, "cmdSpeichernzuordnung");
    EXPECT_EQ(links(a), QList<int>{k2});
    EXPECT_EQ(vovizu::KategorieListe, QList<qint32>{k2});
    EXPECT_FALSE(vovizu::ZuordnungGeändert);

    // "Bereits zugeordnet": every entry marked; unmarking and storing removes
    // the link, the entry stays until the list is filled again.
    verknüpfen(a, k3);
    f->OptionWählen(QStringLiteral("opAlle"), 1);
    EXPECT_EQ(einträge(f), (QStringList{"Wandern", "Presse"}));
    EXPECT_EQ(einträge(f, true), (QStringList{"Wandern", "Presse"}));
    klicken(f, 0, Qt::ControlModifier);
    drücken(f, "cmdSpeichernzuordnung");
    EXPECT_EQ(links(a), QList<int>{k3});
    EXPECT_EQ(einträge(f), (QStringList{"Wandern", "Presse"}));
    EXPECT_EQ(einträge(f, true), QStringList{"Presse"});
    EXPECT_TRUE(antworten.records().isEmpty());

    // Case counts: "alle" lists the address's own.
    f->ListFeldFüllen(QStringLiteral("alle"), a);
    EXPECT_EQ(einträge(f), QStringList{"Presse"});
}

TEST_F(Kategorien, AufhebenUndNeueAdresse)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    const int k1 = kategorie(QStringLiteral("Golf"));
    verknüpfen(a, k1);
    frmAdressDetail *f = öffnen(a);
    f->OptionWählen(QStringLiteral("opAlle"), 1);
    antworten.answer(plat::vbCancel);
    drücken(f, "cmdAufheben");
    EXPECT_EQ(links(a), QList<int>{k1});
    EXPECT_TRUE(gewählt(f, 1));
    antworten.answer(plat::vbOK);
    drücken(f, "cmdAufheben");
    EXPECT_EQ(meldungen(), (QStringList{"Sollen alle Zuordnungen für diesen Kunden gelöscht werden?",
                                         "Sollen alle Zuordnungen für diesen Kunden gelöscht werden?"}));
    EXPECT_TRUE(links(a).isEmpty());
    EXPECT_TRUE(gewählt(f, 0));
    EXPECT_EQ(einträge(f), QStringList{"Golf"});
    EXPECT_TRUE(einträge(f, true).isEmpty());
    EXPECT_FALSE(vovizu::ZuordnungGeändert);

    // A new address: "Bereits zugeordnet" goes back to "Alle"; storing
    // stores nothing, clears the flag and keeps the marks in KategorieListe.
    drücken(f, "cmdNeu", 0);
    antworten.answer(plat::vbOK);
    f->OptionWählen(QStringLiteral("opAlle"), 1);
    EXPECT_EQ(meldungen(), QStringList{"Speichern Sie zunächst die Adressdaten."});
    EXPECT_TRUE(gewählt(f, 0));
    klicken(f, 0);
    antworten.answer(plat::vbOK);
    drücken(f, "cmdSpeichernzuordnung");
    EXPECT_EQ(meldungen(), QStringList{"Bitte wählen Sie zunächst eine Adresse aus."});
    EXPECT_EQ(vovizu::KategorieListe, QList<qint32>{k1});
    EXPECT_EQ(anzahl(QStringLiteral("tbAdress_zu_Adresskategorie")), 0);
    EXPECT_FALSE(vovizu::ZuordnungGeändert);
}

// The user's road: a category assigned to one address and shown under
// "Bereits zugeordnet", then "Neu", a name typed and saved. The new address
// shows every category, none marked, after "Neu" and after the save; the
// database holds no link for it.
TEST_F(Kategorien, NeuZeigtKeineKategorieDerVorigenAdresse)
{
    const int a = adresseMit(QStringLiteral("Zimmermann"));
    kategorie(QStringLiteral("Stammgäste"));
    const int firmen = kategorie(QStringLiteral("Firmenkunden"));
    const int unter = adresseMit(QStringLiteral("Berg"));
    sql("INSERT INTO tbAdress_zu_Adress (IDAdresseOber, idAdresseUnter) VALUES (?, ?)", {a, unter});
    sql("INSERT INTO tbAnsprechpartner (IDAdresse, Nachname) VALUES (?, 'Kranz')", {a});
    frmAdressDetail *f = öffnen(a);
    auto *unteradressen = f->findChild<plat::FlexGrid *>("FlexAdressUnter");
    auto *ansprechpartner = f->findChild<plat::FlexGrid *>("flexAnsprech");
    const auto zeilenMit = [](plat::FlexGrid *g, const QString &text) {
        int n = 0;
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c)
                n += g->TextMatrix(r, c) == text ? 1 : 0;
        return n;
    };
    ASSERT_EQ(zeilenMit(unteradressen, QStringLiteral("Berg")), 1);
    ASSERT_EQ(zeilenMit(ansprechpartner, QStringLiteral("Kranz")), 1);
    klicken(f, 1);
    QTest::mouseClick(qobject_cast<QAbstractButton *>(ctl(f, "cmdSpeichernzuordnung")), Qt::LeftButton);
    ASSERT_EQ(links(a), QList<int>{firmen});
    QTest::mouseClick(qobject_cast<QAbstractButton *>(ctl(f, "opAlle", 1)), Qt::LeftButton);
    ASSERT_TRUE(gewählt(f, 1));
    ASSERT_EQ(einträge(f), QStringList{"Firmenkunden"});

    const auto keineVonZimmermann = [&](const char *schritt) {
        SCOPED_TRACE(schritt);
        EXPECT_TRUE(gewählt(f, 0));
        EXPECT_EQ(einträge(f), (QStringList{"Stammgäste", "Firmenkunden"}));
        EXPECT_TRUE(einträge(f, true).isEmpty());
        EXPECT_FALSE(vovizu::ZuordnungGeändert);
        EXPECT_EQ(zeilenMit(unteradressen, QStringLiteral("Berg")), 0);
        EXPECT_EQ(zeilenMit(ansprechpartner, QStringLiteral("Kranz")), 0);
    };
    QTest::mouseClick(qobject_cast<QAbstractButton *>(ctl(f, "cmdNeu", 0)), Qt::LeftButton);
    keineVonZimmermann("Neu");
    tippen(ctl(f, "txtName2"), QStringLiteral("Hansen"));
    EXPECT_EQ(qobject_cast<QLabel *>(ctl(f, "lbNameÜbernehmen2"))->text(), "Kategorien für  Hansen");
    f->BoundTextSetzen(QStringLiteral("cboLand"), QString::number(idVon(QStringLiteral("tbLänder"),
                                                                          QStringLiteral("Länder"), QStringLiteral("ID"),
                                                                          QStringLiteral("Deutschland"))));
    QTest::mouseClick(qobject_cast<QAbstractButton *>(ctl(f, "cmdSpeichern", 0)), Qt::LeftButton);
    const int neu = wert(QStringLiteral("SELECT max(ID) FROM Address")).toInt();
    ASSERT_NE(neu, a);
    EXPECT_EQ(spalte(neu, "LastName"), "Hansen");
    keineVonZimmermann("Speichern");
    EXPECT_TRUE(links(neu).isEmpty());
    EXPECT_EQ(links(a), QList<int>{firmen});
    // "Bereits zugeordnet" of the saved new address lists nothing.
    QTest::mouseClick(qobject_cast<QAbstractButton *>(ctl(f, "opAlle", 1)), Qt::LeftButton);
    EXPECT_TRUE(einträge(f).isEmpty());
    EXPECT_TRUE(antworten.records().isEmpty());

    // Deleting an address leaves nothing of it on the pages either (an
    // address with sub-addresses is not deleted).
    sql("DELETE FROM tbAdress_zu_Adresskategorie");
    sql("DELETE FROM tbAdress_zu_Adress");
    sql("UPDATE tbAnsprechpartner SET IDAdresse = ?", {neu});
    sql("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (?, ?)", {neu, firmen});
    f->close();
    f = öffnen(neu);
    unteradressen = f->findChild<plat::FlexGrid *>("FlexAdressUnter");
    ansprechpartner = f->findChild<plat::FlexGrid *>("flexAnsprech");
    QTest::mouseClick(qobject_cast<QAbstractButton *>(ctl(f, "opAlle", 1)), Qt::LeftButton);
    ASSERT_EQ(einträge(f), QStringList{"Firmenkunden"});
    ASSERT_EQ(zeilenMit(ansprechpartner, QStringLiteral("Kranz")), 1);
    antworten.answer(plat::vbOK);
    QTest::mouseClick(qobject_cast<QAbstractButton *>(ctl(f, "cmdLöschen", 0)), Qt::LeftButton);
    ASSERT_EQ(meldungen(), QStringList{"Möchten Sie die ausgewählte Adresse löschen?"});
    keineVonZimmermann("Löschen");
}

TEST_F(Kategorien, KategorienfensterUndSeitenwechsel)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    const int k1 = kategorie(QStringLiteral("Golf"));
    kategorie(QStringLiteral("Wandern"));
    verknüpfen(a, k1);
    frmAdressDetail *f = öffnen(a);
    klicken(f, 1, Qt::ControlModifier); // not stored: gone after the window
    vovizu::LookupFensterWährendOffen() = [this](const QString &) { kategorie(QStringLiteral("Presse")); };
    drücken(f, "cmdKategorien");
    EXPECT_EQ(einträge(f), (QStringList{"Golf", "Wandern", "Presse"}));
    EXPECT_EQ(einträge(f, true), QStringList{"Golf"});
    EXPECT_TRUE(gewählt(f, 0));
    EXPECT_TRUE(liste(f)->hasFocus() || f->focusWidget() == liste(f));
    EXPECT_FALSE(vovizu::ZuordnungGeändert);

    // Leaving the page with changed marks: Cancel keeps them unsaved and
    // nothing asks later; OK stores them.
    auto *tabs = f->findChild<QTabWidget *>("SSTab2");
    klicken(f, 1, Qt::ControlModifier);
    antworten.answer(plat::vbCancel);
    tabs->setCurrentIndex(0);
    EXPECT_EQ(einträge(f, true), (QStringList{"Golf", "Wandern"}));
    EXPECT_TRUE(frmAdressDetail::Unverändert());
    EXPECT_EQ(links(a), QList<int>{k1});
    klicken(f, 2, Qt::ControlModifier);
    antworten.answer(plat::vbOK);
    tabs->setCurrentIndex(0);
    EXPECT_EQ(meldungen(), (QStringList{"Änderungen  speichern?", "Änderungen  speichern?"}));
    EXPECT_EQ(links(a).size(), 3);
}

TEST_F(Kategorien, OhneKategorienLöschtSpeichernAlleZuordnungen)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    verknüpfen(a, 77); // a link whose category no longer exists
    frmAdressDetail *f = öffnen(a);
    EXPECT_EQ(liste(f)->count(), 0);
    drücken(f, "cmdSpeichernzuordnung");
    EXPECT_TRUE(links(a).isEmpty());
}

TEST_F(Kategorien, SpeicherfrageSpeichertAllesMitDerNeuenID)
{
    const int k1 = kategorie(QStringLiteral("Golf"));
    frmAdressDetail *f = öffnen(0);
    f->findChild<QTabWidget *>("SSTab2")->setCurrentIndex(1);
    setzen(f, "txtName2", QStringLiteral("Neumann"));
    setzen(f, "txtName2Ansprech", QStringLiteral("Kranz"));
    f->BoundTextSetzen(QStringLiteral("cboAnredeAnsprech"), QStringLiteral("1"));
    klicken(f, 0);
    ASSERT_TRUE(vovizu::AdresseGeändert && vovizu::AnsprechpartnerGeändert && vovizu::ZuordnungGeändert);
    antworten.answer(plat::vbYes);
    EXPECT_EQ(f->Speicherfrage(), plat::vbYes);
    const int a = wert(QStringLiteral("SELECT max(ID) FROM Address")).toInt();
    EXPECT_EQ(spalte(a, "LastName"), "Neumann");
    EXPECT_EQ(wert(QStringLiteral("SELECT IDAdresse FROM tbAnsprechpartner WHERE Nachname = 'Kranz'")).toInt(), a);
    EXPECT_EQ(links(a), QList<int>{k1});
    EXPECT_TRUE(frmAdressDetail::Unverändert());
    EXPECT_EQ(meldungen(), QStringList{"Änderungen  speichern?"});
}


// Marks changed with the keyboard count as changes as clicks do: each of
// these keys leaves the save question pending, and its answer stores them.
TEST_F(Kategorien, MarkierungenPerTastaturWerdenGespeichert)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    const int k1 = kategorie(QStringLiteral("Golf")), k2 = kategorie(QStringLiteral("Wandern")),
              k3 = kategorie(QStringLiteral("Presse"));
    verknüpfen(a, k1);
    frmAdressDetail *f = öffnen(a);
    klicken(f, 0, Qt::ControlModifier);
    klicken(f, 0, Qt::ControlModifier);
    drücken(f, "cmdVErwerfen");
    ASSERT_FALSE(vovizu::ZuordnungGeändert);
    QListWidget *l = liste(f);
    struct Fall {
        const char *name;
        std::function<void()> tasten;
        QStringList markiert;
    };
    const QList<Fall> fälle{
        {"Pfeil", [&] { QTest::keyClick(l, Qt::Key_Down); }, {"Wandern"}},
        {"Umschalt+Pfeil", [&] { QTest::keyClick(l, Qt::Key_Down, Qt::ShiftModifier); }, {"Golf", "Wandern"}},
        {"Strg+A", [&] { QTest::keyClick(l, Qt::Key_A, Qt::ControlModifier); }, {"Golf", "Wandern", "Presse"}},
        {"Strg+Leertaste",
         [&] {
             QTest::keyClick(l, Qt::Key_Down, Qt::ControlModifier);
             QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier);
         },
         {"Golf", "Wandern"}},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.name);
        drücken(f, "cmdVErwerfen");
        l->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        l->setFocus();
        ASSERT_FALSE(vovizu::ZuordnungGeändert);
        fall.tasten();
        EXPECT_EQ(einträge(f, true), fall.markiert);
        EXPECT_TRUE(vovizu::ZuordnungGeändert);
        EXPECT_FALSE(frmAdressDetail::Unverändert());
    }
    antworten.answer(plat::vbOK);
    f->findChild<QTabWidget *>("SSTab2")->setCurrentIndex(0);
    EXPECT_EQ(meldungen(), QStringList{"Änderungen  speichern?"});
    EXPECT_EQ(links(a), (QList<int>{k1, k2}));
    EXPECT_FALSE(vovizu::ZuordnungGeändert);
    Q_UNUSED(k3);
}

// A new address starts without categories: neither the list nor a later
// marking from the stored memberships (the category window's close) shows
// the previous address's, so a save cannot give them to the new one.
TEST_F(Kategorien, EineNeueAdresseZeigtKeineKategorienDerVorigen)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    const int k1 = kategorie(QStringLiteral("Golf"));
    kategorie(QStringLiteral("Wandern"));
    verknüpfen(a, k1);
    frmAdressDetail *f = öffnen(a);
    ASSERT_EQ(einträge(f, true), QStringList{"Golf"});
    drücken(f, "cmdNeu", 0);
    EXPECT_TRUE(einträge(f, true).isEmpty());
    EXPECT_EQ(vovizu::KategorieListe, QList<qint32>{0});
    vovizu::LookupFensterWährendOffen() = [](const QString &) {};
    drücken(f, "cmdKategorien");
    EXPECT_TRUE(einträge(f, true).isEmpty());
    setzen(f, "txtName2", QStringLiteral("Neumann"));
    antworten.answer(plat::vbYes);
    EXPECT_EQ(f->Speicherfrage(), plat::vbYes);
    const int neu = wert(QStringLiteral("SELECT max(ID) FROM Address")).toInt();
    ASSERT_NE(neu, a);
    EXPECT_TRUE(links(neu).isEmpty());
    EXPECT_EQ(links(a), QList<int>{k1});
}

} // namespace
} // namespace adresstest
