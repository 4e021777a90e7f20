// How long the rooms page of the settings dialog takes to save a room and to
// renumber the rooms: 70 rooms and the waiting row on data files with 100,000
// reservations through the front end. The save is the mean of 200 saves of
// one room (the row written in its write transaction, the positions checked);
// the renumbering closes a gap at position 1, so that every room and all its
// reservations move, and is the mean of 10 runs, each on the gap made anew.
//
// Prints "bench room_save ms=<x>" and "bench room_renumber ms=<x>".
#include "bench/benchdaten.h"

#include "data/databasefiles.h"
#include "data/grunddateien.h"
#include "main/settings/zimmersaetze.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kZimmer = 70;
const int kReservierungen = benchlauf::umfang(100000, 5000);
constexpr int kSpeichern = 200;
constexpr int kNeuordnen = 10;

plat::db::Database dateienBauen(const QString &ordner)
{
    benchdaten::installationAnlegen(ordner);
    plat::db::Database db =
        plat::db::Database::open(ordner + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());
    db.beginTrans();
    for (int i = 1; i <= kZimmer + 1; ++i)
        db.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, AnzahlGästeDefault) "
                                  "VALUES (?, ?, 2)"),
                   {i, i > kZimmer ? QStringLiteral("Vorläufig") : QString::number(100 + i)});
    for (int id = 1; id <= kReservierungen; ++id)
        db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Gelöscht, Abgerechnet) VALUES (?, ?, ?, 0)"),
                   {id, 1 + id % (kZimmer + 1), id % 50 == 0 ? -1 : 0});
    db.commitTrans();
    return db;
}

// Moves every room one position down, reservations along, leaving position 1 free.
void lückeMachen(plat::db::Database &db)
{
    db.beginTrans();
    for (int p = kZimmer + 1; p >= 1; --p) {
        db.execute(QStringLiteral("UPDATE tbZimmernummern SET Zimmernummer = ? WHERE Zimmernummer = ?"), {p + 1, p});
        db.execute(QStringLiteral("UPDATE tblBelegung SET Zimmernummer = ? WHERE Zimmernummer = ?"), {p + 1, p});
    }
    db.commitTrans();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir ordner;
    plat::db::Database db = dateienBauen(ordner.path());

    stavenor::ZimmerSpeicherung w;
    w.NeueNummer = QStringLiteral("105");
    w.Bemerkungen = QStringLiteral("Doppelzimmer");
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < kSpeichern; ++i) {
        w.AnzahlGästeDefault = short(1 + i % 4);
        if (stavenor::ZimmerSatzSchreiben(db, 5, QStringLiteral("105"), w) != stavenor::ZimmerGeschrieben::Ja)
            return 1;
        stavenor::PositionenNeuOrdnen(db, kZimmer);
    }
    std::printf("bench room_save ms=%.3f\n", double(uhr.nsecsElapsed()) / 1e6 / kSpeichern);

    qint64 ns = 0;
    for (int i = 0; i < kNeuordnen; ++i) {
        lückeMachen(db);
        uhr.restart();
        stavenor::PositionenNeuOrdnen(db, kZimmer);
        ns += uhr.nsecsElapsed();
    }
    const QList<int> positionen = stavenor::ZimmerPositionen(db);
    plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT COUNT(*) FROM tblBelegung WHERE Zimmernummer = 1"));
    if (positionen.size() != kZimmer + 1 || positionen.first() != 1 || positionen.last() != kZimmer + 1 ||
        rs.value(0).toInt() == 0) {
        benchlauf::fehlschlag(QStringLiteral("renumbering left the rooms out of order"));
        return 1;
    }
    std::printf("bench room_renumber ms=%.3f\n", double(ns) / 1e6 / kNeuordnen);
    return 0;
}
