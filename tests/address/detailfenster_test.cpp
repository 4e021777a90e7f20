// The address detail window: navigation, the save question, save, delete,
// the pages' questions, the menus and a close request.
#include "tests/address/detailtest.h"

#include "data/katalog.h"

#include "main/startup/fenstersuchen.h"
#include "platform/gui/windowregistry_hook.h"
#include "platform/ipc/programstarter.h"
#include "platform/ipc/windowregistry.h"

#include <QTabWidget>

#include <functional>

namespace adresstest {
namespace {

using vovizu::frmAdressDetail;
using vovizu::frmSuchen;

class Detail : public DetailTest {};

TEST_F(Detail, VomStartOhneNavigationUndÜbersichtÖffnetDieListe)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    frmAdressDetail *f = öffnen(a);
    for (const char *n : {"cmdErster", "cmdVoriger", "cmdNächster", "cmdLetzter"})
        EXPECT_FALSE(ctl(f, n)->isVisibleTo(f)) << n;
    EXPECT_EQ(text(f, "txtName2"), "Adler");
    EXPECT_TRUE(vovizu::DetailfensterGeladen);

    plat::findMenuEntry(static_cast<QWidget *>(f->menuBar()), QStringLiteral("mnuÜbersicht"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(frmAdressDetail::Instanz(), nullptr);
    EXPECT_FALSE(vovizu::DetailfensterGeladen);
    ASSERT_NE(frmSuchen::Instanz(), nullptr);
    EXPECT_EQ(plat::ipc::clipboardText(), QString::number(a));
    EXPECT_EQ(beendet, 0);
}

TEST_F(Detail, NavigationÜberDieZeilenDerListe)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    const int b = adresseMit(QStringLiteral("Albrecht"));
    adresseMit(QStringLiteral("Arndt"));
    befehl({});
    vovizu::ProgrammStart();
    frmSuchen *liste = frmSuchen::Instanz();
    ASSERT_NE(liste, nullptr);
    liste->MSFlexSuchen().setTextMatrix(4, 26, QString()); // C without ID
    imModalenFenster([&](frmAdressDetail &f) {
        for (const char *n : {"cmdErster", "cmdVoriger", "cmdNächster", "cmdLetzter"})
            EXPECT_TRUE(ctl(&f, n)->isVisibleTo(&f)) << n;
        EXPECT_EQ(f.ListenZeile(), 2);
        drücken(&f, "cmdVoriger");
        EXPECT_EQ(f.ListenZeile(), 2);
        EXPECT_FALSE(vovizu::ÜbersichtAktualisieren);
        drücken(&f, "cmdNächster");
        EXPECT_EQ(f.ListenZeile(), 3);
        EXPECT_EQ(text(&f, "txtName2"), "Albrecht");
        EXPECT_EQ(vovizu::AktuelleAdressID, b);
        EXPECT_TRUE(vovizu::ÜbersichtAktualisieren);
        drücken(&f, "cmdNächster");
        drücken(&f, "cmdLetzter");
        EXPECT_EQ(f.ListenZeile(), 3);
        EXPECT_EQ(text(&f, "txtName2"), "Albrecht");
        drücken(&f, "cmdErster");
        EXPECT_EQ(f.ListenZeile(), 2);
        EXPECT_EQ(vovizu::AktuelleAdressID, a);
        EXPECT_EQ(liste->MSFlexSuchen().Row(), 2); // the list's own row does not follow
        f.close();
    });
    liste->AdresseÖffnen(false);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Detail, DieSpeicherfrage)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    const int b = adresseMit(QStringLiteral("Albrecht"));
    befehl({});
    vovizu::ProgrammStart();
    frmSuchen *liste = frmSuchen::Instanz();
    imModalenFenster([&](frmAdressDetail &f) {
        // Yes with an empty last name: the name message; no move, no close,
        // and New stops too.
        setzen(&f, "txtName2", QString());
        antworten.answer(plat::vbYes).answer(plat::vbOK);
        drücken(&f, "cmdNächster");
        EXPECT_EQ(f.ListenZeile(), 2);
        antworten.answer(plat::vbYes).answer(plat::vbOK);
        f.close();
        EXPECT_TRUE(f.isVisible());
        setzen(&f, "txtName1", QStringLiteral("Anna"));
        antworten.answer(plat::vbYes).answer(plat::vbOK);
        drücken(&f, "cmdNeu", 0);
        EXPECT_EQ(text(&f, "txtName1"), "Anna");
        EXPECT_EQ(text(&f, "txtIDAdresse"), QString::number(a));
        const QStringList texte = meldungen();
        EXPECT_EQ(texte.count("Änderungen  speichern?"), 3);
        EXPECT_EQ(texte.count("Bitte geben Sie den Namen ein."), 3);
        // No: nothing written, the move goes on.
        antworten.answer(plat::vbNo);
        drücken(&f, "cmdNächster");
        EXPECT_EQ(f.ListenZeile(), 3);
        EXPECT_TRUE(frmAdressDetail::Unverändert());
        // Cancel: stays.
        setzen(&f, "txtName1", QStringLiteral("Bernd"));
        antworten.answer(plat::vbCancel);
        drücken(&f, "cmdVoriger");
        EXPECT_EQ(f.ListenZeile(), 3);
        // Yes with a name: saved, then moved.
        antworten.answer(plat::vbYes);
        drücken(&f, "cmdVoriger");
        EXPECT_EQ(f.ListenZeile(), 2);
        meldungen();
        f.close();
    });
    liste->AdresseÖffnen(false);
    EXPECT_EQ(spalte(a, "LastName"), "Adler");
    EXPECT_TRUE(spalte(a, "FirstName").isNull());
    EXPECT_EQ(spalte(b, "FirstName"), "Bernd");
}

TEST_F(Detail, NurBerücksichtigenFragtBeimVerlassenDerAnsprechpartner)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    frmAdressDetail *f = öffnen(a);
    auto *tabs = f->findChild<QTabWidget *>("SSTab2");
    f->WertSetzen(QStringLiteral("chBerücksichtigenAnsprech"), 1);
    EXPECT_TRUE(vovizu::AnsprechpartnerGeändert);
    EXPECT_FALSE(vovizu::AdresseGeändert);
    antworten.answer(plat::vbCancel);
    tabs->setCurrentIndex(1);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Änderungen  speichern?");
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::OKCancel);
    EXPECT_EQ(antworten.messages()[0].title, "Adressverwaltung");
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(vovizu::AnsprechpartnerGeändert);
    // Cancel on the categories page clears its mark, and nothing asks again.
    vovizu::ZuordnungGeändert = true;
    antworten.answer(plat::vbCancel);
    tabs->setCurrentIndex(0);
    EXPECT_FALSE(vovizu::ZuordnungGeändert);
    antworten.clear();
    f->close();
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Detail, SpeichernPrüftNameUndLand)
{
    frmAdressDetail *f = öffnen(0);
    aktivieren(f);
    EXPECT_TRUE(ctl(f, "txtangelegtVon")->isEnabled());
    EXPECT_FALSE(ctl(f, "txtGeändertVon")->isEnabled());
    EXPECT_EQ(text(f, "cboLand"), "Deutschland");
    antworten.answer(plat::vbOK);
    drücken(f, "cmdSpeichern", 1);
    EXPECT_EQ(meldungen(), QStringList{"Bitte geben Sie den Namen ein."});
    EXPECT_EQ(QApplication::focusWidget(), ctl(f, "txtName2"));
    setzen(f, "txtName2", QStringLiteral("Huber"));
    setzen(f, "cboLand", QString());
    antworten.answer(plat::vbOK);
    drücken(f, "cmdSpeichern", 0);
    EXPECT_EQ(meldungen(), QStringList{"Bitte geben Sie das Land an."});
    EXPECT_TRUE(ctl(f, "cboLand")->hasFocus() || ctl(f, "cboLand")->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(anzahl("Address"), 0);

    setzen(f, "cboLand", QStringLiteral("Österreich"));
    drücken(f, "cmdSpeichern", 0);
    EXPECT_TRUE(meldungen().isEmpty());
    const int id = text(f, "txtIDAdresse").toInt();
    EXPECT_GT(id, 0);
    EXPECT_EQ(vovizu::AktuelleAdressID, id);
    EXPECT_FALSE(vovizu::AdresseGeändert);
    EXPECT_TRUE(ctl(f, "txtGeändertVon")->isEnabled());
    EXPECT_EQ(spalte(id, "Country"), "Österreich");
    EXPECT_EQ(spalte(id, "WerErstellt"), kBenutzer);
}

TEST_F(Detail, AnredeUndLandNurAlsTextWerdenMitIhremSchluesselGespeichert)
{
    const int frau = idVon("tbAnreden", "Anrede", "IDAnrede", "Frau");
    const int österreich = idVon("tbLänder", "Länder", "ID", "Österreich");
    ASSERT_GT(frau, 0);
    ASSERT_GT(österreich, 0);
    for (const char *ort : {"", "Ulm"}) {
        SCOPED_TRACE(ort);
        const int a = adresse({{"LastName", "Adler"}, {"Anrede", "Frau"}, {"Country", "Österreich"}});
        frmAdressDetail *f = öffnen(a);
        EXPECT_EQ(text(f, "cboAnrede"), "Frau");
        if (*ort)
            setzen(f, "txtOrt", QString::fromUtf8(ort));
        drücken(f, "cmdSpeichern", 0);
        EXPECT_TRUE(meldungen().isEmpty());
        EXPECT_EQ(spalte(a, "IDAnrede"), frau);
        EXPECT_EQ(spalte(a, "Anrede"), "Frau");
        EXPECT_EQ(spalte(a, "IDLand"), österreich);
        EXPECT_EQ(spalte(a, "Country"), "Österreich");
        if (*ort) {
            EXPECT_EQ(spalte(a, "City"), "Ulm");
        }
        AdressfensterAufräumen();
    }
}

TEST_F(Detail, JedesTextfeldNimmtHöchstensSeineFeldgröße)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    frmAdressDetail *f = öffnen(a);
    struct Fall {
        const char *box, *spalte;
    } fälle[] = {
        {"txtPLZ", "PostalCode"}, {"txtOrt", "City"},       {"txtTelefon", "Phone"},     {"txtFAX", "Tele-Fax"},
        {"txtHandy", "Handy"},    {"txtEmail", "EMAIL"},    {"txtTelefonGesch", "TelGeschäft"},
        {"txtName2", "LastName"}, {"txtKreditkarte", "KKNummer"},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.box);
        const int größe = data::Textlänge(QStringLiteral("Address"), QString::fromUtf8(fall.spalte));
        setzen(f, fall.box, QString(300, QLatin1Char('1')));
        EXPECT_EQ(text(f, fall.box), QString(größe, QLatin1Char('1')));
    }
    drücken(f, "cmdSpeichern", 0);
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_EQ(spalte(a, "PostalCode"), QString(20, QLatin1Char('1')));
    EXPECT_EQ(spalte(a, "City"), QString(50, QLatin1Char('1')));
    EXPECT_FALSE(vovizu::AdresseGeändert);
}

TEST_F(Detail, EineUnbekannteIDZeigtLeereFelderUndSpeichertNicht)
{
    frmAdressDetail *f = öffnen(-5);
    EXPECT_EQ(text(f, "txtIDAdresse"), "-5");
    EXPECT_EQ(text(f, "txtName2"), QString());
    setzen(f, "txtName2", QStringLiteral("Neu"));
    antworten.answer(plat::vbOK);
    drücken(f, "cmdSpeichern", 0);
    EXPECT_EQ(meldungen(), QStringList{"Kein aktueller Datensatz."});
    EXPECT_EQ(anzahl("Address"), 0);
}

TEST_F(Detail, LöschenFragtUndPrüftDieBenutzung)
{
    const int a = adresse({{"LastName", "Adler"}, {"BenutztVon1", "Stavenor"}, {"BenutztVon2", "Blockbuchung"}});
    const int b = adresseMit(QStringLiteral("Berger"));
    const int c = adresseMit(QStringLiteral("Christ"));
    sql("INSERT INTO tblBelegung (GastID) VALUES (?)", {a});
    sql("INSERT INTO tblBelegung (GastID) VALUES (?)", {b});
    sql("INSERT INTO tbAnsprechpartner (IDAdresse, Nachname) VALUES (?, 'Kontakt')", {c});
    sql("INSERT INTO tbAdresskategorie (AdressKatName) VALUES ('Golf')");
    sql("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (?, 1)", {c});

    frmAdressDetail *f = öffnen(a);
    antworten.answer(plat::vbCancel);
    drücken(f, "cmdLöschen", 0);
    EXPECT_EQ(meldungen(), QStringList{"Möchten Sie die ausgewählte Adresse löschen?"});

    setzen(f, "txtName1", QStringLiteral("Anna"));
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    drücken(f, "cmdLöschen", 1);
    const QString kopf = "Die ausgewählte Adresse wird noch von folgenden Programmen benutzt: ";
    const QString fuss = "und kann deswegen nicht gelöscht werden.";
    EXPECT_EQ(meldungen().value(1), kopf + "\rStavenor\rBlockbuchung\r" + fuss);
    EXPECT_FALSE(vovizu::AdresseGeändert);
    EXPECT_EQ(anzahl("Address"), 3);
    f->close();

    f = öffnen(b);
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    drücken(f, "cmdLöschen", 0);
    EXPECT_EQ(meldungen().value(1), kopf + "\r" + fuss);
    f->close();

    f = öffnen(c);
    vovizu::ÜbersichtAktualisieren = false;
    antworten.answer(plat::vbOK);
    drücken(f, "cmdLöschen", 0);
    EXPECT_EQ(meldungen().size(), 1);
    EXPECT_EQ(wert("SELECT count(*) FROM Address WHERE ID = ?", {c}).toInt(), 0);
    EXPECT_EQ(anzahl("tbAnsprechpartner"), 0);
    EXPECT_EQ(anzahl("tbAdress_zu_Adresskategorie"), 0);
    EXPECT_EQ(text(f, "txtIDAdresse"), "0");
    EXPECT_EQ(text(f, "txtName2"), QString());
    EXPECT_EQ(vovizu::AktuelleAdressID, 0);
    EXPECT_TRUE(vovizu::ÜbersichtAktualisieren);
    EXPECT_TRUE(frmAdressDetail::Unverändert());

    // ID 0: nothing happens.
    drücken(f, "cmdLöschen", 0);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Detail, ZweiArbeitsplätzeÜberDasFenster)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    frmAdressDetail *f = öffnen(a);
    sql("UPDATE Address SET Phone = '0815' WHERE ID = ?", {a});
    setzen(f, "txtOrt", QStringLiteral("Passau"));
    drücken(f, "cmdSpeichern", 0);
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(spalte(a, "Phone"), "0815");
    EXPECT_EQ(spalte(a, "City"), "Passau");
}

TEST_F(Detail, MenüsUndHandbuch)
{
    frmAdressDetail *f = öffnen(0);
    QStringList menues;
    for (QAction *m : f->menuBar()->actions()) {
        QStringList eintraege{m->text()};
        for (QAction *e : m->menu()->actions())
            eintraege << (e->isSeparator() ? QStringLiteral("-") : e->text());
        menues << eintraege.join('|');
    }
    EXPECT_EQ(menues, (QStringList{"&Datei|&Übersicht|-|&Beenden",
                                   "Hilfsstammda&ten|&Anrede|&Länder|-|&Klassifizierung|&Status|&Bewertung|"
                                   "K&reditkarten|-|Ka&tegorien",
                                   "&Hilfe|&Handbuch|&Info"}));

    plat::ipc::StartRecorder recorder;
    antworten.answer(plat::vbOK);
    f->mnuHandbuch_Click();
    EXPECT_EQ(meldungen(), QStringList{"Datei nicht gefunden."});
    EXPECT_TRUE(recorder.calls.isEmpty());
    QFile handbuch(env.file("Adr_HaBu.pdf"));
    ASSERT_TRUE(handbuch.open(QIODevice::WriteOnly));
    handbuch.close();
    f->mnuHandbuch_Click();
    ASSERT_EQ(recorder.calls.size(), 1);
    EXPECT_EQ(recorder.calls[0].url, QUrl::fromLocalFile(env.file("Adr_HaBu.pdf")));
}

TEST_F(Detail, NachschlagefensterFrischenDieListeAuf)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    frmAdressDetail *f = öffnen(a);
    QStringList gezeigt;
    vovizu::LookupFensterWährendOffen() = [&](const QString &name) {
        gezeigt << name + '=' + QApplication::activeModalWidget()->windowTitle();
        sql("INSERT INTO tbKlasse (Klasse) VALUES ('Gold')");
    };
    f->NachschlagefensterZeigen(QStringLiteral("frmKlasse"));
    EXPECT_EQ(gezeigt, QStringList{"frmKlasse=Klassifizierungen verwalten"});
    auto *klasse = qobject_cast<plat::DataCombo *>(ctl(f, "cboKlasse"));
    ASSERT_EQ(klasse->rowCount(), 1);
    EXPECT_EQ(klasse->rowText(0), "Gold");
    f->NachschlagefensterZeigen(QStringLiteral("frmKategorie"));
    EXPECT_EQ(gezeigt.last(), "frmKategorie=Kategorien verwalten");
}

TEST_F(Detail, SchließanforderungStelltDieSpeicherfrage)
{
    plat::installWindowRegistryHook(*qApp);
    const int a = adresseMit(QStringLiteral("Adler"));
    frmAdressDetail *f = öffnen(a);
    QApplication::processEvents();
    setzen(f, "txtName1", QStringLiteral("Anna"));
    antworten.answer(plat::vbCancel);
    EXPECT_TRUE(stavenor::FensterSuchen(false, QStringLiteral("adressverwaltung - detail")));
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(meldungen(), QStringList{"Änderungen  speichern?"});
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(stavenor::FensterSuchen(true, QStringLiteral("adressverwaltung - detail")));

    // While a lookup window is open over it, the close waits for it.
    vovizu::AdresseGeändert = false;
    vovizu::LookupFensterWährendOffen() = [f](const QString &) {
        f->close();
        EXPECT_TRUE(f->isVisible());
    };
    f->NachschlagefensterZeigen(QStringLiteral("frmAnrede"));
    EXPECT_TRUE(vovizu::DetailfensterGeladen);
    QApplication::processEvents();
    EXPECT_FALSE(vovizu::DetailfensterGeladen);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(plat::ipc::clipboardText(), QString::number(a));
    EXPECT_EQ(beendet, 1);
}

} // namespace
} // namespace adresstest

namespace adresstest {
namespace {

// Every road into the address save with the focus still in the salutation
// or country box holding a text that is no list entry: the box's own check
// runs first (the question whether to add the entry), so the row never holds
// a text without its key. Cancel empties the box as leaving it does: a
// country is then missing and nothing is stored; OK adds the entry and the
// address is stored with its key.
TEST_F(Detail, KeinSpeicherwegSpeichertAnredeOderLandOhneSchlüssel)
{
    const QString landFrage = QStringLiteral("Dieses Land existiert noch nicht in der Liste. Soll es jetzt gespeichert werden?");
    const QString anredeFrage = QStringLiteral("Diese Anrede existiert noch nicht. Soll sie jetzt gespeichert werden?");
    const QString keinDatum = QStringLiteral("Bitte überprüfen Sie das Datum.");
    struct Fall {
        const char *box;
        const char *getippt;
        QList<int> antworten; // to the field's own check (its question or its message)
        bool gespeichert;
        QString meldung;
    } fälle[] = {
        {"cboLand", "Atlantis", {plat::vbCancel}, false, landFrage},
        {"cboLand", "Utopia", {plat::vbOK}, true, landFrage},
        {"cboAnrede", "Graf", {plat::vbOK}, true, anredeFrage},
        {"cboAnrede", "Baron", {plat::vbCancel}, true, anredeFrage},
        {"cboKlasse", "Gold", {plat::vbOK}, true,
         QStringLiteral("Diese Klassifizierung existiert noch nicht. Soll sie jetzt gespeichert werden?")},
        {"txtGeburtsdatum", "31.04.2010", {plat::vbOK}, false, keinDatum},
    };
    struct Weg {
        const char *name;
        std::function<void(frmAdressDetail *)> speichern;
        int frage; // "Änderungen  speichern?": 0 not asked, 1 before the box's check, 2 after it
    } wege[] = {
        {"Alt+S",
         [](frmAdressDetail *f) {
             QTest::keyClick(f, Qt::Key_S, Qt::AltModifier);
             QApplication::processEvents();
         },
         0},
        {"Schließen", [](frmAdressDetail *f) { f->close(); }, 1},
        {"Alt+N",
         [](frmAdressDetail *f) {
             QTest::keyClick(f, Qt::Key_N, Qt::AltModifier);
             QApplication::processEvents();
         },
         2},
    };
    for (const Weg &weg : wege)
        for (const Fall &fall : fälle) {
            SCOPED_TRACE(std::string(weg.name) + " / " + fall.box + " " + fall.getippt);
            // A new entry for each road: the entries a road adds stay in the lists.
            const QString getippt = QString::fromUtf8(fall.getippt) +
                                    (QLatin1String(fall.box).startsWith(QLatin1String("cbo"))
                                         ? QString(QChar(u'a' + int(&weg - wege)))
                                         : QString());
            sql(QStringLiteral("DELETE FROM Address"));
            frmAdressDetail *f = öffnen(0);
            aktivieren(f);
            setzen(f, "txtName2", QStringLiteral("Huber"));
            QWidget *box = ctl(f, fall.box);
            box->setFocus();
            auto *zeile = qobject_cast<QLineEdit *>(box);
            if (!zeile)
                zeile = qobject_cast<QComboBox *>(box)->lineEdit();
            zeile->selectAll();
            QTest::keyClick(zeile, Qt::Key_Delete);
            tippen(box, getippt);
            ASSERT_EQ(text(f, fall.box), getippt);
            antworten.clear();
            if (weg.frage == 1)
                antworten.answer(plat::vbYes);
            for (int a : fall.antworten)
                antworten.answer(a);
            const bool land = QLatin1String(fall.box) == QLatin1String("cboLand");
            const bool refused = !fall.gespeichert;
            if (weg.frage == 2 && !(refused && !land))
                antworten.answer(plat::vbYes);
            if (refused && land)
                antworten.answer(plat::vbOK); // "Bitte geben Sie das Land an."
            weg.speichern(f);
            const QStringList gezeigt = meldungen();
            EXPECT_TRUE(gezeigt.contains(fall.meldung)) << gezeigt.join(QStringLiteral(" | ")).toStdString();
            EXPECT_FALSE(antworten.unexpected());
            EXPECT_EQ(anzahl(QStringLiteral("Address")), fall.gespeichert ? 1 : 0);
            EXPECT_EQ(wert(QStringLiteral("SELECT count(*) FROM Address WHERE (IDLand IS NULL AND Country <> '') OR "
                                          "(IDAnrede IS NULL AND Anrede <> '')"))
                          .toInt(),
                      0);
            if (fall.gespeichert && fall.antworten.first() == plat::vbOK) {
                const QString spalteText = land ? QStringLiteral("Country")
                                           : QLatin1String(fall.box) == QLatin1String("cboAnrede")
                                               ? QStringLiteral("Anrede")
                                               : QStringLiteral("IDKlasse");
                const QVariant gespeichert = wert(QStringLiteral("SELECT \"%1\" FROM Address").arg(spalteText));
                if (spalteText == QLatin1String("IDKlasse"))
                    EXPECT_EQ(gespeichert.toInt(), idVon(QStringLiteral("tbKlasse"), QStringLiteral("Klasse"),
                                                         QStringLiteral("IDKlasse"), getippt));
                else
                    EXPECT_EQ(gespeichert.toString(), getippt);
            }
            AdressfensterAufräumen();
        }
}

} // namespace
} // namespace adresstest
