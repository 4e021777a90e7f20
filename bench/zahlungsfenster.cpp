// How long the payment window takes to open for a block booking of 10
// reservations with 100 payments and 10 invoices, on the benchmark
// installation with 100,000 reservations, 60,000 documents with 200,000
// lines and 150,000 payments: its loading (room text, methods, payments grid
// with the first payment's rooms, the invoices with their sums and the
// billing state) and the payments grid's focus handling that completes the
// opening. The window is built and shown outside the timing. The median of
// 20 runs; the same opening on an installation holding only the block is
// printed beside it, to show that the time does not grow with what is stored.
//
// Prints "bench payment_window_open ms=<x>" and
// "bench payment_window_open_small ms=<x>".
#include "bench/benchdaten.h"

#include "main/payments/frmzahlung.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zahlungsfenster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace stavenor;

namespace {

// The payment methods, the rooms, the block booking with its payments and
// invoices, and the per-workstation column widths.
QString blockAnlegen(plat::db::Database &db, const QString &ordner, const benchdaten::Umfang &u)
{
    db.execute(QStringLiteral("INSERT INTO tbZahlart (Zahlarten) VALUES ('Bar'), ('Karte'), ('Überweisung')"));
    db.beginTrans();
    for (int z = 1; z <= 80; ++z)
        db.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer) VALUES (?, ?)"),
                   {z, QString::number(100 + z)});
    QStringList ids;
    for (int k = 1; k <= 10; ++k) {
        const qint32 id = u.reservierungen + k;
        const qint32 rechnung = u.dokumente + k;
        ids << QString::number(id);
        db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Gelöscht, Kürzel, "
                                  "BelegNummer_eigen) VALUES (?, ?, ?, ?, 1, 0, ?, ?)"),
                   {id, 70 + k, QDate(2026, 3, 1), QDate(2026, 3, 5), QStringLiteral("Block%1").arg(k), QString::number(k)});
        db.execute(QStringLiteral("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung, Master) VALUES (1, ?, ?)"),
                   {id, k == 1});
        db.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, ReNummer_eigen, IDAdresseRe, DatumRe, BetragBrutto, "
                                  "IST_Rechnung) VALUES (?, ?, 1, ?, 500, 'R')"),
                   {rechnung, QStringLiteral("RB%1").arg(k), QDate(2026, 3, 5)});
        db.execute(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, IDPostenRe, IDBelegung) "
                                  "VALUES (?, ?, 0, ?)"),
                   {rechnung, u.zeilen + k, id});
        for (int p = 0; p < 10; ++p)
            db.execute(QStringLiteral("INSERT INTO tbZahlung (IdRechnung, ZahlDatum, Betrag, Zahlart, WasBezahlt, IdBelegung) "
                                      "VALUES (?, ?, ?, 'Bar', 'Anzahlung', ?)"),
                       {p < 8 ? QVariant(rechnung) : QVariant(), QDate(2026, 3, 1).addDays(p), 10.0 + p, id});
    }
    db.commitTrans();

    PfadBeispiel = benchdaten::spaltenbreitenAnlegen(ordner);
    return ids.join(QLatin1Char(','));
}

// The median of 20 openings of the window for the block (after two to warm up).
double öffnungen(const QString &block)
{
    std::vector<double> zeiten;
    for (int n = 0; n < 2 + benchlauf::laeufe(20); ++n) {
        ZahlungIDListe = block;
        ZahlungModus = QStringLiteral("IDBelegung");
        ZahlungMerker1 = 0;
        ZahlungMerker2 = true;
        frmZahlung::Instanz().IDBelegungbeiTeilzahlung = block.section(QLatin1Char(','), 0, 0).toInt();
        ZahlungsFenster f;
        QElapsedTimer uhr;
        uhr.start();
        f.Form_Load();
        qint64 ns = uhr.nsecsElapsed();
        f.show();
        f.activateWindow();
        for (int warten = 0; warten < 1000 && !f.isActiveWindow(); ++warten)
            QApplication::processEvents();
        uhr.restart();
        f.ctrflexZahlung()->setFocus();
        ns += uhr.nsecsElapsed();
        if (ZahlungMerker2)
            benchlauf::fehlschlag(QStringLiteral("the opening was not completed"));
        f.close();
        if (n >= 2)
            zeiten.push_back(double(ns) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    benchdaten::Umfang gross;
    gross.dokumente = 60000;
    gross.zeilen = 200000;
    gross.zahlungen = 150000;
    QTemporaryDir ordner;
    Hauptdatenbank = benchdaten::bauen(ordner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"), gross);
    const QString block = blockAnlegen(Hauptdatenbank, ordner.path(), gross);
    const double zeit = öffnungen(block);
    Hauptdatenbank.close();

    benchdaten::Umfang klein;
    klein.adressen = 10;
    klein.adressenMitAnsprechpartnern = 0;
    klein.ansprechpartner = 0;
    klein.kategorien = 1;
    klein.kategorieLinks = 0;
    klein.auswahlMitglieder = 0;
    klein.reservierungen = 0;
    klein.posten = 0;
    klein.dokumente = 0;
    klein.weitereGaeste = 0;
    QTemporaryDir kleinerOrdner;
    Hauptdatenbank = benchdaten::bauen(kleinerOrdner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"), klein);
    const QString kleinerBlock = blockAnlegen(Hauptdatenbank, kleinerOrdner.path(), klein);
    const double kleineZeit = öffnungen(kleinerBlock);
    Hauptdatenbank.close();

    std::printf("bench payment_window_open ms=%.2f\n", zeit);
    std::printf("bench payment_window_open_small ms=%.2f\n", kleineZeit);
    return 0;
}
