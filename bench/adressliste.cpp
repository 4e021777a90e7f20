// How fast the address list is on the full data set (50,000 addresses, a
// selection of 2,000 members; see benchdaten.h), offscreen, medians:
// - address_list_open: loading the list window up to its first list with
//   widths and highlight (the last names beginning with "a");
// - address_list_all: a re-query that lists all 50,000 addresses with the
//   2,000 members of the selection coming back marked: the statement, the
//   rows into the grid, the widths, the marks sorted to the top and
//   coloured, the current address found and highlighted;
// - address_list_all_raw: the same statement on a bare SQLite connection
//   with the same collation, stepping through every row and column;
// - address_list_mark_all: marking all 50,000 rows.
//
// Prints "bench <name> ms=<x>" per figure.
#include "address/list/adressliste.h"
#include "address/list/frmsuchen.h"
#include "address/records/programmstart.h"
#include "address/records/programmwerte.h"
#include "bench/benchdaten.h"
#include "platform/core/settingsstore.h"
#include "platform/db/sqlfunctions.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/flexgriddata.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double messen(int läufe, const std::function<void()> &vorher, const std::function<void()> &f)
{
    std::vector<double> zeiten;
    for (int i = 0; i < läufe; ++i) {
        vorher();
        QElapsedTimer t;
        t.start();
        f();
        zeiten.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(zeiten);
}

// The list statement over all addresses with the marks of the list's store
// in column 1, as a filter run that keeps marks brings them back.
QString MitMarken()
{
    QVariantList werte;
    QString sql = vovizu::ListenAbfrage(false, werte);
    sql.replace(QStringLiteral("SELECT '' AS Auswahl"),
                QStringLiteral("SELECT coalesce(%1.Auswahl, '') AS Auswahl").arg(vovizu::kMarkenTabelle));
    sql.replace(QStringLiteral("FROM (((("), QStringLiteral("FROM ((((("));
    sql += QStringLiteral(") LEFT JOIN %1 ON Address.ID = %1.IDAdresse").arg(vovizu::kMarkenTabelle);
    return sql;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The benchmark's own settings and runtime folders, never the user's.
    QTemporaryDir ordner, einstellungen, laufzeit;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));
    qputenv("STAVENOR_PROGRAMMORDNER", QFile::encodeName(ordner.path()));
    QApplication app(argc, argv);
    {
        plat::db::Database db =
            benchdaten::bauen(ordner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"));
    }
    plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("LokalDB"),
                      ordner.path() + QStringLiteral("/Lokal.mdb"));
    vovizu::objPfade = std::make_unique<vovizu::clsPfade>();
    vovizu::ProgrammBeenden() = [] {};

    // Opening the window, up to its first list; the window of the run
    // before goes first, without its closing.
    const auto weg = [] {
        QList<QPointer<QWidget>> fenster;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<vovizu::frmSuchen *>(w))
                fenster << w;
        for (const QPointer<QWidget> &w : fenster)
            delete w.data();
        vovizu::ÜbersichtGeladen = false;
        vovizu::AktuelleAdressID = 0;
    };
    const double oeffnen = messen(15, weg, [] {
        vovizu::frmSuchen::Öffnen();
        QApplication::processEvents();
    });
    vovizu::frmSuchen *liste = vovizu::frmSuchen::Instanz();
    if (!liste) {
        std::printf("bench adressliste: the list did not load\n");
        return 1;
    }
    std::printf("bench address_list_open ms=%.3f rows=%d\n", oeffnen, liste->MSFlexSuchen().Rows() - 2);

    // The selection's members as the list's marks.
    vovizu::DBLokal().execute(QStringLiteral("INSERT INTO %1 (IDAdresse, Auswahl) SELECT IDAdresse, '     X' FROM "
                                             "tbAdress_zu_Ergebnis WHERE IDErgebnis = 1")
                                  .arg(vovizu::kMarkenTabelle));
    const QString alle = MitMarken();
    liste->adoLokal().setRecordSource(alle);
    const double alleMs = messen(
        9, [] { vovizu::AktuelleAdressID = 25000; },
        [liste] {
            liste->Abfragen();
            liste->Spaltenbreiten();
            liste->AktuelleAdresseZeigen(6);
        });
    int markiert = 0;
    for (int r = 2; r < liste->MSFlexSuchen().Rows(); ++r)
        markiert += liste->MSFlexSuchen().cellBackColorAt(r, 1) == vovizu::listenfarbe::Gelb;
    std::printf("bench address_list_all ms=%.3f rows=%d marked=%d\n", alleMs, liste->MSFlexSuchen().Rows() - 2,
                markiert);

    // The same statement on a bare connection.
    sqlite3 *roh = nullptr;
    sqlite3_open_v2(QFile::encodeName(ordner.path() + QStringLiteral("/Lokal.mdb")).constData(), &roh,
                    SQLITE_OPEN_READWRITE, nullptr);
    plat::db::registerSqlFunctions(roh);
    const auto ausführen = [roh](const QString &sql) {
        sqlite3_exec(roh, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    };
    ausführen(QStringLiteral("ATTACH '%1/Zentral.mdb' AS z").arg(ordner.path()));
    ausführen(QStringLiteral("ATTACH '%1/Stavenor.mdb' AS s").arg(ordner.path()));
    ausführen(QStringLiteral("CREATE TEMP TABLE %1 (IDErgebnisMarker INTEGER PRIMARY KEY AUTOINCREMENT, IDAdresse "
                             "INTEGER, Auswahl TEXT)")
                  .arg(vovizu::kMarkenTabelle));
    ausführen(QStringLiteral("INSERT INTO %1 (IDAdresse, Auswahl) SELECT IDAdresse, '     X' FROM "
                             "tbAdress_zu_Ergebnis WHERE IDErgebnis = 1")
                  .arg(vovizu::kMarkenTabelle));
    sqlite3_stmt *anweisung = nullptr;
    if (sqlite3_prepare_v2(roh, alle.toUtf8().constData(), -1, &anweisung, nullptr) != SQLITE_OK) {
        std::printf("bench adressliste: raw prepare: %s\n", sqlite3_errmsg(roh));
        return 1;
    }
    long long summe = 0;
    const double rohMs = messen(9, [] {}, [&] {
        while (sqlite3_step(anweisung) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(anweisung); ++c)
                summe += sqlite3_column_bytes(anweisung, c) + (sqlite3_column_text(anweisung, c) != nullptr);
        sqlite3_reset(anweisung);
    });
    sqlite3_finalize(anweisung);
    sqlite3_close_v2(roh);
    std::printf("bench address_list_all_raw ms=%.3f ratio=%.2f\n", rohMs, alleMs / rohMs);

    // Marking every row.
    const double alleMarkieren = messen(
        9, [liste] { liste->AlleMarkieren(false); }, [liste] { liste->AlleMarkieren(true); });
    std::printf("bench address_list_mark_all ms=%.3f sum=%lld\n", alleMarkieren, summe % 10);
    return 0;
}
