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
// - address_filter: Enter with "M" in Nachname and "B" in Ort while the
//   selection is active: the marks store rebuilt, the statement run once,
//   the rows into the grid, widths, marks coloured, the current row;
//   address_filter_raw the same statement on the bare connection;
// - address_birthday: the birthday filter for one month (the input boxes
//   answered), address_birthday_year for the whole year, and
//   address_birthday_match the record-by-record pass over the birthdays alone.
// The figures beside a bare statement (address_list_all, 25 pairs, and
// address_birthday_year, 15 pairs) run in turn with it after a warm-up pair,
// and print the median of the pairs' ratios with their spread
// (support/paare.h).
//
// Prints "bench <name> ms=<x>" per figure.
#include "address/list/adressliste.h"
#include "address/list/frmsuchen.h"
#include "address/list/idmenge.h"
#include "address/list/listenfilter.h"
#include "address/records/programmstart.h"
#include "address/records/programmwerte.h"
#include "bench/benchdaten.h"
#include "bench/benchumgebung.h"
#include "bench/support/paare.h"
#include "platform/core/dialogs.h"
#include "platform/core/heute.h"
#include "platform/core/settingsstore.h"
#include "platform/db/recordset.h"
#include "platform/db/sqlfunctions.h"
#include "platform/gui/controlevents.h"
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

using benchumgebung::messen;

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
    // The benchmark's own folders, never the user's.
    const benchumgebung::EigeneOrdner eigene;
    const QTemporaryDir &ordner = eigene.ordner;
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
        benchlauf::fehlschlag(QStringLiteral("the list did not load"));
        return 1;
    }
    std::printf("bench address_list_open ms=%.3f rows=%d\n", oeffnen, liste->MSFlexSuchen().Rows() - 2);

    // The selection's members as the list's marks.
    vovizu::DBLokal().execute(QStringLiteral("INSERT INTO %1 (IDAdresse, Auswahl) SELECT IDAdresse, '     X' FROM "
                                             "tbAdress_zu_Ergebnis WHERE IDErgebnis = 1")
                                  .arg(vovizu::kMarkenTabelle));
    const QString alle = MitMarken();
    liste->adoLokal().setRecordSource(alle);

    // The same statements on a bare connection.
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
    long long summe = 0;
    // `sql` with its texts bound, prepared on the bare connection (nullptr
    // when it does not prepare), and the bare side of a figure: stepping
    // through every row and column of it.
    std::vector<sqlite3_stmt *> anweisungen;
    const auto vorbereiten = [&](const QString &sql, const QVariantList &werte) {
        sqlite3_stmt *anweisung = nullptr;
        if (sqlite3_prepare_v2(roh, sql.toUtf8().constData(), -1, &anweisung, nullptr) != SQLITE_OK)
            benchlauf::fehlschlag(QStringLiteral("raw prepare: ") + QString::fromUtf8(sqlite3_errmsg(roh)));
        for (int i = 0; i < werte.size(); ++i) {
            const QByteArray t = werte[i].toString().toUtf8();
            sqlite3_bind_text(anweisung, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        anweisungen.push_back(anweisung);
        return benchlauf::Seite{[&summe, anweisung] {
            while (sqlite3_step(anweisung) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(anweisung); ++c)
                    summe += sqlite3_column_bytes(anweisung, c) + (sqlite3_column_text(anweisung, c) != nullptr);
            sqlite3_reset(anweisung);
        }};
    };
    const benchlauf::Paarfigur alleFigur = benchlauf::paarweise(25,
                                                                {[liste] {
                                                                     liste->Abfragen();
                                                                     liste->Spaltenbreiten();
                                                                     liste->AktuelleAdresseZeigen(6);
                                                                 },
                                                                 [] { vovizu::AktuelleAdressID = 25000; }},
                                                                vorbereiten(alle, {}));
    int markiert = 0;
    for (int r = 2; r < liste->MSFlexSuchen().Rows(); ++r)
        markiert += liste->MSFlexSuchen().cellBackColorAt(r, 1) == vovizu::listenfarbe::Gelb;
    std::printf("bench address_list_all ms=%.3f rows=%d marked=%d\n", alleFigur.ms, liste->MSFlexSuchen().Rows() - 2,
                markiert);
    std::printf("bench address_list_all_raw ms=%.3f %s\n", alleFigur.rohMs, alleFigur.text().constData());
    const auto rohMessen = [&](const QString &sql, const QVariantList &werte) {
        return messen(9, [] {}, vorbereiten(sql, werte).lauf);
    };

    // Marking every row.
    const double alleMarkieren = messen(
        9, [liste] { liste->AlleMarkieren(false); }, [liste] { liste->AlleMarkieren(true); });
    std::printf("bench address_list_mark_all ms=%.3f sum=%lld\n", alleMarkieren, summe % 10);

    // A filter run with the selection active.
    plat::setText(liste->control(QStringLiteral("txtAktiveAuswahl")), QStringLiteral("1"));
    plat::FlexGrid &g = liste->MSFlexSuchen();
    const auto filterTippen = [&g, liste] {
        liste->control(QStringLiteral("cmdErgebnisÄnderung"))->setEnabled(false);
        for (int c = 1; c <= 25; ++c)
            g.setTextMatrix(1, c, QString());
        g.setTextMatrix(1, 6, QStringLiteral("M"));
        g.setTextMatrix(1, 12, QStringLiteral("B"));
        g.setCol(6);
    };
    const double filterMs = messen(9, filterTippen, [liste] { vovizu::FilterTaste(*liste, 13); });
    int filterMarkiert = 0;
    for (int r = 2; r < g.Rows(); ++r)
        filterMarkiert += g.cellBackColorAt(r, 1) == vovizu::listenfarbe::Gelb;
    std::printf("bench address_filter ms=%.3f rows=%d marked=%d\n", filterMs, g.Rows() - 2, filterMarkiert);
    vovizu::DBLokal().execute(QStringLiteral("DELETE FROM %1").arg(vovizu::kMarkenTabelle));
    ausführen(QStringLiteral("DELETE FROM %1").arg(vovizu::kMarkenTabelle));
    ausführen(QStringLiteral("INSERT INTO %1 (IDAdresse, Auswahl) SELECT DISTINCT IDAdresse, '     X' FROM "
                             "tbAdress_zu_Ergebnis WHERE IDErgebnis = 1")
                  .arg(vovizu::kMarkenTabelle));
    const double filterRoh =
        rohMessen(liste->adoLokal().recordSource(), {QStringLiteral("M%"), QStringLiteral("B%")});
    std::printf("bench address_filter_raw ms=%.3f\n", filterRoh);

    // The birthday filter: a month, and the whole year.
    plat::FesteUhr uhr(QDate(2025, 3, 15));
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);
    for (int c = 1; c <= 25; ++c)
        g.setTextMatrix(1, c, QString());
    liste->Filterzeile = {};
    plat::setText(liste->control(QStringLiteral("txtAktiveAuswahl")), QStringLiteral("0"));
    // The answers of the filter's questions for a period.
    const auto zeitraum = [&antworten](const char *von, const char *bis) {
        return [&antworten, von, bis] {
            antworten.clear();
            antworten.answer(plat::vbOK).answerInput(QString::fromUtf8(von)).answerInput(QString::fromUtf8(bis));
        };
    };
    const auto filtern = [liste] { vovizu::GeburtstageFiltern(*liste); };
    const double auswahlMs = messen(9, [] {}, [] {
        vovizu::GeburtstageImZeitraum(vovizu::DBLokal(), QDateTime(QDate(2025, 3, 1), QTime()),
                                      QDateTime(QDate(2025, 3, 31), QTime()));
    });
    std::printf("bench address_birthday_match ms=%.3f\n", auswahlMs);
    const double monat = messen(9, zeitraum("01.03.2025", "31.03.2025"), filtern);
    const int monatZeilen = g.Rows() - 2;
    std::printf("bench address_birthday ms=%.3f rows=%d\n", monat, monatZeilen);

    // The year, beside its list statement on the bare connection with the
    // same set of found addresses and no marks (the statement as the year's
    // first run leaves it).
    const auto jahrAntworten = zeitraum("01.01.2025", "31.12.2025");
    jahrAntworten();
    filtern();
    ausführen(QStringLiteral("DELETE FROM %1").arg(vovizu::kMarkenTabelle));
    ausführen(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (ID INTEGER PRIMARY KEY)").arg(vovizu::kIDMengeTabelle));
    ausführen(QStringLiteral("DELETE FROM %1").arg(vovizu::kIDMengeTabelle));
    {
        QStringList ids;
        for (qint32 id : vovizu::GeburtstageImZeitraum(vovizu::DBLokal(), QDateTime(QDate(2025, 1, 1), QTime()),
                                                       QDateTime(QDate(2025, 12, 31), QTime())))
            ids << QString::number(id);
        ausführen(QStringLiteral("INSERT OR IGNORE INTO %1 (ID) VALUES (%2)")
                      .arg(vovizu::kIDMengeTabelle, ids.join(QStringLiteral("),("))));
    }
    const benchlauf::Paarfigur jahr = benchlauf::paarweise(
        15, {filtern, jahrAntworten},
        vorbereiten(liste->adoLokal().recordSource(), liste->adoLokal().recordParams()));
    std::printf("bench address_birthday_year ms=%.3f rows=%d\n", jahr.ms, g.Rows() - 2);
    std::printf("bench address_birthday_year_raw ms=%.3f %s\n", jahr.rohMs, jahr.text().constData());
    for (sqlite3_stmt *a : anweisungen)
        sqlite3_finalize(a);
    sqlite3_close_v2(roh);

    return 0;
}
