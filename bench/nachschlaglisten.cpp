// How long the lookup windows' database work takes on the full data set
// (50,000 addresses, 20,000 contact persons; see benchdaten.h): the in-use
// test of an unused salutation (addresses and contact persons) and of an
// unused country (by key, by text and the contact persons), the test and
// deletion in one transaction, the list read of 250 countries, and the
// salutation clean-up with 2,000 addresses on four duplicates of "Frau" and
// 1,000 addresses with an old salutation text. The median of many runs.
//
// Prints "bench lookup_in_use_anrede ms=<x>", "bench lookup_in_use_land
// ms=<x>", "bench lookup_delete ms=<x>", "bench lookup_read_250 ms=<x>" and
// "bench salutation_cleanup ms=<x>".
#include "address/lookups/nachschlaglisten.h"
#include "bench/benchdaten.h"
#include "platform/db/recordset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(int laeufe, const std::function<void()> &vorher, const std::function<void()> &schritt)
{
    std::vector<double> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        if (vorher)
            vorher();
        QElapsedTimer uhr;
        uhr.start();
        schritt();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

qint32 letzte(plat::db::Database &db, const QString &abfrage)
{
    return db.openRecordset(abfrage).value(0).toInt();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir ordner;
    plat::db::Database db = benchdaten::bauen(ordner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"));
    const vovizu::Nachschlagliste &anrede = *vovizu::NachschlaglisteVon(QStringLiteral("frmAnrede"));
    const vovizu::Nachschlagliste &land = *vovizu::NachschlaglisteVon(QStringLiteral("frmLand"));

    db.execute(QStringLiteral("INSERT INTO tbAnreden (Anrede) VALUES ('Prof.')"));
    const qint32 prof = letzte(db, QStringLiteral("SELECT max(IDAnrede) FROM tbAnreden"));
    db.execute(QStringLiteral("INSERT INTO tbLänder (Länder, LänderSchlüssel) VALUES ('Atlantis', '99')"));
    const qint32 atlantis = letzte(db, QStringLiteral("SELECT max(ID) FROM tbLänder"));
    bool frei = true;
    const double anredeFrei = median(200, {}, [&] { frei = !vovizu::EintragVerwendet(db, anrede, prof) && frei; });
    const double landFrei = median(200, {}, [&] { frei = !vovizu::EintragVerwendet(db, land, atlantis) && frei; });
    if (!frei)
        benchlauf::fehlschlag(QStringLiteral("the entries were expected to be unused"));

    const double löschen = median(
        100, [&] { db.execute(QStringLiteral("INSERT INTO tbLänder (Länder, LänderSchlüssel) VALUES ('Weg', '98')")); },
        [&] {
            frei = vovizu::EintragLöschenWennFrei(db, land, letzte(db, QStringLiteral("SELECT max(ID) FROM tbLänder")));
        });
    if (!frei)
        benchlauf::fehlschlag(QStringLiteral("the entry was not deleted"));

    for (int i = 0; i < 240; ++i)
        db.execute(QStringLiteral("INSERT INTO tbLänder (Länder, LänderSchlüssel) VALUES (?, ?)"),
                   {QStringLiteral("Land %1").arg(i), QString::number(100 + i)});
    int gelesen = 0;
    const double lesen = median(200, {}, [&] { gelesen = int(vovizu::EinträgeLesen(db, land, QStringLiteral("2")).size()); });
    if (gelesen != 251)
        std::printf("bench lookup_read_250: %d countries read\n", gelesen);

    const double bereinigen = median(
        5,
        [&] {
            db.beginTrans();
            for (int d = 0; d < 4; ++d) {
                db.execute(QStringLiteral("INSERT INTO tbAnreden (Anrede) VALUES ('Frau')"));
                const qint32 id = letzte(db, QStringLiteral("SELECT max(IDAnrede) FROM tbAnreden"));
                db.execute(QStringLiteral("UPDATE Address SET IDAnrede = ? WHERE ID > ? AND ID <= ?"),
                           {id, 1000 + d * 500, 1500 + d * 500});
            }
            db.execute(QStringLiteral("UPDATE Address SET IDAnrede = NULL, Anrede = 'Baron' WHERE ID > 10000 AND ID <= 11000"));
            db.commitTrans();
        },
        [&] { vovizu::AnredenBereinigen(db); });
    if (letzte(db, QStringLiteral("SELECT count(*) FROM tbAnreden WHERE Anrede = 'Frau'")) != 1)
        benchlauf::fehlschlag(QStringLiteral("the duplicates were not merged"));

    std::printf("bench lookup_in_use_anrede ms=%.3f\n", anredeFrei);
    std::printf("bench lookup_in_use_land ms=%.3f\n", landFrei);
    std::printf("bench lookup_delete ms=%.3f\n", löschen);
    std::printf("bench lookup_read_250 ms=%.3f\n", lesen);
    std::printf("bench salutation_cleanup ms=%.3f\n", bereinigen);
    return 0;
}
