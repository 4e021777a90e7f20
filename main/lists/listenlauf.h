// The frame of every printed list of the reservation list window: the
// hourglass from the start of a run to its end on every road, the error
// trap, the date question, and the end of a run that writes the data file
// and then prints it through the list's template or tells where it lies.
//
// The word processor's window handling of the lists (closing print previews
// and the windows of earlier printouts) has no counterpart here: the document
// engine merges the template itself and replaces the previous result.
#pragma once

#include "main/lists/listenfenster.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace stavenor {

// Runs a list: the hourglass on the screen and on the window's grid, then
// `lauf`. A run-time error it throws is shown with its description (OK,
// information icon, title FensterTitel). Afterwards, on every road, both
// pointers are normal again. Never throws.
void ListenlaufAusführen(Listenfenster &fenster, const std::function<void()> &lauf);

// The date question of a list: an input box with the prompt "Datum:", the
// title `titel` and `vorschlag` formatted "dd.mm.yyyy" as proposed answer.
// An empty answer (also Cancel) gives nothing; a text the date check
// (DatumPrüfen) refuses is asked for again, with the same proposal and
// without a message.
std::optional<QDate> ListendatumErfragen(const QString &titel, const QDate &vorschlag);

// The message of a list that found nothing: OK button, no icon, the
// application's title.
void KeineDatenMelden(const QString &text);

// The end of a run: writes the collected text as the data file, then with
// Drucken merges the template `vorlage` ("tages.doc", in the program folder)
// with it, saves the result in the working folder as `ergebnis` + ".docx"
// (replacing this workstation's previous one) and shows it; without Drucken shows "Die Daten
// wurden exportiert nach " + the data file's path + "." (OK, no icon, the
// application's title). Throws the writer's and the document engine's
// VbError (a missing or damaged template, a result that cannot be saved);
// the data file stays written.
void ListeAusgeben(const QString &gesammelt, bool Drucken, const QString &vorlage, const QString &ergebnis);

} // namespace stavenor
