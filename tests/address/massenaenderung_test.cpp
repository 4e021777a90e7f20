// The address list's operations on the marked addresses: the bulk
// assignments through the real pickers, the deletion of unused addresses
// with their contact persons and links, the passes of "&Extras" and the
// duplicate merge; each one transaction, seen whole or not at all by a
// second process on the same files.
#include "tests/address/detailtest.h"

#include "address/list/frmsuchen.h"
#include "address/list/listenfilter.h"
#include "address/list/massenaenderung.h"
#include "address/lookups/nachschlagefenster.h"
#include "address/records/fehlerfalle.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/formbuilder.h"

#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace adresstest {
namespace {

using vovizu::frmSuchen;

class Massen : public DetailTest {
protected:
    Massen() { zusatzTabellen = {QStringLiteral("tbRechnungen_zu_Posten"), QStringLiteral("tbZahlung")}; }

    void TearDown() override
    {
        vovizu::ListenTransaktionHaken() = nullptr;
        // The picked values are program-wide: none is left for other tests.
        for (qint32 *z : {&vovizu::ZuordnenKlasseID, &vovizu::ZuordnenBewertungID, &vovizu::ZuordnenStatusID,
                          &vovizu::ZuordnenAnredeID, &vovizu::ZuordnenLandID, &vovizu::ZuordnenKategorieID})
            *z = 0;
        DetailTest::TearDown();
    }

    frmSuchen *laden()
    {
        frmSuchen *l = listeLaden();
        EXPECT_NE(l, nullptr);
        // Every address listed, no filter typed.
        if (l)
            vovizu::AlleFilterEntfernen(*l);
        return l;
    }
    static plat::FlexGrid &gitter(frmSuchen *l) { return l->MSFlexSuchen(); }
    static int zeile(frmSuchen *l, int id)
    {
        for (int r = 2; r < gitter(l).Rows(); ++r)
            if (gitter(l).TextMatrix(r, 26) == QString::number(id))
                return r;
        ADD_FAILURE() << "no row for " << id;
        return -1;
    }
    static void markieren(frmSuchen *l, const QList<int> &ids)
    {
        for (int id : ids)
            gitter(l).setTextMatrix(zeile(l, id), 1, vovizu::kMarke);
    }
    static void aktuell(frmSuchen *l, int id) { gitter(l).setRow(zeile(l, id)); }
    static QStringList liste(frmSuchen *l, int c)
    {
        QStringList t;
        for (int r = 2; r < gitter(l).Rows(); ++r)
            t << gitter(l).TextMatrix(r, c);
        return t;
    }
    static void menü(frmSuchen *l, const char *name)
    {
        QAction *a = plat::findMenuEntry(static_cast<QWidget *>(l->menuBar()), QString::fromUtf8(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    // The boxes shown since the last call, as text|title|buttons|icon.
    QStringList boxen()
    {
        QStringList b;
        for (const plat::DialogRecord &r : antworten.messages())
            b << kurz(r);
        antworten.clear();
        return b;
    }
    static QString ok(const QString &text, const QString &titel = vovizu::MeldungsTitel)
    {
        return text + QStringLiteral("|") + titel + QStringLiteral("|OK|");
    }
    static bool zeigerNormal() { return QGuiApplication::overrideCursor() == nullptr; }
    // A new lookup entry; its key.
    int eintrag(const char *tabelle, const char *feld, const char *text)
    {
        sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(QString::fromUtf8(tabelle), QString::fromUtf8(feld)),
            {QString::fromUtf8(text)});
        return wert(QStringLiteral("SELECT max(ID%1) FROM %2").arg(QString::fromUtf8(feld), QString::fromUtf8(tabelle)))
            .toInt();
    }
    // Picks the entry `id` in the picker when it opens (0: picks nothing and
    // leaves the picked value at 0), and counts the pickers shown.
    int gezeigt = 0;
    void wählen(int id, std::function<void()> danach = {})
    {
        vovizu::LookupFensterWährendOffen() = [this, id, danach](const QString &) {
            ++gezeigt;
            if (id)
                vovizu::frmNachschlagliste::Offen()->ZeileAuswählen(id);
            if (danach)
                danach();
        };
    }
    // Marks `ids`, picks `id` in the picker of `name` and answers the
    // question and the count with OK.
    void zuordnen(frmSuchen *l, const QList<int> &ids, int id, const char *name)
    {
        markieren(l, ids);
        wählen(id);
        antworten.answer(plat::vbOK).answer(plat::vbOK);
        menü(l, name);
    }
    int person(const QString &name, const QVariantMap &mehr = {})
    {
        QVariantMap m = mehr;
        m.insert(QStringLiteral("LastName"), name);
        return adresse(m);
    }
    void reservierung(int gast, int rechnung = 0)
    {
        sql("INSERT INTO tblBelegung (GastID, IDAdressRechnung, Kürzel, Abgerechnet) VALUES (?, ?, ?, 0)",
            {gast, rechnung, QStringLiteral("R%1").arg(gast)});
    }

    // The second workstation.
    QByteArray helfer(const QStringList &args, int wartezeitMs = 10000)
    {
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("VELMORA_BUSY_TIMEOUT_MS"), QString::number(wartezeitMs));
        p.setProcessEnvironment(umgebung);
        p.start(testsupport::testBinFolder() + QStringLiteral("/adresshelper"),
                QStringList{args.first(), env.file(data::kLokal), plat::db::passwordConnect()} + args.mid(1));
        EXPECT_TRUE(p.waitForFinished(60000));
        return p.readAllStandardOutput();
    }
    QByteArray fremdLesen(const QString &abfrage) { return helfer({QStringLiteral("abfrage"), abfrage}); }
};

// --- Bulk assignments -----------------------------------------------------------------------

TEST_F(Massen, OhneMarkierungNurDerHinweis)
{
    person("Adler");
    frmSuchen *l = laden();
    wählen(0);
    const QString ohne = plat::applicationTitle();
    const struct {
        const char *menü;
        QString box;
    } fälle[] = {
        {"mnuAnredenÄndern", ok("Bitte wählen Sie zunächst die Datensätze aus, denen Sie eine neue Anrede zuordnen "
                                "möchten. (Klicken Sie hierzu in die Spalte 'Auswahl')",
                                ohne)},
        {"mnuLandÄndern", ok("Bitte wählen Sie zunächst die Datensätze aus, denen Sie ein neues Land zuordnen "
                             "möchten.  (Klicken Sie hierzu in die Spalte 'Auswahl')",
                             ohne)},
        {"mnuKlassifizierung", ok("Bitte wählen Sie zunächst die Datensätze aus, denen Sie eine neue Klassifizierung "
                                  "zuordnen möchten.  (Klicken Sie hierzu in die Spalte 'Auswahl')")},
        {"mnuStatusÄndern", ok("Bitte wählen Sie zunächst die Datensätze aus, denen Sie einen neuen Status zuordnen "
                               "möchten. (Klicken Sie hierzu in die Spalte 'Auswahl')")},
        {"mnuBewertung", ok("Bitte wählen Sie zunächst die Datensätze aus, denen Sie eine neue Bewertung zuordnen "
                            "möchten. (Klicken Sie hierzu in die Spalte 'Auswahl')")},
        {"mnuKategorienZuordnen", ok("Bitte wählen Sie zunächst die Datensätze aus, denen Sie eine Kategorie "
                                     "zuordnen möchten. (Klicken Sie hierzu in die Spalte 'Auswahl')",
                                     ohne)},
        {"mnuLöschen", ok("Bitte wählen Sie zunächst die Datensätze aus, die Sie löschen möchten. (Klicken in der "
                          "Spalte 'Auswahl')")},
        {"mnuDoppAdresse", ok("Bitte wählen Sie zunächst die Datensätze aus, die Sie zusammenlegen möchten. (Klicken "
                              "Sie hierzu in die Spalte 'Auswahl')")},
    };
    for (const auto &f : fälle) {
        antworten.answer(plat::vbOK);
        menü(l, f.menü);
        EXPECT_EQ(boxen(), QStringList{f.box}) << f.menü;
        EXPECT_TRUE(zeigerNormal()) << f.menü;
    }
    EXPECT_EQ(gezeigt, 0);
}

TEST_F(Massen, LeereAuswahllisteEndetStill)
{
    const int a = person("Adler");
    frmSuchen *l = laden();
    markieren(l, {a});
    wählen(0);
    menü(l, "mnuStatusÄndern");
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(boxen().isEmpty());
    EXPECT_TRUE(zeigerNormal());
    EXPECT_TRUE(spalte(a, "IDStatus").isNull());
}

TEST_F(Massen, StatusFürZweiAdressen)
{
    const int a = person("Adler"), b = person("Ahrens"), c = person("Bauer");
    const int vip = eintrag("tbStatus", "Status", "VIP");
    frmSuchen *l = laden();
    markieren(l, {a, c});
    gitter(l).setTextMatrix(1, 6, QStringLiteral("A")); // the typed filter holds for the new query
    wählen(vip);
    const QString frage = QStringLiteral("Möchten Sie allen gewählten Adressen den Status 'VIP' zuordnen?|") +
                          vovizu::MeldungsTitel + QStringLiteral("|OKCancel|");

    // Cancel: nothing changes, nothing is queried.
    antworten.answer(plat::vbCancel);
    menü(l, "mnuStatusÄndern");
    EXPECT_EQ(boxen(), QStringList{frage});
    EXPECT_TRUE(spalte(a, "IDStatus").isNull());
    EXPECT_EQ(liste(l, 1).count(vovizu::kMarke), 2);
    EXPECT_TRUE(zeigerNormal());

    antworten.answer(plat::vbOK).answer(plat::vbOK);
    menü(l, "mnuStatusÄndern");
    EXPECT_EQ(boxen(), (QStringList{frage, ok("2 Adressen wurden geändert.")}));
    EXPECT_EQ(spalte(a, "IDStatus"), vip);
    EXPECT_EQ(spalte(c, "IDStatus"), vip);
    EXPECT_TRUE(spalte(b, "IDStatus").isNull());
    // Queried again with the typed filter: the new status is shown, the
    // marks are gone, column 6 current.
    EXPECT_EQ(liste(l, 6), (QStringList{"Adler", "Ahrens"}));
    EXPECT_EQ(liste(l, 20), (QStringList{"VIP", ""}));
    EXPECT_EQ(liste(l, 1).count(vovizu::kMarke), 0);
    EXPECT_EQ(gitter(l).Col(), 6);
    EXPECT_FALSE(l->control("cmdErgebnisÄnderung")->isEnabled());
    EXPECT_TRUE(zeigerNormal());
}

TEST_F(Massen, AnredeUndLandWerdenMitIhremTextZugeordnet)
{
    struct Fall {
        const char *menü, *tabelle, *textfeld, *idFeld, *eintrag, *schlüssel, *text;
    } fälle[] = {
        {"mnuAnredenÄndern", "tbAnreden", "Anrede", "IDAnrede", "Fräulein", "IDAnrede", "Anrede"},
        {"mnuLandÄndern", "tbLänder", "Länder", "ID", "Schweden", "IDLand", "Country"},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.menü);
        const int a = person("Adler", {{"Anrede", "Herr"}, {"Country", "Österreich"}});
        sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(QString::fromUtf8(f.tabelle), QString::fromUtf8(f.textfeld)),
            {QString::fromUtf8(f.eintrag)});
        const int id = idVon(f.tabelle, f.textfeld, f.idFeld, f.eintrag);
        frmSuchen *l = laden();
        markieren(l, {a});
        wählen(id);
        antworten.answer(plat::vbOK).answer(plat::vbOK);
        menü(l, f.menü);
        EXPECT_EQ(boxen().value(1), ok("1 Adressen wurde geändert."));
        EXPECT_EQ(spalte(a, f.schlüssel), id);
        EXPECT_EQ(spalte(a, f.text), QString::fromUtf8(f.eintrag));
        AdressfensterAufräumen();
    }
}

// The salutation picker opens under the list's hourglass and shows the
// normal pointer once loaded; the pointer is normal at the end. The other
// pickers open with the normal pointer.
TEST_F(Massen, ZeigerUmDieAuswahllisteHerum)
{
    const int a = person("Adler");
    const int frau = eintrag("tbAnreden", "Anrede", "Frau");
    const int vip = eintrag("tbStatus", "Status", "VIP");
    frmSuchen *l = laden();
    for (const auto &[menüname, id] : {std::pair{"mnuAnredenÄndern", frau}, std::pair{"mnuStatusÄndern", vip}}) {
        bool offenNormal = false;
        wählen(id, [&] { offenNormal = zeigerNormal(); });
        antworten.answer(plat::vbCancel);
        markieren(l, {a});
        menü(l, menüname);
        EXPECT_TRUE(offenNormal) << menüname;
        EXPECT_TRUE(zeigerNormal()) << menüname;
        EXPECT_EQ(boxen().size(), 1) << menüname;
    }
}

TEST_F(Massen, KlassifizierungOhneFilterFragtNichtNeuAb)
{
    const int a = person("Adler");
    person("Bauer");
    const int gast = eintrag("tbKlasse", "Klasse", "Stammgast");
    frmSuchen *l = laden();
    zuordnen(l, {a}, gast, "mnuKlassifizierung");
    EXPECT_EQ(boxen(), (QStringList{QStringLiteral("Möchten Sie allen gewählten Adressen die KLassifizierung "
                                                   "'Stammgast' zuordnen?|Adressverwaltung|OKCancel|"),
                                    ok("1 Adressen wurde geändert.")}));
    EXPECT_EQ(spalte(a, "IDKlasse"), gast);
    // The column keeps the old text until the next query.
    EXPECT_EQ(liste(l, 19), (QStringList{"", ""}));
    EXPECT_EQ(liste(l, 1).count(vovizu::kMarke), 1);
}

TEST_F(Massen, KategorieNurFürNichtVerknüpfte)
{
    const int a = person("Adler"), b = person("Bauer");
    sql("INSERT INTO tbAdresskategorie (AdressKatName) VALUES ('Golf')");
    const int golf = wert("SELECT max(IDAdresskategorie) FROM tbAdresskategorie").toInt();
    sql("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (?, ?)", {a, golf});
    frmSuchen *l = laden();
    zuordnen(l, {a}, golf, "mnuKategorienZuordnen");
    EXPECT_EQ(boxen(), (QStringList{QStringLiteral("Möchten Sie allen gewählten Adressen die Kategorie 'Golf' "
                                                   "zuordnen?|Adressverwaltung|OKCancel|"),
                                    ok("Es wurden keine Daten geändert.")}));
    EXPECT_EQ(anzahl("tbAdress_zu_Adresskategorie"), 1);
    EXPECT_EQ(liste(l, 1).count(vovizu::kMarke), 1); // the list unchanged

    zuordnen(l, {b}, golf, "mnuKategorienZuordnen");
    EXPECT_EQ(boxen().last(), ok("1 Zuordnung wurde angelegt."));
    EXPECT_EQ(wert("SELECT count(*) FROM tbAdress_zu_Adresskategorie WHERE IDAdressKategorie = ?", {golf}), 2);
    EXPECT_EQ(wert("SELECT count(*) FROM tbAdress_zu_Adresskategorie WHERE IDAdresse = ?", {a}), 1);
}

TEST_F(Massen, GewählterEintragInzwischenGelöscht)
{
    const int a = person("Adler");
    const int vip = eintrag("tbStatus", "Status", "VIP");
    frmSuchen *l = laden();
    markieren(l, {a});
    // Deleted by another workstation while the picker is open.
    wählen(vip, [this, vip] { sql("DELETE FROM tbStatus WHERE IDStatus = ?", {vip}); });
    antworten.answer(plat::vbOK);
    menü(l, "mnuStatusÄndern");
    EXPECT_EQ(boxen(), QStringList{ok("Es wurde kein Status ausgewählt.")});
    EXPECT_TRUE(spalte(a, "IDStatus").isNull());
    EXPECT_TRUE(zeigerNormal());

    // Deleted while the question is open: the transaction finds it gone and
    // writes nothing.
    const int gold = eintrag("tbStatus", "Status", "Gold");
    struct LöschtBeimFragen : plat::ScriptedAnswerer {
        std::function<void()> löschen;
        void recorded(const plat::DialogRecord &r) override
        {
            if (r.text.startsWith(QStringLiteral("Möchten Sie allen")))
                löschen();
        }
    } fragen;
    fragen.löschen = [this, gold] { sql("DELETE FROM tbStatus WHERE IDStatus = ?", {gold}); };
    plat::ScopedDialogs nurHier(fragen);
    wählen(gold);
    fragen.answer(plat::vbOK).answer(plat::vbOK);
    menü(l, "mnuStatusÄndern");
    EXPECT_EQ(fragen.messageTexts(), (QStringList{"Möchten Sie allen gewählten Adressen den Status 'Gold' zuordnen?",
                                                  "Es wurde kein Status ausgewählt."}));
    EXPECT_TRUE(spalte(a, "IDStatus").isNull());
}

TEST_F(Massen, FehlerMittenInDerZuordnungLässtAllesWieEsWar)
{
    const int a = person("Adler"), b = person("Bauer"), c = person("Christ");
    const int alt = eintrag("tbBewertung", "Bewertung", "gut");
    const int neu = eintrag("tbBewertung", "Bewertung", "sehr gut");
    sql("UPDATE Address SET IDBewertung = ?", {alt});
    frmSuchen *l = laden();
    markieren(l, {a, b, c});
    wählen(neu);
    int zeilen = 0;
    vovizu::ListenTransaktionHaken() = [&](const QString &schritt, qint32) {
        if (schritt == QLatin1String("zuordnen") && ++zeilen == 2)
            throw plat::VbError(3022, QStringLiteral("Testfehler"));
    };
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    menü(l, "mnuBewertung");
    EXPECT_EQ(boxen().last(), ok("Testfehler", plat::applicationTitle()));
    EXPECT_EQ(wert("SELECT count(*) FROM Address WHERE IDBewertung = ?", {alt}), 3);
    EXPECT_EQ(liste(l, 1).count(vovizu::kMarke), 3);
    EXPECT_TRUE(zeigerNormal());
}

// --- Deletion -------------------------------------------------------------------------------

TEST_F(Massen, LöschenNurUnbenutzter)
{
    const struct {
        int markiert, benutzt;
        QStringList meldungen;
    } fälle[] = {
        {3, 1,
         {ok("1 Adresse konnte nicht gelöscht werden, weil sie noch in Gebrauch ist."),
          ok("Es wurden 2 Adressen gelöscht.")}},
        {2, 2,
         {ok("2 Adressen konnten nicht gelöscht werden, weil sie noch in Gebrauch sind."),
          ok("Es wurden keine Adressen gelöscht.")}},
        {1, 0, {ok("Es wurde eine Adresse gelöscht.")}},
    };
    for (const auto &f : fälle) {
        SCOPED_TRACE(f.markiert);
        for (const char *t : {"Address", "tblBelegung", "tbAnsprechpartner", "tbAdress_zu_Adresskategorie",
                              "tbAdress_zu_Ergebnis"})
            sql(QStringLiteral("DELETE FROM ") + QString::fromUtf8(t));
        const int bleibt = person("Zander");
        QList<int> ids;
        for (int i = 0; i < f.markiert; ++i) {
            // Marked by Stavenor, but nothing else refers to it.
            ids << person(QStringLiteral("Gast %1").arg(i), {{"BenutztVon1", "Stavenor"}});
            sql("INSERT INTO tbAnsprechpartner (IDAdresse, Nachname) VALUES (?, 'Kontakt')", {ids.last()});
            sql("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (?, 1)", {ids.last()});
            sql("INSERT INTO tbAdress_zu_Ergebnis (IDErgebnis, IDAdresse) VALUES (1, ?)", {ids.last()});
            if (i < f.benutzt)
                reservierung(ids.last());
        }
        frmSuchen *l = laden();
        markieren(l, ids);
        antworten.answer(plat::vbOK);
        for (int i = 0; i < f.meldungen.size(); ++i)
            antworten.answer(plat::vbOK);
        menü(l, "mnuLöschen");
        EXPECT_EQ(boxen(), QStringList{QStringLiteral("Möchten Sie gewählten Adressen löschen?|Adressverwaltung|"
                                                      "OKCancel|")} +
                               f.meldungen);
        EXPECT_EQ(anzahl("Address"), 1 + f.benutzt);
        const qlonglong übrig = 1 + f.benutzt;
        EXPECT_EQ(gitter(l).Rows() - 2, übrig); // queried again
        EXPECT_EQ(anzahl("tbAnsprechpartner"), f.benutzt);
        EXPECT_EQ(anzahl("tbAdress_zu_Adresskategorie"), f.benutzt);
        EXPECT_EQ(anzahl("tbAdress_zu_Ergebnis"), f.benutzt);
        EXPECT_TRUE(zeigerNormal());
        l->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_NE(spalte(bleibt, "LastName"), QVariant());
    }
}

TEST_F(Massen, LöschenAbgebrochen)
{
    const int a = person("Adler");
    frmSuchen *l = laden();
    markieren(l, {a});
    antworten.answer(plat::vbCancel);
    menü(l, "mnuLöschen");
    EXPECT_EQ(boxen().size(), 1);
    EXPECT_EQ(anzahl("Address"), 1);
}

TEST_F(Massen, LöschenSperrtZwischenTestUndLöschen)
{
    const int x = person("Adler"), y = person("Bauer");
    person("Christ");
    frmSuchen *l = laden();
    markieren(l, {x, y});
    // Committed by the other workstation before the deletion began: keeps Y.
    EXPECT_EQ(helfer({"belegen", QString::number(y)}), "done\n");
    QByteArray gesperrt;
    vovizu::ListenTransaktionHaken() = [&](const QString &schritt, qint32 id) {
        if (schritt == QStringLiteral("löschen") && id == x)
            gesperrt = helfer({"belegen", QString::number(x)}, 200);
    };
    antworten.answer(plat::vbOK).answer(plat::vbOK).answer(plat::vbOK);
    menü(l, "mnuLöschen");
    EXPECT_TRUE(gesperrt.startsWith("error 3218")) << gesperrt.toStdString();
    EXPECT_EQ(boxen().mid(1), (QStringList{ok("1 Adresse konnte nicht gelöscht werden, weil sie noch in Gebrauch ist."),
                                           ok("Es wurde eine Adresse gelöscht.")}));
    EXPECT_TRUE(spalte(x, "ID").isNull());
    EXPECT_EQ(wert("SELECT count(*) FROM tblBelegung WHERE GastID = ?", {x}), 0);
    EXPECT_EQ(spalte(y, "ID"), y);
}

// --- The passes of "&Extras" --------------------------------------------------------------------

TEST_F(Massen, DurchläufeDesExtrasMenüs)
{
    const int a = person("Adler", {{"Country", "Österreich"}, {"Anrede", "Herr"}});
    const int b = person("Bauer", {{"Herkunft2", "Blockbuchung"}});
    sql("INSERT INTO tbAdresskategorie (AdressKatName) VALUES ('Blockbuchung')");
    const int block = wert("SELECT max(IDAdresskategorie) FROM tbAdresskategorie").toInt();
    frmSuchen *l = laden();
    const QString fertig = ok("Vorgang abgeschlossen.");

    antworten.answer(plat::vbOK);
    menü(l, "mnuAnreden");
    EXPECT_EQ(boxen(), QStringList{fertig});
    EXPECT_EQ(spalte(a, "IDAnrede"), idVon("tbAnreden", "Anrede", "IDAnrede", "Herr"));

    antworten.answer(plat::vbOK);
    menü(l, "mnuLänderAktuell");
    EXPECT_EQ(boxen(), QStringList{fertig});
    EXPECT_EQ(spalte(a, "IDLand"), idVon("tbLänder", "Länder", "ID", "Österreich"));
    EXPECT_EQ(liste(l, 13), (QStringList{"Österreich", ""}));

    const QString frage = QStringLiteral("Dieser Vorgang erstellt Verknüpfungen zu bereits vorhandenen Kategorien "
                                         "(Stavenor, Blockbuchungen). Möchten Sie den Vorgang fortsetzen?|"
                                         "Adressverwaltung|OKCancel|");
    antworten.answer(plat::vbCancel).answer(plat::vbOK);
    menü(l, "mnuKatÜbernehmen");
    EXPECT_EQ(boxen(), (QStringList{frage, fertig}));
    EXPECT_EQ(anzahl("tbAdress_zu_Adresskategorie"), 0);
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    menü(l, "mnuKatÜbernehmen");
    EXPECT_EQ(boxen(), (QStringList{frage, fertig}));
    EXPECT_EQ(wert("SELECT IDAdresse FROM tbAdress_zu_Adresskategorie WHERE IDAdressKategorie = ?", {block}), b);
    EXPECT_TRUE(zeigerNormal());
}

// --- The duplicate merge ------------------------------------------------------------------------

class Zusammenlegen : public Massen {
protected:
    static constexpr int A = 5, B = 7, C = 8, E = 9;
    void SetUp() override
    {
        Massen::SetUp();
        for (const auto &[id, vorname, name, plz] :
             {std::tuple{A, "Max", "Muster", "12345"}, std::tuple{B, "Max", "Muster", "12345"},
              std::tuple{C, "Carla", "Czerny", "80000"}, std::tuple{E, "Emil", "Ernst", "90000"}})
            sql("INSERT INTO Address (ID, FirstName, LastName, PostalCode) VALUES (?, ?, ?, ?)",
                {id, QString::fromUtf8(vorname), QString::fromUtf8(name), QString::fromUtf8(plz)});
    }
    // Kept A current, `markiert` marked; the questions answered Yes.
    frmSuchen *vorbereiten(const QList<int> &markiert)
    {
        frmSuchen *l = laden();
        markieren(l, markiert);
        aktuell(l, A);
        return l;
    }
    static QString frage1()
    {
        return QStringLiteral("Die gerade aktuelle Adresse (grüne bzw. blaue Markierung) wird als die Adresse "
                              "festgelgt, die nach der Zusammenlegung übrig bleibt. Sind die Daten dieser Adresse "
                              "kontrolliert?|Datenkontrolle|YesNo|Question");
    }
    static QString frage2()
    {
        return QStringLiteral("Dieser Vorgang nimmt die aktuelle Adresse (grüne bzw. blaue Markierung) als korrekte "
                              "Adresse an,\r vergleicht die gewählten Adressen (Felder Vorname, Name und PLZ),\r führt "
                              "notwendige Datenänderungen durch \r und löscht alle Adressen, außer der aktuellen "
                              "Adresse.\rMöchten Sie den Vorgang fortsetzen?|Daten bereinigen|YesNo|Critical");
    }
    // Every table row of the ten fields naming the address.
    qlonglong verweise(int id)
    {
        qlonglong n = 0;
        for (const char *s : {"SELECT count(*) FROM tblBelegung WHERE GastID = ? OR IDAdressRechnung = ?",
                              "SELECT count(*) FROM tbRechnungen WHERE IDAdresseRe = ? OR IDAdresseRe = ?",
                              "SELECT count(*) FROM tbAdress_zu_Adress WHERE IDAdresseOber = ? OR idAdresseUnter = ?",
                              "SELECT count(*) FROM tbAdress_zu_Adresskategorie WHERE IDAdresse = ? OR IDAdresse = ?",
                              "SELECT count(*) FROM tbAdress_zu_Ergebnis WHERE IDAdresse = ? OR IDAdresse = ?",
                              "SELECT count(*) FROM tbAnsprechpartner WHERE IDAdresse = ? OR IDAdresse = ?",
                              "SELECT count(*) FROM tbRePosten WHERE IDAdressePo = ? OR IDAdressePo = ?",
                              "SELECT count(*) FROM WeitereGäste WHERE ID_Adresse = ? OR ID_Adresse = ?"})
            n += wert(QString::fromUtf8(s), {id, id}).toLongLong();
        return n;
    }
    // The rows of a table, ordered, columns joined.
    QStringList zeilen(const QString &abfrage)
    {
        QStringList z;
        for (plat::db::Recordset rs = db.openRecordset(abfrage); !rs.eof(); rs.moveNext()) {
            QStringList s;
            for (int i = 0; i < rs.fieldCount(); ++i)
                s << rs.value(i).toString();
            z << s.join(',');
        }
        return z;
    }
    // The fixture of the full merge: A with R1, D1 and P1; B with R2, R3,
    // D2 with lines, an item, payments, a further guest, contact persons,
    // category, selection and links.
    void alles()
    {
        db.beginTrans();
        sql("INSERT INTO tblBelegung (ID, GastID, IDAdressRechnung, Kürzel, Abgerechnet) VALUES (1, ?, 0, 'R1', 0)", {A});
        sql("INSERT INTO tblBelegung (ID, GastID, IDAdressRechnung, Kürzel, Abgerechnet) VALUES (2, ?, ?, 'R2', 0)",
            {B, C});
        sql("INSERT INTO tblBelegung (ID, GastID, IDAdressRechnung, Kürzel, Abgerechnet) VALUES (3, ?, ?, 'R3', 0)",
            {C, B});
        sql("INSERT INTO tbRechnungen (ReNummer, IDAdresseRe) VALUES (1, ?)", {A});
        sql("INSERT INTO tbRechnungen (ReNummer, IDAdresseRe) VALUES (2, ?)", {B});
        sql("INSERT INTO tbRePosten (IDRePosten, IDBelegung, IDAdressePo) VALUES (1, 2, ?)", {B});
        sql("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, IDPostenRe, IDBelegung) VALUES (2, 1, 0, 2)");
        sql("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, IDPostenRe, IDBelegung) VALUES (2, 2, 1, 0)");
        sql("INSERT INTO tbZahlung (IDZahlung, IdRechnung, IdBelegung, Betrag) VALUES (1, 1, 1, 10)");
        sql("INSERT INTO tbZahlung (IDZahlung, IdRechnung, IdBelegung, Betrag) VALUES (2, 0, 2, 20)");
        sql("INSERT INTO tbZahlung (IDZahlung, IdRechnung, IdBelegung, Betrag) VALUES (3, 2, 2, 30)");
        sql("INSERT INTO tbZahlung (IDZahlung, IdRechnung, IdBelegung, Betrag) VALUES (4, 2, 0, 40)");
        sql("INSERT INTO WeitereGäste (ID_Belegung, Name, ID_Adresse) VALUES (1, 'Muster', ?)", {B});
        sql("INSERT INTO tbAnsprechpartner (IDAdresse, Nachname) VALUES (?, 'Eins')", {B});
        sql("INSERT INTO tbAnsprechpartner (IDAdresse, Nachname) VALUES (?, 'Zwei')", {B});
        sql("INSERT INTO tbAdresskategorie (IDAdresskategorie, AdressKatName) VALUES (1, 'K')");
        sql("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (?, 1)", {A});
        sql("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (?, 1)", {B});
        sql("INSERT INTO tbErgebnisse (IDErgebnis, ErgebBezeichnung) VALUES (1, 'S')");
        sql("INSERT INTO tbAdress_zu_Ergebnis (IDErgebnis, IDAdresse) VALUES (1, ?)", {A});
        sql("INSERT INTO tbAdress_zu_Ergebnis (IDErgebnis, IDAdresse) VALUES (1, ?)", {B});
        sql("INSERT INTO tbAdress_zu_Adress (IDAdresseOber, idAdresseUnter) VALUES (?, ?)", {B, E});
        sql("INSERT INTO tbAdress_zu_Adress (IDAdresseOber, idAdresseUnter) VALUES (?, ?)", {A, B});
        db.commitTrans();
    }
    // The final state of the full merge.
    void allesZusammengelegt()
    {
        EXPECT_EQ(zeilen("SELECT ID, GastID, IDAdressRechnung FROM tblBelegung ORDER BY ID"),
                  (QStringList{"1,5,0", "2,5,8", "3,8,5"}));
        EXPECT_EQ(zeilen("SELECT ReNummer, IDAdresseRe FROM tbRechnungen ORDER BY ReNummer"),
                  (QStringList{"1,5", "2,5"}));
        EXPECT_EQ(zeilen("SELECT IDRePosten, IDBelegung, IDAdressePo FROM tbRePosten"), QStringList{"1,2,5"});
        EXPECT_EQ(zeilen("SELECT IDRechnung, Reihenfolge, IDPostenRe, IDBelegung FROM tbRechnungen_zu_Posten "
                         "ORDER BY Reihenfolge"),
                  (QStringList{"2,1,0,2", "2,2,1,0"}));
        EXPECT_EQ(zeilen("SELECT IDZahlung, IdRechnung, IdBelegung, Betrag FROM tbZahlung ORDER BY IDZahlung"),
                  (QStringList{"1,1,1,10", "2,0,2,20", "3,2,2,30", "4,2,0,40"}));
        EXPECT_EQ(zeilen("SELECT ID_Belegung, ID_Adresse FROM WeitereGäste"), QStringList{"1,5"});
        EXPECT_EQ(zeilen("SELECT IDAdresse, Nachname FROM tbAnsprechpartner ORDER BY Nachname"),
                  (QStringList{"5,Eins", "5,Zwei"}));
        EXPECT_EQ(zeilen("SELECT IDAdresse, IDAdressKategorie FROM tbAdress_zu_Adresskategorie"), QStringList{"5,1"});
        EXPECT_EQ(zeilen("SELECT IDErgebnis, IDAdresse FROM tbAdress_zu_Ergebnis"), QStringList{"1,5"});
        EXPECT_EQ(zeilen("SELECT IDAdresseOber, idAdresseUnter FROM tbAdress_zu_Adress"), QStringList{"5,9"});
        EXPECT_EQ(verweise(B), 0);
        EXPECT_EQ(zeilen("SELECT ID FROM Address ORDER BY ID"), (QStringList{"5", "8", "9"}));
    }
};

TEST_F(Zusammenlegen, NurOhneAktiveAuswahlUndNachBeidenFragen)
{
    frmSuchen *l = vorbereiten({B});
    plat::setText(l->control("txtAktiveAuswahl"), QStringLiteral("3"));
    antworten.answer(plat::vbOK);
    menü(l, "mnuDoppAdresse");
    EXPECT_EQ(boxen(), QStringList{QStringLiteral("Diese Funktion steht nur zur Verfügung, wenn keine Auswahl aktiv "
                                                  "ist.|Adressverwaltung|OK|Information")});
    plat::setText(l->control("txtAktiveAuswahl"), QStringLiteral("0"));
    antworten.answer(plat::vbNo);
    menü(l, "mnuDoppAdresse");
    EXPECT_EQ(boxen(), QStringList{frage1()});
    antworten.answer(plat::vbYes).answer(plat::vbNo);
    menü(l, "mnuDoppAdresse");
    EXPECT_EQ(boxen(), (QStringList{frage1(), frage2()}));
    EXPECT_EQ(antworten.records().size(), 0);
    EXPECT_EQ(anzahl("Address"), 4);
    EXPECT_TRUE(zeigerNormal());
}

TEST_F(Zusammenlegen, NurDieBleibendeMarkiert)
{
    frmSuchen *l = vorbereiten({A});
    antworten.answer(plat::vbYes).answer(plat::vbYes).answer(plat::vbOK);
    menü(l, "mnuDoppAdresse");
    EXPECT_EQ(boxen(), (QStringList{frage1(), frage2(), ok("Es wurden keine Daten gelöscht.")}));
    EXPECT_EQ(anzahl("Address"), 4);
    EXPECT_EQ(liste(l, 1).count(vovizu::kMarke), 1); // not queried again
}

TEST_F(Zusammenlegen, UnterschiedeWerdenGefragt)
{
    sql("UPDATE Address SET FirstName = 'max', PostalCode = '12345 ' WHERE ID = ?", {B});
    frmSuchen *l = vorbereiten({B});
    antworten.answer(plat::vbYes).answer(plat::vbYes).answer(plat::vbNo);
    menü(l, "mnuDoppAdresse");
    const QStringList b = boxen();
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(b[2], QStringLiteral("Es wurden folgende Unterschiede in den Feldern Vorname, Name und PLZ gefunden: \r"
                                   "Zu speichernde Adresse: Max Muster, 12345\rAbweichende Adressen: \r"
                                   "max Muster, 12345\r\rMöchten Sie den Vorgang fortsetzen?|Adressen zusammenlegen|"
                                   "YesNo|Critical"));
    EXPECT_EQ(anzahl("Address"), 4);
    EXPECT_TRUE(zeigerNormal());
}

TEST_F(Zusammenlegen, AllesDerZusammengelegtenGehörtDerBleibenden)
{
    alles();
    // The current row A is not marked; B is.
    frmSuchen *l = vorbereiten({B});
    antworten.answer(plat::vbYes).answer(plat::vbYes).answer(plat::vbOK);
    menü(l, "mnuDoppAdresse");
    EXPECT_EQ(boxen(), (QStringList{frage1(), frage2(), ok("1 Adresse wurde gelöscht.")}));
    allesZusammengelegt();
    EXPECT_EQ(vovizu::AktuelleAdressID, A);
    EXPECT_EQ(gitter(l).TextMatrix(gitter(l).Row(), 26), QString::number(A));
    EXPECT_EQ(gitter(l).Rows() - 2, 3);
    EXPECT_FALSE(l->control("cmdErgebnisÄnderung")->isEnabled());
    EXPECT_TRUE(zeigerNormal());
}

TEST_F(Zusammenlegen, ZweiteArbeitsstationSiehtVorherOderNachher)
{
    alles();
    frmSuchen *l = vorbereiten({B, A});
    QByteArray vorher, schreiben;
    vovizu::ListenTransaktionHaken() = [&](const QString &schritt, qint32 id) {
        if (schritt != QLatin1String("zusammenlegen") || id != B)
            return;
        vorher = fremdLesen(QStringLiteral(
            "SELECT (SELECT count(*) FROM Address WHERE ID = 7), (SELECT count(*) FROM tblBelegung WHERE GastID = 7 OR "
            "IDAdressRechnung = 7), (SELECT count(*) FROM tbAnsprechpartner WHERE IDAdresse = 7), (SELECT count(*) "
            "FROM tbAdress_zu_Adress WHERE IDAdresseOber = 7 OR idAdresseUnter = 7), (SELECT count(*) FROM "
            "WeitereGäste WHERE ID_Adresse = 7)"));
        schreiben = helfer({"belegen", QString::number(B)}, 200);
    };
    antworten.answer(plat::vbYes).answer(plat::vbYes).answer(plat::vbOK);
    menü(l, "mnuDoppAdresse");
    EXPECT_EQ(vorher, "1,2,2,2,1\ndone\n");
    EXPECT_TRUE(schreiben.startsWith("error 3218")) << schreiben.toStdString();
    allesZusammengelegt();
    EXPECT_EQ(fremdLesen("SELECT GastID, IDAdressRechnung FROM tblBelegung ORDER BY ID"), "5,0\n5,8\n8,5\ndone\n");
    EXPECT_EQ(fremdLesen("SELECT count(*) FROM Address WHERE ID = 7"), "0\ndone\n");
    // A window there that still shows the merged address saves it as it
    // stands: the reservation then names an address that is gone.
    EXPECT_EQ(helfer({"belegen", QString::number(B)}), "done\n");
    EXPECT_EQ(wert("SELECT count(*) FROM tblBelegung WHERE GastID = ?", {B}), 1);
}

TEST_F(Zusammenlegen, FehlerLässtAllesWieEsWar)
{
    alles();
    const QStringList vorher = zeilen("SELECT * FROM tblBelegung") + zeilen("SELECT * FROM tbAdress_zu_Adress") +
                               zeilen("SELECT * FROM tbAnsprechpartner");
    frmSuchen *l = vorbereiten({B});
    vovizu::ListenTransaktionHaken() = [](const QString &, qint32) {
        throw plat::VbError(3022, QStringLiteral("Testfehler"));
    };
    antworten.answer(plat::vbYes).answer(plat::vbYes).answer(plat::vbOK);
    menü(l, "mnuDoppAdresse");
    EXPECT_EQ(boxen().last(), ok("Testfehler", plat::applicationTitle()));
    EXPECT_EQ(zeilen("SELECT * FROM tblBelegung") + zeilen("SELECT * FROM tbAdress_zu_Adress") +
                  zeilen("SELECT * FROM tbAnsprechpartner"),
              vorher);
    EXPECT_EQ(verweise(B), 11);
    EXPECT_EQ(anzahl("Address"), 4);
    EXPECT_TRUE(zeigerNormal());

    // A current row whose ID cell holds no number: ends before anything
    // changes.
    vovizu::ListenTransaktionHaken() = nullptr;
    gitter(l).setTextMatrix(zeile(l, A), 26, QStringLiteral("x"));
    gitter(l).setRow(2);
    for (int r = 2; r < gitter(l).Rows(); ++r)
        if (gitter(l).TextMatrix(r, 26) == QLatin1String("x"))
            gitter(l).setRow(r);
    antworten.answer(plat::vbYes).answer(plat::vbYes).answer(plat::vbOK);
    menü(l, "mnuDoppAdresse");
    EXPECT_EQ(boxen().last(), ok(plat::VbError(13).description(), plat::applicationTitle()));
    EXPECT_EQ(anzahl("Address"), 4);
}

} // namespace
} // namespace adresstest
