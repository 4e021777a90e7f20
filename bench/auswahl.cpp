// How fast the address list stores a saved selection on the full data set
// (50,000 addresses, see benchdaten.h), offscreen, medians:
// - selection_store: 10,000 marked rows of the list of all addresses stored
//   as a new selection (the name answered by the answerer), from the input
//   box to the committed members;
// - selection_store_changes: the changes of that selection stored after
//   1,000 of its rows were unmarked.
//
// Prints "bench <name> ms=<x>" per figure.
#include "address/list/auswahl.h"
#include "address/list/frmsuchen.h"
#include "address/list/listenfilter.h"
#include "address/records/programmstart.h"
#include "address/records/programmwerte.h"
#include "bench/benchdaten.h"
#include "platform/core/dialogs.h"
#include "platform/core/settingsstore.h"
#include "platform/core/twips.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double messen(int läufe, const std::function<void(int)> &vorher, const std::function<void()> &f)
{
    std::vector<double> zeiten;
    for (int i = 0; i < läufe; ++i) {
        vorher(i);
        QElapsedTimer t;
        t.start();
        f();
        zeiten.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

// Marks (or unmarks) the rows von … bis - 1 as a click in the mark column does.
void markieren(plat::FlexGrid &g, int von, int bis, bool an)
{
    for (int r = von; r < bis; ++r) {
        g.setCellBackColorAt(r, 1, an ? vovizu::listenfarbe::Gelb : plat::vbcolor::WindowBackground);
        g.setTextMatrix(r, 1, an ? vovizu::kMarke : QString());
        g.setTextMatrix(r, 0, an ? vovizu::kMarke : QString());
    }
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
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);

    vovizu::frmSuchen::Öffnen();
    QApplication::processEvents();
    vovizu::frmSuchen *liste = vovizu::frmSuchen::Instanz();
    if (!liste) {
        std::printf("bench auswahl: the list did not load\n");
        return 1;
    }
    vovizu::AlleFilterEntfernen(*liste);
    plat::FlexGrid &g = liste->MSFlexSuchen();
    QWidget *aktiv = liste->control(QStringLiteral("txtAktiveAuswahl"));
    // The members of the active selection.
    const auto mitglieder = [aktiv] {
        return vovizu::DBLokal()
            .openRecordset(QStringLiteral("SELECT count(*) FROM tbAdress_zu_Ergebnis WHERE IDErgebnis = ?"),
                           {plat::text(aktiv).toInt()})
            .value(0)
            .toLongLong();
    };

    // A new selection of 10,000 marked rows.
    const double neu = messen(
        5,
        [&](int i) {
            plat::setText(aktiv, QStringLiteral("0"));
            markieren(g, 2, g.Rows(), false);
            markieren(g, 2, 10002, true);
            antworten.answerInput(QStringLiteral("Messung %1").arg(i));
        },
        [liste] { vovizu::AuswahlSpeichern(*liste); });
    std::printf("bench selection_store ms=%.3f members=%lld\n", neu, mitglieder());

    // The active selection's changes: 1,000 of its rows unmarked.
    const double änderung = messen(
        5,
        [&](int) {
            markieren(g, 2, 10002, true);
            vovizu::AuswahlZuordnungenSpeichern(*liste);
            markieren(g, 2, 1002, false);
        },
        [liste] { vovizu::AuswahlZuordnungenSpeichern(*liste); });
    std::printf("bench selection_store_changes ms=%.3f members=%lld\n", änderung, mitglieder());
    return 0;
}
