// How long the reservation list "Daten suchen" takes on the benchmark
// installation (100,000 reservations in 70 rooms and the waiting row, one in
// ten parked, ending a year after the benchmark's today; 50,000 addresses;
// 300,000 items; see benchdaten.h): the billing state recomputed with nothing
// to change, the whole opening with the period "1 Monat" and with "Alle"
// (every reservation in the grid), the same unfiltered statement read on a
// bare SQLite connection, and "mü" typed into the last-name column with the
// period "1 Jahr". The median of 5 runs after a warm-up. The recompute runs
// after a row was written (with nothing written since the last one, it does
// not run); the openings find nothing written since the one before.
//
// Then, with the period "1 Monat", the departures of one day, the view of
// what is not fully billed ("Offene", the billing state included), and the
// bulk marking of reservations older than 30 days as billed (each run on the
// same open rows: the marks are set back outside the time taken; the median
// of 5 runs after a warm-up).
//
// Prints "bench list_billing_state ms=<x>", "bench list_open ms=<x>",
// "bench list_open_alle ms=<x>", "bench list_alle_sqlite ms=<x>" with the
// ratio of the two, "bench list_filter ms=<x>", "bench list_view_departures
// ms=<x>", "bench list_view_open ms=<x>", "bench list_bulk_billed ms=<x>"
// and "bench list_bulk_billed_raw ms=<y> ratio=<r> spread=<lo>..<hi>" (the
// bulk change's statements on the bare connection, their marks set back
// through it). The figures beside a bare side run in turn with it, pair by
// pair after a warm-up pair (13 pairs for "Alle", 7 for the bulk marking), r
// the median of the pairs' ratios (support/paare.h).
#include "bench/benchdaten.h"
#include "bench/support/paare.h"
#include "bench/support/rohverbindung.h"

#include "main/lists/frmsuchen.h"
#include "main/lists/listenpflege.h"
#include "main/lists/reservierungsabfrage.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/heute.h"
#include "platform/core/vbdate.h"
#include "platform/gui/formbuilder.h"
#include "platform/db/sqlfunctions.h"

#include <QApplication>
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

class Plan : public Hauptfenster {
public:
    void Laden() override {}
    void Entladen() override {}
    void MenüeintragAusblenden(const QString &) override {}
    void Aktualisieren() override {}
    QString BelegungsartRahmenText() const override { return QStringLiteral("Reserviert von:"); }
    QString ZimmerÜberschriftText() const override { return QStringLiteral("Zimmer"); }
};

// The median of `läufe` runs after a warm-up (the runs take up to seconds,
// whose spread is small); `danach` runs after each run, outside the time
// taken.
double median(const std::function<void()> &lauf, const std::function<void()> &danach = {}, int läufe = 5)
{
    std::vector<double> zeiten;
    for (int n = 0; n <= benchlauf::laeufe(läufe); ++n) {
        QElapsedTimer uhr;
        uhr.start();
        lauf();
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        if (danach)
            danach();
        if (n > 0)
            zeiten.push_back(ms);
    }
    return benchlauf::median(zeiten);
}

// The bare side of a statement on the front end with the two data files
// attached (support/rohverbindung.h): every value read as text, as the grid
// takes it; `zeilen` the number of rows of the last run.
benchlauf::Seite roh(benchlauf::RohVerbindung &verbindung, const QString &sql, int &zeilen)
{
    sqlite3_stmt *s = verbindung.vorbereiten(sql);
    return {[s, &zeilen] {
                zeilen = 0;
                long long summe = 0;
                const int spalten = sqlite3_column_count(s);
                while (sqlite3_step(s) == SQLITE_ROW) {
                    ++zeilen;
                    for (int c = 0; c < spalten; ++c)
                        summe += sqlite3_column_bytes(s, c) + (sqlite3_column_text(s, c) != nullptr);
                }
                sqlite3_reset(s);
                if (summe == 0)
                    benchlauf::fehlschlag(QStringLiteral("raw read nothing"));
            }};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchdaten::Umfang u;
    u.listen = true;
    // BENCH_LISTEN_ORDNER keeps the generated files between runs.
    QTemporaryDir temp;
    const QString ordner = qEnvironmentVariableIsSet("BENCH_LISTEN_ORDNER") ? qEnvironmentVariable("BENCH_LISTEN_ORDNER")
                                                                            : temp.path();
    if (QFile::exists(ordner + QStringLiteral("/") + data::kLokal))
        Hauptdatenbank =
            plat::db::Database::open(ordner + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());
    else
        Hauptdatenbank = benchdaten::bauen(ordner, QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"), u);
    plat::FesteUhr uhr(benchdaten::listenHeute(u));
    FensterTitel = QStringLiteral("Pension Seeblick");
    Plan plan;
    HauptfensterFabrikSetzen([&]() -> Hauptfenster * { return &plan; });
    HauptfensterLaden();
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);

    // A row written after each run, so that the next one recomputes (with
    // nothing written in between, it would not run at all).
    long long geändert = 0; // by the last run
    const double abrechnung = median(
        [&] {
            AbrechnungsstatusAktualisieren();
            geändert = Hauptdatenbank.recordsAffected();
        },
        [] {
            Hauptdatenbank.execute(
                QStringLiteral("UPDATE tblBelegung SET Info = Info WHERE ID = (SELECT min(ID) FROM tblBelegung)"));
        });
    if (geändert != 0)
        benchlauf::fehlschlag(QStringLiteral("the recompute changed rows"));
    std::printf("bench list_billing_state ms=%.2f\n", abrechnung);
    std::fflush(stdout);

    frmSuchen &liste = frmSuchen::Instanz();
    auto öffnen = [&](int periode, int &zeilen) {
        AnzeigeSuchenVorgabe = periode;
        return median(
            [&] {
                SuchenFenster *f = liste.Öffnen();
                zeilen = f ? f->Gitter().Rows() - 2 : -1;
            },
            [&] { liste.Schließen(); });
    };
    int monat = 0, alle = 0;
    std::printf("bench list_open ms=%.2f\n", öffnen(5, monat));
    std::fflush(stdout);
    benchlauf::RohVerbindung rohVerbindung(ordner);
    int rohZeilen = 0;
    AnzeigeSuchenVorgabe = 0;
    const benchlauf::Paarfigur alleFigur = benchlauf::paarweise(
        13,
        {[&] {
             SuchenFenster *f = liste.Öffnen();
             alle = f ? f->Gitter().Rows() - 2 : -1;
         },
         {},
         [&] { liste.Schließen(); }},
        roh(rohVerbindung, UngefilterteListe(0, plat::Heute()).sql, rohZeilen));
    std::printf("bench list_open_alle ms=%.2f\n", alleFigur.ms);
    std::printf("bench list_alle_sqlite ms=%.2f %s\n", alleFigur.rohMs, alleFigur.text().constData());
    std::fflush(stdout);
    if (rohZeilen != alle)
        benchlauf::fehlschlag(QStringLiteral("rows: list %1, bare SQLite %2").arg(alle).arg(rohZeilen));

    AnzeigeSuchenVorgabe = 17; // 1 Jahr
    SuchenFenster *f = liste.Öffnen();
    int treffer = 0;
    const double filter = median([&] {
        f->Gitter().setCol(8);
        f->Gitter().setTextMatrix(1, 8, QString());
        f->FilterTaste(u'm');
        f->FilterTaste(u'ü');
        f->FilterTaste(13);
        treffer = f->Gitter().Rows() - 2;
    });
    std::printf("bench list_filter ms=%.2f\n", filter);
    liste.Schließen();

    AnzeigeSuchenVorgabe = 5; // 1 Monat
    f = liste.Öffnen();
    int abreisen = 0, offene = 0;
    const QString tag = plat::CStr(plat::Heute().addDays(3));
    const double abreise = median([&] {
        antworten.answerInput(tag);
        f->AbreiseAnzeigen();
        abreisen = f->Gitter().Rows() - 2;
    });
    std::printf("bench list_view_departures ms=%.2f\n", abreise);
    std::fflush(stdout);
    const double offen = median([&] {
        antworten.answer(plat::vbOK);
        plat::findMenuEntry(f, QStringLiteral("mnuOffenPosten"))->trigger();
        offene = f->Gitter().Rows() - 2;
    });
    std::printf("bench list_view_open ms=%.2f\n", offen);
    std::fflush(stdout);
    liste.Schließen();
    antworten.clear(); // the question of the "Offene" view, asked on every run

    // What is open before the bulk change, so that each run finds the same
    // rows open again; each connection keeps it in a table of its own.
    const QStringList offenMerken = {
        QStringLiteral("CREATE TEMP TABLE offeneBelegungen AS SELECT ID FROM tblBelegung WHERE Abgerechnet = 0"),
        QStringLiteral("CREATE TEMP TABLE offenePosten AS SELECT IDRePosten FROM tbRePosten WHERE AbgerechnetPo = 'Nein'")};
    const QStringList zurücksetzen = {
        QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 0 WHERE ID IN (SELECT ID FROM offeneBelegungen)"),
        QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Nein' WHERE IDRePosten IN (SELECT IDRePosten FROM "
                       "offenePosten)")};
    for (const QString &sql : offenMerken) {
        Hauptdatenbank.execute(sql);
        rohVerbindung.ausführen(sql);
    }
    const QDate grenze = plat::Heute().addDays(-30);
    Pflegeanzahl markiert, rohMarkiert;
    // The bulk change beside its two statements, each on its own, on the
    // bare connection; each side sets its marks back through its own
    // connection. Each run and each setting back rewrites some 100,000 rows:
    // seven pairs.
    const benchlauf::Paarfigur pflege = benchlauf::paarweise(
        7,
        {[&] { markiert = AlteAbrechnen(grenze); },
         {},
         [&] {
             for (const QString &sql : zurücksetzen)
                 Hauptdatenbank.execute(sql);
         }},
        {[&] {
             rohMarkiert.reservierungen = int(rohVerbindung.ausführen(
                 QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1 WHERE tblBelegung.Bis < ? AND "
                                "tblBelegung.Abgerechnet = 0"),
                 {grenze}));
             rohMarkiert.posten = int(rohVerbindung.ausführen(
                 QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Ja' WHERE tbRePosten.AbgerechnetPo = 'Nein' "
                                "AND tbRePosten.IDBelegung IN (SELECT tblBelegung.ID FROM tblBelegung WHERE "
                                "tblBelegung.Von < ?)"),
                 {grenze}));
         },
         {},
         [&] {
             for (const QString &sql : zurücksetzen)
                 rohVerbindung.ausführen(sql);
         }});
    std::printf("bench list_bulk_billed ms=%.2f\n", pflege.ms);
    std::printf("bench list_bulk_billed_raw ms=%.2f %s\n", pflege.rohMs, pflege.text().constData());
    std::fflush(stdout);
    if (markiert.posten == 0 || rohMarkiert.reservierungen != markiert.reservierungen ||
        rohMarkiert.posten != markiert.posten)
        benchlauf::fehlschlag(QStringLiteral("marked billed: %1 reservations and %2 items, bare SQLite %3 and %4")
                                  .arg(markiert.reservierungen)
                                  .arg(markiert.posten)
                                  .arg(rohMarkiert.reservierungen)
                                  .arg(rohMarkiert.posten));
    if (monat == 0 || treffer == 0 || abreisen == 0 || offene == 0)
        benchlauf::fehlschlag(QStringLiteral("rows: 1 Monat %1, mü in 1 Jahr %2, departures %3, open %4, marked %5")
                                  .arg(monat).arg(treffer).arg(abreisen).arg(offene).arg(markiert.reservierungen));
    HauptfensterEntladen();
    Hauptdatenbank.close();
    return 0;
}
