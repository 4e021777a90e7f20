// Arrival and departure of the day's first guest. Before it, the automatic
// meal calculation is switched on in the settings dialog and the guest's
// breakfast booked with its meal article in the reservation dialog, which
// posts it. Then through the plan's context menu: check in, check out with
// "Rechnung schreiben?" answered yes, the real invoice window with the stay
// and the breakfast, an extra article added and the invoice created: the
// next invoice number, the VAT, and the printed totals.
#include "tests/frontdesk/tag_support.h"

#include "main/invoicing/frmabrechnen.h"
#include "main/invoicewindow/frmrechnungpo.h"
#include "main/plan/plankontextmenue.h"
#include "main/plan/planzellen.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/settings/frmparameter.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/vbformat.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"
#include "platform/word/engine.h"
#include "tests/documents/druckbild.h"
#include "tests/frontdesk/tag_fenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QLocale>
#include <QMap>
#include <QMenu>

#include <cmath>
#include <memory>

using namespace stavenor;

namespace frontdesk {
namespace {

class Abreise : public ::testing::Test {
protected:
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    QStringList gezeigt;
    // The settle dialog the printed invoice opens is closed unanswered: the
    // payments are the next step's.
    QList<qint32> abgerechnet;
    QTimer wächter;

    void SetUp() override
    {
        ASSERT_TRUE(bereit());
        ASSERT_TRUE(stavenorLäuft(antworten));
        ASSERT_GT(tagWerte().ersteBuchung, 0) << "the booking step did not run";
        plat::word::setShowFunction([this](const QString &pfad) { gezeigt << pfad; });
        KontextmenüAnzeigen() = nullptr;
        wächter.setInterval(1);
        QObject::connect(&wächter, &QTimer::timeout, [this] {
            if (auto *dialog = dynamic_cast<frmAbrechnen *>(QApplication::activeModalWidget())) {
                abgerechnet << dialog->idRechnung;
                dialog->cmdAbrrechen()->click();
            }
        });
        wächter.start();
    }
    void TearDown() override
    {
        plat::word::setShowFunction(nullptr);
        Rechnungsfenster::BeimZeigen() = nullptr;
        frmReservierung::Instanz().Schließen();
    }

    // Runs the entry of the plan's context menu for the stay.
    void menü(const char *eintrag) { kontextmenüAusführen(tagWerte().ersteBuchung, eintrag); }
};

// The meal article the front desk books: breakfast, as the sample data has it.
const QString kFrühstück = QStringLiteral("Frühstück");

// The settings dialog's control of the loaded dialog.
QWidget *einstellung(const char *name)
{
    frmParameter *d = frmParameter::Geladen();
    QWidget *w = d ? d->Steuerelement(QString::fromUtf8(name)) : nullptr;
    EXPECT_NE(w, nullptr) << name;
    return w;
}

TEST_F(Abreise, E_DieAutomatischeVerpflegungBuchtDasFruehstueckDesErstenGastes)
{
    const qint32 id = tagWerte().ersteBuchung;
    const QString daten = kBeispieldaten;
    const QString wäsche = QStringLiteral("SELECT %1 FROM tblParameter WHERE Satz = 'Wäsche'");
    ASSERT_FALSE(VerpflegungAutomatisch) << "the sample data start with the meal calculation off";
    EXPECT_EQ(wert(daten, QStringLiteral("SELECT COUNT(*) FROM tbRePosten WHERE IDBelegung = ?"), {id}).toInt(), 0);

    // The settings dialog's display page: the box shows the calculation off;
    // the front desk ticks it and leaves with OK.
    int angezeigt = -1;
    antworten.clear();
    antworten.answer(plat::vbOK); // the note that other workstations must start anew
    menüeintrag("mnuDateiParameter", [&] {
        frmParameter *d = frmParameter::Geladen();
        ASSERT_NE(d, nullptr);
        d->SeiteWählen(frmParameter::Anzeige);
        QWidget *haken = einstellung("chVerpflegung");
        ASSERT_NE(haken, nullptr);
        ASSERT_TRUE(haken->isVisible());
        angezeigt = plat::checkValue(haken);
        if (angezeigt == 0)
            drücken(haken);
        drücken(einstellung("cmdOK"));
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmParameter::Geladen(), nullptr);
    EXPECT_EQ(angezeigt, 0) << "the dialog showed the meal calculation on while it was off";
    EXPECT_EQ(antworten.records().size(), 1) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(wert(daten, wäsche.arg(QStringLiteral("F10"))).toString(), "1");
    // The meal ticks of new reservations stay as they were: breakfast only.
    EXPECT_EQ((QStringList{wert(daten, wäsche.arg(QStringLiteral("F5"))).toString(),
                           wert(daten, wäsche.arg(QStringLiteral("F6"))).toString(),
                           wert(daten, wäsche.arg(QStringLiteral("F7"))).toString()}),
              (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}));
    ASSERT_NE(planfenster(), nullptr) << "the plan is back after the settings dialog";
    EXPECT_TRUE(VerpflegungAutomatisch);
    EXPECT_EQ(MittagVorgabe, 0);
    EXPECT_EQ(AbendVorgabe, 0);

    // The guest's stay before departure: breakfast ticked, its article
    // chosen, saved.
    NeueReservierung = false;
    frmReservierung::Instanz().lnIdBelegung = id;
    ReservierungsFenster *f = frmReservierung::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    QWidget *frühstück = f->Steuerelement(QStringLiteral("chFrühstück"));
    ASSERT_NE(frühstück, nullptr);
    if (plat::checkValue(frühstück) == 0)
        drücken(frühstück);
    auto *artikel = qobject_cast<QComboBox *>(f->Steuerelement(QStringLiteral("cboArtikel")));
    ASSERT_NE(artikel, nullptr);
    const int platz = artikel->findText(kFrühstück);
    ASSERT_GE(platz, 0) << "the meal articles offered: " << artikel->count();
    plat::setListIndex(artikel, platz);
    antworten.clear();
    drücken(f->Steuerelement(QStringLiteral("cmdReservieren")));
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    frmReservierung::Instanz().Schließen();

    // One meal posting: the article's name, price and VAT key, nights times
    // guests, the stay's dates and guest, not billed yet.
    plat::db::Database db = plat::db::Database::open(datei(daten), plat::db::passwordConnect());
    plat::db::Recordset stay = db.openRecordset(
        QStringLiteral("SELECT Von, Bis, AnzahlGäste, GastID, Frühstück, Mittag, Abendessen FROM tblBelegung "
                       "WHERE ID = ?"),
        {id});
    ASSERT_FALSE(stay.eof());
    const QDate von = stay.value(0).toDateTime().date(), bis = stay.value(1).toDateTime().date();
    const int gäste = stay.value(2).toInt();
    const qint32 gast = stay.value(3).toInt();
    EXPECT_TRUE(stay.value(4).toBool());
    EXPECT_FALSE(stay.value(5).toBool());
    EXPECT_FALSE(stay.value(6).toBool());
    stay.close();
    ASSERT_GT(gäste, 0);
    plat::db::Recordset art = db.openRecordset(
        QStringLiteral("SELECT IDArtKategorie, Preis, MWST_SL FROM tbArtKategorie WHERE ArtKategorie = ?"), {kFrühstück});
    ASSERT_FALSE(art.eof());
    const qint32 artikelId = art.value(0).toInt();
    const double preis = art.value(1).toDouble();
    const qint32 schlüssel = art.value(2).toInt();
    art.close();
    plat::db::Recordset p = db.openRecordset(
        QStringLiteral("SELECT IstVerpflegung, IDArtikel, ArtikelPo, MengePo, PreisPo, IDSteuerschlüssel, DatumPo, "
                       "DatumPoBis, IDAdressePo, AbgerechnetPo FROM tbRePosten WHERE IDBelegung = ?"),
        {id});
    ASSERT_FALSE(p.eof()) << "no meal posting";
    EXPECT_EQ(p.value(0).toInt(), 1);
    EXPECT_EQ(p.value(1).toInt(), artikelId);
    EXPECT_EQ(p.value(2).toString(), kFrühstück);
    EXPECT_EQ(p.value(3).toInt(), von.daysTo(bis) * gäste);
    EXPECT_DOUBLE_EQ(p.value(4).toDouble(), preis);
    EXPECT_EQ(p.value(5).toInt(), schlüssel);
    EXPECT_EQ(p.value(6).toDateTime().date(), von);
    EXPECT_EQ(p.value(7).toDateTime().date(), bis);
    EXPECT_EQ(p.value(8).toInt(), gast);
    EXPECT_EQ(p.value(9).toString(), "Nein");
    p.moveNext();
    EXPECT_TRUE(p.eof()) << "one meal posting for the stay";
}

// One item row of the invoice window, by its column headings (the columns
// without a heading by their number).
using Postenzeile = QMap<QString, QString>;
QList<Postenzeile> postenzeilen(const plat::FlexGrid &g)
{
    QList<Postenzeile> zeilen;
    for (int i = g.FixedRows(); i < g.Rows(); ++i) {
        Postenzeile z;
        for (int k = 0; k < g.Cols(); ++k) {
            const QString kopf = g.TextMatrix(0, k);
            z.insert(kopf.isEmpty() ? QString::number(k) : kopf, g.TextMatrix(i, k));
        }
        zeilen << z;
    }
    return zeilen;
}

QString betrag(double wert)
{
    return plat::Format(wert, QStringLiteral("#,##0.00"));
}

TEST_F(Abreise, E_CheckInCheckOutUndDieRechnungMitVerpflegungUndZusatzartikel)
{
    const qint32 id = tagWerte().ersteBuchung;
    const QString daten = kBeispieldaten;
    menü("mnuKontCheckIn");
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(wert(daten, QStringLiteral("SELECT Checked FROM tblBelegung WHERE ID = ?"), {id}).toBool());

    // The meal posting of the stay, and an extra article that is no meal.
    const qint32 mahlzeit =
        wert(daten, QStringLiteral("SELECT IDRePosten FROM tbRePosten WHERE IDBelegung = ? AND IstVerpflegung > 0"), {id})
            .toInt();
    ASSERT_GT(mahlzeit, 0) << "the meal step did not run";
    const QString mahlzeitMenge =
        wert(daten, QStringLiteral("SELECT MengePo FROM tbRePosten WHERE IDRePosten = ?"), {mahlzeit}).toString();
    const double mahlzeitBetrag =
        wert(daten, QStringLiteral("SELECT MengePo * PreisPo FROM tbRePosten WHERE IDRePosten = ?"), {mahlzeit}).toDouble();
    const QString mahlzeitSatz =
        wert(daten, QStringLiteral("SELECT s.Steuersatz FROM tbRePosten p JOIN tbSteuerschluessel s ON "
                                   "s.IDSteuerschluessel = p.IDSteuerschlüssel WHERE p.IDRePosten = ?"),
             {mahlzeit})
            .toString();
    const QString artikel = wert(daten, QStringLiteral("SELECT ArtKategorie FROM tbArtKategorie WHERE "
                                                       "COALESCE(istVerpflegung, 0) = 0 AND Preis > 0 "
                                                       "ORDER BY IDArtKategorie"))
                                .toString();
    ASSERT_FALSE(artikel.isEmpty());
    SCOPED_TRACE(artikel.toStdString());

    const qint32 höchsteVorher = wert(daten, QStringLiteral("SELECT MAX(ReNummer) FROM tbRechnungen")).toInt();
    const int dokumenteVorher = wert(daten, QStringLiteral("SELECT COUNT(*) FROM tbRechnungen")).toInt();
    QList<Postenzeile> geöffnet, gespeichert;
    const QDate anreise = wert(daten, QStringLiteral("SELECT Von FROM tblBelegung WHERE ID = ?"), {id}).toDateTime().date();
    QStringList meldungenImFenster;
    Rechnungsfenster::BeimZeigen() = [&](Rechnungsfenster &r) {
        plat::FlexGrid *g = r.ctrPosten();
        ASSERT_NE(g, nullptr);
        geöffnet = postenzeilen(*g);
        // The extra article from the list, once.
        auto *box = qobject_cast<QComboBox *>(r.Steuerelement(QStringLiteral("cboArtikel")));
        ASSERT_NE(box, nullptr);
        const int i = box->findText(artikel);
        ASSERT_GE(i, 0);
        plat::setListIndex(box, i);
        if (r.Text(QStringLiteral("txtDatum")).isEmpty())
            r.TextSetzen(QStringLiteral("txtDatum"), anreise.toString(QStringLiteral("dd.MM.yyyy")));
        QWidget *bis = r.Steuerelement(QStringLiteral("txtDatBis"));
        if (bis && bis->isEnabled() && r.Text(QStringLiteral("txtDatBis")).isEmpty())
            r.TextSetzen(QStringLiteral("txtDatBis"), anreise.addDays(1).toString(QStringLiteral("dd.MM.yyyy")));
        if (r.Text(QStringLiteral("txtPreis")).isEmpty() || r.Text(QStringLiteral("txtPreis")) == QLatin1String("0"))
            r.TextSetzen(QStringLiteral("txtPreis"), QStringLiteral("4,50"));
        plat::press(qobject_cast<QAbstractButton *>(r.Steuerelement(QStringLiteral("cmdSpeichern"))));
        meldungenImFenster << antworten.messageTexts();
        gespeichert = postenzeilen(*g);
        plat::press(qobject_cast<QAbstractButton *>(r.Steuerelement(QStringLiteral("cmdDrucken"))));
        meldungenImFenster << antworten.messageTexts();
    };
    antworten.clear();
    antworten.answer(plat::vbYes);
    menü("mnuKontCheck_aus");
    ASSERT_FALSE(antworten.messageTexts().isEmpty());
    EXPECT_EQ(antworten.messageTexts()[0], "Rechnung schreiben?");
    EXPECT_EQ(antworten.messageTexts().size(), 1) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(wert(daten, QStringLiteral("SELECT Checked FROM tblBelegung WHERE ID = ?"), {id}).toBool());

    // The window opened with the stay and its breakfast; the extra article
    // came third.
    const auto artikelzeilen = [](const QList<Postenzeile> &zeilen) {
        QStringList namen;
        for (const Postenzeile &z : zeilen)
            namen << z.value(QStringLiteral("1")) + QLatin1Char(' ') + z.value(QStringLiteral("Artikel"));
        namen.sort();
        return namen;
    };
    EXPECT_EQ(artikelzeilen(geöffnet), (QStringList{QStringLiteral("B Übernachtungen"), QStringLiteral("Z ") + kFrühstück}));
    for (const Postenzeile &z : geöffnet)
        if (z.value(QStringLiteral("Artikel")) == kFrühstück) {
            EXPECT_EQ(z.value(QStringLiteral("Menge")), mahlzeitMenge);
            EXPECT_EQ(z.value(QStringLiteral("Gesamtpreis")), betrag(mahlzeitBetrag));
            EXPECT_EQ(z.value(QStringLiteral("MwSt")), mahlzeitSatz);
        }
    EXPECT_EQ(artikelzeilen(gespeichert), (QStringList{QStringLiteral("B Übernachtungen"), QStringLiteral("Z ") + kFrühstück,
                                                       QStringLiteral("Z ") + artikel}))
        << meldungenImFenster.join(QStringLiteral(" | ")).toStdString();

    // The new invoice: the next number, the stay, the breakfast and the
    // article on it.
    ASSERT_EQ(wert(daten, QStringLiteral("SELECT COUNT(*) FROM tbRechnungen")).toInt(), dokumenteVorher + 1);
    const qint32 nummer = wert(daten, QStringLiteral("SELECT MAX(ReNummer) FROM tbRechnungen")).toInt();
    EXPECT_EQ(nummer, höchsteVorher + 1);
    EXPECT_EQ(wert(daten, QStringLiteral("SELECT IST_Rechnung FROM tbRechnungen WHERE ReNummer = ?"), {nummer}).toString(), "R");
    // Its own printed number is given to no other document.
    const QString eigen = wert(daten, QStringLiteral("SELECT Renummer_eigen FROM tbRechnungen WHERE ReNummer = ?"), {nummer}).toString();
    EXPECT_FALSE(eigen.isEmpty());
    EXPECT_EQ(wert(daten, QStringLiteral("SELECT COUNT(*) FROM tbRechnungen WHERE Renummer_eigen = ?"), {eigen}).toInt(), 1);
    EXPECT_EQ(wert(daten, QStringLiteral("SELECT Abgerechnet FROM tblBelegung WHERE ID = ?"), {id}).toInt(), 1);
    EXPECT_EQ(wert(daten, QStringLiteral("SELECT AbgerechnetPo FROM tbRePosten WHERE IDRePosten = ?"), {mahlzeit}).toString(), "Ja");
    EXPECT_EQ(wert(daten, QStringLiteral("SELECT COUNT(*) FROM tbRechnungen_zu_Posten WHERE IDRechnung = ? AND IDPostenRe = ?"),
                   {nummer, mahlzeit})
                  .toInt(),
              1);
    const double preis = wert(daten, QStringLiteral("SELECT Preis FROM tblBelegung WHERE ID = ?"), {id}).toDouble();
    const double posten = wert(daten, QStringLiteral("SELECT SUM(MengePo * PreisPo) FROM tbRePosten WHERE IDBelegung = ?"), {id}).toDouble();
    const double brutto = wert(daten, QStringLiteral("SELECT BetragBrutto FROM tbRechnungen WHERE ReNummer = ?"), {nummer}).toDouble();
    EXPECT_GT(posten, mahlzeitBetrag);
    EXPECT_NEAR(brutto, preis + posten, 0.005);

    // The VAT by rate, from the gross amounts of the window's lines.
    QMap<int, double> jeSatz;
    double zeilensumme = 0;
    const QLocale deutsch(QLocale::German);
    for (const Postenzeile &z : gespeichert) {
        const double gesamt = deutsch.toDouble(z.value(QStringLiteral("Gesamtpreis")));
        jeSatz[z.value(QStringLiteral("MwSt")).toInt()] += gesamt;
        zeilensumme += gesamt;
    }
    EXPECT_NEAR(zeilensumme, brutto, 0.005);
    double steuer = 0;
    QStringList steuerzeilen;
    for (auto it = jeSatz.cbegin(); it != jeSatz.cend(); ++it) {
        const double anteil = std::round(it.value() * it.key() / (100.0 + it.key()) * 100) / 100;
        steuer += anteil;
        steuerzeilen << QStringLiteral("%1% MwSt auf %2").arg(it.key()).arg(betrag(it.value() - anteil));
    }
    EXPECT_EQ(jeSatz.size(), 2) << "the stay's reduced rate and the breakfast's";
    const double mwst = wert(daten, QStringLiteral("SELECT BetragMWST FROM tbRechnungen WHERE ReNummer = ?"), {nummer}).toDouble();
    EXPECT_NEAR(mwst, steuer, 0.005);
    EXPECT_EQ(abgerechnet, QList<qint32>{nummer});
    tagWerte().rechnung = nummer;
    tagWerte().rechnungsbetrag = brutto;

    ASSERT_EQ(gezeigt.size(), 1) << meldungenImFenster.join(QStringLiteral(" | ")).toStdString();
    druckbild::Drucker drucker;
    if (!drucker.vorhanden())
        GTEST_SKIP() << "LibreOffice (soffice) oder pdftotext ist nicht installiert";
    const QString inhalt = drucker.text(gezeigt[0]);
    QStringList gedruckt{QStringLiteral("Tiedemann"), kFrühstück, betrag(mahlzeitBetrag), artikel, betrag(brutto),
                         betrag(mwst)};
    gedruckt << steuerzeilen;
    // The sender's postcode and town, the postcode once.
    const QString plz = wert(daten, QStringLiteral("SELECT Inhalt FROM tblTexte WHERE Textbaustein = 'PLZ'")).toString();
    const QString ort = wert(daten, QStringLiteral("SELECT Inhalt FROM tblTexte WHERE Textbaustein = 'Absender5'")).toString();
    ASSERT_FALSE(plz.isEmpty());
    gedruckt << plz + QLatin1Char(' ') + ort;
    EXPECT_FALSE(inhalt.contains(plz + QLatin1Char(' ') + plz)) << inhalt.toStdString();
    for (const QString &w : gedruckt)
        EXPECT_TRUE(inhalt.contains(w)) << w.toStdString() << "\n" << inhalt.toStdString();
}

} // namespace
} // namespace frontdesk
