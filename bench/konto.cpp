// How long the address account window takes to open for an address with 500
// reservations (300 as guest, 100 as billing address, 50 through items billed
// to it, 50 more as a further person) on the benchmark installation (50,000
// addresses, 100,000 reservations, 300,000 items, 20,000 further guests,
// 60,000 documents with 200,000 lines and 150,000 payments): from Form_Load
// to the filled reservations tab with its marks and sum, without and with
// further persons. The window is built outside the timing; the median of 20
// runs after two to warm up. The same opening on an installation holding only
// the address's data is printed beside it, to show that the time does not
// grow with what is stored; and the two statements of the list read through
// the data layer and on a bare SQLite connection in turn, 40 pairs after a
// warm-up pair, with the median of the pairs' ratios and their spread
// (support/paare.h).
//
// Prints "bench account_open ms=<x>", "bench account_open_weitere ms=<x>",
// "bench account_open_small ms=<x>", "bench account_query ms=<x>" and
// "bench account_query_sqlite ms=<x>" (each for both statements together).
//
// With 300 invoices of the address, 1,000 payments (700 with invoice, 300
// without) and its unbilled stays and items, the switches to the invoices,
// payments and open-items tabs in turn, each the median of 20: "bench
// account_tab_invoices ms=<x>", "bench account_tab_payments ms=<x>", "bench
// account_tab_open_items ms=<x>" and their sum "bench account_tabs ms=<x>",
// with the sum on the small installation, "bench account_tabs_small ms=<x>".
#include "bench/benchdaten.h"
#include "bench/support/paare.h"
#include "bench/support/rohverbindung.h"

#include "main/accounts/frmzahlungadr.h"
#include "main/accounts/kontoabfragen.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/db/recordset.h"
#include "platform/db/sqlfunctions.h"

#include <QApplication>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

using namespace stavenor;

namespace {

// The median of 20 runs after two to warm up.
double median(const std::function<void()> &lauf)
{
    std::vector<double> zeiten;
    for (int n = 0; n < 2 + benchlauf::laeufe(20); ++n) {
        QElapsedTimer uhr;
        uhr.start();
        lauf();
        if (n >= 2)
            zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    return benchlauf::median(zeiten);
}

// The account address (the installation's last address, which the random
// data leaves alone) with its 500 reservations, and the per-workstation
// column widths.
qint32 kontoAnlegen(plat::db::Database &db, const QString &ordner, const benchdaten::Umfang &u)
{
    const qint32 adresse = u.adressen;
    db.beginTrans();
    for (int k = 0; k < 500; ++k) {
        const qint32 id = u.reservierungen + 1 + k;
        const qint32 gast = k < 300 ? adresse : 1 + k % 7;
        const QVariant rechnung = k >= 300 && k < 400 ? QVariant(adresse) : k < 300 ? QVariant() : QVariant(0);
        // Parked and offers among the guest's own; 150 stays not billed.
        const bool geparkt = k < 300 && k % 25 == 0, angebot = k < 300 && k % 20 == 0;
        const bool offen = (k >= 250 && k < 300) || (k >= 300 && k < 400);
        const QDate von = QDate(2024, 1, 1).addDays(k * 3);
        db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, IDAdressRechnung, Gelöscht, "
                                  "Kürzel, Belegungsart, AnzahlGäste, PreisProNacht, Preis, AnzahlÜbernachtungen, "
                                  "Abgerechnet, BelegNummer_eigen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 2, 50, 150, 3, ?, ?)"),
                   {id, k % 70 + 1, von, von.addDays(3), gast, rechnung, geparkt, QStringLiteral("K%1").arg(id),
                    angebot ? 8 : 1 + k % 7, offen ? 0 : 1, QString::number(k)});
        if (k >= 400 && k < 450)
            db.execute(QStringLiteral("INSERT INTO tbRePosten (IDBelegung, ArtikelPo, MengePo, PreisPo, AbgerechnetPo, "
                                      "IDAdressePo, IST_Belegung) VALUES (?, 'Getränke', 1, 12.5, 'Nein', ?, 'N')"),
                       {id, adresse});
        if (k >= 450)
            db.execute(QStringLiteral("INSERT INTO WeitereGäste (ID_Belegung, Name, ID_Adresse) VALUES (?, 'Muster', ?)"),
                       {id, adresse});
    }
    // 300 invoices to the address, each holding one of its stays, with 700
    // payments; 300 payments without invoice on its stays.
    for (int i = 0; i < 300; ++i) {
        const qint32 nummer = u.dokumente + 1 + i;
        const qint32 belegung = u.reservierungen + 1 + i;
        db.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, ReNummer_eigen, IDAdresseRe, DatumRe, BetragBrutto, "
                                  "IST_Rechnung) VALUES (?, ?, ?, ?, 150, 'R')"),
                   {nummer, QStringLiteral("K%1").arg(i), adresse, QDate(2024, 1, 4).addDays(i * 3)});
        db.execute(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, IDPostenRe, IDBelegung) "
                                  "VALUES (?, ?, 0, ?)"),
                   {nummer, u.zeilen + 1 + i, belegung});
    }
    for (int i = 0; i < 1000; ++i) {
        const bool mitRechnung = i < 700;
        const int k = i % 300;
        db.execute(QStringLiteral("INSERT INTO tbZahlung (IdRechnung, ZahlDatum, Betrag, Zahlart, WasBezahlt, IdBelegung) "
                                  "VALUES (?, ?, ?, 'Bar', 'Anzahlung', ?)"),
                   {mitRechnung ? QVariant(u.dokumente + 1 + k) : QVariant(), QDate(2024, 1, 5).addDays(i), 20.0 + i % 50,
                    u.reservierungen + 1 + k});
    }
    db.commitTrans();
    PfadBeispiel = benchdaten::spaltenbreitenAnlegen(ordner);
    return adresse;
}

void vorgabe(bool weitere)
{
    VorgabeWeitereSpeichern(weitere);
}

// The opening from Form_Load to the filled reservations tab.
double öffnungen(qint32 adresse, bool weitere, int erwartet)
{
    vorgabe(weitere);
    return median([&] {
        Kontofenster f;
        f.Form_Load(adresse, 0);
        if (f.ctrFlexBelegung()->Rows() - 1 != erwartet)
            benchlauf::fehlschlag(
                QStringLiteral("listed %1 instead of %2").arg(f.ctrFlexBelegung()->Rows() - 1).arg(erwartet));
    });
}

// The switches to tabs 1, 2 and 3 in turn (back to tab 0 untimed): the
// median of each.
struct Reiterzeiten {
    double rechnungen = 0, zahlungen = 0, offene = 0;
    int zeilen[3] = {0, 0, 0};
};
Reiterzeiten reiterwechsel(qint32 adresse)
{
    vorgabe(false);
    Kontofenster f;
    f.Form_Load(adresse, 0);
    std::vector<double> zeiten[3];
    Reiterzeiten r;
    for (int n = 0; n < 2 + benchlauf::laeufe(20); ++n) {
        for (int t = 1; t <= 3; ++t) {
            QElapsedTimer uhr;
            uhr.start();
            f.SSTab1()->setCurrentIndex(t);
            if (n >= 2)
                zeiten[t - 1].push_back(double(uhr.nsecsElapsed()) / 1e6);
        }
        f.SSTab1()->setCurrentIndex(0);
    }
    r.zeilen[0] = f.ctrFlexRechnungen()->Rows() - 1;
    r.zeilen[1] = f.ctrflexZahlung()->Rows() - 1 + f.ctrFlexZahlungOhne()->Rows() - 1;
    r.zeilen[2] = f.flexOffene()->Rows() - 1;
    double *ziel[3] = {&r.rechnungen, &r.zahlungen, &r.offene};
    for (int t = 0; t < 3; ++t)
        *ziel[t] = benchlauf::median(zeiten[t]);
    return r;
}

// Both statements read through the layer, every value taken.
std::function<void()> schicht(qint32 adresse)
{
    return [adresse] {
        const QString ordnung = BelegungsSortierung(0, false);
        qsizetype summe = 0;
        for (bool weitere : {false, true}) {
            const Abfrage a = BelegungsAbfrage(adresse, weitere, ordnung);
            auto rs = Hauptdatenbank.openRecordset(a.sql, a.werte);
            for (; !rs.eof(); rs.moveNext())
                for (int c = 0; c < rs.fieldCount(); ++c)
                    summe += rs.value(c).isNull() ? 0 : 1;
        }
        if (summe == 0)
            benchlauf::fehlschlag(QStringLiteral("the layer read nothing"));
    };
}

// The same on a bare SQLite connection on the front end with the two data
// files attached and the same collation and functions registered.
class Roh {
public:
    Roh(const QString &ordner, qint32 adresse) : verbindung_(ordner), adresse_(adresse)
    {
        for (bool weitere : {false, true}) {
            const Abfrage a = BelegungsAbfrage(adresse, weitere, BelegungsSortierung(0, false));
            anweisungen_.emplace_back(verbindung_.vorbereiten(a.sql), int(a.werte.size()));
        }
    }
    ~Roh()
    {
        for (auto &[s, werte] : anweisungen_)
            sqlite3_finalize(s);
    }
    void lauf()
    {
        long long summe = 0;
        for (auto &[s, werte] : anweisungen_) {
            for (int i = 1; i <= werte; ++i)
                sqlite3_bind_int(s, i, adresse_);
            const int spalten = sqlite3_column_count(s);
            while (sqlite3_step(s) == SQLITE_ROW)
                for (int c = 0; c < spalten; ++c)
                    summe += sqlite3_column_bytes(s, c) + (sqlite3_column_text(s, c) != nullptr);
            sqlite3_reset(s);
        }
        if (summe == 0)
            benchlauf::fehlschlag(QStringLiteral("raw read nothing"));
    }

private:
    benchlauf::RohVerbindung verbindung_;
    qint32 adresse_;
    std::vector<std::pair<sqlite3_stmt *, int>> anweisungen_;
};

benchdaten::Umfang gross()
{
    benchdaten::Umfang u;
    u.listen = true;
    u.weitereGaeste = 20000;
    u.dokumente = 60000;
    u.zeilen = 200000;
    u.zahlungen = 150000;
    return u;
}

benchdaten::Umfang klein()
{
    benchdaten::Umfang u;
    u.listen = true;
    u.adressen = 10;
    u.adressenMitAnsprechpartnern = 0;
    u.ansprechpartner = 0;
    u.kategorien = 1;
    u.kategorieLinks = 0;
    u.auswahlMitglieder = 0;
    u.reservierungen = 0;
    u.posten = 0;
    u.dokumente = 0;
    u.weitereGaeste = 0;
    return u;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FensterTitel = QStringLiteral("Pension Seeblick");
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);
    const QString plz = QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv");

    QTemporaryDir ordner;
    benchdaten::Umfang u = gross();
    Hauptdatenbank = benchdaten::bauen(ordner.path(), plz, u);
    const qint32 adresse = kontoAnlegen(Hauptdatenbank, ordner.path(), u);
    const double ohne = öffnungen(adresse, false, 450);
    const double mit = öffnungen(adresse, true, 500);
    const benchlauf::Paarfigur abfrage = [&] {
        Roh roh(ordner.path(), adresse);
        return benchlauf::paarweise(40, {schicht(adresse)}, {[&roh] { roh.lauf(); }});
    }();
    const Reiterzeiten reiter = reiterwechsel(adresse);
    Hauptdatenbank.close();

    QTemporaryDir kleinerOrdner;
    benchdaten::Umfang k = klein();
    Hauptdatenbank = benchdaten::bauen(kleinerOrdner.path(), plz, k);
    const qint32 kleineAdresse = kontoAnlegen(Hauptdatenbank, kleinerOrdner.path(), k);
    const double klein = öffnungen(kleineAdresse, false, 450);
    const Reiterzeiten kleineReiter = reiterwechsel(kleineAdresse);
    Hauptdatenbank.close();

    std::printf("bench account_open ms=%.2f\n", ohne);
    std::printf("bench account_open_weitere ms=%.2f\n", mit);
    std::printf("bench account_open_small ms=%.2f\n", klein);
    std::printf("bench account_query ms=%.2f\n", abfrage.ms);
    std::printf("bench account_query_sqlite ms=%.2f %s\n", abfrage.rohMs, abfrage.text().constData());
    std::printf("bench account_tab_invoices ms=%.2f rows=%d\n", reiter.rechnungen, reiter.zeilen[0]);
    std::printf("bench account_tab_payments ms=%.2f rows=%d\n", reiter.zahlungen, reiter.zeilen[1]);
    std::printf("bench account_tab_open_items ms=%.2f rows=%d\n", reiter.offene, reiter.zeilen[2]);
    std::printf("bench account_tabs ms=%.2f\n", reiter.rechnungen + reiter.zahlungen + reiter.offene);
    std::printf("bench account_tabs_small ms=%.2f\n", kleineReiter.rechnungen + kleineReiter.zahlungen + kleineReiter.offene);
    return 0;
}
