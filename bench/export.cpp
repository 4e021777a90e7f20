// How fast the address list writes an export file for serial letters on the
// full data set (50,000 addresses, 10,000 of them with two contact persons
// each, see benchdaten.h), offscreen, medians:
// - address_export: "&gefilterte Adressen exportieren" with all 50,000
//   addresses listed (60,000 lines; the 5000 question answered OK), from the
//   menu click to the closed file;
// - address_export_raw: the same rows read on a bare SQLite connection and
//   written with plain buffered writes.
// The two run in turn, 21 pairs after a warm-up pair (support/paare.h): the
// ratios of single pairs spread wider here than in the other figures.
//
// Prints "bench address_export ms=<x> ..." and "bench address_export_raw
// ms=<y> ... ratio=<median of the pairs> spread=<lowest>..<highest>".
#include "address/list/adressexport.h"
#include "address/list/filterabfrage.h"
#include "bench/adressbench.h"
#include "bench/support/paare.h"
#include "platform/core/dialogs.h"
#include "platform/db/sqlfunctions.h"
#include "platform/gui/flexgrid.h"

#include <QAction>
#include <QMenuBar>

#include <sqlite3.h>

#include <cstdio>

namespace {

qint64 zeilen(const QString &datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll().count("\r\n") : -1;
}

} // namespace

int main(int argc, char **argv)
{
    adressbench::Ordner ordner;
    QApplication app(argc, argv);
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);
    // The data's two contact persons of an address agree in every exported
    // column, which the export writes once; one position tells them apart.
    vovizu::frmSuchen *liste = adressbench::ListeLaden(ordner.programm.path(), [](plat::db::Database &db) {
        db.execute(QStringLiteral("UPDATE tbAnsprechpartner SET Position = 'Vertretung' WHERE IDAnsprechpartner IN "
                                  "(SELECT max(IDAnsprechpartner) FROM tbAnsprechpartner GROUP BY IDAdresse)"));
    });
    if (!liste) {
        benchlauf::fehlschlag(QStringLiteral("the list did not load"));
        return 1;
    }
    vovizu::DatenOrdner = ordner.programm.path();
    liste->MSFlexSuchen().setRow(2);
    QAction *gefiltert = plat::findMenuEntry(static_cast<QWidget *>(liste->menuBar()), QStringLiteral("mnuExportFilter"));
    const QString datei = ordner.programm.path() + QStringLiteral("/EinzAdr.doc");

    // The same rows on a bare connection, written with plain buffered writes.
    sqlite3 *roh = nullptr;
    sqlite3_open_v2(QFile::encodeName(ordner.programm.path() + QStringLiteral("/Lokal.mdb")).constData(), &roh,
                    SQLITE_OPEN_READWRITE, nullptr);
    plat::db::registerSqlFunctions(roh);
    for (const char *anhang : {"ATTACH '%1/Zentral.mdb' AS z", "ATTACH '%1/Stavenor.mdb' AS s"})
        sqlite3_exec(roh, QString::fromUtf8(anhang).arg(ordner.programm.path()).toUtf8().constData(), nullptr, nullptr, nullptr);
    const QByteArray sql = vovizu::SchreiberExportAbfrage({}).sql.toUtf8();
    sqlite3_stmt *anweisung = nullptr;
    if (sqlite3_prepare_v2(roh, sql.constData(), -1, &anweisung, nullptr) != SQLITE_OK) {
        benchlauf::fehlschlag(QStringLiteral("raw prepare: ") + QString::fromUtf8(sqlite3_errmsg(roh)));
        return 1;
    }
    const QByteArray rohDatei = QFile::encodeName(ordner.programm.path() + QStringLiteral("/roh.txt"));
    const benchlauf::Paarfigur f = benchlauf::paarweise(
        21,
        {[gefiltert] { gefiltert->trigger(); }, [&] { antworten.answer(plat::vbOK).answer(plat::vbOK); }},
        {[&] {
            FILE *aus = std::fopen(rohDatei.constData(), "wb");
            while (sqlite3_step(anweisung) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(anweisung); ++c) {
                    if (c > 0)
                        std::fputc(';', aus);
                    const unsigned char *t = sqlite3_column_text(anweisung, c);
                    if (t)
                        std::fwrite(t, 1, size_t(sqlite3_column_bytes(anweisung, c)), aus);
                }
                std::fputs("\r\n", aus);
            }
            sqlite3_reset(anweisung);
            std::fclose(aus);
        }});
    sqlite3_finalize(anweisung);
    sqlite3_close(roh);
    std::printf("bench address_export ms=%.3f listed=%d lines=%lld\n", f.ms, liste->MSFlexSuchen().Rows() - 2,
                zeilen(datei) - 1);
    std::printf("bench address_export_raw ms=%.3f lines=%lld %s\n", f.rohMs, zeilen(QString::fromLocal8Bit(rohDatei)),
                f.text().constData());
    return 0;
}
