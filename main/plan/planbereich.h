// The occupancy plan inside the main window, as the window's load sees it:
// the widget the plan draws into and the plan's procedures that the load
// calls to build the room rows and day columns, to show the first period, to
// name a public holiday and to read the address name list.
#pragma once

#include "main/plan/hauptfensterlayout.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace stavenor {

class Planbereich {
public:
    virtual ~Planbereich() = default;

    // The widget of the plan area, a child of the window; the window places
    // it on Planrechteck(geometry).
    virtual QWidget *Widget() = 0;

    // SUBSetLabels: builds the room rows for `anzahlZimmer` rooms from
    // ZimmerListe, starting from the templates where `g` places them, sets
    // AnzahlZimmer and moves the templates the rows move
    // (ZimmerzeilenPlatzieren). Returns the length of the day lines for
    // subGenTage. May set HauptfensterAbbrechen.
    virtual qint32 SUBSetLabels(int anzahlZimmer, HauptfensterGeometrie &g) = 0;

    // subGenTage: builds the day columns for the rooms and days with day
    // lines of `linienlänge` (TagesspaltenPlatzieren). Returns the x of the
    // day line after the last day.
    virtual qint32 subGenTage(int anzahlZimmer, int anzahlTage, qint32 linienlänge, HauptfensterGeometrie &g) = 0;

    // subZeigeDatum: shows the period of `anzahlTage` days from `start` with
    // its bookings and stores its start in AnzeigeStart.
    virtual void subZeigeDatum(const QDateTime &start, int anzahlTage) = 0;

    // The name of the public holiday on `datum`, "" when there is none.
    virtual QString FeiertagsName(const QDate &datum) = 0;

    // Reads the address name list (ID, last and first name of every address).
    virtual void AdressListeLaden() = 0;

    // The window's final geometry, after every step of the layout.
    virtual void GeometrieÜbernehmen(const HauptfensterGeometrie &g) = 0;
};

// Creates a plan area as a child of `eltern`.
using PlanbereichFabrik = std::function<std::unique_ptr<Planbereich>(QWidget *eltern)>;

// Installs the factory frmMain creates its plan area with (an empty one: the
// program's own); returns the previous one.
PlanbereichFabrik PlanbereichFabrikSetzen(PlanbereichFabrik fabrik);

// A plan area from the installed factory, or the program's own.
std::unique_ptr<Planbereich> PlanbereichErzeugen(QWidget *eltern);

} // namespace stavenor
