// The actions of the plan window's main menu, connected to the window's menu
// entries by their control names: settings with warning and rebuild, the
// master-data windows, the searches, the last reservation, the programs and
// documents, the reorganisation and the data preparation.
#pragma once

#include "main/plan/plankontextmenue.h"

#include <functional>

class QAction;
class QMainWindow;

namespace stavenor {

// What the menu needs of the plan window and the program.
struct PlanMenüDienste {
    PlanKontext *kontext = nullptr;             // state fields and redraw
    std::function<void()> ersterPressen;         // cmdErster pressed from code
    std::function<void()> neuAufbauen;           // rebuilds the plan window
    std::function<void()> neueReservierung;      // click of cmdReservierung
    std::function<void(const QDateTime &)> zeigen; // subZeigeDatum(start, AnzahlTage)
    std::function<void()> schliessen;            // closing routine without questions
    std::function<void()> reorganisieren;        // the reorganisation
    std::function<void()> einstellungenZeigen;   // the settings dialog, modal
};

// "Suche nach &Abreisedatum": asks for the day and opens the list on its
// departures; an invalid date asks again.
void AbreiseSuchen();
// "Suche nach &Rechnungsnummern": asks for the running number and opens the
// invoice window of its reservation.
void RechnungsnummerSuchen();
// "Zuletzt geöffnete Reservierung".
void LetzteReservierungÖffnen(PlanKontext &k);
// "Eins&tellungen": warning, first row, settings dialog (on the page
// EinstellungenSeite), rebuild unless cancelled.
void EinstellungenÖffnen(const PlanMenüDienste &d);
// "&Beispieldaten anzeigen": switches between the sample data (their dates
// moved to today first) and the real data, sets the entry's check mark and
// the switch of the database-paths dialog, and rebuilds the plan window.
// The entry's check mark before the click decides the way: ticked turns the
// sample data off. Called as the handler of the checkable entry, whose mark
// has already flipped.
void BeispieldatenUmschalten(QAction &eintrag, const PlanMenüDienste &d);
// "&Datensicherung": the backup window, modal; the plan window is rebuilt
// when a database was restored in it.
void DatensicherungÖffnen(const PlanMenüDienste &d);
// SchnellsucheZeigen: the quick address search, modal.
void SchnellsucheZeigen();

// Connects the entries of `fenster`'s menu (found by their object names) to
// their actions. The services must outlive the window.
void PlanMenüVerbinden(QMainWindow &fenster, const PlanMenüDienste &d);

} // namespace stavenor
