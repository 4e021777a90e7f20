// How long the rooms page of the settings dialog takes to save a room and to
// renumber the rooms: 70 rooms and the waiting row on data files with 100,000
// reservations through the front end. The save is the mean of 200 saves of
// one room (the row written in its write transaction, the positions checked);
// the renumbering closes a gap at position 1, so that every room and all its
// reservations move, each run on the gap made anew. Beside it the
// renumbering's statements on a bare SQLite connection on the same files, the
// same way, the two in turn: the medians of 9 pairs after a warm-up pair, and
// the median of the pairs' ratios with their spread (support/paare.h).
//
// Prints "bench room_save ms=<x>", "bench room_renumber ms=<x>" and "bench
// room_renumber_raw ms=<y> ratio=<r> spread=<lo>..<hi>".
#include "bench/benchdaten.h"
#include "bench/support/paare.h"
#include "bench/support/rohverbindung.h"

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
// Each renumbering moves all 100,000 reservations, with little spread.
constexpr int kNeuordnen = 9;

plat::db::Database dateienBauen(const QString &ordner)
{
    benchdaten::eigeneInstallation(QStringLiteral("zimmerseite"), ordner, [&ordner] {
        benchdaten::installationAnlegen(ordner);
        plat::db::Database db = benchdaten::frontend(ordner);
        db.beginTrans();
        for (int i = 1; i <= kZimmer + 1; ++i)
            db.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, AnzahlGästeDefault) "
                                      "VALUES (?, ?, 2)"),
                       {i, i > kZimmer ? QStringLiteral("Vorläufig") : QString::number(100 + i)});
        for (int id = 1; id <= kReservierungen; ++id)
            db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Gelöscht, Abgerechnet) VALUES (?, ?, ?, 0)"),
                       {id, 1 + id % (kZimmer + 1), id % 50 == 0 ? -1 : 0});
        db.commitTrans();
    });
    return benchdaten::frontend(ordner);
}

// Moves every room one position down, reservations along, leaving position 1
// free: the statements given to `ausführen` (sql, values), which runs them
// in one write transaction on the connection that renumbers next.
template <typename F> void lückeMachen(F &&ausführen)
{
    for (int p = kZimmer + 1; p >= 1; --p) {
        ausführen(QStringLiteral("UPDATE tbZimmernummern SET Zimmernummer = ? WHERE Zimmernummer = ?"),
                  QVariantList{p + 1, p});
        ausführen(QStringLiteral("UPDATE tblBelegung SET Zimmernummer = ? WHERE Zimmernummer = ?"), QVariantList{p + 1, p});
    }
}

void lückeMachen(plat::db::Database &db)
{
    db.beginTrans();
    lückeMachen([&](const QString &sql, const QVariantList &werte) { db.execute(sql, werte); });
    db.commitTrans();
}

void lückeMachen(benchlauf::RohVerbindung &roh)
{
    roh.ausführen(QStringLiteral("BEGIN IMMEDIATE"));
    lückeMachen([&](const QString &sql, const QVariantList &werte) { roh.ausführen(sql, werte); });
    roh.ausführen(QStringLiteral("COMMIT"));
}

// The renumbering's statements on the bare connection: in one write
// transaction the positions read, each room moved to its new position (the
// downward moves ascending, then the upward ones descending) and the
// reservations of all moved rooms in one statement.
void rohNeuordnen(benchlauf::RohVerbindung &roh)
{
    roh.ausführen(QStringLiteral("BEGIN IMMEDIATE"));
    QList<int> alt;
    sqlite3_stmt *s = roh.vorbereiten(QStringLiteral("SELECT Zimmernummer FROM tbZimmernummern ORDER BY Zimmernummer"));
    while (sqlite3_step(s) == SQLITE_ROW)
        alt.append(sqlite3_column_int(s, 0));
    sqlite3_finalize(s);
    QList<std::pair<int, int>> züge;
    for (int k = 0; k < alt.size(); ++k)
        if (alt[k] > k + 1)
            züge.append({alt[k], k + 1});
    for (int k = int(alt.size()) - 1; k >= 0; --k)
        if (alt[k] < k + 1)
            züge.append({alt[k], k + 1});
    QString fälle, alte;
    QVariantList werte, alteWerte;
    for (const auto &[von, nach] : züge) {
        roh.ausführen(QStringLiteral("UPDATE tbZimmernummern SET Zimmernummer = ? WHERE Zimmernummer = ?"), {nach, von});
        fälle += QStringLiteral(" WHEN ? THEN ?");
        alte += alte.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        werte << von << nach;
        alteWerte << von;
    }
    roh.ausführen(QStringLiteral("UPDATE tblBelegung SET Zimmernummer = CASE Zimmernummer%1 END WHERE Zimmernummer IN (%2)")
                      .arg(fälle, alte),
                  werte + alteWerte);
    roh.ausführen(QStringLiteral("COMMIT"));
}

// Fails the benchmark unless the rooms hold the positions 1 ... 71 and the
// first room its reservations.
void inOrdnung(plat::db::Database &db, const QString &wer)
{
    const QList<int> positionen = stavenor::ZimmerPositionen(db);
    plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT COUNT(*) FROM tblBelegung WHERE Zimmernummer = 1"));
    if (positionen.size() != kZimmer + 1 || positionen.first() != 1 || positionen.last() != kZimmer + 1 ||
        rs.value(0).toInt() == 0)
        benchlauf::fehlschlag(QStringLiteral("%1 left the rooms out of order").arg(wer));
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

    benchlauf::RohVerbindung roh(ordner.path());
    const benchlauf::Paarfigur f = benchlauf::paarweise(
        kNeuordnen,
        {[&db] { stavenor::PositionenNeuOrdnen(db, kZimmer); }, [&db] { lückeMachen(db); },
         [&db] { inOrdnung(db, QStringLiteral("the renumbering")); }},
        {[&roh] { rohNeuordnen(roh); }, [&roh] { lückeMachen(roh); },
         [&db] { inOrdnung(db, QStringLiteral("the bare renumbering")); }});
    std::printf("bench room_renumber ms=%.3f\n", f.ms);
    std::printf("bench room_renumber_raw ms=%.3f %s\n", f.rohMs, f.text().constData());
    return 0;
}
