// The document header of the current row, the enabled and shown state of the
// buttons and fields, the own number, the header entry with its lists and
// defaults, and the help lines.
#include "tests/invoicewindow/rechnungsfenstertest.h"

#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace stavenor;

namespace {

constexpr qint32 kGrün = 0xADFF95;
constexpr qint32 kLachs = 0xA4BBFF;

class Kopf : public RechnungsfensterTest {
protected:
    // The window for reservation 5, shown and active.
    void öffnen(qint32 id = 5, bool angebot = false)
    {
        laden(id, angebot);
        fenster.Dialog()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.Dialog()));
    }
    QWidget *w(const char *name, int index = -1) { return fenster.Steuerelement(QString::fromUtf8(name), index); }
    QString text(const char *name) { return fenster.Text(QString::fromUtf8(name)); }
    QComboBox *box(const char *name) { return qobject_cast<QComboBox *>(w(name)); }
    bool aktiv(const char *name, int index = -1) { return w(name, index)->isEnabled(); }
    bool sichtbar(const char *name, int index = -1) { return !w(name, index)->isHidden(); }
    bool menü(const char *name) { return plat::findMenuEntry(fenster.Dialog(), QString::fromUtf8(name))->isEnabled(); }

    // Document 12 holding item 101.
    void dokument12(const char *art = "R", const char *vorReise = "N")
    {
        fx.dokument(12, felder({{"DatumRe", QDate(2026, 3, 6)}, {"Renummer_eigen", "R 0012"}, {"Zahlart", "EC-Karte"},
                                {"BetragBrutto", 346.5}, {"BetragMWST", 45.15}, {"Rabatt_Proz", 10},
                                {"Rabatt_Bezeichnung", "Treue"}, {"Anzahlung", "Y"}, {"Anz_Vor_Reise", vorReise},
                                {"RE_TEXT1", "Danke"}, {"IST_Rechnung", art}}));
        fx.zeile(12, 0, 101);
    }
    void postenAbgerechnet(qint32 id, const char *wort)
    {
        fx.db().execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = ? WHERE IDRePosten = ?"),
                        {QString::fromUtf8(wort), id});
    }
    void belegungAbgerechnet(qint32 id, int wert)
    {
        fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = ? WHERE ID = ?"), {wert, id});
    }
    void neuLaden(qint32 id = 5, bool angebot = false)
    {
        fenster.TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
        fenster.Entladen();
        öffnen(id, angebot);
    }
    void taste(QWidget *ziel, Qt::Key k)
    {
        ziel->setFocus();
        auto *b = qobject_cast<QComboBox *>(ziel);
        QTest::keyClick(b && b->lineEdit() ? static_cast<QWidget *>(b->lineEdit()) : ziel, k);
    }
    void tippen(QWidget *ziel, const QString &zeichen)
    {
        ziel->setFocus();
        auto *b = qobject_cast<QComboBox *>(ziel);
        QTest::keyClicks(b && b->lineEdit() ? static_cast<QWidget *>(b->lineEdit()) : ziel, zeichen);
    }
    QStringList einträge(const char *name)
    {
        QStringList l;
        for (int i = 0; i < box(name)->count(); ++i)
            l << box(name)->itemText(i);
        return l;
    }
    QStringList zeilenVon(const QString &abfrage)
    {
        QStringList l;
        for (plat::db::Recordset rs = fx.db().openRecordset(abfrage); !rs.eof(); rs.moveNext())
            l << rs.value(0).toString();
        return l;
    }
    void hilfeBewegen(QWidget *ziel)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), ziel->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(ziel, &e);
    }
    QString hilfe() { return text("lbHilfe"); }
};

// --- Header --------------------------------------------------------------------------------

TEST_F(Kopf, EineZeileOhneDokumentZeigtDieVorgabenEinesNeuenDokuments)
{
    for (const char *vorgabe : {"Ja", "Nein"}) {
        SCOPED_TRACE(vorgabe);
        strRechnungAnzahlung = QString::fromUtf8(vorgabe);
        öffnen();
        klicken(101);
        EXPECT_EQ(fenster.txtDatumRechnung(), QStringLiteral("10.03.2026"));
        EXPECT_EQ(fenster.cboZahlart(), QStringLiteral("Bar"));
        EXPECT_EQ(fenster.txtBrutto() + fenster.txtMWST() + fenster.txtNetto(), QString());
        EXPECT_EQ(fenster.txtReNummer_Eigen(), QStringLiteral("0"));
        EXPECT_TRUE(aktiv("txtReNummer_Eigen"));
        EXPECT_EQ(fenster.cboRabatt(), QStringLiteral("Betrag"));
        EXPECT_EQ(fenster.cboRabattText(), QStringLiteral("Rabatt"));
        EXPECT_EQ(fenster.cboRabatt_betrag(), QString());
        EXPECT_EQ(fenster.chAnzahlung(), strRechnungAnzahlung == QStringLiteral("Ja"));
        EXPECT_EQ(aktiv("opBerechnung", 1), fenster.chAnzahlung());
        EXPECT_EQ(text("txtSchliessenMeldung"), QStringLiteral("0"));
        fenster.Entladen();
    }
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Kopf, EineZeileMitDokumentZeigtDessenKopf)
{
    dokument12();
    öffnen();
    klicken(101);
    EXPECT_EQ(fenster.txtRenummer(), QStringLiteral("12"));
    EXPECT_EQ(fenster.txtDatumRechnung(), QStringLiteral("06.03.2026"));
    EXPECT_EQ(fenster.txtReNummer_Eigen(), QStringLiteral("R 0012"));
    EXPECT_EQ(fenster.opBerechnung(), 0);
    EXPECT_EQ(fenster.cboZahlart(), QStringLiteral("EC-Karte"));
    EXPECT_TRUE(fenster.chAnzahlung());
    EXPECT_EQ(fenster.txtBrutto(), QStringLiteral("346,50"));
    EXPECT_EQ(fenster.txtMWST(), QStringLiteral("45,15"));
    EXPECT_EQ(fenster.txtNetto(), QStringLiteral("301,35"));
    EXPECT_EQ(fenster.cboRabatt(), QStringLiteral("Prozent"));
    EXPECT_EQ(fenster.txtReText(), QStringLiteral("Danke"));
    EXPECT_EQ(fenster.cboRabatt_betrag(), QStringLiteral("10,00"));
    EXPECT_EQ(fenster.cboRabattText(), QStringLiteral("Treue"));
    EXPECT_EQ(text("txtSchliessenMeldung"), QStringLiteral("0"));
    EXPECT_EQ(plat::backColor(w("txtReNummer_Eigen")), kGrün);

    // "G" is the split basis.
    fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET Anz_Vor_Reise = 'G'"));
    klicken(5);
    klicken(101);
    EXPECT_EQ(fenster.opBerechnung(), 2);

    // While NichtFüllen is set, a new number shows nothing.
    fenster.NichtFüllen = true;
    fenster.txtRenummerSetzen(QStringLiteral("0"));
    fenster.NichtFüllen = false;
    EXPECT_EQ(fenster.txtReNummer_Eigen(), QStringLiteral("R 0012"));
    EXPECT_EQ(fenster.txtBrutto(), QStringLiteral("346,50"));
    EXPECT_EQ(fenster.cboZahlart(), QStringLiteral("EC-Karte"));
    EXPECT_FALSE(antworten.unexpected());
}

// --- Control states ------------------------------------------------------------------------

TEST_F(Kopf, OhneFensterUndOhneGewählteZeileÄndertDieAktualisierungWenig)
{
    // Not loaded: nothing to do, nothing fails.
    fenster.SteuerelementeAktualisieren();
    EXPECT_EQ(fenster.Dialog(), nullptr);

    postenAbgerechnet(101, "Ja");
    öffnen();
    w("cmdEinzelRechnung", 0)->setEnabled(false);
    grid().setRow(2); // item 101, billed
    fenster.TextSetzen(QStringLiteral("txtStatus"), QString());
    fenster.SteuerelementeAktualisieren();
    EXPECT_FALSE(aktiv("cmdLöschen"));
    EXPECT_FALSE(aktiv("cmdSpeichern"));
    // Steps after the third are not taken: the frames keep their captions.
    EXPECT_FALSE(aktiv("cmdEinzelRechnung", 0));
    EXPECT_EQ(qobject_cast<QGroupBox *>(w("frRechnung"))->title(), QStringLiteral("Bestätigung/Rechnung"));
    qobject_cast<QGroupBox *>(w("frRechnung"))->setTitle(QStringLiteral("vorher"));
    fenster.SteuerelementeAktualisieren();
    EXPECT_EQ(qobject_cast<QGroupBox *>(w("frRechnung"))->title(), QStringLiteral("vorher"));

    fenster.Entladen();
    fenster.SteuerelementeAktualisieren();
    EXPECT_FALSE(RechnungsfensterGeladen);
}

TEST_F(Kopf, EineAbgerechneteReservierungOhneDokumentErlaubtKeinenBeleg)
{
    belegungAbgerechnet(6, 1);
    öffnen();
    klicken(6);
    ASSERT_EQ(text("txtStatus"), QStringLiteral("BG"));
    for (const char *name : {"cboZahlart", "txtDatumRechnung", "cmdDrucken", "cmdBezahlen", "cboGastNeu"})
        EXPECT_FALSE(aktiv(name)) << name;
    EXPECT_FALSE(aktiv("cmdEinzelRechnung", 0));
    EXPECT_FALSE(aktiv("cmdEinzelRechnung", 1));
    EXPECT_FALSE(sichtbar("cmdEinzelRechnung", 2));
    EXPECT_TRUE(menü("mnuTeilen"));
    EXPECT_TRUE(menü("mnuKeineTeilung"));
    EXPECT_EQ(qobject_cast<QGroupBox *>(w("frRechnung"))->title(), QStringLiteral("Bestätigung/Rechnung"));
    EXPECT_EQ(qobject_cast<QGroupBox *>(w("frAdressse"))->title(),
              QStringLiteral("Adresse für die Bestätigung oder Rechnung"));
}

TEST_F(Kopf, EinAbgerechneterPostenAufEinerRechnungSperrtDenKopf)
{
    dokument12();
    postenAbgerechnet(101, "Ja");
    belegungAbgerechnet(6, 1);
    öffnen();
    klicken(101);
    EXPECT_FALSE(aktiv("cmdLöschen"));
    EXPECT_FALSE(aktiv("cmdSpeichern"));
    for (const char *name : {"cboZahlart", "txtDatumRechnung", "cboRabatt", "cboRabatt_betrag", "cboRabattText",
                             "txtReText", "txtReNummer_Eigen", "chAnzahlung", "cboGastNeu"})
        EXPECT_FALSE(aktiv(name)) << name;
    EXPECT_FALSE(aktiv("opBerechnung", 1));
    EXPECT_TRUE(aktiv("cmdEinzelRechnung", 1));
    EXPECT_EQ(plat::backColor(w("cmdEinzelRechnung", 1)), plat::statecolor::Red); // the cancel button is red
    EXPECT_TRUE(aktiv("cmdDrucken"));
    EXPECT_FALSE(aktiv("cmdEinzelRechnung", 0));
    EXPECT_FALSE(sichtbar("cmdEinzelRechnung", 2));
    EXPECT_FALSE(menü("mnuTeilen"));
    EXPECT_FALSE(menü("mnuKeineTeilung"));

    // A reservation row of no document's case after it: the discount fields
    // keep the lock a BG row does not set.
    klicken(6);
    ASSERT_EQ(text("txtStatus"), QStringLiteral("BG"));
    EXPECT_FALSE(aktiv("cboRabatt"));
    EXPECT_FALSE(aktiv("txtReText"));
    // An open row unlocks them again.
    klicken(8);
    EXPECT_TRUE(aktiv("cboRabatt"));
    EXPECT_TRUE(aktiv("txtReNummer_Eigen"));
}

TEST_F(Kopf, DerBezahlknopfEinesPostensFolgtDerRechnung)
{
    struct Fall {
        const char *art;
        double gezahlt;
        qint32 farbe;
        const char *beschriftung;
        bool aktiv;
    };
    for (const Fall &f : {Fall{"R", 346.5, kGrün, "Beza&hlt", false}, Fall{"R", 100, kLachs, "Beza&hlen", true},
                          Fall{"B", 0, kLachs, "Beza&hlen", false}}) {
        SCOPED_TRACE(f.gezahlt);
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen"));
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten"));
        fx.db().execute(QStringLiteral("DELETE FROM tbZahlung"));
        dokument12(f.art);
        if (f.gezahlt > 0)
            fx.zahlung(f.gezahlt, QDate(2026, 3, 7), 12, 5);
        öffnen();
        klicken(101);
        auto *bezahlen = qobject_cast<QPushButton *>(w("cmdBezahlen"));
        EXPECT_EQ(plat::backColor(bezahlen), f.farbe);
        EXPECT_EQ(bezahlen->text(), QString::fromUtf8(f.beschriftung));
        EXPECT_EQ(bezahlen->isEnabled(), f.aktiv);
        // An open item on a document: the header can be edited.
        EXPECT_TRUE(aktiv("cboZahlart"));
        EXPECT_TRUE(aktiv("cmdEinzelRechnung", 2));
        fenster.Entladen();
    }
}

TEST_F(Kopf, EineAbgerechneteReservierungAufEinerRechnung)
{
    fx.dokument(13, felder({{"DatumRe", QDate(2026, 3, 6)}, {"Renummer_eigen", "B 0003"}, {"BetragBrutto", 238.5},
                            {"IST_Rechnung", "R"}}));
    fx.zeile(13, 5, 0);
    belegungAbgerechnet(5, 1);
    öffnen();
    klicken(5);
    EXPECT_TRUE(aktiv("cmdSpeichern"));
    EXPECT_FALSE(aktiv("cmdLöschen"));
    // P2: not paid.
    EXPECT_EQ(plat::backColor(w("cmdBezahlen")), kLachs);
    EXPECT_TRUE(aktiv("cmdBezahlen"));
    // An own number of a confirmation enables its button, hidden on the row.
    EXPECT_TRUE(aktiv("cmdEinzelRechnung", 2));
    EXPECT_FALSE(sichtbar("cmdEinzelRechnung", 2));
    EXPECT_FALSE(aktiv("cboZahlart"));

    // P2 does not ask whether the document is an invoice.
    fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET IST_Rechnung = 'B'"));
    fx.zahlung(238.5, QDate(2026, 3, 7), 13, 5);
    klicken(8);
    klicken(5);
    EXPECT_EQ(plat::backColor(w("cmdBezahlen")), kGrün);
    EXPECT_EQ(qobject_cast<QPushButton *>(w("cmdBezahlen"))->text(), QStringLiteral("Beza&hlt"));
    EXPECT_FALSE(aktiv("cmdBezahlen"));
}

TEST_F(Kopf, WartendeZeilenUndAngebote)
{
    for (bool angebot : {false, true}) {
        SCOPED_TRACE(angebot);
        öffnen(5, angebot);
        klicken(102); // "Warten"
        EXPECT_FALSE(aktiv("cmdEinzelRechnung", 0));
        EXPECT_FALSE(aktiv("cmdDrucken"));
        EXPECT_FALSE(sichtbar("cmdEinzelRechnung", 2));
        EXPECT_FALSE(sichtbar("cmdAngebot"));
        EXPECT_EQ(plat::backColor(w("cmdBezahlen")), kLachs);
        EXPECT_FALSE(aktiv("cmdBezahlen"));
        fenster.Entladen();
    }

    öffnen(7, true);
    klicken(103);
    EXPECT_FALSE(aktiv("cmdBezahlen"));
    EXPECT_FALSE(aktiv("cmdDrucken"));
    EXPECT_FALSE(aktiv("cmdEinzelRechnung", 0));
    EXPECT_FALSE(menü("mnuTeilen"));
    EXPECT_FALSE(sichtbar("cmdEinzelRechnung", 2));
    EXPECT_TRUE(sichtbar("cmdAngebot"));
    EXPECT_FALSE(aktiv("cmdEinzelRechnung", 1));
    EXPECT_EQ(qobject_cast<QGroupBox *>(w("frAdressse"))->title(), QStringLiteral("Adresse für das Angebot"));
    EXPECT_EQ(qobject_cast<QGroupBox *>(w("frRechnung"))->title(), QStringLiteral("Angebot"));
    // The header fields are not touched in offer mode.
    w("cboZahlart")->setEnabled(false);

    fx.dokument(14, felder({{"DatumRe", QDate(2026, 3, 6)}, {"IST_Rechnung", "A"}}));
    fx.zeile(14, 0, 103);
    klicken(7);
    klicken(103);
    EXPECT_TRUE(aktiv("cmdEinzelRechnung", 1));
    EXPECT_TRUE(sichtbar("cmdAngebot"));
    EXPECT_FALSE(aktiv("cboZahlart"));

    // A reservation billed without a document shows no offer button.
    belegungAbgerechnet(7, 1);
    fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten"));
    neuLaden(7, true);
    klicken(7);
    ASSERT_EQ(text("txtStatus"), QStringLiteral("BG"));
    EXPECT_FALSE(sichtbar("cmdAngebot"));
}

// --- Own number ------------------------------------------------------------------------------

TEST_F(Kopf, DieEigeneNummerWirdAufEindeutigkeitGeprüft)
{
    dokument12();
    fx.dokument(13, felder({{"DatumRe", QDate(2026, 3, 6)}, {"Renummer_eigen", "R 0013"}}));
    öffnen();
    klicken(101);
    QWidget *eigen = w("txtReNummer_Eigen");
    eigen->setFocus();
    fenster.txtReNummer_EigenSetzen(QStringLiteral("R 0013"));
    EXPECT_EQ(plat::backColor(eigen), kLachs);
    w("txtReText")->setFocus();
    EXPECT_EQ(fenster.txtReNummer_Eigen(), QString());
    EXPECT_EQ(plat::backColor(eigen), kGrün);

    // The own document's number is its own; an apostrophe is a letter.
    eigen->setFocus();
    fenster.txtReNummer_EigenSetzen(QStringLiteral("R 0012"));
    EXPECT_EQ(plat::backColor(eigen), kGrün);
    fenster.txtReNummer_EigenSetzen(QStringLiteral("O'Neill"));
    EXPECT_EQ(plat::backColor(eigen), kGrün);
    w("txtReText")->setFocus();
    EXPECT_EQ(fenster.txtReNummer_Eigen(), QStringLiteral("O'Neill"));

    // The footer text refuses three characters.
    auto *text = qobject_cast<QPlainTextEdit *>(w("txtReText"));
    text->clear();
    tippen(text, QStringLiteral("a'b~c;d"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("abcd"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Kopf, DerVorschlagDerEigenenNummer)
{
    EXPECT_EQ(Rechnungsfenster::NummerVorschlag(0), 1);
    struct Fall {
        const char *freie;
        std::initializer_list<int> nummern;
        qint64 vorschlag;
    };
    for (const Fall &f : {Fall{"Alle", {1, 2, 4}, 3}, Fall{"Alle", {1, 2, 3}, 4}, Fall{"Alle", {2, 3}, 1},
                          Fall{"Freilassen", {1, 2, 4}, 5}}) {
        SCOPED_TRACE(f.vorschlag);
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen"));
        for (int n : f.nummern)
            fx.dokument(n, felder({{"DatumRe", QDate(2026, 3, 1)}}));
        objRechnung().FreieFüllen = QString::fromUtf8(f.freie);
        EXPECT_EQ(Rechnungsfenster::NummerVorschlag(0), f.vorschlag);
    }
    EXPECT_EQ(Rechnungsfenster::NummerVorschlag(2), 2);

    // A double click writes the proposal.
    objRechnung().FreieFüllen = QStringLiteral("Alle");
    öffnen();
    klicken(101);
    QWidget *eigen = w("txtReNummer_Eigen");
    QTest::mouseDClick(eigen, Qt::LeftButton);
    EXPECT_EQ(fenster.txtReNummer_Eigen(), QStringLiteral("3"));
    EXPECT_EQ(plat::backColor(eigen), kGrün);
}

// --- Lists -------------------------------------------------------------------------------------

TEST_F(Kopf, ZahlartenMitEnterUndF2)
{
    fx.db().execute(QStringLiteral("DELETE FROM tbZahlart"));
    for (const char *art : {"Bar", "EC-Karte", "EC-Karte"})
        fx.einfügen(QStringLiteral("tbZahlart"), {{QStringLiteral("Zahlarten"), QString::fromUtf8(art)}});
    öffnen();
    QComboBox *zahlart = box("cboZahlart");
    const auto arten = [this] { return zeilenVon(QStringLiteral("SELECT Zahlarten FROM tbZahlart ORDER BY 1")); };
    EXPECT_EQ(einträge("cboZahlart"), (QStringList{QStringLiteral("Bar"), QStringLiteral("EC-Karte")}));

    plat::setText(zahlart, QStringLiteral("Kreditkarte"));
    taste(zahlart, Qt::Key_Return);
    EXPECT_TRUE(arten().contains(QStringLiteral("Kreditkarte")));
    EXPECT_TRUE(einträge("cboZahlart").contains(QStringLiteral("Kreditkarte")));
    // Stored in other letters with blanks: nothing; a pattern sign is a letter.
    plat::setText(zahlart, QStringLiteral(" bar "));
    taste(zahlart, Qt::Key_Return);
    plat::setText(zahlart, QStringLiteral("B*"));
    taste(zahlart, Qt::Key_Return);
    plat::setText(zahlart, QString());
    taste(zahlart, Qt::Key_Return);
    EXPECT_EQ(arten(), (QStringList{QStringLiteral("B*"), QStringLiteral("Bar"), QStringLiteral("EC-Karte"),
                                    QStringLiteral("EC-Karte"), QStringLiteral("Kreditkarte")}));
    EXPECT_EQ(einträge("cboZahlart"), (QStringList{QStringLiteral("Bar"), QStringLiteral("EC-Karte"),
                                                   QStringLiteral("Kreditkarte"), QStringLiteral("B*")}));
    // A listed entry the table lacks: Enter changes nothing, F2 asks and
    // removes nothing.
    fx.db().execute(QStringLiteral("DELETE FROM tbZahlart WHERE Zahlarten = 'Kreditkarte'"));
    plat::setText(zahlart, QStringLiteral("Kreditkarte"));
    taste(zahlart, Qt::Key_Return);
    EXPECT_FALSE(arten().contains(QStringLiteral("Kreditkarte")));
    antworten.answer(plat::vbYes);
    taste(zahlart, Qt::Key_F2);
    EXPECT_TRUE(einträge("cboZahlart").contains(QStringLiteral("Kreditkarte")));

    // F2 on "Bar": the question, Yes removes row and entry.
    antworten.answer(plat::vbYes);
    plat::setText(zahlart, QStringLiteral("Bar"));
    taste(zahlart, Qt::Key_F2);
    ASSERT_EQ(antworten.messages().size(), 2);
    const plat::DialogRecord &frage = antworten.messages()[1];
    EXPECT_EQ(frage.text, QStringLiteral("Soll dieser Eintrag aus der Liste entfernt werden?"));
    EXPECT_EQ(frage.title, QStringLiteral("Listeneinträge löschen"));
    EXPECT_EQ(frage.icon, plat::Icon::Question);
    EXPECT_FALSE(arten().contains(QStringLiteral("Bar")));
    EXPECT_FALSE(einträge("cboZahlart").contains(QStringLiteral("Bar")));
    // A method stored twice: one row goes, it is back at the next opening.
    antworten.answer(plat::vbYes);
    plat::setText(zahlart, QStringLiteral("EC-Karte"));
    taste(zahlart, Qt::Key_F2);
    EXPECT_EQ(arten().count(QStringLiteral("EC-Karte")), 1);
    EXPECT_FALSE(einträge("cboZahlart").contains(QStringLiteral("EC-Karte")));
    neuLaden();
    EXPECT_TRUE(einträge("cboZahlart").contains(QStringLiteral("EC-Karte")));

    // Longer than the field: the trap's message, nothing stored or listed.
    const QString lang(60, QLatin1Char('x'));
    antworten.answer(plat::vbOK);
    plat::setText(box("cboZahlart"), lang);
    taste(box("cboZahlart"), Qt::Key_Return);
    ASSERT_EQ(antworten.messages().size(), 4);
    EXPECT_EQ(antworten.messages()[3].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[3].title, QStringLiteral("Pension Seeblick"));
    EXPECT_TRUE(antworten.messages()[3].text.contains(QStringLiteral("zu klein")));
    EXPECT_FALSE(arten().contains(lang));
    EXPECT_FALSE(einträge("cboZahlart").contains(lang));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Kopf, RabatttexteUndRabattbeträge)
{
    fx.einfügen(QStringLiteral("tbRabatt_text"), {{QStringLiteral("Rabatt_Text"), QStringLiteral("Skonto")}});
    fx.einfügen(QStringLiteral("tbRabatt_Betrag"), {{QStringLiteral("Rabatt_Betrag"), 3.0}});
    fx.einfügen(QStringLiteral("tbRabatt_Betrag"), {{QStringLiteral("Rabatt_Betrag"), 2.5}});
    öffnen();
    EXPECT_EQ(einträge("cboRabattText"), QStringList{QStringLiteral("Skonto")});
    EXPECT_EQ(einträge("cboRabatt_betrag"), (QStringList{QStringLiteral("2,50"), QStringLiteral("3,00")}));

    QComboBox *texte = box("cboRabattText");
    plat::setText(texte, QStringLiteral("O'Neill-Bonus"));
    taste(texte, Qt::Key_Return);
    EXPECT_EQ(zeilenVon(QStringLiteral("SELECT Rabatt_Text FROM tbRabatt_text ORDER BY 1")),
              (QStringList{QStringLiteral("O'Neill-Bonus"), QStringLiteral("Skonto")}));
    EXPECT_TRUE(einträge("cboRabattText").contains(QStringLiteral("O'Neill-Bonus")));

    QComboBox *beträge = box("cboRabatt_betrag");
    const auto gespeichert = [this] {
        return zeilenVon(QStringLiteral("SELECT Rabatt_Betrag FROM tbRabatt_Betrag ORDER BY 1"));
    };
    plat::setText(beträge, QStringLiteral("12,5"));
    taste(beträge, Qt::Key_Return);
    EXPECT_EQ(gespeichert(), (QStringList{QStringLiteral("2.5"), QStringLiteral("3"), QStringLiteral("12.5")}));
    EXPECT_EQ(einträge("cboRabatt_betrag").last(), QStringLiteral("12,50"));
    for (const char *erneut : {"12,50", "12,5"}) {
        plat::setText(beträge, QString::fromUtf8(erneut));
        taste(beträge, Qt::Key_Return);
    }
    EXPECT_EQ(gespeichert().size(), 3);
    EXPECT_EQ(einträge("cboRabatt_betrag").size(), 3);
    // F2 on an amount removes its row.
    antworten.answer(plat::vbYes);
    plat::setText(beträge, QStringLiteral("2,50"));
    taste(beträge, Qt::Key_F2);
    EXPECT_EQ(gespeichert(), (QStringList{QStringLiteral("3"), QStringLiteral("12.5")}));

    // The amount box takes digits and one comma only.
    plat::setText(beträge, QString());
    tippen(beträge, QStringLiteral("1,2,-.5x"));
    EXPECT_EQ(fenster.cboRabatt_betrag(), QStringLiteral("1,25"));
    // The kind takes any text; no key of it is handled.
    plat::setText(box("cboRabatt"), QString());
    tippen(box("cboRabatt"), QStringLiteral("Betrag (brutto)"));
    taste(box("cboRabatt"), Qt::Key_F2);
    EXPECT_EQ(fenster.cboRabatt(), QStringLiteral("Betrag (brutto)"));
    EXPECT_EQ(antworten.messages().size(), 1);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Kopf, DieZahlartBeimVerlassen)
{
    öffnen();
    QComboBox *zahlart = box("cboZahlart");
    struct Fall {
        const char *getippt;
        const char *danach;
    };
    for (const Fall &f : {Fall{"  ", "Ohne"}, Fall{"Scheck \"A", "Scheck \"A\""}, Fall{"\"a\"", "\"a\""}}) {
        zahlart->setFocus();
        plat::setText(zahlart, QString::fromUtf8(f.getippt));
        w("txtReText")->setFocus();
        EXPECT_EQ(fenster.cboZahlart(), QString::fromUtf8(f.danach)) << f.getippt;
    }
    // Entered with Tab, the boxes of the header select their whole text.
    for (const char *name : {"cboZahlart", "cboRabatt", "cboRabattText"}) {
        plat::setText(box(name), QStringLiteral("EC-Karte"));
        w("txtReText")->setFocus();
        box(name)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(box(name)->lineEdit()->selectedText(), QStringLiteral("EC-Karte")) << name;
    }
}

// --- Date --------------------------------------------------------------------------------------

TEST_F(Kopf, DasRechnungsdatum)
{
    öffnen();
    QWidget *datum = w("txtDatumRechnung");
    fenster.txtDatumRechnungSetzen(QStringLiteral("28.02.2026"));
    tippen(datum, QStringLiteral("+"));
    EXPECT_EQ(fenster.txtDatumRechnung(), QStringLiteral("01.03.2026"));
    tippen(datum, QStringLiteral("-"));
    EXPECT_EQ(fenster.txtDatumRechnung(), QStringLiteral("28.02.2026"));
    for (const char *ungültig : {"", "31.02.2026"}) {
        fenster.txtDatumRechnungSetzen(QString::fromUtf8(ungültig));
        tippen(datum, QStringLiteral("+-"));
        EXPECT_EQ(fenster.txtDatumRechnung(), QString::fromUtf8(ungültig));
    }
    fenster.txtDatumRechnungSetzen(QString());
    tippen(datum, QStringLiteral("1a.3/x26"));
    EXPECT_EQ(fenster.txtDatumRechnung(), QStringLiteral("1.326"));

    // Leaving an invalid date keeps the focus; an empty field is left quietly.
    fenster.txtDatumRechnungSetzen(QStringLiteral("31.02.2026"));
    datum->setFocus();
    antworten.answer(plat::vbOK);
    w("cboZahlart")->setFocus();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Bitte überprüfen Sie das Datum."));
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Pension Seeblick"));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_TRUE(datum->hasFocus());
    fenster.txtDatumRechnungSetzen(QString());
    w("cboZahlart")->setFocus();
    EXPECT_TRUE(w("cboZahlart")->hasFocus());
    EXPECT_EQ(antworten.messages().size(), 1);
    EXPECT_FALSE(antworten.unexpected());
}

// --- Deposit and payment-term options -----------------------------------------------------------

TEST_F(Kopf, AnzahlungUndZahlungsziele)
{
    öffnen();
    QWidget *anzahlung = w("chAnzahlung");
    fenster.chAnzahlungSetzen(true);
    EXPECT_TRUE(aktiv("opBerechnung", 0));
    fenster.chAnzahlungSetzen(false);
    EXPECT_FALSE(aktiv("opBerechnung", 2));
    EXPECT_TRUE(aktiv("frAnzahlung"));

    // F2 and the right button ask for the opening default.
    const auto vorgabe = [this] {
        return wert(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = 'RechnungAnzahlung'"));
    };
    antworten.answer(plat::vbCancel).answer(plat::vbYes).answer(plat::vbNo);
    taste(anzahlung, Qt::Key_F2);
    EXPECT_TRUE(vorgabe().isNull());
    taste(anzahlung, Qt::Key_F2);
    EXPECT_EQ(vorgabe().toString(), QStringLiteral("Ja"));
    EXPECT_EQ(strRechnungAnzahlung, QStringLiteral("Ja"));
    EXPECT_FALSE(fenster.chAnzahlung());
    QTest::mouseClick(anzahlung, Qt::RightButton);
    EXPECT_EQ(vorgabe().toString(), QStringLiteral("Nein"));
    EXPECT_EQ(strRechnungAnzahlung, QStringLiteral("Nein"));
    ASSERT_EQ(antworten.messages().size(), 3);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Vorgabe beim Öffnen"));
    EXPECT_EQ(antworten.messages()[0].text,
              QStringLiteral("Mit diesem Dialog können Sie einstellen, ob das Rechnungsformular beim Öffnen an dieser "
                             "Stelle ein Häkchen hat oder nicht. Wählen Sie 'Ja' für ein Öffnen mit Häkchen oder "
                             "'Nein' für ein Öffnen ohne Häkchen."));

    // Each option sets the basis handed to the invoice object.
    fenster.chAnzahlungSetzen(true);
    const char *bezüge[] = {"Rechnungsdatum", "Reiseantritt", "Geteilt"};
    for (int i : {2, 0, 1}) {
        QTest::mouseClick(w("opBerechnung", i), Qt::LeftButton);
        EXPECT_EQ(objRechnung().BezugZahlungsziel, QString::fromUtf8(bezüge[i]));
    }
    // F2 on option 0 while "geteilt" is chosen stores the chosen option.
    fenster.opBerechnungSetzen(2);
    antworten.answer(plat::vbCancel).answer(plat::vbOK);
    taste(w("opBerechnung", 0), Qt::Key_F2);
    EXPECT_TRUE(wert(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = 'RechnungAnzBerechnung'")).isNull());
    fenster.opBerechnungSetzen(2);
    taste(w("opBerechnung", 0), Qt::Key_F2);
    EXPECT_EQ(wert(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = 'RechnungAnzBerechnung'")).toString(),
              QStringLiteral("2"));
    neuLaden();
    EXPECT_EQ(fenster.opBerechnung(), 2);
    EXPECT_FALSE(antworten.unexpected());
}

// --- Help lines --------------------------------------------------------------------------------

TEST_F(Kopf, Hilfezeilen)
{
    öffnen();
    fenster.chAnzahlungSetzen(true);
    struct Fall {
        const char *name;
        int index;
        const char *text;
    };
    for (const Fall &f : {
             Fall{"cmdSpeichern", -1,
                  "Speichert Änderungen oder neue Daten für Zusatzposten der Rechnung,  einschließlich der gewählten "
                  "Rechnungsadresse."},
             Fall{"cmdAdressZU", -1,
                  "Speichert die nebenstehende Adresse als Rechnungsadresse für den/die gewählten "
                  "Eintra(ä)g(e).Bereits abgerechnete Posten und Reservierungen werden nicht berücksichtigt."},
             Fall{"opBerechnung", 1,
                  "Berechnet die Anzahlung und Restzahlung unter Verwendung des Anreisedartums.Sie können die Vorgabe "
                  "mit der rechten Maustaste ändern."},
             Fall{"txtDatum", -1, "Sie können das Datum um einen Tag ändern mit den Tasten \"-\" bzw. \"+\"."},
             Fall{"Label2", 3, "Einträge hinzufügen mit der 'Enter-Taste'. Löschen von Einträgen mit 'F2'."},
             Fall{"opAnzeige", 1,
                  "Klicken Sie hier und drücken danach die Taste 'F2', um einzustellen, ob das Rechnungsformular beim "
                  "Öffnen alle Posten auch für zugehörende Blockbuchungen anzeigen soll oder ob nur die Posten einer "
                  "Reservierung angezeigt werden sollen."},
         }) {
        hilfeBewegen(w(f.name, f.index));
        EXPECT_EQ(hilfe(), QString::fromUtf8(f.text)) << f.name;
    }

    // The invoice number leaves the line; the surface empties it.
    hilfeBewegen(w("cmdSpeichern"));
    hilfeBewegen(w("txtRenummer"));
    EXPECT_TRUE(hilfe().startsWith(QStringLiteral("Speichert Änderungen")));
    hilfeBewegen(fenster.Dialog()->findChild<QWidget *>(QStringLiteral("Fläche")));
    EXPECT_EQ(hilfe(), QString());
    hilfeBewegen(w("cmdSchliessen"));
    hilfeBewegen(w("Frame1"));
    EXPECT_EQ(hilfe(), QString());

    // A disabled field's frame shows its text.
    for (const char *name : {"txtGäste", "txtDatBis"})
        w(name)->setEnabled(false);
    const QPoint mitte = w("txtDatBis")->rect().center();
    QTest::mouseMove(w("txtDatBis"), mitte);
    QTest::mouseMove(w("txtGäste"), w("txtGäste")->rect().center());
    EXPECT_EQ(hilfe(), QStringLiteral("Anzahl der Gäste für aufgeteilte Reservierungen. Diese Angabe wird in der "
                                      "Statistik ausgewertet."));
    QTest::mouseMove(w("txtDatBis"), mitte);
    EXPECT_EQ(hilfe(), QStringLiteral("Abreisedatum für aufgeteilte Reservierungen."));
}

} // namespace
