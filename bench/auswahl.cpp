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
#include "bench/adressbench.h"
#include "platform/core/dialogs.h"
#include "platform/core/twips.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"

#include <algorithm>
#include <cstdio>

namespace {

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
    adressbench::Ordner ordner;
    QApplication app(argc, argv);
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);
    vovizu::frmSuchen *liste = adressbench::ListeLaden(ordner.programm.path());
    if (!liste) {
        benchlauf::fehlschlag(QStringLiteral("the list did not load"));
    }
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

    // A new selection of 10,000 marked rows (all of a quick pass's rows).
    const int bis = std::min(10002, g.Rows()), abBis = std::min(1002, bis);
    const double neu = adressbench::messen(
        5,
        [&](int i) {
            plat::setText(aktiv, QStringLiteral("0"));
            markieren(g, 2, g.Rows(), false);
            markieren(g, 2, bis, true);
            antworten.answerInput(QStringLiteral("Messung %1").arg(i));
        },
        [liste] { vovizu::AuswahlSpeichern(*liste); });
    std::printf("bench selection_store ms=%.3f members=%lld\n", neu, mitglieder());

    // The active selection's changes: 1,000 of its rows unmarked.
    const double änderung = adressbench::messen(
        5,
        [&](int) {
            markieren(g, 2, bis, true);
            vovizu::AuswahlZuordnungenSpeichern(*liste);
            markieren(g, 2, abBis, false);
        },
        [liste] { vovizu::AuswahlZuordnungenSpeichern(*liste); });
    std::printf("bench selection_store_changes ms=%.3f members=%lld\n", änderung, mitglieder());
    return 0;
}
