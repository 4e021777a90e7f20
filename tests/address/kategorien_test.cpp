// The categories window and the automatic assignment: the windows of days
// around a holiday or of a period, the cut-off, the defaults, one link per
// address in one transaction, saving with its messages and the mode it
// stores, deleting with the links, the input checks, closing and the refresh
// of the address window's category list.
#include "tests/address/detailtest.h"

#include "address/lookups/frmkategorie.h"
#include "address/lookups/kategorien.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QListWidget>
#include <QRadioButton>

#include <functional>

namespace adresstest {
namespace {

using vovizu::frmAdressDetail;
using vovizu::frmKategorie;

const QDate kStichtag(2024, 6, 10);

class Kategorienfenster : public DetailTest {
protected:
    std::unique_ptr<frmKategorie> kw;
    int kürzel = 0;

    using DetailTest::drücken;
    using DetailTest::setzen;

    void SetUp() override
    {
        DetailTest::SetUp();
        HeuteSetzen(kStichtag);
        vovizu::objPfade = std::make_unique<vovizu::clsPfade>();
        vovizu::ZuordnenKategorieID = -1;
    }
    void TearDown() override
    {
        kw.reset();
        vovizu::ZuordnenKategorieID = 0;
        DetailTest::TearDown();
    }

    frmKategorie *laden()
    {
        kw.reset();
        kw = std::make_unique<frmKategorie>();
        kw->show();
        kw->Form_Load();
        return kw.get();
    }

    void feiertag(const QString &name, const QList<QDate> &tage)
    {
        for (const QDate &t : tage)
            sql("INSERT INTO tbFeiertage (FTBezeichnung, FTDatum) VALUES (?, ?)", {name, t});
    }
    void adressen(const QList<int> &ids)
    {
        for (int id : ids)
            adresse({{"ID", id}, {"LastName", QStringLiteral("Gast %1").arg(id)}});
    }
    // A reservation arriving on `von`; `gelöscht` -1 puts it in the waiting
    // position, `art` is its booking type.
    void reservierung(const QDate &von, int gast, int rechnung = 0, int gelöscht = 0, int art = 1)
    {
        sql("INSERT INTO tblBelegung (Zimmernummer, Von, Bis, GastID, IDAdressRechnung, Belegungsart, Kürzel, "
            "Gelöscht, Abgerechnet) VALUES (1, ?, ?, ?, ?, ?, ?, ?, 0)",
            {von, von.addDays(2), gast, rechnung, art, QStringLiteral("R%1").arg(++kürzel), gelöscht});
    }
    // A stored category with these fields; returns its ID.
    int kategorie(const QVariantMap &felder)
    {
        QStringList namen, platzhalter;
        QVariantList werte;
        for (auto it = felder.begin(); it != felder.end(); ++it) {
            namen << it.key();
            platzhalter << QStringLiteral("?");
            werte << it.value();
        }
        sql(QStringLiteral("INSERT INTO tbAdresskategorie (%1) VALUES (%2)").arg(namen.join(','), platzhalter.join(',')),
            werte);
        return wert("SELECT max(IDAdresskategorie) FROM tbAdresskategorie").toInt();
    }
    QList<int> links(int kat)
    {
        plat::db::Recordset rs = db.openRecordset(
            "SELECT IDAdresse FROM tbAdress_zu_Adresskategorie WHERE IDAdressKategorie = ? ORDER BY IDAdresse", {kat});
        QList<int> ids;
        for (; !rs.eof(); rs.moveNext())
            ids << rs.value(0).toInt();
        return ids;
    }

    static void drücken(frmKategorie *f, const char *name)
    {
        plat::press(qobject_cast<QAbstractButton *>(f->control(QString::fromUtf8(name))));
    }
    static void setzen(frmKategorie *f, const char *name, const QString &text)
    {
        plat::setText(f->control(QString::fromUtf8(name)), text);
    }
    static QString feld(frmKategorie *f, const char *name) { return plat::text(f->control(QString::fromUtf8(name))); }
    static QRadioButton *option(frmKategorie *f, int i)
    {
        return qobject_cast<QRadioButton *>(f->form().control(QStringLiteral("optFeiertagFrei"), i));
    }
    // A new holiday category typed into the window.
    static void feiertagTippen(frmKategorie *f, const QString &name, const QString &tag, const QString &vorher,
                               const QString &nachher, const QString &jahre)
    {
        drücken(f, "CmdNeueDaten");
        setzen(f, "txtName", name);
        setzen(f, "cboFeiertag", tag);
        setzen(f, "txtTageVorher", vorher);
        setzen(f, "txtTageNachher", nachher);
        setzen(f, "txtNichtÄlter", jahre);
    }
    static QString zugeordnet(int n)
    {
        return QStringLiteral("Es wurden %1 Datensätze zugeordnet.|%2|OK|Information").arg(n).arg(plat::applicationTitle());
    }
    static QString gespeichert()
    {
        return QStringLiteral("Kategorie und Verknüpfungen wurden gespeichert.|%1|OK|").arg(plat::applicationTitle());
    }
};

// --- The assignment -------------------------------------------------------------------------

TEST_F(Kategorienfenster, PfingstenEinJahrZurückZweiTageVorherEinenNachher)
{
    feiertag("Pfingstmontag", {QDate(2022, 6, 6), QDate(2023, 5, 29), QDate(2024, 5, 20), QDate(2025, 6, 9)});
    adressen({10, 11, 12, 13, 14});
    reservierung(QDate(2024, 5, 18), 10, 11);
    reservierung(QDate(2024, 5, 21), 10);
    reservierung(QDate(2024, 5, 22), 12);          // outside
    reservierung(QDate(2023, 5, 29), 13);          // before the cut-off
    reservierung(QDate(2025, 6, 8), 14, 0, -1);    // waiting position
    reservierung(QDate(2024, 5, 19), 99);          // no address row
    frmKategorie *f = laden();
    EXPECT_EQ(f->cboFeiertag()->count(), 1);

    feiertagTippen(f, "Pfingsten", "Pfingstmontag", "2", "1", "1");
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    drücken(f, "cmdSpeichern");
    const int id = wert("SELECT max(IDAdresskategorie) FROM tbAdresskategorie").toInt();
    EXPECT_EQ(boxen(), (QStringList{zugeordnet(3), gespeichert()}));
    EXPECT_EQ(links(id), (QList<int>{10, 11, 14}));
    // The new category is selected and picked; the stored row keeps what was typed.
    EXPECT_EQ(f->Gitter()->TextMatrix(f->Gitter()->Row(), 0), QString::number(id));
    EXPECT_EQ(vovizu::ZuordnenKategorieID, id);
    EXPECT_EQ(f->txtID(), QString::number(id));
    EXPECT_EQ(f->txtSchliessenMeldung(), "0");
    EXPECT_EQ(wert("SELECT FeiertagsBezogen || Feiertag || TageVorher || TageNachher || NichtÄlter "
                   "FROM tbAdresskategorie WHERE IDAdresskategorie = ?", {id}),
              "YPfingstmontag211");

    antworten.answer(plat::vbOK);
    drücken(f, "cmdAktualisieren");
    EXPECT_EQ(boxen(), QStringList{zugeordnet(0)});
    EXPECT_EQ(links(id).size(), 3);
}

TEST_F(Kategorienfenster, StichtagInKalenderjahren)
{
    // One day before and none after each date: the first date's window
    // holds the guest 1 arrival, the second's (a day earlier) guest 2's; a
    // future date counts as well.
    struct Fall {
        QDate heute, amStichtag;
    };
    for (const Fall &fall : {Fall{QDate(2024, 6, 10), QDate(2023, 6, 10)}, Fall{QDate(2024, 2, 29), QDate(2023, 2, 28)}}) {
        SCOPED_TRACE(fall.heute.toString().toStdString());
        sql("DELETE FROM tbFeiertage");
        sql("DELETE FROM tblBelegung");
        sql("DELETE FROM Address");
        HeuteSetzen(fall.heute);
        const QDate früher = fall.amStichtag.addDays(-1), zukunft(2030, 1, 1);
        feiertag("Tag", {fall.amStichtag, früher, zukunft});
        adressen({1, 2, 3});
        reservierung(fall.amStichtag, 1);
        reservierung(früher.addDays(-1), 2);
        reservierung(zukunft, 3);
        const int id = kategorie({{"AdressKatName", "Tag"}, {"FeiertagsBezogen", "Y"}, {"Feiertag", "Tag"},
                                  {"TageVorher", 1}, {"TageNachher", 0}, {"NichtÄlter", 1}});
        frmKategorie *f = laden();
        f->Datenübergabe(id);
        antworten.answer(plat::vbOK);
        drücken(f, "cmdAktualisieren");
        EXPECT_EQ(boxen(), QStringList{zugeordnet(2)});
        EXPECT_EQ(links(id), (QList<int>{1, 3}));
    }
}

TEST_F(Kategorienfenster, VorgabenInDenFeldern)
{
    feiertag("Ostern", {QDate(2024, 3, 31)});
    adressen({1, 2, 3, 4});
    reservierung(QDate(2024, 3, 1), 1);  // 30 days before
    reservierung(QDate(2024, 3, 31), 2); // the day itself
    reservierung(QDate(2024, 4, 1), 3);  // a day after
    reservierung(QDate(2024, 5, 1), 4);  // 31 days after
    struct Fall {
        const char *vorher, *nachher, *jahre;
        const char *vorherDanach, *nachherDanach, *jahreDanach;
        QList<int> links;
    };
    const Fall fälle[] = {
        {"", "", "", "30", "30", "30", {1, 2, 3}},
        {"0", "0", "0", "30", "0", "30", {1, 2}},
        {"1", "1", "5", "1", "1", "5", {2, 3}},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.nachher);
        sql("DELETE FROM tbAdress_zu_Adresskategorie");
        const int id = kategorie({{"AdressKatName", "Ostern"}, {"FeiertagsBezogen", "Y"}, {"Feiertag", "Ostern"}});
        frmKategorie *f = laden();
        f->Datenübergabe(id);
        setzen(f, "txtTageVorher", QString::fromUtf8(fall.vorher));
        setzen(f, "txtTageNachher", QString::fromUtf8(fall.nachher));
        setzen(f, "txtNichtÄlter", QString::fromUtf8(fall.jahre));
        antworten.answer(plat::vbOK);
        drücken(f, "cmdAktualisieren");
        EXPECT_EQ(feld(f, "txtTageVorher"), fall.vorherDanach);
        EXPECT_EQ(feld(f, "txtTageNachher"), fall.nachherDanach);
        EXPECT_EQ(feld(f, "txtNichtÄlter"), fall.jahreDanach);
        EXPECT_EQ(links(id), fall.links);
        EXPECT_EQ(boxen().size(), 1);
        // The defaults are in the boxes only.
        EXPECT_EQ(f->txtSchliessenMeldung(), "1");
        EXPECT_TRUE(wert("SELECT TageVorher FROM tbAdresskategorie WHERE IDAdresskategorie = ?", {id}).isNull());
    }
}

TEST_F(Kategorienfenster, ZeitraumMitNurEinemTag)
{
    adressen({1, 2, 3});
    reservierung(QDate(2024, 6, 10), 1);
    reservierung(QDate(2024, 6, 11), 2);
    reservierung(QDate(1935, 1, 1), 3);
    const int id = kategorie({{"AdressKatName", "Sommer"}, {"FeiertagsBezogen", "0"}});
    frmKategorie *f = laden();
    EXPECT_TRUE(option(f, 1)->isChecked());
    setzen(f, "txtZeitraumVon", "1.5.2024");
    antworten.answer(plat::vbOK);
    drücken(f, "cmdAktualisieren");
    EXPECT_EQ(feld(f, "txtZeitraumBis"), "10.06.2024");
    EXPECT_EQ(links(id), QList<int>{1});

    setzen(f, "txtZeitraumVon", "");
    setzen(f, "txtZeitraumBis", "31.12.1990");
    antworten.answer(plat::vbOK);
    drücken(f, "cmdAktualisieren");
    EXPECT_EQ(feld(f, "txtZeitraumVon"), "1.1.1935");
    EXPECT_EQ(links(id), (QList<int>{1, 3}));
    EXPECT_EQ(boxen(), (QStringList{zugeordnet(1), zugeordnet(1)}));
}

TEST_F(Kategorienfenster, OhneKriterienKeineZuordnung)
{
    adressen({1});
    reservierung(QDate(2024, 6, 1), 1);
    const int schlicht = kategorie({{"AdressKatName", "Schlicht"}, {"FeiertagsBezogen", "0"}});
    const int zeitraum = kategorie({{"AdressKatName", "Zeitraum"}, {"FeiertagsBezogen", "N"}});
    const int ohneTage = kategorie({{"AdressKatName", "Ohne"}, {"FeiertagsBezogen", "Y"}, {"Feiertag", "Nirgendstag"}});
    frmKategorie *f = laden();
    for (int id : {schlicht, zeitraum, ohneTage}) {
        f->Datenübergabe(id);
        drücken(f, "cmdAktualisieren");
    }
    EXPECT_EQ(anzahl("tbAdress_zu_Adresskategorie"), 0);
    EXPECT_EQ(boxen(), QStringList());
}

TEST_F(Kategorienfenster, EineVerknüpfungJeAdresse)
{
    feiertag("Weihnachten", {QDate(2022, 12, 24), QDate(2023, 12, 24)});
    adressen({1, 2});
    reservierung(QDate(2023, 12, 23), 1, 2);
    reservierung(QDate(2023, 12, 24), 2, 1, 0, 5); // an offer
    reservierung(QDate(2022, 12, 24), 1);          // a second window
    const int id = kategorie({{"AdressKatName", "Weihnachten"}, {"FeiertagsBezogen", "Y"}, {"Feiertag", "Weihnachten"},
                              {"TageVorher", 3}, {"TageNachher", 3}, {"NichtÄlter", 5}});
    // A link from before is kept and not counted.
    sql("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (2, ?)", {id});
    frmKategorie *f = laden();
    f->Datenübergabe(id);
    antworten.answer(plat::vbOK);
    drücken(f, "cmdAktualisieren");
    EXPECT_EQ(boxen(), QStringList{zugeordnet(1)});
    EXPECT_EQ(links(id), (QList<int>{1, 2}));
}

TEST_F(Kategorienfenster, FehlgeschlageneZuordnungFügtNichtsEin)
{
    feiertag("Weihnachten", {QDate(2022, 12, 24), QDate(2023, 12, 24)});
    adressen({1, 2});
    reservierung(QDate(2022, 12, 24), 1);
    reservierung(QDate(2023, 12, 24), 2);
    einfuegenSperren("tbAdress_zu_Adresskategorie", "IDAdresse", 2);
    const int id = kategorie({{"AdressKatName", "Weihnachten"}, {"FeiertagsBezogen", "Y"}, {"Feiertag", "Weihnachten"}});
    frmKategorie *f = laden();
    antworten.answer(plat::vbOK);
    drücken(f, "cmdAktualisieren");
    const QStringList b = boxen();
    ASSERT_EQ(b.size(), 1);
    EXPECT_TRUE(b[0].endsWith("|Adressverwaltung|OK|")) << b[0].toStdString();
    EXPECT_EQ(links(id), QList<int>());
    EXPECT_EQ(feld(f, "txtTageVorher"), "30");
    EXPECT_EQ(feld(f, "txtNichtÄlter"), "30");
}

// --- The window ---------------------------------------------------------------------------------

TEST_F(Kategorienfenster, LeeresFensterUndLeererName)
{
    frmKategorie *f = laden();
    EXPECT_EQ(f->windowTitle(), "Kategorien verwalten");
    EXPECT_EQ(f->control("ctrflexKategorie"), f->Gitter());
    EXPECT_EQ(f->Gitter()->Rows(), 2);
    EXPECT_EQ(f->Gitter()->ColWidth(1), 2100);
    EXPECT_EQ(f->Gitter()->ColWidth(2), 3120);
    EXPECT_EQ(vovizu::ZuordnenKategorieID, 0);
    EXPECT_TRUE(option(f, 0)->isChecked());
    EXPECT_FALSE(f->Feld("txtZeitraumVon")->isEnabled());
    EXPECT_EQ(plat::backColor(f->Feld("txtZeitraumBis")), 0xE0E0E0);
    EXPECT_TRUE(f->Feld("txtTageVorher")->isEnabled());
    EXPECT_TRUE(f->control("cmdAktualisieren")->isEnabled());
    EXPECT_EQ(f->txtSchliessenMeldung(), "0");

    // The help line.
    auto *hilfe = qobject_cast<QLabel *>(f->control("lbHilfe"));
    ASSERT_NE(hilfe, nullptr);
    auto bewegen = [](QWidget *w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    struct Hilfe {
        QWidget *w;
        const char *anfang;
    };
    for (const Hilfe &h : {Hilfe{f, "Die Kategorien können später"}, Hilfe{f->Gitter()->viewport(), "Klicken Sie zur"},
                           Hilfe{f->control("cmdRegionSort"), " Sortiert die Daten nach 'Bemerkung'."},
                           Hilfe{f->control("Frame3"), ""}, Hilfe{option(f, 1), "Wenn Sie diese Option"},
                           Hilfe{f->control("Label4"), "Wenn Sie hier einen Feiertag"},
                           Hilfe{f->control("txtNichtÄlter"), "Es werden nur Reservierungsdaten"}}) {
        bewegen(h.w);
        EXPECT_TRUE(hilfe->text().startsWith(QString::fromUtf8(h.anfang)) && (*h.anfang || hilfe->text().isEmpty()))
            << h.anfang << " / " << hilfe->text().toStdString();
    }

    const QString leer = QStringLiteral("Das Feld 'Kategorie' darf zum Speichern nicht leer sein.|Adressverwaltung|OK|");
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    setzen(f, "txtBemerkung", "nur Bemerkung");
    drücken(f, "cmdSpeichern");
    EXPECT_EQ(boxen(), (QStringList{leer, "Die Daten konnten nicht gespeichert werden.|" + plat::applicationTitle() + "|OK|"}));
    EXPECT_EQ(anzahl("tbAdresskategorie"), 0);

    // A stored one with its name emptied: the first message, and the stored name back.
    const int id = kategorie({{"AdressKatName", "Stamm"}, {"FeiertagsBezogen", "0"}});
    f = laden();
    EXPECT_EQ(vovizu::ZuordnenKategorieID, id);
    setzen(f, "txtName", "");
    antworten.answer(plat::vbOK);
    drücken(f, "cmdSpeichern");
    EXPECT_EQ(boxen(), QStringList{leer});
    EXPECT_EQ(f->txtName()->text(), "Stamm");
}

TEST_F(Kategorienfenster, ModusBeimSpeichernUndLaden)
{
    // Saving writes "0" without holiday data in either mode, else the mode.
    struct Fall {
        int modus;
        const char *feiertag, *vorher, *von;
        const char *bezogen;
        int modusDanach;
    };
    feiertag("Ostern", {QDate(2024, 3, 31)});
    const Fall fälle[] = {
        {0, "", "", "", "0", 1},
        {0, "Ostern", "", "", "Y", 0},
        {0, "", "3", "", "Y", 0},
        {1, "", "", "1.1.2024", "0", 1},
    };
    const int id = kategorie({{"AdressKatName", "K"}, {"FeiertagsBezogen", "Y"}});
    frmKategorie *f = laden();
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.bezogen);
        f->Datenübergabe(id);
        plat::setCheckValue(option(f, fall.modus), 1);
        if (fall.modus == 0) {
            setzen(f, "cboFeiertag", QString::fromUtf8(fall.feiertag));
            setzen(f, "txtTageVorher", QString::fromUtf8(fall.vorher));
        } else {
            setzen(f, "txtZeitraumVon", QString::fromUtf8(fall.von));
        }
        drücken(f, "cmdSpeichern");
        EXPECT_EQ(wert("SELECT FeiertagsBezogen FROM tbAdresskategorie WHERE IDAdresskategorie = ?", {id}), fall.bezogen);
        EXPECT_TRUE(option(f, fall.modusDanach)->isChecked());
        EXPECT_EQ(f->txtSchliessenMeldung(), "0");
    }
    // Saving a stored category never runs the assignment.
    EXPECT_EQ(boxen(), QStringList());

    // Stored values show also in the boxes the mode disables.
    const int alt = kategorie({{"AdressKatName", "Alt"}, {"FeiertagsBezogen", "N"}, {"TageVorher", 5},
                               {"ZeitraumVon", QDate(2024, 1, 2)}});
    f->Datenübergabe(alt);
    EXPECT_TRUE(option(f, 1)->isChecked());
    EXPECT_EQ(feld(f, "txtTageVorher"), "5");
    EXPECT_FALSE(f->Feld("txtTageVorher")->isEnabled());
    EXPECT_EQ(feld(f, "txtZeitraumVon"), "02.01.2024");
    EXPECT_TRUE(f->Feld("txtZeitraumVon")->isEnabled());
    // The new-category button empties every box and disables the button.
    drücken(f, "CmdNeueDaten");
    EXPECT_TRUE(option(f, 0)->isChecked());
    EXPECT_EQ(feld(f, "txtTageVorher"), "");
    EXPECT_EQ(f->txtID(), "");
    EXPECT_FALSE(f->control("cmdAktualisieren")->isEnabled());
    EXPECT_EQ(vovizu::ZuordnenKategorieID, id);
}

TEST_F(Kategorienfenster, LöschenMitDenVerknüpfungen)
{
    const QString frage = QStringLiteral("Soll dieser Datensatz endgültig gelöscht werden|Adressverwaltung|YesNo|Question");
    const QString zuordnungen = QStringLiteral("Es existieren noch Zuordnungen für diese Kategorie. Sollen diese auch "
                                               "gelöscht werden.?|Adressverwaltung|OKCancel|");
    adressen({1});
    const int id = kategorie({{"AdressKatName", "A"}, {"FeiertagsBezogen", "0"}});
    for (int adresse : {1, 77})
        sql("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (?, ?)", {adresse, id});
    frmKategorie *f = laden();

    // No at the first question: the flag stays "1", and closing asks.
    antworten.answer(plat::vbNo);
    drücken(f, "cmdLöschen");
    EXPECT_EQ(f->txtSchliessenMeldung(), "1");
    // Cancel at the second: nothing deleted.
    antworten.answer(plat::vbYes).answer(plat::vbCancel);
    drücken(f, "cmdLöschen");
    EXPECT_EQ(boxen(), (QStringList{frage, frage, zuordnungen}));
    EXPECT_EQ(f->txtSchliessenMeldung(), "0");
    EXPECT_EQ(links(id).size(), 2);

    // A failing deletion leaves the category and its links.
    {
        plat::db::Database zentral = plat::db::Database::open(env.file(data::kZentral), plat::db::passwordConnect());
        zentral.execute("CREATE TRIGGER sperre BEFORE DELETE ON tbAdresskategorie BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    }
    antworten.answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbOK);
    drücken(f, "cmdLöschen");
    EXPECT_EQ(boxen().size(), 3);
    EXPECT_EQ(links(id).size(), 2);
    EXPECT_EQ(anzahl("tbAdresskategorie"), 1);
    {
        plat::db::Database zentral = plat::db::Database::open(env.file(data::kZentral), plat::db::passwordConnect());
        zentral.execute("DROP TRIGGER sperre");
    }

    // Yes and OK: the links (also the one of a deleted address) and the category go.
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    drücken(f, "cmdLöschen");
    EXPECT_EQ(boxen(), (QStringList{frage, zuordnungen}));
    EXPECT_EQ(anzahl("tbAdresskategorie"), 0);
    EXPECT_EQ(anzahl("tbAdress_zu_Adresskategorie"), 0);
    EXPECT_EQ(vovizu::ZuordnenKategorieID, 0);
    EXPECT_EQ(f->txtName()->text(), "");

    // Only a link whose address is gone: no second question.
    const int zwei = kategorie({{"AdressKatName", "B"}, {"FeiertagsBezogen", "0"}});
    sql("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (77, ?)", {zwei});
    f = laden();
    antworten.answer(plat::vbYes);
    drücken(f, "cmdLöschen");
    EXPECT_EQ(boxen(), QStringList{frage});
    EXPECT_EQ(anzahl("tbAdress_zu_Adresskategorie"), 0);
}

TEST_F(Kategorienfenster, Schliessen)
{
    const QString frage = QStringLiteral("Änderungen oder neue Daten speichern?||YesNoCancel|Question");
    const int id = kategorie({{"AdressKatName", "A"}, {"FeiertagsBezogen", "0"}});
    frmKategorie *f = laden();
    antworten.answer(plat::vbNo);
    drücken(f, "cmdLöschen");
    boxen();
    // Cancel: open, the pick unchanged.
    antworten.answer(plat::vbCancel);
    drücken(f, "cmdSchliessen");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(boxen(), QStringList{frage});
    EXPECT_EQ(vovizu::ZuordnenKategorieID, id);

    // Yes with an empty name: refused, and the window keeps what was typed.
    antworten.answer(plat::vbNo);
    drücken(f, "CmdNeueDaten");
    EXPECT_EQ(boxen(), QStringList{"Änderungen oder neue Daten speichern?|Änderungen speichern|YesNo|"});
    setzen(f, "txtBemerkung", "wichtig");
    setzen(f, "txtTageVorher", "4");
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    drücken(f, "cmdSchliessen");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(boxen().size(), 2);
    EXPECT_EQ(feld(f, "txtTageVorher"), "4");

    // Yes with a name: stored without an assignment, and closed.
    setzen(f, "txtName", "B");
    antworten.answer(plat::vbYes);
    drücken(f, "cmdSchliessen");
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(boxen(), QStringList{frage});
    EXPECT_EQ(wert("SELECT TageVorher FROM tbAdresskategorie WHERE AdressKatName = 'B'"), 4);
}

TEST_F(Kategorienfenster, EingabenPrüfen)
{
    feiertag("Weihnachten", {QDate(2023, 12, 24)});
    feiertag("Ostern", {QDate(2024, 3, 31)});
    feiertag("Äquinoktium", {QDate(2024, 3, 20)});
    frmKategorie *f = laden();
    aktivieren(f);
    EXPECT_EQ(f->cboFeiertag()->count(), 3);
    EXPECT_EQ(f->cboFeiertag()->currentText(), "");

    struct Fall {
        const char *feld, *text, *danach;
        bool geht;
    };
    const QString liste = QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste.|Adressverwaltung|OK|");
    const QString datum = QStringLiteral("Bitte überprüfen Sie das Datum.|Adressverwaltung|OK|");
    plat::setCheckValue(option(f, 0), 1);
    for (const Fall &fall : {Fall{"cboFeiertag", "weihnachten", "Weihnachten", true},
                             Fall{"cboFeiertag", "äQUINOKTIUM", "Äquinoktium", true},
                             Fall{"cboFeiertag", "Ostern2", "Ostern2", false}, Fall{"cboFeiertag", "", "", true}}) {
        SCOPED_TRACE(fall.text);
        if (!fall.geht)
            antworten.answer(plat::vbOK);
        setzen(f, fall.feld, QString::fromUtf8(fall.text));
        EXPECT_EQ(verlassen(f->control(QString::fromUtf8(fall.feld))), fall.geht);
        EXPECT_EQ(feld(f, fall.feld), fall.danach);
        EXPECT_EQ(boxen(), fall.geht ? QStringList() : QStringList{liste});
    }
    plat::setCheckValue(option(f, 1), 1);
    for (const Fall &fall : {Fall{"txtZeitraumVon", "31.02.2024", "31.02.2024", false},
                             Fall{"txtZeitraumBis", "1.5.24", "1.5.24", true}, Fall{"txtZeitraumVon", "", "", true}}) {
        SCOPED_TRACE(fall.text);
        if (!fall.geht)
            antworten.answer(plat::vbOK);
        setzen(f, fall.feld, QString::fromUtf8(fall.text));
        EXPECT_EQ(verlassen(f->control(QString::fromUtf8(fall.feld))), fall.geht);
        EXPECT_EQ(feld(f, fall.feld), fall.danach);
        EXPECT_EQ(boxen(), fall.geht ? QStringList() : QStringList{datum});
    }

    // The keys the boxes take.
    setzen(f, "txtZeitraumVon", "");
    tippen(f->Feld("txtZeitraumVon"), "1a.5-2024");
    EXPECT_EQ(feld(f, "txtZeitraumVon"), "1.52024");
    plat::setCheckValue(option(f, 0), 1);
    tippen(f->Feld("txtTageVorher"), "x1.23");
    EXPECT_EQ(feld(f, "txtTageVorher"), "12");
    tippen(f->txtName(), "A'b;c~");
    EXPECT_EQ(f->txtName()->text(), "Abc");
}

TEST_F(Kategorienfenster, AdressfensterBeimSchliessen)
{
    feiertag("Ostern", {QDate(2024, 3, 31)});
    const int a = adresseMit(QStringLiteral("Adler"));
    reservierung(QDate(2024, 3, 30), a);
    const int alt = kategorie({{"AdressKatName", "Stamm"}, {"FeiertagsBezogen", "0"}});
    sql("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (?, ?)", {a, alt});
    frmAdressDetail *d = öffnen(a);
    auto *liste = qobject_cast<QListWidget *>(d->control(QStringLiteral("lstKategorie")));
    ASSERT_NE(liste, nullptr);
    auto einträge = [liste] {
        QStringList e;
        for (int i = 0; i < liste->count(); ++i)
            e << liste->item(i)->text() + (liste->item(i)->isSelected() ? "*" : "");
        return e;
    };
    EXPECT_EQ(einträge(), QStringList{"Stamm*"});

    // Cancel at closing: the list as it was. Then a new category that links
    // the address by itself: listed, not marked.
    vovizu::LookupFensterWährendOffen() = [&](const QString &name) {
        EXPECT_EQ(name, "frmKategorie");
        frmKategorie *f = frmKategorie::Offen();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), f);
        feiertagTippen(f, "Ostern", "Ostern", "1", "1", "1");
        antworten.answer(plat::vbCancel);
        drücken(f, "cmdSchliessen");
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(einträge(), QStringList{"Stamm*"});
        antworten.answer(plat::vbOK).answer(plat::vbOK);
        drücken(f, "cmdSpeichern");
    };
    drücken(d, "cmdKategorien");
    EXPECT_EQ(einträge(), (QStringList{"Stamm*", "Ostern"}));
    EXPECT_EQ(links(alt + 1), QList<int>{a});
    EXPECT_EQ(boxen(), (QStringList{"Änderungen oder neue Daten speichern?||YesNoCancel|Question", zugeordnet(1),
                                    gespeichert()}));
}

} // namespace
} // namespace adresstest

namespace adresstest {
namespace {

// A holiday name that is no holiday typed last, with the focus still in its
// box, on every road into the save: the box's own check refuses it and no
// category is stored.
TEST_F(Kategorienfenster, KeinSpeicherwegSpeichertEinenUnbekanntenFeiertag)
{
    feiertag("Pfingstmontag", {QDate(2024, 5, 20)});
    struct Weg {
        const char *name;
        std::function<void(frmKategorie *)> speichern;
        bool frage;
    } wege[] = {
        {"Alt+S",
         [](frmKategorie *f) {
             auto *knopf = qobject_cast<QAbstractButton *>(f->control(QStringLiteral("cmdSpeichern")));
             QTest::keyClick(f, Qt::Key_S, Qt::AltModifier);
             EXPECT_TRUE(QTest::qWaitFor([knopf] { return !knopf->isDown(); }));
         },
         false},
        {"Schließen", [](frmKategorie *f) { f->close(); }, true},
    };
    for (const Weg &weg : wege) {
        SCOPED_TRACE(weg.name);
        frmKategorie *f = laden();
        aktivieren(f);
        feiertagTippen(f, "Ostern", "", "2", "1", "1");
        QWidget *box = f->control(QStringLiteral("cboFeiertag"));
        box->setFocus();
        tippen(box, QStringLiteral("Ostermontag"));
        antworten.clear();
        if (weg.frage)
            antworten.answer(plat::vbYes);
        antworten.answer(plat::vbOK);
        const int vorher = wert("SELECT count(*) FROM tbAdresskategorie").toInt();
        weg.speichern(f);
        const QStringList gezeigt = meldungen();
        EXPECT_TRUE(gezeigt.contains(QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste.")))
            << gezeigt.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(antworten.unexpected());
        EXPECT_EQ(wert("SELECT count(*) FROM tbAdresskategorie").toInt(), vorher);
        EXPECT_EQ(feld(f, "cboFeiertag"), QStringLiteral("Ostermontag"));
        EXPECT_TRUE(f->isVisible());
        kw.reset();
    }
}

} // namespace
} // namespace adresstest
