// The saved selections of the address list: the states of the frame
// "aktive Auswahl" and its buttons, storing a new selection and the active
// one's changes (the members the list does not show stay), discarding,
// deactivating, restricting the list to the selection, the new-selection
// wizard, the selections window, two workstations storing at once and a
// failure in the middle of a store.
#include "tests/address/listentest.h"

#include "address/list/auswahl.h"
#include "address/list/auswahldaten.h"
#include "address/list/auswahlfenster.h"
#include "address/list/frmsuchen.h"
#include "address/list/listenfilter.h"
#include "platform/gui/flexgriddata.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>

#include <algorithm>

namespace adresstest {
namespace {

using vovizu::frmSuchen;

const QString kExistiert = QStringLiteral("Dieser Name existiert bereits. Bitte vergeben Sie einen anderen Namen.");
const QString kKeineDaten = QStringLiteral("Dieser Filter liefert keine Daten.");

class Auswahl : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        HeuteSetzen(QDate(2010, 10, 5));
    }
    void TearDown() override
    {
        vovizu::AuswahlfensterWährendOffen() = nullptr;
        ListenTest::TearDown();
    }

    int person(const QString &nachname, const QString &ort = QString())
    {
        return adresse({{QStringLiteral("LastName"), nachname}, {QStringLiteral("City"), ort}});
    }
    static QStringList namen(frmSuchen *l, bool nurMarkierte)
    {
        QStringList t;
        for (int r = 2; r < gitter(l).Rows(); ++r)
            if (!nurMarkierte || gitter(l).TextMatrix(r, 1).contains('X'))
                t << gitter(l).TextMatrix(r, 6);
        t.sort();
        return t;
    }
    // The enabled state of cmdErgebnisÄnderung, cmdVErwerfen, cmdAuswahlHoch
    // and cmdAuswahlerg, as "1100".
    static QString knöpfe(frmSuchen *l)
    {
        QString s;
        for (const char *k : {"cmdErgebnisÄnderung", "cmdVErwerfen", "cmdAuswahlHoch", "cmdAuswahlerg"})
            s += l->control(QString::fromUtf8(k))->isEnabled() ? '1' : '0';
        return s;
    }
    static void drücken(QWidget *fenster, const char *name, int index = -1)
    {
        QWidget *w = nullptr;
        if (auto *l = qobject_cast<frmSuchen *>(fenster))
            w = l->control(QString::fromUtf8(name), index);
        else if (auto *a = qobject_cast<vovizu::frmNeueAuswahl1 *>(fenster))
            w = a->control(QString::fromUtf8(name), index);
        else if (auto *s = qobject_cast<vovizu::frmAuswahl *>(fenster))
            w = s->control(QString::fromUtf8(name), index);
        ASSERT_NE(w, nullptr) << name;
        plat::press(qobject_cast<QAbstractButton *>(w));
    }
    static QString aktiv(frmSuchen *l) { return plat::text(l->control("txtAktiveAuswahl")); }
    static QString name(frmSuchen *l) { return plat::text(l->control("txtAuswahlName")); }
    // The members' last names of a selection.
    QStringList mitglieder(qint32 id)
    {
        QStringList t;
        for (plat::db::Recordset rs = db.openRecordset(
                 "SELECT LastName FROM tbAdress_zu_Ergebnis INNER JOIN Address ON Address.ID = IDAdresse "
                 "WHERE IDErgebnis = ?",
                 {id});
             !rs.eof(); rs.moveNext())
            t << rs.value(0).toString();
        t.sort();
        return t;
    }
    qint32 auswahlAnlegen(const QString &n, const QList<int> &ids, const QDate &tag = QDate(2010, 10, 5))
    {
        sql("INSERT INTO tbErgebnisse (ErgebDatum, ErgebBezeichnung) VALUES (?, ?)", {QDateTime(tag, QTime()), n});
        const qint32 id = wert("SELECT max(IDErgebnis) FROM tbErgebnisse").toInt();
        for (int a : ids)
            sql("INSERT INTO tbAdress_zu_Ergebnis (IDErgebnis, IDAdresse) VALUES (?, ?)", {id, a});
        return id;
    }
    // Activates a selection as the selections window does and lists it.
    static void aktivieren(frmSuchen *l, qint32 id, const QString &anzeige)
    {
        plat::setText(l->control("txtAktiveAuswahl"), QString::number(id));
        plat::setText(l->control("txtAuswahlName"), anzeige);
        vovizu::FilterVorbereiten(*l, 6, true, true, true);
    }
    // Typed characters, one key each, as the keyboard delivers them.
    static void tasten(QWidget *w, const QString &zeichen)
    {
        for (const QChar ch : zeichen) {
            QKeyEvent drücken(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &drücken);
            QKeyEvent loslassen(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &loslassen);
        }
    }
    void lassen(const std::function<void(QDialog &)> &schritt) { vovizu::AuswahlfensterWährendOffen() = schritt; }
};

TEST_F(Auswahl, ZuständeUndKnöpfe)
{
    for (const char *n : {"Abel", "Adam", "Albers"})
        person(QString::fromUtf8(n));
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    // A: after loading.
    EXPECT_EQ(knöpfe(l), "0000");
    EXPECT_TRUE(l->control("cmdNeuAsuwahl")->isEnabled());
    EXPECT_TRUE(l->control("cmdAdresse")->isEnabled());
    EXPECT_EQ(name(l), "Keine");
    EXPECT_EQ(aktiv(l), "0");

    struct Schritt {
        const char *was;
        std::function<void()> tun;
        const char *knöpfe;
        QStringList markiert;
    };
    const QString sommer = QStringLiteral("2010-10-05 Sommer");
    gitter(l).setTextMatrix(2, 10, "unberührt");
    const Schritt schritte[] = {
        {"mark with none active: B", [&] { umschalten(l, "Abel"); }, "1110", {"Abel"}},
        {"unmark: only the save button", [&] { umschalten(l, "Abel"); }, "1000", {}},
        {"discard in B: A, no query",
         [&] {
             umschalten(l, "Abel");
             umschalten(l, "Adam");
             drücken(l, "cmdVErwerfen");
             EXPECT_TRUE(namen(l, false).size() == 3);
             EXPECT_EQ(gitter(l).TextMatrix(2, 10) + gitter(l).TextMatrix(3, 10) + gitter(l).TextMatrix(4, 10),
                       "unberührt");
         },
         "0000", {}},
        {"store in B: C",
         [&] {
             umschalten(l, "Abel");
             umschalten(l, "Albers");
             antworten.answerInput("Sommer");
             drücken(l, "cmdErgebnisÄnderung");
             EXPECT_EQ(name(l), sommer);
         },
         "0011", {"Abel", "Albers"}},
        {"mark in C: D", [&] { umschalten(l, "Adam"); }, "1111", {"Abel", "Adam", "Albers"}},
        // Storing changes leaves the discard button as it was.
        {"store in D: C", [&] { drücken(l, "cmdErgebnisÄnderung"); }, "0111", {"Abel", "Adam", "Albers"}},
        {"discard in D: C with the marks of the last filter run",
         [&] {
             vovizu::FilterTaste(*l, 13); // the store's members come back: Abel, Adam, Albers
             umschalten(l, "Abel");
             drücken(l, "cmdErgebnisÄnderung"); // stored: Adam, Albers
             vovizu::FilterTaste(*l, 13);
             umschalten(l, "Adam");
             EXPECT_EQ(knöpfe(l), "1111");
             drücken(l, "cmdVErwerfen");
         },
         "0011", {"Adam", "Albers"}},
        {"deactivate from D: A",
         [&] {
             umschalten(l, "Abel");
             drücken(l, "cmdAuswahlerg");
             EXPECT_EQ(name(l), "Keine");
             EXPECT_EQ(aktiv(l), "0");
         },
         "0000", {}},
    };
    for (const Schritt &s : schritte) {
        SCOPED_TRACE(s.was);
        s.tun();
        EXPECT_EQ(knöpfe(l), QString::fromUtf8(s.knöpfe));
        EXPECT_EQ(namen(l, true), s.markiert);
        EXPECT_TRUE(meldungen().isEmpty());
    }
}

TEST_F(Auswahl, NeueAuswahlSpeichern)
{
    for (const char *n : {"Abel", "Adam", "Albers"})
        person(QString::fromUtf8(n));
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    umschalten(l, "Adam");
    umschalten(l, "Albers");
    antworten.answerInput("Sommer");
    drücken(l, "cmdErgebnisÄnderung");
    const auto eingaben = antworten.records();
    ASSERT_EQ(eingaben.size(), 1);
    EXPECT_EQ(eingaben[0].text, "Bitte geben Sie einen Namen für diese Auswahl an:");
    EXPECT_EQ(eingaben[0].title, "neue Auswahl speichern");
    EXPECT_EQ(eingaben[0].proposed, "");
    antworten.clear();
    EXPECT_EQ(anzahl("tbErgebnisse"), 1);
    EXPECT_EQ(wert("SELECT ErgebDatum FROM tbErgebnisse").toDateTime(), QDateTime(QDate(2010, 10, 5), QTime(0, 0)));
    const qint32 id = wert("SELECT IDErgebnis FROM tbErgebnisse").toInt();
    EXPECT_EQ(aktiv(l), QString::number(id));
    EXPECT_EQ(mitglieder(id), (QStringList{"Adam", "Albers"}));
    EXPECT_EQ(name(l), "2010-10-05 Sommer");
    // The same rows, the marked ones on top.
    EXPECT_EQ(gitter(l).Rows() - 2, 3);
    EXPECT_EQ(gitter(l).TextMatrix(4, 6), "Abel");
    EXPECT_EQ(knöpfe(l), "0011");

    // With none active again: an existing name in other letters, then no name.
    drücken(l, "cmdAuswahlerg");
    umschalten(l, "Abel");
    antworten.answerInput("sommer").answer(plat::vbOK).answerInput("");
    drücken(l, "cmdErgebnisÄnderung");
    EXPECT_EQ(boxen(), (QStringList{"Bitte geben Sie einen Namen für diese Auswahl an:|neue Auswahl speichern|OK|",
                                    kExistiert + "|Adressverwaltung|OK|",
                                    "Bitte geben Sie einen Namen für diese Auswahl an:|neue Auswahl speichern|OK|"}));
    EXPECT_EQ(anzahl("tbErgebnisse"), 1);
    EXPECT_EQ(namen(l, true), QStringList{"Abel"});
    EXPECT_EQ(knöpfe(l), "1110");
    EXPECT_EQ(aktiv(l), "0");

    // Storing with no mark stores an empty selection; a name in other
    // letters of an umlaut is the same name.
    sql("INSERT INTO tbErgebnisse (ErgebBezeichnung) VALUES ('Müller')");
    umschalten(l, "Abel");
    antworten.answerInput("MÜLLER").answer(plat::vbOK).answerInput("Leer");
    drücken(l, "cmdErgebnisÄnderung");
    EXPECT_EQ(meldungen().count(kExistiert), 1);
    const qint32 leer = wert("SELECT IDErgebnis FROM tbErgebnisse WHERE ErgebBezeichnung = 'Leer'").toInt();
    EXPECT_NE(leer, 0);
    EXPECT_TRUE(mitglieder(leer).isEmpty());
}

TEST_F(Auswahl, MitgliederAußerhalbDerListeBleiben)
{
    const int a = person("Abel", "Berlin");
    const int b = person("Adam", "Hamburg");
    const int c = person("Albers", "Berlin");
    person("Arndt", "Berlin");
    const qint32 id = auswahlAnlegen("Sommer", {a, b, c});
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    aktivieren(l, id, "2010-10-05  Sommer");
    EXPECT_EQ(namen(l, false), (QStringList{"Abel", "Adam", "Albers"}));
    // The town filter hides Adam; Albers unmarked, Arndt marked.
    plat::setText(l->control("txtAktiveAuswahl"), QString::number(id));
    for (int c1 = 1; c1 <= 25; ++c1)
        gitter(l).setTextMatrix(1, c1, QString());
    gitter(l).setCol(12);
    for (const QChar ch : QStringLiteral("Berlin"))
        vovizu::FilterTaste(*l, ch.unicode());
    vovizu::FilterTaste(*l, 13);
    EXPECT_EQ(namen(l, false), (QStringList{"Abel", "Albers", "Arndt"}));
    EXPECT_EQ(namen(l, true), (QStringList{"Abel", "Albers"}));
    umschalten(l, "Albers");
    umschalten(l, "Arndt");
    drücken(l, "cmdErgebnisÄnderung");
    EXPECT_EQ(mitglieder(id), (QStringList{"Abel", "Adam", "Arndt"}));

    // The whole list shown: exactly the marked rows.
    vovizu::AlleFilterEntfernen(*l);
    EXPECT_EQ(namen(l, true), (QStringList{"Abel", "Adam", "Arndt"}));
    l->AlleMarkieren(false);
    drücken(l, "cmdErgebnisÄnderung");
    EXPECT_TRUE(mitglieder(id).isEmpty());
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Auswahl, ZweiZeilenEinerAdresseSindEinMitglied)
{
    const int a = person("Abel");
    person("Adam");
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    // Both rows name address a (as a contact-person search can list it twice).
    gitter(l).setTextMatrix(zeile(l, "Adam"), 26, QString::number(a));
    umschalten(l, "Abel");
    umschalten(l, "Adam");
    antworten.answerInput("Doppelt");
    drücken(l, "cmdErgebnisÄnderung");
    const qint32 id = wert("SELECT IDErgebnis FROM tbErgebnisse").toInt();
    EXPECT_EQ(anzahl("tbAdress_zu_Ergebnis"), 1);
    // The same into the active selection, which has it already.
    umschalten(l, "Adam");
    umschalten(l, "Adam");
    drücken(l, "cmdErgebnisÄnderung");
    EXPECT_EQ(wert("SELECT count(*) FROM tbAdress_zu_Ergebnis WHERE IDErgebnis = ? AND IDAdresse = ?", {id, a}), 1);
}

TEST_F(Auswahl, DeaktivierenFragtNichtsUndListetOhneMarken)
{
    const int a = person("Albers");
    person("Abel");
    const qint32 id = auswahlAnlegen("Sommer", {a});
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    aktivieren(l, id, "2010-10-05  Sommer");
    vovizu::AlleFilterEntfernen(*l);
    umschalten(l, "Abel");
    ASSERT_EQ(knöpfe(l), "1111");
    l->MSFlexSuchen().setCol(6);
    l->MSFlexSuchen().setSort(plat::FlexGrid::flexSortGenericDescending);
    QAction *weg = plat::findMenuEntry(static_cast<QWidget *>(l->menuBar()), "mnuAuswahlWeg");
    ASSERT_NE(weg, nullptr);
    weg->trigger();
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_TRUE(namen(l, true).isEmpty());
    EXPECT_EQ(gitter(l).TextMatrix(2, 6), "Abel");
    EXPECT_EQ(gitter(l).TextMatrix(3, 6), "Albers");
    EXPECT_EQ(knöpfe(l), "0000");
    EXPECT_EQ(name(l), "Keine");
    EXPECT_EQ(mitglieder(id), QStringList{"Albers"});
}

TEST_F(Auswahl, GespeicherteAuswahlFiltern)
{
    const int a = person("Abel");
    person("Adam");
    const qint32 voll = auswahlAnlegen("Sommer", {a});
    const qint32 leer = auswahlAnlegen("Leer", {});
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    QAction *filtern = plat::findMenuEntry(static_cast<QWidget *>(l->menuBar()), "mnuAuswahlFilter");
    ASSERT_NE(filtern, nullptr);

    // None active, no mark.
    antworten.answer(plat::vbOK);
    filtern->trigger();
    EXPECT_EQ(boxen(), QStringList{"Es sind noch keine Daten ausgewählt (Kreuz in der Spalte Auswahl)|" +
                                   plat::applicationTitle() + "|OK|Information"});
    // None active, a mark: the question, the list not filtered either way.
    umschalten(l, "Adam");
    antworten.answer(plat::vbNo);
    filtern->trigger();
    EXPECT_EQ(boxen(), QStringList{"Die Auswahl wurden noch nicht gespeichert und kann deshalb nicht gefiltert werden. "
                                   "Möchten Sie die Auswahl jetzt speichern?|Auswahl speichern|YesNo|Question"});
    EXPECT_EQ(namen(l, false).size(), 2);
    antworten.answer(plat::vbYes).answerInput("Herbst");
    filtern->trigger();
    EXPECT_EQ(anzahl("tbErgebnisse"), 3);
    EXPECT_EQ(name(l), "2010-10-05 Herbst");
    EXPECT_EQ(namen(l, false).size(), 2);
    antworten.clear();

    // Active: only its members, all marked.
    plat::setText(l->control("txtAktiveAuswahl"), QString::number(voll));
    filtern->trigger();
    EXPECT_EQ(namen(l, false), QStringList{"Abel"});
    EXPECT_EQ(namen(l, true), QStringList{"Abel"});
    // Active without a member.
    plat::setText(l->control("txtAktiveAuswahl"), QString::number(leer));
    antworten.answer(plat::vbOK);
    filtern->trigger();
    EXPECT_EQ(meldungen(), QStringList{kKeineDaten});
}

TEST_F(Auswahl, NeueAuswahlStartetDenAssistenten)
{
    person("Abel");
    person("Adam");
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    QStringList gezeigt;
    lassen([&](QDialog &d) { gezeigt << d.windowTitle(); });
    umschalten(l, "Abel");
    // Cancel: nothing happens.
    antworten.answer(plat::vbCancel);
    drücken(l, "cmdNeuAsuwahl");
    EXPECT_EQ(meldungen(), QStringList{"Möchten Sie zunächst die Änderungen in der Auswahl speichern?"});
    EXPECT_TRUE(gezeigt.isEmpty());
    EXPECT_EQ(namen(l, true), QStringList{"Abel"});
    // Yes: stored under the name asked, deactivated, no mark left, the wizard.
    antworten.answer(plat::vbYes).answerInput("Vorher");
    drücken(l, "cmdNeuAsuwahl");
    EXPECT_EQ(gezeigt, QStringList{"Neue Auswahl "});
    const qint32 id = wert("SELECT IDErgebnis FROM tbErgebnisse WHERE ErgebBezeichnung = 'Vorher'").toInt();
    EXPECT_EQ(mitglieder(id), QStringList{"Abel"});
    EXPECT_EQ(aktiv(l), "0");
    EXPECT_EQ(name(l), "Keine");
    EXPECT_TRUE(namen(l, true).isEmpty());
    EXPECT_EQ(knöpfe(l), "0000");
    antworten.clear();
    // The menu entry opens it too, without a question when nothing is pending.
    plat::findMenuEntry(static_cast<QWidget *>(l->menuBar()), "mnuNeueAuswahl")->trigger();
    EXPECT_EQ(gezeigt.size(), 2);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Auswahl, Assistent)
{
    const int a = person("Abel");
    const int b = person("Adam");
    const int c = person("Albers");
    person("Arndt");
    sql("INSERT INTO tbAdresskategorie (AdressKatName) VALUES ('K1')");
    sql("INSERT INTO tbAdresskategorie (AdressKatName) VALUES ('K2')");
    for (auto [adr, kat] : std::initializer_list<std::pair<int, int>>{{a, 1}, {b, 1}, {b, 2}, {c, 2}, {999, 1}})
        sql("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (?, ?)", {adr, kat});
    auswahlAnlegen("Sommer", {a, 999});
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);

    // Loads: the orphans gone, the categories listed, page 0.
    auto w = std::make_unique<vovizu::frmNeueAuswahl1>(*l);
    w->Form_Load();
    w->show();
    EXPECT_EQ(w->windowTitle(), "Neue Auswahl ");
    EXPECT_EQ(wert("SELECT count(*) FROM tbAdress_zu_Adresskategorie WHERE IDAdresse = 999"), 0);
    EXPECT_EQ(wert("SELECT count(*) FROM tbAdress_zu_Ergebnis WHERE IDAdresse = 999"), 0);
    auto *liste = qobject_cast<QListWidget *>(w->control("lstKategorie"));
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->item(1)->text(), "K2");
    EXPECT_FALSE(liste->isVisible());
    EXPECT_FALSE(w->control("cmdZurück")->isVisible());
    EXPECT_NE(plat::checkValue(w->control("opKategorie", 1)), 0);

    // The name: refused keys, a paste with a refused character, accepted text.
    auto *feld = qobject_cast<QLineEdit *>(w->control("txtName1"));
    tasten(feld, " ");
    tasten(feld, QStringLiteral("!\"$%'()*,./:;<=>?@[\\]^{}~") + QChar(22));
    EXPECT_EQ(feld->text(), "");
    tasten(feld, QStringLiteral("Gäste 2010_Süd-1"));
    EXPECT_EQ(feld->text(), "Gäste 2010_Süd-1");
    QGuiApplication::clipboard()->setText("x;y");
    feld->paste();
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(feld->text(), "Gäste 2010_Süd-1");
    QGuiApplication::clipboard()->setText(" Nord");
    feld->clear();
    feld->paste();
    EXPECT_EQ(feld->text(), "");
    // No longer than the name's field.
    plat::setText(feld, QString(300, QLatin1Char('n')));
    EXPECT_EQ(feld->text().size(), 255);
    feld->clear();

    // "&Weiter" with an empty name; leaving the field with an existing name.
    antworten.answer(plat::vbOK);
    drücken(w.get(), "cmdWeiter");
    EXPECT_EQ(boxen(), QStringList{"Bitte vergeben Sie einen Namen.|Adressverwaltung|OK|"});
    EXPECT_EQ(w->Schritt, 0);
    plat::setText(feld, "SOMMER");
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(plat::validateControl(feld));
    EXPECT_EQ(boxen(), QStringList{kExistiert + "|Adressverwaltung|OK|"});
    plat::setText(feld, "Kat");
    EXPECT_TRUE(plat::validateControl(feld));

    // The pages and the caption of "&Weiter".
    drücken(w.get(), "cmdWeiter");
    EXPECT_EQ(w->Schritt, 1);
    EXPECT_TRUE(w->control("cmdZurück")->isVisible());
    EXPECT_TRUE(w->control("frNav", 1)->isVisible());
    EXPECT_FALSE(w->control("frNav", 0)->isVisible());
    plat::setCheckValue(w->control("opKategorie", 0), 1);
    EXPECT_TRUE(liste->isVisible());
    drücken(w.get(), "cmdWeiter");
    EXPECT_EQ(w->Schritt, 2);
    EXPECT_EQ(plat::text(w->control("cmdWeiter")), "S&chließen");
    drücken(w.get(), "cmdZurück");
    EXPECT_EQ(w->Schritt, 1);
    EXPECT_EQ(plat::text(w->control("cmdWeiter")), "&Weiter");
    drücken(w.get(), "cmdZurück");
    drücken(w.get(), "cmdZurück");
    EXPECT_EQ(w->Schritt, 0);
    EXPECT_TRUE(w->control("cmdZurück")->isVisible());
    drücken(w.get(), "cmdWeiter");
    drücken(w.get(), "cmdWeiter");

    // "S&chließen" stores: K1 and K2 share Adam; not activated.
    liste->item(0)->setSelected(true);
    liste->item(1)->setSelected(true);
    antworten.answer(plat::vbNo);
    drücken(w.get(), "cmdWeiter");
    EXPECT_EQ(meldungen(), QStringList{"Möchten Sie die neue Auswahl aktivieren?"});
    EXPECT_FALSE(w->isVisible());
    const qint32 kat = wert("SELECT IDErgebnis FROM tbErgebnisse WHERE ErgebBezeichnung = 'Kat'").toInt();
    EXPECT_EQ(mitglieder(kat), (QStringList{"Abel", "Adam", "Albers"}));
    EXPECT_EQ(wert("SELECT count(*) FROM tbAdress_zu_Ergebnis WHERE IDErgebnis = ?", {kat}), 3);
    EXPECT_EQ(wert("SELECT ErgebDatum FROM tbErgebnisse WHERE IDErgebnis = ?", {kat}).toDateTime(),
              QDateTime(QDate(2010, 10, 5), QTime(0, 0)));
    EXPECT_EQ(aktiv(l), "0");
    EXPECT_EQ(namen(l, false).size(), 4);

    // "Ja", K1 chosen, then "Nein": no member; activated with Yes, the
    // filter finds nothing.
    w = std::make_unique<vovizu::frmNeueAuswahl1>(*l);
    w->Form_Load();
    w->show();
    plat::setText(w->control("txtName1"), "Ohne");
    drücken(w.get(), "cmdWeiter");
    plat::setCheckValue(w->control("opKategorie", 0), 1);
    qobject_cast<QListWidget *>(w->control("lstKategorie"))->item(0)->setSelected(true);
    plat::setCheckValue(w->control("opKategorie", 1), 1);
    drücken(w.get(), "cmdWeiter");
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    drücken(w.get(), "cmdSpeichern");
    EXPECT_EQ(meldungen(), (QStringList{"Möchten Sie die neue Auswahl aktivieren?", kKeineDaten}));
    const qint32 ohne = wert("SELECT IDErgebnis FROM tbErgebnisse WHERE ErgebBezeichnung = 'Ohne'").toInt();
    EXPECT_TRUE(mitglieder(ohne).isEmpty());
    EXPECT_EQ(aktiv(l), QString::number(ohne));
    EXPECT_EQ(name(l), "2010-10-05 Ohne");

    // Activated with members: only they are listed, all marked.
    w = std::make_unique<vovizu::frmNeueAuswahl1>(*l);
    w->Form_Load();
    plat::setText(w->control("txtName1"), "Zwei");
    drücken(w.get(), "cmdWeiter");
    plat::setCheckValue(w->control("opKategorie", 0), 1);
    qobject_cast<QListWidget *>(w->control("lstKategorie"))->item(1)->setSelected(true);
    antworten.answer(plat::vbYes);
    drücken(w.get(), "cmdWeiter");
    drücken(w.get(), "cmdWeiter");
    EXPECT_EQ(namen(l, false), (QStringList{"Adam", "Albers"}));
    EXPECT_EQ(namen(l, true), (QStringList{"Adam", "Albers"}));
    EXPECT_EQ(knöpfe(l), "0011");
    EXPECT_EQ(meldungen(), QStringList{"Möchten Sie die neue Auswahl aktivieren?"});

    // A name that another workstation took after the check: the message,
    // page 0, nothing stored.
    w = std::make_unique<vovizu::frmNeueAuswahl1>(*l);
    w->Form_Load();
    plat::setText(w->control("txtName1"), "Spät");
    drücken(w.get(), "cmdWeiter");
    drücken(w.get(), "cmdWeiter");
    sql("INSERT INTO tbErgebnisse (ErgebBezeichnung) VALUES ('spät')");
    const qlonglong vorher = anzahl("tbErgebnisse");
    antworten.answer(plat::vbOK);
    drücken(w.get(), "cmdSpeichern");
    EXPECT_EQ(meldungen(), QStringList{kExistiert});
    EXPECT_EQ(w->Schritt, 0);
    EXPECT_EQ(plat::text(w->control("cmdWeiter")), "&Weiter");
    EXPECT_EQ(anzahl("tbErgebnisse"), vorher);
    // Cancel stores nothing.
    drücken(w.get(), "cmdAbbrechen");
    EXPECT_EQ(anzahl("tbErgebnisse"), vorher);
}

TEST_F(Auswahl, Auswahlfenster)
{
    const int a = person("Abel");
    person("Adam");
    const qint32 sommer = auswahlAnlegen("Sommer", {a}, QDate(2010, 10, 5));
    auswahlAnlegen("Herbst", {}, QDate(2010, 10, 5));
    const qint32 alt = auswahlAnlegen("Alt", {a}, QDate(2009, 1, 2));
    sql("INSERT INTO tbAdress_zu_Ergebnis (IDErgebnis, IDAdresse) VALUES (?, 999)", {alt});
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    auto w = std::make_unique<vovizu::frmAuswahl>(*l);
    w->Form_Load();
    w->show();
    EXPECT_EQ(w->windowTitle(), "Auswahl aktivieren");
    EXPECT_EQ(plat::text(w->control("Label2")), "Gespeicherte Auswahl anzeigen");
    EXPECT_EQ(wert("SELECT count(*) FROM tbAdress_zu_Ergebnis WHERE IDAdresse = 999"), 0);
    auto *liste = qobject_cast<QListWidget *>(w->control("lstErgebnis"));
    QStringList texte;
    for (int i = 0; i < liste->count(); ++i)
        texte << liste->item(i)->text();
    EXPECT_EQ(texte, (QStringList{"2010-10-05  Herbst", "2010-10-05  Sommer", "2009-01-02  Alt"}));

    // Deleting: nothing chosen does nothing; Cancel changes nothing; OK
    // deletes with the members, resets the list's active selection and
    // the window stays open with its list refilled.
    drücken(w.get(), "cmdLöschen");
    EXPECT_TRUE(antworten.records().isEmpty());
    plat::setText(l->control("txtAktiveAuswahl"), QString::number(alt));
    plat::setText(l->control("txtAuswahlName"), "2009-01-02  Alt");
    liste->item(2)->setSelected(true);
    antworten.answer(plat::vbCancel);
    drücken(w.get(), "cmdLöschen");
    EXPECT_EQ(boxen(), QStringList{"Möchten Sie die Auswahl wirklich löschen?|Adressverwaltung|OKCancel|"});
    EXPECT_EQ(anzahl("tbErgebnisse"), 3);
    EXPECT_EQ(aktiv(l), QString::number(alt));
    antworten.answer(plat::vbOK);
    drücken(w.get(), "cmdLöschen");
    EXPECT_EQ(anzahl("tbErgebnisse"), 2);
    EXPECT_EQ(wert("SELECT count(*) FROM tbAdress_zu_Ergebnis WHERE IDErgebnis = ?", {alt}), 0);
    EXPECT_EQ(aktiv(l), "0");
    EXPECT_EQ(name(l), "Keine");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(liste->count(), 2);
    antworten.clear();

    // "An&zeigen": the entry's text as the name, only the members listed.
    liste->item(1)->setSelected(true);
    drücken(w.get(), "cmdAnzeigen");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(aktiv(l), QString::number(sommer));
    EXPECT_EQ(name(l), "2010-10-05  Sommer");
    EXPECT_EQ(namen(l, false), QStringList{"Abel"});
    EXPECT_EQ(namen(l, true), QStringList{"Abel"});
    EXPECT_EQ(knöpfe(l), "0011");

    // Without a chosen entry: none active, the list filtered again only
    // with a typed filter.
    w = std::make_unique<vovizu::frmAuswahl>(*l);
    w->Form_Load();
    drücken(w.get(), "cmdAnzeigen");
    EXPECT_EQ(aktiv(l), "0");
    EXPECT_EQ(name(l), "Keine");
    EXPECT_EQ(namen(l, false), QStringList{"Abel"});
    EXPECT_TRUE(antworten.records().isEmpty());

    // Opened modally from the picture button and the menu.
    QStringList gezeigt;
    lassen([&](QDialog &d) { gezeigt << d.windowTitle(); });
    drücken(l, "cmdAdresse");
    plat::findMenuEntry(static_cast<QWidget *>(l->menuBar()), "mnuAuswahlAktiv")->trigger();
    EXPECT_EQ(gezeigt, (QStringList{"Auswahl aktivieren", "Auswahl aktivieren"}));
}

TEST_F(Auswahl, DieAngeboteSpeichernWirklich)
{
    const int a = person("Abel");
    person("Adam");
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    umschalten(l, "Abel");
    // The filter run's offer, Yes: a new selection with the name asked.
    antworten.answer(plat::vbYes).answerInput("Lauf");
    vovizu::FilterTaste(*l, 13);
    EXPECT_EQ(meldungen(), (QStringList{"Möchten sie diese Auswahl speichern?"}));
    const qint32 id = wert("SELECT IDErgebnis FROM tbErgebnisse WHERE ErgebBezeichnung = 'Lauf'").toInt();
    EXPECT_EQ(mitglieder(id), QStringList{"Abel"});
    EXPECT_EQ(aktiv(l), QString::number(id));
    // Closing with changes of the active selection, Yes: they are stored.
    umschalten(l, "Adam");
    antworten.answer(plat::vbYes);
    l->close();
    QApplication::processEvents();
    EXPECT_EQ(mitglieder(id), (QStringList{"Abel", "Adam"}));
    EXPECT_EQ(plat::ipc::clipboardText().isEmpty(), false);
    Q_UNUSED(a);
}

TEST_F(Auswahl, EinFehlerImSpeichernLässtNichts)
{
    person("Abel");
    const int b = person("Adam");
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    umschalten(l, "Abel");
    umschalten(l, "Adam");
    // The second member's insert fails: neither the selection nor a member.
    einfuegenSperren("tbAdress_zu_Ergebnis", "IDAdresse", b);
    antworten.answerInput("Sommer").answer(plat::vbOK);
    drücken(l, "cmdErgebnisÄnderung");
    const QStringList b1 = boxen();
    ASSERT_EQ(b1.size(), 2);
    EXPECT_TRUE(b1[1].endsWith("|Adressverwaltung|OK|")) << b1[1].toStdString();
    EXPECT_EQ(anzahl("tbErgebnisse"), 0);
    EXPECT_EQ(anzahl("tbAdress_zu_Ergebnis"), 0);
    EXPECT_EQ(aktiv(l), "0");
    EXPECT_EQ(knöpfe(l), "1110");

    // Into an active selection: the members stay as they were.
    const int a = wert("SELECT ID FROM Address WHERE LastName = 'Abel'").toInt();
    const qint32 id = auswahlAnlegen("Alt", {a});
    aktivieren(l, id, "Alt");
    vovizu::AlleFilterEntfernen(*l);
    umschalten(l, "Abel");
    umschalten(l, "Adam");
    antworten.answer(plat::vbOK);
    drücken(l, "cmdErgebnisÄnderung");
    EXPECT_EQ(meldungen().size(), 1);
    EXPECT_EQ(mitglieder(id), QStringList{"Abel"});
}

// --- Two workstations ------------------------------------------------------------

class AuswahlArbeitsplätze : public AdressTest {
protected:
    std::unique_ptr<QProcess> starten(const QStringList &args)
    {
        auto p = std::make_unique<QProcess>();
        p->start(testsupport::testBinFolder() + QStringLiteral("/adresshelper"),
                 QStringList{args.first(), env.file(data::kLokal), plat::db::passwordConnect()} + args.mid(1));
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }
    QByteArray fertig(QProcess &p)
    {
        EXPECT_TRUE(p.waitForFinished(300000));
        return p.readAllStandardOutput();
    }
};

TEST_F(AuswahlArbeitsplätze, EinNameNurEinmal)
{
    for (int runde = 0; runde < 3; ++runde) {
        SCOPED_TRACE(runde);
        const QString name = QStringLiteral("Herbst%1").arg(runde);
        auto a = starten({"auswahl", name});
        auto b = starten({"auswahl", name});
        QStringList aus{QString::fromUtf8(fertig(*a)), QString::fromUtf8(fertig(*b))};
        aus.sort();
        EXPECT_EQ(aus, (QStringList{"exists\ndone\n", "stored\ndone\n"}));
        EXPECT_EQ(wert("SELECT count(*) FROM tbErgebnisse WHERE ErgebBezeichnung = ?", {name}), 1);
    }
}

TEST_F(AuswahlArbeitsplätze, MitgliederEinerDerBeidenSpeicherungen)
{
    db.beginTrans();
    for (int i = 1; i <= 400; ++i)
        sql("INSERT INTO Address (ID, LastName) VALUES (?, 'Gast')", {i});
    db.commitTrans();
    sql("INSERT INTO tbErgebnisse (ErgebBezeichnung) VALUES ('Gemeinsam')");
    const QString id = wert("SELECT IDErgebnis FROM tbErgebnisse").toString();
    auto a = starten({"mitglieder", id, "1-400", "1-250", "30"});
    auto b = starten({"mitglieder", id, "1-400", "151-400", "30"});
    EXPECT_EQ(fertig(*a), QByteArray("done\n"));
    EXPECT_EQ(fertig(*b), QByteArray("done\n"));
    const int min = wert("SELECT min(IDAdresse) FROM tbAdress_zu_Ergebnis").toInt();
    EXPECT_EQ(anzahl("tbAdress_zu_Ergebnis"), 250);
    EXPECT_EQ(wert("SELECT count(DISTINCT IDAdresse) FROM tbAdress_zu_Ergebnis"), 250);
    EXPECT_TRUE(min == 1 || min == 151) << min;
    EXPECT_EQ(wert("SELECT max(IDAdresse) FROM tbAdress_zu_Ergebnis").toInt(), min == 1 ? 250 : 400);
}

} // namespace
} // namespace adresstest
