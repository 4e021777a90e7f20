// The returning guest's stay billed to the cent: a deposit booked on the
// stay in the payment window before any invoice, a breakfast and a minibar
// item, the invoice made at check-out in the real invoice window with a
// discount typed gross, and the rest paid in the settle dialog the invoice
// opens. The document's rows, VAT lines and total, the settle dialog's
// proposal and the account window are compared with figures computed here
// from the stay.
#include "tests/frontdesk/haus/haus_support.h"
#include "tests/frontdesk/tag_zahlung.h"

#include "common/betraege.h"
#include "common/verpflegung.h"
#include "main/invoicewindow/frmrechnungpo.h"
#include "main/invoicing/frmabrechnen.h"
#include "main/payments/frmzahlung.h"
#include "main/plan/plankontextmenue.h"
#include "main/reservation/frmreservierung.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsfenster.h"
#include "platform/core/vbformat.h"
#include "platform/gui/controlevents.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/word/datasource.h"
#include "platform/word/engine.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <map>

using namespace stavenor;

namespace frontdesk {
namespace {

QString betrag(qint64 cent) { return plat::Format(AusCent(cent), QStringLiteral("#,##0.00")); }

// The net of a rate's gross, in cents.
qint64 netto(qint64 brutto, int satz) { return InCent(AusCent(brutto) * 100 / (100 + satz)); }

class Anzahlung : public HausSchritt {
protected:
    QTimer wächter;
    QString vorschlag;

    void SetUp() override
    {
        HausSchritt::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_GT(tagWerte().zweiteBuchung, 0) << "the booking step did not run";
        plat::word::setShowFunction([](const QString &) {});
        KontextmenüAnzeigen() = nullptr;
        // The settle dialog the printed invoice opens: its proposal is read
        // and paid with "OK".
        wächter.setInterval(1);
        QObject::connect(&wächter, &QTimer::timeout, [this] {
            if (auto *dialog = dynamic_cast<frmAbrechnen *>(QApplication::activeModalWidget())) {
                if (!vorschlag.isEmpty())
                    return;
                vorschlag = plat::text(dialog->txtBetrag());
                dialog->cmdOK()->click();
            }
        });
        wächter.start();
    }
    void TearDown() override
    {
        plat::word::setShowFunction(nullptr);
        Rechnungsfenster::BeimZeigen() = nullptr;
        ZahlungsFenster::BeimZeigen() = nullptr;
        frmReservierung::Instanz().Schließen();
    }
    QString meldungen() const { return antworten.messageTexts().join(QStringLiteral(" | ")); }
};

TEST_F(Anzahlung, I_AnzahlungFruehstueckMinibarBruttorabattUndRestzahlung)
{
    const qint32 id = tagWerte().zweiteBuchung;

    // The deposit, booked on the stay before any invoice.
    ZahlungsFenster::BeimZeigen() = [](ZahlungsFenster &z) {
        plat::setText(z.feld(QStringLiteral("txtPreis")), QStringLiteral("50,00"));
        plat::press(z.knopf(QStringLiteral("cmdSpeichern")));
        z.close();
    };
    kontextmenüAusführen(id, "mnuKontZahlungen");
    ZahlungsFenster::BeimZeigen() = nullptr;
    EXPECT_TRUE(antworten.records().isEmpty()) << meldungen().toStdString();
    ASSERT_EQ(wert(kHausdaten, QStringLiteral("SELECT COUNT(*) FROM tbZahlung WHERE IdBelegung = ? AND IdRechnung IS "
                                              "NULL AND Betrag = 50"),
                   {id})
                  .toInt(),
              1);

    // The guest takes breakfast after all (the tick and the meal posting the
    // reservation's save makes) and two drinks from the minibar.
    const qint32 artikel =
        wert(kHausdaten, QStringLiteral("SELECT IDArtKategorie FROM tbArtKategorie WHERE ArtKategorie = 'Frühstück'"))
            .toInt();
    ASSERT_GT(artikel, 0);
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Frühstück = ? WHERE ID = ?"), {true, id});
    VerpflegungAnlegen(Hauptdatenbank, FensterTitel, id, artikel, false);
    const qint32 gast = wert(kHausdaten, QStringLiteral("SELECT GastID FROM tblBelegung WHERE ID = ?"), {id}).toInt();
    const qint32 schlüssel19 =
        wert(kHausdaten, QStringLiteral("SELECT IDSteuerschluessel FROM tbSteuerschluessel WHERE Steuersatz = 19"))
            .toInt();
    const QDate von = wert(kHausdaten, QStringLiteral("SELECT Von FROM tblBelegung WHERE ID = ?"), {id}).toDate();
    ASSERT_FALSE(RePostenAnfügen(Hauptdatenbank, id, gast, 0, QStringLiteral("Minibar"), 2, 3.95, schlüssel19, von,
                                 von, 0, false));
    EXPECT_TRUE(antworten.records().isEmpty()) << meldungen().toStdString();

    // The figures, from what is stored: the nights at 7 %, the breakfast and
    // the minibar at 19 %, each row to the cent; 10,00 off the gross, spread
    // over the rates by their gross, the last rate taking the rest.
    const qint64 stay = InCent(wert(kHausdaten, QStringLiteral("SELECT Preis FROM tblBelegung WHERE ID = ?"), {id}).toDouble());
    ASSERT_EQ(stay, 15700);
    const qint64 frühstück = InCent(
        wert(kHausdaten, QStringLiteral("SELECT MengePo * PreisPo FROM tbRePosten WHERE IDBelegung = ? AND ArtikelPo = "
                                        "'Frühstück'"),
             {id})
            .toDouble());
    ASSERT_GT(frühstück, 0) << "no breakfast posted";
    const qint64 minibar = 790;
    const qint64 brutto7 = stay, brutto19 = frühstück + minibar;
    const qint64 zwischensumme = brutto7 + brutto19;
    const qint64 rabatt = 1000;
    const qint64 rabatt7 = InCent(AusCent(rabatt) * double(brutto7) / double(zwischensumme));
    const qint64 rest7 = brutto7 - rabatt7, rest19 = brutto19 - (rabatt - rabatt7);
    const qint64 netto7 = netto(rest7, 7), netto19 = netto(rest19, 19);
    const qint64 nettoVorher = netto(brutto7, 7) + netto(brutto19, 19);
    const qint64 gesamt = zwischensumme - rabatt;
    ASSERT_EQ(rest7 + rest19, gesamt);

    // Check-in, check-out, "Rechnung schreiben?" yes: the invoice window
    // gets the discount typed gross and prints.
    kontextmenüAusführen(id, "mnuKontCheckIn");
    Rechnungsfenster::BeimZeigen() = [](Rechnungsfenster &r) {
        plat::setText(r.Steuerelement(QStringLiteral("cboRabatt")), QStringLiteral("Betrag (brutto)"));
        plat::setText(r.Steuerelement(QStringLiteral("cboRabattText")), QStringLiteral("Treuerabatt"));
        plat::setText(r.Steuerelement(QStringLiteral("cboRabatt_betrag")), QStringLiteral("10,00"));
        plat::press(qobject_cast<QAbstractButton *>(r.Steuerelement(QStringLiteral("cmdDrucken"))));
    };
    antworten.clear();
    antworten.answer(plat::vbYes);
    kontextmenüAusführen(id, "mnuKontCheck_aus");
    Rechnungsfenster::BeimZeigen() = nullptr;
    ASSERT_FALSE(antworten.messageTexts().isEmpty());
    EXPECT_EQ(antworten.messageTexts()[0], "Rechnung schreiben?");
    EXPECT_EQ(antworten.messageTexts().size(), 1) << meldungen().toStdString();

    const qint32 nummer = wert(kHausdaten, QStringLiteral("SELECT max(ReNummer) FROM tbRechnungen")).toInt();
    ASSERT_NE(nummer, tagWerte().rechnung);
    EXPECT_EQ(InCent(wert(kHausdaten, QStringLiteral("SELECT BetragBrutto FROM tbRechnungen WHERE ReNummer = ?"), {nummer})
                         .toDouble()),
              gesamt);
    EXPECT_EQ(InCent(wert(kHausdaten, QStringLiteral("SELECT BetragMWST FROM tbRechnungen WHERE ReNummer = ?"), {nummer})
                         .toDouble()),
              (rest7 - netto7) + (rest19 - netto19));

    // The settle dialog proposed the total less the deposit, which the
    // invoice now holds; "OK" paid the rest.
    EXPECT_EQ(vorschlag, betrag(gesamt - 5000));
    EXPECT_EQ(spalte(kHausdaten, QStringLiteral("SELECT Betrag FROM tbZahlung WHERE IdRechnung = ? ORDER BY IDZahlung"),
                     {nummer}),
              (QStringList{QStringLiteral("50"), QString::number(AusCent(gesamt - 5000))}));

    // The document's rows, as the template reads them: each amount, the
    // subtotal, the discount between the two net amounts by its net, a VAT
    // line per rate and the total, every column adding up.
    const plat::word::DataSource rows =
        plat::word::DataSource::read(QDir(plat::ipc::workingFolder()).filePath(QStringLiteral("ReDetail.doc")));
    std::multimap<QString, QStringList> nachArt;
    for (int r = 1; r < rows.recordCount(); ++r)
        nachArt.insert({rows.value(r, 0), {rows.value(r, 3), rows.value(r, 6), rows.value(r, 13), rows.value(r, 16),
                                           rows.value(r, 21)}});
    const auto eine = [&](const char *art) {
        const auto it = nachArt.find(QString::fromUtf8(art));
        return it == nachArt.end() ? QStringList() : it->second;
    };
    EXPECT_EQ(eine("B").value(2), betrag(stay));
    QStringList posten;
    for (auto [it, ende] = nachArt.equal_range(QStringLiteral("Z")); it != ende; ++it)
        posten << it->second.value(4) + QLatin1Char('=') + it->second.value(2);
    EXPECT_EQ(posten, (QStringList{QStringLiteral("Frühstück=") + betrag(frühstück),
                                   QStringLiteral("Minibar=") + betrag(minibar)}));
    EXPECT_EQ(eine("I").value(2), betrag(zwischensumme));
    EXPECT_EQ(eine("N").value(1), betrag(nettoVorher));
    EXPECT_EQ(eine("R").value(0), QStringLiteral("Treuerabatt"));
    EXPECT_EQ(eine("R").value(2), betrag(netto7 + netto19 - nettoVorher));
    EXPECT_EQ(eine("E").value(1), betrag(netto7 + netto19));
    QStringList mwst;
    for (auto [it, ende] = nachArt.equal_range(QStringLiteral("M")); it != ende; ++it)
        mwst << it->second.value(0) + QLatin1Char(' ') + it->second.value(3) + QLatin1Char(' ') + it->second.value(1);
    EXPECT_EQ(mwst, (QStringList{QStringLiteral("7% MwSt ") + betrag(netto7) + QLatin1Char(' ') + betrag(rest7 - netto7),
                                 QStringLiteral("19% MwSt ") + betrag(netto19) + QLatin1Char(' ') +
                                     betrag(rest19 - netto19)}));
    EXPECT_EQ(eine("G").value(1), betrag((rest7 - netto7) + (rest19 - netto19)));
    EXPECT_EQ(eine("O").value(2), betrag(gesamt));

    // The guest's account: both invoices paid, nothing open.
    const Kontostand konto = kontoDesGastes(id, nummer);
    ASSERT_EQ(konto.rechnung.size(), 3);
    EXPECT_TRUE(konto.rechnung[0].endsWith(QLatin1Char('|') + betrag(gesamt))) << konto.rechnung[0].toStdString();
    EXPECT_EQ(konto.rechnung[2], QStringLiteral("|noch zu zahlen:|0,00"));
    EXPECT_EQ(konto.summe, betrag(InCent(tagWerte().rechnungsbetrag) + gesamt));
    EXPECT_EQ(konto.gezahlt, konto.summe);
    EXPECT_EQ(konto.differenz, QStringLiteral("0,00"));
    EXPECT_TRUE(konto.offen.isEmpty()) << konto.offen.join(QLatin1Char(',')).toStdString();
}

} // namespace
} // namespace frontdesk
