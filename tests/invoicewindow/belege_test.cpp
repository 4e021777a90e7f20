// Creating, printing and cancelling invoices, confirmations and offers from
// the invoice window, on the small hotel with item 101 billed to address 1,
// the real invoicing core and a recorder around the document engine's calls.
#include "tests/invoicewindow/rechnungsfenstertest.h"

#include "tests/documents/druckbild.h"

#include "data/databasefiles.h"
#include "main/invoicing/druckoptionen.h"
#include "main/invoicing/frmabrechnen.h"
#include "main/startup/installation.h"
#include "main/startup/standardwerte.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "tests/support/eingabe.h"
#include "tests/support/shippedfolder.h"
#include "main/startup/zahlungsfenster.h"

#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/word/engine.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace stavenor;

namespace {

constexpr qint32 kLachs = 0xA4BBFF;
constexpr qint32 kGrün = 0xADFF95;

class Belege : public RechnungsfensterTest {
protected:
    Rechnungsfenster::Belegdruck echt = Rechnungsfenster::BelegdruckAufrufe();
    // The engine's calls in order: "Drucken(True,False,3)", "Vorlage(\rechnung.doc)".
    QStringList aufrufe;
    // What the next merge-data calls answer; empty: the real engine's answer.
    std::optional<Belegdaten> druckErgebnis;
    // The documents the settle dialog was opened for; it is closed unanswered.
    QList<qint32> abgerechnet;
    // The amount the settle dialog proposed, each time it was opened.
    QStringList vorgeschlagen;
    QTimer wächter;

    void SetUp() override
    {
        RechnungsfensterTest::SetUp();
        wächter.setInterval(1);
        QObject::connect(&wächter, &QTimer::timeout, [this] {
            if (auto *dialog = dynamic_cast<frmAbrechnen *>(QApplication::activeModalWidget())) {
                abgerechnet << dialog->idRechnung;
                vorgeschlagen << dialog->txtBetrag()->text();
                dialog->cmdAbrrechen()->click();
            }
        });
        wächter.start();
        frmRechnungPo::Einsetzen(&fenster);
        // What the merge data read: the workstation's database and the sender.
        ASSERT_TRUE(QFile::copy(testsupport::shippedFolder() + QLatin1Char('/') + data::kBeispiel,
                                env.file(data::kBeispiel)));
        QFile::setPermissions(env.file(data::kBeispiel), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        InstallationsnamenSetzen(0);
        einstellung(QStringLiteral("Belegungsarten"), QStringLiteral("Reserviert"));
        // The sender's text blocks in the order the standard settings make them.
        for (const char *name : {"Absender1", "Absender2", "Absender3", "Absender4", "Absender5", "Grußformel",
                                 "Brieftext", "Betreff", "Adresse", "Anrede", "PLZ", "EMAIL", "FAX", "Internet",
                                 "Telefon", "Bank", "DruckAnzahl", "WordProgramm"})
            fx.einfügen(QStringLiteral("tblTexte"),
                        felder({{"Textbaustein", QString::fromUtf8(name)}, {"Inhalt", QStringLiteral("Text")}}));
        fx.db().execute(QStringLiteral("UPDATE tbRePosten SET IDAdressePo = 1 WHERE IDRePosten = 101"));
        Rechnungsfenster::BelegdruckAufrufe() = {
            [this](bool b, bool a, qint32 n) {
                aufrufe << QStringLiteral("Drucken(%1,%2,%3)").arg(b ? "True" : "False", a ? "True" : "False").arg(n);
                const Belegdaten ok = echt.Drucken(b, a, n);
                return druckErgebnis ? *druckErgebnis : ok;
            },
            [this](const QString &vorlage) { aufrufe << QStringLiteral("Vorlage(") + vorlage + QLatin1Char(')'); }};
    }
    void TearDown() override
    {
        Rechnungsfenster::BelegdruckAufrufe() = echt;
        frmZahlung::Anzeige() = nullptr;
        DBBeispielDokumente.close();
        RechnungsfensterTest::TearDown();
        TestRechnungsfensterEinsetzen();
        strZahlungR.clear();
        MitHeutigemDatum = false;
    }

    QWidget *w(const char *name, int index = -1) { return fenster.Steuerelement(QString::fromUtf8(name), index); }
    QString text(const char *name) { return fenster.Text(QString::fromUtf8(name)); }
    void drücken(const char *name, int index = -1)
    {
        auto *k = qobject_cast<QPushButton *>(w(name, index));
        ASSERT_TRUE(k);
        emit k->clicked();
    }
    bool gewählt(const char *name, int index)
    {
        return qobject_cast<QRadioButton *>(w(name, index))->isChecked();
    }
    QString stand(qint32 id)
    {
        for (int r = 1; r < grid().Rows(); ++r)
            if (grid().TextMatrix(r, 0) == QString::number(id))
                return grid().TextMatrix(r, 5);
        return QStringLiteral("-");
    }
    QVariant dokumentfeld(const char *feld, qint32 nummer)
    {
        return wert(QStringLiteral("SELECT %1 FROM tbRechnungen WHERE ReNummer = ?").arg(QString::fromUtf8(feld)),
                    {nummer});
    }
    // The lines of a document: "B5", "P101" … by Reihenfolge.
    QStringList zeilenVon(qint32 nummer)
    {
        QStringList z;
        plat::db::Recordset rs = fx.db().openRecordset(
            QStringLiteral("SELECT IDBelegung, IDPostenRe FROM tbRechnungen_zu_Posten WHERE IDRechnung = ? "
                           "ORDER BY Reihenfolge"),
            {nummer});
        for (; !rs.eof(); rs.moveNext())
            z << (rs.value(0).toInt() != 0 ? QStringLiteral("B") + rs.value(0).toString()
                                           : QStringLiteral("P") + rs.value(1).toString());
        return z;
    }
    int dokumente() { return fx.anzahl(QStringLiteral("tbRechnungen")); }
    qint32 neuesteNummer() { return wert(QStringLiteral("SELECT max(ReNummer) FROM tbRechnungen")).toInt(); }
    // Offer 3 ("A 0003") holding 5, 101 and 8.
    void angebot3()
    {
        fx.dokument(3, felder({{"DatumRe", QDate(2026, 3, 1)}, {"Renummer_eigen", "A 0003"}, {"IST_Rechnung", "A"},
                               {"BesZaehler", 3}, {"IDAdresseRe", 1}}));
        fx.zeile(3, 5, 0);
        fx.zeile(3, 0, 101);
        fx.zeile(3, 8, 0);
    }
    QStringList meldungen() { return antworten.messageTexts(); }
    // A trigger of the shared-data file that refuses a write.
    void sperre(const char *trigger)
    {
        plat::db::Database z = plat::db::Database::open(env.file(data::kZentral), plat::db::passwordConnect());
        z.execute(QString::fromUtf8(trigger));
    }
    int abgerechnetB(qint32 id)
    {
        return wert(QStringLiteral("SELECT Abgerechnet FROM tblBelegung WHERE ID = ?"), {id}).toInt();
    }
    QString abgerechnetPo(qint32 id)
    {
        return wert(QStringLiteral("SELECT AbgerechnetPo FROM tbRePosten WHERE IDRePosten = ?"), {id}).toString();
    }
};

const QString kAufgeteilt =
    QStringLiteral("Für diesen Eintrag existiert keine Rechnung. Die Reservierung wurde aufgeteilt.");

TEST_F(Belege, RechnungImBlockMitAllenPosten)
{
    laden(5);
    ASSERT_EQ(fenster.cboGastNeu(), QStringLiteral("1"));
    drücken("cmdDrucken");
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(QLatin1Char('|')).toStdString();

    ASSERT_EQ(dokumente(), 1);
    const qint32 n = neuesteNummer();
    EXPECT_EQ(zeilenVon(n), (QStringList{"B5", "P101", "B8"}));
    EXPECT_EQ(dokumentfeld("IST_Rechnung", n).toString(), QStringLiteral("R"));
    EXPECT_DOUBLE_EQ(dokumentfeld("BetragBrutto", n).toDouble(), 466.5);
    // The VAT rows as printed: 57,24 at 19 % and 7,07 at 7 %.
    EXPECT_DOUBLE_EQ(dokumentfeld("BetragMWST", n).toDouble(), 64.31);
    for (qint32 id : {5, 101, 8})
        EXPECT_EQ(stand(id), QStringLiteral("Ja")) << id;
    EXPECT_EQ(stand(102), QStringLiteral("Warten"));
    EXPECT_EQ(stand(6), QStringLiteral("Nein"));
    EXPECT_TRUE(gewählt("opRePosten", 0)) << gewählt("opRePosten", 1);
    EXPECT_TRUE(gewählt("opAnzeige", 0)) << gewählt("opAnzeige", 1);
    EXPECT_EQ(fenster.txtReNummer_Eigen(), dokumentfeld("Renummer_eigen", n).toString());
    EXPECT_FALSE(fenster.txtReNummer_Eigen().isEmpty());
    EXPECT_EQ(aufrufe, (QStringList{QStringLiteral("Drucken(False,False,%1)").arg(n),
                                    QStringLiteral("Vorlage(\\rechnung.doc)")}));
    EXPECT_FALSE(DruckModusRechnung);
    EXPECT_TRUE(w("cmdDrucken")->isEnabled());
    // The pay button was salmon: the body settles the invoice now.
    EXPECT_TRUE(MitHeutigemDatum);
    EXPECT_EQ(abgerechnet, QList<qint32>{n});
}

TEST_F(Belege, EineReservierungOhnePreisWirdMit0Abgerechnet)
{
    // A stay of older data without price and price per night.
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Preis = NULL, PreisProNacht = NULL WHERE ID = 5"));
    laden(5);
    drücken("cmdDrucken");
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(dokumente(), 1);
    const qint32 n = neuesteNummer();
    EXPECT_EQ(zeilenVon(n), (QStringList{"B5", "P101", "B8"}));
    EXPECT_DOUBLE_EQ(dokumentfeld("BetragBrutto", n).toDouble(), 228);
    EXPECT_EQ(stand(5), QStringLiteral("Ja"));
}

TEST_F(Belege, EineAndereAdresseInDerErstenZeileWirdVerglichen)
{
    // The window opens on row 1; another address picked in the box and not
    // assigned is asked about before the invoice, as on every other row.
    struct Fall {
        int antwort;
        QStringList zeilen; // of the document made, none when empty
        const char *adresse;
    };
    const Fall fälle[] = {{plat::vbCancel, {}, "3"}, {plat::vbNo, {"B5", "P101", "B8"}, "1"}};
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.antwort);
        laden(5);
        ASSERT_EQ(grid().Row(), 1);
        fenster.cboGastNeuSetzen(QStringLiteral("3"));
        antworten.answer(f.antwort);
        drücken("cmdDrucken");
        ASSERT_FALSE(meldungen().isEmpty());
        EXPECT_EQ(meldungen().at(0), QStringLiteral("Geänderte Rechnungsadresse speichern?"));
        EXPECT_EQ(fenster.cboGastNeu(), QString::fromUtf8(f.adresse));
        EXPECT_EQ(dokumente(), f.zeilen.isEmpty() ? 0 : 1);
        if (!f.zeilen.isEmpty()) {
            EXPECT_EQ(zeilenVon(neuesteNummer()), f.zeilen);
        }
        EXPECT_FALSE(antworten.unexpected());
        antworten.clear();
    }
}

TEST_F(Belege, DerLaufSchreibtSummenUndDokumentNurFürDieNeueNummer)
{
    // The current row is held back; the other open row of its address is
    // billed, and the document and its totals are those of its number.
    laden(5);
    grid().setRow(3);
    ASSERT_EQ(fenster.Text(QStringLiteral("txtID")), QStringLiteral("102"));
    drücken("cmdDrucken");
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(dokumente(), 1);
    const qint32 n = neuesteNummer();
    ASSERT_NE(n, 0);
    EXPECT_EQ(zeilenVon(n), QStringList{"B6"});
    EXPECT_DOUBLE_EQ(dokumentfeld("BetragBrutto", n).toDouble(), 190);
    ASSERT_FALSE(aufrufe.isEmpty());
    EXPECT_EQ(aufrufe.at(0), QStringLiteral("Drucken(False,False,%1)").arg(n));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtRenummer")), QString::number(n));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Belege, EineRechnungAb2031BehältIhrJahr)
{
    // The window's date fields are read back as dates: today's date keeps
    // its century in 2031.
    plat::FesteUhr später(QDate(2031, 3, 10));
    laden(5);
    EXPECT_EQ(plat::CDate(fenster.txtDatumRechnung()).date(), QDate(2031, 3, 10));
    EXPECT_EQ(plat::CDate(fenster.txtDatum()).date(), QDate(2031, 3, 10));
    drücken("cmdDrucken");
    ASSERT_EQ(dokumente(), 1);
    EXPECT_EQ(dokumentfeld("DatumRe", neuesteNummer()).toDate(), QDate(2031, 3, 10));
}

TEST_F(Belege, OhneMergeDatenWirdKeineVorlageGeöffnet)
{
    laden(5);
    druckErgebnis = Belegdaten::OhneDatei;
    drücken("cmdDrucken");
    ASSERT_EQ(dokumente(), 1);
    const qint32 n = neuesteNummer();
    EXPECT_EQ(zeilenVon(n), (QStringList{"B5", "P101", "B8"}));
    EXPECT_EQ(aufrufe, QStringList{QStringLiteral("Drucken(False,False,%1)").arg(n)});
    // The invoice keeps the totals its body stored.
    EXPECT_DOUBLE_EQ(dokumentfeld("BetragBrutto", n).toDouble(), 466.5);
    // The VAT rows as printed: 57,24 at 19 % and 7,07 at 7 %.
    EXPECT_DOUBLE_EQ(dokumentfeld("BetragMWST", n).toDouble(), 64.31);
    EXPECT_EQ(stand(5), QStringLiteral("Ja"));
}

// A run that ends before the body has its totals (here the sender block
// lacks its rows) takes its document back whole: nothing billed, no
// document, the payment unassigned, and the next run takes the same number.
TEST_F(Belege, EinFehlerVorDenBeträgenNimmtDasDokumentZurück)
{
    const qint32 zahlung = fx.zahlung(50, QDate(2026, 3, 2), QVariant(), 5);
    fx.db().execute(QStringLiteral("DELETE FROM tblTexte WHERE Textbaustein IN ('Bank', 'DruckAnzahl', 'WordProgramm')"));
    laden(5);
    antworten.answer(plat::vbOK);
    drücken("cmdDrucken");
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen()[0].startsWith(QStringLiteral("Der Textbaustein \"Bank\" fehlt"))) << meldungen()[0].toStdString();
    ASSERT_EQ(aufrufe.size(), 1);
    const QString versucht = aufrufe[0];
    EXPECT_EQ(dokumente(), 0);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen_zu_Posten")), 0);
    EXPECT_EQ(abgerechnetB(5), 0);
    EXPECT_EQ(abgerechnetB(8), 0);
    EXPECT_EQ(abgerechnetPo(101), QStringLiteral("Nein"));
    EXPECT_TRUE(wert(QStringLiteral("SELECT IdRechnung FROM tbZahlung WHERE IDZahlung = ?"), {zahlung}).isNull());
    for (qint32 id : {5, 101, 8})
        EXPECT_EQ(stand(id), QStringLiteral("Nein")) << id;
    EXPECT_EQ(fenster.txtRenummer(), QStringLiteral("0"));
    EXPECT_TRUE(fenster.txtBrutto().isEmpty());
    EXPECT_TRUE(abgerechnet.isEmpty());

    // With the rows there again the same press bills, under the same number.
    StandardtexteErgänzen(fx.db());
    aufrufe.clear();
    antworten.clear();
    drücken("cmdDrucken");
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(QLatin1Char('|')).toStdString();
    ASSERT_FALSE(aufrufe.isEmpty());
    EXPECT_EQ(aufrufe[0], versucht);
    ASSERT_EQ(dokumente(), 1);
    EXPECT_DOUBLE_EQ(dokumentfeld("BetragBrutto", neuesteNummer()).toDouble(), 466.5);
    EXPECT_EQ(stand(5), QStringLiteral("Ja"));
}

// A document that existed before the failed run is as it was.
TEST_F(Belege, EinAngebotBleibtNachEinemFehlerVorDenBeträgenWieEsWar)
{
    angebot3();
    fx.db().execute(QStringLiteral("DELETE FROM tblTexte"));
    laden(5);
    ASSERT_EQ(fenster.txtRenummer(), QStringLiteral("3"));
    antworten.answer(plat::vbOK);
    drücken("cmdEinzelRechnung", 2);
    ASSERT_EQ(meldungen().size(), 1) << meldungen().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dokumente(), 1);
    EXPECT_EQ(dokumentfeld("Renummer_eigen", 3).toString(), QStringLiteral("A 0003"));
    EXPECT_EQ(dokumentfeld("IST_Rechnung", 3).toString(), QStringLiteral("A"));
    EXPECT_EQ(dokumentfeld("BesZaehler", 3).toInt(), 3);
    EXPECT_EQ(zeilenVon(3), (QStringList{"B5", "P101", "B8"}));
    EXPECT_EQ(fenster.txtRenummer(), QStringLiteral("3"));
    EXPECT_EQ(fenster.txtReNummer_Eigen(), QStringLiteral("A 0003"));
    EXPECT_FALSE(BelegLaufAktiv);
}

TEST_F(Belege, NurWartendeZeilenGebenKeinDokument)
{
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 2 WHERE ID IN (5, 8)"));
    fx.db().execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Warten' WHERE IDRePosten = 101"));
    for (const char *knopf : {"cmdDrucken", "cmdEinzelRechnung"}) {
        laden(5);
        antworten.answer(plat::vbOK);
        drücken(knopf, QByteArray(knopf) == "cmdDrucken" ? -1 : 0);
        EXPECT_EQ(meldungen(),
                  QStringList{QStringLiteral("Es wurden keine Einträge gefunden, die abgerechnet werden können. "
                                             "Überprüfen Sie bitte die Einträge 'warten'.")});
        EXPECT_EQ(dokumente(), 0);
        EXPECT_TRUE(aufrufe.isEmpty());
        EXPECT_TRUE(abgerechnet.isEmpty());
        antworten.clear();
        fenster.Entladen();
    }
}

TEST_F(Belege, EineBestehendeRechnungWirdNurNeuGedruckt)
{
    fx.dokument(12, felder({{"DatumRe", QDate(2026, 3, 6)}, {"Renummer_eigen", "R 0012"}, {"IST_Rechnung", "R"},
                            {"ReZaehler", 12}, {"BetragBrutto", 466.5}}));
    for (auto [b, p] : {std::pair{5, 0}, {0, 101}, {8, 0}})
        fx.zeile(12, b, p);
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID IN (5, 8)"));
    fx.db().execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Ja' WHERE IDRePosten = 101"));
    laden(5);
    ASSERT_FALSE(w("txtReNummer_Eigen")->isEnabled());
    drücken("cmdDrucken");
    EXPECT_EQ(dokumente(), 1);
    EXPECT_EQ(zeilenVon(12), (QStringList{"B5", "P101", "B8"}));
    EXPECT_EQ(aufrufe, (QStringList{"Drucken(False,False,12)", "Vorlage(\\rechnung.doc)"}));
}

// With the print option "Zahlung" a payment without invoice that the run
// would leave unassigned stops it: one of a reservation reached only through
// an item of the billing address (the payments of a reservation billed as a
// row go to the invoice with it).
TEST_F(Belege, NichtZugeordneteZahlungen)
{
    strZahlungR = QStringLiteral("Ja");
    fx.db().execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Nein' WHERE IDRePosten = 102"));
    const qint32 zahlung = fx.zahlung(5, QDate(2026, 3, 2), QVariant(), 5);
    const QString frage = QStringLiteral("Die Rechnung kann noch nicht gedruckt werden, weil es noch nicht zugeordnete "
                                         "Zahlungen gibt. Möchten Sie jetzt die Rechnung ohne Druck erstellen?");

    // No changes nothing.
    laden(6);
    klicken(6);
    ASSERT_EQ(fenster.cboGastNeu(), QStringLiteral("3"));
    antworten.answer(plat::vbNo);
    drücken("cmdDrucken");
    ASSERT_EQ(antworten.messages().size(), 1);
    const plat::DialogRecord m = antworten.messages().at(0);
    EXPECT_EQ(m.text, frage);
    EXPECT_EQ(m.title, QStringLiteral("Konflikte mit Zahlungen"));
    EXPECT_EQ(m.buttons, plat::Buttons::YesNo);
    EXPECT_EQ(m.icon, plat::Icon::Question);
    EXPECT_EQ(dokumente(), 0);
    EXPECT_TRUE(aufrufe.isEmpty());

    // Yes creates the invoice without template and settle dialog.
    antworten.clear();
    antworten.answer(plat::vbYes);
    drücken("cmdDrucken");
    EXPECT_EQ(meldungen(), QStringList{frage});
    ASSERT_EQ(dokumente(), 1);
    const qint32 n = neuesteNummer();
    EXPECT_EQ(zeilenVon(n), (QStringList{"P102", "B6"}));
    EXPECT_EQ(aufrufe, QStringList{QStringLiteral("Drucken(False,False,%1)").arg(n)});
    EXPECT_TRUE(abgerechnet.isEmpty());
    EXPECT_FALSE(MitHeutigemDatum);
    EXPECT_EQ(stand(6), QStringLiteral("Ja"));
    EXPECT_TRUE(wert(QStringLiteral("SELECT IdRechnung FROM tbZahlung WHERE IDZahlung = ?"), {zahlung}).isNull());

    // The row of the invoice: the payments are to be assigned first.
    aufrufe.clear();
    antworten.clear();
    antworten.answer(plat::vbOK);
    ZahlungMerker2 = true;
    bool gezeigt = false;
    frmZahlung::Anzeige() = [&](frmZahlung &z) {
        gezeigt = true;
        EXPECT_FALSE(ZahlungMerker2);
        EXPECT_EQ(ZahlungModus, QStringLiteral("IDBelegung"));
        EXPECT_EQ(z.IDBelegungbeiTeilzahlung, 6);
    };
    klicken(6);
    drücken("cmdDrucken");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).text,
              QStringLiteral("Die Rechnung kann noch nicht gedruckt werden, weil es noch nicht zugeordnete Zahlungen "
                             "gibt. Ordnen Sie zunächst die Zahlungen zu."));
    EXPECT_EQ(antworten.messages().at(0).icon, plat::Icon::Critical);
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(aufrufe.isEmpty());
    EXPECT_EQ(dokumente(), 1);
}

// A deposit booked on the reservation before any invoice goes to the
// invoice that bills the reservation, with or without extra items and
// whatever the print option "Zahlung": the settle dialog proposes the rest.
TEST_F(Belege, DieAnzahlungDerReservierungGehtAufIhreRechnung)
{
    struct Fall {
        bool zahlungDrucken;
        bool minibar;
        const char *rest;
    };
    for (const Fall &f : {Fall{false, true, "150,00"}, Fall{true, true, "150,00"}, Fall{false, false, "140,00"},
                          Fall{true, false, "140,00"}}) {
        SCOPED_TRACE(testing::Message() << f.zahlungDrucken << f.minibar);
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten"));
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen"));
        fx.db().execute(QStringLiteral("DELETE FROM tbZahlung"));
        fx.db().execute(QStringLiteral("DELETE FROM tbRePosten WHERE IDBelegung = 6"));
        fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 0"));
        if (f.minibar)
            fx.posten(6, felder({{"IDRePosten", 104}, {"ArtikelPo", "Minibar"}, {"MengePo", 1}, {"PreisPo", 10.0},
                                 {"IDSteuerschlüssel", 1}, {"DatumPo", QDate(2026, 3, 3)}, {"IDAdressePo", 3},
                                 {"AbgerechnetPo", "Nein"}}));
        const qint32 anzahlung = fx.zahlung(50, QDate(2026, 2, 20), QVariant(), 6);
        strZahlungR = f.zahlungDrucken ? QStringLiteral("Ja") : QStringLiteral("Nein");
        antworten.clear();
        abgerechnet.clear();
        vorgeschlagen.clear();
        laden(6);
        klicken(6);
        drücken("cmdDrucken");
        EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(dokumente(), 1);
        const qint32 n = neuesteNummer();
        EXPECT_EQ(zeilenVon(n), f.minibar ? (QStringList{"B6", "P104"}) : QStringList{"B6"});
        EXPECT_EQ(wert(QStringLiteral("SELECT IdRechnung FROM tbZahlung WHERE IDZahlung = ?"), {anzahlung}).toInt(), n);
        EXPECT_EQ(abgerechnet, QList<qint32>{n});
        EXPECT_EQ(vorgeschlagen, QStringList{QString::fromUtf8(f.rest)});
        fenster.Entladen();
    }
}

TEST_F(Belege, RabattUndBeträge)
{
    struct Fall {
        const char *art, *betrag, *text, *feld;
        double gespeichert;
        double brutto; // the body's total, by its rounding; a cash discount is not taken off
    };
    const Fall fälle[] = {
        {"Prozent", "5,5", "Rabatt", "Rabatt_Proz", 5.5, 440.84},
        {"Betrag", "10", "Skonto", "Skonto_Proz", 10, 466.5},
        {"Betrag", "5", "O'Brien-Rabatt", "Rabatt_Betrag", 5, 466.5 - 5 * 1.19},
        // 119,00 off the gross, spread over 19 % and 7 %: the document keeps
        // the net that fell.
        {"Betrag (brutto)", "119", "Rabatt", "Rabatt_Betrag", 102.59, 466.5 - 119},
    };
    for (const Fall &f : fälle) {
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten"));
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen"));
        fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 0"));
        fx.db().execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Nein' WHERE IDRePosten = 101"));
        laden(5);
        fenster.cboRabattSetzen(QString::fromUtf8(f.art));
        fenster.cboRabatt_betragSetzen(QString::fromUtf8(f.betrag));
        fenster.cboRabattTextSetzen(QString::fromUtf8(f.text));
        drücken("cmdEinzelRechnung", 0);
        EXPECT_TRUE(meldungen().isEmpty()) << f.art;
        const qint32 n = neuesteNummer();
        EXPECT_NEAR(dokumentfeld(f.feld, n).toDouble(), f.gespeichert, 1e-9) << f.art;
        EXPECT_EQ(dokumentfeld("Rabatt_Bezeichnung", n).toString(), QString::fromUtf8(f.text)) << f.art;
        EXPECT_NEAR(dokumentfeld("BetragBrutto", n).toDouble(), f.brutto, 0.006) << f.art;
        fenster.Entladen();
    }
}

TEST_F(Belege, BruttorabattNachDemSatzDesBelegdatums)
{
    fx.db().execute(QStringLiteral("UPDATE tbSteuerschluessel SET GUeltigseit = ? WHERE IDSteuerschluessel = 1"),
                    {QDate(2021, 1, 1)});
    fx.mwst(3, 16, QDate(2020, 7, 1), QDate(2020, 12, 31), QVariant(), true, QDate(2021, 1, 1));
    laden(5);
    fenster.txtDatumRechnungSetzen(QStringLiteral("15.09.2020"));
    fenster.cboRabattSetzen(QStringLiteral("Betrag (brutto)"));
    fenster.cboRabatt_betragSetzen(QStringLiteral("116"));
    drücken("cmdEinzelRechnung", 0);
    // The total falls by the amount typed; the net kept is what fell at
    // 16 % and 7 %.
    EXPECT_DOUBLE_EQ(dokumentfeld("BetragBrutto", neuesteNummer()).toDouble(), 466.5 - 116);
    EXPECT_DOUBLE_EQ(dokumentfeld("Rabatt_Betrag", neuesteNummer()).toDouble(), 101.94);
}

TEST_F(Belege, BeträgeAbTausendWerdenNachDeutscherRegelGelesen)
{
    fx.posten(6, felder({{"IDRePosten", 104}, {"ArtikelPo", "Tagungspauschale"}, {"MengePo", 1}, {"PreisPo", 1000.0},
                         {"IDSteuerschlüssel", 1}, {"DatumPo", QDate(2026, 3, 2)}, {"IDAdressePo", 3},
                         {"AbgerechnetPo", "Nein"}}));
    laden(6);
    klicken(6);
    ASSERT_EQ(fenster.cboGastNeu(), QStringLiteral("3"));
    drücken("cmdEinzelRechnung", 0);
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(QLatin1Char('|')).toStdString();
    const qint32 n = neuesteNummer();
    EXPECT_EQ(zeilenVon(n), (QStringList{"B6", "P104"}));
    EXPECT_DOUBLE_EQ(dokumentfeld("BetragBrutto", n).toDouble(), 1190);
    EXPECT_EQ(fenster.txtBrutto(), QStringLiteral("1.190,00"));
}

TEST_F(Belege, BestätigungAusEinemAngebot)
{
    angebot3();
    laden(5);
    ASSERT_EQ(fenster.txtRenummer(), QStringLiteral("3"));
    ASSERT_EQ(fenster.txtReNummer_Eigen(), QStringLiteral("A 0003"));
    fenster.chAnzahlungSetzen(true);
    drücken("cmdEinzelRechnung", 2);
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(QLatin1Char('|')).toStdString();

    EXPECT_EQ(dokumente(), 1);
    EXPECT_EQ(dokumentfeld("Renummer_eigen", 3).toString(), QStringLiteral("B 0003"));
    EXPECT_EQ(dokumentfeld("IST_Rechnung", 3).toString(), QStringLiteral("B"));
    EXPECT_EQ(zeilenVon(3), (QStringList{"B5", "P101", "B8"}));
    for (qint32 id : {5, 101, 8})
        EXPECT_EQ(stand(id), QStringLiteral("Nein")) << id;
    EXPECT_EQ(abgerechnetB(5), 0);
    EXPECT_EQ(aufrufe, (QStringList{"Drucken(True,False,3)", "Drucken(False,False,3)", "Vorlage(\\Bestät.doc)"}));
    EXPECT_TRUE(fenster.chAnzahlung());
    EXPECT_FALSE(BelegLaufAktiv);
    EXPECT_TRUE(abgerechnet.isEmpty());
}

TEST_F(Belege, AngebotImAngebotsfenster)
{
    struct Fall {
        const char *eigen, *danach;
    };
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET AnzahlÜbernachtungen = 2, PreisProNacht = 50, Preis = 100, "
                                   "AnzahlGäste = 1 WHERE ID = 7"));
    fx.db().execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Nein' WHERE IDRePosten = 103"));
    for (const Fall &f : {Fall{"0", nullptr}, Fall{"B 0005", "A 0005"}, Fall{"7", "A"}}) {
        SCOPED_TRACE(f.eigen);
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten"));
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen"));
        aufrufe.clear();
        laden(7, true);
        fenster.chAnzahlungSetzen(true);
        fenster.txtReNummer_EigenSetzen(QString::fromUtf8(f.eigen));
        drücken("cmdAngebot");
        EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(dokumente(), 1);
        const qint32 n = neuesteNummer();
        EXPECT_EQ(dokumentfeld("IST_Rechnung", n).toString(), QStringLiteral("A"));
        // An item without a billing address of its own stays out of the run.
        EXPECT_EQ(zeilenVon(n), QStringList{"B7"});
        if (f.danach) {
            EXPECT_EQ(dokumentfeld("Renummer_eigen", n).toString(), QString::fromUtf8(f.danach));
        }
        EXPECT_EQ(aufrufe.last(), QStringLiteral("Vorlage(\\VarAngebot.doc)"));
        EXPECT_FALSE(aufrufe.contains(QStringLiteral("Vorlage(\\rechnung.doc)")));
        EXPECT_EQ(stand(103), QStringLiteral("Nein"));
        EXPECT_FALSE(fenster.chAnzahlung());
        EXPECT_FALSE(w("cmdAngebot")->isHidden());
        fenster.Entladen();
    }
}

TEST_F(Belege, HeutigesDatumFürEineBestätigungsnummer)
{
    laden(5);
    fenster.txtReNummer_EigenSetzen(QStringLiteral("b 7"));
    fenster.txtDatumRechnungSetzen(QStringLiteral("01.03.2026"));
    antworten.answer(plat::vbYes);
    drücken("cmdEinzelRechnung", 0);
    ASSERT_FALSE(antworten.messages().isEmpty());
    const plat::DialogRecord frage = antworten.messages().at(0);
    EXPECT_EQ(frage.text, QStringLiteral("Heutiges Datum benutzen?"));
    EXPECT_EQ(frage.buttons, plat::Buttons::YesNo);
    EXPECT_EQ(frage.icon, plat::Icon::None);
    EXPECT_EQ(frage.title, plat::applicationTitle());
    EXPECT_EQ(dokumentfeld("DatumRe", neuesteNummer()).toDate(), QDate(2026, 3, 10));

    // Today's date, another first letter or no valid date ask nothing.
    for (const auto &[eigen, datum] : {std::pair{"b 7", "10.03.2026"}, {"R 7", "01.03.2026"}, {"B 7", "32.03.2026"}}) {
        fenster.Entladen();
        antworten.clear();
        laden(6);
        fenster.txtReNummer_EigenSetzen(QString::fromUtf8(eigen));
        fenster.txtDatumRechnungSetzen(QString::fromUtf8(datum));
        antworten.answer(plat::vbNo);
        drücken("cmdEinzelRechnung", 1);
        EXPECT_FALSE(meldungen().contains(QStringLiteral("Heutiges Datum benutzen?"))) << eigen << datum;
    }
}

TEST_F(Belege, StornoEinerRechnung)
{
    laden(5);
    drücken("cmdEinzelRechnung", 0);
    const qint32 n = neuesteNummer();
    ASSERT_EQ(zeilenVon(n), (QStringList{"B5", "P101", "B8"}));
    const qint32 zahlung = fx.zahlung(50, QDate(2026, 3, 5), n, 5);
    klicken(5);
    ASSERT_TRUE(fenster.txtReNummer_Eigen().startsWith(QLatin1Char('R')));

    // No only refreshes.
    antworten.answer(plat::vbNo);
    drücken("cmdEinzelRechnung", 1);
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Möchen Sie die Rechnung stornieren?")});
    EXPECT_EQ(dokumente(), 1);

    antworten.clear();
    antworten.answer(plat::vbYes);
    drücken("cmdEinzelRechnung", 1);
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Möchen Sie die Rechnung stornieren?")});
    EXPECT_EQ(dokumente(), 0);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen_zu_Posten")), 0);
    EXPECT_EQ(abgerechnetB(5), 0);
    EXPECT_EQ(abgerechnetB(8), 0);
    EXPECT_EQ(abgerechnetPo(101), QStringLiteral("Nein"));
    EXPECT_TRUE(wert(QStringLiteral("SELECT IdRechnung FROM tbZahlung WHERE IDZahlung = ?"), {zahlung}).isNull());
    EXPECT_EQ(fenster.cboZahlart(), QStringLiteral("Bar"));
    EXPECT_EQ(fenster.cboRabatt(), QStringLiteral("Betrag"));
    EXPECT_EQ(fenster.cboRabattText(), QStringLiteral("Rabatt"));
    EXPECT_EQ(fenster.txtBrutto(), QString());
    EXPECT_EQ(fenster.txtMWST(), QString());
    EXPECT_FALSE(fenster.chAnzahlung());
    EXPECT_EQ(fenster.txtRenummer(), QStringLiteral("0"));
    EXPECT_EQ(stand(5), QStringLiteral("Nein"));
    EXPECT_FALSE(BelegLaufAktiv);
}

TEST_F(Belege, StornoUndErstellenOhneDokument)
{
    laden(5);
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    drücken("cmdEinzelRechnung", 1);
    EXPECT_EQ(meldungen(), (QStringList{QStringLiteral("Möchen Sie das Angebot stornieren?"),
                                        QStringLiteral("Dieser Posten wurde noch nicht abgerechnet.")}));

    // A row marked billed without a document: nothing is written or opened.
    fenster.Entladen();
    fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID = 5"));
    antworten.clear();
    laden(5);
    ASSERT_EQ(fenster.Text(QStringLiteral("txtStatus")), QStringLiteral("BG"));
    antworten.answer(plat::vbOK);
    drücken("cmdDrucken");
    EXPECT_EQ(meldungen(), QStringList{kAufgeteilt});
    EXPECT_EQ(dokumente(), 0);
    EXPECT_EQ(abgerechnetPo(101), QStringLiteral("Nein"));
    EXPECT_TRUE(aufrufe.isEmpty());
}

TEST_F(Belege, EineMisslungeneZuordnungBeendetDenLauf)
{
    angebot3();
    sperre("CREATE TRIGGER sperre BEFORE INSERT ON tbRechnungen_zu_Posten BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    laden(5);
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    drücken("cmdDrucken");
    ASSERT_FALSE(meldungen().isEmpty());
    EXPECT_EQ(meldungen().last(), QStringLiteral("Der Vorgang konnte nicht durchgeführt werden."));
    EXPECT_EQ(zeilenVon(3), (QStringList{"B5", "P101", "B8"}));
    EXPECT_EQ(dokumentfeld("IST_Rechnung", 3).toString(), QStringLiteral("A"));
    EXPECT_EQ(abgerechnetB(5), 0);
    EXPECT_TRUE(aufrufe.isEmpty());
    EXPECT_TRUE(abgerechnet.isEmpty());
    EXPECT_FALSE(DruckModusRechnung);
}

TEST_F(Belege, DieRechnungAlsGedrucktesDokument)
{
    druckbild::Drucker drucker;
    if (!drucker.vorhanden())
        GTEST_SKIP() << "LibreOffice (soffice) oder pdftotext ist nicht installiert";
    ASSERT_TRUE(QFile::copy(testsupport::shippedFolder() + QStringLiteral("/rechnung.docx"), env.file("rechnung.docx")));
    QStringList gezeigt;
    plat::word::setShowFunction([&](const QString &pfad) { gezeigt << pfad; });
    Rechnungsfenster::BelegdruckAufrufe().Vorlage = echt.Vorlage;
    laden(5);
    drücken("cmdDrucken");
    plat::word::setShowFunction(nullptr);
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(gezeigt.size(), 1);
    EXPECT_TRUE(gezeigt[0].endsWith(QStringLiteral(".docx"))) << gezeigt[0].toStdString();
    const QString text = drucker.text(gezeigt[0]).simplified();
    const QString nummer = dokumentfeld("Renummer_eigen", neuesteNummer()).toString().simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Rechnungsnummer: ") + nummer)) << nummer.toStdString() << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("466,50"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Wagner"))) << text.toStdString();
}

} // namespace

namespace {

// The invoice buttons pressed by their access keys with the focus in a
// header field: reservation 6 (billing address 3) shown with its stay row
// chosen, invoice 1 "R  0001 " holding reservation 5.
class Belegtasten : public Belege {
protected:
    const QString vergeben = QStringLiteral("R  0001 ");
    struct Weg {
        const char *name;
        Qt::Key taste;
        const char *knopf;
        int index;
    };
    static constexpr Weg wege[] = {{"Rechnung ohne Dr&uck", Qt::Key_U, "cmdEinzelRechnung", 0},
                                   {"&Rechnung", Qt::Key_R, "cmdDrucken", -1}};

    void vorbereiten()
    {
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten"));
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen"));
        fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 0"));
        fx.dokument(1, felder({{"DatumRe", QDate(2026, 3, 5)}, {"Renummer_eigen", vergeben}, {"IST_Rechnung", "R"},
                               {"ReZaehler", 1}, {"IDAdresseRe", 1}}));
        fx.zeile(1, 5, 0);
        fx.db().execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID = 5"));
        laden(6);
        fenster.Dialog()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.Dialog()));
        klicken(6);
        ASSERT_EQ(fenster.cboGastNeu(), QStringLiteral("3"));
        ASSERT_TRUE(w("txtReNummer_Eigen")->isEnabled());
        antworten.clear();
    }
    // The button's access key with the focus where it is; its click comes
    // once its animated press is over.
    void zugriffstaste(const Weg &weg)
    {
        auto *knopf = qobject_cast<QPushButton *>(w(weg.knopf, weg.index));
        QTest::keyClick(fenster.Dialog()->windowHandle(), weg.taste, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([knopf] { return !knopf->isDown(); }));
    }
    int mitNummer(const QString &eigen)
    {
        return wert(QStringLiteral("SELECT count(*) FROM tbRechnungen WHERE Renummer_eigen = ?"), {eigen}).toInt();
    }
    // The printed number of the document holding reservation 6.
    QString nummerVon6()
    {
        return wert(QStringLiteral("SELECT r.Renummer_eigen FROM tbRechnungen r INNER JOIN tbRechnungen_zu_Posten z ON "
                                   "z.IDRechnung = r.ReNummer WHERE z.IDBelegung = 6"))
            .toString();
    }
};

// A taken number typed into the own-number field is emptied before the run,
// as leaving the field empties it, whichever button's access key starts the
// invoice with the focus still in the field: the invoice gets a number of
// its own.
TEST_F(Belegtasten, EineVergebeneNummerGehtAnKeinenZweitenBeleg)
{
    for (const Weg &weg : wege) {
        SCOPED_TRACE(weg.name);
        vorbereiten();
        QWidget *eigen = w("txtReNummer_Eigen");
        testsupport::tippen(eigen, vergeben);
        ASSERT_EQ(fenster.txtReNummer_Eigen(), vergeben);
        EXPECT_EQ(plat::backColor(eigen), kLachs);
        zugriffstaste(weg);
        EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(mitNummer(vergeben), 1);
        EXPECT_EQ(zeilenVon(1), QStringList{QStringLiteral("B5")});
        EXPECT_EQ(abgerechnetB(6), 1);
        EXPECT_EQ(nummerVon6(), QStringLiteral("R  0002 "));
        EXPECT_EQ(fenster.txtReNummer_Eigen(), QStringLiteral("R  0002 "));
        EXPECT_FALSE(antworten.unexpected());
        EXPECT_TRUE(fenster.Entladen());
    }
}

// Two workstations type the same free number at once: the one that stores
// first gets it; the other's run finds it taken inside the transaction that
// would store its document, tells the user and stores nothing.
TEST_F(Belegtasten, EineZugleichGetippteNummerBekommtNurEinBeleg)
{
    const QString frei = QStringLiteral("R  0005 ");
    for (const Weg &weg : wege) {
        SCOPED_TRACE(weg.name);
        vorbereiten();
        QWidget *eigen = w("txtReNummer_Eigen");
        testsupport::tippen(eigen, frei);
        EXPECT_EQ(plat::backColor(eigen), kGrün);
        // The other workstation stores its document with that number now.
        {
            plat::db::Database zweite =
                plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
            zweite.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, Renummer_eigen, IST_Rechnung, "
                                          "ReZaehler, IDAdresseRe) VALUES (2, ?, 'R', 2, 4)"),
                           {frei});
            zweite.close();
        }
        antworten.answer(plat::vbOK);
        antworten.answer(plat::vbOK);
        zugriffstaste(weg);
        EXPECT_EQ(meldungen(),
                  (QStringList{QStringLiteral("Die Nummer 'R  0005 ' trägt bereits ein anderer Beleg. Bitte geben Sie "
                                              "eine andere Nummer ein."),
                               QStringLiteral("Der Vorgang konnte nicht durchgeführt werden.")}));
        EXPECT_EQ(mitNummer(frei), 1);
        EXPECT_EQ(dokumente(), 2);
        EXPECT_EQ(nummerVon6(), QString());
        EXPECT_EQ(abgerechnetB(6), 0);
        EXPECT_FALSE(antworten.unexpected());
        EXPECT_TRUE(fenster.Entladen());
    }
}

// A document date the date check refuses, typed last: either button's
// access key shows the field's message, keeps the focus there and makes no
// document.
TEST_F(Belegtasten, EinAbgelehntesBelegdatumGibtKeinenBeleg)
{
    for (const Weg &weg : wege) {
        SCOPED_TRACE(weg.name);
        vorbereiten();
        QWidget *datum = w("txtDatumRechnung");
        testsupport::tippen(datum, QStringLiteral("31.02.2026"));
        antworten.answer(plat::vbOK);
        zugriffstaste(weg);
        EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Bitte überprüfen Sie das Datum.")});
        EXPECT_EQ(dokumente(), 1);
        EXPECT_EQ(abgerechnetB(6), 0);
        EXPECT_EQ(text("txtDatumRechnung"), QStringLiteral("31.02.2026"));
        EXPECT_EQ(QApplication::focusWidget(), datum);
        EXPECT_FALSE(antworten.unexpected());
        fenster.TextSetzen(QStringLiteral("txtDatumRechnung"), QStringLiteral("10.03.2026"));
        EXPECT_TRUE(fenster.Entladen());
    }
}

} // namespace
