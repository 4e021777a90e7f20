// How long the printed lists of one day take on a shared-data file with
// 100,000 reservations in 70 rooms (and, for comparison, 10,000 of the same
// density over fewer years), every room with a stay on the day: the day list
// and the breakfast list exported (question, query, rows, data file,
// message), and the day list printed (the template merged and saved, the
// showing recorded). The median of many runs.
//
// Prints "bench day_list ms=<x>", "bench breakfast_list ms=<x>",
// "bench day_list_print ms=<x>" and the same with "_10000" for the smaller
// file.
#include "bench/benchdaten.h"

#include "data/databasefiles.h"
#include "data/grunddateien.h"
#include "main/lists/essenslisten.h"
#include "main/lists/listendatei.h"
#include "main/lists/listenfenster.h"
#include "main/lists/tagesliste.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/laengsteraufenthalt.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/db/database.h"
#include "platform/word/engine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace stavenor;

namespace {

constexpr int kZimmer = 70;
const QDate kErsterTag(2012, 1, 1);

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

// Data files and a front end in `ordner` with `anzahl` reservations, room by
// room from kErsterTag without gaps: stays of 1 to 6 nights, one in a
// hundred parked, now and then a long one, most with breakfast. Returns a day
// in the middle of the stays.
QDate dateienBauen(const QString &ordner, int anzahl)
{
    benchdaten::installationAnlegen(ordner);
    plat::db::Database db =
        plat::db::Database::open(ordner + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());
    QRandomGenerator zufall(20270401);
    db.beginTrans();
    db.execute(QStringLiteral("INSERT INTO TblHilfeDarstellung (WahrNichtWahr, Beschreibung) VALUES (0, 'Nein')"));
    db.execute(QStringLiteral("INSERT INTO TblHilfeDarstellung (WahrNichtWahr, Beschreibung) VALUES (-1, 'Ja')"));
    for (int i = 1; i <= kZimmer; ++i)
        db.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen) VALUES (?, ?, ?)"),
                   {i, QString::number(100 + i), QStringLiteral("Zimmer mit Blick")});
    for (int art = 0; art <= 8; ++art)
        db.execute(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (?, ?)"),
                   {art, art == 8 ? QStringLiteral("Angebot") : QStringLiteral("Art %1").arg(art)});
    for (int id = 1; id <= 2000; ++id)
        db.execute(QStringLiteral("INSERT INTO Address (ID, FirstName, LastName, City) VALUES (?, ?, ?, ?)"),
                   {id, QStringLiteral("Vorname%1").arg(id), QStringLiteral("Nachname%1").arg(id),
                    QStringLiteral("Grömitz")});
    std::vector<QDate> frei(kZimmer + 1, kErsterTag);
    QDate spätester = kErsterTag;
    for (int n = 0; n < anzahl; ++n) {
        const int zimmer = 1 + n % kZimmer;
        const QDate von = frei[size_t(zimmer)];
        const int nächte = n % 997 == 0 ? 120 : 1 + int(zufall.bounded(6));
        const QDate bis = von.addDays(nächte);
        frei[size_t(zimmer)] = bis;
        spätester = std::max(spätester, bis);
        db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, Belegungsart, Gelöscht, "
                                  "Checked, GastID, AnzahlGäste, Anz_Kinder, Frühstück, Mittag, Abendessen, Info, "
                                  "Kürzel, Preis, PreisProNacht, AnzahlÜbernachtungen, Abg_Temp) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Nein')"),
                   {n + 1, zimmer, QDateTime(von, QTime(0, 0)), QDateTime(bis, QTime(0, 0)), 1 + int(zufall.bounded(8)),
                    n % 100 == 0, n % 3 == 0, 1 + int(zufall.bounded(2000)), 1 + int(zufall.bounded(4)),
                    n % 4 == 0 ? QVariant(1) : QVariant(), n % 5 != 0, n % 2 == 0, n % 3 == 0,
                    QStringLiteral("Bemerkung %1").arg(n), QStringLiteral("K%1").arg(n), 60.0 * nächte, 60.0,
                    nächte});
    }
    db.commitTrans();
    return kErsterTag.addDays(kErsterTag.daysTo(spätester) / 2);
}

double median(const std::function<void()> &lauf)
{
    std::vector<double> zeiten;
    for (int i = 0; i < 5 + benchlauf::laeufe(35); ++i) {
        QElapsedTimer uhr;
        uhr.start();
        lauf();
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        if (i >= 5)
            zeiten.push_back(ms);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

struct Zeiten {
    double tag = 0;
    double frühstück = 0;
    double druck = 0;
};

Zeiten messen(const QString &ordner, const QDate &tag)
{
    qputenv("STAVENOR_PROGRAMMORDNER", ordner.toLocal8Bit());
    QFile::copy(QStringLiteral(VELMORA_AUSGELIEFERT_DIR "/tages.docx"), ordner + QStringLiteral("/tages.docx"));
    Hauptdatenbank = plat::db::Database::open(ordner + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());
    LängsteAufenthalteVergessen();
    const QString text = tag.toString(QStringLiteral("dd.MM.yyyy"));
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);
    Gitter gitter;
    Zeiten z;
    z.tag = median([&] {
        antworten.clear();
        antworten.answerInput(text).answer(plat::vbOK);
        TageslisteErstellen(gitter, false, tag);
    });
    if (QFile f(ListenDateiPfad()); f.open(QIODevice::ReadOnly) && f.readAll().count('\n') < 2 + kZimmer)
        benchlauf::fehlschlag(QStringLiteral("the day list misses rooms"));
    z.frühstück = median([&] {
        antworten.clear();
        antworten.answerInput(text).answer(plat::vbOK);
        FrühstückslisteErstellen(gitter, false, tag);
    });
    int gezeigt = 0;
    plat::word::setShowFunction([&](const QString &) { ++gezeigt; });
    z.druck = median([&] {
        antworten.clear();
        antworten.answerInput(text);
        TageslisteErstellen(gitter, true, tag);
    });
    plat::word::setShowFunction(nullptr);
    if (!antworten.messageTexts().isEmpty() || gezeigt == 0)
        benchlauf::fehlschlag(QStringLiteral("the print run failed: ") + antworten.messageTexts().join(QLatin1Char('|')));
    Hauptdatenbank.close();
    return z;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Plan plan;
    HauptfensterFabrikSetzen([&]() -> Hauptfenster * { return &plan; });
    HauptfensterLaden();

    QTemporaryDir groß;
    QTemporaryDir klein;
    const QDate tagGroß = dateienBauen(groß.path(), benchlauf::umfang(100000, 5000));
    const QDate tagKlein = dateienBauen(klein.path(), benchlauf::umfang(10000, 3000));
    const Zeiten g = messen(groß.path(), tagGroß);
    const Zeiten k = messen(klein.path(), tagKlein);
    std::printf("bench day_list ms=%.2f\n", g.tag);
    std::printf("bench breakfast_list ms=%.2f\n", g.frühstück);
    std::printf("bench day_list_print ms=%.2f\n", g.druck);
    std::printf("bench day_list_10000 ms=%.2f\n", k.tag);
    std::printf("bench breakfast_list_10000 ms=%.2f\n", k.frühstück);
    std::printf("bench day_list_print_10000 ms=%.2f\n", k.druck);
    HauptfensterEntladen();
    return 0;
}
