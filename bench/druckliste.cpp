// How long the reservation list's printed lists take on the benchmark
// installation (100,000 reservations in 70 rooms and the waiting row; see
// benchdaten.h), and for the laundry list also on one of 10,000: the laundry
// list of a day in the middle of the stays exported (question, query, rule,
// rows, data file, message); the guests in the house (70 checked in, the
// rest of the check-in marks cleared for this run) shown by their view and
// exported with the size question (and the whole menu entry, which loads the display period
// "Alle" again afterwards); the filtered list of the rooms "10…" over all periods (about
// 10,000 rows) exported with its size question. The median of 6 runs after
// a warm-up.
//
// Prints "bench laundry_list ms=<x>", "bench laundry_list_10000 ms=<x>",
// "bench inhouse_list ms=<x>" (with the view's share), "bench
// inhouse_list_entry ms=<x>" and "bench filtered_export ms=<x>", each with
// the number of rows written.
#include "bench/benchdaten.h"

#include "main/lists/frmsuchen.h"
#include "main/lists/listendatei.h"
#include "main/lists/waescheliste.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/laengsteraufenthalt.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/heute.h"
#include "platform/gui/formbuilder.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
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

class Gitter : public Listenfenster {
public:
    void GitterSanduhr(bool) override {}
};

double median(const std::function<void()> &lauf)
{
    std::vector<double> zeiten;
    const int läufe = benchlauf::laeufe(6);
    for (int n = 0; n <= läufe; ++n) {
        QElapsedTimer uhr;
        uhr.start();
        lauf();
        if (n > 0)
            zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return (zeiten[(zeiten.size() - 1) / 2] + zeiten[zeiten.size() / 2]) / 2;
}

// The data lines of the last written file.
int zeilen()
{
    QFile f(ListenDateiPfad());
    return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) - 2 : -1;
}

// An installation of `anzahl` reservations in `ordner`, opened as the main
// database, with laundry intervals 2 and 5 on every reservation; its counts.
benchdaten::Umfang installieren(const QString &ordner, int anzahl)
{
    benchdaten::Umfang u;
    u.listen = true;
    u.reservierungen = anzahl;
    u.posten = anzahl * 3;
    u.dokumente = anzahl * 3 / 10;
    Hauptdatenbank.close();
    Hauptdatenbank = benchdaten::bauen(ordner, QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"), u);
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Wäsche1 = 2, Wäsche2 = 5"));
    LängsteAufenthalteVergessen();
    qputenv("STAVENOR_PROGRAMMORDNER", ordner.toLocal8Bit());
    return u;
}

double wäsche(plat::ScriptedAnswerer &antworten, int anzahl, int &geschrieben)
{
    const QString tag = QDate(2018, 1, 1).addDays(anzahl / 120).toString(QStringLiteral("dd.MM.yyyy"));
    Gitter gitter;
    const double ms = median([&] {
        antworten.clear();
        antworten.answerInput(tag).answer(plat::vbOK);
        WäschelisteErstellen(gitter, false, QDate(2018, 1, 1));
    });
    geschrieben = zeilen();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FensterTitel = QStringLiteral("Pension Seeblick");
    WäscheText1 = QStringLiteral("Handtücher");
    WäscheText2 = QStringLiteral("Bettwäsche");
    Plan plan;
    HauptfensterFabrikSetzen([&]() -> Hauptfenster * { return &plan; });
    HauptfensterLaden();
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);

    QTemporaryDir klein;
    int n = 0;
    const double wäscheKlein = wäsche(antworten, installieren(klein.path(), 10000).reservierungen, n);
    std::printf("bench laundry_list_10000 ms=%.2f rows=%d\n", wäscheKlein, n);
    std::fflush(stdout);

    QTemporaryDir groß;
    const benchdaten::Umfang u = installieren(groß.path(), 100000);
    const double wäscheGroß = wäsche(antworten, u.reservierungen, n);
    std::printf("bench laundry_list ms=%.2f rows=%d\n", wäscheGroß, n);
    std::fflush(stdout);

    const QDate heute = benchdaten::listenHeute(u);
    plat::FesteUhr uhr(heute);
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Checked = 0"));
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Checked = -1 WHERE ID IN (SELECT ID FROM tblBelegung "
                                          "WHERE Gelöscht = 0 AND Von <= ? AND Bis >= ? ORDER BY ID LIMIT 70)"),
                           {QDateTime(heute, QTime(0, 0)), QDateTime(heute, QTime(0, 0))});
    AnzeigeSuchenVorgabe = 0;
    frmSuchen &liste = frmSuchen::Instanz();
    SuchenFenster *f = liste.Öffnen();
    QAction *imHaus = plat::findMenuEntry(f, QStringLiteral("mnuGästeInHausExport"));
    QAction *mitFilter = plat::findMenuEntry(f, QStringLiteral("mnuDatenMitFilterExport"));
    // The view and the export; the display period is loaded again outside
    // the time taken.
    std::vector<double> ansicht;
    const double haus = [&] {
        std::vector<double> zeiten;
        for (int n = 0; n <= benchlauf::laeufe(6); ++n) {
            antworten.clear();
            antworten.answer(plat::vbOK).answer(plat::vbOK);
            QElapsedTimer uhr;
            uhr.start();
            f->GästeImHausAnzeigen();
            ansicht.push_back(double(uhr.nsecsElapsed()) / 1e6);
            f->AllgemeineListeErstellen(QStringLiteral("Alle Gäste im Haus"), QStringLiteral("Datum: "), false);
            zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
            f->AlleFilterEntfernen(true);
        }
        std::sort(zeiten.begin(), zeiten.end());
        std::sort(ansicht.begin(), ansicht.end());
        return zeiten[zeiten.size() / 2];
    }();
    std::printf("bench inhouse_list ms=%.2f rows=%d view_ms=%.2f\n", haus, zeilen(), ansicht[ansicht.size() / 2]);
    std::fflush(stdout);
    // The whole menu entry, with the display period "Alle" (100,000 rows)
    // loaded again afterwards.
    const double eintrag = median([&] {
        antworten.clear();
        antworten.answer(plat::vbOK).answer(plat::vbOK);
        imHaus->trigger();
    });
    std::printf("bench inhouse_list_entry ms=%.2f\n", eintrag);
    std::fflush(stdout);

    f->Gitter().setCol(6);
    for (QChar c : QStringLiteral("10"))
        f->FilterTaste(c.unicode());
    f->FilterTaste(13);
    const double gefiltert = median([&] {
        antworten.clear();
        antworten.answer(plat::vbOK).answer(plat::vbOK);
        mitFilter->trigger();
    });
    std::printf("bench filtered_export ms=%.2f rows=%d\n", gefiltert, zeilen());
    liste.Schließen();
    HauptfensterEntladen();
    Hauptdatenbank.close();
    return 0;
}
