// The item entry of the invoice window: saving with its checks and the
// billing-address question, the billed-state box, the date and remark
// fields, deleting, unsaved changes, the article presets and amounts, the
// VAT-rate box and "Brutto".
#include "tests/invoicewindow/rechnungsfenstertest.h"
#include "tests/support/eingabe.h"

#include "main/masterdata/frmartikel.h"
#include "main/masterdata/stammdatenwerte.h"
#include "main/startup/artikelliste.h"
#include "data/databasefiles.h"
#include "platform/core/vbnumber.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/controlstate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace stavenor;

namespace {

constexpr qint32 kHellgelb = 0xC0FFFF;
constexpr qint32 kWeiß = 0xFFFFFF;

class Eingabe : public RechnungsfensterTest {
protected:
    void SetUp() override
    {
        RechnungsfensterTest::SetUp();
        ArtikelListe = {clsArtikel{}};
        artikel("Halbpension", 18.0, 2, 2);
        artikel("Telefon", 1.5, 1, 0);
        artikel("Sekt", 25.0, 1, 0);
        fenster.sVon = QStringLiteral("02.03.2026");
        fenster.sBis = QStringLiteral("05.03.2026");
        fenster.AnzGaeste = 2;
    }
    void TearDown() override
    {
        RechnungsfensterTest::TearDown();
        ArtikelListe = {clsArtikel{}};
        frmArtikel::WährendOffen() = nullptr;
    }
    void artikel(const char *name, double preis, int mwst, int verpflegung)
    {
        fx.einfügen(QStringLiteral("tbArtKategorie"),
                    felder({{"ArtKategorie", QString::fromUtf8(name)}, {"Preis", preis}, {"MWST_SL", mwst},
                            {"istVerpflegung", verpflegung}}));
    }
    void öffnen(qint32 id = 5, bool angebot = false)
    {
        laden(id, angebot);
        fenster.Dialog()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.Dialog()));
    }
    QWidget *w(const char *name) { return fenster.Steuerelement(QString::fromUtf8(name)); }
    QString text(const char *name) { return fenster.Text(QString::fromUtf8(name)); }
    void setzen(const char *name, const QString &t) { fenster.TextSetzen(QString::fromUtf8(name), t); }
    QComboBox *box(const char *name) { return qobject_cast<QComboBox *>(w(name)); }
    void wählen(const char *name, const char *eintrag)
    {
        const int i = box(name)->findText(QString::fromUtf8(eintrag), Qt::MatchExactly);
        ASSERT_GE(i, 0) << eintrag;
        plat::setListIndex(box(name), i);
    }
    bool verlassen(const char *name) { return plat::validateControl(w(name)); }
    void drücken(const char *name) { plat::press(qobject_cast<QAbstractButton *>(w(name))); }
    QWidget *tastenziel(QWidget *ziel)
    {
        ziel->setFocus();
        auto *b = qobject_cast<QComboBox *>(ziel);
        return b && b->lineEdit() ? static_cast<QWidget *>(b->lineEdit()) : ziel;
    }
    void tippen(const char *name, const QString &zeichen) { QTest::keyClicks(tastenziel(w(name)), zeichen); }
    void taste(const char *name, Qt::Key k) { QTest::keyClick(tastenziel(w(name)), k); }
    QStringList einträge(const char *name)
    {
        QStringList l;
        for (int i = 0; i < box(name)->count(); ++i)
            l << box(name)->itemText(i);
        return l;
    }
    // A new "Minibar", 1 x 4,50 at 19 %.
    void minibar()
    {
        setzen("cboArtikel", QStringLiteral("Minibar"));
        setzen("txtPreis", QStringLiteral("4,50"));
        wählen("cboMwSt", "19");
    }
    QVariant posten(const char *feld, const QString &artikel = QStringLiteral("Minibar"))
    {
        return wert(QStringLiteral("SELECT ") + QString::fromUtf8(feld) +
                        QStringLiteral(" FROM tbRePosten WHERE ArtikelPo = ?"),
                    {artikel});
    }
    int anzahlPosten() { return fx.anzahl(QStringLiteral("tbRePosten")); }
    QString letzteMeldung() { return antworten.messages().isEmpty() ? QString() : antworten.messages().last().text; }
    int reihe(qint32 id)
    {
        for (int r = 1; r < grid().Rows(); ++r)
            if (grid().TextMatrix(r, 0) == QString::number(id))
                return r;
        return -1;
    }
    void klicken(qint32 id)
    {
        grid().setRow(reihe(id));
        grid().setCol(3);
        emit grid().Click();
    }
};

// --- Saving --------------------------------------------------------------------------------------

TEST_F(Eingabe, EinNeuerPostenWirdGespeichert)
{
    öffnen();
    EXPECT_EQ(einträge("cboArtikel"), (QStringList{"Halbpension", "Sekt", "Telefon"}));
    EXPECT_EQ(einträge("cboMwSt"), (QStringList{"19", "7"}));
    minibar();
    EXPECT_EQ(text("txtSchliessenMeldung"), QStringLiteral("1"));
    drücken("cmdSpeichern");
    EXPECT_TRUE(antworten.messages().isEmpty()) << letzteMeldung().toStdString();
    ASSERT_EQ(anzahlPosten(), 4);
    EXPECT_EQ(posten("IDBelegung").toInt(), 5);
    EXPECT_EQ(posten("IDAdressePo").toInt(), 1);
    EXPECT_EQ(posten("DatumPo").toDate(), QDate(2026, 3, 10));
    EXPECT_EQ(posten("AbgerechnetPo").toString(), QStringLiteral("Nein"));
    EXPECT_EQ(posten("KeinDatum").toInt(), 0);
    EXPECT_EQ(posten("MengePo").toDouble(), 1.0);
    EXPECT_EQ(posten("PreisPo").toDouble(), 4.5);
    EXPECT_EQ(posten("IDSteuerschlüssel").toInt(), 1);
    for (const char *leer : {"DatumPoBis", "AnzGästePo", "IstVerpflegung", "IDArtikel"})
        EXPECT_TRUE(posten(leer).isNull()) << leer;
    const qint32 neu = posten("IDRePosten").toInt();
    EXPECT_GT(reihe(neu), 0);
    EXPECT_EQ(text("cboArtikel"), QString());
    EXPECT_EQ(text("txtID"), QStringLiteral("0"));
    EXPECT_EQ(grid().TextMatrix(grid().Row(), 0), QStringLiteral("5"));
    EXPECT_EQ(text("txtSchliessenMeldung"), QStringLiteral("0"));
    EXPECT_FALSE(fenster.SpeichernOffen);
}

TEST_F(Eingabe, EinZuLangerPostentextWirdAufSeinFeldBegrenztUndGespeichert)
{
    öffnen();
    const QString lang(70, QLatin1Char('m'));
    setzen("cboArtikel", lang);
    EXPECT_EQ(text("cboArtikel"), lang.left(50));
    setzen("txtPreis", QStringLiteral("4,50"));
    wählen("cboMwSt", "19");
    drücken("cmdSpeichern");
    EXPECT_TRUE(antworten.messages().isEmpty()) << letzteMeldung().toStdString();
    EXPECT_EQ(posten("PreisPo", lang.left(50)).toDouble(), 4.5);
}

TEST_F(Eingabe, DiePrüfungenVorDemSpeichern)
{
    struct Fall {
        const char *datum, *bis, *mwst, *artikel, *preis;
        bool bisAktiv;
        const char *meldung, *fokus;
    };
    const Fall fälle[] = {
        {"", "", "19", "Minibar", "4,50", false, "Das Feld 'Datum' darf zum Speichern nicht leer sein", "txtDatum"},
        {"02.03.2026", "", "19", "Minibar", "4,50", true,
         "Das Feld 'Datum (Bis)' darf zum Speichern nicht leer sein.", nullptr},
        {"02.03.2026", "02.03.2026", "19", "Minibar", "4,50", true,
         "Das Anfangs- und das Enddatum sind gleich. Bitte korrigieren Sie die Einträge.", nullptr},
        {"1.2.2024", "01.02.2024", "19", "Minibar", "4,50", true,
         "Das Anfangs- und das Enddatum sind gleich. Bitte korrigieren Sie die Einträge.", nullptr},
        {"05.03.2026", "02.03.2026", "19", "Minibar", "4,50", true,
         "Das Enddatum liegt vor dem Anfangsdatum. Bitte korrigieren Sie die Einträge.", nullptr},
        {"02.03.2026", "", "", "Minibar", "4,50", false, "Das Feld 'MwSt' darf zum Speichern nicht leer sein.", nullptr},
        {"02.03.2026", "", "19", "", "4,50", false, "Das Feld 'Artikel' darf zum Speichern nicht leer sein",
         "cboArtikel"},
        {"02.03.2026", "", "19", "Minibar", "", false, "Das Feld 'Preis' darf zum Speichern nicht leer sein",
         "txtPreis"},
    };
    öffnen();
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.meldung);
        setzen("txtSchliessenMeldung", QStringLiteral("0"));
        drücken("CmdNeueDaten");
        antworten.clear();
        setzen("cboArtikel", QString::fromUtf8(f.artikel));
        setzen("txtPreis", QString::fromUtf8(f.preis));
        setzen("txtDatum", QString::fromUtf8(f.datum));
        qobject_cast<QLineEdit *>(w("txtDatBis"))->setEnabled(f.bisAktiv);
        setzen("txtDatBis", QString::fromUtf8(f.bis));
        if (*f.mwst)
            wählen("cboMwSt", f.mwst);
        else
            setzen("cboMwSt", QString());
        antworten.answer(plat::vbOK);
        drücken("cmdSpeichern");
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(letzteMeldung(), QString::fromUtf8(f.meldung));
        EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Pension Seeblick"));
        if (f.fokus) {
            EXPECT_TRUE(w(f.fokus)->hasFocus() || w(f.fokus)->isAncestorOf(QApplication::focusWidget()));
        }
        EXPECT_EQ(anzahlPosten(), 3);
    }
    // Quantity "0" is saved as 1, without a message.
    setzen("txtSchliessenMeldung", QStringLiteral("0"));
    drücken("CmdNeueDaten");
    minibar();
    setzen("txtMenge", QStringLiteral("0"));
    antworten.clear();
    drücken("cmdSpeichern");
    EXPECT_TRUE(antworten.messages().isEmpty()) << letzteMeldung().toStdString();
    EXPECT_EQ(posten("MengePo").toDouble(), 1.0);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Eingabe, DieRechnungsadresseDesPostens)
{
    öffnen();
    for (auto [antwort, adresse] : {std::pair{plat::vbYes, 3}, {plat::vbNo, 1}, {plat::vbCancel, 1}}) {
        SCOPED_TRACE(adresse);
        fx.db().execute(QStringLiteral("DELETE FROM tbRePosten WHERE ArtikelPo = 'Minibar'"));
        minibar();
        fenster.cboGastNeuSetzen(QStringLiteral("3"));
        antworten.clear();
        antworten.answer(antwort);
        drücken("cmdSpeichern");
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(letzteMeldung(),
                  QStringLiteral("Die Rechnungsadresse dieses Zusatzpostens entspricht nicht der Rechnungsadresse der "
                                 "dazugehörenden Reservierung. Wählen Sie 'Ja', wenn die Daten so gespeichert werden "
                                 "sollen. Wählen Sie 'Nein', wenn die Rechnungsadresse der Grundbuchung gespeichert "
                                 "werden soll."));
        EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNoCancel);
        EXPECT_EQ(posten("IDAdressePo").toInt(), adresse);
    }
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Eingabe, EinMisslungenesSchreibenBehältDieEingabe)
{
    öffnen();
    {
        plat::db::Database z = plat::db::Database::open(env.file(data::kZentral), plat::db::passwordConnect());
        z.execute(QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON tbRePosten WHEN NEW.ArtikelPo = 'Minibar' "
                                 "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    }
    {
        const QString artikel = QStringLiteral("Minibar");
        minibar();
        setzen("cboArtikel", artikel);
        setzen("txtBemerkung", QStringLiteral("Zimmer 3"));
        antworten.clear();
        antworten.answer(plat::vbOK);
        drücken("cmdSpeichern");
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
        EXPECT_EQ(anzahlPosten(), 3);
        EXPECT_EQ(text("cboArtikel"), artikel);
        EXPECT_EQ(text("txtPreis"), QStringLiteral("4,50"));
        EXPECT_EQ(text("txtBemerkung"), QStringLiteral("Zimmer 3"));
        EXPECT_EQ(text("cboMwSt"), QStringLiteral("19"));
        EXPECT_EQ(text("txtSchliessenMeldung"), QStringLiteral("1"));
    }
    EXPECT_FALSE(antworten.unexpected());
}

// Every road into a save with the focus still in an entry field that holds a
// value the field refuses: Alt+S, "Ja" to the question of "Neuer Eintrag"
// (by its access key) and "Ja" to the closing question. Nothing is stored,
// the field's message is shown and the input stays.
TEST_F(Eingabe, KeinSpeicherwegSpeichertEinenAbgelehntenWert)
{
    const QString keinEintrag = QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste.");
    const QString keinDatum = QStringLiteral("Bitte überprüfen Sie das Datum.");
    struct Feld {
        const char *name;
        qint32 posten; // the item loaded first, 0: a new "Minibar"
        const char *getippt;
        QString meldung;
    } felderListe[] = {
        {"cboAbgerechnet", 101, "ja", keinEintrag},
        {"cboAbgerechnet", 101, "nein", keinEintrag},
        {"cboAbgerechnet", 0, "JA", keinEintrag},
        {"cboMwSt", 0, "8", keinEintrag},
        {"txtDatum", 0, "01.01.1900", keinDatum},
        {"txtDatum", 101, "31.12.2501", keinDatum},
    };
    struct Weg {
        const char *name;
        std::function<void()> speichern;
        bool frage; // the road asks "Änderungen oder neue Daten speichern?" first
    } wege[] = {
        {"Alt+S",
         [this] {
             QTest::keyClick(fenster.Dialog()->windowHandle(), Qt::Key_S, Qt::AltModifier);
             EXPECT_TRUE(QTest::qWaitFor([this] { return !qobject_cast<QPushButton *>(w("cmdSpeichern"))->isDown(); }));
         },
         false},
        {"Neuer Eintrag",
         [this] {
             QTest::keyClick(fenster.Dialog()->windowHandle(), Qt::Key_N, Qt::AltModifier);
             EXPECT_TRUE(QTest::qWaitFor([this] { return !qobject_cast<QPushButton *>(w("CmdNeueDaten"))->isDown(); }));
         },
         true},
        {"Schließen", [this] { fenster.Dialog()->close(); }, true},
    };
    const QString abfrage = QStringLiteral("SELECT IDRePosten, AbgerechnetPo, DatumPo, IDSteuerschlüssel FROM tbRePosten "
                                           "ORDER BY IDRePosten");
    const auto stand = [&] {
        QStringList z;
        for (plat::db::Recordset rs = fx.db().openRecordset(abfrage); !rs.eof(); rs.moveNext())
            z << rs.value(0).toString() + QLatin1Char(' ') + rs.value(1).toString() + QLatin1Char(' ') +
                     rs.value(2).toString() + QLatin1Char(' ') + rs.value(3).toString();
        return z;
    };
    const QStringList vorher = stand();
    for (const Weg &weg : wege)
        for (const Feld &f : felderListe) {
            SCOPED_TRACE(std::string(weg.name) + " / " + f.name + " " + f.getippt);
            öffnen();
            if (f.posten)
                klicken(f.posten);
            else
                minibar();
            setzen("txtBemerkung", QStringLiteral("geändert"));
            antworten.clear();
            testsupport::tippen(w(f.name), QString::fromUtf8(f.getippt));
            ASSERT_EQ(text(f.name), QString::fromUtf8(f.getippt));
            if (weg.frage)
                antworten.answer(plat::vbYes);
            antworten.answer(plat::vbOK);
            weg.speichern();
            EXPECT_TRUE(antworten.messageTexts().contains(f.meldung))
                << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
            EXPECT_FALSE(antworten.unexpected()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(stand(), vorher);
            ASSERT_NE(fenster.Dialog(), nullptr);
            EXPECT_EQ(text(f.name), QString::fromUtf8(f.getippt));
            EXPECT_EQ(text("txtBemerkung"), QStringLiteral("geändert"));
            setzen("txtSchliessenMeldung", QStringLiteral("0"));
            EXPECT_TRUE(fenster.Entladen());
        }
}

// --- The VAT box ------------------------------------------------------------------------------------

TEST_F(Eingabe, GetippteSätze)
{
    öffnen();
    minibar();
    setzen("cboMwSt", QStringLiteral("7"));
    drücken("cmdSpeichern");
    EXPECT_EQ(posten("IDSteuerschlüssel").toInt(), 2);

    for (const char *satz : {"", "19,0"}) {
        setzen("cboMwSt", QString::fromUtf8(satz));
        EXPECT_TRUE(verlassen("cboMwSt"));
        EXPECT_EQ(text("cboMwSt"), QStringLiteral("19"));
    }
    setzen("cboMwSt", QStringLiteral("8"));
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(verlassen("cboMwSt"));
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste."));
    // The written "8" shows from its start; the user types after it.
    taste("cboMwSt", Qt::Key_End);
    tippen("cboMwSt", QStringLiteral("x,5,"));
    EXPECT_EQ(text("cboMwSt"), QStringLiteral("8,5"));
    EXPECT_FALSE(antworten.unexpected());
}

// A rate another workstation deleted after the box was filled is not stored
// as the item's VAT key.
TEST_F(Eingabe, EinInzwischenGelöschterSatzWirdNichtGespeichert)
{
    öffnen();
    minibar();
    fx.db().execute(QStringLiteral("DELETE FROM tbSteuerschluessel WHERE IDSteuerschluessel = 1"));
    antworten.answer(plat::vbOK);
    drücken("cmdSpeichern");
    EXPECT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Dieser MwSt-Satz ist nicht mehr vorhanden. Bitte "
                                                                   "wählen Sie einen Eintrag aus der Liste.")});
    EXPECT_EQ(anzahlPosten(), 3);
    EXPECT_EQ(text("cboArtikel"), QStringLiteral("Minibar"));
    EXPECT_EQ(text("txtSchliessenMeldung"), QStringLiteral("1"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Eingabe, DieSätzeDesRechnungsdatums)
{
    fx.db().execute(QStringLiteral("UPDATE tbSteuerschluessel SET GUeltigseit = ? WHERE IDSteuerschluessel = 1"),
                    {QDate(2026, 1, 1)});
    fx.mwst(3, 16, QDate(2020, 1, 1), QDate(2025, 12, 31), QVariant(), true, QDate(2026, 1, 1));
    fx.posten(5, felder({{"IDRePosten", 104}, {"ArtikelPo", "Alt"}, {"MengePo", 1}, {"PreisPo", 2.0},
                         {"IDSteuerschlüssel", 3}, {"DatumPo", QDate(2026, 3, 3)}, {"AbgerechnetPo", "Nein"}}));
    öffnen();
    EXPECT_EQ(einträge("cboMwSt"), (QStringList{"19", "7"}));
    // A stored item whose rate is not valid shows the first entry.
    klicken(104);
    EXPECT_EQ(text("cboArtikel"), QStringLiteral("Alt"));
    EXPECT_EQ(text("cboMwSt"), QStringLiteral("19"));

    QWidget *datum = w("txtDatumRechnung");
    fenster.txtDatumRechnungSetzen(QStringLiteral("01.06.2025"));
    EXPECT_TRUE(plat::validateControl(datum));
    EXPECT_EQ(einträge("cboMwSt"), (QStringList{"16", "7"}));
    setzen("cboRabatt_betrag", QStringLiteral("116"));
    drücken("cmdMWstWeg");
    EXPECT_EQ(text("cboRabatt_betrag"), QStringLiteral("100"));
    fenster.txtDatumRechnungSetzen(QStringLiteral("10.03.2026"));
    EXPECT_TRUE(plat::validateControl(datum));
    setzen("cboRabatt_betrag", QStringLiteral("119"));
    drücken("cmdMWstWeg");
    EXPECT_EQ(text("cboRabatt_betrag"), QStringLiteral("100"));
    drücken("cmdMWstWeg");
    EXPECT_EQ(text("cboRabatt_betrag"), plat::CStr(100.0 / 119 * 100));

    antworten.answer(plat::vbOK);
    setzen("cboRabatt_betrag", QString());
    drücken("cmdMWstWeg");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Füllen Sie zunächst das Feld Betrag."));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_NE(antworten.messages()[0].title, QStringLiteral("Pension Seeblick"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Eingabe, OhneGültigenSatzÖffnetDasFensterMitLeererListe)
{
    fx.db().execute(QStringLiteral("UPDATE tbSteuerschluessel SET GUeltigBis = ?"), {QDate(2025, 12, 31)});
    // Once for the window's list, once for the header of its first row.
    antworten.answer(plat::vbOK);
    antworten.answer(plat::vbOK);
    öffnen();
    ASSERT_NE(fenster.Dialog(), nullptr);
    ASSERT_GE(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text,
              QStringLiteral("Der Mehrwertsteuersatz wurde noch nicht festgelegt. Bitte richten Sie die Sätze in den "
                             "Einstellungen ein."));
    EXPECT_EQ(box("cboMwSt")->count(), 0);
}

// --- The billed-state box ---------------------------------------------------------------------------

TEST_F(Eingabe, DerAbrechnungsstatus)
{
    öffnen();
    klicken(102);
    EXPECT_EQ(text("cboAbgerechnet"), QStringLiteral("Warten"));
    antworten.answer(plat::vbCancel);
    wählen("cboAbgerechnet", "Nein");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Für diesen Artikel wurde bereits eine Rechnung erstellt. Möchten Sie "
                                              "den Status trotzdem ändern?"));
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::OKCancel);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Exclamation);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Rechnungen verwalten"));
    EXPECT_EQ(text("cboAbgerechnet"), QStringLiteral("Ja"));
    setzen("txtBemerkung", QStringLiteral("neu"));
    antworten.answer(plat::vbYes); // the item's own billing address
    drücken("cmdSpeichern");
    EXPECT_EQ(posten("AbgerechnetPo", QStringLiteral("Telefon")).toString(), QStringLiteral("Warten"));
    EXPECT_EQ(posten("BemerkungPo", QStringLiteral("Telefon")).toString(), QStringLiteral("neu"));

    // "Warten" never asks; a typed text that is no entry is refused.
    klicken(101);
    wählen("cboAbgerechnet", "Warten");
    EXPECT_EQ(antworten.messages().size(), 2);
    setzen("cboAbgerechnet", QStringLiteral("ja"));
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(verlassen("cboAbgerechnet"));
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste."));

    // An item loaded as "Ja" locks the box until "Neuer Eintrag".
    fx.db().execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Ja' WHERE IDRePosten = 101"));
    fenster.DatenübergabeArtikel(101);
    EXPECT_TRUE(plat::isLocked(w("cboAbgerechnet")));
    drücken("CmdNeueDaten");
    EXPECT_FALSE(plat::isLocked(w("cboAbgerechnet")));
    EXPECT_EQ(text("cboAbgerechnet"), QStringLiteral("Nein"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Eingabe, EinMahlzeitpostenOhneEnddatum)
{
    fx.posten(5, felder({{"IDRePosten", 105}, {"ArtikelPo", "Halbpension"}, {"MengePo", 3}, {"PreisPo", 18.0},
                         {"IDSteuerschlüssel", 2}, {"DatumPo", QDate(2026, 3, 2)}, {"IDArtikel", 1},
                         {"IstVerpflegung", 1}, {"AbgerechnetPo", "Nein"}}));
    öffnen();
    fenster.DatenübergabeArtikel(105);
    EXPECT_TRUE(w("txtDatBis")->isEnabled());
    EXPECT_EQ(text("txtDatBis"), QString());
    EXPECT_EQ(text("txtSchliessenMeldung"), QStringLiteral("0"));
    antworten.answer(plat::vbOK);
    drücken("cmdSpeichern");
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Das Feld 'Datum (Bis)' darf zum Speichern nicht leer sein."));
}

// --- Date and remark fields -----------------------------------------------------------------------

TEST_F(Eingabe, DatumUndBemerkung)
{
    öffnen();
    setzen("txtDatum", QStringLiteral("31.12.2024"));
    tippen("txtDatum", QStringLiteral("+"));
    EXPECT_EQ(text("txtDatum"), QStringLiteral("01.01.2025"));
    setzen("txtDatum", QString());
    tippen("txtDatum", QStringLiteral("+-x"));
    EXPECT_EQ(text("txtDatum"), QString());

    w("txtDatBis")->setEnabled(true);
    setzen("txtDatum", QStringLiteral("02.03.2026"));
    setzen("txtDatBis", QStringLiteral("05.03.2026"));
    EXPECT_TRUE(verlassen("txtDatBis"));
    EXPECT_EQ(text("txtMenge"), QStringLiteral("3"));
    setzen("txtDatBis", QStringLiteral("32.03.2026"));
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(verlassen("txtDatBis"));
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Bitte überprüfen Sie das Datum."));

    setzen("txtBemerkung", QStringLiteral("Sekt \"Brut"));
    EXPECT_TRUE(verlassen("txtBemerkung"));
    EXPECT_EQ(text("txtBemerkung"), QStringLiteral("Sekt \"Brut\""));
    setzen("txtBemerkung", QString());
    tippen("txtBemerkung", QStringLiteral("a\"b~c;d'e"));
    EXPECT_EQ(text("txtBemerkung"), QStringLiteral("abcde"));
    // The remark takes several lines.
    EXPECT_NE(qobject_cast<QPlainTextEdit *>(w("txtBemerkung")), nullptr);
    EXPECT_FALSE(antworten.unexpected());
}

// --- Deleting ----------------------------------------------------------------------------------------

TEST_F(Eingabe, Löschen)
{
    öffnen();
    klicken(5);
    antworten.answer(plat::vbOK);
    drücken("cmdLöschen");
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Eine Übernachtung kann an dieser Stelle nicht gelöscht werden."));
    EXPECT_EQ(text("txtSchliessenMeldung"), QStringLiteral("1"));
    setzen("txtSchliessenMeldung", QStringLiteral("0"));

    // Item 101 billed by a second workstation after the window loaded it.
    klicken(101);
    fx.dokument(12, felder({{"IST_Rechnung", "R"}}));
    fx.zeile(12, 0, 101);
    antworten.clear();
    antworten.answer(plat::vbOK);
    drücken("cmdLöschen");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(letzteMeldung(),
              QStringLiteral("Dieser Posten wurde bereist abgerechnet. Stornieren SIe zunächst die Rechnung."));
    EXPECT_EQ(anzahlPosten(), 3);
    // Its save is refused the same way.
    fenster.FlexgridAuswählenPosten(101);
    EXPECT_EQ(text("cboArtikel"), QStringLiteral("Halbpension"));
    setzen("txtBemerkung", QStringLiteral("geändert"));
    antworten.answer(plat::vbOK);
    drücken("cmdSpeichern");
    EXPECT_EQ(letzteMeldung(),
              QStringLiteral("Dieser Posten wurde bereist abgerechnet. Stornieren SIe zunächst die Rechnung."));
    EXPECT_TRUE(posten("BemerkungPo", QStringLiteral("Halbpension")).isNull());
    EXPECT_EQ(text("cboArtikel"), QString());
    EXPECT_EQ(text("txtSchliessenMeldung"), QStringLiteral("0"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Eingabe, LöschenEinesAngebotspostens)
{
    fx.dokument(20, felder({{"IST_Rechnung", "A"}}));
    fx.zeile(20, 0, 103);
    öffnen(7, true);
    klicken(103);
    antworten.answer(plat::vbNo);
    drücken("cmdLöschen");
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Soll dieser Datensatz endgültig gelöscht werden"));
    EXPECT_EQ(antworten.messages().last().buttons, plat::Buttons::YesNo);
    EXPECT_EQ(antworten.messages().last().icon, plat::Icon::Question);
    EXPECT_EQ(anzahlPosten(), 3);
    klicken(103);
    antworten.answer(plat::vbYes);
    drücken("cmdLöschen");
    EXPECT_EQ(anzahlPosten(), 2);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen_zu_Posten")), 0);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen")), 0);
    EXPECT_EQ(reihe(103), -1);
    EXPECT_EQ(text("txtSchliessenMeldung"), QStringLiteral("0"));
    EXPECT_FALSE(antworten.unexpected());
}

// --- Unsaved changes ---------------------------------------------------------------------------------

TEST_F(Eingabe, SchliessenSpeichertDenNeuenPosten)
{
    öffnen();
    minibar();
    antworten.answer(plat::vbCancel);
    EXPECT_FALSE(fenster.Entladen());
    EXPECT_NE(fenster.Dialog(), nullptr);
    antworten.answer(plat::vbYes);
    EXPECT_TRUE(fenster.Entladen());
    ASSERT_EQ(antworten.messages().size(), 2);
    EXPECT_EQ(antworten.messages()[1].text, QStringLiteral("Änderungen oder neue Daten speichern?"));
    EXPECT_EQ(antworten.messages()[1].buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(antworten.messages()[1].title, QStringLiteral("Änderungen speichern"));
    EXPECT_EQ(anzahlPosten(), 4);
    EXPECT_EQ(fenster.Dialog(), nullptr);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Eingabe, DieSpeicherfrage)
{
    öffnen();
    minibar();
    antworten.answer(plat::vbYes);
    EXPECT_TRUE(fenster.PostenSpeichernFragen());
    const qint32 neu = posten("IDRePosten").toInt();
    EXPECT_EQ(text("txtID"), QString::number(neu));
    EXPECT_EQ(grid().TextMatrix(grid().Row(), 0), QString::number(neu));
    EXPECT_EQ(text("txtSchliessenMeldung"), QStringLiteral("0"));

    // A save that fails a check leaves SpeichernOffen clear.
    drücken("CmdNeueDaten");
    setzen("cboArtikel", QStringLiteral("Minibar 2"));
    setzen("txtPreis", QString());
    antworten.answer(plat::vbYes);
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(fenster.PostenSpeichernFragen());
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Das Feld 'Preis' darf zum Speichern nicht leer sein"));
    EXPECT_FALSE(fenster.SpeichernOffen);

    // Leaving a grid cell with unsaved changes asks; Yes saves.
    setzen("txtPreis", QStringLiteral("2,00"));
    antworten.answer(plat::vbYes);
    grid().setRow(reihe(101));
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Änderungen oder neue Daten speichern?"));
    EXPECT_EQ(posten("PreisPo", QStringLiteral("Minibar 2")).toDouble(), 2.0);
    EXPECT_FALSE(antworten.unexpected());
}

// --- Articles and amounts ---------------------------------------------------------------------------

TEST_F(Eingabe, EinMahlzeitartikelWirdGewählt)
{
    öffnen();
    wählen("cboArtikel", "Halbpension");
    EXPECT_EQ(text("txtPreis"), QStringLiteral("18,00"));
    EXPECT_EQ(text("cboMwSt"), QStringLiteral("7"));
    EXPECT_EQ(text("txtDatum"), QStringLiteral("02.03.2026"));
    EXPECT_EQ(text("txtDatBis"), QStringLiteral("05.03.2026"));
    EXPECT_TRUE(w("txtDatBis")->isEnabled());
    EXPECT_EQ(plat::backColor(w("txtDatBis")), kWeiß);
    EXPECT_EQ(text("txtGäste"), QStringLiteral("2"));
    EXPECT_EQ(plat::checkValue(w("chVerpflegung")), 1);
    EXPECT_TRUE(w("chVerpflegung")->isEnabled());
    const QString id = text("txtIDArtikel");
    EXPECT_EQ(id, wert(QStringLiteral("SELECT IDArtKategorie FROM tbArtKategorie WHERE ArtKategorie = 'Halbpension'"))
                      .toString());
    EXPECT_EQ(ArtikelID, id.toInt());
    EXPECT_EQ(text("txtMenge"), QStringLiteral("1"));
    drücken("cmdSpeichern");
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRePosten")), 4);
    const QString neu = QStringLiteral("SELECT %1 FROM tbRePosten WHERE IDRePosten = (SELECT max(IDRePosten) FROM "
                                       "tbRePosten)");
    EXPECT_EQ(wert(neu.arg(QStringLiteral("IstVerpflegung"))).toInt(), 1);
    EXPECT_EQ(wert(neu.arg(QStringLiteral("IDArtikel"))).toString(), id);
    EXPECT_EQ(wert(neu.arg(QStringLiteral("DatumPoBis"))).toDate(), QDate(2026, 3, 5));
    EXPECT_EQ(wert(neu.arg(QStringLiteral("AnzGästePo"))).toInt(), 2);

    wählen("cboArtikel", "Halbpension");
    wählen("cboArtikel", "Telefon");
    EXPECT_EQ(text("txtDatBis"), QString());
    EXPECT_FALSE(w("txtDatBis")->isEnabled());
    EXPECT_EQ(plat::backColor(w("txtDatBis")), kHellgelb);
    EXPECT_FALSE(w("txtGäste")->isEnabled());
    EXPECT_EQ(text("txtGäste"), QString());
    EXPECT_EQ(text("txtIDArtikel"), QString());
    EXPECT_EQ(plat::checkValue(w("chVerpflegung")), 1);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Eingabe, GetipptUndGelöscht)
{
    öffnen();
    fenster.TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
    tippen("cboArtikel", QStringLiteral("Sekt"));
    EXPECT_EQ(text("txtPreis"), QStringLiteral("0,00"));
    EXPECT_EQ(text("txtSchliessenMeldung"), QStringLiteral("1"));
    setzen("txtSchliessenMeldung", QStringLiteral("0"));
    klicken(102);
    EXPECT_EQ(text("txtID"), QStringLiteral("102"));
    box("cboArtikel")->lineEdit()->selectAll();
    taste("cboArtikel", Qt::Key_Backspace);
    EXPECT_EQ(text("txtID"), QStringLiteral("0"));
    EXPECT_EQ(text("txtPreis"), QStringLiteral("0,00"));
    EXPECT_EQ(text("txtSchliessenMeldung"), QStringLiteral("0"));
}

TEST_F(Eingabe, MengePreisUndSumme)
{
    öffnen();
    setzen("txtMenge", QStringLiteral("2"));
    wählen("cboArtikel", "Telefon");
    setzen("txtMenge", QStringLiteral("2"));
    setzen("txtPreis", QStringLiteral("3,00"));
    EXPECT_EQ(text("txtPreisGesamt"), QStringLiteral("6,00"));
    setzen("txtMenge", QString());
    EXPECT_EQ(text("txtPreisGesamt"), QStringLiteral("0,00"));
    setzen("txtPreis", QStringLiteral("7,5"));
    EXPECT_EQ(text("txtPreis"), QStringLiteral("7,5"));

    setzen("txtMenge", QString());
    tippen("txtMenge", QStringLiteral("1,5,x-"));
    EXPECT_EQ(text("txtMenge"), QStringLiteral("1,5"));
    setzen("txtPreis", QString());
    tippen("txtPreis", QStringLiteral("-1,2,-5"));
    EXPECT_EQ(text("txtPreis"), QStringLiteral("-1,2-5"));

    setzen("txtPreis", QStringLiteral("1234,5"));
    EXPECT_TRUE(verlassen("txtPreis"));
    EXPECT_EQ(text("txtPreis"), QStringLiteral("1.234,50"));
    setzen("txtMenge", QStringLiteral(","));
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(verlassen("txtMenge"));
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Bitte überprüfen Sie die Eingabe"));
    EXPECT_EQ(antworten.messages().last().icon, plat::Icon::Exclamation);

    // Enter in the price saves and moves to the article box.
    setzen("txtMenge", QStringLiteral("1"));
    setzen("txtPreis", QStringLiteral("1,50"));
    taste("txtPreis", Qt::Key_Return);
    EXPECT_EQ(posten("PreisPo", QStringLiteral("Telefon")).toDouble(), 1.5);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRePosten")), 4);
    EXPECT_TRUE(w("cboArtikel")->isAncestorOf(QApplication::focusWidget()) || w("cboArtikel")->hasFocus());
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Eingabe, F2LöschtEineVorgabe)
{
    öffnen();
    setzen("cboArtikel", QStringLiteral("Sek"));
    taste("cboArtikel", Qt::Key_F2);
    EXPECT_TRUE(antworten.messages().isEmpty());
    setzen("cboArtikel", QStringLiteral("Sekt"));
    antworten.answer(plat::vbYes);
    taste("cboArtikel", Qt::Key_F2);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Soll dieser Eintrag aus der Liste entfernt werden?"));
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Listeneinträge löschen"));
    EXPECT_EQ(einträge("cboArtikel"), (QStringList{"Halbpension", "Telefon"}));
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbArtKategorie")), 2);
    EXPECT_EQ(text("cboArtikel"), QString());
    EXPECT_EQ(ArtikelListe.size(), 3);
    EXPECT_EQ(posten("ArtikelPo", QStringLiteral("Sekt")).toString(), QStringLiteral("Sekt"));
    // The entries after it keep their elements.
    wählen("cboArtikel", "Telefon");
    EXPECT_EQ(text("txtPreis"), QStringLiteral("1,50"));
}

TEST_F(Eingabe, ArtikelAlsVorgabeSpeichern)
{
    öffnen();
    setzen("cboArtikel", QStringLiteral("Kurtaxe"));
    setzen("txtPreis", QStringLiteral("2,50"));
    wählen("cboMwSt", "7");
    setzen("txtBemerkung", QStringLiteral("pro Nacht"));
    drücken("cmdArtikelSpeichern");
    const QString sql = QStringLiteral("SELECT %1 FROM tbArtKategorie WHERE ArtKategorie = ?");
    const QVariantList kurtaxe{QStringLiteral("Kurtaxe")};
    EXPECT_EQ(wert(sql.arg("Preis"), kurtaxe).toDouble(), 2.5);
    EXPECT_EQ(wert(sql.arg("MWST_SL"), kurtaxe).toInt(), 2);
    EXPECT_EQ(wert(sql.arg("Bem_ArtKategorie"), kurtaxe).toString(), QStringLiteral("pro Nacht"));
    EXPECT_EQ(wert(sql.arg("IstStandard"), kurtaxe).toInt(), 0);
    EXPECT_EQ(wert(sql.arg("istVerpflegung"), kurtaxe).toInt(), 0);
    EXPECT_EQ(einträge("cboArtikel").last(), QStringLiteral("Kurtaxe"));

    setzen("cboArtikel", QStringLiteral("Halbpension"));
    drücken("cmdArtikelSpeichern");
    EXPECT_EQ(wert(sql.arg("istVerpflegung"), {QStringLiteral("Halbpension")}).toInt(), 2);
    setzen("cboArtikel", QStringLiteral("halbpension"));
    drücken("cmdArtikelSpeichern");
    EXPECT_EQ(wert(QStringLiteral("SELECT count(*) FROM tbArtKategorie WHERE ArtKategorie = 'halbpension'")).toInt(), 1);
    EXPECT_EQ(einträge("cboArtikel").count(QStringLiteral("halbpension")) +
                  einträge("cboArtikel").count(QStringLiteral("Halbpension")),
              2);
    setzen("cboArtikel", QStringLiteral("Rosé d'Anjou"));
    drücken("cmdArtikelSpeichern");
    EXPECT_EQ(wert(sql.arg("Preis"), {QStringLiteral("Rosé d'Anjou")}).toDouble(), 2.5);

    setzen("cboArtikel", QStringLiteral("  "));
    antworten.answer(plat::vbOK);
    drücken("cmdArtikelSpeichern");
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Bitte geben Sei eine Bezeichnung für den Artikel ein."));
    EXPECT_NE(antworten.messages().last().title, QStringLiteral("Pension Seeblick"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Eingabe, DieArtikelverwaltung)
{
    öffnen();
    setzen("cboArtikel", QStringLiteral("Minibar"));
    wählen("cboMwSt", "7");
    qint32 gezeigt = -1;
    ArtikelID = 9;
    frmArtikel::WährendOffen() = [&](frmArtikel &) { gezeigt = ArtikelID; };
    drücken("cmdArtikel");
    EXPECT_NE(gezeigt, -1);
    EXPECT_EQ(text("cboArtikel"), QStringLiteral("Minibar"));
    EXPECT_EQ(text("cboMwSt"), QStringLiteral("7"));
    EXPECT_EQ(einträge("cboArtikel"), (QStringList{"Halbpension", "Sekt", "Telefon"}));
}

TEST_F(Eingabe, EineLeereArtikeltabelle)
{
    fx.db().execute(QStringLiteral("DELETE FROM tbArtKategorie"));
    öffnen();
    EXPECT_EQ(box("cboArtikel")->count(), 0);
    fenster.ArtKategorie();
    EXPECT_EQ(box("cboArtikel")->count(), 0);
}

} // namespace
