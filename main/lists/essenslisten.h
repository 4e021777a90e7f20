// The kitchen's lists for one day: who takes breakfast, lunch or dinner,
// with guests, children and a summary by party size. Printed through the
// template "frühdru.doc" (result "frueherg.docx"); the breakfast list can
// also be exported to the data file. The day proposed is today, or tomorrow
// when VorgabeDatumListen is not 0.
//
// Breakfast lists the stays that leave on the day or stay over it, lunch and
// dinner those that arrive on it or stay over it; each with its meal booked,
// none parked, breakfast without offers (nor a booking type without row).
#pragma once

#include "main/lists/listenfenster.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <array>

namespace stavenor {

// The counts of one meal list: reservations and their children by party
// size (places 1 to 10, place 11 for more than 10 guests) and the totals.
struct Essenszählung {
    std::array<int, 12> AnzahlJeGröße{}; // place 0 unused
    std::array<int, 12> KinderJeGröße{};
    int Gäste = 0;
    int Kinder = 0;

    // Counts one reservation with its guests and children as read (Null
    // counts 0, a fractional number of children is rounded as CInt rounds).
    // A reservation with fewer than one guest adds its count to the total and
    // belongs to no size class.
    void Zählen(const QVariant &gäste, const QVariant &kinder);

    // The extra text of the list: "Gäste insgesamt: <n> (davon <k>
    // Kind(er))", a carriage return, and the summary by size
    // ("3 x 2 Personen (davon 1 Kind(er)), 1 x mehr als 10 Personen").
    QString Zusatz() const;
};

// The queries of the breakfast list and of a meal ("Mittag", "Abendessen"):
// their parameters are the earliest arrival that can touch the day and the
// day (four times); their 35 columns are the 34 fields of header kind A (C)
// in order, then the number of guests for the counting.
const QString &FrühstückslistenAbfrage();
const QString &EssenslistenAbfrage(const QString &Mahlzeit);

// FrühstückslisteErstellen: prints (Drucken) or exports the breakfast list.
void FrühstückslisteErstellen(Listenfenster &fenster, bool Drucken, const QDate &heute = QDate::currentDate());

// EssenslisteErstellen: prints the list of the meal "Mittag" (lunch) or
// "Abendessen" (dinner).
void EssenslisteErstellen(Listenfenster &fenster, const QString &Mahlzeit, const QDate &heute = QDate::currentDate());

} // namespace stavenor
