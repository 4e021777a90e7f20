// The address list's filters: the column conditions with bound texts, the
// keys of the filter row, a run that finds nothing, the marks of the active
// selection, removing all filters, the letter buttons, sorting, the
// contact-person search, the birthday filter and the export statement.
#include "tests/address/detailtest.h"

#include "address/list/frmsuchen.h"
#include "address/list/idmenge.h"
#include "address/list/listenfilter.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/formbuilder.h"
#include "platform/gui/flexgriddata.h"
#include "tests/support/testenv.h"

#include <QProcess>

namespace adresstest {
namespace {

using vovizu::frmSuchen;

class Filter : public DetailTest {
protected:
    frmSuchen *laden()
    {
        frmSuchen *l = listeLaden();
        EXPECT_NE(l, nullptr);
        return l;
    }
    static plat::FlexGrid &gitter(frmSuchen *l) { return l->MSFlexSuchen(); }
    static QStringList texte(frmSuchen *l, int spalte)
    {
        QStringList t;
        for (int r = 2; r < gitter(l).Rows(); ++r)
            t << gitter(l).TextMatrix(r, spalte);
        return t;
    }
    static QStringList sortiert(QStringList t)
    {
        t.sort();
        return t;
    }
    // Types `text` into column `spalte` (the cell emptied first) and presses Enter.
    static void tippen(frmSuchen *l, int spalte, const QString &text, bool enter = true)
    {
        gitter(l).setCol(spalte);
        for (const QChar ch : text)
            vovizu::FilterTaste(*l, ch.unicode());
        if (enter)
            vovizu::FilterTaste(*l, 13);
    }
    static void leeren(frmSuchen *l)
    {
        for (int c = 1; c <= 25; ++c) {
            gitter(l).setCol(c);
            while (!gitter(l).TextMatrix(1, c).isEmpty())
                vovizu::FilterTaste(*l, 8);
        }
    }
    int person(const QString &nachname, const QVariantMap &mehr = {})
    {
        QVariantMap m = mehr;
        m.insert(QStringLiteral("LastName"), nachname);
        return adresse(m);
    }
    void mitglied(int id) { sql("INSERT INTO tbAdress_zu_Ergebnis (IDErgebnis, IDAdresse) VALUES (1, ?)", {id}); }
    static void auswahlAktiv(frmSuchen *l, bool aktiv)
    {
        plat::setText(l->control("txtAktiveAuswahl"), aktiv ? "1" : "0");
        plat::setText(l->control("txtAuswahlName"), aktiv ? "Post" : "Keine");
    }
    static QStringList markierte(frmSuchen *l)
    {
        QStringList t;
        for (int r = 2; r < gitter(l).Rows(); ++r)
            if (gitter(l).TextMatrix(r, 1).contains('X') &&
                gitter(l).cellBackColorAt(r, 1) == vovizu::listenfarbe::Gelb)
                t << gitter(l).TextMatrix(r, 6);
        t.sort();
        return t;
    }
    static QString keineDaten() { return QStringLiteral("Dieser Filter liefert keine Daten."); }
};

TEST_F(Filter, SpaltenbedingungenMitGebundenenTexten)
{
    person("Müller", {{"OwnerID", 0}, {"Geburtstag", QDate(1999, 12, 31)}, {"City", "Berlin"}});
    person("MÜLLER", {{"OwnerID", 1}, {"Geburtstag", QDate(2000, 1, 1)}});
    person("Mürz", {{"OwnerID", 2}, {"Geburtstag", QDate(1980, 3, 12)}});
    person("Mueller", {{"Geburtstag", QDate(2001, 3, 12)}, {"WannErstellt", QDateTime(QDate(2010, 10, 4), QTime(14, 0))}});
    person("O'Brien", {{"OwnerID", 1}, {"WannErstellt", QDateTime(QDate(2010, 10, 4), QTime(0, 0))}});
    person("Oberberg", {{"OwnerID", 1}});
    const int ohneOwner = person("Ohne");
    sql("UPDATE Address SET OwnerID = NULL WHERE ID = ?", {ohneOwner});
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    struct Fall {
        int spalte;
        const char *text;
        QStringList namen; // empty: nothing found
    };
    const Fall fälle[] = {
        {3, "ja", {"Müller"}},
        {3, "J", {"Müller"}},
        {3, "nein", {"MÜLLER", "Mueller", "O'Brien", "Oberberg"}},
        {3, "x", {"Mürz"}},
        {3, "jn", {"MÜLLER", "Mueller", "O'Brien", "Oberberg"}},
        {14, "<01.01.2000", {"Mürz", "Müller"}},
        {14, ">31.12.1999", {"Mueller", "MÜLLER"}},
        {14, "<", {"Mueller", "Mürz", "Müller", "MÜLLER"}},
        {14, "<abc", {}},
        {14, ">31.02.2010", {}},
        {14, "12.03", {"Mueller", "Mürz"}},
        // Blanks around the rest after the operator are removed, for the date
        // and for the text match alike.
        {14, "> 12.03", {"Mueller", "Mürz"}},
        {14, "< ", {"Mueller", "Mürz", "Müller", "MÜLLER"}},
        {14, "<  01.01.2000 ", {"Mürz", "Müller"}},
        {23, ">04.10.2010", {"Mueller"}},
        {23, "04.10.2010 14", {"Mueller"}},
        {6, "mü", {"Mürz", "Müller", "MÜLLER"}},
        {6, "O'Brien", {"O'Brien"}},
        {6, "%berg", {"Oberberg"}},
        {6, "[ab", {}},
        {6, "x%') OR (1=1", {}},
        {12, "berl", {"Müller"}},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(std::string(f.text) + " in " + std::to_string(f.spalte));
        leeren(l);
        vovizu::FilterTaste(*l, 13); // the last working run: no filter
        if (f.namen.isEmpty())
            antworten.answer(plat::vbOK);
        tippen(l, f.spalte, QString::fromUtf8(f.text));
        if (f.namen.isEmpty()) {
            EXPECT_EQ(meldungen(), QStringList{keineDaten()});
            EXPECT_EQ(gitter(l).TextMatrix(1, f.spalte), ""); // the last working texts: none
            EXPECT_EQ(gitter(l).Rows() - 2, 7);
        } else {
            EXPECT_TRUE(meldungen().isEmpty());
            EXPECT_EQ(sortiert(texte(l, 6)), sortiert(f.namen));
            EXPECT_EQ(gitter(l).TextMatrix(1, f.spalte), QString::fromUtf8(f.text));
            EXPECT_EQ(gitter(l).TextMatrix(0, 0), QString::number(f.namen.size()));
            EXPECT_EQ(gitter(l).TextMatrix(1, 0), "Filter");
            EXPECT_EQ(gitter(l).TextMatrix(0, 7), "Firma");
        }
    }
    // A text in the column Auswahl is kept and adds nothing.
    leeren(l);
    tippen(l, 1, "abc");
    EXPECT_EQ(gitter(l).TextMatrix(1, 1), "abc");
    EXPECT_EQ(gitter(l).Rows() - 2, 7);
    // After a run the stamps show date and time.
    EXPECT_TRUE(texte(l, 23).contains("04.10.2010 14:00:00"));
}

TEST_F(Filter, EinLeererLaufLässtListeUndGetippteTexte)
{
    person("Adler", {{"Geburtstag", QDate(1990, 5, 5)}});
    person("Albrecht", {{"Geburtstag", QDate(2005, 5, 5)}});
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    leeren(l);
    tippen(l, 14, "<01.01.2000");
    EXPECT_EQ(texte(l, 6), QStringList{"Adler"});
    antworten.answer(plat::vbOK);
    tippen(l, 6, "zz");
    EXPECT_EQ(meldungen(), QStringList{keineDaten()});
    EXPECT_EQ(texte(l, 6), QStringList{"Adler"});
    EXPECT_EQ(gitter(l).TextMatrix(1, 14), "<01.01.2000");
    EXPECT_EQ(gitter(l).TextMatrix(1, 6), "");
    // Enter again: the restored text still works as typed.
    vovizu::FilterTaste(*l, 13);
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_EQ(texte(l, 6), QStringList{"Adler"});
}

TEST_F(Filter, TastenDerFilterzeile)
{
    person("Adler");
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    plat::FlexGrid &g = gitter(l);
    g.setCol(25);
    vovizu::FilterTaste(*l, 9);
    EXPECT_EQ(g.Col(), 1);
    g.setColWidth(4, 0);
    g.setCol(3);
    vovizu::FilterTaste(*l, 9);
    EXPECT_EQ(g.Col(), 5);
    g.setCol(24);
    vovizu::FilterTaste(*l, 9);
    EXPECT_EQ(g.Col(), 25);
    g.setCol(8);
    vovizu::FilterTaste(*l, 8);
    EXPECT_EQ(g.TextMatrix(1, 8), "");
    vovizu::FilterTaste(*l, '"');
    vovizu::FilterTaste(*l, 'a');
    vovizu::FilterTaste(*l, '"');
    EXPECT_EQ(g.TextMatrix(1, 8), "a");
    g.setRow(2);
    vovizu::FilterTaste(*l, 'b');
    EXPECT_EQ(g.TextMatrix(1, 8), "ab");
    EXPECT_EQ(l->Filterzeile[7], "ab");
    vovizu::FilterTaste(*l, 8);
    EXPECT_EQ(g.TextMatrix(1, 8), "a");
    EXPECT_EQ(l->Filterzeile[7], "a");
}

TEST_F(Filter, EnterVorDemErstenTippenUndOhneFilter)
{
    person("Adler");
    person("Bauer");
    person("anders");
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(gitter(l).TextMatrix(1, 6), "A");
    gitter(l).setRow(0);
    vovizu::FilterTaste(*l, 13);
    EXPECT_EQ(texte(l, 6), (QStringList{"Adler", "anders"}));
    EXPECT_EQ(gitter(l).TextMatrix(1, 6), "");
    EXPECT_EQ(gitter(l).Row(), 2);
    EXPECT_EQ(vovizu::AktuelleAdressID, gitter(l).TextMatrix(2, 26).toInt());
    vovizu::FilterTaste(*l, 13);
    EXPECT_EQ(texte(l, 6), (QStringList{"Adler", "anders", "Bauer"}));
    // Sorting Z - A only reorders; the next run orders by name again.
    const auto menü = [l](const char *name) {
        QAction *a = plat::findMenuEntry(static_cast<QWidget *>(l->menuBar()), QString::fromUtf8(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    };
    menü("mnuZBISA")->trigger();
    EXPECT_EQ(texte(l, 6), (QStringList{"Bauer", "anders", "Adler"}));
    EXPECT_EQ(gitter(l).CellBackColor(), vovizu::listenfarbe::Hellgrün);
    menü("mnuAnwenden")->trigger();
    EXPECT_EQ(texte(l, 6), (QStringList{"Adler", "anders", "Bauer"}));
    // Enter in the contact-person box searches; emptying it drops the condition.
    sql("INSERT INTO tbAnsprechpartner (IDAdresse, Nachname) VALUES (?, 'Kunz')",
        {gitter(l).TextMatrix(4, 26).toInt()});
    QWidget *ansprech = l->control("txtAnsprechpartner");
    plat::setText(ansprech, "kun");
    QTest::keyClick(ansprech, Qt::Key_Return);
    EXPECT_EQ(texte(l, 6), QStringList{"Bauer"});
    l->ZusatzBedingung = vovizu::SuchBedingung(*l, "Ansprech");
    EXPECT_FALSE(l->ZusatzBedingung.leer());
    EXPECT_TRUE(vovizu::SuchBedingung(*l, "Geburtstag").leer());
    plat::setText(ansprech, "  ");
    EXPECT_TRUE(l->ZusatzBedingung.leer());
    menü("mnuFilterEntfernen")->trigger();
    EXPECT_EQ(texte(l, 6).size(), 3);
}

TEST_F(Filter, MarkenDerAuswahlUndOffeneÄnderungen)
{
    const int a = person("Adler", {{"City", "Berlin"}});
    person("Bauer", {{"City", "Berlin"}});
    const int c = person("Brandt", {{"City", "Bonn"}});
    sql("INSERT INTO tbErgebnisse (ErgebBezeichnung) VALUES ('Post')");
    mitglied(a);
    mitglied(c);
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    auto *knopf = l->control("cmdErgebnisÄnderung");

    // Without a selection: hand-set marks offered and gone after Enter.
    leeren(l);
    vovizu::FilterTaste(*l, 13);
    l->AlleMarkieren(true);
    ASSERT_TRUE(knopf->isEnabled());
    antworten.answer(plat::vbNo);
    vovizu::FilterTaste(*l, 13);
    EXPECT_EQ(meldungen(), QStringList{"Möchten sie diese Auswahl speichern?"});
    EXPECT_FALSE(knopf->isEnabled());
    EXPECT_TRUE(markierte(l).isEmpty());

    // With one: its members marked after every run; the question differs.
    auswahlAktiv(l, true);
    gitter(l).setCol(6);
    vovizu::FilterTaste(*l, 13);
    EXPECT_EQ(markierte(l), (QStringList{"Adler", "Brandt"}));
    knopf->setEnabled(true);
    antworten.answer(plat::vbYes);
    tippen(l, 12, "Berlin");
    EXPECT_EQ(meldungen(), QStringList{"Änderungen der Auswahl speichern?"});
    EXPECT_FALSE(knopf->isEnabled());
    EXPECT_EQ(markierte(l), QStringList{"Adler"});
    EXPECT_EQ(texte(l, 6), (QStringList{"Adler", "Bauer"}));

    // The export statement: the members in Berlin.
    plat::db::Recordset rs = vovizu::DBLokal().openRecordset(vovizu::ExportAbfrage.sql, vovizu::ExportAbfrage.werte);
    ASSERT_EQ(rs.fieldCount(), 54);
    QStringList export_;
    for (; !rs.eof(); rs.moveNext())
        export_ << rs.value("Nachname").toString();
    EXPECT_EQ(export_, QStringList{"Adler"});

    // The letter B with Berlin in Ort; the cell holds "b".
    vovizu::BuchstabenFilter(*l, 1);
    EXPECT_EQ(texte(l, 6), QStringList{"Bauer"});
    EXPECT_EQ(gitter(l).TextMatrix(1, 6), "b");
    EXPECT_EQ(gitter(l).TextMatrix(1, 12), "Berlin");

    // A run that finds nothing still replaces the export statement.
    antworten.answer(plat::vbOK);
    tippen(l, 6, "zz");
    EXPECT_EQ(meldungen(), QStringList{keineDaten()});
    EXPECT_TRUE(vovizu::DBLokal().openRecordset(vovizu::ExportAbfrage.sql, vovizu::ExportAbfrage.werte).eof());

    // Removing all filters: everyone, the members marked, no label.
    plat::setText(l->control("txtAnsprechpartner"), "ber");
    vovizu::AlleFilterEntfernen(*l);
    EXPECT_EQ(texte(l, 6).size(), 3);
    EXPECT_EQ(markierte(l), (QStringList{"Adler", "Brandt"}));
    EXPECT_EQ(gitter(l).TextMatrix(1, 0), "");
    EXPECT_EQ(gitter(l).TextMatrix(1, 12), "");
    EXPECT_EQ(plat::text(l->control("txtAnsprechpartner")), "");
    auswahlAktiv(l, false);
    vovizu::AlleFilterEntfernen(*l);
    EXPECT_TRUE(markierte(l).isEmpty());
    EXPECT_EQ(gitter(l).TextMatrix(0, 7), "Name 2");
    EXPECT_EQ(texte(l, 6).size(), 3);
}

TEST_F(Filter, Ansprechpartnersuche)
{
    const int a = person("Adler");
    const int b = person("Bauer");
    const int c = person("Claus");
    for (auto [id, name] : {std::pair{a, "Berger"}, std::pair{a, "Oberle"}, std::pair{b, "Oberle"},
                            std::pair{c, "Schmidt"}})
        sql("INSERT INTO tbAnsprechpartner (IDAdresse, Nachname) VALUES (?, ?)", {id, QString::fromUtf8(name)});
    sql("INSERT INTO tbAnsprechpartner (IDAdresse, Nachname) VALUES (?, ?)", {c, "O'Neill"});
    sql("INSERT INTO tbErgebnisse (ErgebBezeichnung) VALUES ('Post')");
    mitglied(c);
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    auswahlAktiv(l, true);
    leeren(l);
    vovizu::FilterTaste(*l, 13);
    ASSERT_EQ(markierte(l), QStringList{"Claus"});
    auto *suchen = qobject_cast<QAbstractButton *>(l->control("cmsdAnsprechpartner"));

    plat::setText(l->control("txtAnsprechpartner"), "   ");
    antworten.answer(plat::vbOK);
    suchen->click();
    EXPECT_EQ(meldungen(), QStringList{"Bitte füllen Sie zunächst das oben stehende Feld."});
    EXPECT_EQ(texte(l, 6).size(), 3);

    plat::setText(l->control("txtAnsprechpartner"), "ber");
    suchen->click();
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_EQ(texte(l, 6), (QStringList{"Adler", "Bauer"}));
    EXPECT_EQ(plat::text(l->control("txtAktiveAuswahl")), "0");
    EXPECT_EQ(plat::text(l->control("txtAuswahlName")), "Keine");
    EXPECT_TRUE(markierte(l).isEmpty());

    plat::setText(l->control("txtAnsprechpartner"), " ber ");
    antworten.answer(plat::vbOK);
    suchen->click();
    EXPECT_EQ(meldungen(), QStringList{keineDaten()});
    plat::setText(l->control("txtAnsprechpartner"), "O'N");
    suchen->click();
    EXPECT_EQ(texte(l, 6), QStringList{"Claus"});
    // The next Enter lists by the typed filters alone.
    vovizu::FilterTaste(*l, 13);
    EXPECT_EQ(texte(l, 6).size(), 3);
}

TEST_F(Filter, Geburtstage)
{
    HeuteSetzen(QDate(2025, 3, 15));
    person("Dezember", {{"Geburtstag", QDate(1970, 12, 20)}, {"City", "Köln"}});
    person("Januar", {{"Geburtstag", QDate(1975, 1, 10)}});
    person("MärzAnfang", {{"Geburtstag", QDate(1980, 3, 1)}});
    person("MärzEnde", {{"Geburtstag", QDate(1970, 3, 31)}});
    person("Schalttag", {{"Geburtstag", QDate(1980, 2, 29)}});
    person("Weihnachten", {{"Geburtstag", QDate(1990, 12, 27)}});
    person("Neujahr", {{"Geburtstag", QDate(1985, 1, 2)}});
    person("Ohne");
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    leeren(l);
    struct Fall {
        const char *von, *bis;
        QStringList namen;
    };
    // Every birthday whose day and month lie in the period, whatever year
    // the period lies in and also over the turn of the year.
    const Fall fälle[] = {
        {"15.12.2025", "15.01.2026", {"Dezember", "Januar", "Neujahr", "Weihnachten"}},
        {"26.12.2026", "03.01.2027", {"Neujahr", "Weihnachten"}},
        {"01.01.2027", "03.01.2027", {"Neujahr"}},
        {"01.03.2025", "31.03.2025", {"MärzAnfang", "MärzEnde"}},
        {"28.02.2025", "28.02.2025", {"Schalttag"}},
        {"29.02.2028", "29.02.2028", {"Schalttag"}},
        {"01.06.2025", "01.06.2027",
         {"Dezember", "Januar", "MärzAnfang", "MärzEnde", "Neujahr", "Schalttag", "Weihnachten"}},
        {"20.03.2025", "10.03.2025", {}},
        {"04.01.2030", "09.01.2030", {}},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.von);
        antworten.answer(plat::vbOK);
        antworten.answerInput(QString::fromUtf8(f.von));
        antworten.answerInput(QString::fromUtf8(f.bis));
        if (f.namen.isEmpty())
            antworten.answer(plat::vbOK);
        vovizu::GeburtstageFiltern(*l);
        const QStringList m = meldungen();
        if (f.namen.isEmpty()) {
            EXPECT_EQ(m.size(), 2);
            EXPECT_EQ(m.value(1), "Es wurden keine Daten gefunden.");
        } else {
            EXPECT_EQ(m.size(), 1);
            EXPECT_EQ(sortiert(texte(l, 6)), f.namen);
        }
    }
    // The proposals, a wrong date asked again, Cancel ending.
    antworten.answer(plat::vbOK);
    antworten.answerInput("31.02.2025");
    antworten.answer(plat::vbOK);
    antworten.cancelInput();
    vovizu::GeburtstageFiltern(*l);
    const auto aufzeichnung = antworten.records();
    QStringList vorschläge;
    for (const auto &r : aufzeichnung)
        if (!r.proposed.isEmpty())
            vorschläge << r.proposed;
    EXPECT_TRUE(vorschläge.contains("01.3.2025"));
    EXPECT_TRUE(meldungen().contains("Bitte überprüfen Sie das Datum."));
    antworten.answer(plat::vbOK);
    antworten.answerInput("01.03.2025");
    antworten.answerInput("");
    vovizu::GeburtstageFiltern(*l);
    bool ende = false;
    for (const auto &r : antworten.records())
        ende = ende || r.proposed == "31.03.2025";
    EXPECT_TRUE(ende);
    meldungen();
    // Birthdays found, none in the typed town.
    tippen(l, 12, "Berlin", false);
    antworten.answer(plat::vbOK);
    antworten.answerInput("01.12.2025");
    antworten.answerInput("31.12.2025");
    antworten.answer(plat::vbOK);
    vovizu::GeburtstageFiltern(*l);
    EXPECT_EQ(meldungen().value(1), keineDaten());
}

TEST_F(Filter, EinZweiterArbeitsplatzÄndertWederMarkenNochExport)
{
    const int a = person("Adler");
    const int b = person("Bauer");
    sql("INSERT INTO tbErgebnisse (ErgebBezeichnung) VALUES ('Post')");
    mitglied(a);
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    auswahlAktiv(l, true);
    leeren(l);
    gitter(l).setCol(6);
    vovizu::FilterTaste(*l, 13);
    const auto exportiert = [] {
        QStringList ids;
        for (plat::db::Recordset rs =
                 vovizu::DBLokal().openRecordset(vovizu::ExportAbfrage.sql, vovizu::ExportAbfrage.werte);
             !rs.eof(); rs.moveNext())
            ids << rs.value("ID").toString();
        return ids;
    };
    ASSERT_EQ(exportiert(), QStringList{QString::number(a)});
    QProcess anderer;
    anderer.start(testsupport::testBinFolder() + QStringLiteral("/adresshelper"),
                  {"marken", env.file(data::kLokal), plat::db::passwordConnect(), QString::number(b)});
    ASSERT_TRUE(anderer.waitForFinished(60000));
    EXPECT_TRUE(anderer.readAllStandardOutput().endsWith("done\n"));
    EXPECT_EQ(exportiert(), QStringList{QString::number(a)});
    EXPECT_EQ(markierte(l), QStringList{"Adler"});
}

TEST_F(Filter, DieIDMengeNimmtJedeAnzahl)
{
    QList<qint32> ids;
    for (int i = 1; i <= 50000; ++i)
        ids << i;
    vovizu::IDMengeFüllen(db, ids);
    EXPECT_EQ(wert("SELECT count(*) FROM " + vovizu::kIDMengeTabelle).toInt(), 50000);
    vovizu::IDMengeFüllen(db, {7, 7, 9});
    EXPECT_EQ(wert("SELECT group_concat(ID) FROM " + vovizu::kIDMengeTabelle).toString(), "7,9");
    vovizu::IDMengeLeeren(db);
    EXPECT_EQ(wert("SELECT count(*) FROM " + vovizu::kIDMengeTabelle).toInt(), 0);
}

} // namespace
} // namespace adresstest
