// How long the reservation dialog's billed and paid indicators take
// (AbgerechnetAnzeigen and BezahltAnzeigen, the clean-up of documents
// without lines that the payment check runs included) for a reservation
// with 5 items on 2 invoices, on the benchmark installation with 100,000
// reservations, 300,000 items, 60,000 documents with 200,000 lines and
// 150,000 payments: both run at every opening of a saved reservation. The
// median of 20 runs, with nothing written in between (the clean-up then
// has nothing to look for) and with a write before each run (as after a
// save, when the clean-up looks at every document again); the same on a tenth
// of the documents, lines and payments shows what grows with them.
//
// Prints "bench reservation_indicators ms=<x>",
// "bench reservation_indicators_after_write ms=<x>" and both again with
// "_tenth".
#include "bench/benchdaten.h"

#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace stavenor;

namespace {

struct Messung {
    double ohneSchreiben = 0; // openings with nothing written in between
    double nachSchreiben = 0; // each after a write
};

Messung messen(int dokumente, int zeilen, int zahlungen)
{
    benchdaten::Umfang u;
    u.dokumente = dokumente;
    u.zeilen = zeilen;
    u.zahlungen = zahlungen;
    QTemporaryDir ordner;
    Hauptdatenbank = benchdaten::bauen(ordner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"), u);

    // The reservation: billed, five billed items, the stay on one invoice
    // and the items on a second, both paid in full.
    const qint32 gast = u.adressen + 1;
    const qint32 belegung = u.reservierungen + 1;
    Hauptdatenbank.beginTrans();
    Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, "
                                          "Abgerechnet, Gelöscht, Kürzel) VALUES (?, 1, ?, ?, ?, 1, 1, 0, 'Gast')"),
                           {belegung, QDate(2026, 3, 1), QDate(2026, 3, 4), gast});
    const qint32 aufenthalt = u.dokumente + 1;
    const qint32 posten = u.dokumente + 2;
    for (qint32 dokument : {aufenthalt, posten}) {
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, IDAdresseRe, DatumRe, BetragBrutto, "
                                              "IST_Rechnung) VALUES (?, ?, ?, 150, 'R')"),
                               {dokument, gast, QDate(2026, 3, 4)});
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbZahlung (IdRechnung, ZahlDatum, Betrag, Zahlart, "
                                              "IdBelegung) VALUES (?, ?, 150, 'Bar', ?)"),
                               {dokument, QDate(2026, 3, 4), belegung});
    }
    Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, IDPostenRe, "
                                          "IDBelegung) VALUES (?, ?, 0, ?)"),
                           {aufenthalt, u.zeilen + 1, belegung});
    for (int k = 1; k <= 5; ++k) {
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbRePosten (IDBelegung, ArtikelPo, MengePo, PreisPo, "
                                              "AbgerechnetPo, IDAdressePo, IST_Belegung) "
                                              "VALUES (?, 'Sauna', 1, 30, 'Ja', ?, 'N')"),
                               {belegung, gast});
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, "
                                              "IDPostenRe, IDBelegung) VALUES (?, ?, (SELECT max(IDRePosten) "
                                              "FROM tbRePosten), 0)"),
                               {posten, u.zeilen + 1 + k});
    }
    Hauptdatenbank.commitTrans();
    objRechnung().AngebotsID = 100;

    frmReservierung formular;
    ReservierungsFenster fenster(formular);
    plat::setText(fenster.Steuerelement(QStringLiteral("fldID")), QString::number(belegung));
    fenster.AbgerechnetAnzeigen();
    fenster.BezahltAnzeigen();
    if (plat::text(fenster.Steuerelement(QStringLiteral("cmdAbgerechnet"))) != QLatin1String("Abgerechnet") ||
        plat::text(fenster.Steuerelement(QStringLiteral("cmdBezahlt"))) != QLatin1String("Bezahlt")) {
        benchlauf::fehlschlag(QStringLiteral("the reservation should show billed and paid"));
        std::exit(1);
    }
    Messung m;
    m.ohneSchreiben = benchdaten::median(20, [&](int) {
        fenster.AbgerechnetAnzeigen();
        fenster.BezahltAnzeigen();
    });
    // As the dialog opens after a save: a write before each run, not timed.
    std::vector<double> zeiten;
    for (int i = 0; i < 20; ++i) {
        Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Kürzel = ? WHERE ID = ?"),
                               {QStringLiteral("Gast%1").arg(i), belegung});
        QElapsedTimer uhr;
        uhr.start();
        fenster.AbgerechnetAnzeigen();
        fenster.BezahltAnzeigen();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    m.nachSchreiben = zeiten[zeiten.size() / 2];
    Hauptdatenbank.close();
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Messung voll = messen(60000, 200000, 150000);
    const Messung zehntel = messen(6000, 20000, 15000);
    std::printf("bench reservation_indicators ms=%.2f\n", voll.ohneSchreiben);
    std::printf("bench reservation_indicators_after_write ms=%.2f\n", voll.nachSchreiben);
    std::printf("bench reservation_indicators_tenth ms=%.2f\n", zehntel.ohneSchreiben);
    std::printf("bench reservation_indicators_tenth_after_write ms=%.2f\n", zehntel.nachSchreiben);
    return 0;
}
