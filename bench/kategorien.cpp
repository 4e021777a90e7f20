// How long the automatic category assignment takes on the full data set
// (50,000 addresses, 100,000 reservations over five years; see
// benchdaten.h): a holiday category with 30 yearly dates, 30 days before and
// after and 30 years back, run through the categories window's button with
// its message answered; first the run that inserts the links (they are
// removed again before each run), then a second run that inserts nothing.
// The median of several runs, offscreen. Also writes the plan of the range
// query, to show which index it uses, and the first run's message to the
// error output (shown by scripts/bench only when the benchmark fails).
//
// Prints "bench category_assign ms=<x>" and "bench category_assign_again ms=<x>".
#include "address/lookups/frmkategorie.h"
#include "address/records/programmwerte.h"
#include "bench/benchdaten.h"
#include "bench/benchumgebung.h"
#include "platform/core/dialogs.h"
#include "platform/core/heute.h"
#include "platform/core/settingsstore.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    // The benchmark's own folders, never the user's.
    const benchumgebung::EigeneOrdner eigene;
    const QTemporaryDir &ordner = eigene.ordner;
    QApplication app(argc, argv);
    // The reservations arrive from 2018 to 2022; today is set so that the
    // 30 years reach back to 1993.
    const plat::FesteUhr uhr(QDate(2023, 6, 1));
    {
        plat::db::Database db =
            benchdaten::bauen(ordner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"));
        db.beginTrans();
        for (int j = 0; j < 30; ++j)
            db.execute(QStringLiteral("INSERT INTO tbFeiertage (FTBezeichnung, FTDatum) VALUES ('Weihnachten', ?)"),
                       {QDate(1994 + j, 12, 25)});
        db.execute(QStringLiteral("INSERT INTO tbAdresskategorie (AdressKatName, FeiertagsBezogen, Feiertag, "
                                  "TageVorher, TageNachher, NichtÄlter) VALUES ('Weihnachtsgäste', 'Y', 'Weihnachten', "
                                  "30, 30, 30)"));
        db.commitTrans();
    }
    plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("LokalDB"),
                      ordner.path() + QStringLiteral("/Lokal.mdb"));
    vovizu::objPfade = std::make_unique<vovizu::clsPfade>();
    plat::db::Database &db = vovizu::DBLokal();
    const qint32 id =
        db.openRecordset(QStringLiteral("SELECT IDAdresskategorie FROM tbAdresskategorie WHERE AdressKatName = "
                                        "'Weihnachtsgäste'"))
            .value(0)
            .toInt();

    plat::db::Recordset plan = db.openRecordset(
        QStringLiteral("EXPLAIN QUERY PLAN SELECT Address.ID FROM Address WHERE Address.ID IN "
                       "(SELECT GastID FROM tblBelegung WHERE Von >= ? AND Von <= ? "
                       "UNION SELECT IDAdressRechnung FROM tblBelegung WHERE Von >= ? AND Von <= ?) "
                       "AND NOT EXISTS (SELECT 1 FROM tbAdress_zu_Adresskategorie AS z "
                       "WHERE z.IDAdresse = Address.ID AND z.IDAdressKategorie = ?)"),
        {QDate(2020, 11, 25), QDate(2021, 1, 24), QDate(2020, 11, 25), QDate(2021, 1, 24), id});
    for (; !plan.eof(); plan.moveNext())
        std::fprintf(stderr, "plan %s\n", plan.value(plan.fieldCount() - 1).toString().toUtf8().constData());

    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);
    vovizu::frmKategorie fenster;
    fenster.show();
    fenster.Form_Load();
    fenster.Datenübergabe(id);
    auto *knopf = qobject_cast<QAbstractButton *>(fenster.control(QStringLiteral("cmdAktualisieren")));

    std::vector<double> erste, zweite;
    QString meldung, ersteMeldung;
    for (int i = 0; i < 9; ++i) {
        db.execute(QStringLiteral("DELETE FROM tbAdress_zu_Adresskategorie WHERE IDAdressKategorie = ?"), {id});
        for (std::vector<double> *zeiten : {&erste, &zweite}) {
            antworten.clear();
            antworten.answer(plat::vbOK);
            QElapsedTimer messung;
            messung.start();
            plat::press(knopf);
            zeiten->push_back(double(messung.nsecsElapsed()) / 1e6);
            meldung = antworten.messageTexts().value(0);
            if (zeiten == &erste)
                ersteMeldung = meldung;
        }
    }
    if (meldung != QStringLiteral("Es wurden 0 Datensätze zugeordnet.")) {
        benchlauf::fehlschlag(QStringLiteral("the second run said \"%1\"").arg(meldung));
        return 1;
    }
    std::fprintf(stderr, "first run: %s\n", ersteMeldung.toUtf8().constData());
    std::sort(erste.begin(), erste.end());
    std::sort(zweite.begin(), zweite.end());
    std::printf("bench category_assign ms=%.3f\n", erste[erste.size() / 2]);
    std::printf("bench category_assign_again ms=%.3f\n", zweite[zweite.size() / 2]);
    return 0;
}
