// How long the occupancy plan takes to show a period: 60 days for 70 rooms,
// all of them visible, on a shared-data file with 100,000 reservations (and,
// for comparison, 10,000 reservations of the same density over fewer
// years): the headers, the period query, the cell model and the paint of the
// plan widget into an image (cleared before the clock starts, as a window's
// surface is not). The median of many runs, each a day on from the one
// before within a week, with nothing written in between.
//
// Prints "bench plan_60d_70rooms ms=<x>" and
// "bench plan_60d_70rooms_10000 ms=<x>".
#include "bench/benchdaten.h"

#include "data/grunddateien.h"
#include "data/databasefiles.h"
#include "data/katalog.h"
#include "main/plan/hauptfensterlayout.h"
#include "main/plan/planabfrage.h"
#include "main/plan/planwerte.h"
#include "main/plan/planwidget.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/twips.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace stavenor;

namespace {

constexpr int kZimmer = 70;
constexpr int kTage = 60;
const QDate kErsterTag(2012, 1, 1);

// Data files and a front end in `ordner` with `anzahl` reservations, room
// by room from kErsterTag: stays of 1 to 6 nights, at most a night apart,
// one in a hundred parked, now and then a long one.
void füllen(const QString &ordner, int anzahl)
{
    benchdaten::installationAnlegen(ordner);
    plat::db::Database db =
        plat::db::Database::open(ordner + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());
    QRandomGenerator zufall(20270301);
    db.beginTrans();
    for (int i = 1; i <= kZimmer + 1; ++i)
        db.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, AnzahlGästeDefault) "
                                  "VALUES (?, ?, 2)"),
                   {i, i <= kZimmer ? QString::number(100 + i) : QStringLiteral("Warteliste")});
    for (int art = 0; art <= 8; ++art)
        db.execute(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (?, ?)"),
                   {art, QStringLiteral("Art %1").arg(art)});
    for (int id = 1; id <= 2000; ++id)
        db.execute(QStringLiteral("INSERT INTO Address (ID, FirstName, LastName) VALUES (?, ?, ?)"),
                   {id, QStringLiteral("Vorname%1").arg(id), QStringLiteral("Nachname%1").arg(id)});
    std::vector<QDate> frei(kZimmer + 1, kErsterTag);
    for (int n = 0; n < anzahl; ++n) {
        const int zimmer = 1 + n % kZimmer;
        const QDate von = frei[size_t(zimmer)].addDays(zufall.bounded(2));
        const int nächte = n % 997 == 0 ? 120 : 1 + int(zufall.bounded(6));
        const QDate bis = von.addDays(nächte);
        frei[size_t(zimmer)] = bis;

        db.execute(QStringLiteral("INSERT INTO tblBelegung (Zimmernummer, Von, Bis, Belegungsart, Gelöscht, Checked, "
                                  "GastID, AnzahlGäste, Kürzel) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {zimmer, QDateTime(von, QTime(0, 0)), QDateTime(bis, QTime(0, 0)), 1 + int(zufall.bounded(8)),
                    n % 100 == 0, n % 3 == 0, 1 + int(zufall.bounded(2000)), 1 + int(zufall.bounded(3)),
                    QStringLiteral("K%1").arg(n)});
    }
    db.commitTrans();
}

// The files of füllen in `ordner` (kept for the run); the last departure day.
QDate dateienBauen(const QString &ordner, int anzahl)
{
    benchdaten::eigeneInstallation(QStringLiteral("plan_%1").arg(anzahl), ordner, [&] { füllen(ordner, anzahl); });
    plat::db::Database db = benchdaten::frontend(ordner);
    plat::db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT Bis FROM tblBelegung ORDER BY Bis DESC"));
    return rs.value(0).toDateTime().date();
}

void einstellungen()
{
    AnzahlZimmer = kZimmer;
    ZimmerSichtbar = kZimmer;
    KästchenHöhe = 320;
    AnzahlTage = kTage;
    MarkierterWochentag = 2;
    BelegungsartFarben = {0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0x808000, 0x800080, 0x008080, 0x000080};
    WochenendFarbe = 0xD0D0D0;
    WochenendFarbe2 = 0xB0B0B0;
    ErsterTagDifferenz = 60;
}

// Builds the plan widget as the window's load does and returns the median
// time of showing the period from `start` and painting it.
double messen(const QString &ordner, const QDate &start)
{
    Hauptdatenbank = plat::db::Database::open(ordner + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());
    LängsteAufenthalteVergessen();
    einstellungen();
    ZimmerListe.leeren();
    ZimmerTabelleLaden();

    QWidget fläche;
    PlanWidget *plan = new PlanWidget(&fläche);
    HauptfensterGeometrie g;
    const qint32 K = KästchenHöhe;
    LayoutVorlagenhöhen(g, K);
    LayoutVorlagenzeilen(g);
    LayoutZusatzspalten(g, ZusatzspaltenBelegt(), K);
    const qint32 länge = plan->SUBSetLabels(kZimmer, g);
    AnzeigeStart = QDateTime(start, QTime(0, 0));
    PlanRechterRand = plan->subGenTage(kZimmer, kTage, länge, g);
    LayoutScrollbalken(g, kZimmer, ZimmerSichtbar, K, PlanRechterRand);
    LayoutTeilungslinien(g, ZimmerSichtbar, K);
    const Rechteck r = Planrechteck(g);
    plan->setGeometry(0, 0, plat::twipsToPixels(r.Width), plat::twipsToPixels(r.Height));
    plan->GeometrieÜbernehmen(g);

    QImage bild(plan->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> zeiten;
    for (int lauf = 0; lauf < 5 + benchlauf::laeufe(35); ++lauf) {
        bild.fill(Qt::transparent);
        QElapsedTimer uhr;
        uhr.start();
        plan->subZeigeDatum(QDateTime(start.addDays(lauf % 7), QTime(0, 0)), kTage);
        plan->render(&bild);
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        if (lauf >= 5)
            zeiten.push_back(ms);
    }
    Hauptdatenbank.close();
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir groß;
    QTemporaryDir klein;
    const QDate endeGroß = dateienBauen(groß.path(), benchlauf::umfang(100000, 5000));
    const QDate endeKlein = dateienBauen(klein.path(), benchlauf::umfang(10000, 1000));
    // A period in the middle of each file's stays.
    const double msGroß = messen(groß.path(), kErsterTag.addDays(kErsterTag.daysTo(endeGroß) / 2));
    const double msKlein = messen(klein.path(), kErsterTag.addDays(kErsterTag.daysTo(endeKlein) / 2));
    std::printf("bench plan_60d_70rooms ms=%.2f\n", msGroß);
    std::printf("bench plan_60d_70rooms_10000 ms=%.2f\n", msKlein);
    return 0;
}
